#include "frame/GameContent.hpp"

#include "engine/ContentCheck.hpp"

namespace gamecontent {

void requireNavigation(std::vector<std::string>& names) {
    using engine::content::require;
    names.insert(names.end(), {"bg.mp3", "sounds/welcome.mp3", "welcome.mp3", "sounds/when-sparkles-drop.mp3",
                               "sounds/congratulation.mp3", "sounds/bg.mp3"});
    require("mainMenu.csb", {"playBtn", "moreFun", "title", "Girl1", "Girl2"}, {"mainAni"});
    require("MainplayBtn.csb", {}, {"inComing", "ani", "outGoing"});
    require("MainmoreFun.csb", {}, {"inComing", "ani"});
    require("Maintitle.csb", {}, {"inComing", "ani"});
    require("MainGirl1.csb", {}, {"Breathing", "MainAni0"});
    require("MainGirl2.csb", {}, {"Breathing", "MainAni0"});
    require("mainAd.csb", {"privacyBtn", "modal/cross", "modal/link", "modal/btnOk", "ad/cross", "newImg/newAppImages"},
            {"policyInComing", "policyOutGoing"});
    require("exitMenu.csb", {"text/Sprite_1", "text/yes", "text/no"}, {"exitIn", "exitOut"});
    require("selection.csb", {"ButtonBg"}, {"CloudMove", "TextAnio"});
    std::vector<std::string> boards = {"lock", "lock1", "lock2"};
    for (int i = 1; i <= 7; ++i) boards.push_back("board" + std::to_string(i));
    std::vector<std::string> circles = {"ButtonAni"};
    for (int i = 0; i <= 5; ++i) circles.push_back("circle" + std::to_string(i));
    require("selectionButton.csb", boards, circles);
    require("levelUpMenu.csb",
            {"home", "next_btn", "replay", "capture", "popup/Text", "popup/Text1", "heart0", "heart1", "star"},
            {"ToyRewardGiven", "TextAni"});
}

} // namespace gamecontent
