#ifndef RACSZAMOLO_ABECE_H
#define RACSZAMOLO_ABECE_H

#include <cstddef>

// The language's alphabet, where the lexer, the results and the front ends
// all look: which bytes are blank, and how long a name may be.

// The longest name kept, in bytes; a longer one is HosszuNev.
constexpr std::size_t kNevHatar = 64;

// Space, tab, CR, VT and FF: they separate tokens, and a line of nothing but
// these is blank.
constexpr bool terkoz(unsigned char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

#endif
