// Rac as text: Kiir and << against the caller's stream settings, and >>.

#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <ios>
#include <iostream>
#include <iterator>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace teszt;
using std::int32_t;

// Digits grouped by three with ',', as some installed locales would do.
class Csoportosito : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return ','; }
    // The string holds one char whose value is 3, not the digit '3'. The last group size repeats,
    // so 1000000 would print as 1,000,000 through this facet.
    std::string do_grouping() const override { return "\3"; }
};

const std::locale& csoportositoLocale()
{
    // The locale takes ownership of the facet and deletes it with its last reference, so nothing
    // here may delete it. Being static, every call hands back the same locale, which the getloc()
    // comparison relies on, since an unnamed locale equals only itself and its copies.
    static const std::locale l(std::locale::classic(), new Csoportosito);
    return l;
}

// Gives a stream every setting that would change how an integer prints:
// hex, showpos, uppercase, a fill, a pending width and a grouping locale.
void mindentBeallit(std::ostream& ki)
{
    ki.imbue(csoportositoLocale());
    // The manipulators themselves do not use up the width, so 12 is still pending when this
    // returns and hits the next formatted output.
    ki << std::hex << std::showpos << std::uppercase << std::setfill('*') << std::setw(12);
}

// Puts std::cout's settings back as they were when it was made.
class CoutAllapot {
public:
    // A stream without a buffer serves purely as storage: copyfmt carries flags, width, fill and
    // locale across, but neither the buffer nor the error state.
    CoutAllapot() : regi(nullptr) { regi.copyfmt(std::cout); }
    ~CoutAllapot() { std::cout.copyfmt(regi); }
    CoutAllapot(const CoutAllapot&) = delete;
    CoutAllapot& operator=(const CoutAllapot&) = delete;

private:
    std::ios regi;
};

TEST(RacKiir, IgnoresAndKeepsTheStreamSettings)
{
    // Declared before the settings are touched, so its destructor brings them back on leaving the
    // test and later tests see an unchanged std::cout.
    const CoutAllapot allapot;
    const CoutFogo fogo;
    mindentBeallit(std::cout);
    // Taken after mindentBeallit, because the caller's altered flags are what Kiir must leave in
    // place, not the defaults.
    const auto jelzok = std::cout.flags();
    Rac(1000000, -3).Kiir();
    Rac(5, 6).Kiir();
    Rac(-1, 16).Kiir();
    // If the settings leaked in, 1000000 would come out as F4,240 and the first piece printed
    // would be padded with '*'.
    EXPECT_EQ(fogo.Szoveg(), "(1000000/-3)\n(5/6)\n(-1/16)\n");
    EXPECT_EQ(std::cout.flags(), jelzok);
    EXPECT_EQ(std::cout.width(), 12);  // still pending for the caller's next output
    EXPECT_EQ(std::cout.fill(), '*');
    EXPECT_TRUE(std::cout.getloc() == csoportositoLocale());
}

TEST(RacKiir, PrintsTheExtremesInPlainDecimal)
{
    EXPECT_EQ(kiirva(Rac(kMin, kMax)), "(-2147483648/2147483647)\n");
    EXPECT_EQ(kiirva(Rac(kMax, kMin)), "(2147483647/-2147483648)\n");
}

// Takes a plain function pointer, which both mindentBeallit and the captureless lambdas of the
// table convert to.
std::string kiirvaFolyamba(const Rac& r, void (*beallit)(std::ostream&))
{
    std::ostringstream ki;
    beallit(ki);
    ki << r;
    EXPECT_EQ(ki.width(), 0) << "the width is used up";
    return ki.str();
}

TEST(RacKimenet, AppliesOnlyWidthFillAndAdjustmentToTheWholeText)
{
    // The text "(1000/-3)" is 9 characters long, so width 11 adds two fill characters, 10 adds
    // one, 12 adds three, and 3 neither pads nor cuts. Padding goes around the whole text, never
    // between the parts. With the number settings applied, 1000 would have read 0X3E8.
    const struct {
        const char* nev;
        void (*beallit)(std::ostream&);
        const char* vart;
    } esetek[] = {
        {"plain", [](std::ostream&) {}, "(1000/-3)"},
        {"width", [](std::ostream& k) { k << std::setw(11); }, "  (1000/-3)"},
        {"left", [](std::ostream& k) { k << std::left << std::setw(11); }, "(1000/-3)  "},
        {"fill", [](std::ostream& k) { k << std::setfill('.') << std::setw(10); }, ".(1000/-3)"},
        {"narrow", [](std::ostream& k) { k << std::setw(3); }, "(1000/-3)"},
        {"number_settings",
         [](std::ostream& k) {
             k.imbue(csoportositoLocale());
             k << std::hex << std::showpos << std::uppercase << std::showbase;
         },
         "(1000/-3)"},
        {"everything", mindentBeallit, "***(1000/-3)"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        EXPECT_EQ(kiirvaFolyamba(Rac(1000, -3), e.beallit), e.vart);
    }
}

TEST(RacKimenet, WritesNothingElseNorANewline)
{
    std::ostringstream ki;
    // 3/6 has to stay unreduced, and kMin/-1 could not be normalised anyway, as 2147483648 does
    // not fit in int32_t.
    ki << Rac() << ' ' << Rac(3, 6) << ' ' << Rac(kMin, -1);
    EXPECT_EQ(ki.str(), "(0/1) (3/6) (-2147483648/-1)");
}

// ---------------------------------------------------------------- input

struct OlvasasEset {
    // Also becomes the test's name suffix, so it must be unique and consist of letters, digits and
    // underscores.
    const char* nev;
    const char* szoveg;
    int32_t p, q;
    const char* marad;  // what is left in the stream
    // True when the reader had to look past the last digit and met the end, as with "3/6"; a
    // closing parenthesis ends "(3/4)" without looking further.
    bool eof;
};

class RacBemenet : public ::testing::TestWithParam<OlvasasEset> {};

TEST_P(RacBemenet, ReadsTheValueAndStopsRightAfterIt)
{
    const OlvasasEset& e = GetParam();
    std::istringstream be(e.szoveg);
    // No row expects 9/7, so a read that leaves r untouched cannot pass.
    Rac r(9, 7);
    be >> r;
    EXPECT_FALSE(be.fail());
    EXPECT_EQ(be.eof(), e.eof);
    EXPECT_EQ(reszek(r), Par(e.p, e.q));
    be.clear();
    // The buffer iterator skips no whitespace, so leftovers such as " /4" or "\n" are compared
    // exactly.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(be), {}), e.marad);
}

// A bare integer gets denominator 1, and a space before the slash ends the value: "3 /4" gives
// 3/1. Leading zeros stay decimal, so 010 is 10 and not octal 8.
INSTANTIATE_TEST_SUITE_P(
    Formak, RacBemenet,
    ::testing::Values(OlvasasEset{"reszek", "3/6", 3, 6, "", true},
                      OlvasasEset{"negativ_nevezo", "1/-3", 1, -3, "", true},
                      OlvasasEset{"egesz", "-7", -7, 1, "", true},
                      OlvasasEset{"zarojeles", "(3/4)", 3, 4, "", false},
                      OlvasasEset{"szokozok_elotte", " \t\n(-1/-2)x", -1, -2, "x", false},
                      OlvasasEset{"zarojel_utana", "3/4)x", 3, 4, ")x", false},
                      OlvasasEset{"szokoz_a_perjel_elott", "3 /4", 3, 1, " /4", false},
                      OlvasasEset{"masodik_perjel", "3/4/5", 3, 4, "/5", false},
                      OlvasasEset{"betu_utana", "12x", 12, 1, "x", false},
                      OlvasasEset{"vezeto_nullak", "007/010", 7, 10, "", true},
                      OlvasasEset{"minusz_nulla", "-0", 0, 1, "", true},
                      OlvasasEset{"nulla_szamlalo", "0/5 ", 0, 5, " ", false},
                      OlvasasEset{"szelsok", "-2147483648/2147483647", kMin, kMax, "", true},
                      OlvasasEset{"szelsok_zarojelben", "(2147483647/-2147483648)\n", kMax, kMin, "\n",
                                  false}),
    [](const ::testing::TestParamInfo<OlvasasEset>& adat) { return std::string(adat.param.nev); });

struct HibasEset {
    const char* nev;
    const char* szoveg;
};

class RacHibasBemenet : public ::testing::TestWithParam<HibasEset> {};

TEST_P(RacHibasBemenet, SetsFailbitAndLeavesTheValueAlone)
{
    std::istringstream be(GetParam().szoveg);
    Rac r(9, -7);
    // Even a zero denominator such as "3/0" must be reported through failbit rather than by an
    // exception.
    EXPECT_NO_THROW(be >> r);
    EXPECT_TRUE(be.fail());
    EXPECT_FALSE(be.bad());
    // Both parts are checked, so a numerator that parsed before the error, like the 3 in "3/x",
    // must not reach r.
    EXPECT_EQ(reszek(r), Par(9, -7));
}

// The limits are missed by exactly one: 2147483648 is kMax + 1 and -2147483649 is kMin - 1.
// Parentheses demand a full fraction, so "(3)" fails although "3" alone is accepted.
INSTANTIATE_TEST_SUITE_P(
    Szovegek, RacHibasBemenet,
    ::testing::Values(HibasEset{"ures", ""}, HibasEset{"csak_szokoz", "  \n"}, HibasEset{"betu", "x"},
                      HibasEset{"csak_minusz", "-"}, HibasEset{"plusz_jel", "+3"},
                      HibasEset{"plusz_nevezo", "3/+4"}, HibasEset{"dupla_minusz", "--3"},
                      HibasEset{"perjel_a_vegen", "3/"}, HibasEset{"perjel_utan_betu", "3/x"},
                      HibasEset{"perjel_utan_szokoz", "3/ 4"}, HibasEset{"perjel_utan_minusz", "3/-"},
                      HibasEset{"perjellel_kezd", "/3"}, HibasEset{"zarojel_perjel_nelkul", "(3)"},
                      HibasEset{"nincs_zaro", "(3/4"}, HibasEset{"nincs_zaro_mas", "(3/4]"},
                      HibasEset{"szokoz_zarojel_utan", "( 3/4)"}, HibasEset{"szokoz_belul", "(3 /4)"},
                      HibasEset{"ures_zarojel", "()"}, HibasEset{"nulla_nevezo", "3/0"},
                      HibasEset{"nulla_nevezo_zarojelben", "(3/-0)"}, HibasEset{"nulla_per_nulla", "0/0"},
                      HibasEset{"tul_nagy", "2147483648"}, HibasEset{"tul_kicsi", "-2147483649"},
                      HibasEset{"tul_nagy_nevezo", "1/2147483648"},
                      HibasEset{"nagyon_hosszu", "123456789012345678901234567890/1"}),
    [](const ::testing::TestParamInfo<HibasEset>& adat) { return std::string(adat.param.nev); });

TEST(RacBemenetAllapot, HonoursNoskipws)
{
    std::istringstream be(" 3");
    Rac r(1, 2);
    // With skipping off, the leading space is the first character of the value and cannot start a
    // number.
    be >> std::noskipws >> r;
    EXPECT_TRUE(be.fail());
    EXPECT_EQ(reszek(r), Par(1, 2));
}

TEST(RacBemenetAllapot, ReadsSeveralValuesInARow)
{
    std::istringstream be("1/3 (3/6)\t-2\n(1/-3)");
    Rac a, b, c, d;
    be >> a >> b >> c >> d;
    EXPECT_FALSE(be.fail());
    EXPECT_EQ(reszek(a), Par(1, 3));
    EXPECT_EQ(reszek(b), Par(3, 6));
    EXPECT_EQ(reszek(c), Par(-2, 1));
    EXPECT_EQ(reszek(d), Par(1, -3));
    // Nothing is left after the fourth value, so this read fails at the end and a keeps its
    // earlier 1/3.
    be >> a;
    EXPECT_TRUE(be.fail() && be.eof());
    EXPECT_EQ(reszek(a), Par(1, 3));
}

TEST(RacOdaVissza, ReadingWhatWasWrittenGivesTheSameParts)
{
    // The fixed seed gives the same engine sequence in every run, so a failure can be repeated.
    std::mt19937_64 gen(0x10);
    std::vector<Rac> ertekek = {Rac(), Rac(kMin, kMin), Rac(kMax, kMin), Rac(kMin, kMax),
                                Rac(kMin, -1), Rac(0, -7), Rac(-3, -6)};
    for (int i = 0; i < 20000; ++i) {
        ertekek.push_back(huzRac(gen));
    }
    std::stringstream folyam;
    // Widths run from 0 to 29, while the longest text, with kMin in both parts, has 25 characters,
    // so even that can be padded. The value uses up the width, leaving the separator a single
    // character.
    for (std::size_t i = 0; i < ertekek.size(); ++i) {
        // Padding on either side must not get in the way.
        folyam << (i % 3 == 0 ? std::left : std::right) << std::setw(static_cast<int>(i % 30)) << ertekek[i]
               << (i % 2 ? ' ' : '\n');
    }
    for (const Rac& vart : ertekek) {
        Rac r;
        // Stops at the first mismatch, since after a failed read the later values would fail as
        // well.
        ASSERT_TRUE(folyam >> r) << "reading back " << vart;
        ASSERT_EQ(reszek(r), reszek(vart));
    }
    Rac r;
    // Only whitespace remains here, so a successful read would mean that more values were written
    // than expected.
    EXPECT_FALSE(folyam >> r);
}

}  // namespace
