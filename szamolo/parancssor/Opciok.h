#ifndef RACSZAMOLO_OPCIOK_H
#define RACSZAMOLO_OPCIOK_H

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
struct Opciok {
    enum Teendo : unsigned char {
        Futtat,     // evaluate
        Sugo,       // -h, --help: print the usage
        Verzio,     // --version: print the version
        Ismeretlen  // an unknown option: `ismeretlen`
    };

    Teendo teendo = Futtat;
    bool lepesek = false;   // -s, --steps
    bool tizedes = false;   // -d, --decimal
    bool normal = false;    // -n, --normal
    bool korlatlan = false; // -u, --unbounded
    int elso = 1;
    const char* ismeretlen = nullptr;
};

Opciok opciok(int argc, const char* const* argv);

#endif
