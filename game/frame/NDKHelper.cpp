#include "frame/NDKHelper.hpp"

#include "frame/BannerFit.hpp"
#include "frame/BridgeCodec.hpp"
#include "frame/SettingsKeys.hpp"

#include "engine/Director.hpp"
#include "engine/Host.hpp"
#include "engine/Log.hpp"
#include "engine/Settings.hpp"

#include <jansson.h>

#include <charconv>
#include <climits>
#include <optional>
#include <string_view>

std::vector<NDKCallbackNode> NDKHelper::selectorList;

namespace {

// The leading decimal digits of the text; no digits read as 0. A number too large for an int
// is no code and no banner height: nothing.
std::optional<int> leadingNumber(const char* text) {
    // Wider than int, so the limit is tested before anything can overflow: "2147483648" gives
    // nothing, while "50px" reads as 50.
    long long value = 0;
    for (const char* p = text; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > INT_MAX) return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<int> bundleId(json_t* params) {
    json_t* id = json_is_object(params) ? json_object_get(params, "bundleid") : nullptr;
    // Also catches missing parameters and a missing member, since json_is_string is false for
    // null.
    if (!json_is_string(id)) return std::nullopt;
    return leadingNumber(json_string_value(id));
}

// Tens and units must each be in range: 10 to 13, 20 to 23 and 30 to 33 pass, while 14 fails on
// its units.
bool isVideoCode(int code) {
    int chapter = code / 10, variant = code % 10;
    return code >= 10 && code <= 33 && chapter >= 1 && chapter <= 3 && variant <= 3;
}

void handleRewardedVideo(json_t* params) {
    auto code = bundleId(params);
    if (!code) return;
    engine::log("returnFromUnity %d", *code);
    auto& settings = engine::Settings::instance();
    // 0 and 5 switch the loaded flag on and off; a video code such as 12 sets video12Viewed; other
    // codes change nothing.
    if (*code == 0) {
        settings.setBool(keys::unityAdLoaded, true);
    } else if (*code == 5) {
        settings.setBool(keys::unityAdLoaded, false);
    } else if (isVideoCode(*code)) {
        settings.setBool("video" + std::to_string(*code) + "Viewed", true);
    }
}

// A banner height is a whole decimal number of device pixels and nothing else: a sign, a
// fraction, an exponent or trailing text would make it another height than the host meant.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

void handleBanner(json_t* params) {
    json_t* id = json_is_object(params) ? json_object_get(params, "bundleid") : nullptr;
    if (!json_is_string(id)) return;
    const std::string_view text(json_string_value(id), json_string_length(id));
    auto height = wholeNumber(text);
    const BannerFit fit = bannerFit(height.value_or(-1));
    if (!height || !fit.fits) {
        // The last good height stays.
        if (height)
            engine::logError("banner height %d refused: a banner takes only a part of the device's %d pixels", *height,
                             fit.deviceHeight);
        else
            engine::logError("banner height '%s' refused: not a whole number of pixels from 0 to %d",
                             engine::excerpt(text).c_str(), fit.deviceHeight > 0 ? fit.deviceHeight - 1 : INT_MAX);
        return;
    }
    auto& settings = engine::Settings::instance();
    settings.setInt(keys::adData, *height);
    settings.setBool(keys::scaleY, true);
    engine::log("banner height %d, device height %d, scale %f", *height, fit.deviceHeight, fit.scale);
    SendMessageWithParams("hideAd", nullptr);
}

} // namespace

void NDKHelper::AddSelector(const std::string& group, const std::string& name, NDKSelector selector,
                            engine::Node* target) {
    // No check for duplicates: registering the same name twice keeps both entries.
    selectorList.emplace_back(group, name, std::move(selector), target);
}

void NDKHelper::RemoveSelectorsInGroup(const std::string& group) {
    // Removal swaps the last entry in, so the order of the rest is not kept.
    for (std::size_t i = 0; i < selectorList.size();) {
        if (selectorList[i].getGroup() == group) {
            // The index stays put, because the entry moved in has not been tested yet. Removing A
            // from A, B, A moves the last A to the front, then B, and leaves B. The test avoids
            // moving an entry onto itself.
            if (i + 1 != selectorList.size()) selectorList[i] = std::move(selectorList.back());
            selectorList.pop_back();
        } else {
            ++i;
        }
    }
}

json_t* NDKHelper::GetJsonFromObject(const BridgeValue* value) { return bridge::toJson(value); }

void NDKHelper::HandleMessage(json_t* name, json_t* params) {
    if (!json_is_string(name)) return;
    std::string method = json_string_value(name);
    if (method == "returnFromUnity") {
        handleRewardedVideo(params);
        return;
    }
    engine::log("in helper");
    if (method == "returnFromBanner") {
        handleBanner(params);
        return;
    }
    // An answer a screen waits for (the photo's save): its "bundleid" goes to whoever asked.
    json_t* id = json_is_object(params) ? json_object_get(params, "bundleid") : nullptr;
    const std::string answer = json_is_string(id) ? json_string_value(id) : "";
    std::vector<NDKCallbackNode> waiting;
    for (const NDKCallbackNode& n : selectorList)
        if (n.getName() == method) waiting.push_back(n);
    // Copied: a selector may remove itself (and others) while it runs.
    for (const NDKCallbackNode& n : waiting)
        if (n.getSelector()) n.getSelector()(n.getTarget(), const_cast<std::string*>(&answer));
}

std::string EncodeBridgeMessage(const std::string& name, const BridgeValue* params) {
    return bridge::encode(name, params);
}

void SendMessageWithParams(const std::string& name, const BridgeValue* params) {
    if (name.empty()) return;
    std::string text = EncodeBridgeMessage(name, params);
    // An empty text means the message could not be encoded; nothing is sent.
    if (text.empty()) return;
    engine::host::send(text);
}

void CPPNativeCallHandler(const std::string& text) {
    int line = 0;
    std::string error;
    std::optional<bridge::Incoming> message = bridge::decode(text, &line, &error);
    if (!message) {
        engine::logError("error: on line %d: %s", line, error.c_str());
        return;
    }
    // Both pointers lead into the document that message owns, so they are good only until this
    // function returns.
    NDKHelper::HandleMessage(message->name(), message->params());
}

void InstallBridge() { engine::host::setReceiver(CPPNativeCallHandler); }
