/*
 * Builds the tagged tree of values that goes over the bridge as parameters; set and push return
 * the value itself, so calls can be chained.
 */
#include "frame/BridgeValue.hpp"

BridgeValue BridgeValue::string(std::string s) {
    BridgeValue v;
    v.kind_ = Kind::String;
    v.text_ = std::move(s);
    return v;
}

BridgeValue BridgeValue::array(std::vector<BridgeValue> items) {
    BridgeValue v;
    v.kind_ = Kind::Array;
    v.items_ = std::move(items);
    return v;
}

BridgeValue BridgeValue::dictionary() {
    BridgeValue v;
    v.kind_ = Kind::Dictionary;
    return v;
}

BridgeValue BridgeValue::other() { return BridgeValue(); }

// Appends without looking for the key: setting one twice keeps both members.
BridgeValue& BridgeValue::set(std::string key, BridgeValue value) {
    members_.emplace_back(std::move(key), std::move(value));
    return *this;
}

BridgeValue& BridgeValue::push(BridgeValue value) {
    items_.push_back(std::move(value));
    return *this;
}
