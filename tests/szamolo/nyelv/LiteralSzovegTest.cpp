// The evaluator's literal steps ('l'): an observer that asks for texts hears
// of each literal formed as a fraction, with the numerator and denominator
// as formed, its outcome and its text byte for byte, however the line is cut
// into pieces; one that does not hears of a decimal literal's division as
// before, and of no written fraction.

#include "Elemzo.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string szoveg(const LiteralSzoveg& t)
{
    return std::string(t.elojel) + std::string(static_cast<std::size_t>(t.nullak), '0') + std::string(t.torzs);
}

// What an observer hears of each step, in a line: "l <text> n/d" for a
// literal (with " /" when it is a division, a failure's number after a '!'),
// the operation's sign for any other step.
template <class Sz>
class Jegyzo : public FigyeloT<Sz> {
public:
    explicit Jegyzo(bool szovegekkel) : FigyeloT<Sz>(szovegekkel) {}

    void Lepett(const LepesT<Sz>& l) override
    {
        std::string s(1, static_cast<char>(l.jel));
        if (l.jel == 'l') {
            s += " " + szoveg(*l.szoveg);
            if (l.nevezoSzoveg != nullptr) {
                s += "|" + szoveg(*l.nevezoSzoveg);
            }
            s += " " + std::to_string(l.bal.Szamlalo()) + "/" + std::to_string(l.jobb.Szamlalo());
            s += l.osztas ? " /" : "";
        }
        if (l.vegzodes != Kimenetel::Ertek) {
            s += "!" + std::to_string(l.vegzodes);
        }
        lepesek.push_back(s);
    }
    void Elhallgat() override { lepesek.push_back("elhallgat"); }
    void SorVege() override { lepesek.push_back("vege"); }

    std::vector<std::string> lepesek;
};

std::vector<std::string> hallva(std::string_view sor, std::size_t lepes, bool szovegekkel)
{
    Jegyzo<Rac> j(szovegekkel);
    Elemzo e;
    e.Figyel(&j);
    if (lepes == 0) {
        e.Resz(sor);
    }
    for (std::size_t i = 0; lepes != 0 && i < sor.size(); i += lepes) {
        e.Resz(sor.substr(i, lepes));
    }
    e.Zar();
    return j.lepesek;
}

using L = std::vector<std::string>;

TEST(LiteralSzoveg, EachLiteralWithItsTextInEveryPiece)
{
    const std::string minusz = "\xe2\x88\x92";
    const struct {
        std::string sor;
        L szovegekkel;
        L anelkul;
    } esetek[] = {
        {"0.25", {"l 0.25 25/100 /", "vege"}, {"/"}},
        {"000.500 + 1", {"l 000.500 500/1000 /", "+", "vege"}, {"/", "+"}},
        {minusz + "0.5", {"l " + minusz + "0.5 -5/10 /", "vege"}, {"/"}},
        {"-.5*2", {"l -.5 -5/10 /", "*", "vege"}, {"/", "*"}},
        {"3/-6", {"l 3|-6 3/-6 /", "vege"}, {"/"}},
        {minusz + "3 / " + minusz + "006", {"l " + minusz + "3|" + minusz + "006 -3/-6 /", "vege"}, {"/"}},
        {"3/0", {"l 3|0 3/0 /!6", "vege"}, {"/!6"}},
        {"(3)/6 + 3/(6)", {"/", "/", "+", "vege"}, {"/", "/", "+"}},
        {"1;2/4", {"elhallgat", "l 2|4 2/4 /", "vege"}, {"elhallgat", "/"}},
        {"- 2/4", {"m", "/", "vege"}, {"m", "/"}},
        {"2 3", {"vege"}, {}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.sor);
        for (std::size_t lepes = 0; lepes <= e.sor.size(); ++lepes) {
            SCOPED_TRACE(lepes);
            EXPECT_EQ(hallva(e.sor, lepes, true), e.szovegekkel);
            EXPECT_EQ(hallva(e.sor, lepes, false), e.anelkul);
        }
    }
}

// An observer that asks for texts, set while a literal is cut by a piece's
// end, hears of it with a text that may be wrong, but reads no piece that
// has gone; from the next line on all is as it should be.
TEST(LiteralSzoveg, AnObserverSetWithinALine)
{
    Jegyzo<Rac> j(true);
    Elemzo e;
    std::string elso = "0.2";
    e.Resz(elso);
    elso.assign(elso.size(), 'x');  // the piece's bytes are gone
    e.Figyel(&j);
    e.Resz("5");
    EXPECT_EQ(e.Zar().fajta, Eredmeny::Ertek);
    j.lepesek.clear();
    e.Resz("0.");
    e.Resz("25");
    e.Zar();
    EXPECT_EQ(j.lepesek, (L{"l 0.25 25/100 /", "vege"}));
}

}  // namespace
