#include "content/JsonValues.hpp"

#include <climits>
#include <cmath>

namespace engine::content {

bool readNumber(const json_t* value, float& out) {
    if (!json_is_number(value)) return false;
    const double d = json_number_value(value);
    // Beyond float range a value turns infinite and poisons every transform it reaches. The
    // limit is checked on the float kept, so that a value written back out reads in again.
    if (!std::isfinite(d) || std::fabs(d) > 1e31) return false;
    const float f = float(d);
    if (std::fabs(f) > 1e30f) return false;
    out = f;
    return true;
}

bool readInt(const json_t* value, int& out) {
    if (json_is_integer(value)) {
        const json_int_t i = json_integer_value(value);
        if (i < INT_MIN || i > INT_MAX) return false;
        out = int(i);
        return true;
    }
    if (json_is_real(value)) {
        const double d = json_real_value(value);
        if (!std::isfinite(d) || d != std::floor(d) || d < INT_MIN || d > INT_MAX) return false;
        out = int(d);
        return true;
    }
    return false;
}

bool readPair(const json_t* value, float& x, float& y) {
    if (!json_is_array(value) || json_array_size(value) != 2) return false;
    float a = 0, b = 0;
    if (!readNumber(json_array_get(value, 0), a) || !readNumber(json_array_get(value, 1), b)) return false;
    x = a;
    y = b;
    return true;
}

bool readColor(const json_t* value, Color3B& out) {
    if (!json_is_array(value) || json_array_size(value) != 3) return false;
    int c[3];
    for (std::size_t i = 0; i < 3; ++i)
        if (!readInt(json_array_get(value, i), c[i]) || c[i] < 0 || c[i] > 255) return false;
    out = {std::uint8_t(c[0]), std::uint8_t(c[1]), std::uint8_t(c[2])};
    return true;
}

} // namespace engine::content
