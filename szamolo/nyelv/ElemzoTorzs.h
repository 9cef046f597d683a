// The definitions of ElemzoT's members, included once by each of the two
// files that instantiate it, each for one number type: Elemzo.cpp for Rac
// and NagyElemzo.cpp for NagyRac. A unit each, because g++ weighs the
// inlining of the token handlers into the lexer's loop per unit: both types
// in one unit cost 7% more instructions per typical line. Which members are
// inlined, their declarations in Elemzo.h say.
//
// From the top: what the evaluation computes with (ElemzoSzamitas.h), the
// constructor and a line's start and end, the token handlers the lexer calls, the outcomes,
// the operator and operand stacks, and the arithmetic.
#ifndef RACSZAMOLO_ELEMZO_TORZS_H
#define RACSZAMOLO_ELEMZO_TORZS_H

#include "BontoTorzs.h"
#include "Elemzo.h"
#include "ElemzoSzamitas.h"
#include "Eredmeny.h"
#include "Fuggvenyek.h"
#include "Lepes.h"
#include "Megallas.h"
#include "SzamJellemzo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>

// ---------------------------------------------------- a line's start and end

template <class Sz>
ElemzoT<Sz>::ElemzoT()
{
    Jellemzo::Telepit();
    Kezd();
}

template <class Sz>
void ElemzoT<Sz>::Kezd()
{
    bonto.Kezd();
    allapot = Allapot::Ures;
    egesz = Egesz::Nincs;
    hozzarendel = false;
    ertekHiba = Kimenetel::Semmi;
    minuszOszlop = 0;
    celOszlop = 0;
    melyseg = 0;
    zarojelek = 0;
    celHossz = 0;
    vegso = Kimenetel::Semmi;
    hiba.fajta = Kimenetel::Semmi;
    muveletek.clear();
    hivasok.clear();
    operandusok.clear();
    felbeszakadt = false;
    tagolt = false;
    Jellemzo::SorKezdete();  // with the last line's numbers let go
}

// Where the operations throw a stop (Megallas.h, for NagyRac), it ends the
// line's reading where it came: the lexer, left in the middle of its piece,
// is given no more of the line.
// The lexer's tokens go to the evaluator itself, or while an observer asks
// for texts to Figyelt (FigyeltElemzo.cpp).
template <class Sz>
void ElemzoT<Sz>::Resz(const char* eleje, const char* vege)
{
    const auto* const e = reinterpret_cast<const unsigned char*>(eleje);
    const auto* const v = reinterpret_cast<const unsigned char*>(vege);
    if (szovegek) {
        FigyeltResz(e, v);
    } else {
        Bontva(e, v, *this);
    }
}

template <class Sz>
template <class F>
void ElemzoT<Sz>::Bontva(const unsigned char* eleje, const unsigned char* vege, F& f)
{
    if constexpr (!Jellemzo::kMegallithato) {
        bonto.Resz(eleje, vege, f);
    } else if (!felbeszakadt) {
        try {
            bonto.Resz(eleje, vege, f);
        } catch (const megallas::Megallitva& m) {
            Megallt(m);
        }
    }
}

// The line's end to the lexer, with `f` receiving its last tokens.
template <class Sz>
template <class F>
void ElemzoT<Sz>::Lezarva(F& f)
{
    if constexpr (!Jellemzo::kMegallithato) {
        bonto.Zar(f);
    } else if (!felbeszakadt) {
        try {
            bonto.Zar(f);
        } catch (const megallas::Megallitva& m) {
            Megallt(m);
        }
    }
}

// While an observer asks for texts, the line's end goes to Figyelt first,
// and the lexer then gives the evaluator nothing more of the line
// (Bonto::Lezart).
template <class Sz>
EredmenyT<Sz> ElemzoT<Sz>::Zar()
{
    if (szovegek) {
        FigyeltZar();
    }
    // Unless the outcome is known already, SorVege brings it.
    Lezarva(*this);

    // Built afresh rather than copied from a member written byte by byte,
    // which would stall the copy's wide loads.
    EredmenyT<Sz> e;
    switch (vegso) {
    case Kimenetel::Ertek:
        e.fajta = Kimenetel::Ertek;
        e.ertek = std::move(operandusok.back());
        break;
    case Kimenetel::Semmi:
    case Kimenetel::Kilep:
    case Kimenetel::NullaOsztas:
    case Kimenetel::NagyEredmeny:
    case Kimenetel::HosszuEredmeny:
    case Kimenetel::NemEgesz:
    case Kimenetel::RosszKorlat:
    case Kimenetel::Megszakitva:
    case Kimenetel::KevesMemoria:
        e.fajta = vegso;
        break;
    case Kimenetel::Varatlan:  // a problem with a column
    case Kimenetel::VaratlanVeg:
    case Kimenetel::NagySzam:
    case Kimenetel::TulMely:
    case Kimenetel::IsmeretlenNev:
    case Kimenetel::HosszuNev:
    case Kimenetel::SokTizedes:
    case Kimenetel::IsmeretlenFuggveny:
    case Kimenetel::ArgumentumSzam:
    case Kimenetel::HosszuSzam:
        static_cast<EredmenyAlap&>(e) = hiba;
        if (!bonto.Utf8()) {
            e.kod = 0;  // a line that is not UTF-8 is quoted byte by byte
        }
        break;
    }
    Kezd();
    return e;
}

// ------------------------------------------------------------------ tokens
// Each returns false once the line's outcome is known (state Kesz).

// A literal: an operand, or after a '-' that expects one, a negative literal
// if it follows the '-' directly.
template <class Sz>
bool ElemzoT<Sz>::Szam(const Szo& s)
{
    // One call of Literal, so that it is inlined into the lexer's loop.
    bool negativ = false;
    std::uint64_t oszlop = s.oszlop;
    if (allapot == Allapot::Operandus) {  // the common case first
    } else if (allapot == Allapot::Minusz && s.oszlop == minuszOszlop + 1) {
        negativ = true;  // the literal starts at its '-'
        oszlop = minuszOszlop;
    } else if (!SzamHelye(s)) {
        return allapot != Allapot::Kesz;
    }
    Literal(s, negativ, oszlop);
    return allapot != Allapot::Kesz;
}

// A literal in any other state: a mixed number's part, or an operand once
// the state before it has settled (Fuggo), or unexpected. True when it is to
// be read as an operand now (state Operandus). Out of line, to keep Szam
// small enough to be inlined into the lexer's loop.
template <class Sz>
bool ElemzoT<Sz>::SzamHelye(const Szo& s)
{
    if ((allapot == Allapot::Operator ? egesz != Egesz::Nincs
                                      : allapot == Allapot::Egesz || allapot == Allapot::Vonal) &&
        VegyesResz(s)) {
        return false;
    }
    if (Fuggo(s.oszlop, s.bajt) && allapot != Allapot::Operandus) {
        HibaLegyen(Kimenetel::Varatlan, s.oszlop, s.bajt);
    }
    return allapot == Allapot::Operandus;
}

// A name waits for the next token: '(' makes it a call. As the line's first
// token it may also be assigned; otherwise it stands for its value.
template <class Sz>
bool ElemzoT<Sz>::Nev(const Szo& s)
{
    if (allapot == Allapot::Ures && !s.tulHosszu) {
        celHossz = s.nev.size();
        std::copy_n(s.nev.data(), celHossz, cel);
        celOszlop = s.oszlop;
        allapot = Allapot::ElsoNev;
        return true;
    }
    if (!Fuggo(s.oszlop, s.bajt)) {
        return false;
    }
    if (allapot == Allapot::Operator) {
        HibaLegyen(Kimenetel::Varatlan, s.oszlop, s.bajt);
    } else {
        fuggoHossz = s.nev.size();
        std::copy_n(s.nev.data(), fuggoHossz, fuggo);
        fuggoOszlop = s.oszlop;
        fuggoHosszu = s.tulHosszu;
        allapot = Allapot::FuggoNev;
    }
    return allapot != Allapot::Kesz;
}

// A one-byte token: an operator, a parenthesis, '=' after the first name, or
// an unexpected byte.
template <class Sz>
bool ElemzoT<Sz>::Bajt(unsigned char c, std::uint64_t oszlop)
{
    if (allapot < Allapot::Operandus) {  // a state that waits for this token
        if (allapot == Allapot::Egesz) {  // the integer before this token was no whole part
            OperandusKesz();
        } else {
            if (allapot == Allapot::ElsoNev && c == '=' && !Nevek::Foglalt(Cel())) {
                hozzarendel = true;
                allapot = Allapot::Operandus;
                return true;
            }
            if (c == '(' && (allapot == Allapot::ElsoNev || allapot == Allapot::FuggoNev)) {
                return Hivas(oszlop);
            }
            if (c == ';' && allapot == Allapot::Ures) {
                tagolt = true;  // an empty statement
                return true;
            }
            if (c == '/' && allapot == Allapot::Szamlalo && !szamlaloTerkoz) {
                vonalOszlop = oszlop;
                allapot = Allapot::Vonal;
                if (szovegek) {
                    const char32_t kod = bonto.KodoltPer(oszlop);  // the slash as typed
                    VegyesSzoveg(nullptr, {}, kod != 0 ? kod : U'/');
                }
                return true;
            }
            if (!Fuggo(oszlop, c)) {
                return false;
            }
        }
    }
    if (allapot == Allapot::Operandus) {
        if (c == '-') {
            minuszOszlop = oszlop;
            allapot = Allapot::Minusz;
        } else if (c == '+') {
            Nyit('p', oszlop);
        } else if (c == '(') {
            if (Nyit('(', oszlop)) {
                ++zarojelek;
            }
        } else if (c == ')' && !muveletek.empty() && muveletek.back() == 'f' && hivasok.back().argumentumok == 0) {
            Csuk(true);  // a call without arguments
        } else {
            HibaLegyen(Kimenetel::Varatlan, oszlop, c);
        }
    } else if (elemzo_belso::rang(c) != 0) {
        Binaris(c, oszlop);
    } else if (!(c == ')' ? Csuk(false) : c == ',' ? Vesszo() : c == ';' && Tagolo())) {
        HibaLegyen(Kimenetel::Varatlan, oszlop, c);
    }
    return allapot != Allapot::Kesz;
}

// A character that is not ASCII and is no operator: unexpected. For one of
// the Unicode operators, which came as their ASCII byte and were not
// taken there, only the message's quoting: it shows what was typed.
template <class Sz>
bool ElemzoT<Sz>::Idegen(const IdegenJel& j)
{
    const char32_t kod = j.kod == utf8::Jel::kKobor ? 0 : j.kod;
    if (j.jel != 0) {
        if (hiba.fajta == Kimenetel::Varatlan && hiba.oszlop == j.oszlop) {
            hiba.bajt = j.bajt;
            hiba.kod = kod;
        }
        return false;
    }
    const TortJel t = tortJel(kod);
    if (t.nevezo != 0 && (allapot == Allapot::Egesz || (allapot == Allapot::Operator && egesz != Egesz::Nincs))) {
        if (szovegek) {
            vegyesSzoveg.clear();
            VegyesSzoveg(nullptr, bonto.ElottiKozok(), kod);
        }
        VegyesKesz(Jellemzo::Kis(t.szamlalo), Jellemzo::Kis(t.nevezo));  // 1½
    } else if (Fuggo(j.oszlop, j.bajt)) {
        if (t.nevezo != 0 && allapot == Allapot::Operandus) {
            Tort(t);
        } else {
            HibaLegyen(Kimenetel::Varatlan, j.oszlop, j.bajt);
        }
    }
    if (hiba.fajta == Kimenetel::Varatlan && hiba.oszlop == j.oszlop) {
        hiba.kod = kod;
    }
    return allapot != Allapot::Kesz;
}

// The end of the expression, at `oszlop`: its comment, or past the last byte.
template <class Sz>
void ElemzoT<Sz>::SorVege(std::uint64_t oszlop)
{
    if (allapot == Allapot::ElsoNev && Nevek::Foglalt(Cel()) && !tagolt) {
        vegso = Kimenetel::Kilep;
        allapot = Allapot::Kesz;
        return;
    }
    if (allapot == Allapot::Ures) {
        vegso = Kimenetel::Semmi;
        allapot = Allapot::Kesz;
        return;
    }
    if (!Fuggo(oszlop, 0)) {
        return;
    }
    if (allapot == Allapot::Operandus || zarojelek != 0) {
        HibaLegyen(Kimenetel::VaratlanVeg, oszlop);
    } else {
        Vegez();
    }
}

// ';' where an operator is expected: outside parentheses, the statement so
// far is complete. It is evaluated as a line's expression is and its steps
// are dropped; a value is kept and the next statement starts, a failure is
// the line's outcome. False (an unexpected ';') inside parentheses.
template <class Sz>
bool ElemzoT<Sz>::Tagolo()
{
    if (zarojelek != 0) {
        return false;
    }
    tagolt = true;
    Vegez();
    ++esemeny;  // no written fraction spans statements
    if (figyelo != nullptr) {
        figyelo->Elhallgat();
    }
    if (vegso == Kimenetel::Ertek) {
        allapot = Allapot::Ures;
        hozzarendel = false;
        celHossz = 0;
        melyseg = 0;
        vegso = Kimenetel::Semmi;
        operandusok.clear();
    }
    return true;
}

// A state that waits for the next token, at `oszlop` (its first byte `bajt`,
// 0 for the line's end), when that token does not continue it: a line's
// start expects an operand, a pending '-' becomes a unary minus, a name or an
// integer literal an operand; a mixed number cut short makes its numerator
// unexpected, an incomplete repeating decimal the token. The caller then
// looks at its token again in the new state (Operandus or Operator). False
// when that gave the line's outcome.
template <class Sz>
bool ElemzoT<Sz>::Fuggo(std::uint64_t oszlop, unsigned char bajt)
{
    if (allapot >= Allapot::Operandus) {
        return allapot != Allapot::Kesz;
    }
    if (allapot >= Allapot::Egesz) {
        return LiteralFuggo(oszlop, bajt);
    }
    if (allapot == Allapot::Ures) {
        allapot = Allapot::Operandus;
    } else if (allapot == Allapot::Minusz) {
        if (Nyit('m', minuszOszlop)) {
            allapot = Allapot::Operandus;
        }
    } else if (allapot == Allapot::ElsoNev) {
        NevErteke(Cel(), celOszlop, false);
    } else {
        NevErteke(std::string_view(fuggo, fuggoHossz), fuggoOszlop, fuggoHosszu);
    }
    return allapot != Allapot::Kesz;
}

// The same for the states of a literal in progress: a mixed number's whole
// part with unary signs pending, or its numerator and '/', or an incomplete
// repeating decimal. Out of line, as few lines have them.
template <class Sz>
bool ElemzoT<Sz>::LiteralFuggo(std::uint64_t oszlop, unsigned char bajt)
{
    if (allapot == Allapot::Egesz) {
        OperandusKesz();
    } else if (allapot == Allapot::Csonka) {
        HibaLegyen(bajt != 0 ? Kimenetel::Varatlan : Kimenetel::VaratlanVeg, oszlop, bajt);
    } else {
        VegyesHiba();
    }
    return allapot != Allapot::Kesz;
}

// -------------------------------------------- literals and names as operands

// The literal `s`, with the '-' at `oszlop` if `negativ`, is an operand if
// its digits give a value of the number type (SzamJellemzo::Fer). A decimal
// one is a division by its power of ten. After the line's first failure the
// values no longer matter: no division is done, and a number type whose
// making may be stopped and hold memory (kMegallithato) makes none at all.
// For an observer that asks for texts, FigyeltLiteral does the same.
template <class Sz>
void ElemzoT<Sz>::Literal(const Szo& s, bool negativ, std::uint64_t oszlop)
{
    if (!Jellemzo::Fer(s, negativ) || s.Magany()) {
        LiteralHiba(s, negativ, oszlop);
        return;
    }
    if constexpr (Jellemzo::kMegallithato) {
        if (ertekHiba != Kimenetel::Semmi && (s.pont || s.jegyek.size() > Jellemzo::kSzoJegyek)) {
            Kihagyott(s, negativ, oszlop);
            return;
        }
    }
    Sz r = Jellemzo::Egesz(s, negativ);
    if (s.pont) {
        if (s.zarojel != 0) {
            Szakaszos(s, negativ, oszlop);
            return;
        }
        if (ertekHiba == Kimenetel::Semmi) {
            r = Muvelet('/', r, Jellemzo::TizHatvany(s.tizedesek));
        }
        UjOperandus(std::move(r));
        return;
    }
    operandusok.push_back(std::move(r));
    EgeszKesz(oszlop, negativ);
}

// After the line's first failure, a literal that a number type whose making
// may be stopped does not make: a decimal, or an integer of more than 18
// digits (a smaller one is made, since it costs no memory and a mixed
// number's limit needs it). It stands as 0.
template <class Sz>
void ElemzoT<Sz>::Kihagyott(const Szo& s, bool negativ, std::uint64_t oszlop)
{
    // Empty for other number types, so that they have no other place that
    // adds an operand (the compiler then inlines the one in Literal).
    if constexpr (Jellemzo::kMegallithato) {
        if (s.zarojel != 0) {
            Szakaszos(s, negativ, oszlop);
            return;
        }
        operandusok.emplace_back();
        if (s.pont) {
            OperandusKesz();
        } else {
            EgeszKesz(oszlop, negativ);
        }
    }
}

// The integer literal on top, at `oszlop`, may be a mixed number's whole
// part. Its unary signs wait for the next token (state Egesz) only where
// there are any; otherwise it is complete, and `egesz` marks it until the
// next operand, so the literal that follows it can still make it a mixed
// number (VegyesResz).
template <class Sz>
void ElemzoT<Sz>::EgeszKesz(std::uint64_t oszlop, bool negativ)
{
    egeszOszlop = oszlop;
    egesz = negativ ? Egesz::Negativ : Egesz::Pozitiv;
    allapot = !muveletek.empty() && (muveletek.back() == 'm' || muveletek.back() == 'p') ? Allapot::Egesz
                                                                                            : Allapot::Operator;
}

// The literal `s` is no plain operand: a repeating decimal (Szakaszos), a
// lone '.', which is unexpected (after the
// '-' before it, a unary minus), or a number past the number type's limit,
// in its digits or in the digits after its point.
template <class Sz>
void ElemzoT<Sz>::LiteralHiba(const Szo& s, bool negativ, std::uint64_t oszlop)
{
    if (s.zarojel != 0) {
        Szakaszos(s, negativ, oszlop);
    } else if (s.Magany()) {
        if (!negativ || Nyit('m', oszlop)) {
            HibaLegyen(Kimenetel::Varatlan, s.oszlop, s.bajt);
        }
    } else {
        HibaLegyen(s.tizedesek > Jellemzo::kTizedesHatar ? tizedesTul(Jellemzo::kHatar) : szamTul(Jellemzo::kHatar),
                   oszlop);
    }
}

// A repeating decimal `s`: without its ')', the next token is unexpected;
// otherwise its denominator's limit, then its numerator's, then the
// division of the two, as for other decimals.
template <class Sz>
void ElemzoT<Sz>::Szakaszos(const Szo& s, bool negativ, std::uint64_t oszlop)
{
    if (s.zarojel == '(') {
        allapot = Allapot::Csonka;
        return;
    }
    if (!Jellemzo::SzakaszFer(s)) {
        HibaLegyen(tizedesTul(Jellemzo::kHatar), oszlop);
        return;
    }
    std::optional<Sz> p = Jellemzo::SzakaszSzamlalo(s, negativ);
    if (!p) {
        HibaLegyen(szamTul(Jellemzo::kHatar), oszlop);
        return;
    }
    if (ertekHiba != Kimenetel::Semmi) {
        UjOperandus(Sz());
        return;
    }
    if (szovegek) {  // told of as the literal, with its text
        UjOperandus(Osztva(SajatSzoveg(negativ), *p, Jellemzo::SzakaszNevezo(s)));
        return;
    }
    UjOperandus(Muvelet('/', *p, Jellemzo::SzakaszNevezo(s)));
}

// A literal right after an integer literal (state Egesz, or Operator with
// `egesz` set) or in state Vonal: after the integer it is a mixed number's
// numerator (the lexer has put blanks between), in Vonal one right after the
// '/' its denominator. False when it is neither.
template <class Sz>
bool ElemzoT<Sz>::VegyesResz(const Szo& s)
{
    if (s.pont) {
        return false;
    }
    if (allapot != Allapot::Vonal) {
        szamlalo = Jellemzo::Tagbol(s);
        szamlaloOszlop = s.oszlop;
        szamlaloBajt = s.bajt;
        szamlaloTerkoz = terkoz(s.utana);
        allapot = Allapot::Szamlalo;
        if (szovegek) {
            vegyesSzoveg.clear();
            const LiteralSzoveg t = bonto.SzamSzoveg();
            VegyesSzoveg(&t, bonto.ElottiKozok(), 0);
        }
        return true;
    }
    if (s.oszlop != vonalOszlop + 1) {
        return false;
    }
    if (szovegek) {
        const LiteralSzoveg t = bonto.SzamSzoveg();
        VegyesSzoveg(&t, {}, 0);
    }
    VegyesKesz(szamlalo, Jellemzo::Tagbol(s));
    return true;
}

// The mixed number of the whole part on top and n/d replaces it, if its
// numerator and denominator have a value; then its unary signs apply.
template <class Sz>
void ElemzoT<Sz>::VegyesKesz(const typename Jellemzo::Tag& n, const typename Jellemzo::Tag& d)
{
    Sz& w = operandusok.back();
    auto r = Jellemzo::Vegyes(egesz == Egesz::Negativ, w, n, d);
    if (!r) {
        HibaLegyen(szamTul(Jellemzo::kHatar), egeszOszlop);
        return;
    }
    if (szovegek && ertekHiba == Kimenetel::Semmi) {
        VegyesKepzett(*r);
    }
    // A zero denominator: 0/1 in its place, and the line's division by zero.
    const Kimenetel::Fajta f = elemzo_belso::atvesz(std::move(*r), w);
    if (f != Kimenetel::Ertek && ertekHiba == Kimenetel::Semmi) {
        ertekHiba = f;
    }
    OperandusKesz();
}

// A mixed number cut short: its whole part is an operand, and the literal
// after it unexpected, as it was before there were mixed numbers.
template <class Sz>
void ElemzoT<Sz>::VegyesHiba()
{
    OperandusKesz();
    HibaLegyen(Kimenetel::Varatlan, szamlaloOszlop, szamlaloBajt);
}

// A fraction character where an operand is expected: p/q itself.
template <class Sz>
void ElemzoT<Sz>::Tort(TortJel t)
{
    UjOperandus(Sz(static_cast<std::int32_t>(t.szamlalo), static_cast<std::int32_t>(t.nevezo)));
}

// A name in an expression stands for its value. Without one, inside a call,
// reading goes on with 0/1 in its place.
template <class Sz>
void ElemzoT<Sz>::NevErteke(std::string_view nev, std::uint64_t oszlop, bool tulHosszu)
{
    const Sz* const r = tulHosszu ? nullptr : nevek.Keres(nev);
    if (r == nullptr) {
        HibaLegyen(tulHosszu ? Kimenetel::HosszuNev : Kimenetel::IsmeretlenNev, oszlop, 0, !hivasok.empty(),
                   tulHosszu ? std::string_view() : nev);
        if (allapot == Allapot::Kesz) {
            return;
        }
    }
    UjOperandus(r != nullptr ? *r : Sz());
}

// --------------------------------------------------------------- outcomes

// A problem with a column; the leftmost one found is kept, with `nev` for the
// messages that name something. Unless `tovabb`, reading stops. Either way no
// more arithmetic is done.
template <class Sz>
void ElemzoT<Sz>::HibaLegyen(Kimenetel::Fajta f, std::uint64_t oszlop, unsigned char bajt, bool tovabb,
                             std::string_view nev)
{
    if (hiba.fajta == Kimenetel::Semmi || oszlop < hiba.oszlop) {
        hiba.fajta = f;
        hiba.oszlop = oszlop;
        hiba.bajt = bajt;
        hiba.kod = 0;
        hiba.NevLegyen(nev);
    }
    vegso = hiba.fajta;
    ertekHiba = hiba.fajta;
    if (!tovabb) {
        allapot = Allapot::Kesz;
    }
}

// The whole expression has been read: the pending operators run, and a value
// is kept as ans and, on an assignment, as its name's.
template <class Sz>
void ElemzoT<Sz>::Vegez()
{
    while (!muveletek.empty()) {
        Vegrehajt();
    }
    if (megallas::Kerve()) {
        Megall();  // the line's last look, before its value is kept
    }
    allapot = Allapot::Kesz;
    if (ertekHiba != Kimenetel::Semmi) {
        vegso = ertekHiba;
        return;
    }
    vegso = Kimenetel::Ertek;
    if (hozzarendel) {
        nevek.Beallit(Cel(), operandusok.back());
    }
    nevek.Utolso(operandusok.back());
}

// A stop asked for (megallas) is delivered. Where the operations throw it
// (NagyRac), it is thrown as their own looks throw it, and Resz or Zar takes
// it (Megallt); otherwise (Rac), the line looks only here, at its end, and
// takes it at once. Memory run out goes on as std::bad_alloc.
template <class Sz>
void ElemzoT<Sz>::Megall()
{
    if constexpr (Jellemzo::kMegallithato) {
        megallas::Megall();
    } else {
        try {
            megallas::Megall();
        } catch (const megallas::Megallitva& m) {
            Megallt(m);
        }
    }
}

// Ctrl-C or the memory budget is the line's evaluation error, unless it has
// one already, and ends its reading: the outcome is the problem with a
// column found so far, or that error.
template <class Sz>
void ElemzoT<Sz>::Megallt(const megallas::Megallitva& m)
{
    if (ertekHiba == Kimenetel::Semmi) {
        ertekHiba = m.ok == megallas::Megszakitas ? Kimenetel::Megszakitva : Kimenetel::KevesMemoria;
    }
    vegso = hiba.fajta != Kimenetel::Semmi ? hiba.fajta : ertekHiba;
    allapot = Allapot::Kesz;
    felbeszakadt = true;
}

// ------------------------------------------------------- operands and stacks

// Pushes '(', a unary sign or '^'; false (and the error) past the nesting limit.
template <class Sz>
bool ElemzoT<Sz>::Nyit(unsigned char jel, std::uint64_t oszlop)
{
    if (melyseg == kMelysegHatar) {
        HibaLegyen(Kimenetel::TulMely, oszlop);
        return false;
    }
    ++melyseg;
    muveletek.push_back(jel);
    return true;
}

// '(' at `oszlop` after the pending name: a call opens. A name that is no
// function, or is too long, is a problem at the name; its call is read
// with any number of arguments.
template <class Sz>
bool ElemzoT<Sz>::Hivas(std::uint64_t oszlop)
{
    const bool elso = allapot == Allapot::ElsoNev;
    const std::string_view nev = elso ? Cel() : std::string_view(fuggo, fuggoHossz);
    const std::uint64_t nevOszlop = elso ? celOszlop : fuggoOszlop;
    const bool tulHosszu = !elso && fuggoHosszu;
    const std::optional<Fuggveny> f = tulHosszu ? std::nullopt : fuggvenyNeve(nev);
    allapot = Allapot::Operandus;
    if (!f) {
        HibaLegyen(tulHosszu ? Kimenetel::HosszuNev : Kimenetel::IsmeretlenFuggveny, nevOszlop, 0, !hivasok.empty(),
                   tulHosszu ? std::string_view() : nev);
        if (allapot == Allapot::Kesz) {
            return false;
        }
    }
    if (!Nyit('f', oszlop)) {
        return false;
    }
    ++zarojelek;
    hivasok.push_back(Nyitott{f.value_or(Fuggveny::Abs), f.has_value(), nevOszlop, 0});
    return true;
}

// ',' where an operator is expected: the end of a call's argument. False when
// the innermost opening is no call. One argument past the function's count is
// a problem at its name.
template <class Sz>
bool ElemzoT<Sz>::Vesszo()
{
    if (zarojelek == 0 || Nyitoig() == '(') {
        return false;
    }
    Nyitott& h = hivasok.back();
    ++h.argumentumok;
    if (h.ismert && !leiras(h.fuggveny).tobb && h.argumentumok >= leiras(h.fuggveny).argumentumok) {
        h.ismert = false;  // its count is reported once
        HibaLegyen(Kimenetel::ArgumentumSzam, h.oszlop, 0, hivasok.size() > 1, leiras(h.fuggveny).nev);
        if (allapot == Allapot::Kesz) {
            return true;
        }
    }
    allapot = Allapot::Operandus;
    return true;
}

// The ')' of the innermost call, `ures` when it has no arguments: too few is
// a problem at its name; otherwise its value replaces the arguments. False
// when reading stops.
template <class Sz>
bool ElemzoT<Sz>::HivasVege(bool ures)
{
    const Nyitott h = hivasok.back();
    hivasok.pop_back();
    const std::size_t n = ures ? 0 : h.argumentumok + 1;
    if (h.ismert && n < leiras(h.fuggveny).argumentumok) {
        HibaLegyen(Kimenetel::ArgumentumSzam, h.oszlop, 0, !hivasok.empty(), leiras(h.fuggveny).nev);
    }
    Sz ertek;
    if (ertekHiba == Kimenetel::Semmi) {
        ertek = Hiv(h.fuggveny, operandusok.data() + (operandusok.size() - n), n);
    }
    operandusok.resize(operandusok.size() - n);
    operandusok.push_back(std::move(ertek));
    if (hiba.fajta != Kimenetel::Semmi && hivasok.empty()) {
        allapot = Allapot::Kesz;  // no problem found from here on is further left
    }
    return allapot != Allapot::Kesz;
}

// An operand; after the first failure the values no longer matter.
template <class Sz>
void ElemzoT<Sz>::UjOperandus(Sz r)
{
    operandusok.push_back(std::move(r));
    OperandusKesz();
}

// The operand on top is complete: the unary signs before it bind tightest and
// apply at once.
template <class Sz>
void ElemzoT<Sz>::OperandusKesz()
{
    allapot = Allapot::Operator;
    egesz = Egesz::Nincs;
    while (!muveletek.empty() && (muveletek.back() == 'm' || muveletek.back() == 'p')) {
        Vegrehajt();
    }
}

// Pops the top operator and applies it to the top of the operand stack. After
// the first failure no arithmetic is done.
template <class Sz>
void ElemzoT<Sz>::Vegrehajt()
{
    const unsigned char jel = muveletek.back();
    muveletek.pop_back();
    if (jel == 'p' || jel == 'm' || jel == '^') {
        --melyseg;
    }
    if (jel == 'p') {
        return;
    }
    if (jel == 'm') {
        if (ertekHiba == Kimenetel::Semmi) {
            Alkalmaz('m', operandusok.back(), Sz());
        }
        return;
    }
    const Sz jobb = std::move(operandusok.back());
    operandusok.pop_back();
    if (ertekHiba == Kimenetel::Semmi) {
        Alkalmaz(jel, operandusok.back(), jobb);
    }
}

// A binary operator: the pending ones that bind at least as tightly go first
// (all but '^' group to the left), then it waits for its right operand. A
// pending '^' is one nesting level, since a chain of them waits for its end.
template <class Sz>
void ElemzoT<Sz>::Binaris(unsigned char jel, std::uint64_t oszlop)
{
    const int kuszob = jel == '^' ? elemzo_belso::rang(jel) + 1 : elemzo_belso::rang(jel);
    while (!muveletek.empty() && elemzo_belso::rang(muveletek.back()) >= kuszob) {
        Vegrehajt();
    }
    if (jel == '^') {
        if (!Nyit(jel, oszlop)) {
            return;
        }
    } else {
        muveletek.push_back(jel);
    }
    allapot = Allapot::Operandus;
}

// Runs the operators above the innermost opening, '(' or a call's 'f', which
// it returns; one is open.
template <class Sz>
unsigned char ElemzoT<Sz>::Nyitoig()
{
    while (muveletek.back() != '(' && muveletek.back() != 'f') {
        Vegrehajt();
    }
    return muveletek.back();
}

// ')' where an operator is expected, or `ures` right after a call's '(';
// false when no parenthesis is open.
template <class Sz>
bool ElemzoT<Sz>::Csuk(bool ures)
{
    if (zarojelek == 0) {
        return false;
    }
    const unsigned char nyito = Nyitoig();
    muveletek.pop_back();
    --melyseg;
    --zarojelek;
    if (nyito == 'f' && !HivasVege(ures)) {
        return true;
    }
    OperandusKesz();
    return true;
}

// --------------------------------------------------------------- arithmetic

// bal = bal jel jobb, as Muvelet gives it. Without an observer the common
// operations call the number type's directly, so that nothing is copied or
// told: a second switch, kept because one switch for both costs 5% more
// instructions per typical line with g++. The randomized checks run every
// line both ways. Where the operations may be stopped (NagyRac), a stop
// asked for is looked for before each of them.
template <class Sz>
void ElemzoT<Sz>::Alkalmaz(unsigned char jel, Sz& bal, Arg jobb)
{
    if constexpr (Jellemzo::kMegallithato) {
        if (megallas::Kerve()) {
            Megall();
        }
    }
    if (figyelo == nullptr) {
        Kimenetel::Fajta vegzodes;
        switch (jel) {
        case '+': vegzodes = elemzo_belso::atvesz(bal.Osszeg(jobb), bal); break;
        case '-': vegzodes = elemzo_belso::atvesz(bal.Kulonbseg(jobb), bal); break;
        case '*': vegzodes = elemzo_belso::atvesz(bal.Szorzat(jobb), bal); break;
        case '/': vegzodes = elemzo_belso::atvesz(bal.Hanyados(jobb), bal); break;
        case 'm': vegzodes = elemzo_belso::atvesz(bal.Ellentett(), bal); break;
        default: bal = Muvelet(jel, bal, jobb); return;
        }
        if (vegzodes != Kimenetel::Ertek) {
            ertekHiba = vegzodes;
        }
        return;
    }
    bal = Muvelet(jel, bal, jobb);
}

// Every operation the evaluator performs: 'm' is unary minus (on `bal`), '^'
// a power with the exponent `jobb` as it stands. A failure is kept as the
// line's evaluation error, and the observer hears of it as of any other
// (of a written fraction's division, as of the literal). A stop
// (Megallas.h) is no failure of the operation: the observer does not hear
// of it.
template <class Sz>
Sz ElemzoT<Sz>::Muvelet(unsigned char jel, Arg bal, Arg jobb)
{
    Kimenetel::Fajta vegzodes;
    Sz ertek;
    switch (jel) {
    case '+': vegzodes = elemzo_belso::kivesz(bal.Osszeg(jobb), ertek); break;
    case '-': vegzodes = elemzo_belso::kivesz(bal.Kulonbseg(jobb), ertek); break;
    case '*': vegzodes = elemzo_belso::kivesz(bal.Szorzat(jobb), ertek); break;
    case '/': vegzodes = elemzo_belso::kivesz(bal.Hanyados(jobb), ertek); break;
    case 'm': vegzodes = elemzo_belso::kivesz(bal.Ellentett(), ertek); break;
    default: vegzodes = elemzo_belso::hatvanyoz(bal, jobb, ertek); break;
    }
    LepesT<Sz> l{jel, vegzodes, bal, jobb, ertek, Fuggveny::Abs};
    Jelent(l);
    return ertek;
}

// A call of f with its n arguments, as Muvelet does an operation.
template <class Sz>
Sz ElemzoT<Sz>::Hiv(Fuggveny f, const Sz* argumentumok, std::size_t n)
{
    const Sz& x = argumentumok[0];
    const Sz m = n > 1 ? argumentumok[1] : Sz();
    if constexpr (Jellemzo::kMegallithato) {
        megallas::Ellenoriz();
    }
    Sz ertek;
    const Kimenetel::Fajta vegzodes = elemzo_belso::fuggvenyErteke(f, argumentumok, n, ertek);
    LepesT<Sz> l{'f', vegzodes, x, m, ertek, f};
    if (leiras(f).tobb) {
        l.argumentumok = argumentumok;
        l.argumentumDb = n;
    }
    Jelent(l);
    return ertek;
}

// The observer hears of the operation (through FigyeltJelent where it asks
// for texts, which may make it a literal); a failure is kept as the line's
// evaluation error.
template <class Sz>
void ElemzoT<Sz>::Jelent(LepesT<Sz>& l)
{
    if (figyelo != nullptr) {
        if (szovegek) {
            FigyeltJelent(l);
        } else {
            figyelo->Lepett(l);
        }
    }
    if (l.vegzodes != Kimenetel::Ertek) {
        ertekHiba = l.vegzodes;
    }
}

#endif
