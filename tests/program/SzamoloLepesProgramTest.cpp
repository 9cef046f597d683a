#include "Futtato.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

// The built racszamolo with --steps, where a line's steps pass the 4 MiB kept
// in memory and go on in a temporary file.

namespace {

// A line of 150000 additions: about 9 MB of steps.
const std::string hosszuSor = [] {
    std::string s = "1";
    for (int i = 0; i < 150000; ++i) {
        s += "+1";
    }
    return s + "\n";
}();

// With standard output closed, the temporary file takes no descriptor of
// the standard streams: the output fails as closed, as it does without -s.
TEST(LepesFajl, ClosedOutputIsAWriteError)
{
    for (const char* farok : {" -s >&-", " -us >&-"}) {
        SCOPED_TRACE(farok);
        const Kimenetek k = lefuttat(RACSZAMOLO_PROGRAM, hosszuSor + "1/3\n", farok);
        EXPECT_EQ(k.hiba, teszt::irasHiba("racszamolo", EBADF));
        EXPECT_EQ(k.kilepes, 1);
    }
}

// Under a file size limit (ulimit -f, 1 MiB in the shell's 512-byte blocks)
// the temporary file's failure is the line's message, which names it; the
// lines after it are read and answered, and the status is 1.
TEST(LepesFajl, FileSizeLimitIsTheLinesMessage)
{
    for (const char* opcio : {" -s", " -us"}) {
        SCOPED_TRACE(opcio);
        const Kimenetek k = lefuttat("/bin/sh", hosszuSor + "1/3\n" + hosszuSor + "2\n",
                                     std::string(" -c 'ulimit -f 2048 && exec \"$0\"") + opcio + "' '" +
                                         RACSZAMOLO_PROGRAM + "'");
        EXPECT_EQ(k.ki, "  (1/1) / (3/1) = (1*1)/(1*3) = 1/3, lnko 1: (1/3)\n(1/3)\n(2/1)\n");
        const std::string uzenet = std::string(": steps: ") + std::strerror(EFBIG) + "\n";
        EXPECT_EQ(k.hiba, "racszamolo: line 1" + uzenet + "racszamolo: line 3" + uzenet);
        EXPECT_EQ(k.kilepes, 1);
    }
}

}  // namespace
