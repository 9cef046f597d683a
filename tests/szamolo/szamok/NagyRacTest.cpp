/*
 * Checks the arithmetic, powers, rounding, reduction and bounded approximation of NagyRac by
 * comparing results with values worked out another way. Operands come from decimal text, 64-bit
 * words, Rac values or multiprecision integers. Each result is then read back as its two parts,
 * its text or its sign, or as the exception that dobott caught. Comparing parts or text also pins
 * the form, meaning which part carries the sign and what denominator a zero keeps, while egyenlo
 * compares only the value. The random tests seed their own generators with constants, so no test
 * depends on another having run.
 */
#include "NagyRac.h"

#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>

// The unbounded fraction: Rac's rules without the 32-bit limit, under a cap
// of 20000 digits a part. Checked against Rac where Rac has the result,
// against 128-bit arithmetic where the values fit in it, and against
// identities that must hold exactly beyond.

namespace {

namespace bmp = boost::multiprecision;

using teszt::dobott;
using teszt::kMax;
using teszt::kMin;
using teszt::szamol;

// Takes decimal text, so a part may be longer than any integer literal. The parts reach the
// constructor with their signs and common factors as written: nr("3", "6") stays 3/6.
NagyRac nr(const char* p, const char* q = "1")
{
    return NagyRac(NagyEgesz(p), NagyEgesz(q));
}

// 10^k has k + 1 digits, so tizAz(19999) is the shortest number of 20000 digits.
NagyEgesz tizAz(unsigned k)
{
    return bmp::pow(NagyEgesz(10), k);
}

std::string szoveg(const NagyRac& r)
{
    return r.Szoveg();
}

// Equal values: x/y == u/v exactly when x*v == u*y.
bool egyenlo(const NagyRac& a, const NagyRac& b)
{
    // The products are plain integers, so the digit cap on a NagyRac's parts does not apply to
    // them. Since no denominator is zero, 0/9 and 0/1 count as equal here although their texts
    // differ.
    return a.Szamlalo().Egesz() * b.Nevezo().Egesz() == b.Szamlalo().Egesz() * a.Nevezo().Egesz();
}

// Pins the exact form of results. An operation divides both parts by their gcd but leaves the
// signs where the raw formula put them, and a zero keeps its raw denominator. Only Egyszerusitett
// makes the denominator positive and turns a zero into 0/1.
TEST(NagyRac, KeepsRacsRulesWithoutTheLimit)
{
    const NagyRac k16 = nr("65536");
    EXPECT_EQ(szoveg(k16 * k16), "(4294967296/1)");
    EXPECT_EQ(szoveg(hatvany(nr("1", "2"), NagyEgesz(31))), "(1/2147483648)");
    // The raw result is (1*3 - 1*3)/(3*3) = 0/9. Reducing it by gcd(0, 9) = 9 would give 0/1, so
    // this holds only while zeros skip the reduction.
    EXPECT_EQ(szoveg(nr("1", "3") - nr("1", "3")), "(0/9)");
    // Raw, this is (1*-2 - 1*2)/(2*-2) = -4/-4. Dividing by the positive gcd 4 leaves -1/-1, with
    // both signs kept.
    EXPECT_EQ(szoveg(nr("1", "2") - nr("1", "-2")), "(-1/-1)");
    EXPECT_EQ(szoveg(nr("3", "6")), "(3/6)");
    // Negation touches the numerator alone, so a negative denominator stays negative.
    EXPECT_EQ(szoveg(-nr("1", "-3")), "(-1/-3)");
    EXPECT_EQ(szoveg(-nr("-2147483648", "-1")), "(2147483648/-1)");
    EXPECT_EQ(szoveg(nr("1", "65536") - nr("1", "65536")), "(0/4294967296)");
    EXPECT_EQ(szoveg(nr("2", "4").Egyszerusitett()), "(1/2)");
    EXPECT_EQ(szoveg(nr("0", "-9").Egyszerusitett()), "(0/1)");
    EXPECT_EQ(szoveg(nr("-2147483648", "-1").Egyszerusitett()), "(2147483648/1)");
    // Dividing by 0/5 would put the zero numerator into the denominator, so it gives the same
    // exception as constructing 1/0.
    EXPECT_EQ(dobott<NagyRac>([] { nr("1", "2") / nr("0", "5"); }), NagyRac::NullaNevezo);
    EXPECT_EQ(dobott<NagyRac>([] { nr("1", "0"); }), NagyRac::NullaNevezo);
    EXPECT_EQ(dobott<NagyRac>([] { NagyRac(std::int64_t{1}, 0); }), NagyRac::NullaNevezo);
    // -2^63 fits in an int64_t but its negation, 2^63, does not, so the negated value has to leave
    // the machine word instead of overflowing.
    const NagyRac legkisebb(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(szoveg(legkisebb), "(-9223372036854775808/1)");
    EXPECT_EQ(szoveg(-legkisebb), "(9223372036854775808/1)");
    // 6/-4 is stored unreduced. Multiplying by 1/1 gives the raw 6/-4 again, and its reduction by
    // 2 leaves the minus sign in the denominator.
    EXPECT_EQ(szoveg(NagyRac(std::int64_t{6}, -4) * NagyRac(std::int64_t{1}, 1)), "(3/-2)");
}

// Tests both sides of the cap: 10^20000 is the smallest magnitude that is too long, and 10^20000 -
// 1, all nines, is the largest that fits. The sign does not count as a digit.
TEST(NagyRac, CapsEachPartAt20000Digits)
{
    const NagyEgesz hatar = tizAz(20000);  // 20001 digits
    EXPECT_FALSE(NagyRac::TulHosszuE(hatar - 1));
    EXPECT_FALSE(NagyRac::TulHosszuE(-(hatar - 1)));
    EXPECT_FALSE(NagyRac::TulHosszuE(tizAz(19999)));
    EXPECT_TRUE(NagyRac::TulHosszuE(hatar));
    EXPECT_TRUE(NagyRac::TulHosszuE(-hatar));
    // 10^20000 lies between 2^66438 and 2^66439. So 2^66438 still has 20000 digits and 2^66440 has
    // 20001, which catches a size estimate from the bit length that is slightly off.
    EXPECT_TRUE(NagyRac::TulHosszuE(NagyEgesz(1) << 66440));
    EXPECT_FALSE(NagyRac::TulHosszuE(NagyEgesz(1) << 66438));
    EXPECT_TRUE(NagyRac::TulHosszuE(-(NagyEgesz(1) << 66440)));
    EXPECT_FALSE(NagyRac::TulHosszuE(-(NagyEgesz(1) << 66438)));
    // The braces matter: the statement NagyRac(hatar); would declare a new variable named hatar
    // instead of constructing a value from the outer one.
    EXPECT_EQ(dobott<NagyRac>([&] { NagyRac{hatar}; }), NagyRac::TulHosszu);
    EXPECT_EQ(dobott<NagyRac>([&] { NagyRac(NagyEgesz(1), hatar); }), NagyRac::TulHosszu);
    // Counted after the reduction: (10^19999 * 10) / 10 fits, its raw parts do not.
    const NagyRac nagy(tizAz(19999) * 9);
    EXPECT_EQ(dobott<NagyRac>([&] { (void)(nagy * NagyRac(NagyEgesz(10), NagyEgesz(10))); }), std::nullopt);
    // 9 * 10^19999 has 20000 digits. Doubled, it is 18 * 10^19999 with 20001 digits, and the
    // denominator 1 leaves nothing to cancel.
    EXPECT_EQ(dobott<NagyRac>([&] { (void)(nagy * nr("2")); }), NagyRac::TulHosszu);
    EXPECT_EQ(dobott<NagyRac>([&] { (void)(nagy + nagy); }), NagyRac::TulHosszu);
    // The carry through all the nines gives exactly 10^20000, one digit too many. Starting one
    // lower, as in the next check, ends at 10^20000 - 1 and fits.
    EXPECT_EQ(dobott<NagyRac>([&] { (void)(NagyRac(hatar - 1) + nr("1")); }), NagyRac::TulHosszu);
    EXPECT_EQ(dobott<NagyRac>([&] { (void)(NagyRac(hatar - 2) + nr("1")); }), std::nullopt);
}

// The size of a power has to be judged before the multiplying starts, because some exponents here
// are too large for any loop to finish. Parts of 0, 1 and -1 do not grow, so they must be accepted
// with such exponents.
TEST(NagyRac, PowersKnowTheirSizeFirst)
{
    EXPECT_EQ(dobott<NagyRac>([] { hatvany(nr("2"), NagyEgesz(100000)); }), NagyRac::TulHosszu);
    EXPECT_EQ(dobott<NagyRac>([] { hatvany(nr("2"), NagyEgesz("100000000000000000000000000000")); }),
              NagyRac::TulHosszu);
    EXPECT_EQ(dobott<NagyRac>([] { hatvany(nr("-1", "2"), -NagyEgesz("100000000000000000000000000000")); }),
              NagyRac::TulHosszu);
    EXPECT_EQ(szoveg(hatvany(nr("1"), NagyEgesz("100000000000000000000000000001"))), "(1/1)");
    // With parts of 1 and -1 only the parity of the exponent matters. An odd one keeps -1/-1, and
    // the even one in the next check gives 1/1.
    EXPECT_EQ(szoveg(hatvany(nr("-1", "-1"), NagyEgesz("100000000000000000000000000001"))), "(-1/-1)");
    EXPECT_EQ(szoveg(hatvany(nr("-1"), -NagyEgesz("100000000000000000000000000000"))), "(1/1)");
    EXPECT_EQ(hatvany(nr("10"), NagyEgesz(19999)).Szamlalo(), tizAz(19999));
    EXPECT_EQ(dobott<NagyRac>([] { hatvany(nr("10"), NagyEgesz(20000)); }), NagyRac::TulHosszu);
    // The base's own parts are raised first, so the denominator 10^20000 is too long even though
    // it would end up as the numerator.
    EXPECT_EQ(dobott<NagyRac>([] { hatvany(nr("1", "10"), NagyEgesz(-20000)); }), NagyRac::TulHosszu);
    // Zero bases keep their denominators' powers; a negative exponent then divides.
    EXPECT_EQ(szoveg(hatvany(nr("0", "-9"), NagyEgesz(3))), "(0/-729)");
    EXPECT_EQ(hatvany(nr("0", "10"), NagyEgesz(19999)).Nevezo(), tizAz(19999));
    EXPECT_EQ(dobott<NagyRac>([] { hatvany(nr("0", "10"), NagyEgesz(20000)); }), NagyRac::TulHosszu);
    // 0/10^19999 fits within the cap, so the power succeeds and the division that follows meets
    // the zero. One step further, at -20000, the denominator is already too long, and TulHosszu
    // comes before NullaNevezo.
    EXPECT_EQ(dobott<NagyRac>([] { hatvany(nr("0", "10"), NagyEgesz(-19999)); }), NagyRac::NullaNevezo);
    EXPECT_EQ(dobott<NagyRac>([] { hatvany(nr("0", "10"), NagyEgesz(-20000)); }), NagyRac::TulHosszu);
    EXPECT_EQ(szoveg(hatvany(nr("0", "10"), NagyEgesz(0))), "(1/1)");
    // An exponent of 1 returns the base as it stands, without reduction. With -1 a division takes
    // place, and its raw result 6/3 is reduced to 2/1.
    EXPECT_EQ(szoveg(hatvany(nr("3", "6"), NagyEgesz(1))), "(3/6)");
    EXPECT_EQ(szoveg(hatvany(nr("3", "6"), NagyEgesz(-1))), "(2/1)");
    // The products reduce on the way, from 4/16 to 1/4 and from -2/16 to -1/8. Then 1/1 divided by
    // -1/8 gives 8/-1, with the sign now in the denominator.
    EXPECT_EQ(szoveg(hatvany(nr("-2", "4"), NagyEgesz(-3))), "(8/-1)");
}

// Every operation on Rac's values gives Rac's result wherever Rac has one,
// the same throw for a division by zero, and otherwise the raw result reduced
// as 128-bit arithmetic gives it.
#if defined(__SIZEOF_INT128__)
TEST(NagyRac, AgreesWithRacAndWith128Bits)
{
    using teszt::Nagy;
    // Carries a 128-bit integer over in two 64-bit halves, high half first. It works on the
    // magnitude, since shifting and truncating a negative number would not give the halves of its
    // absolute value.
    const auto nagy = [](Nagy x) {
        const bool negativ = x < 0;
        const Nagy abs = negativ ? -x : x;  // the values here stay far from -2^127
        NagyEgesz e = NagyEgesz(static_cast<std::uint64_t>(abs >> 64)) << 64;
        e += NagyEgesz(static_cast<std::uint64_t>(abs));
        return negativ ? NagyEgesz(-e) : e;
    };
    std::mt19937_64 gen(20);
    const char jelek[] = {'+', '-', '*', '/'};
    for (int i = 0; i < 40000; ++i) {
        const char jel = jelek[i % 4];
        const Rac x = teszt::huzRac(gen);
        const Rac u = teszt::huzRac(gen);
        SCOPED_TRACE(std::to_string(x.Szamlalo()) + "/" + std::to_string(x.Nevezo()) + " " + jel + " " +
                     std::to_string(u.Szamlalo()) + "/" + std::to_string(u.Nevezo()));
        // Empty when Rac has a result. A division by zero must throw in both types, but after any
        // other exception from Rac the NagyRac result is still computed and checked against the
        // 128-bit one below.
        const std::optional<Rac::Kivetel> k = teszt::dobott([&] { teszt::szamol(x, jel, u); });
        if (k == Rac::NullaNevezo) {
            EXPECT_EQ(dobott<NagyRac>([&] { szamol(NagyRac(x), jel, NagyRac(u)); }), NagyRac::NullaNevezo);
            continue;
        }
        const NagyRac e = szamol(NagyRac(x), jel, NagyRac(u));
        if (!k) {
            const Rac r = teszt::szamol(x, jel, u);
            ASSERT_EQ(e.Szamlalo(), r.Szamlalo());
            ASSERT_EQ(e.Nevezo(), r.Nevezo());
        }
        const teszt::NagyTort t = teszt::nyers(jel, x.Szamlalo(), x.Nevezo(), u.Szamlalo(), u.Nevezo());
        // Using 1 for a zero numerator keeps the raw denominator, as the operations do. The lnko
        // of nyersEredmeny must follow the same rule, which is checked below.
        const Nagy g = t.n == 0 ? 1 : teszt::nagyLnko(t.n, t.d);
        ASSERT_EQ(e.Szamlalo(), nagy(t.n / g));
        ASSERT_EQ(e.Nevezo(), nagy(t.d / g));
        const NagyNyers ny = nyersEredmeny(jel, NagyRac(x), NagyRac(u));
        ASSERT_EQ(ny.n, nagy(t.n));
        ASSERT_EQ(ny.d, nagy(t.d));
        ASSERT_EQ(ny.lnko, nagy(g));
    }
    // Parts of up to 60 bits: the raw results still fit in 128 bits.
    std::uniform_int_distribution<std::int64_t> resz(-(std::int64_t{1} << 60), std::int64_t{1} << 60);
    for (int i = 0; i < 20000; ++i) {
        const char jel = jelek[i % 4];
        // Setting the lowest bit makes b and d odd and therefore never zero. With parts of about
        // 2^60 each product is about 2^120 and a sum of two about 2^121, well inside a signed
        // 128-bit integer.
        const Nagy a = resz(gen), b = resz(gen) | 1, c = resz(gen) | (i % 8 == 0 ? 0 : 1), d = resz(gen) | 1;
        const NagyRac x(nagy(a), nagy(b));
        const NagyRac u(nagy(c), nagy(d));
        if (jel == '/' && c == 0) {
            EXPECT_EQ(dobott<NagyRac>([&] { x / u; }), NagyRac::NullaNevezo);
            continue;
        }
        const teszt::NagyTort t = teszt::nyers(jel, a, b, c, d);
        const Nagy g = t.n == 0 ? 1 : teszt::nagyLnko(t.n, t.d);
        const NagyRac e = szamol(x, jel, u);
        ASSERT_EQ(e.Szamlalo(), nagy(t.n / g));
        ASSERT_EQ(e.Nevezo(), nagy(t.d / g));
    }
}
#endif

// x/y, through the constructor from machine words where both parts fit in
// one and `szobol` asks for it.
NagyRac reszekbol(const NagyEgesz& x, const NagyEgesz& y, bool szobol)
{
    // Both ends are included, so -2^63 also goes through the word constructor. The check has to
    // come before convert_to, which can keep the value only within this range.
    const auto szo = [](const NagyEgesz& z) {
        return z >= std::numeric_limits<std::int64_t>::min() && z <= std::numeric_limits<std::int64_t>::max();
    };
    if (szobol && szo(x) && szo(y)) {
        return NagyRac(x.convert_to<std::int64_t>(), y.convert_to<std::int64_t>());
    }
    return NagyRac(x, y);
}

// Parts at the edges of a machine word, where results move between words
// and multiprecision numbers: every operation gives the raw result, formed
// and reduced in multiprecision arithmetic, whichever way the operands were
// made.
TEST(NagyRac, AgreesAtTheEdgesOfAWord)
{
    // The values are chosen so that sums, products and negations land on both sides of 2^63. For
    // example 3037000499 squared is just below it and 3037000500 squared just above, while 2^31 *
    // 2^32 hits it exactly.
    const NagyEgesz k63 = NagyEgesz(1) << 63;
    const NagyEgesz reszek[] = {
        0, 1, -1, 2, NagyEgesz(1) << 31, -(NagyEgesz(1) << 31), (NagyEgesz(1) << 31) - 1, -(NagyEgesz(1) << 32),
        3037000499, -3037000500, NagyEgesz(1) << 62, k63 - 1, -(k63 - 1), k63, -k63, -(k63 + 1),
    };
    const char jelek[] = {'+', '-', '*', '/'};
    for (const NagyEgesz& x : reszek) {
        for (const NagyEgesz& y : reszek) {
            if (y == 0) {
                continue;
            }
            for (const NagyEgesz& u : reszek) {
                for (const NagyEgesz& v : reszek) {
                    if (v == 0) {
                        continue;
                    }
                    for (const char jel : jelek) {
                        for (const bool szobol : {false, true}) {
                            SCOPED_TRACE(x.str() + "/" + y.str() + " " + jel + " " + u.str() + "/" + v.str() +
                                         (szobol ? " from words" : ""));
                            const NagyRac a = reszekbol(x, y, szobol);
                            const NagyRac b = reszekbol(u, v, szobol);
                            if (jel == '/' && u == 0) {
                                EXPECT_EQ(dobott<NagyRac>([&] { a / b; }), NagyRac::NullaNevezo);
                                continue;
                            }
                            // The raw formulas: sums over y*v, and (x/y)/(u/v) as (x*v)/(y*u).
                            // Each branch is converted to NagyEgesz because Boost's operators may
                            // return expression types that differ, and ?: needs a common one.
                            NagyEgesz n = jel == '+'   ? NagyEgesz(x * v + u * y)
                                          : jel == '-' ? NagyEgesz(x * v - u * y)
                                          : jel == '*' ? NagyEgesz(x * u)
                                                       : NagyEgesz(x * v);
                            NagyEgesz d = jel == '/' ? NagyEgesz(y * u) : NagyEgesz(y * v);
                            // A zero numerator skips the reduction, since gcd(0, d) is |d| and
                            // would replace the raw denominator with 1 or -1.
                            if (n != 0) {
                                const NagyEgesz g = bmp::gcd(n, d);
                                n /= g;
                                d /= g;
                            }
                            const NagyRac e = szamol(a, jel, b);
                            ASSERT_EQ(e.Szamlalo(), n);
                            ASSERT_EQ(e.Nevezo(), d);
                            ASSERT_EQ(e.Szoveg(), "(" + n.str() + "/" + d.str() + ")");
                        }
                    }
                }
            }
        }
    }
}

// Beyond 128 bits, identities that hold exactly.
TEST(NagyRac, IdentitiesHoldBeyond128Bits)
{
    std::mt19937_64 gen(21);
    // Draws 1 to 40 words of 64 bits with a random sign, so at most 2560 bits or 771 digits. Cubes
    // and the mixed products below therefore stay far under the 20000 digit cap. nemNulla is for
    // denominators and for values that are divided by.
    const auto huzEgesz = [&gen](bool nemNulla) {
        NagyEgesz e = 0;
        const int szavak = static_cast<int>(gen() % 40);
        for (int i = 0; i <= szavak; ++i) {
            e = (e << 64) + NagyEgesz(gen());
        }
        if (nemNulla && e.is_zero()) {
            e = 1;
        }
        return gen() % 2 ? NagyEgesz(-e) : e;
    };
    for (int i = 0; i < 500; ++i) {
        const NagyRac a(huzEgesz(false), huzEgesz(true));
        const NagyRac b(huzEgesz(true), huzEgesz(true));
        // Results, in lowest terms, take the shorter way; it must end where
        // the raw result reduced by its gcd does.
        for (const NagyRac& c : {a + b, a * b, a - a, NagyRac(NagyEgesz(0), b.Nevezo().Egesz()) * b}) {
            for (const char jel : {'+', '-', '*', '/'}) {
                if (jel == '/' && b.Szamlalo().Elojel() == 0) {
                    continue;
                }
                const NagyNyers ny = nyersEredmeny(jel, c, b);
                const NagyRac e = szamol(c, jel, b);
                ASSERT_EQ(e.Szamlalo(), ny.n / ny.lnko);
                ASSERT_EQ(e.Nevezo(), ny.d / ny.lnko);
                // This also runs for a division by a zero c, so nyersEredmeny has to accept that
                // without throwing. Its parts are used only when the division is defined.
                const NagyNyers ny2 = nyersEredmeny(jel, b, c);
                if (jel != '/' || c.Szamlalo().Elojel() != 0) {
                    const NagyRac e2 = szamol(b, jel, c);
                    ASSERT_EQ(e2.Szamlalo(), ny2.n / ny2.lnko);
                    ASSERT_EQ(e2.Nevezo(), ny2.d / ny2.lnko);
                }
            }
        }
        // Compared by value, because a round trip need not restore the parts: a may be unreduced,
        // while results are in lowest terms or keep a zero's raw denominator. Dividing by b is
        // possible because its numerator was drawn nonzero.
        EXPECT_TRUE(egyenlo((a + b) - b, a));
        EXPECT_TRUE(egyenlo((a - b) + b, a));
        EXPECT_TRUE(egyenlo((a * b) / b, a));
        EXPECT_TRUE(egyenlo((a / b) * b, a));
        EXPECT_TRUE(egyenlo(-(-a), a));
        EXPECT_EQ((a - a).Szamlalo(), 0);
        EXPECT_TRUE(egyenlo(hatvany(a, NagyEgesz(3)), a * a * a));
        // Here the texts must match, so a power has to end with the same signs and the same
        // reduction as the repeated product, and a negative exponent with those of 1/1 divided by
        // it.
        EXPECT_EQ(hatvany(b, NagyEgesz(3)).Szoveg(), (b * b * b).Szoveg());
        EXPECT_EQ(hatvany(b, NagyEgesz(-2)).Szoveg(), (NagyRac(NagyEgesz(1), NagyEgesz(1)) / (b * b)).Szoveg());
        const NagyRac n = a.Egyszerusitett();
        EXPECT_TRUE(egyenlo(n, a));
        EXPECT_EQ(bmp::gcd(n.Szamlalo().Egesz(), n.Nevezo().Egesz()), 1);
        EXPECT_GT(n.Nevezo().Elojel(), 0);
        // floor(a) <= a < floor(a) + 1, and the others from it.
        const NagyRac f = lefele(a);
        EXPECT_EQ(f.Nevezo(), 1);
        // The sign of a difference serves as the comparison. The difference may have a negative
        // denominator, so Elojel has to take both parts into account.
        EXPECT_LE((f - a).Elojel(), 0);
        EXPECT_GT((f + NagyRac(NagyEgesz(1)) - a).Elojel(), 0);
        EXPECT_TRUE(egyenlo(felfele(a), -lefele(-a)));
    }
}

// Powers against Rac's hatvany, the same left-to-right product, for every
// base shape and the exponents Rac can take here.
TEST(NagyRac, PowersAgreeWithRac)
{
    std::mt19937_64 gen(22);
    for (int i = 0; i < 3000; ++i) {
        // The cast comes before the subtraction because gen() is unsigned and 5 - 20 would wrap
        // around. The numerator runs from -20 to 20, and the | 1 makes the denominator odd, from
        // -19 to 19, so it is never zero.
        const Rac a(static_cast<std::int32_t>(gen() % 41) - 20, (static_cast<std::int32_t>(gen() % 40) - 20) | 1);
        const Rac nulla(0, (static_cast<std::int32_t>(gen() % 7) - 3) | 1);
        for (const Rac alap : {a, nulla, Rac(kMin, -1), Rac(6, -4)}) {
            const auto k = static_cast<std::int32_t>(gen() % 41) - 20;
            SCOPED_TRACE(std::to_string(alap.Szamlalo()) + "/" + std::to_string(alap.Nevezo()) + "^" +
                         std::to_string(k));
            // Where Rac throws something other than NullaNevezo there is nothing to compare with,
            // and the case is skipped.
            const std::optional<Rac::Kivetel> hiba = teszt::dobott([&] { hatvany(alap, k); });
            if (hiba == Rac::NullaNevezo) {
                EXPECT_EQ(dobott<NagyRac>([&] { hatvany(NagyRac(alap), NagyEgesz(k)); }), NagyRac::NullaNevezo);
            } else if (!hiba) {
                const Rac r = hatvany(alap, k);
                const NagyRac e = hatvany(NagyRac(alap), NagyEgesz(k));
                EXPECT_EQ(e.Szamlalo(), r.Szamlalo());
                EXPECT_EQ(e.Nevezo(), r.Nevezo());
            }
        }
    }
}

// Rounding against Rac's, and approx against a search over every
// denominator up to small bounds.
TEST(NagyRac, RoundingAndApproxAgreeWithRacAndASearch)
{
    std::mt19937_64 gen(23);
    for (int i = 0; i < 20000; ++i) {
        const Rac x = teszt::huzRac(gen);
        const NagyRac n(x);
        // The parameter types pick the overload, so the same name can be passed twice: once for
        // Rac's function and once for NagyRac's. An ASSERT failing in here leaves only the lambda,
        // and the loop goes on.
        const auto ugyanaz = [&](Rac (*f)(Rac), NagyRac (*g)(const NagyRac&)) {
            if (!teszt::dobott([&] { f(x); })) {
                const Rac r = f(x);
                ASSERT_EQ(g(n).Szamlalo(), r.Szamlalo());
                ASSERT_EQ(g(n).Nevezo(), r.Nevezo());
            }
        };
        ugyanaz(lefele, lefele);
        ugyanaz(felfele, felfele);
        ugyanaz(csonkit, csonkit);
        ugyanaz(kerekit, kerekit);
        ugyanaz(abszolut, abszolut);
    }
    for (int i = 0; i < 3000; ++i) {
        const auto p = static_cast<std::int64_t>(gen() % 20001) - 10000;
        const auto q = static_cast<std::int64_t>(gen() % 999) + 1;
        const NagyRac x(NagyEgesz(p), NagyEgesz(gen() % 2 ? q : -q));
        // The search needs lowest terms with a positive denominator: the floor below and the
        // scaled distances both rely on xd > 0.
        const std::int64_t xn = x.Egyszerusitett().Szamlalo().Egesz().convert_to<std::int64_t>();
        const std::int64_t xd = x.Egyszerusitett().Nevezo().Egesz().convert_to<std::int64_t>();
        for (std::int64_t m = 1; m <= 12; ++m) {
            // The nearest p/q, q <= m: for each q the numerators next to x*q.
            std::int64_t bp = 0, bq = 0;
            for (std::int64_t qq = 1; qq <= m; ++qq) {
                // C++ division truncates toward zero, so the remainder is first made non-negative.
                // For -7/2 and qq = 1, -7 % 2 is -1, which becomes 1, and (-7 - 1) / 2 = -4 is the
                // floor of -3.5.
                const std::int64_t also = (xn * qq - (xn * qq % xd + xd) % xd) / xd;  // floor(x * qq)
                // These two numerators enclose x * qq, so for this denominator no other one can be
                // nearer.
                for (std::int64_t pp : {also, also + 1}) {
                    if (bq == 0) {
                        bp = pp;
                        bq = qq;
                        continue;
                    }
                    // |x - pp/qq| against |x - bp/bq|, times xd*qq*bq.
                    const std::int64_t uj = std::llabs(xn * qq - pp * xd) * bq;
                    const std::int64_t regi = std::llabs(xn * bq - bp * xd) * qq;
                    // On a tie the earlier candidate stays unless the new one is lower with the
                    // same denominator. As qq grows, an equally near fraction with a larger
                    // denominator never replaces a smaller one. For 1/2 within 1, both 0/1 and 1/1
                    // score 1, and 0/1 stays.
                    if (uj < regi || (uj == regi && pp * bq < bp * qq && qq == bq)) {
                        bp = pp;
                        bq = qq;
                    }
                }
            }
            const std::int64_t g = std::gcd(bp, bq);
            const NagyRac e = x.Korlatozott(NagyEgesz(m));
            ASSERT_EQ(e.Szamlalo(), bp / g) << xn << "/" << xd << " within " << m;
            ASSERT_EQ(e.Nevezo(), bq / g) << xn << "/" << xd << " within " << m;
        }
    }
    EXPECT_EQ(nr("314159", "100000").Korlatozott(NagyEgesz(1000)).Szoveg(), "(355/113)");
    EXPECT_EQ(nr("1", "2").Korlatozott(NagyEgesz(1)).Szoveg(), "(0/1)");
    // -1/1 and 0/1 are equally near, and the lower value wins, not the one nearer to zero.
    EXPECT_EQ(nr("-1", "2").Korlatozott(NagyEgesz(1)).Szoveg(), "(-1/1)");
    // 1/2 and 1/1 are both 1/4 away from 3/4. The smaller denominator decides before the lower
    // value does, so the answer is 1/1.
    EXPECT_EQ(nr("3", "4").Korlatozott(NagyEgesz(2)).Szoveg(), "(1/1)");
    // A denominator already within the bound returns the value itself, but in lowest terms and
    // with the sign moved out of the denominator.
    EXPECT_EQ(nr("-2147483648", "-3").Korlatozott(NagyEgesz(10)).Szoveg(), "(2147483648/3)");
    // The value exceeds 1 by 10^-100, while any other fraction with a denominator up to 10^99 is
    // at least 10^-99 away from 1, so 1/1 is the nearest.
    EXPECT_EQ(NagyRac(tizAz(100) + 1, tizAz(100)).Korlatozott(tizAz(99)).Szoveg(), "(1/1)");
    EXPECT_EQ(dobott<NagyRac>([] { nr("1", "3").Korlatozott(NagyEgesz(0)); }), NagyRac::NullaNevezo);
}

}  // namespace
