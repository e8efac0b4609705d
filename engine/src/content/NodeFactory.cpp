/*
 * Builds a node tree from a parsed scene. buildNode() gets a node from make() or embed(), lets
 * apply() set what the definition gives, then adds the children, recursing for each. embed()
 * re-enters buildNode() with another file's root, so files_ and paths_ are a stack of the files
 * being built, while built_ counts nodes across all of them. Whatever can't be built is reported
 * and replaced by an empty node, so its parent and siblings still come out.
 */
#include "content/NodeFactory.hpp"

#include "content/ContentCache.hpp"
#include "content/ReportOnce.hpp"
#include "content/SourceFile.hpp"
#include "engine/Files.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"

#include <algorithm>

namespace engine::content {
namespace {

// Forms the same paths as ContentChecker, so both name a node alike in their reports.
std::string childPath(const std::string& parent, const NodeDef& child, std::size_t index) {
    return parent + "/" + (child.name && !child.name->empty() ? *child.name : "#" + std::to_string(index));
}

} // namespace

Node* NodeFactory::build(const SceneDef& scene, const std::string& file) {
    NodeFactory factory(file);
    // The outermost file has to be on the stack as well, or a scene that embeds itself would be
    // built once more inside itself before embed() noticed.
    factory.paths_.push_back(Files::instance().fullPath(file));
    Node* root = factory.buildNode(scene.root, scene.root.name.value_or("root"));
    root->addComponent(std::make_unique<SourceFile>(file));
    return root;
}

std::string NodeFactory::where(const std::string& path) const {
    return "scene file '" + files_.back() + "': node '" + path + "'";
}

Node* NodeFactory::buildNode(const NodeDef& def, const std::string& path) {
    // An embedding node becomes the embedded file's root: counted there.
    if (def.type != NodeType::File) ++built_;
    Node* node = def.type == NodeType::File ? embed(def, path) : make(def, path);
    // Runs after embed() has applied the embedded root's own definition, so values on the
    // embedding node override those, and fields it leaves unset keep them.
    apply(def, node, path);
    for (std::size_t i = 0; i < def.children.size(); ++i) {
        // built_ never goes down, so once the limit is reached the loops of the enclosing nodes
        // stop at their next child too. The report is keyed by the outermost file and appears
        // once, naming the node where building first stopped.
        if (built_ >= kMaxNodes) {
            const std::string& file = files_.front();
            std::string text = "scene file '" + file + "': expands to more than " + std::to_string(kMaxNodes);
            text.append(" nodes with the files it embeds; from node '")
                .append(path)
                .append("' on, the rest is left out");
            ReportOnce::instance().report("too many nodes: " + file, text);
            break;
        }
        const NodeDef& c = def.children[i];
        node->addChild(buildNode(c, childPath(path, c, i)), c.z.value_or(0));
    }
    return node;
}

Node* NodeFactory::make(const NodeDef& def, const std::string& path) {
    switch (def.type) {
    case NodeType::Sprite: return picture(def, path, false);
    case NodeType::Progress: return picture(def, path, true);
    case NodeType::Particle:
        if (!def.particle) return makeNode<ParticleSystem>();
        // Read here first so that a missing file is reported with the node that names it.
        ContentCache::instance().particles(*def.particle, where(path));
        return ParticleSystem::create(*def.particle);
    // buildNode() sends File nodes to embed(), so in practice only plain nodes come this way.
    case NodeType::Node:
    case NodeType::File: break;
    }
    return Node::create();
}

bool NodeFactory::pictureExists(const std::string& picture, const std::string& path, const char* what) {
    if (Files::instance().exists(picture)) return true;
    const std::string key = missingFileKey(what, picture);
    // The key leaves out the node, so a picture missing from twenty nodes gives one line, naming
    // the first of them.
    ReportOnce::instance().report(key, where(path) + ": " + key);
    return false;
}

Node* NodeFactory::picture(const NodeDef& def, const std::string& path, bool bar) {
    Sprite* sprite = nullptr;
    if (def.picture && pictureExists(*def.picture, path, "picture"))
        sprite = bar ? ProgressBar::create(*def.picture) : Sprite::create(*def.picture);
    if (!sprite) sprite = bar ? makeNode<ProgressBar>() : Sprite::create();
    // A missing picture keeps its name, so traces and checks still say what it should show.
    if (def.picture && !sprite->texture()) sprite->setTexture(nullptr, *def.picture);
    return sprite;
}

Node* NodeFactory::embed(const NodeDef& def, const std::string& path) {
    if (!def.file) return Node::create();
    const std::string& file = *def.file;
    const std::string full = Files::instance().fullPath(file);
    std::string chain;
    for (const std::string& f : files_) chain += f + " > ";
    // Full paths are compared, so a cycle is caught even when the file goes by two names. Only
    // files still being built count: the same file embedded twice side by side is fine. An empty
    // path falls through to the cache, which reports the file as missing.
    if (!full.empty() && std::count(paths_.begin(), paths_.end(), full)) {
        ReportOnce::instance().report(where(path) + ": embeds '" + file + "' inside itself (" + chain + file +
                                      "); left empty");
        return Node::create();
    }
    if (files_.size() >= kMaxEmbedDepth) {
        ReportOnce::instance().report(where(path) + ": embedding deeper than " + std::to_string(kMaxEmbedDepth) +
                                      " files (" + chain + file + "); left empty");
        return Node::create();
    }
    // This shared pointer keeps the definition alive through the recursion below, even if the
    // cache lets go of it meanwhile.
    auto scene = ContentCache::instance().scene(file, where(path));
    if (!scene) return Node::create();
    // where() names the file on top of the stack, so reports from inside the embedded scene point
    // there, with node paths that start again at its root. Both stacks must be popped together, or
    // later siblings would be blamed on the wrong file.
    files_.push_back(file);
    paths_.push_back(full);
    Node* root = buildNode(scene->root, scene->root.name.value_or("root"));
    files_.pop_back();
    paths_.pop_back();
    root->addComponent(std::make_unique<SourceFile>(file));
    return root;
}

// Only fields present in the definition are set; the others keep what the node was created with or
// got from an embedded file.
void NodeFactory::apply(const NodeDef& def, Node* node, const std::string& path) {
    if (def.name) node->setName(*def.name);
    if (def.tag) node->setTag(*def.tag);
    if (def.position) node->setPosition(*def.position);
    if (def.anchor) node->setAnchorPoint(*def.anchor);
    if (def.size) node->setContentSize(*def.size);
    if (def.scale) node->setScale(def.scale->x, def.scale->y);
    if (def.rotation) node->setRotation(*def.rotation);
    if (def.opacity) node->setOpacity(*def.opacity);
    if (def.color) node->setColor(*def.color);
    if (def.visible) node->setVisible(*def.visible);
    // Asks the node rather than def.type, because an embedding node's type is File whatever its
    // root turned out to be.
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        // An embedding node may give its sprite root another picture.
        if (def.type == NodeType::File && def.picture) {
            if (pictureExists(*def.picture, path, "picture")) sprite->setTexture(*def.picture);
            else sprite->setTexture(nullptr, *def.picture);
            // Set again after the picture, so that a size given on the embedding node has the last
            // word over one the sprite may take from its new texture.
            if (def.size) node->setContentSize(*def.size);
        }
        if (def.blend) sprite->setBlendMode(*def.blend);
    }
    if (auto* bar = dynamic_cast<ProgressBar*>(node); bar && def.percent) bar->setPercent(*def.percent);
    // Only an explicit false stops the emitter; true or no value leaves it as it was created.
    if (auto* emitter = dynamic_cast<ParticleSystem*>(node); emitter && def.active && !*def.active)
        emitter->stopSystem();
}

} // namespace engine::content
