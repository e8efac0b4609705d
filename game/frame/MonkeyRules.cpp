#include "frame/AppDelegate.hpp"

// What the random player needs to know of this game: where it rests, how a player gets home
// from anywhere, what ends the game, and what the Java host may say.
engine::MonkeyRules AppDelegate::monkeyRules() const {
    engine::MonkeyRules rules;
    rules.restingScreens = {"MainMenu", "GamePlaySceneSelection"};
    // The level-up popup first: while it shows, the scene's own home button is scaled away; so
    // are a scene's controls while the photo of the look is on show, until its cross closes it.
    rules.homeTargets = {"levelUpMenu/home", "frame/cross", "@home.png"};
    rules.untouchable = {"text/yes"};
    const auto message = [](const char* method, const char* id) {
        return std::string("{\"calling_method_name\":\"") + method +
               "\",\"calling_method_params\":{\"bundleid\":\"" + id + "\"}}";
    };
    rules.hostMessages = {message("returnFromUnity", "10"), message("returnFromUnity", "20"),
                          message("returnFromUnity", "30"), message("returnFromBanner", "0"),
                          message("returnFromBanner", "50"), message("returnFromBanner", "100"),
                          message("returnFromSavePhoto", "saved"), message("returnFromSavePhoto", "failed")};
    return rules;
}
