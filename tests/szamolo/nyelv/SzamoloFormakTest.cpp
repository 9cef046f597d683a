// The literals people write beside digits: fraction characters, mixed
// numbers and repeating decimals, in plain, -u and --steps, each line fed
// whole and in pieces so that every token meets a piece's end.

#include "ElemzoSegito.h"
#include "Tizedes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

using teszt::darabokban;
using teszt::egeszben;

struct Eset {
    const char* sor;
    const char* sima;  // what it prints in 32 bits
    const char* nagy;  // under -u
    std::size_t lepesek;  // the operations a step log shows in 32 bits
};

const Eset kEsetek[] = {
    // fraction characters and the slashes
    {"½", "(1/2)", "1/2", 0},
    {"¼ + ¾", "(1/1)", "1/1", 1},
    {"⅐", "(1/7)", "1/7", 0},
    {"⅒", "(1/10)", "1/10", 0},
    {"⅞", "(7/8)", "7/8", 0},
    {"↉", "(0/3)", "0/3", 0},
    {"-½", "(-1/2)", "-1/2", 1},
    {"2*½", "(1/1)", "1/1", 1},
    {"½½", "line 1, column 2: unexpected '½'", "line 1, column 2: unexpected '½'", 0},
    {"1.5½", "line 1, column 4: unexpected '½'", "line 1, column 4: unexpected '½'", 1},
    {"x⅓", "line 1, column 1: unknown name 'x'", "line 1, column 1: unknown name 'x'", 0},
    {"1⁄2", "(1/2)", "1/2", 1},
    {"1∕2", "(1/2)", "1/2", 1},
    {"(1)⁄", "line 1, column 5: unexpected end of line", "line 1, column 5: unexpected end of line", 0},
    {"⁄", "line 1, column 1: unexpected '⁄'", "line 1, column 1: unexpected '⁄'", 0},
    // mixed numbers
    {"1 1/2", "(3/2)", "3/2", 0},
    {"2 3/4", "(11/4)", "11/4", 0},
    {"1½", "(3/2)", "3/2", 0},
    {"1 \t½", "(3/2)", "3/2", 0},
    {"-1½", "(-3/2)", "-3/2", 0},
    {"-1 1/2", "(-3/2)", "-3/2", 0},
    {"- 1 1/2", "(-3/2)", "-3/2", 1},
    {"2 3/4 ^ 2", "(121/16)", "121/16", 1},
    {"1 1/2 / 2", "(3/4)", "3/4", 1},
    {"1 2/4", "(6/4)", "6/4", 0},
    {"1 1/0", "line 1: division by zero", "line 1: division by zero", 0},
    {"1/0 + 1 1/2", "line 1: division by zero", "line 1: division by zero", 1},
    {"1 1∕2", "(3/2)", "3/2", 0},
    {"1 1⁄2", "(3/2)", "3/2", 0},
    {"1 1÷2", "(3/2)", "3/2", 0},
    {"1/2 3/4", "(4/11)", "4/11", 1},
    {"2 / 1 1/2", "(4/3)", "4/3", 1},
    {"2 ^ 1 1/1", "(4/1)", "4/1", 1},
    {"abs(-1 1/2)", "(3/2)", "3/2", 1},
    {"1 -1/2", "(1/2)", "1/2", 2},
    {"1 1/2 3/4", "line 1, column 7: unexpected '3'", "line 1, column 7: unexpected '3'", 0},
    {"1.5 1/2", "line 1, column 5: unexpected '1'", "line 1, column 5: unexpected '1'", 1},
    {"1 1.5/2", "line 1, column 3: unexpected '1'", "line 1, column 3: unexpected '1'", 0},
    {"1 1/2.5", "line 1, column 3: unexpected '1'", "line 1, column 3: unexpected '1'", 0},
    {"1 1/-2", "line 1, column 3: unexpected '1'", "line 1, column 3: unexpected '1'", 0},
    {"1 1 / 2", "line 1, column 3: unexpected '1'", "line 1, column 3: unexpected '1'", 0},
    {"1 1/ 2", "line 1, column 3: unexpected '1'", "line 1, column 3: unexpected '1'", 0},
    {"1 1/", "line 1, column 3: unexpected '1'", "line 1, column 3: unexpected '1'", 0},
    {"1 1½", "line 1, column 3: unexpected '1'", "line 1, column 3: unexpected '1'", 0},
    {"- 1 2", "line 1, column 5: unexpected '2'", "line 1, column 5: unexpected '2'", 1},
    {"1 2", "line 1, column 3: unexpected '2'", "line 1, column 3: unexpected '2'", 0},
    {"1 x", "line 1, column 3: unexpected 'x'", "line 1, column 3: unexpected 'x'", 0},
    // the 32-bit bounds of a mixed number: w d + n with its sign, and d
    {"2147483646 1/1", "(2147483647/1)", "2147483647/1", 0},
    {"2147483647 1/1", "line 1, column 1: number does not fit in 32 bits", "2147483648/1", 0},
    {"-2147483647 1/1", "(-2147483648/1)", "-2147483648/1", 0},
    {"-2147483648 1/1", "line 1, column 1: number does not fit in 32 bits", "-2147483649/1", 0},
    {"1 + -2147483648 1/1", "line 1, column 5: number does not fit in 32 bits", "-2147483648/1", 0},
    {"0 1/2147483647", "(1/2147483647)", "1/2147483647", 0},
    {"0 1/2147483648", "line 1, column 1: number does not fit in 32 bits", "1/2147483648", 0},
    {"-0 2147483648/1", "(-2147483648/1)", "-2147483648/1", 0},
    {"0 2147483648/1", "line 1, column 1: number does not fit in 32 bits", "2147483648/1", 0},
    {"65536 0/65536", "line 1, column 1: number does not fit in 32 bits", "4294967296/65536", 0},
    {"99999999999 1/2", "line 1, column 1: number does not fit in 32 bits", "199999999999/2", 0},
    // repeating decimals
    {"0.(3)", "(1/3)", "1/3", 1},
    {"0.1(6)", "(1/6)", "1/6", 1},
    {"1.(142857)", "(8/7)", "8/7", 1},
    {".(9)", "(1/1)", "1/1", 1},
    {"2.5(0)", "(5/2)", "5/2", 1},
    {"-0.(3)", "(-1/3)", "-1/3", 1},
    {"- 0.(3)", "(-1/3)", "-1/3", 2},
    {"0.(3)*3", "(1/1)", "1/1", 2},
    {"0.()", "line 1, column 4: unexpected ')'", "line 1, column 4: unexpected ')'", 0},
    {"(0.()", "line 1, column 5: unexpected ')'", "line 1, column 5: unexpected ')'", 0},
    {"0.(", "line 1, column 4: unexpected end of line", "line 1, column 4: unexpected end of line", 0},
    {"0.(3", "line 1, column 5: unexpected end of line", "line 1, column 5: unexpected end of line", 0},
    {"0.( 3)", "line 1, column 5: unexpected '3'", "line 1, column 5: unexpected '3'", 0},
    {"0.(3 )", "line 1, column 6: unexpected ')'", "line 1, column 6: unexpected ')'", 0},
    {"0.(3+1)", "line 1, column 5: unexpected '+'", "line 1, column 5: unexpected '+'", 0},
    {"0.(x", "line 1, column 4: unexpected 'x'", "line 1, column 4: unexpected 'x'", 0},
    {"0.(½", "line 1, column 4: unexpected '½'", "line 1, column 4: unexpected '½'", 0},
    {"1(3)", "line 1, column 2: unexpected '('", "line 1, column 2: unexpected '('", 0},
    {"0.(3)(3)", "line 1, column 6: unexpected '('", "line 1, column 6: unexpected '('", 1},
    // the 32-bit bounds of a repeating decimal: a + b, then I - J
    {"0.(123456789)", "(13717421/111111111)", "13717421/111111111", 1},
    {"0.12345678(9)", "(12345679/100000000)", "12345679/100000000", 1},
    {"0.(1234567891)", "line 1, column 1: more than 9 decimals do not fit in 32 bits",
     "1234567891/9999999999", 0},
    {"-99999999999.12345(67891)", "line 1, column 1: more than 9 decimals do not fit in 32 bits",
     "-499994999995617327773/4999950000", 0},
    {"214748364.(9)", "(214748365/1)", "214748365/1", 1},
    {"238609294.(1)", "(2147483647/9)", "2147483647/9", 1},
    {"238609294.(2)", "line 1, column 1: number does not fit in 32 bits", "2147483648/9", 0},
    {"-238609294.(2)", "(-2147483648/9)", "-2147483648/9", 1},
};

std::string sima(const Eset& e) { return e.sima; }

// A value under -u is written without its parentheses in the table.
std::string nagy(const Eset& e)
{
    const std::string s = e.nagy;
    return s.rfind("line", 0) == 0 ? s : "(" + s + ")";
}

class FormaTest : public ::testing::TestWithParam<Eset> {};

TEST_P(FormaTest, EgeszbenEsDarabokban)
{
    const Eset& e = GetParam();
    EXPECT_EQ(egeszben(e.sor), sima(e));
    EXPECT_EQ(egeszben<NagyElemzo>(e.sor), nagy(e));
    for (std::size_t lepes = 1; lepes <= 3; ++lepes) {
        SCOPED_TRACE(lepes);
        EXPECT_EQ(darabokban(e.sor, lepes), sima(e));
        EXPECT_EQ(darabokban<NagyElemzo>(e.sor, lepes), nagy(e));
    }
}

// The step log shows exactly the operations: a fraction character, a mixed
// number and an integer are none, a repeating decimal its division.
TEST_P(FormaTest, Lepesek)
{
    const Eset& e = GetParam();
    EXPECT_EQ(teszt::figyelve(e.sor), sima(e));
    teszt::Hallgato<Rac> h;
    Elemzo el;
    el.Figyel(&h);
    el.Resz(e.sor);
    el.Zar();
    EXPECT_EQ(h.db, e.lepesek);
}

INSTANTIATE_TEST_SUITE_P(Formak, FormaTest, ::testing::ValuesIn(kEsetek));

// Under -u the caps apply to a mixed number's numerator and denominator and a
// repeating decimal's, not to the parts written.
TEST(FormaNagyTest, JegyHatar)
{
    const std::string kilenc(19999, '9');
    const std::string hosszu = "line 1, column 1: number has more than 20000 digits";
    // 0 (10^19999 - 1)/x: the numerator has 19999 digits; 9 (10^19999 - 1) + 9 has 20001.
    EXPECT_EQ(egeszben<NagyElemzo>("0 " + kilenc + "/1").size(), 19999U + 4);
    EXPECT_EQ(egeszben<NagyElemzo>("1 " + kilenc + "9/1"), hosszu);
    EXPECT_EQ(egeszben<NagyElemzo>("9 " + kilenc + "/1" + kilenc), hosszu);
    EXPECT_EQ(egeszben<NagyElemzo>("1 1/" + kilenc + "99"), hosszu);
    // a + b digits in the denominator: 20000 fit, 20001 do not.
    const std::string nulla(19999, '0');
    EXPECT_EQ(egeszben<NagyElemzo>("0." + nulla + "(1)").substr(0, 3), "(1/");
    EXPECT_EQ(egeszben<NagyElemzo>("0." + nulla + "0(1)"), hosszu);
    // I - J of 20000 digits while I has 20001: (10^20000 - 10^19999) / 9.
    EXPECT_EQ(egeszben<NagyElemzo>("1" + nulla + ".(0)"), "(1" + nulla + "/1)");
    EXPECT_EQ(egeszben<NagyElemzo>("1" + nulla + "0.(0)"), hosszu);
    EXPECT_EQ(darabokban<NagyElemzo>("1" + nulla + "0.(0)", 7), hosszu);
}

// What --decimal prints reads back as the same value, whenever the
// expansion ends or its period is shown whole.
TEST(FormaTizedesTest, VisszaOlvasva)
{
    std::mt19937 gen(20240611);
    std::uniform_int_distribution<std::int32_t> szamlalo(-100000, 100000);
    std::uniform_int_distribution<std::int32_t> nevezo(1, 300);
    int olvasott = 0;
    for (int i = 0; i < 3000; ++i) {
        const Rac r(szamlalo(gen), nevezo(gen));
        const std::string s = tizedes(r);
        if (s.find("...") != std::string::npos) {
            continue;
        }
        SCOPED_TRACE(s);
        NagyElemzo e;
        e.Resz(s);
        const EredmenyT<NagyRac> v = e.Zar();
        ASSERT_EQ(v.fajta, Kimenetel::Ertek);
        EXPECT_EQ(v.ertek.Egyszerusitett().Szoveg(), NagyRac(r).Egyszerusitett().Szoveg());
        ++olvasott;
    }
    EXPECT_GT(olvasott, 2000);
}

}  // namespace
