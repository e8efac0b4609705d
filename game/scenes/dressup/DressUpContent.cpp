/*
 * Lists the sound, particle and picture files the dress-up needs, many of which play code names by
 * joining numbers into paths. The loops must therefore follow the same numbering as that code.
 */
#include "frame/GameContent.hpp"

#include "scenes/dressup/DressUpNames.hpp"

#include <string>

namespace gamecontent {

void requireDressUp(std::vector<std::string>& names) {
    names.insert(names.end(), {"sounds/dressPopup1.mp3", "sounds/dressPopup2.mp3", "particles/explosion.plist",
                               "particles/moveParticle.plist"});
    for (int i = 0; i < 5; ++i) {
        names.push_back("sounds/DressUp/" + std::to_string(i) + ".mp3");
        names.push_back("sounds/DressUpExp/" + std::to_string(i) + ".mp3");
    }
    // Item files count from 1 while picks count from 0, so pick 11 uses item 12.
    for (int n = 1; n <= 12; ++n) {
        const std::string item = std::to_string(n);
        for (int c = 1; c <= 5; ++c) {
            const std::string folder = "Dressup/Applieditem" + std::to_string(c) + "/";
            const std::string small = folder + "Small/";
            names.push_back(folder + item + ".png");
            names.push_back(small + item + ".png");
        }
        for (const char* part : {"/1.png", "/2.png", "/3.png"}) {
            names.push_back("Dressup/otherDress/" + item + part);
            names.push_back("Dressup/Socks/" + item + part);
        }
        // Shoes dress one further sprite, so they have one part where dresses and socks have
        // three.
        names.push_back("Dressup/LeftShoes/" + item + "/1.png");
    }

    content::names<DressUpNames>().require();
}

} // namespace gamecontent
