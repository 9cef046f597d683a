/*
 * Turns the command line into an Opciok in two stages: one pass from left to right over the
 * arguments, then a check on the combination they add up to. The pass sorts each argument by its
 * first characters, and its helpers write straight into the shared Opciok, returning false for
 * what they do not accept. It ends early once `teendo` is no longer Futtat, so the first option
 * that acts or fails decides the outcome.
 */
#include "Opciok.h"

#include "Felirat.h"

#include <string_view>

namespace {

constexpr auto kJegyekHiba =
    felirat("--digits needs a whole number from 1 to ", static_cast<unsigned>(Opciok::kJegyekHatar));
constexpr std::string_view kMagyarazatLepesek = "--explain and --steps cannot be combined";

constexpr bool betu(char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Applies one long option (without its "--"); false if there is none such.
bool hosszu(std::string_view nev, Opciok& o) noexcept
{
    if (nev == "steps") {
        o.lepesek = true;
    } else if (nev == "explain") {
        o.magyarazat = true;
        o.normal = true;
    } else if (nev == "decimal") {
        o.tizedes = true;
    } else if (nev == "normal") {
        o.normal = true;
    } else if (nev == "unbounded") {
        o.korlatlan = true;
    } else if (nev == "mixed") {
        o.normal = true;
        o.vegyes = true;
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
    case 'e': o.magyarazat = o.normal = true; return true;
    case 'd': o.tizedes = true; return true;
    case 'n': o.normal = true; return true;
    case 'u': o.korlatlan = true; return true;
    case 'm': o.normal = o.vegyes = true; return true;
    case 'h': o.teendo = Opciok::Sugo; return true;
    default: return false;
    }
}

// The value of --digits: ASCII digits alone, from 1 to kJegyekHatar; false
// for anything else, or for none (null).
bool jegyszam(const char* s, int& jegyek) noexcept
{
    if (s == nullptr || *s == '\0') {
        return false;
    }
    long ertek = 0;
    for (; *s != '\0'; ++s) {
        if (*s < '0' || *s > '9') {
            return false;
        }
        ertek = ertek * 10 + (*s - '0');
        // Checked after each digit, so ertek is at most 100000 before a step and 1000009 after it,
        // which a long holds however many digits follow. Leading zeros pass: "007" goes 0, 0, 7.
        if (ertek > Opciok::kJegyekHatar) {
            return false;
        }
    }
    if (ertek < 1) {
        return false;
    }
    jegyek = static_cast<int>(ertek);
    return true;
}

// The options as they act, from left to right.
Opciok olvas(int argc, const char* const* argv)
{
    Opciok o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        o.elso = i + 1;
        if (a == "--") {
            return o;
        }
        bool jo = true;
        // Without the '=' in the prefix, "--digitsX" goes on to hosszu, which refuses it.
        // "--digits=" alone gives an empty value, which jegyszam rejects; the next argument is not
        // taken in its place.
        if (a == "--digits" || a.rfind("--digits=", 0) == 0) {
            // The value is the rest of the argument, or the next one.
            const char* ertek = a.size() > 8 ? argv[i] + 9 : i + 1 < argc ? argv[++i] : nullptr;
            o.elso = i + 1;
            if (!jegyszam(ertek, o.jegyek)) {
                o.teendo = Opciok::HibasErtek;
                // A view without a copy: the text is a constant of this namespace, so it outlives
                // the call.
                o.hiba = kJegyekHiba.Szoveg();
                return o;
            }
            o.tizedes = true;
        } else if (a.size() > 2 && a[0] == '-' && a[1] == '-' && betu(a[2])) {
            jo = hosszu(a.substr(2), o);
        } else if (a.size() > 1 && a[0] == '-' && betu(a[1])) {
            // Stops at the first letter that is unknown or acts: in "-nhx", n and h are applied
            // and x is not looked at.
            for (std::size_t j = 1; jo && o.teendo == Opciok::Futtat && j < a.size(); ++j) {
                jo = rovid(a[j], o);
            }
        } else {
            o.elso = i;  // the expression starts here
            return o;
        }
        if (!jo) {
            o.teendo = Opciok::Ismeretlen;
            o.ismeretlen = argv[i];
        }
        if (o.teendo != Opciok::Futtat) {
            return o;
        }
    }
    o.elso = argc;
    return o;
}

}  // namespace

Opciok opciok(int argc, const char* const* argv)
{
    Opciok o = olvas(argc, argv);
    // Only when nothing acted first: "-e -s -h" still gives the help.
    if (o.teendo == Opciok::Futtat && o.magyarazat && o.lepesek) {
        o.teendo = Opciok::Osszeferhetetlen;
        o.hiba = kMagyarazatLepesek;
    }
    return o;
}
