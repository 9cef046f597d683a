#include "Kiiro.h"

#include "Hibasor.h"

#include <cerrno>
#include <string>

void Kiiro::Formazott(const Rac& r, bool normal, bool tizedes)
{
    if (hely + kTizedesSorHossz > kPufferHossz && !Kiurit()) {
        return;
    }
    char* p = normal ? normalba(r, puffer.get() + hely) : r.Szovegbe(puffer.get() + hely);
    if (tizedes) {
        *p++ = ' ';
        *p++ = '=';
        *p++ = ' ';
        p = tizedesbe(r, p);
    }
    *p++ = '\n';
    hely = static_cast<std::size_t>(p - puffer.get());
}

void Kiiro::Formazott(const NagyRac& r, bool normal, bool tizedes)
{
    std::string s = normal ? ::normal(r) : r.Szoveg();
    if (tizedes) {
        s += " = ";
        s += ::tizedes(r);
    }
    s += '\n';
    Sorok(s);
}

void Kiiro::Ertek(const NagyRac& r)
{
    Formazott(r, false, false);
}

void Kiiro::Szoveg(std::string_view s)
{
    if (Kiurit() && std::fwrite(s.data(), 1, s.size(), ki) != s.size()) {
        IrasHibatJelent();
    }
}

void Kiiro::Uzenet(std::string_view s)
{
    if (Lezar()) {
        hibasorKi(hibaKi, s);
    }
}

bool Kiiro::Lezar()
{
    if (Kiurit() && std::fflush(ki) != 0) {
        IrasHibatJelent();
    }
    return jo;
}

bool Kiiro::Kiurit()
{
    if (jo && hely != 0 && std::fwrite(puffer.get(), 1, hely, ki) != hely) {
        IrasHibatJelent();
    }
    hely = 0;
    return jo;
}

void Kiiro::IrasHibatJelent()
{
    const int ok = errno;
    jo = false;
    hibasorKi(hibaKi, std::string("write error: ") + std::strerror(ok));
}

int kilepesiAllapot(Kiiro& kiiro, int olvasasiHiba, bool mind)
{
    if (!kiiro.Jo()) {
        return 1;
    }
    if (olvasasiHiba != 0) {
        kiiro.Uzenet(std::string("read error: ") + std::strerror(olvasasiHiba));
        kiiro.Lezar();
        return 1;
    }
    return kiiro.Lezar() && mind ? 0 : 1;
}
