#include "BenneFuttato.h"
#include "ElemzoSegito.h"
#include "IdeiglenesFajl.h"
#include "Kiiro.h"
#include "Lepesnaplo.h"
#include "Megallas.h"
#include "Modok.h"
#include "SzamMemoria.h"
#include "SzamMemoriaAlap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>

// A line that stops before its end: at its memory budget, by Ctrl-C (noted
// here as the terminal's handler notes it), or with memory run out, in the
// evaluator, in what a line writes, and in the driver.

namespace {

// Each test starts with nothing asked for and the default budget, and
// leaves it so.
class Megallas : public teszt::SzamMemoriaAlap {};

// `n` nesting levels, each holding y+1 until the innermost is read.
std::string melyen(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += "(y+1)*(";
    }
    return s + "1" + std::string(static_cast<std::size_t>(n), ')');
}

// A line whose numbers pass the budget fails with "out of memory", its
// memory let go; the line after it is read and evaluated, and the names and
// ans are as the line before left them.
TEST_F(Megallas, ALineOverItsBudgetFailsAndTheNextIsRead)
{
    szammemoria::KeretLegyen(std::size_t{4} << 20);
    const Kimenetek f =
        teszt::benneFuttat({"racszamolo", "-u"}, "y = 10^19999 + 0\n" + melyen(2000) + "\nans - y\ny = 1\n");
    EXPECT_EQ(f.ki, "(1" + std::string(19999, '0') + "/1)\n(0/1)\n(1/1)\n");
    EXPECT_EQ(f.hiba, "racszamolo: line 2: out of memory\n");
    EXPECT_EQ(f.kilepes, 1);
}

// Memory run out, wherever the allocation failed (with GMP the reserve lets
// GMP finish its call), ends the run as the program documents: the results
// so far, the message, status 1.
TEST_F(Megallas, MemoryRunOutEndsWithTheResultsSoFar)
{
    szammemoria::proba::HibaLegyen(1);  // the first allocation of digits
    const Kimenetek f = teszt::benneFuttat({"racszamolo", "-u"}, "1+1\n2^1000\n3\n");
    EXPECT_EQ(f.ki, "(2/1)\n");
    EXPECT_EQ(f.hiba, "racszamolo: out of memory\n");
    EXPECT_EQ(f.kilepes, 1);
}

// Ctrl-C noted while a line is read makes it "interrupted", whatever the
// number type; it assigns nothing, and the next line is evaluated.
TEST_F(Megallas, AnInterruptedLineAssignsNothing)
{
    const auto ellenoriz = [](auto elemzo) {
        megallas::Jelez(megallas::Megszakitas);
        elemzo.Resz("x = 1+1");
        EXPECT_EQ(teszt::szoveg(elemzo.Zar()), "line 1: interrupted");
        elemzo.Resz("x");
        EXPECT_EQ(teszt::szoveg(elemzo.Zar()), "line 1, column 1: unknown name 'x'");
        elemzo.Resz("2*3");
        EXPECT_EQ(teszt::szoveg(elemzo.Zar()), "(6/1)");
    };
    ellenoriz(Elemzo());
    ellenoriz(NagyElemzo());
}

// Under -u the evaluator looks before each operation, and the stop ends
// the line's reading where it comes: what follows, the '$' here, is not
// looked at. The line after it is read from its start.
TEST_F(Megallas, UnboundedLooksBetweenOperations)
{
    NagyElemzo elemzo;
    elemzo.Resz("1+2");
    megallas::Jelez(megallas::Megszakitas);
    elemzo.Resz("*3+4 $");
    elemzo.Resz(" (");
    EXPECT_EQ(teszt::szoveg(elemzo.Zar()), "line 1: interrupted");
    elemzo.Resz("1+2*3");
    EXPECT_EQ(teszt::szoveg(elemzo.Zar()), "(7/1)");
}

struct Kiiras {
    const char* nev;
    EredmenyAlap::Fajta fajta;  // of the line written
    bool tizedes;               // -d
    bool jelez;                 // Ctrl-C noted before the writing
    std::string ki;
    std::string hiba;
};

// A line stopped before its end shows none of its steps; an interrupted
// one's message starts on a line of its own, since the terminal has shown
// ^C where the output stood. Ctrl-C while a line's steps or decimals are
// written stops the writing so.
TEST_F(Megallas, WhatAStoppedLineWrites)
{
    const Kiiras esetek[] = {
        {"interrupted", Eredmeny::Megszakitva, false, false, "\n", "racszamolo: line 3: interrupted\n"},
        {"out of memory", Eredmeny::KevesMemoria, false, false, "", "racszamolo: line 3: out of memory\n"},
        {"division by zero, for comparison", Eredmeny::NullaOsztas, false, false, "  step\n",
         "racszamolo: line 3: division by zero\n"},
        {"steps interrupted", Eredmeny::Ertek, false, true, "\n", "racszamolo: line 3: interrupted\n"},
        {"decimals interrupted", Eredmeny::Ertek, true, true, "\n", "racszamolo: line 3: interrupted\n"},
    };
    for (const Kiiras& k : esetek) {
        SCOPED_TRACE(k.nev);
        std::FILE* ki = std::tmpfile();
        std::FILE* hiba = std::tmpfile();
        ASSERT_TRUE(ki != nullptr && hiba != nullptr);
        {
            Kiiro kiiro(ki, hiba);
            LepesnaploT<NagyRac> naplo;
            naplo.Hozzaad("  step\n", 7);
            const ModokT<NagyRac> modok{k.tizedes, false, k.tizedes ? nullptr : &naplo};
            EredmenyT<NagyRac> e;
            e.fajta = k.fajta;
            e.ertek = NagyRac(1, 3);
            if (k.jelez) {
                megallas::Jelez(megallas::Megszakitas);
            }
            EXPECT_FALSE(eredmenytIrMind(e, 3, kiiro, &modok));
            kiiro.Lezar();
            std::string maradt;
            EXPECT_TRUE(naplo.Atad([&maradt](std::string_view s) { maradt += s; }));
            EXPECT_EQ(maradt, k.tizedes ? "  step\n" : "") << "the steps are let go";
        }
        EXPECT_EQ(teszt::tartalom(ki), k.ki);
        EXPECT_EQ(teszt::tartalom(hiba), k.hiba);
        std::fclose(ki);
        std::fclose(hiba);
    }
}

}  // namespace
