#ifndef RACSZAMOLO_ELEMZO_KIERTEKELES_H
#define RACSZAMOLO_ELEMZO_KIERTEKELES_H

// ElemzoT's evaluation: a line's outcome, the operator and operand stacks,
// calls, and each operation as it is computed and reported. Included at the
// end of ElemzoTorzs.h, whose annotations RACSZAMOLO_SOROS and
// RACSZAMOLO_RITKA say what is inlined into the lexer's loop.

#include "ElemzoTorzs.h"
#include "ElemzoSzamitas.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// --------------------------------------------------------------- outcomes

// A problem with a column; the leftmost one found is kept, with `nev` for the
// messages that name something. Unless `tovabb`, reading stops. Either way no
// more arithmetic is done.
template <class Sz>
RACSZAMOLO_RITKA void ElemzoT<Sz>::HibaLegyen(EredmenyAlap::Fajta f, std::uint64_t oszlop, unsigned char bajt, bool tovabb,
                                         std::string_view nev)
{
    if (hiba.fajta == EredmenyAlap::Semmi || oszlop < hiba.oszlop) {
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
RACSZAMOLO_SOROS void ElemzoT<Sz>::Vegez()
{
    while (!muveletek.empty()) {
        Vegrehajt();
    }
    if (megallas::Kerve()) {
        Megall();  // the line's last look, before its value is kept
    }
    allapot = Allapot::Kesz;
    if (ertekHiba != EredmenyAlap::Semmi) {
        vegso = ertekHiba;
        return;
    }
    vegso = EredmenyAlap::Ertek;
    if (hozzarendel) {
        nevek.Beallit(Cel(), operandusok.back());
    }
    nevek.Utolso(operandusok.back());
}

// A stop asked for (megallas) is delivered. For NagyRac it is thrown, as
// NagyRac's own looks throw it, and Resz or Zar takes it (Megallt); for Rac,
// whose line looks only here, at its end, it is taken at once. Memory run
// out goes on as std::bad_alloc.
template <class Sz>
RACSZAMOLO_RITKA void ElemzoT<Sz>::Megall()
{
    if constexpr (std::is_same_v<Sz, Rac>) {
        try {
            megallas::Megall();
        } catch (const megallas::Megallitva& m) {
            Megallt(m);
        }
    } else {
        megallas::Megall();
    }
}

// Ctrl-C or the memory budget is the line's evaluation error, unless it has
// one already, and ends its reading: the outcome is the problem with a
// column found so far, or that error.
template <class Sz>
RACSZAMOLO_RITKA void ElemzoT<Sz>::Megallt(const megallas::Megallitva& m)
{
    if (ertekHiba == EredmenyAlap::Semmi) {
        ertekHiba = m.ok == megallas::Megszakitas ? EredmenyAlap::Megszakitva : EredmenyAlap::KevesMemoria;
    }
    vegso = hiba.fajta != EredmenyAlap::Semmi ? hiba.fajta : ertekHiba;
    allapot = Allapot::Kesz;
    felbeszakadt = true;
}

// ------------------------------------------------------- operands and stacks

// Pushes '(', a unary sign or '^'; false (and the error) past the nesting limit.
template <class Sz>
inline bool ElemzoT<Sz>::Nyit(unsigned char jel, std::uint64_t oszlop)
{
    if (melyseg == kMelysegHatar) {
        HibaLegyen(EredmenyAlap::TulMely, oszlop);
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
RACSZAMOLO_RITKA bool ElemzoT<Sz>::Hivas(std::uint64_t oszlop)
{
    const bool elso = allapot == Allapot::ElsoNev;
    const std::string_view nev = elso ? Cel() : std::string_view(fuggo, fuggoHossz);
    const std::uint64_t nevOszlop = elso ? celOszlop : fuggoOszlop;
    const bool tulHosszu = !elso && fuggoHosszu;
    const std::optional<Fuggveny> f = tulHosszu ? std::nullopt : fuggvenyNeve(nev);
    allapot = Allapot::Operandus;
    if (!f) {
        HibaLegyen(tulHosszu ? EredmenyAlap::HosszuNev : EredmenyAlap::IsmeretlenFuggveny, nevOszlop, 0, !hivasok.empty(),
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
RACSZAMOLO_RITKA bool ElemzoT<Sz>::Vesszo()
{
    if (zarojelek == 0 || Nyitoig() == '(') {
        return false;
    }
    Nyitott& h = hivasok.back();
    ++h.argumentumok;
    if (h.ismert && h.argumentumok >= leiras(h.fuggveny).argumentumok) {
        h.ismert = false;  // its count is reported once
        HibaLegyen(EredmenyAlap::ArgumentumSzam, h.oszlop, 0, hivasok.size() > 1, leiras(h.fuggveny).nev);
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
RACSZAMOLO_RITKA bool ElemzoT<Sz>::HivasVege(bool ures)
{
    const Nyitott h = hivasok.back();
    hivasok.pop_back();
    const std::size_t n = ures ? 0 : h.argumentumok + 1;
    if (h.ismert && n < leiras(h.fuggveny).argumentumok) {
        HibaLegyen(EredmenyAlap::ArgumentumSzam, h.oszlop, 0, !hivasok.empty(), leiras(h.fuggveny).nev);
    }
    Sz ertek;
    if (ertekHiba == EredmenyAlap::Semmi) {
        ertek = Hiv(h.fuggveny, operandusok.data() + (operandusok.size() - n));
    }
    operandusok.resize(operandusok.size() - n);
    operandusok.push_back(std::move(ertek));
    if (hiba.fajta != EredmenyAlap::Semmi && hivasok.empty()) {
        allapot = Allapot::Kesz;  // no problem found from here on is further left
    }
    return allapot != Allapot::Kesz;
}

// An operand; after the first failure the values no longer matter.
template <class Sz>
RACSZAMOLO_SOROS void ElemzoT<Sz>::UjOperandus(Sz r)
{
    operandusok.push_back(std::move(r));
    OperandusKesz();
}

// The operand on top is complete: the unary signs before it bind tightest and
// apply at once.
template <class Sz>
RACSZAMOLO_SOROS void ElemzoT<Sz>::OperandusKesz()
{
    allapot = Allapot::Operator;
    while (!muveletek.empty() && (muveletek.back() == 'm' || muveletek.back() == 'p')) {
        Vegrehajt();
    }
}

// Pops the top operator and applies it to the top of the operand stack. After
// the first failure no arithmetic is done.
template <class Sz>
RACSZAMOLO_SOROS void ElemzoT<Sz>::Vegrehajt()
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
        if (ertekHiba == EredmenyAlap::Semmi) {
            Alkalmaz('m', operandusok.back(), Sz());
        }
        return;
    }
    const Sz jobb = std::move(operandusok.back());
    operandusok.pop_back();
    if (ertekHiba == EredmenyAlap::Semmi) {
        Alkalmaz(jel, operandusok.back(), jobb);
    }
}

// A binary operator: the pending ones that bind at least as tightly go first
// (all but '^' group to the left), then it waits for its right operand. A
// pending '^' is one nesting level, since a chain of them waits for its end.
template <class Sz>
RACSZAMOLO_SOROS void ElemzoT<Sz>::Binaris(unsigned char jel, std::uint64_t oszlop)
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
RACSZAMOLO_RITKA unsigned char ElemzoT<Sz>::Nyitoig()
{
    while (muveletek.back() != '(' && muveletek.back() != 'f') {
        Vegrehajt();
    }
    return muveletek.back();
}

// ')' where an operator is expected, or `ures` right after a call's '(';
// false when no parenthesis is open.
template <class Sz>
inline bool ElemzoT<Sz>::Csuk(bool ures)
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
// operations call Rac's directly, so that nothing is copied or reported: a
// second switch, kept because one switch for both costs 5% more instructions
// per typical line with g++. The randomized checks run every line both ways.
// For NagyRac a stop asked for is looked for before each operation.
template <class Sz>
RACSZAMOLO_SOROS void ElemzoT<Sz>::Alkalmaz(unsigned char jel, Sz& bal, Arg jobb)
{
    if constexpr (!std::is_same_v<Sz, Rac>) {
        if (megallas::Kerve()) {
            Megall();
        }
    }
    if (figyelo == nullptr) {
        try {
            switch (jel) {
            case '+': bal = bal + jobb; return;
            case '-': bal = bal - jobb; return;
            case '*': bal = bal * jobb; return;
            case '/': bal = bal / jobb; return;
            case 'm': bal = -bal; return;
            default: break;
            }
        } catch (typename Sz::Kivetel k) {
            ertekHiba = elemzo_belso::fajta<Sz>(elemzo_belso::vegzodesbol(k));
            bal = Sz();
            return;
        }
    }
    bal = Muvelet(jel, bal, jobb);
}

// Every operation the evaluator performs: 'm' is unary minus (on `bal`), '^'
// a power with the exponent `jobb` as it stands. A failure is kept as the
// line's evaluation error, and the observer hears of it as of any other. A
// stop (Megallas.h) is no failure of the operation: the observer does not
// hear of it.
template <class Sz>
Sz ElemzoT<Sz>::Muvelet(unsigned char jel, Arg bal, Arg jobb)
{
    LepesKimenet::Vegzodes vegzodes = LepesKimenet::Sikerult;
    Sz ertek;
    try {
        switch (jel) {
        case '+': ertek = bal + jobb; break;
        case '-': ertek = bal - jobb; break;
        case '*': ertek = bal * jobb; break;
        case '/': ertek = bal / jobb; break;
        case 'm': ertek = -bal; break;
        default: vegzodes = elemzo_belso::hatvanyoz(bal, jobb, ertek); break;
        }
    } catch (typename Sz::Kivetel k) {
        vegzodes = elemzo_belso::vegzodesbol(k);
    }
    Jelent(LepesT<Sz>{jel, vegzodes, bal, jobb, ertek, Fuggveny::Abs});
    return ertek;
}

// A call of f with its arguments, as Muvelet does an operation.
template <class Sz>
Sz ElemzoT<Sz>::Hiv(Fuggveny f, const Sz* argumentumok)
{
    const Sz& x = argumentumok[0];
    const Sz m = leiras(f).argumentumok > 1 ? argumentumok[1] : Sz();
    if constexpr (!std::is_same_v<Sz, Rac>) {
        megallas::Ellenoriz();
    }
    LepesKimenet::Vegzodes vegzodes = LepesKimenet::Sikerult;
    Sz ertek;
    try {
        vegzodes = elemzo_belso::fuggvenyErteke(f, x, m, ertek);
    } catch (typename Sz::Kivetel) {
        vegzodes = LepesKimenet::NemFer;  // none of them divides
    }
    Jelent(LepesT<Sz>{'f', vegzodes, x, m, ertek, f});
    return ertek;
}

// The observer hears of the operation; a failure is kept as the line's
// evaluation error.
template <class Sz>
void ElemzoT<Sz>::Jelent(const LepesT<Sz>& l)
{
    if (figyelo != nullptr) {
        figyelo->Lepett(l);
    }
    if (l.vegzodes != LepesKimenet::Sikerult) {
        ertekHiba = elemzo_belso::fajta<Sz>(l.vegzodes);
    }
}

#endif
