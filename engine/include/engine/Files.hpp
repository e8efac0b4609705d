#pragma once

#include "engine/AppDescription.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Resource lookup by bare name through search paths, and the writable folder.
class Files {
public:
    static Files& instance();

    // Starts with the application's default root (<NAME>_ASSETS, else the installed content
    // <exe dir>/../share/<name>/assets where that exists, else its built content) and default writable folder
    // ($XDG_DATA_HOME/<name>/, else ~/.local/share/<name>/). Touches no disk.
    explicit Files(const AppDescription& app);
    Files() : Files(AppDescription{}) {}

    // The defaults of another application; a root or writable folder set explicitly stays.
    void setApplication(const AppDescription& app);

    // The folder the search paths are relative to (the game's assets).
    void setResourceRoot(std::string dir);
    const std::string& resourceRoot() const { return root_; }
    // Relative to the root unless absolute.
    void addSearchPath(std::string_view path);
    const std::vector<std::string>& searchPaths() const { return paths_; }
    void clearSearchPaths() { paths_.clear(); }

    // Full path of a resource: an absolute path that exists, the root itself, then each
    // search path in order. Empty when nothing matches. Names come from content files too,
    // so a name with a ".." segment or a NUL byte is refused (empty, one error line).
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }
    // The whole file, or nothing when it is missing or unreadable.
    std::optional<std::string> readFile(std::string_view name) const;

    // Where asking the file system is dear and nothing changes the resource folders unseen (the
    // browser's files in memory, which change only as the page's packages arrive; the game
    // writes only to its writable folder), each folder names are looked up in is listed once
    // and names are found in the listings. Names with "." or empty segments are still asked for.
    void keepListings(bool on);
    bool keepsListings() const { return keepListings_; }
    // Files came or went in the resource folders: they are listed again when next looked in.
    void forgetListings();
    // Counts the calls above: what was read of the folders before may be out of date.
    std::uint64_t listingsGeneration() const { return generation_; }

    // Where the game may write (settings store, screen captures); ends with '/'. Created
    // (with its parents) when set, and the default on first use.
    const std::string& writablePath() const;
    void setWritablePath(std::string dir);

private:
    // Whether `path` (a resource folder joined with a name) is there.
    bool isThere(const std::string& path, std::string_view name) const;

    std::string root_;
    std::vector<std::string> paths_;
    std::string writable_;
    mutable bool writableMade_ = false;
    bool rootChosen_ = false;
    bool writableChosen_ = false;
    bool keepListings_ = false;
    std::uint64_t generation_ = 0;
    // Each folder listed so far: the names in it (empty when it is not a folder).
    mutable std::unordered_map<std::string, std::unordered_set<std::string>> listings_;
};

} // namespace engine
