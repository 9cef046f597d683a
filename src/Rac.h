#ifndef RAC_H
#define RAC_H

#include <cstdint>

// Rac: an exact fraction of two 32-bit signed integers.
//
// Representation note:
//   A Rac holds its numerator `szamlalo` and denominator `nevezo` exactly as
//   given: construction neither reduces the fraction nor moves a minus sign,
//   so 3/6 stays 3/6 and 1/-3 keeps its negative denominator. The default
//   value is 0/1; the two-argument constructor refuses a zero denominator.
//
//   Only the results of the four operators are reduced. Each operator forms
//   its raw numerator and denominator exactly (wider than 32 bits where
//   needed) and divides both by the positive gcd of their magnitudes, so the
//   raw signs survive: a result's denominator is negative exactly when the
//   raw denominator is. A zero numerator is not normalised and keeps the raw
//   denominator (1/3 - 1/3 is 0/9).
//
//   A result whose reduced numerator or denominator has no 32-bit form is not
//   returned: the operator throws Tulcsordulas. Operands never change.
class Rac {
public:
    enum Kivetel {
        NullaNevezo = 0,  // zero denominator: in the constructor, or a division by zero
        Tulcsordulas = 1  // a reduced result does not fit in 32 bits
    };

    Rac() : szamlalo(0), nevezo(1) {}

    // Stores p/q unchanged; throws NullaNevezo if q is 0.
    Rac(std::int32_t p, std::int32_t q);

    // Writes the value to std::cout as one line, "(" p "/" q ")\n", without flushing.
    void Kiir() const;

    Rac operator+(Rac a) const;
    Rac operator-(Rac a) const;  // this value minus a
    Rac operator*(Rac a) const;
    Rac operator/(Rac a) const;  // throws NullaNevezo if a's numerator is 0

protected:
    std::int32_t szamlalo;
    std::int32_t nevezo;
};

// Greatest common divisor of |a| and |b|, or 1 when either is 0. Exact for
// every argument, -2147483648 included; throws Rac::Tulcsordulas for
// (-2147483648, -2147483648), whose gcd 2^31 has no 32-bit form.
std::int32_t lnko(std::int32_t a, std::int32_t b);

#endif
