#include "Eredmeny.h"
#include "Lepesnaplo.h"
#include "SzamJellemzo.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace {

// The message line of every outcome, as written out by hand: the table
// (uzenetminta) and the line around it (uzenet) give exactly these.
TEST(Kimenetel, EveryOutcomeHasItsMessage)
{
    struct Eset {
        Kimenetel::Fajta fajta;
        const char* vart;
    };
    const Eset esetek[] = {
        {Kimenetel::Semmi, ""},
        {Kimenetel::Ertek, ""},
        {Kimenetel::Varatlan, "line 7, column 12: unexpected 'x'"},
        {Kimenetel::VaratlanVeg, "line 7, column 12: unexpected end of line"},
        {Kimenetel::NagySzam, "line 7, column 12: number does not fit in 32 bits"},
        {Kimenetel::TulMely, "line 7, column 12: too deeply nested"},
        {Kimenetel::NullaOsztas, "line 7: division by zero"},
        {Kimenetel::NagyEredmeny, "line 7: result does not fit in 32 bits"},
        {Kimenetel::NemEgesz, "line 7: exponent is not an integer"},
        {Kimenetel::IsmeretlenNev, "line 7, column 12: unknown name 'approx'"},
        {Kimenetel::HosszuNev, "line 7, column 12: name is too long"},
        {Kimenetel::Kilep, ""},
        {Kimenetel::SokTizedes, "line 7, column 12: more than 9 decimals do not fit in 32 bits"},
        {Kimenetel::IsmeretlenFuggveny, "line 7, column 12: unknown function 'approx'"},
        {Kimenetel::ArgumentumSzam, "line 7, column 12: 'approx' takes 2 arguments"},
        {Kimenetel::RosszKorlat, "line 7: 'approx' needs a positive integer bound"},
        {Kimenetel::HosszuSzam, "line 7, column 12: number has more than 20000 digits"},
        {Kimenetel::HosszuEredmeny, "line 7: result has more than 20000 digits"},
        {Kimenetel::Megszakitva, "line 7: interrupted"},
        {Kimenetel::KevesMemoria, "line 7: out of memory"},
    };
    static_assert(std::size(esetek) == std::size_t{Kimenetel::KevesMemoria} + 1, "one case for each outcome");
    std::set<std::string_view> szovegek;
    for (std::size_t i = 0; i < std::size(esetek); ++i) {
        const Eset& eset = esetek[i];
        SCOPED_TRACE(eset.vart);
        ASSERT_EQ(std::size_t{eset.fajta}, i);  // in the order of the enum, so none is left out
        EredmenyAlap e;
        e.fajta = eset.fajta;
        e.oszlop = 12;
        e.bajt = 'x';
        e.NevLegyen("approx");
        EXPECT_EQ(uzenet(e, 7), eset.vart);
        const Uzenetminta m = uzenetminta(eset.fajta);
        EXPECT_EQ(m.szoveg.empty(), m.forma == Uzenetminta::Nincs);
        EXPECT_EQ(m.szoveg.empty(), *eset.vart == '\0');
        // Each message is its outcome's own.
        EXPECT_TRUE(m.szoveg.empty() || szovegek.insert(m.szoveg).second);
        // Those that name the 32-bit limit are the ones the terminal explains.
        EXPECT_EQ(korlatotNevez(eset.fajta), m.szoveg.find("32 bits") != std::string_view::npos);
    }
}

// A number type's limit gives the outcomes whose messages its traits spell.
template <class Sz>
void hatarUzenetei()
{
    using J = SzamJellemzo<Sz>;
    EXPECT_EQ(uzenetminta(szamTul(J::kHatar)).szoveg, J::kSzamTul.Szoveg());
    EXPECT_EQ(uzenetminta(eredmenyTul(J::kHatar)).szoveg, J::kEredmenyTul.Szoveg());
    EXPECT_EQ(uzenetminta(szamTul(J::kHatar)).forma, Uzenetminta::Oszlop);
    EXPECT_EQ(uzenetminta(tizedesTul(J::kHatar)).forma, Uzenetminta::Oszlop);
    EXPECT_EQ(uzenetminta(eredmenyTul(J::kHatar)).forma, Uzenetminta::Sor);
}

TEST(Kimenetel, LimitsGiveTheirTypesMessages)
{
    hatarUzenetei<Rac>();
    hatarUzenetei<NagyRac>();
    EXPECT_EQ(uzenetminta(tizedesTul(SzamJellemzo<Rac>::kHatar)).szoveg, SzamJellemzo<Rac>::kTizedesTul.Szoveg());
    // Past NagyRac's digits after the point, its 10^k is past its cap.
    EXPECT_EQ(tizedesTul(SzamJellemzo<NagyRac>::kHatar), szamTul(SzamJellemzo<NagyRac>::kHatar));
    EXPECT_EQ(SzamJellemzo<NagyRac>::kEredmenyTul.Szoveg(),
              "result has more than " + std::to_string(NagyRac::kJegyHatar) + " digits");
}

}  // namespace

// A step line ends in its operation's failure, an evaluation error's text
// without a leading "result "; the step line's width is checked against
// kKudarcHossz, so every such text fits it. (KevesMemoria is the last outcome.)
TEST(Kimenetel, EveryFailureFitsTheStepLine)
{
    constexpr std::string_view kEredmeny = "result ";
    for (int i = 0; i <= static_cast<int>(Kimenetel::KevesMemoria); ++i) {
        const auto f = static_cast<Kimenetel::Fajta>(i);
        if (uzenetminta(f).forma != Uzenetminta::Sor) {
            continue;  // a problem with a column ends no operation
        }
        std::string_view s = uzenetminta(f).szoveg;
        if (s.substr(0, kEredmeny.size()) == kEredmeny) {
            s.remove_prefix(kEredmeny.size());
        }
        SCOPED_TRACE(std::string(s));
        EXPECT_LE(s.size(), kKudarcHossz);
    }
}
