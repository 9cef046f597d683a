#include "Megszakitas.h"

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
    beallitva = beallit(0, &regi);  // no SA_RESTART: the read waiting for a line is interrupted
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
    megallas::Kivesz(megallas::Megszakitas);  // a Ctrl-C at the prompt was the reader's
}

Megszakitas::Szamolas::~Szamolas()
{
    if (el) {
        beallit(0, nullptr);
    }
}

void Megszakitas::BegepeltetEldob(int fd) noexcept
{
    ::tcflush(fd, TCIFLUSH);
}
