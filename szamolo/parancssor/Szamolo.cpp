#include "Szamolo.h"

#include "Elemzo.h"
#include "Lepesnaplo.h"
#include "Normal.h"
#include "Opciok.h"
#include "Tizedes.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if __has_include(<unistd.h>)
#include <unistd.h>
#define RACSZAMOLO_POSIX 1
#endif

#if defined(RACSZAMOLO_TERMINAL)
#include "Terminal.h"

#include <cstdlib>
#endif

namespace {

constexpr std::string_view kHasznalat =
    "Usage: racszamolo [OPTION...] [--] [EXPRESSION...]\n"
    "Evaluates exact fractions and prints each result as (numerator/denominator).\n"
    "The arguments, joined by spaces, form one expression; with none, each line\n"
    "of standard input is one expression.\n"
    "\n"
    "Expressions: integers and decimals (0.25 is 25/100), + - * / (left to right,\n"
    "* and / first), ^ (right to left, before * and /), unary - and +, parentheses.\n"
    "Unary signs bind tighter than ^: -2^2 is (-2)^2 = 4, and -(2^2) is -4.\n"
    "'x = 1/3' assigns a name, 'ans' is the last result, and a line holding only\n"
    "quit or exit ends the input. '#' starts a comment.\n"
    "Example: racszamolo '1/3 + 3/6' prints (5/6).\n"
    "\n"
    "Options come before the expression; short ones combine, as in -nsd.\n"
    "  -s, --steps    show every operation, its raw result and its lnko\n"
    "  -n, --normal   print each result in lowest terms with a positive denominator,\n"
    "                 without parentheses, an integer alone: 5/6, -1/2, 1024, 0\n"
    "  -d, --decimal  add the decimal value to each result: (5/6) = 0.8(3)\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "  --             end of options: what follows is the expression\n"
    "\n"
    "Exit status: 0 if every expression was evaluated, 1 if one failed or the\n"
    "output could not be written, 2 for a usage error.\n";

constexpr std::string_view kVerzio = "racszamolo " RACSZAMOLO_VERSION "\n";

// A result's line, "(n/d)\n", at most; with its decimal value, "(n/d) = E\n".
constexpr std::size_t kSorHossz = Rac::kSzovegHossz + 1;
// The normal form is no longer than "(n/d)".
constexpr std::size_t kTizedesSorHossz = Rac::kSzovegHossz + 3 + kTizedesHossz + 1;
static_assert(kNormalHossz <= Rac::kSzovegHossz, "the normal form fits where (n/d) does");

// The results, collected and written to the output stream a block at a time;
// a failed write is reported once, and from then on nothing is written.
class Kimenet {
public:
    Kimenet(std::FILE* k, std::FILE* h) : ki(k), hibaKi(h) {}

    // False once a write has failed; the failure has been reported.
    bool Jo() const noexcept { return jo; }

    void Ertek(const Rac& r)
    {
        if (hely + kSorHossz > sizeof puffer && !Kiurit()) {
            return;
        }
        char* p = r.Szovegbe(puffer + hely);
        *p++ = '\n';
        hely = static_cast<std::size_t>(p - puffer);
    }

    // "(n/d)\n", or with `normal` the normal form "n/d\n"; with `tizedes`,
    // " = E" before the newline, E the value in decimal.
    void Formazott(const Rac& r, bool normal, bool tizedes)
    {
        if (hely + kTizedesSorHossz > sizeof puffer && !Kiurit()) {
            return;
        }
        char* p = normal ? normalba(r, puffer + hely) : r.Szovegbe(puffer + hely);
        if (tizedes) {
            *p++ = ' ';
            *p++ = '=';
            *p++ = ' ';
            p = tizedesbe(r, p);
        }
        *p++ = '\n';
        hely = static_cast<std::size_t>(p - puffer);
    }

    // Text in the buffer, or written out at once where it does not fit.
    void Sorok(std::string_view s)
    {
        if (hely + s.size() <= sizeof puffer) {
            std::memcpy(puffer + hely, s.data(), s.size());
            hely += s.size();
        } else {
            Szoveg(s);
        }
    }

    void Szoveg(std::string_view s)
    {
        if (Kiurit() && std::fwrite(s.data(), 1, s.size(), ki) != s.size()) {
            Hiba();
        }
    }

    // One message line on the error stream, after everything written so far.
    void Uzenet(const std::string& s)
    {
        if (Lezar()) {
            HibaSor(s);
        }
    }

    // Writes out the buffer and flushes the stream; false on failure.
    bool Lezar()
    {
        if (Kiurit() && std::fflush(ki) != 0) {
            Hiba();
        }
        return jo;
    }

private:
    bool Kiurit()
    {
        if (jo && hely != 0 && std::fwrite(puffer, 1, hely, ki) != hely) {
            Hiba();
        }
        hely = 0;
        return jo;
    }

    void Hiba()
    {
        const int ok = errno;
        jo = false;
        HibaSor(std::string("write error: ") + std::strerror(ok));
    }

    // "racszamolo: s" as one line on the error stream, in one piece.
    void HibaSor(const std::string& s)
    {
        const std::string sor = "racszamolo: " + s + "\n";
        std::fwrite(sor.data(), 1, sor.size(), hibaKi);
        std::fflush(hibaKi);
    }

    std::FILE* ki;
    std::FILE* hibaKi;
    bool jo = true;
    std::size_t hely = 0;
    char puffer[1 << 16];
};

// The input as it comes. Where the stream has a POSIX descriptor, each call is
// one read(2), which returns what is there, so a line typed at a terminal is
// answered at once; otherwise (a stream in memory, or no POSIX) it is read
// through stdio.
// Nothing must have been read from the stream through stdio before.
class Bemenet {
public:
#if defined(RACSZAMOLO_POSIX)
    explicit Bemenet(std::FILE* b) : be(b), fd(fileno(b)) {}
#else
    explicit Bemenet(std::FILE* b) : be(b) {}
#endif

    // Up to n bytes into p; 0 at the end of the input or on an error.
    std::size_t Olvas(char* p, std::size_t n)
    {
#if defined(RACSZAMOLO_POSIX)
        while (fd >= 0) {
            const ssize_t db = ::read(fd, p, n);
            if (db >= 0) {
                return static_cast<std::size_t>(db);
            }
            if (errno != EINTR) {
                hiba = errno;
                return 0;
            }
        }
#endif
        const std::size_t db = std::fread(p, 1, n, be);
        if (db == 0 && std::ferror(be)) {
            hiba = errno;
        }
        return db;
    }

    // The errno of a failed read, or 0.
    int Hiba() const noexcept { return hiba; }

private:
    std::FILE* be;
#if defined(RACSZAMOLO_POSIX)
    int fd;
#endif
    int hiba = 0;
};

// What the options add to each line's output.
struct Modok {
    bool tizedes;        // --decimal
    bool normal;         // --normal
    Lepesnaplo* naplo;   // with --steps: the line's steps so far
};

// Writes the outcome of one expression; false if it failed. `sor` 0: no line
// number. Without options `modok` is null, and the output is the plain one.
bool eredmenytIrMind(const Eredmeny& e, std::uint64_t sor, Kimenet& kimenet, const Modok* modok)
{
    if (modok != nullptr) {
        if (modok->naplo != nullptr) {
            // A problem with a column (oszlop is 1-based, and 0 for the
            // evaluation failures) shows no steps. Steps go before the
            // message, which flushes them first.
            if (e.oszlop == 0) {
                kimenet.Sorok(modok->naplo->Szoveg());
            }
            modok->naplo->Torol();
        }
        if (e.fajta == Eredmeny::Ertek && (modok->tizedes || modok->normal)) {
            kimenet.Formazott(e.ertek, modok->normal, modok->tizedes);
            return true;
        }
    }
    if (e.fajta == Eredmeny::Ertek) {
        kimenet.Ertek(e.ertek);
    } else if (e.fajta != Eredmeny::Semmi && e.fajta != Eredmeny::Kilep) {
        kimenet.Uzenet(uzenet(e, sor));
        return false;
    }
    return true;
}

// The same, with the common case, a value without options, inline: it is
// what most lines come to.
inline bool eredmenytIr(const Eredmeny& e, std::uint64_t sor, Kimenet& kimenet, const Modok* modok)
{
    if (modok == nullptr && e.fajta == Eredmeny::Ertek) {
        kimenet.Ertek(e.ertek);
        return true;
    }
    return eredmenytIrMind(e, sor, kimenet, modok);
}

#if defined(RACSZAMOLO_TERMINAL)
// The session at a terminal: each line read after the prompt is evaluated and
// answered as the same line from a file would be, with the same line numbers,
// then remembered. The history is kept in $HOME/.racszamolo_history (none
// without HOME); a failure to write it is reported and changes nothing else.
int parbeszed(std::FILE* be, std::FILE* ki, std::FILE* hibaKi, Kimenet& kimenet, Elemzo& elemzo,
              const Modok* modok)
{
    const char* const otthon = std::getenv("HOME");
    Terminal terminal(be, ki, otthon != nullptr && *otthon != '\0' ? std::string(otthon) + "/.racszamolo_history" : "");
    bool mind = true;
    std::uint64_t sor = 0;
    std::string s;
    while (kimenet.Jo() && terminal.Olvas("> ", s)) {
        elemzo.Resz(s);
        const Eredmeny e = elemzo.Zar();
        terminal.Megjegyez(s);
        if (e.fajta == Eredmeny::Kilep) {
            break;
        }
        mind = eredmenytIr(e, ++sor, kimenet, modok) && mind;
        kimenet.Lezar();
    }
    if (const int hiba = terminal.Ment(); hiba != 0) {
        const std::string uzenetSor = std::string("racszamolo: history: ") + std::strerror(hiba) + "\n";
        std::fwrite(uzenetSor.data(), 1, uzenetSor.size(), hibaKi);
        std::fflush(hibaKi);
    }
    if (!kimenet.Jo()) {
        return 1;
    }
    if (terminal.Hiba() != 0) {
        kimenet.Uzenet(std::string("read error: ") + std::strerror(terminal.Hiba()));
        kimenet.Lezar();
        return 1;
    }
    return kimenet.Lezar() && mind ? 0 : 1;
}
#endif

// The usage or the version on `ki`; the exit status.
int szovegKi(std::string_view s, std::FILE* ki, std::FILE* hibaKi)
{
    Kimenet kimenet(ki, hibaKi);
    kimenet.Szoveg(s);
    return kimenet.Lezar() ? 0 : 1;
}

}  // namespace

int szamolo(int argc, const char* const* argv, std::FILE* be, std::FILE* ki, std::FILE* hibaKi)
{
    const Opciok o = opciok(argc, argv);
    switch (o.teendo) {
    case Opciok::Sugo: return szovegKi(kHasznalat, ki, hibaKi);
    case Opciok::Verzio: return szovegKi(kVerzio, ki, hibaKi);
    case Opciok::Ismeretlen: {
        const std::string s = "racszamolo: unknown option '" + std::string(o.ismeretlen) +
                              "'\nTry 'racszamolo --help' for more information.\n";
        std::fwrite(s.data(), 1, s.size(), hibaKi);
        return 2;
    }
    case Opciok::Futtat: break;
    }
    const int elso = o.elso;

    Kimenet kimenet(ki, hibaKi);
    Elemzo elemzo;
    Lepesnaplo naplo;
    const Modok modok{o.tizedes, o.normal, o.lepesek ? &naplo : nullptr};
    const Modok* const m = o.lepesek || o.tizedes || o.normal ? &modok : nullptr;
    if (o.lepesek) {
        elemzo.Figyel(&naplo);
    }
    bool mind = true;
    if (elso < argc) {
        for (int i = elso; i < argc; ++i) {
            if (i > elso) {
                elemzo.Resz(" ");
            }
            elemzo.Resz(argv[i]);
        }
        mind = eredmenytIr(elemzo.Zar(), 0, kimenet, m);
        return kimenet.Lezar() && mind ? 0 : 1;
    }

#if defined(RACSZAMOLO_TERMINAL)
    if (isatty(fileno(be)) == 1 && isatty(fileno(ki)) == 1) {
        return parbeszed(be, ki, hibaKi, kimenet, elemzo, m);
    }
#endif

    Bemenet bemenet(be);
    std::vector<char> puffer(std::size_t{1} << 16);
    std::uint64_t sor = 0;
    std::size_t db = 0;
    bool kilep = false;  // a quit or exit line ended the input
    while (!kilep && kimenet.Jo() && (db = bemenet.Olvas(puffer.data(), puffer.size())) > 0) {
        const char* p = puffer.data();
        const char* const veg = p + db;
        while (p != veg) {
            const auto* uj = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(veg - p)));
            if (uj == nullptr) {
                elemzo.Resz(p, veg);
                break;
            }
            elemzo.Resz(p, uj);
            const Eredmeny e = elemzo.Zar();
            if (e.fajta == Eredmeny::Kilep) {
                kilep = true;
                break;
            }
            mind = eredmenytIr(e, ++sor, kimenet, m) && mind;
            p = uj + 1;
        }
        kimenet.Lezar();  // the answers to what has come so far, before waiting for more
    }
    if (!kimenet.Jo()) {
        return 1;
    }
    if (kilep) {
        return mind ? 0 : 1;
    }
    if (bemenet.Hiba() != 0) {
        kimenet.Uzenet(std::string("read error: ") + std::strerror(bemenet.Hiba()));
        kimenet.Lezar();
        return 1;
    }
    if (elemzo.Kezdett()) {
        mind = eredmenytIr(elemzo.Zar(), ++sor, kimenet, m) && mind;
    }
    return kimenet.Lezar() && mind ? 0 : 1;
}
