/*
 * Collects the requirements of each part in one list, then has the engine check them and passes
 * its result on.
 */
#include "frame/GameContent.hpp"

#include "engine/ContentCheck.hpp"

namespace gamecontent {

int check() {
    std::vector<std::string> names;
    requireFrame(names);
    requireNavigation(names);
    requireBreakUp(names);
    requireMakeUp(names);
    requireHotel(names);
    requireClassRoom(names);
    requireDressUp(names);
    requirePhoto(names);
    requireSpa(names);
    return engine::checkContent(names);
}

} // namespace gamecontent
