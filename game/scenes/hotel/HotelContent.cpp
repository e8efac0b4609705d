#include "frame/GameContent.hpp"

#include "engine/ContentCheck.hpp"

namespace gamecontent {
namespace {

std::vector<std::string> numbered(const std::string& prefix, int from, int to, const std::string& suffix = "") {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i).append(suffix));
    return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A task panel: four parts, their places and the animations of each.
void requirePanel(const char* file) {
    engine::content::require(file, numbered("btn", 0, 3) + numbered("shadow", 0, 3),
                             numbered("btnAni", 0, 3) + numbered("btnEmpty", 0, 3) + numbered("Drop", 0, 3));
}

} // namespace

void requireHotel(std::vector<std::string>& names) {
    using engine::content::require;
    names.insert(names.end(), {"sounds/startSP.mp3", "sounds/cleaning-brush.mp3", "sounds/put-books.mp3",
                               "sounds/candles-burn.mp3", "sounds/guitar-use.mp3", "sounds/cleaning-with-sponge.mp3",
                               "sounds/while-kiss.mp3", "particles/explosionn.plist"});
    names = names + numbered("sounds/SpaExp/", 0, 4, ".mp3") + numbered("sounds/DressUpExp/", 0, 4, ".mp3") +
            numbered("TableCloth/", 1, 8, ".png");

    require("Hotel.csb",
            std::vector<std::string>{"BackBg", "BackBg/Girl", "BackBg/boy", "BackBg/Signer", "btn0/dust", "dust0",
                                     "dust1", "table", "colourGrid", "donebtn", "shadow0", "heartEnd", "guitarRepairBg",
                                     "RingmakingBg", "colourGrid/gridbtn1", "colourGrid/gridbtn2"} +
                numbered("btn", 0, 4) + numbered("colourGrid/style", 0, 7),
            std::vector<std::string>{"ButtonCome", "GridCome", "GridOut", "CandleDrop", "RemoveButton"} +
                numbered("btnAni", 0, 4) + numbered("btnEmpty", 0, 4));
    require("HotelBack.csb", {"Girl", "boy", "Signer"}, {"lampAni"});
    require("HotelGirl.csb", {}, {"Breathing", "MainAni"});
    require("HotelBoy.csb", {}, {"Breathing", "ExpressionAni"});
    require("HotelSigner.csb", {}, {"Breath", "Guitar2"});
    requirePanel("HotelGuitarRepair.csb");
    requirePanel("HotelRingMaking.csb");
}

} // namespace gamecontent
