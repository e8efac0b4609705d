#include "frame/GameContent.hpp"

#include "engine/ContentCheck.hpp"

namespace gamecontent {
namespace {

using Names = std::vector<std::string>;

Names numbered(const std::string& prefix, int from, int to, const std::string& suffix = "") {
    Names out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i).append(suffix));
    return out;
}

Names join(std::initializer_list<Names> parts) {
    Names out;
    for (const Names& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

void requireClassRoom(std::vector<std::string>& names) {
    using engine::content::require;
    names.insert(names.end(),
                 {"sounds/startSP.mp3", "sounds/selection.mp3", "sounds/put-books.mp3", "sounds/key-sound.mp3",
                  "sounds/PencilSounds.mp3", "sounds/paint-brush.mp3", "sounds/seleapp1.mp3",
                  "sounds/classroompopups1.mp3", "sounds/classroompopups2.mp3", "sounds/classroompopups3.mp3",
                  "particles/explosion2.plist", "particles/tinyExp.plist", "particles/dressExp.plist"});
    Names more = join({numbered("sounds/classroomExp/", 0, 4, ".mp3"), numbered("heartColor/", 1, 6, ".png")});
    names.insert(names.end(), more.begin(), more.end());

    require("classRoom.csb",
            join({{"BackBg", "BackBg/Girl", "BackBg/Boy", "BackBg/Boy1", "BackBg/bukka", "cabinetBg", "KeyBg",
                   "KeyBg/keyitem0", "KeyBg/keyShadow", "KeyBg/keyShadow1", "heartMaking", "heartMaking/heart",
                   "heartMaking/colourGrid", "heartMaking/donebtn", "heartMaking/colourGrid/gridbtn1",
                   "heartMaking/colourGrid/gridbtn2", "cardmakingBg", "GirfBg"},
                  numbered("btn", 0, 4),
                  numbered("cabinetBg/btn", 0, 2),
                  numbered("cabinetBg/itemshadow", 0, 2),
                  numbered("heartMaking/btn", 0, 2),
                  numbered("heartMaking/colourGrid/style", 0, 5),
                  numbered("cardmakingBg/btn", 0, 3),
                  numbered("cardmakingBg/shadow", 0, 2),
                  numbered("GirfBg/btn", 0, 3),
                  numbered("GirfBg/shadow", 0, 3)}),
            join({{"ButtonCome", "BoxmoveonDown"}, numbered("btnAni", 0, 4), numbered("btnEmpty", 0, 4)}));
    require("classroomBack.csb", {"Girl", "Boy", "Boy1", "bukka"},
            {"BackAni", "PopupCome0", "PopupCome1", "PopupCome4", "Popupout0", "Popupout1", "Popupout4", "BoyOutFrom"});
    require("classroomgirl.csb", {},
            {"Breathing", "verseThrownAni", "Popup", "liping", "Popupout", "ExpressionAni", "ExpressionAni1"});
    require("classroomboy1.csb", {}, {"Breathing", "verseThrownAni"});
    require("classroomboy2.csb", {}, {"Breathing", "ExpressionAni", "ExpressionAni1"});
    require("classroomcabinet.csb", {},
            join({numbered("itemAni", 0, 2), numbered("itemEmpty", 0, 2), numbered("itemDrop", 0, 2), {"DoorClose"}}));
    require("classroomKey.csb", {}, {"itemAni0", "itemAni1", "itemEmpty00", "KeyDropAndWorking", "LockWorking"});
    require("classroomheartMaking.csb", {},
            join({numbered("btnAni", 0, 2),
                  numbered("Drawline", 0, 3),
                  {"btnEmpty0", "PenMoveonbtn", "gridCome", "GridOut"}}));
    require("classroomcardMaking.csb", {},
            join({numbered("btnAni", 0, 2),
                  numbered("btnEmpty", 0, 2),
                  numbered("Drop", 0, 2),
                  numbered("itemAni", 1, 3),
                  {"PenWorking"}}));
    require("classroomgiftMaking.csb", {},
            join({numbered("btnAni", 0, 3), numbered("btnEmpty", 0, 3), numbered("Drop", 0, 3), {"CapApply"}}));
}

} // namespace gamecontent
