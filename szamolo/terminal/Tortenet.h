#ifndef RACSZAMOLO_TORTENET_H
#define RACSZAMOLO_TORTENET_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

// The history file of the lines entered at a terminal.
//
// Representation note:
//   One entry a line, oldest first, each ended by '\n'. A history holds at
//   most kTortenetHossz entries and never a blank one (only space, tab, CR,
//   VT or FF) nor one of more than kTortenetSor bytes, so a file is read into
//   that shape whatever it holds. The file itself may hold up to
//   kTortenetVagas lines.

constexpr std::size_t kTortenetHossz = 1000;

// Past this many lines the file is trimmed back to kTortenetHossz: once in
// a hundred lines, not on every one.
constexpr std::size_t kTortenetVagas = kTortenetHossz + 100;

// The longest line the history keeps, in bytes (64 KiB).
constexpr std::size_t kTortenetSor = 64 * 1024;

// True for a line with nothing but space, tab, CR, VT or FF.
bool uresSor(std::string_view sor) noexcept;

// Tortenet: one session's history file, shared with the other sessions that
// use the same file at the same time.
//
// Representation note:
//   Each line is appended the moment it is entered, under an advisory lock
//   (flock) on the file, so no way of ending a session loses a line, and two
//   sessions keep each other's lines in the order entered. A file past
//   kTortenetVagas lines is trimmed, under the same lock, by writing the last
//   kTortenetHossz into a new file beside it (a fresh name, O_EXCL and
//   O_NOFOLLOW, mode 0600 from creation, then the old file's mode; locked by
//   its writer until it is in place) and renaming it into place; where that
//   cannot be done, the file grows, and the next try comes a hundred lines
//   later. A trim first removes the new files of that name left by a writer
//   that has gone (one whose lock can be taken). A new file has mode 0600. A
//   history file that is a symlink is written through to its target. An
//   append that fails is cut back to the old size, and the SIGXFSZ of a file
//   size limit is ignored meanwhile.
//   Entering a line reads only what other sessions have appended since this
//   one last had the file: `ismert` keeps the file open, with its size and
//   its lines then; a file found replaced or shorter is counted again.
//   A path that is not a regular file is never read or written again once
//   seen. Every failure becomes a warning that names the file, each reason
//   once a session.
class Tortenet {
public:
    // `fajl` empty: no history file.
    explicit Tortenet(std::string fajl);
    ~Tortenet();
    Tortenet(const Tortenet&) = delete;
    Tortenet& operator=(const Tortenet&) = delete;

    // The last kTortenetHossz lines of the file that are not blank nor
    // longer than kTortenetSor, oldest first. A missing or unreadable file
    // gives none.
    std::vector<std::string> Olvas();

    // Whether `sor` belongs in the history: not blank, not longer than
    // kTortenetSor (the first longer one of the session is noted). If it
    // does, it is appended to the file at once.
    bool Hozzafuz(std::string_view sor);

    // The warnings since the last call, oldest first:
    // "history file '<path>': <reason>", or once a session
    // "lines over 64 KiB are not kept in the history".
    std::vector<std::string> Figyelmeztetesek();

private:
    // The file as this session last left it. `fd` is open on it, unlocked,
    // so that no other file can have its inode meanwhile; -1: none known.
    struct Ismert {
        int fd = -1;
        off_t meret = 0;          // its size then
        std::size_t ujsorok = 0;  // the '\n's in those bytes
    };

    void Hiba(int hiba);
    void NemFajl();
    int Zarva(struct stat& adat);
    void Rogzit(int fd, off_t meret, std::size_t ujsorok);
    int Vag(int fd, unsigned mod, off_t& meret, std::size_t& ujsorok);

    std::string fajl;
    bool tiltott = false;          // not a regular file: left alone
    bool hosszuJelezve = false;    // the note on long lines has been given
    Ismert ismert;
    std::size_t vagasiHatar = kTortenetVagas;  // past this many lines the file is trimmed
    std::vector<int> jelentett;    // the reasons warned of (0: not a regular file)
    std::vector<std::string> figyelmeztetesek;
};

#endif
