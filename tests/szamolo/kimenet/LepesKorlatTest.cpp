#include "Elemzo.h"
#include "Kiiro.h"
#include "Lepesnaplo.h"
#include "Modok.h"

#include "IdeiglenesFajl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

// The bound on one line's steps: past it the line's text is dropped, never
// handed over, and the line's output is a message that names the line and
// the limit. The limits are made small here, so that a test reaches them at
// once.

namespace {

const std::string egy = "  (1/2) * (2/3) = (1*2)/(2*3) = 2/6, lnko 2: (1/3)\n";

// What `tar` hands over, and whether it does.
struct Atadott {
    bool jo;
    std::string szoveg;
};

Atadott atad(LepesTar& tar)
{
    Atadott a{false, ""};
    a.jo = tar.Atad([&a](std::string_view resz) { a.szoveg += resz; });
    return a;
}

// A line's text up to the limit is handed over whole; one line more, and
// nothing is, whether the text is in memory, in the file or in both; the
// next line starts afresh.
TEST(LepesKorlat, TextPastTheLimitIsNotHandedOver)
{
    const std::size_t korlat = 10 * egy.size();
    for (const std::size_t memoriaban : {std::size_t{0}, 3 * egy.size(), korlat}) {
        SCOPED_TRACE(memoriaban);
        LepesTar tar(memoriaban, korlat);
        EXPECT_EQ(tar.KorlatSzoveg(), std::to_string(korlat) + " bytes");
        for (const std::size_t db : {std::size_t{10}, std::size_t{11}, std::size_t{1000}, std::size_t{2}}) {
            SCOPED_TRACE(db);
            std::string vart;
            for (std::size_t i = 0; i < db; ++i) {
                tar.Hozzaad(egy.data(), egy.size());
                vart += egy;
            }
            const Atadott a = atad(tar);
            EXPECT_EQ(tar.Tele(), db > 10);
            EXPECT_EQ(a.jo, db <= 10);
            EXPECT_EQ(a.szoveg, db <= 10 ? vart : "");
            EXPECT_EQ(tar.Hiba(), 0);
            tar.Torol();
            EXPECT_FALSE(tar.Tele());
        }
    }
    EXPECT_EQ(LepesTar().KorlatSzoveg(), "1 GiB");
}

// The line's output: the message in place of its steps and its outcome,
// with the line's number (none for an expression from the arguments), and
// the line fails; the lines after it show their steps again. The evaluator
// drives the steps, as in the program.
TEST(LepesKorlat, MessageNamesTheLineAndTheLimit)
{
    std::FILE* ki = std::tmpfile();
    std::FILE* hibaKi = std::tmpfile();
    ASSERT_NE(ki, nullptr);
    ASSERT_NE(hibaKi, nullptr);
    const std::string ketLepes = "  (2/1) * (3/1) = (2*3)/(1*1) = 6/1, lnko 1: (6/1)\n"
                                 "  (6/1) * (4/1) = (6*4)/(1*1) = 24/1, lnko 1: (24/1)\n";
    {
        Kiiro kiiro(ki, hibaKi);
        Lepesnaplo naplo(0, ketLepes.size());
        Elemzo elemzo;
        elemzo.Figyel(&naplo);
        const Modok modok{false, false, &naplo};
        const auto sor = [&](std::string_view s, std::uint64_t szam) {
            elemzo.Resz(s);
            return eredmenytIr(elemzo.Zar(), szam, kiiro, &modok);
        };
        EXPECT_TRUE(sor("2*3*4", 1));  // at the limit
        EXPECT_FALSE(sor("2*3*4*5", 2));
        EXPECT_FALSE(sor("2*3*4*(5/0)", 0));  // the limit's message alone
        EXPECT_FALSE(sor("2*3*4*5 $", 4));    // a problem with a column shows no steps: its own message
        EXPECT_TRUE(sor("2*3*4", 5));
        EXPECT_TRUE(kiiro.Lezar());
    }
    EXPECT_EQ(teszt::tartalom(ki), ketLepes + "(24/1)\n" + ketLepes + "(24/1)\n");
    EXPECT_EQ(teszt::tartalom(hibaKi), "racszamolo: line 2: the steps of this line take more than 104 bytes\n"
                                       "racszamolo: the steps of this line take more than 104 bytes\n"
                                       "racszamolo: line 4, column 9: unexpected '$'\n");
    std::fclose(ki);
    std::fclose(hibaKi);
}

#if defined(RAC_TESZT_RLIMIT)
// Where no temporary file can be made (here no descriptor is free), the
// text stays in memory up to 64 MiB, the limit then in force.
TEST(LepesKorlat, WithoutATemporaryFileMemoryStopsAt64MiB)
{
    const teszt::FajlNelkul fajlNelkul;
    if (!fajlNelkul.Hatasos()) {
        GTEST_SKIP() << fajlNelkul.Miert();
    }

    const std::string blokk(std::size_t{1} << 20, 'x');
    LepesTar tar(0);
    for (int i = 0; i < 64; ++i) {
        tar.Hozzaad(blokk.data(), blokk.size());
    }
    EXPECT_FALSE(tar.Tele());
    EXPECT_EQ(tar.KorlatSzoveg(), "64 MiB");
    std::size_t hossz = 0;
    EXPECT_TRUE(tar.Atad([&hossz](std::string_view resz) { hossz += resz.size(); }));
    EXPECT_EQ(hossz, std::size_t{64} << 20);
    tar.Hozzaad("\n", 1);
    EXPECT_TRUE(tar.Tele());
    bool atadott = false;
    EXPECT_FALSE(tar.Atad([&atadott](std::string_view) { atadott = true; }));
    EXPECT_FALSE(atadott);
    EXPECT_EQ(tar.Hiba(), 0);
    tar.Torol();
    tar.Hozzaad(egy.data(), egy.size());
    EXPECT_EQ(atad(tar).szoveg, egy);
}
#endif

}  // namespace
