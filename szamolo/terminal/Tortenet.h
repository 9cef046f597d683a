#ifndef RACSZAMOLO_TORTENET_H
#define RACSZAMOLO_TORTENET_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The history file of the lines entered at a terminal.
//
// Representation note:
//   One entry a line, oldest first, each ended by '\n'. A history holds at
//   most kTortenetHossz entries and never a blank one (only space, tab, CR,
//   VT or FF), so a file is read into that shape whatever it holds.

constexpr std::size_t kTortenetHossz = 1000;

// True for a line with nothing but space, tab, CR, VT or FF.
bool uresSor(std::string_view sor) noexcept;

// Tortenet: one session's history file, shared with the other sessions that
// use the same file at the same time.
//
// Representation note:
//   Each line is appended the moment it is entered, under an advisory lock
//   (flock) on the file, so no way of ending a session loses a line, and two
//   sessions keep each other's lines in the order entered. A file past
//   kTortenetHossz lines is trimmed, under the same lock, by writing the last
//   kTortenetHossz into a new file beside it (a fresh name, O_EXCL and
//   O_NOFOLLOW, mode 0600 from creation, then the old file's mode) and
//   renaming it into place; where that cannot be done, the file grows until
//   it can. A new file has mode 0600. A history file that is a symlink is
//   written through to its target. An append that fails is cut back to the
//   old size, and the SIGXFSZ of a file size limit is ignored meanwhile.
//   A path that is not a regular file is never read or written again once
//   seen. Every failure becomes a warning that names the file, each reason
//   once a session.
class Tortenet {
public:
    // `fajl` empty: no history file.
    explicit Tortenet(std::string fajl);

    // The last kTortenetHossz lines of the file that are not blank, oldest
    // first. A missing or unreadable file gives none.
    std::vector<std::string> Olvas();

    // Appends `sor` to the file at once, unless it is blank.
    void Hozzafuz(std::string_view sor);

    // The warnings since the last call, oldest first:
    // "history file '<path>': <reason>".
    std::vector<std::string> Figyelmeztetesek();

private:
    void Hiba(int hiba);
    void NemFajl();
    void Vag(int fd, unsigned mod);

    std::string fajl;
    bool tiltott = false;          // not a regular file: left alone
    std::vector<int> jelentett;    // the reasons warned of (0: not a regular file)
    std::vector<std::string> figyelmeztetesek;
};

#endif
