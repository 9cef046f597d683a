#include "Parbeszed.h"

#include "Hibasor.h"
#include "Terminal.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

int parbeszed(std::FILE* be, std::FILE* ki, std::FILE* hibaKi, Kiiro& kiiro, Elemzo& elemzo, const Modok* modok)
{
    const char* const otthon = std::getenv("HOME");
    Terminal terminal(be, ki, otthon != nullptr && *otthon != '\0' ? std::string(otthon) + "/.racszamolo_history" : "");
    const auto figyelmeztet = [&terminal, hibaKi] {
        for (const std::string& f : terminal.Figyelmeztetesek()) {
            hibasorKi(hibaKi, f);
        }
    };
    figyelmeztet();
    bool mind = true;
    std::uint64_t sor = 0;
    std::string s;
    while (kiiro.Jo() && terminal.Olvas("> ", s)) {
        elemzo.Resz(s);
        const Eredmeny e = elemzo.Zar();
        terminal.Megjegyez(s);
        if (e.fajta == Eredmeny::Kilep) {
            break;
        }
        mind = eredmenytIr(e, ++sor, kiiro, modok) && mind;
        kiiro.Lezar();
        figyelmeztet();
    }
    figyelmeztet();
    if (!kiiro.Jo()) {
        return 1;
    }
    if (terminal.OlvasasiHiba() != 0) {
        kiiro.Uzenet(std::string("read error: ") + std::strerror(terminal.OlvasasiHiba()));
        kiiro.Lezar();
        return 1;
    }
    return kiiro.Lezar() && mind ? 0 : 1;
}
