#include "engine/SceneReader.hpp"

#include "content/ContentCache.hpp"
#include "content/LookupLog.hpp"
#include "content/NodeFactory.hpp"
#include "content/ReportOnce.hpp"
#include "content/SourceFile.hpp"
#include "engine/Timeline.hpp"
#include "scene/AutoreleasePool.hpp"

namespace engine {

using content::ContentCache;
using content::ReportOnce;

namespace {

// Stand-ins asked for without a parent hang here: never on stage, never freed, so a pointer
// the game keeps to one stays good.
Node* limbo() {
    static Node* node = [] {
        Node* n = Node::create();
        AutoreleasePool::instance().release(n);
        n->setName("(no parent)");
        n->setVisible(false);
        return n;
    }();
    return node;
}

std::string describe(const Node* parent) {
    const std::string* file = content::SourceFile::of(parent);
    return "'" + parent->name() + "'" + (file ? " (" + *file + ")" : std::string());
}

} // namespace

Node* SceneReader::createNode(const std::string& file) {
    auto scene = ContentCache::instance().scene(file);
    // A scene that can't be had gives a bare node, marked unusable on the next line so that
    // lookups under it stay quiet.
    Node* root = scene ? content::NodeFactory::build(*scene, file) : Node::create();
    if (!scene) root->addComponent(std::make_unique<content::SourceFile>(file, true));
    return root;
}

std::unique_ptr<Timeline> SceneReader::createTimeline(const std::string& file) {
    auto scene = ContentCache::instance().scene(file);
    std::shared_ptr<const content::TimelineDef> def;
    // Shares the cached file, so that emptying the cache leaves running timelines alone.
    if (scene && scene->timeline) def = std::shared_ptr<const content::TimelineDef>(scene, &*scene->timeline);
    // `def` may be null here; Timeline then works on an empty definition, and playing any name is
    // reported as a missing animation.
    return std::make_unique<Timeline>(std::move(def), file);
}

Timeline* SceneReader::runTimeline(Node* node, const std::string& file) {
    if (!node) {
        ReportOnce::instance().report("timeline of scene file '" + file + "' run on no node");
        node = limbo();
    }
    return static_cast<Timeline*>(node->addComponent(createTimeline(file)));
}

// Logs the lookup, then swaps a null parent for limbo(), so callers can go on without a null
// check.
Node* SceneReader::holder(Node* parent, std::string_view name) {
    content::LookupLog::instance().node(parent, name);
    if (parent) return parent;
    ReportOnce::instance().report("asked for node '" + std::string(name) + "' under no parent");
    return limbo();
}

std::string SceneReader::standInName(std::string_view name) { return "(stand-in) " + std::string(name); }

Node* SceneReader::adoptStandIn(Node* parent, std::string_view name, bool wrongKind, Node* standIn) {
    const std::string n(name);
    // Under the stand-in of a missing file or node every lookup fails, and a stand-in is of no
    // kind: what is missing was reported already.
    const bool standInAlready = wrongKind && content::SourceFile::inUnusable(parent->getChildByName(name));
    if (parent != limbo() && !content::SourceFile::inUnusable(parent) && !standInAlready) {
        if (wrongKind)
            ReportOnce::instance().report("node '" + n + "' under " + describe(parent) +
                                          " is not of the kind the game expects");
        else ReportOnce::instance().report("missing node '" + n + "' under " + describe(parent));
    }
    standIn->setName(wrongKind ? standInName(name) : n);
    standIn->setVisible(false);
    const std::string* file = content::SourceFile::of(parent);
    standIn->addComponent(std::make_unique<content::SourceFile>(file ? *file : std::string(), true));
    parent->addChild(standIn);
    return standIn;
}

Node* SceneReader::child(Node* parent, std::string_view name) {
    Node* owner = holder(parent, name);
    if (Node* found = owner->getChildByName(name)) return found;
    return adoptStandIn(owner, name, false, Node::create());
}

void SceneReader::clearCache() {
    ContentCache::instance().clear();
    ReportOnce::instance().forget();
}

} // namespace engine
