#ifndef RACSZAMOLO_NAGYRAC_H
#define RACSZAMOLO_NAGYRAC_H

#include "Rac.h"
#include "SzamMemoria.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The integers under NagyRac: GMP's through Boost.Multiprecision's gmp_int
// where the build found GMP (RACSZAMOLO_GMP), the header-only cpp_int
// otherwise, its limbs allocated through SzamMemoria. Both give the same
// values; only the speed differs.
#if defined(RACSZAMOLO_GMP)
#include <boost/multiprecision/gmp.hpp>
using NagyEgesz = boost::multiprecision::mpz_int;
#else
#include <boost/multiprecision/cpp_int.hpp>
using NagyEgesz = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    0, 0, boost::multiprecision::signed_magnitude, boost::multiprecision::unchecked,
    szammemoria::SzamFoglalo<boost::multiprecision::limb_type>>>;
#endif

// NagyRac: an exact fraction with integer parts of any size up to a cap, and
// Rac's rules.
//
// Representation note:
//   `szamlalo` and `nevezo` are stored as given or as an operation left them,
//   exactly as Rac keeps its parts: literals keep their form (3/6 stays 3/6,
//   1/-3 keeps its sign), and each result of + - * / is its raw numerator
//   and denominator divided by the positive gcd of their magnitudes, so the
//   raw signs stay; a zero result keeps the raw denominator (1/3 - 1/3 is
//   0/9). `nevezo` is never 0. No part has more than kJegyHatar decimal
//   digits: an operation whose reduced result would have a longer part
//   throws TulHosszu instead, and a power knows that before it multiplies.
//   Operands never change. `relativPrim` says that the parts have no common
//   divisor but 1, as every result but a zero has: then + - * / reach the
//   same reduced result through smaller numbers (the denominators' gcd
//   first), without forming the raw parts. While both parts are above -2^63
//   and below 2^63, as most values' are, they are kept in machine words
//   (`kSzamlalo`, `kNevezo`; `nagy` is then empty), and + - * / work in words
//   as long as every intermediate fits, so such a value allocates nothing
//   and copies as two words. Otherwise `nagy` holds the multiprecision pair,
//   shared by the copies of the value, since no operation changes it.
//   A stop asked for (Megallas.h) is thrown at the end of an operation that
//   computed in multiprecision integers, of a power, and in each pass of
//   Korlatozott's loop: std::bad_alloc once memory has run out, Megallitva
//   for Ctrl-C or a line past its memory budget (SzamMemoria.h).
struct NagyNyers;

class NagyRac {
public:
    enum Kivetel {
        NullaNevezo = 0,  // a zero denominator, or a division by zero
        TulHosszu = 1     // a part would have more than kJegyHatar digits
    };

    // The most decimal digits of a part: 10^19999 has 20000.
    static constexpr std::size_t kJegyHatar = 20000;

    NagyRac() = default;
    explicit NagyRac(const Rac& r);
    // n/1.
    explicit NagyRac(std::int64_t n);
    // p/q as given: NullaNevezo if q is 0.
    NagyRac(std::int64_t p, std::int64_t q);
    // n/1; TulHosszu past the cap.
    explicit NagyRac(NagyEgesz n);
    // p/q as given: NullaNevezo if q is 0, then TulHosszu past the cap.
    NagyRac(NagyEgesz p, NagyEgesz q);

    NagyEgesz Szamlalo() const { return nagy ? nagy->szamlalo : NagyEgesz(kSzamlalo); }
    NagyEgesz Nevezo() const { return nagy ? nagy->nevezo : NagyEgesz(kNevezo); }

    // True when |x| has more than kJegyHatar decimal digits.
    static bool TulHosszuE(const NagyEgesz& x);

    NagyRac operator+(const NagyRac& a) const;
    NagyRac operator-(const NagyRac& a) const;
    NagyRac operator*(const NagyRac& a) const;
    NagyRac operator/(const NagyRac& a) const;  // NullaNevezo if a's numerator is 0
    NagyRac operator-() const;                  // NagyRac() - *this

    // The sign of the value: -1, 0 or 1.
    int Elojel() const noexcept
    {
        if (!nagy) {
            const int sz = (kSzamlalo > 0) - (kSzamlalo < 0);
            return kNevezo > 0 ? sz : -sz;
        }
        return nagy->szamlalo.sign() * nagy->nevezo.sign();
    }

    // Lowest terms with a positive denominator; 0/1 for every zero.
    NagyRac Egyszerusitett() const;

    // The nearest value with a denominator of at most m (m >= 1), in lowest
    // terms with a positive denominator; ties go to the smaller denominator,
    // then to the smaller value. The normal form itself when its
    // denominator is at most m.
    NagyRac Korlatozott(const NagyEgesz& m) const;

    // "(n/d)".
    std::string Szoveg() const;

private:
    friend NagyRac hatvany(const NagyRac& a, const NagyEgesz& k);
    friend NagyNyers nyersEredmeny(char op, const NagyRac& a, const NagyRac& b);

    struct Nagy {
        NagyEgesz szamlalo;
        NagyEgesz nevezo;
    };
    class Reszek;

    // Stores n/d, in words where both fit; no checks.
    void Tarol(NagyEgesz n, NagyEgesz d);
    // From reduced parts, checked against the cap.
    static NagyRac Reszekbol(NagyEgesz n, NagyEgesz d);
    // a op b for one of + - * /, the divisor checked.
    static NagyRac Muvelet(char op, const NagyRac& a, const NagyRac& b);
    // The same in machine words: false, e untouched, where they do not suffice.
    static bool KicsiMuvelet(char op, const NagyRac& a, const NagyRac& b, NagyRac& e);
    // The same in multiprecision integers, then a look for a stop.
    static NagyRac NagyMuvelet(char op, const NagyRac& a, const NagyRac& b);
    // The same for operands with relatively prime parts.
    static NagyRac PrimMuvelet(char op, const NagyRac& a, const NagyRac& b);

    std::int64_t kSzamlalo = 0;
    std::int64_t kNevezo = 1;
    std::shared_ptr<const Nagy> nagy;
    bool relativPrim = true;
};

// The raw result of a op b as Rac forms it, n/d, and the positive divisor
// that reduces it: gcd(|n|, |d|), or 1 when n is 0. For op one of + - * /;
// for '/' the caller has checked that b's numerator is not 0.
struct NagyNyers {
    NagyEgesz n;
    NagyEgesz d;
    NagyEgesz lnko;
};
NagyNyers nyersEredmeny(char op, const NagyRac& a, const NagyRac& b);

// a^k as the left-to-right product ((a*a)*a)... with NagyRac's *: 1/1 for
// k = 0, a as it stands for k = 1, and for k < 0 NagyRac(1, 1) divided by
// a^-k, the power first. Whether a part passes the cap is known before the
// multiplication: 2^100000 throws TulHosszu at once.
NagyRac hatvany(const NagyRac& a, const NagyEgesz& k);

// a < 0 ? -a : a, with NagyRac's negation: abszolut(1/-3) is -1/-3.
NagyRac abszolut(const NagyRac& a);

// Floor, ceiling, truncation and the nearest integer (halves away from
// zero), each as n/1.
NagyRac lefele(const NagyRac& a);
NagyRac felfele(const NagyRac& a);
NagyRac csonkit(const NagyRac& a);
NagyRac kerekit(const NagyRac& a);

#endif
