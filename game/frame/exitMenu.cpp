/*
 * Creates a layer whose init() applies the banner squeeze to the screen passed in, not to itself,
 * and ignores the menu argument.
 */
#include "frame/exitMenu.hpp"

exitMenu* exitMenu::createExitMenu(engine::Menu* menu, engine::Layer* layer) { return create(menu, layer); }

exitMenu* exitMenu::create(engine::Menu* menu, engine::Layer* layer) { return engine::makeNode<exitMenu>(menu, layer); }

bool exitMenu::init(engine::Menu*, engine::Layer* layer) {
    if (!loadAd::init()) return false;
    parentLayer = layer;
    setSceneScale(parentLayer);
    return true;
}
