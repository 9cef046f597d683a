#ifndef RAC_H
#define RAC_H

// Everything below needs C++17; an older mode gets this one error instead of
// many about what it lacks. MSVC reports its mode in _MSVC_LANG.
#if !(__cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L))
#error "rac needs C++17 or later"
#else

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <new>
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

// The number types that a mixed operation or comparison refuses with a
// message of its own: the wider integers and floating point.
template <class T>
constexpr bool elutasitott = szeles<T> || std::is_floating_point_v<T>;

// Instantiated only where such an operation is written: says what to write
// instead. One of the two fails, and that one error is all.
template <class T>
constexpr bool elutasit() noexcept
{
    static_assert(!szeles<T>, "use Rac(x) to convert a wider integer explicitly; it throws if x does not fit");
    static_assert(!std::is_floating_point_v<T>, "use Rac::Pontosan or Rac::Kozelito for floating point");
    return false;
}

}  // namespace rac_tipus

template <class T>
class RacEredmeny;

class Rac;

// Rac's own code (src/belso/RacBelso.h) builds results through it.
namespace rac_belso {
constexpr Rac tarolva(std::int32_t p, std::int32_t q) noexcept;
}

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
//   Every operation that can throw has a counterpart that reports instead: it
//   returns a RacEredmeny, holding the result or the Kivetel the throwing form
//   would throw, and never throws. The operators' counterparts are named
//   (Osszeg for +, Hozzaad for +=, ...); a named function takes std::nothrow
//   as its last argument (lnko(a, b, std::nothrow)). Each throwing form is its
//   counterpart's result through RacEredmeny::Ertek(), so the two always
//   agree. Built without exceptions (-fno-exceptions), the library keeps the
//   throwing forms, and where they would throw they write the exception's
//   text to standard error and end the program with std::abort().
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
//   and a value with no 32-bit form throws Tulcsordulas. Mixed with a wider
//   integer or a floating-point number, an operator or a comparison stops
//   the compile with one error that says what to write instead. bool, the
//   character types and floating point are refused by the constructors.
//
//   Text form: "(n/d)" in plain decimal, whatever the stream's settings.
//   to_chars writes it; from_chars reads "(n/d)", "n/d" or "n" (n/1) and
//   stores the parts as written. <<, >>, Szovegbe and Kiir are written on
//   them; <rac/RacFmt.h> has a formatter for fmt.
class Rac {
public:
    enum Kivetel {
        NullaNevezo = 0,   // a zero denominator, a division by zero, a bound below 1
        Tulcsordulas = 1,  // a reduced result does not fit in 32 bits
        NemVeges = 2       // a double that is NaN or an infinity has no fraction
    };

    // What every throwing form does on failure: throws k, or, in a library
    // built without exceptions, writes "rac: " and kivetelSzoveg(k) on a line
    // to standard error and calls std::abort().
    [[noreturn]] static void Dob(Kivetel k);

    constexpr Rac() noexcept : szamlalo(0), nevezo(1) {}

    // n/1, implicitly for the integer types that always fit.
    template <class T, std::enable_if_t<rac_tipus::szuk<T>, int> = 0>
    constexpr Rac(T n) noexcept : szamlalo(n), nevezo(1)
    {
    }

    // n/1 for the wider integer types; throws Tulcsordulas if n does not fit.
    template <class T, std::enable_if_t<rac_tipus::szeles<T>, int> = 0>
    constexpr explicit Rac(T n);

    // Stores p/q unchanged; throws NullaNevezo if q is 0.
    Rac(std::int32_t p, std::int32_t q);

    // The same for any two integer types: NullaNevezo if q is 0, and then
    // Tulcsordulas if either part has no 32-bit form.
    template <class P, class Q, std::enable_if_t<rac_tipus::egesz<P> && rac_tipus::egesz<Q>, int> = 0>
    Rac(P p, Q q);

    // Any other pair (bool, characters, floating point, ...) is refused
    // rather than converted to Rac(int32_t, int32_t). A single such argument
    // matches no constructor at all.
    template <class P, class Q, std::enable_if_t<!(rac_tipus::egesz<P> && rac_tipus::egesz<Q>), int> = 0>
    Rac(P, Q) = delete;

    // The constructors' counterparts: Rac(n) and Rac(p, q) for any integer
    // types, or what they would throw.
    template <class T, std::enable_if_t<rac_tipus::egesz<T>, int> = 0>
    static constexpr RacEredmeny<Rac> Egeszbol(T n) noexcept;
    template <class P, class Q, std::enable_if_t<rac_tipus::egesz<P> && rac_tipus::egesz<Q>, int> = 0>
    static constexpr RacEredmeny<Rac> Reszekbol(P p, Q q) noexcept;

    // The stored parts.
    constexpr std::int32_t Szamlalo() const noexcept { return szamlalo; }
    constexpr std::int32_t Nevezo() const noexcept { return nevezo; }

    // The value in lowest terms with a positive denominator; 0/1 for every
    // zero. Throws Tulcsordulas where that form has no 32-bit parts
    // (-2147483648/-1, 1/-2147483648).
    Rac Egyszerusitett() const;
    RacEredmeny<Rac> Egyszerusitett(std::nothrow_t) const noexcept;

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

    // What + - * / and unary - give, or what they would throw.
    RacEredmeny<Rac> Osszeg(Rac a) const noexcept;
    RacEredmeny<Rac> Kulonbseg(Rac a) const noexcept;
    RacEredmeny<Rac> Szorzat(Rac a) const noexcept;
    RacEredmeny<Rac> Hanyados(Rac a) const noexcept;
    RacEredmeny<Rac> Ellentett() const noexcept;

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

    // The counterparts of += -= *= /= and of ++ and --: each stores the new
    // value and returns it, or leaves the value and returns what the
    // operator would throw.
    RacEredmeny<Rac> Hozzaad(Rac a) noexcept;
    RacEredmeny<Rac> Levon(Rac a) noexcept;
    RacEredmeny<Rac> Szoroz(Rac a) noexcept;
    RacEredmeny<Rac> Oszt(Rac a) noexcept;
    RacEredmeny<Rac> Novel() noexcept;
    RacEredmeny<Rac> Csokkent() noexcept;

    // A wider integer or a floating-point number on the right of a compound
    // assignment: the error that says what to write instead.
    template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
    Rac& operator+=(T)
    {
        rac_tipus::elutasit<T>();
        return *this;
    }
    template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
    Rac& operator-=(T)
    {
        rac_tipus::elutasit<T>();
        return *this;
    }
    template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
    Rac& operator*=(T)
    {
        rac_tipus::elutasit<T>();
        return *this;
    }
    template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
    Rac& operator/=(T)
    {
        rac_tipus::elutasit<T>();
        return *this;
    }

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
    // zero) and never rounds where the exact value was asked for. With
    // std::nothrow, each reports instead of throwing.

    // The exact value of x: 1.5 is 3/2, -0.0 is 0/1. Throws NemVeges for NaN
    // and the infinities, Tulcsordulas where the value has no 32-bit parts
    // (0.1, whose denominator is 2^55; 2^32).
    static Rac Pontosan(double x);
    static RacEredmeny<Rac> Pontosan(double x, std::nothrow_t) noexcept;

    // Of every p/q with 1 <= q <= maxNevezo and a 32-bit p, the one nearest to
    // the exact value of x; a tie goes to the smaller denominator, then to the
    // smaller value. Throws NullaNevezo for a bound below 1 (checked first),
    // NemVeges for NaN and the infinities, and Tulcsordulas for an x outside
    // [-2147483648, 2147483647].
    static Rac Kozelito(double x, std::int32_t maxNevezo = 2147483647);
    static RacEredmeny<Rac> Kozelito(double x, std::int32_t maxNevezo, std::nothrow_t) noexcept;
    static RacEredmeny<Rac> Kozelito(double x, std::nothrow_t) noexcept;

    // The same for this value: its normal form where that has 32-bit parts and
    // a denominator of at most maxNevezo, else the nearest fraction within
    // the bounds. Throws NullaNevezo for a bound below 1 (checked first) or a
    // zero denominator (only a derived class stores one), and Tulcsordulas
    // only for the value 2147483648.
    Rac Korlatozott(std::int32_t maxNevezo) const;
    RacEredmeny<Rac> Korlatozott(std::int32_t maxNevezo, std::nothrow_t) const noexcept;

protected:
    std::int32_t szamlalo;
    std::int32_t nevezo;

private:
    // Whether the integer n has a 32-bit form.
    template <class T>
    static constexpr bool Fer(T n) noexcept
    {
        if constexpr (std::numeric_limits<T>::digits <= 31) {
            return true;
        } else if constexpr (std::is_signed_v<T>) {
            return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
        } else {
            return n <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
        }
    }

    // p/q stored as they are, unchecked. Defined here, so that it is inlined
    // in a position-independent build too.
    static constexpr Rac Tarolva(std::int32_t p, std::int32_t q) noexcept
    {
        Rac sv;
        sv.szamlalo = p;
        sv.nevezo = q;
        return sv;
    }

    friend constexpr Rac rac_belso::tarolva(std::int32_t p, std::int32_t q) noexcept;
};

// RacEredmeny<T>: what an operation that reports instead of throwing gives, a
// T (a Rac, or the int32_t of lnko) or the Rac::Kivetel that its throwing
// form throws.
//
// Representation note:
//   `hiba` holds the Kivetel's value where there is no value, and -1 where
//   there is one; `ertek` is the value, or T's default value. Both are always
//   initialised, so reading either is never undefined. One field for the
//   state, a whole word, so that the result goes back in registers as it is
//   made, without narrow writes to put together.
template <class T = Rac>
class RacEredmeny {
public:
    constexpr RacEredmeny(T e) noexcept : ertek(e), hiba(-1) {}
    constexpr RacEredmeny(Rac::Kivetel k) noexcept : ertek(), hiba(k) {}

    // True when it holds a value.
    constexpr explicit operator bool() const noexcept { return hiba < 0; }

    // The value; meaningful only when there is one.
    constexpr const T& operator*() const noexcept { return ertek; }
    constexpr const T* operator->() const noexcept { return &ertek; }

    // The Kivetel; meaningful only when there is no value (NullaNevezo where
    // there is one).
    constexpr Rac::Kivetel Hiba() const noexcept { return hiba < 0 ? Rac::NullaNevezo : static_cast<Rac::Kivetel>(hiba); }

    // The value, or `masik` where there is none.
    constexpr T ErtekVagy(T masik) const noexcept { return hiba < 0 ? ertek : masik; }

    // The value, or Rac::Dob(Hiba()) where there is none: the throwing form.
    constexpr T Ertek() const
    {
        if (hiba >= 0) {
            Rac::Dob(static_cast<Rac::Kivetel>(hiba));
        }
        return ertek;
    }

private:
    T ertek;
    std::int64_t hiba;
};

// The text of each Kivetel, for a person to read.
constexpr const char* kivetelSzoveg(Rac::Kivetel k) noexcept
{
    switch (k) {
    case Rac::NullaNevezo: return "division by zero";
    case Rac::Tulcsordulas: return "result does not fit in 32 bits";
    case Rac::NemVeges: return "not a finite number";
    }
    return "unknown error";
}

template <class T, std::enable_if_t<rac_tipus::egesz<T>, int>>
constexpr RacEredmeny<Rac> Rac::Egeszbol(T n) noexcept
{
    if (!Fer(n)) {
        return Tulcsordulas;
    }
    return Tarolva(static_cast<std::int32_t>(n), 1);
}

template <class P, class Q, std::enable_if_t<rac_tipus::egesz<P> && rac_tipus::egesz<Q>, int>>
constexpr RacEredmeny<Rac> Rac::Reszekbol(P p, Q q) noexcept
{
    if (q == 0) {
        return NullaNevezo;
    }
    if (!Fer(p) || !Fer(q)) {
        return Tulcsordulas;
    }
    return Tarolva(static_cast<std::int32_t>(p), static_cast<std::int32_t>(q));
}

template <class T, std::enable_if_t<rac_tipus::szeles<T>, int>>
constexpr Rac::Rac(T n) : Rac(Egeszbol(n).Ertek())
{
}

template <class P, class Q, std::enable_if_t<rac_tipus::egesz<P> && rac_tipus::egesz<Q>, int>>
Rac::Rac(P p, Q q) : Rac(Reszekbol(p, q).Ertek())
{
}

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

// A wider integer or a floating-point number on either side: the error that
// says what to write instead, in place of a list of the candidates that do
// not fit.
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr Rac operator+(Rac, T) noexcept
{
    return rac_tipus::elutasit<T>(), Rac();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr Rac operator+(T, Rac) noexcept
{
    return rac_tipus::elutasit<T>(), Rac();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr Rac operator-(Rac, T) noexcept
{
    return rac_tipus::elutasit<T>(), Rac();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr Rac operator-(T, Rac) noexcept
{
    return rac_tipus::elutasit<T>(), Rac();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr Rac operator*(Rac, T) noexcept
{
    return rac_tipus::elutasit<T>(), Rac();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr Rac operator*(T, Rac) noexcept
{
    return rac_tipus::elutasit<T>(), Rac();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr Rac operator/(Rac, T) noexcept
{
    return rac_tipus::elutasit<T>(), Rac();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr Rac operator/(T, Rac) noexcept
{
    return rac_tipus::elutasit<T>(), Rac();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr bool operator==(Rac, T) noexcept
{
    return rac_tipus::elutasit<T>(), bool();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr bool operator==(T, Rac) noexcept
{
    return rac_tipus::elutasit<T>(), bool();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr bool operator!=(Rac, T) noexcept
{
    return rac_tipus::elutasit<T>(), bool();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr bool operator!=(T, Rac) noexcept
{
    return rac_tipus::elutasit<T>(), bool();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr bool operator<(Rac, T) noexcept
{
    return rac_tipus::elutasit<T>(), bool();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr bool operator<(T, Rac) noexcept
{
    return rac_tipus::elutasit<T>(), bool();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr bool operator<=(Rac, T) noexcept
{
    return rac_tipus::elutasit<T>(), bool();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr bool operator<=(T, Rac) noexcept
{
    return rac_tipus::elutasit<T>(), bool();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr bool operator>(Rac, T) noexcept
{
    return rac_tipus::elutasit<T>(), bool();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr bool operator>(T, Rac) noexcept
{
    return rac_tipus::elutasit<T>(), bool();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr bool operator>=(Rac, T) noexcept
{
    return rac_tipus::elutasit<T>(), bool();
}
template <class T, std::enable_if_t<rac_tipus::elutasitott<T>, int> = 0>
constexpr bool operator>=(T, Rac) noexcept
{
    return rac_tipus::elutasit<T>(), bool();
}

// Writes "(n/d)" without a newline, as to_chars does. Only the width, fill
// and adjustment apply, to the whole text at once; the width is then reset
// to 0.
std::ostream& operator<<(std::ostream& ki, const Rac& r);

// Reads "(n/d)", "n/d" or "n" after skipping white space (when skipws is set)
// and stops right after the value, with the reader of from_chars. Anything
// else, a part with no 32-bit value or a zero denominator sets failbit and
// leaves r unchanged.
std::istream& operator>>(std::istream& be, Rac& r);

// ---- Text without streams, as std::to_chars and std::from_chars -----------
// Found by argument-dependent lookup beside the standard ones.

// Writes "(n/d)" in plain decimal to [first, last). Where it does not fit:
// errc::value_too_large with ptr == last, the range's bytes unspecified.
std::to_chars_result to_chars(char* first, char* last, const Rac& r) noexcept;

// Reads "(n/d)", "n/d" or "n" (as n/1) from the start of [first, last), no
// white space skipped, and stores the parts as written; ptr is past the
// text. Text of no such form: errc::invalid_argument with ptr == first; a
// zero denominator: errc::invalid_argument too (checked before the range);
// a part with no 32-bit value: errc::result_out_of_range with ptr past the
// text. On an error r is unchanged.
std::from_chars_result from_chars(const char* first, const char* last, Rac& r) noexcept;

// Greatest common divisor of |a| and |b|, or 1 when either is 0. Exact for
// every argument, -2147483648 included; throws Rac::Tulcsordulas for
// (-2147483648, -2147483648), whose gcd 2^31 has no 32-bit form.
std::int32_t lnko(std::int32_t a, std::int32_t b);
RacEredmeny<std::int32_t> lnko(std::int32_t a, std::int32_t b, std::nothrow_t) noexcept;

// a to the power n: 1/1 for n = 0, a as it stands for n = 1, for n >= 2 what
// ((a*a)*a)... gives with Rac's *, and for n < 0 Rac(1, 1) / a^-n, the power
// first. Throws what that product and division would throw, at once for any n.
Rac hatvany(Rac a, std::int32_t n);
RacEredmeny<Rac> hatvany(Rac a, std::int32_t n, std::nothrow_t) noexcept;

// a < 0 ? -a : a, with Rac's negation: abszolut(Rac(1, -2)) is -1/-2, and
// -2147483648/1 throws Tulcsordulas.
inline RacEredmeny<Rac> abszolut(Rac a, std::nothrow_t) noexcept
{
    if (a < 0) {
        return a.Ellentett();
    }
    return a;
}
inline Rac abszolut(Rac a)
{
    return abszolut(a, std::nothrow).Ertek();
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
// derived class can store. With std::nothrow, each reports instead.

// Floor: the greatest integer <= a. lefele(Rac(7, -2)) is -4/1.
Rac lefele(Rac a);
RacEredmeny<Rac> lefele(Rac a, std::nothrow_t) noexcept;
// Ceiling: the least integer >= a. felfele(Rac(7, -2)) is -3/1.
Rac felfele(Rac a);
RacEredmeny<Rac> felfele(Rac a, std::nothrow_t) noexcept;
// Toward zero. csonkit(Rac(7, -2)) is -3/1.
Rac csonkit(Rac a);
RacEredmeny<Rac> csonkit(Rac a, std::nothrow_t) noexcept;
// The nearest integer, halves away from zero, as std::round. kerekit(Rac(-5, 2)) is -3/1.
Rac kerekit(Rac a);
RacEredmeny<Rac> kerekit(Rac a, std::nothrow_t) noexcept;

#endif  // C++17
#endif
