// Where the resource folders are listed once (the browser), frames with time to spare read the
// files of later screens ahead: the screen that needs them gets them without reading again, and
// what a file's first use would report is still reported there.
#include "ContentTest.hpp"

#include "content/ContentCache.hpp"
#include "content/ReadAhead.hpp"
#include "engine/Director.hpp"
#include "engine/Texture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using engine::Files;
using engine::content::ContentCache;
using engine::content::ReadAhead;

constexpr double kWholeWalkMs = 60000.0; // time enough for the fixture's few files

class ReadAheadTest : public contenttest::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        Files::instance().keepListings(true);
        ReadAhead::instance().clear();
        scene("misc/room.csb", R"({"name": "room"})");
        write("particles/burst.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict></dict></plist>)");
        picture("misc/wall.png", 12, 7);
    }
    void TearDown() override {
        Files::instance().keepListings(false);
        ReadAhead::instance().clear();
        ContentTest::TearDown();
    }

    // What each file is overwritten with, so that a file read again at its use shows it.
    void breakEveryFile() {
        write("misc/room.csb", "{\"format\": ");
        write("particles/burst.plist", "<plist");
        write("misc/wall.png", "not a picture");
    }
    std::uint64_t frameAfterEverything() const { return engine::Director::instance().frameCount() + 1000; }
};

TEST_F(ReadAheadTest, TheFilesAreReadAheadAndNotReadAgainWhenUsed) {
    ReadAhead::instance().readSome(kWholeWalkMs);
    breakEveryFile();
    // Kept through a screen's release, as nothing has asked for them yet.
    ContentCache::instance().releaseUnused(frameAfterEverything());
    EXPECT_NE(ContentCache::instance().scene("room.csb"), nullptr);
    EXPECT_NE(ContentCache::instance().particles("particles/burst.plist"), nullptr);
    engine::TextureCache textures;
    const engine::TexturePtr wall = textures.load("wall.png");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->width(), 12);
    EXPECT_EQ(wall->height(), 7);
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(ReadAheadTest, WhatWasNotReadAheadIsReadAtItsUse) {
    struct Case {
        const char* name;
        bool listings;
        double budgetMs;
    } cases[] = {
        {"without kept listings", false, kWholeWalkMs},
        {"with no time to spare", true, 0.0},
    };
    for (const Case& c : cases) {
        SetUp();
        Files::instance().keepListings(c.listings);
        ReadAhead::instance().readSome(c.budgetMs);
        breakEveryFile();
        const int before[] = {errorsWith({"room.csb"}), errorsWith({"burst.plist"}), errorsWith({"wall.png"})};
        EXPECT_EQ(ContentCache::instance().scene("room.csb"), nullptr) << c.name;
        EXPECT_EQ(ContentCache::instance().particles("particles/burst.plist"), nullptr) << c.name;
        EXPECT_EQ(engine::TextureCache().load("wall.png"), nullptr) << c.name;
        EXPECT_EQ(errorsWith({"room.csb"}), before[0] + 1) << c.name;
        EXPECT_EQ(errorsWith({"burst.plist"}), before[1] + 1) << c.name;
        EXPECT_EQ(errorsWith({"wall.png"}), before[2] + 1) << c.name;
    }
}

TEST_F(ReadAheadTest, AFileWithProblemsIsLeftForItsFirstUseWhichReportsThem) {
    scene("misc/odd.csb", R"({"name": "odd", "postion": [1, 2]})");
    ReadAhead::instance().readSome(kWholeWalkMs);
    EXPECT_TRUE(errors().empty());
    EXPECT_NE(ContentCache::instance().scene("odd.csb"), nullptr);
    EXPECT_EQ(errorsWith({"odd.csb", "unknown member 'postion'"}), 1);
}

TEST_F(ReadAheadTest, FilesComeAgainAfterTheCacheLetThemGoAndNewOnesOnceListed) {
    ReadAhead::instance().readSome(kWholeWalkMs);
    ASSERT_NE(ContentCache::instance().scene("room.csb"), nullptr);
    // Asked for, then let go by a later screen: read ahead again.
    ContentCache::instance().releaseUnused(frameAfterEverything());
    scene("misc/room.csb", R"({"name": "room", "z": 2})");
    ReadAhead::instance().readSome(kWholeWalkMs);
    scene("misc/room.csb", R"({"name": "room", "z": 3})");
    auto again = ContentCache::instance().scene("room.csb");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->root.z, 2);
    // A package arrives: its files are read once the folders are listed again.
    scene("misc/late.csb", R"({"name": "late"})");
    ReadAhead::instance().readSome(kWholeWalkMs);
    Files::instance().forgetListings();
    ReadAhead::instance().readSome(kWholeWalkMs);
    write("misc/late.csb", "{\"format\": ");
    EXPECT_NE(ContentCache::instance().scene("late.csb"), nullptr);
    EXPECT_TRUE(errors().empty()) << errors().front();
}

} // namespace
