#include "Ablak.h"
#include "Folyamat.h"
#include "Futtato.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

// The history file of the built racszamolo at a real terminal, when the
// session ends in the middle of a line. RACSZAMOLO_LIBEDIT is 1 when the
// build keeps a history.

namespace {

// Waits up to a minute for `kesz` to hold; whether it did.
template <class F>
bool varAmig(F kesz)
{
    const auto hatar = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (; std::chrono::steady_clock::now() < hatar; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        if (kesz()) {
            return true;
        }
    }
    return kesz();
}

// A line is in the history the moment it is entered: SIGTERM while it is
// evaluated, seconds long with -u, ends the session, and the line is kept.
TEST(TerminalTortenet, LineKeptWhenTermEndsItsEvaluation)
{
    if (!RACSZAMOLO_LIBEDIT) {
        GTEST_SKIP() << "built without libedit";
    }
    Ablak ablak;
    const std::string otthon = ablak.Mappa();
    ablak.Indit(ablak.Piddel(RACSZAMOLO_PROGRAM, " -u"));
    ASSERT_EQ(ablak.Var(">"), ">");
    const std::string elso = "x = 7^11700/11^9400";  // some 10000 digits above and below
    ablak.Ir(elso);
    ablak.Nyom("Enter");
    const std::string valasz = ablak.VarReszre("\n>");  // the answer, then the prompt again
    ASSERT_EQ(valasz.substr(valasz.size() - 2), "\n>") << valasz.substr(0, 200);

    // Each "*x/x" takes about a millisecond: the line, some seconds.
    std::string lassu = "x";
    for (int i = 0; i < 4000; ++i) {
        lassu += "*x/x";
    }
    ablak.Beilleszt(lassu);
    const std::string latszo = "> " + lassu;
    ASSERT_TRUE(varAmig([&] {
        std::string k = ablak.Kepernyo();
        k.erase(std::remove(k.begin(), k.end(), '\n'), k.end());
        return k.size() >= latszo.size() && k.compare(k.size() - latszo.size(), latszo.size(), latszo) == 0;
    }));
    const int azonosito = ablak.Pid();
    const long elotte = teszt::processzorIdo(azonosito);
    ASSERT_GE(elotte, 0);
    ablak.Nyom("Enter");
    // Half a second of the evaluation, then SIGTERM.
    ASSERT_GE(teszt::varProcesszorIdore(azonosito, elotte + 50), elotte + 50);
    ASSERT_EQ(::kill(azonosito, SIGTERM), 0);
    EXPECT_EQ(ablak.Kilepes(), 128 + SIGTERM);
    EXPECT_EQ(fajlSzoveg(otthon + "/.racszamolo_history"), elso + "\n" + lassu + "\n");
}

// A line over 64 KiB is answered but not kept, neither in the file nor for
// the up arrow, and said so once a session, after its answer.
TEST(TerminalTortenet, LineOver64KiBNotedOnceAndNotKept)
{
    if (!RACSZAMOLO_LIBEDIT) {
        GTEST_SKIP() << "built without libedit";
    }
    Ablak ablak;
    const std::string otthon = ablak.Mappa();
    ablak.Indit("HOME=" + idez(otthon) + " " + idez(RACSZAMOLO_PROGRAM));
    ASSERT_EQ(ablak.Var(">"), ">");
    ablak.Ir("2");
    ablak.Nyom("Enter");
    ASSERT_EQ(ablak.Var("> 2\n(2/1)\n>"), "> 2\n(2/1)\n>");
    std::string hosszu = "1";  // 65537 bytes
    for (int i = 0; i < 32768; ++i) {
        hosszu += "+1";
    }
    const std::string megjegyzes = "racszamolo: lines over 64 KiB are not kept in the history";
    const std::string valasz = "\n(32769/1)\n";
    for (int i = 0; i < 2; ++i) {
        const std::size_t eddig = ablak.Kepernyo().size();
        ablak.Beilleszt(hosszu);
        ablak.Nyom("Enter");
        const std::string vart = valasz + (i == 0 ? megjegyzes + "\n>" : ">");
        const std::string k = ablak.VarReszre(vart, eddig);
        ASSERT_EQ(k.substr(k.size() - std::min(k.size(), vart.size())), vart) << i;
    }
    ablak.Nyom("Up");
    const std::string k = ablak.VarReszre(valasz + "> 2");
    ASSERT_EQ(k.substr(k.size() - 3), "> 2");
    ablak.Nyom("Enter C-d");
    EXPECT_EQ(ablak.Kilepes(), 0);
    const std::string vege = ablak.Kepernyo();
    EXPECT_EQ(vege.find(megjegyzes), vege.rfind(megjegyzes));
    EXPECT_EQ(fajlSzoveg(otthon + "/.racszamolo_history"), "2\n2\n");
}

}  // namespace
