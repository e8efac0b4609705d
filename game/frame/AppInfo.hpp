#pragma once

#include "engine/AppDescription.hpp"

// The game's names as the engine needs them (program, folders, window, Java helper class).
const engine::AppDescription& heartmendApp();
