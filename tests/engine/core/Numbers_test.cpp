// The double reader of builds whose standard library has no from_chars for double must read
// exactly what from_chars reads, and stop where it stops.
#include "core/Numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A row with ok false is checked for its error alone; consumed is compared just for rows that
// parse.
struct Case {
    const char* text;
    bool ok;
    std::size_t consumed; // where from_chars stops
};

const Case kCases[] = {
    {"0", true, 1},     {"1.5", true, 3},   {"-2.25", true, 5},     {".5", true, 2},    {"5.", true, 2},
    {"1e3", true, 3},   {"1E-3", true, 4},  {"2.5e", true, 3},      {"12abc", true, 2}, {"0x1A", true, 1},
    {"-0x10", true, 2}, {"inf", true, 3},   {"-infinity", true, 9}, {"nan", true, 3},   {"+1", false, 0},
    {" 1", false, 0},   {"", false, 0},     {"-", false, 0},        {"abc", false, 0},  {"1e400", false, 5},
    {"0.1 2", true, 3}, {"-.e1", false, 0},
};

TEST(ParseDouble, TheStrtodRouteReadsWhatFromCharsReads) {
    for (const Case& c : kCases) {
        const std::string text = c.text;
        // No row reads as -7, so a reader that reports success without storing a result fails the
        // comparison below.
        double value = -7.0;
        const auto [end, ec] = engine::core::parseDoubleWithStrtod(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(ec == std::errc(), c.ok) << '"' << text << '"';
        if (!c.ok) {
            // On invalid_argument from_chars leaves the pointer at the start. An overflow such as
            // 1e400 is a different error, and there the pointer may have moved past the digits.
            if (ec == std::errc::invalid_argument) {
                EXPECT_EQ(end, text.data()) << '"' << text << '"';
            }
            continue;
        }
        EXPECT_EQ(std::size_t(end - text.data()), c.consumed) << '"' << text << '"';
        double expected = 0;
        const auto native = engine::core::parseDouble(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(native.ec, std::errc()) << '"' << text << '"';
        EXPECT_EQ(native.ptr, end) << '"' << text << '"';
        // NaN is unequal even to itself, so this case can't go through EXPECT_EQ.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(value)) << '"' << text << '"';
        } else {
            EXPECT_EQ(value, expected) << '"' << text << '"';
        }
    }
}

TEST(ParseDouble, TheStrtodRouteNeedsNoTerminator) {
    const char text[] = {'4', '2', '5'};
    double value = 0;
    // The array has no closing zero and a 5 follows the given range. Reading past the end would
    // give 425 or worse, not 42.
    const auto [end, ec] = engine::core::parseDoubleWithStrtod(text, text + 2, value);
    EXPECT_EQ(ec, std::errc());
    EXPECT_EQ(end, text + 2);
    EXPECT_EQ(value, 42.0);
}

} // namespace
