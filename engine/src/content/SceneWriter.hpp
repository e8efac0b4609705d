#pragma once

#include "content/SceneDef.hpp"

#include <string>

namespace engine::content {

// The text of a scene file holding `scene`; only the members it has are written, so reading
// the text back gives the same scene.
std::string writeScene(const SceneDef& scene);

} // namespace engine::content
