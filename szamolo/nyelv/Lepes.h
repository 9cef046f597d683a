#ifndef RACSZAMOLO_LEPES_H
#define RACSZAMOLO_LEPES_H

#include "Fuggvenyek.h"
#include "NagyRac.h"
#include "Rac.h"

#include <cstdint>
#include <optional>

// How an operation ended, for every number type.
struct LepesKimenet {
    enum Vegzodes : unsigned char {
        Sikerult,      // `ertek` holds the result
        NullaOsztas,   // division by zero
        NemFer,        // the result does not fit: in 32 bits, or for NagyRac in kJegyHatar digits
        NemEgesz,      // '^' with an exponent that is not an integer
        RosszKorlat    // approx with a bound that is not a positive integer
    };
};

// LepesT: one operation the evaluator performed, as it performed it, on
// numbers of type Sz (Rac or NagyRac); Lepes is Rac's.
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
template <class Sz>
struct LepesT {
    using Vegzodes = LepesKimenet::Vegzodes;
    static constexpr Vegzodes Sikerult = LepesKimenet::Sikerult;
    static constexpr Vegzodes NullaOsztas = LepesKimenet::NullaOsztas;
    static constexpr Vegzodes NemFer = LepesKimenet::NemFer;
    static constexpr Vegzodes NemEgesz = LepesKimenet::NemEgesz;
    static constexpr Vegzodes RosszKorlat = LepesKimenet::RosszKorlat;

    unsigned char jel = '+';
    Vegzodes vegzodes = Sikerult;
    Sz bal;
    Sz jobb;
    Sz ertek;
    Fuggveny fuggveny = Fuggveny::Abs;
};

using Lepes = LepesT<Rac>;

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

inline std::optional<NagyEgesz> egeszKitevo(const NagyRac& b)
{
    const NagyRac::Reszek p(b);
    NagyEgesz q;
    NagyEgesz r;
    boost::multiprecision::divide_qr(p.Szamlalo(), p.Nevezo(), q, r);
    if (!r.is_zero()) {
        return std::nullopt;
    }
    return q;
}

// FigyeloT: told of every operation an ElemzoT<Sz> performs, in the order
// performed. The evaluator never owns one; without one it does no extra work.
template <class Sz>
class FigyeloT {
public:
    virtual void Lepett(const LepesT<Sz>& lepes) = 0;

protected:
    FigyeloT() = default;
    FigyeloT(const FigyeloT&) = default;
    FigyeloT& operator=(const FigyeloT&) = default;
    ~FigyeloT() = default;
};

using Figyelo = FigyeloT<Rac>;

#endif
