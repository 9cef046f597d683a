/*
 * Runs the session's loop: a line goes from the terminal into the history, through the evaluator
 * and out through `kiiro`, until the input ends, `kiiro` is no longer good or a quit line comes.
 * Failed lines are gathered in `mind` for the exit status; history warnings are reported between
 * lines and leave it alone.
 */
#include "Parbeszed.h"

#include "Hibasor.h"
#include "Megszakitas.h"
#include "Terminal.h"

#include <cstdint>
#include <cstdlib>
#include <string>

template <class Sz>
int parbeszed(std::FILE* be, std::FILE* ki, std::FILE* hibaKi, Kiiro& kiiro, ElemzoT<Sz>& elemzo,
              const ModokT<Sz>* modok)
{
    // An empty HOME counts as none; otherwise the path would lie in the root directory.
    const char* const otthon = std::getenv("HOME");
    Terminal terminal(be, ki, otthon != nullptr && *otthon != '\0' ? std::string(otthon) + "/.racszamolo_history" : "");
    const auto figyelmeztet = [&terminal, hibaKi] {
        for (const std::string& f : terminal.Figyelmeztetesek()) {
            hibasorKi(hibaKi, f);
        }
    };
    figyelmeztet();
    bool mind = true;
    bool jelezve = false;  // the note on -u has been given
    std::uint64_t sor = 0;
    std::string s;
    while (kiiro.Jo() && terminal.Olvas("> ", s)) {
        terminal.Megjegyez(s);  // before it is evaluated, which a signal may end
        {
            // Ctrl-C from here on stops the line, and what was typed
            // meanwhile is thrown away.
            const Megszakitas::Szamolas szamolas;
            elemzo.Resz(s);
            const EredmenyT<Sz> e = elemzo.Zar();
            if (e.fajta == Eredmeny::Kilep) {
                break;
            }
            // The call stands left of &&, so a line is still answered after an earlier one failed.
            mind = eredmenytIr(e, ++sor, kiiro, modok) && mind;
            if (!jelezve && korlatotNevez(e.fajta)) {
                jelezve = true;
                kiiro.Uzenet("note: -u computes without the 32-bit limit");
            }
            kiiro.Lezar();
        }
        if (Megszakitas::Jott()) {
            Megszakitas::BegepeltetEldob(fileno(be));
        }
        figyelmeztet();
    }
    // A quit line leaves by break, past the call in the loop, so warnings from remembering it are
    // shown here.
    figyelmeztet();
    return kilepesiAllapot(kiiro, terminal.OlvasasiHiba(), mind);
}

template int parbeszed(std::FILE*, std::FILE*, std::FILE*, Kiiro&, ElemzoT<Rac>&, const ModokT<Rac>*);
template int parbeszed(std::FILE*, std::FILE*, std::FILE*, Kiiro&, ElemzoT<NagyRac>&, const ModokT<NagyRac>*);
