/*
 * Holds the make-up scene's node and animation names, grouped by the three files they are found
 * in: the room, the girl and the button bar. The girl and the bar are embedded in the room, so the
 * room is declared before them, and each of them before its own names.
 */
#pragma once

#include "story/CategoryGrid.hpp"
#include "story/Character.hpp"
#include "story/StyleGrid.hpp"

// Every node and animation the make-up looks up, by file.
struct MakeUpNames : content::NameTable {
    using Node = content::NodeName;
    using Animation = content::AnimationName;

    content::SceneFile room{*this, "MakeUp.csb"};
    Node brush{room, "chickbrush"}, brushZone{room, "chickbrushdummy"};
    Node lipstick{room, "lipstick"}, lipstickZone{room, "lipstickdummy"}, done{room, "donebtn"};
    Animation butterflies{room, "ButterFlyAni"};

    CastName girl{*this, room, "Girl", "MakeUpGirl.csb"};
    // Nodes deep in her figure are given by their path through the bones, parted by slashes.
    Node lens{girl, "MainBone/BodyBone/faceBone/lenBone/len"}, lashes{girl, "MainBone/BodyBone/faceBone/EyeLashes"};
    Node lashesBack{girl, "MainBone/BodyBone/faceBone/EyelashesBack"};
    Node blush{girl, "MainBone/BodyBone/faceBone/chickshade"};
    Node lips{girl, "MainBone/BodyBone/faceBone/lipBone/lip1"};
    Node lipstickLayer{girl, "MainBone/BodyBone/faceBone/lipBone/lipNew"};
    Node oldHair{girl, "MainBone/BodyBone/faceBone/HairBone"};
    // Both new hair layers hang from the same bone, apart from the old hair, which can so be
    // hidden on its own.
    Node hair{girl, "MainBone/BodyBone/faceBone/NewHairBone/Hair"};
    Node hairColour{girl, "MainBone/BodyBone/faceBone/NewHairBone/Hair_0"};
    // 0 and 1 answer the eye categories' looks, 2 the blush, 3 the lipstick; 1 the dyed hair too.
    content::AnimationSeries reactions{girl, "MakeUpAni", 4};

    content::Embedded bar{*this, room, "ButtonBg", "MakeUpButtonBg.csb"};
    // The 5 matches kCategories in the scene, and the 6 in both style grids matches kHairStyles.
    CategoryGrid::Names grid{bar, "grid", "btn", 5};
    StyleGrid::Names styles{bar, "StyleGrid", "", 6, 3}, colours{bar, "colourGrid", "", 6, 3};
    Node styleButton{bar, "stylebtn0"}, dye{bar, "stylebtn1"}, dyeTarget{bar, "dummyhair"};
    Animation gridComes{bar, "GridCome"}, buttonsPulse{bar, "ButtonAni"}, buttonsGo{bar, "RemoveButton"};
    // The spelling has to be the one used in the bar's file, odd as it looks.
    Animation styleButtonPulse{bar, "StylebtnAni0"}, stylesCome{bar, "StyelGridCome"};
    Animation stylesGo{bar, "StyleGridOut"}, coloursGo{bar, "ColourGridOut"};
    Animation dyeHint{bar, "StylebtnAni1"}, dyePick{bar, "StylebtnEmpty1"};
};
