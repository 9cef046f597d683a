// What the evaluator does only for an observer that asks for texts, for
// both number types: the lexing for Figyelt, the literals with their texts,
// and the telling of the steps. A unit of its own, so that g++'s inlining
// into the lexer's loop in Elemzo.cpp and NagyElemzo.cpp stays as it is:
// with this code there, a typical line took 0.7% more instructions, 7% more
// under -u.

#include "Elemzo.h"

#include "ElemzoTorzs.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The receiver of the lexer's tokens while the observer asks for texts:
// the evaluator itself, but its literals keep their bytes as typed (Bonto's
// kSzovegek), and FigyeltSzam takes them.
template <class Sz>
struct ElemzoT<Sz>::Figyelt {
    static constexpr std::size_t kJegyTarolas = ElemzoT::kJegyTarolas;
    static constexpr bool kSzovegek = true;
    ElemzoT& e;

    [[gnu::always_inline]] bool Szam(const Szo& s) { return e.FigyeltSzam(s); }
    [[gnu::always_inline]] bool Nev(const Szo& s) { return e.Nev(s); }
    [[gnu::always_inline]] bool Bajt(unsigned char c, std::uint64_t oszlop) { return e.Bajt(c, oszlop); }
    [[gnu::always_inline]] bool Idegen(const IdegenJel& j) { return e.Idegen(j); }
    [[gnu::always_inline]] void SorVege(std::uint64_t oszlop) { e.SorVege(oszlop); }
};

// What the lexer keeps of a literal (Bonto::kSzovegHatar bytes after its
// leading zeros) holds the text of any literal with a value: a point, the
// zeros after it and the significant digits.
static_assert(SzamJellemzo<NagyRac>::kTizedesHatar + NagyRac::kJegyHatar + 1 <= Bonto::kSzovegHatar &&
                  SzamJellemzo<Rac>::kTizedesHatar + NagyRac::kJegyHatar + 1 <= Bonto::kSzovegHatar,
              "a literal's kept text is whole");

// As Szam and Literal, with texts: the one place where a literal with a
// text is formed. A decimal literal is formed as the division by its power of
// ten, and told of as the literal; an integer literal is kept for a written
// fraction (FigyeltJelent). Its sign is the '-' that started it, as typed.
template <class Sz>
bool ElemzoT<Sz>::FigyeltSzam(const Szo& s)
{
    bool negativ = false;
    std::uint64_t oszlop = s.oszlop;
    if (allapot == Allapot::Operandus) {
    } else if (allapot == Allapot::Minusz && s.oszlop == minuszOszlop + 1) {
        negativ = true;
        oszlop = minuszOszlop;
    } else if (!Fuggo()) {
        return false;
    } else if (allapot != Allapot::Operandus) {
        HibaLegyen(Kimenetel::Varatlan, s.oszlop, s.bajt);
        return false;
    }
    FigyeltLiteral(s, negativ, oszlop);
    return allapot != Allapot::Kesz;
}

template <class Sz>
void ElemzoT<Sz>::FigyeltLiteral(const Szo& s, bool negativ, std::uint64_t oszlop)
{
    if (!Jellemzo::Fer(s, negativ) || s.Magany()) {
        LiteralHiba(s, negativ, oszlop);
        return;
    }
    if constexpr (Jellemzo::kMegallithato) {
        if (ertekHiba != Kimenetel::Semmi) {
            UjOperandus(Sz());
            return;
        }
    }
    ++esemeny;
    // Each part in its own variable, and the value made where it is pushed:
    // a struct stored a part at a time and loaded whole stalls the load.
    const LiteralSzoveg bajtok = bonto.SzamSzoveg();
    const std::string_view elojel = !negativ                              ? std::string_view()
                                    : bonto.KodoltMinusz(minuszOszlop) ? std::string_view("\xe2\x88\x92")
                                                                        : std::string_view("-");
    if (s.pont) {
        Sz r = Jellemzo::Egesz(s, negativ);
        if (ertekHiba == Kimenetel::Semmi) {
            r = Osztva(LiteralSzoveg{elojel, bajtok.nullak, bajtok.torzs}, r, Jellemzo::TizHatvany(s.tizedesek));
        }
        UjOperandus(std::move(r));
        return;
    }
    // The operand's place first, and the value stored into it: made on the
    // stack a part at a time and copied whole, as UjOperandus would, its
    // copy would wait for the parts.
    operandusok.emplace_back();
    operandusok.back() = Jellemzo::Egesz(s, negativ);
    EgeszLiteral& e = egeszek[utolsoEgesz ^= 1];
    e.sorszam = esemeny;
    e.hely = operandusok.size();
    e.melyseg = zarojelek;
    e.csupasz = muveletek.empty() || muveletek.back() != 'p';
    std::uint64_t nullak = bajtok.nullak;
    const char* p = bajtok.torzs.data();
    const char* const v = p + bajtok.torzs.size();
    for (; p != v && *p == '0'; ++p) {
        ++nullak;
    }
    const auto n = static_cast<std::size_t>(v - p);
    std::string_view torzs;
    if (n <= sizeof e.rovid) {
        std::copy(p, v, e.rovid);  // a few bytes: no call
        torzs = std::string_view(e.rovid, n);
    } else {
        e.hosszu.assign(p, n);
        torzs = e.hosszu;
    }
    e.szoveg.elojel = elojel;
    e.szoveg.nullak = nullak;
    e.szoveg.torzs = torzs;
    OperandusKesz();
}

template <class Sz>
void ElemzoT<Sz>::FigyeltResz(const unsigned char* eleje, const unsigned char* vege)
{
    Figyelt f{*this};
    Bontva(eleje, vege, f);
}

template <class Sz>
void ElemzoT<Sz>::FigyeltZar()
{
    Figyelt f{*this};
    Lezarva(f);
    bonto.Lezart();
    ++esemeny;  // no written fraction spans lines
    figyelo->SorVege();
}

// The literal with the text `szoveg`, formed as the division n / d as
// Muvelet does it, and told of as such.
template <class Sz>
Sz ElemzoT<Sz>::Osztva(const LiteralSzoveg& szoveg, Arg n, Arg d)
{
    Kimenetel::Fajta vegzodes = Kimenetel::Ertek;
    Sz ertek;
    try {
        ertek = n / d;
    } catch (typename Sz::Kivetel k) {
        vegzodes = elemzo_belso::kivetelbol<Sz>(k);
    }
    Kepzett(szoveg, n, d, vegzodes, ertek, true);
    return ertek;
}

// Every literal formed as a fraction is told of here, whatever its form: its
// text `szoveg` (a written fraction's numerator's, with `nevezoSzoveg` its
// denominator's), n/d as formed, its outcome and value; `osztas` when it is
// the division n / d, which --steps shows. A failure is the line's
// evaluation error.
template <class Sz>
void ElemzoT<Sz>::Kepzett(const LiteralSzoveg& szoveg, Arg n, Arg d, Kimenetel::Fajta vegzodes, Arg ertek,
                          bool osztas, const LiteralSzoveg* nevezoSzoveg)
{
    LepesT<Sz> l{'l', vegzodes, n, d, ertek, Fuggveny::Abs};
    l.szoveg = &szoveg;
    l.nevezoSzoveg = nevezoSzoveg;
    l.osztas = osztas;
    Jelent(l);
}

// The observer hears of an operation, of a written fraction's division as
// of the literal, which the step becomes in place: a copy of it, stored a
// part at a time just before, would wait for the parts.
template <class Sz>
void ElemzoT<Sz>::FigyeltJelent(LepesT<Sz>& l)
{
    // A division's operands are the last two integer literals as written:
    // its left one is on top of the stack, its right one popped.
    const EgeszLiteral& jobb = egeszek[utolsoEgesz];
    const EgeszLiteral& bal = egeszek[utolsoEgesz ^ 1];
    const std::size_t n = operandusok.size();
    if (l.jel == '/' && jobb.sorszam == esemeny && bal.sorszam + 1 == esemeny && jobb.hely == n + 1 &&
        bal.hely == n && jobb.melyseg == zarojelek && bal.melyseg == zarojelek && jobb.csupasz && bal.csupasz) {
        l.jel = 'l';
        l.szoveg = &bal.szoveg;
        l.nevezoSzoveg = &jobb.szoveg;
        l.osztas = true;
    }
    ++esemeny;
    figyelo->Lepett(l);
}

// Each member defined here, for each number type: Elemzo.h declares the
// class's instantiations extern, and Elemzo.cpp and NagyElemzo.cpp do not
// see these definitions.
#define RACSZAMOLO_FIGYELT(Sz)                                                                            \
    template void ElemzoT<Sz>::FigyeltResz(const unsigned char*, const unsigned char*);                 \
    template void ElemzoT<Sz>::FigyeltZar();                                                             \
    template void ElemzoT<Sz>::FigyeltLiteral(const Szo&, bool, std::uint64_t);                          \
    template Sz ElemzoT<Sz>::Osztva(const LiteralSzoveg&, Arg, Arg);                                     \
    template void ElemzoT<Sz>::Kepzett(const LiteralSzoveg&, Arg, Arg, Kimenetel::Fajta, Arg, bool,      \
                                       const LiteralSzoveg*);                                            \
    template void ElemzoT<Sz>::FigyeltJelent(LepesT<Sz>&);

RACSZAMOLO_FIGYELT(Rac)
RACSZAMOLO_FIGYELT(NagyRac)
