#include "Tortenet.h"

#include "Futtato.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The history file: what is read from it, what is written, and with which mode.

namespace {

// A file name of the running test's own.
std::string sajatFajl()
{
    return ::testing::TempDir() + "tortenet_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
           "_" + std::to_string(::getpid());
}

unsigned modja(const std::string& fajl)
{
    struct stat adat {};
    EXPECT_EQ(::stat(fajl.c_str(), &adat), 0);
    return adat.st_mode & 0777u;
}

TEST(Tortenet, BlankLines)
{
    for (const char* s : {"", " ", "\t\r\v\f "}) {
        EXPECT_TRUE(uresSor(s)) << s;
    }
    for (const char* s : {"1", "  #", "\n", " x "}) {
        EXPECT_FALSE(uresSor(s)) << s;
    }
}

TEST(Tortenet, MissingOrUnreadableFileIsEmpty)
{
    EXPECT_TRUE(tortenetOlvas(sajatFajl()).empty());
    EXPECT_TRUE(tortenetOlvas(::testing::TempDir()).empty());  // a folder
}

TEST(Tortenet, ReadsTheLastLinesThatAreNotBlank)
{
    const std::string fajl = sajatFajl();
    {
        std::ofstream f(fajl, std::ios::binary);
        f << "\n  \nelso\r\n";
        for (std::size_t i = 0; i < kTortenetHossz + 4; ++i) {
            f << i << "\n\t\n";
        }
        f << "utolso, with no line end";
    }
    const std::vector<std::string> sorok = tortenetOlvas(fajl);
    ASSERT_EQ(sorok.size(), kTortenetHossz);
    EXPECT_EQ(sorok.front(), "5");
    EXPECT_EQ(sorok[kTortenetHossz - 2], std::to_string(kTortenetHossz + 3));
    EXPECT_EQ(sorok.back(), "utolso, with no line end");
    std::remove(fajl.c_str());
}

// A new file is its owner's alone even when the umask would allow more; an
// existing one keeps its mode and loses what it held.
TEST(Tortenet, WritesLinesWithMode0600ForANewFile)
{
    const std::string fajl = sajatFajl();
    const mode_t regiMaszk = ::umask(0);
    const int hiba = tortenetIr(fajl, {"1/3 + 3/6", "# x"});
    ::umask(regiMaszk);
    ASSERT_EQ(hiba, 0);
    EXPECT_EQ(modja(fajl), 0600u);
    EXPECT_EQ(fajlSzoveg(fajl), "1/3 + 3/6\n# x\n");

    ASSERT_EQ(::chmod(fajl.c_str(), 0640), 0);
    std::vector<std::string> sok;
    for (std::size_t i = 0; i < kTortenetHossz + 1; ++i) {
        sok.push_back(std::to_string(i));
    }
    ASSERT_EQ(tortenetIr(fajl, sok), 0);
    EXPECT_EQ(modja(fajl), 0640u);
    sok.erase(sok.begin());
    EXPECT_EQ(tortenetOlvas(fajl), sok);  // the last kTortenetHossz, in order
    EXPECT_EQ(fajlSzoveg(fajl).substr(0, 4), "1\n2\n");
    std::remove(fajl.c_str());
}

TEST(Tortenet, WriteFailureGivesTheReason)
{
    EXPECT_EQ(tortenetIr(sajatFajl() + "/nincs/fajl", {"1"}), ENOENT);
    EXPECT_EQ(tortenetIr("/dev/full", {"1"}), ENOSPC);
    EXPECT_EQ(tortenetIr(::testing::TempDir(), {"1"}), EISDIR);
}

// A write that fails partway (here past a file size limit) leaves the old
// history whole and no file beside it.
TEST(Tortenet, FailedWriteKeepsTheOldHistory)
{
    const std::string fajl = sajatFajl();
    ASSERT_EQ(tortenetIr(fajl, {"1/3", "2/3"}), 0);
    struct sigaction regiJel {};
    struct sigaction figyelmen {};
    figyelmen.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &figyelmen, &regiJel), 0);
    struct rlimit regiHatar {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &regiHatar), 0);
    struct rlimit hatar = regiHatar;
    hatar.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &hatar), 0);
    const int hiba = tortenetIr(fajl, {"a much longer line than the limit allows"});
    ::setrlimit(RLIMIT_FSIZE, &regiHatar);
    ::sigaction(SIGXFSZ, &regiJel, nullptr);
    EXPECT_EQ(hiba, EFBIG);
    EXPECT_EQ(fajlSzoveg(fajl), "1/3\n2/3\n");
    EXPECT_NE(::access((fajl + ".uj").c_str(), F_OK), 0);
    std::remove(fajl.c_str());
}

}  // namespace
