#include "Dokumentacio.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <fcntl.h>

// The documentation's shell examples, run as shown: every `console` block of
// README.md and docs/*.md (Dokumentacio.h), each "$ " line through `sh -c`
// in the built programs' folder with that folder first on PATH, its standard
// output and error together compared with the lines that follow it. And the
// pages' links: each relative link names a file of the tree, and each
// #anchor a heading there; and the README's Layout names paths that exist.

namespace {

using dokumentacio::Blokk;

struct Pelda {
    std::string nev;     // the test's name: the page and the command's line
    std::string hely;    // "docs/szamolo.md:42", for messages
    std::string parancs;
    std::string vart;    // the lines after the command, each with its newline
};

void PrintTo(const Pelda& p, std::ostream* os) { *os << p.hely << ": $ " << p.parancs; }

// The examples of every page, and each line of a `console` block that comes
// before its first command, which belongs to none.
struct Peldatar {
    std::vector<Pelda> peldak;
    std::vector<std::string> gazdatlan;
};

Peldatar peldatar()
{
    Peldatar t;
    for (const std::string& oldal : dokumentacio::oldalak(RAC_FORRAS)) {
        for (const Blokk& b : dokumentacio::blokkjai(RAC_FORRAS, oldal)) {
            if (b.fajta != "console") {
                continue;
            }
            bool parancsUtan = false;
            for (std::size_t i = 0; i < b.sorok.size(); ++i) {
                const std::string& s = b.sorok[i];
                const int sor = b.sor + 1 + static_cast<int>(i);
                const std::string hely = oldal + ":" + std::to_string(sor);
                if (s.rfind("$ ", 0) == 0) {
                    t.peldak.push_back(Pelda{dokumentacio::tesztnev(oldal, sor), hely, s.substr(2), ""});
                    parancsUtan = true;
                } else if (parancsUtan) {
                    t.peldak.back().vart += s + "\n";
                } else {
                    t.gazdatlan.push_back(hely + ": " + s);
                }
            }
        }
    }
    return t;
}

struct Futas {
    std::string ki;   // standard output and error, in the order written
    int allapot;      // the shell's exit status, or -1
};

// Runs `parancs` through `sh -c` in the folder of the built programs (so
// that ./rac is the built one, as in build/release), with standard input from
// /dev/null and the built programs first on PATH.
Futas futtat(const std::string& parancs)
{
    const char* regi = std::getenv("PATH");
    const std::string ut = std::string(RACSZAMOLO_MAPPA) + ":" + RAC_MAPPA + ":" + (regi ? regi : "/bin:/usr/bin");
    const std::string mappa = RACSZAMOLO_MAPPA;
    int cso[2];
    if (::pipe(cso) != 0) {
        return {"pipe failed", -1};
    }
    const ::pid_t gyerek = ::fork();
    if (gyerek == 0) {
        ::close(cso[0]);
        const int semmi = ::open("/dev/null", O_RDONLY);
        if (semmi < 0 || ::dup2(semmi, 0) < 0 || ::dup2(cso[1], 1) < 0 || ::dup2(cso[1], 2) < 0 ||
            ::chdir(mappa.c_str()) != 0 || ::setenv("PATH", ut.c_str(), 1) != 0) {
            ::_exit(127);
        }
        ::execl("/bin/sh", "sh", "-c", parancs.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(cso[1]);
    if (gyerek < 0) {
        ::close(cso[0]);
        return {"fork failed", -1};
    }
    Futas f{"", -1};
    char puffer[4096];
    for (;;) {
        const ::ssize_t n = ::read(cso[0], puffer, sizeof puffer);
        if (n > 0) {
            f.ki.append(puffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(cso[0]);
    int allapot = 0;
    while (::waitpid(gyerek, &allapot, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(allapot)) {
        f.allapot = WEXITSTATUS(allapot);
    }
    return f;
}

class Dokumentacio : public ::testing::TestWithParam<Pelda> {};

TEST_P(Dokumentacio, RunsAsShown)
{
    const Pelda& p = GetParam();
    const Futas f = futtat(p.parancs);
    EXPECT_EQ(f.ki, p.vart) << p.hely << ": $ " << p.parancs;
    // Only the shell itself failing to start is an error: an exit status is
    // checked where the example shows it, with `; echo $?`.
    EXPECT_NE(f.allapot, 127) << p.hely << ": $ " << p.parancs;
}

INSTANTIATE_TEST_SUITE_P(Peldak, Dokumentacio, ::testing::ValuesIn(peldatar().peldak),
                         [](const ::testing::TestParamInfo<Pelda>& i) { return i.param.nev; });

TEST(DokumentacioPeldai, EveryConsoleLineBelongsToACommand)
{
    const Peldatar t = peldatar();
    for (const std::string& s : t.gazdatlan) {
        ADD_FAILURE() << "a line of a console block before its first \"$ \" command: " << s;
    }
    // The README's tour is run too: its examples were found.
    std::size_t readme = 0;
    for (const Pelda& p : t.peldak) {
        readme += p.hely.rfind("README.md:", 0) == 0 ? 1u : 0u;
    }
    EXPECT_GT(readme, 0u);
}

// GitHub's anchor for a heading: lower case, spaces as '-', and every other
// ASCII character but letters, digits, '-' and '_' left out.
std::string horgony(const std::string& cim)
{
    std::string h;
    for (const char c : cim) {
        const unsigned char b = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || b >= 0x80) {
            h += c;
        } else if (c >= 'A' && c <= 'Z') {
            h += static_cast<char>(c - 'A' + 'a');
        } else if (c == ' ') {
            h += '-';
        }
    }
    return h;
}

// The lines of a page outside its fenced blocks, each with its number.
std::vector<std::pair<int, std::string>> szovegsorai(const std::string& oldal)
{
    std::vector<std::pair<int, std::string>> sorok;
    const std::vector<std::string> mind = dokumentacio::sorai(std::string(RAC_FORRAS) + "/" + oldal);
    std::vector<bool> blokkban(mind.size(), false);
    for (const Blokk& b : dokumentacio::blokkjai(RAC_FORRAS, oldal)) {
        // From the opening fence to the closing one.
        const std::size_t eleje = static_cast<std::size_t>(b.sor) - 1;
        for (std::size_t i = eleje; i < mind.size() && i <= eleje + b.sorok.size() + 1; ++i) {
            blokkban[i] = true;
        }
    }
    for (std::size_t i = 0; i < mind.size(); ++i) {
        if (!blokkban[i]) {
            sorok.emplace_back(static_cast<int>(i + 1), mind[i]);
        }
    }
    return sorok;
}

// The anchors of a page's headings, a repeated heading with -1, -2, ... after it.
std::set<std::string> horgonyai(const std::string& oldal)
{
    std::set<std::string> horgonyok;
    std::map<std::string, int> hanyszor;
    for (const auto& [sor, s] : szovegsorai(oldal)) {
        if (s.rfind("#", 0) == 0) {
            const std::string h = horgony(dokumentacio::levag(s.substr(s.find_first_not_of('#'))));
            const int n = hanyszor[h]++;
            horgonyok.insert(n == 0 ? h : h + "-" + std::to_string(n));
        }
    }
    return horgonyok;
}

// Text with its code spans left out, so that `a](b)` in code is no link.
std::string kodNelkul(const std::string& s)
{
    std::string ki;
    bool kodban = false;
    for (const char c : s) {
        if (c == '`') {
            kodban = !kodban;
        } else if (!kodban) {
            ki += c;
        }
    }
    return ki;
}

TEST(DokumentacioPeldai, LinksNameFilesAndHeadingsOfTheTree)
{
    namespace fs = std::filesystem;
    std::size_t linkek = 0;
    std::vector<std::string> oldalak = dokumentacio::oldalak(RAC_FORRAS);
    oldalak.push_back("bench/README.md");  // links only: it shows no example
    for (const std::string& oldal : oldalak) {
        const fs::path mappa = fs::path(oldal).parent_path();
        for (const auto& [sor, s] : szovegsorai(oldal)) {
            const std::string szoveg = kodNelkul(s);
            for (std::size_t i = szoveg.find("]("); i != std::string::npos; i = szoveg.find("](", i + 2)) {
                const std::size_t vege = szoveg.find(')', i);
                if (vege == std::string::npos) {
                    continue;
                }
                const std::string cel = szoveg.substr(i + 2, vege - i - 2);
                if (cel.rfind("http://", 0) == 0 || cel.rfind("https://", 0) == 0) {
                    continue;
                }
                ++linkek;
                const std::string hely = oldal + ":" + std::to_string(sor) + ": " + cel;
                const std::size_t kettos = cel.find('#');
                const std::string fajl = cel.substr(0, kettos);
                const std::string cel_oldal = fajl.empty() ? oldal : (mappa / fajl).lexically_normal().string();
                if (!fs::exists(fs::path(RAC_FORRAS) / cel_oldal)) {
                    ADD_FAILURE() << "no such file: " << hely;
                } else if (kettos != std::string::npos &&
                           horgonyai(cel_oldal).count(cel.substr(kettos + 1)) == 0) {
                    ADD_FAILURE() << "no such heading: " << hely;
                }
            }
        }
    }
    EXPECT_GT(linkek, 0u);
}

// The README's Layout section names files and folders by their paths: each
// code span there that holds a '/' is a path of the source tree.
TEST(DokumentacioPeldai, LayoutNamesPathsOfTheTree)
{
    bool reszben = false;
    std::size_t utak = 0;
    for (const auto& [sor, s] : szovegsorai("README.md")) {
        if (s.rfind("## ", 0) == 0) {
            reszben = s == "## Layout";
            continue;
        }
        if (!reszben) {
            continue;
        }
        for (std::size_t i = s.find('`'); i != std::string::npos; i = s.find('`', i + 1)) {
            const std::size_t vege = s.find('`', i + 1);
            if (vege == std::string::npos) {
                break;
            }
            const std::string ut = s.substr(i + 1, vege - i - 1);
            i = vege;
            if (ut.find('/') == std::string::npos || ut.find(' ') != std::string::npos) {
                continue;
            }
            ++utak;
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(RAC_FORRAS) / ut))
                << "README.md:" << sor << ": " << ut;
        }
    }
    EXPECT_GT(utak, 0u);
}

}  // namespace
