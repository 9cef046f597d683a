#ifndef RACSZAMOLO_BONTO_H
#define RACSZAMOLO_BONTO_H

#include "Abece.h"
#include "Rac.h"
#include "RacBelso.h"
#include "Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <cstring>
#include <string_view>

// Szo: a literal or a name, the tokens that take more than one byte.
//
// Representation note:
//   `oszlop` is the 1-based column of the token's first byte, `bajt`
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

// IdegenJel: a character that is not ASCII, as the lexer hands it over.
//
// Representation note:
//   `kod` is the code point of a valid UTF-8 sequence, or utf8::Jel::kKobor
//   for a byte that belongs to no valid sequence; `bajt` is its first byte,
//   `oszlop` its column. `jel` is the ASCII operator it is read as (U+2212
//   minus as '-', U+00D7 times as '*', U+00F7 division as '/'), or 0.
struct IdegenJel {
    char32_t kod;
    unsigned char bajt;
    unsigned char jel;
    std::uint64_t oszlop;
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
//   starts a comment to the end of the line. Every other ASCII byte is a
//   token of its own (a Bajt), whether the grammar knows it or not: the
//   receiver decides. Outside ASCII, each valid UTF-8 sequence and each stray
//   byte is one token (an IdegenJel), and one column: columns count
//   characters, so an ASCII line's columns are its bytes'. A sequence cut by
//   a piece's end waits (at most 3 bytes) for the next piece. After an
//   IdegenJel the receiver did not want, the rest of the line is still
//   checked, so that Utf8 can say whether the whole line is valid.
//
//   Tokens go to a receiver `f` as soon as they are complete, through
//   f.Szam(szo) and f.Nev(szo) (the Szo is valid during the call),
//   f.Bajt(byte, column) (the three Unicode operators too, as the ASCII
//   byte they are read as; when f.Bajt refuses one, f.Idegen is told which
//   character it was), f.Idegen(idegenJel) and, at the line's end,
//   f.SorVege(column), where the column is the comment's '#' or just past
//   the line's last character. The first four return false when the
//   receiver wants no more: the rest of the line is then skipped, without a
//   SorVege. The receiver is a template parameter so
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
    bool Kezdett() const noexcept { return alap != 0 || allapot == Allapot::Fuggo; }

    // After Zar, until the next Kezd, for a line whose receiver wanted no
    // more after an IdegenJel: true when the line was valid UTF-8 (the
    // receiver takes no stray byte, so it saw none before, and the rest of
    // the line has been checked).
    bool Utf8() const noexcept { return !hibasUtf8; }

    // The next piece of the line: the tokens it completes go to f.
    template <class F>
    [[gnu::always_inline]] inline void Resz(const unsigned char* eleje, const unsigned char* vege, F& f);

    // The line's end: the token in progress goes to f, then SorVege.
    template <class F>
    void Zar(F& f);

private:
    enum class Allapot : unsigned char {
        Kozott,      // between tokens
        Szam,        // inside a literal
        Nev,         // inside a name
        Megjegyzes,  // inside a comment
        Fuggo,       // between tokens, inside a UTF-8 sequence cut by the piece's end
        Ellenoriz,   // the receiver wants no more; the rest is checked for UTF-8
        Kihagy       // the receiver wants no more of this line
    };

    // What a byte between tokens starts, looked up in one step.
    enum class Osztaly : unsigned char { Egyeb, Koz, Szamjegy, Pont, Betu, Kettoskereszt, Idegen };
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
                     : b >= 0x80   ? Osztaly::Idegen
                                   : Osztaly::Egyeb;
        }
        return o;
    }
    static Osztaly osztaly(unsigned char c) noexcept;

    template <class F>
    const unsigned char* SzamResz(const unsigned char* q, const unsigned char* vege, F& f);
    template <class F>
    const unsigned char* NevResz(const unsigned char* q, const unsigned char* vege, F& f);
    // Outside ASCII: out of line, so that the loop over ASCII stays as small.
    template <class F>
    [[gnu::noinline]] const unsigned char* IdegenResz(const unsigned char* q, const unsigned char* vege, F& f,
                                                      std::uint64_t oszlop, IdegenJel& muvelet);
    template <class F>
    [[gnu::noinline]] const unsigned char* Folytat(const unsigned char* eleje, const unsigned char* vege, F& f,
                                                   std::uint64_t oszlop, IdegenJel& muvelet);
    template <class F>
    [[gnu::noinline]] const unsigned char* MuveletHiba(const unsigned char* q, const unsigned char* vege, F& f,
                                                       const IdegenJel& muvelet);
    template <class F>
    [[gnu::noinline]] void CsonkaVeg(F& f);
    template <class F>
    void Jelez(F& f, char32_t kod, unsigned char bajt, std::uint64_t oszlop);
    void Ellenoriz(const unsigned char* q, const unsigned char* vege) noexcept;
    void Felretesz(const unsigned char* q, std::size_t n) noexcept;

    static constexpr unsigned char operatorJel(char32_t kod) noexcept
    {
        return kod == 0x2212 ? '-' : kod == 0xd7 ? '*' : kod == 0xf7 ? '/' : 0;
    }

    static constexpr bool szamjegy(unsigned char c) noexcept { return c >= '0' && c <= '9'; }
    static constexpr bool nevEleje(unsigned char c) noexcept
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    }
    static constexpr bool nevBetu(unsigned char c) noexcept { return nevEleje(c) || szamjegy(c); }

    Allapot allapot;
    std::uint64_t alap;            // columns of the line fed so far
    std::uint64_t megjegyzesOszlop;
    Szo szo;                       // the token in progress
    std::string jegyPuffer;        // its digits, for a receiver that keeps them
    char nevBajtok[Szo::kNevHatar];
    unsigned char fuggo[3];        // in Fuggo or Ellenoriz: the start of a UTF-8
    unsigned char fuggoHossz = 0;  // sequence cut by the piece's end (no column yet)
    bool hibasUtf8 = false;        // a stray byte was seen since the last IdegenJel between tokens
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
        // Every character before this one between tokens was valid: a stray
        // byte there ends what the receiver wants.
        hibasUtf8 = false;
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
