#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Resource lookup by bare name through search paths, and the writable folder.
class Files {
public:
    static Files& instance();

    // The folder the search paths are relative to (the game's assets).
    void setResourceRoot(std::string dir);
    const std::string& resourceRoot() const { return root_; }
    void addSearchPath(std::string_view path);
    const std::vector<std::string>& searchPaths() const { return paths_; }
    void clearSearchPaths() { paths_.clear(); }

    // Full path of a resource: an absolute path that exists, the root itself, then each
    // search path in order. Empty when nothing matches.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }
    std::optional<std::string> readFile(std::string_view name) const;

    // Where the game may write (settings store, screen captures); ends with '/'.
    const std::string& writablePath() const { return writable_; }
    void setWritablePath(std::string dir);

private:
    std::string root_;
    std::vector<std::string> paths_;
    std::string writable_;
};

} // namespace engine
