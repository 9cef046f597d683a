#ifndef RACSZAMOLO_NAGYRAC_H
#define RACSZAMOLO_NAGYRAC_H

#include "Rac.h"
#include "SzamMemoria.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <new>
#include <numeric>
#include <string>
#include <utility>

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
//   fails with TulHosszu instead, and a power knows that before it multiplies.
//   As Rac's, every operation that can fail has a counterpart that reports
//   the failure instead of throwing it: it returns a NagyRacEredmeny, the
//   result or the Kivetel, and the throwing form is that result through
//   NagyRacEredmeny::Ertek() (the four operators are one implementation
//   with their counterparts, which throws or reports). The operators'
//   counterparts are named as Rac's (Osszeg for +, ...), a named function
//   takes std::nothrow as its last argument. Either form gives a value
//   where the other does; a stop and memory run out (below) are thrown by
//   both.
//   Operands never change. `relativPrim` says that the parts have no common
//   divisor but 1, as every result but a zero has: then + - * / reach the
//   same reduced result through smaller numbers (the denominators' gcd
//   first), without forming the raw parts. While both parts are above -2^63
//   and below 2^63, as most values' are, they are kept in machine words
//   (`szoSzamlalo`, `szoNevezo`; `nagy` is then empty), and + - * / work in
//   words as long as every intermediate fits, so such a value allocates
//   nothing and copies as two words. Otherwise `nagy` holds the
//   multiprecision pair, shared by the copies of the value, since no
//   operation changes it, and the words are 0/1. The parts are read in place
//   (Resz, Reszek), never copied unless asked for.
//   A stop asked for (Megallas.h) is thrown at the end of an operation that
//   computed in multiprecision integers, of a power, and in each pass of
//   Korlatozott's loop: std::bad_alloc once memory has run out, Megallitva
//   for Ctrl-C or a line past its memory budget (SzamMemoria.h).
struct NagyNyers;
class NagyRacEredmeny;

class NagyRac {
public:
    enum Kivetel {
        NullaNevezo = 0,  // a zero denominator, or a division by zero
        TulHosszu = 1     // a part would have more than kJegyHatar digits
    };

    // The most decimal digits of a part: 10^19999 has 20000.
    static constexpr std::size_t kJegyHatar = 20000;

    class Resz;
    class Reszek;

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
    // n/1, for a part of a value.
    explicit NagyRac(Resz n);

    // The constructors' counterparts that report: NagyRac(n), NagyRac(p, q),
    // or what they would throw.
    static NagyRacEredmeny Egeszbol(NagyEgesz n);
    static NagyRacEredmeny Reszekbol(std::int64_t p, std::int64_t q);
    static NagyRacEredmeny Reszekbol(NagyEgesz p, NagyEgesz q);

    // A stored part read in place: the word itself, or a pointer to the
    // value's multiprecision integer. So, like a std::string_view, it is
    // valid while the value it came from lives and is not assigned to.
    // Reading a sign, comparing or writing it copies nothing; Egesz() is the
    // copy, for a part to keep.
    class Resz {
    public:
        // -1, 0 or 1.
        int Elojel() const noexcept { return nagy ? nagy->sign() : (szo > 0) - (szo < 0); }
        // True, with v set to the value, when it is above -2^63 and below
        // 2^63 (so -v fits as well), as every part kept in a word is.
        bool Szoban(std::int64_t& v) const noexcept;
        // The part as an integer of its own: a copy.
        NagyEgesz Egesz() const { return nagy ? *nagy : NagyEgesz(szo); }
        // Appends the part in decimal.
        void Szovegbe(std::string& s) const;

        friend bool operator==(Resz a, Resz b)
        {
            if (a.nagy) {
                return b.nagy ? *a.nagy == *b.nagy : *a.nagy == b.szo;
            }
            return b == a.szo;
        }
        friend bool operator==(Resz a, const NagyEgesz& b) { return a.nagy ? *a.nagy == b : b == a.szo; }
        friend bool operator==(Resz a, std::int64_t b) { return a.nagy ? *a.nagy == b : a.szo == b; }
        friend bool operator!=(Resz a, Resz b) { return !(a == b); }
        friend bool operator!=(Resz a, const NagyEgesz& b) { return !(a == b); }
        friend bool operator!=(Resz a, std::int64_t b) { return !(a == b); }
        // The part in decimal.
        friend std::ostream& operator<<(std::ostream& ki, Resz r);

    private:
        friend class NagyRac;
        explicit Resz(std::int64_t w) noexcept : szo(w) {}
        explicit Resz(const NagyEgesz& n) noexcept : nagy(&n) {}

        const NagyEgesz* nagy = nullptr;  // the multiprecision part, or none
        std::int64_t szo = 0;             // the part while `nagy` is null
    };

    // Both parts as multiprecision integers, for computing with them: the
    // value's own where it holds them, made here from its words otherwise.
    // Valid while the value lives and is not assigned to.
    class Reszek {
    public:
        explicit Reszek(const NagyRac& a)
        {
            if (a.nagy) {
                n = &a.nagy->szamlalo;
                d = &a.nagy->nevezo;
            } else {
                sajatN = a.szoSzamlalo;
                sajatD = a.szoNevezo;
            }
        }
        Reszek(const Reszek&) = delete;
        Reszek& operator=(const Reszek&) = delete;

        const NagyEgesz& Szamlalo() const noexcept { return *n; }
        const NagyEgesz& Nevezo() const noexcept { return *d; }

    private:
        NagyEgesz sajatN;
        NagyEgesz sajatD;
        const NagyEgesz* n = &sajatN;
        const NagyEgesz* d = &sajatD;
    };

    Resz Szamlalo() const noexcept { return nagy ? Resz(nagy->szamlalo) : Resz(szoSzamlalo); }
    Resz Nevezo() const noexcept { return nagy ? Resz(nagy->nevezo) : Resz(szoNevezo); }

    // True when |x| has more than kJegyHatar decimal digits.
    static bool TulHosszuE(const NagyEgesz& x);

    NagyRac operator+(const NagyRac& a) const;
    NagyRac operator-(const NagyRac& a) const;
    NagyRac operator*(const NagyRac& a) const;
    NagyRac operator/(const NagyRac& a) const;  // NullaNevezo if a's numerator is 0
    NagyRac operator-() const;                  // NagyRac() - *this

    // What + - * / and unary - give, or what they would throw.
    NagyRacEredmeny Osszeg(const NagyRac& a) const;
    NagyRacEredmeny Kulonbseg(const NagyRac& a) const;
    NagyRacEredmeny Szorzat(const NagyRac& a) const;
    NagyRacEredmeny Hanyados(const NagyRac& a) const;
    NagyRacEredmeny Ellentett() const;

    // The sign of the value: -1, 0 or 1.
    int Elojel() const noexcept
    {
        if (!nagy) {
            const int sz = (szoSzamlalo > 0) - (szoSzamlalo < 0);
            return szoNevezo > 0 ? sz : -sz;
        }
        return nagy->szamlalo.sign() * nagy->nevezo.sign();
    }

    // Lowest terms with a positive denominator; 0/1 for every zero.
    NagyRac Egyszerusitett() const;
    NagyRacEredmeny Egyszerusitett(std::nothrow_t) const;

    // The nearest value with a denominator of at most m (m >= 1), in lowest
    // terms with a positive denominator; ties go to the smaller denominator,
    // then to the smaller value. The normal form itself when its
    // denominator is at most m. NullaNevezo for m < 1.
    NagyRac Korlatozott(const NagyEgesz& m) const;
    NagyRacEredmeny Korlatozott(const NagyEgesz& m, std::nothrow_t) const;

    // "(n/d)".
    std::string Szoveg() const;

private:
    friend NagyRacEredmeny hatvany(const NagyRac& a, const NagyEgesz& k, std::nothrow_t);

    struct Nagy {
        NagyEgesz szamlalo;
        NagyEgesz nevezo;
    };

    // Stores n/d, in words where both fit; no checks.
    void Tarol(NagyEgesz n, NagyEgesz d);
    // From reduced parts, checked against the cap.
    static NagyRacEredmeny Egyszerusitettbol(NagyEgesz n, NagyEgesz d);
    // a op b for one of + - * /, as E: NagyRacEredmeny for the reporting
    // forms, NagyRac for the throwing ones, which throw its failure. One
    // implementation for both, each made where its caller takes it: a
    // throwing operator that took a reporting form's result and moved the
    // value out took 1.4 times as long, the copy's wide loads stalled on the
    // narrow stores that had just made it. The operation is a template
    // argument, so that each has its own code.
    template <char op, class E>
    static E Muvelet(const NagyRac& a, const NagyRac& b);
    // The same in machine words: false, e untouched, where they do not suffice.
    template <char op>
    static bool KicsiMuvelet(const NagyRac& a, const NagyRac& b, NagyRac& e);
    // The same in multiprecision integers, then a look for a stop.
    static NagyRacEredmeny NagyMuvelet(char op, const NagyRac& a, const NagyRac& b);
    // The same for operands with relatively prime parts.
    static NagyRacEredmeny PrimMuvelet(char op, const NagyRac& a, const NagyRac& b);

    std::int64_t szoSzamlalo = 0;
    std::int64_t szoNevezo = 1;
    std::shared_ptr<const Nagy> nagy;
    bool relativPrim = true;
};

// NagyRacEredmeny: what a NagyRac operation that reports gives, the value or
// the NagyRac::Kivetel its throwing form throws.
//
// Representation note:
//   `hiba` holds the Kivetel's value where there is no value, and -1 where
//   there is one; `ertek` is the value, or 0/1 where there is none.
class NagyRacEredmeny {
public:
    NagyRacEredmeny(NagyRac&& e) noexcept : ertek(std::move(e)) {}
    NagyRacEredmeny(const NagyRac& e) noexcept : ertek(e) {}
    NagyRacEredmeny(NagyRac::Kivetel k) noexcept : hiba(k) {}

    // True when it holds a value.
    explicit operator bool() const noexcept { return hiba < 0; }

    // The value; meaningful only when there is one.
    const NagyRac& operator*() const& noexcept { return ertek; }
    NagyRac& operator*() & noexcept { return ertek; }
    NagyRac&& operator*() && noexcept { return std::move(ertek); }
    const NagyRac* operator->() const noexcept { return &ertek; }

    // The Kivetel; meaningful only when there is no value (NullaNevezo where
    // there is one).
    NagyRac::Kivetel Hiba() const noexcept
    {
        return hiba < 0 ? NagyRac::NullaNevezo : static_cast<NagyRac::Kivetel>(hiba);
    }

    // The value, or the Kivetel thrown where there is none: the throwing form.
    NagyRac Ertek() &&
    {
        if (hiba >= 0) {
            throw static_cast<NagyRac::Kivetel>(hiba);
        }
        return std::move(ertek);
    }

private:
    friend class NagyRac;
    NagyRacEredmeny() noexcept = default;

    NagyRac ertek;
    int hiba = -1;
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

// The one gcd and the one reduction of NagyRac's code, in machine words and
// in multiprecision integers alike. The words' forms are inline: they are on
// the path of every + - * / of values in words.
namespace nagyrac {

// |x| as an unsigned word, -2^63 included.
constexpr std::uint64_t magnitudo(std::int64_t x) noexcept
{
    return x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
}

// gcd(|a|, |b|): the other's magnitude where one is 0.
inline std::uint64_t lnko(std::int64_t a, std::int64_t b) noexcept
{
    return std::gcd(magnitudo(a), magnitudo(b));
}
NagyEgesz lnko(const NagyEgesz& a, const NagyEgesz& b);

// n/d (d not 0) divided by gcd(|n|, |d|) as Rac reduces a result: the
// lowest terms with the raw signs kept, and a zero left as it stands.
inline void egyszerusit(std::int64_t& n, std::int64_t& d) noexcept
{
    if (n == 0) {
        return;
    }
    const std::uint64_t g = lnko(n, d);
    if (g != 1) {
        // Below 2^63 once divided by g >= 2, so each fits with its sign.
        const std::uint64_t mn = magnitudo(n) / g;
        const std::uint64_t md = magnitudo(d) / g;
        n = n < 0 ? -static_cast<std::int64_t>(mn) : static_cast<std::int64_t>(mn);
        d = d < 0 ? -static_cast<std::int64_t>(md) : static_cast<std::int64_t>(md);
    }
}
void egyszerusit(NagyEgesz& n, NagyEgesz& d);

}  // namespace nagyrac

// a^k as the left-to-right product ((a*a)*a)... with NagyRac's *: 1/1 for
// k = 0, a as it stands for k = 1, and for k < 0 NagyRac(1, 1) divided by
// a^-k, the power first. Whether a part passes the cap is known before the
// multiplication: 2^100000 fails with TulHosszu at once.
NagyRac hatvany(const NagyRac& a, const NagyEgesz& k);
NagyRacEredmeny hatvany(const NagyRac& a, const NagyEgesz& k, std::nothrow_t);

// a < 0 ? -a : a, with NagyRac's negation: abszolut(1/-3) is -1/-3.
NagyRac abszolut(const NagyRac& a);
NagyRacEredmeny abszolut(const NagyRac& a, std::nothrow_t);

// Floor, ceiling, truncation and the nearest integer (halves away from
// zero), each as n/1. With std::nothrow, each reports instead.
NagyRac lefele(const NagyRac& a);
NagyRacEredmeny lefele(const NagyRac& a, std::nothrow_t);
NagyRac felfele(const NagyRac& a);
NagyRacEredmeny felfele(const NagyRac& a, std::nothrow_t);
NagyRac csonkit(const NagyRac& a);
NagyRacEredmeny csonkit(const NagyRac& a, std::nothrow_t);
NagyRac kerekit(const NagyRac& a);
NagyRacEredmeny kerekit(const NagyRac& a, std::nothrow_t);

#endif
