// Rac rounded to integers (lefele, felfele, csonkit, kerekit), the exact value
// of a double (Pontosan), and the nearest fraction within a denominator bound
// (Kozelito, Korlatozott): tables of cases, then random values against a
// brute-force search over every small bound and against an exact search of
// the Stern-Brocot tree for large ones.

#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace teszt;
using teszt::operator<<;
using std::int32_t;
using std::int64_t;
using std::uint64_t;

static_assert(Rac::NullaNevezo == 0 && Rac::Tulcsordulas == 1 && Rac::NemVeges == 2,
              "callers may rely on the values");

// What f gives, as "p/q" with the stored parts, or the name of what it throws.
template <class F>
std::string kimenet(F f)
{
    try {
        const Rac r = f();
        return std::to_string(r.Szamlalo()) + "/" + std::to_string(r.Nevezo());
    } catch (Rac::Kivetel k) {
        switch (k) {
        case Rac::NullaNevezo: return "NullaNevezo";
        case Rac::Tulcsordulas: return "Tulcsordulas";
        case Rac::NemVeges: return "NemVeges";
        }
        return "?";
    }
}

const std::string kTul = "Tulcsordulas";

// ---------------------------------------------------------------- rounding

struct KerekitesEset {
    std::string nev;
    int32_t p, q;
    std::string le, fel, csonka, kerek;  // lefele, felfele, csonkit, kerekit
};

class RacKerekites : public ::testing::TestWithParam<KerekitesEset> {};

TEST_P(RacKerekites, GivesTheIntegerAsNOver1)
{
    const KerekitesEset& e = GetParam();
    const Rac a(e.p, e.q);
    EXPECT_EQ(kimenet([&] { return lefele(a); }), e.le);
    EXPECT_EQ(kimenet([&] { return felfele(a); }), e.fel);
    EXPECT_EQ(kimenet([&] { return csonkit(a); }), e.csonka);
    EXPECT_EQ(kimenet([&] { return kerekit(a); }), e.kerek);
    EXPECT_EQ(reszek(a), Par(e.p, e.q));  // a throw, too, leaves the argument alone
}

INSTANTIATE_TEST_SUITE_P(
    Tablazat, RacKerekites,
    ::testing::Values(
        KerekitesEset{"7_2", 7, 2, "3/1", "4/1", "3/1", "4/1"},
        KerekitesEset{"7_m2", 7, -2, "-4/1", "-3/1", "-3/1", "-4/1"},
        KerekitesEset{"m5_2", -5, 2, "-3/1", "-2/1", "-2/1", "-3/1"},
        KerekitesEset{"m5_m2", -5, -2, "2/1", "3/1", "2/1", "3/1"},
        KerekitesEset{"1_2", 1, 2, "0/1", "1/1", "0/1", "1/1"},
        KerekitesEset{"m1_2", -1, 2, "-1/1", "0/1", "0/1", "-1/1"},
        KerekitesEset{"1_3", 1, 3, "0/1", "1/1", "0/1", "0/1"},
        KerekitesEset{"m2_3", -2, 3, "-1/1", "0/1", "0/1", "-1/1"},
        KerekitesEset{"6_3", 6, 3, "2/1", "2/1", "2/1", "2/1"},
        KerekitesEset{"6_m3", 6, -3, "-2/1", "-2/1", "-2/1", "-2/1"},
        KerekitesEset{"0_5", 0, 5, "0/1", "0/1", "0/1", "0/1"},
        KerekitesEset{"0_m7", 0, -7, "0/1", "0/1", "0/1", "0/1"},
        KerekitesEset{"0_min", 0, kMin, "0/1", "0/1", "0/1", "0/1"},
        KerekitesEset{"max_1", kMax, 1, "2147483647/1", "2147483647/1", "2147483647/1", "2147483647/1"},
        KerekitesEset{"min_1", kMin, 1, "-2147483648/1", "-2147483648/1", "-2147483648/1",
                      "-2147483648/1"},
        KerekitesEset{"min_m1", kMin, -1, kTul, kTul, kTul, kTul},  // 2^31
        KerekitesEset{"min_min", kMin, kMin, "1/1", "1/1", "1/1", "1/1"},
        KerekitesEset{"1_min", 1, kMin, "-1/1", "0/1", "0/1", "0/1"},
        KerekitesEset{"m1_min", -1, kMin, "0/1", "1/1", "0/1", "0/1"},
        KerekitesEset{"max_min", kMax, kMin, "-1/1", "0/1", "0/1", "-1/1"},
        KerekitesEset{"min_max", kMin, kMax, "-2/1", "-1/1", "-1/1", "-1/1"},
        KerekitesEset{"min_2", kMin, 2, "-1073741824/1", "-1073741824/1", "-1073741824/1", "-1073741824/1"},
        KerekitesEset{"min_m3", kMin, -3, "715827882/1", "715827883/1", "715827882/1", "715827883/1"},
        KerekitesEset{"min_3", kMin, 3, "-715827883/1", "-715827882/1", "-715827882/1", "-715827883/1"},
        KerekitesEset{"max_2", kMax, 2, "1073741823/1", "1073741824/1", "1073741823/1", "1073741824/1"},
        KerekitesEset{"max_m2", kMax, -2, "-1073741824/1", "-1073741823/1", "-1073741823/1",
                      "-1073741824/1"},
        KerekitesEset{"max_m1", kMax, -1, "-2147483647/1", "-2147483647/1", "-2147483647/1",
                      "-2147483647/1"},
        KerekitesEset{"max_max", kMax, kMax, "1/1", "1/1", "1/1", "1/1"},
        KerekitesEset{"m3_min", -3, kMin, "0/1", "1/1", "0/1", "0/1"}),
    nevSzerint);

#if defined(__SIZEOF_INT128__)
// The defining inequalities on random values, in exact integers: with the
// value n/d (d > 0), floor k has k*d <= n < (k+1)*d, and so on.
TEST(RacKerekites, MeetsTheDefinitionsOnRandomValues)
{
    std::mt19937_64 gen(19);
    for (int i = 0; i < 200000; ++i) {
        const Rac a = huzRac(gen);
        SCOPED_TRACE(std::to_string(a.Szamlalo()) + "/" + std::to_string(a.Nevezo()));
        Nagy n = a.Szamlalo();
        Nagy d = a.Nevezo();
        if (d < 0) {
            n = -n;
            d = -d;
        }
        if (n == Nagy{1} << 31 && d == 1) {
            continue;  // the table has it
        }
        const Nagy le = lefele(a).Szamlalo();
        const Nagy fel = felfele(a).Szamlalo();
        const Nagy csonka = csonkit(a).Szamlalo();
        const Nagy kerek = kerekit(a).Szamlalo();
        EXPECT_TRUE(le * d <= n && n < (le + 1) * d);
        EXPECT_TRUE((fel - 1) * d < n && n <= fel * d);
        EXPECT_EQ(csonka, n < 0 ? fel : le);
        // |n/d - k| <= 1/2, and at exactly 1/2, k is the one further from 0.
        const Nagy kulonbseg = 2 * (n - kerek * d);
        EXPECT_LE(nagyAbs(kulonbseg), d);
        if (nagyAbs(kulonbseg) == d) {
            EXPECT_EQ(nagyAbs(kerek), nagyAbs(n < 0 ? le : fel));
        }
        for (const Rac& r : {lefele(a), felfele(a), csonkit(a), kerekit(a)}) {
            EXPECT_EQ(r.Nevezo(), 1);
        }
    }
}
#endif

// ---------------------------------------------------------------- Pontosan

struct DoubleEset {
    std::string nev;
    double x;
    std::string ertek;
};

class RacPontosan : public ::testing::TestWithParam<DoubleEset> {};

TEST_P(RacPontosan, GivesTheExactValueOrThrows)
{
    EXPECT_EQ(kimenet([] { return Rac::Pontosan(GetParam().x); }), GetParam().ertek);
}

constexpr double kVegtelen = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kLegkisebb = std::numeric_limits<double>::denorm_min();
constexpr double kPi = 3.14159265358979323846;

INSTANTIATE_TEST_SUITE_P(
    Tablazat, RacPontosan,
    ::testing::Values(DoubleEset{"egy_es_fel", 1.5, "3/2"}, DoubleEset{"m0_375", -0.375, "-3/8"},
                      DoubleEset{"nulla", 0.0, "0/1"}, DoubleEset{"m_nulla", -0.0, "0/1"},
                      DoubleEset{"egy", 1.0, "1/1"}, DoubleEset{"m_millio", -1e6, "-1000000/1"},
                      DoubleEset{"tized", 0.1, kTul},  // 3602879701896397/2^55
                      DoubleEset{"ketto32", 4294967296.0, kTul}, DoubleEset{"ketto31", 2147483648.0, kTul},
                      DoubleEset{"m_ketto31", -2147483648.0, "-2147483648/1"},
                      DoubleEset{"max", 2147483647.0, "2147483647/1"},
                      DoubleEset{"max_es_fel", 2147483647.5, kTul},
                      DoubleEset{"m_max_per2", -1073741823.5, "-2147483647/2"},
                      DoubleEset{"ketto_m30", std::ldexp(1.0, -30), "1/1073741824"},
                      DoubleEset{"m_ketto_m30", -std::ldexp(1.0, -30), "-1/1073741824"},
                      DoubleEset{"ketto_m31", std::ldexp(1.0, -31), kTul},
                      DoubleEset{"max_per_ketto30", std::ldexp(2147483647.0, -30), "2147483647/1073741824"},
                      DoubleEset{"min_per_ketto30", std::ldexp(-2147483648.0, -30), "-2/1"},
                      DoubleEset{"harom_per_ketto31", std::ldexp(3.0, -31), kTul},
                      DoubleEset{"szubnormalis", kLegkisebb, kTul},
                      DoubleEset{"legnagyobb", std::numeric_limits<double>::max(), kTul},
                      // From 2^52 on, the lowest bit of a double is worth 1 or more.
                      DoubleEset{"ketto52", std::ldexp(1.0, 52), kTul},
                      DoubleEset{"m_ketto52", -std::ldexp(1.0, 52), kTul},
                      DoubleEset{"ketto52_m1", std::ldexp(1.0, 52) - 1, kTul},
                      DoubleEset{"vegtelen", kVegtelen, "NemVeges"},
                      DoubleEset{"m_vegtelen", -kVegtelen, "NemVeges"}, DoubleEset{"nan", kNaN, "NemVeges"},
                      DoubleEset{"m_nan", -kNaN, "NemVeges"}),
    nevSzerint);

// Every Rac whose value is a double with a power-of-two denominator up to
// 2^30 comes back as its normal form, and every result converts back to
// the double it came from.
TEST(RacPontosan, RoundTripsThroughDouble)
{
    std::mt19937_64 gen(1919);
    for (int i = 0; i < 100000; ++i) {
        const int32_t p = huz(gen);
        const auto kitevo = static_cast<int32_t>(gen() % 31);
        const int32_t q = (gen() % 2 ? 1 : -1) * (int32_t{1} << kitevo);
        const Rac a(p, q);
        const double x = static_cast<double>(a);
        SCOPED_TRACE(std::to_string(p) + "/" + std::to_string(q));
        const std::string normal = kimenet([&] { return a.Egyszerusitett(); });
        EXPECT_EQ(kimenet([&] { return Rac::Pontosan(x); }), normal);
        if (normal != kTul) {
            EXPECT_EQ(static_cast<double>(Rac::Pontosan(x)), x);
        }
    }
}

// ---------------------------------------------------------------- Kozelito

struct KozelitoEset {
    std::string nev;
    double x;
    int32_t maxNevezo;
    std::string ertek;
};

class RacKozelito : public ::testing::TestWithParam<KozelitoEset> {};

TEST_P(RacKozelito, GivesTheNearestFractionWithinTheBound)
{
    const KozelitoEset& e = GetParam();
    EXPECT_EQ(kimenet([&] { return Rac::Kozelito(e.x, e.maxNevezo); }), e.ertek);
}

TEST(RacKozelito, TheDefaultBoundIsTheLargestInt32)
{
    EXPECT_EQ(kimenet([] { return Rac::Kozelito(0.1); }), "1/10");
    EXPECT_EQ(kimenet([] { return Rac::Kozelito(1.0 / 3); }), "1/3");
    EXPECT_EQ(kimenet([] { return Rac::Kozelito(2e9 + 0.5); }), "2000000000/1");
    EXPECT_EQ(kimenet([] { return Rac::Kozelito(std::ldexp(1.0, -31)); }), "1/2147483647");
    EXPECT_EQ(kimenet([] { return Rac::Kozelito(std::ldexp(1.0, -32)); }), "0/1");
}

INSTANTIATE_TEST_SUITE_P(
    Tablazat, RacKozelito,
    ::testing::Values(
        KozelitoEset{"pi_1000", kPi, 1000, "355/113"}, KozelitoEset{"pi_100", kPi, 100, "311/99"},
        KozelitoEset{"m_pi_1000", -kPi, 1000, "-355/113"}, KozelitoEset{"pi_1", kPi, 1, "3/1"},
        KozelitoEset{"tized", 0.1, kMax, "1/10"}, KozelitoEset{"harmad", 1.0 / 3, kMax, "1/3"},
        KozelitoEset{"m_harmad", -1.0 / 3, kMax, "-1/3"},
        // Ties: the smaller denominator, then the smaller value.
        KozelitoEset{"fel_1", 0.5, 1, "0/1"}, KozelitoEset{"m_fel_1", -0.5, 1, "-1/1"},
        KozelitoEset{"fel_2", 0.5, 2, "1/2"}, KozelitoEset{"harom_negyed_2", 0.75, 2, "1/1"},
        KozelitoEset{"m_harom_negyed_2", -0.75, 2, "-1/1"}, KozelitoEset{"egy_es_fel_1", 1.5, 1, "1/1"},
        KozelitoEset{"m_egy_es_fel_1", -1.5, 1, "-2/1"},
        KozelitoEset{"milliard_negyed_3", 1e9 + 0.25, 3, "1000000000/1"},  // 1e9 and 2000000001/2
        // The numerator must fit, too.
        KozelitoEset{"ketmilliard_fel", 2e9 + 0.5, kMax, "2000000000/1"},
        KozelitoEset{"max_m_fel", 2147483646.5, kMax, "2147483646/1"},
        KozelitoEset{"m_max_m_fel", -2147483647.5, kMax, "-2147483648/1"},
        KozelitoEset{"m_max_m_fel_1", -2147483647.5, 1, "-2147483648/1"},
        KozelitoEset{"harmadmilliard", 715827882.0 + 2.0 / 3, 10, "1431655765/2"},
        // The ends of the range, and past them.
        KozelitoEset{"max", 2147483647.0, 5, "2147483647/1"},
        KozelitoEset{"m_ketto31", -2147483648.0, 5, "-2147483648/1"},
        KozelitoEset{"max_es_fel", 2147483647.5, kMax, kTul}, KozelitoEset{"ketto31", 2147483648.0, 1, kTul},
        KozelitoEset{"m_ketto31_m_fel", -2147483648.5, kMax, kTul},
        KozelitoEset{"legnagyobb", std::numeric_limits<double>::max(), kMax, kTul},
        // Zeros and tiny values.
        KozelitoEset{"nulla", 0.0, 1, "0/1"}, KozelitoEset{"m_nulla", -0.0, kMax, "0/1"},
        KozelitoEset{"szubnormalis", kLegkisebb, kMax, "0/1"},
        KozelitoEset{"m_szubnormalis", -kLegkisebb, kMax, "0/1"}, KozelitoEset{"apro", 1e-300, kMax, "0/1"},
        KozelitoEset{"harom_per_ketto33", std::ldexp(3.0, -33), kMax, "1/2147483647"},
        KozelitoEset{"m_ketto_m31", -std::ldexp(1.0, -31), kMax, "-1/2147483647"},
        KozelitoEset{"ezred_1000", 0.001, 1000, "1/1000"}, KozelitoEset{"ezred_999", 0.001, 999, "1/999"},
        KozelitoEset{"ezred_fele_1000", 0.0005, 1000, "1/1000"},  // the double is a little above 1/2000
        KozelitoEset{"ketezred_fele_1000", 0.00049, 1000, "0/1"},
        // Integers, small and large.
        KozelitoEset{"harom", 3.0, 1, "3/1"}, KozelitoEset{"m_millio", -1e6, 7, "-1000000/1"},
        KozelitoEset{"ketto30", 1073741824.0, kMax, "1073741824/1"},
        // What is refused, the bound first.
        KozelitoEset{"nulla_korlat", 0.5, 0, "NullaNevezo"},
        KozelitoEset{"negativ_korlat", 0.5, -7, "NullaNevezo"},
        KozelitoEset{"min_korlat_nan", kNaN, kMin, "NullaNevezo"},
        KozelitoEset{"nulla_korlat_tul", 1e300, 0, "NullaNevezo"}, KozelitoEset{"nan", kNaN, 5, "NemVeges"},
        KozelitoEset{"vegtelen", kVegtelen, 5, "NemVeges"}, KozelitoEset{"m_vegtelen", -kVegtelen, 5, "NemVeges"}),
    nevSzerint);

// ---------------------------------------------------------------- Korlatozott

struct KorlatozottEset {
    std::string nev;
    int32_t p, q, maxNevezo;
    std::string ertek;
};

class RacKorlatozott : public ::testing::TestWithParam<KorlatozottEset> {};

TEST_P(RacKorlatozott, GivesTheNearestFractionWithinTheBound)
{
    const KorlatozottEset& e = GetParam();
    const Rac a(e.p, e.q);
    EXPECT_EQ(kimenet([&] { return a.Korlatozott(e.maxNevezo); }), e.ertek);
    EXPECT_EQ(reszek(a), Par(e.p, e.q));
}

INSTANTIATE_TEST_SUITE_P(
    Tablazat, RacKorlatozott,
    ::testing::Values(
        KorlatozottEset{"min_m3_10", kMin, -3, 10, "1431655765/2"},  // 2147483648/3 has no 32-bit numerator
        KorlatozottEset{"min_3_10", kMin, 3, 10, "-2147483648/3"},
        KorlatozottEset{"min_m3_2", kMin, -3, 2, "1431655765/2"},
        KorlatozottEset{"min_m3_1", kMin, -3, 1, "715827883/1"},
        KorlatozottEset{"min_m1", kMin, -1, kMax, kTul}, KorlatozottEset{"min_m1_nulla", kMin, -1, 0, "NullaNevezo"},
        KorlatozottEset{"min_1", kMin, 1, 1, "-2147483648/1"},
        KorlatozottEset{"min_min", kMin, kMin, 1, "1/1"},
        KorlatozottEset{"1_min", 1, kMin, kMax, "-1/2147483647"},  // -1/2^31 has no 32-bit denominator
        KorlatozottEset{"1_min_1", 1, kMin, 1, "0/1"},
        KorlatozottEset{"min_max", kMin, kMax, kMax, "-2147483648/2147483647"},
        KorlatozottEset{"max_min", kMax, kMin, kMax, "-2147483646/2147483647"},
        KorlatozottEset{"max_min_1", kMax, kMin, 1, "-1/1"},
        KorlatozottEset{"max_max_1", kMax, kMax - 1, kMax, "2147483647/2147483646"},
        KorlatozottEset{"max_max_1_kicsi", kMax, kMax - 1, kMax - 2, "2147483646/2147483645"},
        KorlatozottEset{"6_m4", 6, -4, 2, "-3/2"}, KorlatozottEset{"6_m4_1", 6, -4, 1, "-2/1"},
        KorlatozottEset{"m6_m4_1", -6, -4, 1, "1/1"}, KorlatozottEset{"3_4_2", 3, 4, 2, "1/1"},
        KorlatozottEset{"355_113", 355, 113, 113, "355/113"}, KorlatozottEset{"710_m226", 710, -226, 112, "-333/106"},
        KorlatozottEset{"0_m5", 0, -5, 3, "0/1"}, KorlatozottEset{"0_min", 0, kMin, 1, "0/1"},
        KorlatozottEset{"1_2_nulla", 1, 2, 0, "NullaNevezo"},
        KorlatozottEset{"1_2_negativ", 1, 2, kMin, "NullaNevezo"}),
    nevSzerint);

#if defined(__SIZEOF_INT128__)
// ---------------------------------------------------------------- references

// An exact value Y/D, D > 0: a double's or a Rac's.
struct Pontos {
    Nagy y;
    Nagy d;
};

// The double's exact value, taken apart with frexp; none of the doubles
// drawn below needs a denominator over 2^90, which keeps every product of
// the searches within 127 bits.
Pontos pontosan(double x)
{
    int e = 0;
    const double m = std::frexp(x, &e);
    Nagy y = static_cast<int64_t>(std::ldexp(m, 53));
    int s = 53 - e;
    for (; s < 0; ++s) {
        y *= 2;
    }
    for (; s > 0 && y % 2 == 0; --s) {
        y /= 2;
    }
    EXPECT_LE(s, 90) << x;
    return {y, Nagy{1} << s};
}

Pontos pontosan(const Rac& a)
{
    Nagy y = a.Szamlalo();
    Nagy d = a.Nevezo();
    return d < 0 ? Pontos{-y, -d} : Pontos{y, d};
}

// p/q compared with the value: the sign of p/q - Y/D.
int hasonlit(Nagy p, Nagy q, const Pontos& v)
{
    const Nagy bal = p * v.d;
    const Nagy jobb = v.y * q;
    return bal < jobb ? -1 : (bal > jobb ? 1 : 0);
}

// |p/q - Y/D| times qD.
Nagy tavolsag(Nagy p, Nagy q, const Pontos& v)
{
    return nagyAbs(p * v.d - v.y * q);
}

bool elfer(Nagy p, Nagy q, Nagy maxNevezo)
{
    return p >= kMin && p <= kMax && q >= 1 && q <= maxNevezo;
}

struct Tort {
    Nagy p;
    Nagy q;
};

// Whether a beats b as the answer: nearer, or as near with a smaller
// denominator, or the same denominator and a smaller value.
bool jobb(const Tort& a, const Tort& b, const Pontos& v)
{
    const Nagy ta = tavolsag(a.p, a.q, v) * b.q;
    const Nagy tb = tavolsag(b.p, b.q, v) * a.q;
    if (ta != tb) {
        return ta < tb;
    }
    if (a.q != b.q) {
        return a.q < b.q;
    }
    return a.p < b.p;
}

std::string szoveg(const Tort& t)
{
    return std::to_string(static_cast<int64_t>(t.p)) + "/" + std::to_string(static_cast<int64_t>(t.q));
}

// Every denominator up to the bound, with the two numerators around the
// value that fit; the first best one is in lowest terms.
std::string nyersErovel(const Pontos& v, int32_t maxNevezo)
{
    if (v.y > Nagy{kMax} * v.d || v.y < Nagy{kMin} * v.d) {
        return kTul;
    }
    Tort legjobb{0, 0};
    for (Nagy q = 1; q <= maxNevezo; ++q) {
        const Nagy szorzat = v.y * q;
        Nagy p = szorzat / v.d;
        if (szorzat % v.d != 0 && szorzat < 0) {
            --p;
        }
        for (const Nagy jelolt : {p, p + 1}) {
            const Tort t{jelolt < kMin ? Nagy{kMin} : (jelolt > kMax ? Nagy{kMax} : jelolt), q};
            if (legjobb.q == 0 || jobb(t, legjobb, v)) {
                legjobb = t;
            }
        }
    }
    return szoveg(legjobb);
}

// The largest j in 0 .. 2^33 for which jo(j) holds, jo being monotone and
// true at 0: doubling, then halving the step.
template <class F>
Nagy legnagyobb(F jo)
{
    Nagy j = 0;
    Nagy lepes = 1;
    while (lepes <= (Nagy{1} << 33) && jo(j + lepes)) {
        j += lepes;
        lepes *= 2;
    }
    for (; lepes > 0; lepes /= 2) {
        if (jo(j + lepes)) {
            j += lepes;
        }
    }
    return j;
}

// The answer by a descent of the Stern-Brocot tree between floor(v) and
// floor(v) + 1, a run of mediants at a time by comparisons alone, to the
// two neighbours of v among the fractions within the bounds.
std::string sternBrocot(const Pontos& v, int32_t maxNevezo)
{
    if (v.y > Nagy{kMax} * v.d || v.y < Nagy{kMin} * v.d) {
        return kTul;
    }
    Nagy egesz = v.y / v.d;
    if (v.y % v.d != 0 && v.y < 0) {
        --egesz;
    }
    if (egesz * v.d == v.y) {
        return szoveg({egesz, 1});
    }
    Tort bal{egesz, 1};
    Tort jobbra{egesz + 1, 1};
    for (;;) {
        const Tort kozep{bal.p + jobbra.p, bal.q + jobbra.q};
        if (!elfer(kozep.p, kozep.q, maxNevezo)) {
            break;
        }
        const int irany = hasonlit(kozep.p, kozep.q, v);
        if (irany == 0) {
            return szoveg(kozep);
        }
        if (irany < 0) {  // the left end moves right while it stays at or below v
            const Nagy j = legnagyobb([&](Nagy k) {
                const Nagy p = bal.p + k * jobbra.p;
                const Nagy q = bal.q + k * jobbra.q;
                return elfer(p, q, maxNevezo) && hasonlit(p, q, v) <= 0;
            });
            bal = {bal.p + j * jobbra.p, bal.q + j * jobbra.q};
            if (hasonlit(bal.p, bal.q, v) == 0) {
                return szoveg(bal);
            }
        } else {
            const Nagy j = legnagyobb([&](Nagy k) {
                const Nagy p = jobbra.p + k * bal.p;
                const Nagy q = jobbra.q + k * bal.q;
                return elfer(p, q, maxNevezo) && hasonlit(p, q, v) >= 0;
            });
            jobbra = {jobbra.p + j * bal.p, jobbra.q + j * bal.q};
            if (hasonlit(jobbra.p, jobbra.q, v) == 0) {
                return szoveg(jobbra);
            }
        }
    }
    // Both ends fit: they start at floor(v) and floor(v) + 1, both in range,
    // and move only to points that fit.
    return szoveg(jobb(bal, jobbra, v) ? bal : jobbra);
}

// Doubles of the shapes where the answers are hard: near fractions with small
// denominators (where ties and near ties are), dyadic values with few bits
// (exact ties), any bits at any scale in range, the ends of the range, and
// values near 0.
double huzDouble(std::mt19937_64& gen)
{
    const auto egyenletes = [&gen](double also, double felso) {
        return std::uniform_real_distribution<double>(also, felso)(gen);
    };
    const auto elojel = [&gen](double x) { return gen() % 2 ? x : -x; };
    switch (gen() % 7) {
    case 0: {
        const auto q = static_cast<double>(1 + gen() % 60);
        const auto p = static_cast<double>(static_cast<int64_t>(gen() % 4000) - 2000);
        return p / q;
    }
    case 1: {
        const auto k = static_cast<double>(static_cast<int64_t>(gen() % 512) - 256);
        return std::ldexp(k, -static_cast<int>(gen() % 9));
    }
    case 2: return elojel(std::ldexp(egyenletes(1, 2), static_cast<int>(gen() % 70) - 38));
    case 3: return elojel(2147483647.0 - std::ldexp(static_cast<double>(gen() % 64), -static_cast<int>(gen() % 4)));
    case 4: return elojel(std::ldexp(egyenletes(1, 2), -static_cast<int>(30 + gen() % 8)));
    case 5: return elojel(static_cast<double>(huz(gen)) / static_cast<double>(huzNemNulla(gen)));
    default: return egyenletes(-3, 3);
    }
}

constexpr int32_t kKisKorlat = 40;

TEST(RacKozelito, MatchesABruteForceSearchForEverySmallBound)
{
    std::mt19937_64 gen(2019);
    for (int i = 0; i < 1500; ++i) {
        const double x = huzDouble(gen);
        const Pontos v = pontosan(x);
        for (int32_t n = 1; n <= kKisKorlat; ++n) {
            SCOPED_TRACE(::testing::Message() << std::hexfloat << x << " within " << n);
            ASSERT_EQ(kimenet([&] { return Rac::Kozelito(x, n); }), nyersErovel(v, n));
        }
    }
}

TEST(RacKorlatozott, MatchesABruteForceSearchForEverySmallBound)
{
    std::mt19937_64 gen(2020);
    for (int i = 0; i < 1500; ++i) {
        const Rac a = i % 2 ? huzRac(gen) : Rac(huz(gen), 1 + static_cast<int32_t>(gen() % 100));
        const Pontos v = pontosan(a);
        for (int32_t n = 1; n <= kKisKorlat; ++n) {
            SCOPED_TRACE(::testing::Message() << a.Szamlalo() << '/' << a.Nevezo() << " within " << n);
            ASSERT_EQ(kimenet([&] { return a.Korlatozott(n); }), nyersErovel(v, n));
        }
    }
}

// A bound of any size: small, near the ends, powers of two, any.
int32_t huzKorlat(std::mt19937_64& gen)
{
    switch (gen() % 4) {
    case 0: return 1 + static_cast<int32_t>(gen() % 5000);
    case 1: return kMax - static_cast<int32_t>(gen() % 4);
    case 2: return int32_t{1} << (gen() % 31);
    default: return std::uniform_int_distribution<int32_t>(1, kMax)(gen);
    }
}

TEST(RacKozelito, MatchesAnExactSearchForLargeBounds)
{
    std::mt19937_64 gen(2021);
    for (int i = 0; i < 20000; ++i) {
        const double x = huzDouble(gen);
        const int32_t n = huzKorlat(gen);
        SCOPED_TRACE(::testing::Message() << std::hexfloat << x << " within " << n);
        ASSERT_EQ(kimenet([&] { return Rac::Kozelito(x, n); }), sternBrocot(pontosan(x), n));
    }
}

TEST(RacKorlatozott, MatchesAnExactSearchForLargeBounds)
{
    std::mt19937_64 gen(2022);
    for (int i = 0; i < 20000; ++i) {
        const Rac a = huzRac(gen);
        const int32_t n = huzKorlat(gen);
        SCOPED_TRACE(::testing::Message() << a.Szamlalo() << '/' << a.Nevezo() << " within " << n);
        ASSERT_EQ(kimenet([&] { return a.Korlatozott(n); }), sternBrocot(pontosan(a), n));
    }
}
#endif

// Where the exact value fits the bound it is the answer: Kozelito gives
// Pontosan's fraction, and Korlatozott the normal form.
TEST(RacKozelito, GivesTheExactValueWhereItFits)
{
    std::mt19937_64 gen(2023);
    for (int i = 0; i < 100000; ++i) {
        const Rac a(huz(gen), int32_t{1} << (gen() % 31));
        const double x = static_cast<double>(a);
        const Rac normal = a.Egyszerusitett();
        SCOPED_TRACE(std::to_string(a.Szamlalo()) + "/" + std::to_string(a.Nevezo()));
        EXPECT_EQ(reszek(Rac::Kozelito(x)), reszek(normal));
        EXPECT_EQ(reszek(Rac::Kozelito(x, normal.Nevezo())), reszek(normal));
        EXPECT_EQ(reszek(Rac::Pontosan(x)), reszek(normal));
    }
}

TEST(RacKorlatozott, GivesTheNormalFormWhereItFits)
{
    std::mt19937_64 gen(2024);
    for (int i = 0; i < 100000; ++i) {
        const Rac a = huzRac(gen);
        SCOPED_TRACE(std::to_string(a.Szamlalo()) + "/" + std::to_string(a.Nevezo()));
        const std::string normal = kimenet([&] { return a.Egyszerusitett(); });
        if (normal == kTul) {
            continue;
        }
        const int32_t d = a.Egyszerusitett().Nevezo();
        EXPECT_EQ(kimenet([&] { return a.Korlatozott(d); }), normal);
        EXPECT_EQ(kimenet([&] { return a.Korlatozott(kMax); }), normal);
    }
}

}  // namespace
