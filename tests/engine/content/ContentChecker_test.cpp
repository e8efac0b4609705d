/*
 * Runs the content checker over files made to be right or wrong in one particular way and compares
 * the problems it lists. Each row writes its file, gives it to a new checker by name, and expects
 * either no problem or exactly one that contains the given texts. Pictures, sounds, scenes and
 * particle files are covered in one table; a second table covers scene files that embed each other
 * until the node count explodes.
 */
#include "content/ContentChecker.hpp"
#include "engine/content/ContentTest.hpp"

#include <functional>

using namespace engine;
using engine::content::ContentChecker;

namespace {

// Eight frames of 16-bit stereo silence: the smallest sound the mixer takes.
std::string wav() {
    // Lowest byte first, as WAV files store numbers: 44100 is 0xAC44, so it becomes 44 AC 00 00.
    auto le = [](std::uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += char(v >> (8 * i) & 0xFF);
        return out;
    };
    // Two channels of two bytes make four bytes a frame, so 32 bytes are eight frames.
    const std::string data(32, '\0');
    const std::string fmt =
        "fmt " + le(16, 4) + le(1, 2) + le(2, 2) + le(44100, 4) + le(44100 * 4, 4) + le(4, 2) + le(16, 2);
    // The sizes are taken from the finished strings, so they stay right if the data changes. Here
    // the body is 4 + 24 + 8 + 32 = 68 bytes and the file 76.
    const std::string body = "WAVE" + fmt + "data" + le(std::uint32_t(data.size()), 4) + data;
    return "RIFF" + le(std::uint32_t(body.size()), 4) + body;
}

class ContentCheckerTest : public contenttest::ContentTest {
public:
    using ContentTest::dir_;
    using ContentTest::picture;
    using ContentTest::pngClaiming;
    using ContentTest::scene;
    using ContentTest::write;
};

// Files that look right from their first bytes but would fail, or cost gigabytes, once the
// game used them: the check names each, and passes what the game can use.
TEST_F(ContentCheckerTest, FilesAreJudgedByWhatUsingThemCosts) {
    struct Case {
        const char* name;
        std::function<void(ContentCheckerTest&)> make;
        std::string file;
        std::vector<std::string> says; // empty: no problem
    } cases[] = {
        {"small picture", [](ContentCheckerTest& t) { t.picture("ok.png", 64, 32); }, "ok.png", {}},
        {"picture whose header claims 100000x100000",
         [](ContentCheckerTest& t) { t.pngClaiming("claims.png", 100000, 100000); },
         "claims.png",
         {"'claims.png'", "100000x100000", "4096"}},
        {"real picture too wide for a phone",
         [](ContentCheckerTest& t) { t.picture("wide.png", 5000, 4); },
         "wide.png",
         {"'wide.png'", "5000x4"}},
        {"picture of the largest size", [](ContentCheckerTest& t) { t.picture("edge.png", 4096, 2); }, "edge.png", {}},
        {"picture that is no picture",
         [](ContentCheckerTest& t) { t.write("text.png", "just some text here"); },
         "text.png",
         {"'text.png'", "not a PNG or JPEG"}},
        {"JPEG without a frame header",
         [](ContentCheckerTest& t) { t.write("cut.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xD9", 10)); },
         "cut.jpg",
         {"'cut.jpg'", "JPEG"}},
        {"sound", [](ContentCheckerTest& t) { t.write("ok.wav", wav()); }, "ok.wav", {}},
        {"MP3 tag over noise",
         [](ContentCheckerTest& t) { t.write("noise.mp3", "ID3\x03" + std::string(2000, '\x5a')); },
         "noise.mp3",
         {"can't decode sound 'noise.mp3'"}},
        {"WAVE header without data",
         [](ContentCheckerTest& t) { t.write("empty.wav", wav().substr(0, 36)); },
         "empty.wav",
         {"can't decode sound 'empty.wav'"}},
        {"scene naming a picture by absolute path",
         [](ContentCheckerTest& t) {
             // The picture really exists at the absolute path used below, so the problem can only
             // be the path and not a missing file.
             t.picture("ok.png");
             t.scene("Abs.csb", R"({"name": "r", "children": [{"type": "sprite", "name": "s", "picture": ")" +
                                    t.dir_.path() + R"(/ok.png"}]})");
         },
         "Abs.csb",
         {"Abs.csb", "'picture'", "within the game's folders"}},
        {"particle file naming a picture by absolute path",
         [](ContentCheckerTest& t) {
             t.write(
                 "abs.plist",
                 R"(<?xml version="1.0"?><plist version="1.0"><dict><key>picture</key><string>/etc/hostname</string></dict></plist>)");
         },
         "abs.plist",
         {"abs.plist", "'picture'", "within the game's folders"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(*this);
        ContentChecker checker;
        checker.check(c.file);
        if (c.says.empty()) {
            // The message is evaluated only when the check fails, so `front()` is never called on
            // an empty list.
            EXPECT_TRUE(checker.problems().empty()) << checker.problems().front();
            continue;
        }
        // If this fails with a list that isn't empty, there are at least two problems, so index 1
        // exists.
        ASSERT_EQ(checker.problems().size(), 1u) << (checker.problems().empty() ? "no problem" : checker.problems()[1]);
        for (const std::string& part : c.says)
            EXPECT_NE(checker.problems()[0].find(part), std::string::npos) << checker.problems()[0];
    }
}

// Files that each embed the next ten times pass the depth limit and the cycle check, but
// would be a million nodes: the check says so for each file that does (fan2 is 11,111 nodes),
// and passes the rest (fan3 is 1,111).
TEST_F(ContentCheckerTest, AFileThatExpandsPastTheNodeLimitIsAProblem) {
    // Each file counts itself and ten times the next: fan6 is 1, fan5 is 11, fan4 is 111.
    fanOut(R"({"name": "leaf"})");
    struct Case {
        const char* file;
        bool tooBig;
    } cases[] = {{"fan0.csb", true}, {"fan2.csb", true}, {"fan3.csb", false}, {"fan6.csb", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ContentChecker checker;
        checker.check(c.file);
        if (!c.tooBig) {
            EXPECT_TRUE(checker.problems().empty()) << checker.problems().front();
            continue;
        }
        // fan0 embeds other files that are too big as well, yet only the file being checked may be
        // named.
        ASSERT_EQ(checker.problems().size(), 1u);
        EXPECT_EQ(checker.problems()[0], "scene file '" + std::string(c.file) +
                                             "': expands to more than 10000 nodes with the files it embeds");
    }
}

} // namespace
