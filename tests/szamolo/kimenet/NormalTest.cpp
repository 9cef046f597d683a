/*
 * Runs a table of numerator and denominator pairs through normal and compares each text with a
 * hand-written one. Each row is checked as a Rac, whose text must also stay within kNormalHossz,
 * and again after conversion to NagyRac, so both overloads have to agree on reduction and sign.
 */
#include "Normal.h"

#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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

class Normal : public ::testing::TestWithParam<Eset> {};

TEST_P(Normal, IsLowestTermsWithAPositiveDenominator)
{
    const Eset& e = GetParam();
    const std::string s = normal(Rac(e.szamlalo, e.nevezo));
    EXPECT_EQ(s, e.vart);
    EXPECT_LE(s.size(), kNormalHossz);
    EXPECT_EQ(normal(NagyRac(Rac(e.szamlalo, e.nevezo))), e.vart);
}

// The kMin rows need a magnitude of 2147483648, one more than int32_t holds: kMin over -1 turns
// positive, and 1 over kMin moves the sign to the numerator.
INSTANTIATE_TEST_SUITE_P(Alakok, Normal, ::testing::Values(
    Eset{"Reduced", 5, 6, "5/6"},
    Eset{"ReducedByItsGcd", 3, 6, "1/2"},
    Eset{"NegativeDenominator", 1, -2, "-1/2"},
    Eset{"BothNegative", -1, -1, "1"},
    Eset{"Integer", 1024, 1, "1024"},
    Eset{"IntegerOverMinusOne", 7, -1, "-7"},
    Eset{"ZeroOverSixteen", 0, 16, "0"},
    Eset{"ZeroOverMinusNine", 0, -9, "0"},
    Eset{"SmallestOverMinusOne", kMin, -1, "2147483648"},
    Eset{"OneOverSmallest", 1, kMin, "-1/2147483648"},
    Eset{"SmallestOverItself", kMin, kMin, "1"},
    Eset{"SmallestOverLargest", kMin, kMax, "-2147483648/2147483647"},
    Eset{"LargestOverSmallest", kMax, kMin, "-2147483647/2147483648"},
    Eset{"SmallestOverTwo", kMin, 2, "-1073741824"},
    Eset{"SmallestOverMinusThree", kMin, -3, "2147483648/3"}),
    teszt::nevSzerint);

}  // namespace
