#ifndef RACSZAMOLO_BONTO_TORZS_H
#define RACSZAMOLO_BONTO_TORZS_H

// The definitions of Bonto's members, included by the evaluator's
// definitions, where the receiver's type is known and the loop is inlined
// into it. First the loop over a piece, its literals and names and the
// line's end; then what lies outside ASCII, kept out of the loop so that it
// stays small.

#include "Bonto.h"
#include "RacBelso.h"
#include "Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The piece is walked between tokens in one loop; a literal or a name is read
// to its end by its own loop, so a byte costs one table look-up and the state
// is stored only where a token ends or the piece does. The bytes of a
// character after its first are no columns: where one is read, alap drops by
// them, and the column of *eleje with it.
template <class F>
void Bonto::Resz(const unsigned char* eleje, const unsigned char* vege, F& f)
{
    std::uint64_t elsoOszlop = alap + 1;  // the column of *eleje
    const auto oszlop = [&](const unsigned char* q) { return elsoOszlop + static_cast<std::uint64_t>(q - eleje); };
    alap += static_cast<std::uint64_t>(vege - eleje);
    const unsigned char* q = eleje;
    // The token the last piece left in progress, if any.
    if (allapot != Allapot::Kozott) {
        switch (allapot) {
        case Allapot::Kozott: break;
        case Allapot::Fuggo:
        case Allapot::Ellenoriz: {
            const std::uint64_t elotte = alap;
            q = Folytat(q, vege, f, elsoOszlop);
            elsoOszlop -= elotte - alap;
            break;
        }
        case Allapot::Szam:
            if constexpr (F::kSzovegek) {
                darabEleje = q;
            }
            q = SzamResz(q, vege, f);
            break;
        case Allapot::Szakasz:
            if constexpr (F::kSzovegek) {
                darabEleje = q;
            }
            q = SzakaszResz(q, vege, f);
            break;
        case Allapot::Nev: q = NevResz(q, vege, f); break;
        case Allapot::Megjegyzes:
        case Allapot::Kihagy: q = vege; break;
        }
    }
    while (q != vege) {
        const unsigned char c = *q;
        switch (osztaly(c)) {
        case Osztaly::Koz:
            if constexpr (F::kSzovegek) {
                KozTarol(c);
            }
            ++q;
            break;
        case Osztaly::Egyeb:  // an ASCII byte that is a token of its own
            if (f.Bajt(c, oszlop(q))) {
                ++q;
            } else {
                allapot = Allapot::Kihagy;
                q = vege;
            }
            break;
        case Osztaly::Pont:  // a literal that starts with its point, or a lone '.'
        case Osztaly::Szamjegy:
            SzamKezd<F>(q, c, oszlop(q));
            q = SzamResz(q, vege, f);
            break;
        case Osztaly::Betu:
            NevKezd(c, oszlop(q));
            q = NevResz(q, vege, f);
            break;
        case Osztaly::Kettoskereszt:
            megjegyzesOszlop = oszlop(q);
            allapot = Allapot::Megjegyzes;
            q = vege;
            break;
        case Osztaly::Idegen: {
            const std::uint64_t elotte = alap;
            q = IdegenResz(q, vege, f, oszlop(q));
            elsoOszlop -= elotte - alap;
            break;
        }
        }
    }
}

constexpr bool Bonto::szamjegy(unsigned char c) noexcept { return c >= '0' && c <= '9'; }

constexpr bool Bonto::nevEleje(unsigned char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

constexpr bool Bonto::nevBetu(unsigned char c) noexcept { return nevEleje(c) || szamjegy(c); }

constexpr Bonto::Osztalyok Bonto::osztalyok() noexcept
{
    Osztalyok o{};
    for (unsigned c = 0; c < 256; ++c) {
        const auto b = static_cast<unsigned char>(c);
        o.t[c] = terkoz(b)     ? Osztaly::Koz
                 : szamjegy(b) ? Osztaly::Szamjegy
                 : b == '.'    ? Osztaly::Pont
                 : nevEleje(b) ? Osztaly::Betu
                 : b == '#'    ? Osztaly::Kettoskereszt
                 : b >= 0x80   ? Osztaly::Idegen
                               : Osztaly::Egyeb;
    }
    return o;
}

inline Bonto::Osztaly Bonto::osztaly(unsigned char c) noexcept
{
    static constexpr Osztalyok kOsztalyok = osztalyok();
    return kOsztalyok.t[c];
}

// A literal that starts with c, at q and `oszlop`, becomes the token in progress.
template <class F>
void Bonto::SzamKezd(const unsigned char* q, unsigned char c, std::uint64_t oszlop) noexcept
{
    if constexpr (F::kSzovegek) {
        szamEleje = q;
        KozokElott();
    }
    szo.fajta = Szo::Szam;
    szo.bajt = c;
    szo.oszlop = oszlop;
    szo.szamjegyek = rac_belso::Szamjegyek();
    szo.pont = false;
    szo.zarojel = 0;
    szo.tizedesek = 0;
    if constexpr (F::kJegyTarolas != 0) {
        szo.jegyDb = 0;
        jegyPuffer.clear();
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
        JegyekTarol<F>(tol, q);
        if (szo.pont) {
            szo.tizedesek += static_cast<std::uint64_t>(q - tol);
        }
        if (q == vege) {
            if constexpr (F::kSzovegek) {
                SzamVag(q);  // the piece goes
            }
            allapot = Allapot::Szam;
            return q;
        }
        if (*q != '.' || szo.pont) {
            if (*q == '(' && szo.pont) {  // its repeating part
                szo.zarojel = '(';
                szo.ismetlodo = 0;
                szo.elotte = szo.szamjegyek;
                szo.szakasz = rac_belso::Szamjegyek();
                return SzakaszResz(q + 1, vege, f);
            }
            break;
        }
        szo.pont = true;
        ++q;
    }
    return SzamAtad(q, vege, f);
}

// The digits tol .. ig of the literal in progress, kept for a receiver that
// asks for them.
template <class F>
inline void Bonto::JegyekTarol(const unsigned char* tol, const unsigned char* ig)
{
    if constexpr (F::kJegyTarolas != 0) {
        for (const unsigned char* r = tol; r != ig; ++r) {
            if (szo.jegyDb == 0 && *r == '0') {
                continue;
            }
            ++szo.jegyDb;
            if (jegyPuffer.size() < F::kJegyTarolas) {
                jegyPuffer.push_back(static_cast<char>(*r));
            }
        }
    }
}

// The literal ends before *q, which is looked at again: it goes to f.
template <class F>
inline const unsigned char* Bonto::SzamAtad(const unsigned char* q, const unsigned char* vege, F& f)
{
    if constexpr (F::kSzovegek) {
        szamVege = q;
    }
    if constexpr (F::kJegyTarolas != 0) {
        szo.jegyek = jegyPuffer;
    }
    szo.utana = *q;
    if (f.Szam(szo)) {
        allapot = Allapot::Kozott;
        return q;
    }
    allapot = Allapot::Kihagy;
    return vege;
}

// Reads the repeating part of the literal in `szo` on from q, after its '('.
template <class F>
const unsigned char* Bonto::SzakaszResz(const unsigned char* q, const unsigned char* vege, F& f)
{
    const unsigned char* const tol = q;
    while (q != vege && szamjegy(*q)) {
        const auto d = static_cast<unsigned>(*q - '0');
        szo.szamjegyek.Hozzaad(d);
        szo.szakasz.Hozzaad(d);
        ++q;
    }
    JegyekTarol<F>(tol, q);
    szo.tizedesek += static_cast<std::uint64_t>(q - tol);
    szo.ismetlodo += static_cast<std::uint64_t>(q - tol);
    if (q == vege) {
        if constexpr (F::kSzovegek) {
            SzamVag(q);  // the piece goes
        }
        allapot = Allapot::Szakasz;
        return q;
    }
    if (*q == ')' && szo.ismetlodo != 0) {
        szo.zarojel = ')';
        ++q;
    }
    return SzamAtad(q, vege, f);
}

// The same for a name.
inline void Bonto::NevKezd(unsigned char c, std::uint64_t oszlop) noexcept
{
    szo.fajta = Szo::Nev;
    szo.bajt = c;
    szo.oszlop = oszlop;
    szo.nev = std::string_view();
    szo.tulHosszu = false;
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
    if (allapot == Allapot::Szam || allapot == Allapot::Szakasz) {
        szo.utana = 0;
        if constexpr (F::kSzovegek) {
            szamVege = darabEleje;  // all its bytes were kept where the last piece cut it
        }
        if (!f.Szam(szo)) {
            return;
        }
    } else if (allapot == Allapot::Nev) {
        if (!f.Nev(szo)) {
            return;
        }
    } else if (allapot >= Allapot::Fuggo) {
        if (fuggoHossz != 0) {
            CsonkaVeg(f);
        }
        if (allapot != Allapot::Kozott) {
            return;
        }
    }
    f.SorVege(allapot == Allapot::Megjegyzes ? megjegyzesOszlop : alap + 1);
}

// Outside ASCII: a character between tokens, a UTF-8 sequence cut by a
// piece's end or by the line's, a Unicode operator, and the check of a
// line's rest for UTF-8.

constexpr unsigned char Bonto::operatorJel(char32_t kod) noexcept
{
    return kod == 0x2212                                      ? '-'
           : kod == 0xd7                                      ? '*'
           : kod == 0xf7 || kod == 0x2044 || kod == 0x2215 ? '/'
                                                             : 0;
}

// The character at q, not ASCII, between tokens (at `oszlop`). Returns the
// byte after it, or vege once the receiver wants no more.
template <class F>
const unsigned char* Bonto::IdegenResz(const unsigned char* q, const unsigned char* vege, F& f, std::uint64_t oszlop)
{
    const utf8::Jel j = utf8::olvas(q, vege);
    if (j.hossz == 0) {
        Felretesz(q, static_cast<std::size_t>(vege - q));
        return vege;
    }
    alap -= j.hossz - 1;
    if (operatorJel(j.kod) != 0) {
        return MuveletJel(q + j.hossz, vege, f, IdegenJel{j.kod, *q, operatorJel(j.kod), oszlop});
    }
    if constexpr (F::kSzovegek) {
        KozokElott();
    }
    Jelez(f, j.kod, *q, oszlop);
    if (allapot != Allapot::Kozott) {
        if (allapot == Allapot::Ellenoriz) {
            Ellenoriz(q + j.hossz, vege);
        }
        return vege;
    }
    return q + j.hossz;
}

// A piece that starts where the last one cut a sequence off, at `oszlop` (the
// sequence's column): the sequence is completed from the piece, or its bytes
// are stray ones; in Ellenoriz, the piece is checked. Returns where the piece
// goes on, or vege.
template <class F>
const unsigned char* Bonto::Folytat(const unsigned char* eleje, const unsigned char* vege, F& f, std::uint64_t oszlop)
{
    if (fuggoHossz == 0) {  // Ellenoriz, with nothing cut off
        Ellenoriz(eleje, vege);
        return vege;
    }
    const std::size_t regi = fuggoHossz;
    unsigned char t[4];
    std::memcpy(t, fuggo, regi);
    const std::size_t uj = std::min(sizeof t - regi, static_cast<std::size_t>(vege - eleje));
    std::memcpy(t + regi, eleje, uj);
    const std::size_t n = regi + uj;
    fuggoHossz = 0;
    alap += regi;
    if (allapot == Allapot::Fuggo) {
        allapot = Allapot::Kozott;
    }
    IdegenJel muvelet{0, 0, 0, 0};  // a Unicode operator completed, for f.Bajt
    std::size_t i = 0;
    while (i < regi) {
        const utf8::Jel j = utf8::olvas(t + i, t + n);
        if (j.hossz == 0) {  // still cut off, by this piece's end
            Felretesz(t + i, n - i);
            return vege;
        }
        alap -= j.hossz - 1;
        if (allapot == Allapot::Kozott && operatorJel(j.kod) != 0) {
            muvelet = IdegenJel{j.kod, t[i], operatorJel(j.kod), oszlop};
        } else {
            if constexpr (F::kSzovegek) {
                KozokElott();
            }
            Jelez(f, j.kod, t[i], oszlop);
        }
        ++oszlop;
        i += j.hossz;
    }
    const unsigned char* const q = eleje + (i - regi);
    if (allapot == Allapot::Ellenoriz) {
        Ellenoriz(q, vege);
    }
    const unsigned char* const tovabb = allapot == Allapot::Kozott ? q : vege;
    return muvelet.jel != 0 ? MuveletJel(tovabb, vege, f, muvelet) : tovabb;
}

// The Unicode operator `muvelet`, ending before `utana`, goes to f.Bajt as
// the ASCII byte it is read as; when f.Bajt refuses it, the receiver hears
// which character it was, and the rest of the line is checked for UTF-8.
// Out of line, so that f.Bajt is inlined into the loop only for ASCII.
template <class F>
const unsigned char* Bonto::MuveletJel(const unsigned char* utana, const unsigned char* vege, F& f,
                                       const IdegenJel& muvelet)
{
    if (muvelet.jel == '-') {
        kodoltMinusz = muvelet.oszlop;  // a negative literal's text shows it
    } else if (muvelet.jel == '/') {
        kodoltPerOszlop = muvelet.oszlop;  // and a mixed number's its slash
        kodoltPerKod = muvelet.kod;
    }
    if (f.Bajt(muvelet.jel, muvelet.oszlop)) {
        return utana;
    }
    f.Idegen(muvelet);
    allapot = Allapot::Ellenoriz;
    Ellenoriz(utana, vege);
    return vege;
}

// A non-ASCII character goes to the receiver when it is between tokens;
// stray bytes count anywhere, and after one nothing needs checking.
template <class F>
void Bonto::Jelez(F& f, char32_t kod, unsigned char bajt, std::uint64_t oszlop)
{
    if (allapot == Allapot::Kozott) {
        if (!f.Idegen(IdegenJel{kod, bajt, operatorJel(kod), oszlop})) {
            allapot = Allapot::Ellenoriz;
        }
    }
    if (kod == utf8::Jel::kKobor) {
        hibasUtf8 = true;
        if (allapot == Allapot::Ellenoriz) {
            allapot = Allapot::Kihagy;
        }
    }
}

inline void Bonto::Felretesz(const unsigned char* q, std::size_t n) noexcept
{
    std::memcpy(fuggo, q, n);
    fuggoHossz = static_cast<unsigned char>(n);
    alap -= n;
    if (allapot == Allapot::Kozott) {
        allapot = Allapot::Fuggo;
    }
}

inline void Bonto::Ellenoriz(const unsigned char* q, const unsigned char* vege) noexcept
{
    while (q != vege) {
        if (*q < 0x80) {
            ++q;
            continue;
        }
        const utf8::Jel j = utf8::olvas(q, vege);
        if (j.hossz == 0) {
            Felretesz(q, static_cast<std::size_t>(vege - q));
            return;
        }
        if (j.kod == utf8::Jel::kKobor) {
            hibasUtf8 = true;
            allapot = Allapot::Kihagy;
            return;
        }
        q += j.hossz;
    }
}

// A sequence the line's end cuts off: its bytes are stray ones.
template <class F>
void Bonto::CsonkaVeg(F& f)
{
    const std::uint64_t oszlop = alap + 1;
    const std::size_t n = fuggoHossz;
    alap += n;
    fuggoHossz = 0;
    if (allapot == Allapot::Fuggo) {
        allapot = Allapot::Kozott;
    }
    for (std::size_t i = 0; i < n; ++i) {
        Jelez(f, utf8::Jel::kKobor, fuggo[i], oszlop + i);
    }
}

#endif
