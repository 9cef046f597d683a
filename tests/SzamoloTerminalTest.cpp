#include "Ablak.h"
#include "Futtato.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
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

// A history that cannot be written: one line on standard error, and the
// status stays what the lines gave. A missing history is no error.
TEST(Terminal, HistoryWriteFailure)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    const std::string uzenet = std::string("racszamolo: history: ") + std::strerror(ENOENT);
    for (const int status : {0, 1}) {
        SCOPED_TRACE(status);
        indit(ablak, ablak.Mappa() + "/nincs");
        Kepernyo kepernyo(ablak);
        ASSERT_NO_FATAL_FAILURE(kepernyo.Sor(status == 0 ? "1" : "1/0",
                                             status == 0 ? "(1/1)" : "racszamolo: line 1: division by zero"));
        EXPECT_EQ(kepernyo.Vege({uzenet}), status);
    }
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
