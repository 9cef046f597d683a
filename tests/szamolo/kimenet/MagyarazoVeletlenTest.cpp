// --explain on random lines, against exact arithmetic: in every explained
// line each " = " joins equal values, a sum's common denominator is the
// least, what ends a line is in lowest terms and the operands are written as
// the punctuation rules say, and the line's result is the one -n prints.
// Each part of a line is itself an expression, and its value is taken by
// the unbounded evaluator, which is checked against 128-bit arithmetic
// elsewhere (SzamoloVeletlenTest.cpp).

#include "Elemzo.h"
#include "Lepesnaplo.h"
#include "Magyarazo.h"
#include "Normal.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Gen = std::mt19937_64;

int kozott(Gen& gen, int also, int felso)
{
    return std::uniform_int_distribution<int>(also, felso)(gen);
}

std::string jegyek(Gen& gen, int db)
{
    std::string s;
    for (int i = 0; i < db; ++i) {
        s += static_cast<char>('0' + kozott(gen, 0, 9));
    }
    return s;
}

// A literal of the language: an integer of a few shapes, a decimal, a
// repeating decimal, a mixed number, a fraction character, or (in -u) one of
// hundreds of digits.
std::string literal(Gen& gen, bool korlatlan)
{
    switch (kozott(gen, 0, 11)) {
    case 9: return std::to_string(kozott(gen, 0, 99)) + "." + jegyek(gen, kozott(gen, 0, 2)) + "(" +
                   jegyek(gen, kozott(gen, 1, 3)) + ")";
    case 10: {
        const std::string egesz = std::to_string(kozott(gen, 0, 20));
        switch (kozott(gen, 0, 2)) {
        case 0: return egesz + "\xc2\xbd";                                                   // 1½
        case 1: return egesz + " \xe2\x85\x94";                                              // 1 ⅔
        default: return egesz + " " + std::to_string(kozott(gen, 0, 20)) + "/" + std::to_string(kozott(gen, 1, 12));
        }
    }
    case 11: return "\xe2\x85\x9c";  // ⅜
    case 0: return std::to_string(kozott(gen, 0, 20));
    case 1: return std::to_string(kozott(gen, 0, 1000000));
    case 2: return std::to_string(2147483647 - kozott(gen, 0, 3));
    case 3: return "0." + jegyek(gen, kozott(gen, 1, 4));
    case 4: return std::to_string(kozott(gen, 0, 99)) + "." + jegyek(gen, kozott(gen, 0, 3));
    case 5: return "." + jegyek(gen, kozott(gen, 1, 3));
    case 6: return "00" + std::to_string(kozott(gen, 1, 99));
    case 7: return korlatlan ? "1" + jegyek(gen, kozott(gen, 100, 300)) : std::to_string(kozott(gen, 1, 12));
    default: return std::to_string(kozott(gen, 1, 12));
    }
}

// A negative literal: '-' or U+2212 right before it.
std::string elojeles(Gen& gen, const std::string& s)
{
    switch (kozott(gen, 0, 5)) {
    case 0: return "-" + s;
    case 1: return "\xe2\x88\x92" + s;
    default: return s;
    }
}

std::string kifejezes(Gen& gen, int melyseg, bool korlatlan)
{
    const int valasztas = melyseg <= 0 ? kozott(gen, 0, 2) : kozott(gen, 0, 11);
    switch (valasztas) {
    case 0:
    case 1: return elojeles(gen, literal(gen, korlatlan));
    case 2: {  // a written fraction
        const std::string b = kozott(gen, 0, 15) == 0 ? "0" : std::to_string(kozott(gen, 1, 40));
        return elojeles(gen, std::to_string(kozott(gen, 0, 40))) + (kozott(gen, 0, 1) ? "/" : " / ") +
               elojeles(gen, b);
    }
    case 3: return "(" + kifejezes(gen, melyseg - 1, korlatlan) + ")";
    case 4: return "-(" + kifejezes(gen, melyseg - 1, korlatlan) + ")";
    case 5: return "(" + kifejezes(gen, melyseg - 1, korlatlan) + ")^" + std::to_string(kozott(gen, -3, 3));
    case 6: {
        static const char* const kEgyes[] = {"abs", "floor", "ceil", "round", "trunc", "norm"};
        return std::string(kEgyes[kozott(gen, 0, 5)]) + "(" + kifejezes(gen, melyseg - 1, korlatlan) + ")";
    }
    case 7:
        return "min(" + kifejezes(gen, melyseg - 1, korlatlan) + ", " + kifejezes(gen, melyseg - 1, korlatlan) +
               ", " + kifejezes(gen, melyseg - 1, korlatlan) + ")";
    case 8: return "approx(" + kifejezes(gen, melyseg - 1, korlatlan) + ", " + std::to_string(kozott(gen, 0, 50)) + ")";
    default: {
        static const char* const kMuveletek[] = {" + ", " - ", " * ", " / ", "+", "-", "*", "/"};
        return kifejezes(gen, melyseg - 1, korlatlan) + kMuveletek[kozott(gen, 0, 7)] +
               kifejezes(gen, melyseg - 1, korlatlan);
    }
    }
}

std::vector<std::string> darabok(std::string_view s, std::string_view elvalaszto)
{
    std::vector<std::string> d;
    std::size_t tol = 0;
    for (std::size_t hol; (hol = s.find(elvalaszto, tol)) != std::string_view::npos; tol = hol + elvalaszto.size()) {
        d.emplace_back(s.substr(tol, hol - tol));
    }
    d.emplace_back(s.substr(tol));
    return d;
}

// The two operands of a binary operation written at parenthesis depth 0, if
// there is one: " + ", " - ", " * " or " / " outside parentheses.
bool ketTag(const std::string& s, std::string& bal, char& jel, std::string& jobb)
{
    int melyseg = 0;
    for (std::size_t i = 0; i + 2 < s.size(); ++i) {
        melyseg += s[i] == '(' ? 1 : s[i] == ')' ? -1 : 0;
        if (melyseg == 0 && s[i] == ' ' && s[i + 2] == ' ' && std::string_view("+-*/").find(s[i + 1]) != std::string_view::npos) {
            bal = s.substr(0, i);
            jel = s[i + 1];
            jobb = s.substr(i + 3);
            return true;
        }
    }
    return false;
}

bool zarojeles(const std::string& s)
{
    return s.size() >= 2 && s.front() == '(' && s.back() == ')';
}

std::string zarojelNelkul(const std::string& s)
{
    return zarojeles(s) ? s.substr(1, s.size() - 2) : s;
}

// A value as an explained line writes it: lowest terms, the sign in front,
// an integer alone.
bool legkisebbAlak(const std::string& s)
{
    const std::size_t per = s.find('/');
    const std::string n = s.substr(s[0] == '-' ? 1 : 0, per == std::string::npos ? std::string::npos : per - (s[0] == '-'));
    const auto szamjegyek = [](const std::string& t) {
        return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos && (t == "0" || t[0] != '0');
    };
    if (!szamjegyek(n) || (s[0] == '-' && n == "0")) {
        return false;
    }
    if (per == std::string::npos) {
        return true;
    }
    const std::string d = s.substr(per + 1);
    return szamjegyek(d) && d != "0" && d != "1" && n != "0" && nagyrac::lnko(NagyEgesz(n), NagyEgesz(d)) == 1;
}

// Takes the values of expressions, exactly.
class Ertekelo {
public:
    // The value of s, which must have one.
    NagyRac Ertek(const std::string& s)
    {
        e.Resz(s);
        const EredmenyT<NagyRac> r = e.Zar();
        EXPECT_EQ(r.fajta, Eredmeny::Ertek) << s;
        return r.ertek;
    }

private:
    NagyElemzo e;
};

bool egyenlo(const NagyRac& a, const NagyRac& b)
{
    return (a - b).Elojel() == 0;
}

// Checks one explained line of a line whose outcome is `vegzodes`; `utolso`
// when no line follows it.
void ellenoriz(const std::string& sor, Kimenetel::Fajta vegzodes, bool utolso, Ertekelo& ertekelo)
{
    SCOPED_TRACE(sor);
    ASSERT_EQ(sor.rfind("  ", 0), 0u);
    const std::string torzs = sor.substr(2);
    const std::size_t kettospont = torzs.find(": ");
    if (kettospont != std::string::npos) {  // a failure, the line's last
        EXPECT_TRUE(utolso);
        EXPECT_NE(vegzodes, Kimenetel::Ertek);
        EXPECT_EQ(torzs.substr(kettospont + 2), kudarc(vegzodes));
        return;
    }
    const std::vector<std::string> reszek = darabok(torzs, " = ");
    ASSERT_GE(reszek.size(), 2u);
    // Each = joins equal values.
    const NagyRac ertek = ertekelo.Ertek(reszek[0]);
    for (std::size_t i = 1; i < reszek.size(); ++i) {
        EXPECT_TRUE(egyenlo(ertekelo.Ertek(reszek[i]), ertek)) << reszek[i];
    }
    // What ends the line is in lowest terms.
    EXPECT_TRUE(legkisebbAlak(reszek.back())) << reszek.back();

    std::string bal;
    std::string jobb;
    char jel = 0;
    if (!ketTag(reszek[0], bal, jel, jobb)) {
        return;  // a power, a call or a literal
    }
    // The operands in lowest terms, in parentheses as their place says.
    EXPECT_TRUE(legkisebbAlak(zarojelNelkul(bal))) << bal;
    EXPECT_TRUE(legkisebbAlak(zarojelNelkul(jobb))) << jobb;
    const bool balTermeszetes = zarojelNelkul(bal).find_first_not_of("0123456789") == std::string::npos;
    const bool jobbTermeszetes = zarojelNelkul(jobb).find_first_not_of("0123456789") == std::string::npos;
    const bool jobbNegativ = zarojelNelkul(jobb)[0] == '-';
    if (jel == '+' || jel == '-') {
        EXPECT_FALSE(zarojeles(bal)) << bal;
        EXPECT_EQ(zarojeles(jobb), jobbNegativ) << jobb;
    } else {
        EXPECT_EQ(zarojeles(bal), !balTermeszetes) << bal;
        EXPECT_EQ(zarojeles(jobb), !jobbTermeszetes) << jobb;
    }
    // A sum's middle: both over the least common denominator, written with
    // the same rules.
    std::string p;
    std::string r;
    char jel2 = 0;
    if ((jel == '+' || jel == '-') && reszek.size() >= 3 && ketTag(reszek[1], p, jel2, r)) {
        EXPECT_EQ(jel2, jel);
        EXPECT_FALSE(zarojeles(p)) << p;
        const std::string rt = zarojelNelkul(r);
        EXPECT_EQ(zarojeles(r), rt[0] == '-') << r;
        const std::string pl = p.substr(p.find('/') + 1);
        const std::string rl = rt.substr(rt.find('/') + 1);
        EXPECT_EQ(pl, rl);
        const NagyRac x = ertekelo.Ertek(bal).Egyszerusitett();
        const NagyRac y = ertekelo.Ertek(jobb).Egyszerusitett();
        const NagyRac::Reszek a(x);
        const NagyRac::Reszek b(y);
        const NagyEgesz lkkt = a.Nevezo() / nagyrac::lnko(a.Nevezo(), b.Nevezo()) * b.Nevezo();
        EXPECT_EQ(NagyEgesz(pl), lkkt) << "the common denominator is the least";
    }
}

// The line's explained lines, and its result: that of the same line without
// an observer, which -n prints.
template <class Sz>
void sortEllenoriz(const std::string& sor, Gen& gen, Ertekelo& ertekelo)
{
    SCOPED_TRACE(sor);
    MagyarazoT<Sz> m;
    ElemzoT<Sz> e;
    e.Figyel(&m);
    const std::size_t lepes = kozott(gen, 0, 1) ? 0 : static_cast<std::size_t>(kozott(gen, 1, 9));
    if (lepes == 0) {
        e.Resz(sor);
    }
    for (std::size_t i = 0; lepes != 0 && i < sor.size(); i += lepes) {
        e.Resz(std::string_view(sor).substr(i, lepes));
    }
    const EredmenyT<Sz> r = e.Zar();
    ElemzoT<Sz> sima;
    sima.Resz(sor);
    const EredmenyT<Sz> v = sima.Zar();
    ASSERT_EQ(r.fajta, v.fajta);
    if (r.fajta == Eredmeny::Ertek) {
        EXPECT_EQ(normal(r.ertek), normal(v.ertek));
    }
    if (r.oszlop != 0) {
        return;  // a problem with a column: no lines are shown
    }
    std::string szoveg;
    ASSERT_TRUE(m.Atad([&szoveg](std::string_view t) { szoveg += t; }));
    if (szoveg.empty()) {
        return;
    }
    ASSERT_EQ(szoveg.back(), '\n');
    const std::vector<std::string> sorok = darabok(szoveg.substr(0, szoveg.size() - 1), "\n");
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        ellenoriz(sorok[i], r.fajta, i + 1 == sorok.size(), ertekelo);
    }
}

TEST(MagyarazoVeletlen, ExplainedLinesAgreeWithExactArithmetic)
{
    Gen gen(20260214);
    Ertekelo ertekelo;
    for (int i = 0; i < 3000; ++i) {
        const std::string sor = kifejezes(gen, kozott(gen, 1, 4), false);
        sortEllenoriz<Rac>(sor, gen, ertekelo);
        sortEllenoriz<NagyRac>(sor, gen, ertekelo);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

TEST(MagyarazoVeletlen, UnboundedExplainedLinesAgreeWithExactArithmetic)
{
    Gen gen(7301);
    Ertekelo ertekelo;
    for (int i = 0; i < 1000; ++i) {
        sortEllenoriz<NagyRac>(kifejezes(gen, kozott(gen, 1, 3), true), gen, ertekelo);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

}  // namespace
