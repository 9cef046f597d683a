#ifndef RACSZAMOLO_LEPESNAPLO_H
#define RACSZAMOLO_LEPESNAPLO_H

#include "Lepes.h"

#include <cstddef>
#include <cstdio>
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
//   The text holds one newline-terminated line per operation reported since
//   the last Torol, in order: its first `hatar` bytes in `szoveg`, the rest in
//   a temporary file (tmpfile), `fajlban` bytes of it, so memory stays flat
//   however many operations a line performs. Torol keeps the capacity and
//   the file, so after the first lines nothing is allocated or opened.
//   Where no temporary file could be made (`fajlNelkul`, not tried again)
//   the text stays in memory. `hiba` is the errno of a failed write or read
//   of the file since Torol, or 0. LepesTar keeps the text whatever the
//   number type; LepesnaploT writes the lines into it.
class LepesTar {
public:
    static constexpr std::size_t kMemoriaHatar = std::size_t{4} << 20;

    explicit LepesTar(std::size_t memoriaHatar = kMemoriaHatar) : hatar(memoriaHatar) {}
    ~LepesTar();
    LepesTar(const LepesTar&) = delete;
    LepesTar& operator=(const LepesTar&) = delete;

    // Appends n bytes of lines.
    void Hozzaad(const char* p, std::size_t n);

    // Hands the text to `ki`, in order, in pieces (a std::string_view each);
    // false, with Hiba() set, when the temporary file failed.
    template <class F>
    bool Atad(F&& ki);

    void Torol() noexcept;

    int Hiba() const noexcept { return hiba; }

private:
    // The part in the file, read a piece at a time into `puffer`.
    bool FajlResz(std::size_t hol, std::string_view& resz);

    std::size_t hatar;
    std::string szoveg;
    std::FILE* fajl = nullptr;
    std::size_t fajlban = 0;
    bool fajlNelkul = false;
    int hiba = 0;
    char puffer[1 << 16];
};

template <class F>
bool LepesTar::Atad(F&& ki)
{
    if (!szoveg.empty()) {
        ki(std::string_view(szoveg));
    }
    std::string_view resz;
    for (std::size_t hol = 0; hol < fajlban; hol += resz.size()) {
        if (!FajlResz(hol, resz)) {
            return false;
        }
        ki(resz);
    }
    return hiba == 0;
}

template <class Sz>
class LepesnaploT : public FigyeloT<Sz>, public LepesTar {
public:
    using LepesTar::LepesTar;

    void Lepett(const LepesT<Sz>& lepes) override;

private:
    std::string nagySor;  // NagyRac's line being made, its capacity kept
};

template <>
void LepesnaploT<Rac>::Lepett(const Lepes& lepes);
template <>
void LepesnaploT<NagyRac>::Lepett(const LepesT<NagyRac>& lepes);

using Lepesnaplo = LepesnaploT<Rac>;

#endif
