#pragma once

#include "platform/InputMapper.hpp"
#include "platform/Platform.hpp"
#include "platform/UrlOpener.hpp"

#include <SDL_events.h>

#include <cstdint>

struct SDL_Window;

namespace engine::platform {

// A resizable SDL window; the design area is stretched over all of it. Frames come at the
// game's interval in real time, each advancing the clock by exactly that interval.
class SdlWindowPlatform : public Platform {
public:
    SdlWindowPlatform() { urls_.onFailure = linkNotOpened; }
    ~SdlWindowPlatform() override;
    SdlWindowPlatform(const SdlWindowPlatform&) = delete;
    SdlWindowPlatform& operator=(const SdlWindowPlatform&) = delete;

    bool open(Size frame) override;
    SDL_Renderer* renderer() const override { return renderer_; }
    void pollEvents(InputQueue& input, AppDelegate& delegate) override;
    void idle() override;
    bool drawsEveryFrame() const override { return true; }
    void present() override;
    void pace(double interval) override;
    // In the window's title bar, after the game's title.
    void showStats(const std::string& line) override;
    void openURL(const std::string& url) override { urls_.open(url); }
    std::unique_ptr<audio::AudioBackend> makeAudio() override;

    SDL_Window* window() const { return window_; }
    // One SDL event as the window handles it (pollEvents feeds each one through here).
    void handle(const SDL_Event& event, InputQueue& input, AppDelegate& delegate);

protected:
    void goBackground(AppDelegate& delegate);
    void goForeground(AppDelegate& delegate);
    // SDL_WindowFlags the window is opened with beside SDL_WINDOW_RESIZABLE.
    std::uint32_t extraWindowFlags_ = 0;

private:
    void handleWindowEvent(const SDL_WindowEvent& event, AppDelegate& delegate);
    void toggleFullScreen();
    // The view follows the drawable's size.
    void updateFrameSize();
    Vec2 pixelsPerUnit() const;

    SDL_Window* window_ = nullptr;     // owned
    SDL_Renderer* renderer_ = nullptr; // owned
    bool videoStarted_ = false;
    bool background_ = false;
    InputMapper input_;
    UrlOpener urls_;
    std::uint64_t nextFrame_ = 0; // performance-counter ticks
    struct {
        int width = 0, height = 0;
    } windowed_; // the window's size before it went full screen
};

} // namespace engine::platform
