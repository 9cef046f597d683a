// The terminal with libedit's line editing and history (its native interface).

#include "Terminal.h"

#include "Megszakitas.h"
#include "Tortenet.h"

#include <cerrno>
#include <clocale>
#include <utility>
#include <vector>

#include <histedit.h>

namespace {

// libedit asks for the prompt through a function; its client data points to
// the prompt of the line being read.
char* promptja(EditLine* el)
{
    void* adat = nullptr;
    el_get(el, EL_CLIENTDATA, &adat);
    return const_cast<char*>(*static_cast<const char**>(adat));
}

}  // namespace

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

struct Terminal::Allapot {
    Allapot(std::FILE* be, std::FILE* k, std::string f)
        : ki(k), fajl(std::move(f)), tortenet(history_init()), el(el_init("racszamolo", be, k, stderr))
    {
        if (tortenet == nullptr || el == nullptr) {
            return;
        }
        history(tortenet, &esemeny, H_SETSIZE, static_cast<int>(kTortenetHossz));
        el_set(el, EL_EDITOR, "emacs");
        el_set(el, EL_HIST, history, tortenet);
        el_set(el, EL_CLIENTDATA, static_cast<void*>(&prompt));
        el_set(el, EL_PROMPT, promptja);
        // libedit keeps the terminal right across SIGINT, SIGTSTP, SIGCONT
        // and SIGWINCH, and passes each on to the program's handler.
        el_set(el, EL_SIGNAL, 1);
        if (!fajl.empty()) {
            for (const std::string& s : tortenetOlvas(fajl)) {
                history(tortenet, &esemeny, H_ENTER, s.c_str());
            }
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

    Karaktertipus karaktertipus;  // before el_init, which reads it
    std::FILE* ki;
    std::string fajl;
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
    for (;;) {
        int db = 0;
        const char* s = el_gets(a.el, &db);
        const int ok = errno;
        if (Megszakitas::Jott() && (s == nullptr || db <= 0 || s[db - 1] != '\n')) {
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
    }
}

int Terminal::Ment()
{
    Allapot& a = *allapot;
    if (a.fajl.empty() || a.tortenet == nullptr) {
        return 0;
    }
    // H_LAST is the oldest entry; H_PREV steps towards the newest.
    std::vector<std::string> sorok;
    for (int van = history(a.tortenet, &a.esemeny, H_LAST); van != -1;
         van = history(a.tortenet, &a.esemeny, H_PREV)) {
        sorok.emplace_back(a.esemeny.str);
    }
    return tortenetIr(a.fajl, sorok);
}
