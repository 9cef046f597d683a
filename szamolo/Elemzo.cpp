/*
 * Evaluates an arithmetic expression byte by byte while it is being read, and turns a failed
 * outcome into message text. Resz moves a state machine along: operands go onto one stack,
 * operators and openings onto another, and an operator is applied as soon as a later token shows
 * that its operands are complete. Zar closes a pending '-' or literal, applies what is left, picks
 * the outcome and resets the state through Kezd. An evaluation failure stops arithmetic but not
 * parsing, so a later syntax error still takes precedence over it.
 */
#include "Elemzo.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

using std::uint64_t;

constexpr bool szamjegy(unsigned char c) noexcept
{
    return c >= '0' && c <= '9';
}

constexpr bool terkoz(unsigned char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Meaningful only for the four binary operators, since '(' would also rank 1; Binaris therefore
// tests binaris() first.
constexpr int rang(unsigned char jel) noexcept
{
    return jel == '*' || jel == '/' ? 2 : 1;
}

constexpr bool binaris(unsigned char jel) noexcept
{
    return jel == '+' || jel == '-' || jel == '*' || jel == '/';
}

}  // namespace

std::string uzenet(const Eredmeny& e, std::uint64_t sor)
{
    std::string s;
    if (e.fajta == Eredmeny::Semmi || e.fajta == Eredmeny::Ertek) {
        return s;
    }
    if (sor != 0) {
        s += "line " + std::to_string(sor);
    }
    if (e.fajta == Eredmeny::NullaOsztas || e.fajta == Eredmeny::Tulcsordulas) {
        s += sor != 0 ? ": " : "";
        s += e.fajta == Eredmeny::NullaOsztas ? "division by zero" : "result does not fit in 32 bits";
        return s;
    }
    s += sor != 0 ? ", column " : "column ";
    s += std::to_string(e.oszlop) + ": ";
    switch (e.fajta) {
    case Eredmeny::Varatlan:
        s += "unexpected '";
        // Space, control bytes and bytes from 0x7f up are written in hex, so byte 0xc3 appears as
        // \xc3.
        if (e.bajt >= 0x21 && e.bajt <= 0x7e) {
            s += static_cast<char>(e.bajt);
        } else {
            const char* const hex = "0123456789abcdef";
            s += "\\x";
            s += hex[e.bajt >> 4];
            s += hex[e.bajt & 0xf];
        }
        s += '\'';
        break;
    case Eredmeny::VaratlanVeg: s += "unexpected end of line"; break;
    case Eredmeny::NagySzam: s += "number does not fit in 32 bits"; break;
    // Only TulMely gets here, because the outcomes without a column have already returned.
    default: s += "too deeply nested"; break;
    }
    return s;
}

Elemzo::Elemzo()
{
    Kezd();
}

void Elemzo::Kezd()
{
    allapot = Allapot::Operandus;
    megjegyzesElott = Allapot::Operandus;
    ures = true;
    negativ = false;
    ertekHiba = Eredmeny::Semmi;
    alap = 0;
    jelOszlop = 0;
    szam = Szamjegyek();
    melyseg = 0;
    zarojelek = 0;
    hiba = Eredmeny();
    // A line that ended in a syntax error can leave entries on both stacks, so they must be
    // emptied here.
    muveletek.clear();
    ertekek.clear();
}

void Elemzo::SzintaxisHiba(Eredmeny::Fajta f, std::uint64_t oszlop, unsigned char bajt)
{
    hiba.fajta = f;
    hiba.oszlop = oszlop;
    hiba.bajt = bajt;
    // Resz skips all input in this state, which is why a later error cannot replace this one.
    allapot = Allapot::Hibas;
}

// '#' at `oszlop`: the rest of the line is a comment, after which the line
// ends as it stood before it.
void Elemzo::Megjegyzes(std::uint64_t oszlop)
{
    megjegyzesElott = allapot;
    jelOszlop = oszlop;
    allapot = Allapot::Megjegyzes;
}

// Pushes '(' or a unary sign; false (and the error) past the nesting limit.
bool Elemzo::Nyit(unsigned char jel, std::uint64_t oszlop)
{
    // Checked before the push, so a refused opening changes neither the depth nor the stack.
    if (melyseg == kMelysegHatar) {
        SzintaxisHiba(Eredmeny::TulMely, oszlop);
        return false;
    }
    ++melyseg;
    muveletek.push_back(jel);
    return true;
}

// The literal just read is an operand, if it has a 32-bit value.
void Elemzo::SzamVege()
{
    const std::optional<std::int32_t> n = szam.Int32(negativ);
    // The sign is part of the check: -2147483648 is accepted as a literal, while 2147483648 is an
    // error.
    if (!n) {
        SzintaxisHiba(Eredmeny::NagySzam, jelOszlop);
        return;
    }
    // After a failure a placeholder is still pushed, because Alkalmaz keeps popping one operand
    // for each binary operator.
    ertekek.push_back(ertekHiba == Eredmeny::Semmi ? Rac(*n, 1) : Rac());
    allapot = Allapot::Operator;
    OperandusKesz();
}

// Unary signs bind tightest: they apply as soon as their operand is complete.
void Elemzo::OperandusKesz()
{
    // Signs come off innermost first and give back their nesting level. For "--5" the second '-'
    // belongs to the literal -5, and the single 'm' then makes it 5.
    while (!muveletek.empty() && (muveletek.back() == 'm' || muveletek.back() == 'p')) {
        Alkalmaz(muveletek.back());
        muveletek.pop_back();
        --melyseg;
    }
}

// Applies an operator to the top of the operand stack. After the first
// failure the values no longer mean anything, so no arithmetic is done.
void Elemzo::Alkalmaz(unsigned char jel)
{
    if (jel == 'p') {
        return;
    }
    if (jel == 'm') {
        if (ertekHiba == Eredmeny::Semmi) {
            try {
                ertekek.back() = -ertekek.back();
            } catch (Rac::Kivetel) {
                ertekHiba = Eredmeny::Tulcsordulas;
            }
        }
        return;
    }
    const Rac jobb = ertekek.back();
    // The right operand is popped even after a failure, so that the stack depth keeps matching the
    // operators; the result overwrites the left operand in place.
    ertekek.pop_back();
    if (ertekHiba != Eredmeny::Semmi) {
        return;
    }
    Rac& bal = ertekek.back();
    try {
        switch (jel) {
        case '+': bal = bal + jobb; break;
        case '-': bal = bal - jobb; break;
        case '*': bal = bal * jobb; break;
        default: bal = bal / jobb; break;
        }
    } catch (Rac::Kivetel k) {
        ertekHiba = k == Rac::NullaNevezo ? Eredmeny::NullaOsztas : Eredmeny::Tulcsordulas;
    }
}

// A binary operator: the pending ones of the same or a higher rank go first
// (left-associative), then it waits for its right operand.
void Elemzo::Binaris(unsigned char jel)
{
    // With 8/4/2 the second '/' first applies 8/4, giving 2/2 = 1. With 2-3*4 the '*' outranks the
    // waiting '-', so 3*4 is applied first, giving -10.
    while (!muveletek.empty() && binaris(muveletek.back()) && rang(muveletek.back()) >= rang(jel)) {
        Alkalmaz(muveletek.back());
        muveletek.pop_back();
    }
    muveletek.push_back(jel);
    allapot = Allapot::Operandus;
}

// ')' where an operator is expected; false when no parenthesis is open.
bool Elemzo::Csuk()
{
    if (zarojelek == 0) {
        return false;
    }
    // The count of open parentheses guarantees a '(' on the stack, so this loop cannot run it
    // empty.
    while (muveletek.back() != '(') {
        Alkalmaz(muveletek.back());
        muveletek.pop_back();
    }
    muveletek.pop_back();
    --melyseg;
    --zarojelek;
    // The closed group is itself an operand, so a sign before it applies now: -(1+2) turns 3 into
    // -3.
    OperandusKesz();
    return true;
}

void Elemzo::Resz(const char* eleje, const char* vege)
{
    // Unsigned bytes keep values above 0x7f positive for the comparisons and for the reported
    // byte.
    const auto* const kezdet = reinterpret_cast<const unsigned char*>(eleje);
    const auto* const veg = reinterpret_cast<const unsigned char*>(vege);
    const auto oszlop = [&](const unsigned char* q) { return alap + static_cast<uint64_t>(q - kezdet) + 1; };
    const unsigned char* p = kezdet;
    // A branch that continues without advancing p has changed the state, and the same byte is then
    // examined under the new one.
    while (p != veg) {
        const unsigned char c = *p;
        switch (allapot) {
        case Allapot::Operandus:
            if (szamjegy(c)) {
                ures = false;
                negativ = false;
                szam = Szamjegyek();
                jelOszlop = oszlop(p);
                allapot = Allapot::Szam;
                continue;
            }
            if (terkoz(c)) {
                ++p;
                continue;
            }
            if (c == '#') {
                Megjegyzes(oszlop(p));
                continue;
            }
            ures = false;
            if (c == '-') {
                jelOszlop = oszlop(p);
                allapot = Allapot::Minusz;
            } else if (c == '+' || c == '(') {
                if (!Nyit(c == '+' ? 'p' : '(', oszlop(p))) {
                    continue;
                }
                zarojelek += c == '(';
            } else {
                SzintaxisHiba(Eredmeny::Varatlan, oszlop(p), c);
                continue;
            }
            ++p;
            continue;
        case Allapot::Minusz:
            if (szamjegy(c)) {
                negativ = true;
                szam = Szamjegyek();
                allapot = Allapot::Szam;  // the literal starts at the '-' in jelOszlop
                continue;
            }
            // The '-' was a unary sign, as in "-(" or "- 5", and it opens a level at its own
            // column.
            if (Nyit('m', jelOszlop)) {
                allapot = Allapot::Operandus;
            }
            continue;  // c is looked at again
        case Allapot::Szam:
            while (p != veg && szamjegy(*p)) {
                szam.Hozzaad(static_cast<unsigned>(*p - '0'));
                ++p;
            }
            // At the end of a piece the literal stays open, since its digits may go on in the
            // next: "12" then "3" is 123.
            if (p != veg) {
                SzamVege();
            }
            continue;
        case Allapot::Operator:
            if (terkoz(c)) {
                ++p;
                continue;
            }
            if (binaris(c)) {
                Binaris(c);
            } else if (c == ')') {
                if (!Csuk()) {
                    SzintaxisHiba(Eredmeny::Varatlan, oszlop(p), c);
                    continue;
                }
            } else if (c == '#') {
                Megjegyzes(oszlop(p));
                continue;
            } else {
                SzintaxisHiba(Eredmeny::Varatlan, oszlop(p), c);
                continue;
            }
            ++p;
            continue;
        case Allapot::Megjegyzes:
        case Allapot::Hibas:
            p = veg;
            continue;
        }
    }
    // Added only after the loop, because oszlop() counts from the start of this piece.
    alap += static_cast<uint64_t>(veg - kezdet);
}

Eredmeny Elemzo::Zar()
{
    // Where the expression ends: at its comment, or just past the last byte.
    uint64_t vegOszlop = alap + 1;
    if (allapot == Allapot::Megjegyzes) {
        vegOszlop = jelOszlop;
        allapot = megjegyzesElott;
    }
    // A '-' that ends the line still lacks its operand, so "1 + -" becomes an unexpected end at
    // column 6.
    if (allapot == Allapot::Minusz && Nyit('m', jelOszlop)) {
        allapot = Allapot::Operandus;
    }
    if (allapot == Allapot::Szam) {
        SzamVege();
    }
    Eredmeny e;
    if (allapot == Allapot::Hibas) {
        // Tested first, so a syntax error hides any earlier evaluation failure: "1/0 )" reports
        // the ')'.
        e = hiba;
    } else if (allapot == Allapot::Operandus && ures) {
        e.fajta = Eredmeny::Semmi;
    } else if (allapot == Allapot::Operandus || zarojelek != 0) {
        e.fajta = Eredmeny::VaratlanVeg;
        e.oszlop = vegOszlop;
    } else {
        // No parenthesis or unary sign is left here, and ranks rise towards the top, so popping in
        // order respects precedence and leaves one value.
        while (!muveletek.empty()) {
            Alkalmaz(muveletek.back());
            muveletek.pop_back();
        }
        if (ertekHiba != Eredmeny::Semmi) {
            e.fajta = ertekHiba;
        } else {
            e.fajta = Eredmeny::Ertek;
            e.ertek = ertekek.back();
        }
    }
    Kezd();
    return e;
}
