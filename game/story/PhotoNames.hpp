#pragma once

#include "frame/Names.hpp"

// Every node and animation the photo popup looks up.
struct PhotoNames : content::NameTable {
    content::SceneFile popup{*this, "snapShot.csb"};
    content::NodeName picture{popup, "frame/pic"}, save{popup, "frame/save"};
    content::NodeName close{popup, "frame/cross"}, note{popup, "note"};
    content::AnimationName snap{popup, "snap"}, snapOut{popup, "snapOut"};
};
