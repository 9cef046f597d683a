#include "Rac.h"

#include "RacBelso.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <iostream>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <system_error>

// Whether this library is built with exceptions: Rac::Dob throws then, and
// otherwise writes the text and aborts.
#if defined(__cpp_exceptions) || defined(__EXCEPTIONS) || defined(_CPPUNWIND)
#define RAC_KIVETELEKKEL 1
#else
#define RAC_KIVETELEKKEL 0
#endif

namespace {

using std::int32_t;
using std::int64_t;
using std::uint32_t;
using std::uint64_t;

using rac_belso::Elojeles;
using rac_belso::magnitudo;
using rac_belso::Nyers;
using rac_belso::int32Alak;
using rac_belso::elojelesen;
using rac_belso::fer32;
using rac_belso::tarolva;
using rac_belso::binarisLnko;
using rac_belso::lnko32;
using rac_belso::lnkovalOsztva;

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
// raw denominator. Tulcsordulas where a reduced part has no 32-bit form.
inline RacEredmeny<> egyszerusit(Elojeles n, Elojeles d) noexcept
{
    uint64_t p = n.abs;
    uint64_t q = d.abs;
    if (p != 0 && q != 0) {
        if (kicsi(n, d)) {
            const uint32_t c = binarisLnko(static_cast<uint32_t>(p), static_cast<uint32_t>(q));
            p = static_cast<uint32_t>(p) / c;
            q = static_cast<uint32_t>(q) / c;
        } else {
            const uint64_t c = binarisLnko(p, q);
            p /= c;
            q /= c;
        }
    }
    if (!fer32(n.negativ, p) || !fer32(d.negativ, q)) {
        return Rac::Tulcsordulas;
    }
    return tarolva(elojelesen(n.negativ, p), elojelesen(d.negativ, q));
}

// The operators' one implementation, reporting: the throwing forms take the
// value out with Ertek(), the reporting ones return it as it is.
RacEredmeny<> osszeg(Rac a, Rac b) noexcept
{
    const Nyers r = rac_belso::nyersOsszeg(a, b);
    return egyszerusit(r.szamlalo, r.nevezo);
}

RacEredmeny<> kulonbseg(Rac a, Rac b) noexcept
{
    const Nyers r = rac_belso::nyersKulonbseg(a, b);
    return egyszerusit(r.szamlalo, r.nevezo);
}

RacEredmeny<> szorzat(Rac a, Rac b) noexcept
{
    const Nyers r = rac_belso::nyersSzorzat(a, b);
    return egyszerusit(r.szamlalo, r.nevezo);
}

RacEredmeny<> hanyados(Rac a, Rac b) noexcept
{
    if (b.Szamlalo() == 0) {
        return Rac::NullaNevezo;
    }
    const Nyers r = rac_belso::nyersHanyados(a, b);
    return egyszerusit(r.szamlalo, r.nevezo);
}

RacEredmeny<> ellentett(Rac a) noexcept
{
    const Nyers r = rac_belso::nyersEllentett(a);
    return egyszerusit(r.szamlalo, r.nevezo);
}

// A compound assignment's counterpart: e's value stored in r, if it has one.
RacEredmeny<> beallit(Rac& r, RacEredmeny<> e) noexcept
{
    if (e) {
        r = *e;
    }
    return e;
}

// "(n/d)" written from p on, where there is room for Rac::kSzovegHossz bytes.
char* szovegkent(char* p, Rac r) noexcept
{
    *p++ = '(';
    p = std::to_chars(p, p + 11, r.Szamlalo()).ptr;
    *p++ = '/';
    p = std::to_chars(p, p + 11, r.Nevezo()).ptr;
    *p++ = ')';
    return p;
}

}  // namespace

void Rac::Dob(Kivetel k)
{
#if RAC_KIVETELEKKEL
    throw k;
#else
    // One write, so that the line is not split among other writers.
    char sor[64] = "rac: ";
    std::strncat(sor, kivetelSzoveg(k), sizeof sor - std::strlen(sor) - 2);
    std::strcat(sor, "\n");
    std::fwrite(sor, 1, std::strlen(sor), stderr);
    std::abort();
#endif
}

Rac::Rac(int32_t p, int32_t q) : Rac(Reszekbol(p, q).Ertek())
{
}

void Rac::Kiir() const
{
    char puffer[kSzovegHossz + 1];
    char* veg = szovegkent(puffer, *this);
    *veg++ = '\n';
    std::cout.write(puffer, veg - puffer);  // unformatted: no width, flags or locale
}

// to_chars where the room is known to be enough.
char* Rac::Szovegbe(char* p) const noexcept
{
    return szovegkent(p, *this);
}

std::to_chars_result to_chars(char* first, char* last, const Rac& r) noexcept
{
    if (last - first >= static_cast<std::ptrdiff_t>(Rac::kSzovegHossz)) {
        return {szovegkent(first, r), std::errc()};
    }
    char puffer[Rac::kSzovegHossz];
    const char* veg = szovegkent(puffer, r);
    const std::ptrdiff_t hossz = veg - puffer;
    if (hossz > last - first) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, puffer, static_cast<std::size_t>(hossz));
    return {first + hossz, std::errc()};
}

Rac Rac::operator+(Rac a) const
{
    return osszeg(*this, a).Ertek();
}

Rac Rac::operator-(Rac a) const
{
    return kulonbseg(*this, a).Ertek();
}

Rac Rac::operator*(Rac a) const
{
    return szorzat(*this, a).Ertek();
}

Rac Rac::operator/(Rac a) const
{
    return hanyados(*this, a).Ertek();
}

Rac Rac::operator-() const
{
    return ellentett(*this).Ertek();
}

RacEredmeny<> Rac::Osszeg(Rac a) const noexcept
{
    return osszeg(*this, a);
}

RacEredmeny<> Rac::Kulonbseg(Rac a) const noexcept
{
    return kulonbseg(*this, a);
}

RacEredmeny<> Rac::Szorzat(Rac a) const noexcept
{
    return szorzat(*this, a);
}

RacEredmeny<> Rac::Hanyados(Rac a) const noexcept
{
    return hanyados(*this, a);
}

RacEredmeny<> Rac::Ellentett() const noexcept
{
    return ellentett(*this);
}

uint64_t rac_belso::oszto(const Nyers& r) noexcept
{
    return osztoja(r.szamlalo, r.nevezo);
}

namespace {

RacEredmeny<int32_t> lnkoja(int32_t a, int32_t b) noexcept
{
    // 1 where either is 0. Both magnitudes fit in uint32_t, so the gcd does
    // too; only 2^31 itself (from two arguments of -2147483648) is left
    // without an int32_t.
    const uint32_t c = lnko32(magnitudo(a), magnitudo(b));
    if (!fer32(false, c)) {
        return Rac::Tulcsordulas;
    }
    return static_cast<int32_t>(c);
}

}  // namespace

int32_t lnko(int32_t a, int32_t b)
{
    return lnkoja(a, b).Ertek();
}

RacEredmeny<int32_t> lnko(int32_t a, int32_t b, std::nothrow_t) noexcept
{
    return lnkoja(a, b);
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
// of p^k and q^k: the partial products grow, so the product fails exactly
// when the last one has no 32-bit form. A zero numerator is reduced by 1 at
// each step, leaving 0 / q^m.
RacEredmeny<> pozitivHatvany(Rac a, uint32_t m) noexcept
{
    if (m == 1) {
        return a;
    }
    const auto [p, q] = lnkovalOsztva(magnitudo(a.Szamlalo()), magnitudo(a.Nevezo()));
    const std::optional<uint64_t> n = magnitudoHatvany(p, m);
    const std::optional<uint64_t> d = magnitudoHatvany(q, m);
    if (!n || !d) {
        return Rac::Tulcsordulas;
    }
    const bool paratlan = (m & 1u) != 0;
    const std::optional<int32_t> sz = int32Alak(paratlan && a.Szamlalo() < 0, *n);
    const std::optional<int32_t> nv = int32Alak(paratlan && a.Nevezo() < 0, *d);
    if (!sz || !nv) {
        return Rac::Tulcsordulas;
    }
    return tarolva(*sz, *nv);  // q^m is not 0
}

RacEredmeny<> hatvanyja(Rac a, int32_t n) noexcept
{
    if (n == 0) {
        return Rac(1);
    }
    if (n < 0) {
        // -n in unsigned arithmetic, 2^31 included; the power first.
        const RacEredmeny<> h = pozitivHatvany(a, 0u - static_cast<uint32_t>(n));
        if (!h) {
            return h;
        }
        return hanyados(Rac(1), *h);
    }
    return pozitivHatvany(a, static_cast<uint32_t>(n));
}

}  // namespace

Rac hatvany(Rac a, int32_t n)
{
    return hatvanyja(a, n).Ertek();
}

RacEredmeny<> hatvany(Rac a, int32_t n, std::nothrow_t) noexcept
{
    return hatvanyja(a, n);
}

// Each computes the whole result before it assigns, so a failure leaves
// *this alone.
Rac& Rac::operator+=(Rac a)
{
    return *this = osszeg(*this, a).Ertek();
}

Rac& Rac::operator-=(Rac a)
{
    return *this = kulonbseg(*this, a).Ertek();
}

Rac& Rac::operator*=(Rac a)
{
    return *this = szorzat(*this, a).Ertek();
}

Rac& Rac::operator/=(Rac a)
{
    return *this = hanyados(*this, a).Ertek();
}

Rac& Rac::operator++()
{
    return *this = osszeg(*this, Rac(1)).Ertek();
}

Rac& Rac::operator--()
{
    return *this = kulonbseg(*this, Rac(1)).Ertek();
}

Rac Rac::operator++(int)
{
    const Rac regi = *this;
    *this = osszeg(*this, Rac(1)).Ertek();
    return regi;
}

Rac Rac::operator--(int)
{
    const Rac regi = *this;
    *this = kulonbseg(*this, Rac(1)).Ertek();
    return regi;
}

RacEredmeny<> Rac::Hozzaad(Rac a) noexcept
{
    return beallit(*this, osszeg(*this, a));
}

RacEredmeny<> Rac::Levon(Rac a) noexcept
{
    return beallit(*this, kulonbseg(*this, a));
}

RacEredmeny<> Rac::Szoroz(Rac a) noexcept
{
    return beallit(*this, szorzat(*this, a));
}

RacEredmeny<> Rac::Oszt(Rac a) noexcept
{
    return beallit(*this, hanyados(*this, a));
}

RacEredmeny<> Rac::Novel() noexcept
{
    return beallit(*this, osszeg(*this, Rac(1)));
}

RacEredmeny<> Rac::Csokkent() noexcept
{
    return beallit(*this, kulonbseg(*this, Rac(1)));
}

namespace {

// The sign goes to the numerator and the gcd comes out of both magnitudes,
// which fit in 32 bits unsigned.
RacEredmeny<> normalAlak(Rac r) noexcept
{
    if (r.Szamlalo() == 0) {
        return Rac();
    }
    // A zero denominator (only a derived class can store one) stays.
    const auto [n, d] = lnkovalOsztva(magnitudo(r.Szamlalo()), magnitudo(r.Nevezo()));
    const bool negativ = (r.Szamlalo() < 0) != (r.Nevezo() < 0);
    if (!fer32(negativ, n) || !fer32(false, d)) {
        return Rac::Tulcsordulas;
    }
    return tarolva(elojelesen(negativ, n), static_cast<int32_t>(d));
}

}  // namespace

Rac Rac::Egyszerusitett() const
{
    return normalAlak(*this).Ertek();
}

RacEredmeny<> Rac::Egyszerusitett(std::nothrow_t) const noexcept
{
    return normalAlak(*this);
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
    const char* veg = szovegkent(puffer, r);
    // A string's formatted output applies width, fill and adjustment to the
    // whole text and resets the width, and nothing else.
    return ki << std::string_view(puffer, static_cast<std::size_t>(veg - puffer));
}

namespace {

// ---------------------------------------------------------------- reading

// What the reader found: a value, no text of the form, a part with no 32-bit
// value, or a zero denominator.
enum class Olvasat { Ertek, Nincs, NagyResz, NullaNevezo };

struct Olvasott {
    Olvasat allapot;
    int32_t p;
    int32_t q;
};

// An optional '-' and decimal digits, all of them consumed; false when there
// are none. `ki` gets the value where it has a 32-bit form.
template <class Forras>
bool egeszOlvas(Forras& be, std::optional<int32_t>& ki)
{
    const bool negativ = be.Atlep('-');
    rac_belso::Szamjegyek jegyek;
    bool van = false;
    for (int c = be.Kovetkezo(); c >= '0' && c <= '9'; c = be.Kovetkezo()) {
        jegyek.Hozzaad(static_cast<unsigned>(c - '0'));
        van = true;
        be.Lep();
    }
    ki = jegyek.Int32(negativ);
    return van;
}

// The one reader of "(n/d)", "n/d" and "n", for from_chars and for >>: the
// source gives one byte of lookahead (Kovetkezo, -1 at the end) and consumes
// it (Lep), so the reader stops right after the text, or at the first byte
// that does not fit it. After a number, '/' commits to a denominator.
template <class Forras>
Olvasott olvas(Forras& be)
{
    const bool zarojel = be.Atlep('(');
    std::optional<int32_t> p;
    std::optional<int32_t> q = 1;
    if (!egeszOlvas(be, p)) {
        return {Olvasat::Nincs, 0, 0};
    }
    if (zarojel) {
        if (!be.Atlep('/') || !egeszOlvas(be, q) || !be.Atlep(')')) {
            return {Olvasat::Nincs, 0, 0};
        }
    } else if (be.Atlep('/') && !egeszOlvas(be, q)) {
        return {Olvasat::Nincs, 0, 0};
    }
    // The zero first, as Rac(p, q) checks it.
    if (q && *q == 0) {
        return {Olvasat::NullaNevezo, 0, 0};
    }
    if (!p || !q) {
        return {Olvasat::NagyResz, 0, 0};
    }
    return {Olvasat::Ertek, *p, *q};
}

// The bytes of [p, veg) as the reader's source.
class TombForras {
public:
    TombForras(const char* eleje, const char* vege) noexcept : p(eleje), veg(vege) {}

    const char* Hol() const noexcept { return p; }
    int Kovetkezo() const noexcept { return p == veg ? -1 : static_cast<unsigned char>(*p); }
    void Lep() noexcept { ++p; }
    bool Atlep(char c) noexcept
    {
        if (p == veg || *p != c) {
            return false;
        }
        ++p;
        return true;
    }

private:
    const char* p;
    const char* veg;
};

// A stream buffer as the reader's source, one byte of lookahead at a time,
// so nothing past the value is consumed.
class PufferForras {
public:
    explicit PufferForras(std::streambuf& b) : puffer(b) {}

    bool Elfogyott() const { return vege; }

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
    void Lep() { puffer.sbumpc(); }
    bool Atlep(char c)
    {
        if (Kovetkezo() != static_cast<unsigned char>(c)) {
            return false;
        }
        Lep();
        return true;
    }

private:
    std::streambuf& puffer;
    bool vege = false;
};

// What >> does after the sentry: the state bits it leaves.
std::ios_base::iostate folyambol(std::istream& be, Rac& r)
{
    PufferForras forras(*be.rdbuf());
    const Olvasott o = olvas(forras);
    std::ios_base::iostate allapot = std::ios_base::goodbit;
    if (o.allapot == Olvasat::Ertek) {
        r = tarolva(o.p, o.q);
    } else {
        allapot |= std::ios_base::failbit;
    }
    if (forras.Elfogyott()) {
        allapot |= std::ios_base::eofbit;
    }
    return allapot;
}

}  // namespace

std::from_chars_result from_chars(const char* first, const char* last, Rac& r) noexcept
{
    TombForras forras(first, last);
    const Olvasott o = olvas(forras);
    switch (o.allapot) {
    case Olvasat::Ertek: r = tarolva(o.p, o.q); return {forras.Hol(), std::errc()};
    case Olvasat::NagyResz: return {forras.Hol(), std::errc::result_out_of_range};
    case Olvasat::Nincs:
    case Olvasat::NullaNevezo: break;
    }
    return {first, std::errc::invalid_argument};
}

std::istream& operator>>(std::istream& be, Rac& r)
{
    const std::istream::sentry ors(be);  // skips white space when skipws is set
    if (!ors) {
        return be;
    }
#if RAC_KIVETELEKKEL
    std::ios_base::iostate allapot = std::ios_base::goodbit;
    try {
        allapot = folyambol(be, r);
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
#else
    const std::ios_base::iostate allapot = folyambol(be, r);
#endif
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
