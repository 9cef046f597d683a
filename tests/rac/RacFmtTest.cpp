// The fmt formatter of <rac/RacFmt.h>: the text of <<, with fill, alignment
// and width applied to the whole of it, and every other specifier refused.

#include <rac/RacFmt.h>

#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <iomanip>
#include <sstream>
#include <string>

namespace {

using teszt::kMax;
using teszt::kMin;

TEST(RacFmt, FormatsAsTheStreamOperatorWrites)
{
    const struct {
        const char* minta;
        std::ios_base& (*igazitas)(std::ios_base&);
        char kitolto;
        int szelesseg;
    } esetek[] = {
        {"{}", std::right, ' ', 0},       {"{:>12}", std::right, ' ', 12}, {"{:<12}", std::left, ' ', 12},
        {"{:*>12}", std::right, '*', 12}, {"{:3}", std::left, ' ', 3},     {"{:-<30}", std::left, '-', 30},
    };
    for (const Rac& r : {Rac(-7, 3), Rac(), Rac(kMin, kMax), Rac(kMax, kMin)}) {
        for (const auto& e : esetek) {
            SCOPED_TRACE(e.minta);
            std::ostringstream folyam;
            folyam << e.igazitas << std::setfill(e.kitolto) << std::setw(e.szelesseg) << r;
            // fmt puts text to the left by default, where a stream puts it to the right.
            EXPECT_EQ(fmt::format(fmt::runtime(e.minta), r), folyam.str());
        }
    }
}

TEST(RacFmt, TakesFillAlignmentAndWidthAndNothingElse)
{
    const Rac r(-7, 3);
    EXPECT_EQ(fmt::format("{:^12}", r), "   (-7/3)   ");
    EXPECT_EQ(fmt::format("{:>{}}", r, 9), "   (-7/3)");
    EXPECT_EQ(fmt::format("{0:<{1}}|{0}", r, 8), "(-7/3)  |(-7/3)");
    EXPECT_EQ(fmt::format("{:\u00e9>8}", r), "\u00e9\u00e9(-7/3)");  // a fill of two bytes
    EXPECT_EQ(fmt::format("{:>}", r), "(-7/3)");
    EXPECT_EQ(fmt::format("{:<<8}", r), "(-7/3)<<");  // '<' as the fill, then as the alignment
#if defined(__cpp_exceptions)
    for (const char* hibas : {"{:.3}", "{:d}", "{:s}", "{:+}", "{:#}", "{:010}", "{:>10.2}", "{:L}", "{:?}",
                              "{:x>}y}", "{:>5x}"}) {
        SCOPED_TRACE(hibas);
        EXPECT_THROW((void)fmt::format(fmt::runtime(hibas), r), fmt::format_error);
    }
#endif
}

}  // namespace
