#ifndef RACSZAMOLO_ELEMZO_JELEK_H
#define RACSZAMOLO_ELEMZO_JELEK_H

// ElemzoT's token handlers, which the lexer calls from its loop, and the
// operands they make of literals and names. Included at the end of
// ElemzoTorzs.h, whose annotations RACSZAMOLO_SOROS and RACSZAMOLO_RITKA
// say what is inlined there.

#include "ElemzoTorzs.h"
#include "ElemzoSzamitas.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// ------------------------------------------------------------------ tokens
// Each returns false once the line's outcome is known (state Kesz).

// A literal: an operand, or after a '-' that expects one, a negative literal
// if it follows the '-' directly.
template <class Sz>
RACSZAMOLO_SOROS bool ElemzoT<Sz>::Szam(const Szo& s)
{
    // One call of Literal, so that it is inlined into the lexer's loop.
    bool negativ = false;
    std::uint64_t oszlop = s.oszlop;
    if (allapot == Allapot::Operandus) {  // the common case first
    } else if (allapot == Allapot::Minusz && s.oszlop == minuszOszlop + 1) {
        negativ = true;  // the literal starts at its '-'
        oszlop = minuszOszlop;
    } else if (!Fuggo()) {
        return false;
    } else if (allapot != Allapot::Operandus) {
        HibaLegyen(EredmenyAlap::Varatlan, s.oszlop, s.bajt);
        return false;
    }
    Literal(s, negativ, oszlop);
    return allapot != Allapot::Kesz;
}

// A name waits for the next token: '(' makes it a call. As the line's first
// token it may also be assigned; otherwise it stands for its value.
template <class Sz>
inline bool ElemzoT<Sz>::Nev(const Szo& s)
{
    if (allapot == Allapot::Ures && !s.tulHosszu) {
        celHossz = s.nev.size();
        std::copy_n(s.nev.data(), celHossz, cel);
        celOszlop = s.oszlop;
        allapot = Allapot::ElsoNev;
        return true;
    }
    if (!Fuggo()) {
        return false;
    }
    if (allapot == Allapot::Operator) {
        HibaLegyen(EredmenyAlap::Varatlan, s.oszlop, s.bajt);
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
RACSZAMOLO_SOROS bool ElemzoT<Sz>::Bajt(unsigned char c, std::uint64_t oszlop)
{
    if (allapot < Allapot::Operandus) {  // a state that waits for this token
        if (allapot == Allapot::ElsoNev && c == '=' && !Nevek::Foglalt(Cel())) {
            hozzarendel = true;
            allapot = Allapot::Operandus;
            return true;
        }
        if (c == '(' && (allapot == Allapot::ElsoNev || allapot == Allapot::FuggoNev)) {
            return Hivas(oszlop);
        }
        if (!Fuggo()) {
            return false;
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
            HibaLegyen(EredmenyAlap::Varatlan, oszlop, c);
        }
    } else if (elemzo_belso::rang(c) != 0) {
        Binaris(c, oszlop);
    } else if (!(c == ')' ? Csuk(false) : c == ',' && Vesszo())) {
        HibaLegyen(EredmenyAlap::Varatlan, oszlop, c);
    }
    return allapot != Allapot::Kesz;
}

// A character that is not ASCII and is no operator: unexpected. For one of
// the three Unicode operators, which came as their ASCII byte and were not
// taken there, only the message's quoting: it shows what was typed.
template <class Sz>
RACSZAMOLO_RITKA bool ElemzoT<Sz>::Idegen(const IdegenJel& j)
{
    const char32_t kod = j.kod == utf8::Jel::kKobor ? 0 : j.kod;
    if (j.jel != 0) {
        if (hiba.fajta == EredmenyAlap::Varatlan && hiba.oszlop == j.oszlop) {
            hiba.bajt = j.bajt;
            hiba.kod = kod;
        }
        return false;
    }
    if (Fuggo()) {
        HibaLegyen(EredmenyAlap::Varatlan, j.oszlop, j.bajt);
        if (hiba.fajta == EredmenyAlap::Varatlan && hiba.oszlop == j.oszlop) {
            hiba.kod = kod;
        }
    }
    return allapot != Allapot::Kesz;
}

// The end of the expression, at `oszlop`: its comment, or past the last byte.
template <class Sz>
RACSZAMOLO_SOROS void ElemzoT<Sz>::SorVege(std::uint64_t oszlop)
{
    if (allapot == Allapot::ElsoNev && Nevek::Foglalt(Cel())) {
        vegso = EredmenyAlap::Kilep;
        allapot = Allapot::Kesz;
        return;
    }
    if (allapot == Allapot::Ures) {
        vegso = EredmenyAlap::Semmi;
        allapot = Allapot::Kesz;
        return;
    }
    if (!Fuggo()) {
        return;
    }
    if (allapot == Allapot::Operandus || zarojelek != 0) {
        HibaLegyen(EredmenyAlap::VaratlanVeg, oszlop);
    } else {
        Vegez();
    }
}

// A state that waits for the next token, when that token does not continue
// it: a line's start expects an operand, a pending '-' becomes a unary minus,
// a name an operand. The caller then looks at its token again in the new
// state (Operandus or Operator). False when that gave the line's outcome.
template <class Sz>
inline bool ElemzoT<Sz>::Fuggo()
{
    if (allapot > Allapot::FuggoNev) {
        return allapot != Allapot::Kesz;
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

// -------------------------------------------- literals and names as operands

// The literal `s`, with the '-' at `oszlop` if `negativ`, is an operand if it
// fits: for Rac its power of ten and then its digits have 32-bit values, for
// NagyRac its digits and its power of ten have at most NagyRac::kJegyHatar
// digits each. A decimal one is a division.
template <class Sz>
RACSZAMOLO_SOROS void ElemzoT<Sz>::Literal(const Szo& s, bool negativ, std::uint64_t oszlop)
{
    if constexpr (std::is_same_v<Sz, Rac>) {
        const std::optional<std::int32_t> n = s.szamjegyek.Int32(negativ);
        if (!n || s.tizedesek > 9) {
            LiteralHiba(s, negativ, oszlop);
            return;
        }
        Rac r(*n);
        if (s.pont) {  // a lone '.' is the one with no digits
            if (s.Magany()) {
                LiteralHiba(s, negativ, oszlop);
                return;
            }
            if (ertekHiba == EredmenyAlap::Semmi) {
                r = Muvelet('/', r, Rac(static_cast<std::int32_t>(elemzo_belso::tizHatvany(s.tizedesek))));
            }
        }
        UjOperandus(r);
    } else {
        // n/10^k as written: 10^k has k + 1 digits.
        if (s.Magany() || s.jegyDb > NagyRac::kJegyHatar || s.tizedesek >= NagyRac::kJegyHatar) {
            LiteralHiba(s, negativ, oszlop);
            return;
        }
        if (ertekHiba != EredmenyAlap::Semmi) {
            UjOperandus(Sz());
            return;
        }
        // Up to 18 digits, and 10^18, are read in a machine word.
        constexpr std::size_t kSzoJegyek = 18;
        Sz r;
        if (s.jegyek.size() <= kSzoJegyek) {
            std::int64_t n = 0;
            std::from_chars(s.jegyek.data(), s.jegyek.data() + s.jegyek.size(), n);
            r = Sz(negativ ? -n : n);
        } else {
            NagyEgesz n(std::string(s.jegyek));
            r = Sz(negativ ? NagyEgesz(-n) : std::move(n));
            megallas::Ellenoriz();  // digits held at every nesting level count towards the budget
        }
        if (s.pont) {
            if (s.tizedesek <= kSzoJegyek) {
                r = Muvelet('/', r, Sz(elemzo_belso::tizHatvany(s.tizedesek)));
            } else {
                r = Muvelet('/', r, Sz(boost::multiprecision::pow(NagyEgesz(10), static_cast<unsigned>(s.tizedesek))));
            }
        }
        UjOperandus(std::move(r));
    }
}

// The literal `s` is no operand: a lone '.', which is unexpected (after the
// '-' before it, a unary minus), or a number that does not fit: for Rac one
// with no 32-bit form, for NagyRac one whose digits or power of ten pass the
// kJegyHatar cap (HosszuSzam).
template <class Sz>
RACSZAMOLO_RITKA void ElemzoT<Sz>::LiteralHiba(const Szo& s, bool negativ, std::uint64_t oszlop)
{
    if (s.Magany()) {
        if (!negativ || Nyit('m', oszlop)) {
            HibaLegyen(EredmenyAlap::Varatlan, s.oszlop, s.bajt);
        }
    } else {
        if constexpr (std::is_same_v<Sz, Rac>) {
            HibaLegyen(s.tizedesek > 9 ? EredmenyAlap::SokTizedes : EredmenyAlap::NagySzam, oszlop);
        } else {
            HibaLegyen(EredmenyAlap::HosszuSzam, oszlop);
        }
    }
}

// A name in an expression stands for its value. Without one, inside a call,
// reading goes on with 0/1 in its place.
template <class Sz>
void ElemzoT<Sz>::NevErteke(std::string_view nev, std::uint64_t oszlop, bool tulHosszu)
{
    const Sz* const r = tulHosszu ? nullptr : nevek.Keres(nev);
    if (r == nullptr) {
        HibaLegyen(tulHosszu ? EredmenyAlap::HosszuNev : EredmenyAlap::IsmeretlenNev, oszlop, 0, !hivasok.empty(),
                   tulHosszu ? std::string_view() : nev);
        if (allapot == Allapot::Kesz) {
            return;
        }
    }
    UjOperandus(r != nullptr ? *r : Sz());
}

#endif
