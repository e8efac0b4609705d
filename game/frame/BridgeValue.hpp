#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A bridge parameter: a string, an array or a dictionary of further values. Anything else
// (a number, say) is carried but left out of the JSON, as the host expects.
class BridgeValue {
public:
    enum class Kind { String, Array, Dictionary, Other };

    static BridgeValue string(std::string s);
    static BridgeValue array(std::vector<BridgeValue> items = {});
    static BridgeValue dictionary();
    static BridgeValue other();

    // Dictionary in insertion order.
    BridgeValue& set(std::string key, BridgeValue value);
    BridgeValue& push(BridgeValue value);

    Kind kind() const { return kind_; }
    const std::string& text() const { return text_; }
    const std::vector<BridgeValue>& items() const { return items_; }
    const std::vector<std::pair<std::string, BridgeValue>>& members() const { return members_; }

private:
    Kind kind_ = Kind::Other;
    std::string text_;
    std::vector<BridgeValue> items_;
    std::vector<std::pair<std::string, BridgeValue>> members_;
};
