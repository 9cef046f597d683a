// Rac as a value: access, comparison, hashing, negation, compound assignment
// and conversion to double.

#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using namespace teszt;
using std::int32_t;

// Shorthand for the std::hash specialisation that the standard unordered containers use by
// default, so a direct call tests the same function the map test depends on.
std::size_t hasito(const Rac& r)
{
    return std::hash<Rac>{}(r);
}

// ---------------------------------------------------------------- access

TEST(RacReszek, ReturnTheStoredParts)
{
    EXPECT_EQ(reszek(Rac(3, 6)), Par(3, 6));
    // The minus sign stays on the denominator: construction neither reduces nor moves signs, which
    // is why equality and hashing have to cope with many forms of one value.
    EXPECT_EQ(reszek(Rac(1, -3)), Par(1, -3));
    EXPECT_EQ(reszek(Rac(kMin, kMin)), Par(kMin, kMin));
    EXPECT_EQ(reszek(Rac()), Par(0, 1));
}

// ---------------------------------------------------------------- comparison

// Groups of equal values in increasing order: each value equals those of its
// own group and lies below every value of a later group.
const std::vector<std::vector<Rac>> kSorrend = {
    {Rac(kMin, 1), Rac(kMin, 1)},
    {Rac(-kMax, 1), Rac(kMax, -1)},
    {Rac(-1, 1), Rac(1, -1), Rac(5, -5)},
    {Rac(-1, 2), Rac(1, -2), Rac(-2, 4), Rac(1 << 30, kMin)},
    {Rac(-1, kMax), Rac(1, -kMax)},
    {Rac(1, kMin)},
    {Rac(0, 1), Rac(0, 9), Rac(0, -3), Rac(0, kMin)},
    {Rac(-1, kMin)},
    {Rac(1, kMax), Rac(-1, -kMax)},
    {Rac(1, 3), Rac(3, 9), Rac(-1, -3)},
    {Rac(1, 2), Rac(2, 4), Rac(-1, -2), Rac(-(1 << 30), kMin)},
    {Rac(1, 1), Rac(-1, -1), Rac(kMin, kMin), Rac(kMax, kMax)},
    {Rac(kMax, kMax - 1)},
    {Rac(kMax, 1), Rac(-kMax, -1)},
    {Rac(kMin, -1)},
};

// Prints the raw parts, so a failure message tells 1/2 from 2/4 although they compare equal.
std::string nev(const Rac& r)
{
    return std::to_string(r.Szamlalo()) + "/" + std::to_string(r.Nevezo());
}

TEST(RacOsszehasonlitas, OrdersByValueWhateverTheForm)
{
    // Covers ordered pairs of groups in both directions, including a group against itself and a
    // value against itself. The group indices alone predict the result of all six operators.
    for (std::size_t i = 0; i < kSorrend.size(); ++i) {
        for (std::size_t j = 0; j < kSorrend.size(); ++j) {
            for (const Rac& a : kSorrend[i]) {
                for (const Rac& b : kSorrend[j]) {
                    SCOPED_TRACE(nev(a) + " vs " + nev(b));
                    EXPECT_EQ(a == b, i == j);
                    EXPECT_EQ(a != b, i != j);
                    EXPECT_EQ(a < b, i < j);
                    EXPECT_EQ(a <= b, i <= j);
                    EXPECT_EQ(a > b, i > j);
                    EXPECT_EQ(a >= b, i >= j);
                }
            }
        }
    }
}

#if defined(__SIZEOF_INT128__)
// The sign of x/y - u/v, from exact 128-bit cross products.
int elojel(const Rac& a, const Rac& b)
{
    // With x/y = 1/2 and u/v = 1/-3 the difference is 1*-3 - 1*2 = -5. The denominators multiply
    // to -6, so the sign flips and the result is 1: 1/2 lies above -1/3.
    const Nagy kulonbseg = Nagy{a.Szamlalo()} * b.Nevezo() - Nagy{b.Szamlalo()} * a.Nevezo();
    const Nagy nevezok = Nagy{a.Nevezo()} * b.Nevezo();
    const Nagy s = kulonbseg * (nevezok < 0 ? -1 : 1);
    return s < 0 ? -1 : s > 0 ? 1 : 0;
}
#endif

TEST(RacOsszehasonlitas, MatchesExactCrossProducts)
{
#if defined(__SIZEOF_INT128__)
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937_64 gen(0xc0de);
    for (int i = 0; i < 200000; ++i) {
        const Rac a = huzRac(gen);
        const Rac b = gen() % 8 ? huzRac(gen) : a + Rac();  // now and then the same value reduced
        const int s = elojel(a, b);
        ASSERT_EQ(a == b, s == 0) << nev(a) << " vs " << nev(b);
        ASSERT_EQ(a < b, s < 0) << nev(a) << " vs " << nev(b);
        ASSERT_EQ(a > b, s > 0) << nev(a) << " vs " << nev(b);
    }
#else
    GTEST_SKIP() << "this compiler has no 128-bit integer for the exact oracle";
#endif
}

// ---------------------------------------------------------------- hashing

TEST(RacHash, EqualValuesHashEquallyWhateverTheForm)
{
    for (const auto& csoport : kSorrend) {
        for (const Rac& r : csoport) {
            EXPECT_EQ(hasito(r), hasito(csoport.front())) << nev(r) << " vs " << nev(csoport.front());
        }
    }
    // Random values against other forms of the same value: the reduced form
    // (r + 0/1), both parts negated, and both parts scaled up.
    std::mt19937_64 gen(0x4a54);
    for (int i = 0; i < 100000; ++i) {
        const Rac r = huzRac(gen);
        const Rac kanon = r + Rac();
        const std::int64_t p = kanon.Szamlalo();
        const std::int64_t q = kanon.Nevezo();
        std::vector<Rac> formak = {kanon};
        // The negation of kMin does not fit in 32 bits, so this form is left out when either part
        // is kMin.
        if (p != kMin && q != kMin) {
            formak.emplace_back(static_cast<int32_t>(-p), static_cast<int32_t>(-q));
        }
        // The scale runs from 1 to 1000. The products are formed in 64 bits, where they cannot
        // overflow, and narrowed only after the range check; 2/3 with k = 5 adds 10/15.
        const std::int64_t k = 1 + static_cast<std::int64_t>(gen() % 1000);
        if (std::abs(p * k) <= kMax && std::abs(q * k) <= kMax) {
            formak.emplace_back(static_cast<int32_t>(p * k), static_cast<int32_t>(q * k));
        }
        for (const Rac& f : formak) {
            // Equality is asserted first, so a hash mismatch on the next line means that two equal
            // keys hash differently, not that the form was built wrongly.
            ASSERT_TRUE(f == r) << nev(f) << " vs " << nev(r);
            ASSERT_EQ(hasito(f), hasito(r)) << nev(f) << " vs " << nev(r);
        }
    }
}

TEST(RacHash, KeysAnUnorderedMapByValue)
{
    std::unordered_map<Rac, int> m;
    m[Rac(1, 2)] = 1;
    // Finds the entry made for 1/2 and raises it to 2. Had the two forms been separate keys,
    // operator[] would have inserted a fresh 0 and the size check would fail.
    m[Rac(-2, -4)] += 1;
    m[Rac(0, 7)] = 5;
    m[Rac(0, kMin)] += 1;
    EXPECT_EQ(m.size(), 2u);
    EXPECT_EQ(m.at(Rac(3, 6)), 2);
    EXPECT_EQ(m.at(Rac()), 6);

    // Distinct small values rarely collide.
    std::unordered_set<std::size_t> hashek;
    int ertekek = 0;
    for (int32_t q = 1; q <= 60; ++q) {
        for (int32_t p = -60; p <= 60; ++p) {
            // Counts each value once, through its reduced form with a positive denominator: 1/2
            // but not 2/4, and zero only as 0/1. Duplicates would look like collisions.
            if (lnko(p, q) == 1 && (p != 0 || q == 1)) {
                ++ertekek;
                hashek.insert(hasito(Rac(p, q)));
            }
        }
    }
    // Integer form of a 99 % threshold: at most one value in a hundred may be lost to a shared
    // hash.
    EXPECT_GE(hashek.size() * 100, static_cast<std::size_t>(ertekek) * 99);
}

// ---------------------------------------------------------------- unary operators

TEST(RacEllentett, FollowsTheRulesOfSubtractionFromZero)
{
    // Each row holds the input parts and the expected raw parts. Nonzero results are reduced but
    // keep the denominator's sign, as -4/-6 gives 2/-3, while zero keeps its denominator. kMin/2
    // works because halving brings the negated numerator down to 2^30.
    const struct {
        int32_t p, q;
        int32_t ep, eq;
    } esetek[] = {
        {3, 6, -1, 2},
        {1, -3, -1, -3},
        {0, 5, 0, 5},
        {0, -5, 0, -5},
        {-4, -6, 2, -3},
        {kMax, 1, -kMax, 1},
        {kMin, 2, 1 << 30, 1},
        {kMin, kMin, 1, -1},
        {1, kMin, -1, kMin},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(nev(Rac(e.p, e.q)));
        EXPECT_EQ(reszek(-Rac(e.p, e.q)), Par(e.ep, e.eq));
        EXPECT_EQ(reszek(+Rac(e.p, e.q)), Par(e.p, e.q));  // unary + leaves the form alone
    }
    EXPECT_EQ(dobott([] { -Rac(kMin, 1); }), Rac::Tulcsordulas);
    // 3 shares no factor with a power of two, so reduction cannot bring 2^31 into range.
    EXPECT_EQ(dobott([] { -Rac(kMin, 3); }), Rac::Tulcsordulas);
    // The negated value would fit as kMin/1, but the denominator keeps its sign, which calls for a
    // numerator of 2^31.
    EXPECT_EQ(dobott([] { -Rac(kMin, -1); }), Rac::Tulcsordulas);
}

TEST(RacEllentett, IsZeroMinusTheValue)
{
    std::mt19937_64 gen(0x7e6);
    for (int i = 0; i < 100000; ++i) {
        const Rac r = huzRac(gen);
        // Both optionals stay empty when their expression throws, so the final comparison holds
        // for throwing inputs as well.
        std::optional<Par> kulonbseg;
        const auto k1 = dobott([&] { kulonbseg = reszek(Rac() - r); });
        std::optional<Par> ellentett;
        const auto k2 = dobott([&] { ellentett = reszek(-r); });
        ASSERT_EQ(k1, k2) << nev(r);
        ASSERT_EQ(kulonbseg, ellentett) << nev(r);
    }
}

// ---------------------------------------------------------------- compound assignment

Rac& helyben(Rac& x, char jel, const Rac& u)
{
    // Passes on the reference the operator itself returned, so the caller can check its identity.
    switch (jel) {
    case '+': return x += u;
    case '-': return x -= u;
    case '*': return x *= u;
    default: return x /= u;
    }
}

class RacOsszetett : public ::testing::TestWithParam<char> {};

TEST_P(RacOsszetett, MatchesTheBinaryOperatorOrKeepsTheOldValue)
{
    const char jel = GetParam();
    std::mt19937_64 gen(0xa55 + static_cast<unsigned char>(jel));
    int dobas = 0;
    for (int i = 0; i < 50000; ++i) {
        const Rac x = huzRac(gen);
        // About one operand in sixteen is a zero with denominator 1 to 5, so the '/' run regularly
        // divides by zero.
        const Rac u = gen() % 16 ? huzRac(gen) : Rac(0, 1 + static_cast<int32_t>(gen() % 5));
        std::optional<Par> vart;
        const auto vartKivetel = dobott([&] { vart = reszek(szamol(x, jel, u)); });
        Rac cel = x;
        Rac* visszaadott = nullptr;
        const auto kivetel = dobott([&] { visszaadott = &helyben(cel, jel, u); });
        ASSERT_EQ(kivetel, vartKivetel) << nev(x) << ' ' << jel << "= " << nev(u);
        if (kivetel) {
            ++dobas;
            // Compares raw parts, not values: a failed operation may not even reduce its target.
            ASSERT_EQ(reszek(cel), reszek(x)) << "changed by a throwing " << jel << '=';
        } else {
            // The operator must return its target itself, not a copy, so that assignments can be
            // chained.
            ASSERT_EQ(visszaadott, &cel);
            ASSERT_EQ(reszek(cel), *vart) << nev(x) << ' ' << jel << "= " << nev(u);
        }
    }
    // The count is per operator, since the body runs once for each parameter.
    EXPECT_GT(dobas, 100);  // the throwing path is reached
}

// muveletNev supplies the name suffixes, because characters such as '+' are not valid in test
// names.
INSTANTIATE_TEST_SUITE_P(Muveletek, RacOsszetett, ::testing::Values('+', '-', '*', '/'),
                         muveletNev);

TEST(RacOsszetett, WorksWithItselfAsOperand)
{
    Rac a(3, 6);
    // Operand and target are one object here, so writing one part before both are read would
    // corrupt the result.
    a += a;
    EXPECT_EQ(reszek(a), Par(1, 1));
    Rac b(1, -3);
    helyben(b, '-', b);  // through a reference: a plain b -= b draws a self-assignment warning
    // The denominator is -3*-3 = 9, and a zero result is not reduced to 0/1.
    EXPECT_EQ(reszek(b), Par(0, 9));
    Rac c(-2, 3);
    helyben(c, '*', c);
    EXPECT_EQ(reszek(c), Par(4, 9));
    Rac d(kMin, 7);
    helyben(d, '/', d);
    EXPECT_EQ(reszek(d), Par(-1, -1));  // raw signs kept
    Rac e(0, 2);
    // Dividing by zero throws even for zero over zero, and the target keeps its parts.
    EXPECT_EQ(dobott([&] { helyben(e, '/', e); }), Rac::NullaNevezo);
    EXPECT_EQ(reszek(e), Par(0, 2));
}

// ---------------------------------------------------------------- conversion

TEST(RacDouble, GivesTheNearestDouble)
{
    const struct {
        int32_t p, q;
        double d;
    } esetek[] = {
        {1, 2, 0.5},
        {-1, -2, 0.5},
        {1, -4, -0.25},
        {1, 3, 1.0 / 3.0},
        {2, 3, 2.0 / 3.0},
        {kMin, 1, -2147483648.0},
        {1, kMin, -1.0 / 2147483648.0},
        {kMin, kMin, 1.0},
        {kMax, 1, 2147483647.0},
        // 2^31-1 over 2^31 needs 31 bits: exact in a double.
        {kMax, kMin, -2147483647.0 / 2147483648.0},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(nev(Rac(e.p, e.q)));
        // Exact equality is intended: IEEE division rounds correctly, so 1.0 / 3.0 is itself the
        // nearest double.
        EXPECT_EQ(static_cast<double>(Rac(e.p, e.q)), e.d);
    }
    for (const int32_t q : {1, -3, kMin}) {
        const double nulla = static_cast<double>(Rac(0, q));
        EXPECT_EQ(nulla, 0.0);
        // -0.0 == 0.0 holds, so only the sign bit reveals a negative zero, which a plain 0.0 /
        // -3.0 would produce.
        EXPECT_FALSE(std::signbit(nulla)) << "0/" << q << " gave -0.0";
    }
}


#if defined(__SIZEOF_INT128__)
// True when d is the double nearest to p/q, ties to even: with d = M * 2^E
// (53-bit M), 2|p*2^-E - M*q| <= |q|, checked exactly.
bool legkozelebbi(int32_t p, int32_t q, double d)
{
    int e = 0;
    const double f = std::frexp(d, &e);
    // frexp leaves a magnitude in [0.5, 1), so scaling by 2^53 gives an exact integer without
    // losing bits.
    const auto m = static_cast<std::int64_t>(std::ldexp(f, 53));
    const int kitevo = 53 - e;  // d = m / 2^kitevo; |p/q| >= 2^-31, so 0 < kitevo < 90
    Nagy szamlalo = Nagy{p};
    Nagy nevezo = Nagy{q};
    // Moves the sign to the numerator so that the error can be compared with a positive
    // denominator. In 128 bits even kMin can be negated.
    if (nevezo < 0) {
        szamlalo = -szamlalo;
        nevezo = -nevezo;
    }
    // The error in units of the last mantissa bit, times nevezo. For 1/3, kitevo is 54 and m is
    // (2^54 - 1)/3, so hiba is 1 and 2 < 3 confirms the rounding.
    const Nagy hiba = szamlalo * (Nagy{1} << kitevo) - Nagy{m} * nevezo;
    const Nagy ketszeres = 2 * (hiba < 0 ? -hiba : hiba);
    return ketszeres < nevezo || (ketszeres == nevezo && m % 2 == 0);
}
#endif

TEST(RacDouble, IsCorrectlyRoundedForEveryPair)
{
#if defined(__SIZEOF_INT128__)
    std::mt19937_64 gen(0xd0b1e);
    for (int i = 0; i < 300000; ++i) {
        const int32_t p = huz(gen);
        const int32_t q = huzNemNulla(gen);
        // Zero lies outside the lower bound on |p/q| that legkozelebbi assumes; the table test
        // above covers it, sign included.
        if (p == 0) {
            continue;
        }
        const double d = static_cast<double>(Rac(p, q));
        ASSERT_TRUE(legkozelebbi(p, q, d)) << p << '/' << q << " gave " << d;
    }
#else
    GTEST_SKIP() << "this compiler has no 128-bit integer for the exact oracle";
#endif
}

}  // namespace
