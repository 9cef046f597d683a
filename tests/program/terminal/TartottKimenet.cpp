// A terminal line whose output is held (XOFF), for racszamolo at a terminal,
// loaded before the C library (LD_PRELOAD): while the file named by
// RACSZAMOLO_TARTOTT exists, tcsetattr with TCSADRAIN or TCSAFLUSH waits, as
// on a serial line whose output cannot leave; TCSANOW acts at once. A pty
// keeps no output queue of its own, so on its own it never waits.

#include <cerrno>
#include <cstdlib>

#include <dlfcn.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

extern "C" int tcsetattr(int fd, int mod, const struct termios* beallitas)
{
    using Fv = int (*)(int, int, const struct termios*);
    static const Fv valodi = reinterpret_cast<Fv>(::dlsym(RTLD_NEXT, "tcsetattr"));
    if (valodi == nullptr) {
        errno = ENOSYS;
        return -1;
    }
    const char* const tartott = std::getenv("RACSZAMOLO_TARTOTT");
    const struct timespec lepes = {0, 10000000};
    while (mod != TCSANOW && tartott != nullptr && ::access(tartott, F_OK) == 0) {
        ::nanosleep(&lepes, nullptr);
    }
    return valodi(fd, mod, beallitas);
}
