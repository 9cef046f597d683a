/*
 * Feeds lists of arguments to the option reader and compares the Opciok that comes back, field by
 * field, without calculating anything. The lists stand in tables, one row to a case, and each row
 * is read afresh, so the order of the rows does not matter. The larger table covers steps,
 * decimals, help, version, unknown arguments and the point where the options end; the smaller one
 * covers the normal form option and builds its argument vector itself instead of going through the
 * helper.
 */
#include "OpcioSegito.h"
#include "Opciok.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of the table. In the rows that do not end in Futtat elso is a mere 0, and in those
// without an unknown option ismeretlen is null; the loop compares neither of them there.
struct Eset {
    std::vector<const char*> argumentumok;  // after the program's name
    Opciok::Teendo teendo;
    // The two flags are compared in every row, also where the reading stopped early: a letter read
    // before the stop stays set, so "-sx" is unknown and still expects lepesek to be true.
    bool lepesek;
    bool tizedes;
    // An index into an argv with the program's name at 0: {"-s", "1"} gives 2, and an empty list
    // gives 1, which is one past its end.
    int elso;                 // for Futtat
    const char* ismeretlen;   // for Ismeretlen
};

TEST(Opciok, Table)
{
    using O = Opciok;
    // An argument taken as expression text ends the options for good. In {"-d", "-5", "-s"} the
    // "-5" stops the reading at index 2, so the -s after it sets nothing and lepesek stays false.
    const Eset esetek[] = {
        {{}, O::Futtat, false, false, 1, nullptr},
        {{"1/3"}, O::Futtat, false, false, 1, nullptr},
        {{"-s", "1"}, O::Futtat, true, false, 2, nullptr},
        {{"-d"}, O::Futtat, false, true, 2, nullptr},
        {{"-sd"}, O::Futtat, true, true, 2, nullptr},
        {{"-ds", "-s", "1", "2"}, O::Futtat, true, true, 3, nullptr},
        {{"--steps", "--decimal", "x"}, O::Futtat, true, true, 3, nullptr},
        // "--" ends the options, and what follows is the expression
        {{"--"}, O::Futtat, false, false, 2, nullptr},
        {{"-s", "--", "-d"}, O::Futtat, true, false, 3, nullptr},
        {{"--", "--help"}, O::Futtat, false, false, 2, nullptr},
        // no letter after the '-' or "--": expression text
        {{"-5"}, O::Futtat, false, false, 1, nullptr},
        {{"-(1)"}, O::Futtat, false, false, 1, nullptr},
        {{"-"}, O::Futtat, false, false, 1, nullptr},
        {{"--5"}, O::Futtat, false, false, 1, nullptr},
        {{"---s"}, O::Futtat, false, false, 1, nullptr},
        {{"-\xc3\xa9"}, O::Futtat, false, false, 1, nullptr},
        {{""}, O::Futtat, false, false, 1, nullptr},
        {{"-d", "-5", "-s"}, O::Futtat, false, true, 2, nullptr},
        {{"1", "-h"}, O::Futtat, false, false, 1, nullptr},
        {{"", "-x"}, O::Futtat, false, false, 1, nullptr},
        // help and version act when reached
        {{"-h"}, O::Sugo, false, false, 0, nullptr},
        {{"--help"}, O::Sugo, false, false, 0, nullptr},
        {{"-h", "-x"}, O::Sugo, false, false, 0, nullptr},
        {{"-hx"}, O::Sugo, false, false, 0, nullptr},
        {{"-help"}, O::Sugo, false, false, 0, nullptr},
        {{"-sh", "--version"}, O::Sugo, true, false, 0, nullptr},
        {{"--version"}, O::Verzio, false, false, 0, nullptr},
        {{"-d", "--version", "--help"}, O::Verzio, false, true, 0, nullptr},
        {{"--version", "-x"}, O::Verzio, false, false, 0, nullptr},
        // unknown: the whole argument, and the first one wins
        {{"-x"}, O::Ismeretlen, false, false, 0, "-x"},
        {{"-sx"}, O::Ismeretlen, true, false, 0, "-sx"},
        {{"-xh"}, O::Ismeretlen, false, false, 0, "-xh"},
        {{"-x", "-h"}, O::Ismeretlen, false, false, 0, "-x"},
        {{"-s5"}, O::Ismeretlen, true, false, 0, "-s5"},
        {{"-S"}, O::Ismeretlen, false, false, 0, "-S"},
        {{"-v"}, O::Ismeretlen, false, false, 0, "-v"},
        {{"--vers"}, O::Ismeretlen, false, false, 0, "--vers"},
        {{"--steps=1"}, O::Ismeretlen, false, false, 0, "--steps=1"},
        {{"--Steps"}, O::Ismeretlen, false, false, 0, "--Steps"},
        {{"--s"}, O::Ismeretlen, false, false, 0, "--s"},
        {{"--foo", "1"}, O::Ismeretlen, false, false, 0, "--foo"},
        {{"-d", "--x", "-h"}, O::Ismeretlen, false, true, 0, "--x"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(teszt::nyom(e.argumentumok));
        const Opciok o = teszt::olvasva(e.argumentumok);
        EXPECT_EQ(o.teendo, e.teendo);
        EXPECT_EQ(o.lepesek, e.lepesek);
        EXPECT_EQ(o.tizedes, e.tizedes);
        if (e.teendo == O::Futtat) {
            EXPECT_EQ(o.elso, e.elso);
        }
        if (e.teendo == O::Ismeretlen) {
            // A null pointer may not be made into a std::string, so the test has to end here if
            // there is none.
            ASSERT_NE(o.ismeretlen, nullptr);
            // One side is made a std::string so that the characters are compared and not two
            // addresses.
            EXPECT_EQ(std::string(o.ismeretlen), e.ismeretlen);
        }
    }
}

// -n, --normal, alone and combined with the others.
TEST(Opciok, Normal)
{
    const struct {
        std::vector<const char*> argumentumok;
        bool normal;
        bool lepesek;
        bool tizedes;
    } esetek[] = {
        {{"-n", "1"}, true, false, false},
        {{"--normal", "1"}, true, false, false},
        {{"-nsd"}, true, true, true},
        {{"-dn", "-s"}, true, true, true},
        {{"-s", "--normal", "--decimal"}, true, true, true},
        {{"-s", "1", "-n"}, false, true, false},
        {{"--", "-n"}, false, false, false},
    };
    for (const auto& e : esetek) {
        // The program's name takes index 0, as in main. No null pointer follows the last argument
        // here, so the count alone marks the end.
        std::vector<const char*> argv{"racszamolo"};
        argv.insert(argv.end(), e.argumentumok.begin(), e.argumentumok.end());
        SCOPED_TRACE(e.argumentumok.front());
        const Opciok o = opciok(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(o.teendo, Opciok::Futtat);
        EXPECT_EQ(o.normal, e.normal);
        EXPECT_EQ(o.lepesek, e.lepesek);
        EXPECT_EQ(o.tizedes, e.tizedes);
    }
    // Long names have to match whole and in their exact case, and a letter's case counts too.
    for (const char* a : {"--Normal", "--norm", "-N"}) {
        const char* const argv[] = {"racszamolo", a, nullptr};
        EXPECT_EQ(opciok(2, argv).teendo, Opciok::Ismeretlen) << a;
    }
}

}  // namespace
