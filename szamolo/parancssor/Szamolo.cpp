#include "Szamolo.h"

#include "Bemenet.h"
#include "Elemzo.h"
#include "Hasznalat.h"
#include "Hibasor.h"
#include "Kiiro.h"
#include "Lepesnaplo.h"
#include "Magyarazo.h"
#include "Modok.h"
#include "Opciok.h"
#include "Utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#if defined(RACSZAMOLO_PARBESZED)
#include "Parbeszed.h"

#include <unistd.h>
#endif

namespace {

static_assert(Opciok().jegyek == kJegyek, "--digits defaults to the decimal form's own length");

// The line after a usage error's message.
constexpr const char* kTipp = "Try 'racszamolo --help' for more information.";

// The usage or the version on `ki`; the exit status.
int szovegKi(std::string_view s, std::FILE* ki, std::FILE* hibaKi)
{
    Kiiro kiiro(ki, hibaKi);
    kiiro.Szoveg(s);
    return kiiro.Lezar() ? 0 : 1;
}

// The expression in the arguments, or the input's lines, answered through
// `kiiro`, computing with Sz; the exit status. `ki` and `hibaKi` serve the
// terminal alone, and a build without one (WebAssembly) does not use them.
template <class Sz>
int szamol(const Opciok& o, int argc, const char* const* argv, std::FILE* be, [[maybe_unused]] std::FILE* ki,
           [[maybe_unused]] std::FILE* hibaKi, Kiiro& kiiro)
{
    const int elso = o.elso;
    ElemzoT<Sz> elemzo;
    LepesnaploT<Sz> naplo;
    MagyarazoT<Sz> magyarazo;
    LepesTar* const tar = o.lepesek ? static_cast<LepesTar*>(&naplo) : o.magyarazat ? &magyarazo : nullptr;
    const ModokT<Sz> modok{o.tizedes, o.normal, tar, o.vegyes, o.jegyek, o.magyarazat};
    const ModokT<Sz>* const m = tar != nullptr || o.tizedes || o.normal ? &modok : nullptr;
    if (o.lepesek) {
        elemzo.Figyel(&naplo);
    } else if (o.magyarazat) {
        elemzo.Figyel(&magyarazo);
    }
    bool mind = true;
    if (elso < argc) {
        for (int i = elso; i < argc; ++i) {
            if (i > elso) {
                elemzo.Resz(" ");
            }
            elemzo.Resz(argv[i]);
        }
        mind = eredmenytIr(elemzo.Zar(), 0, kiiro, m);
        return kiiro.Lezar() && mind ? 0 : 1;
    }

#if defined(RACSZAMOLO_PARBESZED)
    if (isatty(fileno(be)) == 1 && isatty(fileno(ki)) == 1) {
        return parbeszed(be, ki, hibaKi, kiiro, elemzo, m);
    }
#endif

    Bemenet bemenet(be);
    std::vector<char> puffer(std::size_t{1} << 16);
    std::uint64_t sor = 0;
    std::size_t db = 0;
    bool kilep = false;  // a quit or exit line ended the input
    while (!kilep && kiiro.Jo() && (db = bemenet.Olvas(puffer.data(), puffer.size())) > 0) {
        const char* p = puffer.data();
        const char* const veg = p + db;
        while (p != veg) {
            const auto* uj = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(veg - p)));
            if (uj == nullptr) {
                elemzo.Resz(p, veg);
                break;
            }
            elemzo.Resz(p, uj);
            const EredmenyT<Sz> e = elemzo.Zar();
            if (e.fajta == Eredmeny::Kilep) {
                kilep = true;
                break;
            }
            mind = eredmenytIr(e, ++sor, kiiro, m) && mind;
            p = uj + 1;
        }
        kiiro.Lezar();  // the answers to what has come so far, before waiting for more
    }
    // The last line, without its newline, unless the input ended otherwise.
    if (kiiro.Jo() && !kilep && bemenet.OlvasasiHiba() == 0 && elemzo.Kezdett()) {
        mind = eredmenytIr(elemzo.Zar(), ++sor, kiiro, m) && mind;
    }
    return kilepesiAllapot(kiiro, bemenet.OlvasasiHiba(), mind);
}

// The same, with Rac or (-u) NagyRac; out of memory, what has been answered
// so far is written out before the exception goes on.
int futtat(const Opciok& o, int argc, const char* const* argv, std::FILE* be, std::FILE* ki, std::FILE* hibaKi)
{
    Kiiro kiiro(ki, hibaKi);
    try {
        return o.korlatlan ? szamol<NagyRac>(o, argc, argv, be, ki, hibaKi, kiiro)
                           : szamol<Rac>(o, argc, argv, be, ki, hibaKi, kiiro);
    } catch (const std::bad_alloc&) {
        kiiro.Lezar();
        throw;
    }
}

}  // namespace

int szamolo(int argc, const char* const* argv, std::FILE* be, std::FILE* ki, std::FILE* hibaKi)
{
    try {
        const Opciok o = opciok(argc, argv);
        switch (o.teendo) {
        case Opciok::Sugo: return szovegKi(hasznalat(), ki, hibaKi);
        case Opciok::Verzio: return szovegKi(verzio(), ki, hibaKi);
        case Opciok::Ismeretlen:
            // Quoted as the messages quote a character, so that no byte of it
            // acts on the terminal.
            hibasorKi(hibaKi, "unknown option '" + utf8::latszo(o.ismeretlen) + "'\n" + kTipp);
            return 2;
        case Opciok::HibasErtek:
        case Opciok::Osszeferhetetlen: hibasorKi(hibaKi, std::string(o.hiba) + "\n" + kTipp); return 2;
        case Opciok::Futtat: break;
        }
        return futtat(o, argc, argv, be, ki, hibaKi);
    } catch (const std::bad_alloc&) {
        // Written without allocating: there may be no memory for anything else.
        std::fputs("racszamolo: out of memory\n", hibaKi);
        std::fflush(hibaKi);
        return 1;
    }
}
