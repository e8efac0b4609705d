/*
 * Makes a node the size of the visible area, placed by its corner but pivoting about its centre.
 */
#include "engine/Layer.hpp"

#include "engine/Director.hpp"

namespace engine {

Layer* Layer::create() { return makeNode<Layer>(); }

bool Layer::init() {
    setContentSize(Director::instance().visibleSize());
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

} // namespace engine
