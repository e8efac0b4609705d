/*
 * Names the files, nodes and animations of the dress-up in one table that the set-up and play code
 * share. Members are built in declaration order, so a scene file or cast entry must stand above
 * the names that refer to it. Category numbers 0 to 4 index the targets and the dances alike, so
 * their orders must agree.
 */
#pragma once

#include "story/CategoryGrid.hpp"
#include "story/Character.hpp"

// Every node and animation the dress-up looks up, by file.
struct DressUpNames : content::NameTable {
    using Node = content::NodeName;
    using Animation = content::AnimationName;

    content::SceneFile room{*this, "DressUp.csb"};
    Animation girlComes{room, "GirlCome"};

    content::SceneFile popup{*this, "DressUpPopUp.csb"};
    Animation popupComes{popup, "PopUpBgCome"}, calling{popup, "Calling"}, bubbleIn{popup, "PopUpCome0"};
    Animation boyTalks{popup, "BoyLipising"}, bubbleOut{popup, "PopUpOut"}, girlTalks{popup, "GirlSpeaking"};
    Animation answerOut{popup, "PopUpOut1"}, popupGoes{popup, "RemovePopUpBg"};

    CastName girl{*this, room, "Girl", "DressUpGirl.csb"};
    // What each category puts on: the shirt, the bag, the cap, the shoes' two parts.
    Node categoryTargets[5]{{girl, "MainBone/BodyBone/ShirtBone/shirt"},
                            {girl, "MainBone/BodyBone/RightHandBone1/RightHandBone2/RightHandBone3/Bag"},
                            {girl, "MainBone/BodyBone/FaceBone/HairBone/Cap"},
                            {girl, "MainBone/RightlegBone1/RightlegBone2/Rightleg2"},
                            {girl, "MainBone/RightlegBone1/RightlegBone2/Rightleg3"}};
    Node dressDown{girl, "MainBone/DressDownBone/DressDown"};
    Node armLeftDress{girl, "MainBone/BodyBone/LeftHandBone1/ArmleftDress"};
    Node armRightDress{girl, "MainBone/BodyBone/RightHandBone1/ArmRightDress"};
    // Socks, category 3, put part 1 on leftLeg1, part 2 on leftLeg2 and part 3 on rightLeg1;
    // shoes, category 4, put their single part on leftLeg3.
    Node leftLeg1{girl, "MainBone/LeftlegBone1/leftleg1"},
        leftLeg2{girl, "MainBone/LeftlegBone1/LeftlegBone2/leftleg2"};
    Node leftLeg3{girl, "MainBone/LeftlegBone1/LeftlegBone2/leftleg3"},
        rightLeg1{girl, "MainBone/RightlegBone1/Rightleg1"};
    // Indexed by category, not by item: landing a cap, category 2, plays the third dance whichever
    // cap it was.
    content::AnimationSeries dances{girl, "dance", 5};

    content::Embedded bar{*this, room, "ButtonBg", "DressUpButtonBg.csb"};
    // The 5 has to match kCategories, since a hint asks the grid for the button of a category.
    CategoryGrid::Names grid{bar, "grid", "btn", 5};
    Animation gridComes{bar, "GridCome"}, buttonsPulse{bar, "ButtonAni"};
};
