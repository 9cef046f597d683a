/*
 * Checks the racszamolo program from outside, comparing exact output, messages and exit status for
 * the -m and --digits options. Most checks are rows of Eset tables that one parameterized test
 * hands to ellenoriz; those too long to spell out call lefuttat directly and compare lengths, ends
 * or text built in the test. The tests share no changing state, so they can run in any order.
 * Because whole lines are compared, a change of one space in the program's output format needs the
 * tables changed too.
 */
#include "Futtato.h"
#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

// The built racszamolo's mixed numbers (-m, --mixed) and its count of
// decimals (--digits N), in every mode, run through the shell.

namespace {

using teszt::ellenoriz;
using teszt::kTipp;
using Eset = teszt::ProgramEset;

// Empty on purpose: it gives the three tables below one test body and a suite name of their own.
// GoogleTest makes a new object for each row, so nothing carries over from one row to the next.
class VegyesJegyekProgram : public ::testing::TestWithParam<Eset> {};

// A row reads: name, tail of the command line, standard input, expected output, expected messages,
// status. The tail is shell text, so it starts with a space and may hold quotes or redirections.
// With 2>&1 in it the messages arrive in the output, in order, and the messages column is empty,
// as in both FailuresUnchanged rows.
TEST_P(VegyesJegyekProgram, WritesResultsMessagesAndStatus)
{
    ellenoriz(RACSZAMOLO_PROGRAM, GetParam());
}

// The range in this text has to agree with the rows: 1 and 100000 are accepted, while 0 and 100001
// give this message. A glued --digits5 is a different case, an unknown option, and does not use
// it.
const std::string kJegyekHiba = "racszamolo: --digits needs a whole number from 1 to 100000\n" + kTipp;

// -m: each result as a mixed number; names, ans and steps keep the full form.
INSTANTIATE_TEST_SUITE_P(Vegyes, VegyesJegyekProgram, ::testing::Values(
    Eset{"Arguments", " -m 3/2", "", "1 1/2\n", "", 0},
    Eset{"LongOption", " --mixed -- -11/4", "", "-2 3/4\n", "", 0},
    Eset{"Lines", " -m",
         "3/2\n-11/4\n6/2\n1/2\n1/-2\n1/3 - 1/3\n-1/-1\n-2147483648 / -1\n-2147483648/3\n1 / -2147483648\n",
         "1 1/2\n-2 3/4\n3\n1/2\n-1/2\n0\n1\n2147483648\n-715827882 2/3\n-1/2147483648\n", "", 0},
    Eset{"NamesKeepTheFullForm", " -m", "x = 2/-4\nden(x)\nans * x\nx - 1\n",
         "-1/2\n-2\n1\n-1 1/2\n", "", 0},
    Eset{"WithDecimal", " -md", "3/2\n-11/4\n22/7\n1/3 - 1/3\n5/6\n",
         "1 1/2 = 1.5\n-2 3/4 = -2.75\n3 1/7 = 3.(142857)\n0 = 0\n5/6 = 0.8(3)\n", "", 0},
    Eset{"WithNormal", " -nm 6/4", "", "1 1/2\n", "", 0},
    Eset{"NormalAfterIt", " -m -n 6/4", "", "1 1/2\n", "", 0},
    Eset{"WithSteps", " -ms 3/2", "",
         "  (3/1) / (2/1) = (3*1)/(1*2) = 3/2, lnko 1: (3/2)\n1 1/2\n", "", 0},
    Eset{"WithStepsAndDecimal", " -msd '1/2 - 1/-2'", "",
         "  (1/1) / (2/1) = (1*1)/(1*2) = 1/2, lnko 1: (1/2)\n"
         "  (1/1) / (-2/1) = (1*1)/(1*-2) = 1/-2, lnko 1: (1/-2)\n"
         "  (1/2) - (1/-2) = (1*-2 - 1*2)/(2*-2) = -4/-4, lnko 4: (-1/-1)\n"
         "1 = 1\n",
         "", 0},
    Eset{"Unbounded", " -mu", "2^64/3\n-(2^64 + 1)/2\n(10^30 + 7)/(3*10^29)\n2^100000\n2^64\n",
         "6148914691236517205 1/3\n-9223372036854775808 1/2\n3 100000000000000000000000000007/300000000000000000000000000000\n"
         "18446744073709551616\n",
         "racszamolo: line 4: result has more than 20000 digits\n", 1},
    Eset{"UnboundedDecimal", " -mud", "2^64/3\n-(2^64 + 1)/2\n(10^30 + 7)/(3*10^29)\n",
         "6148914691236517205 1/3 = 6148914691236517205.(3)\n"
         "-9223372036854775808 1/2 = -9223372036854775808.5\n"
         "3 100000000000000000000000000007/300000000000000000000000000000 = 3.33333333333333333333333333335(6)\n",
         "", 0},
    Eset{"UnboundedSteps", " -mus '2^64/3'", "",
         "  (2/1)^64 = (18446744073709551616/1)\n"
         "  (18446744073709551616/1) / (3/1) = (18446744073709551616*1)/(1*3) = 18446744073709551616/3, lnko 1: "
         "(18446744073709551616/3)\n"
         "6148914691236517205 1/3\n",
         "", 0},
    Eset{"FailuresUnchanged", " -m 2>&1", "1/0\n6/4\n2 +\n65536*65536\n",
         "racszamolo: line 1: division by zero\n1 1/2\nracszamolo: line 3, column 4: unexpected end of line\n"
         "racszamolo: line 4: result does not fit in 32 bits\n",
         "", 1},
    Eset{"UnknownCombined", " -mx 1", "", "", "racszamolo: unknown option '-mx'\n" + kTipp, 2},
    Eset{"LongWithValue", " --mixed=1 1", "", "", "racszamolo: unknown option '--mixed=1'\n" + kTipp, 2}),
    teszt::nevSzerint);

// --digits N: at most N digits after the point, in every mode.
INSTANTIATE_TEST_SUITE_P(Jegyek, VegyesJegyekProgram, ::testing::Values(
    Eset{"Cut", " --digits 5 1/7", "", "(1/7) = 0.14285...\n", "", 0},
    Eset{"PeriodThatFits", " --digits=6 1/7", "", "(1/7) = 0.(142857)\n", "", 0},
    Eset{"LeadingZeros", " --digits 007 22/7", "", "(22/7) = 3.(142857)\n", "", 0},
    Eset{"One", " --digits 1", "1/3\n1/6\n1/2\n1/4\n7\n1/3 - 1/3\n",
         "(1/3) = 0.(3)\n(1/6) = 0.1...\n(1/2) = 0.5\n(1/4) = 0.2...\n(7/1) = 7\n(0/9) = 0\n", "", 0},
    Eset{"MoreThanForty", " --digits 100 1/97", "",
         "(1/97) = 0.(010309278350515463917525773195876288659793814432989690721649484536082474226804123711340206185567)\n",
         "", 0},
    Eset{"LaterWins", " --digits 3 --digits=6 1/7", "", "(1/7) = 0.(142857)\n", "", 0},
    Eset{"WithDecimal", " -d --digits 2 -d 1/3", "", "(1/3) = 0.(3)\n", "", 0},
    Eset{"WithNormal", " -n --digits 3", "1/8\n5/-6\n", "1/8 = 0.125\n-5/6 = -0.8(3)\n", "", 0},
    Eset{"WithMixed", " -m --digits 2 11/8", "", "1 3/8 = 1.37...\n", "", 0},
    Eset{"WithSteps", " -s --digits 2 1/3", "",
         "  (1/1) / (3/1) = (1*1)/(1*3) = 1/3, lnko 1: (1/3)\n(1/3) = 0.(3)\n", "", 0},
    Eset{"Unbounded", " -u --digits 60 '1/2^64'", "",
         "(1/18446744073709551616) = 0.000000000000000000054210108624275221700372640043497085571289...\n", "", 0},
    Eset{"UnboundedWhole", " -u --digits=64 '1/2^64'", "",
         "(1/18446744073709551616) = 0.0000000000000000000542101086242752217003726400434970855712890625\n", "", 0},
    Eset{"Combined", " -mud --digits 5 '2^64/3'", "",
         "6148914691236517205 1/3 = 6148914691236517205.(3)\n", "", 0},
    Eset{"FailuresUnchanged", " --digits 3 2>&1", "1/0\n1/3\nx\n",
         "racszamolo: line 1: division by zero\n(1/3) = 0.(3)\nracszamolo: line 3, column 1: unknown name 'x'\n", "", 1},
    Eset{"ThenDoubleDash", " --digits 3 -- -1/3", "", "(-1/3) = -0.(3)\n", "", 0}),
    teszt::nevSzerint);

// Every other value of --digits: the message, the hint and status 2, with
// nothing read or written.
INSTANTIATE_TEST_SUITE_P(JegyekHiba, VegyesJegyekProgram, ::testing::Values(
    Eset{"Missing", " --digits", "1/3\n", "", kJegyekHiba, 2},
    Eset{"MissingAfterOthers", " -md --digits", "1/3\n", "", kJegyekHiba, 2},
    Eset{"Zero", " --digits 0 1/3", "", "", kJegyekHiba, 2},
    Eset{"Zeros", " --digits=000 1/3", "", "", kJegyekHiba, 2},
    Eset{"TooMany", " --digits 100001 1/3", "", "", kJegyekHiba, 2},
    Eset{"Huge", " --digits 18446744073709551617 1/3", "", "", kJegyekHiba, 2},
    Eset{"EmptyAfterEquals", " --digits= 1/3", "", "", kJegyekHiba, 2},
    Eset{"EmptyArgument", " --digits '' 1/3", "", "", kJegyekHiba, 2},
    Eset{"Negative", " --digits -5 1/3", "", "", kJegyekHiba, 2},
    Eset{"Plus", " --digits +5 1/3", "", "", kJegyekHiba, 2},
    Eset{"NotDigits", " --digits five 1/3", "", "", kJegyekHiba, 2},
    Eset{"DigitsThenLetters", " --digits=5x 1/3", "", "", kJegyekHiba, 2},
    Eset{"Space", " --digits ' 5' 1/3", "", "", kJegyekHiba, 2},
    Eset{"DoubleDash", " --digits -- 1/3", "", "", kJegyekHiba, 2},
    Eset{"LaterBad", " --digits 5 --digits 0 1/3", "", "", kJegyekHiba, 2},
    Eset{"BeforeHelp", " --digits x --help", "", "", kJegyekHiba, 2},
    Eset{"NoValueGlued", " --digits5 1/3", "", "", "racszamolo: unknown option '--digits5'\n" + kTipp, 2},
    Eset{"NoShortLetter", " -D 5 1/3", "", "", "racszamolo: unknown option '-D'\n" + kTipp, 2}),
    teszt::nevSzerint);

// The largest count: 1/99989 repeats after 99988 digits, all shown, and
// 1/100019 after 100018, cut; lines of 65000 digits fill the output buffer
// one after another.
TEST(VegyesJegyekProgramHossz, HundredThousandDigits)
{
    const Kimenetek k = lefuttat(RACSZAMOLO_PROGRAM, "1/99989\n1/100019\n", " --digits 100000");
    const std::size_t uj = k.ki.find('\n');
    // Fatal, because the split depends on it: with npos, uj + 1 would wrap to 0 and the second
    // line would be taken from the start of the output.
    ASSERT_NE(uj, std::string::npos);
    const std::string elso = k.ki.substr(0, uj);
    const std::string masodik = k.ki.substr(uj + 1);
    // The prefix is 15 characters, then come the 99988 digits of the period and the closing
    // parenthesis. The newline is not counted, as elso stops before it.
    EXPECT_EQ(elso.size(), std::string("(1/99989) = 0.(").size() + 99988 + 1);
    EXPECT_EQ(elso.substr(0, 20), "(1/99989) = 0.(00001");
    EXPECT_EQ(elso.back(), ')');
    // Here 100018 digits would be needed and 100000 are allowed, so no parenthesis opens and the
    // line ends in three dots. The 4 is those dots and the newline, which masodik keeps.
    EXPECT_EQ(masodik.size(), std::string("(1/100019) = 0.").size() + 100000 + 4);
    EXPECT_EQ(masodik.substr(masodik.size() - 4), "...\n");
    EXPECT_EQ(k.hiba, "");
    EXPECT_EQ(k.kilepes, 0);

    const Kimenetek m = lefuttat(RACSZAMOLO_PROGRAM, "3/99989\n", " -m --digits 100000");
    // The mixed form has no parentheses around the fraction and no whole part when that is 0, so
    // the prefix is 13 characters. The 2 at the end of the size is the closing parenthesis and the
    // newline.
    EXPECT_EQ(m.ki.substr(0, 14), "3/99989 = 0.(0");
    EXPECT_EQ(m.ki.size(), std::string("3/99989 = 0.(").size() + 99988 + 2);

    const Kimenetek b = lefuttat(RACSZAMOLO_PROGRAM, "1/99989\n1/99989\n1/99989\n", " --digits 65000");
    // The expected digits come from the first run: position 15 is just past "0.(", and 65000
    // digits from there are what a cut line must show. The period of 99988 does not fit in 65000,
    // so the parenthesis is gone. Each line is 14 + 65000 + 4 = 65018 bytes, and a byte lost or
    // doubled between lines would show.
    const std::string sor = "(1/99989) = 0." + elso.substr(15, 65000) + "...\n";
    EXPECT_EQ(b.ki, sor + sor + sor);
    EXPECT_EQ(b.kilepes, 0);
}

// Under -u the work is bounded by the count: 1/(10^19000 + 1) repeats 19000
// zeros and 19000 nines, shown whole.
TEST(VegyesJegyekProgramHossz, UnboundedLongPeriod)
{
    const Kimenetek k = lefuttat(RACSZAMOLO_PROGRAM, "", " -u --digits 100000 '1/(10^19000 + 1)'");
    // 10^19000 + 1 has 19001 digits: a 1, 18999 zeros and a 1. Its reciprocal equals (10^19000 -
    // 1)/(10^38000 - 1), so the period is 19000 nines padded with zeros to 38000 digits, well
    // within the 100000 asked for.
    const std::string nevezo = "1" + std::string(18999, '0') + "1";
    EXPECT_EQ(k.ki, "(1/" + nevezo + ") = 0.(" + std::string(19000, '0') + std::string(19000, '9') + ")\n");
    EXPECT_EQ(k.hiba, "");
    EXPECT_EQ(k.kilepes, 0);
}

// Covers both a first line of about 100000 bytes and, with -m, a whole output of only 12 bytes, so
// the failure must be noticed however little there is to write.
TEST(VegyesJegyekProgramHossz, WriteErrorIsReportedOnce)
{
    for (const char* farok : {" --digits 100000 >/dev/full", " -m >/dev/full", " -u --digits 100000 >/dev/full"}) {
        SCOPED_TRACE(farok);
        const Kimenetek k = lefuttat(RACSZAMOLO_PROGRAM, "1/99989\n2/3\n", farok);
        // Compares all of standard error, so a second message for the second input line would fail
        // the test.
        EXPECT_EQ(k.hiba, teszt::irasHiba("racszamolo", ENOSPC));
        EXPECT_EQ(k.kilepes, 1);
    }
}

TEST(VegyesJegyekProgramSugo, ListsTheOptions)
{
    const Kimenetek k = lefuttat(RACSZAMOLO_PROGRAM, "", " --help");
    // The spaces inside the first two strings are part of the check: they tie the match to the
    // option's own row and its column layout, which a mention elsewhere in the help would not
    // satisfy.
    for (const char* opcio : {"  -m, --mixed    ", "      --digits N ", "1 1/2, -2 3/4", "1 to 100000"}) {
        EXPECT_NE(k.ki.find(opcio), std::string::npos) << opcio;
    }
    EXPECT_EQ(k.kilepes, 0);
}

}  // namespace
