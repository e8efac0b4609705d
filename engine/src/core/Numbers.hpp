#pragma once

#include <charconv>
#include <string_view>

namespace engine::core {

// std::from_chars for a double, where the standard library has one, else the same grammar
// read with strtod: a decimal or exponent form with an optional '-', or inf / nan, no leading
// blank or '+', no hex (that reads as its leading 0). Points `end` past what was read.
std::from_chars_result parseDouble(const char* first, const char* last, double& value);
// The strtod route on its own, for builds that have both.
std::from_chars_result parseDoubleWithStrtod(const char* first, const char* last, double& value);

} // namespace engine::core
