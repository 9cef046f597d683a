// The plain terminal: the prompt, then a line read from the stream as it is
// typed, with the terminal's own line editing only; no history.

#include "Terminal.h"

#include "Megszakitas.h"

#include <cerrno>

struct Terminal::Allapot {
    Allapot(std::FILE* b, std::FILE* k) : be(b), ki(k) {}

    std::FILE* be;
    std::FILE* ki;
    int hiba = 0;
    Megszakitas megszakitas;
};

Terminal::Terminal(std::FILE* be, std::FILE* ki, std::string)
    : allapot(std::make_unique<Allapot>(be, ki))
{
}

Terminal::~Terminal() = default;

bool Terminal::Olvas(const char* prompt, std::string& sor)
{
    Allapot& a = *allapot;
    for (;;) {
        std::fputs(prompt, a.ki);
        std::fflush(a.ki);
        sor.clear();
        int c;
        while ((c = std::getc(a.be)) != EOF && c != '\n') {
            sor.push_back(static_cast<char>(c));
        }
        if (c == '\n') {
            return true;
        }
        if (std::ferror(a.be)) {
            const int ok = errno;
            std::clearerr(a.be);
            if (ok == EINTR && Megszakitas::Jott()) {
                // Ctrl-C: the terminal has dropped the line; a new prompt.
                std::fputc('\n', a.ki);
                continue;
            }
            a.hiba = ok;
            return false;
        }
        if (!sor.empty()) {
            std::fputc('\n', a.ki);
            return true;  // the last line, without its end
        }
        // The end of the input: the next output starts on a line of its own.
        std::fputc('\n', a.ki);
        std::fflush(a.ki);
        return false;
    }
}

int Terminal::OlvasasiHiba() const noexcept
{
    return allapot->hiba;
}

void Terminal::Megjegyez(const std::string&) {}

std::vector<std::string> Terminal::Figyelmeztetesek()
{
    return {};
}
