#include "Rac.h"

#include "RacBelso.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ios>
#include <iostream>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

using std::int32_t;
using std::int64_t;
using std::uint32_t;
using std::uint64_t;

using rac_belso::Elojeles;
using rac_belso::magnitudo;
using rac_belso::Nyers;
using rac_belso::nullak;
using rac_belso::szukit;

// gcd of a and b, both in 1 .. 2^(N-1) for the N bits of T, by the binary
// method, which needs no division. Once the factors of two are out, both
// values are odd and so at most 2^(N-1) - 1 (2^(N-1) itself shifts down to
// 1), and their difference is exact in the signed type. Each pass uses that
// difference three ways (its trailing zeros, its absolute value, its sign for
// the minimum), which compilers turn into conditional moves rather than
// unpredictable branches.
template <class T>
T binarisLnko(T a, T b) noexcept
{
    using S = std::make_signed_t<T>;
    const int kozos = nullak(a | b);  // the power of two that both share
    a >>= nullak(a);
    b >>= nullak(b);
    while (a != b) {
        const S kulonbseg = static_cast<S>(a) - static_cast<S>(b);  // even, not 0
        const int lepes = nullak(static_cast<T>(kulonbseg));        // as many as |a - b| has
        b = std::min(a, b);
        a = static_cast<T>(kulonbseg < 0 ? -kulonbseg : kulonbseg) >> lepes;
    }
    return a << kozos;
}

// n/c and d/c, c the gcd of the magnitudes n and d; both as they are when
// either is 0.
std::pair<uint32_t, uint32_t> lnkovalOsztva(uint32_t n, uint32_t d) noexcept
{
    if (n == 0 || d == 0) {
        return {n, d};
    }
    const uint32_t c = binarisLnko(n, d);
    return {n / c, d / c};
}

// Both magnitudes of a raw result are at most 2^31: the usual case, small
// operands, where 32-bit gcd and division are cheaper.
constexpr bool kicsi(Elojeles n, Elojeles d) noexcept
{
    constexpr uint64_t hatar = uint64_t{1} << 31;
    return n.abs <= hatar && d.abs <= hatar;
}

// The divisor of the raw result n/d, as rac_belso::oszto gives it to others;
// here in the unnamed namespace, so that it is inlined in a
// position-independent build too. The parts go by value, in registers.
uint64_t osztoja(Elojeles n, Elojeles d) noexcept
{
    if (n.abs == 0 || d.abs == 0) {
        return 1;
    }
    if (kicsi(n, d)) {
        return binarisLnko(static_cast<uint32_t>(n.abs), static_cast<uint32_t>(d.abs));
    }
    return binarisLnko(n.abs, d.abs);
}

// Reduces the raw result n/d by its divisor. The divisor is positive, so
// both raw signs are kept; a zero part makes it 1, which leaves 0/d with its
// raw denominator.
std::pair<int32_t, int32_t> egyszerusit(Elojeles n, Elojeles d)
{
    if (n.abs == 0 || d.abs == 0) {
        return {szukit(n), szukit(d)};
    }
    const uint64_t c = osztoja(n, d);
    if (kicsi(n, d)) {
        const auto c32 = static_cast<uint32_t>(c);
        return {szukit({n.negativ, static_cast<uint32_t>(n.abs) / c32}),
                szukit({d.negativ, static_cast<uint32_t>(d.abs) / c32})};
    }
    return {szukit({n.negativ, n.abs / c}), szukit({d.negativ, d.abs / c})};
}

}  // namespace

Rac::Rac(int32_t p, int32_t q)
{
    if (q == 0) {
        throw NullaNevezo;
    }
    szamlalo = p;
    nevezo = q;
}

void Rac::Kiir() const
{
    char puffer[kSzovegHossz + 1];
    char* veg = Szovegbe(puffer);
    *veg++ = '\n';
    std::cout.write(puffer, veg - puffer);  // unformatted: no width, flags or locale
}

char* Rac::Szovegbe(char* p) const noexcept
{
    *p++ = '(';
    p = std::to_chars(p, p + 11, szamlalo).ptr;
    *p++ = '/';
    p = std::to_chars(p, p + 11, nevezo).ptr;
    *p++ = ')';
    return p;
}

Rac Rac::operator+(Rac a) const
{
    const Nyers r = rac_belso::nyersOsszeg(*this, a);
    return Reszekbol(egyszerusit(r.szamlalo, r.nevezo));
}

Rac Rac::operator-(Rac a) const
{
    const Nyers r = rac_belso::nyersKulonbseg(*this, a);
    return Reszekbol(egyszerusit(r.szamlalo, r.nevezo));
}

Rac Rac::operator*(Rac a) const
{
    const Nyers r = rac_belso::nyersSzorzat(*this, a);
    return Reszekbol(egyszerusit(r.szamlalo, r.nevezo));
}

Rac Rac::operator/(Rac a) const
{
    if (a.szamlalo == 0) {
        throw NullaNevezo;
    }
    const Nyers r = rac_belso::nyersHanyados(*this, a);
    return Reszekbol(egyszerusit(r.szamlalo, r.nevezo));
}

Rac Rac::operator-() const
{
    const Nyers r = rac_belso::nyersEllentett(*this);
    return Reszekbol(egyszerusit(r.szamlalo, r.nevezo));
}

uint64_t rac_belso::oszto(const Nyers& r) noexcept
{
    return osztoja(r.szamlalo, r.nevezo);
}

int32_t lnko(int32_t a, int32_t b)
{
    if (a == 0 || b == 0) {
        return 1;
    }
    // Both magnitudes fit in uint32_t, so the gcd does too; only 2^31 itself
    // (from two arguments of -2147483648) is left without an int32_t.
    return szukit({false, binarisLnko(magnitudo(a), magnitudo(b))});
}

namespace {

// x^m for m >= 2, or nothing once it passes 2^31, beyond which no part fits
// with either sign. At most 31 passes for x >= 2.
std::optional<uint64_t> magnitudoHatvany(uint32_t x, uint32_t m) noexcept
{
    if (x <= 1) {
        return x;
    }
    uint64_t r = 1;
    for (; m > 0; --m) {
        r *= x;
        if (r > uint64_t{1} << 31) {
            return std::nullopt;
        }
    }
    return r;
}

// a^m for m >= 1 as the left-to-right product gives it. With a = p/q and g the
// gcd of |p| and |q|, the k-th product is (p/g)^k / (q/g)^k with the raw signs
// of p^k and q^k: the partial products grow, so the product throws exactly
// when the last one has no 32-bit form. A zero numerator is reduced by 1 at
// each step, leaving 0 / q^m.
Rac pozitivHatvany(Rac a, uint32_t m)
{
    if (m == 1) {
        return a;
    }
    const auto [p, q] = lnkovalOsztva(magnitudo(a.Szamlalo()), magnitudo(a.Nevezo()));
    const std::optional<uint64_t> n = magnitudoHatvany(p, m);
    const std::optional<uint64_t> d = magnitudoHatvany(q, m);
    if (!n || !d) {
        throw Rac::Tulcsordulas;
    }
    const bool paratlan = (m & 1u) != 0;
    return Rac(szukit({paratlan && a.Szamlalo() < 0, *n}), szukit({paratlan && a.Nevezo() < 0, *d}));
}

}  // namespace

Rac hatvany(Rac a, int32_t n)
{
    if (n == 0) {
        return Rac(1, 1);
    }
    if (n < 0) {
        // -n in unsigned arithmetic, 2^31 included.
        return Rac(1, 1) / pozitivHatvany(a, 0u - static_cast<uint32_t>(n));
    }
    return pozitivHatvany(a, static_cast<uint32_t>(n));
}

// Each computes the whole result before it assigns, so a throw leaves *this alone.
Rac& Rac::operator+=(Rac a)
{
    return *this = *this + a;
}

Rac& Rac::operator-=(Rac a)
{
    return *this = *this - a;
}

Rac& Rac::operator*=(Rac a)
{
    return *this = *this * a;
}

Rac& Rac::operator/=(Rac a)
{
    return *this = *this / a;
}

Rac& Rac::operator++()
{
    return *this += Rac(1, 1);
}

Rac& Rac::operator--()
{
    return *this -= Rac(1, 1);
}

Rac Rac::operator++(int)
{
    const Rac regi = *this;
    *this += Rac(1, 1);
    return regi;
}

Rac Rac::operator--(int)
{
    const Rac regi = *this;
    *this -= Rac(1, 1);
    return regi;
}

// The sign goes to the numerator and the gcd comes out of both magnitudes,
// which fit in 32 bits unsigned.
Rac Rac::Egyszerusitett() const
{
    if (szamlalo == 0) {
        return Rac();
    }
    // A zero denominator (only a derived class can store one) stays.
    const auto [n, d] = lnkovalOsztva(magnitudo(szamlalo), magnitudo(nevezo));
    return Reszekbol({szukit({(szamlalo < 0) != (nevezo < 0), n}), szukit({false, d})});
}

// The quotient is formed in integers and rounded once, by the final
// conversion: a floating-point division would be rounded twice where it is
// carried out in extended precision (x87). Zero gives +0.0 whatever the sign
// of the denominator.
Rac::operator double() const noexcept
{
    if (szamlalo == 0) {
        return 0.0;
    }
    if (nevezo == 0) {  // only a derived class can store one
        return (szamlalo < 0 ? -1 : 1) * std::numeric_limits<double>::infinity();
    }
    uint64_t a = magnitudo(szamlalo);  // 1 .. 2^31
    uint64_t b = magnitudo(nevezo);
    // Scale to b <= a < 2b, so that a/b is in [1, 2) times 2^kitevo; a stays
    // below 2^32.
    int kitevo = 0;
    for (; a < b; a <<= 1) {
        --kitevo;
    }
    for (; a >= 2 * b; b <<= 1) {
        ++kitevo;
    }
    // floor(a/b * 2^62) in two steps of 31 bits, each exact in 64 bits.
    const uint64_t t = a << 31;
    const uint64_t r = (t % b) << 31;
    uint64_t m = (t / b) << 31 | r / b;
    // A remainder is a sticky bit far below the 53 bits kept, so the single
    // rounding of m to double is the rounding of the exact quotient.
    m |= static_cast<uint64_t>(r % b != 0);
    const double ertek = std::ldexp(static_cast<double>(static_cast<int64_t>(m)), kitevo - 62);
    return (szamlalo < 0) != (nevezo < 0) ? -ertek : ertek;
}

std::ostream& operator<<(std::ostream& ki, const Rac& r)
{
    char puffer[Rac::kSzovegHossz];
    const char* veg = r.Szovegbe(puffer);
    // A string's formatted output applies width, fill and adjustment to the
    // whole text and resets the width, and nothing else.
    return ki << std::string_view(puffer, static_cast<std::size_t>(veg - puffer));
}

namespace {

// Reads one value's text straight from a stream buffer, one byte of lookahead
// at a time, so nothing past the value is consumed.
class Olvaso {
public:
    explicit Olvaso(std::streambuf& b) : puffer(b) {}

    bool Elfogyott() const { return vege; }

    // Consumes c if it comes next.
    bool Atlep(char c)
    {
        if (Kovetkezo() != static_cast<unsigned char>(c)) {
            return false;
        }
        puffer.sbumpc();
        return true;
    }

    // An optional '-' and one or more decimal digits. All the digits are
    // consumed; false when there are none or the value has no 32-bit form.
    bool Egesz(int32_t& ki)
    {
        const bool negativ = Atlep('-');
        rac_belso::Szamjegyek jegyek;
        int db = 0;
        for (int c = Kovetkezo(); c >= '0' && c <= '9'; c = Kovetkezo()) {
            jegyek.Hozzaad(static_cast<unsigned>(c - '0'));
            ++db;
            puffer.sbumpc();
        }
        const std::optional<int32_t> ertek = jegyek.Int32(negativ);
        if (db == 0 || !ertek) {
            return false;
        }
        ki = *ertek;
        return true;
    }

private:
    // The next byte as 0 .. 255 without consuming it, or -1 at the end.
    int Kovetkezo()
    {
        using Tr = std::streambuf::traits_type;
        const Tr::int_type c = puffer.sgetc();
        if (Tr::eq_int_type(c, Tr::eof())) {
            vege = true;
            return -1;
        }
        return static_cast<unsigned char>(Tr::to_char_type(c));
    }

    std::streambuf& puffer;
    bool vege = false;
};

}  // namespace

std::istream& operator>>(std::istream& be, Rac& r)
{
    const std::istream::sentry ors(be);  // skips white space when skipws is set
    if (!ors) {
        return be;
    }
    std::ios_base::iostate allapot = std::ios_base::goodbit;
    try {
        Olvaso olvaso(*be.rdbuf());
        const bool zarojel = olvaso.Atlep('(');
        int32_t p = 0;
        int32_t q = 1;
        bool jo = olvaso.Egesz(p);
        if (jo && zarojel) {
            jo = olvaso.Atlep('/') && olvaso.Egesz(q) && olvaso.Atlep(')');
        } else if (jo && olvaso.Atlep('/')) {
            jo = olvaso.Egesz(q);
        }
        if (jo && q != 0) {
            r = Rac(p, q);
        } else {
            allapot |= std::ios_base::failbit;
        }
        if (olvaso.Elfogyott()) {
            allapot |= std::ios_base::eofbit;
        }
    } catch (...) {
        // As the standard extractors do: a throwing buffer sets badbit, and
        // the exception goes on only if the caller asked for badbit ones.
        try {
            be.setstate(std::ios_base::badbit);
        } catch (const std::ios_base::failure&) {
        }
        if ((be.exceptions() & std::ios_base::badbit) != 0) {
            throw;
        }
        return be;
    }
    be.setstate(allapot);
    return be;
}

std::size_t std::hash<Rac>::operator()(const Rac& r) const noexcept
{
    // Lowest terms: magnitudes and one sign; every zero is 0/1.
    auto [n, d] = lnkovalOsztva(magnitudo(r.Szamlalo()), magnitudo(r.Nevezo()));
    bool negativ = (r.Szamlalo() < 0) != (r.Nevezo() < 0);
    if (n == 0) {
        d = 1;
        negativ = false;
    }
    // Both magnitudes fit in 32 bits (2^31 included); splitmix64's finaliser
    // spreads them over the whole word.
    uint64_t k = (uint64_t{n} << 32 | d) ^ (negativ ? 0x9e3779b97f4a7c15u : 0u);
    k = (k ^ (k >> 30)) * 0xbf58476d1ce4e5b9u;
    k = (k ^ (k >> 27)) * 0x94d049bb133111ebu;
    return static_cast<std::size_t>(k ^ (k >> 31));
}
