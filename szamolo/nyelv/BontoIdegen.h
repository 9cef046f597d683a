#ifndef RACSZAMOLO_BONTO_IDEGEN_H
#define RACSZAMOLO_BONTO_IDEGEN_H

// Bonto outside ASCII: a character between tokens, a UTF-8 sequence cut by a
// piece's end or by the line's, a Unicode operator the receiver refused, and
// the check of a line's rest for UTF-8: kept out of the ASCII loop in
// BontoTorzs.h, so that the loop stays small. Included at the end of Bonto.h.

#include "Bonto.h"
#include "Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The character at q, not ASCII, between tokens (at `oszlop`). Returns the
// byte after it, or vege once the receiver wants no more.
template <class F>
const unsigned char* Bonto::IdegenResz(const unsigned char* q, const unsigned char* vege, F& f, std::uint64_t oszlop,
                                       IdegenJel& muvelet)
{
    const utf8::Jel j = utf8::olvas(q, vege);
    if (j.hossz == 0) {
        Felretesz(q, static_cast<std::size_t>(vege - q));
        return vege;
    }
    alap -= j.hossz - 1;
    if (operatorJel(j.kod) != 0) {  // for the caller's f.Bajt
        muvelet = IdegenJel{j.kod, *q, operatorJel(j.kod), oszlop};
        return q + j.hossz;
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
const unsigned char* Bonto::Folytat(const unsigned char* eleje, const unsigned char* vege, F& f, std::uint64_t oszlop,
                                    IdegenJel& muvelet)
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
    std::size_t i = 0;
    while (i < regi) {
        const utf8::Jel j = utf8::olvas(t + i, t + n);
        if (j.hossz == 0) {  // still cut off, by this piece's end
            Felretesz(t + i, n - i);
            return vege;
        }
        alap -= j.hossz - 1;
        if (allapot == Allapot::Kozott && operatorJel(j.kod) != 0) {  // for the caller's f.Bajt
            muvelet = IdegenJel{j.kod, t[i], operatorJel(j.kod), oszlop};
        } else {
            Jelez(f, j.kod, t[i], oszlop);
        }
        ++oszlop;
        i += j.hossz;
    }
    const unsigned char* const q = eleje + (i - regi);
    if (allapot == Allapot::Ellenoriz) {
        Ellenoriz(q, vege);
    }
    return allapot == Allapot::Kozott ? q : vege;
}

// f.Bajt refused the Unicode operator `muvelet`: the receiver hears which
// character it was, and the rest of the line is checked for UTF-8.
template <class F>
const unsigned char* Bonto::MuveletHiba(const unsigned char* q, const unsigned char* vege, F& f,
                                        const IdegenJel& muvelet)
{
    f.Idegen(muvelet);
    allapot = Allapot::Ellenoriz;
    Ellenoriz(q, vege);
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
