#ifndef RACSZAMOLO_LEPES_H
#define RACSZAMOLO_LEPES_H

#include "Eredmeny.h"
#include "Fuggvenyek.h"
#include "Rac.h"

#include <cstddef>

// LepesT: one operation the evaluator performed, as it performed it, on
// numbers of type Sz (Rac or NagyRac); Lepes is Rac's.
//
// Representation note:
//   `jel` is the operation: '+', '-', '*', '/', '^', 'm' for unary minus, or
//   'f' for a call of the function `fuggveny`. `bal` is the left operand (the
//   only one for 'm', the first argument of a call); `jobb` is the right
//   operand, for '^' the exponent as it stands (its integer value is not
//   taken yet), for a call of approx its bound as it stands. `vegzodes` says
//   how the operation ended (Kimenetel: Ertek, or the failure that is then
//   the line's outcome); `ertek` is the result and is meaningful only when
//   it is Ertek. A failed operation is the last one a line performs. A call
//   of min or max has its `argumentumDb` arguments at `argumentumok`, valid
//   only while the observer is told of it; for every other step they are
//   null and 0.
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
};

using Lepes = LepesT<Rac>;

// FigyeloT: told of every operation an ElemzoT<Sz> performs, in the order
// performed. The evaluator never owns one; without one it does no extra work.
template <class Sz>
class FigyeloT {
public:
    virtual void Lepett(const LepesT<Sz>& lepes) = 0;
    // The operations told of since the line's start, or since the last call,
    // were a statement's that ended in ';': they are not shown.
    virtual void Elhallgat() {}

protected:
    FigyeloT() = default;
    FigyeloT(const FigyeloT&) = default;
    FigyeloT& operator=(const FigyeloT&) = default;
    ~FigyeloT() = default;
};

using Figyelo = FigyeloT<Rac>;

#endif
