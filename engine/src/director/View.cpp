/*
 * Sets a view's design resolution, keeping the old one when either side is zero, negative or NaN.
 */
#include "engine/Director.hpp"
#include "engine/Log.hpp"

namespace engine {

void View::setDesignResolution(Size design, ResolutionPolicy) {
    if (!(design.width > 0.f) || !(design.height > 0.f)) {
        logError("design resolution %gx%g ignored: it must be positive", double(design.width), double(design.height));
        return;
    }
    design_ = design;
}

} // namespace engine
