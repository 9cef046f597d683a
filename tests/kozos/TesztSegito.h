#ifndef TESZT_SEGITO_H
#define TESZT_SEGITO_H

// Shared by the test suites: Rac's test values and operators (the operators
// and the exceptions for NagyRac too), an exact 128-bit model of its raw
// results, and names for table cases.

#include "Rac.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>

namespace teszt {

using Par = std::pair<std::int32_t, std::int32_t>;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Sends std::cout into a string for its lifetime and restores the old buffer.
class CoutFogo {
public:
    CoutFogo() : regi(std::cout.rdbuf(puffer.rdbuf())) {}
    ~CoutFogo() { std::cout.rdbuf(regi); }
    CoutFogo(const CoutFogo&) = delete;
    CoutFogo& operator=(const CoutFogo&) = delete;

    std::string Szoveg() const { return puffer.str(); }

private:
    std::ostringstream puffer;
    std::streambuf* regi;
};

// What Kiir writes for r.
inline std::string kiirva(const Rac& r)
{
    const CoutFogo fogo;
    r.Kiir();
    return fogo.Szoveg();
}

// The stored numerator and denominator.
inline Par reszek(const Rac& r)
{
    return {r.Szamlalo(), r.Nevezo()};
}

#if defined(__cpp_exceptions)
// The Kivetel of the number type Sz (Rac unless named) that f throws, if any.
template <class Sz = Rac, class F>
std::optional<typename Sz::Kivetel> dobott(F f)
{
    try {
        f();
    } catch (typename Sz::Kivetel k) {
        return k;
    }
    return std::nullopt;
}
#endif

// x jel u for one of the four binary operators, on Rac or NagyRac.
template <class Sz>
Sz szamol(const Sz& x, char jel, const Sz& u)
{
    switch (jel) {
    case '+': return x + u;
    case '-': return x - u;
    case '*': return x * u;
    default: return x / u;
    }
}

// Mixes the value shapes where faults hide: anything, small, near the ends
// of the range, and powers of two.
inline std::int32_t huz(std::mt19937_64& gen)
{
    const auto kozott = [&gen](std::int32_t also, std::int32_t felso) {
        return std::uniform_int_distribution<std::int32_t>(also, felso)(gen);
    };
    switch (gen() % 4) {
    case 0: return kozott(kMin, kMax);
    case 1: return kozott(-20, 20);
    case 2: return gen() % 2 ? kozott(kMin, kMin + 3) : kozott(kMax - 3, kMax);
    default: {
        const std::int32_t hatvany = std::int32_t{1} << kozott(0, 30);
        return gen() % 2 ? hatvany : -hatvany;
    }
    }
}

inline std::int32_t huzNemNulla(std::mt19937_64& gen)
{
    std::int32_t a = 0;
    while (a == 0) {
        a = huz(gen);
    }
    return a;
}

// A Rac with parts drawn by huz.
inline Rac huzRac(std::mt19937_64& gen)
{
    const std::int32_t p = huz(gen);
    return Rac(p, huzNemNulla(gen));
}

// The suite name of a case that is one of the four operators.
inline std::string muveletNev(const ::testing::TestParamInfo<char>& i)
{
    switch (i.param) {
    case '+': return "Osszeadas";
    case '-': return "Kivonas";
    case '*': return "Szorzas";
    default: return "Osztas";
    }
}

// Table cases with a `nev` member are named by it in the test list, and
// printed by it instead of their bytes. A suite's file brings the printer in
// with `using teszt::operator<<;`, where GoogleTest looks for it.
struct NevSzerint {
    template <class Eset>
    std::string operator()(const ::testing::TestParamInfo<Eset>& i) const
    {
        return i.param.nev;
    }
};
inline constexpr NevSzerint nevSzerint{};

template <class Eset>
auto operator<<(std::ostream& ki, const Eset& e) -> decltype(ki << e.nev)
{
    return ki << e.nev;
}

#if defined(__SIZEOF_INT128__)
// Wide enough for every raw numerator and denominator; the exact oracles use
// it, and skip where a compiler has no such type. __extension__: not ISO C++,
// and -Wpedantic knows it.
__extension__ typedef __int128 Nagy;

inline Nagy nagyAbs(Nagy a)
{
    return a < 0 ? -a : a;
}

// The gcd of |a| and |b|; 0 when both are 0.
inline Nagy nagyLnko(Nagy a, Nagy b)
{
    a = nagyAbs(a);
    b = nagyAbs(b);
    while (b != 0) {
        const Nagy m = a % b;
        a = b;
        b = m;
    }
    return a;
}

inline bool fer32(Nagy a)
{
    return a >= kMin && a <= kMax;
}

// The raw numerator and denominator of (a/b) jel (c/d), before reduction,
// as Rac's operators form them.
struct NagyTort {
    Nagy n;
    Nagy d;
};

inline NagyTort nyers(char jel, Nagy a, Nagy b, Nagy c, Nagy d)
{
    switch (jel) {
    case '+': return {a * d + c * b, b * d};
    case '-': return {a * d - c * b, b * d};
    case '*': return {a * c, b * d};
    default: return {a * d, b * c};
    }
}
#endif

}  // namespace teszt

#endif
