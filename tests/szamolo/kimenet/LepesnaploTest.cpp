/*
 * Checks the text that describes one evaluation step, and the log that gathers such lines. lepes
 * performs an operation on Rac and records its operands with the value or the failure; sor turns
 * that record into a line, which is compared with literal text or with raw parts computed in 128
 * bits. Steps on NagyRac go through the same format. The later tests feed steps to a log or a
 * LepesTar and read the text back, within the memory limit and past it, clearing between rounds.
 */
#include "Lepesnaplo.h"

#include "IdeiglenesFajl.h"
#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <string_view>

namespace {

using teszt::kMax;
using teszt::kMin;

// The operation as the evaluator performs it, its outcome from Rac itself.
Lepes lepes(unsigned char jel, Rac bal, Rac jobb = Rac())
{
    Lepes l;
    l.jel = jel;
    l.bal = bal;
    l.jobb = jobb;
    // A throw becomes part of the record: ertek keeps its default, and vegzodes tells why there is
    // no value.
    try {
        if (jel == 'm') {
            l.ertek = -bal;
        } else if (jel != '^') {
            l.ertek = teszt::szamol(bal, static_cast<char>(jel), jobb);
        } else if (std::int64_t{jobb.Szamlalo()} % jobb.Nevezo() != 0) {
            // The remainder decides, not the stored form: 6/3 leaves 0 and counts as the exponent
            // 2, while -3/-2 leaves -1 and is refused. The 64-bit operand matters for kMin/-1,
            // which overflows in 32 bits.
            l.vegzodes = Kimenetel::NemEgesz;
        } else {
            // 2^31 factors are 2^31 - 1 of them and one more.
            const std::int64_t k = std::int64_t{jobb.Szamlalo()} / jobb.Nevezo();
            // k exceeds kMax only for kMin/-1, that is 2^31, which an int32_t exponent cannot
            // hold. For -1/1 the first 2^31 - 1 factors give -1, and the last one turns it into
            // 1/1.
            l.ertek = k > kMax ? hatvany(bal, kMax) * bal : hatvany(bal, static_cast<std::int32_t>(k));
        }
    } catch (Rac::Kivetel k) {
        l.vegzodes = k == Rac::NullaNevezo ? Kimenetel::NullaOsztas : Kimenetel::NagyEredmeny;
    }
    return l;
}

std::string sor(const Lepes& l)
{
    char puffer[kLepesHossz];
    char* const veg = lepesSorba(l, puffer);
    EXPECT_LT(static_cast<std::size_t>(veg - puffer), kLepesHossz);
    return std::string(puffer, static_cast<std::size_t>(veg - puffer));
}

struct Eset {
    Lepes l;
    const char* vart;
};

// The same operation on NagyRac, its outcome taken over where it is the same.
LepesT<NagyRac> nagy(const Lepes& l)
{
    LepesT<NagyRac> n;
    n.jel = l.jel;
    n.vegzodes = l.vegzodes;
    n.bal = NagyRac(l.bal);
    n.jobb = NagyRac(l.jobb);
    n.ertek = NagyRac(l.ertek);
    n.fuggveny = l.fuggveny;
    return n;
}

// This overload appends to a string, so unlike the fixed buffer above it sets no bound on the
// digits.
std::string sor(const LepesT<NagyRac>& l)
{
    std::string s;
    lepesSorba(l, s);
    return s;
}

// Every line that fits in 32 bits is the same for NagyRac.
void nagyKent(const Eset& e)
{
    // Where 32 bits were too few, NagyRac would have a value to print, but the record has none to
    // convert, as ertek was not assigned. Such rows are checked for Rac alone.
    if (e.l.vegzodes != Kimenetel::NagyEredmeny) {
        EXPECT_EQ(sor(nagy(e.l)), e.vart);
    }
}

TEST(Lepesnaplo, Lines)
{
    const Rac legkisebb(kMin, 1);
    // Its value is 1, with both parts at the extreme: each product is 2^62, and the sum of two,
    // 2^63, is past int64_t.
    const Rac ketszeres(kMin, kMin);
    // A full line shows the operation, the formula, the raw quotient, its gcd and the reduced
    // result. For -5/-6 - -1/6 the numerator is -30 - 6 = -36 and the denominator -36; dividing by
    // 36 leaves -1/-1. For + - * / and unary minus, a result too wide for 32 bits still shows
    // everything up to the gcd, whereas a division by zero stops after the operands. Unary minus
    // is written as 0/1 minus the operand.
    const Eset esetek[] = {
        // racszamolo -s 1/3 + 3/6
        {lepes('/', Rac(1, 1), Rac(3, 1)), "  (1/1) / (3/1) = (1*1)/(1*3) = 1/3, lnko 1: (1/3)"},
        {lepes('/', Rac(3, 1), Rac(6, 1)), "  (3/1) / (6/1) = (3*1)/(1*6) = 3/6, lnko 3: (1/2)"},
        {lepes('+', Rac(1, 3), Rac(1, 2)), "  (1/3) + (1/2) = (1*2 + 1*3)/(3*2) = 5/6, lnko 1: (5/6)"},
        // + and -: signs, a zero that keeps its denominator, the widest raw parts
        {lepes('+', Rac(-1, 2), Rac(1, -3)), "  (-1/2) + (1/-3) = (-1*-3 + 1*2)/(2*-3) = 5/-6, lnko 1: (5/-6)"},
        {lepes('+', Rac(-2, 4), Rac(2, 4)), "  (-2/4) + (2/4) = (-2*4 + 2*4)/(4*4) = 0/16, lnko 1: (0/16)"},
        {lepes('-', Rac(1, 3), Rac(1, 3)), "  (1/3) - (1/3) = (1*3 - 1*3)/(3*3) = 0/9, lnko 1: (0/9)"},
        {lepes('-', Rac(1, 2), Rac(1, -2)), "  (1/2) - (1/-2) = (1*-2 - 1*2)/(2*-2) = -4/-4, lnko 4: (-1/-1)"},
        {lepes('-', Rac(-5, -6), Rac(-1, 6)), "  (-5/-6) - (-1/6) = (-5*6 - -1*-6)/(-6*6) = -36/-36, lnko 36: (-1/-1)"},
        {lepes('+', ketszeres, ketszeres),
         "  (-2147483648/-2147483648) + (-2147483648/-2147483648) = "
         "(-2147483648*-2147483648 + -2147483648*-2147483648)/(-2147483648*-2147483648) = "
         "9223372036854775808/4611686018427387904, lnko 4611686018427387904: (2/1)"},
        {lepes('-', Rac(kMin, kMax), Rac(kMax, kMin)),
         "  (-2147483648/2147483647) - (2147483647/-2147483648) = "
         "(-2147483648*-2147483648 - 2147483647*2147483647)/(2147483647*-2147483648) = "
         "4294967295/-4611686016279904256, lnko 1: does not fit in 32 bits"},
        {lepes('+', Rac(kMax, 1), Rac(1, 1)),
         "  (2147483647/1) + (1/1) = (2147483647*1 + 1*1)/(1*1) = 2147483648/1, lnko 1: does not fit in 32 bits"},
        {lepes('-', Rac(kMin, 1), Rac(kMax, 1)),
         "  (-2147483648/1) - (2147483647/1) = (-2147483648*1 - 2147483647*1)/(1*1) = -4294967295/1, lnko 1: "
         "does not fit in 32 bits"},
        // *
        {lepes('*', Rac(1, 1), Rac(-2, 1)), "  (1/1) * (-2/1) = (1*-2)/(1*1) = -2/1, lnko 1: (-2/1)"},
        {lepes('*', Rac(-3, 4), Rac(-4, 3)), "  (-3/4) * (-4/3) = (-3*-4)/(4*3) = 12/12, lnko 12: (1/1)"},
        {lepes('*', Rac(0, 5), Rac(3, -7)), "  (0/5) * (3/-7) = (0*3)/(5*-7) = 0/-35, lnko 1: (0/-35)"},
        {lepes('*', Rac(65536, 1), Rac(32768, 1)),
         "  (65536/1) * (32768/1) = (65536*32768)/(1*1) = 2147483648/1, lnko 1: does not fit in 32 bits"},
        // /
        {lepes('/', Rac(1, -2), Rac(3, 4)), "  (1/-2) / (3/4) = (1*4)/(-2*3) = 4/-6, lnko 2: (2/-3)"},
        {lepes('/', legkisebb, legkisebb),
         "  (-2147483648/1) / (-2147483648/1) = (-2147483648*1)/(1*-2147483648) = "
         "-2147483648/-2147483648, lnko 2147483648: (-1/-1)"},
        {lepes('/', Rac(1, 2), Rac(0, 5)), "  (1/2) / (0/5): division by zero"},
        {lepes('/', Rac(kMax, 1), Rac(1, 2)),
         "  (2147483647/1) / (1/2) = (2147483647*2)/(1*1) = 4294967294/1, lnko 1: does not fit in 32 bits"},
        // unary -
        {lepes('m', Rac(1, 3)), "  -(1/3) = (0*3 - 1*1)/(1*3) = -1/3, lnko 1: (-1/3)"},
        {lepes('m', Rac(-2, -4)), "  -(-2/-4) = (0*-4 - -2*1)/(1*-4) = 2/-4, lnko 2: (1/-2)"},
        {lepes('m', Rac(0, 7)), "  -(0/7) = (0*7 - 0*1)/(1*7) = 0/7, lnko 1: (0/7)"},
        {lepes('m', ketszeres),
         "  -(-2147483648/-2147483648) = (0*-2147483648 - -2147483648*1)/(1*-2147483648) = "
         "2147483648/-2147483648, lnko 2147483648: (1/-1)"},
        {lepes('m', legkisebb),
         "  -(-2147483648/1) = (0*1 - -2147483648*1)/(1*1) = 2147483648/1, lnko 1: does not fit in 32 bits"},
        // ^: one line, the exponent as an integer
        {lepes('^', Rac(2, 3), Rac(-2, 1)), "  (2/3)^-2 = (9/4)"},
        {lepes('^', Rac(5, 7), Rac(6, 3)), "  (5/7)^2 = (25/49)"},
        {lepes('^', Rac(3, 4), Rac(0, 5)), "  (3/4)^0 = (1/1)"},
        {lepes('^', Rac(-2, 1), Rac(31, 1)), "  (-2/1)^31 = (-2147483648/1)"},
        {lepes('^', Rac(1, 1), legkisebb), "  (1/1)^-2147483648 = (1/1)"},
        {lepes('^', Rac(2, 1), Rac(31, 1)), "  (2/1)^31: does not fit in 32 bits"},
        {lepes('^', Rac(1, 1), Rac(kMin, -1)), "  (1/1)^2147483648 = (1/1)"},
        {lepes('^', Rac(-1, 1), Rac(kMin, -1)), "  (-1/1)^2147483648 = (1/1)"},
        {lepes('^', Rac(2, 1), Rac(kMin, -1)), "  (2/1)^2147483648: does not fit in 32 bits"},
        {lepes('^', Rac(0, 9), Rac(-9, 1)), "  (0/9)^-9: division by zero"},
        {lepes('^', Rac(2, 1), Rac(1, 2)), "  (2/1)^(1/2): exponent is not an integer"},
        {lepes('^', Rac(2, 1), Rac(-3, -2)), "  (2/1)^(-3/-2): exponent is not an integer"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.vart);
        EXPECT_EQ(sor(e.l), e.vart);
        nagyKent(e);
    }
}

// NagyRac's lines in the same format, numbers of any size.
TEST(Lepesnaplo, UnboundedLines)
{
    // One record is changed step by step, so a field left alone carries over from the case before.
    LepesT<NagyRac> l;
    l.jel = '*';
    l.bal = NagyRac(NagyEgesz(65536));
    l.jobb = NagyRac(NagyEgesz(65536));
    l.ertek = l.bal * l.jobb;
    EXPECT_EQ(sor(l), "  (65536/1) * (65536/1) = (65536*65536)/(1*1) = 4294967296/1, lnko 1: (4294967296/1)");
    l.jel = '-';
    l.bal = NagyRac(NagyEgesz(1), NagyEgesz(2));
    l.jobb = NagyRac(NagyEgesz(1), NagyEgesz(-2));
    l.ertek = l.bal - l.jobb;
    EXPECT_EQ(sor(l), "  (1/2) - (1/-2) = (1*-2 - 1*2)/(2*-2) = -4/-4, lnko 4: (-1/-1)");
    // jobb still holds 1/-2 here; a unary step does not print it.
    l.jel = 'm';
    l.bal = NagyRac(NagyEgesz("-9223372036854775808"), NagyEgesz(-1));
    l.ertek = -l.bal;
    EXPECT_EQ(sor(l), "  -(-9223372036854775808/-1) = (0*-1 - -9223372036854775808*1)/(1*-1) = "
                      "9223372036854775808/-1, lnko 1: (9223372036854775808/-1)");
    l.jel = '^';
    l.bal = NagyRac(NagyEgesz(2));
    l.jobb = NagyRac(NagyEgesz(100000));
    // With this outcome the message replaces the value, so ertek may stay at the previous result.
    l.vegzodes = Kimenetel::HosszuEredmeny;
    EXPECT_EQ(sor(l), "  (2/1)^100000: has more than 20000 digits");
    // The exponent prints as the quotient of the two parts, so the signs cancel; its twenty nines
    // are beyond 64 bits.
    l.jobb = NagyRac(NagyEgesz("-99999999999999999999"), NagyEgesz(-1));
    EXPECT_EQ(sor(l), "  (2/1)^99999999999999999999: has more than 20000 digits");
    l.jel = '+';
    // Adding 1 to 20000 nines carries through to a 1 and 20000 zeros, 20001 digits. vegzodes is
    // still HosszuEredmeny, so the raw sum appears in full and only the reduced result gives way
    // to the message.
    l.bal = NagyRac(NagyEgesz(std::string(20000, '9')));
    l.jobb = NagyRac(NagyEgesz(1));
    EXPECT_EQ(sor(l), "  (" + std::string(20000, '9') + "/1) + (1/1) = (" + std::string(20000, '9') +
                          "*1 + 1*1)/(1*1) = 1" + std::string(20000, '0') + "/1, lnko 1: has more than 20000 digits");
    l.jel = 'f';
    l.fuggveny = Fuggveny::Approx;
    // Has to be reset, or the line would end in the message about digits.
    l.vegzodes = Kimenetel::Ertek;
    l.bal = NagyRac(NagyEgesz(314159), NagyEgesz(100000));
    l.jobb = NagyRac(NagyEgesz("99999999999999999999"));
    // The bound is far above the denominator 100000, so the fraction comes back unchanged.
    l.ertek = l.bal.Korlatozott(l.jobb.Szamlalo().Egesz());
    EXPECT_EQ(sor(l), "  approx(314159/100000, 99999999999999999999/1) = (314159/100000)");
}

#if defined(__SIZEOF_INT128__)
// The raw parts and the divisor against 128-bit arithmetic, for operands of
// every shape.
TEST(Lepesnaplo, RawFormsAreExact)
{
    using teszt::Nagy;
    // std::to_string has no overload for __int128, hence digits by hand, last one first. The
    // do-while lets 0 come out as one digit instead of an empty string.
    const auto szoveg = [](Nagy x) {
        const bool negativ = x < 0;
        Nagy abs = negativ ? -x : x;
        std::string s;
        do {
            s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(abs % 10)));
            abs /= 10;
        } while (abs != 0);
        return negativ ? "-" + s : s;
    };
    std::mt19937_64 gen(13);
    const char jelek[] = {'+', '-', '*', '/', 'm'};
    for (int i = 0; i < 100000; ++i) {
        const unsigned char jel = static_cast<unsigned char>(jelek[i % 5]);
        const Rac x = teszt::huzRac(gen);
        const Rac u = teszt::huzRac(gen);
        const Nagy a = x.Szamlalo(), b = x.Nevezo(), c = u.Szamlalo(), d = u.Nevezo();
        // Unary minus is 0/1 minus the value: (0*b - a*1)/(1*b).
        const teszt::NagyTort t = jel == 'm' ? teszt::NagyTort{-a, b} : teszt::nyers(static_cast<char>(jel), a, b, c, d);
        const Nagy n = t.n;
        const Nagy m = t.d;
        const Lepes l = lepes(jel, x, u);
        const std::string s = sor(l);
        if (l.vegzodes == Kimenetel::NullaOsztas) {
            // No raw parts are printed for a division by zero, so only the cause is checked.
            ASSERT_EQ(c, 0);
            continue;
        }
        // The largest magnitude is the sum of two products of 2^62, that is 2^63, which uint64_t
        // holds and int64_t does not.
        const auto absn = static_cast<std::uint64_t>(n < 0 ? -n : n);
        const auto absm = static_cast<std::uint64_t>(m < 0 ? -m : m);
        // std::gcd(0, m) would be m, but a zero result is left unreduced and its line says lnko 1.
        const std::uint64_t g = n == 0 ? 1 : std::gcd(absn, absm);
        // The bracket in front and the colon behind pin both ends, so 5/6 cannot match inside
        // 15/6, nor lnko 1 inside lnko 12. The outcome after the colon is left out, so results too
        // wide for 32 bits are checked as well.
        const std::string vart = ") = " + szoveg(n) + "/" + szoveg(m) + ", lnko " + std::to_string(g) + ": ";
        ASSERT_NE(s.find(vart), std::string::npos) << s << "\nwanted " << vart;
    }
}
#endif

// A call: one line, each argument as stored, n/d.
TEST(Lepesnaplo, CallLines)
{
    // Fills the record by hand instead of evaluating the function, so these cases cover the format
    // and not the calculation.
    const auto hivas = [](Fuggveny f, Rac x, Rac m, Kimenetel::Fajta k, Rac ertek) {
        Lepes l;
        l.jel = 'f';
        l.fuggveny = f;
        l.vegzodes = k;
        l.bal = x;
        l.jobb = m;
        l.ertek = ertek;
        return l;
    };
    // A one-argument call gets the default Rac() as its second operand, and the line leaves it
    // out; approx prints both. For a failed outcome the message takes the place of ertek.
    const Eset esetek[] = {
        {hivas(Fuggveny::Floor, Rac(7, 2), Rac(), Kimenetel::Ertek, Rac(3, 1)), "  floor(7/2) = (3/1)"},
        {hivas(Fuggveny::Abs, Rac(1, -3), Rac(), Kimenetel::Ertek, Rac(-1, -3)), "  abs(1/-3) = (-1/-3)"},
        {hivas(Fuggveny::Den, Rac(0, 9), Rac(), Kimenetel::Ertek, Rac(9, 1)), "  den(0/9) = (9/1)"},
        {hivas(Fuggveny::Approx, Rac(314159, 100000), Rac(1000, 1), Kimenetel::Ertek, Rac(355, 113)),
         "  approx(314159/100000, 1000/1) = (355/113)"},
        {hivas(Fuggveny::Floor, Rac(kMin, -1), Rac(), Kimenetel::NagyEredmeny, Rac()),
         "  floor(-2147483648/-1): does not fit in 32 bits"},
        {hivas(Fuggveny::Approx, Rac(1, 3), Rac(0, 1), Kimenetel::RosszKorlat, Rac()),
         "  approx(1/3, 0/1): 'approx' needs a positive integer bound"},
        {hivas(Fuggveny::Approx, Rac(kMin, kMin), Rac(kMin, kMin), Kimenetel::RosszKorlat, Rac()),
         "  approx(-2147483648/-2147483648, -2147483648/-2147483648): 'approx' needs a positive integer bound"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.vart);
        EXPECT_EQ(sor(e.l), e.vart);
    }
}

// The text handed over, whole.
std::string szovege(Lepesnaplo& naplo)
{
    // The text may come in several pieces, so they are joined in the order received.
    std::string s;
    EXPECT_TRUE(naplo.Atad([&s](std::string_view resz) { s += resz; }));
    return s;
}

TEST(Lepesnaplo, CollectsLinesUntilCleared)
{
    Lepesnaplo naplo;
    EXPECT_EQ(szovege(naplo), "");
    Figyelo& figyelo = naplo;
    figyelo.Lepett(lepes('*', Rac(1, 2), Rac(2, 3)));
    figyelo.Lepett(lepes('m', Rac(1, 3)));
    EXPECT_EQ(szovege(naplo),
              "  (1/2) * (2/3) = (1*2)/(2*3) = 2/6, lnko 2: (1/3)\n"
              "  -(1/3) = (0*3 - 1*1)/(1*3) = -1/3, lnko 1: (-1/3)\n");
    naplo.Torol();
    EXPECT_EQ(szovege(naplo), "");
    figyelo.Lepett(lepes('/', Rac(1, 2), Rac(0, 1)));
    EXPECT_EQ(szovege(naplo), "  (1/2) / (0/1): division by zero\n");
}

// Past its memory limit the text goes on in a temporary file: handed over
// the same, in order, line after line, whether the limit is passed or not.
TEST(Lepesnaplo, HoldsWhatPassesTheLimitInAFile)
{
    const std::string egy = "  (1/2) * (2/3) = (1*2)/(2*3) = 2/6, lnko 2: (1/3)\n";
    // egy is 51 bytes, so the first three limits fall before any line, after exactly one, and one
    // byte short of three lines. The last, 1 MiB, holds even the 3000 lines, 153000 bytes.
    for (const std::size_t hatar : {std::size_t{0}, egy.size(), 3 * egy.size() - 1, std::size_t{1} << 20}) {
        SCOPED_TRACE(hatar);
        Lepesnaplo naplo(hatar);
        Figyelo& figyelo = naplo;
        // Longer rounds come before shorter ones, so text left over from an earlier round would
        // show up in the comparison.
        for (const std::size_t db : {std::size_t{5}, std::size_t{1}, std::size_t{3000}, std::size_t{2}}) {
            std::string vart;
            for (std::size_t i = 0; i < db; ++i) {
                figyelo.Lepett(lepes('*', Rac(1, 2), Rac(2, 3)));
                vart += egy;
            }
            EXPECT_EQ(szovege(naplo), vart) << db;
            naplo.Torol();
        }
        // Cleared without being handed over, as for a line with a column
        // problem: the next line's text alone.
        figyelo.Lepett(lepes('m', Rac(1, 3)));
        figyelo.Lepett(lepes('m', Rac(1, 3)));
        naplo.Torol();
        figyelo.Lepett(lepes('*', Rac(1, 2), Rac(2, 3)));
        EXPECT_EQ(szovege(naplo), egy);
    }
}

#if defined(RAC_TESZT_RLIMIT)
// Where no temporary file can be made (here no descriptor is free), the text
// stays in memory: handed over whole, line after line, and no error.
TEST(Lepesnaplo, StaysInMemoryWithoutATemporaryFile)
{
    const teszt::FajlNelkul fajlNelkul;
    // Skips where the shortage could not be brought about, since the test would then show nothing
    // about running without a file.
    if (!fajlNelkul.Hatasos()) {
        GTEST_SKIP() << fajlNelkul.Miert();
    }

    // LepesTar itself, with no virtual call: the sanitizers' check of one
    // needs a descriptor.
    const std::string egy = "  (1/2) * (2/3) = (1*2)/(2*3) = 2/6, lnko 2: (1/3)\n";
    // Room for one line, so the second line of a round already passes the limit.
    LepesTar tar(egy.size());
    for (const std::size_t db : {std::size_t{3}, std::size_t{1}, std::size_t{2}}) {
        std::string vart;
        for (std::size_t i = 0; i < db; ++i) {
            tar.Hozzaad(egy.data(), egy.size());
            vart += egy;
        }
        std::string s;
        // The limit is passed in two of the three rounds, and the handover still has to succeed
        // with error code 0.
        EXPECT_TRUE(tar.Atad([&s](std::string_view resz) { s += resz; })) << db;
        EXPECT_EQ(s, vart) << db;
        EXPECT_EQ(tar.Hiba(), 0) << db;
        tar.Torol();
    }
}
#endif

}  // namespace
