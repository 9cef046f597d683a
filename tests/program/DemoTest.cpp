/*
 * Checks the built program at RAC_PROGRAM from the outside: the same two lines and status 0 for
 * the arguments and inputs tried here, and a message with status 1 when its output cannot be
 * written. The case tables hold shell text that lefuttat puts after its own redirections, so a
 * case overrides one of them by naming the same stream again.
 */
#include "Futtato.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

namespace {

struct Inditas {
    const char* nev;   // the CTest name of the case
    // Begins with a space unless empty, because lefuttat joins it straight onto the quoted name of
    // the error file.
    const char* farok; // arguments and redirections for the shell, after the default ones
};

// Shown in failure messages.
std::ostream& operator<<(std::ostream& ki, const Inditas& i)
{
    return ki << '"' << i.farok << '"';
}

class Demo : public ::testing::TestWithParam<Inditas> {};

TEST_P(Demo, PrintsSumAndDifferenceAndExitsZero)
{
    const Kimenetek k = lefuttat(RAC_PROGRAM, "", GetParam().farok);
    EXPECT_EQ(k.ki, "(5/6)\n(-1/6)\n");
    EXPECT_EQ(k.kilepes, 0);
}

INSTANTIATE_TEST_SUITE_P(Inditasok, Demo,
                         ::testing::Values(Inditas{"sima", ""},
                                           Inditas{"argumentumok", " 1 2 --help 'x y'"},  // ignored
                                           Inditas{"ures_bemenet", " </dev/null"},
                                           Inditas{"zart_bemenet", " <&-"},
                                           Inditas{"argumentumok_zart_bemenet", " a b <&-"}),
                         [](const ::testing::TestParamInfo<Inditas>& eset) {
                             return std::string(eset.param.nev);
                         });

// Output that cannot be written is reported, not passed off as success.
struct IrasHiba {
    const char* nev;
    // The shell first opens lefuttat's capture file, then this replaces or closes standard output,
    // so nothing the program writes there reaches Kimenetek::ki.
    const char* iranyitas;
    int hibakod;
};

class DemoIras : public ::testing::TestWithParam<IrasHiba> {};

TEST_P(DemoIras, ReportsTheFailedWriteAndExitsOne)
{
    const Kimenetek k = lefuttat(RAC_PROGRAM, "", GetParam().iranyitas);
    // strerror runs in the test's process, so the program has to word the error as this process's
    // locale does.
    EXPECT_EQ(k.hiba, teszt::irasHiba("rac", GetParam().hibakod));
    EXPECT_EQ(k.kilepes, 1);
}

INSTANTIATE_TEST_SUITE_P(Hibak, DemoIras,
                         ::testing::Values(IrasHiba{"DevFull", " >/dev/full", ENOSPC},
                                           IrasHiba{"StdoutClosed", " >&-", EBADF}),
                         [](const ::testing::TestParamInfo<IrasHiba>& i) { return i.param.nev; });

TEST(DemoHibaKimenet, NormalRunWritesNothingToStandardError)
{
    const Kimenetek k = lefuttat(RAC_PROGRAM, "");
    EXPECT_EQ(k.ki, "(5/6)\n(-1/6)\n");
    EXPECT_EQ(k.hiba, "");
    EXPECT_EQ(k.kilepes, 0);
}

}  // namespace
