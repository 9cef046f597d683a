/*
 * Reads input in blocks, straight from the descriptor where there is one and through stdio
 * otherwise.
 */
#include "Bemenet.h"

#include <cerrno>

#if __has_include(<unistd.h>)
#include <poll.h>
#include <unistd.h>
#define RACSZAMOLO_POSIX 1
#endif

#if defined(RACSZAMOLO_POSIX)
Bemenet::Bemenet(std::FILE* b) : be(b), fd(fileno(b)) {}
#else
Bemenet::Bemenet(std::FILE* b) : be(b) {}
#endif

std::size_t Bemenet::Olvas(char* p, std::size_t n)
{
#if defined(RACSZAMOLO_POSIX)
    // fileno gives -1 for a stream without a descriptor, which leaves the work to fread below.
    while (fd >= 0) {
        const ssize_t db = ::read(fd, p, n);
        if (db >= 0) {
            return static_cast<std::size_t>(db);
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A descriptor set not to block: wait until there is input.
            pollfd varakozo{fd, POLLIN, 0};
            // When poll itself fails, other than by a signal, errno is now poll's and is what gets
            // stored below.
            if (::poll(&varakozo, 1, -1) >= 0 || errno == EINTR) {
                continue;
            }
        }
        // A read interrupted by a signal is simply tried again.
        if (errno != EINTR) {
            hiba = errno;
            return 0;
        }
    }
#endif
    const std::size_t db = std::fread(p, 1, n, be);
    if (db == 0 && std::ferror(be)) {
        hiba = errno;
    }
    return db;
}
