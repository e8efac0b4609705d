#pragma once

#include "content/ParticleDef.hpp"
#include "content/SceneDef.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine::content {

// Parsed scene and particle files by full path: a file is read once however often it is
// built (a character in every scene). Problems are reported once, on the first read.
class ContentCache {
public:
    static ContentCache& instance();

    // Null when the file is missing or not a scene file; `context` leads the error line
    // ("scene file 'A.csb': node 'A/Girl'") so that it says who asked.
    std::shared_ptr<const SceneDef> scene(const std::string& file, const std::string& context = {});
    std::shared_ptr<const ParticleDef> particles(const std::string& file, const std::string& context = {});
    void clear();
    // Forgets the files nothing holds that were not asked for since the director's frame
    // `sinceFrame` (an earlier screen's); they are read again when asked for. Broken files
    // stay remembered, so they are still reported once.
    void releaseUnused(std::uint64_t sinceFrame);
    std::size_t count() const { return scenes_.size() + particles_.size(); }
    // Parses the scene (".csb") or particle (".plist") file at the full path `path` before
    // anyone asks for it; kept until someone does. A file that is missing, unreadable or has
    // problems is left for the first ask, which reports them as ever. True when it is held.
    bool readAhead(const std::string& path);
    // Counts releaseUnused() calls that let files go.
    std::uint64_t releases() const { return releases_; }

private:
    template <class Def>
    struct Entry {
        std::shared_ptr<const Def> def;
        std::uint64_t lastAsked = 0; // the director's frame
        bool ahead = false;          // read ahead, not asked for yet
    };
    template <class Def, class Parse>
    std::shared_ptr<const Def> load(std::unordered_map<std::string, Entry<Def>>& cache, const std::string& file,
                                    const std::string& context, const char* kind, Parse parse);

    std::unordered_map<std::string, Entry<SceneDef>> scenes_;
    std::unordered_map<std::string, Entry<ParticleDef>> particles_;
    std::uint64_t releases_ = 0;
};

// The error line for a file that is not there, and the key it is reported under.
std::string missingFileKey(const char* kind, const std::string& file);

} // namespace engine::content
