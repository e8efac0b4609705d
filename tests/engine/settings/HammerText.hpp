#pragma once

#include <string>

// The string written beside counter n: long enough to span several database pages, so a torn
// write would show as a text that belongs to no counter.
inline std::string hammerText(int n) {
    std::string text(6000, static_cast<char>('a' + n % 26));
    return text + std::to_string(n);
}
