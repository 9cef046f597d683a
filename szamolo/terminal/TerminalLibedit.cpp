// The terminal with libedit's line editing and history (its native interface).

#include "Terminal.h"

#include "Atkodolo.h"
#include "Jelek.h"
#include "Megszakitas.h"
#include "Tortenet.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <cwctype>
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

// Ctrl-D as libedit's emacs binding has it, but for the echo: on an empty
// line the end of the input, which Olvas ends with a newline, where libedit
// would show "^D" first; at the end of a line with text nothing (a beep);
// elsewhere the character under the cursor is deleted.
unsigned char vegeVagyTorles(EditLine* el, int)
{
    const LineInfoW* const s = el_wline(el);
    if (s->buffer == s->lastchar) {
        return CC_EOF;
    }
    if (s->cursor == s->lastchar) {
        return CC_ERROR;
    }
    el_cursor(el, 1);
    el_wdeletestr(el, 1);
    return CC_REFRESH;
}

// The cell of the cursor, counted from the prompt's first one along rows
// `szeles` cells wide, as libedit lays out `prompt` (ASCII) and the line: a
// tab goes on to a multiple of 8 in its row, a control character below 256
// takes 2 cells (^X), another character that does not print 7 (\U+XXXX) or,
// above U+FFFF, 8, and a character too wide for what is left of a row
// starts the next one.
long kurzorCellaja(const char* prompt, const LineInfoW& s, int szeles)
{
    long sor = 0;
    int oszlop = 0;
    const auto cellak = [&](int w) {
        if (oszlop + w > szeles) {
            ++sor;
            oszlop = 0;
        }
        oszlop += w;
        if (oszlop >= szeles) {
            ++sor;
            oszlop = 0;
        }
    };
    const auto rajzol = [&](wchar_t c) {
        if (c == L'\t') {
            do {
                cellak(1);
            } while (oszlop % 8 != 0);
        } else if (c == L'\n') {
            ++sor;
            oszlop = 0;
        } else if (static_cast<std::uint32_t>(c) < 0x100 && std::iswcntrl(static_cast<std::wint_t>(c))) {
            cellak(1);
            cellak(1);
        } else if (std::iswprint(static_cast<std::wint_t>(c))) {
            cellak(std::max(::wcwidth(c), 0));
        } else {
            for (int i = static_cast<std::uint32_t>(c) > 0xffff ? 8 : 7; i > 0; --i) {
                cellak(1);
            }
        }
    };
    for (const char* p = prompt; *p != '\0'; ++p) {
        rajzol(static_cast<wchar_t>(static_cast<unsigned char>(*p)));
    }
    for (const wchar_t* p = s.buffer; p < s.cursor; ++p) {
        rajzol(*p);
    }
    if (s.cursor < s.lastchar && oszlop + ::wcwidth(*s.cursor) > szeles) {
        ++sor;
        oszlop = 0;
    }
    return sor * szeles + oszlop;
}

// A string of the terminal's description, its delays ("$<5>") left out.
void kepesseget(std::FILE* ki, const char* s)
{
    for (; s != nullptr && *s != '\0'; ++s) {
        if (s[0] == '$' && s[1] == '<' && std::strchr(s, '>') != nullptr) {
            s = std::strchr(s, '>');
        } else {
            std::fputc(*s, ki);
        }
    }
}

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
        // Through the wide interface, which keeps the names as given (the
        // narrow one copies them and never frees the copies).
        el_wset(el, EL_ADDFN, L"racszamolo-vege", L"End of input on an empty line, else delete", vegeVagyTorles);
        el_wset(el, EL_BIND, L"^D", L"racszamolo-vege", static_cast<const wchar_t*>(nullptr));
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
            if (Jelek::Folytatott()) {
                // The shell has had the screen: the line is drawn afresh
                // where the cursor now is, at the window's size of now.
                Jelek::Atmeretezett();
                el_resize(el);
                el_set(el, EL_REFRESH);
            } else if (Jelek::Atmeretezett()) {
                a.atmeretez();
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


    // The window's width in libedit's eyes.
    int oszlopok() const
    {
        int n = 0;
        el_get(el, EL_GETTC, "co", static_cast<void*>(&n), static_cast<void*>(nullptr));
        return n > 0 ? n : 80;
    }

    // A new window size while the line is shown. A terminal that rewraps
    // what it shows (tmux, and most others) has put the cells libedit wrote,
    // one run from the prompt's first column, into rows of the new width,
    // the cursor on the same cell. libedit, given the new size, takes the
    // cursor to be at the prompt's first column and the screen after it to
    // be blank: so the screen is cleared from the cursor on, and the cursor
    // taken back to the prompt's first column, up as many rows as the new
    // width puts before it; then libedit draws the prompt and the line
    // again. (Cleared from the prompt's first column, a screen whose top row
    // that is would be cleared whole, which tmux first copies to its history.)
    void atmeretez()
    {
        const long cella = kurzorCellaja(prompt, *el_wline(el), oszlopok());
        el_resize(el);
        const int szeles = oszlopok();
        const auto kepesseg = [this](const char* nev) {
            char* k = nullptr;
            el_get(el, EL_GETTC, nev, static_cast<void*>(&k), static_cast<void*>(nullptr));
            return k;
        };
        kepesseget(ki, kepesseg("cd"));
        std::fputc('\r', ki);
        for (long i = cella / szeles; i > 0; --i) {
            kepesseget(ki, kepesseg("up"));
        }
        el_set(el, EL_REFRESH);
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
        // A stop or a new size while no line was shown (during an
        // evaluation) needs nothing more: el_wgets draws the prompt afresh,
        // at the window's size of now.
        Jelek::Folytatott();
        Jelek::Atmeretezett();
        // The terminal is the editor's before the prompt shows (el_wgets
        // would take it only after drawing it): a key typed as soon as the
        // prompt is seen is not echoed by the terminal too.
        el_set(a.el, EL_PREP_TERM, 1);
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
