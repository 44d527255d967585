// Number texts of the window library.

#include <gtest/gtest.h>

#include "platform/window/number_format.h"

namespace {

TEST(NumberFormat, PlainAndCompactForms) {
    struct Case { double value; int flags; int width; int decimals; const char* want; };
    const Case cases[] = {
        {1.5, 0, 6, 2, "  1.50"},
        {-2.25, 0, 6, 2, " -2.25"},
        {12.0, kNumberInteger, 4, 0, "  12"},
        {123456.0, 0, 3, 1, "123456.0"},  // wider than the width: not cut
        {1.35, kNumberCompact, 20, 2, "1.35"},
        {1.5, kNumberCompact, 20, 2, "1.5"},
        {2.0, kNumberCompact, 20, 2, "2"},
        {0.125, kNumberCompact, 20, 2, "0.12"},
        {-0.001, kNumberCompact, 20, 2, "0"},
        {10.0, kNumberCompact, 20, 0, "10"},
        {1.0, 0, -3, -1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(formatNumber(c.value, c.flags, c.width, c.decimals), c.want);
    }
}

}  // namespace
