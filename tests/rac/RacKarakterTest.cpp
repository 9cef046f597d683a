// to_chars and from_chars: what they write and read, every error case, and
// the round trip of random values.

#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace teszt;
using teszt::operator<<;
using std::int32_t;

// to_chars and from_chars are found beside the standard ones by
// argument-dependent lookup, as a generic caller writes them.
template <class T>
std::string karakterekkel(const T& ertek)
{
    using std::to_chars;
    char puffer[64];
    const std::to_chars_result e = to_chars(puffer, puffer + sizeof puffer, ertek);
    EXPECT_EQ(e.ec, std::errc());
    return std::string(puffer, e.ptr);
}

TEST(RacToChars, WritesWhatTheStreamOperatorWrites)
{
    for (const Rac& r : {Rac(), Rac(3, 6), Rac(1, -3), Rac(0, kMin), Rac(kMin, kMax), Rac(kMax, kMin),
                         Rac(kMin, kMin)}) {
        std::ostringstream folyam;
        folyam << r;
        EXPECT_EQ(karakterekkel(r), folyam.str());
    }
    EXPECT_EQ(karakterekkel(Rac(-7, 3)), "(-7/3)");
    EXPECT_EQ(karakterekkel(42), "42");  // the standard one, through the same call
}

// Every size of the room around the text's length: it fits exactly where the
// room is the text's length or more; shorter, errc::value_too_large and
// ptr == last, as std::to_chars does.
TEST(RacToChars, ReportsARoomTooSmall)
{
    for (const Rac& r : {Rac(kMin, kMin), Rac(0, 1), Rac(-12, 345)}) {
        const std::string szoveg = karakterekkel(r);
        for (std::size_t hely = 0; hely <= Rac::kSzovegHossz + 2; ++hely) {
            SCOPED_TRACE(szoveg + " in " + std::to_string(hely));
            std::vector<char> puffer(hely + 1, '#');
            char* const last = puffer.data() + hely;
            const std::to_chars_result e = to_chars(puffer.data(), last, r);
            if (hely >= szoveg.size()) {
                EXPECT_EQ(e.ec, std::errc());
                EXPECT_EQ(std::string(puffer.data(), e.ptr), szoveg);
            } else {
                EXPECT_EQ(e.ec, std::errc::value_too_large);
                EXPECT_EQ(e.ptr, last);
            }
            EXPECT_EQ(puffer[hely], '#') << "wrote past last";
        }
    }
}

// ---------------------------------------------------------------- from_chars

struct OlvasasEset {
    std::string nev;
    std::string szoveg;
    std::errc hiba;
    std::size_t veg;  // where ptr points, from the start
    int32_t p, q;     // the stored parts; 9/-7, what r held, where it is unchanged
};

class RacFromChars : public ::testing::TestWithParam<OlvasasEset> {};

TEST_P(RacFromChars, ReadsTheTextOrReportsWhyNot)
{
    const OlvasasEset& e = GetParam();
    Rac r(9, -7);
    using std::from_chars;
    const char* first = e.szoveg.data();
    const std::from_chars_result k = from_chars(first, first + e.szoveg.size(), r);
    EXPECT_EQ(k.ec, e.hiba);
    EXPECT_EQ(k.ptr - first, static_cast<std::ptrdiff_t>(e.veg));
    EXPECT_EQ(reszek(r), Par(e.p, e.q));
}

constexpr std::errc kJo{};
constexpr std::errc kRossz = std::errc::invalid_argument;
constexpr std::errc kNagy = std::errc::result_out_of_range;

INSTANTIATE_TEST_SUITE_P(
    Tablazat, RacFromChars,
    ::testing::Values(
        // The three forms, and where each stops.
        OlvasasEset{"reszek", "3/6", kJo, 3, 3, 6}, OlvasasEset{"negativ_nevezo", "1/-3", kJo, 4, 1, -3},
        OlvasasEset{"egesz", "-7", kJo, 2, -7, 1}, OlvasasEset{"zarojeles", "(3/4)", kJo, 5, 3, 4},
        OlvasasEset{"zarojel_utana", "3/4)x", kJo, 3, 3, 4}, OlvasasEset{"szokoz_a_perjel_elott", "3 /4", kJo, 1, 3, 1},
        OlvasasEset{"masodik_perjel", "3/4/5", kJo, 3, 3, 4}, OlvasasEset{"betu_utana", "12x", kJo, 2, 12, 1},
        OlvasasEset{"vezeto_nullak", "007/010", kJo, 7, 7, 10}, OlvasasEset{"minusz_nulla", "-0", kJo, 2, 0, 1},
        OlvasasEset{"nulla_szamlalo", "0/5 ", kJo, 3, 0, 5},
        OlvasasEset{"szelsok", "-2147483648/2147483647", kJo, 22, kMin, kMax},
        OlvasasEset{"szelsok_zarojelben", "(2147483647/-2147483648)\n", kJo, 24, kMax, kMin},
        OlvasasEset{"sok_nulla", "(0000000000000000000001/-00000000000000000002)", kJo, 46, 1, -2},
        // No text of these forms: ptr == first, r unchanged.
        OlvasasEset{"ures", "", kRossz, 0, 9, -7}, OlvasasEset{"szokoz_elotte", " 3/4", kRossz, 0, 9, -7},
        OlvasasEset{"betu", "x", kRossz, 0, 9, -7}, OlvasasEset{"csak_minusz", "-", kRossz, 0, 9, -7},
        OlvasasEset{"plusz_jel", "+3", kRossz, 0, 9, -7}, OlvasasEset{"plusz_nevezo", "3/+4", kRossz, 0, 9, -7},
        OlvasasEset{"dupla_minusz", "--3", kRossz, 0, 9, -7}, OlvasasEset{"perjel_a_vegen", "3/", kRossz, 0, 9, -7},
        OlvasasEset{"perjel_utan_betu", "3/x", kRossz, 0, 9, -7},
        OlvasasEset{"perjel_utan_szokoz", "3/ 4", kRossz, 0, 9, -7},
        OlvasasEset{"perjellel_kezd", "/3", kRossz, 0, 9, -7},
        OlvasasEset{"zarojel_perjel_nelkul", "(3)", kRossz, 0, 9, -7},
        OlvasasEset{"nincs_zaro", "(3/4", kRossz, 0, 9, -7}, OlvasasEset{"nincs_zaro_mas", "(3/4]", kRossz, 0, 9, -7},
        OlvasasEset{"szokoz_zarojel_utan", "( 3/4)", kRossz, 0, 9, -7},
        OlvasasEset{"ures_zarojel", "()", kRossz, 0, 9, -7},
        OlvasasEset{"nincs_zaro_nagy", "(99999999999/1", kRossz, 0, 9, -7},
        OlvasasEset{"nagy_perjel_utan_betu", "99999999999/x", kRossz, 0, 9, -7},
        // A zero denominator: errc::invalid_argument, checked before the range.
        OlvasasEset{"nulla_nevezo", "3/0", kRossz, 0, 9, -7},
        OlvasasEset{"nulla_nevezo_zarojelben", "(3/-0)", kRossz, 0, 9, -7},
        OlvasasEset{"nulla_per_nulla", "0/0", kRossz, 0, 9, -7},
        OlvasasEset{"nagy_per_nulla", "99999999999/0", kRossz, 0, 9, -7},
        // A part with no 32-bit value: errc::result_out_of_range, ptr past the text.
        OlvasasEset{"tul_nagy", "2147483648", kNagy, 10, 9, -7}, OlvasasEset{"tul_kicsi", "-2147483649 ", kNagy, 11, 9, -7},
        OlvasasEset{"tul_nagy_nevezo", "1/2147483648)", kNagy, 12, 9, -7},
        OlvasasEset{"tul_nagy_zarojelben", "(1/-2147483649)x", kNagy, 15, 9, -7},
        OlvasasEset{"nagyon_hosszu", "123456789012345678901234567890/1", kNagy, 32, 9, -7}),
    nevSzerint);

// The stream reader takes the same texts: where from_chars reads a value,
// >> reads the same and leaves the rest; where it does not, >> fails.
TEST(RacFromChars, AgreesWithTheStreamReader)
{
    for (const char* szoveg : {"3/6", "(3/4)x", "3 /4", "3/4/5", "-0", "(3)", "3/0", "2147483648", "(1/-3", "--3", "x"}) {
        SCOPED_TRACE(szoveg);
        Rac a(9, -7);
        Rac b(9, -7);
        const std::from_chars_result k = from_chars(szoveg, szoveg + std::strlen(szoveg), a);
        std::istringstream folyam(szoveg);
        folyam >> std::noskipws >> b;
        EXPECT_EQ(k.ec == std::errc(), !folyam.fail());
        EXPECT_EQ(reszek(a), reszek(b));
        if (k.ec == std::errc()) {
            folyam.clear();
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(folyam), {}), std::string(k.ptr));
        }
    }
}

// Every value of the randomized suites comes back from its text with the
// same parts, and from_chars stops at its end.
TEST(RacFromChars, RoundTripsEveryRandomValue)
{
    std::vector<Rac> ertekek = {Rac(), Rac(kMin, kMin), Rac(kMax, kMin), Rac(kMin, kMax), Rac(kMin, -1), Rac(0, -7)};
    std::mt19937_64 gen(0x10);
    for (int i = 0; i < 200000; ++i) {
        ertekek.push_back(huzRac(gen));
    }
    char puffer[Rac::kSzovegHossz + 1];
    for (const Rac& r : ertekek) {
        const std::to_chars_result ki = to_chars(puffer, puffer + Rac::kSzovegHossz, r);
        ASSERT_EQ(ki.ec, std::errc());
        *ki.ptr = r.Szamlalo() % 2 ? ')' : '/';  // what follows must not be taken
        Rac vissza(1, 2);
        const std::from_chars_result be = from_chars(puffer, ki.ptr + 1, vissza);
        ASSERT_EQ(be.ec, std::errc()) << r;
        ASSERT_EQ(be.ptr, ki.ptr) << r;
        ASSERT_EQ(reszek(vissza), reszek(r));
        // The bare forms too: "n/d", and "n" where d is 1.
        const std::string bare(puffer + 1, ki.ptr - 1);
        Rac b;
        ASSERT_EQ(from_chars(bare.data(), bare.data() + bare.size(), b).ec, std::errc()) << bare;
        ASSERT_EQ(reszek(b), reszek(r));
        if (r.Nevezo() == 1) {
            const std::string egesz = std::to_string(r.Szamlalo());
            ASSERT_EQ(from_chars(egesz.data(), egesz.data() + egesz.size(), b).ptr, egesz.data() + egesz.size());
            ASSERT_EQ(reszek(b), reszek(r));
        }
    }
}

}  // namespace
