/*
 * Names the parts of the two layouts that mainAd loads, the privacy overlay and the leave dialog.
 * Each SceneFile must be declared before the entries built from it.
 */
#pragma once

#include "frame/Names.hpp"

// Every node and animation the main menu's privacy panel and leave dialog look up, by file.
struct OverlayNames : content::NameTable {
    content::SceneFile overlay{*this, "mainAd.csb"};
    content::NodeName ad{overlay, "ad"}, adCross{overlay, "ad/cross"};
    content::NodeName newImg{overlay, "newImg"}, newApps{overlay, "newImg/newAppImages"};
    content::NodeName privacy{overlay, "privacyBtn"}, modalCross{overlay, "modal/cross"};
    content::NodeName link{overlay, "modal/link"}, ok{overlay, "modal/btnOk"};
    content::AnimationName policyIn{overlay, "policyInComing"}, policyOut{overlay, "policyOutGoing"};

    content::SceneFile leave{*this, "exitMenu.csb"};
    // The yes and no buttons sit under the text node, which is why mainAd converts touches into
    // that node's space.
    content::NodeName text{leave, "text"}, title{leave, "text/Sprite_1"}, yes{leave, "text/yes"}, no{leave, "text/no"};
    content::AnimationName leaveIn{leave, "exitIn"}, leaveOut{leave, "exitOut"};
};
