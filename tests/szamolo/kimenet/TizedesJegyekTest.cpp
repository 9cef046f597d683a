#include "Tizedes.h"

#include "NagyRac.h"

#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

// The decimal expansion with a chosen count of digits after the point
// (--digits): a period that closes within them in parentheses, otherwise the
// digits and "...".

namespace {

using teszt::kMax;
using teszt::kMin;

std::string szoveg(std::uint64_t x) { return std::to_string(x); }
std::string szoveg(const NagyEgesz& x) { return x.str(); }

// The expansion of n/d (n >= 0, d > 0) straight from its definition: each
// remainder is looked up among all the earlier ones. M maps a remainder to
// the count of digits before it.
template <class U, class M>
std::string definicio(U n, U d, bool negativ, int jegyek)
{
    if (n == 0) {
        return "0";
    }
    std::string s = negativ ? "-" : "";
    s += szoveg(U(n / d));
    U r = n % d;
    if (r == 0) {
        return s;
    }
    M latott;
    latott[r] = 0;
    std::string j;
    for (int k = 1; k <= jegyek; ++k) {
        r *= 10;
        j += static_cast<char>('0' + static_cast<int>(U(r / d)));
        r %= d;
        if (r == 0) {
            return s + "." + j;
        }
        const auto talalt = latott.find(r);
        if (talalt != latott.end()) {
            const auto elotte = static_cast<std::size_t>(talalt->second);
            return s + "." + j.substr(0, elotte) + "(" + j.substr(elotte) + ")";
        }
        latott[r] = k;
    }
    return s + "." + j + "...";
}

std::string definicio(const Rac& r, int jegyek)
{
    const auto sz = static_cast<std::int64_t>(r.Szamlalo());
    const auto nv = static_cast<std::int64_t>(r.Nevezo());
    return definicio<std::uint64_t, std::unordered_map<std::uint64_t, int>>(
        static_cast<std::uint64_t>(sz < 0 ? -sz : sz), static_cast<std::uint64_t>(nv < 0 ? -nv : nv),
        sz != 0 && (sz < 0) != (nv < 0), jegyek);
}

std::string definicio(const NagyEgesz& p, const NagyEgesz& q, int jegyek)
{
    return definicio<NagyEgesz, std::map<NagyEgesz, int>>(abs(p), abs(q), p != 0 && (p < 0) != (q < 0), jegyek);
}

// tizedesbe into a buffer of exactly tizedesHossz(jegyek) bytes, with guard
// bytes after it that must stay as they were.
std::string pufferbe(const Rac& r, int jegyek)
{
    const std::size_t hossz = tizedesHossz(jegyek);
    std::vector<char> puffer(hossz + 16, '#');
    char* const veg = tizedesbe(r, puffer.data(), jegyek);
    EXPECT_LE(veg - puffer.data(), static_cast<std::ptrdiff_t>(hossz));
    EXPECT_EQ(std::string(puffer.data() + hossz, 16), std::string(16, '#'));
    return std::string(puffer.data(), veg);
}

struct Eset {
    Rac r;
    int jegyek;
    const char* vart;
};

TEST(TizedesJegyek, Table)
{
    const Eset esetek[] = {
        // one digit: a period of one shows, anything longer is cut
        {Rac(1, 3), 1, "0.(3)"},
        {Rac(-1, 3), 1, "-0.(3)"},
        {Rac(1, 6), 1, "0.1..."},
        {Rac(1, 6), 2, "0.1(6)"},
        {Rac(1, 2), 1, "0.5"},
        {Rac(1, 4), 1, "0.2..."},
        {Rac(1, 4), 2, "0.25"},
        {Rac(1, 7), 5, "0.14285..."},
        {Rac(1, 7), 6, "0.(142857)"},
        {Rac(22, -7), 7, "-3.(142857)"},
        {Rac(1, 8), 2, "0.12..."},
        {Rac(1, 8), 3, "0.125"},
        {Rac(5, 1), 1, "5"},
        {Rac(0, 9), 1, "0"},
        // the default's 40 digits, one less and more
        {Rac(1, 2993), 39, "0.000334112930170397594386902773137320414..."},
        {Rac(1, 2993), 40, "0.(0003341129301703975943869027731373204143)"},
        {Rac(1, 2272), 39, "0.000440140845070422535211267605633802816..."},
        {Rac(1, 2272), 40, "0.00044(01408450704225352112676056338028169)"},
        {Rac(1, kMin), 30, "-0.000000000465661287307739257812..."},
        {Rac(1, kMin), 31, "-0.0000000004656612873077392578125"},
        {Rac(1, 97), 95, "0.01030927835051546391752577319587628865979381443298969072164948453608247422680412371134020618556..."},
        {Rac(1, 97), 96, "0.(010309278350515463917525773195876288659793814432989690721649484536082474226804123711340206185567)"},
        {Rac(kMin, -3), 100000, "715827882.(6)"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.r.Szamlalo()) + "/" + std::to_string(e.r.Nevezo()) + ", " +
                     std::to_string(e.jegyek) + " digits");
        EXPECT_EQ(pufferbe(e.r, e.jegyek), e.vart);
        EXPECT_EQ(tizedes(e.r, e.jegyek), e.vart);
        EXPECT_EQ(tizedes(NagyRac(e.r), e.jegyek), e.vart);
    }
    // Left out, the count is the default's.
    EXPECT_EQ(tizedes(Rac(1, 97)), tizedes(Rac(1, 97), kJegyek));
    EXPECT_EQ(tizedes(NagyRac(Rac(1, 97))), tizedes(Rac(1, 97), 40));
}

// Random values with random counts, against the definition, with the buffer
// never overrun.
TEST(TizedesJegyek, MatchesTheDefinition)
{
    std::mt19937_64 gen(17);
    for (int i = 0; i < 20000; ++i) {
        std::int32_t sz = teszt::huz(gen);
        std::int32_t nv = teszt::huzNemNulla(gen);
        if (i % 2 == 0) {
            // 2^a 5^b m: preperiods and periods of every length up to a few hundred
            std::int64_t d = static_cast<std::int64_t>(gen() % 700 + 1);
            for (std::uint64_t t = gen() % 20; t > 0 && d * 10 <= kMax; --t) {
                d *= gen() % 2 ? 2 : 5;
            }
            nv = static_cast<std::int32_t>(gen() % 2 ? d : -d);
            sz = static_cast<std::int32_t>(gen() % 100000) - 50000;
        }
        const int jegyek = static_cast<int>(gen() % 3 == 0 ? gen() % 1000 + 1 : gen() % 60 + 1);
        const Rac r(sz, nv);
        const std::string vart = definicio(r, jegyek);
        ASSERT_EQ(pufferbe(r, jegyek), vart) << sz << "/" << nv << ", " << jegyek;
        if (i % 8 == 0) {
            ASSERT_EQ(tizedes(NagyRac(r), jegyek), vart) << sz << "/" << nv << ", " << jegyek;
        }
    }
}

// The largest count, with periods just within it and beyond it.
TEST(TizedesJegyek, HundredThousandDigits)
{
    for (const std::int32_t d : {99989, 100019, 99991, 2147483647, 3 * 65536, 1 << 30}) {
        for (const Rac r : {Rac(1, d), Rac(-7, d), Rac(kMin, d)}) {
            SCOPED_TRACE(std::to_string(r.Szamlalo()) + "/" + std::to_string(r.Nevezo()));
            const std::string vart = definicio(r, 100000);
            EXPECT_EQ(pufferbe(r, 100000), vart);
            EXPECT_EQ(tizedes(r, 100000), vart);
        }
    }
    // 1/99989 repeats after 99988 digits: all of them with that many, and
    // one fewer cuts it; 1/100019 repeats after 100018.
    const std::string s = tizedes(Rac(1, 99989), 100000);
    EXPECT_EQ(s.size(), 3 + 99988 + 1u);
    EXPECT_EQ(s.substr(0, 9), "0.(000010");
    EXPECT_EQ(tizedes(Rac(1, 99989), 99988), s);
    EXPECT_EQ(tizedes(Rac(1, 99989), 99987), "0." + s.substr(3, 99987) + "...");
    const std::string t = tizedes(Rac(1, 100019), 100000);
    EXPECT_EQ(t.size(), 2 + 100000 + 3u);
    EXPECT_EQ(t.substr(t.size() - 3), "...");
}

// NagyRac's parts of any length, against the definition.
TEST(TizedesJegyek, UnboundedMatchesTheDefinition)
{
    std::mt19937_64 gen(19);
    for (int i = 0; i < 300; ++i) {
        NagyEgesz p = gen() % 1000000;
        NagyEgesz q = gen() % 1000 + 1;
        for (std::uint64_t t = gen() % 3; t > 0; --t) {
            p = p * gen() + gen() % 10;
        }
        for (std::uint64_t t = gen() % 12; t > 0; --t) {
            q *= (gen() % 3 == 0) ? 2 : (gen() % 2 == 0) ? 5 : gen() % 50 + 1;
        }
        if (gen() % 2 != 0) {
            p = -p;
        }
        const int jegyek = static_cast<int>(gen() % 400 + 1);
        ASSERT_EQ(tizedes(NagyRac(p, q), jegyek), definicio(p, q, jegyek)) << p << "/" << q << ", " << jegyek;
    }
}

// Long periods and long terminating expansions of 500-digit and 600-digit
// denominators: 1/(10^500 + 1) repeats 500 zeros and 500 nines, 1/2^2000
// ends after 2000 digits.
TEST(TizedesJegyek, UnboundedLongExpansions)
{
    const NagyEgesz t500 = boost::multiprecision::pow(NagyEgesz(10), 500);
    const NagyRac egyPer(NagyEgesz(1), t500 + 1);
    const std::string periodus = std::string(500, '0') + std::string(500, '9');
    EXPECT_EQ(tizedes(egyPer, 1000), "0.(" + periodus + ")");
    EXPECT_EQ(tizedes(egyPer, 999), "0." + periodus.substr(0, 999) + "...");
    EXPECT_EQ(tizedes(egyPer, 5000), "0.(" + periodus + ")");

    const NagyRac ketto(NagyEgesz(-1), boost::multiprecision::pow(NagyEgesz(2), 2000));
    const std::string ketto2000 = tizedes(ketto, 2000);
    EXPECT_EQ(ketto2000.size(), 3 + 2000u);
    EXPECT_EQ(ketto2000.substr(0, 3), "-0.");
    EXPECT_EQ(ketto2000.back(), '5');
    EXPECT_EQ(tizedes(ketto, 1999), ketto2000.substr(0, 3 + 1999) + "...");
    EXPECT_EQ(tizedes(ketto, 3000), ketto2000);
}

}  // namespace
