/*
 * Looks up scene and particle definitions by file, parsing on the first ask and sharing the result
 * afterwards. scene() and particles() both run through load(), which turns the name into a full
 * path, tries the map for that kind and only then reads and parses. readAhead() fills the same
 * maps under the same full paths but reports nothing, and releaseUnused() trims them by frame
 * number and by whether anyone else still holds a definition.
 */
#include "content/ContentCache.hpp"

#include "content/ParticleParser.hpp"
#include "content/ReportOnce.hpp"
#include "content/SceneParser.hpp"
#include "engine/Director.hpp"
#include "engine/Files.hpp"
#include "files/WholeFile.hpp"

#include <type_traits>

namespace engine::content {

ContentCache& ContentCache::instance() {
    static ContentCache cache;
    return cache;
}

std::string missingFileKey(const char* kind, const std::string& file) {
    return std::string("missing ") + kind + " '" + file + "'";
}

// One body for both kinds: `parse` returns a wrapper with problems() and def(), so the differing
// field names of the two parsers don't matter here. The key is the full path, so two names that
// resolve to the same path share one entry.
template <class Def, class Parse>
std::shared_ptr<const Def> ContentCache::load(std::unordered_map<std::string, Entry<Def>>& cache,
                                              const std::string& file, const std::string& context, const char* kind,
                                              Parse parse) {
    const std::string path = file.empty() ? std::string() : Files::instance().fullPath(file);
    const std::string lead = context.empty() ? std::string() : context + ": ";
    if (path.empty()) {
        const std::string key = missingFileKey(kind, file);
        ReportOnce::instance().report(key, lead + key);
        return nullptr;
    }
    const std::uint64_t now = Director::instance().frameCount();
    // A hit can hold a null definition, left by a broken file; the asker then gets null and no
    // second report. Clearing `ahead` makes the entry subject to releaseUnused() from now on.
    if (auto it = cache.find(path); it != cache.end()) {
        it->second.lastAsked = now;
        it->second.ahead = false;
        return it->second.def;
    }
    std::shared_ptr<const Def> def;
    const std::string name = std::string(kind) + " '" + file + "'";
    if (auto text = Files::instance().readFile(path)) {
        auto result = parse(*text);
        for (const std::string& p : result.problems())
            ReportOnce::instance().report(std::string(name).append(": ").append(p));
        // Problems and a definition can come together: the problems are reported and the
        // definition is still used.
        if (result.def()) def = std::make_shared<const Def>(std::move(*result.def()));
    } else {
        ReportOnce::instance().report(lead + "can't read " + name + " (" + path + ")");
    }
    // Broken files are remembered too, so they are not read and reported again.
    cache.emplace(path, Entry<Def>{def, now});
    return def;
}

namespace {

struct SceneResult {
    SceneParse parse;
    const std::vector<std::string>& problems() const { return parse.problems; }
    std::optional<SceneDef>& def() { return parse.scene; }
};

struct ParticleResult {
    ParticleParse parse;
    const std::vector<std::string>& problems() const { return parse.problems; }
    std::optional<ParticleDef>& def() { return parse.def; }
};

} // namespace

std::shared_ptr<const SceneDef> ContentCache::scene(const std::string& file, const std::string& context) {
    return load(scenes_, file, context, "scene file",
                [](const std::string& text) { return SceneResult{parseScene(text)}; });
}

std::shared_ptr<const ParticleDef> ContentCache::particles(const std::string& file, const std::string& context) {
    return load(particles_, file, context, "particle file",
                [](const std::string& text) { return ParticleResult{parseParticles(text)}; });
}

void ContentCache::clear() {
    scenes_.clear();
    particles_.clear();
}

void ContentCache::releaseUnused(std::uint64_t sinceFrame) {
    // A use count of 1 means that only the map holds the definition. With `sinceFrame` 100, an
    // entry last asked for in frame 99 goes and one from frame 100 stays.
    const auto unused = [&](const auto& entry) {
        const auto& e = entry.second;
        return e.def && !e.ahead && e.def.use_count() == 1 && e.lastAsked < sinceFrame;
    };
    // The sum makes both maps get trimmed; a short-circuiting `||` would skip the particles
    // whenever a scene was let go.
    if (std::erase_if(scenes_, unused) + std::erase_if(particles_, unused) > 0) ++releases_;
}

bool ContentCache::readAhead(const std::string& path) {
    const bool scene = path.ends_with(".csb");
    if (!scene && !path.ends_with(".plist")) return false;
    if (scene ? scenes_.count(path) > 0 : particles_.count(path) > 0) return true;
    const auto text = files::readWholeFile(path);
    if (!text) return false;
    // A result with problems is dropped rather than stored, since a stored entry would make load()
    // return early and the problems would never be reported.
    const auto keep = [&](auto& cache, auto result) {
        using Def = std::remove_cvref_t<decltype(*result.def())>;
        if (!result.problems().empty() || !result.def()) return false;
        // Frame 0 would make the entry look long unused; the `ahead` flag is what protects it
        // until load() clears it.
        cache.emplace(path, Entry<Def>{std::make_shared<const Def>(std::move(*result.def())), 0, true});
        return true;
    };
    return scene ? keep(scenes_, SceneResult{parseScene(*text)})
                 : keep(particles_, ParticleResult{parseParticles(*text)});
}

} // namespace engine::content
