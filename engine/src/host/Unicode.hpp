#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::host {

// Bridge texts are UTF-8 on our side and UTF-16 on the Java side. Both conversions are strict:
// malformed input (overlong forms, surrogates encoded in UTF-8, code points past U+10FFFF,
// truncated sequences, unpaired UTF-16 surrogates) gives nullopt instead of a guess.

std::optional<std::u16string> utf8ToUtf16(std::string_view text);
std::optional<std::string> utf16ToUtf8(std::u16string_view text);

// True when every byte is in 0x01..0x7F: such text is the same in standard and modified UTF-8.
bool isPlainAscii(std::string_view text);

} // namespace engine::host
