#ifndef RACSZAMOLO_ATKODOLO_H
#define RACSZAMOLO_ATKODOLO_H

#include <climits>
#include <cstddef>
#include <cwchar>
#include <string>
#include <string_view>

// Atkodolo: the bytes of a line as the line editor holds them, in wide
// characters of the locale's character type (LC_CTYPE) when it is made,
// which then stays the same while it is used.
//
// Representation note:
//   Bytes that make one character of the locale, and that the character is
//   written as again, are that character: in UTF-8 the sequences as the
//   calculator reads them (utf8::olvas), elsewhere those of mbrtowc, each
//   from the initial shift state. Every other byte b is the stand-in
//   U+DC00 + b, a lone surrogate: no valid character is one, and a
//   character of the locale that came out as one would not be taken, so a
//   character typed is never read as a stand-in, nor a stand-in as a
//   character, and Bajtokra(Szelesre(s)) == s for every s. A character that
//   the locale does not print is kept as the stand-ins of its bytes where
//   libedit would misread it: from U+0080 to U+00FF (the C1 controls), which
//   it takes for keys with Meta, and past U+FFFFF, which it shows as another
//   code point. A stand-in shows as libedit shows any code point it cannot
//   print: \U+DCFF for 0xFF.
class Atkodolo {
public:
    // A character or stand-in and the number of bytes it takes; hossz 0:
    // more bytes are needed to tell.
    struct Jel {
        wchar_t kod;
        std::size_t hossz;
    };

    // No character of any locale is longer than this: Olvas always tells
    // with so many bytes.
    static constexpr std::size_t kLeghosszabb = MB_LEN_MAX;

    Atkodolo();

    // What the `n` bytes at `p` (n >= 1) begin with. `vege`: no more bytes
    // follow, so bytes that only begin a character are stand-ins.
    Jel Olvas(const unsigned char* p, std::size_t n, bool vege) const;

    std::wstring Szelesre(std::string_view bajtok) const;

    // The bytes of `szeles`. A character that the locale has no bytes for,
    // which only an editing command can make (Meta-U, upper case, on a
    // letter whose capital the locale lacks), comes as its UTF-8 bytes, in
    // which the calculator reads characters.
    std::string Bajtokra(std::wstring_view szeles) const;

private:
    bool utf8;
};

#endif
