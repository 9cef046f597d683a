#ifndef RACSZAMOLO_LEPES_H
#define RACSZAMOLO_LEPES_H

#include "Fuggvenyek.h"
#include "Rac.h"

// Lepes: one operation the evaluator performed, as it performed it.
//
// Representation note:
//   `jel` is the operation: '+', '-', '*', '/', '^', 'm' for unary minus, or
//   'f' for a call of the function `fuggveny`. `bal` is the left operand (the
//   only one for 'm', the first argument of a call); `jobb` is the right
//   operand, for '^' the exponent as it stands (its integer value is not
//   taken yet), for a call of approx its bound as it stands. `kimenet` says how the operation ended; `ertek` is the result
//   and is meaningful only when it is Kesz. A failed operation is the last one
//   a line performs.
struct Lepes {
    enum Kimenet : unsigned char {
        Kesz,          // `ertek` holds the result
        NullaOsztas,   // division by zero
        Tulcsordulas,  // the result does not fit in 32 bits
        NemEgesz,      // '^' with an exponent that is not an integer
        RosszKorlat    // approx with a bound that is not a positive integer
    };

    unsigned char jel = '+';
    Kimenet kimenet = Kesz;
    Rac bal;
    Rac jobb;
    Rac ertek;
    Fuggveny fuggveny = Fuggveny::Abs;
};

// Figyelo: told of every operation an Elemzo performs, in the order performed.
// The evaluator never owns one; without one it does no extra work.
class Figyelo {
public:
    virtual void Lepett(const Lepes& lepes) = 0;

protected:
    Figyelo() = default;
    Figyelo(const Figyelo&) = default;
    Figyelo& operator=(const Figyelo&) = default;
    ~Figyelo() = default;
};

#endif
