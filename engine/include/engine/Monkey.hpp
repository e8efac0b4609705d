#pragma once

#include <string>
#include <vector>

namespace engine {

// What the random player (`--monkey SEED`) needs to know of a game.
struct MonkeyRules {
    // Screens (as the trace names them) where the game is at rest; every check must end on one.
    std::vector<std::string> restingScreens;
    // What leads home, tried in this order: node paths, or picture files (ending in ".png")
    // of the sprites that show them. Only what is visible and not scaled away is touched.
    std::vector<std::string> homeTargets;
    // Node paths the player never touches (the one that ends the game).
    std::vector<std::string> untouchable;
    // Messages the host may send, as the bridge hands them over.
    std::vector<std::string> hostMessages;
    // Game seconds a check may take to reach rest.
    double restWithin = 20;
};

} // namespace engine
