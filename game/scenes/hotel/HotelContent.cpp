/*
 * Adds to the caller's list the names of the hotel's sounds, particle file and tablecloth
 * pictures, then calls require() on the HotelNames table.
 */
#include "frame/GameContent.hpp"

#include "scenes/hotel/HotelNames.hpp"

namespace gamecontent {
namespace {

std::vector<std::string> numbered(const std::string& prefix, int from, int to, const std::string& suffix = "") {
    std::vector<std::string> out;
    // Both ends count: from 1 to 8 with the suffix ".png" gives "TableCloth/1.png" up to
    // "TableCloth/8.png".
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i).append(suffix));
    return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

void requireHotel(std::vector<std::string>& names) {
    names.insert(names.end(), {"sounds/startSP.mp3", "sounds/cleaning-brush.mp3", "sounds/put-books.mp3",
                               "sounds/candles-burn.mp3", "sounds/guitar-use.mp3", "sounds/cleaning-with-sponge.mp3",
                               "sounds/while-kiss.mp3", "particles/explosionn.plist"});
    // The operator copies its left side, so the names already in the list stay in front.
    names = names + numbered("sounds/SpaExp/", 0, 4, ".mp3") + numbered("sounds/DressUpExp/", 0, 4, ".mp3") +
            numbered("TableCloth/", 1, 8, ".png");

    content::names<HotelNames>().require();
}

} // namespace gamecontent
