#ifndef RACSZAMOLO_UTF8_H
#define RACSZAMOLO_UTF8_H

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 as the calculator reads and quotes it.
//
// Representation note:
//   A valid sequence is the shortest form of a code point up to U+10FFFF
//   that is not a surrogate (RFC 3629). Every other byte belongs to no
//   sequence and stands alone: a stray byte. The lexer counts a sequence or a
//   stray byte as one column, and messages quote characters with jelIr.
namespace utf8 {

// What begins at p: a sequence of `hossz` bytes with the code point `kod`,
// a stray byte (hossz 1, kod kKobor), or, when vege cuts off bytes that
// can still begin a sequence, hossz 0.
struct Jel {
    static constexpr char32_t kKobor = 0xFFFFFFFF;
    char32_t kod;
    std::size_t hossz;
};

// p < vege, and *p is not ASCII.
inline Jel olvas(const unsigned char* p, const unsigned char* vege) noexcept
{
    const unsigned char b = *p;
    std::size_t n;
    char32_t kod;
    unsigned char also = 0x80;  // the bounds of the second byte
    unsigned char felso = 0xbf;
    if (b >= 0xc2 && b <= 0xdf) {
        n = 2;
        kod = b & 0x1fu;
    } else if (b >= 0xe0 && b <= 0xef) {
        n = 3;
        kod = b & 0x0fu;
        also = b == 0xe0 ? 0xa0 : 0x80;  // no overlong form
        felso = b == 0xed ? 0x9f : 0xbf;  // no surrogate
    } else if (b >= 0xf0 && b <= 0xf4) {
        n = 4;
        kod = b & 0x07u;
        also = b == 0xf0 ? 0x90 : 0x80;
        felso = b == 0xf4 ? 0x8f : 0xbf;  // nothing past U+10FFFF
    } else {
        return {Jel::kKobor, 1};
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (p + i == vege) {
            return {0, 0};
        }
        const unsigned char c = p[i];
        if (c < (i == 1 ? also : 0x80) || c > (i == 1 ? felso : 0xbf)) {
            return {Jel::kKobor, 1};
        }
        kod = (kod << 6) | (c & 0x3fu);
    }
    return {kod, n};
}

// A character that acts on a terminal rather than shows: the C1 controls,
// the bidirectional controls, the line and paragraph separators, and the
// byte order mark.
constexpr bool vezerlo(char32_t kod) noexcept
{
    return (kod >= 0x80 && kod <= 0x9f) || kod == 0x061c || kod == 0x200e || kod == 0x200f ||
           (kod >= 0x202a && kod <= 0x202e) || (kod >= 0x2066 && kod <= 0x2069) || kod == 0x2028 || kod == 0x2029 ||
           kod == 0xfeff;
}

// Appends the bytes of the valid sequence of `kod`, a code point past ASCII.
void kodIr(std::string& s, char32_t kod);

// Appends how a message quotes one character: printable ASCII as it is, a
// valid non-ASCII sequence (`kod`) as its own bytes, or as \uXXXX when it
// acts on a terminal, and any other byte `bajt` as \xHH.
void jelIr(std::string& s, unsigned char bajt, char32_t kod);

// `szoveg` with each character quoted as jelIr does, the valid sequences
// kept only when the whole text is valid UTF-8.
std::string latszo(std::string_view szoveg);

}  // namespace utf8

#endif
