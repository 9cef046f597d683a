#include "Elemzo.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

// The token handlers belong in the lexer's loop, where the time goes: g++
// inlines them there on its own, clang only when told.
#if defined(__clang__)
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

namespace {

using std::uint64_t;

// How tightly each binary operator binds; 0 for every other byte, so for the
// '(' and unary signs on the operator stack, which binary operators never pop.
struct Rangok {
    unsigned char t[256];
};

constexpr Rangok rangok() noexcept
{
    Rangok r{};
    r.t[unsigned{'+'}] = r.t[unsigned{'-'}] = 1;
    r.t[unsigned{'*'}] = r.t[unsigned{'/'}] = 2;
    r.t[unsigned{'^'}] = 3;
    return r;
}

constexpr Rangok kRangok = rangok();

constexpr int rang(unsigned char jel) noexcept
{
    return kRangok.t[jel];
}

// 10^k for the digits after a literal's '.'; k is at most 9.
constexpr std::int32_t tizHatvany(uint64_t k) noexcept
{
    std::int32_t t = 1;
    for (uint64_t i = 0; i < k; ++i) {
        t *= 10;
    }
    return t;
}

// a^b: hatvany(a, k) where b's stored denominator divides its numerator and k
// is the quotient. The one such k with no 32-bit form, 2147483648 (from
// -2147483648/-1), is the left-to-right product of 2147483647 factors and one
// more: it fits when the base is a form of 1 or -1, or a zero over 1 or -1,
// and fails as that product does otherwise.
Lepes::Vegzodes hatvanyoz(Rac a, Rac b, Rac& ertek)
{
    const std::optional<std::int64_t> k = egeszKitevo(b);
    if (!k) {
        return Lepes::NemEgesz;
    }
    constexpr std::int32_t kLegnagyobb = std::numeric_limits<std::int32_t>::max();
    ertek = *k > kLegnagyobb ? hatvany(a, kLegnagyobb) * a : hatvany(a, static_cast<std::int32_t>(*k));
    return Lepes::Sikerult;
}

// The function f of the arguments x (and m, approx's bound). A bound above
// 2147483647 acts as 2147483647, since no result has a larger denominator.
Lepes::Vegzodes fuggvenyErteke(Fuggveny f, Rac x, Rac m, Rac& ertek)
{
    switch (f) {
    case Fuggveny::Abs: ertek = abszolut(x); break;
    case Fuggveny::Num: ertek = Rac(x.Szamlalo()); break;
    case Fuggveny::Den: ertek = Rac(x.Nevezo()); break;
    case Fuggveny::Norm: ertek = x.Egyszerusitett(); break;
    case Fuggveny::Floor: ertek = lefele(x); break;
    case Fuggveny::Ceil: ertek = felfele(x); break;
    case Fuggveny::Trunc: ertek = csonkit(x); break;
    case Fuggveny::Round: ertek = kerekit(x); break;
    case Fuggveny::Approx: {
        const std::optional<std::int64_t> k = egeszKitevo(m);
        if (!k || *k < 1) {
            return Lepes::RosszKorlat;
        }
        constexpr std::int64_t kLegnagyobb = std::numeric_limits<std::int32_t>::max();
        ertek = x.Korlatozott(static_cast<std::int32_t>(std::min(*k, kLegnagyobb)));
        break;
    }
    }
    return Lepes::Sikerult;
}

// Rac's exception as an operation's outcome.
constexpr Lepes::Vegzodes vegzodesbol(Rac::Kivetel k) noexcept
{
    return k == Rac::NullaNevezo ? Lepes::NullaOsztas : Lepes::NemFer;
}

// An operation's failure as the line's outcome.
constexpr Eredmeny::Fajta fajta(Lepes::Vegzodes k) noexcept
{
    switch (k) {
    case Lepes::NullaOsztas: return Eredmeny::NullaOsztas;
    case Lepes::NemFer: return Eredmeny::NagyEredmeny;
    case Lepes::NemEgesz: return Eredmeny::NemEgesz;
    case Lepes::RosszKorlat: return Eredmeny::RosszKorlat;
    default: return Eredmeny::Ertek;
    }
}

}  // namespace

Elemzo::Elemzo()
{
    Kezd();
}

void Elemzo::Kezd()
{
    bonto.Kezd();
    allapot = Allapot::Ures;
    hozzarendel = false;
    ertekHiba = Eredmeny::Semmi;
    minuszOszlop = 0;
    celOszlop = 0;
    melyseg = 0;
    zarojelek = 0;
    celHossz = 0;
    vegso = Eredmeny::Semmi;
    hiba.fajta = Eredmeny::Semmi;
    muveletek.clear();
    hivasok.clear();
    operandusok.clear();
}

void Elemzo::Resz(const char* eleje, const char* vege)
{
    bonto.Resz(reinterpret_cast<const unsigned char*>(eleje), reinterpret_cast<const unsigned char*>(vege), *this);
}

Eredmeny Elemzo::Zar()
{
    bonto.Zar(*this);  // unless the outcome is known already, SorVege brings it
    // Built afresh rather than copied from a member written byte by byte,
    // which would stall the copy's wide loads.
    Eredmeny e;
    switch (vegso) {
    case Eredmeny::Ertek:
        e.fajta = Eredmeny::Ertek;
        e.ertek = operandusok.back();
        break;
    case Eredmeny::Semmi:
    case Eredmeny::Kilep:
    case Eredmeny::NullaOsztas:
    case Eredmeny::NagyEredmeny:
    case Eredmeny::NemEgesz:
    case Eredmeny::RosszKorlat:
        e.fajta = vegso;
        break;
    default:  // a problem with a column
        e = hiba;
        if (!bonto.Utf8()) {
            e.kod = 0;  // a line that is not UTF-8 is quoted byte by byte
        }
        break;
    }
    Kezd();
    return e;
}

// ------------------------------------------------------------------ tokens
// Each returns false once the line's outcome is known (state Kesz).

// A literal: an operand, or after a '-' that expects one, a negative literal
// if it follows the '-' directly.
RACSZAMOLO_SOROS bool Elemzo::Szam(const Szo& s)
{
    // One call of Literal, so that it is inlined into the lexer's loop.
    bool negativ = false;
    std::uint64_t oszlop = s.oszlop;
    if (allapot == Allapot::Operandus) {  // the common case first
    } else if (allapot == Allapot::Minusz && s.oszlop == minuszOszlop + 1) {
        negativ = true;  // the literal starts at its '-'
        oszlop = minuszOszlop;
    } else if (!Fuggo()) {
        return false;
    } else if (allapot != Allapot::Operandus) {
        HibaLegyen(Eredmeny::Varatlan, s.oszlop, s.bajt);
        return false;
    }
    Literal(s, negativ, oszlop);
    return allapot != Allapot::Kesz;
}

// A name waits for the next token: '(' makes it a call. As the line's first
// token it may also be assigned; otherwise it stands for its value.
inline bool Elemzo::Nev(const Szo& s)
{
    if (allapot == Allapot::Ures && !s.tulHosszu) {
        celHossz = s.nev.size();
        std::copy_n(s.nev.data(), celHossz, cel);
        celOszlop = s.oszlop;
        allapot = Allapot::ElsoNev;
        return true;
    }
    if (!Fuggo()) {
        return false;
    }
    if (allapot == Allapot::Operator) {
        HibaLegyen(Eredmeny::Varatlan, s.oszlop, s.bajt);
    } else {
        fuggoHossz = s.nev.size();
        std::copy_n(s.nev.data(), fuggoHossz, fuggo);
        fuggoOszlop = s.oszlop;
        fuggoHosszu = s.tulHosszu;
        allapot = Allapot::FuggoNev;
    }
    return allapot != Allapot::Kesz;
}

// A one-byte token: an operator, a parenthesis, '=' after the first name, or
// an unexpected byte.
RACSZAMOLO_SOROS bool Elemzo::Bajt(unsigned char c, std::uint64_t oszlop)
{
    if (allapot < Allapot::Operandus) {  // a state that waits for this token
        if (allapot == Allapot::ElsoNev && c == '=' && !Nevek::Foglalt(Cel())) {
            hozzarendel = true;
            allapot = Allapot::Operandus;
            return true;
        }
        if (c == '(' && (allapot == Allapot::ElsoNev || allapot == Allapot::FuggoNev)) {
            return Hivas(oszlop);
        }
        if (!Fuggo()) {
            return false;
        }
    }
    if (allapot == Allapot::Operandus) {
        if (c == '-') {
            minuszOszlop = oszlop;
            allapot = Allapot::Minusz;
        } else if (c == '+') {
            Nyit('p', oszlop);
        } else if (c == '(') {
            if (Nyit('(', oszlop)) {
                ++zarojelek;
            }
        } else if (c == ')' && !muveletek.empty() && muveletek.back() == 'f' && hivasok.back().argumentumok == 0) {
            Csuk(true);  // a call without arguments
        } else {
            HibaLegyen(Eredmeny::Varatlan, oszlop, c);
        }
    } else if (rang(c) != 0) {
        Binaris(c, oszlop);
    } else if (!(c == ')' ? Csuk(false) : c == ',' && Vesszo())) {
        HibaLegyen(Eredmeny::Varatlan, oszlop, c);
    }
    return allapot != Allapot::Kesz;
}

// A character that is not ASCII and is no operator: unexpected. For one of
// the three Unicode operators, which came as their ASCII byte and were not
// taken there, only the message's quoting: it shows what was typed.
RACSZAMOLO_RITKA bool Elemzo::Idegen(const IdegenJel& j)
{
    const char32_t kod = j.kod == utf8::Jel::kKobor ? 0 : j.kod;
    if (j.jel != 0) {
        if (hiba.fajta == Eredmeny::Varatlan && hiba.oszlop == j.oszlop) {
            hiba.bajt = j.bajt;
            hiba.kod = kod;
        }
        return false;
    }
    if (Fuggo()) {
        HibaLegyen(Eredmeny::Varatlan, j.oszlop, j.bajt);
        if (hiba.fajta == Eredmeny::Varatlan && hiba.oszlop == j.oszlop) {
            hiba.kod = kod;
        }
    }
    return allapot != Allapot::Kesz;
}

// The end of the expression, at `oszlop`: its comment, or past the last byte.
inline void Elemzo::SorVege(std::uint64_t oszlop)
{
    if (allapot == Allapot::ElsoNev && Nevek::Foglalt(Cel())) {
        vegso = Eredmeny::Kilep;
        allapot = Allapot::Kesz;
        return;
    }
    if (allapot == Allapot::Ures) {
        vegso = Eredmeny::Semmi;
        allapot = Allapot::Kesz;
        return;
    }
    if (!Fuggo()) {
        return;
    }
    if (allapot == Allapot::Operandus || zarojelek != 0) {
        HibaLegyen(Eredmeny::VaratlanVeg, oszlop);
    } else {
        Vegez();
    }
}

// A state that waits for the next token, when that token does not continue
// it: a line's start expects an operand, a pending '-' becomes a unary minus,
// a name an operand. The caller then looks at its token again in the new
// state (Operandus or Operator). False when that gave the line's outcome.
inline bool Elemzo::Fuggo()
{
    if (allapot > Allapot::FuggoNev) {
        return allapot != Allapot::Kesz;
    }
    if (allapot == Allapot::Ures) {
        allapot = Allapot::Operandus;
    } else if (allapot == Allapot::Minusz) {
        if (Nyit('m', minuszOszlop)) {
            allapot = Allapot::Operandus;
        }
    } else if (allapot == Allapot::ElsoNev) {
        NevErteke(Cel(), celOszlop, false);
    } else {
        NevErteke(std::string_view(fuggo, fuggoHossz), fuggoOszlop, fuggoHosszu);
    }
    return allapot != Allapot::Kesz;
}

// --------------------------------------------------------------- outcomes

// A problem with a column; the leftmost one found is kept, with `nev` for the
// messages that name something. Unless `tovabb`, reading stops. Either way no
// more arithmetic is done.
RACSZAMOLO_RITKA void Elemzo::HibaLegyen(Eredmeny::Fajta f, std::uint64_t oszlop, unsigned char bajt, bool tovabb,
                                         std::string_view nev)
{
    if (hiba.fajta == Eredmeny::Semmi || oszlop < hiba.oszlop) {
        hiba.fajta = f;
        hiba.oszlop = oszlop;
        hiba.bajt = bajt;
        hiba.kod = 0;
        hiba.NevLegyen(nev);
    }
    vegso = hiba.fajta;
    ertekHiba = hiba.fajta;
    if (!tovabb) {
        allapot = Allapot::Kesz;
    }
}

// The whole expression has been read: the pending operators run, and a value
// is kept as ans and, on an assignment, as its name's.
inline void Elemzo::Vegez()
{
    while (!muveletek.empty()) {
        Vegrehajt();
    }
    allapot = Allapot::Kesz;
    if (ertekHiba != Eredmeny::Semmi) {
        vegso = ertekHiba;
        return;
    }
    vegso = Eredmeny::Ertek;
    if (hozzarendel) {
        nevek.Beallit(Cel(), operandusok.back());
    }
    nevek.Utolso(operandusok.back());
}

// ------------------------------------------------------- operands and stacks

// Pushes '(', a unary sign or '^'; false (and the error) past the nesting limit.
inline bool Elemzo::Nyit(unsigned char jel, std::uint64_t oszlop)
{
    if (melyseg == kMelysegHatar) {
        HibaLegyen(Eredmeny::TulMely, oszlop);
        return false;
    }
    ++melyseg;
    muveletek.push_back(jel);
    return true;
}

// The literal `s`, with the '-' at `oszlop` if `negativ`, is an operand if its
// power of ten and then its digits have 32-bit values. A decimal one is a
// division.
RACSZAMOLO_SOROS void Elemzo::Literal(const Szo& s, bool negativ, std::uint64_t oszlop)
{
    const std::optional<std::int32_t> n = s.szamjegyek.Int32(negativ);
    if (!n || s.tizedesek > 9) {
        LiteralHiba(s, negativ, oszlop);
        return;
    }
    Rac r(*n);
    if (s.pont) {  // a lone '.' is the one with no digits
        if (s.Magany()) {
            LiteralHiba(s, negativ, oszlop);
            return;
        }
        if (ertekHiba == Eredmeny::Semmi) {
            r = Muvelet('/', r, Rac(tizHatvany(s.tizedesek)));
        }
    }
    UjOperandus(r);
}

// The literal `s` is no operand: a lone '.', which is unexpected (after the
// '-' before it, a unary minus), or a number with no 32-bit form.
RACSZAMOLO_RITKA void Elemzo::LiteralHiba(const Szo& s, bool negativ, std::uint64_t oszlop)
{
    if (s.Magany()) {
        if (!negativ || Nyit('m', oszlop)) {
            HibaLegyen(Eredmeny::Varatlan, s.oszlop, s.bajt);
        }
    } else {
        HibaLegyen(s.tizedesek > 9 ? Eredmeny::SokTizedes : Eredmeny::NagySzam, oszlop);
    }
}

// A name in an expression stands for its value. Without one, inside a call,
// reading goes on with 0/1 in its place.
void Elemzo::NevErteke(std::string_view nev, std::uint64_t oszlop, bool tulHosszu)
{
    const Rac* const r = tulHosszu ? nullptr : nevek.Keres(nev);
    if (r == nullptr) {
        HibaLegyen(tulHosszu ? Eredmeny::HosszuNev : Eredmeny::IsmeretlenNev, oszlop, 0, !hivasok.empty(),
                   tulHosszu ? std::string_view() : nev);
        if (allapot == Allapot::Kesz) {
            return;
        }
    }
    UjOperandus(r != nullptr ? *r : Rac());
}

// '(' at `oszlop` after the pending name: a call opens. A name that is no
// function, or is too long, is a problem at the name; its call is read
// with any number of arguments.
RACSZAMOLO_RITKA bool Elemzo::Hivas(std::uint64_t oszlop)
{
    const bool elso = allapot == Allapot::ElsoNev;
    const std::string_view nev = elso ? Cel() : std::string_view(fuggo, fuggoHossz);
    const std::uint64_t nevOszlop = elso ? celOszlop : fuggoOszlop;
    const bool tulHosszu = !elso && fuggoHosszu;
    const std::optional<Fuggveny> f = tulHosszu ? std::nullopt : fuggvenyNeve(nev);
    allapot = Allapot::Operandus;
    if (!f) {
        HibaLegyen(tulHosszu ? Eredmeny::HosszuNev : Eredmeny::IsmeretlenFuggveny, nevOszlop, 0, !hivasok.empty(),
                   tulHosszu ? std::string_view() : nev);
        if (allapot == Allapot::Kesz) {
            return false;
        }
    }
    if (!Nyit('f', oszlop)) {
        return false;
    }
    ++zarojelek;
    hivasok.push_back(Nyitott{f.value_or(Fuggveny::Abs), f.has_value(), nevOszlop, 0});
    return true;
}

// ',' where an operator is expected: the end of a call's argument. False when
// the innermost opening is no call. One argument past the function's count is
// a problem at its name.
RACSZAMOLO_RITKA bool Elemzo::Vesszo()
{
    if (zarojelek == 0 || Nyitoig() == '(') {
        return false;
    }
    Nyitott& h = hivasok.back();
    ++h.argumentumok;
    if (h.ismert && h.argumentumok >= leiras(h.fuggveny).argumentumok) {
        h.ismert = false;  // its count is reported once
        HibaLegyen(Eredmeny::ArgumentumSzam, h.oszlop, 0, hivasok.size() > 1, leiras(h.fuggveny).nev);
        if (allapot == Allapot::Kesz) {
            return true;
        }
    }
    allapot = Allapot::Operandus;
    return true;
}

// The ')' of the innermost call, `ures` when it has no arguments: too few is
// a problem at its name; otherwise its value replaces the arguments. False
// when reading stops.
RACSZAMOLO_RITKA bool Elemzo::HivasVege(bool ures)
{
    const Nyitott h = hivasok.back();
    hivasok.pop_back();
    const std::size_t n = ures ? 0 : h.argumentumok + 1;
    if (h.ismert && n < leiras(h.fuggveny).argumentumok) {
        HibaLegyen(Eredmeny::ArgumentumSzam, h.oszlop, 0, !hivasok.empty(), leiras(h.fuggveny).nev);
    }
    Rac ertek;
    if (ertekHiba == Eredmeny::Semmi) {
        ertek = Hiv(h.fuggveny, operandusok.data() + (operandusok.size() - n));
    }
    operandusok.resize(operandusok.size() - n);
    operandusok.push_back(ertek);
    if (hiba.fajta != Eredmeny::Semmi && hivasok.empty()) {
        allapot = Allapot::Kesz;  // no problem found from here on is further left
    }
    return allapot != Allapot::Kesz;
}

// An operand; after the first failure the values no longer matter.
RACSZAMOLO_SOROS void Elemzo::UjOperandus(Rac r)
{
    operandusok.push_back(r);
    OperandusKesz();
}

// The operand on top is complete: the unary signs before it bind tightest and
// apply at once.
RACSZAMOLO_SOROS void Elemzo::OperandusKesz()
{
    allapot = Allapot::Operator;
    while (!muveletek.empty() && (muveletek.back() == 'm' || muveletek.back() == 'p')) {
        Vegrehajt();
    }
}

// Pops the top operator and applies it to the top of the operand stack. After
// the first failure no arithmetic is done.
RACSZAMOLO_SOROS void Elemzo::Vegrehajt()
{
    const unsigned char jel = muveletek.back();
    muveletek.pop_back();
    if (jel == 'p' || jel == 'm' || jel == '^') {
        --melyseg;
    }
    if (jel == 'p') {
        return;
    }
    if (jel == 'm') {
        if (ertekHiba == Eredmeny::Semmi) {
            Alkalmaz('m', operandusok.back(), Rac());
        }
        return;
    }
    const Rac jobb = operandusok.back();
    operandusok.pop_back();
    if (ertekHiba == Eredmeny::Semmi) {
        Alkalmaz(jel, operandusok.back(), jobb);
    }
}

// A binary operator: the pending ones that bind at least as tightly go first
// (all but '^' group to the left), then it waits for its right operand. A
// pending '^' is one nesting level, since a chain of them waits for its end.
RACSZAMOLO_SOROS void Elemzo::Binaris(unsigned char jel, std::uint64_t oszlop)
{
    const int kuszob = jel == '^' ? rang(jel) + 1 : rang(jel);
    while (!muveletek.empty() && rang(muveletek.back()) >= kuszob) {
        Vegrehajt();
    }
    if (jel == '^') {
        if (!Nyit(jel, oszlop)) {
            return;
        }
    } else {
        muveletek.push_back(jel);
    }
    allapot = Allapot::Operandus;
}

// Runs the operators above the innermost opening, '(' or a call's 'f', which
// it returns; one is open.
RACSZAMOLO_RITKA unsigned char Elemzo::Nyitoig()
{
    while (muveletek.back() != '(' && muveletek.back() != 'f') {
        Vegrehajt();
    }
    return muveletek.back();
}

// ')' where an operator is expected, or `ures` right after a call's '(';
// false when no parenthesis is open.
inline bool Elemzo::Csuk(bool ures)
{
    if (zarojelek == 0) {
        return false;
    }
    const unsigned char nyito = Nyitoig();
    muveletek.pop_back();
    --melyseg;
    --zarojelek;
    if (nyito == 'f' && !HivasVege(ures)) {
        return true;
    }
    OperandusKesz();
    return true;
}

// --------------------------------------------------------------- arithmetic

// bal = bal jel jobb, as Muvelet gives it. Without an observer the common
// operations call Rac's directly, so that nothing is copied or reported: a
// second switch, kept because one switch for both costs 5% more instructions
// per typical line with g++. The randomized checks run every line both ways.
RACSZAMOLO_SOROS void Elemzo::Alkalmaz(unsigned char jel, Rac& bal, Rac jobb)
{
    if (figyelo == nullptr) {
        try {
            switch (jel) {
            case '+': bal = bal + jobb; return;
            case '-': bal = bal - jobb; return;
            case '*': bal = bal * jobb; return;
            case '/': bal = bal / jobb; return;
            case 'm': bal = -bal; return;
            default: break;
            }
        } catch (Rac::Kivetel k) {
            ertekHiba = fajta(vegzodesbol(k));
            bal = Rac();
            return;
        }
    }
    bal = Muvelet(jel, bal, jobb);
}

// Every operation the evaluator performs: 'm' is unary minus (on `bal`), '^'
// a power with the exponent `jobb` as it stands. A failure is kept as the
// line's evaluation error, and the observer hears of it as of any other.
Rac Elemzo::Muvelet(unsigned char jel, Rac bal, Rac jobb)
{
    Lepes::Vegzodes vegzodes = Lepes::Sikerult;
    Rac ertek;
    try {
        switch (jel) {
        case '+': ertek = bal + jobb; break;
        case '-': ertek = bal - jobb; break;
        case '*': ertek = bal * jobb; break;
        case '/': ertek = bal / jobb; break;
        case 'm': ertek = -bal; break;
        default: vegzodes = hatvanyoz(bal, jobb, ertek); break;
        }
    } catch (Rac::Kivetel k) {
        vegzodes = vegzodesbol(k);
    }
    Jelent(Lepes{jel, vegzodes, bal, jobb, ertek, Fuggveny::Abs});
    return ertek;
}

// A call of f with its arguments, as Muvelet does an operation.
Rac Elemzo::Hiv(Fuggveny f, const Rac* argumentumok)
{
    const Rac x = argumentumok[0];
    const Rac m = leiras(f).argumentumok > 1 ? argumentumok[1] : Rac();
    Lepes::Vegzodes vegzodes = Lepes::Sikerult;
    Rac ertek;
    try {
        vegzodes = fuggvenyErteke(f, x, m, ertek);
    } catch (Rac::Kivetel) {
        vegzodes = Lepes::NemFer;  // none of them divides
    }
    Jelent(Lepes{'f', vegzodes, x, m, ertek, f});
    return ertek;
}

// The observer hears of the operation; a failure is kept as the line's
// evaluation error.
void Elemzo::Jelent(const Lepes& l)
{
    if (figyelo != nullptr) {
        figyelo->Lepett(l);
    }
    if (l.vegzodes != Lepes::Sikerult) {
        ertekHiba = fajta(l.vegzodes);
    }
}
