// Statements separated by ';': the quiet ones take effect and print
// nothing, the last prints as a line does; a failure ends the line.
#include "BenneFuttato.h"
#include "Elemzo.h"
#include "ElemzoSegito.h"
#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

using teszt::beolvas;

// One row: the test's name, the line, and its outcome as text. One expected text serves both the
// 32-bit parser and the unbounded one, so a row may not depend on the 32-bit limit. An empty text
// means the line prints nothing.
struct Eset {
    const char* nev;
    std::string_view sor;
    const char* vart;
};

using teszt::operator<<;

class Csendes : public ::testing::TestWithParam<Eset> {};

// Each line fed whole and a byte at a time, in 32 bits and under -u, with
// and without an observer.
TEST_P(Csendes, GivesTheLastStatementsOutcome)
{
    const Eset& e = GetParam();
    EXPECT_EQ(teszt::egeszben(e.sor), e.vart);
    EXPECT_EQ(teszt::darabokban(e.sor, 1), e.vart);
    EXPECT_EQ(teszt::figyelve(e.sor), e.vart);
    EXPECT_EQ(teszt::egeszben<NagyElemzo>(e.sor), e.vart);
    EXPECT_EQ(teszt::darabokban<NagyElemzo>(e.sor, 1), e.vart);
}

// Columns count from the start of the whole line, not of the statement: in "1; 2 +* 3" the '*' is
// column 7. A failure in evaluation is final at its ';', so "1/0; )" does not report the ')'. A
// quiet value still becomes ans: "2; ans * 3; ans * 5" goes 2, 6, 30.
const Eset kEsetek[] = {
    {"Two", "1; 2", "(2/1)"},
    {"QuietLast", "1 + 1;", ""},
    {"Empty", ";", ""},
    {"EmptyBetween", "1;;2", "(2/1)"},
    {"Empties", " ; ;; 3 ;", ""},
    {"AssignedThenUsed", "x = 3; x * x", "(9/1)"},
    {"Ans", "5; ans + 1", "(6/1)"},
    {"AnsOfEach", "2; ans * 3; ans * 5", "(30/1)"},
    {"AssignAns", "ans = 4; ans", "(4/1)"},
    {"Comment", "1; 2 # ; 3", "(2/1)"},
    {"CommentAfterSemicolon", "x = 1; # y", ""},
    {"FailureEndsLine", "x = 1; y = 1/0; z = 3", "line 1: division by zero"},
    {"QuietFailure", "1/0; 2", "line 1: division by zero"},
    {"LaterProblemNotRead", "1/0; )", "line 1: division by zero"},
    {"ColumnProblemInLater", "1; 2 +* 3", "line 1, column 7: unexpected '*'"},
    {"UnknownInLater", "1; q", "line 1, column 4: unknown name 'q'"},
    {"InsideParentheses", "(1; 2)", "line 1, column 3: unexpected ';'"},
    {"InsideCall", "abs(1; 2)", "line 1, column 6: unexpected ';'"},
    {"AfterOperator", "1 +; 2", "line 1, column 4: unexpected ';'"},
    {"AfterMinus", "-; 2", "line 1, column 2: unexpected ';'"},
    {"AfterAssign", "x =; 2", "line 1, column 4: unexpected ';'"},
    {"QuitQuiet", "quit;", "line 1, column 1: unknown name 'quit'"},
    {"QuitAfter", "1; quit", "line 1, column 4: unknown name 'quit'"},
    {"ExitAfterEmpty", "; exit", "line 1, column 3: unknown name 'exit'"},
    {"QuitWhole", "quit", ""},
    {"NamedLikeFunction", "mod = 2; mod(mod + 1, mod)", "(1/1)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Csendes, ::testing::ValuesIn(kEsetek), teszt::nevSzerint);

// The assignments of the statements before a failure have taken effect; the
// failing one's and those after it have not.
TEST(CsendesNevek, StatementsBeforeAFailureTakeEffect)
{
    for (bool korlatlan : {false, true}) {
        SCOPED_TRACE(korlatlan);
        // The two parsers are different types, so the checks are a generic lambda run on either.
        // The order of its lines matters, as one parser keeps names and ans throughout: reading x
        // makes ans 1, and "7; 8;" must then make it 8 without printing.
        const auto futtat = [](auto& e) {
            EXPECT_EQ(beolvas(e, "x = 1; y = 1/0; z = 3", 0), "line 1: division by zero");
            EXPECT_EQ(beolvas(e, "x", 0), "(1/1)");
            EXPECT_EQ(beolvas(e, "y", 0), "line 1, column 1: unknown name 'y'");
            EXPECT_EQ(beolvas(e, "z", 0), "line 1, column 1: unknown name 'z'");
            EXPECT_EQ(beolvas(e, "7; 8;", 0), "");
            EXPECT_EQ(beolvas(e, "ans", 0), "(8/1)");
        };
        if (korlatlan) {
            NagyElemzo e;
            futtat(e);
        } else {
            Elemzo e;
            futtat(e);
        }
    }
}

// The whole program, its input and arguments (BenneFuttato.h): what it
// writes to each stream.
struct ProgramEset {
    const char* nev;
    // The arguments after the program's name, without -u: the test puts both in front itself.
    std::vector<const char*> argumentumok;
    const char* bemenet;
    const char* ki;
    const char* hiba;
    int allapot;
};

using teszt::operator<<;

class CsendesProgram : public ::testing::TestWithParam<ProgramEset> {};

TEST_P(CsendesProgram, PrintsOnlyTheLastStatement)
{
    const ProgramEset& e = GetParam();
    for (const char* u : {"", "-u"}) {
        SCOPED_TRACE(u);
        std::vector<const char*> a = e.argumentumok;
        if (*u != '\0') {
            // The flag goes in first and the program's name in front of it afterwards, which gives
            // racszamolo, -u, then the row's own arguments. The other way round, -u would take the
            // place of the program's name.
            a.insert(a.begin(), u);
        }
        a.insert(a.begin(), "racszamolo");
        const Kimenetek f = teszt::benneFuttat(a, e.bemenet);
        EXPECT_EQ(f.ki, e.ki);
        EXPECT_EQ(f.hiba, e.hiba);
        EXPECT_EQ(f.kilepes, e.allapot);
    }
}

const ProgramEset kProgramEsetek[] = {
    {"StepsOfLastOnly", {"-s", "1/2 + 1/2; 1/3"}, "",
     "  (1/1) / (3/1) = (1*1)/(1*3) = 1/3, lnko 1: (1/3)\n(1/3)\n", "", 0},
    {"QuietFailureOnlyMessage", {"-s", "1/0; 2"}, "", "", "racszamolo: division by zero\n", 1},
    {"LastFailureWithSteps", {"-s", "2; 1/0"}, "", "  (1/1) / (0/1): division by zero\n",
     "racszamolo: division by zero\n", 1},
    {"QuietDecimal", {"-d", "1/3; 1/4"}, "", "(1/4) = 0.25\n", "", 0},
    {"AllQuietDecimal", {"-d", "-s", "1/3;"}, "", "", "", 0},
    {"Lines", {}, "x = 1/2; y = x * x;\ny\nquit;\n1; exit\nexit\n2\n", "(1/4)\n",
     "racszamolo: line 3, column 1: unknown name 'quit'\nracszamolo: line 4, column 4: unknown name 'exit'\n", 1},
    {"Normal", {"-n", "x = 3/2; x + 1"}, "", "5/2\n", "", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, CsendesProgram, ::testing::ValuesIn(kProgramEsetek), teszt::nevSzerint);

}  // namespace
