/*
 * Lists what the dress-up scene expects of its assets: loops build the numbered sound and picture
 * paths and append them to the caller's list, and require receives the node paths and animation
 * names of each layout.
 */
#include "frame/GameContent.hpp"

#include "engine/ContentCheck.hpp"

#include <string>

namespace gamecontent {

void requireDressUp(std::vector<std::string>& names) {
    using engine::content::require;
    names.insert(names.end(), {"sounds/dressPopup1.mp3", "sounds/dressPopup2.mp3", "particles/explosion.plist",
                               "particles/moveParticle.plist"});
    for (int i = 0; i < 5; ++i) {
        names.push_back("sounds/DressUp/" + std::to_string(i) + ".mp3");
        names.push_back("sounds/DressUpExp/" + std::to_string(i) + ".mp3");
    }
    // Each of the 12 items adds 17 names: a full and a small picture in five folders, three parts
    // each for dress and socks, and one shoe. Item 3 starts with "Dressup/Applieditem1/3.png" and
    // its "Small/3.png".
    for (int n = 1; n <= 12; ++n) {
        const std::string item = std::to_string(n);
        for (int c = 1; c <= 5; ++c) {
            const std::string folder = "Dressup/Applieditem" + std::to_string(c) + "/";
            const std::string small = folder + "Small/";
            names.push_back(folder + item + ".png");
            names.push_back(small + item + ".png");
        }
        // Here the item number is a folder and the part is the file, as in
        // "Dressup/Socks/3/2.png", the reverse of the folders above.
        for (const char* part : {"/1.png", "/2.png", "/3.png"}) {
            names.push_back("Dressup/otherDress/" + item + part);
            names.push_back("Dressup/Socks/" + item + part);
        }
        names.push_back("Dressup/LeftShoes/" + item + "/1.png");
    }

    require("DressUp.csb", {"Girl", "ButtonBg"}, {"GirlCome"});
    require("DressUpPopUp.csb", {},
            {"PopUpBgCome", "Calling", "PopUpCome0", "BoyLipising", "PopUpOut", "GirlSpeaking", "PopUpOut1",
             "RemovePopUpBg"});
    // Paths are spelled out bone by bone, and the spelling is uneven: "Rightleg1" but "leftleg1".
    require("DressUpGirl.csb",
            {"MainBone/BodyBone/ShirtBone/shirt", "MainBone/BodyBone/RightHandBone1/RightHandBone2/RightHandBone3/Bag",
             "MainBone/BodyBone/FaceBone/HairBone/Cap", "MainBone/RightlegBone1/RightlegBone2/Rightleg2",
             "MainBone/RightlegBone1/RightlegBone2/Rightleg3", "MainBone/DressDownBone/DressDown",
             "MainBone/BodyBone/LeftHandBone1/ArmleftDress", "MainBone/BodyBone/RightHandBone1/ArmRightDress",
             "MainBone/LeftlegBone1/leftleg1", "MainBone/LeftlegBone1/LeftlegBone2/leftleg2",
             "MainBone/LeftlegBone1/LeftlegBone2/leftleg3", "MainBone/RightlegBone1/Rightleg1"},
            {"Breathing", "dance0", "dance1", "dance2", "dance3", "dance4"});
    require("DressUpButtonBg.csb", {"grid", "grid/gridbtn1", "grid/gridbtn2", "btn0", "btn1", "btn2", "btn3", "btn4"},
            {"GridCome", "ButtonAni"});
}

} // namespace gamecontent
