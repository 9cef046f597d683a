#ifndef RACSZAMOLO_SZO_H
#define RACSZAMOLO_SZO_H

// The tokens the lexer Bonto hands its receiver beside single ASCII bytes:
// a literal or a name (Szo), and a character that is not ASCII (IdegenJel);
// and a literal's text as typed (LiteralSzoveg), which it keeps on request.

#include "Abece.h"
#include "RacBelso.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Szo: a literal or a name, the tokens that take more than one byte.
//
// Representation note:
//   `oszlop` is the 1-based column of the token's first byte, `bajt`
//   that byte. A Szam is a run of digits with at most one '.', which may come
//   first when a digit follows it (.5): `szamjegyek` is the magnitude of all
//   its digits, `pont` says whether it has the '.', and `tizedesek` counts the
//   digits after it. For a receiver that asks for them (F::kJegyTarolas,
//   below), `jegyek` also holds its significant digits (leading zeros
//   dropped, the point left out), at most kJegyTarolas of them, and `jegyDb`
//   counts them all. `utana` is the byte that ended the literal (0 at the
//   line's end): the next token starts there unless it is blank. A literal
//   may end with its repeating part in parentheses right after the point or
//   its digits, 0.1(6): then `zarojel` is ')' (or '(' when no digit and ')'
//   followed, and the literal is incomplete), `ismetlodo` counts the digits
//   inside, which count among `tizedesek` and the digits above too,
//   `elotte` is the magnitude of the digits before the '(' and `szakasz` of
//   those inside; otherwise `zarojel` is 0. A Nev
//   is an ASCII letter or '_' followed by letters, digits and '_'; `nev` is
//   the name unless `tulHosszu`, when it had more than kNevHatar bytes and
//   only its first kNevHatar are kept.
struct Szo {
    enum Fajta : unsigned char { Szam, Nev };

    static constexpr std::size_t kNevHatar = ::kNevHatar;

    Fajta fajta = Szam;
    unsigned char bajt = 0;
    bool pont = false;
    bool tulHosszu = false;
    unsigned char utana = 0;
    unsigned char zarojel = 0;
    std::uint64_t oszlop = 0;
    std::uint64_t tizedesek = 0;
    std::uint64_t jegyDb = 0;
    std::uint64_t ismetlodo = 0;
    rac_belso::Szamjegyek szamjegyek;
    rac_belso::Szamjegyek elotte;
    rac_belso::Szamjegyek szakasz;
    std::string_view jegyek;
    std::string_view nev;

    // A '.' with no digits, the one Szam that is no number.
    constexpr bool Magany() const noexcept { return bajt == '.' && tizedesek == 0; }
};

// LiteralSzoveg: a literal's text as typed, byte for byte, as the lexer and
// the evaluator hand it on (Lepes.h).
//
// Representation note:
//   The text is `elojel`, the bytes of a negative literal's sign ('-' or
//   U+2212; empty for none), then `nullak` '0' bytes, then `torzs`. Leading
//   zeros may be counted rather than kept, so that a text held between
//   pieces of a line takes bounded memory however many a literal has; a text
//   may as well have them in `torzs`. The views are valid only as long as
//   whoever hands the text over says.
struct LiteralSzoveg {
    std::string_view elojel;
    std::uint64_t nullak = 0;
    std::string_view torzs;
};

// IdegenJel: a character that is not ASCII, as the lexer hands it over.
//
// Representation note:
//   `kod` is the code point of a valid UTF-8 sequence, or utf8::Jel::kKobor
//   for a byte that belongs to no valid sequence; `bajt` is its first byte,
//   `oszlop` its column. `jel` is the ASCII operator it is read as (U+2212
//   minus as '-', U+00D7 times as '*', U+00F7 division, U+2044 fraction
//   slash and U+2215 division slash as '/'), or 0.
struct IdegenJel {
    char32_t kod;
    unsigned char bajt;
    unsigned char jel;
    std::uint64_t oszlop;
};

#endif
