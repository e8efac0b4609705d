/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. Towards UTF-16, decodeOne
 * checks and reads each sequence, and values past 16 bits are split into a surrogate pair; the
 * other way, pairs are joined before appendUtf8 writes the bytes. The first malformed unit ends
 * the conversion with nullopt, so no partial text gets out.
 */
#include "host/Unicode.hpp"

namespace engine::host {
namespace {

struct Lead {
    int length;        // bytes in the whole sequence; 0 when the byte cannot start one
    char32_t bits;     // payload of the lead byte
    char32_t smallest; // below this the sequence is an overlong form
};

Lead readLead(unsigned char b) {
    if (b < 0x80) return {1, b, 0};
    if ((b & 0xE0) == 0xC0) return {2, char32_t(b & 0x1F), 0x80};
    if ((b & 0xF0) == 0xE0) return {3, char32_t(b & 0x0F), 0x800};
    if ((b & 0xF8) == 0xF0) return {4, char32_t(b & 0x07), 0x10000};
    return {0, 0, 0};
}

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Decodes the sequence at `at`, moving `at` past it; nullopt when it is malformed.
std::optional<char32_t> decodeOne(std::string_view text, std::size_t& at) {
    const Lead lead = readLead(static_cast<unsigned char>(text[at]));
    // The caller keeps `at` below the size, so the subtraction can't wrap, and a cut-off sequence
    // is refused before the loop could read past the end.
    if (lead.length == 0 || text.size() - at < std::size_t(lead.length)) return std::nullopt;
    char32_t c = lead.bits;
    for (int i = 1; i < lead.length; ++i) {
        const auto b = static_cast<unsigned char>(text[at + i]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    // Needs the finished value: C0 80 decodes to 0, below 0x80, so it is overlong; F4 90 80 80
    // gives 0x110000, past the last code point.
    if (c < lead.smallest || c > 0x10FFFF || isSurrogate(c)) return std::nullopt;
    at += lead.length;
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

std::optional<std::u16string> utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for the whole result: no sequence gives more units than it has bytes.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> c = decodeOne(text, at);
        if (!c) return std::nullopt;
        if (*c < 0x10000) {
            out += char16_t(*c);
        } else {
            // U+1F600 leaves v = 0xF600, written as D83D DE00.
            const char32_t v = *c - 0x10000;
            out += char16_t(0xD800 + (v >> 10));
            out += char16_t(0xDC00 + (v & 0x3FF));
        }
    }
    return out;
}

std::optional<std::string> utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u < 0xD800 || u > 0xDFFF) {
            appendUtf8(out, u);
            continue;
        }
        const bool high = u <= 0xDBFF;
        // The end test must come before text[i + 1] is read.
        if (!high || i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return std::nullopt;
        appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
        ++i;
    }
    return out;
}

// NUL is excluded because modified UTF-8 writes it as C0 80; empty text passes.
bool isPlainAscii(std::string_view text) {
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == 0 || b >= 0x80) return false;
    }
    return true;
}

} // namespace engine::host
