/*
 * Ties the classroom's code to the node and animation names inside its .csb files. The room holds
 * the back layer and the five task panels, while the girl and both boys are embedded in the back
 * layer. Members are built in the order they are declared, so each file stands above the names
 * that use it.
 */
#pragma once

#include "story/Character.hpp"
#include "story/Dialogue.hpp"
#include "story/DragChain.hpp"
#include "story/StyleGrid.hpp"

// Every node and animation the classroom looks up, by file.
struct ClassRoomNames : content::NameTable {
    using Node = content::NodeName;
    using Animation = content::AnimationName;

    content::SceneFile room{*this, "classRoom.csb"};
    DragChain::NumberedNames tasks{room, 5, {"btn", nullptr, "btnAni", "btnEmpty", ""}};
    content::NodeSeries badges{room, "btn", 5, "/done"};
    Animation buttonCome{room, "ButtonCome"}, boxMovesDown{room, "BoxmoveonDown"};

    content::Embedded back{*this, room, "BackBg", "classroomBack.csb"};
    Node ball{back, "bukka"};
    Animation backLoop{back, "BackAni"}, jibeIn{back, "PopupCome0"}, jibeOut{back, "Popupout0"};
    Animation replyIn{back, "PopupCome1"}, replyOut{back, "Popupout1"}, planIn{back, "PopupCome4"};
    Animation planOut{back, "Popupout4"}, boyLeaves{back, "BoyOutFrom"};
    CastName girl{*this, back, "Girl", "classroomgirl.csb"};
    // The lips animation takes its name from DialogueLine, so the table and the dialogue code
    // share one spelling.
    Animation girlIn{girl, "Popup"}, girlOut{girl, "Popupout"}, girlLips{girl, DialogueLine::kLips};
    CastName boy{*this, back, "Boy", "classroomboy1.csb"};
    // Looked up in both files, so the boy's and the girl's must each contain it.
    Animation thrown{{&boy, &girl}, "verseThrownAni"};
    CastName secondBoy{*this, back, "Boy1", "classroomboy2.csb"};
    Animation looks{{&secondBoy, &girl}, "ExpressionAni"}, otherLooks{{&secondBoy, &girl}, "ExpressionAni1"};

    content::Embedded cabinet{*this, room, "cabinetBg", "classroomcabinet.csb"};
    DragChain::NumberedNames books{cabinet, 3, {"btn", "itemshadow", "itemAni", "itemEmpty", "itemDrop"}};
    Animation doorCloses{cabinet, "DoorClose"};

    content::Embedded key{*this, room, "KeyBg", "classroomKey.csb"};
    // Two different shadows: "keyShadow" is where the key is dropped, "keyShadow1" is the lock
    // tapped afterwards. A finger on keyInLock counts as the lock too.
    Node keyItem{key, "keyitem0"}, keyTarget{key, "keyShadow"}, lock{key, "keyShadow1"}, keyInLock{key, "keyInLock"};
    Animation keyHint{key, "itemAni0"}, keyPick{key, "itemEmpty00"}, keyDrop{key, "KeyDropAndWorking"};
    Animation lockHint{key, "itemAni1"}, lockTurns{key, "LockWorking"};

    content::Embedded heartPanel{*this, room, "heartMaking", "classroomheartMaking.csb"};
    Node heart{heartPanel, "heart"};
    // Entry 0 is the pen, 1 the brush and 2 the grid button. loadHeart() replaces the pick
    // animations of the last two with brushPick and gridComes.
    DragChain::NumberedNames heartTools{heartPanel, 3, {"btn", nullptr, "btnAni", "", ""}};
    Animation brushPick{heartPanel, "btnEmpty0"}, gridComes{heartPanel, "gridCome"};
    Animation penToButton{heartPanel, "PenMoveonbtn"}, gridOut{heartPanel, "GridOut"};
    // Indexed by lineCount from 0 to 3, so the count here must agree with kStrokes in the play
    // code.
    content::AnimationSeries strokes{heartPanel, "Drawline", 4};
    StyleGrid::Names colourGrid{heartPanel, "colourGrid", "donebtn", 6, 3};

    content::Embedded card{*this, room, "cardmakingBg", "classroomcardMaking.csb"};
    DragChain::NumberedNames cardPieces{card, 3, {"btn", "shadow", "btnAni", "btnEmpty", "Drop"}};
    // Each piece after the first, and the pen, is offered with a hint of its own.
    content::AnimationSeries cardHints{card, "itemAni", 3, 1};
    // Follows the pieces "btn0" to "btn2" and joins their chain as entry 3, hinted by
    // cardHints[3].
    Node pen{card, "btn3"};
    Animation penWrites{card, "PenWorking"};

    content::Embedded gift{*this, room, "GirfBg", "classroomgiftMaking.csb"};
    DragChain::NumberedNames giftPieces{gift, 4, {"btn", "shadow", "btnAni", "btnEmpty", "Drop"}};
    // Played by wrapGift() once the fourth piece is in.
    Animation capOn{gift, "CapApply"};
};
