#ifndef RACSZAMOLO_NORMAL_H
#define RACSZAMOLO_NORMAL_H

#include "NagyRac.h"
#include "Rac.h"
#include "Szelesseg.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The normal form of a Rac or a NagyRac as the calculator's --normal shows it.
//
// Representation note:
//   The value in lowest terms with a positive denominator, without
//   parentheses: "n/d", or "n" alone when d is 1, so every zero is "0". The
//   parts are formed wider than 32 bits, so every value has this form:
//   -2147483648/-1 is "2147483648". Examples: (3/6) is 1/2, (1/-2) is -1/2,
//   (1024/1) is 1024, (0/16) is 0, (-1/-1) is 1.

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

#endif
