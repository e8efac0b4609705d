/*
 * Forwards to MainMenu::createScene, so callers can open the title screen without including its
 * class.
 */
#include "frame/Screens.hpp"

#include "navigation/MainMenu.hpp"

namespace screens {

engine::Scene* mainMenu() { return MainMenu::createScene(); }

} // namespace screens
