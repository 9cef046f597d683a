#ifndef RACSZAMOLO_FUGGVENYEK_H
#define RACSZAMOLO_FUGGVENYEK_H

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

// Fuggveny: the calculator's functions, called as name(arguments).
//
// Representation note:
//   Each has a name and a number of arguments (kFuggvenyek): exactly that
//   many, or for min and max (`tobb`) that many or more. Function
//   names are not reserved: they live apart from the names that hold values,
//   so `floor = 2` and `floor(floor)` both work.
enum class Fuggveny : unsigned char {
    Abs,     // abs(x): abszolut, x < 0 ? -x : x
    Num,     // num(x): the stored numerator, as n/1
    Den,     // den(x): the stored denominator, as d/1
    Norm,    // norm(x): lowest terms with a positive denominator
    Floor,   // floor(x): lefele
    Ceil,    // ceil(x): felfele
    Trunc,   // trunc(x): csonkit
    Round,   // round(x): kerekit, halves away from zero
    Approx,  // approx(x, m): the nearest value with a denominator of at most m
    Mod,     // mod(a, b): a - b*floor(a/b), with the sign of b
    Gcd,     // gcd(a, b): the largest g with a/g and b/g integers; gcd(0, 0) is 0
    Lcm,     // lcm(a, b): |a*b| / gcd(a, b), 0 when either is 0
    Min,     // min(a, ...): the smallest argument as given, the leftmost of equal ones
    Max      // max(a, ...): the largest, likewise
};

struct FuggvenyLeiras {
    std::string_view nev;
    std::size_t argumentumok;
    bool tobb = false;  // takes `argumentumok` or more
};

// In the order of Fuggveny.
inline constexpr FuggvenyLeiras kFuggvenyek[] = {
    {"abs", 1},   {"num", 1},   {"den", 1},   {"norm", 1},   {"floor", 1},
    {"ceil", 1},  {"trunc", 1}, {"round", 1}, {"approx", 2}, {"mod", 2},
    {"gcd", 2},   {"lcm", 2},   {"min", 1, true}, {"max", 1, true},
};

constexpr const FuggvenyLeiras& leiras(Fuggveny f) noexcept
{
    return kFuggvenyek[static_cast<std::size_t>(f)];
}

// The function of that name, if there is one.
constexpr std::optional<Fuggveny> fuggvenyNeve(std::string_view nev) noexcept
{
    for (std::size_t i = 0; i < std::size(kFuggvenyek); ++i) {
        if (kFuggvenyek[i].nev == nev) {
            return static_cast<Fuggveny>(i);
        }
    }
    return std::nullopt;
}

#endif
