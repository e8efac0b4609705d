#include "frame/UnlockFlags.hpp"

#include "engine/Settings.hpp"

namespace {
constexpr const char* kKeys[UnlockFlags::Count] = {
    "unityAdLoaded", "video10Viewed", "video20Viewed", "video30Viewed", "video11Viewed",
    "video21Viewed", "video31Viewed", "video12Viewed", "video22Viewed", "video32Viewed",
    "video13Viewed", "video23Viewed", "video33Viewed",
};
}

void UnlockFlags::collect() {
    auto& settings = engine::Settings::instance();
    for (int i = 0; i < Count; ++i) flags[i] = settings.getBool(kKeys[i], false);
}
