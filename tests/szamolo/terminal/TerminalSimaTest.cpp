#include "Terminal.h"

#include "Futtato.h"
#include "IdeiglenesFajl.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

// The plain terminal, fed from a stream. At a real terminal (Ctrl-C, Ctrl-D)
// it is tried through terminal_sima_proba in the tests at a terminal.

namespace {

// A file of the running test's own, holding `szoveg`, opened with `mod`.
struct Fajl {
    explicit Fajl(const std::string& szoveg, const char* mod = "rb")
        : ut(::testing::TempDir() + "sima_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
             "_" + std::to_string(::getpid()) + "_" + std::to_string(++sorszam))
    {
        if (std::FILE* uj = std::fopen(ut.c_str(), "wb")) {
            std::fwrite(szoveg.data(), 1, szoveg.size(), uj);
            std::fclose(uj);
        }
        f = std::fopen(ut.c_str(), mod);
    }
    ~Fajl()
    {
        if (f != nullptr) {
            std::fclose(f);
        }
        std::remove(ut.c_str());
    }
    static inline int sorszam = 0;
    std::string ut;
    std::FILE* f;
};

// Every line, the last one without its end too, each after the prompt; at
// the end of the input the output is left on a new line.
TEST(TerminalSima, ReadsLinesAfterThePrompt)
{
    Fajl be(std::string("1+1\n\n  2 \r\n") + '\0' + "x\nlast");
    std::FILE* ki = std::tmpfile();
    ASSERT_NE(ki, nullptr);
    std::vector<std::string> sorok;
    {
        Terminal terminal(be.f, ki, "");
        std::string s;
        while (terminal.Olvas("> ", s)) {
            sorok.push_back(s);
        }
        EXPECT_EQ(terminal.OlvasasiHiba(), 0);
        EXPECT_FALSE(terminal.Olvas("> ", s));
    }
    EXPECT_EQ(sorok, (std::vector<std::string>{"1+1", "", "  2 \r", std::string("\0x", 2), "last"}));
    EXPECT_EQ(teszt::tartalom(ki), "> > > > > \n> \n> \n");
    std::fclose(ki);
}

TEST(TerminalSima, ReadErrorIsKept)
{
    Fajl be("1\n", "ab");  // open for writing only
    Fajl ki("", "wb");
    Terminal terminal(be.f, ki.f, "");
    std::string s;
    EXPECT_FALSE(terminal.Olvas("> ", s));
    EXPECT_EQ(terminal.OlvasasiHiba(), EBADF);
}

// No history: nothing is written, and no file appears.
TEST(TerminalSima, KeepsNoHistory)
{
    Fajl be("1\n");
    const std::string tortenet = be.ut + ".tortenet";
    Fajl ki("", "wb");
    Terminal terminal(be.f, ki.f, tortenet);
    std::string s;
    ASSERT_TRUE(terminal.Olvas("> ", s));
    terminal.Megjegyez(s);
    EXPECT_EQ(fajlSzoveg(tortenet), "");
    EXPECT_NE(::access(tortenet.c_str(), F_OK), 0);
}

}  // namespace
