/*
 * Adds the spa's sound and particle files to the caller's list, then calls require on its name
 * table.
 */
#include "frame/GameContent.hpp"

#include "scenes/spa/SpaNames.hpp"

namespace gamecontent {
namespace {

using Names = std::vector<std::string>;

// "<prefix><from><suffix>" ... "<prefix><to><suffix>", after `before`.
Names series(Names before, const std::string& prefix, int from, int to, const std::string& suffix = "") {
    // Both ends are included; if from is above to, nothing is added.
    for (int i = from; i <= to; ++i) before.push_back(prefix + std::to_string(i).append(suffix));
    return before;
}

} // namespace

void requireSpa(Names& names) {
    // Numbers 0 to 4 are the variants randomVariant can pick, so the two ranges must change
    // together.
    names = series(std::move(names), "sounds/SpaExp/", 0, 4, ".mp3");
    names.insert(names.end(),
                 {"sounds/spapop1.mp3", "sounds/spapop2.mp3", "sounds/towelrub.mp3", "sounds/mask-apply2.mp3",
                  "sounds/showerrun.mp3", "sounds/dropper.mp3", "sounds/pimple-remover.mp3", "sounds/steamer.mp3",
                  "sounds/comb.mp3", "particles/explosion.plist"});

    content::names<SpaNames>().require();
}

} // namespace gamecontent
