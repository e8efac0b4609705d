/*
 * Collects the classroom's sounds, particle files and heart pictures in the caller's list, then
 * has the scene's name table require its own entries.
 */
#include "frame/GameContent.hpp"

#include "scenes/classroom/ClassRoomNames.hpp"

namespace gamecontent {
namespace {

using Names = std::vector<std::string>;

// Both ends count: "heartColor/", 1, 6 and ".png" give heartColor/1.png to heartColor/6.png.
Names numbered(const std::string& prefix, int from, int to, const std::string& suffix = "") {
    Names out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i).append(suffix));
    return out;
}

// Keeps the order of the parts and any duplicates; an empty part adds nothing.
Names join(std::initializer_list<Names> parts) {
    Names out;
    for (const Names& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

void requireClassRoom(std::vector<std::string>& names) {
    names.insert(names.end(),
                 {"sounds/startSP.mp3", "sounds/selection.mp3", "sounds/put-books.mp3", "sounds/key-sound.mp3",
                  "sounds/PencilSounds.mp3", "sounds/paint-brush.mp3", "sounds/seleapp1.mp3",
                  "sounds/classroompopups1.mp3", "sounds/classroompopups2.mp3", "sounds/classroompopups3.mp3",
                  "particles/explosion2.plist", "particles/tinyExp.plist", "particles/dressExp.plist"});
    Names more = join({numbered("sounds/classroomExp/", 0, 4, ".mp3"), numbered("heartColor/", 1, 6, ".png")});
    // Appended at the end, so names the caller already had stay in place.
    names.insert(names.end(), more.begin(), more.end());

    content::names<ClassRoomNames>().require();
}

} // namespace gamecontent
