// The forms that report instead of throwing, against the throwing forms: one
// table of the extreme cases, each run through both, then random operands
// drawn as the other suites draw them. Built without exceptions, the
// throwing forms are run only where the table expects a value, and a failing
// one must end the program with its text and SIGABRT.

#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace teszt;
using teszt::operator<<;
using std::int32_t;
using std::int64_t;

// Turns the outcome of each operation into a short text and compares texts, so a value and a
// failure can be checked the same way. jelentve writes the text for a reporting form and dobva for
// a throwing one, both through szoveg and nev. The table's rows carry the two forms as closures
// next to one expected text, and the parameterized test runs them. The random tests pass a
// reported result and a closure for the throwing form to egyezik, and one of them checks against
// exact 128-bit arithmetic instead. In a build without exceptions, a throwing form that fails does
// not return, so those cases are skipped and death tests cover such failures.
static_assert(std::is_trivially_copyable_v<RacEredmeny<>> && std::is_trivially_copyable_v<RacEredmeny<int32_t>>);
// The noexcept operator looks at the whole expression without running it, so building the Rac
// operands must be noexcept as well as the call itself.
static_assert(noexcept(Rac().Osszeg(Rac())) && noexcept(lnko(1, 2, std::nothrow)) &&
              noexcept(Rac::Kozelito(0.5, std::nothrow)));

// The reporting forms are constexpr where their throwing twins are.
static_assert(*Rac::Egeszbol(-7LL) == -7 && !Rac::Egeszbol(1LL << 40) &&
              Rac::Egeszbol(1LL << 40).Hiba() == Rac::Tulcsordulas);
// The two parts may have different integer types. Nevezo() == 6 also shows that 3/6 is kept as
// given and not reduced to 1/2.
static_assert(Rac::Reszekbol(3, 0).Hiba() == Rac::NullaNevezo && Rac::Reszekbol(3u, 6LL)->Nevezo() == 6);
static_assert(Rac::Reszekbol(1LL << 40, 0).Hiba() == Rac::NullaNevezo, "the zero first, as Rac(p, q)");
// 2/4 and 1/2 have different stored parts, so the first half relies on == comparing values. In the
// second half the zero denominator leaves no value, and the fallback 7 comes back.
static_assert(Rac::Reszekbol(2, 4).ErtekVagy(Rac()) == *Rac::Reszekbol(1, 2) && Rac::Reszekbol(2, 0).ErtekVagy(Rac(7)) == 7);

// Writes the stored parts as they are, neither reduced nor with the sign moved: Rac(3, -6) gives
// "3/-6". Tests that compare these texts therefore check the representation, not just the value.
std::string szoveg(const Rac& r)
{
    return std::to_string(r.Szamlalo()) + "/" + std::to_string(r.Nevezo());
}

// Lets jelentve and dobva take the gcd functions too, whose result is an int32_t and not a Rac.
std::string szoveg(int32_t n)
{
    return std::to_string(n);
}

// These names are the failure texts in the table's expected column, and hiba compares against the
// same three. A new Kivetel needs its name in both functions.
std::string nev(Rac::Kivetel k)
{
    switch (k) {
    case Rac::NullaNevezo: return "NullaNevezo";
    case Rac::Tulcsordulas: return "Tulcsordulas";
    case Rac::NemVeges: return "NemVeges";
    }
    // Reached only by a value outside the three enumerators. No row expects "?", so such a value
    // shows up as a mismatch.
    return "?";
}

// What a reporting form gives: "p/q" (or the gcd), or the Kivetel's name.
template <class T>
std::string jelentve(const RacEredmeny<T>& e)
{
    // The test of e comes first, so the value is read only where there is one and Hiba() only
    // where there is none.
    return e ? szoveg(*e) : nev(e.Hiba());
}

// The same from a throwing form, f.
template <class F>
std::string dobva(F f)
{
#if defined(__cpp_exceptions)
    // Only a Rac::Kivetel becomes a text. An exception of another type leaves dobva and fails the
    // test that called it.
    try {
        return szoveg(f());
    } catch (Rac::Kivetel k) {
        return nev(k);
    }
#else
    // There is nothing to catch here: an f that fails aborts the program. Callers have to leave
    // failing cases out beforehand, as the table test does with hiba and egyezik does by looking
    // at the reported result.
    return szoveg(f());
#endif
}

#if !defined(__cpp_exceptions)
// Whether a case's outcome, up to its first blank, is a failure.
bool hiba(const std::string& kimenet)
{
    // The in-place cases expect two words, and only the first is the outcome: "Tulcsordulas
    // 2147483647/1" gives "Tulcsordulas". With no blank, find returns npos and substr takes the
    // whole text.
    const std::string elso = kimenet.substr(0, kimenet.find(' '));
    return elso == "NullaNevezo" || elso == "Tulcsordulas" || elso == "NemVeges";
}
#endif

// ---------------------------------------------------------------- the table

struct Eset {
    // Names the row's test, so it has to be unique in the table and keep to letters, digits and
    // underscores, as GoogleTest asks of parameter names.
    std::string nev;
    // A std::function because each row's lambda has its own type. The form runs when the row's
    // test calls it, not while the table is being built.
    std::function<std::string()> jelento;  // the reporting form
    std::function<std::string()> dobo;     // the throwing form, on the same arguments
    // One text for both forms, so two forms that both match it also agree with each other.
    std::string vart;
};

// A compound assignment or an increment on a copy of r: what it reports and
// what it leaves in the copy, "result copy".
template <class F>
std::string helyben(Rac r, F f)
{
    // A statement of its own, so the change to r is finished before szoveg(r) reads it. Inside one
    // + expression the two calls could run in either order.
    const RacEredmeny<> e = f(r);
    return jelentve(e) + " " + szoveg(r);
}

// The throwing counterpart of helyben, giving the same "result copy" text. Whatever f returns is
// ignored and r is returned after it, so ++r and r++ are both judged by what they leave in r.
template <class F>
std::string helybenDobva(Rac r, F f)
{
    // The closure holds r by reference. If f throws, the return is skipped and dobva gives the
    // failure's name, while the text appended afterwards shows the state in which the throw left
    // r.
    const std::string kimenet = dobva([&] {
        f(r);
        return r;
    });
    return kimenet + " " + szoveg(r);
}

// x op u for the four operators and what both forms give.
Eset muvelet(const std::string& nev, Rac x, char jel, Rac u, const std::string& vart)
{
    // Captures by copy because the closure is stored in the Eset and called after muvelet has
    // returned. Any jel other than '+', '-' and '*' counts as division.
    const auto jelento = [=] {
        switch (jel) {
        case '+': return jelentve(x.Osszeg(u));
        case '-': return jelentve(x.Kulonbseg(u));
        case '*': return jelentve(x.Szorzat(u));
        default: return jelentve(x.Hanyados(u));
        }
    };
    // The outer closure copies the operands for the same reason. The inner one may hold
    // references, since dobva calls it at once and does not keep it.
    return {nev, jelento, [=] { return dobva([&] { return szamol(x, jel, u); }); }, vart};
}

// The in-place counterpart of muvelet: x is the target, and vart has to hold both the result and
// the target afterwards, as in "Tulcsordulas 2147483647/1" for kMax/1 plus 1.
Eset osszetett(const std::string& nev, Rac x, char jel, Rac u, const std::string& vart)
{
    const auto jelento = [=] {
        // The lambda's return type is deduced, so the four reporting methods must all return the
        // same type.
        return helyben(x, [&](Rac& r) {
            switch (jel) {
            case '+': return r.Hozzaad(u);
            case '-': return r.Levon(u);
            case '*': return r.Szoroz(u);
            default: return r.Oszt(u);
            }
        });
    };
    const auto dobo = [=] {
        return helybenDobva(x, [&](Rac& r) {
            switch (jel) {
            case '+': r += u; break;
            case '-': r -= u; break;
            case '*': r *= u; break;
            default: r /= u; break;
            }
        });
    };
    return {nev, jelento, dobo, vart};
}

// Expands to two closures separated by a comma, which fill jelento and dobo of an Eset in that
// order. Commas in an argument must stand inside parentheses, as in a call, or the preprocessor
// splits it. The operands are written out twice, and a row is meaningful only if both copies
// match.
#define RAC_KET_FORMA(jelento_kif, dobo_kif) [=] { return jelentve(jelento_kif); }, [=] { return dobva([&] { return dobo_kif; }); }

// Operands given to muvelet and osszetett are constructed while the table is built, so they must
// be valid themselves. A construction that is expected to fail, such as Rac(kMin, 0), has to stay
// inside a closure.
std::vector<Eset> esetek()
{
    // This and the next local are copied into the closures by the macro's [=]. They are gone by
    // the time the rows run, so a capture by reference would dangle.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double vegtelen = std::numeric_limits<double>::infinity();
    // Signs stay where the arithmetic puts them: kMin/1 divided by -1/1 is -2147483648/-1 and
    // fits, but divided by 1/-1 it is 2147483648/1 and does not. A zero is not reduced either: 1/2
    // + 1/-2 is 0/-4, and 0/65536 + 0/65536 overflows with the denominator 2^32. Some rows fix
    // which failure wins: a NaN with the bound 0 reports the bound, and (0/9)^-10 reports overflow
    // because 9^10 = 3486784401 is too large, while 9^9 = 387420489 fits and the zero is reported.
    return {
        // Construction.
        {"reszek", RAC_KET_FORMA(Rac::Reszekbol(3, -6), Rac(3, -6)), "3/-6"},
        {"reszek_nulla", RAC_KET_FORMA(Rac::Reszekbol(kMin, 0), Rac(kMin, 0)), "NullaNevezo"},
        {"reszek_szeles", RAC_KET_FORMA(Rac::Reszekbol(1LL << 40, 3), Rac(1LL << 40, 3)), "Tulcsordulas"},
        {"reszek_szeles_nulla", RAC_KET_FORMA(Rac::Reszekbol(1LL << 40, 0u), Rac(1LL << 40, 0u)), "NullaNevezo"},
        {"reszek_elojel_nelkul", RAC_KET_FORMA(Rac::Reszekbol(0u, 1ULL << 40), Rac(0u, 1ULL << 40)), "Tulcsordulas"},
        {"reszek_szelesen_fer", RAC_KET_FORMA(Rac::Reszekbol(short{3}, 6ULL), Rac(short{3}, 6ULL)), "3/6"},
        {"egesz", RAC_KET_FORMA(Rac::Egeszbol(int64_t{kMin}), Rac(int64_t{kMin})), "-2147483648/1"},
        {"egesz_tul", RAC_KET_FORMA(Rac::Egeszbol(2147483648u), Rac(2147483648u)), "Tulcsordulas"},
        // The four operators at the ends of the range.
        muvelet("osszeg", Rac(1, 3), '+', Rac(3, 6), "5/6"),
        muvelet("osszeg_nulla", Rac(1, 2), '+', Rac(1, -2), "0/-4"),
        muvelet("osszeg_2_63", Rac(kMin, kMin), '+', Rac(kMin, kMin), "2/1"),
        muvelet("osszeg_tul", Rac(kMax, 1), '+', Rac(kMax, 1), "Tulcsordulas"),
        muvelet("osszeg_nulla_tul", Rac(0, 65536), '+', Rac(0, 65536), "Tulcsordulas"),
        muvelet("osszeg_lnko_tul", Rac(1, kMax), '+', Rac(1, kMax - 1), "Tulcsordulas"),
        muvelet("kulonbseg", Rac(-1, kMin), '-', Rac(1, kMin), "1/1073741824"),
        muvelet("kulonbseg_tul", Rac(kMin, 1), '-', Rac(1, 1), "Tulcsordulas"),
        muvelet("kulonbseg_nulla_tul", Rac(kMin, kMax), '-', Rac(kMin, kMax), "Tulcsordulas"),
        muvelet("szorzat", Rac(kMin, kMax), '*', Rac(kMax, kMin), "-1/-1"),
        muvelet("szorzat_tul", Rac(kMin, 1), '*', Rac(-1, 1), "Tulcsordulas"),
        muvelet("hanyados", Rac(kMin, 1), '/', Rac(-1, 1), "-2147483648/-1"),
        muvelet("hanyados_nulla", Rac(1, 2), '/', Rac(0, 5), "NullaNevezo"),
        muvelet("hanyados_tul", Rac(kMin, 1), '/', Rac(1, -1), "Tulcsordulas"),
        // Negation and abszolut.
        {"ellentett", RAC_KET_FORMA(Rac(kMin, 2).Ellentett(), -Rac(kMin, 2)), "1073741824/1"},
        {"ellentett_tul", RAC_KET_FORMA(Rac(kMin, 3).Ellentett(), -Rac(kMin, 3)), "Tulcsordulas"},
        {"abszolut", RAC_KET_FORMA(abszolut(Rac(1, kMin), std::nothrow), abszolut(Rac(1, kMin))), "-1/-2147483648"},
        {"abszolut_tul", RAC_KET_FORMA(abszolut(Rac(kMin, 1), std::nothrow), abszolut(Rac(kMin, 1))), "Tulcsordulas"},
        // The compound assignments and the increments: the target is left as
        // it was on a failure.
        osszetett("hozzaad", Rac(1, 3), '+', Rac(3, 6), "5/6 5/6"),
        osszetett("hozzaad_tul", Rac(kMax, 1), '+', Rac(1, 1), "Tulcsordulas 2147483647/1"),
        osszetett("levon_tul", Rac(kMin, 1), '-', Rac(1, 1), "Tulcsordulas -2147483648/1"),
        osszetett("szoroz", Rac(-2, 3), '*', Rac(3, -4), "-1/-2 -1/-2"),
        osszetett("szoroz_tul", Rac(kMax, 1), '*', Rac(2, 1), "Tulcsordulas 2147483647/1"),
        osszetett("oszt_nulla", Rac(0, 2), '/', Rac(0, 2), "NullaNevezo 0/2"),
        {"novel", [] { return helyben(Rac(1, 2), [](Rac& r) { return r.Novel(); }); },
         [] { return helybenDobva(Rac(1, 2), [](Rac& r) { ++r; }); }, "3/2 3/2"},
        {"novel_tul", [] { return helyben(Rac(kMax, 1), [](Rac& r) { return r.Novel(); }); },
         [] { return helybenDobva(Rac(kMax, 1), [](Rac& r) { r++; }); }, "Tulcsordulas 2147483647/1"},
        {"csokkent_tul", [] { return helyben(Rac(kMin, 1), [](Rac& r) { return r.Csokkent(); }); },
         [] { return helybenDobva(Rac(kMin, 1), [](Rac& r) { --r; }); }, "Tulcsordulas -2147483648/1"},
        {"csokkent", [] { return helyben(Rac(1, -2), [](Rac& r) { return r.Csokkent(); }); },
         [] { return helybenDobva(Rac(1, -2), [](Rac& r) { r--; }); }, "3/-2 3/-2"},
        // hatvany and lnko.
        {"hatvany", RAC_KET_FORMA(hatvany(Rac(-2, 1), 31, std::nothrow), hatvany(Rac(-2, 1), 31)), "-2147483648/1"},
        {"hatvany_tul", RAC_KET_FORMA(hatvany(Rac(2, 1), kMax, std::nothrow), hatvany(Rac(2, 1), kMax)), "Tulcsordulas"},
        {"hatvany_nulla", RAC_KET_FORMA(hatvany(Rac(0, 9), -9, std::nothrow), hatvany(Rac(0, 9), -9)), "NullaNevezo"},
        {"hatvany_nulla_tul", RAC_KET_FORMA(hatvany(Rac(0, 9), -10, std::nothrow), hatvany(Rac(0, 9), -10)),
         "Tulcsordulas"},
        {"lnko", RAC_KET_FORMA(lnko(kMin, 1 << 30, std::nothrow), lnko(kMin, 1 << 30)), "1073741824"},
        {"lnko_nulla", RAC_KET_FORMA(lnko(0, 0, std::nothrow), lnko(0, 0)), "1"},
        {"lnko_tul", RAC_KET_FORMA(lnko(kMin, kMin, std::nothrow), lnko(kMin, kMin)), "Tulcsordulas"},
        // The roundings and the normal form.
        {"lefele", RAC_KET_FORMA(lefele(Rac(7, -2), std::nothrow), lefele(Rac(7, -2))), "-4/1"},
        {"felfele_tul", RAC_KET_FORMA(felfele(Rac(kMin, -1), std::nothrow), felfele(Rac(kMin, -1))), "Tulcsordulas"},
        {"csonkit", RAC_KET_FORMA(csonkit(Rac(kMin, 3), std::nothrow), csonkit(Rac(kMin, 3))), "-715827882/1"},
        {"kerekit", RAC_KET_FORMA(kerekit(Rac(-5, 2), std::nothrow), kerekit(Rac(-5, 2))), "-3/1"},
        {"kerekit_tul", RAC_KET_FORMA(kerekit(Rac(kMin, -1), std::nothrow), kerekit(Rac(kMin, -1))), "Tulcsordulas"},
        {"normal", RAC_KET_FORMA(Rac(kMin, -2).Egyszerusitett(std::nothrow), Rac(kMin, -2).Egyszerusitett()),
         "1073741824/1"},
        {"normal_tul", RAC_KET_FORMA(Rac(1, kMin).Egyszerusitett(std::nothrow), Rac(1, kMin).Egyszerusitett()),
         "Tulcsordulas"},
        // From a double, and to a bounded denominator.
        {"pontosan", RAC_KET_FORMA(Rac::Pontosan(-0.375, std::nothrow), Rac::Pontosan(-0.375)), "-3/8"},
        {"pontosan_tized", RAC_KET_FORMA(Rac::Pontosan(0.1, std::nothrow), Rac::Pontosan(0.1)), "Tulcsordulas"},
        {"pontosan_nan", RAC_KET_FORMA(Rac::Pontosan(nan, std::nothrow), Rac::Pontosan(nan)), "NemVeges"},
        {"kozelito", RAC_KET_FORMA(Rac::Kozelito(0.1, std::nothrow), Rac::Kozelito(0.1)), "1/10"},
        {"kozelito_1000", RAC_KET_FORMA(Rac::Kozelito(3.14159265358979, 1000, std::nothrow),
                                        Rac::Kozelito(3.14159265358979, 1000)),
         "355/113"},
        {"kozelito_korlat", RAC_KET_FORMA(Rac::Kozelito(nan, 0, std::nothrow), Rac::Kozelito(nan, 0)), "NullaNevezo"},
        {"kozelito_vegtelen", RAC_KET_FORMA(Rac::Kozelito(-vegtelen, std::nothrow), Rac::Kozelito(-vegtelen)),
         "NemVeges"},
        {"kozelito_tul", RAC_KET_FORMA(Rac::Kozelito(2147483647.5, std::nothrow), Rac::Kozelito(2147483647.5)),
         "Tulcsordulas"},
        {"korlatozott", RAC_KET_FORMA(Rac(kMin, -3).Korlatozott(10, std::nothrow), Rac(kMin, -3).Korlatozott(10)),
         "1431655765/2"},
        {"korlatozott_korlat", RAC_KET_FORMA(Rac(1, 2).Korlatozott(0, std::nothrow), Rac(1, 2).Korlatozott(0)),
         "NullaNevezo"},
        {"korlatozott_tul", RAC_KET_FORMA(Rac(kMin, -1).Korlatozott(kMax, std::nothrow), Rac(kMin, -1).Korlatozott(kMax)),
         "Tulcsordulas"},
    };
}

#undef RAC_KET_FORMA

class RacJelento : public ::testing::TestWithParam<Eset> {};

// The first check is an EXPECT, so the throwing form still runs after a mismatch and one run shows
// whether one form or both are off.
TEST_P(RacJelento, GivesWhatTheThrowingFormGivesOrThrows)
{
    const Eset& e = GetParam();
    EXPECT_EQ(e.jelento(), e.vart);
#if !defined(__cpp_exceptions)
    // Without exceptions a throwing form that fails ends the program: the
    // death test below has those.
    if (hiba(e.vart)) {
        return;
    }
#endif
    EXPECT_EQ(e.dobo(), e.vart);
}

// The rows are copied out of the returned vector, so the closures must be copyable and must own
// what they use.
INSTANTIATE_TEST_SUITE_P(Tablazat, RacJelento, ::testing::ValuesIn(esetek()), nevSzerint);

// ---------------------------------------------------------------- random operands

// Both forms on the same arguments; without exceptions the throwing form only
// where the reporting one has a value.
template <class T, class F>
void egyezik(const RacEredmeny<T>& jelentett, F dobo, const std::string& eset)
{
#if !defined(__cpp_exceptions)
    // Only the throwing side is skipped. The reporting form has already run, because its result is
    // the argument.
    if (!jelentett) {
        return;
    }
#endif
    // A failed ASSERT leaves only this helper, not the test that called it. The caller's loop goes
    // on and can report further mismatches.
    ASSERT_EQ(jelentve(jelentett), dobva(dobo)) << eset;
}

TEST(RacJelentoVeletlen, TheFourOperatorsAndTheirCompoundForms)
{
    // A fixed seed makes the engine give the same sequence in each run, so a mismatch can be
    // reproduced.
    std::mt19937_64 gen(0x7e1e);
    for (int i = 0; i < 100000; ++i) {
        const Rac x = huzRac(gen);
        // About one operand in 16 is a zero with a denominator from 1 to 5, so Hanyados meets a
        // zero divisor some 6000 times in the 100000 rounds.
        const Rac u = gen() % 16 ? huzRac(gen) : Rac(0, 1 + static_cast<int32_t>(gen() % 5));
        const std::string eset = szoveg(x) + " op " + szoveg(u);
        egyezik(x.Osszeg(u), [&] { return x + u; }, eset);
        egyezik(x.Kulonbseg(u), [&] { return x - u; }, eset);
        egyezik(x.Szorzat(u), [&] { return x * u; }, eset);
        egyezik(x.Hanyados(u), [&] { return x / u; }, eset);
        egyezik(x.Ellentett(), [&] { return -x; }, eset);
        // Hozzaad changes its target, so it gets a copy and x stays available for the comparison.
        Rac cel = x;
        const RacEredmeny<> e = cel.Hozzaad(u);
        // On success the target holds exactly the reported parts, and on failure it still holds
        // those of x.
        ASSERT_EQ(szoveg(cel), e ? szoveg(*e) : szoveg(x)) << eset;
        egyezik(e, [&] { return x + u; }, eset);
    }
}

#if defined(__SIZEOF_INT128__)
// The reporting forms against the exact oracle of RacTest: a failure exactly
// where the reduced result has no 32-bit parts or the divisor is zero.
TEST(RacJelentoVeletlen, FailsExactlyWhereTheExactResultDoesNotFit)
{
    // Counts the overflows only; divisions by zero leave the loop body earlier.
    int hibak = 0;
    for (const char jel : {'+', '-', '*', '/'}) {
        // Each operator has its own seed, so its operands do not depend on how many draws the
        // others made.
        std::mt19937_64 gen(0x0a1e0000u + static_cast<unsigned char>(jel));
        for (int i = 0; i < 50000; ++i) {
            // y and v are nonzero, so both operands are valid fractions and only a division by u
            // == 0 can make t.d zero. The declarators are evaluated from left to right, which
            // fixes the order of the draws.
            const int32_t x = huz(gen), y = huzNemNulla(gen), u = huz(gen), v = huzNemNulla(gen);
            const NagyTort t = nyers(jel, x, y, u, v);
            // Only a starting value: each branch of the switch assigns e.
            RacEredmeny<> e = Rac::NullaNevezo;
            switch (jel) {
            case '+': e = Rac(x, y).Osszeg(Rac(u, v)); break;
            case '-': e = Rac(x, y).Kulonbseg(Rac(u, v)); break;
            case '*': e = Rac(x, y).Szorzat(Rac(u, v)); break;
            default: e = Rac(x, y).Hanyados(Rac(u, v)); break;
            }
            // Handled before the reduction below, which divides by values derived from t.d.
            if (t.d == 0) {
                ASSERT_TRUE(!e && e.Hiba() == Rac::NullaNevezo);
                continue;
            }
            // A zero numerator is left unreduced, as the operators leave it. 0/65536 + 0/65536
            // therefore counts as 0/2^32, which does not fit, although its value is 0.
            const Nagy c = t.n == 0 ? 1 : nagyLnko(t.n, t.d);
            const bool fer = fer32(t.n / c) && fer32(t.d / c);
            ASSERT_EQ(static_cast<bool>(e), fer) << x << '/' << y << ' ' << jel << ' ' << u << '/' << v;
            if (!e) {
                ASSERT_EQ(e.Hiba(), Rac::Tulcsordulas);
                ++hibak;
            } else {
                // Cross-multiplying compares the values without a division. The parts of e are at
                // most 2^31 in size and those of t at most 2^63, so the products stay within 2^94.
                // Reduction and signs are not checked here.
                ASSERT_TRUE(Nagy{e->Szamlalo()} * t.d == t.n * e->Nevezo());
            }
        }
    }
    // Makes sure the failing side was really exercised: at least 10001 of the 200000 operations
    // have to overflow.
    EXPECT_GT(hibak, 10000);
}
#endif

TEST(RacJelentoVeletlen, TheOtherOperations)
{
    std::mt19937_64 gen(0x7e1f);
    // Wider than the 32-bit range on purpose: somewhat over a quarter of these draws lie beyond
    // it, where no Rac can hold the value.
    std::uniform_real_distribution<double> valos(-3e9, 3e9);
    for (int i = 0; i < 20000; ++i) {
        const Rac a = huzRac(gen);
        // From -40 to 40. The remainder is made signed before the subtraction, which would wrap
        // around in the generator's unsigned type.
        const auto n = static_cast<int32_t>(static_cast<int64_t>(gen() % 81) - 40);
        // From -10 to 1989, so a few draws are zero or negative bounds, which both forms must
        // refuse alike.
        const auto korlat = static_cast<int32_t>(static_cast<int64_t>(gen() % 2000) - 10);
        const int32_t p = huz(gen);
        const int32_t q = huz(gen);
        // Half of the doubles come from a fraction, so that Kozelito also gets values lying at or
        // very near one with 32-bit parts.
        const double x = gen() % 2 ? valos(gen) : static_cast<double>(a);
        const std::string eset = szoveg(a) + " " + std::to_string(n) + " " + std::to_string(korlat);
        egyezik(hatvany(a, n, std::nothrow), [&] { return hatvany(a, n); }, eset);
        egyezik(lnko(p, q, std::nothrow), [&] { return lnko(p, q); }, eset);
        egyezik(lefele(a, std::nothrow), [&] { return lefele(a); }, eset);
        egyezik(felfele(a, std::nothrow), [&] { return felfele(a); }, eset);
        egyezik(csonkit(a, std::nothrow), [&] { return csonkit(a); }, eset);
        egyezik(kerekit(a, std::nothrow), [&] { return kerekit(a); }, eset);
        egyezik(abszolut(a, std::nothrow), [&] { return abszolut(a); }, eset);
        egyezik(a.Egyszerusitett(std::nothrow), [&] { return a.Egyszerusitett(); }, eset);
        egyezik(a.Korlatozott(korlat, std::nothrow), [&] { return a.Korlatozott(korlat); }, eset);
        egyezik(Rac::Pontosan(x, std::nothrow), [&] { return Rac::Pontosan(x); }, eset);
        egyezik(Rac::Kozelito(x, std::nothrow), [&] { return Rac::Kozelito(x); }, eset);
        egyezik(Rac::Kozelito(x, korlat, std::nothrow), [&] { return Rac::Kozelito(x, korlat); }, eset);
        // p is widened before the multiplication, so three times a 32-bit value cannot overflow.
        // The factor 1 keeps some of the values in range.
        const int64_t szeles = int64_t{p} * (1 + static_cast<int64_t>(gen() % 3));  // may leave 32 bits
        egyezik(Rac::Reszekbol(szeles, q), [&] { return Rac(szeles, q); }, eset);
        egyezik(Rac::Egeszbol(szeles), [&] { return Rac(szeles); }, eset);
    }
}

// ---------------------------------------------------------------- the texts

TEST(RacKivetelSzoveg, NamesEachKivetel)
{
    // Reading a character inside a static_assert compiles only if the function can run at compile
    // time.
    static_assert(kivetelSzoveg(Rac::NullaNevezo)[0] == 'd', "constexpr");
    EXPECT_STREQ(kivetelSzoveg(Rac::NullaNevezo), "division by zero");
    EXPECT_STREQ(kivetelSzoveg(Rac::Tulcsordulas), "result does not fit in 32 bits");
    EXPECT_STREQ(kivetelSzoveg(Rac::NemVeges), "not a finite number");
}

#if !defined(__cpp_exceptions)
// ---------------------------------------------------------------- without exceptions

// A throwing form that fails writes its text and aborts: the library was built
// without exceptions, as this file is.
TEST(RacKivetelNelkul, AFailingThrowingFormAbortsWithItsText)
{
    // EXPECT_EXIT runs each statement in a child process, so the abort does not end the test
    // program. The pattern is anchored at both ends and leaves no room for other output on stderr.
    const Rac nagy(kMax, 1);
    EXPECT_EXIT(nagy + Rac(1), ::testing::KilledBySignal(SIGABRT), "^rac: result does not fit in 32 bits\n$");
    EXPECT_EXIT(Rac(1, 2) / Rac(0, 1), ::testing::KilledBySignal(SIGABRT), "^rac: division by zero\n$");
    EXPECT_EXIT(Rac::Pontosan(std::numeric_limits<double>::infinity()), ::testing::KilledBySignal(SIGABRT),
                "^rac: not a finite number\n$");
    // The constructors fail in the same way as the operators: a zero denominator here, and a value
    // of 2^40 in the next check.
    EXPECT_EXIT(Rac(5, 0), ::testing::KilledBySignal(SIGABRT), "^rac: division by zero\n$");
    EXPECT_EXIT(Rac(1LL << 40), ::testing::KilledBySignal(SIGABRT), "^rac: result does not fit in 32 bits\n$");
}
#endif

}  // namespace
