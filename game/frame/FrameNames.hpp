#pragma once

#include "frame/Names.hpp"

// Every node the loading screens look up.
struct LoadingNames : content::NameTable {
    content::SceneFile screen{*this, "loadingSc.csb"};
    content::NodeName bar{screen, "LoadingBar_0"}, track{screen, "LoadingBar"};
};
