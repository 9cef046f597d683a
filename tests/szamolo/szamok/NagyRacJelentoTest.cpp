// NagyRac's forms that report instead of throwing, against its throwing
// forms: one table of the cases at the ends (the cap of 20000 digits, a zero
// divisor or bound, the edge of a machine word), each run through both, then
// random operands at the edges of a word and of the cap.

#include "NagyRac.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <new>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

namespace bmp = boost::multiprecision;

using std::int64_t;

// Results are passed on by value, so a copy or move that could throw would let an exception out of
// the very forms that are to report instead.
static_assert(std::is_nothrow_move_constructible_v<NagyRacEredmeny> &&
              std::is_nothrow_copy_constructible_v<NagyRacEredmeny>);
// Dereferencing a temporary result gives an rvalue, so whoever takes the value can move its digits
// and need not copy them.
static_assert(std::is_same_v<decltype(*std::declval<NagyRacEredmeny>()), NagyRac&&>, "a value is moved out");

// This is -2^63, whose opposite does not fit in int64_t: negating it, or dividing it by -1, has to
// give a number wider than a word.
constexpr int64_t kLegkisebb = std::numeric_limits<int64_t>::min();

// The result has k + 1 digits: tizAz(19999) is the smallest number of 20000 digits, and
// tizAz(20000) is the first one past the cap.
NagyEgesz tizAz(unsigned k)
{
    return bmp::pow(NagyEgesz(10), k);
}

// Nothing is reduced here, and signs stay where they are: nr(2, 4) is (2/4). A zero q or a part
// past the cap throws, so operands made outside dobva must have valid parts.
NagyRac nr(const NagyEgesz& p, const NagyEgesz& q = 1)
{
    return NagyRac(p, q);
}

std::string nev(NagyRac::Kivetel k)
{
    return k == NagyRac::NullaNevezo ? "NullaNevezo" : "TulHosszu";
}

// A value as "(n/d)", a long part by its count of digits: "(-20000 digits/1)".
std::string szoveg(const NagyRac& r)
{
    // Shortening keeps the expected texts writable and the failures readable. Two long parts of
    // the same sign and length give the same text, so for them it is sign and length that are
    // compared.
    const auto resz = [](NagyRac::Resz x) {
        std::string s;
        x.Szovegbe(s);
        if (s.size() <= 40) {
            return s;
        }
        const bool negativ = s[0] == '-';
        // The bool counts as 1 for a minus sign: a text of 20001 characters that starts with '-'
        // has 20000 digits.
        return (negativ ? "-" : "") + std::to_string(s.size() - negativ) + " digits";
    };
    return "(" + resz(r.Szamlalo()) + "/" + resz(r.Nevezo()) + ")";
}

// What a reporting form gives: the value, or the Kivetel's name.
std::string jelentve(const NagyRacEredmeny& e)
{
    // The check has to come before the dereference, since a failed result reads as (0/1) and would
    // pass for a real zero.
    return e ? szoveg(*e) : nev(e.Hiba());
}

// The same from a throwing form, f.
template <class F>
std::string dobva(F f)
{
    // The operation runs inside the try, which is why it comes as a callable and not as a finished
    // value. An exception of another type is not caught and fails the test.
    try {
        return szoveg(f());
    } catch (NagyRac::Kivetel k) {
        return nev(k);
    }
}

// The two forms are kept as callables, so an operation runs in its own test and not while the
// table is being built.
struct Eset {
    // It becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    std::string nev;
    std::function<std::string()> jelento;  // the reporting form
    std::function<std::string()> dobo;     // the throwing form, on the same arguments
    std::string vart;
};

// Googletest finds this through the namespace of Eset, so it has to stay beside it; otherwise a
// failure would print the raw bytes of the object.
void PrintTo(const Eset& e, std::ostream* ki)
{
    *ki << e.nev;
}

// This expands to two lambdas with a comma between them, which fill jelento and dobo of a row. The
// outer ones copy the operands, because the locals of esetek are gone when the tests run; the
// inner one may refer to those copies, since dobva calls it at once.
#define NAGYRAC_KET_FORMA(jelento_kif, dobo_kif) \
    [=] { return jelentve(jelento_kif); }, [=] { return dobva([&] { return dobo_kif; }); }

// The expected texts show the parts as they are kept, with their signs: 1/2 divided by -3/4 is
// 4/-6, reduced to (2/-3), while a zero sum stays (0/-9). Some rows meet both failures and fix
// which is reported: 10^20000 over 0 gives NullaNevezo, but 0/10 to the power -20000 gives
// TulHosszu, where the power -3 gives NullaNevezo.
std::vector<Eset> esetek()
{
    // Doubled, this is 18 * 10^19999, which has 20001 digits and is one too long.
    const NagyRac nagy = nr(tizAz(19999) * 9);  // 20000 digits
    // With a denominator of 10^19999, a bound of 10^19998 leaves 0/1 as the nearest fraction.
    const NagyRac kicsi = nr(1, tizAz(19999));  // 1 over 20000 digits
    const NagyRac legkisebb(kLegkisebb);
    return {
        // Construction.
        {"reszek",
         NAGYRAC_KET_FORMA(NagyRac::Reszekbol(NagyEgesz(3), NagyEgesz(-6)), NagyRac(NagyEgesz(3), NagyEgesz(-6))),
         "(3/-6)"},
        {"reszek_nulla", NAGYRAC_KET_FORMA(NagyRac::Reszekbol(tizAz(20000), NagyEgesz(0)),
                                          NagyRac(tizAz(20000), NagyEgesz(0))),
         "NullaNevezo"},
        {"reszek_hosszu",
         NAGYRAC_KET_FORMA(NagyRac::Reszekbol(NagyEgesz(1), tizAz(20000)), NagyRac(NagyEgesz(1), tizAz(20000))),
         "TulHosszu"},
        {"reszek_szo", NAGYRAC_KET_FORMA(NagyRac::Reszekbol(kLegkisebb, int64_t{-2}), NagyRac(kLegkisebb, int64_t{-2})),
         "(-9223372036854775808/-2)"},
        {"reszek_szo_nulla",
         NAGYRAC_KET_FORMA(NagyRac::Reszekbol(int64_t{1}, int64_t{0}), NagyRac(int64_t{1}, int64_t{0})),
         "NullaNevezo"},
        {"egesz", NAGYRAC_KET_FORMA(NagyRac::Egeszbol(tizAz(20000) - 1), NagyRac(tizAz(20000) - 1)),
         "(20000 digits/1)"},
        {"egesz_hosszu", NAGYRAC_KET_FORMA(NagyRac::Egeszbol(-tizAz(20000)), NagyRac(-tizAz(20000))), "TulHosszu"},
        // The four operators and negation, at the cap and at the edge of a word.
        {"osszeg", NAGYRAC_KET_FORMA(nr(1, 3).Osszeg(nr(3, 6)), nr(1, 3) + nr(3, 6)), "(5/6)"},
        {"osszeg_nulla", NAGYRAC_KET_FORMA(nr(1, 3).Osszeg(nr(1, -3)), nr(1, 3) + nr(1, -3)), "(0/-9)"},
        {"osszeg_hosszu", NAGYRAC_KET_FORMA(nagy.Osszeg(nagy), nagy + nagy), "TulHosszu"},
        {"kulonbseg_hosszu", NAGYRAC_KET_FORMA(nagy.Kulonbseg(-nagy), nagy - -nagy), "TulHosszu"},
        {"kulonbseg_szo", NAGYRAC_KET_FORMA(NagyRac(kLegkisebb + 1).Kulonbseg(NagyRac(int64_t{1})),
                                            NagyRac(kLegkisebb + 1) - NagyRac(int64_t{1})),
         "(-9223372036854775808/1)"},
        {"szorzat_hosszu", NAGYRAC_KET_FORMA(nagy.Szorzat(nr(2)), nagy * nr(2)), "TulHosszu"},
        {"szorzat_egyszerusitve", NAGYRAC_KET_FORMA(nagy.Szorzat(nr(10, 10)), nagy * nr(10, 10)), "(20000 digits/1)"},
        {"szorzat_szo", NAGYRAC_KET_FORMA(NagyRac(int64_t{1} << 62).Szorzat(NagyRac(int64_t{-2})),
                                          NagyRac(int64_t{1} << 62) * NagyRac(int64_t{-2})),
         "(-9223372036854775808/1)"},
        {"hanyados", NAGYRAC_KET_FORMA(nr(1, 2).Hanyados(nr(-3, 4)), nr(1, 2) / nr(-3, 4)), "(2/-3)"},
        {"hanyados_nulla", NAGYRAC_KET_FORMA(nagy.Hanyados(nr(0, 5)), nagy / nr(0, 5)), "NullaNevezo"},
        {"hanyados_hosszu", NAGYRAC_KET_FORMA(nagy.Hanyados(kicsi), nagy / kicsi), "TulHosszu"},
        {"ellentett", NAGYRAC_KET_FORMA(legkisebb.Ellentett(), -legkisebb), "(9223372036854775808/1)"},
        {"ellentett_nagy", NAGYRAC_KET_FORMA(nagy.Ellentett(), -nagy), "(-20000 digits/1)"},
        // The power: the cap known first, a zero base to a negative power.
        {"hatvany", NAGYRAC_KET_FORMA(hatvany(nr(-2), NagyEgesz(63), std::nothrow), hatvany(nr(-2), NagyEgesz(63))),
         "(-9223372036854775808/1)"},
        {"hatvany_hosszu", NAGYRAC_KET_FORMA(hatvany(nr(2), NagyEgesz(100000), std::nothrow),
                                             hatvany(nr(2), NagyEgesz(100000))),
         "TulHosszu"},
        {"hatvany_hataron", NAGYRAC_KET_FORMA(hatvany(nr(10), NagyEgesz(20000), std::nothrow),
                                              hatvany(nr(10), NagyEgesz(20000))),
         "TulHosszu"},
        {"hatvany_negativ", NAGYRAC_KET_FORMA(hatvany(nr(-2, 4), NagyEgesz(-3), std::nothrow),
                                              hatvany(nr(-2, 4), NagyEgesz(-3))),
         "(8/-1)"},
        {"hatvany_nulla",
         NAGYRAC_KET_FORMA(hatvany(nr(0, 10), NagyEgesz(-3), std::nothrow), hatvany(nr(0, 10), NagyEgesz(-3))),
         "NullaNevezo"},
        {"hatvany_nulla_hosszu", NAGYRAC_KET_FORMA(hatvany(nr(0, 10), NagyEgesz(-20000), std::nothrow),
                                                   hatvany(nr(0, 10), NagyEgesz(-20000))),
         "TulHosszu"},
        // The normal form, a bound, and the roundings.
        {"normal", NAGYRAC_KET_FORMA(legkisebb.Hanyados(NagyRac(int64_t{-1}))->Egyszerusitett(std::nothrow),
                                     (legkisebb / NagyRac(int64_t{-1})).Egyszerusitett()),
         "(9223372036854775808/1)"},
        {"normal_nagy", NAGYRAC_KET_FORMA(nr(-tizAz(19999), -tizAz(19999) * 2).Egyszerusitett(std::nothrow),
                                          nr(-tizAz(19999), -tizAz(19999) * 2).Egyszerusitett()),
         "(1/2)"},
        {"korlatozott", NAGYRAC_KET_FORMA(nr(314159, 100000).Korlatozott(NagyEgesz(1000), std::nothrow),
                                          nr(314159, 100000).Korlatozott(NagyEgesz(1000))),
         "(355/113)"},
        {"korlatozott_korlat", NAGYRAC_KET_FORMA(nr(1, 3).Korlatozott(NagyEgesz(0), std::nothrow),
                                                 nr(1, 3).Korlatozott(NagyEgesz(0))),
         "NullaNevezo"},
        {"korlatozott_kicsi",
         NAGYRAC_KET_FORMA(kicsi.Korlatozott(tizAz(19998), std::nothrow), kicsi.Korlatozott(tizAz(19998))),
         "(0/1)"},
        {"abszolut", NAGYRAC_KET_FORMA(abszolut(nr(1, -3), std::nothrow), abszolut(nr(1, -3))), "(-1/-3)"},
        {"abszolut_szo", NAGYRAC_KET_FORMA(abszolut(legkisebb, std::nothrow), abszolut(legkisebb)),
         "(9223372036854775808/1)"},
        {"lefele", NAGYRAC_KET_FORMA(lefele(nr(7, -2), std::nothrow), lefele(nr(7, -2))), "(-4/1)"},
        {"felfele", NAGYRAC_KET_FORMA(felfele(nr(7, -2), std::nothrow), felfele(nr(7, -2))), "(-3/1)"},
        {"csonkit", NAGYRAC_KET_FORMA(csonkit(-nagy, std::nothrow), csonkit(-nagy)), "(-20000 digits/1)"},
        {"kerekit", NAGYRAC_KET_FORMA(kerekit(nr(-5, 2), std::nothrow), kerekit(nr(-5, 2))), "(-3/1)"},
        {"kerekit_kicsi", NAGYRAC_KET_FORMA(kerekit(kicsi, std::nothrow), kerekit(kicsi)), "(0/1)"},
    };
}

#undef NAGYRAC_KET_FORMA

// Only the tests of the table use this fixture, and they are listed under Esetek/NagyRacJelento.
// The plain random test further down shares the suite name but not the class.
class NagyRacJelento : public ::testing::TestWithParam<Eset> {};

TEST_P(NagyRacJelento, GivesWhatTheThrowingFormGivesOrThrows)
{
    const Eset& e = GetParam();
    // Each form is held against the written text and not against the other form, so a mistake
    // common to both would show.
    EXPECT_EQ(e.jelento(), e.vart);
    EXPECT_EQ(e.dobo(), e.vart);
}

// The function at the end names each test after its row; without it the tests would be numbered.
INSTANTIATE_TEST_SUITE_P(Esetek, NagyRacJelento, ::testing::ValuesIn(esetek()),
                         [](const ::testing::TestParamInfo<Eset>& i) { return i.param.nev; });

TEST(NagyRacEredmeny, HoldsTheValueOrTheKivetel)
{
    // A value converts to a result by itself, as does a Kivetel further down.
    NagyRacEredmeny e = nr(2, 4);
    ASSERT_TRUE(e);
    // Hiba alone cannot tell success from a zero denominator; the conversion to bool has to be
    // asked first.
    EXPECT_EQ(e.Hiba(), NagyRac::NullaNevezo);  // as for Rac: NullaNevezo where there is a value
    EXPECT_EQ(e->Nevezo(), 4);
    // The move makes the dereference give an rvalue, so the value is moved out, and e is not read
    // afterwards.
    const NagyRac kivett = *std::move(e);
    EXPECT_EQ(szoveg(kivett), "(2/4)");
    const NagyRacEredmeny h = NagyRac::TulHosszu;
    EXPECT_FALSE(h);
    EXPECT_EQ(h.Hiba(), NagyRac::TulHosszu);
    EXPECT_EQ(szoveg(*h), "(0/1)");
}

// Random operands with parts at the edges of a machine word and of the cap,
// and zeros: the four operators, negation and the one-argument forms give
// the same through both forms.
TEST(NagyRacJelento, RandomOperandsAgree)
{
    // The fixed seed repeats the same operands from run to run, so a failure can be met again.
    std::mt19937_64 gen(29);
    // The last entry, 2^63, is one above the largest int64_t, so the list has numbers on both
    // sides of that edge.
    const NagyEgesz szelek[] = {0,
                                1,
                                -1,
                                NagyEgesz(kLegkisebb),
                                NagyEgesz(kLegkisebb) + 1,
                                NagyEgesz(std::numeric_limits<int64_t>::max()),
                                NagyEgesz(1) << 63};
    // The last one has 10001 digits: it is well within the cap, but its square has 20001 digits
    // and is past it.
    const NagyEgesz hosszuak[] = {tizAz(19999), tizAz(20000) - 1, -(tizAz(20000) - 1), tizAz(10000) + 7};
    const auto resz = [&](bool nevezo) {
        // One part in sixteen at the cap: each of their operations takes a gcd of thousands of digits.
        NagyEgesz x = gen() % 16 == 0 ? hosszuak[gen() % std::size(hosszuak)] : szelek[gen() % std::size(szelek)];
        // One part in three is shifted by -1000 to 1000, which can carry it across the edge of a
        // word or past the cap.
        if (gen() % 3 == 0) {
            // The cast comes before the subtraction, as an unsigned 0 - 1000 would wrap round to a
            // huge number.
            x += static_cast<int64_t>(gen() % 2001) - 1000;
        }
        // This comes after the shift, which can itself give zero, as 1 - 1 does. A zero
        // denominator would throw while the operand is being made, outside dobva.
        if (nevezo && x.is_zero()) {
            x = 1;
        }
        // A shift can take 10^20000 - 1 to 20001 digits. The largest number that fits stands in
        // for it, so that nr does not throw.
        return NagyRac::TulHosszuE(x) ? NagyEgesz(tizAz(20000) - 1) : x;
    };
    const char jelek[] = {'+', '-', '*', '/'};
    // The operator goes round with i, so each of the four gets 150 pairs.
    for (int i = 0; i < 600; ++i) {
        const NagyRac x = nr(resz(false), resz(true));
        // The numerator of u may be zero, so the divisions also reach the NullaNevezo case.
        const NagyRac u = nr(resz(false), resz(true));
        const char jel = jelek[i % 4];
        SCOPED_TRACE(szoveg(x) + " " + jel + " " + szoveg(u));
        const NagyRacEredmeny e = jel == '+'   ? x.Osszeg(u)
                                  : jel == '-' ? x.Kulonbseg(u)
                                  : jel == '*' ? x.Szorzat(u)
                                               : x.Hanyados(u);
        // Random operands have no written answer, so here the two forms are compared with each
        // other; a reported failure must match the name of the one thrown.
        ASSERT_EQ(jelentve(e), dobva([&] {
                      switch (jel) {
                      case '+': return x + u;
                      case '-': return x - u;
                      case '*': return x * u;
                      // Division is the default, so every path through the lambda returns a value.
                      default: return x / u;
                      }
                  }));
        // The forms with one argument are tried on x alone.
        ASSERT_EQ(jelentve(x.Ellentett()), dobva([&] { return -x; }));
        ASSERT_EQ(jelentve(x.Egyszerusitett(std::nothrow)), dobva([&] { return x.Egyszerusitett(); }));
        ASSERT_EQ(jelentve(lefele(x, std::nothrow)), dobva([&] { return lefele(x); }));
        ASSERT_EQ(jelentve(kerekit(x, std::nothrow)), dobva([&] { return kerekit(x); }));
    }
}

}  // namespace
