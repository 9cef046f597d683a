#include "Szamolo.h"

#include "Elemzo.h"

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

namespace {

constexpr std::string_view kHasznalat =
    "Usage: racszamolo [--] [EXPRESSION...]\n"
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
    "  -h, --help  print this help and exit\n"
    "  --          end of options: what follows is the expression\n"
    "\n"
    "Exit status: 0 if every expression was evaluated, 1 if one failed or the\n"
    "output could not be written, 2 for a usage error.\n";

// A result's line, "(n/d)\n", at most.
constexpr std::size_t kSorHossz = Rac::kSzovegHossz + 1;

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

// Writes the outcome of one expression; false if it failed. `sor` 0: no line number.
bool eredmenytIr(const Eredmeny& e, std::uint64_t sor, Kimenet& kimenet)
{
    if (e.fajta == Eredmeny::Ertek) {
        kimenet.Ertek(e.ertek);
    } else if (e.fajta != Eredmeny::Semmi && e.fajta != Eredmeny::Kilep) {
        kimenet.Uzenet(uzenet(e, sor));
        return false;
    }
    return true;
}

bool betu(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

int szamolo(int argc, const char* const* argv, std::FILE* be, std::FILE* ki, std::FILE* hibaKi)
{
    int elso = 1;
    if (argc > 1) {
        const std::string_view a = argv[1];
        if (a == "--help" || a == "-h") {
            Kimenet kimenet(ki, hibaKi);
            kimenet.Szoveg(kHasznalat);
            return kimenet.Lezar() ? 0 : 1;
        }
        if (a == "--") {
            elso = 2;
        } else if ((a.size() > 1 && a[0] == '-' && betu(a[1])) ||
                   (a.size() > 2 && a[0] == '-' && a[1] == '-' && betu(a[2]))) {
            const std::string s = "racszamolo: unknown option '" + std::string(a) +
                                  "'\nTry 'racszamolo --help' for more information.\n";
            std::fwrite(s.data(), 1, s.size(), hibaKi);
            return 2;
        }
    }

    Kimenet kimenet(ki, hibaKi);
    Elemzo elemzo;
    bool mind = true;
    if (elso < argc) {
        for (int i = elso; i < argc; ++i) {
            if (i > elso) {
                elemzo.Resz(" ");
            }
            elemzo.Resz(argv[i]);
        }
        mind = eredmenytIr(elemzo.Zar(), 0, kimenet);
        return kimenet.Lezar() && mind ? 0 : 1;
    }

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
            mind = eredmenytIr(e, ++sor, kimenet) && mind;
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
        mind = eredmenytIr(elemzo.Zar(), ++sor, kimenet) && mind;
    }
    return kimenet.Lezar() && mind ? 0 : 1;
}
