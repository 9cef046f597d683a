// mod, gcd, lcm, min and max: fixed lines in 32 bits and under -u, and
// random arguments against exact arithmetic on unbounded integers.
#include "Elemzo.h"
#include "ElemzoSegito.h"
#include "NagyRac.h"
#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace {

using teszt::darabokban;
using teszt::egeszben;
using teszt::kMax;
using teszt::kMin;

struct Eset {
    const char* nev;
    std::string_view sor;
    const char* vart;    // in 32 bits
    const char* vartU;   // under -u, or nullptr for the same
};

using teszt::operator<<;

class Fuggveny : public ::testing::TestWithParam<Eset> {};

TEST_P(Fuggveny, GivesItsValueIn32BitsAndUnbounded)
{
    const Eset& e = GetParam();
    EXPECT_EQ(egeszben(e.sor), e.vart);
    EXPECT_EQ(darabokban(e.sor, 1), e.vart);
    EXPECT_EQ(teszt::figyelve(e.sor), e.vart);
    EXPECT_EQ(egeszben<NagyElemzo>(e.sor), e.vartU != nullptr ? e.vartU : e.vart);
    EXPECT_EQ(teszt::figyelve<NagyRac>(e.sor), e.vartU != nullptr ? e.vartU : e.vart);
}

constexpr const char* kTul = "line 1: result does not fit in 32 bits";

// mod rounds its quotient down, so a nonzero result takes the divisor's sign: mod(7, -3) is 7 -
// (-3)*(-3) = -2. gcd of fractions is the gcd of the numerators over the lcm of the denominators,
// so gcd(1/2, 1/3) is 1/6; lcm swaps the two and gives 1/1. min and max return the chosen argument
// as it stands, the leftmost among equals, hence 0/9 for 1/3 - 1/3.
const Eset kEsetek[] = {
    {"ModFraction", "mod(7/2, 1)", "(1/2)", nullptr},
    {"ModNegativeLeft", "mod(-7, 3)", "(2/1)", nullptr},
    {"ModNegativeRight", "mod(7, -3)", "(-2/1)", nullptr},
    {"ModBothNegative", "mod(-7, -3)", "(-1/1)", nullptr},
    {"ModExact", "mod(6, 3)", "(0/1)", nullptr},
    {"ModFractions", "mod(5/6, 1/4)", "(1/12)", nullptr},
    {"ModUnreducedNegativeDenominator", "mod(3/-2, 2/4)", "(0/1)", nullptr},
    {"ModByZero", "mod(1, 0)", "line 1: division by zero", nullptr},
    {"ModByZeroUnreduced", "mod(1, 0/5)", "line 1: division by zero", nullptr},
    {"ModIntermediateWide", "mod(1/2147483647, 1/2147483646)", "(1/2147483647)", nullptr},
    {"ModMinByMax", "mod(-2147483648, 2147483647)", "(2147483646/1)", nullptr},
    {"ModMinByMinusOne", "mod(-2147483648, -1)", "(0/1)", nullptr},
    {"ModTooWide", "mod(2147483647/2147483646, 1/2147483647)", kTul, "(1/4611686011984936962)"},
    {"GcdIntegers", "gcd(6, 4)", "(2/1)", nullptr},
    {"GcdFractions", "gcd(1/2, 1/3)", "(1/6)", nullptr},
    {"GcdUnreduced", "gcd(2/4, 2/6)", "(1/6)", nullptr},
    {"GcdSigns", "gcd(-6, -4)", "(2/1)", nullptr},
    {"GcdZeroZero", "gcd(0, 0)", "(0/1)", nullptr},
    {"GcdZero", "gcd(0, -3/4)", "(3/4)", nullptr},
    {"GcdMinZero", "gcd(-2147483648, 0)", kTul, "(2147483648/1)"},
    {"GcdMinMin", "gcd(-2147483648, 2)", "(2/1)", nullptr},
    {"GcdWideDenominator", "gcd(1/65536, 1/65537)", kTul, "(1/4295032832)"},
    {"LcmIntegers", "lcm(4, 6)", "(12/1)", nullptr},
    {"LcmFractions", "lcm(1/2, 1/3)", "(1/1)", nullptr},
    {"LcmZero", "lcm(0, 5)", "(0/1)", nullptr},
    {"LcmSigns", "lcm(-4, 6)", "(12/1)", nullptr},
    {"LcmAtLimit", "lcm(2147483647, 1)", "(2147483647/1)", nullptr},
    {"LcmPastLimit", "lcm(65536, 65535)", kTul, "(4294901760/1)"},
    {"LcmTooWide", "lcm(2147483647, 2147483646)", kTul, "(4611686011984936962/1)"},
    {"LcmMinMinusOne", "lcm(-2147483648, 1)", kTul, "(2147483648/1)"},
    {"MaxAsGiven", "max(1/3 - 1/3, 0, -1)", "(0/9)", nullptr},
    {"MinLeftmostOfEqual", "min(1/3 - 1/3, 0, 1/2 - 1/2)", "(0/9)", nullptr},
    {"MaxLeftmostOfEqual", "max(0, 1/3 - 1/3)", "(0/1)", nullptr},
    {"MinOne", "min(5)", "(5/1)", nullptr},
    {"MinMany", "min(3, -1/2, 2, -1/3, -2/4)", "(-1/2)", nullptr},
    {"MaxNegativeDenominator", "max(1/-3, -1/2)", "(1/-3)", nullptr},
    {"MinNone", "min()", "line 1, column 1: 'min' takes 1 or more arguments", nullptr},
    {"MaxNoneInside", "1 + max( )", "line 1, column 5: 'max' takes 1 or more arguments", nullptr},
    {"ModOneArgument", "mod(1)", "line 1, column 1: 'mod' takes 2 arguments", nullptr},
    {"GcdThreeArguments", "gcd(1, 2, 3)", "line 1, column 1: 'gcd' takes 2 arguments", nullptr},
    {"NameMod", "mod = 3", "(3/1)", nullptr},
    {"Nested", "max(mod(7, 3), gcd(4, 6), lcm(1, 1/2))", "(2/1)", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, Fuggveny, ::testing::ValuesIn(kEsetek), teszt::nevSzerint);

// A name and a function of the same name live apart.
TEST(FuggvenyNev, NamesAndFunctionsLiveApart)
{
    Elemzo e;
    EXPECT_EQ(teszt::beolvas(e, "mod = 7", 0), "(7/1)");
    EXPECT_EQ(teszt::beolvas(e, "min = 2", 0), "(2/1)");
    // Inside the calls the bare words are values, and the words before a parenthesis are
    // functions: mod(7, 2) + min(7, 2) is 1 + 2 = 3.
    EXPECT_EQ(teszt::beolvas(e, "mod(mod, min) + min(mod, min)", 0), "(3/1)");
}

// The exact value of f(a, b), in lowest terms with a positive denominator,
// from unbounded integers: a - b*floor(a/b), and the definitions of gcd and
// lcm on the reduced parts.
std::string tenyleges(std::string_view f, std::int64_t p, std::int64_t q, std::int64_t r, std::int64_t s)
{
    NagyEgesz a(p);
    NagyEgesz b(q);
    NagyEgesz c(r);
    NagyEgesz d(s);
    nagyrac::egyszerusit(a, b);
    nagyrac::egyszerusit(c, d);
    // The sign moves to the numerator, since the formulas below and the comparison in fer take
    // denominators as positive. Unbounded integers can negate -2^31, which 32 bits cannot.
    if (b < 0) {
        a = -a;
        b = -b;
    }
    if (d < 0) {
        c = -c;
        d = -d;
    }
    b = a == 0 ? NagyEgesz(1) : b;  // a zero reduces to 0/1
    d = c == 0 ? NagyEgesz(1) : d;
    NagyEgesz n;
    NagyEgesz m(1);
    if (f == "mod") {
        if (c == 0) {
            return "line 1: division by zero";
        }
        // a/b - (c/d)*k, k = floor((a*d)/(b*c))
        NagyEgesz szaml = a * d;
        NagyEgesz nev = b * c;
        NagyEgesz k = szaml / nev;
        // Integer division rounds toward zero, so a negative inexact quotient is one too high for
        // a floor. For -7 and 3, k is first -2; -2*3 is not -7 and the signs differ, so k becomes
        // -3 and n is -7 + 9 = 2.
        if (k * nev != szaml && (szaml < 0) != (nev < 0)) {
            k -= 1;
        }
        n = a * d - k * c * b;
        m = b * d;
    } else if (f == "gcd") {
        n = boost::multiprecision::gcd(a, c);
        m = b * d / boost::multiprecision::gcd(b, d);
    } else if (a != 0 && c != 0) {
        // Reached for lcm with both arguments nonzero. With a zero argument n and m keep their
        // initial 0 and 1, so the result is 0/1, as for lcm(0, 5) in the table.
        n = boost::multiprecision::abs(a * c) / boost::multiprecision::gcd(a, c);
        m = boost::multiprecision::gcd(b, d);
    }
    if (n == 0) {
        m = 1;
    }
    const NagyEgesz g = boost::multiprecision::gcd(n, m);
    if (g > 1) {
        n /= g;
        m /= g;
    }
    return "(" + n.str() + "/" + m.str() + ")";
}

// Whether the 32-bit parser must give this very text: a message, or a fraction whose parts both
// fit. Messages count as fitting, or the caller would replace a division by zero with the limit's
// message. The denominator needs an upper bound alone, because tenyleges makes it positive.
bool fer(const std::string& s)
{
    if (s.front() != '(') {
        return true;
    }
    const std::size_t per = s.find('/');
    const NagyEgesz n(s.substr(1, per - 1));
    // In "(-2/13)" the slash is at index 3 and the size is 7, so the length 7 - 3 - 2 = 2 takes
    // "13" and leaves out the ')'.
    const NagyEgesz m(s.substr(per + 1, s.size() - per - 2));
    return n >= kMin && n <= kMax && m <= kMax;
}

// Random arguments, small and at the 32-bit boundaries, with both signs of
// both parts: Rac gives the exact value or, exactly when it has no 32-bit
// form, the limit's message; NagyRac always the exact value.
TEST(FuggvenyVeletlen, MatchesExactArithmetic)
{
    std::mt19937_64 gen(20240611);
    // A quarter of the draws each: -10 to 10, the top three 32-bit values, the bottom three, and
    // the helper's own draw. The remainder is cast to signed before the subtraction, as gen() is
    // unsigned and 3 - 10 would wrap around.
    const auto huz = [&gen]() -> std::int64_t {
        switch (gen() % 4) {
        case 0: return static_cast<std::int64_t>(gen() % 21) - 10;
        case 1: return kMax - static_cast<std::int64_t>(gen() % 3);
        case 2: return kMin + static_cast<std::int64_t>(gen() % 3);
        default: return teszt::huz(gen);
        }
    };
    for (int i = 0; i < 3000; ++i) {
        const std::string_view f = i % 3 == 0 ? "mod" : i % 3 == 1 ? "gcd" : "lcm";
        const std::int64_t p = huz();
        std::int64_t q = huz();
        const std::int64_t r = huz();
        std::int64_t s = huz();
        // A zero denominator would make the written argument itself divide by zero, so it is
        // replaced, by 1 on the left and by -1 on the right.
        q = q == 0 ? 1 : q;
        s = s == 0 ? -1 : s;
        const std::string sor = std::string(f) + "(" + std::to_string(p) + "/" + std::to_string(q) + ", " +
                                std::to_string(r) + "/" + std::to_string(s) + ")";
        SCOPED_TRACE(sor);
        const std::string vart = tenyleges(f, p, q, r, s);
        EXPECT_EQ(egeszben(sor), fer(vart) ? vart : kTul);
        EXPECT_EQ(egeszben<NagyElemzo>(sor), vart);
    }
}

}  // namespace
