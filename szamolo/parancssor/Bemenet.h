#ifndef RACSZAMOLO_BEMENET_H
#define RACSZAMOLO_BEMENET_H

#include <cstddef>
#include <cstdio>

// Bemenet: the input as it comes.
//
// Representation note:
//   Where the stream has a POSIX descriptor (`fd`), each call is one read(2),
//   which returns what is there, so a line typed at a terminal is answered at
//   once (a descriptor set not to block is waited on with poll(2));
//   otherwise (a stream in memory, or no POSIX) it is read through stdio.
//   `hiba` is the errno of a failed read, or 0. Nothing must have been read
//   from the stream through stdio before.
class Bemenet {
public:
    explicit Bemenet(std::FILE* b);

    // Up to n bytes into p; 0 at the end of the input or on an error.
    std::size_t Olvas(char* p, std::size_t n);

    // The errno of a failed read, or 0.
    int OlvasasiHiba() const noexcept { return hiba; }

private:
    std::FILE* be;
    int fd = -1;
    int hiba = 0;
};

#endif
