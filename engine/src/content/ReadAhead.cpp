/*
 * Walks the resource folder a slice at a time, leaving parsed scene and particle files in the
 * content cache and picture sizes in sizes_. walk_ keeps its place between calls to readSome until
 * done_ is set. Each call first compares the generation and release counts with those noted by
 * startOver, and begins the walk again when either has changed.
 */
#include "content/ReadAhead.hpp"

#include "content/ContentCache.hpp"
#include "engine/Files.hpp"

#include <chrono>
#include <system_error>

namespace engine::content {

namespace fs = std::filesystem;

ReadAhead& ReadAhead::instance() {
    static ReadAhead ahead;
    return ahead;
}

void ReadAhead::clear() {
    startOver();
    sizes_.clear();
    refused_.clear();
}

// Keeps sizes_ and refused_, so a walk repeated after a cache release doesn't measure pictures
// again or retry refused files.
void ReadAhead::startOver() {
    walk_.reset();
    done_ = false;
    generation_ = Files::instance().listingsGeneration();
    releases_ = ContentCache::instance().releases();
}

void ReadAhead::readSome(double budgetMs) {
    const Files& files = Files::instance();
    if (!files.keepsListings() || budgetMs <= 0) return;
    ContentCache& cache = ContentCache::instance();
    if (files.listingsGeneration() != generation_) {
        // New files, or some gone: what was read or refused may be out of date.
        sizes_.clear();
        refused_.clear();
        startOver();
    }
    // Files the cache let go are read again.
    if (cache.releases() != releases_) startOver();
    if (done_) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
    std::error_code ec;
    if (!walk_) walk_.emplace(files.resourceRoot(), ec);
    for (const fs::recursive_directory_iterator end; !ec && *walk_ != end; walk_->increment(ec)) {
        // Tested before the entry is handled, so the next call resumes at this same entry and none
        // is missed.
        if (std::chrono::steady_clock::now() >= until) return;
        const fs::directory_entry& entry = **walk_;
        std::error_code typeError;
        // Has an error code of its own, so one entry whose type can't be read doesn't end the
        // walk.
        if (!entry.is_regular_file(typeError)) continue;
        const std::string path = entry.path().string();
        if (refused_.count(path)) continue;
        if (entry.path().extension() == ".png") {
            if (sizes_.count(path)) continue;
            render::PictureSize size;
            std::string problem;
            // A picture that can't be measured is reported when it is first used.
            if (render::readPictureSize(path, size, problem)) sizes_.emplace(path, size);
            else refused_.insert(path);
        } else if (entry.path().extension() == ".csb" || entry.path().extension() == ".plist") {
            if (!cache.readAhead(path)) refused_.insert(path);
        }
    }
    // Also reached when the folder can't be opened or walked further; the walk isn't tried again
    // until startOver.
    done_ = true;
}

std::optional<render::PictureSize> ReadAhead::pictureSize(const std::string& path) const {
    if (auto it = sizes_.find(path); it != sizes_.end()) return it->second;
    return std::nullopt;
}

} // namespace engine::content
