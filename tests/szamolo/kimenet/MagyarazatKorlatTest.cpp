#include "Elemzo.h"
#include "Kiiro.h"
#include "Magyarazo.h"
#include "Modok.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// The bound on one line's explained lines, as on its steps: past it the
// line's text is not handed over, and the line's output is a message that
// names the line and the limit, made small here.

namespace {

std::string olvas(std::FILE* f)
{
    std::string s;
    std::rewind(f);
    char puffer[4096];
    for (std::size_t db; (db = std::fread(puffer, 1, sizeof puffer, f)) > 0;) {
        s.append(puffer, db);
    }
    return s;
}

TEST(MagyarazatKorlat, MessageNamesTheLineAndTheLimit)
{
    std::FILE* ki = std::tmpfile();
    std::FILE* hibaKi = std::tmpfile();
    ASSERT_NE(ki, nullptr);
    ASSERT_NE(hibaKi, nullptr);
    const std::string egy = "  1/6 + 1/6 = 2/6 = 1/3\n";
    {
        Kiiro kiiro(ki, hibaKi);
        Magyarazo magyarazo(0, egy.size());
        Elemzo elemzo;
        elemzo.Figyel(&magyarazo);
        const Modok modok{false, true, &magyarazo, false, kJegyek, true};
        const auto sor = [&](std::string_view s, std::uint64_t szam) {
            elemzo.Resz(s);
            return eredmenytIr(elemzo.Zar(), szam, kiiro, &modok);
        };
        EXPECT_TRUE(sor("1/6 + 1/6", 1));  // at the limit
        EXPECT_FALSE(sor("1/6 + 1/6 + 1/6", 2));
        EXPECT_FALSE(sor("1/6 + 1/6 + 1/0", 0));  // the limit's message alone
        EXPECT_TRUE(sor("1/6 + 1/6", 4));
        EXPECT_TRUE(kiiro.Lezar());
    }
    EXPECT_EQ(olvas(ki), egy + "1/3\n" + egy + "1/3\n");
    EXPECT_EQ(olvas(hibaKi), "racszamolo: line 2: the explanation of this line takes more than 24 bytes\n"
                             "racszamolo: the explanation of this line takes more than 24 bytes\n");
    std::fclose(ki);
    std::fclose(hibaKi);
}

}  // namespace
