#include "Ablak.h"
#include "Futtato.h"
#include "Latin1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

// The bytes of lines pasted at a real terminal, in the POSIX locale, in
// UTF-8 and in Latin-1: each line gives what the same bytes give from a
// file, the history keeps them as typed, and a recalled line is the same
// line again. RACSZAMOLO_LIBEDIT is 1 when the build edits lines with
// libedit and keeps a history.

namespace {

// A line of the table: its bytes, how libedit shows it in a UTF-8 terminal
// (a byte that is no character as \U+DC and the byte; the C1 controls, and
// the code points past U+FFFFF that it cannot print, byte by byte), and
// what it gives from a file: a result, or the message after "line N, ".
struct Sor {
    std::string bajtok;
    std::string latszo;
    std::string valasz;
};

const std::vector<Sor> kSorok = {
    {"7\xc3\x97" "6", "7\xc3\x97" "6", "(42/1)"},
    {"10 \xe2\x88\x92 3", "10 \xe2\x88\x92 3", "(7/1)"},
    {"1+\xff" "2", "1+\\U+DCFF2", "column 3: unexpected '\\xff'"},
    // private use characters, among them the old stand-ins of 0xC3 and 0x97
    {"6\xf4\x8f\xbf\x83\xf4\x8f\xbe\x97" "7", "6\xf4\x8f\xbf\x83\xf4\x8f\xbe\x97" "7",
     "column 2: unexpected '\xf4\x8f\xbf\x83'"},
    {"\xee\x80\x80", "\xee\x80\x80", "column 1: unexpected '\xee\x80\x80'"},
    {"\xf4\x8f\xbf\xbf", "\\U+DCF4\\U+DC8F\\U+DCBF\\U+DCBF", "column 1: unexpected '\xf4\x8f\xbf\xbf'"},
    {"1 + \xc3\xa9 + 2", "1 + \xc3\xa9 + 2", "column 5: unexpected '\xc3\xa9'"},
    {"1\xc2\xa7", "1\xc2\xa7", "column 2: unexpected '\xc2\xa7'"},
    {"\xc2\x85", "\\U+DCC2\\U+DC85", "column 1: unexpected '\\u0085'"},
    // a surrogate's UTF-8 form, which is no character
    {"\xed\xb3\xbf", "\\U+DCED\\U+DCB3\\U+DCBF", "column 1: unexpected '\\xed'"},
    {"\xc3" "A", "\\U+DCC3A", "column 1: unexpected '\\xc3'"},
    {"7\xd7" "6", "7\\U+DCD76", "column 2: unexpected '\\xd7'"},
    {"\xe2\x88", "\\U+DCE2\\U+DC88", "column 1: unexpected '\\xe2'"},
    {"2 \xc3\x97 3 \xff", "2 \xc3\x97 3 \\U+DCFF", "column 7: unexpected '\\xff'"},
};

bool eredmeny(const Sor& s)
{
    return s.valasz[0] == '(';
}

// What line `n` (from 1) gives on standard error.
std::string uzenet(const Sor& s, std::size_t n)
{
    return eredmeny(s) ? "" : "racszamolo: line " + std::to_string(n) + ", " + s.valasz + "\n";
}

// A locale the table is run in.
struct Helyi {
    const char* nev;
    bool utf8Kepernyo;  // the line editor writes UTF-8: the screen shows it
};

void PrintTo(const Helyi& h, std::ostream* os)
{
    *os << h.nev;
}

class TerminalBajt : public ::testing::TestWithParam<Helyi> {};

// The command that runs racszamolo in the locale alone, with HOME `otthon`
// and its standard error into `hiba`.
std::string parancs(const Helyi& h, const std::string& otthon, const std::string& hiba)
{
    std::string p = "env -i TERM=xterm HOME=" + idez(otthon) + " LC_ALL=" + h.nev;
    if (std::string(h.nev) == kLatin1) {
        p += " LOCPATH=" + idez(kLatin1Helyek);
    }
    return p + " " + idez(RACSZAMOLO_PROGRAM) + " 2>" + idez(hiba);
}

// Waits until the screen has `db` prompts, the last one empty and on the
// last line, and returns it.
std::string promptokra(const Ablak& ablak, std::size_t db)
{
    std::string k;
    for (auto hatar = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         std::chrono::steady_clock::now() < hatar; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        k = ablak.Kepernyo();
        std::size_t n = k.compare(0, 1, ">") == 0;
        for (std::size_t i = k.find("\n>"); i != std::string::npos; i = k.find("\n>", i + 1)) {
            ++n;
        }
        if (n == db && k.size() >= 1 && k.back() == '>' && (k.size() == 1 || k[k.size() - 2] == '\n')) {
            break;
        }
    }
    return k;
}

// The lines of the screen that are no prompt: the results.
std::string eredmenyek(const std::string& kepernyo)
{
    std::string s;
    for (std::size_t i = 0; i < kepernyo.size();) {
        const std::size_t vege = std::min(kepernyo.find('\n', i), kepernyo.size());
        if (kepernyo[i] != '>') {
            s += kepernyo.substr(i, vege - i) + "\n";
        }
        i = vege + 1;
    }
    return s;
}

// From a file the lines give the answers of the table.
TEST(TerminalBajtTabla, FromAFile)
{
    std::string be;
    std::string ki;
    std::string hiba;
    for (std::size_t i = 0; i < kSorok.size(); ++i) {
        be += kSorok[i].bajtok + "\n";
        ki += eredmeny(kSorok[i]) ? kSorok[i].valasz + "\n" : "";
        hiba += uzenet(kSorok[i], i + 1);
    }
    const Kimenetek k = lefuttat(RACSZAMOLO_PROGRAM, be);
    EXPECT_EQ(k.ki, ki);
    EXPECT_EQ(k.hiba, hiba);
    EXPECT_EQ(k.kilepes, 1);
}

// The table pasted at the prompt gives the answers it gives from a file, and
// the history keeps its bytes; in the next session the up arrow brings back
// the last line, which gives its answer again.
TEST_P(TerminalBajt, LinesAsFromAFile)
{
    const Helyi& h = GetParam();
    Ablak ablak;
    const std::string otthon = ablak.Mappa();
    const std::string hibaFajl = otthon + "/hiba";

    ablak.Indit(parancs(h, otthon, hibaFajl));
    ASSERT_EQ(promptokra(ablak, 1), ">");
    std::string beillesztes;
    std::string kepernyo;
    std::string ki;
    std::string hiba;
    std::string tortenet;
    for (std::size_t i = 0; i < kSorok.size(); ++i) {
        const Sor& s = kSorok[i];
        beillesztes += s.bajtok + "\r";
        kepernyo += "> " + s.latszo + "\n" + (eredmeny(s) ? s.valasz + "\n" : "");
        ki += eredmeny(s) ? s.valasz + "\n" : "";
        hiba += uzenet(s, i + 1);
        tortenet += s.bajtok + "\n";
    }
    kepernyo += ">";
    ablak.Beilleszt(beillesztes);
    if (!RACSZAMOLO_LIBEDIT) {
        // Plain lines: the terminal echoes the paste at once, ahead of the
        // answers, and there is no history.
        ablak.Nyom("C-d");
        EXPECT_EQ(ablak.Kilepes(), 1);
        EXPECT_EQ(fajlSzoveg(hibaFajl), hiba);
        return;
    }
    const std::string k = promptokra(ablak, kSorok.size() + 1);
    if (h.utf8Kepernyo) {
        EXPECT_EQ(k, kepernyo);
    } else {
        EXPECT_EQ(eredmenyek(k), ki) << k;  // tmux shows UTF-8 only: the results alone
    }
    ablak.Nyom("C-d");
    EXPECT_EQ(ablak.Kilepes(), 1);
    EXPECT_EQ(fajlSzoveg(hibaFajl), hiba);
    EXPECT_EQ(fajlSzoveg(otthon + "/.racszamolo_history"), tortenet);

    ablak.Indit(parancs(h, otthon, hibaFajl));
    ASSERT_EQ(promptokra(ablak, 1), ">");
    ablak.Nyom("Up Enter");
    const Sor& utolso = kSorok.back();
    const std::string k2 = promptokra(ablak, 2);
    if (h.utf8Kepernyo) {
        EXPECT_EQ(k2, "> " + utolso.latszo + "\n>");
    }
    ablak.Nyom("C-d");
    EXPECT_EQ(ablak.Kilepes(), 1);
    EXPECT_EQ(fajlSzoveg(hibaFajl), uzenet(utolso, 1));
    EXPECT_EQ(fajlSzoveg(otthon + "/.racszamolo_history"), tortenet + utolso.bajtok + "\n");
}

// In the POSIX locale the line editor works in UTF-8, the encoding the
// calculator reads; in Latin-1 in Latin-1, which tmux cannot show.
std::vector<Helyi> helyek()
{
    std::vector<Helyi> h{{"C", true}, {"POSIX", true}, {"C.UTF-8", true}};
    if (vanLatin1()) {
        h.push_back({kLatin1, false});
    }
    return h;
}

INSTANTIATE_TEST_SUITE_P(Helyek, TerminalBajt, ::testing::ValuesIn(helyek()),
                         [](const ::testing::TestParamInfo<Helyi>& i) {
                             const std::string n = i.param.nev;
                             return n == "C" ? "C" : n == "POSIX" ? "Posix" : n == "C.UTF-8" ? "CUtf8" : "Latin1";
                         });

}  // namespace
