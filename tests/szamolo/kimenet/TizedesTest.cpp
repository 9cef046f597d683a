/*
 * Checks the decimal expansion at its default digit count in three ways: a table of known texts, a
 * few NagyRac values too large for 32 bits, and random fractions compared with definicio, a slow
 * long division that serves as the reference. The Rac and NagyRac results are held to the same
 * expected texts, and the random test also goes through the buffer-writing tizedesbe.
 */
#include "Tizedes.h"

#include "NagyRac.h"

#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using teszt::kMax;
using teszt::kMin;

struct Eset {
    Rac r;
    const char* vart;
};

TEST(Tizedes, Table)
{
    const Eset esetek[] = {
        // terminating
        {Rac(1, 4), "0.25"},
        {Rac(-7, -2), "3.5"},
        {Rac(3, 6), "0.5"},
        {Rac(6, 15), "0.4"},  // the preperiod comes from the reduced denominator
        // purely periodic
        {Rac(1, 3), "0.(3)"},
        {Rac(10, 3), "3.(3)"},
        {Rac(22, 7), "3.(142857)"},
        {Rac(-22, -7), "3.(142857)"},
        {Rac(1, 81), "0.(012345679)"},
        {Rac(1, 2993), "0.(0003341129301703975943869027731373204143)"},  // 40 digits, all periodic
        // a period after a prefix
        {Rac(5, 6), "0.8(3)"},
        {Rac(1, 12), "0.08(3)"},
        {Rac(1, 96), "0.01041(6)"},
        {Rac(1, 2272), "0.00044(01408450704225352112676056338028169)"},  // closes at digit 40
        {Rac(1, 1610612736), "0.00000000062088171641031901041(6)"},     // 3 * 2^29
        // no period within 40 digits
        {Rac(1, 97), "0.0103092783505154639175257731958762886597..."},
        {Rac(1, 99328), "0.0000100676546391752577319587628865979381..."},  // 2^10 * 97
        {Rac(1, kMax), "0.0000000004656612875245796924105750827167..."},
        // negative values
        {Rac(-1, 3), "-0.(3)"},
        {Rac(1, -7), "-0.(142857)"},
        {Rac(7, -12), "-0.58(3)"},
        {Rac(kMin, 3), "-715827882.(6)"},
        {Rac(kMin, kMax), "-1.0000000004656612875245796924105750827167..."},
        // zeros and integers
        {Rac(0, 9), "0"},
        {Rac(0, -5), "0"},
        {Rac(0, kMin), "0"},
        {Rac(4, 1), "4"},
        {Rac(-1, -1), "1"},
        {Rac(-6, 3), "-2"},
        // the extremes
        {Rac(1, kMin), "-0.0000000004656612873077392578125"},
        {Rac(kMax, kMin), "-0.9999999995343387126922607421875"},
        {Rac(kMax, 1), "2147483647"},
        {Rac(kMin, 1), "-2147483648"},
        {Rac(kMin, -1), "2147483648"},
        {Rac(kMin, kMin), "1"},
        {Rac(kMax, kMax - 1), "1.0000000004656612877414201272105985574522..."},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.r.Szamlalo()) + "/" + std::to_string(e.r.Nevezo()));
        EXPECT_EQ(tizedes(e.r), e.vart);
        EXPECT_EQ(tizedes(NagyRac(e.r)), e.vart);
    }
}

// The expansion straight from its definition: every earlier remainder is
// compared with the new one.
std::string definicio(std::int32_t sz, std::int32_t nv)
{
    // Zero has to leave before the sign is worked out, since 0/-5 would otherwise come out as
    // "-0".
    if (sz == 0) {
        return "0";
    }
    // llabs works in long long, so the magnitude of kMin, 2147483648, is representable.
    const std::uint64_t n = static_cast<std::uint64_t>(std::llabs(sz));
    const std::uint64_t d = static_cast<std::uint64_t>(std::llabs(nv));
    std::string s = (sz < 0) != (nv < 0) ? "-" : "";
    s += std::to_string(n / d);
    // maradekok[j] is the remainder left before digit j is produced, so an index into it is also
    // the number of digits that precede that remainder.
    std::vector<std::uint64_t> maradekok{n % d};
    if (maradekok[0] == 0) {
        return s;
    }
    std::string jegyek;
    // The remainder is looked up after each digit, the last included, so a period that closes
    // exactly at digit kJegyek is still put in parentheses.
    for (int k = 1; k <= kJegyek; ++k) {
        // A remainder is below d, which is at most 2^31, so ten times it stays well within 64
        // bits.
        const std::uint64_t r = maradekok.back() * 10;
        jegyek += static_cast<char>('0' + r / d);
        if (r % d == 0) {
            return s + "." + jegyek;
        }
        // The digits from the first occurrence of a repeated remainder on are the period. For 5/6
        // the remainders are 5, 2, 2: the second 2 matches index 1, so "83" splits into "8" and
        // "(3)", giving 0.8(3).
        for (std::size_t j = 0; j < maradekok.size(); ++j) {
            if (maradekok[j] == r % d) {
                return s + "." + jegyek.substr(0, j) + "(" + jegyek.substr(j) + ")";
            }
        }
        maradekok.push_back(r % d);
    }
    return s + "." + jegyek + "...";
}

// Shapes where the preperiod and the period vary: parts drawn by huz, and
// denominators of the form 2^a * 5^b * m with a small m.
// NagyRac's expansion: the same rules, an integer part of any length.
TEST(Tizedes, Unbounded)
{
    const NagyEgesz t20 = NagyEgesz("100000000000000000000");
    EXPECT_EQ(tizedes(NagyRac(t20 + 1, NagyEgesz(3))), "33333333333333333333.(6)");
    EXPECT_EQ(tizedes(NagyRac(NagyEgesz(-1), t20)), "-0.00000000000000000001");
    // The denominator is 10^41, so the first nonzero digit is the 41st and the cut text shows only
    // zeros.
    EXPECT_EQ(tizedes(NagyRac(NagyEgesz(1), t20 * t20 * 10)), "0.0000000000000000000000000000000000000000...");
    EXPECT_EQ(tizedes(NagyRac(NagyEgesz(0), -t20)), "0");
    EXPECT_EQ(tizedes(NagyRac(NagyEgesz(1), NagyEgesz(3) * t20)), "0.00000000000000000000(3)");
    EXPECT_EQ(tizedes(NagyRac(NagyEgesz(-7), NagyEgesz(-4294967296))), "0.00000000162981450557708740234375");
}

TEST(Tizedes, MatchesTheDefinition)
{
    std::mt19937_64 gen(13);
    for (int i = 0; i < 200000; ++i) {
        std::int32_t sz = teszt::huz(gen);
        std::int32_t nv = teszt::huzNemNulla(gen);
        // Every other round replaces the drawn parts with a denominator of controlled shape, since
        // the factors 2 and 5 lengthen the preperiod while the rest of d sets the period.
        if (i % 2 == 0) {
            std::int64_t d = static_cast<std::int64_t>(gen() % 60 + 1);
            // The factor is at most 5, so the check on d * 10 keeps d below kMax and the later
            // cast to int32_t loses nothing.
            for (std::uint64_t t = gen() % 12; t > 0 && d * 10 <= kMax; --t) {
                d *= gen() % 2 ? 2 : 5;
            }
            nv = static_cast<std::int32_t>(gen() % 2 ? d : -d);
            sz = static_cast<std::int32_t>(gen() % 100000) - 50000;
        }
        const Rac r(sz, nv);
        char puffer[kTizedesHossz];
        // tizedesbe returns the end of what it wrote, and the string is built from that range, so
        // no terminating zero is relied on.
        const std::string szoveg(puffer, tizedesbe(r, puffer));
        ASSERT_EQ(szoveg, definicio(sz, nv)) << sz << "/" << nv;
        // Multiples of 16 are even, so the NagyRac comparison runs on the shaped denominators.
        if (i % 16 == 0) {
            ASSERT_EQ(tizedes(NagyRac(r)), szoveg) << sz << "/" << nv;
        }
    }
}

}  // namespace
