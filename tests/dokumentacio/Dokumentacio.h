#ifndef RAC_TESTS_DOKUMENTACIO_H
#define RAC_TESTS_DOKUMENTACIO_H

// The documentation's pages, README.md and docs/*.md, as the tests of their
// examples read them: the pages of a source tree, and the fenced code blocks
// of a page. Shared by the test of the shell examples (DokumentacioTest.cpp)
// and the writer of the C++ examples' test (KodpeldaIro.cpp).
//
// Representation note: a Blokk is one fenced block, from a line that starts
// (after any indentation, as in a list item) with ``` to the next line that
// holds only ```. It keeps the page (a path relative to the source tree), the
// number of the opening fence's line (counted from 1), the info string after
// the opening ``` (trimmed: "console", "cpp example", "sh", or empty) and the
// lines between the fences, with the opening fence's indentation removed.
// Which blocks are run, and how, is written in docs/epites.md, "The examples
// in these pages": `console` blocks are shell sessions, `cpp example` blocks
// C++ expressions and their results; no other block is run.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dokumentacio {

struct Blokk {
    std::string oldal;               // e.g. "docs/tipus.md"
    int sor;                         // the opening fence's line
    std::string fajta;               // the info string
    std::vector<std::string> sorok;  // the lines inside the fences
};

// The pages of the source tree `forras`: README.md, then docs/*.md by name.
inline std::vector<std::string> oldalak(const std::string& forras)
{
    std::vector<std::string> docs;
    std::error_code hiba;
    for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(forras) / "docs", hiba)) {
        if (f.path().extension() == ".md") {
            docs.push_back("docs/" + f.path().filename().string());
        }
    }
    std::sort(docs.begin(), docs.end());
    docs.insert(docs.begin(), "README.md");
    return docs;
}

// The lines of a file, without their line ends; empty if it cannot be read.
inline std::vector<std::string> sorai(const std::string& ut)
{
    std::vector<std::string> sorok;
    std::ifstream f(ut, std::ios::binary);
    for (std::string s; std::getline(f, s);) {
        if (!s.empty() && s.back() == '\r') {
            s.pop_back();
        }
        sorok.push_back(s);
    }
    return sorok;
}

inline std::string levag(const std::string& s)
{
    const std::size_t eleje = s.find_first_not_of(" \t");
    if (eleje == std::string::npos) {
        return "";
    }
    return s.substr(eleje, s.find_last_not_of(" \t") + 1 - eleje);
}

// The fenced blocks of `oldal` (relative to `forras`), in order. A block that
// is never closed runs to the end of the page.
inline std::vector<Blokk> blokkjai(const std::string& forras, const std::string& oldal)
{
    std::vector<Blokk> blokkok;
    const std::vector<std::string> sorok = sorai(forras + "/" + oldal);
    bool benne = false;
    std::size_t behuzas = 0;
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        const std::string& s = sorok[i];
        const std::size_t eleje = s.find_first_not_of(' ');
        const bool kerites = eleje != std::string::npos && s.compare(eleje, 3, "```") == 0;
        if (!benne) {
            if (kerites) {
                blokkok.push_back(Blokk{oldal, static_cast<int>(i + 1), levag(s.substr(eleje + 3)), {}});
                behuzas = eleje;
                benne = true;
            }
        } else if (kerites && levag(s) == "```") {
            benne = false;
        } else {
            // The fence's indentation, or as much of it as the line has.
            const std::size_t ki = std::min(behuzas, eleje == std::string::npos ? s.size() : eleje);
            blokkok.back().sorok.push_back(s.substr(ki));
        }
    }
    return blokkok;
}

// A name for a test from a page and a line: "docs/tipus.md", 42 gives "tipus_42".
inline std::string tesztnev(const std::string& oldal, int sor)
{
    std::string nev = std::filesystem::path(oldal).stem().string();
    for (char& c : nev) {
        const bool jo = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!jo) {
            c = '_';
        }
    }
    return nev + "_" + std::to_string(sor);
}

}  // namespace dokumentacio

#endif
