#include "Normal.h"
#include "RacBelso.h"
#include "Tizedes.h"

#include "NagyRac.h"
#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

// The one gcd and the one reduction to lowest terms of 32-bit parts
// (RacBelso.h) against std::gcd, and what is built on them (the normal form,
// the mixed number, the decimals, std::hash and Egyszerusitett) against a
// model in 64 bits and against NagyRac's own gcd, at the edges of the range
// and on random parts.

namespace {

using teszt::kMax;
using teszt::kMin;

using std::int32_t;
using std::int64_t;
using std::uint32_t;
using std::uint64_t;

// Signed parts where faults hide, then random ones.
std::vector<int32_t> reszek()
{
    std::vector<int32_t> v = {kMin, kMin + 1, -1836311903, -65536, -36, -2, -1, 0,   1,
                              2,    3,        6,           97,     242, 663, 1134903170, kMax - 1, kMax};
    std::mt19937_64 gen(4);
    while (v.size() < 80) {
        v.push_back(teszt::huz(gen));
    }
    return v;
}

// Their magnitudes, 0 .. 2^31.
std::vector<uint32_t> magnitudok()
{
    std::vector<uint32_t> v;
    for (const int32_t a : reszek()) {
        v.push_back(rac_belso::magnitudo(a));
    }
    return v;
}

TEST(Lnko32, IsTheGcdOfTheMagnitudesOrOneWhereEitherIsZero)
{
    for (const uint32_t a : magnitudok()) {
        for (const uint32_t b : magnitudok()) {
            SCOPED_TRACE(::testing::Message() << a << ", " << b);
            const uint32_t g = a == 0 || b == 0 ? 1 : std::gcd(a, b);
            ASSERT_EQ(rac_belso::lnko32(a, b), g);
            const rac_belso::Tagok t = rac_belso::lnkovalOsztva(a, b);
            ASSERT_EQ(t.n, a / g);
            ASSERT_EQ(t.d, b / g);
        }
    }
}

// In 64 bits for raw results: products of parts, their sums up to 2^63.
TEST(BinarisLnko, AgreesWithStdGcdOnRawMagnitudes)
{
    std::vector<uint64_t> v = {1, 3, uint64_t{1} << 62, uint64_t{1} << 63, (uint64_t{1} << 63) - 1,
                               3 * (uint64_t{1} << 61), 4294967295u, 4611686016279904256u};
    const std::vector<uint32_t> m = magnitudok();
    for (std::size_t i = 0; i + 1 < m.size(); ++i) {
        if (m[i] != 0 && m[i + 1] != 0) {
            v.push_back(uint64_t{m[i]} * m[i + 1]);
        }
    }
    for (const uint64_t a : v) {
        for (const uint64_t b : v) {
            ASSERT_EQ(rac_belso::binarisLnko(a, b), std::gcd(a, b)) << a << ", " << b;
        }
    }
}

// p/q in lowest terms with a positive denominator, in 64 bits.
struct Modell {
    int64_t n;
    int64_t d;
};

Modell modell(int32_t p, int32_t q)
{
    int64_t n = p;
    int64_t d = q;
    const int64_t g = std::gcd(n, d);
    n /= g;
    d /= g;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return {n, d};
}

std::string normalModell(const Modell& m)
{
    return std::to_string(m.n) + (m.d == 1 ? "" : "/" + std::to_string(m.d));
}

TEST(LegkisebbTagok, AreWhatTheFormsOfAValueShow)
{
    for (const int32_t p : reszek()) {
        for (const int32_t q : reszek()) {
            if (q == 0) {
                continue;
            }
            SCOPED_TRACE(::testing::Message() << p << "/" << q);
            const Rac r(p, q);
            const Modell m = modell(p, q);
            ASSERT_EQ(normal(r), normalModell(m));
            ASSERT_EQ(vegyes(r), vegyes(NagyRac(r)));
            ASSERT_EQ(tizedes(r), tizedes(NagyRac(r)));  // NagyRac's gcd against the 32-bit one
            const RacEredmeny<> e = r.Egyszerusitett(std::nothrow);
            if (m.n < kMin || m.n > kMax || m.d > kMax) {
                ASSERT_EQ(e.Hiba(), Rac::Tulcsordulas);
                continue;
            }
            ASSERT_TRUE(e);
            ASSERT_EQ(teszt::reszek(*e), teszt::Par(static_cast<int32_t>(m.n), static_cast<int32_t>(m.d)));
            ASSERT_EQ(std::hash<Rac>()(r), std::hash<Rac>()(*e));
        }
    }
}

}  // namespace
