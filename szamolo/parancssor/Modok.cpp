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
            // message, which flushes them first. Steps that cannot be shown
            // whole fail the line, with a message in place of its outcome:
            // "line N: the steps of this line take more than 1 GiB",
            // "line N: steps: <reason>".
            LepesnaploT<Sz>& naplo = *modok->naplo;
            if (e.oszlop == 0 && !naplo.Atad([&kiiro](std::string_view resz) { kiiro.Sorok(resz); })) {
                std::string s = sor != 0 ? "line " + std::to_string(sor) + ": " : std::string();
                s += naplo.Tele() ? "the steps of this line take more than " + naplo.KorlatSzoveg()
                                  : std::string("steps: ") + std::strerror(naplo.Hiba());
                naplo.Torol();
                kiiro.Uzenet(s);
                return false;
            }
            naplo.Torol();
        }
        if (e.fajta == Eredmeny::Ertek && (modok->tizedes || modok->normal)) {
            const Kiiro::Alak alak = modok->vegyes ? Kiiro::Vegyes : modok->normal ? Kiiro::Normal : Kiiro::Zarojeles;
            kiiro.Formazott(e.ertek, alak, modok->tizedes, modok->jegyek);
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

template bool eredmenytIrMind(const EredmenyT<Rac>&, std::uint64_t, Kiiro&, const ModokT<Rac>*);
template bool eredmenytIrMind(const EredmenyT<NagyRac>&, std::uint64_t, Kiiro&, const ModokT<NagyRac>*);
