#ifndef RAC_TESTS_FUTTATO_H
#define RAC_TESTS_FUTTATO_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs a built program through the shell with its standard input from a file
// and its standard output and error captured in files.

struct Kimenetek {
    std::string ki;     // standard output
    std::string hiba;   // standard error
    int kilepes;        // exit status, or -1 if the program did not exit normally
};

inline std::string fajlSzoveg(const std::string& ut)
{
    std::ifstream f(ut, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Runs `program` with `bemenet` on standard input. `farok` (arguments and
// redirections, quoted for the shell) comes after the default redirections,
// so its own replace them: ">/dev/full", ">&-", "2>&1", "<&-".
inline Kimenetek lefuttat(const std::string& program, const std::string& bemenet, const std::string& farok = "")
{
    static int sorszam = 0;
    const std::string alap = ::testing::TempDir() + "futtato_" + std::to_string(::getpid()) + "_" +
                             std::to_string(++sorszam);
    const std::string be = alap + ".in";
    const std::string ki = alap + ".out";
    const std::string hiba = alap + ".err";
    std::ofstream(be, std::ios::binary) << bemenet;
    const std::string parancs = "'" + program + "' <'" + be + "' >'" + ki + "' 2>'" + hiba + "'" + farok;
    const int allapot = std::system(parancs.c_str());
    Kimenetek k{fajlSzoveg(ki), fajlSzoveg(hiba), -1};
    if (allapot != -1 && WIFEXITED(allapot)) {
        k.kilepes = WEXITSTATUS(allapot);
    }
    std::remove(be.c_str());
    std::remove(ki.c_str());
    std::remove(hiba.c_str());
    return k;
}

namespace teszt {

// A run of a built program as a table case: its arguments and input, and
// what it must give. It is printed by its name (TesztSegito.h).
struct ProgramEset {
    const char* nev;
    std::string farok;       // arguments and redirections, shell-quoted
    std::string bemenet;     // standard input
    std::string ki;          // expected standard output
    std::string hiba;        // expected standard error
    int kilepes;
};

inline void ellenoriz(const std::string& program, const ProgramEset& e)
{
    const Kimenetek k = lefuttat(program, e.bemenet, e.farok);
    EXPECT_EQ(k.ki, e.ki);
    EXPECT_EQ(k.hiba, e.hiba);
    EXPECT_EQ(k.kilepes, e.kilepes);
}

// The message of the program named `nev` for output that it could not
// write, the error `hibakod`.
inline std::string irasHiba(const std::string& nev, int hibakod)
{
    return nev + ": write error: " + std::strerror(hibakod) + "\n";
}

// The line racszamolo writes after a message about its command line.
inline const std::string kTipp = "Try 'racszamolo --help' for more information.\n";

}  // namespace teszt

#endif
