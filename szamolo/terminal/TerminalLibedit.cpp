// The terminal with libedit's line editing and history (its native interface).

#include "Terminal.h"

#include "Atkodolo.h"
#include "Jelek.h"
#include "Megszakitas.h"
#include "Tortenet.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <histedit.h>
#include <unistd.h>

namespace {

// The line editor's character type, which libedit reads when it is made
// (which bytes from 0x80 to 0xff are characters to insert) and at every
// refresh (which characters print, how wide, in which bytes): the
// terminal's own (LC_CTYPE from the environment) where it has characters
// past ASCII, else, as in the POSIX locale, C.UTF-8 where there is one, the
// encoding the calculator reads. It is set for the session, only LC_CTYPE
// (numbers are written by to_chars, which no locale changes), and the one
// before it comes back at the end.
struct Karaktertipus {
    Karaktertipus()
    {
        if (const char* const r = std::setlocale(LC_CTYPE, nullptr)) {
            regi = r;
        }
        std::setlocale(LC_CTYPE, "");  // where it cannot be set, the one before stays
        if (csakAscii()) {
            std::setlocale(LC_CTYPE, "C.UTF-8");
        }
    }
    ~Karaktertipus() { std::setlocale(LC_CTYPE, regi.c_str()); }
    Karaktertipus(const Karaktertipus&) = delete;
    Karaktertipus& operator=(const Karaktertipus&) = delete;

    // No byte past ASCII begins a character of the locale.
    static bool csakAscii()
    {
        for (unsigned b = 0x80; b <= 0xff; ++b) {
            const char c = static_cast<char>(b);
            wchar_t w = 0;
            std::mbstate_t allapot{};
            if (std::mbrtowc(&w, &c, 1, &allapot) != static_cast<std::size_t>(-1)) {
                return false;
            }
        }
        return true;
    }

    std::string regi = "C";
};

}  // namespace

// The session's state. libedit's client data points to it: the prompt
// function and the character reader find it there.
struct Terminal::Allapot {
    Allapot(std::FILE* be, std::FILE* k, std::string f)
        : ki(k), fd(fileno(be)), jelek(fd), fajl(std::move(f)), tortenet(history_winit()),
          el(el_init("racszamolo", be, k, stderr))
    {
        if (tortenet == nullptr || el == nullptr) {
            return;
        }
        history_w(tortenet, &esemeny, H_SETSIZE, static_cast<int>(kTortenetHossz));
        el_set(el, EL_EDITOR, "emacs");
        // The wide interface, so that the lines' bytes pass through kodolo
        // alone: libedit's own conversion drops what it cannot convert.
        el_wset(el, EL_HIST, history_w, tortenet);
        el_set(el, EL_CLIENTDATA, static_cast<void*>(this));
        el_set(el, EL_PROMPT, promptja);
        // The signals are the program's own (Jelek, Megszakitas), not
        // libedit's, which would send them on to the whole process group;
        // characters are read here, so that each signal is seen as it comes.
        el_set(el, EL_SIGNAL, 0);
        el_set(el, EL_GETCFN, karakter);
        for (const std::string& s : fajl.Olvas()) {
            history_w(tortenet, &esemeny, H_ENTER, kodolo.Szelesre(s).c_str());
        }
    }

    ~Allapot()
    {
        if (el != nullptr) {
            el_end(el);  // puts the terminal back as it was
        }
        if (tortenet != nullptr) {
            history_wend(tortenet);
        }
    }  // then `megszakitas`: SIGINT's old handling comes back

    Allapot(const Allapot&) = delete;
    Allapot& operator=(const Allapot&) = delete;

    static Allapot& allapotja(EditLine* el)
    {
        void* adat = nullptr;
        el_get(el, EL_CLIENTDATA, &adat);
        return *static_cast<Allapot*>(adat);
    }

    static char* promptja(EditLine* el) { return const_cast<char*>(allapotja(el).prompt); }

    // One character for libedit, read a byte at a time and decoded by
    // kodolo. Between reads: a Ctrl-C drops the line in front of it (-1, and
    // `megszakitva`), a continue after Ctrl-Z redraws it, a new window size
    // is taken.
    static int karakter(EditLine* el, wchar_t* c)
    {
        Allapot& a = allapotja(el);
        for (;;) {
            if (a.fuggoHossz != 0 && a.kiad(c, false)) {
                return 1;
            }
            if (Megszakitas::Jott()) {
                a.megszakitva = true;
                a.fuggoHossz = 0;
                errno = EINTR;
                return -1;
            }
            if (Jelek::Atmeretezett()) {
                el_resize(el);
            }
            if (Jelek::Folytatott()) {
                el_resize(el);
                el_set(el, EL_REFRESH);
            }
            unsigned char b = 0;
            const ssize_t db = ::read(a.fd, &b, 1);
            if (db == 1) {
                a.fuggo[a.fuggoHossz++] = b;
                continue;
            }
            if (db == 0 && a.fuggoHossz != 0) {
                a.kiad(c, true);  // the input ends inside a character
                return 1;
            }
            if (db == 0) {
                return 0;
            }
            if (errno != EINTR) {
                return -1;
            }
        }
    }

    // The character that the bytes read begin with into `c`, unless more
    // must come to tell (and `vege` is false).
    bool kiad(wchar_t* c, bool vege)
    {
        const Atkodolo::Jel j = kodolo.Olvas(fuggo, fuggoHossz, vege);
        if (j.hossz == 0) {
            return false;
        }
        *c = j.kod;
        fuggoHossz -= j.hossz;
        std::memmove(fuggo, fuggo + j.hossz, fuggoHossz);
        return true;
    }

    Karaktertipus karaktertipus;  // before el_init and kodolo, which read it
    std::FILE* ki;
    int fd;
    Jelek jelek;
    Atkodolo kodolo;
    unsigned char fuggo[Atkodolo::kLeghosszabb] = {};  // bytes read, not yet a character
    std::size_t fuggoHossz = 0;
    bool megszakitva = false;
    Tortenet fajl;
    HistoryW* tortenet;
    HistEventW esemeny{};
    EditLine* el;
    const char* prompt = "";
    int hiba = 0;
    Megszakitas megszakitas;
};

Terminal::Terminal(std::FILE* be, std::FILE* ki, std::string tortenetFajl)
    : allapot(std::make_unique<Allapot>(be, ki, std::move(tortenetFajl)))
{
}

Terminal::~Terminal() = default;

bool Terminal::Olvas(const char* prompt, std::string& sor)
{
    Allapot& a = *allapot;
    if (a.el == nullptr || a.tortenet == nullptr) {
        a.hiba = ENOMEM;
        return false;
    }
    a.prompt = prompt;
    Megszakitas::Jott();  // a Ctrl-C while the last line was answered is no more
    for (;;) {
        int db = 0;
        a.megszakitva = false;
        const wchar_t* s = el_wgets(a.el, &db);
        const int ok = errno;
        if (a.megszakitva) {
            // Ctrl-C: the line is dropped; a new prompt on the next line.
            std::fputc('\n', a.ki);
            std::fflush(a.ki);
            continue;
        }
        if (s == nullptr || db <= 0) {
            if (db < 0) {
                a.hiba = ok;
            }
            // Ctrl-D leaves the cursor after the prompt: what follows starts
            // on a line of its own.
            std::fputc('\n', a.ki);
            std::fflush(a.ki);
            return false;
        }
        std::size_t n = static_cast<std::size_t>(db);
        if (s[n - 1] == L'\n') {
            --n;
        }
        sor = a.kodolo.Bajtokra(std::wstring_view(s, n));
        return true;
    }
}

int Terminal::OlvasasiHiba() const noexcept
{
    return allapot->hiba;
}

void Terminal::Megjegyez(const std::string& sor)
{
    if (allapot->tortenet != nullptr && allapot->fajl.Hozzafuz(sor)) {
        history_w(allapot->tortenet, &allapot->esemeny, H_ENTER, allapot->kodolo.Szelesre(sor).c_str());
    }
}

std::vector<std::string> Terminal::Figyelmeztetesek()
{
    return allapot->fajl.Figyelmeztetesek();
}
