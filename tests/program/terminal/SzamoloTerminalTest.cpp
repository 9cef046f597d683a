#include "Ablak.h"
#include "Futtato.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

// The built racszamolo at a real terminal, typed at as a person would.
// RACSZAMOLO_LIBEDIT is 1 when the build edits lines with libedit and keeps
// a history.

namespace {

// racszamolo with HOME set to `otthon`, and `farok` (shell-quoted
// redirections) after it, started in `ablak`.
void indit(Ablak& ablak, const std::string& otthon, const std::string& farok = "")
{
    ablak.Indit("HOME=" + idez(otthon) + " " + idez(RACSZAMOLO_PROGRAM) + farok);
}

std::string tortenetFajl(const std::string& otthon)
{
    return otthon + "/.racszamolo_history";
}

// A screen of the lines `sorok`, as Ablak::Kepernyo gives it.
std::string kep(const std::vector<std::string>& sorok)
{
    std::string s;
    for (const std::string& sor : sorok) {
        s += sor.substr(0, sor.find_last_not_of(' ') + 1) + "\n";
    }
    s.pop_back();
    return s;
}

// The screen as it should be: what has been seen, ending with the prompt.
// Keys are typed only once the prompt shows: typed before, the terminal
// itself would echo them.
class Kepernyo {
public:
    explicit Kepernyo(Ablak& a) : ablak(a) {}

    // Waits for the screen to show the lines so far, the last one ending with
    // `latszo` after the prompt.
    void Mutat(const std::string& latszo)
    {
        sorok.back() = "> " + latszo;
        ASSERT_EQ(ablak.Var(kep(sorok)), kep(sorok));
    }

    // The line shows `latszo`: Enter, then `valasz` (nothing if empty) and a
    // new prompt.
    void Enter(const std::string& latszo, const std::string& valasz)
    {
        ASSERT_NO_FATAL_FAILURE(Mutat(latszo));
        ablak.Nyom("Enter");
        if (!valasz.empty()) {
            sorok.push_back(valasz);
        }
        sorok.emplace_back();
        ASSERT_NO_FATAL_FAILURE(Mutat(""));
    }

    // `latszo` typed at the prompt, once it shows, and Enter.
    void Sor(const std::string& latszo, const std::string& valasz)
    {
        ASSERT_NO_FATAL_FAILURE(Mutat(""));
        if (!latszo.empty()) {
            ablak.Ir(latszo);
        }
        Enter(latszo, valasz);
    }

    // Ctrl-C on the line that shows `latszo`: a new prompt below it. Without
    // libedit the terminal itself shows ^C.
    void Megszakit(const std::string& latszo)
    {
        ASSERT_NO_FATAL_FAILURE(Mutat(latszo));
        ablak.Nyom("C-c");
        if (!RACSZAMOLO_LIBEDIT) {
            sorok.back() += "^C";
        }
        sorok.emplace_back();
        ASSERT_NO_FATAL_FAILURE(Mutat(""));
    }

    // Ctrl-D on the empty line: the program ends, and its status is
    // returned. The prompt's line stays (with whatever the terminal shows for
    // Ctrl-D), then come the lines `utana`.
    int Vege(const std::vector<std::string>& utana = {})
    {
        ablak.Nyom("C-d");
        const int kilepes = ablak.Kilepes();
        const std::string eddig = kep(sorok);
        std::string k = ablak.Kepernyo();
        EXPECT_EQ(k.substr(0, eddig.size()), eddig);
        k.erase(0, std::min(k.size(), eddig.size()));
        k.erase(0, std::min(k.size(), k.find('\n')));  // what Ctrl-D shows
        std::string vart;
        for (const std::string& u : utana) {
            vart += "\n" + u;
        }
        EXPECT_EQ(k, vart);
        return kilepes;
    }

private:
    Ablak& ablak;
    std::vector<std::string> sorok{""};
};

#define CSAK_LIBEDITTEL()                        \
    if (!RACSZAMOLO_LIBEDIT) {                   \
        GTEST_SKIP() << "built without libedit"; \
    }

// The prompt, a line edited with the arrows, Ctrl-C and Ctrl-D.
TEST(Terminal, EditsAndInterrupts)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    indit(ablak, ablak.Mappa());
    Kepernyo kepernyo(ablak);
    ASSERT_NO_FATAL_FAILURE(kepernyo.Mutat(""));

    // Left arrow and backspace: 3/56 becomes 3/6.
    ablak.Ir("1/3 + 3/56");
    ablak.Nyom("Left BSpace");
    ASSERT_NO_FATAL_FAILURE(kepernyo.Enter("1/3 + 3/6", "(5/6)"));

    // Home and End.
    ablak.Ir("7 * 2");
    ablak.Nyom("Home");
    ablak.Ir("(");
    ablak.Nyom("End");
    ablak.Ir(" - 1)");
    ASSERT_NO_FATAL_FAILURE(kepernyo.Enter("(7 * 2 - 1)", "(13/1)"));

    // Ctrl-C drops the line, which counts for nothing: the next is line 3.
    ablak.Ir("9 +");
    ASSERT_NO_FATAL_FAILURE(kepernyo.Megszakit("9 +"));
    ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("1/0", "racszamolo: line 3: division by zero"));

    // Ctrl-D on a line with text deletes; on an empty line it ends the input,
    // with the status the same lines give from a file.
    ablak.Ir("45");
    ablak.Nyom("Left C-d");
    ASSERT_NO_FATAL_FAILURE(kepernyo.Enter("4", "(4/1)"));
    EXPECT_EQ(kepernyo.Vege(), 1) << ablak.Kepernyo();
}

// The up arrow recalls and re-runs lines, also those of an earlier run,
// through the history file, which is readable by its owner only; blank
// lines are not kept. After lines that all went well the status is 0.
TEST(Terminal, HistoryAcrossRuns)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    const std::string otthon = ablak.Mappa();
    {
        indit(ablak, otthon);
        Kepernyo kepernyo(ablak);
        ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("1/3 + 3/6", "(5/6)"));
        ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("", ""));
        ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("  ", ""));
        ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("2 * 3", "(6/1)"));
        ablak.Nyom("Up Up");
        ASSERT_NO_FATAL_FAILURE(kepernyo.Enter("1/3 + 3/6", "(5/6)"));
        EXPECT_EQ(kepernyo.Vege(), 0);
    }
    struct stat adat {};
    ASSERT_EQ(::stat(tortenetFajl(otthon).c_str(), &adat), 0);
    EXPECT_EQ(adat.st_mode & 0777u, 0600u);
    EXPECT_EQ(fajlSzoveg(tortenetFajl(otthon)), "1/3 + 3/6\n2 * 3\n1/3 + 3/6\n");

    indit(ablak, otthon);
    Kepernyo kepernyo(ablak);
    ASSERT_NO_FATAL_FAILURE(kepernyo.Mutat(""));
    ablak.Nyom("Up Up");
    ASSERT_NO_FATAL_FAILURE(kepernyo.Enter("2 * 3", "(6/1)"));
    ablak.Nyom("Up Up Down");
    ASSERT_NO_FATAL_FAILURE(kepernyo.Enter("2 * 3", "(6/1)"));
    EXPECT_EQ(kepernyo.Vege(), 0);
    EXPECT_EQ(fajlSzoveg(tortenetFajl(otthon)), "1/3 + 3/6\n2 * 3\n1/3 + 3/6\n2 * 3\n2 * 3\n");
}

// Beyond ASCII, in a UTF-8 locale: every character typed reaches the
// evaluator, so a line gives what it gives from a file; the three Unicode
// operators are operators, and the history keeps the lines as typed.
TEST(Terminal, NonAsciiAsTyped)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    const std::string otthon = ablak.Mappa();
    ablak.Indit("LC_ALL=C.UTF-8 HOME=" + idez(otthon) + " " + idez(RACSZAMOLO_PROGRAM));
    Kepernyo kepernyo(ablak);
    ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("1 + \xc3\xa9 + 2", "racszamolo: line 1, column 5: unexpected '\xc3\xa9'"));
    ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("\xe2\x88\x92" "3 + 5", "(2/1)"));
    ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("6 \xc3\x97 7 \xc3\xb7 2", "(21/1)"));
    ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("1\xc2\xa7", "racszamolo: line 4, column 2: unexpected '\xc2\xa7'"));
    EXPECT_EQ(kepernyo.Vege(), 1);
    EXPECT_EQ(fajlSzoveg(tortenetFajl(otthon)),
              "1 + \xc3\xa9 + 2\n\xe2\x88\x92" "3 + 5\n6 \xc3\x97 7 \xc3\xb7 2\n1\xc2\xa7\n");
}

// Bytes that are not UTF-8, pasted in a UTF-8 locale, reach the calculator
// too: the messages are what the same lines give from a file, and the
// history keeps the bytes.
TEST(Terminal, StrayBytesAsFromAFile)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    const std::string otthon = ablak.Mappa();
    ablak.Indit("LC_ALL=C.UTF-8 HOME=" + idez(otthon) + " " + idez(RACSZAMOLO_PROGRAM));
    Kepernyo kepernyo(ablak);
    ASSERT_NO_FATAL_FAILURE(kepernyo.Mutat(""));
    ablak.Beilleszt("1 + \xff\r\xc3" "A\r\xc3\xa9 \xe2\x88\r");
    const std::string vart = "racszamolo: line 1, column 5: unexpected '\\xff'\n"
                             "racszamolo: line 2, column 1: unexpected '\\xc3'\n"
                             "racszamolo: line 3, column 1: unexpected '\\xc3'\n";
    std::string k = ablak.VarReszre("line 3");
    std::string uzenetek;
    for (std::size_t i = 0; (i = k.find("racszamolo:", i)) != std::string::npos; i = k.find('\n', i)) {
        uzenetek += k.substr(i, k.find('\n', i) - i) + "\n";
    }
    EXPECT_EQ(uzenetek, vart);
    EXPECT_EQ(lefuttat(RACSZAMOLO_PROGRAM, "1 + \xff\n\xc3" "A\n\xc3\xa9 \xe2\x88\n").hiba, vart);
    ASSERT_NE(ablak.VarReszre("\n>", k.find("line 3")).find("\n>", k.find("line 3")), std::string::npos);
    ablak.Nyom("C-d");
    EXPECT_EQ(ablak.Kilepes(), 1);
    EXPECT_EQ(fajlSzoveg(tortenetFajl(otthon)), "1 + \xff\n\xc3" "A\n\xc3\xa9 \xe2\x88\n");
}

// A history that cannot be written: one line on standard error that names
// the file, once, after the first line's answer, and the status stays what
// the lines gave. A missing history is no error.
TEST(Terminal, HistoryWriteFailure)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    std::string uzenet = "racszamolo: history file '" + ablak.Mappa() + "/nincs/.racszamolo_history': " +
                         std::strerror(ENOENT);
    for (std::size_t i = 80; i < uzenet.size(); i += 81) {
        uzenet.insert(i, "\n");  // the window is 80 columns wide
    }
    for (const int status : {0, 1}) {
        SCOPED_TRACE(status);
        indit(ablak, ablak.Mappa() + "/nincs");
        Kepernyo kepernyo(ablak);
        ASSERT_NO_FATAL_FAILURE(kepernyo.Sor(status == 0 ? "1" : "1/0",
                                             (status == 0 ? "(1/1)\n" : "racszamolo: line 1: division by zero\n") +
                                                 uzenet));
        ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("2", "(2/1)"));
        EXPECT_EQ(kepernyo.Vege(), status);
    }
}

// The history is written line by line: a session ended by SIGHUP (its
// terminal closed) keeps the lines entered, and ends by that signal.
TEST(Terminal, HangupKeepsTheHistory)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    const std::string otthon = ablak.Mappa();
    ablak.Indit(ablak.Piddel(RACSZAMOLO_PROGRAM));
    Kepernyo kepernyo(ablak);
    ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("1/3 + 3/6", "(5/6)"));
    ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("2 * 3", "(6/1)"));
    ablak.Ir("4 +");
    ASSERT_NO_FATAL_FAILURE(kepernyo.Mutat("4 +"));
    ASSERT_EQ(::kill(ablak.Pid(), SIGHUP), 0);
    EXPECT_EQ(ablak.Kilepes(), 128 + SIGHUP);
    EXPECT_EQ(fajlSzoveg(tortenetFajl(otthon)), "1/3 + 3/6\n2 * 3\n");
}

// racszamolo started by Ablak::Piddel, for a signal to be sent to it alone;
// the terminal's settings before and after go to `elotte` and `utana`.
void inditPiddel(Ablak& ablak, const std::string& otthon)
{
    const std::string m = idez(otthon);
    ablak.Indit("ulimit -c 0; stty -g >" + m + "/elotte; " + ablak.Piddel(RACSZAMOLO_PROGRAM) + "; s=$?; stty -g >" +
                m + "/utana; (exit $s)");
}

// SIGHUP, SIGTERM and SIGQUIT end the program alone, by that signal, with
// the terminal's settings as they were: the shell that started it lives on
// and sees 128 + the signal's number.
TEST(Terminal, EndingSignalsRestoreTheTerminal)
{
    CSAK_LIBEDITTEL();
    for (const int jel : {SIGHUP, SIGTERM, SIGQUIT}) {
        SCOPED_TRACE(jel);
        Ablak ablak;
        const std::string otthon = ablak.Mappa();
        inditPiddel(ablak, otthon);
        Kepernyo kepernyo(ablak);
        ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("1", "(1/1)"));
        ablak.Ir("2 +");
        ASSERT_NO_FATAL_FAILURE(kepernyo.Mutat("2 +"));
        ASSERT_EQ(::kill(ablak.Pid(), jel), 0);
        EXPECT_EQ(ablak.Kilepes(), 128 + jel);
        EXPECT_EQ(fajlSzoveg(otthon + "/utana"), fajlSzoveg(otthon + "/elotte"));
        EXPECT_NE(fajlSzoveg(otthon + "/elotte"), "");
    }
}

// Ctrl-Z in a shell with job control: the program stops with the terminal
// put back (dash, which does not restore it itself, then echoes what is
// typed), and fg brings it back with the line intact.
TEST(Terminal, CtrlZSuspendsAndFgResumes)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    ablak.Indit("HOME=" + idez(ablak.Mappa()) + " PS1='$ ' sh -i");
    ASSERT_EQ(ablak.Var("$"), "$");
    ablak.Ir(RACSZAMOLO_PROGRAM);
    ablak.Nyom("Enter");
    const std::string indito = std::string("$ ") + RACSZAMOLO_PROGRAM + "\n";
    ASSERT_EQ(ablak.Var(indito + ">"), indito + ">");
    ablak.Ir("1 + 2");
    ASSERT_EQ(ablak.Var(indito + "> 1 + 2"), indito + "> 1 + 2");
    ablak.Nyom("C-z");
    std::string k = ablak.VarReszre("Stopped");
    ASSERT_NE(k.find("Stopped"), std::string::npos) << k;
    k = ablak.VarReszre("\n$", k.find("Stopped"));
    ASSERT_EQ(k.back(), '$') << k;
    ablak.Ir("fg");
    ASSERT_EQ(ablak.Var(k + " fg"), k + " fg");  // echoed: the terminal is the shell's again
    ablak.Nyom("Enter");
    ASSERT_NE(ablak.VarReszre("> 1 + 2", k.size()).find("> 1 + 2", k.size()), std::string::npos);
    ablak.Ir(" + 3");
    ablak.Nyom("Enter");
    const std::string vege = ablak.VarReszre("(6/1)\n>", k.size());
    EXPECT_NE(vege.find("\n> 1 + 2 + 3\n(6/1)\n>", k.size()), std::string::npos) << vege;
    ablak.Nyom("C-d");
    EXPECT_NE(ablak.VarReszre("\n$", vege.size()).find("\n$", vege.size()), std::string::npos);
}

// Ctrl-Z where no shell has job control (here the program's shell runs it
// with sh -c): nothing stops, no read fails, and the line goes on as typed.
TEST(Terminal, CtrlZWithoutJobControl)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    indit(ablak, ablak.Mappa());
    Kepernyo kepernyo(ablak);
    ASSERT_NO_FATAL_FAILURE(kepernyo.Mutat(""));
    ablak.Ir("1 + 2");
    ASSERT_NO_FATAL_FAILURE(kepernyo.Mutat("1 + 2"));
    ablak.Nyom("C-z");
    ablak.Ir(" + 3");
    ASSERT_NO_FATAL_FAILURE(kepernyo.Enter("1 + 2 + 3", "(6/1)"));
    EXPECT_EQ(kepernyo.Vege(), 0);
}

// A narrower window while a line is typed: the line goes on, wrapped at the
// new width, and gives its answer.
TEST(Terminal, WindowSizeChange)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    indit(ablak, ablak.Mappa());
    Kepernyo kepernyo(ablak);
    ASSERT_NO_FATAL_FAILURE(kepernyo.Mutat(""));
    ablak.Ir("1 + 2 + 3");
    ASSERT_NO_FATAL_FAILURE(kepernyo.Mutat("1 + 2 + 3"));
    ablak.Meretez(20, 10);
    ablak.Ir(" + 4 + 5 + 6 + 7 + 8");
    // 2 + 29 characters in 20 columns.
    ASSERT_EQ(ablak.Var("> 1 + 2 + 3 + 4 + 5\n+ 6 + 7 + 8"), "> 1 + 2 + 3 + 4 + 5\n+ 6 + 7 + 8");
    ablak.Nyom("Enter");
    ASSERT_EQ(ablak.Var("> 1 + 2 + 3 + 4 + 5\n+ 6 + 7 + 8\n(36/1)\n>"), "> 1 + 2 + 3 + 4 + 5\n+ 6 + 7 + 8\n(36/1)\n>");
    ablak.Nyom("C-d");
    EXPECT_EQ(ablak.Kilepes(), 0);
}

// Ctrl-C during a long paste drops the line it lands on and nothing after
// it: the Ctrl-D that follows on the new, empty line ends the input.
TEST(Terminal, CtrlCDuringAPasteLeavesNothingPending)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    indit(ablak, ablak.Mappa());
    Kepernyo kepernyo(ablak);
    ASSERT_NO_FATAL_FAILURE(kepernyo.Mutat(""));
    std::string hosszu = "1";
    for (int i = 0; i < 100000; ++i) {
        hosszu += "+1";
    }
    ablak.Beilleszt(hosszu);
    ablak.Nyom("C-c");
    // The new prompt, on the line below what was pasted of the line.
    const std::string k = ablak.VarReszre("\n>");
    ASSERT_EQ(k.substr(k.size() - 2), "\n>") << k.substr(k.size() - std::min<std::size_t>(k.size(), 300));
    ablak.Nyom("C-d");
    EXPECT_EQ(ablak.Kilepes(), 0);
}

// Two sessions at once on one history file: both keep their lines, in the
// order entered.
TEST(Terminal, TwoSessionsAtOnce)
{
    CSAK_LIBEDITTEL();
    Ablak egyik;
    Ablak masik("_2");
    const std::string otthon = egyik.Mappa();
    indit(egyik, otthon);
    indit(masik, otthon);
    Kepernyo k1(egyik);
    Kepernyo k2(masik);
    ASSERT_NO_FATAL_FAILURE(k1.Sor("1", "(1/1)"));
    ASSERT_NO_FATAL_FAILURE(k2.Sor("2", "(2/1)"));
    ASSERT_NO_FATAL_FAILURE(k1.Sor("3", "(3/1)"));
    ASSERT_NO_FATAL_FAILURE(k2.Sor("4", "(4/1)"));
    EXPECT_EQ(k2.Vege(), 0);
    EXPECT_EQ(k1.Vege(), 0);
    EXPECT_EQ(fajlSzoveg(tortenetFajl(otthon)), "1\n2\n3\n4\n");
}

// With a file on either side, nothing changes: no prompt, no editing, no
// history.
TEST(Terminal, FileOnEitherSide)
{
    Ablak ablak;
    const std::string ki = ablak.Mappa() + "/ki";
    const std::string be = ablak.Mappa() + "/be";
    std::ofstream(be) << "1/3 + 3/6\n1/0\n";

    indit(ablak, ablak.Mappa(), " <" + idez(be));
    EXPECT_EQ(ablak.Kilepes(), 1);
    EXPECT_EQ(ablak.Kepernyo(), "(5/6)\nracszamolo: line 2: division by zero");

    indit(ablak, ablak.Mappa(), " >" + idez(ki));
    ablak.Ir("1/3 + 3/6");
    ablak.Nyom("Enter");
    ablak.Ir("2");
    ablak.Nyom("Enter C-d");
    EXPECT_EQ(ablak.Kilepes(), 0);
    EXPECT_EQ(ablak.Kepernyo(), "1/3 + 3/6\n2");  // the terminal's own echo
    EXPECT_EQ(fajlSzoveg(ki), "(5/6)\n(2/1)\n");
    EXPECT_FALSE(std::ifstream(tortenetFajl(ablak.Mappa())).is_open());
}

// The prompt and Ctrl-C whatever the build, plain lines or libedit; no HOME
// is no error.
TEST(Terminal, PromptWithoutHome)
{
    Ablak ablak;
    ablak.Indit("unset HOME; " + idez(RACSZAMOLO_PROGRAM));
    Kepernyo kepernyo(ablak);
    ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("1/3 + 3/6", "(5/6)"));
    ablak.Ir("9 +");
    ASSERT_NO_FATAL_FAILURE(kepernyo.Megszakit("9 +"));
    ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("2", "(2/1)"));
    EXPECT_EQ(kepernyo.Vege(), 0);
}

// At a terminal, the first message that names the 32-bit limit is followed
// by a note on -u, once a session; with -u no message names the limit.
TEST(Terminal, NotesUnboundedModeOnce)
{
    Ablak ablak;
    indit(ablak, ablak.Mappa());
    Kepernyo kepernyo(ablak);
    ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("1/0", "racszamolo: line 1: division by zero"));
    ASSERT_NO_FATAL_FAILURE(kepernyo.Sor("2^31", "racszamolo: line 2: result does not fit in 32 bits\n"
                                                 "racszamolo: note: -u computes without the 32-bit limit"));
    ASSERT_NO_FATAL_FAILURE(
        kepernyo.Sor("3000000000", "racszamolo: line 3, column 1: number does not fit in 32 bits"));
    ASSERT_NO_FATAL_FAILURE(
        kepernyo.Sor("0.1234567891", "racszamolo: line 4, column 1: more than 9 decimals do not fit in 32 bits"));
    EXPECT_EQ(kepernyo.Vege(), 1);

    for (const char* bevezeto : {"0.1234567891", "3000000000"}) {
        SCOPED_TRACE(bevezeto);
        Ablak masik;
        indit(masik, masik.Mappa());
        Kepernyo k(masik);
        const std::string uzenet = std::string(bevezeto)[0] == '0' ? "more than 9 decimals do not fit in 32 bits"
                                                                   : "number does not fit in 32 bits";
        ASSERT_NO_FATAL_FAILURE(k.Sor(bevezeto, "racszamolo: line 1, column 1: " + uzenet +
                                                    "\nracszamolo: note: -u computes without the 32-bit limit"));
        EXPECT_EQ(k.Vege(), 1);
    }

    Ablak korlatlan;
    korlatlan.Indit("HOME=" + idez(korlatlan.Mappa()) + " " + idez(RACSZAMOLO_PROGRAM) + " -u");
    Kepernyo k(korlatlan);
    ASSERT_NO_FATAL_FAILURE(k.Sor("2^31", "(2147483648/1)"));
    ASSERT_NO_FATAL_FAILURE(k.Sor("2^100000", "racszamolo: line 2: result has more than 20000 digits"));
    EXPECT_EQ(k.Vege(), 1);
}

// The plain implementation at a terminal: the prompt, the terminal's own
// editing, Ctrl-C dropping the line (the terminal shows ^C), Ctrl-D ending
// the input.
TEST(TerminalSima, AtATerminal)
{
    Ablak ablak;
    ablak.Indit(idez(TERMINAL_SIMA_PROBA));
    const auto var = [&ablak](const std::string& vart) { ASSERT_EQ(ablak.Var(vart), vart); };
    ASSERT_NO_FATAL_FAILURE(var("$"));
    ablak.Ir("1+23");
    ablak.Nyom("BSpace Enter");
    ASSERT_NO_FATAL_FAILURE(var("$ 1+2\n[1+2]\n$"));
    ablak.Ir("9 +");
    ASSERT_NO_FATAL_FAILURE(var("$ 1+2\n[1+2]\n$ 9 +"));
    ablak.Nyom("C-c");
    ASSERT_NO_FATAL_FAILURE(var("$ 1+2\n[1+2]\n$ 9 +^C\n$"));
    ablak.Ir("3");
    ablak.Nyom("Enter");
    ASSERT_NO_FATAL_FAILURE(var("$ 1+2\n[1+2]\n$ 9 +^C\n$ 3\n[3]\n$"));
    ablak.Nyom("C-d");
    EXPECT_EQ(ablak.Kilepes(), 0);
    EXPECT_EQ(ablak.Kepernyo(), "$ 1+2\n[1+2]\n$ 9 +^C\n$ 3\n[3]\n$");
}

}  // namespace
