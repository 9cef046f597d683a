#include "Tortenet.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

// A warning names the history file's path as the messages quote input, so
// that no byte of it acts on the terminal: a control byte as \xHH, a
// character that acts on a terminal as \uXXXX, another character as it is
// when the whole path is valid UTF-8.

namespace {

TEST(TortenetUtvonal, WarningQuotesThePath)
{
    const std::string m = ::testing::TempDir() + "tortenet_utvonal_" + std::to_string(::getpid());
    struct Eset {
        const char* resz;  // a folder that is not there
        const char* vart;
    } const esetek[] = {
        {"/\x1b[31m\x07", "/\\x1b[31m\\x07"},
        {"/\xc2\x9b" "2J", "/\\u009b2J"},
        {"/\xc3\xa9j", "/\xc3\xa9j"},
        {"/\xc3\xa9\xff", "/\\xc3\\xa9\\xff"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.vart);
        Tortenet t(m + e.resz + "/h");
        t.Hozzafuz("1");
        EXPECT_EQ(t.Figyelmeztetesek(),
                  std::vector<std::string>{"history file '" + m + e.vart + "/h': " + std::strerror(ENOENT)});
    }
}

}  // namespace
