#ifndef RACSZAMOLO_ELEMZO_H
#define RACSZAMOLO_ELEMZO_H

#include "Bonto.h"
#include "Eredmeny.h"
#include "Fuggvenyek.h"
#include "Lepes.h"
#include "Megallas.h"
#include "NagyRac.h"
#include "Nevek.h"
#include "Rac.h"
#include "SzamJellemzo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// ElemzoT: parses and evaluates one line at a time, fed in pieces of any size,
// and keeps the names' values from line to line, computing with the number
// type Sz: Elemzo with Rac (32 bits), NagyElemzo with NagyRac (-u). What
// the two differ in, SzamJellemzo<Sz> says: how a literal becomes a number,
// the limit and its outcomes (a literal or result with a part of more than
// NagyRac::kJegyHatar digits is HosszuSzam or HosszuEredmeny where Rac's has
// NagySzam or NagyEredmeny), how a power is bounded, and where a stop is
// looked for.
//
// Representation note:
//   Bonto turns the bytes into tokens; the parser is a state machine over
//   those tokens with explicit operator and operand stacks (no recursion), so
//   a line is never stored: between calls it keeps only its state, the token
//   in progress, the assignment's target name and the stacks. The stacks hold
//   at most a few entries per nesting level, and nesting (open parentheses,
//   pending unary signs and pending '^') is capped at kMelysegHatar, so memory
//   is bounded whatever the input. The stacks keep their capacity from line
//   to line: no allocation per line. Names (Nevek) grow only with the number
//   of distinct names assigned.
//
//   Grammar: literals (digits with at most one '.', which may come first: n/1,
//   or the digits' integer divided by 10^k for k digits after the '.'; a
//   repeating part in parentheses after the point or its digits, 0.1(6):
//   (I - J) / (10^a (10^b - 1)) for all digits I, those before the '(' J,
//   a digits between the point and the '(' and b inside; a fraction
//   character, U+00BD and the like, p/q; a mixed number, an integer
//   literal, blanks and an integer literal, '/' and an integer literal with
//   nothing between, or an integer literal and a fraction character, one
//   literal (w d + n)/d as given),
//   names, binary + - * / (also U+2212, U+00D7, U+00F7, U+2044 and U+2215,
//   which the lexer reads as - * / / /; left-associative, * and / before + and -), '^'
//   (right-associative, before * and /), unary - and + (tightest, so -2^2
//   is (-2)^2), parentheses, and calls: a name followed by '(' (white space
//   may come between) calls the function of that name (Fuggvenyek.h) with
//   the arguments separated by ','. A call is a primary, as a parenthesised
//   expression is, and its parentheses are one nesting level. Where an
//   operand is expected, '-' directly followed by a digit starts a negative
//   literal. A name has at most Szo::kNevHatar bytes. A line may start with
//   "name =", which assigns the expression's value to the name; a line holding only quit or
//   exit (and perhaps a comment) is Kilep. `ans` is the last value a line
//   printed. ';' outside parentheses, where an operator is expected, ends a
//   statement: it is evaluated and kept (its name, ans) as a line's
//   expression is, but the line's outcome is that of the last statement, and
//   the observer is told to drop its steps (Elhallgat). A statement that
//   fails ends the line with its outcome. A statement may be empty; after a
//   ';', quit and exit are names like any other.
//
//   Operations are the number type's own (hatvany for '^') and run as soon as their
//   operands are complete, so they run left operand first. Only the first
//   evaluation failure is kept; after it no more arithmetic is done but
//   parsing goes on, because a problem with a column anywhere on the line is
//   the one reported. Of the problems with a column found before reading
//   stops, the leftmost is the line's. Most stop reading at once. A name's
//   problems (unknown name or function, a name too long) and a call's wrong
//   number of arguments do not while a call is open around them, since that
//   call's own count problem, further left at its name, may still be found;
//   reading stops once the outermost such call is closed.
//
//   A stop asked for (Megallas.h) is looked for at the end of the
//   expression and, for NagyRac (SzamJellemzo<Sz>::kMegallithato), before
//   each operation and call, after a literal of more than 18 digits and
//   inside NagyRac's long operations:
//   Ctrl-C makes the line Megszakitva, its numbers past their memory budget
//   (SzamMemoria.h, counted from the line's start) KevesMemoria. Either is an
//   evaluation error that ends the reading of the line at once, and the
//   operation it stopped is no step. Memory run out is std::bad_alloc,
//   which goes on to the caller. NagyElemzo makes SzamMemoria ready
//   (Telepit) when it is made.
//
//   A Figyelo, if set, is told of every operation performed, the failing one
//   included: binary + - * /, '^' as one operation, a call as one operation,
//   a unary minus (not a literal's own '-'; unary plus does nothing) and the
//   division that forms a decimal literal. One that asks for texts
//   (FigyeloT::Szovegek) hears instead of each literal formed as a fraction
//   (LepesT 'l'), with its text as typed: a decimal literal, and a written
//   fraction, a division whose operands are two integer literals as written
//   (3/6, -3/6, 3/-6; not (3)/6, +3/6 or x/6), which is then no '/' step.
//   Without an observer, each operation costs one pointer test, and each
//   piece and line end one more.
//
//   With such an observer the lexer's tokens go to Figyelt, whose literals
//   keep their texts (FigyeltElemzo.cpp). For a written fraction the
//   evaluator then keeps the last two integer literals made operands
//   (`egeszek`): their texts, where each was pushed (the operand stack's
//   size and the open parentheses) and the count `esemeny` had reached
//   then. `esemeny` counts the literals pushed and the operations told of
//   while observed, and the ends of lines and of statements. A division's
//   operands are those two literals as written exactly when they were the
//   last two things counted, each stands where it was pushed, as deep in
//   parentheses as the division, and no unary plus applies to either: a
//   name in between is at another place on the stack, and a parenthesis
//   closed around either leaves it deeper.
template <class Sz>
class ElemzoT {
public:
    static constexpr std::size_t kMelysegHatar = 100000;

    ElemzoT();

    // Feeds the next bytes of the current line. They do not include the line
    // end; a '\n' among them is an ordinary (unexpected) byte.
    void Resz(const char* eleje, const char* vege);
    void Resz(std::string_view s) { Resz(s.data(), s.data() + s.size()); }

    // True when bytes have been fed since the last Zar.
    bool Kezdett() const noexcept { return bonto.Kezdett(); }

    // Ends the current line and returns its outcome; the next Resz starts a
    // new line. A line that gives a value sets ans and, if it assigns, its
    // name; any other line changes no name.
    EredmenyT<Sz> Zar();

    // The observer of the operations from now on; nullptr for none. Set
    // between lines: the literals' texts are kept from the next line on.
    void Figyel(FigyeloT<Sz>* f) noexcept
    {
        figyelo = f;
        szovegek = f != nullptr && f->Szovegek();
        bonto.SzovegetEldob();
    }

private:
    friend class Bonto;  // hands over the tokens: Szam, Nev, Bajt, Idegen, SorVege

    using Jellemzo = SzamJellemzo<Sz>;
    // The significant digits of a literal the lexer keeps; its bytes, only
    // for Figyelt.
    static constexpr std::size_t kJegyTarolas = Jellemzo::kJegyTarolas;
    static constexpr bool kSzovegek = false;
    using Arg = typename Jellemzo::Arg;

    // The integer literal last read, while it is the top operand and a
    // literal after it would make it a mixed number's whole part.
    enum class Egesz : unsigned char { Nincs, Pozitiv, Negativ };

    // The first eight wait for the next token to say what they are (Fuggo).
    enum class Allapot : unsigned char {
        Ures,       // no token yet: the line may be blank or start with an assignment
        Minusz,     // '-' seen where an operand is expected; the next token decides
        ElsoNev,    // the line began with a name (in `cel`): '=' makes it an assignment
        FuggoNev,   // a name where an operand is expected (in `fuggo`): '(' makes it a call
        Egesz,      // an integer literal on top, its unary signs pending: a mixed number may follow
        Szamlalo,   // a mixed number's numerator (in `szamlalo`) after its whole part
        Vonal,      // and its '/'
        Csonka,     // a repeating decimal without its ')': the next token is unexpected
        Operandus,  // an operand (or an opening) is expected
        Operator,   // a binary operator, ')' or the end is expected
        Kesz        // the line's outcome is `vegso`; the rest is skipped
    };

    // How much of the evaluator goes into the lexer's loop, where the time
    // goes, is declared here, as instruction counts chose it: g++ weighs an
    // inline member with an inline function's larger limits, Bajt, SorVege
    // and Vegez are always inlined, and what few lines need is never, so
    // that the rest fits. The attributes belong here: on the definitions they
    // would be ignored, since the extern template below instantiates the
    // class, and these declarations with it, first.
    void Kezd();
    template <class F>
    [[gnu::always_inline]] inline void Bontva(const unsigned char* eleje, const unsigned char* vege, F& f);
    template <class F>
    [[gnu::always_inline]] inline void Lezarva(F& f);
    [[gnu::noinline]] void FigyeltResz(const unsigned char* eleje, const unsigned char* vege);
    [[gnu::noinline]] void FigyeltZar();
    inline bool Szam(const Szo& s);
    [[gnu::always_inline]] inline bool FigyeltSzam(const Szo& s);
    inline bool Nev(const Szo& s);
    [[gnu::noinline]] bool SzamHelye(const Szo& s);
    [[gnu::always_inline]] inline bool Bajt(unsigned char c, std::uint64_t oszlop);
    [[gnu::noinline]] bool Idegen(const IdegenJel& j);
    [[gnu::always_inline]] inline void SorVege(std::uint64_t oszlop);
    inline bool Fuggo(std::uint64_t oszlop, unsigned char bajt);
    [[gnu::noinline]] bool LiteralFuggo(std::uint64_t oszlop, unsigned char bajt);
    [[gnu::noinline]] bool Tagolo();
    [[gnu::noinline]] void HibaLegyen(Kimenetel::Fajta f, std::uint64_t oszlop, unsigned char bajt = 0,
                                      bool tovabb = false, std::string_view nev = {});
    [[gnu::always_inline]] inline void Vegez();
    inline bool Nyit(unsigned char jel, std::uint64_t oszlop);
    inline void Literal(const Szo& s, bool negativ, std::uint64_t oszlop);
    [[gnu::always_inline]] inline void EgeszKesz(std::uint64_t oszlop, bool negativ);
    [[gnu::noinline]] void Kihagyott(const Szo& s, bool negativ, std::uint64_t oszlop);
    [[gnu::noinline]] void LiteralHiba(const Szo& s, bool negativ, std::uint64_t oszlop);
    [[gnu::noinline]] void Szakaszos(const Szo& s, bool negativ, std::uint64_t oszlop);
    [[gnu::noinline]] bool VegyesResz(const Szo& s);
    [[gnu::noinline]] void VegyesKesz(const typename Jellemzo::Tag& n, const typename Jellemzo::Tag& d);
    [[gnu::noinline]] void VegyesHiba();
    [[gnu::noinline]] void Tort(TortJel t);
    void FigyeltLiteral(const Szo& s, bool negativ, std::uint64_t oszlop);
    [[gnu::noinline]] Sz Osztva(const LiteralSzoveg& szoveg, Arg n, Arg d);
    std::string_view Elojel(bool negativ) const noexcept;
    [[gnu::noinline]] LiteralSzoveg SajatSzoveg(bool negativ);
    [[gnu::noinline]] void VegyesSzoveg(const LiteralSzoveg* resz, std::string_view kozok, char32_t jel);
    [[gnu::noinline]] void VegyesKepzett(const typename Jellemzo::Eredmeny& r);
    [[gnu::noinline]] void Kepzett(const LiteralSzoveg& szoveg, Arg n, Arg d, Kimenetel::Fajta vegzodes, Arg ertek,
                                   bool osztas, const LiteralSzoveg* nevezoSzoveg = nullptr);
    void NevErteke(std::string_view nev, std::uint64_t oszlop, bool tulHosszu);
    [[gnu::noinline]] bool Hivas(std::uint64_t oszlop);
    [[gnu::noinline]] bool Vesszo();
    [[gnu::noinline]] bool HivasVege(bool ures);
    Sz Hiv(Fuggveny f, const Sz* argumentumok, std::size_t n);
    void Jelent(LepesT<Sz>& l);
    [[gnu::noinline]] void FigyeltJelent(LepesT<Sz>& l);
    inline void UjOperandus(Sz r);
    inline void OperandusKesz();
    inline void Vegrehajt();
    inline void Binaris(unsigned char jel, std::uint64_t oszlop);
    inline bool Csuk(bool ures);
    [[gnu::noinline]] unsigned char Nyitoig();
    inline void Alkalmaz(unsigned char jel, Sz& bal, Arg jobb);
    Sz Muvelet(unsigned char jel, Arg bal, Arg jobb);
    [[gnu::noinline]] void Megall();
    [[gnu::noinline]] void Megallt(const megallas::Megallitva& m);

    std::string_view Cel() const noexcept { return std::string_view(cel, celHossz); }

    // The receiver of the lexer's tokens while the observer asks for texts
    // (FigyeltElemzo.cpp).
    struct Figyelt;

    // A call being read: its function, unless the name is none (or its
    // count was wrong already), the column of its name and the arguments
    // ended by ',' so far.
    struct Nyitott {
        Fuggveny fuggveny;
        bool ismert;
        std::uint64_t oszlop;
        std::size_t argumentumok;
    };

    Bonto bonto;
    NevekT<Sz> nevek;
    FigyeloT<Sz>* figyelo = nullptr;
    bool szovegek = false;          // it asks for texts
    std::string vegyesSzoveg;       // and then a mixed number's text so far, after its whole part's
    Allapot allapot;
    bool hozzarendel;               // the line assigns to `cel`
    Kimenetel::Fajta ertekHiba;     // first evaluation failure, or Semmi
    std::uint64_t minuszOszlop;     // column of a pending '-'
    std::uint64_t celOszlop;        // column of the line's first name
    std::size_t melyseg;            // open parentheses, pending unary signs and '^'
    std::size_t zarojelek;          // open parentheses, a call's among them
    std::size_t celHossz;
    char cel[Szo::kNevHatar];       // the line's first name, while it may be assigned
    std::uint64_t fuggoOszlop;      // a name in state FuggoNev: its column, length and bytes
    std::size_t fuggoHossz;
    bool fuggoHosszu;               // it had more than kNevHatar bytes
    char fuggo[Szo::kNevHatar];
    std::uint64_t egeszOszlop;      // the integer literal `egesz` marks: its column (its sign's)
    Egesz egesz;                    // whether the top operand is an integer literal just read, and its sign
    std::uint64_t szamlaloOszlop;   // a mixed number's numerator: its column and first byte, and
    unsigned char szamlaloBajt;     // whether a blank followed it
    bool szamlaloTerkoz;
    std::uint64_t vonalOszlop;      // and its '/'
    typename Jellemzo::Tag szamlalo;
    Kimenetel::Fajta vegso;         // the outcome, in state Kesz (Ertek: the top of `operandusok`)
    EredmenyAlap hiba;              // the leftmost problem with a column so far, or Semmi
    bool felbeszakadt;              // a stop ended the line (Kesz): the lexer gets no more of it
    bool tagolt;                    // a ';' has ended a statement of the line
    std::vector<unsigned char> muveletek;  // '(', 'f' (a call's '('), 'm' (unary -), 'p' (unary +), + - * / ^
    std::vector<Nyitott> hivasok;   // the open calls, innermost last
    std::vector<Sz> operandusok;

    // With texts, an integer literal made an operand, for a written fraction.
    struct EgeszLiteral {
        std::uint64_t sorszam = 0;  // `esemeny` once it was pushed
        std::size_t hely = 0;       // the operand stack's size then
        std::size_t melyseg = 0;    // `zarojelek` then
        bool csupasz = false;       // no unary plus applies to it
        LiteralSzoveg szoveg;       // its text, its bytes after the zeros in `rovid` or, longer, in `hosszu`
        char rovid[24];
        std::string hosszu;
    };
    std::uint64_t esemeny = 0;      // literals pushed, operations told of (see above)
    EgeszLiteral egeszek[2];        // the last two, the last at `utolsoEgesz`
    unsigned char utolsoEgesz = 0;
};

extern template class ElemzoT<Rac>;
extern template class ElemzoT<NagyRac>;

using Elemzo = ElemzoT<Rac>;
using NagyElemzo = ElemzoT<NagyRac>;

#endif
