// The definitions of ElemzoT's members, included by the two files that
// instantiate it, each for one number type: Elemzo.cpp for Rac and
// NagyElemzo.cpp for NagyRac. Kept apart so that g++ weighs the inlining of
// Rac's token handlers in a unit of their own. Here the constructor and a
// line's start and end; the token handlers in ElemzoJelek.h, the evaluation
// in ElemzoKiertekeles.h, what both compute with in ElemzoSzamitas.h.
#ifndef RACSZAMOLO_ELEMZO_TORZS_H
#define RACSZAMOLO_ELEMZO_TORZS_H

#include "BontoTorzs.h"
#include "Elemzo.h"
#include "ElemzoSzamitas.h"

#include <type_traits>
#include <utility>

// The token handlers belong in the lexer's loop, where the time goes: g++
// inlined them there on its own while the evaluator was no template; now
// both compilers are told.
#if defined(__GNUC__)
#define RACSZAMOLO_SOROS [[gnu::always_inline]] inline
#else
#define RACSZAMOLO_SOROS inline
#endif
// What few lines need stays out of the loop, so that the handlers above fit in it.
#if defined(__GNUC__)
#define RACSZAMOLO_RITKA [[gnu::noinline]]
#else
#define RACSZAMOLO_RITKA
#endif

template <class Sz>
ElemzoT<Sz>::ElemzoT()
{
    if constexpr (!std::is_same_v<Sz, Rac>) {
        szammemoria::Telepit();
    }
    Kezd();
}

template <class Sz>
void ElemzoT<Sz>::Kezd()
{
    bonto.Kezd();
    allapot = Allapot::Ures;
    hozzarendel = false;
    ertekHiba = EredmenyAlap::Semmi;
    minuszOszlop = 0;
    celOszlop = 0;
    melyseg = 0;
    zarojelek = 0;
    celHossz = 0;
    vegso = EredmenyAlap::Semmi;
    hiba.fajta = EredmenyAlap::Semmi;
    muveletek.clear();
    hivasok.clear();
    operandusok.clear();
    felbeszakadt = false;
    if constexpr (!std::is_same_v<Sz, Rac>) {
        szammemoria::SorKezdete();  // with the last line's numbers let go
    }
}

// For NagyRac a stop thrown by the operations (Megallas.h) ends the line's
// reading where it came: the lexer, left in the middle of its piece, is
// given no more of the line.
template <class Sz>
void ElemzoT<Sz>::Resz(const char* eleje, const char* vege)
{
    const auto* const e = reinterpret_cast<const unsigned char*>(eleje);
    const auto* const v = reinterpret_cast<const unsigned char*>(vege);
    if constexpr (std::is_same_v<Sz, Rac>) {
        bonto.Resz(e, v, *this);
    } else if (!felbeszakadt) {
        try {
            bonto.Resz(e, v, *this);
        } catch (const megallas::Megallitva& m) {
            Megallt(m);
        }
    }
}

template <class Sz>
EredmenyT<Sz> ElemzoT<Sz>::Zar()
{
    // Unless the outcome is known already, SorVege brings it.
    if constexpr (std::is_same_v<Sz, Rac>) {
        bonto.Zar(*this);
    } else if (!felbeszakadt) {
        try {
            bonto.Zar(*this);
        } catch (const megallas::Megallitva& m) {
            Megallt(m);
        }
    }
    // Built afresh rather than copied from a member written byte by byte,
    // which would stall the copy's wide loads.
    EredmenyT<Sz> e;
    switch (vegso) {
    case EredmenyAlap::Ertek:
        e.fajta = EredmenyAlap::Ertek;
        e.ertek = std::move(operandusok.back());
        break;
    case EredmenyAlap::Semmi:
    case EredmenyAlap::Kilep:
    case EredmenyAlap::NullaOsztas:
    case EredmenyAlap::NagyEredmeny:
    case EredmenyAlap::HosszuEredmeny:
    case EredmenyAlap::NemEgesz:
    case EredmenyAlap::RosszKorlat:
    case EredmenyAlap::Megszakitva:
    case EredmenyAlap::KevesMemoria:
        e.fajta = vegso;
        break;
    default:  // a problem with a column
        static_cast<EredmenyAlap&>(e) = hiba;
        if (!bonto.Utf8()) {
            e.kod = 0;  // a line that is not UTF-8 is quoted byte by byte
        }
        break;
    }
    Kezd();
    return e;
}

// The other members: the token handlers, then the evaluation they drive.
#include "ElemzoJelek.h"
#include "ElemzoKiertekeles.h"

#endif
