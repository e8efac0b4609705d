/*
 * Checks strict conversion between UTF-8 and UTF-16 in both directions, and the test for plain
 * ASCII. Two tables hold inputs with the expected result, where an empty optional means the
 * converter must refuse the input. The UTF-8 table also feeds the round trip, which skips its
 * refused rows.
 */
#include "host/Unicode.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::host::isPlainAscii;
using engine::host::utf16ToUtf8;
using engine::host::utf8ToUtf16;

namespace {

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::optional<std::u16string> utf16; // nullopt: must be refused
};

// Rows with a NUL pass an explicit length, since a plain literal would end at the first zero. In
// truncatedBeforeAscii the literal is split because a hex escape would otherwise take in the
// following "a" as another digit.
const Utf8Case kUtf8Cases[] = {
    {"ascii", "{\"a\":1}", u"{\"a\":1}"},
    {"empty", "", u""},
    {"nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"twoBytes", "caf\xC3\xA9", u"caf\u00e9"},
    {"threeBytes", "\xE2\x82\xAC", u"\u20ac"},
    {"lastBeforeSurrogates", "\xED\x9F\xBF", u"\ud7ff"},
    {"fourBytes", "\xF0\x9F\x98\x80", u"\U0001F600"},
    {"highest", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    {"overlongTwo", "\xC0\xAF", std::nullopt},
    {"overlongC1", "\xC1\xBF", std::nullopt},
    {"overlongThree", "\xE0\x80\xAF", std::nullopt},
    {"overlongFour", "\xF0\x8F\xBF\xBF", std::nullopt},
    {"surrogateHigh", "\xED\xA0\x80", std::nullopt},
    {"surrogateLow", "\xED\xBF\xBF", std::nullopt},
    {"pastHighest", "\xF4\x90\x80\x80", std::nullopt},
    {"fiveByteLead", "\xF8\x88\x80\x80\x80", std::nullopt},
    {"loneContinuation", "\x80", std::nullopt},
    {"truncatedAtEnd", "ok\xE2\x82", std::nullopt},
    {"truncatedBeforeAscii",
     "\xE2\x82"
     "a",
     std::nullopt},
    {"byteFF", "\xFF", std::nullopt},
};

struct Utf16Case {
    const char* name;
    std::u16string utf16;
    std::optional<std::string> utf8;
};

const Utf16Case kUtf16Cases[] = {
    {"ascii", u"ping", "ping"},
    {"bmp", u"h\u00e9llo \u20ac", "h\xC3\xA9llo \xE2\x82\xAC"},
    {"pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
    {"nul", std::u16string(u"\0", 1), std::string("\0", 1)},
    {"loneHigh", std::u16string{char16_t(0xD800), u'x'}, std::nullopt},
    {"highAtEnd", std::u16string{u'x', char16_t(0xDBFF)}, std::nullopt},
    {"loneLow", std::u16string{char16_t(0xDC00)}, std::nullopt},
    {"reversedPair", std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, std::nullopt},
};

} // namespace

TEST(HostUnicode, Utf8ToUtf16) {
    for (const auto& c : kUtf8Cases) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.name;
}

TEST(HostUnicode, Utf16ToUtf8) {
    for (const auto& c : kUtf16Cases) EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8) << c.name;
}

TEST(HostUnicode, ValidTextSurvivesTheRoundTrip) {
    for (const auto& c : kUtf8Cases) {
        // A refused row has no UTF-16 to convert back.
        if (!c.utf16) continue;
        EXPECT_EQ(utf16ToUtf8(*utf8ToUtf16(c.utf8)), c.utf8) << c.name;
    }
}

TEST(HostUnicode, PlainAsciiIsWhatModifiedUtf8ReadsTheSame) {
    EXPECT_TRUE(isPlainAscii("{\"calling_method_name\":\"hideAd\"}"));
    EXPECT_TRUE(isPlainAscii(""));
    // Modified UTF-8 writes NUL as the two bytes C0 80, so text holding one is not the same in
    // both encodings.
    EXPECT_FALSE(isPlainAscii(std::string("a\0b", 3)));
    EXPECT_FALSE(isPlainAscii("caf\xC3\xA9"));
    // 7F is still ASCII; the 80 after it makes the answer false.
    EXPECT_FALSE(isPlainAscii("\x7F\x80"));
}
