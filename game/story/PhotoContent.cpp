/*
 * Appends the photo popup's picture and sounds to the caller's list, then requires its name table.
 */
#include "frame/GameContent.hpp"

#include "story/PhotoNames.hpp"

namespace gamecontent {

void requirePhoto(std::vector<std::string>& names) {
    names.insert(names.end(), {"camera.png", "sounds/camera.mp3", "sounds/completion.mp3", "sounds/save.mp3"});
    content::names<PhotoNames>().require();
}

} // namespace gamecontent
