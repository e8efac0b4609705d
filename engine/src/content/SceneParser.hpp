#pragma once

#include "content/SceneDef.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::content {

struct SceneParse {
    // Empty when the text is not a scene file at all (not JSON, no root, another format).
    std::optional<SceneDef> scene;
    // One line per problem, naming the node or track; bad members are left out of the scene.
    std::vector<std::string> problems;
};

// Reads the text of a scene file; trusts nothing in it.
SceneParse parseScene(std::string_view text);

} // namespace engine::content
