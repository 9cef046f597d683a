/*
 * Runs racszamolo through the shell with its options and compares the streams and the exit status
 * with what each table case expects. OpcioProgram takes the tables for option parsing, decimals,
 * --normal and -u; LepesProgram takes those for --steps; both hand their case to ellenoriz. Help
 * and failed writes are checked by separate tests that call lefuttat directly. Each case is a new
 * process, so names and ans live only within the input of one case.
 */
#include "Futtato.h"
#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

// The built racszamolo's options and output modes, run through the shell.

namespace {

using teszt::ellenoriz;
using teszt::kTipp;
using Eset = teszt::ProgramEset;

// Holds no state; it exists so that several tables can be instantiated on one test body. Each
// table's prefix (Kapcsolok, Tizedes, Normal, Korlatlan) sets its cases apart in the test list, so
// a case name has to be unique only within its own table.
class OpcioProgram : public ::testing::TestWithParam<Eset> {};

TEST_P(OpcioProgram, WritesResultsMessagesAndStatus)
{
    // The three comparisons are EXPECTs, so one failing case reports the output, the messages and
    // the status together.
    ellenoriz(RACSZAMOLO_PROGRAM, GetParam());
}

// RACSZAMOLO_VERSION comes from the build as a string literal, so a new version number needs no
// change in the expected text.
const std::string kVerzio = std::string("racszamolo ") + RACSZAMOLO_VERSION + "\n";

// Options act in the order they are read: --version ends the run before the later 1/0 and -x are
// looked at, and -x is refused before -h can act. A minus followed by a digit starts the
// expression, as in -1/4, and so does whatever follows "--"; with nothing after "--", input is
// read. The expression's arguments are joined by single spaces and columns count in the joined
// text: "1" and "-d" give "1 -d", with d in column 4, while an empty argument and "-d" give " -d",
// with d in column 3.
INSTANTIATE_TEST_SUITE_P(Kapcsolok, OpcioProgram, ::testing::Values(
    Eset{"Version", " --version", "1\n", kVerzio, "", 0},
    Eset{"VersionActsWhenReached", " -d --version 1/0 -x", "", kVerzio, "", 0},
    Eset{"VersionIsLongOnly", " -v", "", "", "racszamolo: unknown option '-v'\n" + kTipp, 2},
    Eset{"LongMatchedExactly", " --vers", "", "", "racszamolo: unknown option '--vers'\n" + kTipp, 2},
    Eset{"LongWithValue", " --decimal=1 1", "", "", "racszamolo: unknown option '--decimal=1'\n" + kTipp, 2},
    Eset{"UnknownCombined", " -sx 1", "", "", "racszamolo: unknown option '-sx'\n" + kTipp, 2},
    Eset{"UnknownAfterKnown", " -d -x -h", "", "", "racszamolo: unknown option '-x'\n" + kTipp, 2},
    Eset{"UnknownShownEscaped", " \"$(printf '%s\\033[31m\\001' --a)\"", "", "",
         "racszamolo: unknown option '--a\\x1b[31m\\x01'\n" + kTipp, 2},
    Eset{"UnknownShownAsUtf8", " --t\xc3\xa9", "", "", "racszamolo: unknown option '--t\xc3\xa9'\n" + kTipp, 2},
    Eset{"UnknownBidiControlEscaped", " -s\xe2\x80\xae", "", "", "racszamolo: unknown option '-s\\u202e'\n" + kTipp, 2},
    Eset{"UnknownInvalidUtf8", " --t\xc3\xa9\xff", "", "", "racszamolo: unknown option '--t\\xc3\\xa9\\xff'\n" + kTipp, 2},
    Eset{"DoubleDashThenOption", " -d -- -d", "", "", "racszamolo: column 2: unknown name 'd'\n", 1},
    Eset{"DoubleDashThenNegative", " -d -- -7/-2", "", "(-7/-2) = 3.5\n", "", 0},
    Eset{"OptionsThenDoubleDashReadInput", " -d --", "1/3\n", "(1/3) = 0.(3)\n", "", 0},
    Eset{"NegativeAfterOption", " -d -1/4", "", "(-1/4) = -0.25\n", "", 0},
    Eset{"OptionAfterExpression", " 1 -d", "", "", "racszamolo: column 4: unknown name 'd'\n", 1},
    Eset{"EmptyArgumentIsEmptyExpression", " -d '' -d", "", "", "racszamolo: column 3: unknown name 'd'\n", 1}),
    teszt::nevSzerint);

// At most 40 decimals are written. 1/2272 just fits, with 5 digits before the period and 35 in it;
// the period of 1/97 has 96 digits, so its expansion is cut after 40 and ends in "...". The
// fraction before the equals sign keeps its stored signs while the decimal gives the plain value:
// (-2147483648/-1) prints as 2147483648, although that is past the 32-bit range. Blank and comment
// lines give no output, a last line without a newline is still answered, and "2 +" fails in column
// 4, one past its end.
INSTANTIATE_TEST_SUITE_P(Tizedes, OpcioProgram, ::testing::Values(
    Eset{"Arguments", " -d 1/3 + 3/6", "", "(5/6) = 0.8(3)\n", "", 0},
    Eset{"LongOption", " --decimal 22/7", "", "(22/7) = 3.(142857)\n", "", 0},
    Eset{"Repeated", " -dd --decimal '1/2272'", "", "(1/2272) = 0.00044(01408450704225352112676056338028169)\n", "",
         0},
    Eset{"Lines", " -d",
         "1/4\n1/97\n\n# only a comment\n1/3 - 1/3\n2147483647\n1 / -2147483648\n-2147483648 / -1\n1/2 - 1/-2\n",
         "(1/4) = 0.25\n"
         "(1/97) = 0.0103092783505154639175257731958762886597...\n"
         "(0/9) = 0\n"
         "(2147483647/1) = 2147483647\n"
         "(1/-2147483648) = -0.0000000004656612873077392578125\n"
         "(-2147483648/-1) = 2147483648\n"
         "(-1/-1) = 1\n",
         "", 0},
    Eset{"FailuresUnchanged", " -d", "1/0\n2 +\n5/6",
         "(5/6) = 0.8(3)\n",
         "racszamolo: line 1: division by zero\nracszamolo: line 2, column 4: unexpected end of line\n", 1},
    Eset{"SameFileKeepsOrder", " -d 2>&1", "1/3\nx\n1/0\n5/6\n",
         "(1/3) = 0.(3)\n"
         "racszamolo: line 2, column 1: unknown name 'x'\n"
         "racszamolo: line 3: division by zero\n"
         "(5/6) = 0.8(3)\n",
         "", 1}),
    teszt::nevSzerint);

// --normal changes only how a value is printed: names, ans and the steps
// keep the full form.
INSTANTIATE_TEST_SUITE_P(Normal, OpcioProgram, ::testing::Values(
    Eset{"Arguments", " -n 1/3 + 3/6", "", "5/6\n", "", 0},
    Eset{"LongOption", " --normal 1024/1", "", "1024\n", "", 0},
    Eset{"Lines", " -n",
         "1/3 - 1/3\n1/-2\n1/2 - 1/-2\n2^10\n-2147483648 / -1\n1 / -2147483648\n0.0\n",
         "0\n-1/2\n1\n1024\n2147483648\n-1/2147483648\n0\n", "", 0},
    Eset{"NamesKeepTheFullForm", " -ns", "x = 2/-4\nx * ans\n",
         "  (2/1) / (-4/1) = (2*1)/(1*-4) = 2/-4, lnko 2: (1/-2)\n"
         "-1/2\n"
         "  (1/-2) * (1/-2) = (1*1)/(-2*-2) = 1/4, lnko 1: (1/4)\n"
         "1/4\n",
         "", 0},
    Eset{"WithDecimal", " -nd", "1/3 + 3/6\n-7/-2\n1/3 - 1/3\n22/7\n-2147483648 / -1\n",
         "5/6 = 0.8(3)\n7/2 = 3.5\n0 = 0\n22/7 = 3.(142857)\n2147483648 = 2147483648\n", "", 0},
    Eset{"WithStepsAndDecimal", " -nsd '1/2 - 1/-2'", "",
         "  (1/1) / (2/1) = (1*1)/(1*2) = 1/2, lnko 1: (1/2)\n"
         "  (1/1) / (-2/1) = (1*1)/(1*-2) = 1/-2, lnko 1: (1/-2)\n"
         "  (1/2) - (1/-2) = (1*-2 - 1*2)/(2*-2) = -4/-4, lnko 4: (-1/-1)\n"
         "1 = 1\n",
         "", 0},
    Eset{"FailuresUnchanged", " -n 2>&1", "1/0\n6/4\n2 +\n",
         "racszamolo: line 1: division by zero\n3/2\nracszamolo: line 3, column 4: unexpected end of line\n", "",
         1}),
    teszt::nevSzerint);

TEST(OpcioSugo, ListsEveryOption)
{
    // -dh also shows that short options can be combined and that -h acts from within such a group.
    const Kimenetek k = lefuttat(RACSZAMOLO_PROGRAM, "", " -dh");
    // With position 0, rfind can match only at the very start, so this asks whether the output
    // begins with the usage line; any other output gives npos and is printed in full.
    EXPECT_EQ(k.ki.rfind("Usage: racszamolo ", 0), 0u) << k.ki;
    // "--" is followed by two spaces so that it matches the entry for the bare double dash;
    // without them any long option would satisfy it.
    for (const char* opcio : {"-s, --steps", "-n, --normal", "-d, --decimal", "-h, --help", "--version", "--  "}) {
        EXPECT_NE(k.ki.find(opcio), std::string::npos) << opcio;
    }
    EXPECT_EQ(k.hiba, "");
    EXPECT_EQ(k.kilepes, 0);
}

// The whole of standard error is compared, so a second message about the same failure, for
// instance one from a later line or from the end of the run, would fail the test.
TEST(OpcioIrasHiba, IsReportedOnce)
{
    // These take different ways to the output: --version writes while options are being read, 1/3
    // comes from the arguments, and the last two read the line from standard input. The first two
    // leave that input unused.
    for (const char* farok : {" --version >/dev/full", " -d 1/3 >/dev/full", " -d >/dev/full", " -n >/dev/full"}) {
        SCOPED_TRACE(farok);
        const Kimenetek k = lefuttat(RACSZAMOLO_PROGRAM, "1/3\n", farok);
        // Only the message and the status are compared; standard output went to /dev/full, so the
        // capture file stays empty.
        EXPECT_EQ(k.hiba, teszt::irasHiba("racszamolo", ENOSPC));
        EXPECT_EQ(k.kilepes, 1);
    }
}

// --steps: every operation before the result.
class LepesProgram : public ::testing::TestWithParam<Eset> {};

// A fixture apart from OpcioProgram, so the step cases run under their own suite and test name and
// can be filtered separately.
TEST_P(LepesProgram, ShowsStepsBeforeEachResult)
{
    // The steps and the result are compared as one text, so a step that is missing, repeated or
    // out of order fails the case just as a wrong value does.
    ellenoriz(RACSZAMOLO_PROGRAM, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lepesek, LepesProgram, ::testing::Values(
    Eset{"Example", " -s 1/3 + 3/6", "",
         "  (1/1) / (3/1) = (1*1)/(1*3) = 1/3, lnko 1: (1/3)\n"
         "  (3/1) / (6/1) = (3*1)/(1*6) = 3/6, lnko 3: (1/2)\n"
         "  (1/3) + (1/2) = (1*2 + 1*3)/(3*2) = 5/6, lnko 1: (5/6)\n"
         "(5/6)\n",
         "", 0},
    Eset{"CombinedWithDecimal", " -sd '1/3 - 1/3'", "",
         "  (1/1) / (3/1) = (1*1)/(1*3) = 1/3, lnko 1: (1/3)\n"
         "  (1/1) / (3/1) = (1*1)/(1*3) = 1/3, lnko 1: (1/3)\n"
         "  (1/3) - (1/3) = (1*3 - 1*3)/(3*3) = 0/9, lnko 1: (0/9)\n"
         "(0/9) = 0\n",
         "", 0},
    Eset{"LongOption", " --steps -- '-(-2147483648/-2147483648)'", "",
         "  (-2147483648/1) / (-2147483648/1) = (-2147483648*1)/(1*-2147483648) = "
         "-2147483648/-2147483648, lnko 2147483648: (-1/-1)\n"
         "  -(-1/-1) = (0*-1 - -1*1)/(1*-1) = 1/-1, lnko 1: (1/-1)\n"
         "(1/-1)\n",
         "", 0},
    // Failing steps, then the message; a line with a column problem shows
    // only its message; unary + shows nothing.
    Eset{"SameFileKeepsOrder", " -s 2>&1", "1/2 - 1/-2\n1 + 2/0\n1/2 + x\n-(1)\n+3\n\n2147483647 + 1\n",
         "  (1/1) / (2/1) = (1*1)/(1*2) = 1/2, lnko 1: (1/2)\n"
         "  (1/1) / (-2/1) = (1*1)/(1*-2) = 1/-2, lnko 1: (1/-2)\n"
         "  (1/2) - (1/-2) = (1*-2 - 1*2)/(2*-2) = -4/-4, lnko 4: (-1/-1)\n"
         "(-1/-1)\n"
         "  (2/1) / (0/1): division by zero\n"
         "racszamolo: line 2: division by zero\n"
         "racszamolo: line 3, column 7: unknown name 'x'\n"
         "  -(1/1) = (0*1 - 1*1)/(1*1) = -1/1, lnko 1: (-1/1)\n"
         "(-1/1)\n"
         "(3/1)\n"
         "  (2147483647/1) + (1/1) = (2147483647*1 + 1*1)/(1*1) = 2147483648/1, lnko 1: does not fit in 32 bits\n"
         "racszamolo: line 7: result does not fit in 32 bits\n",
         "", 1},
    // A decimal literal is one division; a power is one step, whatever it
    // does inside; an exponent that is not an integer fails its step.
    Eset{"DecimalPowerAndName", " -s", "0.25\nx = 2^-1\nx^31\n(-2)^31\n",
         "  (25/1) / (100/1) = (25*1)/(1*100) = 25/100, lnko 25: (1/4)\n"
         "(1/4)\n"
         "  (2/1)^-1 = (1/2)\n"
         "(1/2)\n"
         "  (1/2)^31: does not fit in 32 bits\n"
         "  (-2/1)^31 = (-2147483648/1)\n"
         "(-2147483648/1)\n",
         "racszamolo: line 3: result does not fit in 32 bits\n", 1},
    Eset{"ExponentNotAnInteger", " -s '2^(1/2)' 2>&1", "",
         "  (1/1) / (2/1) = (1*1)/(1*2) = 1/2, lnko 1: (1/2)\n"
         "  (2/1)^(1/2): exponent is not an integer\n"
         "racszamolo: exponent is not an integer\n",
         "", 1},
    // A call is one step, its arguments written n/d.
    Eset{"Calls", " -s 2>&1", "floor(7/2)\napprox(3.14159, 1000)\nfloor(-2147483648/-1)\napprox(1/3, 0)\nfloor(1, 2)\n",
         "  (7/1) / (2/1) = (7*1)/(1*2) = 7/2, lnko 1: (7/2)\n"
         "  floor(7/2) = (3/1)\n"
         "(3/1)\n"
         "  (314159/1) / (100000/1) = (314159*1)/(1*100000) = 314159/100000, lnko 1: (314159/100000)\n"
         "  approx(314159/100000, 1000/1) = (355/113)\n"
         "(355/113)\n"
         "  (-2147483648/1) / (-1/1) = (-2147483648*1)/(1*-1) = -2147483648/-1, lnko 1: (-2147483648/-1)\n"
         "  floor(-2147483648/-1): does not fit in 32 bits\n"
         "racszamolo: line 3: result does not fit in 32 bits\n"
         "  (1/1) / (3/1) = (1*1)/(1*3) = 1/3, lnko 1: (1/3)\n"
         "  approx(1/3, 0/1): 'approx' needs a positive integer bound\n"
         "racszamolo: line 4: 'approx' needs a positive integer bound\n"
         "racszamolo: line 5, column 1: 'floor' takes 1 argument\n",
         "", 1},
    Eset{"SeparateStreams", " -s", "1 + 2/0\n",
         "  (2/1) / (0/1): division by zero\n", "racszamolo: line 1: division by zero\n", 1}),
    teszt::nevSzerint);

// -u: no 32-bit limit, the same forms; no note outside a terminal session.
INSTANTIATE_TEST_SUITE_P(Korlatlan, OpcioProgram, ::testing::Values(
    Eset{"Arguments", " -u '65536*65536'", "", "(4294967296/1)\n", "", 0},
    Eset{"LongOption", " --unbounded '(1/2)^31'", "", "(1/2147483648)\n", "", 0},
    Eset{"Lines", " -u", "1/3 - 1/3\n1/2 - 1/-2\n3000000000\n0.1234567891\n2^100000\n2^64\n",
         "(0/9)\n(-1/-1)\n(3000000000/1)\n(1234567891/10000000000)\n(18446744073709551616/1)\n",
         "racszamolo: line 5: result has more than 20000 digits\n", 1},
    Eset{"NamesAnsAndQuit", " -u", "x = 2^40\nans * x\ny\nquit\n1/0\n",
         "(1099511627776/1)\n(1208925819614629174706176/1)\n",
         "racszamolo: line 3, column 1: unknown name 'y'\n", 1},
    Eset{"Combined", " -nud", "2^64/3\n-2147483648/-1\n1/3 - 1/3\n",
         "18446744073709551616/3 = 6148914691236517205.(3)\n2147483648 = 2147483648\n0 = 0\n", "", 0},
    Eset{"Steps", " -us 2>&1", "2147483647 + 1\n(2/1)^100000\n",
         "  (2147483647/1) + (1/1) = (2147483647*1 + 1*1)/(1*1) = 2147483648/1, lnko 1: (2147483648/1)\n"
         "(2147483648/1)\n"
         "  (2/1) / (1/1) = (2*1)/(1*1) = 2/1, lnko 1: (2/1)\n"
         "  (2/1)^100000: has more than 20000 digits\n"
         "racszamolo: line 2: result has more than 20000 digits\n",
         "", 1},
    Eset{"NoNoteFromAFile", "", "2^31\n", "", "racszamolo: line 1: result does not fit in 32 bits\n", 1},
    Eset{"NoNoteFromArguments", " 3000000000", "", "", "racszamolo: column 1: number does not fit in 32 bits\n", 1}),
    teszt::nevSzerint);

}  // namespace
