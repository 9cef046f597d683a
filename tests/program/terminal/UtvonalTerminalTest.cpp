#include "Ablak.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

// The built racszamolo at a real terminal, its history in a folder whose
// name holds bytes that act on a terminal: the message that names the file
// shows them quoted, as a person reads them, rather than acting on the
// screen (turning it red, ringing the bell).

namespace {

TEST(TerminalUtvonal, HistoryPathIsQuoted)
{
    if (!RACSZAMOLO_LIBEDIT) {
        GTEST_SKIP() << "built without libedit";
    }
    Ablak ablak;
    // HOME is a folder that is not there: ESC [ 3 1 m and BEL in its name.
    ablak.Indit("HOME=\"$(printf '%s/\\033[31m\\007' " + idez(ablak.Mappa()) + ")\" " + idez(RACSZAMOLO_PROGRAM));
    std::string uzenet = "racszamolo: history file '" + ablak.Mappa() + "/\\x1b[31m\\x07/.racszamolo_history': " +
                         std::strerror(ENOENT);
    for (std::size_t i = 80; i < uzenet.size(); i += 81) {
        uzenet.insert(i, "\n");  // the window is 80 columns wide
    }
    ASSERT_EQ(ablak.Var(">"), ">");
    ablak.Ir("1");
    ablak.Nyom("Enter");
    const std::string vart = "> 1\n(1/1)\n" + uzenet + "\n>";
    EXPECT_EQ(ablak.Var(vart), vart);
    ablak.Nyom("C-d");
    EXPECT_EQ(ablak.Kilepes(), 0);
}

}  // namespace
