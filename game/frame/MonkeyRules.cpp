#include "frame/AppDelegate.hpp"
#include "frame/BannerFit.hpp"

#include <string>

// What the random player needs to know of this game: where it rests, how a player gets home
// from anywhere, what ends the game, and what the Java host may say.
namespace {
constexpr int kDesignHeight = 640;
}

engine::MonkeyRules AppDelegate::monkeyRules() const {
    engine::MonkeyRules rules;
    rules.restingScreens = {"MainMenu", "GamePlaySceneSelection"};
    // The level-up popup first: while it shows, the scene's own home button is scaled away; so
    // are a scene's controls while the photo of the look is on show, until its cross closes it.
    rules.homeTargets = {"levelUpMenu/home", "frame/cross", "@home.png"};
    rules.untouchable = {"text/yes"};
    const auto message = [](const char* method, const char* id) {
        return std::string("{\"calling_method_name\":\"") + method + "\",\"calling_method_params\":{\"bundleid\":\"" +
               id + "\"}}";
    };
    rules.hostMessages = {message("returnFromUnity", "10"), message("returnFromUnity", "20"),
                          message("returnFromUnity", "30")};
    // A host's banners fit its screen: on a screen smaller than the design's they shrink with
    // it (the game refuses one as tall as the screen, which is no fault of the game's).
    const int device = bannerFit(0).deviceHeight;
    for (int height : {0, 50, 100}) {
        if (device > 0 && device < kDesignHeight) height = height * device / kDesignHeight;
        rules.hostMessages.push_back(message("returnFromBanner", std::to_string(height).c_str()));
    }
    for (const char* answer : {"saved", "failed"}) rules.hostMessages.push_back(message("returnFromSavePhoto", answer));
    return rules;
}
