#ifndef RACSZAMOLO_LEPES_H
#define RACSZAMOLO_LEPES_H

#include "Eredmeny.h"
#include "Fuggvenyek.h"
#include "Rac.h"
#include "Szo.h"

#include <cstddef>

// LepesT: one operation the evaluator performed, as it performed it, on
// numbers of type Sz (Rac or NagyRac); Lepes is Rac's.
//
// Representation note:
//   `jel` is the operation: '+', '-', '*', '/', '^', 'm' for unary minus,
//   'f' for a call of the function `fuggveny`, or 'l' for a literal formed.
//   `bal` is the left operand (the only one for 'm', the first argument of a
//   call); `jobb` is the right operand, for '^' the exponent as it stands
//   (its integer value is not taken yet), for a call of approx its bound as
//   it stands. `vegzodes` says how the operation ended (Kimenetel: Ertek, or
//   the failure that is then the line's outcome); `ertek` is the result and
//   is meaningful only when it is Ertek. A failed operation is the last one
//   a line performs. A call of min or max has its `argumentumDb` arguments
//   at `argumentumok`, valid only while the observer is told of it; for
//   every other step they are null and 0.
//   A literal formed ('l'), of which only an observer that asks for texts
//   hears (FigyeloT), is one whose value is a fraction of two integers
//   it names, `bal` over `jobb` (each n/1), as they were formed: a decimal
//   literal (0.25: 25 and 100), and a written fraction, two integer literals
//   divided as written (3/-6: 3 and -6). `szoveg` is its text as typed, a
//   written fraction's numerator's, with `nevezoSzoveg` its denominator's
//   (null for any other literal); both are valid only while the observer is
//   told. `osztas` says that the value was formed as the division bal / jobb,
//   which --steps shows as that '/' step. For every other step the texts are
//   null and `osztas` false.
template <class Sz>
struct LepesT {
    unsigned char jel = '+';
    Kimenetel::Fajta vegzodes = Kimenetel::Ertek;
    Sz bal;
    Sz jobb;
    Sz ertek;
    Fuggveny fuggveny = Fuggveny::Abs;
    const Sz* argumentumok = nullptr;
    std::size_t argumentumDb = 0;
    const LiteralSzoveg* szoveg = nullptr;
    const LiteralSzoveg* nevezoSzoveg = nullptr;
    bool osztas = false;
};

using Lepes = LepesT<Rac>;

// FigyeloT: told of every operation an ElemzoT<Sz> performs, in the order
// performed. The evaluator never owns one; without one it does no extra work.
// One made asking for texts (`szovegekkel`) also hears of each literal
// formed as a fraction, with its text ('l'), where one that does not hears
// of a decimal literal's division as of any '/' and of no other literal;
// only the first costs the evaluator the keeping of texts.
template <class Sz>
class FigyeloT {
public:
    virtual void Lepett(const LepesT<Sz>& lepes) = 0;
    // The operations told of since the line's start, or since the last call,
    // were a statement's that ended in ';': they are not shown.
    virtual void Elhallgat() {}
    // The line has ended: all its operations have been told of. Only an
    // observer that asks for texts hears of it.
    virtual void SorVege() {}

    bool Szovegek() const noexcept { return szovegek; }

protected:
    explicit FigyeloT(bool szovegekkel = false) noexcept : szovegek(szovegekkel) {}
    FigyeloT(const FigyeloT&) = default;
    FigyeloT& operator=(const FigyeloT&) = default;
    ~FigyeloT() = default;

private:
    bool szovegek;
};

using Figyelo = FigyeloT<Rac>;

#endif
