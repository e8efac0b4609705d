/*
 * Checks the JSON bridge between the game and its host in both directions: posted texts turn into
 * settings writes and replies, and outgoing calls turn into one JSON text each. Most incoming
 * tests call engine::host::post, let frame() deliver the text, then compare what was added to
 * writes(), sent() and the error events. One test plays the whole game from a script instead, to
 * see that a refused banner height leaves it usable. The last test covers the order in which
 * selector groups are removed.
 */
#include "game/GameTest.hpp"
#include "game/ScriptRun.hpp"

#include "frame/BannerFit.hpp"
#include "frame/BridgeValue.hpp"
#include "frame/NDKHelper.hpp"

#include "engine/Host.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace {

class BridgeTest : public gametest::GameTest {};

// Pastes both arguments in without JSON escaping, so neither may hold a quote or a backslash.
// reply("returnFromUnity", "5") gives
// {"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"5"}}. The value
// always comes out quoted, which is why cases with a bare number are written out by hand.
std::string reply(const std::string& name, const std::string& bundle) {
    return R"({"calling_method_name":")" + name + R"(","calling_method_params":{"bundleid":")" + bundle + R"("}})";
}

// A posted text with the exact writes and sends it must cause, in order. Empty lists mean that
// nothing may be written or sent; error lines are not compared here.
struct Incoming {
    const char* name;
    std::string text;
    std::vector<std::string> writes;
    std::vector<std::string> sends;
};

// Unity codes count by their leading digits: "21abc" acts as 21 and "abc" as 0, which marks a
// video as ready. Banner heights are stricter, but leading zeros pass, so "0070" is stored as 70.
// An accepted height also makes the game send hideAd.
std::vector<Incoming> incomingCases() {
    std::vector<Incoming> cases = {
        {"code 0: a video is ready", reply("returnFromUnity", "0"), {"unityAdLoaded=true"}, {}},
        {"code 5: no video", reply("returnFromUnity", "5"), {"unityAdLoaded=false"}, {}},
        {"code 7 unlocks nothing", reply("returnFromUnity", "7"), {}, {}},
        {"code 14 is no chapter", reply("returnFromUnity", "14"), {}, {}},
        {"code 34 is no chapter", reply("returnFromUnity", "34"), {}, {}},
        {"leading digits only", reply("returnFromUnity", "21abc"), {"video21Viewed=true"}, {}},
        {"no digits reads as 0", reply("returnFromUnity", "abc"), {"unityAdLoaded=true"}, {}},
        {"a number too big for a code", reply("returnFromUnity", "99999999999"), {}, {}},
        {"banner height",
         reply("returnFromBanner", "150"),
         {"adData=150", "scaleY=true"},
         {R"({"calling_method_name":"hideAd"})"}},
        {"banner height too big", reply("returnFromBanner", "99999999999"), {}, {}},
        {"banner height with leading zeros",
         reply("returnFromBanner", "0070"),
         {"adData=70", "scaleY=true"},
         {R"({"calling_method_name":"hideAd"})"}},
        {"no parameters", R"({"calling_method_name":"returnFromUnity"})", {}, {}},
        {"no bundleid", R"({"calling_method_name":"returnFromUnity","calling_method_params":{"id":"30"}})", {}, {}},
        {"bundleid not text",
         R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":30}})",
         {},
         {}},
        {"parameters not an object",
         R"({"calling_method_name":"returnFromBanner","calling_method_params":"150"})",
         {},
         {}},
        {"no name", R"({"calling_method_params":{"bundleid":"30"}})", {}, {}},
        {"name not text", R"({"calling_method_name":7,"calling_method_params":{"bundleid":"30"}})", {}, {}},
        {"another message", reply("setKey", "30"), {}, {}},
        {"an array", R"(["returnFromUnity"])", {}, {}},
    };
    // The chapter codes are the tens 1 to 3 with the units 0 to 3, so 14 and 34 above sit just
    // outside. Code 21 is expected to write video21Viewed=true although "21abc" has already done
    // so: a repeated value still counts as a write.
    for (int code : {10, 11, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33}) {
        cases.push_back({"a chapter code",
                         reply("returnFromUnity", std::to_string(code)),
                         {"video" + std::to_string(code) + "Viewed=true"},
                         {}});
    }
    return cases;
}

TEST_F(BridgeTest, IncomingMessagesWriteOnlyWhatTheyMean) {
    for (const Incoming& c : incomingCases()) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.text);
        // All cases share one game and its lists keep growing, so only the entries past these
        // sizes belong to the current case.
        std::size_t before = writes().size(), sentBefore = sent().size();
        engine::host::post(c.text);
        // A posted text is handled only when a frame runs; without this both lists would still
        // look untouched.
        frame();
        std::vector<std::string> w = writes(), s = sent();
        EXPECT_EQ(std::vector<std::string>(w.begin() + before, w.end()), c.writes);
        EXPECT_EQ(std::vector<std::string>(s.begin() + sentBefore, s.end()), c.sends);
    }
}

// A banner can only take a part of the screen: a height at or above the device's would turn
// every screen's scale to 0 or below; and a height is a whole decimal number, not the leading
// digits of whatever the host sent. Anything else is refused with one line and the last good
// one stays.
TEST_F(BridgeTest, ABannerHeightTheScreenCannotGiveIsRefused) {
    // The limit is asked from the layout code, not written as a number, so the boundary cases
    // follow the device in use.
    const int device = bannerFit(0).deviceHeight;
    ASSERT_GT(device, 150);
    // This accepted height puts the 150 into adData that each refusal below must leave in place.
    engine::host::post(reply("returnFromBanner", "150"));
    frame();
    for (const std::string& height :
         {std::to_string(device), std::to_string(device + 1), std::string("2147483647"), std::string("99999999999"),
          std::string("-1"), std::string("abc"), std::string("NaN"), std::string("1e308"), std::string("1e2"),
          std::string(""), std::string("+50"), std::string(" 50"), std::string("50 "), std::string("50.0"),
          std::string("0x10"), std::string("50px"), std::string(100000, '5')}) {
        // Cut so that the height of 100000 digits does not flood a failure message.
        SCOPED_TRACE(height.substr(0, 20));
        const std::size_t errors = events({"error"}).size(), before = writes().size(), sentBefore = sent().size();
        engine::host::post(reply("returnFromBanner", height));
        frame();
        // Must stop the test on failure, since back() on the next line needs at least one error.
        ASSERT_EQ(events({"error"}).size(), errors + 1);
        EXPECT_LT(events({"error"}).back().text.size(), 200u) << "quotes the height cut";
        EXPECT_EQ(writes().size(), before);
        EXPECT_EQ(sent().size(), sentBefore);
        EXPECT_EQ(engine::Settings::instance().getInt("adData"), 150);
    }
    // The height just below the device's is a banner, however tall.
    engine::host::post(reply("returnFromBanner", std::to_string(device - 1)));
    frame();
    // With the device's own height refused above, this fixes the bound exactly: the device height
    // minus one is the largest that passes.
    EXPECT_EQ(engine::Settings::instance().getInt("adData"), device - 1);
}

// The form the fault took: a huge banner height, then play. The game still answers and draws.
TEST(BridgeRun, AHugeBannerHeightLeavesTheGamePlayable) {
    gametest::TempDir dir;
    // The height arrives while the menu is up, before playBtn is tapped, so a bad scale would show
    // in the tap, the next scene and the screenshot.
    const gametest::ScriptRun run = gametest::runScript(
        dir, "wait 8\n"
             R"(bridge {"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"2147483647"}})"
             "\nwait 0.1\ntapnode playBtn\nwait 0.2\nscreenshot " +
                 dir.file("shot.png") + "\nsetting adData\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> errors = run.strings("error");
    ASSERT_EQ(errors.size(), 1u) << run.output;
    EXPECT_NE(errors[0].find("2147483647 refused"), std::string::npos) << errors[0];
    // No good height came earlier in this run, so the setting reads 0 rather than an older banner.
    EXPECT_EQ(run.strings("setting"), (std::vector<std::string>{"adData=0"}));
    const std::vector<std::string> scenes = run.strings("scene");
    EXPECT_EQ(scenes.back(), "GamePlaySceneSelection");
    // file_size throws when the file is missing, so a screenshot that was never written fails the
    // test too.
    EXPECT_TRUE(std::filesystem::file_size(dir.file("shot.png")) > 0);
}

TEST_F(BridgeTest, TextThatIsNotJsonPrintsOneErrorLineAndChangesNothing) {
    engine::host::post("{not json");
    frame();
    std::vector<gametest::Event> errors = events({"error"});
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 tests for a prefix; the parser's own wording after it is left open.
    EXPECT_EQ(errors[0].text.rfind("error: on line 1: ", 0), 0u) << errors[0].text;
    EXPECT_TRUE(writes().empty());
    EXPECT_TRUE(sent().empty());
}

TEST_F(BridgeTest, MessagesArriveOnTheNextFrameInOrder) {
    engine::host::post(reply("returnFromUnity", "10"));
    engine::host::post(reply("returnFromUnity", "20"));
    EXPECT_TRUE(writes().empty()) << "handled before the main thread took it";
    frame();
    // One frame delivers both messages, in the order they were posted.
    EXPECT_EQ(writes(), (std::vector<std::string>{"video10Viewed=true", "video20Viewed=true"}));
}

// An empty params is passed to the bridge as a null pointer, which is how a caller says that there
// are no parameters.
struct Outgoing {
    const char* name;
    std::string method;
    std::optional<BridgeValue> params;
    std::string text;
};

TEST_F(BridgeTest, OutgoingMessagesAreCompactAsciiJson) {
    BridgeValue banner = BridgeValue::dictionary();
    banner.set("bundleid", BridgeValue::string("loadADMob"));
    BridgeValue nested = BridgeValue::dictionary();
    // A value made by other() has no place in the JSON: the list closes up to ["a","b"], and the
    // key "skipped" vanishes together with its value.
    nested.set("list", BridgeValue::array({BridgeValue::string("a"), BridgeValue::other(), BridgeValue::string("b")}));
    nested.set("skipped", BridgeValue::other());
    BridgeValue accents = BridgeValue::dictionary();
    accents.set("name", BridgeValue::string("Zo\xc3\xab \xe2\x99\xa5"));
    const std::vector<Outgoing> cases = {
        {"no parameters", "showAd", std::nullopt, R"({"calling_method_name":"showAd"})"},
        {"a dictionary", "loadAdMobBanner", banner,
         R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})"},
        {"other values are left out", "x", nested,
         R"({"calling_method_name":"x","calling_method_params":{"list":["a","b"]}})"},
        {"a bare number is no parameter", "x", BridgeValue::other(), R"({"calling_method_name":"x"})"},
        {"non-ASCII is escaped", "x", accents,
         R"({"calling_method_name":"x","calling_method_params":{"name":"Zo\u00EB \u2665"}})"},
    };
    for (const Outgoing& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t before = sent().size();
        SendMessageWithParams(c.method, c.params ? &*c.params : nullptr);
        std::vector<std::string> s = sent();
        // Exactly one message per call; it also guarantees that back() is the one just sent.
        ASSERT_EQ(s.size(), before + 1);
        EXPECT_EQ(s.back(), c.text);
    }
}

TEST_F(BridgeTest, AnEmptyNameSendsNothing) {
    SendMessageWithParams("", nullptr);
    EXPECT_TRUE(sent().empty());
}

// Starting from one, two, three, four, removing "a" puts four in the place of one, then drops
// three from the end, leaving four, two. The comparison covers the whole static list, so it must
// be empty when the test starts.
TEST_F(BridgeTest, SelectorGroupsAreRemovedWhole) {
    NDKHelper::AddSelector("a", "one", nullptr, nullptr);
    NDKHelper::AddSelector("b", "two", nullptr, nullptr);
    NDKHelper::AddSelector("a", "three", nullptr, nullptr);
    NDKHelper::AddSelector("c", "four", nullptr, nullptr);
    NDKHelper::RemoveSelectorsInGroup("a");
    std::vector<std::string> left;
    for (const auto& s : NDKHelper::selectors()) left.push_back(s.getName());
    EXPECT_EQ(left, (std::vector<std::string>{"four", "two"})) << "the last entry moves into a removed place";
    NDKHelper::RemoveSelectorsInGroup("b");
    NDKHelper::RemoveSelectorsInGroup("c");
    EXPECT_TRUE(NDKHelper::selectors().empty());
}

} // namespace
