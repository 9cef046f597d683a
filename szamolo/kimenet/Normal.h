#ifndef RACSZAMOLO_NORMAL_H
#define RACSZAMOLO_NORMAL_H

#include "NagyRac.h"
#include "Rac.h"
#include "Szelesseg.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The normal form of a Rac or a NagyRac as the calculator's --normal shows
// it, and the mixed number of --mixed.
//
// Representation note:
//   The normal form is the value in lowest terms with a positive denominator,
//   without parentheses: "n/d", or "n" alone when d is 1, so every zero is
//   "0". The parts are formed wider than 32 bits, so every value has this
//   form: -2147483648/-1 is "2147483648". Examples: (3/6) is 1/2, (1/-2) is
//   -1/2, (1024/1) is 1024, (0/16) is 0, (-1/-1) is 1.
//   The mixed number splits the normal form's |n|/d into the integer part
//   w = |n| div d and the rest r/d, 0 <= r < d, still in lowest terms: a '-'
//   when the value is negative, then "w r/d", "w" alone when r is 0, and
//   "r/d" alone when w is 0 (so every zero is "0"). Examples: (3/2) is 1 1/2,
//   (-11/4) is -2 3/4, (6/2) is 3, (1/-2) is -1/2.

// The most bytes the text takes: the numerator, whose magnitude is at most
// 2^31 and so no wider than an int32_t's, '/', and the denominator, at most
// 2^31, a uint32_t's width.
constexpr std::size_t kNormalHossz = kSzamHossz<std::int32_t> + hossz("/") + kSzamHossz<std::uint32_t>;

// Writes the text from p on, without a terminator; returns its end.
char* normalba(const Rac& r, char* p) noexcept;

// The same text as a string.
std::string normal(const Rac& r);

// The same text for a NagyRac.
std::string normal(const NagyRac& r);

// The most bytes the mixed number takes. With d of k digits, w is at most
// 2^31 / 10^(k-1): 10 digits for k = 1, at most 11 - k for k >= 2. Sign, w,
// ' ', r and d of at most k digits each, and '/' come to 15 for k = 1 and
// 14 + k after that, at most 24 (an integer alone, 11).
constexpr std::size_t kVegyesHossz = 24;

// Writes the mixed number from p on, without a terminator; returns its end.
char* vegyesbe(const Rac& r, char* p) noexcept;

// The same text as a string.
std::string vegyes(const Rac& r);

// The same text for a NagyRac.
std::string vegyes(const NagyRac& r);

#endif
