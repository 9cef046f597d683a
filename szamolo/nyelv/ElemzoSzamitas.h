#ifndef RACSZAMOLO_ELEMZO_SZAMITAS_H
#define RACSZAMOLO_ELEMZO_SZAMITAS_H

// What the evaluator ElemzoT computes with: how tightly each operator binds,
// how a power, a bounded approximation or a function's value is computed,
// and how a failure becomes an operation's and a line's outcome. Included
// with ElemzoTorzs.h, only by the files that instantiate ElemzoT.

#include "Elemzo.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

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

using Vegzodes = LepesKimenet::Vegzodes;

// 10^k for the digits after a literal's '.'; k is at most 18 (at most 9
// for Rac, whose literals take it as an int32).
constexpr std::int64_t tizHatvany(std::uint64_t k) noexcept
{
    std::int64_t t = 1;
    for (std::uint64_t i = 0; i < k; ++i) {
        t *= 10;
    }
    return t;
}

// a^b: hatvany(a, k) where b's stored denominator divides its numerator and k
// is the quotient. For Rac, the one such k with no 32-bit form, 2147483648
// (from -2147483648/-1), is the left-to-right product of 2147483647 factors
// and one more: it fits when the base is a form of 1 or -1, or a zero over 1
// or -1, and fails as that product does otherwise.
template <class Sz>
Vegzodes hatvanyoz(const Sz& a, const Sz& b, Sz& ertek)
{
    const auto k = egeszKitevo(b);
    if (!k) {
        return LepesKimenet::NemEgesz;
    }
    if constexpr (std::is_same_v<Sz, Rac>) {
        constexpr std::int32_t kLegnagyobb = std::numeric_limits<std::int32_t>::max();
        ertek = *k > kLegnagyobb ? hatvany(a, kLegnagyobb) * a : hatvany(a, static_cast<std::int32_t>(*k));
    } else {
        ertek = hatvany(a, *k);
    }
    return LepesKimenet::Sikerult;
}

// x.Korlatozott(k) for a bound k >= 1. For Rac a bound above 2147483647 acts
// as 2147483647, since no result has a larger denominator.
inline Rac korlatozott(const Rac& x, std::int64_t k)
{
    constexpr std::int64_t kLegnagyobb = std::numeric_limits<std::int32_t>::max();
    return x.Korlatozott(static_cast<std::int32_t>(std::min(k, kLegnagyobb)));
}

inline NagyRac korlatozott(const NagyRac& x, const NagyEgesz& k)
{
    return x.Korlatozott(k);
}

// The function f of the arguments x (and m, approx's bound).
template <class Sz>
Vegzodes fuggvenyErteke(Fuggveny f, const Sz& x, const Sz& m, Sz& ertek)
{
    switch (f) {
    case Fuggveny::Abs: ertek = abszolut(x); break;
    case Fuggveny::Num: ertek = Sz(x.Szamlalo()); break;
    case Fuggveny::Den: ertek = Sz(x.Nevezo()); break;
    case Fuggveny::Norm: ertek = x.Egyszerusitett(); break;
    case Fuggveny::Floor: ertek = lefele(x); break;
    case Fuggveny::Ceil: ertek = felfele(x); break;
    case Fuggveny::Trunc: ertek = csonkit(x); break;
    case Fuggveny::Round: ertek = kerekit(x); break;
    case Fuggveny::Approx: {
        const auto k = egeszKitevo(m);
        if (!k || *k < 1) {
            return LepesKimenet::RosszKorlat;
        }
        ertek = korlatozott(x, *k);
        break;
    }
    }
    return LepesKimenet::Sikerult;
}

// The number type's exception as an operation's outcome.
template <class K>
constexpr Vegzodes vegzodesbol(K k) noexcept
{
    return k == K::NullaNevezo ? LepesKimenet::NullaOsztas : LepesKimenet::NemFer;
}

// An operation's failure as the line's outcome.
template <class Sz>
constexpr EredmenyAlap::Fajta fajta(Vegzodes k) noexcept
{
    switch (k) {
    case LepesKimenet::NullaOsztas: return EredmenyAlap::NullaOsztas;
    case LepesKimenet::NemFer:
        return std::is_same_v<Sz, Rac> ? EredmenyAlap::NagyEredmeny : EredmenyAlap::HosszuEredmeny;
    case LepesKimenet::NemEgesz: return EredmenyAlap::NemEgesz;
    case LepesKimenet::RosszKorlat: return EredmenyAlap::RosszKorlat;
    default: return EredmenyAlap::Ertek;
    }
}

}  // namespace elemzo_belso

#endif
