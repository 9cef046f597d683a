#include "Futtato.h"

#include <gtest/gtest.h>

#include <string>

// The built racszamolo under -u, with its memory bounded as a machine's is:
// under a limit of its address space (ulimit -v, in the shell that runs it).
// Not under the sanitizers, whose runtime needs far more address space.

namespace {

#if !defined(RAC_SANITIZE_TESZT)
// racszamolo -u with `bemenet`, under a limit of `kilobajt` KiB.
Kimenetek hatarral(const std::string& bemenet, long kilobajt)
{
    return lefuttat("/bin/sh", bemenet,
                    " -c 'ulimit -v " + std::to_string(kilobajt) + " && exec \"$0\" -u' '" + RACSZAMOLO_PROGRAM + "'");
}

// `n` nesting levels, each holding a number of `y`'s size until the
// innermost is read.
std::string melyen(const std::string& szint, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += szint;
    }
    return s + "1" + std::string(static_cast<std::size_t>(n), ')');
}

const std::string kY = "(1" + std::string(19999, '0') + "/1)\n";  // 10^19999

// Out of memory in GMP's integers (or cpp_int's) is the message and status
// 1, after the results so far, never GMP's abort.
TEST(KorlatlanMemoria, OutOfMemoryIsAMessage)
{
    const Kimenetek k = hatarral("1+1\ny = 10^19999 + 0\n" + melyen("(y+1)*(", 40000) + "\n3\n", 200000);
    EXPECT_EQ(k.ki, "(2/1)\n" + kY);
    EXPECT_EQ(k.hiba, "racszamolo: out of memory\n");
    EXPECT_EQ(k.kilepes, 1);
}

// A line's numbers are bounded together: nesting 99990 levels deep over
// numbers at the cap would hold some 2.5 GB, past the limit; the line fails
// at its budget of 1 GiB instead, and the next line is read.
TEST(KorlatlanMemoria, ALineFailsAtItsBudget)
{
    const Kimenetek k =
        hatarral("y = 10^19999 + 0\n" + melyen("approx(y+1,(y+2)+(y+3)*", 99990) + "\n1+1\n", 2000000);
    EXPECT_EQ(k.ki, kY + "(2/1)\n");
    EXPECT_EQ(k.hiba, "racszamolo: line 2: out of memory\n");
    EXPECT_EQ(k.kilepes, 1);
}
#endif

}  // namespace
