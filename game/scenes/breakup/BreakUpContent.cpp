#include "frame/GameContent.hpp"

#include "engine/ContentCheck.hpp"

namespace gamecontent {
namespace {

std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

void requireBreakUp(std::vector<std::string>& names) {
    using engine::content::require;
    names.insert(names.end(),
                 {"sounds/startSP.mp3", "sounds/pouring-liquid.mp3", "sounds/drag-piece.mp3",
                  "sounds/when-wear-glasses.mp3", "sounds/card-making1.mp3", "sounds/PencilSounds.mp3",
                  "sounds/when-card-done.mp3", "sounds/eating.mp3", "sounds/popcorns.mp3", "sounds/petals-joining.mp3",
                  "sounds/when-give-flowers.mp3", "sounds/breakuppopup1.mp3", "sounds/breakuppopup2.mp3"});
    for (const std::string& n : numbered("sounds/SpaExp/", 0, 4)) names.push_back(n + ".mp3");

    require("BreakUp.csb",
            std::vector<std::string>{"BackBg", "Girl", "Girl1", "guestGirl", "Boy", "btn3fix/inner", "dummypopCorn",
                                     "FillingBg/handle", "CardMakingBg/item0/item2"} +
                numbered("btn", 0, 4) + numbered("glassesMakingBg/item", 0, 4) +
                numbered("glassesMakingBg/Shadow", 0, 4) + numbered("CardMakingBg/btn", 0, 2) +
                numbered("CardMakingBg/Shadow", 0, 2) + numbered("flowerMakingBg/btn", 0, 4) +
                numbered("flowerMakingBg/shadow", 0, 4),
            std::vector<std::string>{"GridCome", "BottleShow", "girlEating", "RemoveButton", "PopUpCome0", "PopUpOut0",
                                     "PopUpOut1", "GirlMoveToWashRoom", "SecondGirlCome"} +
                numbered("btnAni", 0, 4) + numbered("btnEmpty", 0, 4));
    require("BreakUpBack.csb");
    require("BreakUpGirl.csb",
            {"MainBone/BodyBone/RightHandBone1/RightHandBone2/RightHandBone3/flower2",
             "MainBone/BodyBone/FaceBone/glassesBone/Glasses"},
            {"Breathing", "MainAni", "MainEmpty", "OpenMouth", "EatingExpe"});
    require("BreakUpBoy.csb", {"MainBone/BodyBone/faceBone/glassesBone/Glasses"},
            {"Breathing", "MainAni", "MainEmpty", "TalkingWithguest"});
    require("BreakUpguestGirl.csb", {}, {"Breathing", "TalkingWithguest"});
    require("BreakUpGirl1.csb", {}, {"Breathing", "SadExp"});
    require("BreakUpBottleFilling.csb", {"handle"},
            {"Filling0", "Filling1", "BottleMoveOnMachine0", "BottleMoveOnMachine1", "BottleMoveOnMachine2",
             "MachiAni0", "MachiAni1", "BottleMoveChair"});
    require("BreakUpGlassesMaking.csb", numbered("item", 0, 4) + numbered("Shadow", 0, 4),
            numbered("itemAni", 0, 4) + numbered("itemEmpty", 0, 4) + numbered("itemDrop", 0, 4) +
                std::vector<std::string>{"GlassesApplyOnCharacter"});
    require("BreakUpCardMaking.csb",
            numbered("btn", 0, 2) + numbered("Shadow", 0, 2) + std::vector<std::string>{"item0/item2"},
            numbered("ItemAni", 0, 2) + numbered("ItemEmpty", 0, 2) +
                std::vector<std::string>{"ItemDrop0", "ItemDrop1", "RemoveCard"});
    require("BreakUpflowerMaking.csb", numbered("btn", 0, 4) + numbered("shadow", 0, 4),
            numbered("ItemAni", 0, 4) + numbered("ItemEmpty", 0, 4) + numbered("ItemDrop", 0, 4));
}

} // namespace gamecontent
