#ifndef RACSZAMOLO_MAGYARAZO_H
#define RACSZAMOLO_MAGYARAZO_H

#include "Lepes.h"
#include "Lepesnaplo.h"
#include "NagyRac.h"
#include "Rac.h"

#include <cstddef>
#include <string>

// The explained lines of the calculator's --explain: each step as a person
// works it by hand, in lowest terms and with a common denominator, one line
// a step, without its newline.
//
// Representation note:
//   Every value is written in lowest terms with its sign in front, an
//   integer without its denominator: 1/2, -3/4, 5, 0; below, p/q and r/s are
//   the operands so. In a product, a quotient or a power an operand that is
//   not a non-negative integer is in parentheses, in a sum or a difference
//   only a negative right operand is, and so are the P/L and R/L of a sum;
//   an integer exponent and a call's arguments never are. A fraction formed
//   on the way, N/D with D > 0 (D left out where it is 1), is followed by
//   " = " and the result in lowest terms only where N and D have a common
//   divisor; a zero is written "0" at once.
//     a + b, both integers:   "  2 + 3 = 5"
//     equal denominators:     "  1/6 + 1/6 = 2/6 = 1/3", N = p + r over q
//     others, L = lcm(q, s):  "  3/4 + 5/6 = 9/12 + 10/12 = 19/12"
//     a * b:                  "  (2/3) * (3/4) = 6/12 = 1/2", N = pr, D = qs
//     a / b, both integers:   "  6 / (-4) = -6/4 = -3/2", the fraction p/r
//     a / b, otherwise:       "  (2/3) / (4/5) = (2/3) * (5/4) = 10/12 = 5/6"
//     a ^ k:                  "  (2/3)^2 = 4/9", "  (2/3)^-2 = (3/2)^2 = 9/4"
//     a call:                 "  approx(314159/100000, 1000) = 355/113"
//     a literal formed:       "  0.25 = 25/100 = 1/4": its text as typed, N/D
//                             as it was formed
//     a written fraction:     "  3/-6 = -1/2": its two literals' texts, and no
//                             line where they have no common divisor but 1
//   and - the same as +. A unary minus writes no line. A step that failed
//   writes its operands, or a literal its text, and then ": " and the
//   failure as a step line ends in (kudarc): "  65536 * 65536: does not fit
//   in 32 bits", "  3/0: division by zero". NagyRac's lines are the same
//   with numbers of any size. A literal's text is written as it comes, its
//   leading zeros counted or kept (LiteralSzoveg), however long.

// The line of one step appended to s; false, with nothing appended, for a
// step that has none.
bool magyarazatSorba(const Lepes& lepes, std::string& s);
bool magyarazatSorba(const LepesT<NagyRac>& lepes, std::string& s);

// MagyarazoT: the explained lines of the line being evaluated, held as
// LepesnaploT holds its steps, until the driver knows whether they are
// shown; Magyarazo is Rac's. It asks the evaluator for the literals' texts.
//
// Representation note:
//   LepesTar keeps the lines, newline-terminated. They are made in `puffer`,
//   which holds the first `hely` bytes of what LepesTar has not yet been
//   given, and handed to it when the buffer is full and at the line's end,
//   so that memory stays flat however long a line is (a literal's text, a
//   count of arguments), and most lines are one hand-over.
class Sorpuffer {
public:
    static constexpr std::size_t kMeret = 4096;

    char adat[kMeret];
    std::size_t hely = 0;
};

template <class Sz>
class MagyarazoT : public FigyeloT<Sz>, public LepesTar {
public:
    // The limits of LepesTar's, which a test can make smaller.
    explicit MagyarazoT(std::size_t memoriaHatar = kMemoriaHatar, std::size_t korlatFajllal = kFajlKorlat,
                        std::size_t korlatFajlNelkul = kMemoriaKorlat)
        : FigyeloT<Sz>(true), LepesTar(memoriaHatar, korlatFajllal, korlatFajlNelkul)
    {
    }

    void Lepett(const LepesT<Sz>& lepes) override;
    void Elhallgat() override
    {
        puffer.hely = 0;
        Torol();
    }
    void SorVege() override
    {
        Hozzaad(puffer.adat, puffer.hely);
        puffer.hely = 0;
    }

private:
    Sorpuffer puffer;
};

template <>
void MagyarazoT<Rac>::Lepett(const Lepes& lepes);
template <>
void MagyarazoT<NagyRac>::Lepett(const LepesT<NagyRac>& lepes);

using Magyarazo = MagyarazoT<Rac>;

#endif
