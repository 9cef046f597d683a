#ifndef RACSZAMOLO_LEPES_H
#define RACSZAMOLO_LEPES_H

#include "Fuggvenyek.h"
#include "Rac.h"

#include <cstdint>
#include <optional>

// Lepes: one operation the evaluator performed, as it performed it.
//
// Representation note:
//   `jel` is the operation: '+', '-', '*', '/', '^', 'm' for unary minus, or
//   'f' for a call of the function `fuggveny`. `bal` is the left operand (the
//   only one for 'm', the first argument of a call); `jobb` is the right
//   operand, for '^' the exponent as it stands (its integer value is not
//   taken yet), for a call of approx its bound as it stands. `vegzodes` says
//   how the operation ended; `ertek` is the result and is meaningful only
//   when it is Sikerult. A failed operation is the last one
//   a line performs.
struct Lepes {
    enum Vegzodes : unsigned char {
        Sikerult,      // `ertek` holds the result
        NullaOsztas,   // division by zero
        NemFer,        // the result does not fit in 32 bits
        NemEgesz,      // '^' with an exponent that is not an integer
        RosszKorlat    // approx with a bound that is not a positive integer
    };

    unsigned char jel = '+';
    Vegzodes vegzodes = Sikerult;
    Rac bal;
    Rac jobb;
    Rac ertek;
    Fuggveny fuggveny = Fuggveny::Abs;
};

// The integer value of a power's exponent `b` (or of an approx bound) as it
// stands: the quotient of its stored parts when the denominator divides the
// numerator (-2^31/-1 is 2^31), and nothing otherwise.
constexpr std::optional<std::int64_t> egeszKitevo(Rac b) noexcept
{
    const std::int64_t n = b.Szamlalo();
    const std::int64_t d = b.Nevezo();
    if (n % d != 0) {
        return std::nullopt;
    }
    return n / d;
}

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
