#include "NagyRac.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <numeric>
#include <ostream>
#include <type_traits>
#include <utility>

#if !defined(RACSZAMOLO_GMP)
#include <boost/multiprecision/integer.hpp>  // msb of a limb
#endif

namespace bmp = boost::multiprecision;

namespace {

// 2^kBitHatar < 10^20000 < 2^(kBitHatar + 1): a magnitude of at most
// kBitHatar bits is within the cap, one of kBitHatar + 2 bits or more past
// it, and one of kBitHatar + 1 bits is compared with 10^20000 itself.
constexpr std::uint64_t kBitHatar = 66438;
static_assert(NagyRac::kJegyHatar == 20000, "kBitHatar is floor(20000 * log2(10))");

const NagyEgesz& tizAKorlatra()
{
    static const NagyEgesz t = bmp::pow(NagyEgesz(10), static_cast<unsigned>(NagyRac::kJegyHatar));
    return t;
}

// The number of bits of |x|, 0 for 0, without forming |x|.
std::uint64_t bitek(const NagyEgesz& x)
{
    if (x.is_zero()) {
        return 0;
    }
#if defined(RACSZAMOLO_GMP)
    return mpz_sizeinbase(x.backend().data(), 2);
#else
    // The magnitude's limbs, lowest first; the top one is not 0.
    const auto& b = x.backend();
    return std::uint64_t{b.size() - 1} * NagyEgesz::backend_type::limb_bits + bmp::msb(b.limbs()[b.size() - 1]) + 1;
#endif
}

// x in a machine word, when |x| < 2^63: the parts of most values, which
// the arithmetic below keeps out of the multiprecision code.
bool szoban(const NagyEgesz& x, std::int64_t& v)
{
    if (bitek(x) > 63) {
        return false;
    }
    v = x.convert_to<std::int64_t>();
    return true;
}

// r = a * b and r = a + b, false where the result does not fit.
bool szoroz(std::int64_t a, std::int64_t b, std::int64_t& r)
{
#if defined(__GNUC__)
    return !__builtin_mul_overflow(a, b, &r);
#else
    constexpr std::int64_t m = std::numeric_limits<std::int64_t>::max();
    const std::uint64_t ua = a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
    const std::uint64_t ub = b < 0 ? 0 - static_cast<std::uint64_t>(b) : static_cast<std::uint64_t>(b);
    if (ua != 0 && ub > static_cast<std::uint64_t>(m) / ua) {
        return false;  // also refuses -2^63 itself, which only costs the long way
    }
    r = a * b;
    return true;
#endif
}

bool osszead(std::int64_t a, std::int64_t b, std::int64_t& r)
{
#if defined(__GNUC__)
    return !__builtin_add_overflow(a, b, &r);
#else
    constexpr std::int64_t m = std::numeric_limits<std::int64_t>::max();
    if ((b > 0 && a > m - b) || (b < 0 && a < -m - 1 - b)) {
        return false;
    }
    r = a + b;
    return true;
#endif
}

// Appends x in decimal.
void szambol(std::string& s, std::int64_t x)
{
    char b[24];
    const auto e = std::to_chars(b, b + sizeof b, x);
    s.append(b, e.ptr);
}

void szambol(std::string& s, const NagyEgesz& x)
{
    s += x.str();
}

// The positive divisor Rac's rules reduce n/d by: gcd(|n|, |d|), or 1 when
// n is 0.
NagyEgesz oszto(const NagyEgesz& n, const NagyEgesz& d)
{
    return n.is_zero() ? NagyEgesz(1) : nagyrac::lnko(n, d);
}

// The raw result of a op b, n/d, as Rac forms it from the stored parts.
void nyersReszek(char op, const NagyRac& a, const NagyRac& b, NagyEgesz& n, NagyEgesz& d)
{
    const NagyRac::Reszek ar(a);
    const NagyRac::Reszek br(b);
    const NagyEgesz& x = ar.Szamlalo();
    const NagyEgesz& y = ar.Nevezo();
    const NagyEgesz& u = br.Szamlalo();
    const NagyEgesz& v = br.Nevezo();
    switch (op) {
    case '+':
        n = x * v + u * y;
        d = y * v;
        break;
    case '-':
        n = x * v - u * y;
        d = y * v;
        break;
    case '*':
        n = x * u;
        d = y * v;
        break;
    default:  // '/'
        n = x * v;
        d = y * u;
        break;
    }
}

constexpr std::int64_t kLegkisebb = std::numeric_limits<std::int64_t>::min();

}  // namespace

namespace nagyrac {

// cpp_int's gcd takes time with the longer one's length, so one Euclidean
// step goes first: where one is far shorter, the rest is on numbers no
// longer than it. GMP's gcd does that step itself.
NagyEgesz lnko(const NagyEgesz& a, const NagyEgesz& b)
{
#if defined(RACSZAMOLO_GMP)
    return bmp::gcd(a, b);
#else
    if (a.is_zero() || b.is_zero()) {
        return bmp::abs(a) + bmp::abs(b);
    }
    if (bitek(a) < bitek(b)) {
        return bmp::gcd(a, NagyEgesz(b % a));
    }
    return bmp::gcd(b, NagyEgesz(a % b));
#endif
}

void egyszerusit(NagyEgesz& n, NagyEgesz& d)
{
    const NagyEgesz g = oszto(n, d);
    if (g != 1) {
        n /= g;
        d /= g;
    }
}

}  // namespace nagyrac

bool NagyRac::Resz::Szoban(std::int64_t& v) const noexcept
{
    if (!nagy) {
        v = szo;
        return true;
    }
    return szoban(*nagy, v);
}

void NagyRac::Resz::Szovegbe(std::string& s) const
{
    if (nagy) {
        szambol(s, *nagy);
    } else {
        szambol(s, szo);
    }
}

std::ostream& operator<<(std::ostream& ki, NagyRac::Resz r)
{
    std::string s;
    r.Szovegbe(s);
    return ki << s;
}

NagyRac::NagyRac(const Rac& r) : szoSzamlalo(r.Szamlalo()), szoNevezo(r.Nevezo())
{
    relativPrim = nagyrac::lnko(r.Szamlalo(), r.Nevezo()) == 1;
}

NagyRac::NagyRac(std::int64_t n)
{
    if (n == kLegkisebb) {
        Tarol(NagyEgesz(n), NagyEgesz(1));  // -2^63 is kept as a multiprecision part
    } else {
        szoSzamlalo = n;
    }
}

NagyRac::NagyRac(std::int64_t p, std::int64_t q) : NagyRac(Reszekbol(p, q).Ertek())
{
}

NagyRac::NagyRac(NagyEgesz n) : NagyRac(Egeszbol(std::move(n)).Ertek())
{
}

NagyRac::NagyRac(NagyEgesz p, NagyEgesz q) : NagyRac(Reszekbol(std::move(p), std::move(q)).Ertek())
{
}

NagyRacEredmeny NagyRac::Reszekbol(std::int64_t p, std::int64_t q)
{
    if (q == 0) {
        return NullaNevezo;
    }
    NagyRac r;
    r.relativPrim = nagyrac::lnko(p, q) == 1;
    if (p == kLegkisebb || q == kLegkisebb) {
        r.Tarol(NagyEgesz(p), NagyEgesz(q));
    } else {
        r.szoSzamlalo = p;
        r.szoNevezo = q;
    }
    return r;
}

NagyRacEredmeny NagyRac::Egeszbol(NagyEgesz n)
{
    if (TulHosszuE(n)) {
        return TulHosszu;
    }
    NagyRac r;
    r.Tarol(std::move(n), NagyEgesz(1));
    return r;
}

NagyRacEredmeny NagyRac::Reszekbol(NagyEgesz p, NagyEgesz q)
{
    if (q.is_zero()) {
        return NullaNevezo;
    }
    if (TulHosszuE(p) || TulHosszuE(q)) {
        return TulHosszu;
    }
    NagyRac r;
    r.relativPrim = nagyrac::lnko(p, q) == 1;
    r.Tarol(std::move(p), std::move(q));
    return r;
}

NagyRac::NagyRac(Resz n)
{
    if (n.nagy) {
        Tarol(*n.nagy, NagyEgesz(1));  // a part is within the cap
    } else {
        szoSzamlalo = n.szo;  // above -2^63, as every word part is
    }
}

void NagyRac::Tarol(NagyEgesz n, NagyEgesz d)
{
    if (szoban(n, szoSzamlalo) && szoban(d, szoNevezo)) {
        nagy.reset();
        return;
    }
    szoSzamlalo = 0;
    szoNevezo = 1;
    nagy = std::make_shared<const Nagy>(Nagy{std::move(n), std::move(d)});
}

bool NagyRac::TulHosszuE(const NagyEgesz& x)
{
    const std::uint64_t b = bitek(x);
    if (b <= kBitHatar) {
        return false;
    }
    return b > kBitHatar + 1 || bmp::abs(x) >= tizAKorlatra();
}

NagyRacEredmeny NagyRac::Egyszerusitettbol(NagyEgesz n, NagyEgesz d)
{
    if (TulHosszuE(n) || TulHosszuE(d)) {
        return TulHosszu;
    }
    NagyRac r;
    r.relativPrim = !n.is_zero() || d == 1 || d == -1;
    r.Tarol(std::move(n), std::move(d));
    return r;
}

NagyNyers nyersEredmeny(char op, const NagyRac& a, const NagyRac& b)
{
    NagyNyers e;
    nyersReszek(op, a, b, e.n, e.d);
    e.lnko = oszto(e.n, e.d);
    return e;
}

// a op b in machine words, as nyersEredmeny forms and reduces it; false
// where a part or an intermediate does not fit in a word.
template <char op>
bool NagyRac::KicsiMuvelet(const NagyRac& a, const NagyRac& b, NagyRac& e)
{
    if (a.nagy || b.nagy) {
        return false;
    }
    const std::int64_t x = a.szoSzamlalo, y = a.szoNevezo, u = b.szoSzamlalo, v = b.szoNevezo;
    std::int64_t n, d;
    switch (op) {
    case '+':
    case '-': {
        std::int64_t xv, uy;
        if (!szoroz(x, v, xv) || !szoroz(op == '+' ? u : -u, y, uy) || !osszead(xv, uy, n)) {
            return false;
        }
        if (!szoroz(y, v, d)) {
            return false;
        }
        break;
    }
    case '*':
        if (!szoroz(x, u, n) || !szoroz(y, v, d)) {
            return false;
        }
        break;
    default:  // '/'
        if (!szoroz(x, v, n) || !szoroz(y, u, d)) {
            return false;
        }
        break;
    }
    nagyrac::egyszerusit(n, d);
    if (n == kLegkisebb || d == kLegkisebb) {
        return false;  // -2^63 is kept as a multiprecision part: the long way makes the same
    }
    e.szoSzamlalo = n;
    e.szoNevezo = d;
    e.relativPrim = n != 0 || d == 1 || d == -1;
    return true;
}

template <char op, class E>
E NagyRac::Muvelet(const NagyRac& a, const NagyRac& b)
{
    constexpr bool dobo = std::is_same_v<E, NagyRac>;
    if (op == '/' && b.Elojel() == 0) {
        if constexpr (dobo) {
            throw NullaNevezo;
        } else {
            return NullaNevezo;
        }
    }
    NagyRac gyors;
    if (KicsiMuvelet<op>(a, b, gyors)) {
        return gyors;
    }
    if constexpr (dobo) {
        return NagyMuvelet(op, a, b).Ertek();
    } else {
        return NagyMuvelet(op, a, b);
    }
}

NagyRacEredmeny NagyRac::NagyMuvelet(char op, const NagyRac& a, const NagyRac& b)
{
    // The shorter way pays where the numbers span several machine words;
    // for small ones the raw parts take fewer steps.
    NagyRacEredmeny r;
    if (a.relativPrim && b.relativPrim && bitek(Reszek(a).Nevezo()) + bitek(Reszek(b).Nevezo()) > 128) {
        r = PrimMuvelet(op, a, b);
    } else {
        NagyEgesz n;
        NagyEgesz d;
        nyersReszek(op, a, b, n, d);
        nagyrac::egyszerusit(n, d);
        r = Egyszerusitettbol(std::move(n), std::move(d));
    }
    if (r) {
        megallas::Ellenoriz();  // after the multiprecision work: memory may have run out in it
    }
    return r;
}

// With x/y and u/v each in lowest terms, the reduced raw result has the
// lowest terms of the value as its magnitude, whatever way they are reached,
// and the raw signs; divisors are positive, so dividing by them keeps the
// signs. A zero keeps the raw denominator, formed as the raw product.
NagyRacEredmeny NagyRac::PrimMuvelet(char op, const NagyRac& a, const NagyRac& b)
{
    const Reszek ar(a);
    const Reszek br(b);
    const NagyEgesz& x = ar.Szamlalo();
    const NagyEgesz& y = ar.Nevezo();
    const NagyEgesz& u = br.Szamlalo();
    const NagyEgesz& v = br.Nevezo();
    if (op == '+' || op == '-') {
        // x/y +- u/v = (x*(v/g) +- u*(y/g)) / (y*(v/g)) with g = gcd(y, v);
        // what t and the denominator share divides g.
        const NagyEgesz g = nagyrac::lnko(y, v);
        if (g == 1) {
            NagyEgesz t = op == '+' ? NagyEgesz(x * v + u * y) : NagyEgesz(x * v - u * y);
            return Egyszerusitettbol(std::move(t), y * v);
        }
        const NagyEgesz yg = y / g;
        const NagyEgesz vg = v / g;
        const NagyEgesz t = op == '+' ? NagyEgesz(x * vg + u * yg) : NagyEgesz(x * vg - u * yg);
        if (t.is_zero()) {
            return Egyszerusitettbol(NagyEgesz(0), y * v);
        }
        const NagyEgesz g2 = nagyrac::lnko(t, g);
        return Egyszerusitettbol(t / g2, yg * (v / g2));
    }
    // x/y * u/v = (x*u)/(y*v), and x/y / u/v = (x*v)/(y*u): each numerator
    // factor shares divisors only with the other's denominator.
    const NagyEgesz& p = x;
    const NagyEgesz& q = op == '*' ? u : v;  // the numerator's factors
    const NagyEgesz& r = y;
    const NagyEgesz& s = op == '*' ? v : u;  // the denominator's factors
    if (p.is_zero() || q.is_zero()) {
        return Egyszerusitettbol(NagyEgesz(0), r * s);
    }
    const NagyEgesz g1 = nagyrac::lnko(p, s);
    const NagyEgesz g2 = nagyrac::lnko(q, r);
    return Egyszerusitettbol((p / g1) * (q / g2), (r / g2) * (s / g1));
}

NagyRac NagyRac::operator+(const NagyRac& a) const
{
    return Muvelet<'+', NagyRac>(*this, a);
}

NagyRac NagyRac::operator-(const NagyRac& a) const
{
    return Muvelet<'-', NagyRac>(*this, a);
}

NagyRac NagyRac::operator*(const NagyRac& a) const
{
    return Muvelet<'*', NagyRac>(*this, a);
}

NagyRac NagyRac::operator/(const NagyRac& a) const
{
    return Muvelet<'/', NagyRac>(*this, a);
}

NagyRac NagyRac::operator-() const
{
    return NagyRac() - *this;
}

NagyRacEredmeny NagyRac::Osszeg(const NagyRac& a) const
{
    return Muvelet<'+', NagyRacEredmeny>(*this, a);
}

NagyRacEredmeny NagyRac::Kulonbseg(const NagyRac& a) const
{
    return Muvelet<'-', NagyRacEredmeny>(*this, a);
}

NagyRacEredmeny NagyRac::Szorzat(const NagyRac& a) const
{
    return Muvelet<'*', NagyRacEredmeny>(*this, a);
}

NagyRacEredmeny NagyRac::Hanyados(const NagyRac& a) const
{
    return Muvelet<'/', NagyRacEredmeny>(*this, a);
}

NagyRacEredmeny NagyRac::Ellentett() const
{
    return NagyRac().Kulonbseg(*this);
}

std::string NagyRac::Szoveg() const
{
    std::string s = "(";
    if (nagy) {
        szambol(s, nagy->szamlalo);
        s += '/';
        szambol(s, nagy->nevezo);
    } else {
        szambol(s, szoSzamlalo);
        s += '/';
        szambol(s, szoNevezo);
    }
    s += ')';
    return s;
}

NagyRac hatvany(const NagyRac& a, const NagyEgesz& k)
{
    return hatvany(a, k, std::nothrow).Ertek();
}

NagyRacEredmeny hatvany(const NagyRac& a, const NagyEgesz& k, std::nothrow_t)
{
    if (k.is_zero()) {
        return NagyRac(NagyEgesz(1), NagyEgesz(1));
    }
    const NagyEgesz kAbs = bmp::abs(k);
    NagyRac p;
    if (kAbs == 1) {
        p = a;
    } else {
        // For k >= 2 the product is (p/g)^k / (q/g)^k with g = gcd(|p|, |q|)
        // (1 when p is 0, whose products are not reduced), each part with
        // its raw sign to the k-th power. Each part's size is known from its
        // bits before it is formed.
        const NagyRac::Reszek ar(a);
        NagyEgesz alapok[2] = {ar.Szamlalo(), ar.Nevezo()};
        nagyrac::egyszerusit(alapok[0], alapok[1]);
        NagyEgesz reszek[2];
        for (int i = 0; i < 2; ++i) {
            const NagyEgesz alap = bmp::abs(alapok[i]);
            if (alap <= 1) {
                reszek[i] = alap;  // 0 or 1 to any power
            } else {
                // alap^k has at least k * (bits - 1) + 1 bits and at most k * bits.
                const NagyEgesz b = bitek(alap);
                if (kAbs * (b - 1) > kBitHatar) {
                    return NagyRac::TulHosszu;
                }
                reszek[i] = bmp::pow(alap, static_cast<unsigned>(kAbs));  // k < kBitHatar here
            }
            const bool paratlan = bmp::bit_test(kAbs, 0);
            if (paratlan && alapok[i].sign() < 0) {
                reszek[i] = -reszek[i];
            }
        }
        NagyRacEredmeny e = NagyRac::Egyszerusitettbol(std::move(reszek[0]), std::move(reszek[1]));
        if (!e) {
            return e;  // the failure before a stop, as the line reports it
        }
        megallas::Ellenoriz();
        p = std::move(*e);
    }
    if (k.sign() < 0) {
        return NagyRac(NagyEgesz(1), NagyEgesz(1)).Hanyados(p);
    }
    return p;
}
