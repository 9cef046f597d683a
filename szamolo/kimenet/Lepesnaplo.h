#ifndef RACSZAMOLO_LEPESNAPLO_H
#define RACSZAMOLO_LEPESNAPLO_H

#include "Lepes.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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
// A literal formed as a division (a decimal literal, a written fraction:
// LepesT's 'l' with `osztas`) has that division's line; any other literal
// formed has none.
// Numbers are plain decimal, a negative one with its '-': "1*-2". NagyRac's
// lines have the same form with numbers of any size, and a result past the
// cap ends in "has more than 20000 digits" where Rac's does not fit.
// Rac's line is written from p on, and takes fewer than kLepesHossz bytes
// (checked in Lepesnaplo.cpp against the widths of its parts), so that its
// newline fits after it.
constexpr std::size_t kLepesHossz = 256;
// The longest failure text a step line may end with ("'approx' needs a
// positive integer bound" and the rest of the message table, less a leading
// "result "): the widths above count it, and a test holds every text to it.
constexpr std::size_t kKudarcHossz = 40;
// The failure `f` of an operation as a step line ends: the text of the
// line's message (uzenetminta, Eredmeny.h) without a leading "result ", as
// in "does not fit in 32 bits".
std::string_view kudarc(Kimenetel::Fajta f) noexcept;
char* lepesSorba(const Lepes& lepes, char* p) noexcept;
// NagyRac's line, appended to s.
void lepesSorba(const LepesT<NagyRac>& lepes, std::string& s);

// LepesnaploT: the step lines of the line being evaluated, held until the
// driver knows whether they are shown; Lepesnaplo is Rac's.
//
// Representation note:
//   The text holds one newline-terminated line per operation reported since
//   the last Torol, in order: its first `hatar` bytes in `szoveg`, the rest,
//   `fajlban` bytes, in a temporary file (tmpfile), so memory stays flat
//   however many operations a line performs. Of the file's part the last
//   `varo` bytes are still in `puffer`, kPufferHossz bytes on the heap, made
//   just before the file is, and written out a block at a time (the same
//   buffer then serves the reading back). The file's descriptor is never 0,
//   1 or 2, even where one of those is closed. Torol keeps the capacity, the
//   buffer and the file, so after the first lines nothing is allocated or
//   opened.
//   Where no temporary file could be made (`fajlNelkul`, not tried again)
//   the text stays in memory. A line's text is at most `fajlKorlat` bytes,
//   or `memoriaKorlat` without a file: past it `tele` is set and nothing more
//   is kept. `hiba` is the errno of a failed write or read of the file since
//   Torol, or 0; once it or `tele` is set the rest of the line is dropped, and
//   the text is not handed over. LepesTar keeps the text whatever the number
//   type; LepesnaploT writes the lines into it.
class LepesTar {
public:
    static constexpr std::size_t kMemoriaHatar = std::size_t{4} << 20;
    static constexpr std::size_t kFajlKorlat = std::size_t{1} << 30;
    static constexpr std::size_t kMemoriaKorlat = std::size_t{64} << 20;

    // The limits can be made smaller, so that a test reaches them at once.
    explicit LepesTar(std::size_t memoriaHatar = kMemoriaHatar, std::size_t korlatFajllal = kFajlKorlat,
                      std::size_t korlatFajlNelkul = kMemoriaKorlat)
        : hatar(memoriaHatar), fajlKorlat(korlatFajllal), memoriaKorlat(korlatFajlNelkul)
    {
    }
    ~LepesTar();
    LepesTar(const LepesTar&) = delete;
    LepesTar& operator=(const LepesTar&) = delete;

    // Appends n bytes of lines; std::bad_alloc where memory runs out.
    void Hozzaad(const char* p, std::size_t n);

    // Hands the text to `ki`, in order, in pieces (a std::string_view each);
    // false, handing over nothing, when the line's text passed its limit
    // (Tele()) or a write of the file failed (Hiba() set), and false when a
    // read of it fails.
    template <class F>
    bool Atad(F&& ki);

    void Torol() noexcept;

    int Hiba() const noexcept { return hiba; }

    // The line's text passed its limit.
    bool Tele() const noexcept { return tele; }

    // The limit in force, as a message names it: "1 GiB", "64 MiB", or "N bytes".
    std::string KorlatSzoveg() const;

protected:
    // Nothing more of the line is kept, so its lines need not be formed.
    bool Eldobva() const noexcept { return tele || hiba != 0; }

    // For a writer that keeps what it is told and forms its lines later:
    // called with false when the text is handed over (Atad), to form them,
    // and with true by Torol, to drop them unformed. A plain pointer, not a
    // virtual function: LepesTar stays a class without a vtable, which the
    // sanitizers check without opening a file.
    void (*varok)(LepesTar& tar, bool eldob) = nullptr;

private:
    static constexpr std::size_t kPufferHossz = std::size_t{1} << 16;

    std::size_t Korlat() const noexcept { return fajlNelkul ? memoriaKorlat : fajlKorlat; }
    // The whole text is there to be read: the bytes waiting written out.
    bool Teljes();
    // Writes n bytes to the file; false, with `hiba` set, on failure.
    bool Kiir(const char* p, std::size_t n);
    // The part in the file, read a piece at a time into `puffer`.
    bool FajlResz(std::size_t hol, std::string_view& resz);

    std::size_t hatar;
    std::size_t fajlKorlat;
    std::size_t memoriaKorlat;
    std::string szoveg;
    std::FILE* fajl = nullptr;
    std::size_t fajlban = 0;
    std::size_t varo = 0;
    bool fajlNelkul = false;
    bool tele = false;
    int hiba = 0;
    std::unique_ptr<char[]> puffer;
};

template <class F>
bool LepesTar::Atad(F&& ki)
{
    if (varok != nullptr) {
        varok(*this, false);
    }
    if (!Teljes()) {
        return false;
    }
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

// NagyRac's step is kept as it is told and its line formed only once the
// next kVaroHatar steps have come, or the text is handed over: the steps of
// a statement that ends in ';' are dropped before any of their lines is
// formed, which is most of --steps' work on big numbers. A call of min or
// max, whose arguments are valid only while it is told, is formed at once,
// and so is every Rac step.
template <class Sz>
class LepesnaploT : public FigyeloT<Sz>, public LepesTar {
public:
    explicit LepesnaploT(std::size_t memoriaHatar = kMemoriaHatar, std::size_t korlatFajllal = kFajlKorlat,
                         std::size_t korlatFajlNelkul = kMemoriaKorlat)
        : LepesTar(memoriaHatar, korlatFajllal, korlatFajlNelkul)
    {
        varok = &LepesnaploT::Varok;
    }

    void Lepett(const LepesT<Sz>& lepes) override;
    void Elhallgat() override { Torol(); }

private:
    static constexpr std::size_t kVaroHatar = 8;

    // One step's line, appended to the text.
    void Sor(const LepesT<Sz>& lepes);
    // The waiting steps' lines, in order.
    void Formal()
    {
        for (std::size_t i = 0; i < varoDb; ++i) {
            Sor(lepesek[i]);
        }
        varoDb = 0;
    }
    static void Varok(LepesTar& tar, bool eldob)
    {
        auto& naplo = static_cast<LepesnaploT&>(tar);
        if (eldob) {
            naplo.varoDb = 0;
        } else {
            naplo.Formal();
        }
    }

    LepesT<Sz> lepesek[kVaroHatar];
    std::size_t varoDb = 0;
    std::string nagySor;  // NagyRac's line being made, its capacity kept
};

template <class Sz>
void LepesnaploT<Sz>::Lepett(const LepesT<Sz>& lepes)
{
    if constexpr (std::is_same_v<Sz, Rac>) {
        Sor(lepes);  // a 32-bit line costs less to form than to keep
        return;
    }
    if (Eldobva()) {
        return;
    }
    if (varoDb == kVaroHatar || lepes.argumentumok != nullptr) {
        Formal();
    }
    if (lepes.argumentumok != nullptr) {
        Sor(lepes);
        return;
    }
    lepesek[varoDb++] = lepes;
}

template <>
void LepesnaploT<Rac>::Sor(const Lepes& lepes);
template <>
void LepesnaploT<NagyRac>::Sor(const LepesT<NagyRac>& lepes);

using Lepesnaplo = LepesnaploT<Rac>;

#endif
