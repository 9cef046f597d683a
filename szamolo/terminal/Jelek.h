#ifndef RACSZAMOLO_JELEK_H
#define RACSZAMOLO_JELEK_H

#include <signal.h>

// Jelek: the signals that concern a program editing a line at a terminal,
// while one lives. One at a time.
//
// Representation note:
//   A Jelek keeps the terminal's settings of the moment it was made, before
//   any editing, where its handlers reach them (file-scope variables of
//   Jelek.cpp). SIGHUP, SIGTERM and SIGQUIT put them back, then end the
//   program by that same signal (its default action, raised in this process
//   alone), so that the parent sees the usual status. SIGTSTP (Ctrl-Z) puts
//   them back and stops the program; when it is continued (SIGCONT), the
//   settings of the moment it stopped come back, and Folytatott() says so
//   once, so that the reader can redraw its line. Where the stop does not
//   happen (no job control), the program just goes on. A window size change
//   is noted for Atmeretezett(). These handlers do not restart a read waiting
//   for input: it fails with EINTR, so that the reader sees them at once;
//   only while a line is computed and answered (Ujraindit) do they restart
//   the call they interrupt, so that a write to the terminal goes on.
//   Only a signal found at its default action is handled: one ignored (or
//   handled) before, as by nohup or a shell's trap '', is left so.
//   The handling before (`regi`, for each signal whose `beallitva` is set)
//   comes back when it is destroyed.
class Jelek {
public:
    explicit Jelek(int terminal);
    ~Jelek();
    Jelek(const Jelek&) = delete;
    Jelek& operator=(const Jelek&) = delete;

    // True once after each continue that follows a stop.
    static bool Folytatott() noexcept;
    // True once after each change of the window's size.
    static bool Atmeretezett() noexcept;

    // While `be`, a line is computed and answered: the handlers of the
    // signals that do not end the program restart a call they interrupt
    // (SA_RESTART), so that a write of the answer to the terminal goes on
    // instead of failing with EINTR. Changes nothing while no Jelek lives.
    static void Ujraindit(bool be) noexcept;

private:
    static constexpr int kJelek[] = {SIGHUP, SIGTERM, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
    struct sigaction regi[sizeof kJelek / sizeof kJelek[0]];
    bool beallitva[sizeof kJelek / sizeof kJelek[0]];
};

#endif
