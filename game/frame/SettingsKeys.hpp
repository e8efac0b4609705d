#pragma once

// Every settings key the game reads or writes. Names are stored as they stand, typos included:
// saved games depend on them.
namespace keys {

inline constexpr const char* touchState = "touchState";
inline constexpr const char* soundState = "soundState";
inline constexpr const char* effectState = "effectState";
inline constexpr const char* firstStart = "firstStart";
inline constexpr const char* justOnce = "justOnce";
inline constexpr const char* isAdLoaded = "isAdLoaded";
inline constexpr const char* firstLoad = "firstLoad";
inline constexpr const char* selectionCheck = "selectionCheck";
inline constexpr const char* check1 = "Check1";
inline constexpr const char* check2 = "Check2";
inline constexpr const char* check3 = "Check3";
inline constexpr const char* check4 = "Check4";
inline constexpr const char* scaleY = "scaleY";
inline constexpr const char* adData = "adData";
inline constexpr const char* bannerAllowed = "bannerAllowed";
inline constexpr const char* unityAdLoaded = "unityAdLoaded";
inline constexpr const char* video10Viewed = "video10Viewed";
inline constexpr const char* video20Viewed = "video20Viewed";
inline constexpr const char* video30Viewed = "video30Viewed";
inline constexpr const char* handPointerPosition = "HandPointerPosition";
inline constexpr const char* isOnMain = "isOnMain";
inline constexpr const char* isAdShowing = "isAdShowing";
inline constexpr const char* isOnLoading = "isOnLoading";
inline constexpr const char* useCase = "useCase";
inline constexpr const char* load = "load";
inline constexpr const char* show = "show";
inline constexpr const char* rulesMetaResponce = "rulesMetaResponce";
inline constexpr const char* rulesExitMetaResponce = "rulesExitMetaResponce";
inline constexpr const char* adImagePath = "adImagePath";
inline constexpr const char* exitImagePath = "exitImagePath";
inline constexpr const char* newImagePath = "newImagePath";
inline constexpr const char* laodingImages = "laodingImages";
inline constexpr const char* downloadAdImageComplete = "downloadAdImageComplete";
inline constexpr const char* downloadExitImageComplete = "downloadExitImageComplete";
inline constexpr const char* downloadThumbImageComplete = "downloadThumbImageComplete";

} // namespace keys
