#pragma once

#include "engine/Node.hpp"

namespace engine {

// A full-screen node: the size of the design area, placed by its bottom-left corner,
// scaled and rotated about its anchor (the centre until changed).
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

} // namespace engine
