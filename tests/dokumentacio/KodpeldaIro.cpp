#include "Dokumentacio.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

// Writes the test of the documentation's C++ examples: every `cpp example`
// block of README.md and docs/*.md (Dokumentacio.h). In such a block a line
// `expression  // result` becomes a test that evaluates the expression and
// compares what it gives, as Kodpelda.h prints it, with the result; a line
// that starts with `//` is a comment, and any other line is a declaration,
// compiled as it stands before the tests after it. A #line before each makes
// a compiler's message name the page's line.
//
//     kodpelda_iro <source tree> <file to write>
//
// The file is rewritten only when its text changes.

namespace {

// s as a C++ string literal.
std::string literal(const std::string& s)
{
    std::string ki = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            ki += '\\';
        }
        ki += c;
    }
    return ki + "\"";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: kodpelda_iro <source tree> <file to write>\n";
        return 2;
    }
    const std::string forras = argv[1];
    std::ostringstream ki;
    ki << "// Written by kodpelda_iro from the `cpp example` blocks of README.md and docs/*.md.\n"
       << "#include \"Kodpelda.h\"\n\nnamespace {\n\n";
    int peldak = 0;
    bool jo = true;
    for (const std::string& oldal : dokumentacio::oldalak(forras)) {
        for (const dokumentacio::Blokk& b : dokumentacio::blokkjai(forras, oldal)) {
            if (b.fajta != "cpp example") {
                continue;
            }
            for (std::size_t i = 0; i < b.sorok.size(); ++i) {
                const int sor = b.sor + 1 + static_cast<int>(i);
                const std::string s = dokumentacio::levag(b.sorok[i]);
                const std::size_t jel = s.find("//");
                if (s.empty() || jel == 0) {
                    continue;
                }
                ki << "#line " << sor << ' ' << literal(oldal) << '\n';
                if (jel == std::string::npos) {
                    ki << s << '\n';
                    continue;
                }
                const std::string kifejezes = dokumentacio::levag(s.substr(0, jel));
                const std::string eredmeny = dokumentacio::levag(s.substr(jel + 2));
                if (eredmeny.empty()) {
                    std::cerr << oldal << ':' << sor << ": no result after //\n";
                    jo = false;
                    continue;
                }
                ki << "TEST(Kodpelda, " << dokumentacio::tesztnev(oldal, sor) << ") { EXPECT_EQ(kodpelda::mutat([] { return ("
                   << kifejezes << "); }), " << literal(eredmeny) << ") << " << literal(oldal + ":" + std::to_string(sor) + ": " + kifejezes)
                   << "; }\n";
                ++peldak;
            }
        }
    }
    ki << "\n}  // namespace\n";
    if (peldak == 0) {
        std::cerr << "no `cpp example` line found in " << forras << "\n";
        jo = false;
    }
    if (!jo) {
        return 1;
    }
    const std::string szoveg = ki.str();
    {
        std::ifstream regi(argv[2], std::ios::binary);
        if (regi && std::string(std::istreambuf_iterator<char>(regi), std::istreambuf_iterator<char>()) == szoveg) {
            return 0;
        }
    }
    std::ofstream uj(argv[2], std::ios::binary);
    uj << szoveg;
    uj.close();
    if (!uj) {
        std::cerr << "kodpelda_iro: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
