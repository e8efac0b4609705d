/*
 * Turns a message name and a BridgeValue tree into JSON text with jansson, and parses such text
 * back into an Incoming. encode() builds the document through the recursive toJson(), dumps it and
 * releases it. decode() gives the parsed root to the Incoming, whose name and params are borrowed
 * from that root and must not outlive it.
 */
#include "frame/BridgeCodec.hpp"

#include <jansson.h>

#include <cstdlib>

namespace bridge {

json_t* toJson(const BridgeValue* value) {
    if (!value) return nullptr;
    switch (value->kind()) {
    case BridgeValue::Kind::String: return json_stringn(value->text().data(), value->text().size());
    case BridgeValue::Kind::Array: {
        json_t* array = json_array();
        for (const BridgeValue& item : value->items()) {
            // The array takes over j's reference, so j is not released here. An item without a
            // JSON form leaves no gap: "a", Other, "b" becomes ["a","b"].
            if (json_t* j = toJson(&item)) json_array_append_new(array, j);
        }
        return array;
    }
    case BridgeValue::Kind::Dictionary: {
        json_t* object = json_object();
        for (const auto& [key, member] : value->members()) {
            if (json_t* j = toJson(&member)) json_object_set_new(object, key.c_str(), j);
        }
        return object;
    }
    case BridgeValue::Kind::Other: break;
    }
    return nullptr;
}

std::string encode(const std::string& name, const BridgeValue* params) {
    json_t* message = json_object();
    json_object_set_new(message, "calling_method_name", json_stringn(name.data(), name.size()));
    if (json_t* p = toJson(params)) json_object_set_new(message, "calling_method_params", p);
    char* encoded = json_dumps(message, JSON_COMPACT | JSON_ENSURE_ASCII | JSON_PRESERVE_ORDER);
    std::string text = encoded ? encoded : "";
    // json_dumps hands its buffer to the caller, so it is freed once the text is copied.
    std::free(encoded);
    json_decref(message);
    return text;
}

void Incoming::Release::operator()(json_t* j) const { json_decref(j); }

std::string Incoming::method() const { return json_is_string(name_) ? json_string_value(name_) : std::string(); }

std::optional<std::string> Incoming::param(const char* key) const {
    json_t* value = json_is_object(params_) ? json_object_get(params_, key) : nullptr;
    if (!json_is_string(value)) return std::nullopt;
    return std::string(json_string_value(value), json_string_length(value));
}

std::optional<Incoming> decode(const std::string& text, int* errorLine, std::string* error) {
    json_error_t why;
    json_t* root = json_loadb(text.data(), text.size(), 0, &why);
    if (!root) {
        if (errorLine) *errorLine = why.line;
        if (error) *error = why.text;
        return std::nullopt;
    }
    Incoming message;
    message.root_.reset(root);
    // An array parses as well; it yields a message whose name and params are both null, not
    // nullopt.
    if (json_is_object(root)) {
        message.name_ = json_object_get(root, "calling_method_name");
        message.params_ = json_object_get(root, "calling_method_params");
    }
    return message;
}

} // namespace bridge
