/*
 * Holds the names the spa scene looks up, in the room file and in the girl, popup and boy files
 * nested in it. Each name is built on the file or embedded node it belongs to. Members are
 * initialised in the order they are declared, so a parent has to stay above the names that use it.
 */
#pragma once

#include "story/Character.hpp"
#include "story/Dialogue.hpp"
#include "story/DragChain.hpp"

// Every node and animation the spa looks up, by file.
struct SpaNames : content::NameTable {
    using Node = content::NodeName;
    using Animation = content::AnimationName;

    content::SceneFile room{*this, "spa.csb"};
    // The tools are the task buttons; the shower is only tapped, and plays its own working.
    DragChain::NumberedNames tools{room, 8, {"item", nullptr, "btnAni", "", ""}};
    // The second series has 5 names starting at 3, so the two cover 0, 1 and 3 to 7.
    content::AnimationSeries toolsPicked{room, "btnEmpty", 2}, laterToolsPicked{room, "btnEmpty", 5, 3};
    content::NodeSeries targets{room, "dummy", 6};
    Animation showerWorks{room, "ShowerWorking"}, dropperWorks{room, "EyeDroperWorking"};
    Animation pimplesGo{room, "pimpleRemoving"}, steamerWorks{room, "streamerWorking"};

    CastName girl{*this, room, "Girl", "spaGirl.csb"};
    Node mask{girl, "MainBone/BodyBone/FaceBone/mask"}, redEye{girl, "MainBone/BodyBone/FaceBone/WhiteBone/red"};
    content::NodeSeries pimples{girl, "MainBone/BodyBone/FaceBone/Pimple", 3};
    content::NodeSeries darkCircles{girl, "MainBone/BodyBone/FaceBone/darkcircle", 2};
    content::NodeSeries roughHair{girl, "MainBone/BodyBone/FaceBone/HairBone/roughthair", 2};
    content::NodeSeries tears{girl, "MainBone/BodyBone/FaceBone/ansoo", 2};
    Animation crying{girl, "CryingAni"}, cryingStops{girl, "CryingEmpty"}, breathingStops{girl, "BreathingEmpty"};
    Animation dropped{girl, "DropExpe"}, smiles{girl, "SimleExpre"};

    content::Embedded popup{*this, room, "PopUpBg", "spaPopUpBg.csb"};
    Animation popupComes{popup, "PopUpBgCome"}, popupGoes{popup, "RemovePopUpBg"};
    content::AnimationSeries bubbleIn{popup, "PopUpCome", 2}, bubbleOut{popup, "PopUpOut", 2};
    // Nested in the popup's file, so it is looked up under the popup's node and not the room's.
    content::Embedded boy{*this, popup, "Boy", "spaBoy.csb"};
    // The lips use DialogueLine's default name, the one a line plays unless it sets its own.
    Animation boyIn{boy, "PopUp1"}, boyOut{boy, "PopUp2"}, boyLips{boy, DialogueLine::kLips};
};
