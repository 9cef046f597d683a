/*
 * Checks the calculator's language by feeding lines to a parser and comparing the text of the
 * value or message that comes back. The rows of the Sor tables run through two tests, which vary
 * the size of the pieces, the parser (32-bit or unbounded) and the line read before. Other tests
 * keep one parser for many lines: Resz takes the pieces, Zar ends the line and returns its
 * outcome, and names and ans stay in the parser for the next line. The last groups attach an
 * observer and push nesting and line length to their limits.
 */
#include "Elemzo.h"
#include "ElemzoSegito.h"
#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using std::int32_t;

using teszt::beolvas;
using teszt::darabokban;
using teszt::egeszben;
using teszt::szoveg;

// One row: the test's name, the line and the outcome in 32 bits. The line is a view with its own
// length because a line may hold a zero byte, as the three-byte "1+\0" does. Neither the line nor
// the expected text is owned, so both must point at literals or at strings that live as long as
// the tests.
struct Eset {
    const char* nev;
    std::string_view sor;
    const char* vart;
};

// Cases are listed and printed by their names.
using teszt::operator<<;

// Rows of each table instantiated for this class go through both of its test bodies, so a new row
// is also tried after lines that are not UTF-8 and with the unbounded parser.
class Sor : public ::testing::TestWithParam<Eset> {};

// Whether a message names the 32-bit limit: -u gives another outcome.
bool harmincketBites(std::string_view s)
{
    // The phrase is common to the messages for a literal, for too many decimals and for a result,
    // so one search covers all three. Changing the wording of one of them would send its rows into
    // the branch that expects the same text under -u.
    return s.find("32 bits") != std::string_view::npos;
}

// Each line gives the same with -u unless its outcome names the 32-bit
// limit, which -u never does.
TEST_P(Sor, GivesItsResultOrMessageHoweverItIsFed)
{
    const Eset& e = GetParam();
    EXPECT_EQ(egeszben(e.sor), e.vart);
    // Pieces of one, two and three bytes put a boundary at varying places inside numbers, names
    // and characters of several bytes, so state that must be carried from one Resz to the next is
    // exercised.
    EXPECT_EQ(darabokban(e.sor, 1), e.vart);
    EXPECT_EQ(darabokban(e.sor, 2), e.vart);
    EXPECT_EQ(darabokban(e.sor, 3), e.vart);
    const std::string u = egeszben<NagyElemzo>(e.sor);
    EXPECT_EQ(darabokban<NagyElemzo>(e.sor, 1), u);
    // For these rows the table has no expected text under -u, so it is checked only that the limit
    // is not named; the exact unbounded outcomes are in the KorlatlanSor rows. For example 2^31
    // names the limit here and is (2147483648/1) there.
    if (harmincketBites(e.vart)) {
        EXPECT_FALSE(harmincketBites(u)) << u;
    } else {
        EXPECT_EQ(u, e.vart);
    }
}

// Lines that are not UTF-8, each failing with a message that quotes bytes:
// every kind of invalid bytes, in code, and in a comment after a character
// that fails (only then is a comment checked).
constexpr std::string_view kNemUtf8Sorok[] = {
    "\xff",
    "1 + \xa9 + 2",               // a stray continuation byte
    "1 + \xe2\x88 + 2",           // a sequence cut short
    "1 + \xe2\x88",               // by the line's end
    "1 + \xc0\xaf + 2",           // overlong forms
    "1 + \xe0\x80\xaf + 2",
    "1 + \xed\xa0\x80 + 2",       // a surrogate
    "1 + \xf4\x90\x80\x80 + 2",   // past U+10FFFF
    "\xc2\xa7 # \xa9",
    "\xc2\xa7 # \xe2\x88 x",
    "\xc2\xa7 # \xe2\x88",
    "\xc2\xa7 # \xc0\xaf",
    "\xc2\xa7 # \xed\xa0\x80",
    "\xc2\xa7 # \xf4\x90\x80\x80",
    "\xc3\xb7 1 # \xff",          // after a Unicode operator that fails
};

// Whether a line is UTF-8 is its own: after each line above, fed in the
// same pieces, every line gives what it gives alone.
TEST_P(Sor, GivesTheSameAfterALineThatIsNotUtf8)
{
    const Eset& e = GetParam();
    // What the row gives alone under -u, taken from a parser that has read nothing else. It is
    // computed rather than read from the table because rows about the 32-bit limit have another
    // outcome there.
    const std::string u = egeszben<NagyElemzo>(e.sor);
    for (const std::string_view elotte : kNemUtf8Sorok) {
        SCOPED_TRACE("after " + ::testing::PrintToString(elotte));
        for (std::size_t lepes = 0; lepes <= 3; ++lepes) {
            // A new parser for each pair of line and piece size, so the line that is not UTF-8 is
            // the only thing it has read before the row. That line fails and so leaves no name and
            // no ans behind; rows such as "ans" must still give an unknown name.
            Elemzo el;
            // A quoted '\x.. shows that the first line really was taken as not UTF-8. Without this
            // check the test could pass while the first line left nothing to carry over.
            EXPECT_NE(beolvas(el, elotte, lepes).find("'\\x"), std::string::npos);
            EXPECT_EQ(beolvas(el, e.sor, lepes), e.vart) << "in pieces of " << lepes;
        }
        NagyElemzo n;
        // The outcome of the first line is not compared here; the line is read for its effect on
        // the next one alone, in pieces of one byte, where the most state passes between calls.
        beolvas(n, elotte, 1);
        EXPECT_EQ(beolvas(n, e.sor, 1), u);
    }
}

// -u: the lines whose 32-bit outcome names the limit, and numbers of any
// size up to the cap.
struct KorlatlanEset {
    // Like Eset, but the row owns its strings. Many rows are put together at run time from the
    // 20000-digit constants, and a view of such a temporary would dangle once the row was built.
    const char* nev;
    std::string sor;
    std::string vart;
};

// Apart from Sor because these rows state what the unbounded parser gives, and many of them would
// end in the limit's message in 32 bits.
class KorlatlanSor : public ::testing::TestWithParam<KorlatlanEset> {};

TEST_P(KorlatlanSor, GivesItsResultOrMessageHoweverItIsFed)
{
    const KorlatlanEset& e = GetParam();
    EXPECT_EQ(egeszben<NagyElemzo>(e.sor), e.vart);
    EXPECT_EQ(darabokban<NagyElemzo>(e.sor, 1), e.vart);
    EXPECT_EQ(darabokban<NagyElemzo>(e.sor, 3), e.vart);
}

// The largest number with 20000 digits, which is the cap itself: as a literal it must be accepted,
// while its square must not.
const std::string kSokJegy(20000, '9');
// The smallest number past the cap: a 1 and 20000 zeros are 20001 digits.
const std::string kTulSokJegy = "1" + std::string(20000, '0');

// The cap applies to numerator and denominator alike. "0." with 19999 decimals has the denominator
// 10^19999, which is 20000 digits and fits; one decimal more makes 20001. Likewise 10^19999 can be
// computed and 10^20000 cannot. Leading zeros are not counted. A literal past the cap is a problem
// with a column, so it is reported even after 1/0, at column 7 of "1/0 + 1000...". approx(2^70 +
// 1/3, 2) picks 2^70 + 1/2, which is 1/6 away, over 2^70, which is 1/3 away.
INSTANTIATE_TEST_SUITE_P(Korlatlan, KorlatlanSor, ::testing::Values(
    KorlatlanEset{"ProductPast32Bits", "65536*65536", "(4294967296/1)"},
    KorlatlanEset{"PowerPast32Bits", "2^31", "(2147483648/1)"},
    KorlatlanEset{"HalfToThe31", "(1/2)^31", "(1/2147483648)"},
    KorlatlanEset{"ZeroKeepsRawDenominator", "1/3 - 1/3", "(0/9)"},
    KorlatlanEset{"RawSignsKept", "1/2 - 1/-2", "(-1/-1)"},
    KorlatlanEset{"LargeLiteral", "3000000000", "(3000000000/1)"},
    KorlatlanEset{"LargeNegativeLiteral", "-99999999999999999999", "(-99999999999999999999/1)"},
    KorlatlanEset{"LeadingZerosDoNotCount", ("0000" + kSokJegy), "(" + kSokJegy + "/1)"},
    KorlatlanEset{"TenDecimals", "0.1234567891", "(1234567891/10000000000)"},
    KorlatlanEset{"DecimalWithLongParts", "12345678901.1234567890", "(12345678901123456789/1000000000)"},
    KorlatlanEset{"NegatedSmallest", "-(-2147483648)", "(2147483648/1)"},
    KorlatlanEset{"SmallestOverMinusOne", "-2147483648/-1", "(-2147483648/-1)"},
    KorlatlanEset{"NegativeExponent", "(2/3)^-40", "(12157665459056928801/1099511627776)"},
    KorlatlanEset{"ExponentPast32Bits", "1^4294967296", "(1/1)"},
    KorlatlanEset{"MinusOneToALargeExponent", "(-1)^(99999999999999999999)", "(-1/1)"},
    KorlatlanEset{"ZeroToANegativePower", "0^-1", "line 1: division by zero"},
    KorlatlanEset{"FloorPast32Bits", "floor(-2147483648/-1)", "(2147483648/1)"},
    KorlatlanEset{"AbsPast32Bits", "abs(-2147483648)", "(2147483648/1)"},
    KorlatlanEset{"NormPast32Bits", "norm(1/-2147483648)", "(-1/2147483648)"},
    KorlatlanEset{"RoundLarge", "round(-99999999999999999999/2)", "(-50000000000000000000/1)"},
    KorlatlanEset{"ApproxLargeBound", "approx(1/3, 99999999999999999999)", "(1/3)"},
    KorlatlanEset{"ApproxLargeValue", "approx(2^70 + 1/3, 2)", "(2361183241434822606849/2)"},
    KorlatlanEset{"DenOfAZero", "den(1/3 - 1/3)", "(9/1)"},
    KorlatlanEset{"LiteralAtTheCap", kSokJegy, "(" + kSokJegy + "/1)"},
    KorlatlanEset{"LiteralPastTheCap", kTulSokJegy, "line 1, column 1: number has more than 20000 digits"},
    KorlatlanEset{"DecimalsAtTheCap", "0." + std::string(19998, '0') + "1", "(1/1" + std::string(19999, '0') + ")"},
    KorlatlanEset{"DecimalsPastTheCap", ("2 + 0." + std::string(20000, '0')),
         "line 1, column 5: number has more than 20000 digits"},
    KorlatlanEset{"LiteralPastTheCapAfterAFailure", ("1/0 + " + kTulSokJegy),
         "line 1, column 7: number has more than 20000 digits"},
    KorlatlanEset{"PowerPastTheCap", "2^100000", "line 1: result has more than 20000 digits"},
    KorlatlanEset{"HugePowerOfTwo", "2^99999999999999999999", "line 1: result has more than 20000 digits"},
    KorlatlanEset{"ProductPastTheCap", (kSokJegy + " * " + kSokJegy),
         "line 1: result has more than 20000 digits"},
    KorlatlanEset{"TenToThe19999", "10^19999 - 10^19999 + 1", "(1/1)"},
    KorlatlanEset{"TenToThe20000", "10^20000", "line 1: result has more than 20000 digits"}),
    teszt::nevSzerint);

// ------------------------------------------------------------------ results

INSTANTIATE_TEST_SUITE_P(Eredmenyek, Sor, ::testing::Values(
    Eset{"Literal", "7", "(7/1)"},
    Eset{"Sum", "1/3 + 3/6", "(5/6)"},
    Eset{"NoSpaces", "1/3+3/6", "(5/6)"},
    Eset{"ZeroKeepsRawDenominator", "1/3 - 1/3", "(0/9)"},
    Eset{"Reduced", "6/4", "(3/2)"},
    Eset{"NegativeDenominatorKept", "1/-2", "(1/-2)"},
    Eset{"ProductBeforeSum", "2+3*4", "(14/1)"},
    Eset{"QuotientBeforeDifference", "10-6/2", "(7/1)"},
    Eset{"DifferenceGroupsLeft", "1-2-3", "(-4/1)"},
    Eset{"QuotientGroupsLeft", "8/2/2", "(2/1)"},
    Eset{"MixedRanks", "2*3+4*5-6/3", "(24/1)"},
    Eset{"Parentheses", "(1+2)*(3-5)", "(-6/1)"},
    Eset{"ParenthesesOnTheRight", "8/(2/2)", "(8/1)"},
    Eset{"NestedParentheses", "((((1))))", "(1/1)"},
    Eset{"UnaryMinusIsNegation", "-(3/6)", "(-1/2)"},
    Eset{"NegationKeepsDenominatorSign", "-(1/-2)", "(-1/-2)"},
    Eset{"UnaryPlusKeepsTheValue", "+(1/-2)", "(1/-2)"},
    Eset{"UnaryPlusKeepsAZero", "+(1/3 - 1/3)", "(0/9)"},
    Eset{"NegatedZero", "-(1/3 - 1/3)", "(0/9)"},
    Eset{"UnaryChain", "--1", "(1/1)"},
    Eset{"SignChain", "-+-+1", "(1/1)"},
    Eset{"UnaryBindsTightest", "-2*3", "(-6/1)"},
    Eset{"UnaryAfterOperator", "2*-3", "(-6/1)"},
    Eset{"UnaryOnParentheses", "2 - -(1+1)", "(4/1)"},
    Eset{"BinaryMinusBeforeNegativeLiteral", "1--1", "(2/1)"},
    Eset{"NegativeZeroLiteral", "-0/5", "(0/5)"},
    Eset{"SmallestLiteral", "-2147483648", "(-2147483648/1)"},
    Eset{"LargestLiteral", "2147483647", "(2147483647/1)"},
    Eset{"LeadingZeros", "0000000000002147483647", "(2147483647/1)"},
    Eset{"NegativeLiteralMinusOne", "-2147483648 - -1", "(-2147483647/1)"},
    Eset{"AllSeparators", " \t1\v+\f2\r", "(3/1)"},
    Eset{"TrailingComment", "1+2 # three", "(3/1)"},
    Eset{"CommentRightAfterOperand", "(1)#", "(1/1)"},
    Eset{"Blank", "", ""},
    Eset{"OnlySpaces", " \t \r", ""},
    Eset{"OnlyComment", "  # note (", ""}),
    teszt::nevSzerint);

// ------------------------------------------------------------ beyond ASCII
// Written as UTF-8 bytes, so that a piece boundary can fall inside a
// character. A character is one column; a stray byte is one column too.

INSTANTIATE_TEST_SUITE_P(Unicode, Sor, ::testing::Values(
    Eset{"MinusSign", "\xe2\x88\x92" "3 + 5", "(2/1)"},
    Eset{"TimesSign", "6 \xc3\x97 7", "(42/1)"},
    Eset{"DivisionSign", "1 \xc3\xb7 4", "(1/4)"},
    Eset{"MinusSignBinary", "5 \xe2\x88\x92 7", "(-2/1)"},
    Eset{"MinusSignStartsLiteral", "\xe2\x88\x92" "2147483648", "(-2147483648/1)"},
    Eset{"MinusSignApartIsUnary", "\xe2\x88\x92 2147483648", "line 1, column 3: number does not fit in 32 bits"},
    Eset{"MinusSignsInARow", "\xe2\x88\x92\xe2\x88\x92" "1 \xc3\x97 \xe2\x88\x92" "2", "(-2/1)"},
    Eset{"ColumnsCountCharacters", "\xe2\x88\x92 \xe2\x88\x92 1 +", "line 1, column 8: unexpected end of line"},
    Eset{"ColumnAfterTwoByteCharacters", "(1 \xc3\xb7 2))", "line 1, column 8: unexpected ')'"},
    Eset{"OperatorQuotedAsTyped", "6 \xc3\x97 \xc3\x97 7", "line 1, column 5: unexpected '\xc3\x97'"},
    Eset{"OperatorFirstQuotedAsTyped", "\xc3\xb7" "2", "line 1, column 1: unexpected '\xc3\xb7'"},
    Eset{"OperatorAtEnd", "6 \xc3\x97", "line 1, column 4: unexpected end of line"},
    Eset{"OperatorInInvalidLine", "\xc3\x97 2 \xff", "line 1, column 1: unexpected '\\xc3'"},
    Eset{"Letter", "1 + \xc3\xa9 + 2", "line 1, column 5: unexpected '\xc3\xa9'"},
    Eset{"LetterAfterMultiByte", "\xe2\x88\x92" "1 \xc3\xa9", "line 1, column 4: unexpected '\xc3\xa9'"},
    Eset{"SectionSign", "1\xc2\xa7", "line 1, column 2: unexpected '\xc2\xa7'"},
    Eset{"FourBytes", "1 + \xf0\x9f\x98\x80", "line 1, column 5: unexpected '\xf0\x9f\x98\x80'"},
    Eset{"NoBreakSpace", "1 +\xc2\xa0" "2", "line 1, column 4: unexpected '\xc2\xa0'"},
    Eset{"AfterAssignment", "x = \xc3\xa9", "line 1, column 5: unexpected '\xc3\xa9'"},
    Eset{"NameBeforeItWins", "y \xc3\xa9", "line 1, column 1: unknown name 'y'"},
    Eset{"InComment", "1 + 2 # \xc3\xa9 \xff", "(3/1)"},
    Eset{"C1Control", "\xc2\x85", "line 1, column 1: unexpected '\\u0085'"},
    Eset{"C1Last", "1 \xc2\x9f", "line 1, column 3: unexpected '\\u009f'"},
    Eset{"RightToLeftOverride", "1 + \xe2\x80\xae" "2", "line 1, column 5: unexpected '\\u202e'"},
    Eset{"LeftToRightMark", "\xe2\x80\x8e", "line 1, column 1: unexpected '\\u200e'"},
    Eset{"RightToLeftMark", "\xe2\x80\x8f", "line 1, column 1: unexpected '\\u200f'"},
    Eset{"LeftToRightEmbedding", "\xe2\x80\xaa", "line 1, column 1: unexpected '\\u202a'"},
    Eset{"FirstStrongIsolate", "\xe2\x81\xa8", "line 1, column 1: unexpected '\\u2068'"},
    Eset{"PopDirectionalIsolate", "\xe2\x81\xa9", "line 1, column 1: unexpected '\\u2069'"},
    Eset{"ArabicLetterMark", "1 \xd8\x9c", "line 1, column 3: unexpected '\\u061c'"},
    Eset{"NextToArabicLetterMark", "\xd8\x9b", "line 1, column 1: unexpected '\xd8\x9b'"},
    Eset{"LineSeparator", "\xe2\x80\xa8", "line 1, column 1: unexpected '\\u2028'"},
    Eset{"ParagraphSeparator", "\xe2\x80\xa9", "line 1, column 1: unexpected '\\u2029'"},
    Eset{"ByteOrderMark", "\xef\xbb\xbf" "1", "line 1, column 1: unexpected '\\ufeff'"},
    Eset{"NextToBidiRange", "\xe2\x80\xaf", "line 1, column 1: unexpected '\xe2\x80\xaf'"},
    Eset{"LetterInInvalidLine", "1 + \xc3\xa9 + \xff", "line 1, column 5: unexpected '\\xc3'"},
    Eset{"InvalidInLaterComment", "\xc3\xa9 # \xff", "line 1, column 1: unexpected '\\xc3'"},
    Eset{"InvalidAtTheEnd", "\xc3\xa9\xe2\x88", "line 1, column 1: unexpected '\\xc3'"},
    Eset{"ControlInInvalidLine", "\xe2\x80\xae\xc3", "line 1, column 1: unexpected '\\xe2'"},
    Eset{"LoneLeadByte", "1 + \xc3 + 2", "line 1, column 5: unexpected '\\xc3'"},
    Eset{"LoneContinuationByte", "1 \xa9", "line 1, column 3: unexpected '\\xa9'"},
    Eset{"CutAtTheEnd", "1 + \xe2\x88", "line 1, column 5: unexpected '\\xe2'"},
    Eset{"CutBeforeASpace", "2 \xe2\x88 2", "line 1, column 3: unexpected '\\xe2'"},
    Eset{"Overlong", "\xc0\xaf", "line 1, column 1: unexpected '\\xc0'"},
    Eset{"OverlongThreeBytes", "\xe0\x80\xaf", "line 1, column 1: unexpected '\\xe0'"},
    Eset{"Surrogate", "\xed\xa0\x80", "line 1, column 1: unexpected '\\xed'"},
    Eset{"PastTheLastCodePoint", "\xf4\x90\x80\x80", "line 1, column 1: unexpected '\\xf4'"},
    Eset{"LastCodePoint", "\xf4\x8f\xbf\xbf", "line 1, column 1: unexpected '\xf4\x8f\xbf\xbf'"},
    Eset{"OperatorAfterStrayByteLine", "1 \xc3\x97 2 # \xff", "(2/1)"}),
    teszt::nevSzerint);

// ----------------------------------------------------------------- messages

INSTANTIATE_TEST_SUITE_P(Hibak, Sor, ::testing::Values(
    Eset{"UnexpectedByte", "1 + $", "line 1, column 5: unexpected '$'"},
    Eset{"UnexpectedNul", std::string_view("1+\0", 3), "line 1, column 3: unexpected '\\x00'"},
    Eset{"UnexpectedHighByte", "\xff", "line 1, column 1: unexpected '\\xff'"},
    Eset{"UnexpectedDel", "\x7f", "line 1, column 1: unexpected '\\x7f'"},
    Eset{"UnexpectedNewlineByte", "1\n", "line 1, column 2: unexpected '\\x0a'"},
    Eset{"UnexpectedQuote", "'", "line 1, column 1: unexpected '''"},
    Eset{"UnexpectedTilde", "1~", "line 1, column 2: unexpected '~'"},
    Eset{"OperatorFirst", "*2", "line 1, column 1: unexpected '*'"},
    Eset{"TwoOperators", "1 * / 2", "line 1, column 5: unexpected '/'"},
    Eset{"EmptyParentheses", "()", "line 1, column 2: unexpected ')'"},
    Eset{"UnmatchedClose", "1+2)", "line 1, column 4: unexpected ')'"},
    Eset{"OperandAfterOperand", "1 99999999999", "line 1, column 3: unexpected '9'"},
    Eset{"ParenthesisAfterOperand", "2(3)", "line 1, column 2: unexpected '('"},
    Eset{"EndAfterOperator", "1 +", "line 1, column 4: unexpected end of line"},
    Eset{"EndAfterSign", "-", "line 1, column 2: unexpected end of line"},
    Eset{"EndCountsTheCarriageReturn", "1 +\r", "line 1, column 5: unexpected end of line"},
    Eset{"EndWithOpenParenthesis", "(1+2", "line 1, column 5: unexpected end of line"},
    Eset{"EndAtComment", "(1+2 # x", "line 1, column 6: unexpected end of line"},
    Eset{"EndAtCommentAfterSign", "-# x", "line 1, column 2: unexpected end of line"},
    Eset{"NumberTooLarge", "1 + 2147483648", "line 1, column 5: number does not fit in 32 bits"},
    Eset{"NegativeNumberTooLarge", "1 + -2147483649", "line 1, column 5: number does not fit in 32 bits"},
    Eset{"NumberAfterSpacedSign", "- 2147483648", "line 1, column 3: number does not fit in 32 bits"},
    Eset{"NumberAfterBinaryMinus", "2147483647 -2147483648", "line 1, column 13: number does not fit in 32 bits"},
    Eset{"HugeNumber", "99999999999999999999999999", "line 1, column 1: number does not fit in 32 bits"},
    Eset{"NumberAtEndOfLine", "(4294967296", "line 1, column 2: number does not fit in 32 bits"},
    Eset{"LeftmostSyntaxErrorWins", "1 + ) + a", "line 1, column 5: unexpected ')'"},
    Eset{"NumberBeforeUnexpected", "99999999999 a", "line 1, column 1: number does not fit in 32 bits"},
    Eset{"DivisionByZero", "1/0", "line 1: division by zero"},
    Eset{"DivisionByComputedZero", "1/(2-2)", "line 1: division by zero"},
    Eset{"DivisionOfZeroIsFine", "0/5", "(0/5)"},
    Eset{"NegationOverflows", "-(-2147483648)", "line 1: result does not fit in 32 bits"},
    Eset{"SumOverflows", "2147483647 + 1", "line 1: result does not fit in 32 bits"},
    Eset{"SyntaxErrorAfterDivisionByZero", "1/0 + )", "line 1, column 7: unexpected ')'"},
    Eset{"SyntaxErrorBeforeDivisionByZero", "a + 1/0", "line 1, column 1: unknown name 'a'"},
    Eset{"EndAfterDivisionByZero", "1/0 +", "line 1, column 6: unexpected end of line"},
    Eset{"BigNumberAfterOverflow", "2147483647*2 + 4294967296", "line 1, column 16: number does not fit in 32 bits"},
    Eset{"DivisionByZeroFirst", "1/0 + 2147483647*2", "line 1: division by zero"},
    Eset{"OverflowFirst", "2147483647*2 + 1/0", "line 1: result does not fit in 32 bits"},
    Eset{"InnerDivisionByZeroFirst", "1/(1/0) * (2147483647+1)", "line 1: division by zero"},
    Eset{"LeftBeforeRight", "(2147483647+1) / (1-1)", "line 1: result does not fit in 32 bits"},
    Eset{"ProductBeforeLaterDivision", "1 - 2147483647*2/0", "line 1: result does not fit in 32 bits"}),
    teszt::nevSzerint);

TEST(Uzenet, LeavesTheLineOutForArguments)
{
    // The outcome is filled in by hand, so the wording is tested without a parser. The column and
    // the byte stay set while the kind changes, and each message must pick out just the parts that
    // belong to its kind.
    Eredmeny e;
    e.fajta = Eredmeny::Varatlan;
    e.oszlop = 12;
    e.bajt = 'x';
    // Line number 0 stands for text that came as an argument, and the "line N" part is then left
    // out. The next check uses the largest 64-bit unsigned value, so the number must be printed in
    // full width and as unsigned.
    EXPECT_EQ(uzenet(e, 0), "column 12: unexpected 'x'");
    EXPECT_EQ(uzenet(e, 18446744073709551615u), "line 18446744073709551615, column 12: unexpected 'x'");
    e.fajta = Eredmeny::VaratlanVeg;
    EXPECT_EQ(uzenet(e, 0), "column 12: unexpected end of line");
    e.fajta = Eredmeny::NagySzam;
    EXPECT_EQ(uzenet(e, 0), "column 12: number does not fit in 32 bits");
    e.fajta = Eredmeny::TulMely;
    EXPECT_EQ(uzenet(e, 0), "column 12: too deeply nested");
    e.fajta = Eredmeny::SokTizedes;
    EXPECT_EQ(uzenet(e, 0), "column 12: more than 9 decimals do not fit in 32 bits");
    // From here the kinds are failures of evaluation. The column is still 12, but these messages
    // have no column, and with line number 0 nothing is left in front of the text.
    e.fajta = Eredmeny::NullaOsztas;
    EXPECT_EQ(uzenet(e, 0), "division by zero");
    e.fajta = Eredmeny::NagyEredmeny;
    EXPECT_EQ(uzenet(e, 0), "result does not fit in 32 bits");
}

// One parser, many lines: nothing of a line, failed or not, reaches the next.
TEST(Elemzo, StartsEachLineAfresh)
{
    Elemzo e;
    // The rows alternate between lines that end in the middle of something and lines that are
    // complete. If the three open parentheses of the first row or its pending '+' survived, the
    // plain 2 after it would not give (2/1); if the failure of "1/0 * (" survived, "3 # (" would
    // not give (3/1).
    const char* const sorok[][2] = {
        {"(((1 + ", "line 1, column 8: unexpected end of line"},
        {"2", "(2/1)"},
        {"1/0 * (", "line 1, column 8: unexpected end of line"},
        {"3 # (", "(3/1)"},
        {"-", "line 1, column 2: unexpected end of line"},
        {"4 )", "line 1, column 3: unexpected ')'"},
        {"5", "(5/1)"},
        {"99999999999", "line 1, column 1: number does not fit in 32 bits"},
        {"", ""},
        {"1/0", "line 1: division by zero"},
        {"6", "(6/1)"},
    };
    for (const auto& s : sorok) {
        SCOPED_TRACE(s[0]);
        // Zar must leave the parser as if no line had begun, after a failure as well as after a
        // value. The check stands before Resz, so it also covers the newly made parser on the
        // first round.
        EXPECT_FALSE(e.Kezdett());
        e.Resz(s[0]);
        EXPECT_EQ(szoveg(e.Zar()), s[1]);
    }
}

// ------------------------------------------- names, powers and decimals

std::string hosszuNev(std::size_t n)
{
    // The name consists of letters only, so its length is the one thing that can make it
    // unacceptable.
    return std::string(n, 'a');
}

// The table's lines and messages with long names, which must outlive it.
const std::string kNev64 = hosszuNev(64);
// One letter past the limit of 64. These constants are built from each other in the order they
// stand in, so a constant must stay below the ones it uses; initialised earlier, it would read a
// string that does not exist yet.
const std::string kNev65 = hosszuNev(65);
// A name of exactly 64 letters passes the length check, so the message is about an unknown name
// and quotes the name whole.
const std::string kHatarNevSor = "1 + " + kNev64;
const std::string kHatarNevUzenet = "line 1, column 5: unknown name '" + kNev64 + "'";
// The '$' after the long name is a problem of its own, further right. The row expects the name's
// column, 5, which shows that the leftmost problem is the one reported.
const std::string kHosszuNevSor = "1 + " + kNev65 + " + $";
const std::string kHosszuCelSor = kNev65 + " = 1";
// After an operand no name may follow at all, so the expected message is about an unexpected 'a'
// at column 3 and not about the length.
const std::string kHosszuNevOperandusUtan = "1 " + kNev65;

// Powers group to the right, so 2^3^2 is 2^9 = 512, and a sign binds tighter than '^', so -2^2 and
// "- 2^2" are both 4 while -(2^2) is -4. In 2^-3^2 the exponent is (-3)^2 = 9. A decimal is its
// digits over a power of ten, reduced unless it is zero: -214748364.8 is -2147483648/10 and
// becomes -1073741824/5, while 0.0 stays 0/10. The digits before that reduction must fit in 32
// bits.
INSTANTIATE_TEST_SUITE_P(Nyelv, Sor, ::testing::Values(
    Eset{"AssignmentPrintsTheValue", "x = 1/3", "(1/3)"},
    Eset{"AssignmentWithoutSpaces", "x=1/3", "(1/3)"},
    Eset{"AssignmentAfterSpaces", " \t_t9\t= 2 # two", "(2/1)"},
    Eset{"AnsCanBeAssigned", "ans = 5", "(5/1)"},
    Eset{"PowerOfTwo", "2^10", "(1024/1)"},
    Eset{"PowerGroupsRight", "2^3^2", "(512/1)"},
    Eset{"PowerBeforeProduct", "2*3^2", "(18/1)"},
    Eset{"PowerBeforeQuotient", "12/2^2", "(3/1)"},
    Eset{"PowerOfParentheses", "(1+1)^3", "(8/1)"},
    Eset{"SpacedPower", "2 ^ 3", "(8/1)"},
    Eset{"NegativeLiteralIsTheBase", "-2^2", "(4/1)"},
    Eset{"UnaryMinusBindsTighter", "- 2^2", "(4/1)"},
    Eset{"NegatedPower", "-(2^2)", "(-4/1)"},
    Eset{"NegativeExponent", "2^-1", "(1/2)"},
    Eset{"NegatedExponent", "2^-(1+1)", "(1/4)"},
    Eset{"SignedExponentOfAPower", "2^-3^2", "(512/1)"},
    Eset{"FractionToNegativePower", "(2/3)^-2", "(9/4)"},
    Eset{"PowerZero", "(3/6)^0", "(1/1)"},
    Eset{"PowerOneKeepsTheForm", "(1/3 - 1/3)^1", "(0/9)"},
    Eset{"ZeroKeepsItsDenominator", "(1/3 - 1/3)^2", "(0/81)"},
    Eset{"OddPowerKeepsSigns", "(1/-2)^3", "(1/-8)"},
    Eset{"EvenPowerDropsSigns", "(-1/-2)^2", "(1/4)"},
    Eset{"ExponentZeroOverNine", "2^(0/9)", "(1/1)"},
    Eset{"ExponentSixThirds", "2^(6/3)", "(4/1)"},
    Eset{"MinusTwoToThe31Fits", "(-2)^31", "(-2147483648/1)"},
    Eset{"OneToTheLargestPower", "1^2147483647", "(1/1)"},
    Eset{"MinusOneToTheSmallestPower", "(-1)^-2147483648", "(1/1)"},
    Eset{"DecimalQuarter", "0.25", "(1/4)"},
    Eset{"DecimalNegativeHalf", "-0.5", "(-1/2)"},
    Eset{"DecimalTrailingZero", "1.50", "(3/2)"},
    Eset{"DecimalPointLast", "5.", "(5/1)"},
    Eset{"DecimalSum", "0.1 + 0.2", "(3/10)"},
    Eset{"DecimalZeroKeepsItsPower", "0.0", "(0/10)"},
    Eset{"DecimalNegativeZero", "-0.00", "(0/100)"},
    Eset{"DecimalNineDigitsAfterPoint", "0.000000001", "(1/1000000000)"},
    Eset{"DecimalLargest", "2147483.647", "(2147483647/1000)"},
    Eset{"DecimalSmallest", "-214748364.8", "(-1073741824/5)"},
    Eset{"DecimalLeadingZeros", "000000000000.5", "(1/2)"},
    Eset{"DecimalAfterBinaryMinus", "1-0.5", "(1/2)"},
    Eset{"PointFirst", ".5", "(1/2)"},
    Eset{"PointFirstNegative", "-.25", "(-1/4)"},
    Eset{"PointFirstKeepsItsPower", ".0", "(0/10)"},
    Eset{"PointFirstNineDigits", ".000000001", "(1/1000000000)"},
    Eset{"PointFirstAfterOperator", "1-.5", "(1/2)"},
    Eset{"PointFirstAfterSpacedMinus", "- .5", "(-1/2)"},
    Eset{"PointFirstAfterParenthesis", "(.5)", "(1/2)"},
    Eset{"PointFirstExponent", "4^.0", "(1/1)"},
    Eset{"PointFirstAssigned", "x=.5", "(1/2)"},
    Eset{"DecimalBase", "1.5^2", "(9/4)"},
    Eset{"DecimalIntegerExponent", "2^2.0", "(4/1)"},
    Eset{"QuitIsNoValue", "quit # only", ""}),
    teszt::nevSzerint);

// Problems with a column win over failures of evaluation, wherever they stand: "1/0 + y" reports
// y. Among failures of evaluation the first in order of evaluation wins. (0/9)^-9 needs 9^9 =
// 387420489, which fits, and so reports the division by zero; for -10 the power 3486784401 does
// not fit and that is reported instead. An exponent of 2^31, written -2147483648/-1, works for
// bases whose parts stay 0, 1 or -1. Too many decimals are reported before digits that are too
// large.
INSTANTIATE_TEST_SUITE_P(NyelvHibak, Sor, ::testing::Values(
    Eset{"UnknownName", "y", "line 1, column 1: unknown name 'y'"},
    Eset{"UnknownNameAsWritten", "1 + Rate_2", "line 1, column 5: unknown name 'Rate_2'"},
    Eset{"AnsBeforeAnyValue", "ans", "line 1, column 1: unknown name 'ans'"},
    Eset{"AssignedNameUsedOnItsOwnLine", "x = x", "line 1, column 5: unknown name 'x'"},
    Eset{"UnknownNameBeatsDivisionByZero", "1/0 + y", "line 1, column 7: unknown name 'y'"},
    Eset{"UnknownNameBeatsLaterByte", "y + 1 $", "line 1, column 1: unknown name 'y'"},
    Eset{"FirstNameBeatsLaterByte", "y $", "line 1, column 1: unknown name 'y'"},
    Eset{"ByteBeatsLaterUnknownName", "$ + y", "line 1, column 1: unexpected '$'"},
    Eset{"NegatedUnknownName", "-y", "line 1, column 2: unknown name 'y'"},
    Eset{"QuitInAnExpression", "quit + 1", "line 1, column 1: unknown name 'quit'"},
    Eset{"QuitAssigned", "quit = 1", "line 1, column 1: unknown name 'quit'"},
    Eset{"ExitAssigned", "  exit=1", "line 1, column 3: unknown name 'exit'"},
    Eset{"QuitTwice", "quit quit", "line 1, column 1: unknown name 'quit'"},
    Eset{"QuitInParentheses", "(quit)", "line 1, column 2: unknown name 'quit'"},
    Eset{"QuitIsCaseSensitive", "Quit", "line 1, column 1: unknown name 'Quit'"},
    Eset{"QuitAfterOperand", "1 quit", "line 1, column 3: unexpected 'q'"},
    Eset{"NameAfterLiteral", "2x", "line 1, column 2: unexpected 'x'"},
    Eset{"NameAfterDecimal", "5.x", "line 1, column 3: unexpected 'x'"},
    Eset{"EqualsNotFirst", "1 = 2", "line 1, column 3: unexpected '='"},
    Eset{"EqualsAlone", "= 1", "line 1, column 1: unexpected '='"},
    Eset{"SecondEquals", "x = 2 = 1", "line 1, column 7: unexpected '='"},
    Eset{"DoubleEquals", "x == 1", "line 1, column 4: unexpected '='"},
    Eset{"NegatedTarget", "-x = 1", "line 1, column 2: unknown name 'x'"},
    Eset{"AssignmentWithoutValue", "x =", "line 1, column 4: unexpected end of line"},
    Eset{"AssignmentOfAComment", "x = # c", "line 1, column 5: unexpected end of line"},
    Eset{"NameAtTheLimit", kHatarNevSor, kHatarNevUzenet.c_str()},
    Eset{"NameTooLong", kHosszuNevSor, "line 1, column 5: name is too long"},
    Eset{"TargetTooLong", kHosszuCelSor, "line 1, column 1: name is too long"},
    Eset{"TooLongAfterOperand", kHosszuNevOperandusUtan, "line 1, column 3: unexpected 'a'"},
    Eset{"PowerWithoutExponent", "2^", "line 1, column 3: unexpected end of line"},
    Eset{"PowerFirst", "^2", "line 1, column 1: unexpected '^'"},
    Eset{"DoublePower", "2^^2", "line 1, column 3: unexpected '^'"},
    Eset{"ExponentNotAnInteger", "2^(1/2)", "line 1: exponent is not an integer"},
    Eset{"DecimalExponentNotAnInteger", "4^0.5", "line 1: exponent is not an integer"},
    Eset{"PowerDoesNotFit", "2^31", "line 1: result does not fit in 32 bits"},
    Eset{"ZeroToMinusOne", "0^-1", "line 1: division by zero"},
    Eset{"ZeroNinthsToMinusNine", "(0/9)^-9", "line 1: division by zero"},
    Eset{"ZeroNinthsToMinusTen", "(0/9)^-10", "line 1: result does not fit in 32 bits"},
    Eset{"ExponentTwoToThe31", "2^(-2147483648/-1)", "line 1: result does not fit in 32 bits"},
    Eset{"OneToTwoToThe31", "1^(-2147483648/-1)", "(1/1)"},
    Eset{"MinusOneToTwoToThe31", "(-1)^(-2147483648/-1)", "(1/1)"},
    Eset{"OneOverMinusOneToTwoToThe31", "(1/-1)^(-2147483648/-1)", "(1/1)"},
    Eset{"TwoHalvesToTwoToThe31", "(2/2)^(-2147483648/-1)", "(1/1)"},
    Eset{"MinusOneOverMinusOneToTwoToThe31", "(-1/-1)^(-2147483648/-1)", "(1/1)"},
    Eset{"ZeroToTwoToThe31", "0^(-2147483648/-1)", "(0/1)"},
    Eset{"ZeroOverMinusOneToTwoToThe31", "(0/-1)^(-2147483648/-1)", "(0/1)"},
    Eset{"ZeroHalvesToTwoToThe31", "(0/2)^(-2147483648/-1)", "line 1: result does not fit in 32 bits"},
    Eset{"HalfToTwoToThe31", "(1/2)^(-2147483648/-1)", "line 1: result does not fit in 32 bits"},
    Eset{"MinusTwoToTwoToThe31", "(-2)^(-2147483648/-1)", "line 1: result does not fit in 32 bits"},
    Eset{"DivisionByZeroBeforeExponent", "1/0 + 2^(1/2)", "line 1: division by zero"},
    Eset{"ExponentBeforeDivisionByZero", "2^(1/2) + 1/0", "line 1: exponent is not an integer"},
    Eset{"ExponentInsideFirst", "2^(2^(1/2) + 1/0)", "line 1: exponent is not an integer"},
    Eset{"ByteAfterExponentError", "2^(1/2) $", "line 1, column 9: unexpected '$'"},
    Eset{"PointAlone", ".", "line 1, column 1: unexpected '.'"},
    Eset{"PointBeforeName", ".x", "line 1, column 1: unexpected '.'"},
    Eset{"PointAloneAfterMinus", "-.", "line 1, column 2: unexpected '.'"},
    Eset{"PointAlonePastOperator", "1 + . 5", "line 1, column 5: unexpected '.'"},
    Eset{"SecondPoint", "1.2.3", "line 1, column 4: unexpected '.'"},
    Eset{"PointAfterPoint", "5..", "line 1, column 3: unexpected '.'"},
    Eset{"PointLiteralAfterPoint", "5..5", "line 1, column 3: unexpected '.'"},
    Eset{"PointAfterSpace", "1 .5", "line 1, column 3: unexpected '.'"},
    Eset{"TenDigitsAfterPoint", "0.0000000001", "line 1, column 1: more than 9 decimals do not fit in 32 bits"},
    Eset{"NegativeTenDigitsAfterPoint", "1 + -0.0000000001",
         "line 1, column 5: more than 9 decimals do not fit in 32 bits"},
    Eset{"TenDecimalsBeforeTheDigitsSize", "12345678901.1234567890",
         "line 1, column 1: more than 9 decimals do not fit in 32 bits"},
    Eset{"TenDecimalsFromThePoint", "2 * .1234567891", "line 1, column 5: more than 9 decimals do not fit in 32 bits"},
    Eset{"TenNinesFromThePoint", ".9999999999", "line 1, column 1: more than 9 decimals do not fit in 32 bits"},
    Eset{"DecimalDigitsDoNotFit", "214748364.8", "line 1, column 1: number does not fit in 32 bits"},
    Eset{"LiteralExponentDoesNotFit", "2^2147483648", "line 1, column 3: number does not fit in 32 bits"}),
    teszt::nevSzerint);

// ---------------------------------------------------------------- functions

const std::string kHosszuHivas = kNev65 + "(1)";
// Two problems in one line: the long name inside and the second argument of floor. The expected
// message is the one for floor, whose column 1 lies further left.
const std::string kHosszuHivasBelul = "floor(" + kNev65 + "(1), 2)";

// The rounding functions go by the value and not by the sign of the stored parts: 7/-2 is -3.5, so
// floor gives -4 and ceil -3. num and den show the parts as stored: 2/-4 is kept as 1/-2, so num
// is 1. approx picks the nearest fraction whose denominator is within the bound: for 1/3 and 2
// that is 1/2, 1/6 away, over 0, 1/3 away. For 7/2 and 1 the values 3 and 4 are equally near, and
// 3 is expected. A call binds like a parenthesis, so -floor(7/2)^2 is (-3)^2 = 9.
INSTANTIATE_TEST_SUITE_P(Fuggvenyek, Sor, ::testing::Values(
    Eset{"AbsKeepsRacsForm", "abs(1/-3)", "(-1/-3)"},
    Eset{"AbsOfPositive", "abs(2/4)", "(1/2)"},
    Eset{"AbsOfZero", "abs(1/3 - 1/3)", "(0/9)"},
    Eset{"FloorOfHalf", "floor(7/2)", "(3/1)"},
    Eset{"FloorNegativeDenominator", "floor(7/-2)", "(-4/1)"},
    Eset{"CeilNegativeDenominator", "ceil(7/-2)", "(-3/1)"},
    Eset{"TruncNegative", "trunc(-5/2)", "(-2/1)"},
    Eset{"RoundHalfAwayFromZero", "round(-5/2)", "(-3/1)"},
    Eset{"RoundUp", "round(7/2)", "(4/1)"},
    Eset{"FloorOfIntegerValue", "floor(6/3)", "(2/1)"},
    Eset{"FloorOfZero", "floor(0/9)", "(0/1)"},
    Eset{"FloorOfSmallest", "floor(-2147483648)", "(-2147483648/1)"},
    Eset{"NumIsTheStoredNumerator", "num(2/-4)", "(1/1)"},
    Eset{"DenOfAZero", "den(1/3 - 1/3)", "(9/1)"},
    Eset{"DenNegative", "den(1/-2)", "(-2/1)"},
    Eset{"NumOfSmallestOverMinusOne", "num(-2147483648/-1)", "(-2147483648/1)"},
    Eset{"NormOfAZero", "norm(1/3 - 1/3)", "(0/1)"},
    Eset{"NormMovesTheSign", "norm(1/2 - 1/-2)", "(1/1)"},
    Eset{"ApproxPi", "approx(3.14159, 1000)", "(355/113)"},
    Eset{"ApproxExactWithinTheBound", "approx(2/-4, 2)", "(-1/2)"},
    Eset{"ApproxBoundOne", "approx(7/2, 1)", "(3/1)"},
    Eset{"ApproxBoundAsFraction", "approx(1/3, 6/2)", "(1/3)"},
    Eset{"ApproxBoundPastTheLargest", "approx(1/3, -2147483648/-1)", "(1/3)"},
    Eset{"ApproxBoundLargest", "approx(2147483647/2147483646, 2147483647)", "(2147483647/2147483646)"},
    Eset{"SpaceBeforeTheParenthesis", "floor \t (7/2)", "(3/1)"},
    Eset{"SpacesInside", "approx( 1/3 , 2 )", "(1/2)"},
    Eset{"CallIsAPrimary", "-floor(7/2)^2", "(9/1)"},
    Eset{"NegatedCall", "-(floor(7/2)^2)", "(-9/1)"},
    Eset{"CallAsExponent", "2^floor(5/2)", "(4/1)"},
    Eset{"CallInASum", "trunc(-7/2) + ceil(7/-2)", "(-6/1)"},
    Eset{"NestedCalls", "abs(floor(-7/2))", "(4/1)"},
    Eset{"CallOfACall", "approx(approx(3.14159, 1000), 10)", "(22/7)"},
    Eset{"ExpressionArguments", "approx(1/3 + 1/7, 2*3)", "(1/2)"},
    Eset{"ArgumentInParentheses", "floor((7/2))", "(3/1)"},
    Eset{"FunctionNameIsNoReservedName", "floor = 2", "(2/1)"},
    Eset{"CallAfterAssignment", "x = floor(7/2)", "(3/1)"}),
    teszt::nevSzerint);

// A wrong number of arguments is reported at the function's name, which lies left of anything
// inside the call, so it beats an unknown name there. It is known at the first comma too many:
// "floor(1, 2" needs no closing parenthesis for it. An unexpected character ends the reading
// before that, so "floor(1 $, 2)" reports the '$', and "floor(undef $, 1)" reports undef, the
// leftmost problem found so far. A bound that approx refuses is a failure of evaluation and has no
// column.
INSTANTIATE_TEST_SUITE_P(FuggvenyHibak, Sor, ::testing::Values(
    Eset{"UnknownFunction", "foo(1)", "line 1, column 1: unknown function 'foo'"},
    Eset{"UnknownFunctionInside", "1 + bar (2)", "line 1, column 5: unknown function 'bar'"},
    Eset{"NamesAreCaseSensitive", "Floor(1)", "line 1, column 1: unknown function 'Floor'"},
    Eset{"AnsIsNoFunction", "ans(1)", "line 1, column 1: unknown function 'ans'"},
    Eset{"QuitIsNoFunction", "quit(1)", "line 1, column 1: unknown function 'quit'"},
    Eset{"NameBeforeParenthesisStaysAName", "floor", "line 1, column 1: unknown name 'floor'"},
    Eset{"CountBeatsAnUnknownNameInside", "floor(undef, 1)", "line 1, column 1: 'floor' takes 1 argument"},
    Eset{"CountBeatsAnUnknownFunctionInside", "floor(foo(1, 2, 3), 1)", "line 1, column 1: 'floor' takes 1 argument"},
    Eset{"CountBeatsALongNameInside", kHosszuHivasBelul, "line 1, column 1: 'floor' takes 1 argument"},
    Eset{"OuterCountBeatsInnerCount", "approx(floor(1, 2), 3, 4)", "line 1, column 1: 'approx' takes 2 arguments"},
    Eset{"InnerCountWhenOuterIsRight", "approx(floor(1, 2), 3)", "line 1, column 8: 'floor' takes 1 argument"},
    Eset{"UnexpectedStopsBeforeTheCount", "floor(1 $, 2)", "line 1, column 9: unexpected '$'"},
    Eset{"UnknownNameThenUnexpected", "floor(undef $, 1)", "line 1, column 7: unknown name 'undef'"},
    Eset{"UnknownNameAfterTheCall", "floor(1) + undef", "line 1, column 12: unknown name 'undef'"},
    Eset{"UnknownNameInsideThenEnd", "floor(undef", "line 1, column 7: unknown name 'undef'"},
    Eset{"TooFewAtTheParenthesis", "approx(1)", "line 1, column 1: 'approx' takes 2 arguments"},
    Eset{"NoArguments", "floor()", "line 1, column 1: 'floor' takes 1 argument"},
    Eset{"NoArgumentsWithSpace", "approx( )", "line 1, column 1: 'approx' takes 2 arguments"},
    Eset{"TooManyAtTheFirstExtraComma", "floor(1, 2", "line 1, column 1: 'floor' takes 1 argument"},
    Eset{"TooManyForApprox", "approx(1, 2, 3)", "line 1, column 1: 'approx' takes 2 arguments"},
    Eset{"EndInsideTheCall", "approx(1", "line 1, column 9: unexpected end of line"},
    Eset{"EndAfterTheComma", "approx(1,", "line 1, column 10: unexpected end of line"},
    Eset{"CommaFirst", "floor(,1)", "line 1, column 7: unexpected ','"},
    Eset{"ParenthesisAfterComma", "approx(1,)", "line 1, column 10: unexpected ')'"},
    Eset{"CommaOutsideACall", "1, 2", "line 1, column 2: unexpected ','"},
    Eset{"CommaInParentheses", "(1, 2)", "line 1, column 3: unexpected ','"},
    Eset{"CommaInParenthesesInACall", "floor((1, 2))", "line 1, column 9: unexpected ','"},
    Eset{"CommaAfterSign", "approx(1, -, 2)", "line 1, column 12: unexpected ','"},
    Eset{"ParenthesisAfterSign", "floor(-)", "line 1, column 8: unexpected ')'"},
    Eset{"CallAfterCall", "floor(1)(2)", "line 1, column 9: unexpected '('"},
    Eset{"CallAfterOperand", "2 floor(1)", "line 1, column 3: unexpected 'f'"},
    Eset{"LongNameBeforeParenthesis", kHosszuHivas, "line 1, column 1: name is too long"},
    Eset{"LiteralDoesNotFitInACall", "floor(2147483648)", "line 1, column 7: number does not fit in 32 bits"},
    Eset{"FloorDoesNotFit", "floor(-2147483648/-1)", "line 1: result does not fit in 32 bits"},
    Eset{"AbsDoesNotFit", "abs(-2147483648)", "line 1: result does not fit in 32 bits"},
    Eset{"NormDoesNotFit", "norm(1/-2147483648)", "line 1: result does not fit in 32 bits"},
    Eset{"ApproxOfTwoToThe31", "approx(-2147483648/-1, 5)", "line 1: result does not fit in 32 bits"},
    Eset{"ApproxBoundZero", "approx(1/3, 0)", "line 1: 'approx' needs a positive integer bound"},
    Eset{"ApproxBoundNegative", "approx(1/3, -1)", "line 1: 'approx' needs a positive integer bound"},
    Eset{"ApproxBoundNotAnInteger", "approx(1/3, 1/2)", "line 1: 'approx' needs a positive integer bound"},
    Eset{"EvaluationErrorInsideFirst", "floor(1/0) + approx(1, 0)", "line 1: division by zero"},
    Eset{"ColumnProblemBeatsEvaluation", "approx(1/0, 0) + y", "line 1, column 18: unknown name 'y'"}),
    teszt::nevSzerint);

// Function names live apart from the names that hold values.
TEST(Munkamenet, NamesAndFunctionsLiveApart)
{
    Elemzo e;
    // The rows build on each other and must keep their order. floor is 7/2 as a value, so
    // floor(floor) is 3. approx becomes 7/2 as well, and approx(approx, floor(approx)) is
    // approx(7/2, 3), again 7/2. At "ans(1)" ans does hold a value, yet no function has that name.
    // x is 0/9, so den(x) + num(x) is 9 + 0.
    const char* const sorok[][2] = {
        {"floor = 7/2", "(7/2)"},
        {"floor(floor)", "(3/1)"},
        {"floor", "(7/2)"},
        {"approx = approx(floor, 2)", "(7/2)"},
        {"approx(approx, floor(approx))", "(7/2)"},
        {"ans(1)", "line 1, column 1: unknown function 'ans'"},
        {"x = 1/3 - 1/3", "(0/9)"},
        {"den(x) + num(x)", "(9/1)"},
        {"x(1)", "line 1, column 1: unknown function 'x'"},
    };
    for (const auto& s : sorok) {
        SCOPED_TRACE(s[0]);
        e.Resz(s[0]);
        EXPECT_EQ(szoveg(e.Zar()), s[1]);
    }
}

TEST(Uzenet, NamesTheNewProblems)
{
    Eredmeny e;
    e.oszlop = 3;
    e.fajta = Eredmeny::IsmeretlenNev;
    e.NevLegyen("rate_2");
    EXPECT_EQ(uzenet(e, 0), "column 3: unknown name 'rate_2'");
    // A name longer than the outcome has room for is cut at kNevHatar letters; it is neither
    // refused nor kept whole. This is why the kind for long names, checked next, has a message
    // that does not quote the name.
    e.NevLegyen(hosszuNev(100));
    EXPECT_EQ(e.Nev(), hosszuNev(Eredmeny::kNevHatar));
    e.fajta = Eredmeny::HosszuNev;
    EXPECT_EQ(uzenet(e, 7), "line 7, column 3: name is too long");
    e.fajta = Eredmeny::NemEgesz;
    EXPECT_EQ(uzenet(e, 7), "line 7: exponent is not an integer");
    EXPECT_EQ(uzenet(e, 0), "exponent is not an integer");
    // A line that asks to quit has no message, even with a line number and a column set, so the
    // caller can print the text without asking for the kind.
    e.fajta = Eredmeny::Kilep;
    EXPECT_EQ(uzenet(e, 7), "");
}

// A line holding only quit or exit, however it is fed; nothing else is.
TEST(Kilepes, OnlyAWordAloneOnItsLine)
{
    for (const char* sor : {"quit", "exit", "  quit \t", "exit # done", "\tquit#", "quit\r"}) {
        SCOPED_TRACE(sor);
        // Steps of one and two bytes split the word itself. 100 is more than the length of any of
        // these lines, so it feeds the line whole; substr takes what is left when fewer bytes
        // remain than asked for.
        for (std::size_t lepes : {std::size_t{1}, std::size_t{2}, std::size_t{100}}) {
            Elemzo e;
            const std::string_view s = sor;
            for (std::size_t i = 0; i < s.size(); i += lepes) {
                e.Resz(s.substr(i, lepes));
            }
            // The kind is compared and not the text, because a blank line has an empty text too
            // and could not be told apart from quit.
            EXPECT_EQ(e.Zar().fajta, Eredmeny::Kilep);
        }
    }
    // Here the word is part of a longer name or an expression, stands in a comment, or is missing.
    // "quits" matters for the pieces as well: after the t the word is not yet known to have ended.
    for (const char* sor : {"quit + 1", "quits", "# quit", "quit = 1", "(quit)", "1 quit", ""}) {
        SCOPED_TRACE(sor);
        Elemzo e;
        e.Resz(sor);
        EXPECT_NE(e.Zar().fajta, Eredmeny::Kilep);
    }
}

// One evaluator, one session: names and ans last from line to line, and
// only a line that prints a value changes them.
TEST(Munkamenet, NamesAndAnsLastAcrossLines)
{
    // The rows are one session, and each depends on those before it. ans is 1/3, then 1 after "ans
    // * 3", and stays 1 through the unknown X. "y = x^2" makes it 1/9; the failing lines, the
    // comment, the empty line and quit leave it so until "ans = 2". The failed assignments keep
    // the old value too: y stays 1/9 after "y = 1/0", and x stays 4/3 after "x = 2^31". In "x = x
    // + 1" the right side reads the old x.
    const char* const sorok[][2] = {
        {"x = 1/3", "(1/3)"},
        {"x", "(1/3)"},
        {"ans * 3", "(1/1)"},
        {"X", "line 1, column 1: unknown name 'X'"},
        {"ans", "(1/1)"},
        {"y = x^2", "(1/9)"},
        {"y = 1/0", "line 1: division by zero"},
        {"y = $", "line 1, column 5: unexpected '$'"},
        {"y", "(1/9)"},
        {"(x) = 1", "line 1, column 5: unexpected '='"},
        {"x + 1 = 2", "line 1, column 7: unexpected '='"},
        {"# a comment", ""},
        {"", ""},
        {"quit", ""},
        {"ans", "(1/9)"},
        {"ans = 2", "(2/1)"},
        {"ans^10", "(1024/1)"},
        {"- x^2", "(1/9)"},
        {"-x^2", "(1/9)"},
        {"-(x^2)", "(-1/9)"},
        {"rate_2 = 0.5", "(1/2)"},
        {"rate_2 * x", "(1/6)"},
        {"x = x + 1", "(4/3)"},
        {"x", "(4/3)"},
        {"2^x", "line 1: exponent is not an integer"},
        {"x = 2^31", "line 1: result does not fit in 32 bits"},
        {"x", "(4/3)"},
        {"quit + 1", "line 1, column 1: unknown name 'quit'"},
        {"ans", "(4/3)"},
    };
    // Whole lines, then lines in pieces of 1, 2 and 3 bytes.
    for (std::size_t lepes : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
        // Made anew for each piece size, so every pass starts with no names and no ans. Inside a
        // pass the same parser reads all the rows, which is what the test is about.
        Elemzo e;
        for (const auto& s : sorok) {
            SCOPED_TRACE(std::string(s[0]) + " in pieces of " + std::to_string(lepes));
            const std::string_view sor = s[0];
            if (lepes == 0) {
                e.Resz(sor);
            }
            // The test for 0 keeps this loop from running without end, since a step of 0 would
            // never move i. An empty row makes no call of Resz at all for the other sizes, so Zar
            // alone must also give an empty outcome.
            for (std::size_t i = 0; lepes != 0 && i < sor.size(); i += lepes) {
                e.Resz(sor.substr(i, lepes));
            }
            EXPECT_EQ(szoveg(e.Zar()), s[1]);
        }
    }
}

// Many names: each keeps its own value.
TEST(Munkamenet, ManyDistinctNames)
{
    Elemzo e;
    // Large enough that the store of names has to grow many times while it already holds values.
    // The loop stops at the first assignment that goes astray, as later ones would only repeat the
    // failure.
    constexpr int n = 2000;
    for (int i = 0; i < n; ++i) {
        e.Resz("v" + std::to_string(i) + " = " + std::to_string(i));
        ASSERT_EQ(szoveg(e.Zar()), "(" + std::to_string(i) + "/1)");
    }
    // Reads back every 97th name, 21 in all from v0 to v1940, and only after all the names have
    // been assigned, so a value lost or moved by a later assignment would show. Doubling makes the
    // result differ from what the assignment printed, except for v0.
    for (int i = 0; i < n; i += 97) {
        e.Resz("v" + std::to_string(i) + " * 2");
        EXPECT_EQ(szoveg(e.Zar()), "(" + std::to_string(2 * i) + "/1)");
    }
}

// ----------------------------------------------------------- the observer

// Writes each operation as "(a/b) / (c/d) = (n/d)", "-(a/b) = ...",
// "(a/b)^(c/d) = ..." or, for a failure, "...: division by zero".
class Naplo : public Figyelo {
public:
    // The parser calls this for each operation it carries out, once, with the operands, the kind
    // of ending and, on success, the value. The text is put together at once and stored, so
    // nothing refers to the step after the call.
    void Lepett(const Lepes& l) override
    {
        // The sign of the operation decides the form: 'm' is a negation and has one operand, 'f'
        // is a function, and what is neither these nor '^' is written between its operands. For a
        // function both operands are written, even when it takes one argument; the unused right
        // one then shows as (0/1), which gives "floor(7/2)(0/1) = (3/1)".
        std::string s = l.jel == 'm'   ? "-" + resz(l.bal)
                        : l.jel == '^' ? resz(l.bal) + "^" + resz(l.jobb)
                        : l.jel == 'f' ? std::string(leiras(l.fuggveny).nev) + resz(l.bal) + resz(l.jobb)
                                       : resz(l.bal) + " " + static_cast<char>(l.jel) + " " + resz(l.jobb);
        switch (l.vegzodes) {
        case Kimenetel::Ertek: s += " = " + resz(l.ertek); break;
        case Kimenetel::NullaOsztas: s += ": division by zero"; break;
        case Kimenetel::NagyEredmeny: s += ": does not fit"; break;
        case Kimenetel::NemEgesz: s += ": exponent is not an integer"; break;
        case Kimenetel::RosszKorlat: s += ": bound"; break;
        // The endings above are the ones a single operation can have in these tests. Another kind,
        // such as an unexpected character, marks the test as failed but lets it go on, so the log
        // still shows which operation it was.
        default: ADD_FAILURE() << "an operation ended in " << int{l.vegzodes}; break;
        }
        lepesek.push_back(s);
    }

    // Grows with every operation heard; the test empties it before each line, or the steps of
    // earlier lines would be compared too.
    std::vector<std::string> lepesek;

private:
    static std::string resz(const Rac& r)
    {
        // Writes the parts as stored, so a sign in the denominator stays visible: -2147483648/-1
        // keeps both its signs in the log.
        return "(" + std::to_string(r.Szamlalo()) + "/" + std::to_string(r.Nevezo()) + ")";
    }
};

TEST(Figyelo, HearsEveryOperationInOrderUpToTheFirstFailure)
{
    using V = std::vector<std::string>;
    // The line and the operations expected, in the order in which they are carried out. A sign
    // that belongs to a literal and a unary plus are no operation, while a decimal is a division:
    // 0.25 is 25/100. After a failing operation nothing more is heard, so 2*3 is missing after
    // 1/0, but steps done before a character that cannot be read stay in the log. "x - x" needs
    // the x = 1/2 of the row before it.
    const std::pair<const char*, V> esetek[] = {
        {"1/3 + 3/6", V{"(1/1) / (3/1) = (1/3)", "(3/1) / (6/1) = (1/2)", "(1/3) + (1/2) = (5/6)"}},
        {"-2 + +3", V{"(-2/1) + (3/1) = (1/1)"}},
        {"- 2", V{"-(2/1) = (-2/1)"}},
        {"7", V{}},
        {"-(1/2)^2", V{"(1/1) / (2/1) = (1/2)", "-(1/2) = (-1/2)", "(-1/2)^(2/1) = (1/4)"}},
        {"0.25 * 5.", V{"(25/1) / (100/1) = (1/4)", "(5/1) / (1/1) = (5/1)", "(1/4) * (5/1) = (5/4)"}},
        {"-.5", V{"(-5/1) / (10/1) = (-1/2)"}},
        {"-floor(7/2)^2", V{"(7/1) / (2/1) = (7/2)", "floor(7/2)(0/1) = (3/1)", "-(3/1) = (-3/1)",
                            "(-3/1)^(2/1) = (9/1)"}},
        {"approx(1/3, 0) + 1/0", V{"(1/1) / (3/1) = (1/3)", "approx(1/3)(0/1): bound"}},
        {"floor(-2147483648/-1)", V{"(-2147483648/1) / (-1/1) = (-2147483648/-1)",
                                    "floor(-2147483648/-1)(0/1): does not fit"}},
        {"floor(1, 2)", V{}},
        {"2^3^2", V{"(3/1)^(2/1) = (9/1)", "(2/1)^(9/1) = (512/1)"}},
        {"x = 2^-1", V{"(2/1)^(-1/1) = (1/2)"}},
        {"x - x", V{"(1/2) - (1/2) = (0/4)"}},
        {"1/0 + 2*3", V{"(1/1) / (0/1): division by zero"}},
        {"2^(1/2) * 4", V{"(1/1) / (2/1) = (1/2)", "(2/1)^(1/2): exponent is not an integer"}},
        {"2147483647 + 1 - 1/0", V{"(2147483647/1) + (1/1): does not fit"}},
        {"-(-2147483648)", V{"-(-2147483648/1): does not fit"}},
        {"3^(-2147483648/-1)", V{"(-2147483648/1) / (-1/1) = (-2147483648/-1)",
                                 "(3/1)^(-2147483648/-1): does not fit"}},
        {"1^(-2147483648/-1)", V{"(-2147483648/1) / (-1/1) = (-2147483648/-1)", "(1/1)^(-2147483648/-1) = (1/1)"}},
        {"1/2 + $", V{"(1/1) / (2/1) = (1/2)"}},
        // U+00D7 and U+2212 are operations as * and -
        {"6 \xc3\x97 \xe2\x88\x92(7)", V{"-(7/1) = (-7/1)", "(6/1) * (-7/1) = (-42/1)"}},
    };
    // Declared before the parser that gets its address, and therefore destroyed after it.
    Naplo naplo;
    Elemzo e;
    e.Figyel(&naplo);
    for (const auto& [sor, vart] : esetek) {
        SCOPED_TRACE(sor);
        naplo.lepesek.clear();
        // In pieces of one byte: a step is reported once, whatever the pieces.
        for (const char c : std::string_view(sor)) {
            // A range of one byte, given as two pointers. The byte is the loop's own copy and is
            // gone when the round ends, so the parser has to take what it needs during the call.
            e.Resz(&c, &c + 1);
        }
        // The log is complete only after the line has been closed. The last operation usually
        // waits for the end, because what follows its right operand could bind tighter: after "2 +
        // 3" there could still come "*4".
        e.Zar();
        EXPECT_EQ(naplo.lepesek, vart);
    }
    naplo.lepesek.clear();
    // Takes the observer away again. The line must still give its value, and the log, emptied just
    // before, must stay empty.
    e.Figyel(nullptr);
    e.Resz("1/3 + 3/6");
    EXPECT_EQ(szoveg(e.Zar()), "(5/6)");
    EXPECT_TRUE(naplo.lepesek.empty());
}

// ------------------------------------------------------- nesting and length

std::string ismetel(std::string_view s, std::size_t n)
{
    std::string v;
    // The lines built here reach several million bytes, and reserving the whole size first avoids
    // copying them again and again as they grow. With n = 0 the result is an empty string.
    v.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) {
        v += s;
    }
    return v;
}

// Taken from the parser, so the tests follow the limit when it changes. Several expectations below
// rest on more than its size: kHatar / 2 must use up exactly half of the levels, and chains of
// signs must come out positive.
constexpr std::size_t kHatar = Elemzo::kMelysegHatar;

TEST(Melyseg, EvaluatesUpToTheLimit)
{
    // Checked by the compiler, so a smaller limit stops the build. The check with 10000
    // parentheses below tests the promised depth, the others the exact limit.
    static_assert(kHatar >= 10000, "at least 10,000 levels");
    EXPECT_EQ(egeszben(ismetel("(", 10000) + "1" + ismetel(")", 10000)), "(1/1)");
    EXPECT_EQ(egeszben(ismetel("(", kHatar) + "1" + ismetel(")", kHatar)), "(1/1)");
    // The space keeps the last '-' from becoming the sign of the literal, so exactly kHatar
    // negations are pending. The result is 1 and not -1 because kHatar is even.
    EXPECT_EQ(egeszben(ismetel("-", kHatar) + " 1"), "(1/1)");
    // Each "-(" takes two levels, one for the sign and one for the parenthesis, so half as many
    // reach the limit. The result 2 also needs kHatar / 2 to be even.
    EXPECT_EQ(egeszben(ismetel("-(", kHatar / 2) + "2" + ismetel(")", kHatar / 2)), "(2/1)");
    // kHatar ones before the parentheses and one inside add up to kHatar + 1, which shows that
    // each waiting sum is carried out when its parenthesis closes.
    EXPECT_EQ(egeszben(ismetel("1+(", kHatar) + "1" + ismetel(")", kHatar)),
              "(" + std::to_string(kHatar + 1) + "/1)");
    // The literal's own '-' is no nesting level.
    EXPECT_EQ(egeszben(ismetel("-", kHatar) + "-1"), "(-1/1)");
}

TEST(Melyseg, ReportsTheFirstOpeningPastTheLimit)
{
    // In the lines below each opening is one character, so the first one past the limit is at
    // column kHatar + 1. With "+" repeated and then "(1)", it is the parenthesis that goes past,
    // which shows that signs and parentheses are counted together.
    const std::string vart = "line 1, column " + std::to_string(kHatar + 1) + ": too deeply nested";
    EXPECT_EQ(egeszben(ismetel("(", kHatar + 1) + "1" + ismetel(")", kHatar + 1)), vart);
    EXPECT_EQ(egeszben(ismetel("-", kHatar + 1) + " 1"), vart);
    EXPECT_EQ(egeszben(ismetel("+", kHatar) + "(1)"), vart);
    // The parentheses are never closed, yet the message is not about the end of the line: the
    // opening past the limit lies further left and is reported first.
    EXPECT_EQ(egeszben(ismetel("(", 1000000)), vart);
    EXPECT_EQ(egeszben(ismetel("-", 1000000)), vart);
    EXPECT_EQ(darabokban(ismetel("-", 1000000), 4096), vart);
    // Closed levels are free again.
    EXPECT_EQ(egeszben(ismetel("(" + ismetel("(", kHatar - 1) + "1" + ismetel(")", kHatar) + "+", 3) + "1"),
              "(4/1)");
}

// A call's parentheses are one level, as other parentheses are.
TEST(Melyseg, ACallIsOneLevel)
{
    // The argument's '-' touches its digit and is part of the literal. Written apart it would be
    // one level more, and the line would go past the limit.
    EXPECT_EQ(egeszben(ismetel("abs(", kHatar) + "-1" + ismetel(")", kHatar)), "(1/1)");
    EXPECT_EQ(egeszben(ismetel("abs(", kHatar / 2) + ismetel("(", kHatar / 2) + "1" + ismetel(")", kHatar)),
              "(1/1)");
    // The column is that of the parenthesis, not of the name. "abs(" is four characters, so the
    // parenthesis of call number k is at column 4k, and the first one too many has k = kHatar + 1.
    EXPECT_EQ(egeszben(ismetel("abs(", kHatar + 1) + "1" + ismetel(")", kHatar + 1)),
              "line 1, column " + std::to_string(4 * (kHatar + 1)) + ": too deeply nested");
    // The line goes deeper than the limit, but the outermost floor already has a second argument
    // after its first comma. That problem is at column 1, so neither the unknown name nor the
    // depth further right can replace it.
    EXPECT_EQ(darabokban(ismetel("floor(undef, ", kHatar + 1), 4096),
              "line 1, column 1: 'floor' takes 1 argument");
}

// A chain of '^' waits for its right end: each pending one is a level.
TEST(Melyseg, PendingPowersAreLevels)
{
    // None of the powers can be carried out before the last 1 is read, since the chain groups to
    // the right, so all kHatar of them wait at once. The base 1 keeps the value small however long
    // the chain is.
    EXPECT_EQ(egeszben(ismetel("1^", kHatar) + "1"), "(1/1)");
    // Each "1^" is two characters, so '^' number k stands at column 2k, and the one past the limit
    // at 2 * (kHatar + 1).
    EXPECT_EQ(egeszben(ismetel("1^", kHatar + 1) + "1"),
              "line 1, column " + std::to_string(2 * (kHatar + 1)) + ": too deeply nested");
    EXPECT_EQ(darabokban(ismetel("2^", 1000000), 4096),
              "line 1, column " + std::to_string(2 * (kHatar + 1)) + ": too deeply nested");
    // Powers that are done free their level: a^b*c^d... never nests.
    EXPECT_EQ(egeszben("1" + ismetel("^1*1", 2 * kHatar)), "(1/1)");
    // Signs and powers share the limit.
    EXPECT_EQ(egeszben(ismetel("1^", kHatar / 2) + ismetel("- ", kHatar / 2) + "1"), "(1/1)");
    // The powers fill 2 * (kHatar / 2) columns, and sign number k after them stands 2k - 1 columns
    // further on. The one past the limit has k = kHatar / 2 + 1, which adds 2 * (kHatar / 2) + 1
    // and gives the column expected here.
    EXPECT_EQ(egeszben(ismetel("1^", kHatar / 2) + ismetel("- ", kHatar / 2 + 1) + "1"),
              "line 1, column " + std::to_string(4 * (kHatar / 2) + 1) + ": too deeply nested");
    // A power waiting for its exponent and the parenthesis around that exponent are two levels, so
    // kHatar / 2 pairs reach the limit exactly.
    EXPECT_EQ(egeszben(ismetel("1^(", kHatar / 2) + "1" + ismetel(")", kHatar / 2)), "(1/1)");
    // The pairs use up all the levels in 3 * (kHatar / 2) columns. The '^' of the innermost "1^1"
    // is the second character after them and has no level left.
    EXPECT_EQ(egeszben(ismetel("1^(", kHatar / 2) + "1^1" + ismetel(")", kHatar / 2)),
              "line 1, column " + std::to_string(3 * (kHatar / 2) + 2) + ": too deeply nested");
}

TEST(HosszuSor, LongNamesAndDecimalsAreNeverStored)
{
    // About a million, so that 5 * n is over five million bytes.
    constexpr std::size_t n = 1 << 20;
    EXPECT_EQ(egeszben("1 + " + hosszuNev(5 * n)), "line 1, column 5: name is too long");
    // Zeros after the point count as decimals although they do not change the value, since each
    // makes the denominator ten times larger. Ten of them are enough to settle the message.
    EXPECT_EQ(egeszben("0." + ismetel("0", 5 * n)), "line 1, column 1: more than 9 decimals do not fit in 32 bits");
    EXPECT_EQ(egeszben("." + ismetel("0", 5 * n)), "line 1, column 1: more than 9 decimals do not fit in 32 bits");
    // Zeros before the first other digit do not count toward the size of a number, however many
    // there are, so the literal is 15/10 and gives 3/2.
    EXPECT_EQ(egeszben(ismetel("0", 5 * n) + "1.5"), "(3/2)");
    EXPECT_EQ(darabokban("x = 2" + ismetel(" ", n) + "# " + hosszuNev(n), 65536), "(2/1)");
}

TEST(HosszuSor, IsNeverStoredWhole)
{
    constexpr std::size_t n = 1 << 20;
    // The sum is carried out from left to right, one addition at a time, so the line needs no
    // depth in spite of its 1048576 operators. The result is 1048577.
    EXPECT_EQ(egeszben("1" + ismetel(" + 1", n)), "(" + std::to_string(n + 1) + "/1)");
    EXPECT_EQ(egeszben(ismetel("0", 5 * n) + "7"), "(7/1)");
    // "1 +" takes three columns and the spaces 5 * n, so the name is at 5 * n + 4 = 5242884. The
    // count of columns must go on through text that has no meaning.
    EXPECT_EQ(egeszben("1 +" + ismetel(" ", 5 * n) + "a"),
              "line 1, column " + std::to_string(5 * n + 4) + ": unknown name 'a'");
    // An operand cannot follow an operand, so the first 9 is refused and the size of the number
    // plays no part. In the next line the same digits stand where a number is allowed, and there
    // the limit is reported at the number's first digit.
    EXPECT_EQ(egeszben("2 " + ismetel("9", 5 * n)), "line 1, column 3: unexpected '9'");
    EXPECT_EQ(egeszben("2 + " + ismetel("9", 5 * n)), "line 1, column 5: number does not fit in 32 bits");
    EXPECT_EQ(darabokban("1" + ismetel("*1", n) + ismetel(" ", n), 65536), "(1/1)");
}

}  // namespace
