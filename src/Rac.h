#ifndef RAC_H
#define RAC_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>

// Rac: an exact fraction of two 32-bit signed integers.
//
// Representation note:
//   A Rac holds its numerator `szamlalo` and denominator `nevezo` exactly as
//   given: construction neither reduces the fraction nor moves a minus sign,
//   so 3/6 stays 3/6 and 1/-3 keeps its negative denominator. The default
//   value is 0/1; the two-argument constructor refuses a zero denominator.
//
//   Only the results of the arithmetic operators are reduced. Each forms its
//   raw numerator and denominator exactly (wider than 32 bits where needed)
//   and divides both by the positive gcd of their magnitudes, so the raw
//   signs survive: a result's denominator is negative exactly when the raw
//   denominator is. A zero numerator is not normalised and keeps the raw
//   denominator (1/3 - 1/3 is 0/9). Negation is 0/1 minus the value.
//
//   A result whose reduced numerator or denominator has no 32-bit form is not
//   returned: the operator throws Tulcsordulas. Operands never change, and a
//   compound assignment that throws leaves its target as it was.
//
//   Comparison, hashing and conversion look at the value, not the form:
//   1/2, 2/4 and -1/-2 are equal and hash alike; every zero is equal.
//
//   Text form: "(n/d)" in plain decimal, whatever the stream's settings.
//   `>>` reads "(n/d)", "n/d" or "n" (n/1) and stores the parts as written.
class Rac {
public:
    enum Kivetel {
        NullaNevezo = 0,  // zero denominator: in the constructor, or a division by zero
        Tulcsordulas = 1  // a reduced result does not fit in 32 bits
    };

    Rac() : szamlalo(0), nevezo(1) {}

    // Stores p/q unchanged; throws NullaNevezo if q is 0.
    Rac(std::int32_t p, std::int32_t q);

    // The stored parts.
    std::int32_t Szamlalo() const noexcept { return szamlalo; }
    std::int32_t Nevezo() const noexcept { return nevezo; }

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

    // a op= b leaves in a what a op b returns; on a throw, a is unchanged.
    Rac& operator+=(Rac a);
    Rac& operator-=(Rac a);
    Rac& operator*=(Rac a);
    Rac& operator/=(Rac a);

    // Comparison by value.
    bool operator==(Rac a) const noexcept;
    bool operator!=(Rac a) const noexcept { return !(*this == a); }
    bool operator<(Rac a) const noexcept;
    bool operator>(Rac a) const noexcept { return a < *this; }
    bool operator<=(Rac a) const noexcept { return !(a < *this); }
    bool operator>=(Rac a) const noexcept { return !(*this < a); }

    // The double nearest to the value; +0.0 for every zero.
    explicit operator double() const noexcept;

protected:
    std::int32_t szamlalo;
    std::int32_t nevezo;
};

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

    constexpr std::uint64_t Ertek() const noexcept { return ertek; }

    // The value with the given sign, if it has a 32-bit form.
    constexpr std::optional<std::int32_t> Int32(bool negativ) const noexcept
    {
        return int32Alak(negativ, ertek);
    }

private:
    std::uint64_t ertek = 0;
};

// Hashes the value in lowest terms with a positive denominator, so values
// that compare equal hash equally.
namespace std {
template <>
struct hash<Rac> {
    std::size_t operator()(const Rac& r) const noexcept;
};
}  // namespace std

#endif
