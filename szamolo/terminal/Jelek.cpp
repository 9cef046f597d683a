#include "Jelek.h"

#include <cerrno>
#include <csignal>

#include <termios.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t folytatott = 0;
volatile std::sig_atomic_t atmeretezett = 0;
int terminalFd = -1;
struct termios eredeti {};
bool vanEredeti = false;

// Only async-signal-safe calls here: tcgetattr, tcsetattr, sigemptyset,
// sigaction, raise.

extern "C" void vegzodik(int jel)
{
    // SA_RESETHAND has put back the default action, and SA_NODEFER lets the
    // raise act at once. The settings take effect at once (TCSANOW): waiting
    // for the output to leave could wait for ever where it is held (XOFF).
    if (vanEredeti) {
        ::tcsetattr(terminalFd, TCSANOW, &eredeti);
    }
    ::raise(jel);
}

extern "C" void megall(int);

// SIGTSTP's handling while a Jelek lives.
struct sigaction megallas() noexcept
{
    struct sigaction uj {};
    uj.sa_handler = megall;
    sigemptyset(&uj.sa_mask);
    uj.sa_flags = SA_NODEFER;
    return uj;
}

extern "C" void megall(int)
{
    const int hiba = errno;
    struct termios most {};
    const bool vanMost = ::tcgetattr(terminalFd, &most) == 0;
    if (vanEredeti) {
        ::tcsetattr(terminalFd, TCSADRAIN, &eredeti);
    }
    struct sigaction alap {};
    alap.sa_handler = SIG_DFL;
    sigemptyset(&alap.sa_mask);
    ::sigaction(SIGTSTP, &alap, nullptr);
    ::raise(SIGTSTP);  // stops here, until continued (or at once goes on)
    const struct sigaction uj = megallas();
    ::sigaction(SIGTSTP, &uj, nullptr);
    if (vanMost) {
        ::tcsetattr(terminalFd, TCSADRAIN, &most);
    }
    errno = hiba;
}

// Only a stop that happened is followed by SIGCONT: without job control the
// stop is dropped, and the line stays as it is on the screen.
extern "C" void folytat(int)
{
    folytatott = 1;
}

extern "C" void meret(int)
{
    atmeretezett = 1;
}

// The signal's default action, as a process starts with it unless its
// starter has it ignored.
bool alapon(const struct sigaction& m) noexcept
{
    return (m.sa_flags & SA_SIGINFO) == 0 && m.sa_handler == SIG_DFL;
}

}  // namespace

Jelek::Jelek(int terminal) : regi(), beallitva()
{
    terminalFd = terminal;
    vanEredeti = ::tcgetattr(terminal, &eredeti) == 0;
    folytatott = 0;
    atmeretezett = 0;
    for (std::size_t i = 0; i < sizeof kJelek / sizeof kJelek[0]; ++i) {
        struct sigaction uj {};
        sigemptyset(&uj.sa_mask);
        switch (kJelek[i]) {
        case SIGTSTP:
            uj = megallas();
            break;
        case SIGWINCH:
            uj.sa_handler = meret;
            break;
        case SIGCONT:
            uj.sa_handler = folytat;
            break;
        default:
            uj.sa_handler = vegzodik;
            uj.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
            break;
        }
        // A signal found other than at its default is left as it is: one
        // ignored by whoever started the program (nohup, a shell's trap '')
        // stays ignored.
        beallitva[i] = ::sigaction(kJelek[i], nullptr, &regi[i]) == 0 && alapon(regi[i]) &&
                       ::sigaction(kJelek[i], &uj, nullptr) == 0;
    }
}

Jelek::~Jelek()
{
    for (std::size_t i = 0; i < sizeof kJelek / sizeof kJelek[0]; ++i) {
        if (beallitva[i]) {
            ::sigaction(kJelek[i], &regi[i], nullptr);
        }
    }
    vanEredeti = false;
}

bool Jelek::Folytatott() noexcept
{
    const bool f = folytatott != 0;
    folytatott = 0;
    return f;
}

bool Jelek::Atmeretezett() noexcept
{
    const bool m = atmeretezett != 0;
    atmeretezett = 0;
    return m;
}
