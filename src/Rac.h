#ifndef RAC_H
#define RAC_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <type_traits>
#include <utility>

// Which argument types the constructors take.
namespace rac_tipus {

// The character types. signed char and unsigned char are numbers here.
template <class T>
constexpr bool karakter = std::is_same_v<T, char> || std::is_same_v<T, wchar_t> ||
#if defined(__cpp_char8_t)
                          std::is_same_v<T, char8_t> ||
#endif
                          std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

// An integer type other than bool and the character types: the types that
// stand for a number.
template <class T>
constexpr bool egesz = std::is_integral_v<T> && !std::is_same_v<T, bool> && !karakter<T>;

// An integer type whose every value has a 32-bit signed form (its value bits,
// the sign not counted, are at most 31): converted to Rac implicitly.
// numeric_limits is asked only about integer types: the operators below are
// considered for every operand type, and an unrelated type may specialise
// numeric_limits later.
template <class T, bool = egesz<T>>
constexpr bool szuk = false;
template <class T>
constexpr bool szuk<T, true> = std::numeric_limits<T>::digits <= 31;

// Any other integer type (unsigned, long long, and long where it has 64 bits):
// only explicitly.
template <class T>
constexpr bool szeles = egesz<T> && !szuk<T>;

}  // namespace rac_tipus

// Rac: an exact fraction of two 32-bit signed integers.
//
// Representation note:
//   A Rac holds its numerator `szamlalo` and denominator `nevezo` exactly as
//   given: construction neither reduces the fraction nor moves a minus sign,
//   so 3/6 stays 3/6 and 1/-3 keeps its negative denominator. The default
//   value is 0/1; the two-argument constructor refuses a zero denominator.
//
//   The arithmetic operators reduce their results, and only so far: each
//   forms its raw numerator and denominator exactly (wider than 32 bits where
//   needed) and divides both by the positive gcd of their magnitudes, so the
//   raw signs survive: a result's denominator is negative exactly when the raw
//   denominator is. A zero numerator is not normalised and keeps the raw
//   denominator (1/3 - 1/3 is 0/9). Negation is 0/1 minus the value.
//
//   A result whose reduced numerator or denominator has no 32-bit form is not
//   returned: the operator throws Tulcsordulas. Operands never change, and a
//   compound assignment that throws leaves its target as it was.
//
//   Comparison, hashing and conversion look at the value, not the form:
//   1/2, 2/4 and -1/-2 are equal and hash alike; every zero is equal.
//   Egyszerusitett() gives the one form of a value: lowest terms, positive
//   denominator, 0/1 for every zero.
//
//   The roundings (lefele, felfele, csonkit, kerekit), Pontosan, Kozelito and
//   Korlatozott return that one form too, computed exactly in integers. Only
//   Kozelito and Korlatozott approximate, and only as asked, to a bounded
//   denominator; Pontosan throws rather than round.
//
//   An integer n is n/1. Types whose every value fits in 32 bits (int, short,
//   signed and unsigned char, unsigned short, and long where it has 32 bits:
//   i386, 32-bit ARM, Windows, WebAssembly) convert implicitly, so they mix
//   with Rac in arithmetic and comparison; wider ones (unsigned, long long,
//   and long where it has 64 bits: 64-bit Linux and macOS) only explicitly,
//   and a value with no 32-bit form throws Tulcsordulas.
//   bool, the character types and floating point are refused at compile time.
//
//   Text form: "(n/d)" in plain decimal, whatever the stream's settings.
//   `>>` reads "(n/d)", "n/d" or "n" (n/1) and stores the parts as written.
class Rac {
public:
    enum Kivetel {
        NullaNevezo = 0,   // a zero denominator, a division by zero, a bound below 1
        Tulcsordulas = 1,  // a reduced result does not fit in 32 bits
        NemVeges = 2       // a double that is NaN or an infinity has no fraction
    };

    constexpr Rac() noexcept : szamlalo(0), nevezo(1) {}

    // n/1, implicitly for the integer types that always fit.
    template <class T, std::enable_if_t<rac_tipus::szuk<T>, int> = 0>
    constexpr Rac(T n) noexcept : szamlalo(n), nevezo(1)
    {
    }

    // n/1 for the wider integer types; throws Tulcsordulas if n does not fit.
    template <class T, std::enable_if_t<rac_tipus::szeles<T>, int> = 0>
    constexpr explicit Rac(T n) : szamlalo(Int32Kent(n)), nevezo(1)
    {
    }

    // Stores p/q unchanged; throws NullaNevezo if q is 0.
    Rac(std::int32_t p, std::int32_t q);

    // The same for any two integer types: NullaNevezo if q is 0, and then
    // Tulcsordulas if either part has no 32-bit form.
    template <class P, class Q, std::enable_if_t<rac_tipus::egesz<P> && rac_tipus::egesz<Q>, int> = 0>
    Rac(P p, Q q) : Rac(Ellenorzott(p, q))
    {
    }

    // Any other pair (bool, characters, floating point, ...) is refused
    // rather than converted to Rac(int32_t, int32_t). A single such argument
    // matches no constructor at all.
    template <class P, class Q, std::enable_if_t<!(rac_tipus::egesz<P> && rac_tipus::egesz<Q>), int> = 0>
    Rac(P, Q) = delete;

    // The stored parts.
    constexpr std::int32_t Szamlalo() const noexcept { return szamlalo; }
    constexpr std::int32_t Nevezo() const noexcept { return nevezo; }

    // The value in lowest terms with a positive denominator; 0/1 for every
    // zero. Throws Tulcsordulas where that form has no 32-bit parts
    // (-2147483648/-1, 1/-2147483648).
    Rac Egyszerusitett() const;

    // Writes "(n/d)\n" to std::cout, ignoring and keeping its format settings;
    // flushes only where the caller has set unitbuf.
    void Kiir() const;

    // The text "(n/d)" in plain decimal, written from p on; returns its end.
    // It takes at most kSzovegHossz bytes: two parts of up to 11 characters.
    static constexpr std::size_t kSzovegHossz = 1 + 11 + 1 + 11 + 1;
    char* Szovegbe(char* p) const noexcept;

    Rac operator+(Rac a) const;
    Rac operator-(Rac a) const;  // this value minus a
    Rac operator*(Rac a) const;
    Rac operator/(Rac a) const;  // throws NullaNevezo if a's numerator is 0

    Rac operator-() const;  // Rac() - *this
    Rac operator+() const { return *this; }

    // Add or subtract 1/1 with + and -; prefix returns the new value, postfix
    // the old one. On a throw the value is unchanged.
    Rac& operator++();
    Rac& operator--();
    Rac operator++(int);
    Rac operator--(int);

    // a op= b leaves in a what a op b returns; on a throw, a is unchanged.
    Rac& operator+=(Rac a);
    Rac& operator-=(Rac a);
    Rac& operator*=(Rac a);
    Rac& operator/=(Rac a);

    // Comparison by value. x/y == u/v exactly when x*v == u*y; each product
    // has at most 62 bits of magnitude, so int64_t holds it.
    constexpr bool operator==(Rac a) const noexcept
    {
        return std::int64_t{szamlalo} * a.nevezo == std::int64_t{a.szamlalo} * nevezo;
    }
    constexpr bool operator!=(Rac a) const noexcept { return !(*this == a); }
    // With both denominators made positive, x/y < u/v exactly when x*v < u*y.
    constexpr bool operator<(Rac a) const noexcept
    {
        std::int64_t x = szamlalo;
        std::int64_t y = nevezo;
        std::int64_t u = a.szamlalo;
        std::int64_t v = a.nevezo;
        if (y < 0) {
            x = -x;
            y = -y;
        }
        if (v < 0) {
            u = -u;
            v = -v;
        }
        return x * v < u * y;
    }
    constexpr bool operator>(Rac a) const noexcept { return a < *this; }
    constexpr bool operator<=(Rac a) const noexcept { return !(a < *this); }
    constexpr bool operator>=(Rac a) const noexcept { return !(*this < a); }

    // True when the numerator is not 0.
    constexpr explicit operator bool() const noexcept { return szamlalo != 0; }

    // The double nearest to the value; +0.0 for every zero.
    explicit operator double() const noexcept;

    // ---- From a double, and to a bounded denominator ----------------------
    // Each returns lowest terms with a positive denominator (0/1 for every
    // zero) and never rounds where the exact value was asked for.

    // The exact value of x: 1.5 is 3/2, -0.0 is 0/1. Throws NemVeges for NaN
    // and the infinities, Tulcsordulas where the value has no 32-bit parts
    // (0.1, whose denominator is 2^55; 2^32).
    static Rac Pontosan(double x);

    // Of every p/q with 1 <= q <= maxNevezo and a 32-bit p, the one nearest to
    // the exact value of x; a tie goes to the smaller denominator, then to the
    // smaller value. Throws NullaNevezo for a bound below 1 (checked first),
    // NemVeges for NaN and the infinities, and Tulcsordulas for an x outside
    // [-2147483648, 2147483647].
    static Rac Kozelito(double x, std::int32_t maxNevezo = 2147483647);

    // The same for this value: its normal form where that has 32-bit parts and
    // a denominator of at most maxNevezo, else the nearest fraction within
    // the bounds. Throws NullaNevezo for a bound below 1 (checked first) or a
    // zero denominator (only a derived class stores one), and Tulcsordulas
    // only for the value 2147483648.
    Rac Korlatozott(std::int32_t maxNevezo) const;

protected:
    std::int32_t szamlalo;
    std::int32_t nevezo;

private:
    // n as an int32_t; Tulcsordulas when it has none.
    template <class T>
    static constexpr std::int32_t Int32Kent(T n)
    {
        if constexpr (std::numeric_limits<T>::digits > 31) {
            if constexpr (std::is_signed_v<T>) {
                if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) {
                    throw Tulcsordulas;
                }
            } else if (n > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
                throw Tulcsordulas;
            }
        }
        return static_cast<std::int32_t>(n);
    }

    // p/q through Rac(int32_t, int32_t) after the checks, the zero first.
    template <class P, class Q>
    static Rac Ellenorzott(P p, Q q)
    {
        if (q == 0) {
            throw NullaNevezo;
        }
        return Rac(Int32Kent(p), Int32Kent(q));
    }

    // An operator's result from its reduced parts, stored as they are.
    // Defined here, so that it is inlined in a position-independent build too.
    static constexpr Rac Reszekbol(std::pair<std::int32_t, std::int32_t> reszek) noexcept
    {
        Rac sv;
        sv.szamlalo = reszek.first;
        sv.nevezo = reszek.second;
        return sv;
    }
};

// An integer of an implicitly converting type on the left: the same as Rac(n)
// on the left. (With n on the right the members serve.)
template <class T, std::enable_if_t<rac_tipus::szuk<T>, int> = 0>
Rac operator+(T n, Rac r)
{
    return Rac(n) + r;
}
template <class T, std::enable_if_t<rac_tipus::szuk<T>, int> = 0>
Rac operator-(T n, Rac r)
{
    return Rac(n) - r;
}
template <class T, std::enable_if_t<rac_tipus::szuk<T>, int> = 0>
Rac operator*(T n, Rac r)
{
    return Rac(n) * r;
}
template <class T, std::enable_if_t<rac_tipus::szuk<T>, int> = 0>
Rac operator/(T n, Rac r)
{
    return Rac(n) / r;
}
template <class T, std::enable_if_t<rac_tipus::szuk<T>, int> = 0>
constexpr bool operator==(T n, Rac r) noexcept
{
    return Rac(n) == r;
}
template <class T, std::enable_if_t<rac_tipus::szuk<T>, int> = 0>
constexpr bool operator!=(T n, Rac r) noexcept
{
    return Rac(n) != r;
}
template <class T, std::enable_if_t<rac_tipus::szuk<T>, int> = 0>
constexpr bool operator<(T n, Rac r) noexcept
{
    return Rac(n) < r;
}
template <class T, std::enable_if_t<rac_tipus::szuk<T>, int> = 0>
constexpr bool operator<=(T n, Rac r) noexcept
{
    return Rac(n) <= r;
}
template <class T, std::enable_if_t<rac_tipus::szuk<T>, int> = 0>
constexpr bool operator>(T n, Rac r) noexcept
{
    return Rac(n) > r;
}
template <class T, std::enable_if_t<rac_tipus::szuk<T>, int> = 0>
constexpr bool operator>=(T n, Rac r) noexcept
{
    return Rac(n) >= r;
}

// Writes "(n/d)" without a newline. Only the width, fill and adjustment apply,
// to the whole text at once; the width is then reset to 0.
std::ostream& operator<<(std::ostream& ki, const Rac& r);

// Reads "(n/d)", "n/d" or "n" after skipping white space (when skipws is set)
// and stops right after the value. Anything else, a part with no 32-bit value
// or a zero denominator sets failbit and leaves r unchanged.
std::istream& operator>>(std::istream& be, Rac& r);

// Greatest common divisor of |a| and |b|, or 1 when either is 0. Exact for
// every argument, -2147483648 included; throws Rac::Tulcsordulas for
// (-2147483648, -2147483648), whose gcd 2^31 has no 32-bit form.
std::int32_t lnko(std::int32_t a, std::int32_t b);

// a to the power n: 1/1 for n = 0, a as it stands for n = 1, for n >= 2 what
// ((a*a)*a)... gives with Rac's *, and for n < 0 Rac(1, 1) / a^-n, the power
// first. Throws what that product and division would throw, at once for any n.
Rac hatvany(Rac a, std::int32_t n);

// a < 0 ? -a : a, with Rac's negation: abszolut(Rac(1, -2)) is -1/-2, and
// -2147483648/1 throws Tulcsordulas.
inline Rac abszolut(Rac a)
{
    return a < 0 ? -a : a;
}

// Hashes the value in lowest terms with a positive denominator, so values
// that compare equal hash equally.
namespace std {
template <>
struct hash<Rac> {
    std::size_t operator()(const Rac& r) const noexcept;
};
}  // namespace std

// ---- Rounding to an integer -------------------------------------------------
// Each gives n/1, exact for every Rac; an integer value gives itself and every
// zero 0/1. They throw Tulcsordulas only where n is 2147483648 (as for
// -2147483648/-1), and NullaNevezo for a zero denominator, which only a
// derived class can store.

// Floor: the greatest integer <= a. lefele(Rac(7, -2)) is -4/1.
Rac lefele(Rac a);
// Ceiling: the least integer >= a. felfele(Rac(7, -2)) is -3/1.
Rac felfele(Rac a);
// Toward zero. csonkit(Rac(7, -2)) is -3/1.
Rac csonkit(Rac a);
// The nearest integer, halves away from zero, as std::round. kerekit(Rac(-5, 2)) is -3/1.
Rac kerekit(Rac a);

#endif
