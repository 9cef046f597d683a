#ifndef RACSZAMOLO_BONTO_TORZS_H
#define RACSZAMOLO_BONTO_TORZS_H

// Bonto's loop: a piece walked between tokens, its literals and names, and
// the line's end. Included at the end of Bonto.h; what lies outside ASCII is
// in BontoIdegen.h.

#include "Bonto.h"
#include "RacBelso.h"

#include <cstdint>
#include <string_view>

// The piece is walked between tokens in one loop; a literal or a name is read
// to its end by its own loop, so a byte costs one table look-up and the state
// is stored only where a token ends or the piece does.
template <class F>
void Bonto::Resz(const unsigned char* eleje, const unsigned char* vege, F& f)
{
    std::uint64_t elsoOszlop = alap + 1;  // the column of *eleje
    // The one-byte token for f.Bajt: an ASCII byte, or the ASCII operator a
    // Unicode one (`muvelet`) is read as, ending before `utana`.
    unsigned char c;
    unsigned char jel;
    std::uint64_t jelOszlop;
    const unsigned char* utana;
    IdegenJel muvelet{0, 0, 0, 0};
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
            q = Folytat(q, vege, f, elsoOszlop, muvelet);
            elsoOszlop -= elotte - alap;
            if (muvelet.jel != 0) {
                utana = q;
                goto muveletJel;
            }
            break;
        }
        case Allapot::Szam: q = SzamResz(q, vege, f); break;
        case Allapot::Nev: q = NevResz(q, vege, f); break;
        case Allapot::Megjegyzes:
        case Allapot::Kihagy: q = vege; break;
        }
    }
    while (q != vege) {
        c = *q;
        switch (osztaly(c)) {
        case Osztaly::Koz:
            ++q;
            break;
        case Osztaly::Egyeb:
            jel = c;
            jelOszlop = oszlop(q);
            utana = q + 1;
        bajt:
            // The one call of f.Bajt, for ASCII and for the Unicode operators
            // alike, so that it is inlined once.
            if (f.Bajt(jel, jelOszlop)) {
                q = utana;
                muvelet.jel = 0;
            } else if (muvelet.jel != 0) {
                q = MuveletHiba(utana, vege, f, muvelet);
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
        case Osztaly::Idegen: {
            // The bytes of a character after its first are no columns.
            const std::uint64_t elotte = alap;
            const unsigned char* const uj = IdegenResz(q, vege, f, oszlop(q), muvelet);
            elsoOszlop -= elotte - alap;
            if (muvelet.jel == 0) {
                q = uj;
                break;
            }
            utana = uj;
        }
        muveletJel:
            jel = muvelet.jel;
            jelOszlop = muvelet.oszlop;
            goto bajt;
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
    if (allapot == Allapot::Szam) {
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

#endif
