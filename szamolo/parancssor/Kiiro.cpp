#include "Kiiro.h"

#include "Hibasor.h"

#include <cerrno>
#include <string>

namespace {

// The line of Formazott from p on, at most kSorHossz bytes, and
// tizedesHossz(jegyek) + 3 more with `tizedes`; returns its end.
char* sorba(const Rac& r, Kiiro::Alak alak, bool tizedes, int jegyek, char* p) noexcept
{
    p = alak == Kiiro::Vegyes ? vegyesbe(r, p) : alak == Kiiro::Normal ? normalba(r, p) : r.Szovegbe(p);
    if (tizedes) {
        *p++ = ' ';
        *p++ = '=';
        *p++ = ' ';
        p = tizedesbe(r, p, jegyek);
    }
    *p++ = '\n';
    return p;
}

}  // namespace

void Kiiro::Formazott(const Rac& r, Alak alak, bool tizedes, int jegyek)
{
    const std::size_t sorHossz = kSorHossz + (tizedes ? hossz(" = ") + tizedesHossz(jegyek) : 0);
    if (sorHossz > kPufferHossz) {
        // Longer than the buffer could ever take (--digits): made apart.
        std::string s(sorHossz, '\0');
        s.resize(static_cast<std::size_t>(sorba(r, alak, tizedes, jegyek, s.data()) - s.data()));
        Sorok(s);
        return;
    }
    if (hely + sorHossz > kPufferHossz && !Kiurit()) {
        return;
    }
    hely = static_cast<std::size_t>(sorba(r, alak, tizedes, jegyek, puffer.get() + hely) - puffer.get());
}

void Kiiro::Formazott(const NagyRac& r, Alak alak, bool tizedes, int jegyek)
{
    std::string s = alak == Vegyes ? ::vegyes(r) : alak == Normal ? ::normal(r) : r.Szoveg();
    if (tizedes) {
        s += " = ";
        s += ::tizedes(r, jegyek);
    }
    s += '\n';
    Sorok(s);
}

void Kiiro::Ertek(const NagyRac& r)
{
    Formazott(r, Zarojeles, false);
}

void Kiiro::Szoveg(std::string_view s)
{
    if (Kiurit() && std::fwrite(s.data(), 1, s.size(), ki) != s.size()) {
        IrasHibatJelent();
    }
}

void Kiiro::Uzenet(std::string_view s)
{
    if (hely != 0) {
        Lezar();  // the output before it, and the messages before that
    }
    if (jo) {
        hibasorba(uzenetek, s);
        if (uzenetek.size() >= kPufferHossz) {
            UzenetekKi();
        }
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
    UzenetekKi();
    if (jo && hely != 0 && std::fwrite(puffer.get(), 1, hely, ki) != hely) {
        IrasHibatJelent();
    }
    hely = 0;
    return jo;
}

// A write to the output that fails here, in flushing what the stream holds,
// is reported in place of the messages, which are then not written: as each
// would have been dropped, one by one.
void Kiiro::UzenetekKi()
{
    if (uzenetek.empty()) {
        return;
    }
    if (jo && std::fflush(ki) != 0) {
        uzenetek.clear();
        IrasHibatJelent();
    }
    if (jo) {
        hibasorokKi(hibaKi, uzenetek);
    }
    uzenetek.clear();
}

void Kiiro::IrasHibatJelent()
{
    // Saved first, as later calls may change errno.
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
    // Lezar comes first so that the output is written even when an expression failed.
    return kiiro.Lezar() && mind ? 0 : 1;
}
