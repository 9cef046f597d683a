#include "Ablak.h"
#include "Folyamat.h"
#include "Futtato.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <vector>

// The built racszamolo's signals and screen at a real terminal: the signals
// its starter ignores, an end while the terminal's output is held, the end
// of the input, a new window width, Ctrl-Z while a line is evaluated.
// RACSZAMOLO_LIBEDIT is 1 when the build edits lines with libedit.

namespace {

#define CSAK_LIBEDITTEL()                        \
    if (!RACSZAMOLO_LIBEDIT) {                   \
        GTEST_SKIP() << "built without libedit"; \
    }

using ora = std::chrono::steady_clock;
constexpr std::chrono::seconds kHatar{60};
constexpr std::chrono::milliseconds kLepes{20};

void var(const Ablak& ablak, const std::string& vart)
{
    ASSERT_EQ(ablak.Var(vart), vart);
}

// Waits for the file `ut` to hold a whole line; false if it does not by the limit.
bool varSorra(const std::string& ut)
{
    for (auto hatar = ora::now() + kHatar; ora::now() < hatar; std::this_thread::sleep_for(kLepes)) {
        const std::string s = fajlSzoveg(ut);
        if (!s.empty() && s.back() == '\n') {
            return true;
        }
    }
    return false;
}

// The call process `p` waits in, as /proc shows it (its number, then its
// arguments), or "" while it runs or where it cannot be read.
std::string varakozas(int p)
{
    std::string s = fajlSzoveg("/proc/" + std::to_string(p) + "/syscall");
    return s.rfind("running", 0) == 0 ? std::string() : s;
}

// True while process `p` waits in a write(2) to descriptor `fd`.
bool irasbanVar(int p, int fd)
{
    std::istringstream mezok(varakozas(p));
    long hivas = -1;
    std::string leiro;
    mezok >> hivas >> leiro;
    return mezok && hivas == SYS_write && leiro == "0x" + std::to_string(fd);
}

// True while process `p` has not ended.
bool el(int p)
{
    const std::string s = fajlSzoveg("/proc/" + std::to_string(p) + "/stat");
    const std::size_t zarojel = s.rfind(')');
    return zarojel != std::string::npos && s.compare(zarojel, 3, ") Z") != 0;
}

// True while signal `jel` sent to process `p` has not yet been delivered.
bool fuggoben(int p, int jel)
{
    std::istringstream allapot(fajlSzoveg("/proc/" + std::to_string(p) + "/status"));
    for (std::string sor; std::getline(allapot, sor);) {
        if (sor.rfind("ShdPnd:", 0) == 0 || sor.rfind("SigPnd:", 0) == 0) {
            if ((std::stoull(sor.substr(7), nullptr, 16) >> (jel - 1) & 1) != 0) {
                return true;
            }
        }
    }
    return false;
}

// Under -u at the prompt of `ablak` (the program started by Piddel): a line
// that takes seconds is entered, each bound of 19000 digits a long run of
// continued fraction steps on numbers of 20000 digits, whose value is 0.
// Returns once it is being evaluated: when it has taken a third of a second
// of processor time, far more than reading it takes.
void hosszuSorSzamol(Ablak& ablak)
{
    const std::string kozelites = "floor(approx(3^41900 / 2^66000, 10^19000))";
    std::string hosszu = "(" + kozelites;
    for (int i = 1; i < 20; ++i) {
        hosszu += " + " + kozelites;
    }
    hosszu += ") * 0";
    ablak.Beilleszt(hosszu);
    ASSERT_NE(ablak.VarReszre(") * 0").find(") * 0"), std::string::npos);
    const int p = ablak.Pid();
    const long elotte = teszt::processzorIdo(p);
    ASSERT_GE(elotte, 0);
    ablak.Nyom("Enter");
    ASSERT_GE(teszt::varProcesszorIdore(p, elotte + 33), elotte + 33);
}

// "> " and `sor` as a terminal `szeles` columns wide shows it.
std::string tordelve(const std::string& sor, std::size_t szeles)
{
    const std::string s = "> " + sor;
    std::string k;
    for (std::size_t i = 0; i < s.size(); i += szeles) {
        k += (i == 0 ? "" : "\n") + s.substr(i, szeles);
    }
    return k;
}

// A signal ignored by whoever started the program (nohup, a shell's trap)
// stays ignored: SIGTERM, SIGHUP and SIGQUIT change nothing, and the line is
// edited on.
TEST(TerminalJel, IgnoredSignalsStayIgnored)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    ablak.Indit("ulimit -c 0; trap '' TERM HUP QUIT; " + ablak.Piddel(RACSZAMOLO_PROGRAM));
    ASSERT_NO_FATAL_FAILURE(var(ablak, ">"));
    ablak.Ir("1");
    std::string sor = "> 1";
    for (const int jel : {SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(jel);
        ASSERT_NO_FATAL_FAILURE(var(ablak, sor));
        ASSERT_EQ(::kill(ablak.Pid(), jel), 0);
        ablak.Ir(" + 1");
        sor += " + 1";
    }
    ablak.Nyom("BSpace");
    ablak.Ir("2");
    ablak.Nyom("Enter");
    ASSERT_NO_FATAL_FAILURE(var(ablak, "> 1 + 1 + 1 + 2\n(5/1)\n>"));
    ablak.Nyom("C-d");
    EXPECT_EQ(ablak.Kilepes(), 0);
}

// A SIGINT ignored by the caller stays ignored too: it drops no line.
TEST(TerminalJel, IgnoredInterruptStaysIgnored)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    ablak.Indit("trap '' INT; " + ablak.Piddel(RACSZAMOLO_PROGRAM));
    ASSERT_NO_FATAL_FAILURE(var(ablak, ">"));
    ablak.Ir("6 * 7");
    ASSERT_NO_FATAL_FAILURE(var(ablak, "> 6 * 7"));
    ASSERT_EQ(::kill(ablak.Pid(), SIGINT), 0);
    ablak.Ir(" + 1");
    ablak.Nyom("Enter");
    ASSERT_NO_FATAL_FAILURE(var(ablak, "> 6 * 7 + 1\n(43/1)\n>"));
    ablak.Nyom("C-d");
    EXPECT_EQ(ablak.Kilepes(), 0);
}

// Ended by a signal, the program puts the terminal back without waiting for
// its output to leave: while the output is held (XOFF, here a stand-in for
// the terminal's line, TartottKimenet.cpp), it still ends, by that signal,
// with the terminal's settings as they were.
TEST(TerminalJel, EndsWhileOutputIsHeld)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    const std::string m = ablak.Mappa();
    const std::string tartott = m + "/tartott";
    // A sanitizer's runtime is to be loaded first; the stand-in comes first here.
    ablak.Indit("stty -g >" + idez(m + "/elotte") + "; ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}" +
                "verify_asan_link_order=0 RACSZAMOLO_TARTOTT=" + idez(tartott) + " LD_PRELOAD=" +
                idez(TARTOTT_KIMENET) + " " + ablak.Piddel(RACSZAMOLO_PROGRAM) + "; s=$?; stty -g >" +
                idez(m + "/utana") + "; echo $s >" + idez(m + "/vege") + "; (exit $s)");
    ASSERT_NO_FATAL_FAILURE(var(ablak, ">"));
    ablak.Ir("1 +");
    ASSERT_NO_FATAL_FAILURE(var(ablak, "> 1 +"));
    std::ofstream(tartott).put('\n');
    ASSERT_EQ(::kill(ablak.Pid(), SIGTERM), 0);
    const bool vege = varSorra(m + "/vege");
    std::remove(tartott.c_str());
    EXPECT_TRUE(vege) << "the program has not ended while the output was held";
    EXPECT_EQ(ablak.Kilepes(), 128 + SIGTERM);
    EXPECT_EQ(fajlSzoveg(m + "/utana"), fajlSzoveg(m + "/elotte"));
    EXPECT_NE(fajlSzoveg(m + "/elotte"), "");
}

// Ctrl-D on an empty line ends the input: the prompt's line is ended as it
// stands, nothing shown for the key, as bash and Python do. On a line with
// text Ctrl-D edits: at its end it does nothing, elsewhere it deletes the
// character under the cursor.
TEST(TerminalJel, CtrlDEndsTheLineAsItStands)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    ablak.Indit("HOME=" + idez(ablak.Mappa()) + " " + idez(RACSZAMOLO_PROGRAM) + "; s=$?; echo vege; (exit $s)");
    ASSERT_NO_FATAL_FAILURE(var(ablak, ">"));
    ablak.Ir("12");
    ablak.Nyom("C-d");
    ablak.Ir("3");
    ablak.Nyom("Home C-d");
    ASSERT_NO_FATAL_FAILURE(var(ablak, "> 23"));
    ablak.Nyom("Enter");
    ASSERT_NO_FATAL_FAILURE(var(ablak, "> 23\n(23/1)\n>"));
    ablak.Nyom("C-d");
    EXPECT_EQ(ablak.Kilepes(), 0);
    EXPECT_EQ(ablak.Kepernyo(), "> 23\n(23/1)\n>\nvege");
}

// A line typed in a window `tol` columns wide, the keys `elotte` pressed
// (tmux's names, or none), the window made `ig` columns wide, the keys
// `utana` pressed, then Enter: the screen shows the prompt and the line
// once, `vegso` as it then stands, and then its answer.
struct Atmeretezes {
    int tol;
    int ig;
    std::string sor;
    std::string elotte;
    std::string utana;
    std::string vegso;
    std::string valasz;
};

void PrintTo(const Atmeretezes& e, std::ostream* ki)
{
    *ki << e.tol << " to " << e.ig << " columns, keys '" << e.elotte << "' then '" << e.utana << "'";
}

class TerminalMeret : public ::testing::TestWithParam<Atmeretezes> {};

TEST_P(TerminalMeret, ShowsTheLineOnce)
{
    CSAK_LIBEDITTEL();
    const Atmeretezes& e = GetParam();
    Ablak ablak;
    ablak.Indit("HOME=" + idez(ablak.Mappa()) + " " + idez(RACSZAMOLO_PROGRAM));
    ablak.Meretez(e.tol, 24);
    // A line before: tmux keeps the cursor's row, and a narrower window
    // moves the rows above it up, the prompt's among them; from the top row
    // it would go into the history, out of the cursor's reach.
    ASSERT_NO_FATAL_FAILURE(var(ablak, ">"));
    ablak.Ir("1");
    ablak.Nyom("Enter");
    const std::string elso = "> 1\n(1/1)\n";
    ASSERT_NO_FATAL_FAILURE(var(ablak, elso + ">"));
    ablak.Ir(e.sor);
    ASSERT_NO_FATAL_FAILURE(var(ablak, elso + tordelve(e.sor, static_cast<std::size_t>(e.tol))));
    for (const std::string* billentyuk : {&e.elotte, &e.utana}) {
        if (billentyuk == &e.utana) {
            ablak.Meretez(e.ig, 24);
        }
        if (!billentyuk->empty()) {
            ablak.Nyom(*billentyuk);
        }
    }
    const std::string sor = elso + tordelve(e.vegso, static_cast<std::size_t>(e.ig));
    ASSERT_NO_FATAL_FAILURE(var(ablak, sor));
    ablak.Nyom("Enter");
    ASSERT_NO_FATAL_FAILURE(var(ablak, sor + "\n" + e.valasz + "\n>"));
    ablak.Nyom("C-d");
    EXPECT_EQ(ablak.Kilepes(), 0);
}

const std::string kTizenketto = "1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12";
const std::string kHusz = kTizenketto + " + 13 + 14 + 15 + 16 + 17 + 18 + 19 + 20";

INSTANTIATE_TEST_SUITE_P(
    Terminal, TerminalMeret,
    ::testing::Values(
        // Three rows become one, the cursor at the end.
        Atmeretezes{40, 100, kHusz, "", "", kHusz, "(210/1)"},
        // Two rows become one, the cursor at the end.
        Atmeretezes{40, 100, kTizenketto + " + 13", "", "", kTizenketto + " + 13", "(91/1)"},
        // Two rows become one, the cursor in the first.
        Atmeretezes{40, 100, kTizenketto + " + 13", "Home", "Delete 7", "7 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13", "(97/1)"},
        // One row becomes two, the cursor in the second.
        Atmeretezes{100, 40, kTizenketto + " + 13", "", "BSpace 4", kTizenketto + " + 14", "(92/1)"},
        // One row becomes two, the cursor in the first.
        Atmeretezes{100, 40, kTizenketto + " + 13", "Home", "Delete 7", "7 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13", "(97/1)"}));

// Ctrl-Z while a line is evaluated, then fg: the evaluation goes on, and the
// next prompt is drawn once.
TEST(TerminalJel, CtrlZDuringAnEvaluation)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    ablak.Indit("HOME=" + idez(ablak.Mappa()) + " PS1='$ ' sh -i");
    ASSERT_NO_FATAL_FAILURE(var(ablak, "$"));
    ablak.Ir(ablak.Piddel(RACSZAMOLO_PROGRAM, " -u"));
    ablak.Nyom("Enter");
    ASSERT_NE(ablak.VarReszre("\n>").find("\n>"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(hosszuSorSzamol(ablak));
    ablak.Nyom("C-z");
    std::string k = ablak.VarReszre("Stopped");
    ASSERT_NE(k.find("Stopped"), std::string::npos) << k;
    ASSERT_EQ(k.find("(0/1)"), std::string::npos) << "the evaluation ended before the stop";
    k = ablak.VarReszre("\n$", k.find("Stopped"));
    ASSERT_EQ(k.back(), '$') << k;
    ablak.Ir("fg");
    ablak.Nyom("Enter");
    k = ablak.VarReszre("(0/1)\n>", k.size());
    ASSERT_EQ(k.substr(k.size() - 7), "(0/1)\n>") << k;
    ablak.Ir("1");
    ablak.Nyom("Enter");
    ASSERT_NO_FATAL_FAILURE(var(ablak, k + " 1\n(1/1)\n>"));
    ablak.Nyom("C-d");
    EXPECT_NE(ablak.VarReszre("\n$", k.size()).find("\n$", k.size()), std::string::npos);
}

// A window size change or a continue (what fg sends) while a long answer is
// being written to the terminal: the answer goes on to its end, where before
// the write they interrupted failed ("write error: Interrupted system
// call") and ended the session. The terminal's output is held (Ctrl-S) while
// the line is computed, so that the answer's write waits; each signal comes
// while it waits, the next once the last was taken; then Ctrl-Q lets it go.
class TerminalIrasJel : public ::testing::TestWithParam<int> {};

TEST_P(TerminalIrasJel, AnswerGoesOn)
{
    CSAK_LIBEDITTEL();
    const int jel = GetParam();
    Ablak ablak;
    ablak.Indit(ablak.Piddel(RACSZAMOLO_PROGRAM, " -u -s"));
    ASSERT_NO_FATAL_FAILURE(var(ablak, ">"));
    // Seconds of computing, then steps of some megabytes.
    ASSERT_NO_FATAL_FAILURE(hosszuSorSzamol(ablak));
    const int p = ablak.Pid();
    ablak.Nyom("C-s");
    for (int i = 0; i < 3 && el(p); ++i) {
        SCOPED_TRACE(i);
        bool var = false;
        for (auto hatar = ora::now() + kHatar; ora::now() < hatar && !var && el(p);
             std::this_thread::sleep_for(kLepes)) {
            var = !fuggoben(p, jel) && (irasbanVar(p, 1) || irasbanVar(p, 2));
        }
        if (var) {
            ASSERT_EQ(::kill(p, jel), 0);
        } else {
            ASSERT_FALSE(el(p)) << "not waiting in a write: " << varakozas(p);
        }
    }
    ASSERT_TRUE(el(p)) << "the program ended while its answer was written";
    ablak.Nyom("C-q");
    const std::string vart = "(0/1)\n>";
    std::string k;
    for (auto hatar = ora::now() + kHatar; ora::now() < hatar; std::this_thread::sleep_for(kLepes)) {
        k = ablak.Kepernyo();
        if (k.find("write error") != std::string::npos ||
            (k.size() >= vart.size() && k.compare(k.size() - vart.size(), vart.size(), vart) == 0)) {
            break;
        }
    }
    ASSERT_EQ(k.find("write error"), std::string::npos) << k.substr(k.size() - std::min<std::size_t>(k.size(), 300));
    ASSERT_EQ(k.substr(k.size() - std::min(k.size(), vart.size())), vart);
    ablak.Nyom("C-d");
    EXPECT_EQ(ablak.Kilepes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Jelek, TerminalIrasJel, ::testing::Values(SIGWINCH, SIGCONT));

}  // namespace
