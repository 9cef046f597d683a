// NagyRac's forms of a value: lowest terms, the nearest value within a
// bound, the absolute value and the roundings to an integer. Each works from
// the value's parts as stored, of any size.
#include "NagyRac.h"

#include <cstdint>
#include <utility>

namespace bmp = boost::multiprecision;

namespace {

// floor(n / d) for d > 0.
NagyEgesz egeszResz(const NagyEgesz& n, const NagyEgesz& d)
{
    NagyEgesz q;
    NagyEgesz r;
    bmp::divide_qr(n, d, q, r);  // q toward zero, r with n's sign
    if (r.sign() < 0) {
        --q;
    }
    return q;
}

// The value of a as n/d with d > 0, the parts as stored.
std::pair<NagyEgesz, NagyEgesz> pozitivNevezovel(const NagyRac& a)
{
    const NagyRac::Reszek r(a);
    if (r.Nevezo().sign() < 0) {
        return {-r.Szamlalo(), -r.Nevezo()};
    }
    return {r.Szamlalo(), r.Nevezo()};
}

}  // namespace

NagyRac NagyRac::Egyszerusitett() const
{
    return Egyszerusitett(std::nothrow).Ertek();
}

NagyRacEredmeny NagyRac::Egyszerusitett(std::nothrow_t) const
{
    if (!nagy) {
        // Words above -2^63: reduced, then negated, they stay words.
        std::int64_t n = szoSzamlalo;
        std::int64_t d = szoNevezo;
        nagyrac::egyszerusit(n, d);
        NagyRac r;
        if (n != 0) {
            r.szoSzamlalo = d < 0 ? -n : n;
            r.szoNevezo = d < 0 ? -d : d;
        }
        return r;
    }
    auto [n, d] = pozitivNevezovel(*this);
    nagyrac::egyszerusit(n, d);
    if (n.is_zero()) {
        d = 1;
    }
    return Egyszerusitettbol(std::move(n), std::move(d));
}

NagyRac NagyRac::Korlatozott(const NagyEgesz& m) const
{
    return Korlatozott(m, std::nothrow).Ertek();
}

NagyRacEredmeny NagyRac::Korlatozott(const NagyEgesz& m, std::nothrow_t) const
{
    if (m.sign() <= 0) {
        return NullaNevezo;
    }
    const NagyRacEredmeny e = Egyszerusitett(std::nothrow);
    if (!e) {
        return e;
    }
    const NagyRac& x = *e;
    const Reszek xr(x);
    const NagyEgesz& xn = xr.Szamlalo();
    const NagyEgesz& xd = xr.Nevezo();
    if (xd <= m) {
        return x;
    }
    // The continued fraction of x = n/d: p1/q1 runs through its convergents
    // while their denominators stay within m. The nearest value within the
    // bound is then p1/q1 or the semiconvergent below the next convergent,
    // the two neighbours of x among the fractions with denominators up to m,
    // one on each side.
    NagyEgesz p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    NagyEgesz n = xn, d = xd;
    for (;;) {
        megallas::Ellenoriz();  // a bound of thousands of digits takes as many passes
        const NagyEgesz a = egeszResz(n, d);
        NagyEgesz q2 = q0 + a * q1;
        if (q2 > m) {
            break;
        }
        NagyEgesz p2 = p0 + a * p1;
        p0 = std::move(p1);
        q0 = std::move(q1);
        p1 = std::move(p2);
        q1 = std::move(q2);
        NagyEgesz r = n - a * d;
        n = std::move(d);
        d = std::move(r);
    }
    const NagyEgesz k = (m - q0) / q1;
    const NagyEgesz pf = p0 + k * p1;
    const NagyEgesz qf = q0 + k * q1;
    // |x - p/q| compared as |xn*q - p*xd| / (xd*q), cross-multiplied.
    const NagyEgesz t1 = bmp::abs(xn * qf - pf * xd) * q1;
    const NagyEgesz t2 = bmp::abs(xn * q1 - p1 * xd) * qf;
    bool masodik;  // p1/q1
    if (t1 != t2) {
        masodik = t2 < t1;
    } else if (qf != q1) {
        masodik = q1 < qf;
    } else {
        masodik = p1 < pf;  // the same denominator: the smaller value
    }
    return masodik ? Egyszerusitettbol(p1, q1) : Egyszerusitettbol(pf, qf);
}

NagyRac abszolut(const NagyRac& a)
{
    return abszolut(a, std::nothrow).Ertek();
}

NagyRacEredmeny abszolut(const NagyRac& a, std::nothrow_t)
{
    if (a.Elojel() < 0) {
        return a.Ellentett();
    }
    return a;
}

NagyRac lefele(const NagyRac& a)
{
    return lefele(a, std::nothrow).Ertek();
}

NagyRacEredmeny lefele(const NagyRac& a, std::nothrow_t)
{
    const auto [n, d] = pozitivNevezovel(a);
    return NagyRac::Egeszbol(egeszResz(n, d));
}

NagyRac felfele(const NagyRac& a)
{
    return felfele(a, std::nothrow).Ertek();
}

NagyRacEredmeny felfele(const NagyRac& a, std::nothrow_t)
{
    const auto [n, d] = pozitivNevezovel(a);
    return NagyRac::Egeszbol(-egeszResz(-n, d));
}

NagyRac csonkit(const NagyRac& a)
{
    return csonkit(a, std::nothrow).Ertek();
}

NagyRacEredmeny csonkit(const NagyRac& a, std::nothrow_t)
{
    const auto [n, d] = pozitivNevezovel(a);
    return NagyRac::Egeszbol(NagyEgesz(n / d));
}

NagyRac kerekit(const NagyRac& a)
{
    return kerekit(a, std::nothrow).Ertek();
}

NagyRacEredmeny kerekit(const NagyRac& a, std::nothrow_t)
{
    // |n|/d rounded half up is floor((2|n| + d) / 2d), then the sign.
    const auto [n, d] = pozitivNevezovel(a);
    NagyEgesz m = (2 * bmp::abs(n) + d) / (2 * d);
    if (n.sign() < 0) {
        m = -m;
    }
    return NagyRac::Egeszbol(std::move(m));
}
