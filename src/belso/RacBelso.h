#ifndef RAC_BELSO_H
#define RAC_BELSO_H

#include "Rac.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>

// The trailing-zero count uses the compiler's builtin where there is one;
// RAC_PORTABLE forces the plain loop, so that it is built and tested too.
#if !defined(RAC_PORTABLE) && defined(__has_builtin)
#if __has_builtin(__builtin_ctzll)
#define RAC_BUILTIN_CTZ 1
#endif
#endif

// What Rac's own code and the calculator share beyond the public header: the
// exact raw result of an operation and the divisor that reduces it, the
// magnitude of a 32-bit integer and its narrowing back, the trailing-zero
// count, the one gcd and the one reduction to lowest terms of 32-bit parts,
// the digit accumulator of the text readers, and a way to store a result's
// parts unchecked. Not installed; only this project's code includes it.
namespace rac_belso {

// |a| in unsigned arithmetic: -2147483648 has no positive int32_t.
constexpr std::uint32_t magnitudo(std::int32_t a) noexcept
{
    return a < 0 ? 0u - static_cast<std::uint32_t>(a) : static_cast<std::uint32_t>(a);
}

// An exact integer as sign and magnitude. Raw numerators need this much room:
// -2^31/-2^31 + -2^31/-2^31 forms 2^63/2^62, and 2^63 is one past int64_t.
// A zero may carry either sign.
struct Elojeles {
    bool negativ;
    std::uint64_t abs;
};

// a * b; the magnitude is at most 2^62.
constexpr Elojeles szorzat(std::int32_t a, std::int32_t b) noexcept
{
    return {(a < 0) != (b < 0), std::uint64_t{magnitudo(a)} * magnitudo(b)};
}

constexpr Elojeles ellentett(Elojeles a) noexcept
{
    return {!a.negativ, a.abs};
}

// a + b for magnitudes of at most 2^62 each, so the sum fits in 64 bits.
constexpr Elojeles osszeg(Elojeles a, Elojeles b) noexcept
{
    if (a.negativ == b.negativ) {
        return {a.negativ, a.abs + b.abs};
    }
    if (a.abs >= b.abs) {
        return {a.negativ, a.abs - b.abs};
    }
    return {b.negativ, b.abs - a.abs};
}

// The raw result of an operation: numerator and denominator exactly as the
// operator forms them from the stored parts, before they are reduced.
struct Nyers {
    Elojeles szamlalo;
    Elojeles nevezo;
};

// x/y + u/v = (x*v + u*y)/(y*v)
constexpr Nyers nyersOsszeg(Rac a, Rac b) noexcept
{
    return {osszeg(szorzat(a.Szamlalo(), b.Nevezo()), szorzat(b.Szamlalo(), a.Nevezo())),
            szorzat(a.Nevezo(), b.Nevezo())};
}

// x/y - u/v = (x*v - u*y)/(y*v)
constexpr Nyers nyersKulonbseg(Rac a, Rac b) noexcept
{
    return {osszeg(szorzat(a.Szamlalo(), b.Nevezo()), ellentett(szorzat(b.Szamlalo(), a.Nevezo()))),
            szorzat(a.Nevezo(), b.Nevezo())};
}

// x/y * u/v = (x*u)/(y*v)
constexpr Nyers nyersSzorzat(Rac a, Rac b) noexcept
{
    return {szorzat(a.Szamlalo(), b.Szamlalo()), szorzat(a.Nevezo(), b.Nevezo())};
}

// x/y / u/v = (x*v)/(y*u); u is not 0.
constexpr Nyers nyersHanyados(Rac a, Rac b) noexcept
{
    return {szorzat(a.Szamlalo(), b.Nevezo()), szorzat(a.Nevezo(), b.Szamlalo())};
}

// -(x/y) = 0/1 - x/y = (0*y - x*1)/(1*y)
constexpr Nyers nyersEllentett(Rac a) noexcept
{
    return {ellentett(szorzat(a.Szamlalo(), 1)), szorzat(a.Nevezo(), 1)};
}

// The positive divisor Rac reduces a raw result by: the gcd of the two
// magnitudes, or 1 when either is 0.
std::uint64_t oszto(const Nyers& r) noexcept;

// The int32_t with sign `negativ` and magnitude `abs`, if there is one
// (-2147483648 .. 2147483647; a negative zero is 0).
constexpr std::optional<std::int32_t> int32Alak(bool negativ, std::uint64_t abs) noexcept
{
    if (!negativ || abs == 0) {
        if (abs > 2147483647u) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(abs);
    }
    if (abs > 2147483648u) {
        return std::nullopt;
    }
    // -(|a| - 1) - 1 reaches -2^31 without ever forming +2^31.
    return -static_cast<std::int32_t>(abs - 1) - 1;
}

// Whether the magnitude m has a 32-bit form with the sign `negativ`, and that
// form: one comparison and a product, no branch on the sign, which is as
// often as not unpredictable.
constexpr bool fer32(bool negativ, std::uint64_t m) noexcept
{
    return m <= std::uint64_t{0x7fffffff} + negativ;
}

// The int32_t of sign `negativ` and magnitude m, where fer32 holds.
constexpr std::int32_t elojelesen(bool negativ, std::uint64_t m) noexcept
{
    const auto e = static_cast<std::int64_t>(m);  // at most 2^31
    return static_cast<std::int32_t>(negativ ? -e : e);
}

// The int32_t holding a, if there is one.
constexpr std::optional<std::int32_t> int32Alak(Elojeles a) noexcept
{
    return int32Alak(a.negativ, a.abs);
}

// Number of trailing zero bits of x, which is not 0.
template <class T>
int nullak(T x) noexcept
{
#if defined(RAC_BUILTIN_CTZ)
    return __builtin_ctzll(x);
#else
    int n = 0;
    for (; (x & 1u) == 0; x >>= 1) {
        ++n;
    }
    return n;
#endif
}

// gcd of a and b, both in 1 .. 2^(N-1) for the N bits of T, by the binary
// method, which needs no division. Once the factors of two are out, both
// values are odd and so at most 2^(N-1) - 1 (2^(N-1) itself shifts down to
// 1), and their difference is exact in the signed type. Each pass uses that
// difference three ways (its trailing zeros, its absolute value, its sign for
// the minimum), which compilers turn into conditional moves rather than
// unpredictable branches. Rac reduces by it in 32 bits wherever both
// magnitudes fit there, and in 64 only for a raw result wider than that.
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

// The one gcd of 32-bit parts: that of the magnitudes a and b (0 .. 2^31),
// or 1 when either is 0, the divisor Rac reduces such a pair by.
inline std::uint32_t lnko32(std::uint32_t a, std::uint32_t b) noexcept
{
    return a == 0 || b == 0 ? 1 : binarisLnko(a, b);
}

// The magnitudes n and d (0 .. 2^31) divided by lnko32(n, d): in lowest
// terms, and both as they are when either is 0.
struct Tagok {
    std::uint32_t n;
    std::uint32_t d;
};

inline Tagok lnkovalOsztva(std::uint32_t n, std::uint32_t d) noexcept
{
    if (n == 0 || d == 0) {
        return {n, d};
    }
    const std::uint32_t c = binarisLnko(n, d);
    return {n / c, d / c};
}

// Szamjegyek: the magnitude of a decimal integer read one digit at a time, as
// the text readers take their literals.
//
// Representation note:
//   `ertek` is exact while it is at most 2^31 and stays at kTelitett
//   (2^31 + 1) once past it, so any number of digits is safe and a saturated
//   magnitude has no 32-bit form for either sign.
class Szamjegyek {
public:
    static constexpr std::uint64_t kTelitett = (std::uint64_t{1} << 31) + 1;

    // Appends the digit d, 0 .. 9.
    constexpr void Hozzaad(unsigned d) noexcept
    {
        const std::uint64_t uj = ertek * 10 + d;  // at most 10 * kTelitett + 9
        ertek = uj < kTelitett ? uj : kTelitett;
    }

    // The value with the given sign, if it has a 32-bit form.
    constexpr std::optional<std::int32_t> Int32(bool negativ) const noexcept
    {
        return int32Alak(negativ, ertek);
    }

private:
    std::uint64_t ertek = 0;
};

// p/q stored as they are, unchecked: how Rac's own code builds its results.
constexpr Rac tarolva(std::int32_t p, std::int32_t q) noexcept
{
    return Rac::Tarolva(p, q);
}

}  // namespace rac_belso

#endif
