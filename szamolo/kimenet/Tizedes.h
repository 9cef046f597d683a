#ifndef RACSZAMOLO_TIZEDES_H
#define RACSZAMOLO_TIZEDES_H

#include "NagyRac.h"
#include "Rac.h"
#include "Szelesseg.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The value of a Rac or a NagyRac in decimal, as the calculator's --decimal shows it.
//
// Representation note:
//   A '-' when the value is negative (the sign comes from the value, so
//   -7/-2 is 3.5), then the integer part; zero is "0" whatever its
//   denominator, and an integer value has no point. Otherwise '.' and the
//   digits of the long division of |n| by |d|: with r0 the remainder before
//   the first digit and rk the one after digit k, the first k from 1 to
//   `jegyek` (at least 1; kJegyek unless --digits says otherwise) with rk = 0
//   ends the digits there, and the first with rk equal to an earlier rj shows
//   digits j+1 .. k in parentheses, the period. When no k up to `jegyek` does
//   either, the first `jegyek` digits and "..." follow.
//   Examples: (1/4) is 0.25, (5/-6) is -0.8(3), (22/7) is 3.(142857).

// The most digits after the point by default.
constexpr int kJegyek = 40;

// The most bytes the text takes with at most `jegyek` digits: the sign, the
// integer part (at most 2^31, a uint32_t's width), the point, the digits and
// "..." (the parentheses of a period take one byte less).
constexpr std::size_t tizedesHossz(int jegyek) noexcept
{
    return hossz("-") + kSzamHossz<std::uint32_t> + hossz(".") + static_cast<std::size_t>(jegyek) + hossz("...");
}
constexpr std::size_t kTizedesHossz = tizedesHossz(kJegyek);
static_assert(hossz("()") <= hossz("..."), "a period's parentheses fit where \"...\" does");

// Writes the text from p on, at most tizedesHossz(jegyek) bytes, without a
// terminator; returns its end.
char* tizedesbe(const Rac& r, char* p, int jegyek = kJegyek) noexcept;

// The same text as a string.
std::string tizedes(const Rac& r, int jegyek = kJegyek);

// The same text for a NagyRac, its integer part of any length. A stop asked
// for (Megallas.h) is thrown between its digits.
std::string tizedes(const NagyRac& r, int jegyek = kJegyek);

#endif
