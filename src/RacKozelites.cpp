// Rounding a Rac to an integer, the exact value of a double, and the nearest
// fraction within a denominator bound. Everything is computed in integers:
// a double is taken apart into its bits once, and no floating-point
// arithmetic follows.

#include "Rac.h"

#include "RacBelso.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace {

using std::int32_t;
using std::int64_t;
using std::uint32_t;
using std::uint64_t;
using rac_belso::nullak;
using rac_belso::tarolva;

constexpr uint64_t kKetto31 = uint64_t{1} << 31;

// ---------------------------------------------------------------- rounding

// The value of a as n/d with d > 0, both exact in 64 bits; d is 0 for a
// zero denominator, which only a derived class can store.
struct Ertek {
    int64_t n;
    int64_t d;
};

Ertek pozitivNevezovel(Rac a) noexcept
{
    if (a.Nevezo() < 0) {
        return {-int64_t{a.Szamlalo()}, -int64_t{a.Nevezo()}};
    }
    return {a.Szamlalo(), a.Nevezo()};
}

// n/1. A rounded value lies in -2^31 .. 2^31, so only 2^31 has no 32-bit form.
RacEredmeny<> egeszkent(int64_t n) noexcept
{
    if (n > std::numeric_limits<int32_t>::max()) {
        return Rac::Tulcsordulas;
    }
    return Rac(static_cast<int32_t>(n));
}

// The rounding `kerekito` gives for n/d (d > 0), or NullaNevezo for a zero
// denominator.
template <class F>
RacEredmeny<> kerekites(Rac a, F kerekito) noexcept
{
    const Ertek e = pozitivNevezovel(a);
    if (e.d == 0) {
        return Rac::NullaNevezo;
    }
    return egeszkent(kerekito(e.n, e.d));
}

int64_t lefeleErtek(int64_t n, int64_t d) noexcept
{
    return n / d - (n % d < 0 ? 1 : 0);
}

int64_t felfeleErtek(int64_t n, int64_t d) noexcept
{
    return n / d + (n % d > 0 ? 1 : 0);
}

int64_t csonkaErtek(int64_t n, int64_t d) noexcept
{
    return n / d;
}

// floor(|n|/d + 1/2), with the sign put back.
int64_t kerekErtek(int64_t n, int64_t d) noexcept
{
    const int64_t abs = ((n < 0 ? -n : n) * 2 + d) / (2 * d);
    return n < 0 ? -abs : abs;
}

// ---------------------------------------------------------------- doubles

static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == sizeof(uint64_t),
              "a double is read as an IEEE 754 binary64 bit pattern");

// A finite double as sign, integer mantissa and power of two:
// (negativ ? -1 : 1) * mantissza * 2^kitevo.
struct Bontott {
    bool negativ;
    uint64_t mantissza;  // below 2^53
    int kitevo;          // -1074 .. 971
};

// Bontott, or NemVeges for NaN and the infinities.
struct BontottVagy {
    Bontott b;
    bool veges;
};

BontottVagy bont(double x) noexcept
{
    uint64_t bitek = 0;
    std::memcpy(&bitek, &x, sizeof bitek);
    const bool negativ = (bitek >> 63) != 0;
    const auto mezo = static_cast<int>((bitek >> 52) & 0x7ffu);
    const uint64_t tort = bitek & ((uint64_t{1} << 52) - 1);
    if (mezo == 0x7ff) {
        return {{}, false};
    }
    if (mezo == 0) {  // zero or subnormal
        return {{negativ, tort, -1074}, true};
    }
    return {{negativ, tort | uint64_t{1} << 52, mezo - 1075}, true};
}

// Cancels the factors of two that m/2^s shares, as many as both have; m is
// not 0.
void kozosKettesekNelkul(uint64_t& m, int& s) noexcept
{
    const int t = std::min(nullak(m), s);
    m >>= t;
    s -= t;
}

// A finite double's value as (negativ ? -1 : 1) * m / 2^s in lowest terms:
// m odd, or s == 0 (an integer; 0 is +0/2^0). `hiba` is NemVeges for NaN and
// the infinities, and Tulcsordulas for a magnitude of 2^52 or more, an
// integer that nothing takes; `van` says whether there is a value.
struct Diadikus {
    bool negativ;
    uint64_t m;
    int s;
    bool van;
    Rac::Kivetel hiba;
};

Diadikus diadikus(double x) noexcept
{
    BontottVagy bv = bont(x);
    if (!bv.veges) {
        return {false, 0, 0, false, Rac::NemVeges};
    }
    Bontott& b = bv.b;
    if (b.mantissza == 0) {
        return {false, 0, 0, true, Rac::NullaNevezo};
    }
    if (b.kitevo >= 0) {
        // Only a normal double, mantissza at least 2^52, has kitevo >= 0.
        return {false, 0, 0, false, Rac::Tulcsordulas};
    }
    int s = -b.kitevo;
    kozosKettesekNelkul(b.mantissza, s);
    return {b.negativ, b.mantissza, s, true, Rac::NullaNevezo};
}

// The fraction of sign `negativ`, magnitude p and denominator q (1 .. 2^31-1),
// or Tulcsordulas where p has no 32-bit form with that sign.
RacEredmeny<> elojellel(bool negativ, uint64_t p, int32_t q) noexcept
{
    if (!rac_belso::fer32(negativ, p)) {
        return Rac::Tulcsordulas;
    }
    return tarolva(rac_belso::elojelesen(negativ, p), q);
}

// The largest numerator magnitude for a value of this sign: within it,
// fer32 always holds.
constexpr uint64_t szamlaloHatar(bool negativ) noexcept
{
    return negativ ? kKetto31 : kKetto31 - 1;
}

// ---------------------------------------------------------------- bounded denominators

// Sign of a*b - c*d, for b and d below 2^32: the products
// have up to 96 bits, compared as their high 64 and low 32 bits.
int hasonlitSzorzat(uint64_t a, uint32_t b, uint64_t c, uint32_t d) noexcept
{
    const auto szorzat = [](uint64_t x, uint32_t y) {
        const uint64_t also = (x & 0xffffffffu) * y;
        return std::pair<uint64_t, uint64_t>{(x >> 32) * y + (also >> 32), also & 0xffffffffu};
    };
    const auto bal = szorzat(a, b);
    const auto jobb = szorzat(c, d);
    return bal < jobb ? -1 : (jobb < bal ? 1 : 0);
}

// A value y > 0 by the start of its continued fraction: y = a0 + 1/x1 with
// x1 = a1 + v/u, 0 <= v < u; v == 0 where x1 is the integer a1.
struct Lanctort {
    uint64_t a0;
    uint64_t a1;
    uint64_t u;
    uint64_t v;
};

// Of the fractions p/q with p <= pHatar and 1 <= q <= qHatar, the nearest to
// y, as a magnitude p and a denominator q in lowest terms, for y >= 0 with
// a0 <= pHatar. A tie goes to the smaller q, then to the smaller p, or to the
// larger p where `negativ` says that the value is -y.
//
// This is the Stern-Brocot descent towards y, a whole run of steps at a time:
// the fractions with both parts within the bounds form a subtree, and y's two
// neighbours in it are the last convergent that fits, C = h1/k1, and the
// furthest semiconvergent S = (h0 + j h1)/(k0 + j k1) that does. With x the
// complete quotient at that point, the distances are 1/(k1 (k1 x + k0)) and
// (x - j)/((k1 x + k0)(k0 + j k1)), so S is nearer exactly when
// x < 2j + k0/k1, a test in integers on x's parts a + v/u.
std::pair<uint64_t, uint64_t> legkozelebbi(Lanctort y, bool negativ, uint64_t pHatar, uint64_t qHatar)
{
    uint64_t h0 = 1;  // the convergents before this step: h0/k0, h1/k1
    uint64_t k0 = 0;
    uint64_t h1 = y.a0;
    uint64_t k1 = 1;
    uint64_t a = y.a1;  // the partial quotient of this step
    uint64_t u = y.u;
    uint64_t v = y.v;
    for (;;) {
        // Whether the whole run fits: the next convergent. With a at most
        // the bound, the products stay below 2^62.
        if (a <= qHatar && k0 + a * k1 <= qHatar && h0 + a * h1 <= pHatar) {
            const uint64_t h2 = h0 + a * h1;
            const uint64_t k2 = k0 + a * k1;
            if (v == 0) {
                return {h2, k2};  // y itself
            }
            h0 = h1;
            k0 = k1;
            h1 = h2;
            k1 = k2;
            a = u / v;
            const uint64_t maradek = u % v;
            u = v;
            v = maradek;
            continue;
        }
        // The furthest semiconvergent that fits, short of the convergent.
        uint64_t j = (qHatar - k0) / k1;
        if (h1 != 0) {
            j = std::min(j, (pHatar - h0) / h1);
        }
        const uint64_t hs = h0 + j * h1;
        const uint64_t ks = k0 + j * k1;
        // Compare x = a + v/u with 2j + k0/k1 = c + e/k1.
        const uint64_t c = 2 * j + k0 / k1;
        int elteres = a < c ? -1 : (a > c ? 1 : 0);
        if (elteres == 0) {
            elteres = hasonlitSzorzat(v, static_cast<uint32_t>(k1), u, static_cast<uint32_t>(k0 % k1));
        }
        if (ks == 0 || elteres > 0) {  // ks == 0: S is 1/0, out of reach for a0 in range
            return {h1, k1};
        }
        if (elteres < 0) {
            return {hs, ks};
        }
        // As near as each other: the smaller denominator, then the smaller value.
        if (ks != k1) {
            return ks < k1 ? std::pair{hs, ks} : std::pair{h1, k1};
        }
        return (hs < h1) != negativ ? std::pair{hs, ks} : std::pair{h1, k1};
    }
}

// 2^s as floor(2^s / m) and 2^s mod m, for 64 <= s <= 85 and m below 2^53,
// by long division ten bits at a time, so that the remainder shifted stays
// below 2^63. The caller ensures the quotient fits.
std::pair<uint64_t, uint64_t> kettoHatvanyOsztva(int s, uint64_t m) noexcept
{
    uint64_t q = (uint64_t{1} << 63) / m;
    uint64_t r = (uint64_t{1} << 63) % m;
    for (int hatra = s - 63; hatra > 0;) {
        const int k = hatra < 10 ? hatra : 10;
        r <<= k;
        q = (q << k) + r / m;
        r %= m;
        hatra -= k;
    }
    return {q, r};
}

// The one implementation of each: the reporting form, which the throwing form
// takes the value out of.
RacEredmeny<> pontosan(double x) noexcept
{
    const Diadikus d = diadikus(x);
    if (!d.van) {
        return d.hiba;
    }
    if (d.s > 30) {
        return Rac::Tulcsordulas;
    }
    return elojellel(d.negativ, d.m, int32_t{1} << d.s);
}

RacEredmeny<> kozelito(double x, int32_t maxNevezo) noexcept
{
    if (maxNevezo < 1) {
        return Rac::NullaNevezo;
    }
    const Diadikus d = diadikus(x);
    if (!d.van) {
        return d.hiba;
    }
    const uint64_t hatar = szamlaloHatar(d.negativ);
    const uint64_t m = d.m;
    const int s = d.s;
    if (s == 0) {
        return elojellel(d.negativ, m, 1);
    }
    // m is odd, so y = m/2^s is not an integer: it is out of range once its
    // integer part reaches the bound.
    if (s < 64 && m >> s >= hatar) {
        return Rac::Tulcsordulas;
    }
    // Below 2^-33, y is nearer to 0 than to 1/q for every q < 2^31.
    if (s >= 33 + 53 || (s > 33 && m >> (s - 33) == 0)) {
        return Rac();
    }
    Lanctort y{};
    if (s < 64) {
        const uint64_t nevezo = uint64_t{1} << s;
        y = {m >> s, 0, m & (nevezo - 1), 0};
        y.a1 = nevezo / y.u;
        y.v = nevezo % y.u;
    } else {  // y < 2^-11: 1/y is below 2^33, its remainder below m
        const auto [q, r] = kettoHatvanyOsztva(s, m);
        y = {0, q, m, r};
    }
    const auto [p, q] = legkozelebbi(y, d.negativ, hatar, static_cast<uint64_t>(maxNevezo));
    return elojellel(d.negativ, p, static_cast<int32_t>(q));
}

RacEredmeny<> korlatozott(Rac a, int32_t maxNevezo) noexcept
{
    if (maxNevezo < 1) {
        return Rac::NullaNevezo;
    }
    const auto [n, d] = pozitivNevezovel(a);
    if (d == 0) {
        return Rac::NullaNevezo;
    }
    const bool negativ = n < 0;
    const auto abs = static_cast<uint64_t>(negativ ? -n : n);
    const auto nev = static_cast<uint64_t>(d);
    const uint64_t hatar = szamlaloHatar(negativ);
    const uint64_t egesz = abs / nev;
    const uint64_t tort = abs % nev;
    if (tort == 0) {
        return elojellel(negativ, egesz, 1);
    }
    // With a remainder the denominator is at least 2, so egesz is at most
    // 2^30, within hatar.
    const auto [p, q] = legkozelebbi({egesz, nev / tort, tort, nev % tort}, negativ, hatar,
                                     static_cast<uint64_t>(maxNevezo));
    return elojellel(negativ, p, static_cast<int32_t>(q));
}

}  // namespace

Rac lefele(Rac a)
{
    return kerekites(a, lefeleErtek).Ertek();
}

RacEredmeny<> lefele(Rac a, std::nothrow_t) noexcept
{
    return kerekites(a, lefeleErtek);
}

Rac felfele(Rac a)
{
    return kerekites(a, felfeleErtek).Ertek();
}

RacEredmeny<> felfele(Rac a, std::nothrow_t) noexcept
{
    return kerekites(a, felfeleErtek);
}

Rac csonkit(Rac a)
{
    return kerekites(a, csonkaErtek).Ertek();
}

RacEredmeny<> csonkit(Rac a, std::nothrow_t) noexcept
{
    return kerekites(a, csonkaErtek);
}

Rac kerekit(Rac a)
{
    return kerekites(a, kerekErtek).Ertek();
}

RacEredmeny<> kerekit(Rac a, std::nothrow_t) noexcept
{
    return kerekites(a, kerekErtek);
}

Rac Rac::Pontosan(double x)
{
    return pontosan(x).Ertek();
}

RacEredmeny<> Rac::Pontosan(double x, std::nothrow_t) noexcept
{
    return pontosan(x);
}

Rac Rac::Kozelito(double x, int32_t maxNevezo)
{
    return kozelito(x, maxNevezo).Ertek();
}

RacEredmeny<> Rac::Kozelito(double x, int32_t maxNevezo, std::nothrow_t) noexcept
{
    return kozelito(x, maxNevezo);
}

RacEredmeny<> Rac::Kozelito(double x, std::nothrow_t) noexcept
{
    return kozelito(x, 2147483647);
}

Rac Rac::Korlatozott(int32_t maxNevezo) const
{
    return korlatozott(*this, maxNevezo).Ertek();
}

RacEredmeny<> Rac::Korlatozott(int32_t maxNevezo, std::nothrow_t) const noexcept
{
    return korlatozott(*this, maxNevezo);
}
