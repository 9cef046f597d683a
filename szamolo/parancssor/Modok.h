#ifndef RACSZAMOLO_MODOK_H
#define RACSZAMOLO_MODOK_H

#include "Eredmeny.h"
#include "Kiiro.h"
#include "Lepesnaplo.h"

#include <cstdint>

// ModokT: what the options add to each line's output, for results of type
// Sz (Rac, or NagyRac with -u).
//
// Representation note:
//   `tizedes` is set by --decimal (and --digits), `normal` by --normal (and
//   --mixed), `vegyes` by --mixed, which writes the mixed number where the
//   normal form would go; `jegyek` is the most digits of a decimal value
//   after the point (--digits). `naplo` is null
//   without --steps and --explain; with either, it collects the step lines
//   or the explained lines (`magyarazat`) of the line being evaluated, which
//   the line's output writes (or drops, for a problem with a column) and
//   then clears. The driver passes no ModokT at all when none of these
//   options is given.
template <class Sz>
struct ModokT {
    bool tizedes;              // --decimal
    bool normal;               // --normal
    LepesTar* naplo;           // with --steps or --explain: the line's lines so far
    bool vegyes = false;       // --mixed
    int jegyek = kJegyek;      // --digits
    bool magyarazat = false;   // --explain: they are explained lines
};

using Modok = ModokT<Rac>;

// Writes the outcome of one expression; false if it failed. `sor` 0: no line
// number. Without options `modok` is null, and the output is the plain one.
template <class Sz>
bool eredmenytIrMind(const EredmenyT<Sz>& e, std::uint64_t sor, Kiiro& kiiro, const ModokT<Sz>* modok);

extern template bool eredmenytIrMind(const EredmenyT<Rac>&, std::uint64_t, Kiiro&, const ModokT<Rac>*);
extern template bool eredmenytIrMind(const EredmenyT<NagyRac>&, std::uint64_t, Kiiro&, const ModokT<NagyRac>*);

// The same, with the common case, a value without options, inline: it is
// what most lines come to.
template <class Sz>
inline bool eredmenytIr(const EredmenyT<Sz>& e, std::uint64_t sor, Kiiro& kiiro, const ModokT<Sz>* modok)
{
    if (modok == nullptr && e.fajta == Eredmeny::Ertek) {
        kiiro.Ertek(e.ertek);
        return true;
    }
    return eredmenytIrMind(e, sor, kiiro, modok);
}

#endif
