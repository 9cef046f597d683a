#include "Ablak.h"
#include "Futtato.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

// The built racszamolo's signals at a real terminal: the signals its
// starter ignores, an end while the terminal's output is held.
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

// racszamolo with `opciok` (quoted for the shell), HOME the window's folder,
// started by sh -c, which writes its process id to the folder's `pid` and
// gives way to it: a signal then reaches it alone.
std::string piddel(const Ablak& ablak, const std::string& opciok = "")
{
    const std::string m = ablak.Mappa();
    return "HOME=" + idez(m) + " sh -c 'echo $$ >" + idez(m + "/pid") + "; exec " + idez(RACSZAMOLO_PROGRAM) +
           opciok + "'";
}

int pid(const Ablak& ablak)
{
    return std::atoi(fajlSzoveg(ablak.Mappa() + "/pid").c_str());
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

// A signal ignored by whoever started the program (nohup, a shell's trap)
// stays ignored: SIGTERM, SIGHUP and SIGQUIT change nothing, and the line is
// edited on.
TEST(TerminalJel, IgnoredSignalsStayIgnored)
{
    CSAK_LIBEDITTEL();
    Ablak ablak;
    ablak.Indit("ulimit -c 0; trap '' TERM HUP QUIT; " + piddel(ablak));
    ASSERT_NO_FATAL_FAILURE(var(ablak, ">"));
    ablak.Ir("1");
    std::string sor = "> 1";
    for (const int jel : {SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(jel);
        ASSERT_NO_FATAL_FAILURE(var(ablak, sor));
        ASSERT_EQ(::kill(pid(ablak), jel), 0);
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
                idez(TARTOTT_KIMENET) + " " + piddel(ablak) + "; s=$?; stty -g >" + idez(m + "/utana") +
                "; echo $s >" + idez(m + "/vege") + "; (exit $s)");
    ASSERT_NO_FATAL_FAILURE(var(ablak, ">"));
    ablak.Ir("1 +");
    ASSERT_NO_FATAL_FAILURE(var(ablak, "> 1 +"));
    std::ofstream(tartott).put('\n');
    ASSERT_EQ(::kill(pid(ablak), SIGTERM), 0);
    const bool vege = varSorra(m + "/vege");
    std::remove(tartott.c_str());
    EXPECT_TRUE(vege) << "the program has not ended while the output was held";
    EXPECT_EQ(ablak.Kilepes(), 128 + SIGTERM);
    EXPECT_EQ(fajlSzoveg(m + "/utana"), fajlSzoveg(m + "/elotte"));
    EXPECT_NE(fajlSzoveg(m + "/elotte"), "");
}

}  // namespace
