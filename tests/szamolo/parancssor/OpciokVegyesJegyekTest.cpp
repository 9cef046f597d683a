/*
 * Reads argument lists through olvasva and compares the Opciok that comes back with tables of
 * expected fields. One test shows what --mixed brings with it, the next which values --digits
 * accepts in its two spellings, and the last which values it refuses and with what message. The
 * accepting and refusing tables meet at the limits 1 and 100000, so a change of the range touches
 * both of them and the message text.
 */
#include "OpcioSegito.h"
#include "Opciok.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// -m, --mixed and --digits N among the other options.

namespace {

using teszt::nyom;
using teszt::olvasva;

TEST(OpciokVegyes, ImpliesNormalAndCombines)
{
    // Rows without -n expect normal too wherever -m was read. "-smd" sets three flags from one
    // argument, and with "-u" after it the expression would start at 3. An -m after the expression
    // has begun, as in {"-n", "1", "-m"}, sets nothing.
    const struct {
        std::vector<const char*> argumentumok;
        bool vegyes;
        bool normal;
        bool tizedes;
        bool korlatlan;
        bool lepesek;
        int elso;
    } esetek[] = {
        {{"-m", "1"}, true, true, false, false, false, 2},
        {{"--mixed", "1"}, true, true, false, false, false, 2},
        {{"-mud"}, true, true, true, true, false, 2},
        {{"-smd", "-u"}, true, true, true, true, true, 3},
        {{"-n", "-m"}, true, true, false, false, false, 3},
        {{"--mixed", "--normal"}, true, true, false, false, false, 3},
        {{"-n", "1", "-m"}, false, true, false, false, false, 2},
        {{"--", "-m"}, false, false, false, false, false, 2},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(nyom(e.argumentumok));
        const Opciok o = olvasva(e.argumentumok);
        EXPECT_EQ(o.teendo, Opciok::Futtat);
        EXPECT_EQ(o.vegyes, e.vegyes);
        EXPECT_EQ(o.normal, e.normal);
        EXPECT_EQ(o.tizedes, e.tizedes);
        EXPECT_EQ(o.korlatlan, e.korlatlan);
        EXPECT_EQ(o.lepesek, e.lepesek);
        EXPECT_EQ(o.elso, e.elso);
    }
    // --mixed takes no value, so "--mixed=1" is unknown, and in "-mx" the known letter does not
    // save the argument: it is reported whole.
    for (const char* a : {"--Mixed", "--mix", "-M", "--mixed=1", "-mx"}) {
        SCOPED_TRACE(a);
        const Opciok o = olvasva({a, "1"});
        EXPECT_EQ(o.teendo, Opciok::Ismeretlen);
        EXPECT_EQ(std::string(o.ismeretlen), a);
    }
}

TEST(OpciokJegyek, TakesAWholeNumberAndImpliesDecimal)
{
    // With no --digits the count is 40. The index tells how many arguments the value used up:
    // "--digits", "5" takes two and leaves the expression at 3, while "--digits=5" takes one and
    // leaves it at 2. Leading zeros change nothing, however many there are.
    const struct {
        std::vector<const char*> argumentumok;
        int jegyek;
        int elso;
    } esetek[] = {
        {{}, 40, 1},
        {{"-d"}, 40, 2},
        {{"--digits", "5", "1/3"}, 5, 3},
        {{"--digits=5", "1/3"}, 5, 2},
        {{"--digits", "5"}, 5, 3},
        {{"--digits", "1"}, 1, 3},
        {{"--digits", "100000"}, 100000, 3},
        {{"--digits=100000"}, 100000, 2},
        {{"--digits", "007"}, 7, 3},
        {{"--digits=0000000000000000000000000100000"}, 100000, 2},
        {{"--digits", "5", "--digits=9"}, 9, 4},  // the last one counts
        {{"--digits", "5", "--", "--digits"}, 5, 4},
        {{"-s", "--digits", "12", "-n", "x"}, 12, 5},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(nyom(e.argumentumok));
        const Opciok o = olvasva(e.argumentumok);
        EXPECT_EQ(o.teendo, Opciok::Futtat);
        EXPECT_EQ(o.jegyek, e.jegyek);
        EXPECT_EQ(o.tizedes, !e.argumentumok.empty());  // each case but the first has -d or --digits
        EXPECT_EQ(o.elso, e.elso);
    }
}

TEST(OpciokJegyek, AnythingElseIsAUsageError)
{
    // The separate spelling takes the next argument whatever it looks like, so "-5" and "--" are
    // refused as values and not read as an expression or as the end of the options. The value of
    // 23 digits is beyond 64 bits and must not wrap round into the range.
    const std::vector<std::vector<const char*>> esetek = {
        {"--digits"},
        {"-d", "--digits"},
        {"--digits", "0"},
        {"--digits", "000"},
        {"--digits", "100001"},
        {"--digits", "99999999999999999999999"},
        {"--digits", ""},
        {"--digits="},
        {"--digits=0"},
        {"--digits=100001"},
        {"--digits", "-5"},
        {"--digits", "+5"},
        {"--digits", " 5"},
        {"--digits", "5 "},
        {"--digits", "5x"},
        {"--digits", "x"},
        {"--digits", "1e3"},
        {"--digits", "--"},
        {"--digits", "\xd9\xa5"},  // an Arabic-Indic five
        {"--digits", "5", "--digits", "0", "1"},
        {"--digits=x", "--help"},  // acts when reached
    };
    for (const auto& a : esetek) {
        SCOPED_TRACE(nyom(a));
        const Opciok o = olvasva(a);
        EXPECT_EQ(o.teendo, Opciok::HibasErtek);
        ASSERT_FALSE(o.hiba.empty());
        // The text is the same whether the value is absent, malformed or out of range.
        EXPECT_EQ(std::string(o.hiba), "--digits needs a whole number from 1 to 100000");
    }
    // Help or an unknown option before it acts first; --digits5 and
    // --Digits are no --digits.
    EXPECT_EQ(olvasva({"--help", "--digits", "0"}).teendo, Opciok::Sugo);
    EXPECT_EQ(olvasva({"-x", "--digits", "0"}).teendo, Opciok::Ismeretlen);
    for (const char* a : {"--digits5", "--Digits", "--digit", "--digitsx=5"}) {
        SCOPED_TRACE(a);
        const Opciok o = olvasva({a, "5"});
        EXPECT_EQ(o.teendo, Opciok::Ismeretlen);
        EXPECT_EQ(std::string(o.ismeretlen), a);
    }
}

}  // namespace
