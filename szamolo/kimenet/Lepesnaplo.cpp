#include "Lepesnaplo.h"

#include "FajlmeretJel.h"
#include "RacBelso.h"
#include "SzamJellemzo.h"
#include "Szelesseg.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define RACSZAMOLO_POSIX 1
#endif

namespace {

using std::int64_t;
using std::uint64_t;

using rac_belso::Elojeles;

// Writes a Rac's line into a buffer of kLepesHossz bytes.
struct PufferIro {
    // The next free byte. No call checks for the end of the buffer, so any change that lengthens a
    // line must keep it within kLepesHossz.
    char* p;

    void Ir(std::string_view s) noexcept
    {
        std::memcpy(p, s.data(), s.size());
        p += s.size();
    }
    void Jel(char c) noexcept { *p++ = c; }
    void Szam(int64_t a) noexcept { p = std::to_chars(p, p + kSzamHossz<int64_t>, a).ptr; }
    void Szam(uint64_t a) noexcept { p = std::to_chars(p, p + kSzamHossz<uint64_t>, a).ptr; }
    // Written as an int64_t, which takes g++ fewer instructions, within an int32_t's width.
    void Szam(std::int32_t a) noexcept { p = std::to_chars(p, p + kSzamHossz<std::int32_t>, int64_t{a}).ptr; }
    void Szam(Elojeles a) noexcept
    {
        if (a.negativ && a.abs != 0) {
            *p++ = '-';
        }
        Szam(a.abs);
    }
    void Ertek(const Rac& r) noexcept { p = r.Szovegbe(p); }
};

// Appends a Rac's line of any length (a call of min or max) to a string.
struct RacSzovegIro {
    std::string& s;

    void Ir(std::string_view t) { s += t; }
    void Jel(char c) { s += c; }
    void Szam(std::int32_t a)
    {
        char b[kSzamHossz<std::int32_t>];
        s.append(b, std::to_chars(b, b + sizeof b, a).ptr);
    }
    void Ertek(const Rac& r)
    {
        char b[Rac::kSzovegHossz];
        s.append(b, r.Szovegbe(b));
    }
};

// Appends a NagyRac's line, of any length, to a string.
struct SzovegIro {
    std::string& s;

    void Ir(std::string_view t) { s += t; }
    void Jel(char c) { s += c; }
    void Szam(const NagyEgesz& a) { s += a.str(); }
    void Szam(NagyRac::Resz a) { a.Szovegbe(s); }
    void Ertek(const NagyRac& r) { s += r.Szoveg(); }
};

// The raw result of an operation as formed from the stored parts, and the
// divisor that reduces it.
struct RacNyers {
    Elojeles n;
    Elojeles d;
    uint64_t lnko;
};

RacNyers nyers(unsigned char jel, const Rac& a, const Rac& b) noexcept
{
    rac_belso::Nyers r{};
    switch (jel) {
    case '+': r = rac_belso::nyersOsszeg(a, b); break;
    case '-': r = rac_belso::nyersKulonbseg(a, b); break;
    case '*': r = rac_belso::nyersSzorzat(a, b); break;
    case '/': r = rac_belso::nyersHanyados(a, b); break;
    default: r = rac_belso::nyersEllentett(a); break;
    }
    // The divisor is returned beside the undivided parts because the line shows all three.
    return {r.szamlalo, r.nevezo, rac_belso::oszto(r)};
}

NagyNyers nyers(unsigned char jel, const NagyRac& a, const NagyRac& b)
{
    // -(x/y) is 0/1 - x/y.
    return jel == 'm' ? nyersEredmeny('-', NagyRac(), a) : nyersEredmeny(static_cast<char>(jel), a, b);
}

// ": " and the failure.
template <class Ki>
void kudarcSzoveg(Ki& ki, Kimenetel::Fajta f)
{
    ki.Ir(": ");
    ki.Ir(kudarc(f));
}

// "x*y"
template <class Ki, class E>
void szorzatSzoveg(Ki& ki, const E& x, const E& y)
{
    ki.Szam(x);
    ki.Jel('*');
    ki.Szam(y);
}

// "  (a/b)^k ...": one line for the whole power.
template <class Sz, class Ki>
void hatvanySor(const LepesT<Sz>& l, Ki& ki)
{
    ki.Ertek(l.bal);
    ki.Jel('^');
    if (l.vegzodes == Kimenetel::NemEgesz) {
        ki.Ertek(l.jobb);
        kudarcSzoveg(ki, l.vegzodes);
        return;
    }
    ki.Szam(*SzamJellemzo<Sz>::EgeszKitevo(l.jobb));
    if (l.vegzodes == Kimenetel::Ertek) {
        ki.Ir(" = ");
        ki.Ertek(l.ertek);
    } else {
        kudarcSzoveg(ki, l.vegzodes);
    }
}

// "n/d"
template <class Sz, class Ki>
void resz(Ki& ki, const Sz& r)
{
    ki.Szam(r.Szamlalo());
    ki.Jel('/');
    ki.Szam(r.Nevezo());
}

// "  name(x) ..." or "  approx(x, m) ...": one line for the call.
template <class Sz, class Ki>
void hivasSor(const LepesT<Sz>& l, Ki& ki)
{
    const FuggvenyLeiras& f = leiras(l.fuggveny);
    ki.Ir(f.nev);
    ki.Jel('(');
    if (l.argumentumok != nullptr) {  // min or max, of any number of arguments
        for (std::size_t i = 0; i < l.argumentumDb; ++i) {
            if (i != 0) {
                ki.Ir(", ");
            }
            resz(ki, l.argumentumok[i]);
        }
    } else {
        resz(ki, l.bal);
    }
    if (l.argumentumok == nullptr && f.argumentumok > 1) {
        ki.Ir(", ");
        resz(ki, l.jobb);
    }
    ki.Jel(')');
    if (l.vegzodes == Kimenetel::Ertek) {
        ki.Ir(" = ");
        ki.Ertek(l.ertek);
    } else {
        kudarcSzoveg(ki, l.vegzodes);
    }
}

// The line of any operation, for either number type; a literal formed as a
// division is that division.
template <class Sz, class Ki>
void lepesSor(const LepesT<Sz>& l, Ki& ki)
{
    const unsigned char jel = l.jel == 'l' ? '/' : l.jel;
    ki.Ir("  ");
    if (jel == '^') {
        hatvanySor(l, ki);
        return;
    }
    if (jel == 'f') {
        hivasSor(l, ki);
        return;
    }
    const auto& a = l.bal.Szamlalo();
    const auto& b = l.bal.Nevezo();
    const auto& c = l.jobb.Szamlalo();
    const auto& d = l.jobb.Nevezo();
    if (jel == 'm') {
        ki.Jel('-');
        ki.Ertek(l.bal);
    } else {
        ki.Ertek(l.bal);
        const char muvelet[] = {' ', static_cast<char>(jel), ' '};
        ki.Ir(std::string_view(muvelet, 3));
        ki.Ertek(l.jobb);
    }
    if (l.vegzodes == Kimenetel::NullaOsztas) {
        kudarcSzoveg(ki, l.vegzodes);
        return;
    }

    // The raw fraction, written as formed and then as the number type formed it.
    ki.Ir(" = (");
    switch (jel) {
    case '+':
    case '-':
        szorzatSzoveg(ki, a, d);
        ki.Ir(jel == '+' ? " + " : " - ");
        szorzatSzoveg(ki, c, b);
        ki.Ir(")/(");
        szorzatSzoveg(ki, b, d);
        break;
    case '*':
        szorzatSzoveg(ki, a, c);
        ki.Ir(")/(");
        szorzatSzoveg(ki, b, d);
        break;
    case '/':
        szorzatSzoveg(ki, a, d);
        ki.Ir(")/(");
        szorzatSzoveg(ki, b, c);
        break;
    default:  // 'm': 0/1 minus the operand
        ki.Ir("0*");
        ki.Szam(b);
        ki.Ir(" - ");
        ki.Szam(a);
        ki.Ir("*1)/(1*");
        ki.Szam(b);
        break;
    }
    const auto r = nyers(jel, l.bal, l.jobb);
    ki.Ir(") = ");
    ki.Szam(r.n);
    ki.Jel('/');
    ki.Szam(r.d);
    ki.Ir(", lnko ");
    ki.Szam(r.lnko);
    ki.Ir(": ");
    if (l.vegzodes == Kimenetel::Ertek) {
        ki.Ertek(l.ertek);
    } else {
        ki.Ir(kudarc(l.vegzodes));
    }
}

// The widest of Rac's lines of each kind, piece by piece as lepesSor writes
// them: each number at its type's widest, each value as "(n/d)" at its
// widest, and of the failures that may end a line the longest (kKudarcHossz).
constexpr std::size_t kRacHossz = Rac::kSzovegHossz;
constexpr std::size_t kResz = kSzamHossz<std::int32_t> + hossz("/") + kSzamHossz<std::int32_t>;     // "n/d"
constexpr std::size_t kSzorzat = kSzamHossz<std::int32_t> + hossz("*") + kSzamHossz<std::int32_t>;  // "x*y"
constexpr std::size_t kNyersResz = hossz("-") + kSzamHossz<uint64_t>;  // a raw part (Elojeles)
constexpr std::size_t kVeg = std::max(kRacHossz, kKudarcHossz);  // the result, or the failure
// ") = N/D, lnko G: (n/d)", the end of the four operations' and of -x's lines
constexpr std::size_t kNyersVeg = hossz(") = ") + kNyersResz + hossz("/") + kNyersResz + hossz(", lnko ") +
                                  kSzamHossz<uint64_t> + hossz(": ") + kVeg;
// "  (a/b) + (c/d) = (a*d + c*b)/(b*d)...", and '-' alike
constexpr std::size_t kOsszegSor = hossz("  ") + kRacHossz + hossz(" + ") + kRacHossz + hossz(" = (") + kSzorzat +
                                   hossz(" + ") + kSzorzat + hossz(")/(") + kSzorzat + kNyersVeg;
// "  (a/b) * (c/d) = (a*c)/(b*d)...", and '/' alike
constexpr std::size_t kSzorzatSor =
    hossz("  ") + kRacHossz + hossz(" * ") + kRacHossz + hossz(" = (") + kSzorzat + hossz(")/(") + kSzorzat + kNyersVeg;
// "  (a/b) / (c/d): division by zero"
constexpr std::size_t kNullaOsztasSor = hossz("  ") + kRacHossz + hossz(" / ") + kRacHossz + hossz(": ") + kKudarcHossz;
// "  -(a/b) = (0*b - a*1)/(1*b)..."
constexpr std::size_t kEllentettSor = hossz("  ") + hossz("-") + kRacHossz + hossz(" = (") + hossz("0*") +
                                      kSzamHossz<std::int32_t> + hossz(" - ") + kSzamHossz<std::int32_t> +
                                      hossz("*1)/(1*") + kSzamHossz<std::int32_t> + kNyersVeg;
// "  (a/b)^(c/d): exponent is not an integer", or "  (a/b)^k" and its outcome
constexpr std::size_t kHatvanySor =
    hossz("  ") + kRacHossz + hossz("^") +
    std::max(kRacHossz + hossz(": ") + kKudarcHossz,
             kSzamHossz<int64_t> +
                 std::max(hossz(" = ") + kRacHossz, hossz(": ") + kKudarcHossz));

constexpr std::size_t leghosszabbNev() noexcept
{
    std::size_t h = 0;
    for (const FuggvenyLeiras& f : kFuggvenyek) {
        h = std::max(h, hossz(f.nev));
    }
    return h;
}

// "  approx(a/b, c/d) = (n/d)", or its failure; min and max, of any number
// of arguments, are written through RacSzovegIro instead
constexpr std::size_t kHivasSor =
    hossz("  ") + leghosszabbNev() + hossz("(") + kResz + hossz(", ") + kResz + hossz(")") +
    std::max(hossz(" = ") + kRacHossz, hossz(": ") + kKudarcHossz);

static_assert(std::max({kOsszegSor, kSzorzatSor, kNullaOsztasSor, kEllentettSor, kHatvanySor, kHivasSor}) +
                      hossz("\n") <=
                  kLepesHossz,
              "every step line of Rac and its newline fit in kLepesHossz bytes");

// A temporary file, unbuffered (LepesTar writes it a block at a time), or
// null. Where standard input, output or error is closed, tmpfile takes its
// descriptor, and what goes to that stream would land in the file: there it
// moves to a descriptor above 2, and the low one is closed again, so that a
// closed output still fails as closed.
std::FILE* ideiglenesFajl() noexcept
{
    std::FILE* f = std::tmpfile();
#if defined(RACSZAMOLO_POSIX)
    if (f != nullptr && ::fileno(f) <= 2) {
        const int fd = ::fcntl(::fileno(f), F_DUPFD_CLOEXEC, 3);
        std::FILE* const uj = fd >= 0 ? ::fdopen(fd, "w+b") : nullptr;
        if (uj == nullptr && fd >= 0) {
            ::close(fd);
        }
        std::fclose(f);
        f = uj;
    }
#endif
    if (f != nullptr) {
        std::setvbuf(f, nullptr, _IONBF, 0);
    }
    return f;
}

}  // namespace

std::string_view kudarc(Kimenetel::Fajta f) noexcept
{
    constexpr std::string_view kEredmeny = "result ";
    std::string_view s = uzenetminta(f).szoveg;
    if (s.substr(0, kEredmeny.size()) == kEredmeny) {
        s.remove_prefix(kEredmeny.size());
    }
    return s;
}

char* lepesSorba(const Lepes& l, char* p) noexcept
{
    PufferIro ki{p};
    lepesSor(l, ki);
    return ki.p;
}

void lepesSorba(const LepesT<NagyRac>& l, std::string& s)
{
    SzovegIro ki{s};
    lepesSor(l, ki);
}

LepesTar::~LepesTar()
{
    if (fajl != nullptr) {
        std::fclose(fajl);
    }
}

template <>
void LepesnaploT<Rac>::Sor(const Lepes& lepes)
{
    if (Eldobva() || (lepes.jel == 'l' && !lepes.osztas)) {
        return;
    }
    if (lepes.argumentumok != nullptr) {
        nagySor.assign("  ");
        RacSzovegIro ki{nagySor};
        hivasSor(lepes, ki);
        nagySor += '\n';
        Hozzaad(nagySor.data(), nagySor.size());
        return;
    }
    char sor[kLepesHossz];
    char* const veg = lepesSorba(lepes, sor);
    *veg = '\n';
    Hozzaad(sor, static_cast<std::size_t>(veg + 1 - sor));
}

template <>
void LepesnaploT<NagyRac>::Sor(const LepesT<NagyRac>& lepes)
{
    if (Eldobva() || (lepes.jel == 'l' && !lepes.osztas)) {
        return;
    }
    nagySor.clear();
    lepesSorba(lepes, nagySor);
    nagySor += '\n';
    Hozzaad(nagySor.data(), nagySor.size());
}

void LepesTar::Hozzaad(const char* sor, std::size_t n)
{
    if (Eldobva()) {
        return;
    }
    if (fajlban == 0 && szoveg.size() + n <= std::min(hatar, Korlat())) {
        szoveg.append(sor, n);
        return;
    }
    if (fajl == nullptr && !fajlNelkul) {
        // The buffer first: where there is no memory for it, nothing has changed.
        puffer.reset(new char[kPufferHossz]);
        fajl = ideiglenesFajl();
        fajlNelkul = fajl == nullptr;
    }
    if (std::uint64_t{szoveg.size()} + fajlban + n > Korlat()) {
        tele = true;
        return;
    }
    if (fajl == nullptr) {
        szoveg.append(sor, n);  // no file: memory it is
        return;
    }
    // Each line's text starts at the beginning of the file, over the last one's.
    if (fajlban == 0 && std::fseek(fajl, 0, SEEK_SET) != 0) {
        hiba = errno;
        return;
    }
    fajlban += n;
    if (varo + n > kPufferHossz) {
        if (!Kiir(puffer.get(), varo)) {
            return;
        }
        varo = 0;
        if (n > kPufferHossz) {
            Kiir(sor, n);
            return;
        }
    }
    std::memcpy(puffer.get() + varo, sor, n);
    varo += n;
}

bool LepesTar::Kiir(const char* p, std::size_t n)
{
    const FajlmeretJel jel{};
    if (std::fwrite(p, 1, n, fajl) != n) {
        hiba = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

bool LepesTar::Teljes()
{
    if (!Eldobva() && varo != 0 && Kiir(puffer.get(), varo)) {
        varo = 0;
    }
    return !Eldobva();
}

void LepesTar::Torol() noexcept
{
    if (varok != nullptr) {
        varok(*this, true);  // drops them: no line is formed, nothing throws
    }
    szoveg.clear();
    fajlban = 0;
    varo = 0;
    tele = false;
    hiba = 0;
}

bool LepesTar::FajlResz(std::size_t hol, std::string_view& resz)
{
    if (hol == 0 && std::fseek(fajl, 0, SEEK_SET) != 0) {
        hiba = errno;
        return false;
    }
    const std::size_t db = std::fread(puffer.get(), 1, std::min(kPufferHossz, fajlban - hol), fajl);
    if (db == 0) {
        hiba = std::ferror(fajl) && errno != 0 ? errno : EIO;
        return false;
    }
    resz = std::string_view(puffer.get(), db);
    return true;
}

std::string LepesTar::KorlatSzoveg() const
{
    const std::size_t k = Korlat();
    if (k != 0 && k % (std::size_t{1} << 30) == 0) {
        return std::to_string(k >> 30) + " GiB";
    }
    if (k != 0 && k % (std::size_t{1} << 20) == 0) {
        return std::to_string(k >> 20) + " MiB";
    }
    return std::to_string(k) + " bytes";
}
