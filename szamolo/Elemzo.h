#ifndef RACSZAMOLO_ELEMZO_H
#define RACSZAMOLO_ELEMZO_H

#include "Rac.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Eredmeny: what one expression line comes to.
//
// Representation note:
//   `fajta` says which of the outcomes it is. `ertek` is meaningful only for
//   Ertek, `oszlop` (1-based byte column) only for the four syntax outcomes,
//   and `bajt` only for Varatlan, where it is the byte found at `oszlop`.
//   A line with only white space or a comment is Semmi and prints nothing.
struct Eredmeny {
    enum Fajta : unsigned char {
        Semmi,         // blank or comment-only line
        Ertek,         // evaluated: `ertek`
        Varatlan,      // unexpected byte `bajt` at `oszlop`
        VaratlanVeg,   // unexpected end of line at `oszlop`
        NagySzam,      // literal starting at `oszlop` has no 32-bit value
        TulMely,       // opening at `oszlop` is past the nesting limit
        NullaOsztas,   // division by zero
        Tulcsordulas   // a result does not fit in 32 bits
    };

    Fajta fajta = Semmi;
    unsigned char bajt = 0;
    std::uint64_t oszlop = 0;
    Rac ertek;
};

// The message for a failed line, without the program's name and without a
// newline: "line N, column C: unexpected 'X'", "line N: division by zero", ...
// `sor` 0 leaves the line out (the expression came from the arguments).
// Empty for Semmi and Ertek.
std::string uzenet(const Eredmeny& e, std::uint64_t sor);

// Elemzo: parses and evaluates one line at a time, fed in pieces of any size.
//
// Representation note:
//   The parser is a byte-level state machine with explicit operator and
//   operand stacks (no recursion), so a line is never stored: between calls
//   it keeps only its state, the column reached, the literal being read and
//   the stacks. The stacks hold at most a few entries per open nesting
//   level, and nesting (open parentheses plus pending unary signs) is capped
//   at kMelysegHatar, so memory is bounded whatever the input. The stacks
//   keep their capacity from line to line: no allocation per line.
//
//   Grammar: integer literals (n/1), binary + - * / (left-associative, * and
//   / before + and -), unary - and + (tightest), parentheses. Where an
//   operand is expected, '-' directly followed by a digit starts a negative
//   literal. Space, tab, CR, VT and FF separate tokens; every other byte that
//   is not part of the grammar is unexpected; '#' starts a comment to the
//   end of the line.
//
//   Operations are Rac's own and run as soon as their operands are complete,
//   so they run left operand first. Only the first evaluation failure is
//   kept; after it no more arithmetic is done but parsing goes on, because a
//   syntax error anywhere on the line is the one reported. The first syntax
//   error found is the leftmost one; the rest of the line is then skipped.
class Elemzo {
public:
    static constexpr std::size_t kMelysegHatar = 100000;

    Elemzo();

    // Feeds the next bytes of the current line. They do not include the line
    // end; a '\n' among them is an ordinary (unexpected) byte.
    void Resz(const char* eleje, const char* vege);
    void Resz(std::string_view s) { Resz(s.data(), s.data() + s.size()); }

    // True when bytes have been fed since the last Zar.
    bool Kezdett() const noexcept { return alap != 0; }

    // Ends the current line and returns its outcome; the next Resz starts a
    // new line.
    Eredmeny Zar();

private:
    enum class Allapot : unsigned char {
        Operandus,   // an operand (or an opening) is expected
        Minusz,      // '-' seen where an operand is expected; the next byte decides
        Szam,        // inside a literal
        Operator,    // a binary operator, ')' or the end is expected
        Megjegyzes,  // inside a comment
        Hibas        // a syntax error was found; the rest of the line is skipped
    };

    void Kezd();
    void SzintaxisHiba(Eredmeny::Fajta f, std::uint64_t oszlop, unsigned char bajt = 0);
    void Megjegyzes(std::uint64_t oszlop);
    bool Nyit(unsigned char jel, std::uint64_t oszlop);
    void SzamVege();
    void OperandusKesz();
    void Alkalmaz(unsigned char jel);
    void Binaris(unsigned char jel);
    bool Csuk();

    Allapot allapot;
    Allapot megjegyzesElott;        // the state a comment interrupted
    bool ures;                      // no token yet on this line
    bool negativ;                   // the literal being read has a '-'
    Eredmeny::Fajta ertekHiba;      // first evaluation failure, or Semmi
    std::uint64_t alap;             // bytes of the line fed before this piece
    std::uint64_t jelOszlop;        // column of a pending '-' or literal start, or of '#'
    Szamjegyek szam;                // magnitude of the literal being read
    std::size_t melyseg;            // open parentheses plus pending unary signs
    std::size_t zarojelek;          // open parentheses
    Eredmeny hiba;                  // the syntax error, in state Hibas
    std::vector<unsigned char> muveletek;  // '(', 'm' (unary -), 'p' (unary +), + - * /
    std::vector<Rac> ertekek;
};

#endif
