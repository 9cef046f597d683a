#ifndef RACSZAMOLO_MODOK_H
#define RACSZAMOLO_MODOK_H

#include "Eredmeny.h"
#include "Kiiro.h"
#include "Lepesnaplo.h"

#include <cstdint>

// Modok: what the options add to each line's output.
//
// Representation note:
//   `tizedes` is set by --decimal. `naplo` is null without --steps; with it,
//   it collects the steps of the line being evaluated, which the line's
//   output writes (or drops, for a problem with a column) and then clears.
//   The driver passes no Modok at all when neither option is given.
struct Modok {
    bool tizedes;        // --decimal
    bool normal;         // --normal
    Lepesnaplo* naplo;   // with --steps: the line's steps so far
};

// Writes the outcome of one expression; false if it failed. `sor` 0: no line
// number. Without options `modok` is null, and the output is the plain one.
bool eredmenytIrMind(const Eredmeny& e, std::uint64_t sor, Kiiro& kiiro, const Modok* modok);

// The same, with the common case, a value without options, inline: it is
// what most lines come to.
inline bool eredmenytIr(const Eredmeny& e, std::uint64_t sor, Kiiro& kiiro, const Modok* modok)
{
    if (modok == nullptr && e.fajta == Eredmeny::Ertek) {
        kiiro.Ertek(e.ertek);
        return true;
    }
    return eredmenytIrMind(e, sor, kiiro, modok);
}

#endif
