#pragma once

#include "content/ParticleDef.hpp"
#include "content/SceneDef.hpp"
#include "engine/ContentCheck.hpp"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine::audio {
class SoundDecoder;
}

namespace engine::content {

// Checks content files without building anything: every problem becomes one line of the
// report, each missing or broken file once (naming the first place that uses it).
class ContentChecker {
public:
    ContentChecker();
    ~ContentChecker();

    // A file of any kind, told by its extension.
    void check(const std::string& name);
    void check(const Requirement& requirement);

    const std::vector<std::string>& problems() const { return problems_; }
    std::size_t sceneCount() const { return scenes_.size(); }
    std::size_t particleCount() const { return particles_.size(); }
    std::size_t pictureCount() const { return pictures_.size(); }
    std::size_t soundCount() const { return sounds_.size(); }
    std::string summary() const;

private:
    // Parsed once; null when missing or unusable.
    const SceneDef* scene(const std::string& file, const std::string& user);
    void checkScene(const std::string& file, const std::string& user);
    void checkNode(const NodeDef& node, const std::string& file, const std::string& path);
    void checkTimeline(const SceneDef& scene, const std::string& file);
    void checkParticles(const std::string& file, const std::string& user);
    void checkPicture(const std::string& file, const std::string& user);
    void checkSound(const std::string& file, const std::string& user);

    // The tree as it will be built: an embedding node stands for its file's root.
    const NodeDef* follow(const NodeDef& from, const std::string& path, bool& bad);
    void childrenOf(const NodeDef& node, std::vector<const NodeDef*>& out, std::size_t depth);
    std::string nameOf(const NodeDef& node, std::size_t depth);
    NodeType kindOf(const NodeDef& node, std::size_t depth);
    const NodeDef* embeddedRoot(const NodeDef& node, std::size_t depth);
    // The nodes a file becomes with all it embeds, counted no further than just past the limit.
    std::size_t expandedSize(const std::string& file, std::size_t depth);
    std::size_t expandedSize(const NodeDef& node, std::size_t depth);

    void problem(const std::string& text) { problems_.push_back(text); }

    std::map<std::string, std::unique_ptr<SceneDef>> scenes_; // by name
    std::set<std::string> deep_;                              // scenes checked deeply
    std::vector<std::string> building_;                       // embedding chain being checked
    std::map<std::string, std::size_t> sizes_;                // expandedSize of each file
    std::set<std::string> particles_, pictures_, sounds_;
    std::vector<std::string> problems_;
    std::unique_ptr<audio::SoundDecoder> decoder_; // made for the first sound
};

} // namespace engine::content
