/*
 * Gathers what the navigation screens need: sound paths go into the caller's list, and four name
 * tables each get a require() call.
 */
#include "frame/GameContent.hpp"

#include "navigation/NavigationNames.hpp"
#include "overlay/OverlayNames.hpp"

namespace gamecontent {

void requireNavigation(std::vector<std::string>& names) {
    // Both welcome paths belong here, since MainMenu plays each.
    names.insert(names.end(), {"bg.mp3", "sounds/welcome.mp3", "welcome.mp3", "sounds/when-sparkles-drop.mp3",
                               "sounds/congratulation.mp3", "sounds/bg.mp3"});
    content::names<MainMenuNames>().require();
    content::names<SelectionNames>().require();
    content::names<LevelUpNames>().require();
    content::names<OverlayNames>().require();
}

} // namespace gamecontent
