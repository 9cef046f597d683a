#include "Ablak.h"
#include "Folyamat.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <unistd.h>

// Ctrl-C while the built racszamolo computes a long line at a real terminal.

namespace {

// Waits until `ablak`'s screen ends with `veg`; returns the screen then, or
// the last one seen after a minute.
std::string varVeget(const Ablak& ablak, const std::string& veg)
{
    std::string k;
    for (auto hatar = std::chrono::steady_clock::now() + std::chrono::minutes(1);
         std::chrono::steady_clock::now() < hatar; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        k = ablak.Kepernyo();
        if (k.size() >= veg.size() && k.compare(k.size() - veg.size(), veg.size(), veg) == 0) {
            break;
        }
    }
    return k;
}

// The last `n` bytes of a screen, for a failure's message.
std::string vege(const std::string& k, std::size_t n = 400)
{
    return k.substr(k.size() - std::min(k.size(), n));
}

// Under -u, a line that computes for seconds: Ctrl-C stops it with
// "interrupted" on a line of its own, what was typed meanwhile is thrown
// away, and the prompt comes back with the names as they were; line
// numbers go on. The terminal is set not to flush its input at ^C itself
// (stty noflsh; libedit clears that while the line is computed), and keys
// typed right after the ^C come after any flush of the terminal's own.
TEST(TerminalMegszakitas, CtrlCStopsALongLine)
{
    Ablak ablak;
    ablak.Indit("stty noflsh; " + ablak.Piddel(RACSZAMOLO_PROGRAM, " -u"));
    ablak.Meretez(160, 40);
    ASSERT_EQ(ablak.Var(">"), ">");
    ablak.Ir("x = 5");
    ablak.Nyom("Enter");
    ASSERT_EQ(varVeget(ablak, "(5/1)\n>"), "> x = 5\n(5/1)\n>");

    // Some 3 seconds of approx, 30 times, with x = 7 meant for after it.
    std::string hosszu = "x = 7 + floor(approx(7^23000/11^19000, 10^19000))";
    for (int i = 1; i < 30; ++i) {
        hosszu += " + floor(approx(7^23000/11^19000, 10^19000))";
    }
    ablak.Ir(hosszu);
    ablak.Nyom("Enter");
    // Computing: a tenth of a second of CPU time.
    const int pid = ablak.Pid();
    const long kezdet = teszt::processzorIdo(pid);
    const long tized = ::sysconf(_SC_CLK_TCK) / 10;
    ASSERT_GE(teszt::varProcesszorIdore(pid, kezdet + tized), kezdet + tized) << vege(ablak.Kepernyo());

    // Typed ahead, shown by the terminal; then Ctrl-C, and more typed right
    // after it, in the same write to the terminal.
    ablak.Ir("x");
    ablak.Nyom("Enter");
    std::string k = varVeget(ablak, "\nx");
    ASSERT_EQ(vege(k, 2), "\nx") << vege(k);
    ablak.Nyom("C-c x Enter");
    k = varVeget(ablak, "racszamolo: line 2: interrupted\n>");
    ASSERT_EQ(vege(k, 33), "racszamolo: line 2: interrupted\n>") << vege(k);

    // x is still 5: the line assigned nothing, and neither x typed ahead was
    // read; this is line 3.
    ablak.Ir("x/0 + x");
    ablak.Nyom("Enter");
    ASSERT_NE(varVeget(ablak, "zero\n>").find("line 3: division by zero"), std::string::npos) << vege(ablak.Kepernyo());
    ablak.Ir("x");
    ablak.Nyom("Enter");
    const std::string utana = "interrupted\n> x/0 + x\nracszamolo: line 3: division by zero\n> x\n(5/1)\n>";
    k = varVeget(ablak, utana);
    ASSERT_EQ(vege(k, utana.size()), utana) << vege(k);
    EXPECT_EQ(k.find("interrupted"), k.rfind("interrupted"));
    EXPECT_EQ(k.find("(7/1)"), std::string::npos) << vege(k);
    ablak.Nyom("C-d");
    EXPECT_EQ(ablak.Kilepes(), 1);
}

}  // namespace
