/*
 * Keeps the layout files, node names and animation names of three screens in one table per screen.
 * MainMenu and LevelUp read their tables through content::names and pass the entries to the
 * content lookups. Members are built in the order they are declared, so a SceneFile or Embedded
 * has to stand before the entries that refer to it.
 */
#pragma once

#include "frame/Names.hpp"

// Every node and animation the main menu, the selection and the level-up popup look up, by file.
struct MainMenuNames : content::NameTable {
    content::SceneFile menu{*this, "mainMenu.csb"};
    content::AnimationName menuLoop{menu, "mainAni"};
    content::Embedded play{*this, menu, "playBtn", "MainplayBtn.csb"};
    content::Embedded moreFun{*this, menu, "moreFun", "MainmoreFun.csb"};
    content::Embedded title{*this, menu, "title", "Maintitle.csb"};
    // One name serves all three embedded items, so MainMenu can play it on each of their
    // timelines.
    content::AnimationName comesIn{{&play, &moreFun, &title}, "inComing"}, loops{{&play, &moreFun, &title}, "ani"};
    content::AnimationName playGoes{play, "outGoing"};
    content::Embedded girls[2]{{*this, menu, "Girl1", "MainGirl1.csb"}, {*this, menu, "Girl2", "MainGirl2.csb"}};
    content::AnimationName breathing{{&girls[0], &girls[1]}, "Breathing"},
        girlsLoop{{&girls[0], &girls[1]}, "MainAni0"};
};

struct SelectionNames : content::NameTable {
    content::SceneFile screen{*this, "selection.csb"};
    content::AnimationName clouds{screen, "CloudMove"}, text{screen, "TextAnio"};
    content::Embedded boards{*this, screen, "ButtonBg", "selectionButton.csb"};
    content::NodeSeries board{boards, "board", 7, "", 1};
    // The first lock carries no number, so the names are written out one by one.
    content::NodeName locks[3]{{boards, "lock"}, {boards, "lock1"}, {boards, "lock2"}};
    content::AnimationName boardsPulse{boards, "ButtonAni"};
    content::AnimationSeries circle{boards, "circle", 6};
};

struct LevelUpNames : content::NameTable {
    content::SceneFile popup{*this, "levelUpMenu.csb"};
    content::NodeName home{popup, "home"}, next{popup, "next_btn"}, replay{popup, "replay"}, camera{popup, "capture"};
    // LevelUp::returncapture() hides the first text and shows the second.
    content::NodeName board{popup, "popup"}, text{popup, "popup/Text"}, lastText{popup, "popup/Text1"};
    content::NodeName hearts[2]{{popup, "heart0"}, {popup, "heart1"}};
    content::NodeName star{popup, "star"};
    content::AnimationName reward{popup, "ToyRewardGiven"}, textLoop{popup, "TextAni"};
};
