#ifndef RACSZAMOLO_MEGSZAKITAS_H
#define RACSZAMOLO_MEGSZAKITAS_H

#include <signal.h>

// Megszakitas: while one lives, SIGINT does not end the program. It is only
// noted, and it interrupts the read waiting for input (the handler is set
// without SA_RESTART, so read(2) fails with EINTR), so that the reader can
// throw away the line being typed. The handling before it comes back when it
// is destroyed. One at a time.
class Megszakitas {
public:
    Megszakitas();
    ~Megszakitas();
    Megszakitas(const Megszakitas&) = delete;
    Megszakitas& operator=(const Megszakitas&) = delete;

    // True if SIGINT came since the last call.
    static bool Jott() noexcept;

private:
    struct sigaction regi;
    bool beallitva;
};

#endif
