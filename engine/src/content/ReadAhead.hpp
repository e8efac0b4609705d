#pragma once

#include "render/PictureFile.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine::content {

// Reads the resource folders ahead of the screens that need them, in the time frames have to
// spare: scene and particle files are parsed into the content cache and pictures' sizes read
// from their headers. For the browser, where the frame that builds a screen would otherwise
// spend tens of milliseconds reading and parsing through the page's file system. Works only
// while Files keeps its listings (nothing changes the folders unseen); starts over when they
// change and when the content cache lets files go.
class ReadAhead {
public:
    static ReadAhead& instance();

    // Reads on for about `budgetMs` (nothing when it is not positive); a file is read whole.
    void readSome(double budgetMs);
    // The size read ahead for the picture at the full path `path`, when there is one.
    std::optional<render::PictureSize> pictureSize(const std::string& path) const;
    // Forgets everything read (tests).
    void clear();

private:
    void startOver();

    std::optional<std::filesystem::recursive_directory_iterator> walk_;
    bool done_ = false;
    std::uint64_t generation_ = 0; // Files' listings generation the walk began at
    std::uint64_t releases_ = 0;   // the content cache's releases then
    std::unordered_map<std::string, render::PictureSize> sizes_;
    std::unordered_set<std::string> refused_; // left for their first use
};

} // namespace engine::content
