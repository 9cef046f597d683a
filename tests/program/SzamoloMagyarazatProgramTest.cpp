/*
 * Runs racszamolo with -e or --explain over a table of shell arguments and input, and compares its
 * whole standard output, standard error and exit status with the expected ones. lefuttat starts a
 * new process for each case, so a name such as x never carries over to another case. Help and a
 * failed write have tests of their own, since help is checked only in parts.
 */
#include "Futtato.h"
#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

// The built racszamolo's --explain, run through the shell: the session of
// its documentation, its options, and its lines beside the messages.

namespace {

using teszt::ellenoriz;
using Eset = teszt::ProgramEset;

class MagyarazatProgram : public ::testing::TestWithParam<Eset> {};

TEST_P(MagyarazatProgram, WritesResultsMessagesAndStatus)
{
    ellenoriz(RACSZAMOLO_PROGRAM, GetParam());
}

const std::string kTipp = "Try 'racszamolo --help' for more information.\n";
// Built from kTipp, which must therefore stay above it: the strings of one file are initialised in
// the order they are defined.
const std::string kEgyutt = "racszamolo: --explain and --steps cannot be combined\n" + kTipp;
// Odd, so the common denominator of 1/kSzaz + 1/2 is kKetszer. The sum's numerator is 2 + kSzaz =
// 10^100 + 3, which shares no factor with kKetszer, so the expected line ends there without a
// reduction.
const std::string kSzaz = "1" + std::string(99, '0') + "1";     // 10^100 + 1
const std::string kKetszer = "2" + std::string(99, '0') + "2";  // twice that

// The last field is the exit status: 0 when all went well, 1 when a line or expression failed, 2
// when the command line was refused. Where a case ends in 2>&1, both streams share the output
// file, so the expected text also fixes the order of results and messages, and the expected
// standard error is empty.
INSTANTIATE_TEST_SUITE_P(Magyarazat, MagyarazatProgram, ::testing::Values(
    Eset{"Session", " -e", "3/4 + 5/6\n2/3 * (3/2)\n0.5 - 1/2\n",
         "  3/4 + 5/6 = 9/12 + 10/12 = 19/12\n19/12\n  (2/3) * (3/2) = 6/6 = 1\n1\n"
         "  0.5 = 5/10 = 1/2\n  1/2 - 1/2 = 0\n0\n", "", 0},
    Eset{"Arguments", " -e 3/4 + 5/6", "", "  3/4 + 5/6 = 9/12 + 10/12 = 19/12\n19/12\n", "", 0},
    Eset{"LongOption", " --explain '(2/3)^-2'", "", "  (2/3)^-2 = (3/2)^2 = 9/4\n9/4\n", "", 0},
    Eset{"WithDecimal", " -ed '1/3 + 1/6'", "", "  1/3 + 1/6 = 2/6 + 1/6 = 3/6 = 1/2\n1/2 = 0.5\n", "", 0},
    Eset{"WithMixed", " -em '3/4 + 5/6'", "", "  3/4 + 5/6 = 9/12 + 10/12 = 19/12\n1 7/12\n", "", 0},
    Eset{"WithMixedAndDigits", " -em --digits 3 '1/3 + 1/6 + 1'", "",
         "  1/3 + 1/6 = 2/6 + 1/6 = 3/6 = 1/2\n  1/2 + 1 = 1/2 + 2/2 = 3/2\n1 1/2 = 1.5\n", "", 0},
    Eset{"Unbounded", " -eu", "65536 * 65536\n1/" + kSzaz + " + 1/2\n",
         "  65536 * 65536 = 4294967296\n4294967296\n  1/" + kSzaz + " + 1/2 = 2/" + kKetszer + " + " + kSzaz + "/" +
             kKetszer + " = 1" + std::string(99, '0') + "3/" + kKetszer + "\n1" + std::string(99, '0') + "3/" +
             kKetszer + "\n",
         "", 0},
    // the lines go before the line's message, and none for a problem with a
    // column or a quiet statement
    Eset{"BesideTheMessages", " -e 2>&1", "1/6 + 1/6\n3/6 + )\nx = 3/6; x * 2\n1/0\n2^40\n",
         "  1/6 + 1/6 = 2/6 = 1/3\n1/3\nracszamolo: line 2, column 7: unexpected ')'\n  (1/2) * 2 = 2/2 = 1\n1\n"
         "  1/0: division by zero\nracszamolo: line 4: division by zero\n  2^40: does not fit in 32 bits\n"
         "racszamolo: line 5: result does not fit in 32 bits\n",
         "", 1},
    // not with --steps, decided once every option is read
    Eset{"NotWithSteps", " -es 1", "", "", kEgyutt, 2},
    Eset{"NotWithStepsLater", " -e -u --steps", "1\n", "", kEgyutt, 2},
    Eset{"StepsFirst", " -s --explain 1", "", "", kEgyutt, 2},
    Eset{"UnknownOptionFirst", " -es -x 1", "", "", "racszamolo: unknown option '-x'\n" + kTipp, 2},
    Eset{"StepsAfterTheExpression", " -e 1 -s", "", "", "racszamolo: column 4: unknown name 's'\n", 1}),
    teszt::nevSzerint);

TEST(MagyarazatProgramSugo, HelpBeforeTheCombination)
{
    // -es alone would be refused, but --help acts as soon as it is reached, before the combination
    // is judged.
    const Kimenetek k = lefuttat(RACSZAMOLO_PROGRAM, "", " -es --help");
    EXPECT_EQ(k.ki.rfind("Usage: racszamolo ", 0), 0u) << k.ki;
    // The spaces on both sides tie the match to the option's own entry in the list, not to a
    // mention of it in running text.
    EXPECT_NE(k.ki.find("  -e, --explain  "), std::string::npos);
    EXPECT_EQ(k.hiba, "");
    EXPECT_EQ(k.kilepes, 0);
}

TEST(MagyarazatProgramIras, FailedWriteIsReported)
{
    // /dev/full opens normally and refuses the write itself with ENOSPC, so the failure shows only
    // once output is written.
    const Kimenetek k = lefuttat(RACSZAMOLO_PROGRAM, "3/6\n", " -e >/dev/full");
    EXPECT_EQ(k.hiba, std::string("racszamolo: write error: ") + std::strerror(ENOSPC) + "\n");
    EXPECT_EQ(k.kilepes, 1);
}

}  // namespace
