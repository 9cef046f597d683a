#ifndef RACSZAMOLO_FAJLMERET_JEL_H
#define RACSZAMOLO_FAJLMERET_JEL_H

// FajlmeretJel: while one lives, a write past the file size limit (ulimit
// -f) fails with EFBIG instead of ending the program by SIGXFSZ. Where there
// is no such limit (no POSIX), it does nothing.
//
// Representation note:
//   `regi` is the disposition of SIGXFSZ before, put back when it goes;
//   `beallitva` says whether it was replaced at all.
#if __has_include(<unistd.h>)
#include <signal.h>

class FajlmeretJel {
public:
    FajlmeretJel() noexcept : regi()
    {
        struct sigaction uj {};
        uj.sa_handler = SIG_IGN;
        sigemptyset(&uj.sa_mask);
        beallitva = ::sigaction(SIGXFSZ, &uj, &regi) == 0;
    }
    ~FajlmeretJel()
    {
        if (beallitva) {
            ::sigaction(SIGXFSZ, &regi, nullptr);
        }
    }
    FajlmeretJel(const FajlmeretJel&) = delete;
    FajlmeretJel& operator=(const FajlmeretJel&) = delete;

private:
    struct sigaction regi;
    bool beallitva;
};
#else
class FajlmeretJel {
public:
    FajlmeretJel() noexcept {}
};
#endif

#endif
