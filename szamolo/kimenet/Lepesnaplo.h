#ifndef RACSZAMOLO_LEPESNAPLO_H
#define RACSZAMOLO_LEPESNAPLO_H

#include "Lepes.h"

#include <cstddef>
#include <string>
#include <string_view>

// One operation's line as the calculator's --steps shows it, without a
// newline. With a, b, c, d the operands' stored parts, N/D the exact raw
// result (wider than 32 bits where needed) and G the divisor Rac used
// (gcd of |N| and |D|, or 1 when N is 0):
//   "  (a/b) + (c/d) = (a*d + c*b)/(b*d) = N/D, lnko G: (n/d)"
//   "  (a/b) - (c/d) = (a*d - c*b)/(b*d) = N/D, lnko G: (n/d)"
//   "  (a/b) * (c/d) = (a*c)/(b*d) = N/D, lnko G: (n/d)"
//   "  (a/b) / (c/d) = (a*d)/(b*c) = N/D, lnko G: (n/d)"
//   "  -(a/b) = (0*b - a*1)/(1*b) = N/D, lnko G: (n/d)"
//   "  (a/b)^k = (n/d)", k the exponent's integer value
//   "  floor(a/b) = (n/d)", "  approx(a/b, c/d) = (n/d)": a call, its
//   arguments as stored
// A failure takes the place of the result and ends the line:
// "..., lnko G: does not fit in 32 bits", "  (a/b) / (c/d): division by
// zero", "  (a/b)^k: does not fit in 32 bits", "  (a/b)^k: division by zero",
// "  (a/b)^(c/d): exponent is not an integer", "  floor(a/b): does not fit in
// 32 bits", "  approx(a/b, c/d): 'approx' needs a positive integer bound".
// Numbers are plain decimal, a negative one with its '-': "1*-2". NagyRac's
// lines have the same form with numbers of any size, and a result past the
// cap ends in "has more than 20000 digits" where Rac's does not fit.
constexpr std::size_t kLepesHossz = 256;  // the longest line takes 233 bytes
char* lepesSorba(const Lepes& lepes, char* p) noexcept;
// NagyRac's line, appended to s.
void lepesSorba(const LepesT<NagyRac>& lepes, std::string& s);

// LepesnaploT: the step lines of the line being evaluated, held until the
// driver knows whether they are shown; Lepesnaplo is Rac's.
//
// Representation note:
//   `Szoveg` holds one newline-terminated line per operation reported since
//   the last Torol, in order. Torol keeps the capacity, so after the first
//   lines nothing is allocated; memory grows only with the number of
//   operations on one line.
template <class Sz>
class LepesnaploT : public FigyeloT<Sz> {
public:
    void Lepett(const LepesT<Sz>& lepes) override;

    std::string_view Szoveg() const noexcept { return szoveg; }
    void Torol() noexcept { szoveg.clear(); }

private:
    std::string szoveg;
};

template <>
void LepesnaploT<Rac>::Lepett(const Lepes& lepes);
template <>
void LepesnaploT<NagyRac>::Lepett(const LepesT<NagyRac>& lepes);

using Lepesnaplo = LepesnaploT<Rac>;

#endif
