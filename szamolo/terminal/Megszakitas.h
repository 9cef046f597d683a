#ifndef RACSZAMOLO_MEGSZAKITAS_H
#define RACSZAMOLO_MEGSZAKITAS_H

#include <signal.h>

// Megszakitas: while one lives, SIGINT does not end the program. It is only
// noted, and it interrupts the read waiting for input (the handler is set
// without SA_RESTART, so read(2) fails with EINTR), so that the reader can
// throw away the line being typed. The handling before it comes back when it
// is destroyed. One at a time. A SIGINT that was not at its default when it
// is made (ignored by the caller, say) is left alone.
//
// Representation note:
//   The handler notes SIGINT twice: for the reader (Jott) and as a stop
//   asked of the computation (megallas::Megszakitas, Megallas.h), which a
//   Szamolas takes back when it starts. While a Szamolas lives, the handler
//   is set with SA_RESTART, so that a write to the terminal that SIGINT
//   interrupts goes on instead of failing; only while none lives does SIGINT
//   interrupt a read.
class Megszakitas {
public:
    Megszakitas();
    ~Megszakitas();
    Megszakitas(const Megszakitas&) = delete;
    Megszakitas& operator=(const Megszakitas&) = delete;

    // True if SIGINT came since the last call.
    static bool Jott() noexcept;

    // While one lives, a line is computed and answered: SIGINT stops the
    // computation where it next looks (Megallas.h), and nothing else. Made
    // while no Megszakitas lives, it changes SIGINT's handling in nothing.
    // The other signals handled at the terminal (Jelek.h) restart a write
    // they interrupt meanwhile too, as SIGINT does.
    class Szamolas {
    public:
        Szamolas() noexcept;
        ~Szamolas();
        Szamolas(const Szamolas&) = delete;
        Szamolas& operator=(const Szamolas&) = delete;
    };

    // Throws away what was typed at the terminal `fd` and not yet read.
    static void BegepeltetEldob(int fd) noexcept;

private:
    struct sigaction regi;
    bool beallitva;
};

#endif
