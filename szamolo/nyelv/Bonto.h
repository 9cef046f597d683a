#ifndef RACSZAMOLO_BONTO_H
#define RACSZAMOLO_BONTO_H

#include "Abece.h"
#include "Szo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Bonto: splits one line, fed in pieces of any size, into tokens. Its
// members that take the receiver are defined in BontoTorzs.h, which the
// evaluator's definitions include, so that the loop is inlined there; those
// that keep a literal's bytes, in Bonto.cpp.
//
// Representation note:
//   Between pieces it keeps only the token in progress: a literal's digit
//   accumulator, or a name's first kNevHatar bytes (and a mark if it is
//   longer), so memory is flat whatever the line. A literal or a
//   name ends at the first byte that cannot continue it; that byte is then
//   looked at again as the start of the next token. After a literal's point
//   or its digits, '(' starts its repeating part (Szo.h), which takes digits
//   and ends with ')'; any other byte, or a ')' with no digit before it,
//   ends the literal incomplete. A '.' with no digit after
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
//   f.Bajt(byte, column) (the Unicode operators too, as the ASCII
//   byte they are read as; when f.Bajt refuses one, f.Idegen is told which
//   character it was), f.Idegen(idegenJel) and, at the line's end,
//   f.SorVege(column), where the column is the comment's '#' or just past
//   the line's last character. The first four return false when the
//   receiver wants no more: the rest of the line is then skipped, without a
//   SorVege. The receiver is a template parameter so
//   that its calls are inlined into the loop. Its constant kJegyTarolas says
//   how many of a literal's significant digits it wants kept in `jegyek`:
//   0 for none, and then the digits cost nothing more than the accumulator.
//   Its constant kSzovegek says whether it asks for literals' bytes as typed
//   (SzamSzoveg); a receiver that does not pays nothing for them. They are
//   kept where a literal lies in one piece as a view of that piece (its
//   first byte and the one past its last); where a piece's end cuts it, its
//   bytes so far in `szamBajtok` with its leading zeros counted in
//   `szamNullak`, so that memory stays flat, and at most kSzovegHatar bytes
//   after them, more than any literal with a value has.
class Bonto {
public:
    Bonto() { Kezd(); }
    // A name in progress is viewed in place, so a copy would look into the
    // original's bytes.
    Bonto(const Bonto&) = delete;
    Bonto& operator=(const Bonto&) = delete;

    // Starts a new line after Zar: nothing of the last one is kept.
    void Kezd() noexcept
    {
        allapot = Allapot::Kozott;
        alap = 0;
        megjegyzesOszlop = 0;
        hibasUtf8 = false;
        kodoltMinusz = 0;
        kodoltPerOszlop = 0;
        kozok.clear();
        elottiHossz = 0;
        kozUj = true;
    }

    // True when bytes have been fed since Kezd.
    bool Kezdett() const noexcept { return alap != 0 || allapot == Allapot::Fuggo; }

    // After Zar, until the next Kezd, for a line whose receiver wanted no
    // more after an IdegenJel: true when the line was valid UTF-8 (the
    // receiver takes no stray byte, so it saw none before, and the rest of
    // the line has been checked). Lines before it do not count.
    bool Utf8() const noexcept { return !hibasUtf8; }

    // The next piece of the line: the tokens it completes go to f.
    template <class F>
    [[gnu::always_inline]] inline void Resz(const unsigned char* eleje, const unsigned char* vege, F& f);

    // The line's end: the token in progress goes to f, then SorVege.
    template <class F>
    void Zar(F& f);

    // After Zar, until Kezd: a Zar again gives the receiver nothing.
    void Lezart() noexcept { allapot = Allapot::Kihagy; }

    // The most bytes kept of a literal cut by a piece's end, after its
    // leading zeros.
    static constexpr std::size_t kSzovegHatar = std::size_t{1} << 16;

    // During f.Szam, for a receiver that asks for them: the literal's bytes
    // as typed, without a sign (a negative literal's '-' is a token of its
    // own). Valid during that call; called at most once in it.
    LiteralSzoveg SzamSzoveg()
    {
        if (szamEleje != nullptr) {
            return {{}, 0, std::string_view(reinterpret_cast<const char*>(szamEleje),
                                            static_cast<std::size_t>(szamVege - szamEleje))};
        }
        return VagottSzoveg();
    }

    // Forgets the bytes kept of a literal in progress, where the receiver
    // changes to one that asks for them: such a literal's text is then
    // wrong, but no view reaches a piece that has gone.
    void SzovegetEldob() noexcept;

    // Whether the '-' at `oszlop` of this line came as U+2212.
    bool KodoltMinusz(std::uint64_t oszlop) const noexcept { return oszlop == kodoltMinusz; }

    // The character the '/' at `oszlop` of this line came as, when it was
    // not ASCII (U+00F7, U+2044, U+2215), or 0.
    char32_t KodoltPer(std::uint64_t oszlop) const noexcept { return oszlop == kodoltPerOszlop ? kodoltPerKod : 0; }

    // During f.Szam or f.Idegen, for a receiver that asks for texts: the
    // blanks as typed between the token before and this one (at most
    // kSzovegHatar of them).
    std::string_view ElottiKozok() const noexcept { return std::string_view(kozok.data(), elottiHossz); }

private:
    enum class Allapot : unsigned char {
        Kozott,      // between tokens
        Szam,        // inside a literal
        Nev,         // inside a name
        Szakasz,     // inside a literal's repeating part, after its '('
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
    static constexpr Osztalyok osztalyok() noexcept;
    static Osztaly osztaly(unsigned char c) noexcept;

    // A literal or a name: started at its first byte, then read on from q; at
    // the piece's end it stays in progress, otherwise it goes to f.
    template <class F>
    void SzamKezd(const unsigned char* q, unsigned char c, std::uint64_t oszlop) noexcept;
    void NevKezd(unsigned char c, std::uint64_t oszlop) noexcept;
    template <class F>
    const unsigned char* SzamResz(const unsigned char* q, const unsigned char* vege, F& f);
    template <class F>
    [[gnu::noinline]] const unsigned char* SzakaszResz(const unsigned char* q, const unsigned char* vege, F& f);
    template <class F>
    void JegyekTarol(const unsigned char* tol, const unsigned char* ig);
    template <class F>
    const unsigned char* SzamAtad(const unsigned char* q, const unsigned char* vege, F& f);
    template <class F>
    const unsigned char* NevResz(const unsigned char* q, const unsigned char* vege, F& f);

    // Outside ASCII: out of line, so that the loop over ASCII stays as small.
    template <class F>
    [[gnu::noinline]] const unsigned char* IdegenResz(const unsigned char* q, const unsigned char* vege, F& f,
                                                      std::uint64_t oszlop);
    template <class F>
    [[gnu::noinline]] const unsigned char* Folytat(const unsigned char* eleje, const unsigned char* vege, F& f,
                                                   std::uint64_t oszlop);
    template <class F>
    [[gnu::noinline]] const unsigned char* MuveletJel(const unsigned char* utana, const unsigned char* vege, F& f,
                                                      const IdegenJel& muvelet);
    template <class F>
    [[gnu::noinline]] void CsonkaVeg(F& f);
    template <class F>
    void Jelez(F& f, char32_t kod, unsigned char bajt, std::uint64_t oszlop);
    void Ellenoriz(const unsigned char* q, const unsigned char* vege) noexcept;
    LiteralSzoveg VagottSzoveg();
    // A piece's end cuts the literal in progress: its bytes so far are kept,
    // and the view of the piece it began in is dropped.
    void SzamVag(const unsigned char* vege);
    // A blank between tokens is kept; the blanks so far become those before
    // the token that starts.
    // The blanks stay in `kozok` until the next blank, which comes only once
    // the token they stand before has been handed over.
    void KozTarol(unsigned char c)
    {
        if (kozUj) {
            kozok.clear();
            kozUj = false;
        }
        if (kozok.size() < kSzovegHatar) {
            kozok.push_back(static_cast<char>(c));
        }
    }
    void KozokElott() noexcept
    {
        elottiHossz = kozUj ? 0 : kozok.size();
        kozUj = true;
    }
    void SzamBajtok(const unsigned char* tol, const unsigned char* ig);
    void Felretesz(const unsigned char* q, std::size_t n) noexcept;

    // The ASCII operator a Unicode one is read as, or 0.
    static constexpr unsigned char operatorJel(char32_t kod) noexcept;
    static constexpr bool szamjegy(unsigned char c) noexcept;
    static constexpr bool nevEleje(unsigned char c) noexcept;
    static constexpr bool nevBetu(unsigned char c) noexcept;

    Allapot allapot;
    std::uint64_t alap;            // columns of the line fed so far
    std::uint64_t megjegyzesOszlop;
    Szo szo;                       // the token in progress
    std::string jegyPuffer;        // its digits, for a receiver that keeps them
    char nevBajtok[Szo::kNevHatar];
    unsigned char fuggo[3];        // in Fuggo or Ellenoriz: the start of a UTF-8
    unsigned char fuggoHossz = 0;  // sequence cut by the piece's end (no column yet); 0 after Zar
    bool hibasUtf8;                // a stray byte was seen in this line
    const unsigned char* szamEleje = nullptr;   // the literal's first byte; null once a piece's end cut it
    const unsigned char* szamVege = nullptr;    // past its last byte, in the piece it ends in
    const unsigned char* darabEleje = nullptr;  // where that piece starts, when the literal began before it
    std::string szamBajtok;        // a cut literal's bytes so far, after its leading zeros
    std::uint64_t szamNullak = 0;  // and those zeros
    std::uint64_t kodoltMinusz = 0;  // the column of the line's last U+2212 minus, or 0
    std::uint64_t kodoltPerOszlop = 0;  // the column of the line's last '/' not in ASCII, or 0,
    char32_t kodoltPerKod = 0;          // and the character it was
    std::string kozok;             // for a receiver that asks for texts: the blanks before the current
    std::size_t elottiHossz = 0;   // literal or character not in ASCII (the first `elottiHossz` bytes),
    bool kozUj = true;             // or, until kozUj is cleared, those since the last one
};

#endif
