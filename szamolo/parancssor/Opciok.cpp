/*
 * Scans the arguments from the left, setting flags in Opciok until the expression starts, "--" is
 * met, or an option settles what to do. A teendo other than Futtat ends the scan at once.
 */
#include "Opciok.h"

#include <string_view>

namespace {

// Only ASCII letters make an option, so "-5" and "-(1)" are left as expressions.
constexpr bool betu(char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Applies one long option (without its "--"); false if there is none such.
bool hosszu(std::string_view nev, Opciok& o) noexcept
{
    if (nev == "steps") {
        o.lepesek = true;
    } else if (nev == "decimal") {
        o.tizedes = true;
    } else if (nev == "normal") {
        o.normal = true;
    } else if (nev == "unbounded") {
        o.korlatlan = true;
    } else if (nev == "help") {
        o.teendo = Opciok::Sugo;
    } else if (nev == "version") {
        o.teendo = Opciok::Verzio;
    } else {
        return false;
    }
    return true;
}

// Applies one short option letter; false if there is none such.
bool rovid(char c, Opciok& o) noexcept
{
    switch (c) {
    case 's': o.lepesek = true; return true;
    case 'd': o.tizedes = true; return true;
    case 'n': o.normal = true; return true;
    case 'u': o.korlatlan = true; return true;
    case 'h': o.teendo = Opciok::Sugo; return true;
    default: return false;
    }
}

}  // namespace

Opciok opciok(int argc, const char* const* argv)
{
    Opciok o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Set ahead of the checks, so that after "--" it already points past it.
        o.elso = i + 1;
        if (a == "--") {
            return o;
        }
        bool jo = true;
        // "--5" fails here and in the next test, as its second character is no letter, and so
        // starts the expression.
        if (a.size() > 2 && a[0] == '-' && a[1] == '-' && betu(a[2])) {
            jo = hosszu(a.substr(2), o);
        } else if (a.size() > 1 && a[0] == '-' && betu(a[1])) {
            // Stops at the first letter that settles teendo: "-hx" asks for help, while "-xh" is
            // unknown.
            for (std::size_t j = 1; jo && o.teendo == Opciok::Futtat && j < a.size(); ++j) {
                jo = rovid(a[j], o);
            }
        } else {
            o.elso = i;  // the expression starts here
            return o;
        }
        if (!jo) {
            o.teendo = Opciok::Ismeretlen;
            // Points into argv, so it is valid as long as argv is.
            o.ismeretlen = argv[i];
        }
        if (o.teendo != Opciok::Futtat) {
            return o;
        }
    }
    o.elso = argc;
    return o;
}
