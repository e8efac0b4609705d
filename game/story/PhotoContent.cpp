#include "frame/GameContent.hpp"

#include "engine/ContentCheck.hpp"

namespace gamecontent {

void requirePhoto(std::vector<std::string>& names) {
    names.insert(names.end(), {"camera.png", "sounds/camera.mp3", "sounds/completion.mp3", "sounds/save.mp3"});
    engine::content::require("snapShot.csb", {"frame", "frame/pic", "frame/save", "frame/cross", "note"},
                             {"snap", "snapOut"});
}

} // namespace gamecontent
