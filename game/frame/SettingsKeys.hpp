/*
 * Gives each key of the settings store one spelling, so that the compiler catches a mistyped
 * constant where a mistyped string would quietly address another entry. The constants are followed
 * by an array of the same pointers, for code that has to go through the whole set. A key added
 * above needs its own line in that array too, since nothing here ties the two together at compile
 * time.
 */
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
// The stored text starts with a capital here while the constant does not. The constant can be
// renamed freely; changing the text would lose the value saved under the old key.
inline constexpr const char* check1 = "Check1";
inline constexpr const char* check2 = "Check2";
inline constexpr const char* check3 = "Check3";
inline constexpr const char* check4 = "Check4";
inline constexpr const char* scaleY = "scaleY";
inline constexpr const char* adData = "adData";
inline constexpr const char* bannerAllowed = "bannerAllowed";
// From here to video33Viewed there are thirteen keys, as many as UnlockFlags has flags.
inline constexpr const char* unityAdLoaded = "unityAdLoaded";
inline constexpr const char* video10Viewed = "video10Viewed";
inline constexpr const char* video20Viewed = "video20Viewed";
inline constexpr const char* video30Viewed = "video30Viewed";
// Reply codes 11-13, 21-23 and 31-33: recorded, never cleared, decide nothing.
inline constexpr const char* video11Viewed = "video11Viewed";
inline constexpr const char* video12Viewed = "video12Viewed";
inline constexpr const char* video13Viewed = "video13Viewed";
inline constexpr const char* video21Viewed = "video21Viewed";
inline constexpr const char* video22Viewed = "video22Viewed";
inline constexpr const char* video23Viewed = "video23Viewed";
inline constexpr const char* video31Viewed = "video31Viewed";
inline constexpr const char* video32Viewed = "video32Viewed";
inline constexpr const char* video33Viewed = "video33Viewed";
// The selection screen builds the name of its circle animation from this number: 0 when nothing is
// stored, and 6 is played as 0.
inline constexpr const char* handPointerPosition = "HandPointerPosition";
inline constexpr const char* isOnMain = "isOnMain";
inline constexpr const char* isAdShowing = "isAdShowing";
inline constexpr const char* isOnLoading = "isOnLoading";
inline constexpr const char* useCase = "useCase";
inline constexpr const char* load = "load";
inline constexpr const char* show = "show";
// Splash writes the text "NULL" to this key, the next one and the three image paths, so their
// reset state is four letters of text, not an empty string or a missing key.
inline constexpr const char* rulesMetaResponce = "rulesMetaResponce";
inline constexpr const char* rulesExitMetaResponce = "rulesExitMetaResponce";
inline constexpr const char* adImagePath = "adImagePath";
inline constexpr const char* exitImagePath = "exitImagePath";
inline constexpr const char* newImagePath = "newImagePath";
// Splash sets this one to true and the three download flags below to false when its screen is
// built.
inline constexpr const char* laodingImages = "laodingImages";
inline constexpr const char* downloadAdImageComplete = "downloadAdImageComplete";
inline constexpr const char* downloadExitImageComplete = "downloadExitImageComplete";
inline constexpr const char* downloadThumbImageComplete = "downloadThumbImageComplete";

// The whole catalogue: nothing else is ever stored.
inline constexpr const char* all[] = {
    touchState,
    soundState,
    effectState,
    firstStart,
    justOnce,
    isAdLoaded,
    firstLoad,
    selectionCheck,
    check1,
    check2,
    check3,
    check4,
    scaleY,
    adData,
    bannerAllowed,
    unityAdLoaded,
    video10Viewed,
    video20Viewed,
    video30Viewed,
    video11Viewed,
    video12Viewed,
    video13Viewed,
    video21Viewed,
    video22Viewed,
    video23Viewed,
    video31Viewed,
    video32Viewed,
    video33Viewed,
    handPointerPosition,
    isOnMain,
    isAdShowing,
    isOnLoading,
    useCase,
    load,
    show,
    rulesMetaResponce,
    rulesExitMetaResponce,
    adImagePath,
    exitImagePath,
    newImagePath,
    laodingImages,
    downloadAdImageComplete,
    downloadExitImageComplete,
    downloadThumbImageComplete,
};

} // namespace keys
