#ifndef RACSZAMOLO_BONTO_H
#define RACSZAMOLO_BONTO_H

#include "Abece.h"
#include "Rac.h"
#include "RacBelso.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Szo: a literal or a name, the tokens that take more than one byte.
//
// Representation note:
//   `oszlop` is the 1-based byte column of the token's first byte, `bajt`
//   that byte. A Szam is a run of digits with at most one '.', which may come
//   first when a digit follows it (.5): `szamjegyek` is the magnitude of all
//   its digits, `pont` says whether it has the '.', and `tizedesek` counts the
//   digits after it. For a receiver that asks for them (F::kJegyTarolas,
//   below), `jegyek` also holds its significant digits (leading zeros
//   dropped, the point left out), at most kJegyTarolas of them, and `jegyDb`
//   counts them all. A Nev
//   is an ASCII letter or '_' followed by letters, digits and '_'; `nev` is
//   the name unless `tulHosszu`, when it had more than kNevHatar bytes and
//   only its first kNevHatar are kept.
struct Szo {
    enum Fajta : unsigned char { Szam, Nev };

    static constexpr std::size_t kNevHatar = ::kNevHatar;

    Fajta fajta = Szam;
    unsigned char bajt = 0;
    bool pont = false;
    bool tulHosszu = false;
    std::uint64_t oszlop = 0;
    std::uint64_t tizedesek = 0;
    std::uint64_t jegyDb = 0;
    rac_belso::Szamjegyek szamjegyek;
    std::string_view jegyek;
    std::string_view nev;

    // A '.' with no digits, the one Szam that is no number.
    constexpr bool Magany() const noexcept { return bajt == '.' && tizedesek == 0; }
};

// Bonto: splits one line, fed in pieces of any size, into tokens.
//
// Representation note:
//   Between pieces it keeps only the token in progress: a literal's digit
//   accumulator, or a name's first kNevHatar bytes (and a mark if it is
//   longer), so memory is flat whatever the line. A literal or a
//   name ends at the first byte that cannot continue it; that byte is then
//   looked at again as the start of the next token. A '.' with no digit after
//   it, where a literal could start, is a Szam without digits (Magany()),
//   which no grammar takes. Space, tab, CR, VT and FF separate tokens; '#'
//   starts a comment to the end of the line. Every other byte is a token of
//   its own (a Bajt), whether the grammar knows it or
//   not: the receiver decides.
//
//   Tokens go to a receiver `f` as soon as they are complete, through
//   f.Szam(szo) and f.Nev(szo) (the Szo is valid during the call),
//   f.Bajt(byte, column) and, at the line's end, f.SorVege(column), where the
//   column is the comment's '#' or just past the line's last byte. The first
//   three return false when the receiver wants no more: the rest of the line
//   is then skipped, without a SorVege. The receiver is a template parameter so
//   that its calls are inlined into the loop. Its constant kJegyTarolas says
//   how many of a literal's significant digits it wants kept in `jegyek`:
//   0 for none, and then the digits cost nothing more than the accumulator.
class Bonto {
public:
    Bonto() { Kezd(); }
    // A name in progress is viewed in place, so a copy would look into the
    // original's bytes.
    Bonto(const Bonto&) = delete;
    Bonto& operator=(const Bonto&) = delete;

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

    // The line's end: the token in progress goes to f, then SorVege.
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
    enum class Osztaly : unsigned char { Egyeb, Koz, Szamjegy, Pont, Betu, Kettoskereszt };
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
                     : b == '.'    ? Osztaly::Pont
                     : nevEleje(b) ? Osztaly::Betu
                     : b == '#'    ? Osztaly::Kettoskereszt
                                   : Osztaly::Egyeb;
        }
        return o;
    }
    static Osztaly osztaly(unsigned char c) noexcept;

    template <class F>
    const unsigned char* SzamResz(const unsigned char* q, const unsigned char* vege, F& f);
    template <class F>
    const unsigned char* NevResz(const unsigned char* q, const unsigned char* vege, F& f);

    static constexpr bool szamjegy(unsigned char c) noexcept { return c >= '0' && c <= '9'; }
    static constexpr bool nevEleje(unsigned char c) noexcept
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    }
    static constexpr bool nevBetu(unsigned char c) noexcept { return nevEleje(c) || szamjegy(c); }

    Allapot allapot;
    std::uint64_t alap;            // bytes of the line fed so far
    std::uint64_t megjegyzesOszlop;
    Szo szo;                       // the token in progress
    std::string jegyPuffer;        // its digits, for a receiver that keeps them
    char nevBajtok[Szo::kNevHatar];
};

inline Bonto::Osztaly Bonto::osztaly(unsigned char c) noexcept
{
    static constexpr Osztalyok kOsztalyok = osztalyok();
    return kOsztalyok.t[c];
}

// The piece is walked between tokens in one loop; a literal or a name is read
// to its end by its own loop, so a byte costs one table look-up and the state
// is stored only where a token ends or the piece does.
template <class F>
void Bonto::Resz(const unsigned char* eleje, const unsigned char* vege, F& f)
{
    const std::uint64_t elsoOszlop = alap + 1;  // the column of *eleje
    const auto oszlop = [&](const unsigned char* q) { return elsoOszlop + static_cast<std::uint64_t>(q - eleje); };
    alap += static_cast<std::uint64_t>(vege - eleje);
    const unsigned char* q = eleje;
    // The token the last piece left in progress, if any.
    switch (allapot) {
    case Allapot::Kozott: break;
    case Allapot::Szam: q = SzamResz(q, vege, f); break;
    case Allapot::Nev: q = NevResz(q, vege, f); break;
    case Allapot::Megjegyzes:
    case Allapot::Kihagy: q = vege; break;
    }
    while (q != vege) {
        const unsigned char c = *q;
        switch (osztaly(c)) {
        case Osztaly::Koz:
            ++q;
            break;
        case Osztaly::Egyeb:
            if (f.Bajt(c, oszlop(q))) {
                ++q;
            } else {
                allapot = Allapot::Kihagy;
                q = vege;
            }
            break;
        case Osztaly::Pont:  // a literal that starts with its point, or a lone '.'
        case Osztaly::Szamjegy:
            szo.fajta = Szo::Szam;
            szo.bajt = c;
            szo.oszlop = oszlop(q);
            szo.szamjegyek = rac_belso::Szamjegyek();
            szo.pont = false;
            szo.tizedesek = 0;
            if constexpr (F::kJegyTarolas != 0) {
                szo.jegyDb = 0;
                jegyPuffer.clear();
            }
            q = SzamResz(q, vege, f);
            break;
        case Osztaly::Betu:
            szo.fajta = Szo::Nev;
            szo.bajt = c;
            szo.oszlop = oszlop(q);
            szo.nev = std::string_view();
            szo.tulHosszu = false;
            q = NevResz(q, vege, f);
            break;
        case Osztaly::Kettoskereszt:
            megjegyzesOszlop = oszlop(q);
            allapot = Allapot::Megjegyzes;
            q = vege;
            break;
        }
    }
}

// Reads the literal in `szo` on from q. At the piece's end it stays in
// progress; otherwise it goes to f, and the byte after it is returned (or
// vege when f wants no more).
template <class F>
inline const unsigned char* Bonto::SzamResz(const unsigned char* q, const unsigned char* vege, F& f)
{
    for (;;) {
        rac_belso::Szamjegyek n = szo.szamjegyek;
        const unsigned char* const tol = q;
        while (q != vege && szamjegy(*q)) {
            n.Hozzaad(static_cast<unsigned>(*q - '0'));
            ++q;
        }
        szo.szamjegyek = n;
        if constexpr (F::kJegyTarolas != 0) {
            for (const unsigned char* r = tol; r != q; ++r) {
                if (szo.jegyDb == 0 && *r == '0') {
                    continue;
                }
                ++szo.jegyDb;
                if (jegyPuffer.size() < F::kJegyTarolas) {
                    jegyPuffer.push_back(static_cast<char>(*r));
                }
            }
        }
        if (szo.pont) {
            szo.tizedesek += static_cast<std::uint64_t>(q - tol);
        }
        if (q == vege) {
            allapot = Allapot::Szam;
            return q;
        }
        if (*q != '.' || szo.pont) {
            break;
        }
        szo.pont = true;
        ++q;
    }
    // The literal ends before *q, which is looked at again.
    if constexpr (F::kJegyTarolas != 0) {
        szo.jegyek = jegyPuffer;
    }
    if (f.Szam(szo)) {
        allapot = Allapot::Kozott;
        return q;
    }
    allapot = Allapot::Kihagy;
    return vege;
}

// The same for the name in `szo`.
template <class F>
const unsigned char* Bonto::NevResz(const unsigned char* q, const unsigned char* vege, F& f)
{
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
        allapot = Allapot::Nev;
        return q;
    }
    // The name ends before *q, which is looked at again.
    if (f.Nev(szo)) {
        allapot = Allapot::Kozott;
        return q;
    }
    allapot = Allapot::Kihagy;
    return vege;
}

template <class F>
void Bonto::Zar(F& f)
{
    // The line's end ends the token in progress.
    if constexpr (F::kJegyTarolas != 0) {
        szo.jegyek = jegyPuffer;
    }
    if ((allapot == Allapot::Szam && !f.Szam(szo)) || (allapot == Allapot::Nev && !f.Nev(szo))) {
        return;
    }
    if (allapot != Allapot::Kihagy) {
        f.SorVege(allapot == Allapot::Megjegyzes ? megjegyzesOszlop : alap + 1);
    }
}

#endif
