#ifndef RACSZAMOLO_ABECE_H
#define RACSZAMOLO_ABECE_H

#include <cstddef>
#include <cstdint>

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

// A fraction character, U+00BC-U+00BE, U+2150-U+215E and U+2189, as its
// numerator and denominator; {0, 0} for any other character.
struct TortJel {
    std::uint8_t szamlalo;
    std::uint8_t nevezo;
};

constexpr TortJel tortJel(char32_t kod) noexcept
{
    constexpr TortJel kLatin1[] = {{1, 4}, {1, 2}, {3, 4}};
    constexpr TortJel kSzamformak[] = {{1, 7}, {1, 9}, {1, 10}, {1, 3}, {2, 3}, {1, 5}, {2, 5}, {3, 5},
                                        {4, 5}, {1, 6}, {5, 6}, {1, 8}, {3, 8}, {5, 8}, {7, 8}};
    if (kod >= 0xbc && kod <= 0xbe) {
        return kLatin1[kod - 0xbc];
    }
    if (kod >= 0x2150 && kod <= 0x215e) {
        return kSzamformak[kod - 0x2150];
    }
    return kod == 0x2189 ? TortJel{0, 3} : TortJel{0, 0};
}

#endif
