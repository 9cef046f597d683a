// What the evaluator does only for an observer that asks for texts, for
// both number types: the lexing for Figyelt, the literals with their texts,
// and the telling of the steps. A unit of its own, so that g++'s inlining
// into the lexer's loop in Elemzo.cpp and NagyElemzo.cpp stays as it is:
// with this code there, a typical line took 0.7% more instructions, 7% more
// under -u.

#include "Elemzo.h"

#include "ElemzoTorzs.h"
#include "Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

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
    } else if (!SzamHelye(s)) {
        return allapot != Allapot::Kesz;
    }
    FigyeltLiteral(s, negativ, oszlop);
    return allapot != Allapot::Kesz;
}

template <class Sz>
void ElemzoT<Sz>::FigyeltLiteral(const Szo& s, bool negativ, std::uint64_t oszlop)
{
    if (!Jellemzo::Fer(s, negativ) || s.Magany() || s.zarojel != 0) {
        LiteralHiba(s, negativ, oszlop);  // a repeating decimal too (Szakaszos)
        return;
    }
    if constexpr (Jellemzo::kMegallithato) {
        if (ertekHiba != Kimenetel::Semmi && (s.pont || s.jegyek.size() > Jellemzo::kSzoJegyek)) {
            Kihagyott(s, negativ, oszlop);
            return;
        }
    }
    ++esemeny;
    // Each part in its own variable, and the value made where it is pushed:
    // a struct stored a part at a time and loaded whole stalls the load.
    const LiteralSzoveg bajtok = bonto.SzamSzoveg();
    const std::string_view elojel = Elojel(negativ);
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
    EgeszKesz(oszlop, negativ);  // it may be a mixed number's whole part
}

// A negative literal's sign as typed: the '-' before it, or U+2212.
template <class Sz>
std::string_view ElemzoT<Sz>::Elojel(bool negativ) const noexcept
{
    return !negativ                              ? std::string_view()
           : bonto.KodoltMinusz(minuszOszlop) ? std::string_view("\xe2\x88\x92")
                                               : std::string_view("-");
}

// During Szam, the literal's text as typed, with its sign.
template <class Sz>
LiteralSzoveg ElemzoT<Sz>::SajatSzoveg(bool negativ)
{
    const LiteralSzoveg t = bonto.SzamSzoveg();
    return LiteralSzoveg{Elojel(negativ), t.nullak, t.torzs};
}

// A mixed number's text after its whole part grows: the blanks before the
// part, the character `jel` as typed (the slash, or a fraction character; 0
// for none), then the part's own text (`resz`, if any).
template <class Sz>
void ElemzoT<Sz>::VegyesSzoveg(const LiteralSzoveg* resz, std::string_view kozok, char32_t jel)
{
    vegyesSzoveg += kozok;
    if (jel >= 0x80) {
        utf8::kodIr(vegyesSzoveg, jel);
    } else if (jel != 0) {
        vegyesSzoveg += static_cast<char>(jel);
    }
    if (resz != nullptr) {
        vegyesSzoveg += resz->elojel;
        if (resz->nullak > vegyesSzoveg.max_size() - vegyesSzoveg.size()) {
            throw std::bad_alloc();  // more zeros than memory holds: out of memory, as for any text
        }
        vegyesSzoveg.append(static_cast<std::size_t>(resz->nullak), '0');
        vegyesSzoveg += resz->torzs;
    }
}


// The mixed number formed as `r` (w d + n over d, or the division by zero of
// a zero d) is told of as a literal: the whole part's text (the last integer
// literal's) and the rest of its own.
template <class Sz>
void ElemzoT<Sz>::VegyesKepzett(const typename Jellemzo::Eredmeny& r)
{
    const LiteralSzoveg& resz = egeszek[utolsoEgesz].szoveg;
    const std::string torzs = std::string(resz.torzs) + vegyesSzoveg;
    const LiteralSzoveg szoveg{resz.elojel, resz.nullak, torzs};
    if (!r) {
        Kepzett(szoveg, Sz(), Sz(), elemzo_belso::kivetelbol<Sz>(r.Hiba()), Sz(), false);
        return;
    }
    if constexpr (std::is_same_v<Sz, Rac>) {
        Kepzett(szoveg, Rac(r->Szamlalo()), Rac(r->Nevezo()), Kimenetel::Ertek, *r, false);
    } else {
        const NagyRac::Reszek p(*r);
        Kepzett(szoveg, NagyRac(p.Szamlalo()), NagyRac(p.Nevezo()), Kimenetel::Ertek, *r, false);
    }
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
    Sz ertek;
    const Kimenetel::Fajta vegzodes = elemzo_belso::kivesz(n.Hanyados(d), ertek);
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
    template std::string_view ElemzoT<Sz>::Elojel(bool) const noexcept;                                  \
    template LiteralSzoveg ElemzoT<Sz>::SajatSzoveg(bool);                                               \
    template void ElemzoT<Sz>::VegyesSzoveg(const LiteralSzoveg*, std::string_view, char32_t);           \
    template void ElemzoT<Sz>::VegyesKepzett(const typename SzamJellemzo<Sz>::Eredmeny&);                \
    template Sz ElemzoT<Sz>::Osztva(const LiteralSzoveg&, Arg, Arg);                                     \
    template void ElemzoT<Sz>::Kepzett(const LiteralSzoveg&, Arg, Arg, Kimenetel::Fajta, Arg, bool,      \
                                       const LiteralSzoveg*);                                            \
    template void ElemzoT<Sz>::FigyeltJelent(LepesT<Sz>&);

RACSZAMOLO_FIGYELT(Rac)
RACSZAMOLO_FIGYELT(NagyRac)
