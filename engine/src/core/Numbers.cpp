/*
 * Reads a double from a character range, through std::from_chars where the library has it and
 * otherwise through strtod held to the same grammar.
 */
#include "core/Numbers.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine::core {

std::from_chars_result parseDoubleWithStrtod(const char* first, const char* last, double& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const bool digits = p != last && ((*p >= '0' && *p <= '9') || *p == '.');
    const bool word = p != last && (*p == 'i' || *p == 'I' || *p == 'n' || *p == 'N');
    // Turns away what strtod would accept by itself, such as a leading blank or '+'.
    if (!digits && !word) return {first, std::errc::invalid_argument};
    // strtod wants a terminated string and would read hex: hand it only what from_chars reads.
    std::string text(first, last);
    // Cuts "0x1F" to "0" and "-0x1F" to "-0".
    if (digits && p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) text.resize(std::size_t(p - first) + 1);
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // ERANGE with a finite, nonzero result is a very small number that was still read, so it is
    // accepted. On an error value is left untouched.
    if (errno == ERANGE && (std::isinf(v) || v == 0.0)) return {stop, std::errc::result_out_of_range};
    value = v;
    return {stop, std::errc()};
}

std::from_chars_result parseDouble(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::from_chars(first, last, value);
#else
    return parseDoubleWithStrtod(first, last, value);
#endif
}

} // namespace engine::core
