// The calculator's entry point for the web page: the command-line driver
// itself, on streams that the page's script provides.
//
// The script (szamolo.js) registers three devices before each run:
// kBemenet hands over the text, at most one line per read in the page's mode,
// and kKimenet and kHiba take what the driver writes to standard output and
// standard error. Since the driver answers each block it reads before it
// reads again (Szamolo.h), what arrives between two reads belongs to the line
// the first one ended. The options are the program's own command-line flags.
//
// The page asks the module which views it offers (kNezetek), and shows a box
// only for those: a view the driver gains is offered by a line there.

#include "Szamolo.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kBemenet = "/dev/racszamolo_be";
constexpr const char* kKimenet = "/dev/racszamolo_ki";
constexpr const char* kHiba = "/dev/racszamolo_hiba";

// The views the page offers, by the flag each box or field passes, as in its
// data-kapcsolo; the page hides the controls of the flags not listed.
constexpr const char* kNezetek[] = {
    "-s",
    "-d",
    "-n",
    "-u",
    "-m",
    "--digits",
    "-e",
};

}  // namespace

// The flag of the view `i` the page offers (kNezetek), or null past the last.
extern "C" EMSCRIPTEN_KEEPALIVE const char* racszamolo_nezet(int i)
{
    return i >= 0 && i < static_cast<int>(std::size(kNezetek)) ? kNezetek[i] : nullptr;
}

// Runs racszamolo with `kapcsolok`, its flags separated by spaces ("-s -d"),
// reading kBemenet to its end or to a quit line. Returns the exit status;
// 1 if a device cannot be opened.
extern "C" EMSCRIPTEN_KEEPALIVE int racszamolo_futtat(const char* kapcsolok)
{
    std::vector<std::string> szavak{"racszamolo"};
    std::istringstream folyam(kapcsolok);
    for (std::string szo; folyam >> szo;) {
        szavak.push_back(szo);
    }
    // "--": whatever the flags hold, the lines come from the input.
    szavak.emplace_back("--");
    std::vector<const char*> argv;
    for (const std::string& s : szavak) {
        argv.push_back(s.c_str());
    }

    std::FILE* be = std::fopen(kBemenet, "rb");
    std::FILE* ki = std::fopen(kKimenet, "wb");
    std::FILE* hiba = std::fopen(kHiba, "wb");
    int allapot = 1;
    if (be != nullptr && ki != nullptr && hiba != nullptr) {
        allapot = szamolo(static_cast<int>(argv.size()), argv.data(), be, ki, hiba);
    }
    for (std::FILE* f : {be, ki, hiba}) {
        if (f != nullptr) {
            std::fclose(f);
        }
    }
    return allapot;
}
