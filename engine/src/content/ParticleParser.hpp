#pragma once

#include "content/ParticleDef.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::content {

struct ParticleParse {
    // Empty when the text is not a property list holding a dict.
    std::optional<ParticleDef> def;
    // One line per problem; a bad entry keeps its default.
    std::vector<std::string> problems;
};

// Reads the text of a particle file (an XML property list); trusts nothing in it.
ParticleParse parseParticles(std::string_view text);

} // namespace engine::content
