#pragma once

#include "frame/loadAd.hpp"

namespace engine {
class Menu;
}

// The layer the selection screen and the story scenes add when they enter: it squeezes the
// screen under the banner again and shows nothing.
class exitMenu : public loadAd {
public:
    static exitMenu* createExitMenu(engine::Menu* menu, engine::Layer* layer);
    static exitMenu* create(engine::Menu* menu, engine::Layer* layer);
    bool init(engine::Menu* menu, engine::Layer* layer);
    using loadAd::init;

protected:
    engine::Layer* parentLayer = nullptr; // the screen that added this layer; not owned
};
