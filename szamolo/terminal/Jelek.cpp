#include "Jelek.h"

#include <cerrno>
#include <csignal>

#include <termios.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t folytatott = 0;
volatile std::sig_atomic_t atmeretezett = 0;
volatile std::sig_atomic_t ujraindit = 0;  // Jelek::Ujraindit: the handlers that return restart a call
int terminalFd = -1;
struct termios eredeti {};
bool vanEredeti = false;
const Jelek* elo = nullptr;  // the one that lives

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
extern "C" void folytat(int);
extern "C" void meret(int);

// The handling of `jel` while a Jelek lives. The handlers that return
// restart a call they interrupt while `ujraindit` is set.
struct sigaction kezeles(int jel) noexcept
{
    struct sigaction uj {};
    sigemptyset(&uj.sa_mask);
    const int ujra = ujraindit != 0 ? SA_RESTART : 0;
    switch (jel) {
    case SIGTSTP:
        uj.sa_handler = megall;
        uj.sa_flags = SA_NODEFER | ujra;
        break;
    case SIGWINCH:
        uj.sa_handler = meret;
        uj.sa_flags = ujra;
        break;
    case SIGCONT:
        uj.sa_handler = folytat;
        uj.sa_flags = ujra;
        break;
    default:
        uj.sa_handler = vegzodik;
        uj.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
        break;
    }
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
    const struct sigaction uj = kezeles(SIGTSTP);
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
        const struct sigaction uj = kezeles(kJelek[i]);
        // A signal found other than at its default is left as it is: one
        // ignored by whoever started the program (nohup, a shell's trap '')
        // stays ignored.
        beallitva[i] = ::sigaction(kJelek[i], nullptr, &regi[i]) == 0 && alapon(regi[i]) &&
                       ::sigaction(kJelek[i], &uj, nullptr) == 0;
    }
    elo = this;
}

Jelek::~Jelek()
{
    elo = nullptr;
    for (std::size_t i = 0; i < sizeof kJelek / sizeof kJelek[0]; ++i) {
        if (beallitva[i]) {
            ::sigaction(kJelek[i], &regi[i], nullptr);
        }
    }
    vanEredeti = false;
}

void Jelek::Ujraindit(bool be) noexcept
{
    ujraindit = be ? 1 : 0;
    if (elo == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < sizeof kJelek / sizeof kJelek[0]; ++i) {
        if (elo->beallitva[i]) {
            const struct sigaction uj = kezeles(kJelek[i]);
            ::sigaction(kJelek[i], &uj, nullptr);
        }
    }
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
