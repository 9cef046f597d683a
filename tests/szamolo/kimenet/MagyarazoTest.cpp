// The explained lines of --explain, as the evaluator tells MagyarazoT of a
// line's steps: every row, punctuation rule and failure, whole and in small
// pieces, for Rac and NagyRac (-u), and lines of numbers of hundreds of digits.

#include "Elemzo.h"
#include "Lepesnaplo.h"
#include "Magyarazo.h"
#include "Normal.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

// What the program writes for the line with -e, without "racszamolo: " in
// front of a message: its explained lines, shown as --steps shows its steps
// (none for a problem with a column), then its result in normal form or the
// message for line 1. Fed in pieces of `lepes` bytes, whole when 0.
template <class Sz>
std::string magyarazva(std::string_view sor, std::size_t lepes = 0)
{
    MagyarazoT<Sz> m;
    ElemzoT<Sz> e;
    e.Figyel(&m);
    if (lepes == 0) {
        e.Resz(sor);
    }
    for (std::size_t i = 0; lepes != 0 && i < sor.size(); i += lepes) {
        e.Resz(sor.substr(i, lepes));
    }
    const EredmenyT<Sz> r = e.Zar();
    std::string s;
    if (r.oszlop == 0) {
        EXPECT_TRUE(m.Atad([&s](std::string_view t) { s += t; }));
    }
    if (r.fajta == Eredmeny::Ertek) {
        return s + normal(r.ertek) + "\n";
    }
    if (r.fajta == Eredmeny::Semmi) {
        return s;
    }
    return s + uzenet(r, 1) + "\n";
}

struct Eset {
    const char* sor;
    const char* vart;         // with Rac and NagyRac alike
    const char* korlatlan;    // with NagyRac where it differs, else null
};

const Eset kEsetek[] = {
    // a + b and a - b: both integers, equal denominators, others over the lcm
    {"2 + 3", "  2 + 3 = 5\n5\n", nullptr},
    {"2 - -3", "  2 - (-3) = 5\n5\n", nullptr},
    {"1/6 + 1/6", "  1/6 + 1/6 = 2/6 = 1/3\n1/3\n", nullptr},
    {"1/2 + 1/2", "  1/2 + 1/2 = 2/2 = 1\n1\n", nullptr},
    {"1/3 - 1/3", "  1/3 - 1/3 = 0\n0\n", nullptr},
    {"1/3 + 1/6", "  1/3 + 1/6 = 2/6 + 1/6 = 3/6 = 1/2\n1/2\n", nullptr},
    {"3/4 + 5/6", "  3/4 + 5/6 = 9/12 + 10/12 = 19/12\n19/12\n", nullptr},
    {"2 + 1/3", "  2 + 1/3 = 6/3 + 1/3 = 7/3\n7/3\n", nullptr},
    {"0 + 1/3", "  0 + 1/3 = 0/3 + 1/3 = 1/3\n1/3\n", nullptr},
    {"1/3 + 0", "  1/3 + 0 = 1/3 + 0/3 = 1/3\n1/3\n", nullptr},
    // only a negative right operand in parentheses, the middle terms too
    {"1/2 + -1/3", "  1/2 + (-1/3) = 3/6 + (-2/6) = 1/6\n1/6\n", nullptr},
    {"-1/2 + 1/3", "  -1/2 + 1/3 = -3/6 + 2/6 = -1/6\n-1/6\n", nullptr},
    {"-1/2 - -1/3", "  -1/2 - (-1/3) = -3/6 - (-2/6) = -1/6\n-1/6\n", nullptr},
    // a * b
    {"(2/3) * (3/4)", "  (2/3) * (3/4) = 6/12 = 1/2\n1/2\n", nullptr},
    {"2 * (3/4)", "  2 * (3/4) = 6/4 = 3/2\n3/2\n", nullptr},
    {"2 * 3", "  2 * 3 = 6\n6\n", nullptr},
    {"2 * -3", "  2 * (-3) = -6\n-6\n", nullptr},
    {"0 * (3/4)", "  0 * (3/4) = 0\n0\n", nullptr},
    // a / b: two integers as the fraction they make, otherwise a product
    {"(6)/4", "  6 / 4 = 6/4 = 3/2\n3/2\n", nullptr},
    {"6/(4)", "  6 / 4 = 6/4 = 3/2\n3/2\n", nullptr},
    {"6 / (-4)", "  6 / (-4) = -6/4 = -3/2\n-3/2\n", nullptr},
    {"(6) / 3", "  6 / 3 = 6/3 = 2\n2\n", nullptr},
    {"(6) / 1", "  6 / 1 = 6\n6\n", nullptr},
    {"(0) / 5", "  0 / 5 = 0\n0\n", nullptr},
    {"(2/3) / (4/5)", "  (2/3) / (4/5) = (2/3) * (5/4) = 10/12 = 5/6\n5/6\n", nullptr},
    {"(1/2) / 3", "  (1/2) / 3 = (1/2) * (1/3) = 1/6\n1/6\n", nullptr},
    {"2 / (1/2)", "  2 / (1/2) = 2 * 2 = 4\n4\n", nullptr},
    {"2 / (-1/2)", "  2 / (-1/2) = 2 * (-2) = -4\n-4\n", nullptr},
    // a ^ n, a negative n through the base turned over
    {"(2/3)^2", "  (2/3)^2 = 4/9\n4/9\n", nullptr},
    {"(2/3)^-2", "  (2/3)^-2 = (3/2)^2 = 9/4\n9/4\n", nullptr},
    {"(2/3)^0", "  (2/3)^0 = 1\n1\n", nullptr},
    {"2^10", "  2^10 = 1024\n1024\n", nullptr},
    {"(-2)^3", "  (-2)^3 = -8\n-8\n", nullptr},
    {"2^-1", "  2^-1 = (1/2)^1 = 1/2\n1/2\n", nullptr},
    {"(-1/2)^-3", "  (-1/2)^-3 = (-2)^3 = -8\n-8\n", nullptr},
    {"(1/2)^-2", "  (1/2)^-2 = 2^2 = 4\n4\n", nullptr},
    {"2^(6/3)", "  6/3 = 2\n  2^2 = 4\n4\n", nullptr},
    // calls: the arguments in lowest terms, bare
    {"floor(7/2)", "  floor(7/2) = 3\n3\n", nullptr},
    {"abs(-1/3)", "  abs(-1/3) = 1/3\n1/3\n", nullptr},
    {"approx(314159/100000, 1000)", "  approx(314159/100000, 1000) = 355/113\n355/113\n", nullptr},
    {"min(1/2, 3/6, -1)", "  3/6 = 1/2\n  min(1/2, 1/2, -1) = -1\n-1\n", nullptr},
    {"mod(7, 3)", "  mod(7, 3) = 1\n1\n", nullptr},
    // decimal literals: as typed, the fraction formed, its lowest terms
    {"0.25", "  0.25 = 25/100 = 1/4\n1/4\n", nullptr},
    {"0.3", "  0.3 = 3/10\n3/10\n", nullptr},
    {".5", "  .5 = 5/10 = 1/2\n1/2\n", nullptr},
    {"5.", "  5. = 5\n5\n", nullptr},
    {"0.0", "  0.0 = 0\n0\n", nullptr},
    {"1.0", "  1.0 = 10/10 = 1\n1\n", nullptr},
    {"000.50", "  000.50 = 50/100 = 1/2\n1/2\n", nullptr},
    {"-0.5", "  -0.5 = -5/10 = -1/2\n-1/2\n", nullptr},
    {"\xe2\x88\x92" "0.5", "  \xe2\x88\x92" "0.5 = -5/10 = -1/2\n-1/2\n", nullptr},
    {"3.14159", "  3.14159 = 314159/100000\n314159/100000\n", nullptr},
    // written fractions: two integer literals divided, as typed, joined by '/'
    {"3/6", "  3/6 = 1/2\n1/2\n", nullptr},
    {"3/-6", "  3/-6 = -1/2\n-1/2\n", nullptr},
    {"-3/6", "  -3/6 = -1/2\n-1/2\n", nullptr},
    {"-3/-6", "  -3/-6 = 1/2\n1/2\n", nullptr},
    {"\xe2\x88\x92" "3/6", "  \xe2\x88\x92" "3/6 = -1/2\n-1/2\n", nullptr},
    {"3 / 6", "  3/6 = 1/2\n1/2\n", nullptr},
    {"3\xc3\xb7" "6", "  3/6 = 1/2\n1/2\n", nullptr},
    {"007/014", "  007/014 = 1/2\n1/2\n", nullptr},
    {"1/3", "1/3\n", nullptr},
    {"1/-3", "-1/3\n", nullptr},
    {"4/1", "4\n", nullptr},
    {"0/5", "  0/5 = 0\n0\n", nullptr},
    {"-0/5", "  -0/5 = 0\n0\n", nullptr},
    {"0/1", "0\n", nullptr},
    {"(6/4)", "  6/4 = 3/2\n3/2\n", nullptr},
    // what is not a written fraction
    {"+3/6", "  3 / 6 = 3/6 = 1/2\n1/2\n", nullptr},
    {"- 3/6", "  (-3) / 6 = -3/6 = -1/2\n-1/2\n", nullptr},
    {"x = 3; x/6", "  3 / 6 = 3/6 = 1/2\n1/2\n", nullptr},
    {"2^3/6", "  2^3 = 8\n  8 / 6 = 8/6 = 4/3\n4/3\n", nullptr},
    {"6/2^1", "  2^1 = 2\n  6 / 2 = 6/2 = 3\n3\n", nullptr},
    {"0.5/2", "  0.5 = 5/10 = 1/2\n  (1/2) / 2 = (1/2) * (1/2) = 1/4\n1/4\n", nullptr},
    // the grammar as it is: left to right, * and / before + and -
    {"2/3 * 3/2", "  (2/3) * 3 = 6/3 = 2\n  2 / 2 = 2/2 = 1\n1\n", nullptr},
    {"2/3 * (3/2)", "  (2/3) * (3/2) = 6/6 = 1\n1\n", nullptr},
    {"1 + 2 * 3", "  2 * 3 = 6\n  1 + 6 = 7\n7\n", nullptr},
    {"-12/34 + 56/78", "  -12/34 = -6/17\n  56/78 = 28/39\n  -6/17 + 28/39 = -234/663 + 476/663 = 242/663\n242/663\n",
     nullptr},
    // unary signs, integer literals and names write no line
    {"-(1/2)", "-1/2\n", nullptr},
    {"--(5)", "5\n", nullptr},
    {"x = 1/2; -x", "-1/2\n", nullptr},
    // quiet statements write none either
    {"3/6 + 1; 2/4", "  2/4 = 1/2\n1/2\n", nullptr},
    {"y = 0.5;", "", nullptr},
    // failures: the operands and the message, then the line's message
    {"3/0", "  3/0: division by zero\nline 1: division by zero\n", nullptr},
    {"(2/3) / 0", "  (2/3) / 0: division by zero\nline 1: division by zero\n", nullptr},
    {"0^-1", "  0^-1: division by zero\nline 1: division by zero\n", nullptr},
    {"2^(1/2)", "  2^(1/2): exponent is not an integer\nline 1: exponent is not an integer\n", nullptr},
    {"approx(1/3, 0)", "  approx(1/3, 0): 'approx' needs a positive integer bound\n"
                       "line 1: 'approx' needs a positive integer bound\n", nullptr},
    {"65536 * 65536", "  65536 * 65536: does not fit in 32 bits\nline 1: result does not fit in 32 bits\n",
     "  65536 * 65536 = 4294967296\n4294967296\n"},
    {"2147483647 + 1", "  2147483647 + 1: does not fit in 32 bits\nline 1: result does not fit in 32 bits\n",
     "  2147483647 + 1 = 2147483648\n2147483648\n"},
    {"2^40", "  2^40: does not fit in 32 bits\nline 1: result does not fit in 32 bits\n",
     "  2^40 = 1099511627776\n1099511627776\n"},
    // a failing unary minus writes no line
    {"-(-2147483648)", "line 1: result does not fit in 32 bits\n", "2147483648\n"},
    // the widest 32-bit parts, whose sums need 63 bits
    {"1/2147483647 + 1/2147483646",
     "  1/2147483647 + 1/2147483646: does not fit in 32 bits\nline 1: result does not fit in 32 bits\n",
     "  1/2147483647 + 1/2147483646 = 2147483646/4611686011984936962 + 2147483647/4611686011984936962 = "
     "4294967293/4611686011984936962\n4294967293/4611686011984936962\n"},
    {"-2147483648/-1", "2147483648\n", nullptr},
    {"(-2147483648) * (-2147483648/2147483647)",
     "  (-2147483648) * (-2147483648/2147483647): does not fit in 32 bits\nline 1: result does not fit in 32 bits\n",
     "  (-2147483648) * (-2147483648/2147483647) = 4611686018427387904/2147483647\n"
     "4611686018427387904/2147483647\n"},
    // a problem with a column shows no lines
    {"3/6 + )", "line 1, column 7: unexpected ')'\n", nullptr},
};

TEST(Magyarazo, EveryRowPunctuationAndFailure)
{
    for (const Eset& e : kEsetek) {
        SCOPED_TRACE(e.sor);
        const std::string nagy = e.korlatlan != nullptr ? e.korlatlan : e.vart;
        // The failure failing the same line from the limit is NagyRac's own text.
        EXPECT_EQ(magyarazva<Rac>(e.sor), e.vart);
        EXPECT_EQ(magyarazva<NagyRac>(e.sor), nagy);
        // Every piece boundary: literals' texts cut by it, a U+2212 too.
        for (const std::size_t lepes : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}}) {
            SCOPED_TRACE(lepes);
            EXPECT_EQ(magyarazva<Rac>(e.sor, lepes), e.vart);
            EXPECT_EQ(magyarazva<NagyRac>(e.sor, lepes), nagy);
        }
    }
}

// The lines of a session, one after another to one evaluator: names, ans
// and the line's end keep nothing of a written fraction from line to line.
TEST(Magyarazo, LinesOfASession)
{
    Magyarazo m;
    Elemzo e;
    e.Figyel(&m);
    std::string s;
    for (const char* sor : {"3/4 + 5/6", "7", "x = 2", "/6", "x/6", "2/3 * (3/2)", "0.5 - 1/2"}) {
        e.Resz(sor);
        const Eredmeny r = e.Zar();
        if (r.oszlop == 0) {
            m.Atad([&s](std::string_view t) { s += t; });
        }
        m.Torol();
        s += r.fajta == Eredmeny::Ertek ? normal(r.ertek) + "\n" : uzenet(r, 1) + "\n";
    }
    EXPECT_EQ(s, "  3/4 + 5/6 = 9/12 + 10/12 = 19/12\n19/12\n7\n2\nline 1, column 1: unexpected '/'\n"
                 "  2 / 6 = 2/6 = 1/3\n1/3\n  (2/3) * (3/2) = 6/6 = 1\n1\n  0.5 = 5/10 = 1/2\n  1/2 - 1/2 = 0\n0\n");
}

// -eu on numbers of hundreds of digits: the sum over their lcm, the
// product, and literals hundreds of digits long with their zeros, whole
// and cut by pieces.
TEST(Magyarazo, UnboundedHundredsOfDigits)
{
    const std::string p = "1" + std::string(199, '0') + "1";  // 10^200 + 1, not divisible by 3
    const std::string harom = "3" + std::string(199, '0') + "3";  // 3p
    const std::string p3 = "1" + std::string(199, '0') + "4";  // p + 3
    const std::string sor = "1/" + p + " + 1/3";
    const std::string vart = "  1/" + p + " + 1/3 = 3/" + harom + " + " + p + "/" + harom + " = " + p3 + "/" + harom +
                             "\n" + p3 + "/" + harom + "\n";
    const std::string t = "1" + std::string(300, '0');  // 10^300
    const std::string fel = "5" + std::string(299, '0');
    const std::string tizedes = "0." + std::string(299, '0') + "5";  // 5/10^300 = 1/(2*10^299)
    const std::string ketszer = "2" + std::string(299, '0');
    const struct {
        std::string sor;
        std::string vart;
    } esetek[] = {
        {sor, vart},
        // a written fraction of two long literals, and a sum of equal denominators
        {t + "/" + t + "0", "  " + t + "/" + t + "0 = 1/10\n1/10\n"},
        {"1/" + t + " + 1/" + t, "  1/" + t + " + 1/" + t + " = 2/" + t + " = 1/" + fel + "\n1/" + fel + "\n"},
        // a product across, reduced
        {"(" + p + "/2) * (4/" + p + ")", "  (" + p + "/2) * (4/" + p + ") = 4" + std::string(199, '0') + "4/2" +
                                              std::string(199, '0') + "2 = 2\n2\n"},
        // a decimal of 300 digits after its point, and one with 300 zeros before it
        {tizedes, "  " + tizedes + " = 5/" + t + " = 1/" + ketszer + "\n1/" + ketszer + "\n"},
        {std::string(300, '0') + "2.5", "  " + std::string(300, '0') + "2.5 = 25/10 = 5/2\n5/2\n"},
        {std::string(300, '0') + "6/0004", "  " + std::string(300, '0') + "6/0004 = 3/2\n3/2\n"},
        // a power past 2^31 in its parts, and the base turned over
        {"(" + p + "/3)^-2", "  (" + p + "/3)^-2 = (3/" + p + ")^2 = 9/1" + std::string(199, '0') + "2" +
                                 std::string(199, '0') + "1\n9/1" + std::string(199, '0') + "2" +
                                 std::string(199, '0') + "1\n"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.sor.substr(0, 60));
        EXPECT_EQ(magyarazva<NagyRac>(e.sor), e.vart);
        for (const std::size_t lepes : {std::size_t{7}, std::size_t{64}}) {
            EXPECT_EQ(magyarazva<NagyRac>(e.sor, lepes), e.vart);
        }
    }
}

// A literal's text however many zeros it has, cut by every piece's end: its
// leading zeros are counted, not kept, and written back as typed.
TEST(Magyarazo, ALiteralsZerosHoweverMany)
{
    const std::string nullak(200000, '0');
    const std::string sor = nullak + "0.25";
    const std::string vart = "  " + nullak + "0.25 = 25/100 = 1/4\n1/4\n";
    EXPECT_EQ(magyarazva<Rac>(sor), vart);
    EXPECT_EQ(magyarazva<Rac>(sor, 4096), vart);
    EXPECT_EQ(magyarazva<NagyRac>(sor, 1000), vart);
    EXPECT_EQ(magyarazva<Rac>(nullak + "3/" + nullak + "6", 999), "  " + nullak + "3/" + nullak + "6 = 1/2\n1/2\n");
}

// A line's explanation past its store's limit fails as its steps would.
TEST(Magyarazo, PastItsLimitNothingIsKept)
{
    MagyarazoT<Rac> m(16, 64, 64);
    Elemzo e;
    e.Figyel(&m);
    e.Resz("1/6 + 1/6 + 1/6 + 1/6 + 1/6");
    EXPECT_EQ(e.Zar().fajta, Eredmeny::Ertek);
    EXPECT_TRUE(m.Tele());
    EXPECT_FALSE(m.Atad([](std::string_view) {}));
    m.Torol();
    e.Resz("1/6 + 1/6");
    EXPECT_EQ(e.Zar().fajta, Eredmeny::Ertek);
    std::string s;
    EXPECT_TRUE(m.Atad([&s](std::string_view t) { s += t; }));
    EXPECT_EQ(s, "  1/6 + 1/6 = 2/6 = 1/3\n");
}

std::string sorban(const Lepes& l)
{
    std::string s;
    return magyarazatSorba(l, s) ? s : "(none)";
}

std::string sorban(const LepesT<NagyRac>& l)
{
    std::string s;
    return magyarazatSorba(l, s) ? s : "(none)";
}

// Steps made by hand, whose values are stored as no operation leaves them
// (3/6, 2/-8): each is written in lowest terms all the same; and a literal
// formed otherwise than by a division, 1 2/4 as 6/4 with a value kept as
// 6/4, as another form of literal may be told of (LepesT's osztas false).
TEST(Magyarazo, ValuesStoredUnreduced)
{
    Lepes l;
    l.jel = '+';
    l.bal = Rac(3, 6);
    l.jobb = Rac(2, -8);
    l.ertek = l.bal + l.jobb;
    EXPECT_EQ(sorban(l), "  1/2 + (-1/4) = 2/4 + (-1/4) = 1/4");
    l.jel = '*';
    l.ertek = l.bal * l.jobb;
    EXPECT_EQ(sorban(l), "  (1/2) * (-1/4) = -1/8");
    l.jel = '^';
    l.jobb = Rac(-4, 2);
    l.ertek = Rac(4, 1);
    EXPECT_EQ(sorban(l), "  (1/2)^-2 = 2^2 = 4");
    l.jel = 'm';
    EXPECT_EQ(sorban(l), "(none)");

    const LiteralSzoveg vegyes{{}, 0, "1 2/4"};
    l = Lepes{};
    l.jel = 'l';
    l.szoveg = &vegyes;
    l.bal = Rac(6);
    l.jobb = Rac(4);
    l.ertek = Rac(6, 4);
    EXPECT_EQ(sorban(l), "  1 2/4 = 6/4 = 3/2");
    l.vegzodes = Kimenetel::NullaOsztas;
    l.jobb = Rac(0);
    EXPECT_EQ(sorban(l), "  1 2/4: division by zero");

    LepesT<NagyRac> n;
    n.jel = 'l';
    n.szoveg = &vegyes;
    n.bal = NagyRac(NagyEgesz("6" + std::string(30, '0')));
    n.jobb = NagyRac(NagyEgesz("4" + std::string(30, '0')));
    n.ertek = NagyRac(NagyEgesz(6), NagyEgesz(4));
    EXPECT_EQ(sorban(n), "  1 2/4 = 6" + std::string(30, '0') + "/4" + std::string(30, '0') + " = 3/2");
}

// --steps shows a literal formed as a division as that division, and no
// other literal: the evaluator tells it of none, but a step line holds to it.
TEST(Magyarazo, StepsShowALiteralAsItsDivision)
{
    Lepes l;
    l.jel = 'l';
    l.bal = Rac(25);
    l.jobb = Rac(100);
    l.ertek = Rac(1, 4);
    l.osztas = true;
    char puffer[kLepesHossz];
    EXPECT_EQ(std::string(puffer, lepesSorba(l, puffer)), "  (25/1) / (100/1) = (25*1)/(1*100) = 25/100, lnko 25: (1/4)");
    Lepesnaplo naplo;
    naplo.Lepett(l);
    l.osztas = false;
    naplo.Lepett(l);
    std::string s;
    EXPECT_TRUE(naplo.Atad([&s](std::string_view t) { s += t; }));
    EXPECT_EQ(s, "  (25/1) / (100/1) = (25*1)/(1*100) = 25/100, lnko 25: (1/4)\n");
}

}  // namespace
