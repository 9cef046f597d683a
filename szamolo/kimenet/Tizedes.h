#ifndef RACSZAMOLO_TIZEDES_H
#define RACSZAMOLO_TIZEDES_H

#include "NagyRac.h"
#include "Rac.h"

#include <cstddef>
#include <string>

// The value of a Rac or a NagyRac in decimal, as the calculator's --decimal shows it.
//
// Representation note:
//   A '-' when the value is negative (the sign comes from the value, so
//   -7/-2 is 3.5), then the integer part; zero is "0" whatever its
//   denominator, and an integer value has no point. Otherwise '.' and the
//   digits of the long division of |n| by |d|: with r0 the remainder before
//   the first digit and rk the one after digit k, the first k from 1 to
//   kJegyek with rk = 0 ends the digits there, and the first with rk equal to
//   an earlier rj shows digits j+1 .. k in parentheses, the period. When no
//   k up to kJegyek does either, the first kJegyek digits and "..." follow.
//   Examples: (1/4) is 0.25, (5/-6) is -0.8(3), (22/7) is 3.(142857).

// The most digits after the point.
constexpr int kJegyek = 40;

// The most bytes the text takes: sign, 10 integer digits, point, the digits
// and "..." (parentheses take one byte less).
constexpr std::size_t kTizedesHossz = 1 + 10 + 1 + kJegyek + 3;

// Writes the text from p on, without a terminator; returns its end.
char* tizedesbe(const Rac& r, char* p) noexcept;

// The same text as a string.
std::string tizedes(const Rac& r);

// The same text for a NagyRac, its integer part of any length. A stop asked
// for (Megallas.h) is thrown between its digits.
std::string tizedes(const NagyRac& r);

#endif
