/*
 * Adds to the caller's list the make-up scene's sounds and numbered pictures, whose names are
 * built here by the same patterns the scene uses, then calls require() on the MakeUpNames table.
 */
#include "frame/GameContent.hpp"

#include "scenes/makeup/MakeUpNames.hpp"

#include <string>

namespace gamecontent {
namespace {

std::string numbered(const std::string& prefix, int i, const char* suffix = "") {
    return prefix + std::to_string(i) + suffix;
}

} // namespace

void requireMakeUp(std::vector<std::string>& names) {
    names.insert(names.end(), {"sounds/dressUpstart.mp3", "sounds/mask-apply2.mp3"});
    // The sound variants are numbered from 0, the pictures below from 1.
    for (int i = 0; i < 5; ++i) {
        names.push_back(numbered("sounds/MakeUp/", i, ".mp3"));
        names.push_back(numbered("sounds/MakeUpExp/", i, ".mp3"));
    }
    // Five categories of twelve pictures, each with a small one, make 120 names.
    for (int c = 1; c <= 5; ++c) {
        const std::string folder = numbered("MakeUp/Applieditem", c, "/");
        for (int n = 1; n <= 12; ++n) {
            names.push_back(numbered(folder, n, ".png"));
            names.push_back(numbered(folder + "Small/", n, ".png"));
        }
    }
    for (int style = 1; style <= 6; ++style) {
        names.push_back(numbered("MakeUp/hairStyle/", style, ".png"));
        // Each style has its own folder of six colours, once for her hair and once for the grid's
        // swatches.
        for (int colour = 1; colour <= 6; ++colour) {
            names.push_back(numbered(numbered("MakeUp/HairColourApply/", style, "/"), colour, ".png"));
            names.push_back(numbered(numbered("HairColorGrid/", style, "/"), colour, ".png"));
        }
    }

    content::names<MakeUpNames>().require();
}

} // namespace gamecontent
