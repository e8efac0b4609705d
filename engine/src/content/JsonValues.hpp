#pragma once

#include "engine/Types.hpp"

#include <jansson.h>

#include <memory>

namespace engine::content {

struct JsonDecref {
    void operator()(json_t* json) const { json_decref(json); }
};
using JsonPtr = std::unique_ptr<json_t, JsonDecref>;

// Typed reads of JSON values; false (and `out` untouched) when the value does not fit.
bool readNumber(const json_t* value, float& out);
// An integer, or a real with no fraction, within the range of int.
bool readInt(const json_t* value, int& out);
bool readPair(const json_t* value, float& x, float& y);
// [r, g, b] of integers 0..255.
bool readColor(const json_t* value, Color3B& out);

} // namespace engine::content
