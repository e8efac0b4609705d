#include "frame/GameContent.hpp"

#include "engine/ContentCheck.hpp"

#include <string>

namespace gamecontent {
namespace {

std::string numbered(const std::string& prefix, int i, const char* suffix = "") {
    return prefix + std::to_string(i) + suffix;
}

} // namespace

void requireMakeUp(std::vector<std::string>& names) {
    using engine::content::require;
    names.insert(names.end(), {"sounds/dressUpstart.mp3", "sounds/mask-apply2.mp3"});
    for (int i = 0; i < 5; ++i) {
        names.push_back(numbered("sounds/MakeUp/", i, ".mp3"));
        names.push_back(numbered("sounds/MakeUpExp/", i, ".mp3"));
    }
    for (int c = 1; c <= 5; ++c) {
        const std::string folder = numbered("MakeUp/Applieditem", c, "/");
        for (int n = 1; n <= 12; ++n) {
            names.push_back(numbered(folder, n, ".png"));
            names.push_back(numbered(folder + "Small/", n, ".png"));
        }
    }
    for (int style = 1; style <= 6; ++style) {
        names.push_back(numbered("MakeUp/hairStyle/", style, ".png"));
        for (int colour = 1; colour <= 6; ++colour) {
            names.push_back(numbered(numbered("MakeUp/HairColourApply/", style, "/"), colour, ".png"));
            names.push_back(numbered(numbered("HairColorGrid/", style, "/"), colour, ".png"));
        }
    }

    require("MakeUp.csb", {"lipstick", "lipstickdummy", "chickbrush", "chickbrushdummy", "donebtn", "Girl", "ButtonBg"},
            {"ButterFlyAni"});
    const std::string face = "MainBone/BodyBone/faceBone/";
    require("MakeUpGirl.csb",
            {face + "lenBone/len", face + "EyeLashes", face + "EyelashesBack", face + "chickshade",
             face + "lipBone/lip1", face + "lipBone/lipNew", face + "HairBone", face + "NewHairBone/Hair",
             face + "NewHairBone/Hair_0"},
            {"Breathing", "MakeUpAni0", "MakeUpAni1", "MakeUpAni2", "MakeUpAni3"});
    std::vector<std::string> bar{"grid",       "grid/gridbtn1", "grid/gridbtn2", "StyleGrid",
                                 "colourGrid", "dummyhair",     "stylebtn0",     "stylebtn1"};
    for (int i = 0; i < 5; ++i) bar.push_back(numbered("btn", i));
    for (const char* grid : {"StyleGrid/", "colourGrid/"}) {
        for (int i = 0; i < 6; ++i) bar.push_back(numbered(std::string(grid) + "style", i));
        bar.push_back(std::string(grid) + "gridbtn1");
        bar.push_back(std::string(grid) + "gridbtn2");
    }
    require("MakeUpButtonBg.csb", bar,
            {"GridCome", "ButtonAni", "RemoveButton", "StylebtnAni0", "StyelGridCome", "StyleGridOut", "ColourGridOut",
             "StylebtnAni1", "StylebtnEmpty1"});
}

} // namespace gamecontent
