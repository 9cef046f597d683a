#ifndef RACSZAMOLO_OPCIOK_H
#define RACSZAMOLO_OPCIOK_H

#include <string_view>

// Opciok: what the calculator's options ask for.
//
// Representation note:
//   Options come before the expression and act from left to right, the
//   letters of a combined short option (-nsd) too. An option is '-' followed
//   by an ASCII letter (one or more short options) or "--" followed by one (a
//   long option, matched exactly); "--" alone ends the options. Any other
//   argument, such as "-5", "-(1)", "-", "--5" or "", starts the expression.
//   -h, --help and --version act when reached, so nothing after them counts;
//   the first unknown option does the same, and `ismeretlen` is then the
//   whole argument it came in. `elso` is the index of the expression's first
//   argument (argc when there is none); meaningful only for Futtat.
//   --digits takes a value, as "--digits N" or "--digits=N": N is ASCII
//   digits alone (leading zeros allowed) with a value from 1 to kJegyekHatar;
//   the last one given counts. A missing or other value acts as an unknown
//   option does, with HibasErtek and the message in `hiba`. -m implies -n,
//   and --digits implies -d; with `vegyes` the mixed number takes the
//   normal form's place. -e implies -n, and cannot be combined with -s: once
//   all the options are read (none of them acting first), the two together
//   are Osszeferhetetlen, with the message in `hiba`.
struct Opciok {
    enum Teendo : unsigned char {
        Futtat,      // evaluate
        Sugo,        // -h, --help: print the usage
        Verzio,      // --version: print the version
        Ismeretlen,  // an unknown option: `ismeretlen`
        HibasErtek,  // an option without a good value: `hiba`
        Osszeferhetetlen  // options that cannot be combined: `hiba`
    };

    // The most digits after the point --digits takes.
    static constexpr int kJegyekHatar = 100000;

    Teendo teendo = Futtat;
    bool lepesek = false;   // -s, --steps
    bool magyarazat = false; // -e, --explain
    bool tizedes = false;   // -d, --decimal
    bool normal = false;    // -n, --normal
    bool korlatlan = false; // -u, --unbounded
    bool vegyes = false;    // -m, --mixed
    int jegyek = 40;        // --digits: the most digits after the point (Tizedes.h's kJegyek)
    int elso = 1;
    const char* ismeretlen = nullptr;
    std::string_view hiba;
};

Opciok opciok(int argc, const char* const* argv);

#endif
