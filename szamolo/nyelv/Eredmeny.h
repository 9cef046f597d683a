#ifndef RACSZAMOLO_EREDMENY_H
#define RACSZAMOLO_EREDMENY_H

#include "Abece.h"
#include "Rac.h"
#include "SzamJellemzo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Kimenetel: what an operation or a line can end in, whatever the number
// type.
//
// Representation note:
//   One list for both. An operation (LepesT, Lepes.h) ends in Ertek, its
//   result, or fails with NullaOsztas, NemEgesz, RosszKorlat or the result
//   outcome of its number type's limit (eredmenyTul below), which is then
//   the line's outcome as well. A line (EredmenyT) may end in any of them.
//   The limit's outcomes come in pairs, one for each kind of limit
//   (SzamHatar): NagySzam, SokTizedes and NagyEredmeny name Rac's 32 bits,
//   HosszuSzam and HosszuEredmeny NagyRac's kJegyHatar digits. Every
//   outcome's message is in the table uzenetminta.
struct Kimenetel {
    enum Fajta : unsigned char {
        Semmi,          // blank or comment-only line
        Ertek,          // evaluated: `ertek`
        Varatlan,       // unexpected byte `bajt` at `oszlop`
        VaratlanVeg,    // unexpected end of line at `oszlop`
        NagySzam,       // literal starting at `oszlop` has no 32-bit value
        TulMely,        // opening at `oszlop` is past the nesting limit
        NullaOsztas,    // division by zero
        NagyEredmeny,   // a result does not fit in 32 bits
        NemEgesz,       // an exponent is not an integer
        IsmeretlenNev,  // the name at `oszlop` has no value
        HosszuNev,      // the name at `oszlop` is longer than kNevHatar bytes
        Kilep,          // quit or exit: the input ends here
        SokTizedes,     // literal at `oszlop` has more than 9 digits after its point
        IsmeretlenFuggveny,  // the call at `oszlop` names no function
        ArgumentumSzam,      // the call of the function named at `oszlop` has too many or too few arguments
        RosszKorlat,         // an approx bound is not a positive integer
        HosszuSzam,          // literal at `oszlop` has a part of more than NagyRac::kJegyHatar digits
        HosszuEredmeny,      // a result has a part of more than NagyRac::kJegyHatar digits
        Megszakitva,         // Ctrl-C stopped the line
        KevesMemoria         // the line's numbers needed more than their memory budget
    };
};

// The outcomes of a number type's limit (SzamJellemzo<Sz>::kHatar): a
// literal past it, a literal with more digits after its point than it takes
// (SzamJellemzo<Sz>::kTizedesHatar), a result past it.
constexpr Kimenetel::Fajta szamTul(SzamHatar h) noexcept
{
    return h == SzamHatar::Bitek ? Kimenetel::NagySzam : Kimenetel::HosszuSzam;
}

constexpr Kimenetel::Fajta tizedesTul(SzamHatar h) noexcept
{
    return h == SzamHatar::Bitek ? Kimenetel::SokTizedes : Kimenetel::HosszuSzam;
}

constexpr Kimenetel::Fajta eredmenyTul(SzamHatar h) noexcept
{
    return h == SzamHatar::Bitek ? Kimenetel::NagyEredmeny : Kimenetel::HosszuEredmeny;
}

// Uzenetminta: how the message of an outcome is spelled, in the message line
// and in the step lines.
//
// Representation note:
//   `szoveg` is the text, empty exactly for the outcomes with no message
//   (forma Nincs). `forma` says what goes around it in the message line,
//   after "line N" (which is left out for an expression from the arguments):
//   ": <szoveg>" for an evaluation error, which has no column (Sor), and
//   ", column C: " and then, for the rest, <szoveg> alone (Oszlop), followed
//   by the character at the column quoted (Jellel: "unexpected 'x'") or by
//   the name quoted (Nevvel: "unknown name 'x'"), or between the function's
//   name quoted and its count of arguments (Szammal: "'approx' takes 2
//   arguments"). A step line ends in the text of its operation's failure
//   without a leading "result ".
struct Uzenetminta {
    enum Forma : unsigned char { Nincs, Sor, Oszlop, Jellel, Nevvel, Szammal };

    Forma forma;
    std::string_view szoveg;
};

// The table: every outcome's message.
Uzenetminta uzenetminta(Kimenetel::Fajta f) noexcept;

// EredmenyT: what one expression line comes to, with a value of the number
// type Sz (Rac, or NagyRac in the unbounded mode); Eredmeny is Rac's.
//
// Representation note:
//   `fajta` says which of the outcomes (Kimenetel) it is. `ertek` is
//   meaningful only for Ertek, `oszlop` (1-based column, counting
//   characters) only for the outcomes with a column (the syntax outcomes
//   and the two name problems), `bajt` and `kod` only for Varatlan: `bajt`
//   is the (first) byte found at `oszlop`, and `kod` the code point of the
//   character there when it is not ASCII and the line is valid UTF-8, else
//   0. The name (`nevBajtok`, `nevHossz` bytes, at most kNevHatar) only for
//   IsmeretlenNev, IsmeretlenFuggveny and ArgumentumSzam (the function's
//   name). A line with only white space or a comment is Semmi and prints
//   nothing; a line holding only quit or exit is Kilep and prints nothing
//   either.
struct EredmenyAlap : Kimenetel {
    static constexpr std::size_t kNevHatar = ::kNevHatar;

    Fajta fajta = Semmi;
    unsigned char bajt = 0;
    unsigned char nevHossz = 0;
    char32_t kod = 0;
    std::uint64_t oszlop = 0;
    char nevBajtok[kNevHatar] = {};

    std::string_view Nev() const noexcept { return std::string_view(nevBajtok, nevHossz); }
    // Keeps the first kNevHatar bytes of n.
    void NevLegyen(std::string_view n) noexcept;
};

template <class Sz>
struct EredmenyT : EredmenyAlap {
    Sz ertek;
};

using Eredmeny = EredmenyT<Rac>;

// True for a line stopped before its end, by Ctrl-C or by its memory budget.
constexpr bool megallt(Kimenetel::Fajta f) noexcept
{
    return f == Kimenetel::Megszakitva || f == Kimenetel::KevesMemoria;
}

// True for the messages that name the 32-bit limit.
constexpr bool korlatotNevez(Kimenetel::Fajta f) noexcept
{
    constexpr SzamHatar h = SzamHatar::Bitek;
    return f == szamTul(h) || f == tizedesTul(h) || f == eredmenyTul(h);
}

// The message for a failed line, without the program's name and without a
// newline: "line N, column C: unexpected 'X'", "line N: division by zero", ...
// `sor` 0 leaves the line out (the expression came from the arguments).
// Empty for Semmi, Ertek and Kilep.
std::string uzenet(const EredmenyAlap& e, std::uint64_t sor);

#endif
