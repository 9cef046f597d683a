/*
 * Checks exact arithmetic on fractions with 32-bit parts: what is stored and printed, the four
 * operators, their failures, and the gcd they reduce by. Fixed tables feed parameterized suites,
 * where a case builds two operands, applies the operator chosen by a character and compares the
 * stored numerator and denominator, not just the value. A repeated-subtraction gcd and a 128-bit
 * calculation serve as references; the latter predicts for random operands whether an operator
 * must succeed or throw.
 */
#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>

namespace {

using namespace teszt;
using std::int32_t;
using std::int64_t;
using std::uint64_t;

// Fixes the numeric values at compile time, so that reordering the enumerators breaks the build
// rather than a caller that compares numbers.
static_assert(Rac::NullaNevezo == 0 && Rac::Tulcsordulas == 1, "callers may rely on the values");

// ---------------------------------------------------------------- construction and printing

TEST(RacKiir, StoresAndPrintsValuesAsGiven)
{
    const struct {
        int32_t p, q;
        const char* sor;
    } esetek[] = {
        {1, 3, "(1/3)\n"},
        {3, 6, "(3/6)\n"},
        {1, -3, "(1/-3)\n"},
        {5, -10, "(5/-10)\n"},
        {-2, 7, "(-2/7)\n"},
        {0, 5, "(0/5)\n"},
        {kMax, kMin, "(2147483647/-2147483648)\n"},
        {kMin, kMin, "(-2147483648/-2147483648)\n"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.sor);
        // Construction neither reduces nor moves a sign: 3/6 stays 3/6, and 1/-3 keeps its minus
        // in the denominator.
        const Rac r(e.p, e.q);
        EXPECT_EQ(kiirva(r), e.sor);
        EXPECT_EQ(reszek(r), Par(e.p, e.q));
    }
}

TEST(RacKiir, DefaultValuePrintsZeroOverOne)
{
    EXPECT_EQ(kiirva(Rac()), "(0/1)\n");
}

TEST(RacKonstruktor, ZeroDenominatorThrowsNullaNevezo)
{
    for (const int32_t p : {7, 0, kMin, kMax}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(dobott([p] { Rac(p, 0); }), Rac::NullaNevezo);
    }
}

// ---------------------------------------------------------------- operators

struct MuveletEset {
    int32_t x, y;
    char jel;
    int32_t u, v;
    int32_t p, q;  // expected stored result
};

std::ostream& operator<<(std::ostream& ki, const MuveletEset& e)
{
    return ki << e.x << '/' << e.y << ' ' << e.jel << ' ' << e.u << '/' << e.v;
}

// A CTest-friendly name for an operator case: "1/-2 + 1/3" becomes
// "1_m2_plus_1_3" (letters, digits and underscores only).
std::string resz(int32_t a)
{
    // Widening comes before the negation because -kMin does not exist in 32 bits; kMin becomes
    // m2147483648.
    return a < 0 ? "m" + std::to_string(-static_cast<int64_t>(a)) : std::to_string(a);
}

std::string jelNev(char jel)
{
    switch (jel) {
    case '+': return "plus";
    case '-': return "minus";
    case '*': return "times";
    default: return "per";
    }
}

// Shared by both case types, since it reads only the operands and the operator. GoogleTest refuses
// duplicate names, so one instantiation cannot hold the same operands and operator twice.
template <class Eset>
std::string esetNev(const ::testing::TestParamInfo<Eset>& info)
{
    const Eset& e = info.param;
    return resz(e.x) + '_' + resz(e.y) + '_' + jelNev(e.jel) + '_' + resz(e.u) + '_' + resz(e.v);
}

class RacMuvelet : public ::testing::TestWithParam<MuveletEset> {};

TEST_P(RacMuvelet, GivesTheReducedRawResult)
{
    const MuveletEset& e = GetParam();
    const Rac x(e.x, e.y);
    const Rac u(e.u, e.v);
    EXPECT_EQ(reszek(szamol(x, e.jel, u)), Par(e.p, e.q));
}

// The raw sum is (x*v + u*y)/(y*v), then divided by the gcd of its parts: 1/3 + 3/6 gives (6 +
// 9)/18 = 15/18, the gcd is 3, and 5/6 is stored. Only the reduced parts have to fit: 1/65536
// twice is 131072/2^32, which shrinks by 2^17 to 1/32768.
INSTANTIATE_TEST_SUITE_P(
    Osszeadas, RacMuvelet,
    ::testing::Values(
        MuveletEset{1, 3, '+', 3, 6, 5, 6},
        MuveletEset{2, 4, '+', 2, 4, 1, 1},
        MuveletEset{1, 3, '+', 1, 3, 2, 3},
        MuveletEset{0, 1, '+', 0, 1, 0, 1},
        MuveletEset{1, 2, '+', 1, -2, 0, -4},         // zero keeps the raw denominator and its sign
        MuveletEset{1, -2, '+', 1, -3, -5, 6},
        MuveletEset{1, kMax, '+', 0, 1, 1, kMax},     // gcd of 1 and 2^31-1 in few steps
        MuveletEset{1, kMax, '+', 1, kMax, 2, kMax},  // raw denominator (2^31-1)^2 is reduced away
        MuveletEset{1, 65536, '+', 1, 65536, 1, 32768},
        MuveletEset{kMin, kMin, '+', kMin, kMin, 2, 1},  // raw numerator 2^63, beyond int64_t
        MuveletEset{kMin, 1, '+', 0, 1, kMin, 1},
        MuveletEset{kMax, 1, '+', kMin, 1, -1, 1}),
    esetNev<MuveletEset>);

// A zero difference is not reduced, so 2/4 - 2/4 stays 0/16. The divisor is positive and leaves
// signs where they fall: 1/2 - 1/-2 is (-2 - 2)/-4 = -4/-4, stored as -1/-1.
INSTANTIATE_TEST_SUITE_P(
    Kivonas, RacMuvelet,
    ::testing::Values(
        MuveletEset{1, 3, '-', 3, 6, -1, 6},
        MuveletEset{1, 3, '-', 1, 3, 0, 9},
        MuveletEset{2, 4, '-', 2, 4, 0, 16},
        MuveletEset{1, 2, '-', 1, -2, -1, -1},
        MuveletEset{1, -2, '-', 1, -3, -1, 6},
        MuveletEset{-1, 2, '-', 1, 2, -1, 1},
        MuveletEset{-kMax, 1, '-', 1, 1, kMin, 1},
        MuveletEset{kMax, 1, '-', kMax, 1, 0, 1},
        MuveletEset{kMin, 1, '-', kMin, 1, 0, 1},
        MuveletEset{-1, kMin, '-', 1, kMin, 1, 1 << 30}),  // 2^32/2^62
    esetNev<MuveletEset>);

INSTANTIATE_TEST_SUITE_P(
    Szorzas, RacMuvelet,
    ::testing::Values(
        MuveletEset{2, 3, '*', 3, 4, 1, 2},
        MuveletEset{-2, 3, '*', 3, -4, -1, -2},
        MuveletEset{0, 5, '*', 7, 3, 0, 15},
        MuveletEset{kMin, 1, '*', 1, 1, kMin, 1},
        MuveletEset{1, -1, '*', kMin, 1, kMin, -1},
        MuveletEset{kMin, kMax, '*', kMax, kMin, -1, -1},
        MuveletEset{kMin, kMin, '*', kMin, kMin, 1, 1}),
    esetNev<MuveletEset>);

// Division multiplies crosswise, x*v over y*u, so the divisor's sign lands in the denominator: 1/2
// divided by -3/4 is 4/-6, stored as 2/-3. That is also why kMin divided by -1 fits, as kMin/-1,
// although its value 2^31 has no 32-bit numerator over 1.
INSTANTIATE_TEST_SUITE_P(
    Osztas, RacMuvelet,
    ::testing::Values(
        MuveletEset{1, 2, '/', 3, 4, 2, 3},
        MuveletEset{1, 2, '/', -3, 4, 2, -3},
        MuveletEset{0, 3, '/', 1, 2, 0, 3},
        MuveletEset{kMin, 1, '/', -1, 1, kMin, -1},
        MuveletEset{kMin, kMax, '/', kMin, kMax, -1, -1}),
    esetNev<MuveletEset>);

struct TulcsordulasEset {
    int32_t x, y;
    char jel;
    int32_t u, v;
    Rac::Kivetel kivetel;
};

std::ostream& operator<<(std::ostream& ki, const TulcsordulasEset& e)
{
    return ki << e.x << '/' << e.y << ' ' << e.jel << ' ' << e.u << '/' << e.v;
}

class RacHiba : public ::testing::TestWithParam<TulcsordulasEset> {};

TEST_P(RacHiba, ThrowsAndLeavesOperandsAlone)
{
    const TulcsordulasEset& e = GetParam();
    const Rac x(e.x, e.y);
    const Rac u(e.u, e.v);
    EXPECT_EQ(dobott([&] { szamol(x, e.jel, u); }), e.kivetel);
    EXPECT_EQ(reszek(x), Par(e.x, e.y));
    EXPECT_EQ(reszek(u), Par(e.u, e.v));
}

// Overflow is judged after reduction, which a zero does not get: 0/65536 + 0/65536 fails on its
// denominator 2^32 although its value is 0. For 1/kMax + 1/(kMax - 1) the raw parts share no
// factor, so nothing shrinks.
INSTANTIATE_TEST_SUITE_P(
    Esetek, RacHiba,
    ::testing::Values(
        TulcsordulasEset{kMax, 1, '+', kMax, 1, Rac::Tulcsordulas},
        TulcsordulasEset{kMin, 1, '-', 1, 1, Rac::Tulcsordulas},
        TulcsordulasEset{kMin, 1, '-', kMax, 1, Rac::Tulcsordulas},
        TulcsordulasEset{kMin, kMax, '-', kMin, kMax, Rac::Tulcsordulas},  // 0/(2^31-1)^2
        TulcsordulasEset{0, 65536, '+', 0, 65536, Rac::Tulcsordulas},  // 0/2^32
        TulcsordulasEset{kMin, kMin, '-', kMin, kMin, Rac::Tulcsordulas},  // 0/2^62
        TulcsordulasEset{1, kMax, '+', 1, kMax - 1, Rac::Tulcsordulas},
        TulcsordulasEset{kMin, 1, '*', -1, 1, Rac::Tulcsordulas},  // +2^31
        TulcsordulasEset{1, kMin, '*', 1, -1, Rac::Tulcsordulas},
        TulcsordulasEset{kMax, 1, '*', 2, 1, Rac::Tulcsordulas},
        TulcsordulasEset{kMin, 1, '/', 1, -1, Rac::Tulcsordulas},
        TulcsordulasEset{1, kMax, '/', 2, 1, Rac::Tulcsordulas},
        TulcsordulasEset{1, 2, '/', 0, 5, Rac::NullaNevezo},
        TulcsordulasEset{0, 1, '/', 0, 1, Rac::NullaNevezo}),
    esetNev<TulcsordulasEset>);

// ---------------------------------------------------------------- lnko

TEST(Lnko, GivesTheGcdOfTheMagnitudes)
{
    // A zero argument gives 1 rather than the other magnitude, which is why lnko(kMin, 0) returns
    // instead of overflowing.
    const struct {
        int32_t a, b, c;
    } esetek[] = {
        {18, 15, 3},
        {15, 18, 3},
        {18, -3, 3},
        {-12, 18, 6},
        {-4, -6, 2},
        {7, 7, 7},
        {13, 1, 1},
        {65536, 65536, 65536},
        {0, 5, 1},
        {5, 0, 1},
        {0, 0, 1},
        {kMin, 0, 1},
        {1, kMax, 1},  // the subtraction method needs 2^31-2 steps here
        {kMax, kMax, kMax},
        {1836311903, 1134903170, 1},  // consecutive Fibonacci numbers: Euclid's worst case
        {kMin, kMax, 1},
        {kMin, 6, 2},
        {kMin, 1 << 30, 1 << 30},
        {-(1 << 30), kMin, 1 << 30},
        {kMin, -kMax, 1},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(::testing::Message() << "lnko(" << e.a << ", " << e.b << ")");
        EXPECT_EQ(lnko(e.a, e.b), e.c);
    }
}

TEST(Lnko, ThrowsWhenTheGcdIsTwoToThe31)
{
    // 2^31 is one more than kMax, and this is the only pair of arguments that has it as gcd.
    EXPECT_EQ(dobott([] { lnko(kMin, kMin); }), Rac::Tulcsordulas);
}

// The repeated-subtraction gcd that lnko replaces; usable only where its
// step count (about the ratio of the magnitudes) is small.
int64_t kivonasosLnko(int64_t a, int64_t b)
{
    // Besides matching lnko's rule for zero, this keeps the loop finite: subtracting 0 would never
    // bring the two together.
    if (a == 0 || b == 0) {
        return 1;
    }
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    // Subtracting the smaller from the larger keeps the gcd and keeps both positive, so they meet
    // at it: 18 and 15 become 3 and 12, then 3 and 9, 3 and 6, 3 and 3.
    while (a != b) {
        if (a > b) {
            a -= b;
        }
        if (b > a) {
            b -= a;
        }
    }
    return a;
}

TEST(Lnko, AgreesWithRepeatedSubtraction)
{
    for (int32_t a = -64; a <= 64; ++a) {
        for (int32_t b = -64; b <= 64; ++b) {
            ASSERT_EQ(lnko(a, b), kivonasosLnko(a, b)) << "lnko(" << a << ", " << b << ")";
        }
    }
    // Large arguments with a large common factor and a small ratio.
    std::mt19937 gen(20261220);
    // The products below stay in int32_t: 2^21 * 1000 is 2097152000, under 2147483647. Raising
    // either bound needs that checked again, as signed overflow is undefined.
    std::uniform_int_distribution<int32_t> tenyezo(1, 1 << 21);
    std::uniform_int_distribution<int32_t> tobbszoros(-1000, 1000);
    for (int i = 0; i < 2000; ++i) {
        const int32_t g = tenyezo(gen);
        const int32_t a = g * tobbszoros(gen);
        const int32_t b = g * tobbszoros(gen);
        ASSERT_EQ(lnko(a, b), kivonasosLnko(a, b)) << "lnko(" << a << ", " << b << ")";
    }
}

// ---------------------------------------------------------------- randomized exactness

// The oracle computes in __int128, which 32-bit targets and MSVC lack; there
// the test is skipped.
class RacVeletlen : public ::testing::TestWithParam<char> {};

TEST_P(RacVeletlen, MatchesTheExactRationalResult)
{
#if !defined(__SIZEOF_INT128__)
    GTEST_SKIP() << "this compiler has no 128-bit integer type (__int128) for the exact oracle";
#else
    const char jel = GetParam();
    std::mt19937_64 gen(0x5eed0000u + static_cast<unsigned char>(jel));
    int dobas = 0;
    int szeles = 0;  // results that fit although a raw part does not
    for (int i = 0; i < 100000; ++i) {
        // The initializers are evaluated left to right, which keeps the draw order fixed. A zero
        // denominator would make the constructor throw, and that would be mistaken for the
        // operator's failure.
        const int32_t x = huz(gen), y = huzNemNulla(gen), u = huz(gen), v = huzNemNulla(gen);
        const auto eset = [&] {  // formatted only when an assertion fails
            return ::testing::Message() << x << '/' << y << ' ' << jel << ' ' << u << '/' << v;
        };

        const NagyTort nyersTort = nyers(jel, x, y, u, v);
        const Nagy n = nyersTort.n;
        const Nagy d = nyersTort.d;
        // Only a division by a zero fraction gets here, as y and v are nonzero.
        if (d == 0) {
            ASSERT_EQ(dobott([&] { Rac(x, y) / Rac(u, v); }), Rac::NullaNevezo) << eset();
            continue;
        }
        // Divisor 1 for a zero numerator mirrors the rule that zero keeps its raw denominator, so
        // fer then depends on d itself.
        const Nagy c = n == 0 ? 1 : nagyLnko(n, d);
        const bool fer = fer32(n / c) && fer32(d / c);

        std::optional<Par> eredmeny;
        const auto kivetel = dobott([&] { eredmeny = reszek(szamol(Rac(x, y), jel, Rac(u, v))); });
        if (!fer) {
            ASSERT_EQ(kivetel, Rac::Tulcsordulas) << eset();
            ++dobas;
            continue;
        }
        ASSERT_TRUE(eredmeny.has_value()) << eset();
        const auto [p, q] = *eredmeny;
        const auto kapott = [&, p = p, q = q] { return eset() << " gave " << p << '/' << q; };
        // Cross-multiplying compares p/q with n/d without dividing; the products stay far below
        // the 128-bit limit.
        ASSERT_EQ(Nagy{p} * d, n * q) << kapott();
        ASSERT_EQ(q < 0, d < 0) << kapott();
        // For p = 0 the cross product reads 0 == 0 whatever q is, so the denominator is compared
        // directly.
        if (p == 0) {
            ASSERT_TRUE(Nagy{q} == d) << kapott();
        } else {
            ASSERT_EQ(nagyLnko(p, q), 1) << kapott();
        }
        szeles += !fer32(n) || !fer32(d);
    }
    // The draw must reach both the overflow path and exact results from wide raw values.
    EXPECT_GT(dobas, 1000);
    EXPECT_GT(szeles, 1000);
#endif
}

INSTANTIATE_TEST_SUITE_P(Muveletek, RacVeletlen, ::testing::Values('+', '-', '*', '/'),
                         muveletNev);

}  // namespace
