#ifndef RACSZAMOLO_BONTO_H
#define RACSZAMOLO_BONTO_H

#include "Eredmeny.h"
#include "Rac.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Szo: a literal or a name, the tokens that take more than one byte.
//
// Representation note:
//   `oszlop` is the 1-based byte column of the token's first byte, `bajt`
//   that byte. A Szam is a run of digits with at most one '.' after its first
//   digit: `szamjegyek` is the magnitude of all its digits, `pont` says
//   whether it has the '.', and `tizedesek` counts the digits after it. A Nev
//   is an ASCII letter or '_' followed by letters, digits and '_'; `nev` is
//   the name unless `tulHosszu`, when it had more than kNevHatar bytes and
//   only its first kNevHatar are kept.
struct Szo {
    enum Fajta : unsigned char { Szam, Nev };

    static constexpr std::size_t kNevHatar = Eredmeny::kNevHatar;

    Fajta fajta = Szam;
    unsigned char bajt = 0;
    bool pont = false;
    bool tulHosszu = false;
    std::uint64_t oszlop = 0;
    std::uint64_t tizedesek = 0;
    Szamjegyek szamjegyek;
    std::string_view nev;
};

// Bonto: splits one line, fed in pieces of any size, into tokens.
//
// Representation note:
//   Between pieces it keeps only the token in progress: a literal's digit
//   accumulator, or a name's first kNevHatar bytes (and a mark if it is
//   longer), so memory is flat whatever the line. A literal or a
//   name ends at the first byte that cannot continue it; that byte is then
//   looked at again as the start of the next token. Space, tab, CR, VT and FF
//   separate tokens; '#' starts a comment to the end of the line. Every
//   other byte is a token of its own (a Jel), whether the grammar knows it or
//   not: the receiver decides.
//
//   Tokens go to a receiver `f` as soon as they are complete, through
//   f.Szam(szo) and f.Nev(szo) (the Szo is valid during the call),
//   f.Jel(byte, column) and, at the line's end, f.Vege(column), where the
//   column is the comment's '#' or just past the line's last byte. The first
//   three return false when the receiver wants no more: the rest of the line
//   is then skipped, without a Vege. The receiver is a template parameter so
//   that its calls are inlined into the loop.
class Bonto {
public:
    Bonto() { Kezd(); }

    // Starts a new line.
    void Kezd() noexcept
    {
        allapot = Allapot::Kozott;
        alap = 0;
        megjegyzesOszlop = 0;
    }

    // True when bytes have been fed since Kezd.
    bool Kezdett() const noexcept { return alap != 0; }

    // The next piece of the line: the tokens it completes go to f.
    template <class F>
    void Resz(const unsigned char* eleje, const unsigned char* vege, F& f);

    // The line's end: the token in progress goes to f, then Vege.
    template <class F>
    void Zar(F& f);

private:
    enum class Allapot : unsigned char {
        Kozott,      // between tokens
        Szam,        // inside a literal
        Nev,         // inside a name
        Megjegyzes,  // inside a comment
        Kihagy       // the receiver wants no more of this line
    };

    // What a byte between tokens starts, looked up in one step.
    enum class Osztaly : unsigned char { Egyeb, Koz, Szamjegy, Betu, Kettoskereszt };
    struct Osztalyok {
        Osztaly t[256];
    };
    static constexpr Osztalyok osztalyok() noexcept
    {
        Osztalyok o{};
        for (unsigned c = 0; c < 256; ++c) {
            const auto b = static_cast<unsigned char>(c);
            o.t[c] = terkoz(b)     ? Osztaly::Koz
                     : szamjegy(b) ? Osztaly::Szamjegy
                     : nevEleje(b) ? Osztaly::Betu
                     : b == '#'    ? Osztaly::Kettoskereszt
                                   : Osztaly::Egyeb;
        }
        return o;
    }
    static Osztaly osztaly(unsigned char c) noexcept;

    static constexpr bool szamjegy(unsigned char c) noexcept { return c >= '0' && c <= '9'; }
    static constexpr bool nevEleje(unsigned char c) noexcept
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    }
    static constexpr bool nevBetu(unsigned char c) noexcept { return nevEleje(c) || szamjegy(c); }
    static constexpr bool terkoz(unsigned char c) noexcept
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
    }

    Allapot allapot;
    std::uint64_t alap;            // bytes of the line before the current piece
    std::uint64_t megjegyzesOszlop;
    Szo szo;                       // the token in progress
    char nevBajtok[Szo::kNevHatar];
};

inline Bonto::Osztaly Bonto::osztaly(unsigned char c) noexcept
{
    static constexpr Osztalyok kOsztalyok = osztalyok();
    return kOsztalyok.t[c];
}

template <class F>
void Bonto::Resz(const unsigned char* eleje, const unsigned char* vege, F& f)
{
    const auto oszlop = [&](const unsigned char* q) { return alap + static_cast<std::uint64_t>(q - eleje) + 1; };
    const unsigned char* q = eleje;
    while (q != vege) {
        switch (allapot) {
        case Allapot::Kozott: {
            const unsigned char c = *q;
            const Osztaly o = osztaly(c);
            if (o == Osztaly::Koz) {
                ++q;
                continue;
            }
            if (o == Osztaly::Betu) {
                szo.fajta = Szo::Nev;
                szo.bajt = c;
                szo.oszlop = oszlop(q);
                szo.nev = std::string_view();
                szo.tulHosszu = false;
                allapot = Allapot::Nev;
                continue;  // c is looked at again as the name's first byte
            }
            if (o == Osztaly::Egyeb) {
                if (f.Jel(c, oszlop(q))) {
                    ++q;
                } else {
                    allapot = Allapot::Kihagy;
                    q = vege;
                }
                continue;
            }
            if (o == Osztaly::Kettoskereszt) {
                megjegyzesOszlop = oszlop(q);
                allapot = Allapot::Megjegyzes;
                q = vege;
                continue;
            }
            // A digit: a literal starts.
            szo.fajta = Szo::Szam;
            szo.bajt = c;
            szo.oszlop = oszlop(q);
            szo.szamjegyek = Szamjegyek();
            szo.pont = false;
            szo.tizedesek = 0;
            allapot = Allapot::Szam;
            [[fallthrough]];  // c is looked at again as the literal's first digit
        }
        case Allapot::Szam: {
            Szamjegyek n = szo.szamjegyek;
            const unsigned char* const tol = q;
            while (q != vege && szamjegy(*q)) {
                n.Hozzaad(static_cast<unsigned>(*q - '0'));
                ++q;
            }
            szo.szamjegyek = n;
            if (szo.pont) {
                szo.tizedesek += static_cast<std::uint64_t>(q - tol);
            }
            if (q == vege) {
                continue;
            }
            if (*q == '.' && !szo.pont) {
                szo.pont = true;
                ++q;
                continue;
            }
            // The literal ends before *q, which the loop looks at again.
            allapot = f.Szam(szo) ? Allapot::Kozott : Allapot::Kihagy;
            continue;
        }
        case Allapot::Nev:
            while (q != vege && nevBetu(*q)) {
                if (szo.nev.size() < Szo::kNevHatar) {
                    nevBajtok[szo.nev.size()] = static_cast<char>(*q);
                    szo.nev = std::string_view(nevBajtok, szo.nev.size() + 1);
                } else {
                    szo.tulHosszu = true;
                }
                ++q;
            }
            if (q == vege) {
                continue;
            }
            // The name ends before *q, which the loop looks at again.
            allapot = f.Nev(szo) ? Allapot::Kozott : Allapot::Kihagy;
            continue;
        case Allapot::Megjegyzes:
        case Allapot::Kihagy:
            q = vege;
            continue;
        }
    }
    alap += static_cast<std::uint64_t>(vege - eleje);
}

template <class F>
void Bonto::Zar(F& f)
{
    // The line's end ends the token in progress.
    if ((allapot == Allapot::Szam && !f.Szam(szo)) || (allapot == Allapot::Nev && !f.Nev(szo))) {
        return;
    }
    if (allapot != Allapot::Kihagy) {
        f.Vege(allapot == Allapot::Megjegyzes ? megjegyzesOszlop : alap + 1);
    }
}

#endif
