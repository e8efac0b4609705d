#pragma once

#include "engine/Types.hpp"

#include <string>

namespace engine {
class Node;
class ProgressBar;
class Sprite;
} // namespace engine

// Plays the phone host's part in the desktop window, behind the same messages: a sample
// banner, sample interstitials, sample rewarded videos, and saving photos to the pictures
// folder (frame/Photos). Everything it shows is marked as a sample. It reads and writes the
// messages with the game's own codec (frame/BridgeCodec).
class DesktopHost {
public:
    // Installs the host for this run (window only).
    static void install();
    static void uninstall();
    // Called as the overlay goes: the host cannot outlive what it draws on.
    static void dropWith(const engine::Node* root);
    static DesktopHost* instance();

    void receive(const std::string& text);
    // A touch that starts while a full-screen sample is up belongs to it.
    bool touchBegan(engine::Vec2 worldPoint);
    bool isShowingFullScreen() const;
    // Touches that start this soon after a full-screen sample closed still go to it.
    static constexpr double kQuietAfterClose = 0.6;

    // Where the last photo went, empty when none was saved.
    const std::string& lastSavedPhoto() const { return lastPhoto_; }

private:
    DesktopHost();
    void build();
    void answer(const std::string& name, const std::string& bundleId);
    void showBanner(bool show);
    // A tenth of the window's height now, in device pixels.
    static int bannerHeightNow();
    void showInterstitial();
    void playVideo(int code);
    void closeFullScreen(bool watched);
    void tickVideo();
    void savePhoto();
    // A short line for a moment, centred at height y (design points).
    void showToast(const char* picture, float y);

    engine::Node* root_ = nullptr; // the director's overlay
    engine::Sprite* banner_ = nullptr;
    engine::Sprite* interstitial_ = nullptr;
    engine::Sprite* video_ = nullptr;
    engine::ProgressBar* videoBar_ = nullptr;
    engine::Sprite* videoDigit_ = nullptr;
    engine::Sprite* close_ = nullptr;
    engine::Sprite* toast_ = nullptr;
    int videoCode_ = 0;
    double videoStartedAt_ = 0.0; // game time
    bool shownToEnd_ = false;     // the last frame drawn showed the countdown at 0
    double quietUntil_ = -1.0;    // game time until which touches still belong to the host
    int bannerHeight_ = 0;        // device pixels, as answered to the game
    bool bannerLoaded_ = false;
    std::string lastPhoto_;
};
