/*
 * Copies the stored unlock flags into the array in one pass.
 */
#include "frame/UnlockFlags.hpp"

#include "frame/SettingsKeys.hpp"

#include "engine/Settings.hpp"

namespace {
// Must follow the order of UnlockFlags::Index; a missing entry would still compile and leave a
// null key.
constexpr const char* kKeys[UnlockFlags::Count] = {
    keys::unityAdLoaded, keys::video10Viewed, keys::video20Viewed, keys::video30Viewed, keys::video11Viewed,
    keys::video21Viewed, keys::video31Viewed, keys::video12Viewed, keys::video22Viewed, keys::video32Viewed,
    keys::video13Viewed, keys::video23Viewed, keys::video33Viewed,
};
}

void UnlockFlags::collect() {
    auto& settings = engine::Settings::instance();
    for (int i = 0; i < Count; ++i) flags[i] = settings.getBool(kKeys[i], false);
}
