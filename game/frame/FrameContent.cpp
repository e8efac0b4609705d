/*
 * Names the frame's own plain files for the content check and registers the loading screen's
 * nodes. The files go into the caller's list, while the name table goes through its own require
 * call.
 */
#include "frame/GameContent.hpp"

#include "frame/FrameNames.hpp"

namespace gamecontent {

void requireFrame(std::vector<std::string>& names) {
    // Appended at the end, so what other parts have already listed stays.
    names.insert(names.end(),
                 {"black.png", "home.png", "next.png", "frame.png", "camera.png", "soundOn.png", "soundOff.png",
                  "sounds/selection.mp3", "particles/tinyExp.plist", "particles/dressExp.plist",
                  "particles/explosion.plist", "particles/explosion_0.plist", "particles/explosion1.plist",
                  "particles/explosion2.plist", "particles/explosionn.plist", "particles/click_1.plist",
                  "particles/playHeart.plist", "particles/moveParticle.plist", "Adloading/title.plist",
                  "host/banner.png", "host/interstitial.png", "host/video.png", "host/close.png", "host/bar.png",
                  "host/barBack.png", "host/saved.png", "host/noLink.png", "host/notSaved.png", "privacy.html",
                  // the story scenes' step hints
                  "hintHand.png", "hintTarget.png", "hintItem.png", "sounds/chapter-done.mp3"});
    // The names must match those digitPicture builds in DesktopHost.cpp, host/digit0.png to
    // host/digit9.png.
    for (int d = 0; d <= 9; ++d) names.push_back("host/digit" + std::to_string(d) + ".png");
    content::names<LoadingNames>().require();
}

} // namespace gamecontent
