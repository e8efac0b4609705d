/*
 * Finds out which content files the game could not use, and gathers one line of text for each
 * problem. Scenes drive most of the work: checkScene() walks the nodes through checkNode(), which
 * goes on to pictures, particle files and embedded scenes, and then checks the timeline. Names go
 * into a set before their file is looked at, so cycles end and a bad file is reported for its
 * first user only. follow() and its helpers answer lookups on the parsed definitions, seeing
 * through embedding nodes as the built tree would.
 */
#include "content/ContentChecker.hpp"

#include "audio/SoundDecoder.hpp"
#include "content/NodeFactory.hpp"
#include "content/NodePath.hpp"
#include "content/ParticleParser.hpp"
#include "content/SceneParser.hpp"
#include "engine/Files.hpp"
#include "render/PictureFile.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace engine::content {
namespace {

// Lower-case extension without the dot: "ui/Girl.PNG" gives "png". A dot that belongs to a
// directory, as in "v1.2/readme", does not count and gives an empty string.
std::string extensionOf(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos) return {};
    std::string ext = name.substr(dot + 1);
    // The parameter is unsigned because tolower() is undefined for negative values, which a plain
    // char may hold.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

// Names a child for the report; an unnamed one goes by its zero-based position, so the third child
// of "root" becomes "root/#2".
std::string childPath(const std::string& parent, const NodeDef& child, std::size_t index) {
    return parent + "/" + (child.name && !child.name->empty() ? *child.name : "#" + std::to_string(index));
}

} // namespace

// Defined here, where SoundDecoder is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to destroy it.
ContentChecker::ContentChecker() = default;
ContentChecker::~ContentChecker() = default;

void ContentChecker::check(const std::string& name) {
    const std::string ext = extensionOf(name);
    if (ext == "csb") checkScene(name, "asked for");
    else if (ext == "plist") checkParticles(name, "asked for");
    else if (ext == "png" || ext == "jpg" || ext == "jpeg") checkPicture(name, "asked for");
    else if (ext == "mp3" || ext == "wav" || ext == "ogg") checkSound(name, "asked for");
    else if (ext == "html") {
        // A page the game hands to a browser: it only has to be there, with something in it.
        std::error_code ec;
        const std::string path = Files::instance().fullPath(name);
        if (path.empty()) problem("asked for: missing page '" + name + "'");
        else if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) == 0 || ec)
            problem("page '" + name + "': empty or not a file");
    } else problem("'" + name + "': not a kind of file the game loads");
}

void ContentChecker::check(const Requirement& r) {
    const std::string user = "required by the game";
    // The deep check runs first and reports whatever is wrong with the file itself; the scene()
    // call after it only fetches the parsed result. When that is null the problem is already in
    // the report, so the lookups are skipped.
    checkScene(r.file, user);
    const SceneDef* s = scene(r.file, user);
    if (!s) return;
    for (const std::string& path : r.nodes) {
        bool bad = false;
        if (!follow(s->root, path, bad) || bad)
            problem("scene file '" + r.file + "': no node '" + path + "', which the game looks up");
    }
    for (const std::string& name : r.animations) {
        // A scene without a timeline counts as having no animations, so each required name is
        // reported as absent.
        const auto& anims = s->timeline ? s->timeline->animations : std::vector<AnimationDef>{};
        if (std::none_of(anims.begin(), anims.end(), [&](const AnimationDef& a) { return a.name == name; }))
            problem("scene file '" + r.file + "': no animation '" + name + "', which the game plays");
    }
}

std::string ContentChecker::summary() const {
    return "content check: " + std::to_string(sceneCount()) + " scene files, " + std::to_string(particleCount()) +
           " particle files, " + std::to_string(pictureCount()) + " pictures, " + std::to_string(soundCount()) +
           " sounds; " + std::to_string(problems_.size()) + (problems_.size() == 1 ? " problem" : " problems");
}

const SceneDef* ContentChecker::scene(const std::string& file, const std::string& user) {
    if (auto it = scenes_.find(file); it != scenes_.end()) return it->second.get();
    // The slot is created before anything can fail, so a missing or unreadable file stays in the
    // map as null and later calls return that silently. Pointers handed out stay good while the
    // checker lives, as a filled slot is never replaced.
    std::unique_ptr<SceneDef>& slot = scenes_[file];
    const std::string path = Files::instance().fullPath(file);
    if (path.empty()) {
        problem(user + ": missing scene file '" + file + "'");
        return nullptr;
    }
    auto text = Files::instance().readFile(path);
    if (!text) {
        problem(user + ": can't read scene file '" + file + "' (" + path + ")");
        return nullptr;
    }
    SceneParse parse = parseScene(*text);
    for (const std::string& p : parse.problems)
        problem(std::string("scene file '").append(file).append("': ").append(p));
    if (parse.scene) slot = std::make_unique<SceneDef>(std::move(*parse.scene));
    return slot.get();
}

void ContentChecker::checkScene(const std::string& file, const std::string& user) {
    // Kept apart from scenes_, because follow() and expandedSize() may parse a file through
    // scene() without its nodes ever having been walked.
    if (!deep_.insert(file).second) return;
    const SceneDef* s = scene(file, user);
    if (!s) return;
    // The file is on the chain only while its nodes are walked, so that checkNode() can tell a
    // file embedded inside itself from one merely used twice.
    building_.push_back(file);
    checkNode(s->root, file, s->root.name.value_or("root"));
    building_.pop_back();
    if (s->timeline) checkTimeline(*s, file);
    // Only the outermost file is measured, as its total takes in what it embeds. The test relies
    // on the pop above: with this file still on the chain it would never be empty.
    if (building_.empty() && expandedSize(file, 0) > NodeFactory::kMaxNodes)
        problem("scene file '" + file + "': expands to more than " + std::to_string(NodeFactory::kMaxNodes) +
                " nodes with the files it embeds");
}

std::size_t ContentChecker::expandedSize(const std::string& file, std::size_t depth) {
    if (auto it = sizes_.find(file); it != sizes_.end()) return it->second;
    const SceneDef* s = scene(file, "an embedding node");
    // A cycle or a runaway depth is a problem of its own; the factory leaves it empty.
    sizes_[file] = 1;
    const std::size_t size = s ? expandedSize(s->root, depth + 1) : 1;
    sizes_[file] = size;
    return size;
}

// An embedding node adds nothing of its own, since it turns into the embedded root. A root with
// two children that each embed a 10-node file gives 1 + 10 + 10 = 21.
std::size_t ContentChecker::expandedSize(const NodeDef& node, std::size_t depth) {
    const bool embeds = node.type == NodeType::File && node.file && depth < NodeFactory::kMaxEmbedDepth;
    std::size_t size = embeds ? expandedSize(*node.file, depth) : 1;
    for (const NodeDef& c : node.children) {
        if (size > NodeFactory::kMaxNodes) break;
        size += expandedSize(c, depth);
    }
    // Capped at one past the limit: enough for the caller's `>` test to hold, while sums stay
    // small however often files multiply each other.
    return std::min(size, NodeFactory::kMaxNodes + 1);
}

void ContentChecker::checkNode(const NodeDef& node, const std::string& file, const std::string& path) {
    const std::string where = "scene file '" + file + "': node '" + path + "'";
    if (node.picture) checkPicture(*node.picture, where);
    if (node.particle) checkParticles(*node.particle, where);
    if (node.type == NodeType::File && node.file) {
        const std::string& embedded = *node.file;
        std::string chain;
        // The chain is spelled out for the message: with A being checked, B inside it and a node
        // of B embedding A, it reads "A > B > A".
        for (const std::string& f : building_) chain += f + " > ";
        if (std::find(building_.begin(), building_.end(), embedded) != building_.end())
            problem(where + ": embeds '" + embedded + "' inside itself (" + chain + embedded + ")");
        else if (building_.size() >= NodeFactory::kMaxEmbedDepth)
            problem(where + ": embedding deeper than " + std::to_string(NodeFactory::kMaxEmbedDepth) + " files (" +
                    chain + embedded + ")");
        else checkScene(embedded, where);
    }
    for (std::size_t i = 0; i < node.children.size(); ++i)
        checkNode(node.children[i], file, childPath(path, node.children[i], i));
}

// Resolves each track's node from the scene's root. A track whose path is malformed or leads
// nowhere gets one line, and its key frames are not looked at.
void ContentChecker::checkTimeline(const SceneDef& s, const std::string& file) {
    for (const TrackDef& track : s.timeline->tracks) {
        const std::string where =
            "scene file '" + file + "': timeline track '" + track.node + "' " + propertyName(track.property);
        bool bad = false;
        const NodeDef* target = follow(s.root, track.node, bad);
        if (bad) {
            problem(where + ": bad node path");
            continue;
        }
        if (!target) {
            problem(where + ": no such node");
            continue;
        }
        if (track.property != Property::Picture) continue;
        // The kind is taken through embedding, so a track may aim at an embedding node whose file
        // has a sprite or progress bar as its root.
        const NodeType kind = kindOf(*target, 0);
        if (kind != NodeType::Sprite && kind != NodeType::Progress) problem(where + ": the node shows no picture");
        for (const KeyFrame& k : track.frames) checkPicture(k.picture, where);
    }
}

void ContentChecker::checkParticles(const std::string& file, const std::string& user) {
    // Inserted before the file is sought, so the counts in summary() take in missing and broken
    // files as well as good ones. Pictures and sounds work the same way.
    if (!particles_.insert(file).second) return;
    const std::string path = Files::instance().fullPath(file);
    auto text = path.empty() ? std::nullopt : Files::instance().readFile(path);
    if (!text) {
        problem(user + ": " + (path.empty() ? "missing" : "unreadable") + " particle file '" + file + "'");
        return;
    }
    ParticleParse parse = parseParticles(*text);
    for (const std::string& p : parse.problems)
        problem(std::string("particle file '").append(file).append("': ").append(p));
    // A definition is followed to its picture even when the parser had complaints, so one pass
    // shows both kinds of problem.
    if (parse.def && !parse.def->picture.empty()) checkPicture(parse.def->picture, "particle file '" + file + "'");
}

void ContentChecker::checkPicture(const std::string& file, const std::string& user) {
    if (!pictures_.insert(file).second) return;
    const std::string path = Files::instance().fullPath(file);
    if (path.empty()) {
        problem(user + ": missing picture '" + file + "'");
        return;
    }
    std::string why;
    // Loading the picture is itself the test, and the surface is freed at once; on failure `why`
    // carries the reason into the report.
    SDL_Surface* surface = render::loadPicture(path, why);
    if (!surface) {
        problem(user + ": can't use picture '" + file + "': " + why);
        return;
    }
    SDL_FreeSurface(surface);
}

void ContentChecker::checkSound(const std::string& file, const std::string& user) {
    if (!sounds_.insert(file).second) return;
    const std::string path = Files::instance().fullPath(file);
    if (path.empty()) {
        problem(user + ": missing sound '" + file + "'");
        return;
    }
    // Made on the first sound that exists, because making one may open the mixer; a check without
    // sounds never gets that far. It is then kept for the sounds that follow.
    if (!decoder_) decoder_ = std::make_unique<audio::SoundDecoder>();
    std::string why;
    if (!decoder_->decodes(path, why)) problem(user + ": can't decode sound '" + file + "': " + why);
}

// Null for a node that embeds nothing, for a file that can't be used and at the depth limit;
// callers treat all three as nothing embedded. The limit is what ends the recursion in nameOf(),
// kindOf() and childrenOf() when a file's root embeds the file itself.
const NodeDef* ContentChecker::embeddedRoot(const NodeDef& node, std::size_t depth) {
    if (node.type != NodeType::File || !node.file || depth >= NodeFactory::kMaxEmbedDepth) return nullptr;
    const SceneDef* s = scene(*node.file, "an embedding node");
    return s ? &s->root : nullptr;
}

std::string ContentChecker::nameOf(const NodeDef& node, std::size_t depth) {
    // A name on the embedding node wins over the embedded root's, as it does when
    // NodeFactory::apply() runs on the built root.
    if (node.name) return *node.name;
    const NodeDef* root = embeddedRoot(node, depth);
    return root ? nameOf(*root, depth + 1) : std::string();
}

NodeType ContentChecker::kindOf(const NodeDef& node, std::size_t depth) {
    if (node.type != NodeType::File) return node.type;
    const NodeDef* root = embeddedRoot(node, depth);
    // An embedding node without a usable file counts as a plain node, which is also what the
    // factory puts in its place.
    return root ? kindOf(*root, depth + 1) : NodeType::Node;
}

void ContentChecker::childrenOf(const NodeDef& node, std::vector<const NodeDef*>& out, std::size_t depth) {
    // The embedded root's children come before the node's own, the order in which the factory adds
    // them. When two share a name, follow() therefore takes the embedded one.
    if (const NodeDef* root = embeddedRoot(node, depth)) childrenOf(*root, out, depth + 1);
    for (const NodeDef& c : node.children) out.push_back(&c);
}

// Walks the path one name at a time from `from`. A null result means either a path that does not
// split, with `bad` set, or a name that was not found, with `bad` false. A path that splits into
// no names gives `from` itself.
const NodeDef* ContentChecker::follow(const NodeDef& from, const std::string& path, bool& bad) {
    std::vector<std::string> names;
    bad = !splitPath(path, names);
    if (bad) return nullptr;
    const NodeDef* node = &from;
    std::vector<const NodeDef*> kids;
    for (const std::string& name : names) {
        kids.clear();
        childrenOf(*node, kids, 0);
        // The first child with the name is taken and the walk never backs up to try a namesake.
        auto it = std::find_if(kids.begin(), kids.end(), [&](const NodeDef* k) { return nameOf(*k, 0) == name; });
        if (it == kids.end()) return nullptr;
        node = *it;
    }
    return node;
}

} // namespace engine::content
