#include "Futtato.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

// The built racszamolo on the table of cases that the web page's module is
// checked against as well (tests/web/esetek.txt, whose head describes it).

namespace {

struct TablaEset {
    std::string nev;
    std::string kapcsolok;  // the flags, separated by spaces
    std::string bemenet;    // the lines, joined by newlines
    std::string kimenet;    // everything written, in order
    std::string hibak;      // the messages alone
    int kilepes;            // 1 when a line gives a message, else 0
};

void PrintTo(const TablaEset& e, std::ostream* os) { *os << e.nev; }

std::vector<TablaEset> tablaEsetek()
{
    std::vector<TablaEset> esetek;
    std::ifstream f(RACSZAMOLO_ESETEK);
    bool elsoSor = true;
    for (std::string s; std::getline(f, s);) {
        if (s.rfind("== ", 0) == 0) {
            esetek.push_back(TablaEset{s.substr(3), "", "", "", "", 0});
            elsoSor = true;
        } else if (esetek.empty() || s.empty() || s[0] == '#') {
            continue;
        } else if (s.rfind("opts: ", 0) == 0) {
            esetek.back().kapcsolok = s.substr(6);
        } else if (s[0] == '>') {
            esetek.back().bemenet += (elsoSor ? "" : "\n") + s.substr(s.size() > 1 ? 2 : 1);
            elsoSor = false;
        } else if (s.rfind("< ", 0) == 0) {
            TablaEset& e = esetek.back();
            const std::string sor = s.substr(2) + "\n";
            e.kimenet += sor;
            if (sor.rfind("racszamolo: ", 0) == 0) {
                e.hibak += sor;
                e.kilepes = 1;
            }
        } else {
            ADD_FAILURE() << "not a line of the table: " << s;
        }
    }
    if (esetek.empty()) {
        ADD_FAILURE() << "no cases read from " << RACSZAMOLO_ESETEK;
    }
    return esetek;
}

class Tabla : public ::testing::TestWithParam<TablaEset> {};

TEST_P(Tabla, WritesWhatTheTableSays)
{
    const TablaEset& e = GetParam();
    const std::string kapcsolok = e.kapcsolok.empty() ? "" : " " + e.kapcsolok;
    const Kimenetek egyutt = lefuttat(RACSZAMOLO_PROGRAM, e.bemenet, kapcsolok + " 2>&1");
    EXPECT_EQ(egyutt.ki, e.kimenet);
    EXPECT_EQ(egyutt.kilepes, e.kilepes);
    // The messages go to standard error alone.
    EXPECT_EQ(lefuttat(RACSZAMOLO_PROGRAM, e.bemenet, kapcsolok).hiba, e.hibak);
}

INSTANTIATE_TEST_SUITE_P(Esetek, Tabla, ::testing::ValuesIn(tablaEsetek()),
                         [](const ::testing::TestParamInfo<TablaEset>& i) { return i.param.nev; });

}  // namespace
