#include "Felirat.h"

#include <gtest/gtest.h>

namespace {

// The pieces in order, the figures in plain decimal, 0 and the largest too.
TEST(Felirat, JoinsTextsAndFigures)
{
    constexpr auto f = felirat("a", 0u, "", 18446744073709551615ull, " b ", 1000u, "");
    static_assert(f.Szoveg() == "a018446744073709551615 b 1000");
    EXPECT_EQ(f.Szoveg(), "a018446744073709551615 b 1000");
    EXPECT_EQ(felirat("x").Szoveg(), "x");
}

}  // namespace
