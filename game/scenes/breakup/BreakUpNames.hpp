/*
 * Ties the breakup's code to the node and animation names inside its .csb files. The room comes
 * first, and the cast and the task panels are embedded in it. Members are built in the order they
 * are declared, so a file must stand above the names that refer to it.
 */
#pragma once

#include "story/Character.hpp"
#include "story/DragChain.hpp"

// Every node and animation the breakup looks up, by file.
struct BreakUpNames : content::NameTable {
    using Node = content::NodeName;
    using Animation = content::AnimationName;

    content::SceneFile room{*this, "BreakUp.csb"};
    // The null slot is the drop target, which a tapped button does not need. Entry 3, the popcorn,
    // is given a target in loadTasks().
    DragChain::NumberedNames tasks{room, 5, {"btn", nullptr, "btnAni", "btnEmpty", ""}};
    // Written out one by one because the fourth badge hangs under "btn3fix", the picture that
    // stays visible while "btn3" is hidden.
    Node badges[5]{
        {room, "btn0/done"}, {room, "btn1/done"}, {room, "btn2/done"}, {room, "btn3fix/done"}, {room, "btn4/done"}};
    Node popcornFixed{room, "btn3fix/inner"}, popcornTarget{room, "dummypopCorn"};
    Animation gridCome{room, "GridCome"}, bottleShow{room, "BottleShow"}, girlEating{room, "girlEating"};
    Animation removeButton{room, "RemoveButton"}, popUpCome0{room, "PopUpCome0"}, popUpOut0{room, "PopUpOut0"};
    Animation popUpOut1{room, "PopUpOut1"}, girlToWashRoom{room, "GirlMoveToWashRoom"};
    Animation secondGirlCome{room, "SecondGirlCome"};

    content::Embedded back{*this, room, "BackBg", "BreakUpBack.csb"};
    CastName girl{*this, room, "Girl", "BreakUpGirl.csb"};
    Node girlFlower{girl, "MainBone/BodyBone/RightHandBone1/RightHandBone2/RightHandBone3/flower2"};
    Node girlGlasses{girl, "MainBone/BodyBone/FaceBone/glassesBone/Glasses"};
    Animation girlOpenMouth{girl, "OpenMouth"}, girlEats{girl, "EatingExpe"};
    CastName secondGirl{*this, room, "Girl1", "BreakUpGirl1.csb"};
    Animation secondGirlSad{secondGirl, "SadExp"};
    CastName guest{*this, room, "guestGirl", "BreakUpguestGirl.csb"};
    CastName boy{*this, room, "Boy", "BreakUpBoy.csb"};
    Node boyGlasses{boy, "MainBone/BodyBone/faceBone/glassesBone/Glasses"};
    // One name serves two files: the scene plays it on both timelines in one cue, so the girl's
    // and the boy's file must each have it.
    Animation coupleMain{{&girl, &boy}, "MainAni"}, coupleEmpty{{&girl, &boy}, "MainEmpty"};
    Animation talking{{&boy, &guest}, "TalkingWithguest"};

    content::Embedded filling{*this, room, "FillingBg", "BreakUpBottleFilling.csb"};
    Node fillHandle{filling, "handle"};
    // Three moves for two bottles: 0 brings the first one in when the panel opens, 1 and 2 follow
    // the first and second filling.
    content::AnimationSeries fill{filling, "Filling", 2}, bottleToMachine{filling, "BottleMoveOnMachine", 3};
    content::AnimationSeries machine{filling, "MachiAni", 2};
    Animation bottlesToChair{filling, "BottleMoveChair"};

    content::Embedded glasses{*this, room, "glassesMakingBg", "BreakUpGlassesMaking.csb"};
    DragChain::NumberedNames lenses{glasses, 5, {"item", "Shadow", "itemAni", "itemEmpty", "itemDrop"}};
    Animation glassesOn{glasses, "GlassesApplyOnCharacter"};

    content::Embedded card{*this, room, "CardMakingBg", "BreakUpCardMaking.csb"};
    DragChain::NumberedNames stickers{card, 2, {"btn", "Shadow", "ItemAni", "ItemEmpty", "ItemDrop"}};
    // The pencil carries on the stickers' numbering (0 and 1) and becomes entry 2 of the same
    // chain.
    Node pencil{card, "btn2"}, pencilTarget{card, "Shadow2"}, drawing{card, "item0/item2"};
    Animation pencilHint{card, "ItemAni2"}, pencilPick{card, "ItemEmpty2"}, removeCard{card, "RemoveCard"};

    content::Embedded flower{*this, room, "flowerMakingBg", "BreakUpflowerMaking.csb"};
    DragChain::NumberedNames petals{flower, 5, {"btn", "shadow", "ItemAni", "ItemEmpty", "ItemDrop"}};
};
