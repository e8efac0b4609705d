/*
 * Turns JSON text into a SceneDef and gathers lines describing what is wrong with it. Bad syntax,
 * format, version or root end the work with no scene; past those checks a faulty member,
 * animation, track or keyframe is dropped and the rest is kept. The node tree is read by parseNode
 * and parseChildren calling each other, the timeline by a chain that runs from parseTimeline down
 * to parseValue. They share one problem list owned by the caller, and pass down a text that names
 * the place being read.
 */
#include "content/SceneParser.hpp"

#include "content/JsonValues.hpp"

#include <cmath>
#include <cstring>
#include <set>

namespace engine::content {
namespace {

constexpr const char* kFormat = "heartmend-scene";
constexpr int kVersion = 1;

// Members every node type takes; the rest belong to one type (and to embedding nodes, which
// hand them on to the embedded root).
constexpr const char* kCommonMembers[] = {"type",     "name",    "tag",   "position", "anchor", "size",    "scale",
                                          "rotation", "opacity", "color", "visible",  "z",      "children"};

// The list also holds 'type' and 'children', but parseNode skips those two before it asks.
bool isCommonMember(const char* key) {
    for (const char* m : kCommonMembers)
        if (std::strcmp(m, key) == 0) return true;
    return false;
}

// A name added here also needs a rule in memberFitsType and a branch in parseMember. Without the
// rule it fits embedding nodes alone; without the branch its value is dropped with no message.
constexpr const char* kKindMembers[] = {"picture", "blend", "particle", "active", "percent", "file"};

bool isKindMember(const char* key) {
    for (const char* m : kKindMembers)
        if (std::strcmp(m, key) == 0) return true;
    return false;
}

// Decides for members outside the common list. An embedding node takes every kind member, because
// the type of the embedded root is not known while this text is read. So 'percent' fits Progress
// and File, while 'blend' on a plain Node is refused.
bool memberFitsType(const char* key, NodeType type) {
    if (!isKindMember(key)) return false;
    if (type == NodeType::File) return true;
    if (!std::strcmp(key, "picture") || !std::strcmp(key, "blend"))
        return type == NodeType::Sprite || type == NodeType::Progress;
    if (!std::strcmp(key, "particle") || !std::strcmp(key, "active")) return type == NodeType::Particle;
    if (!std::strcmp(key, "percent")) return type == NodeType::Progress;
    // 'file' ends up here: it fits embedding nodes alone, and those have returned above.
    return false;
}

// Matches against nodeTypeName, which the writer uses too, so reading and writing share one
// spelling. A type left out of this list can't be read. `out` changes only on a match, so after a
// failure parseNode goes on with the type the NodeDef started with.
bool nodeTypeFromName(const char* name, NodeType& out) {
    for (NodeType t : {NodeType::Node, NodeType::Sprite, NodeType::Particle, NodeType::Progress, NodeType::File}) {
        if (std::strcmp(nodeTypeName(t), name) == 0) {
            out = t;
            return true;
        }
    }
    return false;
}

// The same scheme as nodeTypeFromName: exact spelling from propertyName, and `out` untouched when
// nothing matches.
bool propertyFromName(const char* name, Property& out) {
    for (Property p : {Property::Position, Property::Scale, Property::Rotation, Property::Opacity, Property::Color,
                       Property::Visible, Property::Picture}) {
        if (std::strcmp(propertyName(p), name) == 0) {
            out = p;
            return true;
        }
    }
    return false;
}

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// Keeps only a reference to the problem list, so the list must outlive the parser.
class SceneParser {
public:
    explicit SceneParser(std::vector<std::string>& problems) : problems_(problems) {}

    std::optional<SceneDef> parse(std::string_view text);

private:
    // A `where` of "node 'root/hero'" and a `what` of "unknown member 'foo'" make the line "node
    // 'root/hero': unknown member 'foo'".
    void problem(const std::string& where, const std::string& what) { problems_.push_back(where + ": " + what); }

    void parseNode(const json_t* json, const std::string& path, NodeDef& out);
    void parseMember(const char* key, const json_t* value, const std::string& where, NodeDef& out);
    void parseChildren(const json_t* json, const std::string& path, NodeDef& out);
    void parseTimeline(const json_t* json, TimelineDef& out);
    void parseAnimations(const json_t* json, TimelineDef& out);
    void parseTracks(const json_t* json, TimelineDef& out);
    // The functions returning bool report the reason themselves before they return false. The
    // caller just drops the item, which may be half filled by then.
    bool parseTrack(const json_t* json, const std::string& where, TrackDef& out);
    bool parseKeyFrame(const json_t* json, Property property, const std::string& where, KeyFrame& out);
    bool parseValue(const json_t* value, Property property, const std::string& where, KeyFrame& out);

    std::vector<std::string>& problems_;
};

// Checks run from the outside in, and each early return follows one reported problem. The root is
// read ahead of the member loop, so node problems come before timeline problems whatever the order
// in the text.
std::optional<SceneDef> SceneParser::parse(std::string_view text) {
    json_error_t error;
    // The length is passed along, so the text needs no terminating zero. With flags of 0 jansson
    // lets a repeated key through and keeps its last value. What json_object_get returns is
    // borrowed from this document, so strings must be copied into the scene before it goes.
    JsonPtr doc(json_loadb(text.data(), text.size(), 0, &error));
    if (!doc) {
        problem("not JSON", "line " + std::to_string(error.line) + ": " + error.text);
        return std::nullopt;
    }
    // The loader by default accepts only an object or an array at the top, so this turns arrays
    // away.
    if (!json_is_object(doc.get())) {
        problem("file", "not a JSON object");
        return std::nullopt;
    }
    // Both jansson calls give null for a missing or wrongly typed value, so one null test covers
    // an absent 'format' and one that is not a string.
    const char* format = json_string_value(json_object_get(doc.get(), "format"));
    if (!format || std::strcmp(format, kFormat) != 0) {
        problem("file", std::string("'format' is not \"") + kFormat + "\"");
        return std::nullopt;
    }
    int version = 0;
    if (!readInt(json_object_get(doc.get(), "version"), version) || version != kVersion) {
        problem("file", "'version' is not " + std::to_string(kVersion));
        return std::nullopt;
    }
    const json_t* root = json_object_get(doc.get(), "root");
    if (!json_is_object(root)) {
        problem("file", "'root' is not a node object");
        return std::nullopt;
    }
    SceneDef scene;
    // Starts the path used in messages: a child 'arm' of an unnamed root is reported as
    // 'root/arm'. The fallback isn't stored as the node's name.
    const char* rootName = json_string_value(json_object_get(root, "name"));
    parseNode(root, rootName && *rootName ? rootName : "root", scene.root);

    const char* key;
    json_t* value;
    json_object_foreach(doc.get(), key, value) {
        if (!std::strcmp(key, "timeline")) {
            if (!json_is_object(value)) {
                problem("timeline", "not an object");
                continue;
            }
            // Created before its content is read, so an empty object, or one whose members are all
            // rejected, still gives a scene that has a timeline.
            scene.timeline.emplace();
            parseTimeline(value, *scene.timeline);
        } else if (std::strcmp(key, "format") != 0 && std::strcmp(key, "version") != 0 &&
                   std::strcmp(key, "root") != 0) {
            problem("file", "unknown member " + quoted(key));
        }
    }
    return scene;
}

// Fills `out` in place and never rejects the node as a whole: bad members are left out and the
// node stays in the tree.
void SceneParser::parseNode(const json_t* json, const std::string& path, NodeDef& out) {
    const std::string where = "node " + quoted(path);
    // Read ahead of the loop, because memberFitsType needs the type and 'type' may come after the
    // other members in the text.
    if (const json_t* type = json_object_get(json, "type")) {
        const char* name = json_string_value(type);
        if (!name || !nodeTypeFromName(name, out.type)) problem(where, "unknown 'type'; a plain node stands in");
    }
    const char* key;
    json_t* value;
    // The cast is for the macro, whose iterator functions take a non-const pointer; nothing is
    // changed through it.
    json_object_foreach(const_cast<json_t*>(json), key, value) {
        if (!std::strcmp(key, "type")) continue;
        if (!std::strcmp(key, "children")) continue; // after the node's own members
        if (!isCommonMember(key) && !memberFitsType(key, out.type)) {
            problem(where,
                    (isKindMember(key) ? "member " + quoted(key) + " does not apply to a " + nodeTypeName(out.type)
                                       : "unknown member " + quoted(key)));
            continue;
        }
        parseMember(key, value, where, out);
    }
    // Runs after the loop, so a 'file' that is present but rejected gives two lines: one for its
    // value and this one. The same goes for 'particle' below.
    if (out.type == NodeType::File && !out.file) problem(where, "embedding node without a 'file'");
    if (out.type == NodeType::Particle && !out.particle) problem(where, "particle node without a 'particle' file");
    if (const json_t* children = json_object_get(json, "children")) {
        if (!json_is_array(children)) problem(where, "'children' is not an array");
        else parseChildren(children, path, out);
    }
}

// Sets a member of `out` only when the value passes its check, so a rejected one looks the same
// afterwards as one never written. The key must have passed the tests in parseNode, since a name
// without a branch here falls through silently.
void SceneParser::parseMember(const char* key, const json_t* value, const std::string& where, NodeDef& out) {
    auto bad = [&](const char* expected) { problem(where, quoted(key) + " must be " + expected); };
    float x = 0, y = 0;
    int i = 0;
    if (!std::strcmp(key, "name")) {
        if (json_is_string(value)) out.name = json_string_value(value);
        else bad("a string");
    } else if (!std::strcmp(key, "tag")) {
        if (readInt(value, i)) out.tag = i;
        else bad("an integer");
    } else if (!std::strcmp(key, "position")) {
        if (readPair(value, x, y)) out.position = Vec2{x, y};
        else bad("[x, y]");
    } else if (!std::strcmp(key, "anchor")) {
        if (readPair(value, x, y)) out.anchor = Vec2{x, y};
        else bad("[x, y]");
    } else if (!std::strcmp(key, "size")) {
        // Zero is allowed for either side; a negative one rejects the whole pair.
        if (readPair(value, x, y) && x >= 0 && y >= 0) out.size = Size{x, y};
        else bad("[w, h], neither negative");
    } else if (!std::strcmp(key, "scale")) {
        // A plain number is tried first and serves both axes: 2 becomes (2, 2), while [2, 3] goes
        // on to readPair.
        if (readNumber(value, x)) out.scale = Vec2{x, x};
        else if (readPair(value, x, y)) out.scale = Vec2{x, y};
        else bad("a number or [sx, sy]");
    } else if (!std::strcmp(key, "rotation")) {
        if (readNumber(value, x)) out.rotation = x;
        else bad("a number");
    } else if (!std::strcmp(key, "opacity")) {
        // The range is checked before the value is narrowed; 256 cast to eight bits would turn
        // into 0.
        if (readInt(value, i) && i >= 0 && i <= 255) out.opacity = std::uint8_t(i);
        else bad("an integer 0..255");
    } else if (!std::strcmp(key, "color")) {
        Color3B c;
        if (readColor(value, c)) out.color = c;
        else bad("[r, g, b] of integers 0..255");
    } else if (!std::strcmp(key, "visible")) {
        if (json_is_boolean(value)) out.visible = json_is_true(value);
        else bad("true or false");
    } else if (!std::strcmp(key, "z")) {
        if (readInt(value, i)) out.z = i;
        else bad("an integer");
    } else if (!std::strcmp(key, "picture") || !std::strcmp(key, "particle") || !std::strcmp(key, "file")) {
        // Three members share one check. The assignment at the end tells them apart by letters: no
        // leading 'p' means 'file', then 'i' in second place means 'picture' and otherwise
        // 'particle'. Another name added to this branch needs that line changed as well.
        const char* s = json_string_value(value);
        // `s` is null for a value that is not a string, so that test has to come before the two
        // that read a character.
        if (!s || !*s || *s == '/') {
            bad("a file name within the game's folders");
            return;
        }
        (key[0] == 'p' ? (key[1] == 'i' ? out.picture : out.particle) : out.file) = s;
    } else if (!std::strcmp(key, "blend")) {
        const char* s = json_string_value(value);
        if (s && !std::strcmp(s, "alpha")) out.blend = BlendMode::Alpha;
        else if (s && !std::strcmp(s, "additive")) out.blend = BlendMode::Additive;
        else bad("\"alpha\" or \"additive\"");
    } else if (!std::strcmp(key, "active")) {
        if (json_is_boolean(value)) out.active = json_is_true(value);
        else bad("true or false");
    } else if (!std::strcmp(key, "percent")) {
        if (readNumber(value, x) && x >= 0 && x <= 100) out.percent = x;
        else bad("a number 0..100");
    }
}

// Keeps the children in file order and drops only entries that are not objects.
void SceneParser::parseChildren(const json_t* json, const std::string& path, NodeDef& out) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < json_array_size(json); ++i) {
        const json_t* child = json_array_get(json, i);
        if (!json_is_object(child)) {
            problem("node " + quoted(path), "child " + std::to_string(i) + " is not a node object");
            continue;
        }
        const char* name = json_string_value(json_object_get(child, "name"));
        // An unnamed child is called by its place in the array, so the third entry under 'root'
        // becomes 'root/#2'. Dropped entries count towards that number.
        const std::string childPath = path + "/" + (name && *name ? name : "#" + std::to_string(i));
        // A repeated name is reported but the child stays, unlike a repeated animation name.
        // Unnamed children are not compared.
        if (name && *name && !names.insert(name).second)
            problem("node " + quoted(childPath), "another child of " + quoted(path) + " has this name");
        // The child is added first and filled in place. The reference stays valid during the
        // recursion, which grows only the child's own list.
        out.children.emplace_back();
        parseNode(child, childPath, out.children.back());
    }
}

void SceneParser::parseTimeline(const json_t* json, TimelineDef& out) {
    const char* key;
    json_t* value;
    json_object_foreach(const_cast<json_t*>(json), key, value) {
        if (!std::strcmp(key, "fps")) {
            float fps = 0;
            // Zero has to be kept out because Timeline::duration divides by this value. A rejected
            // number leaves the default in place.
            if (readNumber(value, fps) && fps > 0 && fps <= 1000) out.fps = fps;
            else problem("timeline", "'fps' must be a number above 0 (at most 1000); 60 is used");
        } else if (!std::strcmp(key, "animations")) {
            if (json_is_array(value)) parseAnimations(value, out);
            else problem("timeline", "'animations' is not an array");
        } else if (!std::strcmp(key, "tracks")) {
            if (json_is_array(value)) parseTracks(value, out);
            else problem("timeline", "'tracks' is not an array");
        } else {
            problem("timeline", "unknown member " + quoted(key));
        }
    }
}

void SceneParser::parseAnimations(const json_t* json, TimelineDef& out) {
    for (std::size_t i = 0; i < json_array_size(json); ++i) {
        const json_t* a = json_array_get(json, i);
        // For an entry that is not an object the lookup gives null, so it is reported below as
        // having no name.
        const char* name = json_string_value(json_object_get(a, "name"));
        const std::string where = "animation " + (name ? quoted(name) : "#" + std::to_string(i));
        AnimationDef anim;
        if (!name || !*name) {
            problem(where, "no 'name'; left out");
            continue;
        }
        anim.name = name;
        // Equal frames are accepted, so 5 to 5 is a one-frame animation, while 10 to 5 is left
        // out.
        if (!readInt(json_object_get(a, "start"), anim.start) || !readInt(json_object_get(a, "end"), anim.end) ||
            anim.start < 0 || anim.end < anim.start) {
            problem(where, "needs integer frames 0 <= 'start' <= 'end'; left out");
            continue;
        }
        bool taken = false;
        // Compares with accepted animations only: if the first 'walk' was left out for its frames,
        // a later valid 'walk' is kept.
        for (const AnimationDef& other : out.animations) taken = taken || other.name == anim.name;
        if (taken) {
            problem(where, "named twice; the second is left out");
            continue;
        }
        out.animations.push_back(std::move(anim));
    }
}

void SceneParser::parseTracks(const json_t* json, TimelineDef& out) {
    for (std::size_t i = 0; i < json_array_size(json); ++i) {
        const json_t* t = json_array_get(json, i);
        const char* node = json_string_value(json_object_get(t, "node"));
        const char* property = json_string_value(json_object_get(t, "property"));
        // Gives a label such as "track 3 ('body/arm' position)". The number is the place in the
        // JSON array, which differs from the index in out.tracks once a track was left out.
        const std::string where =
            "track " + std::to_string(i) + " (" + (node ? quoted(node) : "?") + " " + (property ? property : "?") + ")";
        TrackDef track;
        if (parseTrack(t, where, track)) out.tracks.push_back(std::move(track));
    }
}

bool SceneParser::parseTrack(const json_t* json, const std::string& where, TrackDef& out) {
    const char* node = json_string_value(json_object_get(json, "node"));
    const char* property = json_string_value(json_object_get(json, "property"));
    // The object test may follow the lookups, as they give null for anything else. The path is
    // taken as plain text; whether it leads to a node is found out in Timeline::bind.
    if (!json_is_object(json) || !node) {
        problem(where, "needs a 'node' path; left out");
        return false;
    }
    if (!property || !propertyFromName(property, out.property)) {
        problem(where, "unknown 'property'; left out");
        return false;
    }
    out.node = node;
    const json_t* frames = json_object_get(json, "frames");
    // The size of a missing or non-array 'frames' is 0, so that case ends at the report about no
    // usable keyframes.
    for (std::size_t i = 0; i < json_array_size(frames); ++i) {
        KeyFrame key;
        if (!parseKeyFrame(json_array_get(frames, i), out.property, where, key)) continue;
        // Keeps the frames strictly ascending by comparing with the last one kept. Of 0, 10, 5, 12
        // only the 5 goes; of 0, 100, 10, 20 both 10 and 20 go.
        if (!out.frames.empty() && key.frame <= out.frames.back().frame) {
            problem(where, "keyframe at frame " + std::to_string(key.frame) + " is not after the one before; left out");
            continue;
        }
        out.frames.push_back(std::move(key));
    }
    // Tracks that reach the scene therefore hold at least one keyframe.
    if (out.frames.empty()) {
        problem(where, "no usable keyframes; left out");
        return false;
    }
    return true;
}

bool SceneParser::parseKeyFrame(const json_t* json, Property property, const std::string& where, KeyFrame& out) {
    if (!readInt(json_object_get(json, "frame"), out.frame) || out.frame < 0) {
        problem(where, "a keyframe needs an integer 'frame' >= 0; left out");
        return false;
    }
    const std::string at = where + " frame " + std::to_string(out.frame);
    // A bad value costs the whole keyframe, whereas a bad 'ease' below is only reported and the
    // keyframe is kept.
    if (!parseValue(json_object_get(json, "value"), property, at, out)) return false;
    if (const json_t* ease = json_object_get(json, "ease")) {
        const char* name = json_string_value(ease);
        if (!name || !easeFromName(name, out.ease)) problem(at, "unknown 'ease'; linear is used");
    }
    return true;
}

// The property decides which fields of `out` are filled: v[0] and v[1] for pairs, v[0] for single
// numbers, v[0] to v[2] for color, and `flag` or `picture` for the rest. writeValue reads the same
// fields back, so the two must change together.
bool SceneParser::parseValue(const json_t* value, Property property, const std::string& where, KeyFrame& out) {
    // Returns false so that a case can end in `read(...) || bad(...)`, reporting only when the
    // read failed.
    auto bad = [&](const char* expected) {
        problem(where, std::string("'value' must be ") + expected + "; keyframe left out");
        return false;
    };
    switch (property) {
    case Property::Position: return readPair(value, out.v[0], out.v[1]) || bad("[x, y]");
    case Property::Scale:
        if (readNumber(value, out.v[0])) {
            out.v[1] = out.v[0];
            return true;
        }
        return readPair(value, out.v[0], out.v[1]) || bad("[sx, sy]");
    case Property::Rotation: return readNumber(value, out.v[0]) || bad("a number");
    // Unlike a node's own 'opacity', a keyframe may hold a fraction such as 127.5; Timeline rounds
    // when it applies the value.
    case Property::Opacity:
        return (readNumber(value, out.v[0]) && out.v[0] >= 0 && out.v[0] <= 255) || bad("a number 0..255");
    case Property::Color: {
        Color3B c;
        if (!readColor(value, c)) return bad("[r, g, b] of integers 0..255");
        out.v[0] = c.r;
        out.v[1] = c.g;
        out.v[2] = c.b;
        return true;
    }
    case Property::Visible:
        if (!json_is_boolean(value)) return bad("true or false");
        out.flag = json_is_true(value);
        return true;
    case Property::Picture: {
        const char* s = json_string_value(value);
        if (!s || !*s || *s == '/') return bad("a picture file name within the game's folders");
        out.picture = s;
        return true;
    }
    }
    return false;
}

} // namespace

// The parser writes straight into result.problems. An empty scene comes with at least one problem,
// but a scene that is present may have some too.
SceneParse parseScene(std::string_view text) {
    SceneParse result;
    SceneParser parser(result.problems);
    result.scene = parser.parse(text);
    return result;
}

} // namespace engine::content
