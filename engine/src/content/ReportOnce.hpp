#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace engine::content {

// Bad content is reported once, not every time it is loaded or every frame it is used.
class ReportOnce {
public:
    static ReportOnce& instance();

    // Writes `text` as an error line unless `key` was reported before; false when it was.
    bool report(const std::string& key, const std::string& text);
    bool report(const std::string& text) { return report(text, text); }
    bool wasReported(const std::string& key) const { return keys_.count(key) != 0; }
    void forget() { keys_.clear(); }

private:
    std::unordered_set<std::string> keys_;
};

} // namespace engine::content
