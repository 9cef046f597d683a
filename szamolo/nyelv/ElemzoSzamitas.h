// What the evaluator computes with, apart from its own state: how tightly
// each operator binds, the number types' failures as outcomes, the
// reporting operations taken into an operand, powers, and the values of the
// functions (Fuggvenyek.h). Included by the evaluator's definitions
// (ElemzoTorzs.h), where its place in the unit is kept.
#ifndef RACSZAMOLO_ELEMZO_SZAMITAS_H
#define RACSZAMOLO_ELEMZO_SZAMITAS_H

#include "Eredmeny.h"
#include "Fuggvenyek.h"
#include "NagyRac.h"
#include "Rac.h"
#include "SzamJellemzo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>

// A named namespace, not an unnamed one: the member templates that use these
// are defined in each file that instantiates ElemzoT, and must mean the same
// entities in each.
namespace elemzo_belso {

// How tightly each binary operator binds; 0 for every other byte, so for the
// '(' and unary signs on the operator stack, which binary operators never pop.
struct Rangok {
    unsigned char t[256];
};

constexpr Rangok rangok() noexcept
{
    Rangok r{};
    r.t[unsigned{'+'}] = r.t[unsigned{'-'}] = 1;
    r.t[unsigned{'*'}] = r.t[unsigned{'/'}] = 2;
    r.t[unsigned{'^'}] = 3;
    return r;
}

inline constexpr Rangok kRangok = rangok();

constexpr int rang(unsigned char jel) noexcept
{
    return kRangok.t[jel];
}

// The number type's Kivetel as the outcome of the operation that reported
// it: a division by zero, or a result past the type's limit.
template <class Sz>
constexpr Kimenetel::Fajta kivetelbol(typename Sz::Kivetel k) noexcept
{
    return k == Sz::NullaNevezo ? Kimenetel::NullaOsztas : eredmenyTul(SzamJellemzo<Sz>::kHatar);
}

// What an operation that reports (RacEredmeny, NagyRacEredmeny) gave: its
// value in `ertek`, or its failure as the outcome, `ertek` left as it was.
// Every operation of a line goes through here or atvesz, so that none
// throws.
template <class E, class Sz>
inline Kimenetel::Fajta kivesz(E&& e, Sz& ertek)
{
    if (!e) {
        return kivetelbol<Sz>(e.Hiba());
    }
    ertek = *std::forward<E>(e);
    return Kimenetel::Ertek;
}

// The same, into `bal` whatever it gave: the value, or where there is none
// the 0/1 that the result then holds, as a failed operation leaves its
// operand. One store and one test on the plain way of a line, where
// kivesz's two ways cost g++ 0.5% more instructions per typical line.
template <class E, class Sz>
inline Kimenetel::Fajta atvesz(E&& e, Sz& bal)
{
    const Kimenetel::Fajta f = e ? Kimenetel::Ertek : kivetelbol<Sz>(e.Hiba());
    bal = *std::forward<E>(e);
    return f;
}

// a^b: the power with b's integer value as it stands, where it has one.
template <class Sz>
Kimenetel::Fajta hatvanyoz(const Sz& a, const Sz& b, Sz& ertek)
{
    const auto k = SzamJellemzo<Sz>::EgeszKitevo(b);
    if (!k) {
        return Kimenetel::NemEgesz;
    }
    return kivesz(SzamJellemzo<Sz>::Hatvany(a, *k), ertek);
}

// a's value as n/d in lowest terms with d > 0, in 64 bits.
struct Tort64 {
    std::int64_t n;
    std::int64_t d;
};

inline Tort64 tort64(const Rac& a) noexcept
{
    std::int64_t n = a.Szamlalo();
    std::int64_t d = a.Nevezo();
    if (d < 0) {
        n = -n;
        d = -d;
    }
    if (n == 0) {
        return {0, 1};
    }
    nagyrac::egyszerusit(n, d);
    return {n, d};
}

// n/d (d > 0, in lowest terms) as a Rac, or NagyEredmeny where it has no 32-bit form.
inline Kimenetel::Fajta racLegyen(std::int64_t n, std::uint64_t d, Rac& ertek) noexcept
{
    if (n < INT32_MIN || n > INT32_MAX || d > INT32_MAX) {
        return Kimenetel::NagyEredmeny;
    }
    ertek = Rac(static_cast<std::int32_t>(n), static_cast<std::int32_t>(d));
    return Kimenetel::Ertek;
}

// mod, gcd and lcm of Rac, in 64-bit words, from the values' lowest terms:
// every intermediate fits, so only a result without a 32-bit form fails.
// a mod b = ((p*s) mod (r*q)) / (q*s), the remainder with the sign of r*q.
inline Kimenetel::Fajta kettes(Fuggveny f, const Rac& a, const Rac& b, Rac& ertek)
{
    const Tort64 x = tort64(a);
    const Tort64 y = tort64(b);
    const std::uint64_t xn = nagyrac::magnitudo(x.n);
    const std::uint64_t yn = nagyrac::magnitudo(y.n);
    const auto xd = static_cast<std::uint64_t>(x.d);
    const auto yd = static_cast<std::uint64_t>(y.d);
    std::int64_t n = 0;
    std::uint64_t d = 1;
    if (f == Fuggveny::Mod) {
        if (y.n == 0) {
            return Kimenetel::NullaOsztas;
        }
        const std::int64_t m = y.n * x.d;
        n = (x.n * y.d) % m;
        if (n != 0 && (n < 0) != (m < 0)) {
            n += m;
        }
        d = xd * yd;
    } else if (f == Fuggveny::Gcd) {
        n = static_cast<std::int64_t>(std::gcd(xn, yn));
        d = xd / std::gcd(xd, yd) * yd;
    } else if (xn != 0 && yn != 0) {  // Lcm
        n = static_cast<std::int64_t>(xn / std::gcd(xn, yn) * yn);
        d = std::gcd(xd, yd);
    }
    if (n == 0) {
        d = 1;
    } else {
        const std::uint64_t g = std::gcd(nagyrac::magnitudo(n), d);
        n /= static_cast<std::int64_t>(g);
        d /= g;
    }
    return racLegyen(n, d, ertek);
}

// The same for NagyRac, with its parts; each step reports, and the first
// that fails is the outcome.
inline Kimenetel::Fajta kettes(Fuggveny f, const NagyRac& a, const NagyRac& b, NagyRac& ertek)
{
    if (f == Fuggveny::Mod) {  // (a - b * floor(a / b)) in lowest terms
        NagyRacEredmeny e = a.Hanyados(b);
        if (e) {
            e = lefele(*e, std::nothrow);
        }
        if (e) {
            e = b.Szorzat(*e);
        }
        if (e) {
            e = a.Kulonbseg(*e);
        }
        if (e) {
            e = e->Egyszerusitett(std::nothrow);
        }
        return kivesz(std::move(e), ertek);
    }
    const NagyRac x = a.Egyszerusitett();
    const NagyRac y = b.Egyszerusitett();
    const NagyRac::Reszek xr(x);
    const NagyRac::Reszek yr(y);
    NagyRacEredmeny e = NagyRac();  // lcm with a zero argument
    if (f == Fuggveny::Gcd) {
        NagyEgesz d = xr.Nevezo() / nagyrac::lnko(xr.Nevezo(), yr.Nevezo()) * yr.Nevezo();
        e = NagyRac::Reszekbol(nagyrac::lnko(xr.Szamlalo(), yr.Szamlalo()), std::move(d));
    } else if (!xr.Szamlalo().is_zero() && !yr.Szamlalo().is_zero()) {
        const NagyEgesz g = nagyrac::lnko(xr.Szamlalo(), yr.Szamlalo());
        NagyEgesz n = abs(xr.Szamlalo()) / g * abs(yr.Szamlalo());
        e = NagyRac::Reszekbol(std::move(n), nagyrac::lnko(xr.Nevezo(), yr.Nevezo()));
    }
    if (e) {
        e = e->Egyszerusitett(std::nothrow);
    }
    return kivesz(std::move(e), ertek);
}

// Whether a < b, in `igen`; for NagyRac the sign of the difference, which
// fails where it passes the cap.
inline Kimenetel::Fajta kisebb(const Rac& a, const Rac& b, bool& igen) noexcept
{
    igen = a < b;
    return Kimenetel::Ertek;
}
inline Kimenetel::Fajta kisebb(const NagyRac& a, const NagyRac& b, bool& igen)
{
    const NagyRacEredmeny d = a.Kulonbseg(b);
    if (!d) {
        return kivetelbol<NagyRac>(d.Hiba());
    }
    igen = d->Elojel() < 0;
    return Kimenetel::Ertek;
}

// The function f of its n arguments (x the first, m approx's bound).
template <class Sz>
Kimenetel::Fajta fuggvenyErteke(Fuggveny f, const Sz* argumentumok, std::size_t n, Sz& ertek)
{
    const Sz& x = argumentumok[0];
    switch (f) {
    case Fuggveny::Abs: return kivesz(abszolut(x, std::nothrow), ertek);
    case Fuggveny::Num: ertek = Sz(x.Szamlalo()); break;
    case Fuggveny::Den: ertek = Sz(x.Nevezo()); break;
    case Fuggveny::Norm: return kivesz(x.Egyszerusitett(std::nothrow), ertek);
    case Fuggveny::Floor: return kivesz(lefele(x, std::nothrow), ertek);
    case Fuggveny::Ceil: return kivesz(felfele(x, std::nothrow), ertek);
    case Fuggveny::Trunc: return kivesz(csonkit(x, std::nothrow), ertek);
    case Fuggveny::Round: return kivesz(kerekit(x, std::nothrow), ertek);
    case Fuggveny::Approx: {
        const auto k = SzamJellemzo<Sz>::EgeszKitevo(argumentumok[1]);
        if (!k || *k < 1) {
            return Kimenetel::RosszKorlat;
        }
        return kivesz(SzamJellemzo<Sz>::Korlatozott(x, *k), ertek);
    }
    case Fuggveny::Mod:
    case Fuggveny::Gcd:
    case Fuggveny::Lcm: return kettes(f, x, argumentumok[1], ertek);
    case Fuggveny::Min:
    case Fuggveny::Max: {
        std::size_t hol = 0;
        for (std::size_t i = 1; i < n; ++i) {
            bool igen = false;
            const Kimenetel::Fajta v = f == Fuggveny::Min ? kisebb(argumentumok[i], argumentumok[hol], igen)
                                                          : kisebb(argumentumok[hol], argumentumok[i], igen);
            if (v != Kimenetel::Ertek) {
                return v;
            }
            if (igen) {
                hol = i;
            }
        }
        ertek = argumentumok[hol];
        break;
    }
    }
    return Kimenetel::Ertek;
}

}  // namespace elemzo_belso

#endif
