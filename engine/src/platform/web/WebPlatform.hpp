#pragma once

#include "platform/FrameLoop.hpp"
#include "platform/SdlWindowPlatform.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::platform {

// The window in a browser page: SDL draws on the page's canvas, which the page fits to the
// browser's window. The browser calls the frames (its frame callback, usually 60 a second) and
// the game's frames are run from it at the game's own interval. A hidden tab (or the page's turn-your-phone screen) is
// the background, the browser's back (a phone's back gesture) is the back key, the writable folder is copied to the
// browser's lasting storage after each write.
class WebPlatform final : public SdlWindowPlatform {
public:
    // Names the page's hooks and entries after the game.
    WebPlatform();
    ~WebPlatform() override = default;

    bool open(Size frame) override;
    void pollEvents(InputQueue& input, AppDelegate& delegate) override;
    // The browser paces the frames: waiting in here would only stall the page.
    void idle() override {}
    void pace(double) override {}
    void present() override;
    // In the page's title.
    void showStats(const std::string& line) override;
    // A new tab; a store link goes to the store's web page.
    void openURL(const std::string& url) override;
    bool offerDownload(const std::string& file, const std::string& name) override;

    // Hands the frames to the browser's frame callback, for as long as the page lives.
    static void runFrames(std::unique_ptr<FrameLoop> frames);

    // From the page.
    // Hidden, or in portrait behind the page's turn-your-phone screen: the background.
    void awayChanged(bool away);
    void backPressed() { ++backs_; }
    // The browser's frame callback: runs the game frames that are due.
    void tickNow();

private:
    // Copies the writable folder to the browser's lasting storage.
    void syncFiles();

    const std::string syncHook_, frameShownHook_, endedHook_;
    std::unique_ptr<FrameLoop> frames_;
    int backs_ = 0;            // back presses from the page not yet delivered
    std::uint64_t synced_ = 0; // writes already copied to lasting storage
    double last_ = -1.0;       // browser time of the previous callback, in ms
    double owed_ = 0.0;        // game time the frames run so far are behind, in s
};

} // namespace engine::platform
