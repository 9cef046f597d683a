#include "Futtato.h"
#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <ostream>
#include <string>

// The built racszamolo, run through the shell as a user runs it.

namespace {

using teszt::ellenoriz;
using teszt::kTipp;
using Eset = teszt::ProgramEset;

class Program : public ::testing::TestWithParam<Eset> {};

TEST_P(Program, WritesResultsMessagesAndStatus)
{
    ellenoriz(RACSZAMOLO_PROGRAM, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Bemenet, Program, ::testing::Values(
    Eset{"AllEvaluated", "", "1/3 + 3/6\r\n1/3 - 1/3\r\n6/4\n1/-2\n", "(5/6)\n(0/9)\n(3/2)\n(1/-2)\n", "", 0},
    Eset{"BlankAndCommentLinesPrintNothing", "", "\n  \t\n# note\n7 # seven\n\n", "(7/1)\n", "", 0},
    Eset{"FailedLinesAreNumbered", "", "1\n1/0\n\n# c\n2 +\n(1\n3\n",
         "(1/1)\n(3/1)\n",
         "racszamolo: line 2: division by zero\n"
         "racszamolo: line 5, column 4: unexpected end of line\n"
         "racszamolo: line 6, column 3: unexpected end of line\n",
         1},
    Eset{"LastLineWithoutNewline", "", "1\n2", "(1/1)\n(2/1)\n", "", 0},
    Eset{"FailingLastLineWithoutNewline", "", "1\n2 +", "(1/1)\n", "racszamolo: line 2, column 4: unexpected end of line\n", 1},
    Eset{"EmptyInput", "", "", "", "", 0},
    Eset{"UnicodeOperatorsAndCharacters", "", "\xe2\x88\x92" "3 + 5\n6 \xc3\x97 7\n1 + \xc3\xa9 + 2\n1 + \xc3\xa9\xff\n",
         "(2/1)\n(42/1)\n",
         "racszamolo: line 3, column 5: unexpected '\xc3\xa9'\n"
         "racszamolo: line 4, column 5: unexpected '\\xc3'\n",
         1},
    Eset{"NotUtf8ForItsLineAlone", "", "\xff\n\xc3\xb7 1\n\xc2\xa7 # \xff\n\xc3\xb7 1\n", "",
         "racszamolo: line 1, column 1: unexpected '\\xff'\n"
         "racszamolo: line 2, column 1: unexpected '\xc3\xb7'\n"
         "racszamolo: line 3, column 1: unexpected '\\xc2'\n"
         "racszamolo: line 4, column 1: unexpected '\xc3\xb7'\n",
         1},
    Eset{"AnyBytes", "", std::string("1+\0\n\xff\n\x01", 7), "",
         "racszamolo: line 1, column 3: unexpected '\\x00'\n"
         "racszamolo: line 2, column 1: unexpected '\\xff'\n"
         "racszamolo: line 3, column 1: unexpected '\\x01'\n",
         1},
    Eset{"SameFileKeepsOrder", " 2>&1", "1\nx\n2\n1/0\n3\n",
         "(1/1)\nracszamolo: line 2, column 1: unknown name 'x'\n(2/1)\nracszamolo: line 4: division by zero\n(3/1)\n",
         "", 1},
    Eset{"DoubleDashAloneReadsInput", " --", "1+1\n", "(2/1)\n", "", 0},
    Eset{"DeepNestingAndLongLines", "",
         std::string(1000000, '(') + "\n" + std::string(10000, '(') + "1" + std::string(10000, ')') + "\n" +
             std::string(5000000, ' ') + "1+2\n",
         "(1/1)\n(3/1)\n", "racszamolo: line 1, column 100001: too deeply nested\n", 1},
    Eset{"ReadErrorIsReported", " <&-", "", "", std::string("racszamolo: read error: ") + std::strerror(EBADF) + "\n",
         1}),
    teszt::nevSzerint);

INSTANTIATE_TEST_SUITE_P(Argumentumok, Program, ::testing::Values(
    Eset{"JoinedBySpaces", " 1/3 + 3/6", "", "(5/6)\n", "", 0},
    Eset{"OneArgument", " '1/3 + 3/6'", "", "(5/6)\n", "", 0},
    Eset{"InputIsNotRead", " 7", "1\n", "(7/1)\n", "", 0},
    Eset{"NegativeLiteral", " -1/2", "", "(-1/2)\n", "", 0},
    Eset{"AfterDoubleDash", " -- -1/2", "", "(-1/2)\n", "", 0},
    Eset{"DoubleDashThenDigit", " --5", "", "(5/1)\n", "", 0},
    Eset{"OptionOnlyFirst", " 1 -h", "", "", "racszamolo: column 4: unknown name 'h'\n", 1},
    Eset{"BlankExpression", " ''", "", "", "", 0},
    Eset{"SingleDash", " -", "", "", "racszamolo: column 2: unexpected end of line\n", 1},
    Eset{"ColumnAcrossArguments", " 1 + '2 +'", "", "", "racszamolo: column 8: unexpected end of line\n", 1},
    Eset{"NumberDoesNotFit", " 2147483647 -2147483648", "", "",
         "racszamolo: column 13: number does not fit in 32 bits\n", 1},
    Eset{"NewlineIsNotWhiteSpace", " '1\n+ 2'", "", "", "racszamolo: column 2: unexpected '\\x0a'\n", 1},
    Eset{"DivisionByZero", " 1/0", "", "", "racszamolo: division by zero\n", 1},
    Eset{"ResultDoesNotFit", " '-(-2147483648)'", "", "", "racszamolo: result does not fit in 32 bits\n", 1},
    Eset{"TooDeep", " " + std::string(100001, '+') + "1", "", "", "racszamolo: column 100001: too deeply nested\n",
         1}),
    teszt::nevSzerint);

// A session: names and ans carry from line to line, failed lines change
// nothing, and quit or exit ends the input there with the status so far.
INSTANTIATE_TEST_SUITE_P(Munkamenet, Program, ::testing::Values(
    Eset{"NamesAnsAndQuit", "",
         "x = 1/3\nx * 3\ny\nans + x\nx = 1/0\nx\n# note\nrate_2 = 0.5^2\nrate_2 - ans\nquit\n1/0\nz\n",
         "(1/3)\n(1/1)\n(4/3)\n(1/3)\n(1/4)\n(0/16)\n",
         "racszamolo: line 3, column 1: unknown name 'y'\n"
         "racszamolo: line 5: division by zero\n",
         1},
    Eset{"QuitAfterSuccessExitsZero", "", "2^10\n  exit  # done\n1/0\n", "(1024/1)\n", "", 0},
    Eset{"QuitOnTheLastLineWithoutNewline", "", "2\nquit", "(2/1)\n", "", 0},
    Eset{"QuitInAnExpressionIsAName", "", "quit + 1\n3\n", "(3/1)\n",
         "racszamolo: line 1, column 1: unknown name 'quit'\n", 1},
    Eset{"MessagesInOrder", " 2>&1", "x = 2\n2^(1/x)\nx^x\nquit\nx\n",
         "(2/1)\nracszamolo: line 2: exponent is not an integer\n(4/1)\n", "", 1}),
    teszt::nevSzerint);

INSTANTIATE_TEST_SUITE_P(NyelvArgumentumokban, Program, ::testing::Values(
    Eset{"Quit", " quit", "1/0\n", "", "", 0},
    Eset{"ExitWithSpaces", " ' exit ' '# bye'", "", "", "", 0},
    Eset{"NoAns", " ans", "", "", "racszamolo: column 1: unknown name 'ans'\n", 1},
    Eset{"Assignment", " x = 2^-2", "", "(1/4)\n", "", 0},
    Eset{"Decimal", " 0.1 + 0.2", "", "(3/10)\n", "", 0},
    Eset{"MinusTwoSquared", " -2^2", "", "(4/1)\n", "", 0},
    Eset{"ExponentNotAnInteger", " '2^(1/2)'", "", "", "racszamolo: exponent is not an integer\n", 1}),
    teszt::nevSzerint);

INSTANTIATE_TEST_SUITE_P(Kapcsolok, Program, ::testing::Values(
    Eset{"UnknownShort", " -x", "", "", "racszamolo: unknown option '-x'\n" + kTipp, 2},
    Eset{"UnknownLong", " --foo 1", "", "", "racszamolo: unknown option '--foo'\n" + kTipp, 2},
    Eset{"UnknownSingleDashWord", " -Help", "", "", "racszamolo: unknown option '-Help'\n" + kTipp, 2},
    Eset{"UnknownBeforeH", " -xh", "", "", "racszamolo: unknown option '-xh'\n" + kTipp, 2}),
    teszt::nevSzerint);

TEST(Sugo, PrintsUsageToStandardOutput)
{
    for (const char* kapcsolo : {" --help", " -h", " --help 1/0", " -hx", " -help", " -h -x"}) {
        SCOPED_TRACE(kapcsolo);
        const Kimenetek k = lefuttat(RACSZAMOLO_PROGRAM, "1/0\n", kapcsolo);
        EXPECT_EQ(k.ki.rfind("Usage: racszamolo ", 0), 0u) << k.ki;
        EXPECT_NE(k.ki.find("--help"), std::string::npos);
        EXPECT_EQ(k.hiba, "");
        EXPECT_EQ(k.kilepes, 0);
    }
}

TEST(Sugo, ShowsTheLanguage)
{
    const Kimenetek k = lefuttat(RACSZAMOLO_PROGRAM, "", " --help");
    for (const char* forma : {"x = 1/3", "ans", "quit", "^", "-2^2", "0.25"}) {
        EXPECT_NE(k.ki.find(forma), std::string::npos) << forma;
    }
}

// Output that cannot be written: one message, status 1, and the work stops.
TEST(IrasHiba, IsReportedOnceWithStatusOne)
{
    const std::string sokSor = [] {
        std::string s;
        for (int i = 0; i < 100000; ++i) {
            s += "-12/34 + 56/78\nx\n";
        }
        return s;
    }();
    struct {
        const char* farok;
        std::string bemenet;
        int hibakod;
    } const esetek[] = {
        {" >/dev/full", "1\n", ENOSPC},
        {" >&-", "1\n", EBADF},
        {" >/dev/full", sokSor, ENOSPC},
        {" >&-", sokSor, EBADF},
        {" 1/3 >/dev/full", "", ENOSPC},
        {" 1/3 >&-", "", EBADF},
        {" --help >/dev/full", "", ENOSPC},
        {" --help >&-", "", EBADF},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.farok);
        const Kimenetek k = lefuttat(RACSZAMOLO_PROGRAM, e.bemenet, e.farok);
        EXPECT_EQ(k.hiba, teszt::irasHiba("racszamolo", e.hibakod));
        EXPECT_EQ(k.kilepes, 1);
    }
}

// Nothing to write is no write error.
TEST(IrasHiba, NoOutputNoError)
{
    const Kimenetek k = lefuttat(RACSZAMOLO_PROGRAM, "\n# only a comment\n", " >&-");
    EXPECT_EQ(k.hiba, "");
    EXPECT_EQ(k.kilepes, 0);
}

// Until the process `pid` is asleep in poll(2), as /proc shows it, for at
// most 10 s. Where /proc does not tell (no such files, or a sleeping process
// without its wait channel), a fixed 200 ms, in which it very likely gets
// there.
void pollraVar(pid_t pid)
{
    const std::string ut = "/proc/" + std::to_string(pid);
    for (int i = 0; i < 1000; ++i) {
        std::ifstream statFajl(ut + "/stat");
        std::ifstream wchanFajl(ut + "/wchan");
        std::string stat;
        std::string wchan;
        // The state follows the name, which is in parentheses.
        const std::size_t zar = std::getline(statFajl, stat) ? stat.rfind(')') : std::string::npos;
        if (zar == std::string::npos || zar + 2 >= stat.size() || !std::getline(wchanFajl, wchan)) {
            break;
        }
        if (stat[zar + 2] == 'S') {
            if (wchan.find("poll") != std::string::npos) {
                return;
            }
            if (wchan == "0") {
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

// Standard input set not to block (O_NONBLOCK): the program waits for the
// lines as they come, rather than failing when none is there yet. Each line
// is written once it waits in poll(2), after read(2) has found nothing.
TEST(Bemenet, NonBlockingInputIsWaitedFor)
{
    int cso[2];
    ASSERT_EQ(::pipe(cso), 0);
    ASSERT_EQ(::fcntl(cso[0], F_SETFL, ::fcntl(cso[0], F_GETFL) | O_NONBLOCK), 0);
    const std::string ki = ::testing::TempDir() + "nemblokkolo_" + std::to_string(::getpid());
    const pid_t gyerek = ::fork();
    ASSERT_GE(gyerek, 0);
    if (gyerek == 0) {
        ::dup2(cso[0], 0);
        ::close(cso[0]);
        ::close(cso[1]);
        const int fd = ::open(ki.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::execl(RACSZAMOLO_PROGRAM, RACSZAMOLO_PROGRAM, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(cso[0]);
    pollraVar(gyerek);
    ASSERT_EQ(::write(cso[1], "1+1\n", 4), 4);
    pollraVar(gyerek);
    ASSERT_EQ(::write(cso[1], "2*3\n", 4), 4);
    ::close(cso[1]);
    int allapot = 0;
    ASSERT_EQ(::waitpid(gyerek, &allapot, 0), gyerek);
    EXPECT_TRUE(WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0);
    EXPECT_EQ(fajlSzoveg(ki), "(2/1)\n(6/1)\n");
    std::remove(ki.c_str());
}

// Under a memory limit (ulimit -d, in the shell that runs the program: the
// heap's limit, which leaves the stack room to grow, as a machine out of
// memory does): out of memory is a message and status 1, after the results
// so far, never an abort; and with --steps, memory stays flat however long
// the line. Not under the sanitizers, whose runtime needs far more memory.
#if !defined(RAC_SANITIZE_TESZT)
Kimenetek hatarral(const std::string& bemenet, const std::string& opciok)
{
    return lefuttat("/bin/sh", bemenet, " -c 'ulimit -d 40000 && exec \"$0\"" + opciok + "' '" + RACSZAMOLO_PROGRAM + "'");
}

TEST(Memoria, OutOfMemoryIsAMessage)
{
    std::string bemenet;
    for (int i = 0; i < 2000000; ++i) {
        bemenet += "x" + std::to_string(i) + " = 1\n";
    }
    const Kimenetek k = hatarral(bemenet, "");
    EXPECT_EQ(k.hiba, "racszamolo: out of memory\n");
    EXPECT_EQ(k.kilepes, 1);
    ASSERT_GT(k.ki.size(), 6u);
    EXPECT_EQ(k.ki.find_first_not_of("(1/)\n"), std::string::npos);
    EXPECT_EQ(k.ki.compare(k.ki.size() - 6, 6, "(1/1)\n"), 0);
}

TEST(Memoria, StepsOfALongLineStayFlat)
{
    std::string sor = "1";
    for (int i = 0; i < 600000; ++i) {
        sor += "+1";
    }
    // Dropped for the problem at its end; and shown in full, to /dev/null.
    Kimenetek k = hatarral(sor + " $\n", " -s");
    EXPECT_EQ(k.ki, "");
    EXPECT_EQ(k.hiba, "racszamolo: line 1, column " + std::to_string(sor.size() + 2) + ": unexpected '$'\n");
    EXPECT_EQ(k.kilepes, 1);
    k = hatarral(sor + "\n", " -s | tail -n 2");
    EXPECT_EQ(k.ki, "  (600000/1) + (1/1) = (600000*1 + 1*1)/(1*1) = 600001/1, lnko 1: (600001/1)\n(600001/1)\n");
    EXPECT_EQ(k.hiba, "");
}
#endif

}  // namespace
