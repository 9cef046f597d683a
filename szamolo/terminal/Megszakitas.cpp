/*
 * A SIGINT handler sets one flag, which Jott() reads and clears, between the constructor's
 * installing it and the destructor's restoring the old action.
 */
#include "Megszakitas.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t jott = 0;

extern "C" void megszakitasKezelo(int)
{
    jott = 1;
}

}  // namespace

Megszakitas::Megszakitas() : regi()
{
    struct sigaction uj {};
    uj.sa_handler = megszakitasKezelo;
    sigemptyset(&uj.sa_mask);
    uj.sa_flags = 0;  // no SA_RESTART: the read waiting for a line is interrupted
    // Cleared before the handler goes in, so a SIGINT right after installation still counts.
    jott = 0;
    beallitva = sigaction(SIGINT, &uj, &regi) == 0;
}

Megszakitas::~Megszakitas()
{
    // If installing failed, `regi` holds no saved action to restore.
    if (beallitva) {
        sigaction(SIGINT, &regi, nullptr);
    }
}

bool Megszakitas::Jott() noexcept
{
    const bool j = jott != 0;
    jott = 0;
    return j;
}
