#pragma once

#include "frame/BridgeValue.hpp"

#include <memory>
#include <optional>
#include <string>

typedef struct json_t json_t;

// The bridge's wire format, spoken by the game and by the desktop host alike: one JSON
// object a message, {"calling_method_name": name, "calling_method_params": params}, compact,
// ASCII only, members in their order. It knows nothing of what the messages mean.
namespace bridge {

// New reference, or null for values the host does not take (numbers, null parameters).
json_t* toJson(const BridgeValue* value);

// The text of a message; empty when it cannot be encoded. Null params: no parameter member.
std::string encode(const std::string& name, const BridgeValue* params);

// A decoded message; it owns the parsed document the members point into.
class Incoming {
public:
    // Null when the message has no such member (or is no object).
    json_t* name() const { return name_; }
    json_t* params() const { return params_; }
    // The name when it is a string, else empty.
    std::string method() const;
    // A string member of the parameters, when there is one.
    std::optional<std::string> param(const char* key) const;

private:
    friend std::optional<Incoming> decode(const std::string& text, int* errorLine, std::string* error);
    struct Release {
        void operator()(json_t* j) const;
    };
    std::unique_ptr<json_t, Release> root_;
    json_t* name_ = nullptr;
    json_t* params_ = nullptr;
};

// Nothing when the text is no JSON; the parser's line and message then say why.
std::optional<Incoming> decode(const std::string& text, int* errorLine = nullptr, std::string* error = nullptr);

} // namespace bridge
