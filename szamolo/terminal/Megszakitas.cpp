#include "Megszakitas.h"

#include "Jelek.h"
#include "Megallas.h"

#include <csignal>

#include <termios.h>

namespace {

volatile std::sig_atomic_t jott = 0;
bool el = false;  // a Megszakitas lives, and its handler is set

extern "C" void megszakitasKezelo(int)
{
    jott = 1;
    megallas::Jelez(megallas::Megszakitas);
}

// The handler with `jelzok` (0, or SA_RESTART for a Szamolas).
bool beallit(int jelzok, struct sigaction* regi) noexcept
{
    struct sigaction uj {};
    uj.sa_handler = megszakitasKezelo;
    sigemptyset(&uj.sa_mask);
    uj.sa_flags = jelzok;
    return sigaction(SIGINT, &uj, regi) == 0;
}

}  // namespace

Megszakitas::Megszakitas() : regi()
{
    jott = 0;
    // A SIGINT that the caller ignored or handles is left as it is; only one
    // at its default is taken over. No SA_RESTART: the read waiting for a
    // line is interrupted.
    beallitva = sigaction(SIGINT, nullptr, &regi) == 0 && (regi.sa_flags & SA_SIGINFO) == 0 &&
                regi.sa_handler == SIG_DFL && beallit(0, nullptr);
    el = beallitva;
}

Megszakitas::~Megszakitas()
{
    if (beallitva) {
        el = false;
        sigaction(SIGINT, &regi, nullptr);
    }
}

bool Megszakitas::Jott() noexcept
{
    const bool j = jott != 0;
    jott = 0;
    return j;
}

Megszakitas::Szamolas::Szamolas() noexcept
{
    if (el) {
        beallit(SA_RESTART, nullptr);
    }
    Jelek::Ujraindit(true);
    megallas::Kivesz(megallas::Megszakitas);  // a Ctrl-C at the prompt was the reader's
}

Megszakitas::Szamolas::~Szamolas()
{
    if (el) {
        beallit(0, nullptr);
    }
    Jelek::Ujraindit(false);
}

void Megszakitas::BegepeltetEldob(int fd) noexcept
{
    ::tcflush(fd, TCIFLUSH);
}
