#include "Lepesnaplo.h"

#include "RacBelso.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

using std::int32_t;
using std::int64_t;
using std::uint32_t;
using std::uint64_t;

using rac_belso::Elojeles;
using rac_belso::Nyers;

char* ir(char* p, const char* s) noexcept
{
    const std::size_t n = std::strlen(s);
    std::memcpy(p, s, n);
    return p + n;
}

char* szam(char* p, int64_t a) noexcept
{
    return std::to_chars(p, p + 20, a).ptr;
}

char* szam(char* p, Elojeles a) noexcept
{
    if (a.negativ && a.abs != 0) {
        *p++ = '-';
    }
    return std::to_chars(p, p + 20, a.abs).ptr;
}

// "x*y"
char* szorzatSzoveg(char* p, int32_t x, int32_t y) noexcept
{
    p = szam(p, x);
    *p++ = '*';
    return szam(p, y);
}

// "  (a/b)^k ...": one line for the whole power.
char* hatvanySor(const Lepes& l, char* p) noexcept
{
    p = l.bal.Szovegbe(p);
    *p++ = '^';
    if (l.vegzodes == Lepes::NemEgesz) {
        p = l.jobb.Szovegbe(p);
        return ir(p, ": exponent is not an integer");
    }
    p = szam(p, egeszKitevo(l.jobb).value_or(0));
    switch (l.vegzodes) {
    case Lepes::Sikerult: return l.ertek.Szovegbe(ir(p, " = "));
    case Lepes::NullaOsztas: return ir(p, ": division by zero");
    default: return ir(p, ": does not fit in 32 bits");
    }
}

// "n/d"
char* resz(char* p, const Rac& r) noexcept
{
    p = szam(p, r.Szamlalo());
    *p++ = '/';
    return szam(p, r.Nevezo());
}

// "  name(x) ..." or "  approx(x, m) ...": one line for the call.
char* hivasSor(const Lepes& l, char* p) noexcept
{
    const FuggvenyLeiras& f = leiras(l.fuggveny);
    std::memcpy(p, f.nev.data(), f.nev.size());
    p += f.nev.size();
    *p++ = '(';
    p = resz(p, l.bal);
    if (f.argumentumok > 1) {
        p = resz(ir(p, ", "), l.jobb);
    }
    *p++ = ')';
    switch (l.vegzodes) {
    case Lepes::Sikerult: return l.ertek.Szovegbe(ir(p, " = "));
    case Lepes::RosszKorlat: return ir(p, ": 'approx' needs a positive integer bound");
    default: return ir(p, ": does not fit in 32 bits");
    }
}

}  // namespace

char* lepesSorba(const Lepes& l, char* p) noexcept
{
    p = ir(p, "  ");
    if (l.jel == '^') {
        return hatvanySor(l, p);
    }
    if (l.jel == 'f') {
        return hivasSor(l, p);
    }
    const int32_t a = l.bal.Szamlalo();
    const int32_t b = l.bal.Nevezo();
    const int32_t c = l.jobb.Szamlalo();
    const int32_t d = l.jobb.Nevezo();
    if (l.jel == 'm') {
        *p++ = '-';
        p = l.bal.Szovegbe(p);
    } else {
        p = l.bal.Szovegbe(p);
        const char muvelet[] = {' ', static_cast<char>(l.jel), ' ', '\0'};
        p = l.jobb.Szovegbe(ir(p, muvelet));
    }
    if (l.vegzodes == Lepes::NullaOsztas) {
        return ir(p, ": division by zero");
    }

    // The raw fraction, written as formed and then as Rac formed it.
    Nyers r{};
    p = ir(p, " = (");
    switch (l.jel) {
    case '+':
    case '-':
        p = szorzatSzoveg(p, a, d);
        p = ir(p, l.jel == '+' ? " + " : " - ");
        p = szorzatSzoveg(p, c, b);
        p = ir(p, ")/(");
        p = szorzatSzoveg(p, b, d);
        r = l.jel == '+' ? rac_belso::nyersOsszeg(l.bal, l.jobb) : rac_belso::nyersKulonbseg(l.bal, l.jobb);
        break;
    case '*':
        p = ir(szorzatSzoveg(p, a, c), ")/(");
        p = szorzatSzoveg(p, b, d);
        r = rac_belso::nyersSzorzat(l.bal, l.jobb);
        break;
    case '/':
        p = ir(szorzatSzoveg(p, a, d), ")/(");
        p = szorzatSzoveg(p, b, c);
        r = rac_belso::nyersHanyados(l.bal, l.jobb);
        break;
    default:  // 'm': 0/1 minus the operand
        p = ir(p, "0*");
        p = szam(p, b);
        p = ir(p, " - ");
        p = szorzatSzoveg(p, a, 1);
        p = ir(p, ")/(1*");
        p = szam(p, b);
        r = rac_belso::nyersEllentett(l.bal);
        break;
    }
    p = ir(p, ") = ");
    p = szam(p, r.szamlalo);
    *p++ = '/';
    p = szam(p, r.nevezo);
    p = ir(p, ", lnko ");
    p = std::to_chars(p, p + 20, rac_belso::oszto(r)).ptr;
    p = ir(p, ": ");
    if (l.vegzodes == Lepes::Sikerult) {
        return l.ertek.Szovegbe(p);
    }
    return ir(p, "does not fit in 32 bits");
}

Lepesnaplo::~Lepesnaplo()
{
    if (fajl != nullptr) {
        std::fclose(fajl);
    }
}

void Lepesnaplo::Lepett(const Lepes& lepes)
{
    char sor[kLepesHossz];
    char* const veg = lepesSorba(lepes, sor);
    *veg = '\n';
    const auto n = static_cast<std::size_t>(veg + 1 - sor);
    if (fajlban == 0 && szoveg.size() + n <= hatar) {
        szoveg.append(sor, n);
        return;
    }
    if (fajl == nullptr && hiba == 0) {
        fajl = std::tmpfile();
        if (fajl == nullptr) {
            hiba = errno;
        }
    }
    if (fajl == nullptr) {
        szoveg.append(sor, n);  // no file: memory it is
        return;
    }
    if (hiba != 0) {
        return;
    }
    if (fajlban == 0 && std::fseek(fajl, 0, SEEK_SET) != 0) {
        hiba = errno;
        return;
    }
    if (std::fwrite(sor, 1, n, fajl) != n) {
        hiba = errno != 0 ? errno : EIO;
        return;
    }
    fajlban += n;
}

void Lepesnaplo::Torol() noexcept
{
    szoveg.clear();
    fajlban = 0;
    if (fajl != nullptr) {
        hiba = 0;
    }
}

bool Lepesnaplo::FajlResz(std::size_t hol, std::string_view& resz)
{
    if (hol == 0 && (std::fflush(fajl) != 0 || std::fseek(fajl, 0, SEEK_SET) != 0)) {
        hiba = errno;
        return false;
    }
    const std::size_t db = std::fread(puffer, 1, std::min(sizeof puffer, fajlban - hol), fajl);
    if (db == 0) {
        hiba = std::ferror(fajl) && errno != 0 ? errno : EIO;
        return false;
    }
    resz = std::string_view(puffer, db);
    if (hol + db == fajlban) {
        // Written over from the start by the next line.
        std::fseek(fajl, 0, SEEK_SET);
    }
    return true;
}
