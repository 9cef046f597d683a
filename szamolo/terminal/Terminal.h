#ifndef RACSZAMOLO_TERMINAL_H
#define RACSZAMOLO_TERMINAL_H

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Terminal: the lines a person types at a terminal, read one at a time after
// a prompt, and the history of the lines entered.
//
// Representation note:
//   The build chooses the implementation behind this class: line editing and
//   history with libedit (TerminalLibedit.cpp), or plain lines read from the
//   stream with no history (TerminalSima.cpp). The state lives in `allapot`,
//   which only the chosen implementation knows. While a Terminal lives, SIGINT
//   does not end the program: it throws away the line being typed. With
//   libedit, SIGHUP, SIGTERM, SIGQUIT and Ctrl-Z put the terminal's settings
//   back first (Jelek.h; one ignored when the program started stays
//   ignored), and a window size change is followed. The previous
//   signal handling and the terminal's settings come back when it is
//   destroyed.
//   The history file (Tortenet.h) is read when the Terminal is made, and
//   each line goes into it as Megjegyez is told of it; the plain
//   implementation keeps no history.
//   A line read, and one kept in the history, is the bytes typed, in any
//   locale, as the same bytes would come from a file; with libedit,
//   Atkodolo.h tells how they are held while the line is edited.
class Terminal {
public:
    // Reads from `be` and writes the prompt and the editing to `ki`, both a
    // terminal. `tortenetFajl`: the history file; empty for none.
    Terminal(std::FILE* be, std::FILE* ki, std::string tortenetFajl);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Shows `prompt` and reads one line into `sor`, without its end. Ctrl-C
    // throws the line away and shows the prompt again. False at the end of
    // the input (Ctrl-D on an empty line) or on a read error (see OlvasasiHiba).
    bool Olvas(const char* prompt, std::string& sor);

    // The errno of the read that failed, or 0.
    int OlvasasiHiba() const noexcept;

    // Adds `sor` to the history and its file, unless it is blank or longer
    // than 64 KiB.
    void Megjegyez(const std::string& sor);

    // The history file's warnings since the last call, each
    // "history file '<path>': <reason>", and the note on a line too long
    // for the history (Tortenet.h).
    std::vector<std::string> Figyelmeztetesek();

private:
    struct Allapot;
    std::unique_ptr<Allapot> allapot;
};

#endif
