#pragma once

#include "platform/Platform.hpp"

struct SDL_Surface;

namespace engine::platform {

// No window and no sound: a software renderer on a surface of the frame's size, so pictures
// come out as the window would show them; the clock is virtual and nothing waits.
class HeadlessPlatform final : public Platform {
public:
    HeadlessPlatform() = default;
    ~HeadlessPlatform() override;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    bool open(Size frame) override;
    SDL_Renderer* renderer() const override { return renderer_; }
    void pollEvents(InputQueue&, AppDelegate&) override {}
    void idle() override {}
    bool drawsEveryFrame() const override { return false; }
    void present() override {}
    void pace(double) override {}
    // Headless, statistics go only to the trace and the log.
    void showStats(const std::string&) override {}
    // Headless, a link only shows in the trace.
    void openURL(const std::string&) override {}
    std::unique_ptr<audio::AudioBackend> makeAudio() override;

private:
    SDL_Surface* surface_ = nullptr;   // owned
    SDL_Renderer* renderer_ = nullptr; // owned, draws into surface_
};

} // namespace engine::platform
