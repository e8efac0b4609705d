/*
 * Checks the scene format from both ends: a SceneDef is written to text, parsed back and compared,
 * and files are built into node trees and compared with what their text asks for. everything()
 * supplies the definition and expectBuilt() walks a built tree alongside it. The other tests put
 * small files in place through the fixture's helpers, build them with SceneReader::createNode()
 * and look at the nodes and then at errors(), whose exact count matters as much as its text. The
 * last two tests feed parseScene() text directly and read its list of problems.
 */
#include "content/NodeFactory.hpp"
#include "content/SceneParser.hpp"
#include "content/SceneWriter.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/SceneReader.hpp"
#include "engine/Sprite.hpp"
#include "engine/content/ContentTest.hpp"

using namespace engine;
using namespace engine::content;

namespace {

class SceneFileTest : public contenttest::ContentTest {};

// Sets only the type and the name, so a test has to assign each further member it wants the
// definition to carry.
NodeDef node(NodeType type, const std::string& name) {
    NodeDef n;
    n.type = type;
    n.name = name;
    return n;
}

// A key for numeric tracks: one value for rotation or opacity, two for position or scale, three
// for colour. Visible and picture tracks do not keep their value in v, so their keys are made with
// 0 here and get flag or picture assigned afterwards.
KeyFrame key(int frame, float a, float b = 0, float c = 0, Ease ease = Ease::Linear) {
    KeyFrame k;
    k.frame = frame;
    k.v[0] = a;
    k.v[1] = b;
    k.v[2] = c;
    k.ease = ease;
    return k;
}

// Every member and node kind the format has, with values that differ from the defaults.
SceneDef everything() {
    SceneDef s;
    s.root = node(NodeType::Node, "Room");
    s.root.size = Size{960, 640};
    NodeDef plain = node(NodeType::Node, "plain");
    plain.tag = 7;
    plain.position = Vec2{12.5f, -3};
    plain.anchor = Vec2{0.25f, 1};
    plain.size = Size{40, 30};
    plain.scale = Vec2{1.5f, 0.75f};
    // -33.3 has no exact float, and expectBuilt() compares rotation with plain equality, so the
    // written text must carry enough digits to give back the very same float.
    plain.rotation = -33.3f;
    plain.opacity = 128;
    plain.color = Color3B{10, 20, 30};
    plain.visible = false;
    plain.z = 3;
    NodeDef sprite = node(NodeType::Sprite, "pic");
    sprite.picture = "red.png";
    sprite.blend = BlendMode::Additive;
    // Below the default of 0, so that a negative z is written and read as well.
    sprite.z = -1;
    NodeDef bar = node(NodeType::Progress, "bar");
    bar.picture = "red.png";
    bar.percent = 37.5f;
    NodeDef burst = node(NodeType::Particle, "burst");
    burst.particle = "burst.plist";
    burst.active = false;
    plain.children.push_back(sprite);
    // The list copies each definition, so the sprite has to be inside plain before this line. With
    // plain at z 3 and the others at 0, the built order (bar, burst, plain) differs from this one,
    // which is why expectBuilt() finds children by name.
    s.root.children = {plain, bar, burst};

    TimelineDef t;
    t.fps = 30;
    // The two ranges share no frame. At 30 frames a second they last 1 s (30 frames) and 2 s (60
    // frames).
    t.animations = {{"intro", 0, 30}, {"loop", 31, 91}};
    TrackDef pos{"plain", Property::Position, {key(0, 0, 0, 0, Ease::BackOut), key(30, 100, 50)}};
    TrackDef scale{
        "plain/pic", Property::Scale, {key(31, 1, 1, 0, Ease::SineInOut), key(61, 1.2f, 0.8f), key(91, 1, 1)}};
    TrackDef rot{"plain", Property::Rotation, {key(0, 0), key(30, 90, 0, 0, Ease::ElasticOut)}};
    TrackDef fade{"bar", Property::Opacity, {key(0, 255), key(30, 0)}};
    TrackDef tint{"", Property::Color, {key(0, 255, 255, 255), key(30, 255, 128, 0)}};
    TrackDef shown{"burst", Property::Visible, {key(0, 0), key(10, 0)}};
    // Only the first key is switched on; the second keeps the flag a new KeyFrame starts with.
    shown.frames[0].flag = true;
    TrackDef swap{"plain/pic", Property::Picture, {key(0, 0), key(45, 0)}};
    swap.frames[0].picture = "red.png";
    swap.frames[1].picture = "blue.png";
    t.tracks = {pos, scale, rot, fade, tint, shown, swap};
    s.timeline = t;
    return s;
}

std::string burstPlist() {
    return R"(<?xml version="1.0"?><plist version="1.0"><dict><key>picture</key><string>red.png</string></dict></plist>)";
}

// Compares a built node with the definition it came from, members left out taking their defaults.
void expectBuilt(const NodeDef& def, Node* n, const std::string& where) {
    // The path grows with each level, for example "Room/plain/pic", so a failure deep in the tree
    // tells which node it belongs to.
    SCOPED_TRACE(where);
    // An ASSERT in a helper returns from this call only: a missing child ends its own branch, and
    // the caller goes on with the next sibling.
    ASSERT_NE(n, nullptr);
    // Sprites, progress bars and particles turn about their middle unless told otherwise, while
    // plain nodes and embedded files start from the corner (0, 0).
    const bool centred = def.type != NodeType::Node && def.type != NodeType::File;
    EXPECT_EQ(n->name(), def.name.value_or(""));
    EXPECT_EQ(n->tag(), def.tag.value_or(-1));
    EXPECT_EQ(n->position(), def.position.value_or(Vec2{}));
    EXPECT_EQ(n->anchorPoint(), def.anchor.value_or(centred ? Vec2{0.5f, 0.5f} : Vec2{}));
    EXPECT_EQ(n->scaleX(), def.scale.value_or(Vec2{1, 1}).x);
    EXPECT_EQ(n->scaleY(), def.scale.value_or(Vec2{1, 1}).y);
    EXPECT_EQ(n->rotation(), def.rotation.value_or(0.f));
    EXPECT_EQ(n->opacity(), def.opacity.value_or(255));
    EXPECT_EQ(n->color(), def.color.value_or(kWhite));
    EXPECT_EQ(n->isVisible(), def.visible.value_or(true));
    EXPECT_EQ(n->localZOrder(), def.z.value_or(0));
    // Without a given size there is no common default to compare with: a sprite takes its
    // picture's size, which is checked further down.
    if (def.size) {
        EXPECT_EQ(n->contentSize(), *def.size);
    }
    // A progress bar must pass the cast to Sprite too, so picture, blend and size are checked here
    // for both kinds and only percent is left for its own block.
    if (def.type == NodeType::Sprite || def.type == NodeType::Progress) {
        auto* s = dynamic_cast<Sprite*>(n);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->pictureFile(), def.picture.value_or(""));
        EXPECT_EQ(s->blendMode(), def.blend.value_or(BlendMode::Alpha));
        // With no size of its own the node is as large as its texture, or 0 by 0 when it has none.
        if (!def.size) {
            EXPECT_EQ(s->contentSize(), s->texture() ? s->texture()->size() : Size{});
        }
    }
    if (def.type == NodeType::Progress) {
        auto* bar = dynamic_cast<ProgressBar*>(n);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->percent(), def.percent.value_or(100.f));
    }
    if (def.type == NodeType::Particle) {
        auto* p = dynamic_cast<ParticleSystem*>(n);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->file(), def.particle.value_or(""));
        EXPECT_EQ(p->isActive(), def.active.value_or(true));
    }
    // Comparing the counts first catches surplus children, which the lookups by name below would
    // not notice.
    ASSERT_EQ(n->children().size(), def.children.size());
    for (const NodeDef& c : def.children) {
        // Lookup by name can only tell siblings apart when their names differ, as they do in
        // everything().
        Node* built = n->getChildByName(c.name.value_or(""));
        expectBuilt(c, built, where + "/" + c.name.value_or(""));
    }
}

TEST_F(SceneFileTest, WrittenDefinitionsReadBackAsTheSameSceneAndTree) {
    picture("red.png", 20, 10, {255, 0, 0, 255});
    picture("blue.png", 6, 6, {0, 0, 255, 255});
    write("burst.plist", burstPlist());
    const SceneDef original = everything();
    const std::string text = writeScene(original);
    SceneParse parsed = parseScene(text);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list. The same holds for errors().front() below.
    EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front();
    // Has to be an ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(parsed.scene);
    EXPECT_TRUE(*parsed.scene == original);
    // Writing the parsed scene again must give the same text to the last character, so loading and
    // saving a file leaves it unchanged.
    EXPECT_EQ(writeScene(*parsed.scene), text);

    // The tree is built from the written text rather than from the definition, so writer, parser
    // and node building are all covered by the comparison.
    write("Room.csb", text);
    Node* root = SceneReader::createNode("Room.csb");
    expectBuilt(original.root, root, "Room");
    // Sorted by z, equal z in file order.
    const auto& kids = root->getChildByName("plain")->children();
    ASSERT_EQ(kids.size(), 1u);
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(SceneFileTest, MembersLeftOutTakeTheDefaultsOfTheirKind) {
    picture("red.png", 20, 10);
    write("burst.plist", burstPlist());
    // "bare" is a sprite that names no picture. It must still be built, centred and 0 by 0,
    // without any report.
    scene("Kinds.csb", R"({"name": "root", "children": [
        {"name": "n"}, {"type": "sprite", "name": "s", "picture": "red.png"},
        {"type": "progress", "name": "p", "picture": "red.png"},
        {"type": "particle", "name": "e", "particle": "burst.plist"}, {"type": "sprite", "name": "bare"}]})");
    Node* root = SceneReader::createNode("Kinds.csb");
    // Size and anchor are what vary by kind here. The sprite and the bar take 20 by 10 from
    // red.png, while the emitter keeps 0 by 0 although its plist names that same picture.
    struct Row {
        const char* name;
        Vec2 anchor;
        Size size;
    } rows[] = {
        {"n", {0, 0}, {0, 0}},       {"s", {0.5f, 0.5f}, {20, 10}},  {"p", {0.5f, 0.5f}, {20, 10}},
        {"e", {0.5f, 0.5f}, {0, 0}}, {"bare", {0.5f, 0.5f}, {0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Node* n = root->getChildByName(r.name);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->anchorPoint(), r.anchor);
        EXPECT_EQ(n->contentSize(), r.size);
        EXPECT_EQ(n->position(), Vec2{});
        EXPECT_EQ(n->opacity(), 255);
        EXPECT_TRUE(n->isVisible());
    }
    EXPECT_EQ(dynamic_cast<ProgressBar*>(root->getChildByName("p"))->percent(), 100.f);
    EXPECT_TRUE(dynamic_cast<ParticleSystem*>(root->getChildByName("e"))->isActive());
    EXPECT_TRUE(errors().empty());
}

TEST_F(SceneFileTest, ChildrenDrawByZThenInFileOrder) {
    // By z: c at -1, then b and e at the default 0, then a and d at 2. Within an equal z the file
    // order decides, which gives "cbead".
    scene("Order.csb", R"({"name": "root", "children": [
        {"name": "a", "z": 2}, {"name": "b"}, {"name": "c", "z": -1}, {"name": "d", "z": 2}, {"name": "e"}]})");
    Node* root = SceneReader::createNode("Order.csb");
    std::string order;
    for (Node* c : root->children()) order += c->name();
    EXPECT_EQ(order, "cbead");
}

TEST_F(SceneFileTest, AnEmbeddedFileStandsInPlaceWithTheEmbeddingNodesMembers) {
    picture("head.png", 30, 40);
    scene("Girl.csb", R"({"type": "node", "name": "Girl", "position": [1, 2], "scale": 2, "opacity": 100,
        "children": [{"type": "sprite", "name": "head", "picture": "head.png"}, {"name": "mouth"}]})");
    scene("Room.csb", R"({"name": "Room", "children": [
        {"type": "file", "file": "Girl.csb", "name": "Heroine", "position": [300, 40], "z": 4,
         "children": [{"name": "flower"}]},
        {"type": "file", "file": "Girl.csb"}]})");
    // Members written on the embedding node win over those of the embedded root; those it leaves
    // out come from the file. Heroine thus gets position (300, 40) and z 4 from Room.csb, but
    // scale 2 and opacity 100 from Girl.csb.
    Node* room = SceneReader::createNode("Room.csb");
    Node* heroine = room->getChildByName("Heroine");
    ASSERT_NE(heroine, nullptr);
    EXPECT_EQ(heroine->position(), (Vec2{300, 40}));
    EXPECT_EQ(heroine->scale(), 2.f); // not given by the embedding node: the file's own
    EXPECT_EQ(heroine->opacity(), 100);
    EXPECT_EQ(heroine->localZOrder(), 4);
    std::string kids;
    // The file's own children come first and those of the embedding node are added after them. All
    // three have z 0, so this is plain insertion order.
    for (Node* c : heroine->children()) kids += c->name() + " ";
    EXPECT_EQ(kids, "head mouth flower ");
    EXPECT_EQ(heroine->getChildByName("head")->contentSize(), (Size{30, 40}));
    // Left unnamed, the embedded root keeps its own name.
    Node* second = room->getChildByName("Girl");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->position(), (Vec2{1, 2}));
    // Two and not three: "flower" belongs to Heroine's copy alone, as each embedding builds its
    // own nodes.
    EXPECT_EQ(second->children().size(), 2u);
    EXPECT_TRUE(errors().empty());
}

TEST_F(SceneFileTest, EmbeddingCyclesAndRunawayDepthLeaveAnEmptyNode) {
    scene("A.csb", R"({"name": "A", "children": [{"type": "file", "name": "toB", "file": "B.csb"}]})");
    scene("B.csb", R"({"name": "B", "children": [{"type": "file", "name": "toA", "file": "A.csb"}]})");
    // deep0 to deep29 each embed the next file and deep30 ends the chain, so an unlimited build
    // would be 30 levels deep.
    for (int i = 0; i < 30; ++i)
        scene("deep" + std::to_string(i) + ".csb",
              R"({"name": "d", "children": [{"type": "file", "name": "next", "file": "deep)" + std::to_string(i + 1) +
                  R"(.csb"}]})");
    scene("deep30.csb", R"({"name": "bottom"})");

    // Everything is built twice, yet the counts after the loop stay at one report each: a repeated
    // build must not repeat its report.
    for (int round = 0; round < 2; ++round) {
        Node* a = SceneReader::createNode("A.csb");
        // A embeds B, which embeds A again. The second A is not expanded, but its node still
        // exists under the name "toA", so code that looks it up finds an empty node instead of
        // null.
        Node* toA = a->getChildByName("toB")->getChildByName("toA");
        ASSERT_NE(toA, nullptr);
        EXPECT_TRUE(toA->children().empty());
        Node* n = SceneReader::createNode("deep0.csb");
        int depth = 0;
        // Follows the chain until a node has no "next" child, which is where the build stopped
        // expanding.
        while (Node* next = n->getChildByName("next")) {
            n = next;
            ++depth;
        }
        // Below 30 shows that the chain was cut, above 8 that ordinary nesting still fits. The
        // exact limit is left open.
        EXPECT_LT(depth, 30);
        EXPECT_GT(depth, 8);
    }
    EXPECT_EQ(errorsWith({"A.csb", "inside itself"}), 1);
    EXPECT_EQ(errorsWith({"deep", "embedding deeper than"}), 1);
    EXPECT_EQ(errors().size(), 2u);
}

// Files that each embed the next ten times: a million nodes under the depth limit. The
// build stops at the node limit, once said, instead of taking seconds and the memory with it.
std::size_t treeSize(const Node* n) {
    // Counts the node itself plus everything below it, so the leaf file with its two children
    // makes 3.
    std::size_t size = 1;
    for (const Node* c : n->children()) size += treeSize(c);
    return size;
}

TEST_F(SceneFileTest, AFileThatExpandsPastTheNodeLimitIsCutThere) {
    fanOut(R"({"name": "leaf", "children": [{"name": "a"}, {"name": "b"}]})");
    for (int round = 0; round < 2; ++round) {
        Node* root = SceneReader::createNode("fan0.csb");
        ASSERT_NE(root, nullptr);
        // The cut may fall up to 20 nodes to either side of the limit, so a change in the exact
        // stopping point does not break the test.
        EXPECT_GE(treeSize(root), content::NodeFactory::kMaxNodes - 20);
        EXPECT_LE(treeSize(root), content::NodeFactory::kMaxNodes + 20);
    }
    EXPECT_EQ(errorsWith({"fan0.csb", "expands to more than 10000 nodes"}), 1);
    EXPECT_EQ(errors().size(), 1u);
    // One a little under the limit is built whole.
    Node* small = SceneReader::createNode("fan3.csb");
    // From the inside out: a leaf file is 3 nodes, ten of them and their parent 31, the next level
    // 311 and the whole tree 3111.
    EXPECT_EQ(treeSize(small), 1u + 10 * (1 + 10 * (1 + 10 * 3)));
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(SceneFileTest, EachKindOfBadMemberIsOneProblemAndTheRestOfTheFileStands) {
    // Left open on purpose: a case or one of the two helpers below appends the rest of the object
    // and its closing brace.
    const std::string head = R"({"format": "heartmend-scene", "version": 1, )";
    auto withRoot = [&](const std::string& root) { return head + R"("root": )" + root + "}"; };
    // The root has a child "a" for the tracks to name, so the timeline fault is the only thing
    // wrong in the text.
    auto withTimeline = [&](const std::string& t) {
        return head + R"("root": {"name": "r", "children": [{"name": "a"}]}, "timeline": )" + t + "}";
    };
    struct Case {
        const char* name;
        std::string text;
        const char* problem;
        // Whether a scene still comes back. Faults in the JSON, the format, the version or the
        // root node itself leave none; for a bad member deeper in, the scene is returned along
        // with the problem.
        bool usable;
    } cases[] = {
        {"not JSON", "{\"format\": ", "not JSON", false},
        {"not an object", "[1, 2]", "not a JSON object", false},
        {"other format", R"({"format": "other", "version": 1, "root": {}})", "'format'", false},
        {"unknown version", R"({"format": "heartmend-scene", "version": 2, "root": {}})", "'version'", false},
        {"root not a node", head + R"("root": 5})", "'root'", false},
        {"opacity out of range", withRoot(R"({"name": "r", "opacity": 300})"), "'opacity' must be", true},
        {"position of text", withRoot(R"({"name": "r", "position": "left"})"), "'position' must be", true},
        {"short scale", withRoot(R"({"name": "r", "scale": [1]})"), "'scale' must be", true},
        {"negative size", withRoot(R"({"name": "r", "size": [-1, 5]})"), "'size' must be", true},
        {"colour beyond 255", withRoot(R"({"name": "r", "color": [0, 256, 0]})"), "'color' must be", true},
        {"fractional z", withRoot(R"({"name": "r", "z": 1.5})"), "'z' must be", true},
        {"unknown type", withRoot(R"({"name": "r", "type": "blob"})"), "unknown 'type'", true},
        {"unknown member", withRoot(R"({"name": "r", "postion": [1, 2]})"), "unknown member 'postion'", true},
        {"member of another kind", withRoot(R"({"name": "r", "picture": "a.png"})"), "does not apply", true},
        {"bad blend", withRoot(R"({"type": "sprite", "name": "r", "blend": "screen"})"), "'blend' must be", true},
        {"percent beyond 100", withRoot(R"({"type": "progress", "name": "r", "percent": 101})"), "'percent'", true},
        {"embedding without a file", withRoot(R"({"type": "file", "name": "r"})"), "without a 'file'", true},
        {"emitter without a file", withRoot(R"({"type": "particle", "name": "r"})"), "without a 'particle'", true},
        {"twin siblings", withRoot(R"({"name": "r", "children": [{"name": "x"}, {"name": "x"}]})"), "another child",
         true},
        {"child not a node", withRoot(R"({"name": "r", "children": [3]})"), "not a node object", true},
        {"children not a list", withRoot(R"({"name": "r", "children": {}})"), "'children' is not", true},
        {"zero fps", withTimeline(R"({"fps": 0})"), "'fps'", true},
        {"backwards animation", withTimeline(R"({"animations": [{"name": "x", "start": 5, "end": 2}]})"),
         "animation 'x'", true},
        {"twin animations",
         withTimeline(R"({"animations": [{"name": "x", "start": 0, "end": 2}, {"name": "x", "start": 0, "end": 3}]})"),
         "named twice", true},
        {"unknown property",
         withTimeline(R"({"tracks": [{"node": "a", "property": "skew", "frames": [{"frame": 0, "value": 1}]}]})"),
         "unknown 'property'", true},
        {"frames out of order",
         withTimeline(
             R"({"tracks": [{"node": "a", "property": "rotation", "frames": [{"frame": 5, "value": 1}, {"frame": 5, "value": 2}]}]})"),
         "not after", true},
        {"unknown ease",
         withTimeline(
             R"({"tracks": [{"node": "a", "property": "rotation", "frames": [{"frame": 0, "value": 1, "ease": "wobbly"}]}]})"),
         "unknown 'ease'", true},
        {"value of the wrong type",
         withTimeline(
             R"({"tracks": [{"node": "a", "property": "visible", "frames": [{"frame": 0, "value": 1}, {"frame": 1, "value": true}]}]})"),
         "'value' must be", true},
        {"picture named by absolute path", withRoot(R"({"type": "sprite", "name": "r", "picture": "/etc/a.png"})"),
         "within the game's folders", true},
        {"keyframe picture named by absolute path",
         withTimeline(
             R"({"tracks": [{"node": "a", "property": "picture", "frames": [{"frame": 0, "value": "/a.png"}, {"frame": 1, "value": "b.png"}]}]})"),
         "within the game's folders", true},
        {"track without frames", withTimeline(R"({"tracks": [{"node": "a", "property": "scale", "frames": []}]})"),
         "no usable keyframes", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneParse p = parseScene(c.text);
        // Exactly one, so a fault must not set off follow-up problems. That is why the keyframe
        // cases with a bad value also hold a good one: a track without usable keyframes is a
        // problem in itself.
        ASSERT_EQ(p.problems.size(), 1u) << (p.problems.empty() ? "none" : p.problems[0] + " / " + p.problems.back());
        EXPECT_NE(p.problems[0].find(c.problem), std::string::npos) << p.problems[0];
        EXPECT_EQ(p.scene.has_value(), c.usable);
    }
}

// Found by fuzzing: a number at the limit read in, written out and read again must stay the
// same scene, not turn into a problem on the second read.
TEST_F(SceneFileTest, NumbersNearTheLimitReadBackTheSame) {
    struct Case {
        const char* text;
        // Whether the position survives the first read. 1e30 itself is still accepted and
        // 1.0000001e30 is not. 3e38 would fit a float and is refused all the same, so the bound is
        // the format's own and not float overflow.
        bool kept;
    } cases[] = {
        {"1e30", true},       {"-1e30", true},    {"1.0000001e30", false}, {"0.1", true},   {"1e-30", true},
        {"123456.789", true}, {"16777217", true}, {"1.1e30", false},       {"3e38", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text =
            std::string(R"({"format": "heartmend-scene", "version": 1, "root": {"name": "r", "position": [0, )") +
            c.text + "]}}";
        SceneParse first = parseScene(text);
        ASSERT_TRUE(first.scene);
        // A number out of range drops the whole position, not just the one coordinate, and the
        // scene stays usable.
        EXPECT_EQ(first.scene->root.position.has_value(), c.kept);
        // The second read is compared with the first, not with the text: 16777217 becomes 16777216
        // as a float, and from then on it must no longer change.
        SceneParse again = parseScene(writeScene(*first.scene));
        ASSERT_TRUE(again.scene);
        EXPECT_TRUE(again.problems.empty()) << again.problems.front();
        EXPECT_TRUE(*again.scene == *first.scene);
    }
}

} // namespace
