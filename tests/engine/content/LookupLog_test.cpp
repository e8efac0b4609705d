#include "content/LookupLog.hpp"
#include "engine/RunProgram.hpp"
#include "engine/SceneReader.hpp"
#include "engine/Timeline.hpp"
#include "engine/content/ContentTest.hpp"

using namespace engine;

namespace {

class LookupLogTest : public contenttest::ContentTest {};

// What a screen asks for is named by the file it is in: a file embedded in another is a file of
// its own, and a path runs from that file's root, whichever node the lookup started from.
TEST_F(LookupLogTest, ALookupIsNamedByItsFileAndThePathBelowThatFilesRoot) {
    scene("Girl.csb", R"({"name": "Girl", "children": [{"name": "Body", "children": [{"name": "Glasses"}]}]})",
          R"({"fps": 10, "animations": [{"name": "smile", "start": 0, "end": 5}], "tracks": []})");
    scene("Room.csb", R"({"name": "Room", "children": [{"name": "Shelf", "children": [{"name": "Book"}]},
        {"type": "file", "file": "Girl.csb", "name": "Heroine"}]})");
    content::LookupLog& log = content::LookupLog::instance();
    log.start();
    Node* room = SceneReader::createNode("Room.csb");
    SceneReader::child(SceneReader::child(room, "Shelf"), "Book");
    Node* heroine = SceneReader::child(room, "Heroine");
    SceneReader::child(SceneReader::child(heroine, "Body"), "Glasses");
    SceneReader::child(room, "Missing");
    SceneReader::runTimeline(heroine, "Girl.csb")->play("smile", false);
    const std::string file = dir_.path() + "/lookups.txt";
    ASSERT_TRUE(log.write(file));
    const std::string text = enginetest::readFile(file);
    for (const char* line : {"node\tRoom.csb\tShelf\n", "node\tRoom.csb\tShelf/Book\n", "node\tRoom.csb\tHeroine\n",
                             "node\tGirl.csb\tBody\n", "node\tGirl.csb\tBody/Glasses\n", "node\tRoom.csb\tMissing\n",
                             "animation\tGirl.csb\tsmile\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "in:\n" << text;
    EXPECT_FALSE(log.write(dir_.path() + "/no/such/folder/lookups.txt")) << "a file it can't write is said";
}

} // namespace
