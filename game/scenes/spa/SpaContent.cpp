#include "frame/GameContent.hpp"

#include "engine/ContentCheck.hpp"

namespace gamecontent {
namespace {

using Names = std::vector<std::string>;

// "<prefix><from><suffix>" ... "<prefix><to><suffix>", after `before`.
Names series(Names before, const std::string& prefix, int from, int to, const std::string& suffix = "") {
    for (int i = from; i <= to; ++i) before.push_back(prefix + std::to_string(i).append(suffix));
    return before;
}

} // namespace

void requireSpa(Names& names) {
    using engine::content::require;
    names = series(std::move(names), "sounds/SpaExp/", 0, 4, ".mp3");
    names.insert(names.end(),
                 {"sounds/spapop1.mp3", "sounds/spapop2.mp3", "sounds/towelrub.mp3", "sounds/mask-apply2.mp3",
                  "sounds/showerrun.mp3", "sounds/dropper.mp3", "sounds/pimple-remover.mp3", "sounds/steamer.mp3",
                  "sounds/comb.mp3", "particles/explosion.plist"});

    Names roomNodes = series(series({"Girl", "PopUpBg", "PopUpBg/Boy"}, "item", 0, 7), "dummy", 0, 5);
    Names roomAnimations =
        series({"ShowerWorking", "EyeDroperWorking", "pimpleRemoving", "streamerWorking"}, "btnAni", 0, 7);
    roomAnimations = series(series(std::move(roomAnimations), "btnEmpty", 0, 1), "btnEmpty", 3, 7);
    require("spa.csb", roomNodes, roomAnimations);

    const std::string face = "MainBone/BodyBone/FaceBone/";
    Names faceParts{face + "mask", face + "WhiteBone/red", face + "HairBone/roughthair0",
                    face + "HairBone/roughthair1"};
    faceParts = series(series(std::move(faceParts), face + "Pimple", 0, 2), face + "skineff", 0, 2);
    faceParts = series(series(std::move(faceParts), face + "darkcircle", 0, 1), face + "ansoo", 0, 1);
    require("spaGirl.csb", faceParts,
            {"Breathing", "CryingAni", "CryingEmpty", "BreathingEmpty", "DropExpe", "SimleExpre"});
    require("spaPopUpBg.csb", {"Boy"},
            {"PopUpBgCome", "PopUpCome0", "PopUpOut0", "PopUpCome1", "PopUpOut1", "RemovePopUpBg"});
    require("spaBoy.csb", {}, {"PopUp1", "liping", "PopUp2"});
}

} // namespace gamecontent
