#pragma once

#include "audio/AudioBackend.hpp"
#include "engine/Types.hpp"
#include "platform/InputEvent.hpp"

#include <memory>
#include <string>

struct SDL_Renderer;

namespace engine {
class AppDelegate;
}

namespace engine::platform {

// Hands a link that could not be opened to the game's handler (setLinkFailureHandler).
void linkNotOpened(const std::string& url);

// Where the game runs: the SDL window or the headless runner. The frame loop, the drawing
// code and the script runner are the same for both; only these few things differ.
class Platform {
public:
    virtual ~Platform() = default;

    // Makes the drawing target, `frame` device pixels in size; false (with an error line) when
    // it can't. Afterwards the view's frame size is the target's.
    virtual bool open(Size frame) = 0;
    // Draws the frame; owned by the platform, valid from a successful open on.
    virtual SDL_Renderer* renderer() const = 0;
    // Takes what happened outside since the last call: touches and keys are queued for the
    // next frame; closing the window ends the game, minimising sends the game to the background.
    virtual void pollEvents(InputQueue& input, AppDelegate& delegate) = 0;
    // Called instead of a frame while the game is in the background.
    virtual void idle() = 0;
    // The window draws every frame; headless draws only when a picture is asked for.
    virtual bool drawsEveryFrame() const = 0;
    virtual void present() = 0;
    // Holds until the next frame is due: real time in the window, no wait headless.
    virtual void pace(double interval) = 0;
    // Shows the frame statistics line where the player sees it; empty takes it away.
    virtual void showStats(const std::string& line) = 0;
    // Hands a link (already checked) to the system.
    virtual void openURL(const std::string& url) = 0;
    // Hands a file to the player as a download named `name`; false where there are none.
    virtual bool offerDownload(const std::string& /*file*/, const std::string& /*name*/) { return false; }
    virtual std::unique_ptr<audio::AudioBackend> makeAudio() = 0;
};

} // namespace engine::platform
