// The terminal with libedit's line editing and history (its native interface).

#include "Terminal.h"

#include "Jelek.h"
#include "Megszakitas.h"
#include "Tortenet.h"
#include "Utf8.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string_view>
#include <utility>
#include <string>
#include <vector>

#include <histedit.h>
#include <langinfo.h>
#include <unistd.h>

namespace {

// libedit reads the characters of the locale's character type, and drops
// every byte it cannot read as one: the terminal's own locale is set for the
// session, only LC_CTYPE (numbers are written by to_chars, which no locale
// changes), and the one before it comes back at the end.
struct Karaktertipus {
    Karaktertipus()
    {
        if (const char* const r = std::setlocale(LC_CTYPE, nullptr)) {
            regi = r;
        }
        std::setlocale(LC_CTYPE, "");
    }
    ~Karaktertipus() { std::setlocale(LC_CTYPE, regi.c_str()); }
    Karaktertipus(const Karaktertipus&) = delete;
    Karaktertipus& operator=(const Karaktertipus&) = delete;

    std::string regi = "C";
};

// In a UTF-8 locale a byte that belongs to no valid sequence goes through
// libedit, which holds wide characters, as a code point of the last private
// use plane, U+10FF80 to U+10FFFF, and comes back as the byte itself, so
// that every byte typed reaches the calculator.
constexpr char32_t kKoborAlap = 0x10FF00;

bool utf8Kodolas() noexcept
{
    const char* const k = ::nl_langinfo(CODESET);
    return k != nullptr && std::string_view(k) == "UTF-8";
}

// The line as libedit gives it, its stand-ins for stray bytes made bytes
// again: U+10FF80 to U+10FFFF are F4 8F BE 80 to F4 8F BF BF.
void koborVissza(std::string& sor)
{
    std::size_t ide = 0;
    for (std::size_t i = 0; i < sor.size(); ++ide) {
        const auto b = [&sor](std::size_t j) { return static_cast<unsigned char>(sor[j]); };
        if (i + 3 < sor.size() && b(i) == 0xf4 && b(i + 1) == 0x8f && (b(i + 2) == 0xbe || b(i + 2) == 0xbf)) {
            sor[ide] = static_cast<char>(b(i + 2) == 0xbe ? b(i + 3) : b(i + 3) + 0x40);
            i += 4;
        } else {
            sor[ide] = sor[i];
            ++i;
        }
    }
    sor.resize(ide);
}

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
        : ki(k), fd(fileno(be)), jelek(fd), fajl(std::move(f)), tortenet(history_init()),
          el(el_init("racszamolo", be, k, stderr))
    {
        if (tortenet == nullptr || el == nullptr) {
            return;
        }
        history(tortenet, &esemeny, H_SETSIZE, static_cast<int>(kTortenetHossz));
        el_set(el, EL_EDITOR, "emacs");
        el_set(el, EL_HIST, history, tortenet);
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
            history(tortenet, &esemeny, H_ENTER, s.c_str());
        }
    }

    ~Allapot()
    {
        if (el != nullptr) {
            el_end(el);  // puts the terminal back as it was
        }
        if (tortenet != nullptr) {
            history_end(tortenet);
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

    // One character for libedit, read a byte at a time and decoded in the
    // locale's character type: in UTF-8 as the calculator reads it, a stray
    // byte as its stand-in (kKoborAlap); in another, with mbrtowc (a byte
    // that is no character there becomes U+FFFD). Between reads: a Ctrl-C
    // drops the line in front of it (-1, and `megszakitva`), a continue after
    // Ctrl-Z redraws it, a new window size is taken.
    static int karakter(EditLine* el, wchar_t* c)
    {
        Allapot& a = allapotja(el);
        for (;;) {
            if (a.fuggoHossz != 0) {
                const utf8::Jel j = a.fuggo[0] < 0x80 ? utf8::Jel{a.fuggo[0], 1}
                                                      : utf8::olvas(a.fuggo, a.fuggo + a.fuggoHossz);
                if (j.hossz != 0) {
                    *c = static_cast<wchar_t>(j.kod == utf8::Jel::kKobor ? kKoborAlap + a.fuggo[0] : j.kod);
                    a.fuggoHossz -= j.hossz;
                    std::memmove(a.fuggo, a.fuggo + j.hossz, a.fuggoHossz);
                    return 1;
                }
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
            if (db == 1 && a.utf8) {
                a.fuggo[a.fuggoHossz++] = b;
                continue;
            }
            if (db == 0 && a.fuggoHossz != 0) {
                // The input ends inside a sequence: its first byte is a stray one.
                *c = static_cast<wchar_t>(kKoborAlap + a.fuggo[0]);
                --a.fuggoHossz;
                std::memmove(a.fuggo, a.fuggo + 1, a.fuggoHossz);
                return 1;
            }
            if (db == 1) {
                wchar_t w = 0;
                const std::size_t n = std::mbrtowc(&w, reinterpret_cast<const char*>(&b), 1, &a.mb);
                if (n == static_cast<std::size_t>(-2)) {
                    continue;  // more bytes to come
                }
                if (n == static_cast<std::size_t>(-1)) {
                    a.mb = std::mbstate_t();
                    w = L'\xfffd';
                }
                *c = w;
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

    Karaktertipus karaktertipus;  // before el_init, which reads it
    std::FILE* ki;
    int fd;
    Jelek jelek;
    std::mbstate_t mb{};
    bool utf8 = utf8Kodolas();   // after the locale is set
    unsigned char fuggo[4] = {};  // UTF-8 bytes read, not yet a character
    std::size_t fuggoHossz = 0;
    bool megszakitva = false;
    Tortenet fajl;
    History* tortenet;
    HistEvent esemeny{};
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
        // evaluation) needs nothing more: el_gets draws the prompt afresh,
        // at the window's size of now.
        Jelek::Folytatott();
        Jelek::Atmeretezett();
        // The terminal is the editor's before the prompt shows (el_gets
        // would take it only after drawing it): a key typed as soon as the
        // prompt is seen is not echoed by the terminal too.
        el_set(a.el, EL_PREP_TERM, 1);
        const char* s = el_gets(a.el, &db);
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
        if (s[n - 1] == '\n') {
            --n;
        }
        sor.assign(s, n);
        if (a.utf8) {
            koborVissza(sor);
        }
        return true;
    }
}

int Terminal::OlvasasiHiba() const noexcept
{
    return allapot->hiba;
}

void Terminal::Megjegyez(const std::string& sor)
{
    if (allapot->tortenet != nullptr && !uresSor(sor)) {
        history(allapot->tortenet, &allapot->esemeny, H_ENTER, sor.c_str());
        allapot->fajl.Hozzafuz(sor);
    }
}

std::vector<std::string> Terminal::Figyelmeztetesek()
{
    return allapot->fajl.Figyelmeztetesek();
}
