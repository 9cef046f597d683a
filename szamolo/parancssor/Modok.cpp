/*
 * Writes one expression's outcome through Kiiro: the collected steps if asked for, then the value
 * or the message. The return value tells the caller whether the expression counts as evaluated.
 */
#include "Modok.h"

#include <cstring>
#include <string>
#include <string_view>

template <class Sz>
bool eredmenytIrMind(const EredmenyT<Sz>& e, std::uint64_t sor, Kiiro& kiiro, const ModokT<Sz>* modok)
{
    if (modok != nullptr) {
        if (modok->naplo != nullptr) {
            // A problem with a column (oszlop is 1-based, and 0 for the
            // evaluation failures) shows no steps. Steps go before the
            // message, which flushes them first.
            if (e.oszlop == 0 && !modok->naplo->Atad([&kiiro](std::string_view s) { kiiro.Sorok(s); })) {
                const int hiba = modok->naplo->Hiba();
                modok->naplo->Torol();
                kiiro.Uzenet(std::string("steps: ") + std::strerror(hiba));
                return false;
            }
            // Also drops the steps left unshown for a problem with a column, so that they don't
            // appear under the next line.
            modok->naplo->Torol();
        }
        if (e.fajta == Eredmeny::Ertek && (modok->tizedes || modok->normal)) {
            kiiro.Formazott(e.ertek, modok->normal, modok->tizedes);
            return true;
        }
    }
    if (e.fajta == Eredmeny::Ertek) {
        kiiro.Ertek(e.ertek);
    } else if (e.fajta != Eredmeny::Semmi && e.fajta != Eredmeny::Kilep) {
        kiiro.Uzenet(uzenet(e, sor));
        return false;
    }
    return true;
}

// The template's body is only in this file, so another Sz needs its instantiation here and its
// extern declaration in the header.
template bool eredmenytIrMind(const EredmenyT<Rac>&, std::uint64_t, Kiiro&, const ModokT<Rac>*);
template bool eredmenytIrMind(const EredmenyT<NagyRac>&, std::uint64_t, Kiiro&, const ModokT<NagyRac>*);
