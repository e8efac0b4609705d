#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The persistent key-value store: typed values, written through on every set.
class Settings {
public:
    using Value = std::variant<bool, int, std::string>;

    static Settings& instance();

    // Opens (or creates) the store in a file. An unreadable store is reported, moved aside
    // as a backup and replaced by an empty one; returns false only when no store could be made.
    bool open(const std::string& file);
    void close();

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    // The stored value with its type, or nothing when never written.
    std::optional<Value> get(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

private:
    Settings() = default;
    ~Settings();
    struct Impl;
    Impl* impl_ = nullptr;
};

} // namespace engine
