#include "Modok.h"

#include "Megallas.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

// The message of a failed line. An interrupted one's starts on a line of its
// own: the terminal has shown the ^C where the output stood.
void uzenetKi(const EredmenyAlap& e, std::uint64_t sor, Kiiro& kiiro)
{
    if (e.fajta == Eredmeny::Megszakitva) {
        kiiro.Sorok("\n");
    }
    kiiro.Uzenet(uzenet(e, sor));
}

template <class Sz>
bool kiir(const EredmenyT<Sz>& e, std::uint64_t sor, Kiiro& kiiro, const ModokT<Sz>* modok)
{
    if (modok != nullptr) {
        if (modok->naplo != nullptr) {
            // A problem with a column (oszlop is 1-based, and 0 for the
            // evaluation failures) and a line stopped before its end show no
            // steps. Steps go before the message, which flushes them first;
            // Ctrl-C stops them between pieces. Steps that cannot be shown
            // whole fail the line, with a message in place of its outcome:
            // "line N: the steps of this line take more than 1 GiB",
            // "line N: steps: <reason>"; explained lines, "line N: the
            // explanation of this line takes more than 1 GiB", "line N:
            // explanation: <reason>".
            LepesTar& naplo = *modok->naplo;
            const auto ki = [&kiiro](std::string_view resz) {
                megallas::Ellenoriz();
                kiiro.Sorok(resz);
            };
            if (e.oszlop == 0 && !megallt(e.fajta) && !naplo.Atad(ki)) {
                std::string s = sor != 0 ? "line " + std::to_string(sor) + ": " : std::string();
                if (modok->magyarazat) {
                    s += naplo.Tele() ? "the explanation of this line takes more than " + naplo.KorlatSzoveg()
                                      : std::string("explanation: ") + std::strerror(naplo.Hiba());
                } else {
                    s += naplo.Tele() ? "the steps of this line take more than " + naplo.KorlatSzoveg()
                                      : std::string("steps: ") + std::strerror(naplo.Hiba());
                }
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
        uzenetKi(e, sor, kiiro);
        return false;
    }
    return true;
}

}  // namespace

// A stop asked for while the line is written out (its steps, a decimal
// expansion) ends the writing with the stop's message.
template <class Sz>
bool eredmenytIrMind(const EredmenyT<Sz>& e, std::uint64_t sor, Kiiro& kiiro, const ModokT<Sz>* modok)
{
    try {
        return kiir(e, sor, kiiro, modok);
    } catch (const megallas::Megallitva& m) {
        if (modok != nullptr && modok->naplo != nullptr) {
            modok->naplo->Torol();
        }
        EredmenyAlap allt;
        allt.fajta = m.ok == megallas::Megszakitas ? Eredmeny::Megszakitva : Eredmeny::KevesMemoria;
        uzenetKi(allt, sor, kiiro);
        return false;
    }
}

// The template's body is only in this file, so another Sz needs its instantiation here and its
// extern declaration in the header.
template bool eredmenytIrMind(const EredmenyT<Rac>&, std::uint64_t, Kiiro&, const ModokT<Rac>*);
template bool eredmenytIrMind(const EredmenyT<NagyRac>&, std::uint64_t, Kiiro&, const ModokT<NagyRac>*);
