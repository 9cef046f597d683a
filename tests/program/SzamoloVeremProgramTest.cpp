#include "Futtato.h"

#include <gtest/gtest.h>

#include <string>

// The built racszamolo on a small stack (ulimit -s, 64 KiB: what a thread or
// a WebAssembly module often has) writes what it writes on the usual one, in
// every mode. Not under the sanitizers, whose frames are far larger.

#if !defined(RAC_SANITIZE_TESZT)
namespace {

// Results, names, calls, powers and failures; then a line whose steps pass
// the 4 MiB kept in memory and go on in the temporary file.
const std::string bemenet = [] {
    std::string s = "1/3 + 3/6\nx = 2^10 / 3\nfloor(x) + approx(.3333, 10)\n1/0\n2 +\n"
                    "2147483647 + 1\n-2147483648/-1\n22/7\n";
    s += "1";
    for (int i = 0; i < 150000; ++i) {
        s += "+1";
    }
    return s + "\nx * 3\n";
}();

class KisVerem : public ::testing::TestWithParam<const char*> {};

TEST_P(KisVerem, WritesWhatItWritesOnTheUsualStack)
{
    const std::string opciok = GetParam();
    const Kimenetek szokasos = lefuttat(RACSZAMOLO_PROGRAM, bemenet, opciok);
    ASSERT_TRUE(szokasos.kilepes == 0 || szokasos.kilepes == 1) << szokasos.hiba;
    const Kimenetek kicsi = lefuttat("/bin/sh", bemenet,
                                     " -c 'ulimit -s 64 && exec \"$0\" \"$@\"' '" + std::string(RACSZAMOLO_PROGRAM) +
                                         "'" + opciok);
    EXPECT_EQ(kicsi.ki, szokasos.ki);
    EXPECT_EQ(kicsi.hiba, szokasos.hiba);
    EXPECT_EQ(kicsi.kilepes, szokasos.kilepes);
}

INSTANTIATE_TEST_SUITE_P(Modok, KisVerem,
                         ::testing::Values("", " -s", " -d", " -n -d", " -u", " -u -s -d", " -u -n", " --help",
                                           " --version", " 1/3 + 1/6"));

}  // namespace
#endif
