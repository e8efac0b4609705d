/*
 * Appends the breakup's sound files to the caller's list, then lets the scene's name table require
 * the nodes and animations it holds.
 */
#include "frame/GameContent.hpp"

#include "scenes/breakup/BreakUpNames.hpp"

namespace gamecontent {
namespace {

// Both ends count: 0 to 4 gives five names, and a start above the end gives none.
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

} // namespace

void requireBreakUp(std::vector<std::string>& names) {
    names.insert(names.end(),
                 {"sounds/startSP.mp3", "sounds/pouring-liquid.mp3", "sounds/drag-piece.mp3",
                  "sounds/when-wear-glasses.mp3", "sounds/card-making1.mp3", "sounds/PencilSounds.mp3",
                  "sounds/when-card-done.mp3", "sounds/eating.mp3", "sounds/popcorns.mp3", "sounds/petals-joining.mp3",
                  "sounds/when-give-flowers.mp3", "sounds/breakuppopup1.mp3", "sounds/breakuppopup2.mp3"});
    // The extension goes on here, giving sounds/SpaExp/0.mp3 to sounds/SpaExp/4.mp3.
    for (const std::string& n : numbered("sounds/SpaExp/", 0, 4)) names.push_back(n + ".mp3");

    content::names<BreakUpNames>().require();
}

} // namespace gamecontent
