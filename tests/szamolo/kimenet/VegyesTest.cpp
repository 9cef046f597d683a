#include "Normal.h"

#include "NagyRac.h"

#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>

// The mixed number of --mixed: the table of its shapes, and random values
// read back from their text and checked against exact arithmetic.

namespace {

using teszt::kMax;
using teszt::kMin;

struct Eset {
    const char* nev;
    std::int32_t szamlalo;
    std::int32_t nevezo;
    const char* vart;
};

using teszt::operator<<;

class Vegyes : public ::testing::TestWithParam<Eset> {};

TEST_P(Vegyes, IsTheWholePartAndTheRestInLowestTerms)
{
    const Eset& e = GetParam();
    const Rac r(e.szamlalo, e.nevezo);
    const std::string s = vegyes(r);
    EXPECT_EQ(s, e.vart);
    EXPECT_LE(s.size(), kVegyesHossz);
    EXPECT_EQ(vegyes(NagyRac(r)), e.vart);
}

INSTANTIATE_TEST_SUITE_P(Alakok, Vegyes, ::testing::Values(
    Eset{"WholeAndHalf", 3, 2, "1 1/2"},
    Eset{"ReducedFirst", 6, 4, "1 1/2"},
    Eset{"Negative", -11, 4, "-2 3/4"},
    Eset{"NegativeDenominator", 11, -4, "-2 3/4"},
    Eset{"BothNegative", -11, -4, "2 3/4"},
    Eset{"Integer", 6, 2, "3"},
    Eset{"NegativeInteger", 7, -1, "-7"},
    Eset{"ProperFraction", 1, 2, "1/2"},
    Eset{"NegativeProperFraction", 1, -2, "-1/2"},
    Eset{"ZeroOverSixteen", 0, 16, "0"},
    Eset{"ZeroOverMinusNine", 0, -9, "0"},
    Eset{"MinusOneOverMinusOne", -1, -1, "1"},
    Eset{"SmallestOverMinusOne", kMin, -1, "2147483648"},
    Eset{"Smallest", kMin, 1, "-2147483648"},
    Eset{"SmallestOverThree", kMin, 3, "-715827882 2/3"},
    Eset{"SmallestOverMinusThree", kMin, -3, "715827882 2/3"},
    Eset{"LargestOverTwo", kMax, 2, "1073741823 1/2"},
    Eset{"OneOverSmallest", 1, kMin, "-1/2147483648"},
    Eset{"SmallestOverLargest", kMin, kMax, "-1 1/2147483647"},
    Eset{"LargestOverSmallest", kMax, kMin, "-2147483647/2147483648"},
    Eset{"SmallestOverItself", kMin, kMin, "1"},
    Eset{"Longest", -2147483647, 1073741825, "-1 1073741822/1073741825"}),
    teszt::nevSzerint);

// A part as the text writes it: digits, without leading zeros.
bool jegyek(const std::string& s)
{
    if (s.empty() || (s[0] == '0' && s.size() > 1)) {
        return false;
    }
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The parts of a mixed number: its sign, w, r and d, each of them checked
// for its form; false if the text is no mixed number. "w" alone has r 0 and
// d 1, "r/d" alone w 0.
struct Reszek {
    bool negativ = false;
    std::string egesz = "0";
    std::string maradek = "0";
    std::string nevezo = "1";
};

bool olvas(std::string s, Reszek& r)
{
    r = Reszek();
    if (!s.empty() && s[0] == '-') {
        r.negativ = true;
        s.erase(0, 1);
    }
    const std::size_t szokoz = s.find(' ');
    const std::size_t per = s.find('/');
    if (szokoz != std::string::npos) {
        r.egesz = s.substr(0, szokoz);
        if (per == std::string::npos || per < szokoz || r.egesz == "0") {
            return false;  // "w r/d" has a fraction after it and a w that is not 0
        }
        s.erase(0, szokoz + 1);
    } else if (per == std::string::npos) {
        r.egesz = s;
        return jegyek(r.egesz) && !(r.negativ && r.egesz == "0");
    }
    const std::size_t p = s.find('/');
    r.maradek = s.substr(0, p);
    r.nevezo = s.substr(p + 1);
    return jegyek(r.egesz) && jegyek(r.maradek) && jegyek(r.nevezo) && r.maradek != "0";
}

// Random values of every shape: the text reads back as sign * (w + r/d)
// with 0 < r < d and gcd(r, d) = 1, the exact value of the Rac.
TEST(VegyesVeletlen, ReadsBackAsTheExactValue)
{
    std::mt19937_64 gen(29);
    for (int i = 0; i < 200000; ++i) {
        const std::int32_t sz = i % 3 == 0 ? static_cast<std::int32_t>(gen() % 2001) - 1000 : teszt::huz(gen);
        const std::int32_t nv = i % 3 == 0 ? static_cast<std::int32_t>(gen() % 40) + 1 : teszt::huzNemNulla(gen);
        const Rac r(sz, nv);
        const std::string s = vegyes(r);
        Reszek reszek;
        ASSERT_TRUE(olvas(s, reszek)) << s << " from " << sz << "/" << nv;
        ASSERT_LE(s.size(), kVegyesHossz) << s;
        const std::uint64_t w = std::stoull(reszek.egesz);
        const std::uint64_t m = std::stoull(reszek.maradek);
        const std::uint64_t d = std::stoull(reszek.nevezo);
        const std::uint64_t n = static_cast<std::uint64_t>(sz < 0 ? -std::int64_t{sz} : sz);
        const std::uint64_t q = static_cast<std::uint64_t>(nv < 0 ? -std::int64_t{nv} : nv);
        ASSERT_LT(m, d) << s;
        ASSERT_EQ(m == 0 ? d : std::gcd(m, d), 1u) << s;  // d is 1 for an integer
        // (w*d + m) / d == n / q, both sides below 2^62.
        ASSERT_EQ((w * d + m) * q, n * d) << s << " from " << sz << "/" << nv;
        ASSERT_EQ(reszek.negativ, sz != 0 && (sz < 0) != (nv < 0)) << s;
        if (i % 8 == 0) {
            ASSERT_EQ(vegyes(NagyRac(r)), s);
        }
    }
}

// The same for NagyRac, with parts of up to about 80 digits.
TEST(VegyesVeletlen, ReadsBackAsTheExactValueUnbounded)
{
    std::mt19937_64 gen(31);
    const auto nagy = [&gen]() {
        NagyEgesz x = gen() % 1000;
        for (std::uint64_t t = gen() % 5; t > 0; --t) {
            x = x * gen() + gen() % 7;
        }
        return x;
    };
    for (int i = 0; i < 20000; ++i) {
        NagyEgesz p = nagy();
        NagyEgesz q = nagy() + 1;
        if (i % 2 == 0) {
            const NagyEgesz k = nagy() + 1;  // a common factor, reduced away
            p *= k;
            q *= k;
        }
        if (gen() % 2 != 0) {
            p = -p;
        }
        if (gen() % 2 != 0) {
            q = -q;
        }
        const std::string s = vegyes(NagyRac(p, q));
        Reszek reszek;
        ASSERT_TRUE(olvas(s, reszek)) << s;
        const NagyEgesz w(reszek.egesz);
        const NagyEgesz m(reszek.maradek);
        const NagyEgesz d(reszek.nevezo);
        ASSERT_LT(m, d) << s;
        ASSERT_EQ(m == 0 ? d : NagyEgesz(boost::multiprecision::gcd(m, d)), 1) << s;
        ASSERT_EQ((w * d + m) * abs(q), abs(p) * d) << s << " from " << p << "/" << q;
        ASSERT_EQ(reszek.negativ, p != 0 && (p < 0) != (q < 0)) << s;
    }
}

}  // namespace
