#ifndef RACSZAMOLO_SZELESSEG_H
#define RACSZAMOLO_SZELESSEG_H

#include "Rac.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

// The widths of the pieces the calculator writes into buffers of a fixed
// size. Each such size is the sum of the widths of what goes into it, or is
// checked against that sum by a static_assert beside the code that fills it.
//
// Representation note:
//   kSzamHossz<T> is the most bytes std::to_chars writes for a value of the
//   integer type T in decimal: digits10 + 1 digits, and the '-' where T is
//   signed (11 for int32_t, 10 for uint32_t, 20 for int64_t and uint64_t).
//   hossz(s) is the length of a text the code writes, without a terminator.
template <class T>
constexpr std::size_t kSzamHossz =
    static_cast<std::size_t>(std::numeric_limits<T>::digits10) + 1 + (std::is_signed_v<T> ? 1 : 0);

constexpr std::size_t hossz(std::string_view s) noexcept
{
    return s.size();
}

// Rac::Szovegbe writes '(', the numerator, '/', the denominator and ')', each
// part an int32_t; the calculator's lines take the library's bound for it.
static_assert(Rac::kSzovegHossz >= hossz("(") + kSzamHossz<std::int32_t> + hossz("/") + kSzamHossz<std::int32_t> +
                                       hossz(")"),
              "Rac::kSzovegHossz holds \"(n/d)\"");

#endif
