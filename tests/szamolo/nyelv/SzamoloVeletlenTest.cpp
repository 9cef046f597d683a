// The evaluator against exact 128-bit arithmetic: random expressions (with
// calls of the one-argument functions), and random sessions with names,
// powers and decimals, fed in random pieces.

#include "Elemzo.h"
#include "ElemzoSegito.h"
#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace {

using std::int32_t;
using std::int64_t;
using teszt::darabokban;
using teszt::egeszben;
using teszt::szoveg;

// --------------------------------------------- random expressions, exactly

#if defined(__SIZEOF_INT128__)

using teszt::Nagy;

// Rac's rules in 128-bit arithmetic: raw parts, reduced by the gcd of the
// magnitudes, a zero numerator keeping its raw denominator.
struct Modell {
    Eredmeny::Fajta fajta = Eredmeny::Ertek;
    Nagy n = 0;
    Nagy d = 1;
};

// The parts the model keeps, and what it says past them: the 32-bit range
// and NagyEredmeny, or for -u, parts within +-2^62 (so that every raw part
// of one operation fits in 128 bits) and HosszuEredmeny, which there means
// only that the model can no longer tell.
struct Hatar {
    Nagy also = std::numeric_limits<int32_t>::min();
    Nagy felso = std::numeric_limits<int32_t>::max();
    Eredmeny::Fajta tul = Eredmeny::NagyEredmeny;
};

Hatar hatar;

Modell egyszerusit(Nagy n, Nagy d)
{
    const Nagy c = n == 0 ? 1 : teszt::nagyLnko(n, d);
    Modell m{Eredmeny::Ertek, n / c, d / c};
    if (m.n < hatar.also || m.n > hatar.felso || m.d < hatar.also || m.d > hatar.felso) {
        m.fajta = hatar.tul;
    }
    return m;
}

Modell muvelet(const Modell& a, char jel, const Modell& b)
{
    if (a.fajta != Eredmeny::Ertek) {
        return a;
    }
    if (b.fajta != Eredmeny::Ertek) {
        return b;
    }
    if (jel == '/' && b.n == 0) {
        return {Eredmeny::NullaOsztas, 0, 1};
    }
    const teszt::NagyTort t = teszt::nyers(jel, a.n, a.d, b.n, b.d);
    return egyszerusit(t.n, t.d);
}

// The value Nagy n/1, if it has a 32-bit form.
Modell egeszModell(Nagy n)
{
    return egyszerusit(n, 1);
}

// A call of one of the functions with one argument, as the calculator's
// functions define them; approx has tests of its own.
Modell fuggvenyModell(const std::string& f, const Modell& x)
{
    if (x.fajta != Eredmeny::Ertek) {
        return x;
    }
    // The value as n/d with d > 0.
    const Nagy n = x.d < 0 ? -x.n : x.n;
    const Nagy d = x.d < 0 ? -x.d : x.d;
    const Nagy also = n >= 0 ? n / d : -((-n + d - 1) / d);  // floor
    if (f == "abs") {
        return n < 0 ? muvelet(Modell{}, '-', x) : x;
    }
    if (f == "num") {
        return egeszModell(x.n);
    }
    if (f == "den") {
        return egeszModell(x.d);
    }
    if (f == "norm") {
        const Nagy g = teszt::nagyLnko(n, d);  // d when n is 0
        return egyszerusit(n / g, d / g);
    }
    if (f == "floor") {
        return egeszModell(also);
    }
    if (f == "ceil") {
        return egeszModell(also * d == n ? also : also + 1);
    }
    if (f == "trunc") {
        return egeszModell(n / d);
    }
    // round: halves away from zero
    const Nagy abs = teszt::nagyAbs(n);
    const Nagy r = (2 * abs + d) / (2 * d);
    return egeszModell(n < 0 ? -r : r);
}

struct Kifejezes {
    std::string szoveg;
    int rang;  // 1: + -, 2: * /, 3: unary, 4: literal or parenthesised
    Modell ertek;
};

// bal jel jobb for one of + - * / (of rank 1 or 2), each side drawn by the
// generator `g` below `melyseg`: a side of a lower rank is put in
// parentheses, the right one of the same rank too, and either now and then
// for nothing. Both generators below build their binary operations so, each
// with its own parentheses and spaces.
template <class G>
Kifejezes ketTagu(G& g, int melyseg)
{
    static const char jelek[] = "+-*/";
    const char jel = jelek[g.gen() % 4];
    const int r = jel == '+' || jel == '-' ? 1 : 2;
    Kifejezes bal = g.Uj(melyseg - 1);
    Kifejezes jobb = g.Uj(melyseg - 1);
    if (bal.rang < r || g.gen() % 8 == 0) {
        bal = g.Zarojel(bal);
    }
    if (jobb.rang <= r || g.gen() % 8 == 0) {
        jobb = g.Zarojel(jobb);
    }
    return {bal.szoveg + g.Koz() + jel + g.Koz() + jobb.szoveg, r, muvelet(bal.ertek, jel, jobb.ertek)};
}

class Generator {
public:
    explicit Generator(unsigned mag) : gen(mag) {}

    Kifejezes Uj(int melyseg)
    {
        const auto valasztas = static_cast<unsigned>(melyseg == 0 ? 0 : gen() % 9);
        if (valasztas <= 2) {
            return Literal();
        }
        if (valasztas == 8) {
            static const char* const fuggvenyek[] = {"abs", "num", "den", "norm", "floor", "ceil", "trunc", "round"};
            const std::string f = fuggvenyek[gen() % std::size(fuggvenyek)];
            const Kifejezes k = Uj(melyseg - 1);
            return {f + (gen() % 4 == 0 ? " (" : "(") + Koz() + k.szoveg + Koz() + ")", 4,
                    fuggvenyModell(f, k.ertek)};
        }
        if (valasztas == 3) {
            const char jel = gen() % 3 == 0 ? '+' : '-';
            Kifejezes k = Uj(melyseg - 1);
            if (k.rang < 3 || gen() % 6 == 0) {
                k = Zarojel(k);
            }
            // A '-' right before a digit would be the literal's own sign.
            const bool koz = (jel == '-' && k.szoveg[0] >= '0' && k.szoveg[0] <= '9') || gen() % 4 == 0;
            Modell m = k.ertek;
            if (jel == '-') {
                m = muvelet(Modell{}, '-', m);  // 0/1 minus the value, as Rac negates
            }
            return {std::string(1, jel) + (koz ? " " : "") + k.szoveg, 3, m};
        }
        return ketTagu(*this, melyseg);
    }

private:
    template <class G>
    friend Kifejezes ketTagu(G& g, int melyseg);

    Kifejezes Literal()
    {
        int32_t v = 0;
        switch (gen() % 7) {
        case 0: v = std::uniform_int_distribution<int32_t>(-99999, 99999)(gen); break;
        case 3: v = 0; break;
        case 1: v = gen() % 2 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max(); break;
        case 2: v = std::uniform_int_distribution<int32_t>(std::numeric_limits<int32_t>::min())(gen); break;
        default: v = std::uniform_int_distribution<int32_t>(-9, 9)(gen); break;
        }
        return {std::to_string(v), 4, {Eredmeny::Ertek, v, 1}};
    }

    Kifejezes Zarojel(const Kifejezes& k) { return {"(" + Koz() + k.szoveg + Koz() + ")", 4, k.ertek}; }

    std::string Koz()
    {
        switch (gen() % 6) {
        case 0: return " ";
        case 1: return "\t ";
        default: return "";
        }
    }

    std::mt19937 gen;
};

std::string vartSzoveg(const Modell& m)
{
    if (m.fajta == Eredmeny::NullaOsztas) {
        return "line 1: division by zero";
    }
    if (m.fajta == Eredmeny::NagyEredmeny) {
        return "line 1: result does not fit in 32 bits";
    }
    return "(" + std::to_string(static_cast<long long>(m.n)) + "/" + std::to_string(static_cast<long long>(m.d)) +
           ")";
}

TEST(Veletlen, MatchesExact128BitArithmetic)
{
    Generator g(2024);
    std::mt19937 darab(7);
    int fajtak[Eredmeny::NagyEredmeny + 1] = {};
    int hivassal = 0;  // lines with a call
    for (int i = 0; i < 20000; ++i) {
        const Kifejezes k = g.Uj(1 + i % 6);
        SCOPED_TRACE(k.szoveg);
        const std::string vart = vartSzoveg(k.ertek);
        ASSERT_EQ(egeszben(k.szoveg), vart);
        ASSERT_EQ(darabokban(k.szoveg, 1 + darab() % 7), vart);
        ASSERT_EQ(teszt::figyelve(k.szoveg), vart);
        ++fajtak[k.ertek.fajta];
        hivassal += k.szoveg.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
    }
    // Every outcome is well represented.
    EXPECT_GT(fajtak[Eredmeny::Ertek], 10000);
    EXPECT_GT(fajtak[Eredmeny::NullaOsztas], 500);
    EXPECT_GT(fajtak[Eredmeny::NagyEredmeny], 2000);
    EXPECT_GT(hivassal, 4000);
}

// -u against the same 128-bit model, without the 32-bit limit: every line
// whose values stay within 2^62 gives the model's value, whatever was past
// 32 bits on the way.
TEST(Veletlen, UnboundedMatchesExact128BitArithmetic)
{
    struct Visszaallit {
        ~Visszaallit() { hatar = Hatar{}; }
    } visszaallit;
    const Nagy ketto62 = Nagy{1} << 62;
    hatar = Hatar{-ketto62, ketto62, Eredmeny::HosszuEredmeny};
    Generator g(2025);
    std::mt19937 darab(8);
    int osszevetve = 0;
    int tul32 = 0;  // lines whose value has no 32-bit form
    for (int i = 0; i < 20000; ++i) {
        const Kifejezes k = g.Uj(1 + i % 6);
        if (k.ertek.fajta == Eredmeny::HosszuEredmeny) {
            continue;
        }
        SCOPED_TRACE(k.szoveg);
        const std::string vart = vartSzoveg(k.ertek);
        ASSERT_EQ(egeszben<NagyElemzo>(k.szoveg), vart);
        ASSERT_EQ(darabokban<NagyElemzo>(k.szoveg, 1 + darab() % 7), vart);
        ASSERT_EQ(teszt::figyelve<NagyRac>(k.szoveg), vart);
        ++osszevetve;
        const Nagy also = std::numeric_limits<int32_t>::min();
        const Nagy felso = std::numeric_limits<int32_t>::max();
        tul32 += k.ertek.fajta == Eredmeny::Ertek &&
                 (k.ertek.n < also || k.ertek.n > felso || k.ertek.d < also || k.ertek.d > felso);
    }
    EXPECT_GT(osszevetve, 12000);
    EXPECT_GT(tul32, 1500);
}

#endif

// Beyond 128 bits, identities that hold exactly: for random a and b of up
// to a few hundred digits, (a + b) - b, (a - b) + b, (a * b) / b and -(-a)
// have a's value.
TEST(Veletlen, UnboundedIdentitiesBeyond128Bits)
{
    std::mt19937 gen(31);
    const auto jegyek = [&gen](std::size_t n) {
        std::string s(1, static_cast<char>('1' + gen() % 9));
        for (std::size_t i = 1; i < n; ++i) {
            s += static_cast<char>('0' + gen() % 10);
        }
        return s;
    };
    // A value: a literal, perhaps decimal, perhaps over another, perhaps a power.
    const auto ertek = [&]() {
        std::string s = (gen() % 3 == 0 ? "-" : "") + jegyek(1 + gen() % 60);
        if (gen() % 3 == 0) {
            s += "." + jegyek(1 + gen() % 40);
        }
        if (gen() % 2 == 0) {
            s += "/" + jegyek(1 + gen() % 60);
        }
        if (gen() % 4 == 0) {
            s = "(" + s + ")^" + std::to_string(2 + gen() % 5);
        }
        return "(" + s + ")";
    };
    NagyElemzo e;
    const auto szamol = [&e](const std::string& sor) {
        e.Resz(sor);
        return szoveg(e.Zar());
    };
    for (int i = 0; i < 1500; ++i) {
        const std::string a = ertek();
        const std::string b = ertek();
        SCOPED_TRACE(a + " and " + b);
        const std::string normA = szamol("norm" + a);
        ASSERT_EQ(normA.find("more than"), std::string::npos);
        ASSERT_EQ(szamol("norm((" + a + " + " + b + ") - " + b + ")"), normA);
        ASSERT_EQ(szamol("norm((" + a + " - " + b + ") + " + b + ")"), normA);
        ASSERT_EQ(szamol("norm((" + a + " * " + b + ") / " + b + ")"), normA);
        ASSERT_EQ(szamol("norm(-(-" + a + "))"), normA);
        // The difference of a with itself is a zero that keeps its raw denominator.
        ASSERT_EQ(szamol(a + " - " + a).rfind("(0/", 0), 0u);
    }
}

#if defined(__SIZEOF_INT128__)

// ------------------------- random sessions with names, powers and decimals

// a^b as hatvany defines it: b must be an integer k; a^0 is 1/1, a^k for k
// >= 1 the left-to-right product with Rac's *, a^-k is 1/1 divided by a^k.
// Past 64 factors a product that still fits has parts of magnitude 1 (or is
// 0/1 or 0/-1), and from then on it repeats with period 2.
Modell hatvanyModell(const Modell& a, const Modell& b)
{
    if (a.fajta != Eredmeny::Ertek) {
        return a;
    }
    if (b.fajta != Eredmeny::Ertek) {
        return b;
    }
    if (b.n % b.d != 0) {
        return {Eredmeny::NemEgesz, 0, 1};
    }
    const Nagy k = b.n / b.d;
    if (k > std::numeric_limits<int32_t>::max()) {
        return {Eredmeny::NagyEredmeny, 0, 1};
    }
    if (k == 0) {
        return {Eredmeny::Ertek, 1, 1};
    }
    const Nagy m = teszt::nagyAbs(k);
    const Nagy tenyezok = m <= 64 ? m : 64 + (m - 64) % 2;
    Modell p = a;
    for (Nagy i = 1; i < tenyezok && p.fajta == Eredmeny::Ertek; ++i) {
        p = muvelet(p, '*', a);
    }
    return k < 0 ? muvelet(Modell{Eredmeny::Ertek, 1, 1}, '/', p) : p;
}

// Lines of a session: assignments and expressions over the names assigned so
// far and ans, with the model's values for each.
class MunkamenetGenerator {
public:
    explicit MunkamenetGenerator(unsigned mag) : gen(mag) {}

    // The next line and its expected output; the model takes it as done.
    std::pair<std::string, Modell> Sor()
    {
        const bool hozzarendel = gen() % 3 != 0;
        const char* const cel = kNevek[gen() % kNevekSzama];
        const Kifejezes k = Uj(1 + static_cast<int>(gen() % 5));
        std::string szoveg = k.szoveg;
        if (hozzarendel) {
            szoveg = std::string(cel) + Koz() + "=" + Koz() + szoveg;
        }
        if (k.ertek.fajta == Eredmeny::Ertek) {
            if (hozzarendel) {
                ertekek[cel] = k.ertek;
            }
            ertekek["ans"] = k.ertek;
        }
        return {szoveg, k.ertek};
    }

private:
    template <class G>
    friend Kifejezes ketTagu(G& g, int melyseg);

    // rang: 1 + -, 2 * /, 3 ^, 4 unary, 5 literal, name or parenthesised.
    Kifejezes Uj(int melyseg)
    {
        const auto valasztas = static_cast<unsigned>(melyseg == 0 ? gen() % 3 : gen() % 10);
        if (valasztas == 0 || valasztas == 1) {
            return Literal();
        }
        if (valasztas == 2) {
            return Nev();
        }
        if (valasztas == 3) {
            Kifejezes k = Uj(melyseg - 1);
            if (k.rang < 4 || gen() % 6 == 0) {
                k = Zarojel(k);
            }
            // A '-' right before a digit would be the literal's own sign.
            const bool koz = (k.szoveg[0] >= '0' && k.szoveg[0] <= '9') || gen() % 4 == 0;
            return {std::string("-") + (koz ? " " : "") + k.szoveg, 4, muvelet(Modell{}, '-', k.ertek)};
        }
        if (valasztas <= 5) {
            Kifejezes alap = Uj(melyseg - 1);
            Kifejezes kitevo = gen() % 2 ? KisKitevo() : Uj(melyseg - 1);
            if (alap.rang < 4 || gen() % 8 == 0) {
                alap = Zarojel(alap);
            }
            if (kitevo.rang < 3 || gen() % 8 == 0) {
                kitevo = Zarojel(kitevo);
            }
            return {alap.szoveg + Koz() + "^" + Koz() + kitevo.szoveg, 3, hatvanyModell(alap.ertek, kitevo.ertek)};
        }
        return ketTagu(*this, melyseg);
    }

    // An integer or decimal literal; a decimal is its digits over 10^k.
    Kifejezes Literal()
    {
        int64_t v = 0;
        switch (gen() % 6) {
        case 0: v = std::uniform_int_distribution<int64_t>(-2147483648LL, 2147483647LL)(gen); break;
        case 1: v = std::uniform_int_distribution<int64_t>(-999, 999)(gen); break;
        case 2: v = 0; break;
        default: v = std::uniform_int_distribution<int64_t>(-20, 20)(gen); break;
        }
        const unsigned k = gen() % 3 == 0 ? 0u : static_cast<unsigned>(gen() % 10);
        const bool pont = k != 0 || gen() % 4 == 0;
        if (!pont) {
            return {std::to_string(v), 5, {Eredmeny::Ertek, v, 1}};
        }
        std::string jegyek = std::to_string(v < 0 ? -v : v);
        const std::size_t elol = 1 + gen() % 2;  // digits before the point, zeros if need be
        if (jegyek.size() < k + elol) {
            jegyek.insert(0, k + elol - jegyek.size(), '0');
        }
        jegyek.insert(jegyek.size() - k, 1, '.');
        Nagy tiz = 1;
        for (unsigned i = 0; i < k; ++i) {
            tiz *= 10;
        }
        return {(v < 0 ? "-" : "") + jegyek, 5, muvelet({Eredmeny::Ertek, v, 1}, '/', {Eredmeny::Ertek, tiz, 1})};
    }

    // A name with a value, or a literal while there is none.
    Kifejezes Nev()
    {
        if (ertekek.empty()) {
            return Literal();
        }
        auto i = ertekek.begin();
        std::advance(i, static_cast<long>(gen() % ertekek.size()));
        return {i->first, 5, i->second};
    }

    // Exponents people write: small integers, signed, decimal or quotients.
    Kifejezes KisKitevo()
    {
        static const char* const kitevok[] = {"0", "1", "2", "3", "5", "-1", "-2", "-3", "2.0", "0.5",
                                              "(6/3)", "(1/2)", "(0/9)", "12", "31", "-31"};
        const char* const t = kitevok[gen() % (sizeof kitevok / sizeof kitevok[0])];
        Elemzo e;
        e.Resz(t);
        const Eredmeny r = e.Zar();
        return {t, 5, {Eredmeny::Ertek, r.ertek.Szamlalo(), r.ertek.Nevezo()}};
    }

    Kifejezes Zarojel(const Kifejezes& k) { return {"(" + Koz() + k.szoveg + Koz() + ")", 5, k.ertek}; }

    std::string Koz() { return gen() % 4 == 0 ? " " : ""; }

    static constexpr const char* kNevek[] = {"x", "y", "rate_2", "_t", "X", "ans"};
    static constexpr std::size_t kNevekSzama = sizeof kNevek / sizeof kNevek[0];

    std::mt19937 gen;
    std::map<std::string, Modell> ertekek;  // the names with values, ans included
};

std::string vartUzenet(const Modell& m)
{
    return m.fajta == Eredmeny::NemEgesz ? "line 1: exponent is not an integer" : vartSzoveg(m);
}

TEST(Veletlen, SessionsWithNamesPowersAndDecimalsMatchExactArithmetic)
{
    MunkamenetGenerator g(2026);
    std::mt19937 darab(11);
    Elemzo e;
    // The same session with an observer attached, which takes the observed path.
    teszt::Hallgato hallgato;
    Elemzo figyelt;
    figyelt.Figyel(&hallgato);
    int fajtak[Eredmeny::Kilep + 1] = {};
    for (int i = 0; i < 20000; ++i) {
        const auto [sor, ertek] = g.Sor();
        SCOPED_TRACE(sor);
        const std::size_t lepes = 1 + darab() % 9;
        for (std::size_t j = 0; j < sor.size(); j += lepes) {
            e.Resz(std::string_view(sor).substr(j, lepes));
            figyelt.Resz(std::string_view(sor).substr(j, lepes));
        }
        ASSERT_EQ(szoveg(e.Zar()), vartUzenet(ertek));
        ASSERT_EQ(szoveg(figyelt.Zar()), vartUzenet(ertek));
        ++fajtak[ertek.fajta];
    }
    // Every outcome is well represented.
    EXPECT_GT(fajtak[Eredmeny::Ertek], 8000);
    EXPECT_GT(fajtak[Eredmeny::NullaOsztas], 300);
    EXPECT_GT(fajtak[Eredmeny::NagyEredmeny], 1000);
    EXPECT_GT(fajtak[Eredmeny::NemEgesz], 300);
    EXPECT_GT(hallgato.db, 20000u);
}
#else

TEST(Veletlen, MatchesExact128BitArithmetic)
{
    GTEST_SKIP() << "this compiler has no 128-bit integer type to check against";
}

TEST(Veletlen, SessionsWithNamesPowersAndDecimalsMatchExactArithmetic)
{
    GTEST_SKIP() << "this compiler has no 128-bit integer type to check against";
}

#endif

}  // namespace
