#include "Megallas.h"
#include "NagyRac.h"
#include "SzamMemoria.h"

#include "SzamMemoriaAlap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

// NagyRac's parts read in place, whether a value keeps them in machine words
// or in multiprecision integers, and the gcd and the reduction that its code
// shares, in words and in multiprecision integers, against Boost's gcd.

namespace {

namespace bmp = boost::multiprecision;

constexpr std::int64_t kSzoMin = std::numeric_limits<std::int64_t>::min();

// 2^63. The integers here are made in the tests, not before main, where
// the numbers' memory may not be ready to count them yet.
NagyEgesz k63()
{
    return NagyEgesz(1) << 63;
}

// Parts on both sides of the edges of a machine word.
std::vector<NagyEgesz> reszek()
{
    const NagyEgesz k = k63();
    return {0, 1, -1, 6, -4, 3037000499, -(NagyEgesz(1) << 32), k - 1, -(k - 1), k, -k, -(k + 1),
            (NagyEgesz(1) << 64) * 3, -bmp::pow(NagyEgesz(10), 40) * 6};
}

// -2^63 <= x < 2^63: an int64_t.
bool int64(const NagyEgesz& x)
{
    return x >= -k63() && x < k63();
}

// Above -2^63 and below 2^63, as Resz::Szoban takes it.
bool szoban(const NagyEgesz& x)
{
    return x > -k63() && x < k63();
}

// x/y, from machine words where both fit and `szobol` asks for it, so that a
// value of the same parts is kept both ways.
NagyRac racbol(const NagyEgesz& x, const NagyEgesz& y, bool szobol)
{
    if (szobol && int64(x) && int64(y)) {
        return NagyRac(x.convert_to<std::int64_t>(), y.convert_to<std::int64_t>());
    }
    return NagyRac(x, y);
}

// What a part shows through Resz: its sign, whether it fits in a word, its
// value in every comparison, its text, and the value n/1 made from it.
TEST(NagyRacResz, ReadsThePartAsStored)
{
    for (const NagyEgesz& x : reszek()) {
        for (const NagyEgesz& y : {NagyEgesz(7), NagyEgesz(-(NagyEgesz(1) << 70))}) {
            for (const bool szobol : {false, true}) {
                SCOPED_TRACE(x.str() + "/" + y.str() + (szobol ? " from words" : ""));
                const NagyRac a = racbol(x, y, szobol);
                const NagyRac::Resz n = a.Szamlalo();
                EXPECT_EQ(n.Elojel(), x.sign());
                EXPECT_EQ(a.Nevezo().Elojel(), y.sign());
                std::int64_t v = 12345;
                EXPECT_EQ(n.Szoban(v), szoban(x));
                if (szoban(x)) {
                    EXPECT_EQ(NagyEgesz(v), x);
                }
                EXPECT_TRUE(n == x);
                EXPECT_FALSE(n != x);
                EXPECT_FALSE(n == x + 1);
                EXPECT_TRUE(n != x - 1);
                if (int64(x)) {
                    EXPECT_TRUE(n == x.convert_to<std::int64_t>());
                    EXPECT_FALSE(n != x.convert_to<std::int64_t>());
                }
                EXPECT_FALSE(n == std::int64_t{5});
                EXPECT_TRUE(a.Nevezo() == y);
                // The same part kept the other way, and a different one.
                const NagyRac b = racbol(x, y, !szobol);
                EXPECT_TRUE(n == b.Szamlalo());
                EXPECT_FALSE(n != b.Szamlalo());
                EXPECT_FALSE(n == a.Nevezo());
                EXPECT_EQ(n.Egesz(), x);
                std::string s = "=";
                n.Szovegbe(s);
                EXPECT_EQ(s, "=" + x.str());
                std::ostringstream ki;
                ki << n;
                EXPECT_EQ(ki.str(), x.str());
                EXPECT_EQ(NagyRac(n).Szoveg(), "(" + x.str() + "/1)");
                EXPECT_EQ(NagyRac(a.Nevezo()).Szoveg(), "(" + y.str() + "/1)");
                const NagyRac::Reszek r(a);
                EXPECT_EQ(r.Szamlalo(), x);
                EXPECT_EQ(r.Nevezo(), y);
            }
        }
    }
    const NagyRac legkisebb(kSzoMin);
    std::int64_t v = 0;
    EXPECT_FALSE(legkisebb.Szamlalo().Szoban(v));
    EXPECT_TRUE(legkisebb.Szamlalo() == kSzoMin);
    EXPECT_TRUE(legkisebb.Szamlalo() == NagyRac(NagyEgesz(kSzoMin)).Szamlalo());
}

// With the numbers' memory counted (SzamMemoria.h), an allocation shows: it
// throws std::bad_alloc with cpp_int, and asks for a stop with GMP.
class NagyRacReszMemoria : public teszt::SzamMemoriaAlap {
protected:
    // True when f allocated digits.
    template <class F>
    static bool foglal(F f)
    {
        szammemoria::proba::HibaLegyen(1);
        bool dobott = false;
        try {
            f();
        } catch (const std::bad_alloc&) {
            dobott = true;
        }
        const bool foglalt = dobott || megallas::Kerve();
        alaphelyzet();
        return foglalt;
    }
};

// Reading a part, in a word or of 2000 digits, copies nothing: its sign,
// whether it fits in a word, a comparison, and both parts as integers to
// compute with, where the value holds them so.
TEST_F(NagyRacReszMemoria, ReadingAPartAllocatesNothing)
{
    const NagyEgesz nagy = bmp::pow(NagyEgesz(10), 2000) + 7;
    const NagyEgesz masik = nagy * 3;
    for (const NagyRac& a : {NagyRac(nagy, NagyEgesz(-3)), NagyRac(NagyEgesz(-3), nagy), NagyRac(std::int64_t{6}, -4)}) {
        SCOPED_TRACE(a.Szoveg().substr(0, 12));
        std::int64_t v = 0;
        EXPECT_FALSE(foglal([&] { EXPECT_NE(a.Szamlalo().Elojel(), a.Nevezo().Elojel()); }));
        EXPECT_FALSE(foglal([&] { (void)a.Szamlalo().Szoban(v); }));
        EXPECT_FALSE(foglal([&] { EXPECT_TRUE(a.Nevezo() != 1); }));
        EXPECT_FALSE(foglal([&] { EXPECT_FALSE(a.Szamlalo() == masik); }));
        EXPECT_FALSE(foglal([&] { EXPECT_FALSE(a.Szamlalo() == a.Nevezo()); }));
        if (a.Szamlalo() == nagy || a.Nevezo() == nagy) {
            EXPECT_FALSE(foglal([&] {
                const NagyRac::Reszek r(a);
                EXPECT_NE(r.Szamlalo(), r.Nevezo());
            }));
        }
    }
    // The check sees a copy of a long part.
    const NagyRac a(nagy);
    EXPECT_TRUE(foglal([&] { EXPECT_EQ(a.Szamlalo().Egesz(), nagy); }));
}

// The gcd and the reduction in words against the same in multiprecision
// integers and against Boost's gcd, for parts at the edges of a word; and
// the lowest terms of values kept either way.
TEST(NagyRacLnko, WordsAndMultiprecisionAgree)
{
    const std::vector<NagyEgesz> r = reszek();
    for (const NagyEgesz& x : r) {
        for (const NagyEgesz& y : r) {
            SCOPED_TRACE(x.str() + "/" + y.str());
            const NagyEgesz g = bmp::gcd(x, y);
            EXPECT_EQ(nagyrac::lnko(x, y), g);
            EXPECT_EQ(nagyrac::lnko(y, x), g);
            const bool szavak = int64(x) && int64(y);
            if (szavak) {
                EXPECT_EQ(NagyEgesz(nagyrac::lnko(x.convert_to<std::int64_t>(), y.convert_to<std::int64_t>())), g);
            }
            if (y == 0) {
                continue;
            }
            // Rac's reduction: the raw signs kept, a zero as it stands.
            const NagyEgesz vartN = x == 0 ? x : NagyEgesz(x / g);
            const NagyEgesz vartD = x == 0 ? y : NagyEgesz(y / g);
            NagyEgesz n = x;
            NagyEgesz d = y;
            nagyrac::egyszerusit(n, d);
            EXPECT_EQ(n, vartN);
            EXPECT_EQ(d, vartD);
            if (szavak) {
                std::int64_t sn = x.convert_to<std::int64_t>();
                std::int64_t sd = y.convert_to<std::int64_t>();
                nagyrac::egyszerusit(sn, sd);
                EXPECT_EQ(NagyEgesz(sn), vartN);
                EXPECT_EQ(NagyEgesz(sd), vartD);
            }
            // Lowest terms with a positive denominator, 0/1 for a zero.
            const bool negativ = y < 0;
            const std::string vart = x == 0 ? "(0/1)"
                                            : "(" + NagyEgesz(negativ ? -vartN : vartN).str() + "/" +
                                                  NagyEgesz(negativ ? -vartD : vartD).str() + ")";
            for (const bool szobol : {false, true}) {
                EXPECT_EQ(racbol(x, y, szobol).Egyszerusitett().Szoveg(), vart);
            }
        }
    }
}

}  // namespace
