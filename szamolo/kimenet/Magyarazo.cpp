#include "Magyarazo.h"

#include "RacBelso.h"
#include "SzamJellemzo.h"
#include "Szelesseg.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

using Kicsi = std::int64_t;

// The integers a line computes with: for Rac, and for NagyRac's values whose
// parts are at most 2^31 in lowest terms, 64-bit words, which hold every
// part of a line: each operand's parts are at most 2^31, so lcm(q, s) and
// every product are at most 2^62, and a sum of two such products, of which
// at most one is 2^62, is below 2^63. For NagyRac's other values its own
// integers. The same few operations on both.

bool nulla(Kicsi a) noexcept { return a == 0; }
bool nulla(const NagyEgesz& a) { return a.is_zero(); }
bool negativ(Kicsi a) noexcept { return a < 0; }
bool negativ(const NagyEgesz& a) { return a.sign() < 0; }
// |a| is 1.
bool egy(Kicsi a) noexcept { return a == 1 || a == -1; }
bool egy(const NagyEgesz& a) { return a == 1 || a == -1; }
bool egyenlo(Kicsi a, Kicsi b) noexcept { return a == b; }
bool egyenlo(const NagyEgesz& a, const NagyEgesz& b) { return a == b; }
Kicsi abszolut(Kicsi a) noexcept { return a < 0 ? -a : a; }
NagyEgesz abszolut(const NagyEgesz& a) { return abs(a); }
Kicsi ellentett(Kicsi a) noexcept { return -a; }
NagyEgesz ellentett(const NagyEgesz& a) { return -a; }
Kicsi szorzat(Kicsi a, Kicsi b) noexcept { return a * b; }
NagyEgesz szorzat(const NagyEgesz& a, const NagyEgesz& b) { return a * b; }
Kicsi osszeg(Kicsi a, Kicsi b) noexcept { return a + b; }
NagyEgesz osszeg(const NagyEgesz& a, const NagyEgesz& b) { return a + b; }
// a / b, b > 0 dividing a; in 32 bits where both fit, which takes a
// fraction of the time, and not at all by 1.
Kicsi hanyados(Kicsi a, Kicsi b) noexcept
{
    if (b == 1) {
        return a;
    }
    const std::uint64_t m = nagyrac::magnitudo(a);
    const std::uint64_t h = m <= UINT32_MAX && static_cast<std::uint64_t>(b) <= UINT32_MAX
                                ? static_cast<std::uint32_t>(m) / static_cast<std::uint32_t>(b)
                                : m / static_cast<std::uint64_t>(b);
    return a < 0 ? -static_cast<Kicsi>(h) : static_cast<Kicsi>(h);
}
NagyEgesz hanyados(const NagyEgesz& a, const NagyEgesz& b) { return a / b; }
// gcd(|a|, |b|): RacBelso.h's binary gcd, whose passes do not branch on the
// values, as std::gcd's do.
Kicsi lnko(Kicsi a, Kicsi b) noexcept
{
    const std::uint64_t x = nagyrac::magnitudo(a);
    const std::uint64_t y = nagyrac::magnitudo(b);
    if (x == 0 || y == 0) {
        return static_cast<Kicsi>(x | y);
    }
    return static_cast<Kicsi>(rac_belso::binarisLnko(x, y));  // both below 2^63
}
NagyEgesz lnko(const NagyEgesz& a, const NagyEgesz& b) { return nagyrac::lnko(a, b); }

// A value in lowest terms: `n` with its sign, `d` > 0 (0 is 0/1).
template <class E>
struct Tort {
    E n;
    E d;
};

[[gnu::always_inline]] inline Tort<Kicsi> legkisebb(const Rac& r) noexcept
{
    const Kicsi n = r.Szamlalo();
    const Kicsi d = r.Nevezo();
    if (n == 0) {
        return {0, 1};
    }
    if (d == 1) {
        return {n, 1};
    }
    const rac_belso::Tagok t =
        rac_belso::lnkovalOsztva(rac_belso::magnitudo(r.Szamlalo()), rac_belso::magnitudo(r.Nevezo()));
    return {(n < 0) != (d < 0) ? -Kicsi{t.n} : Kicsi{t.n}, t.d};
}

Tort<NagyEgesz> legkisebb(const NagyRac& r)
{
    const NagyRac e = r.Egyszerusitett();
    const NagyRac::Reszek p(e);
    return {p.Szamlalo(), p.Nevezo()};
}

// The same in 64 bits, where the parts are at most 2^31.
std::optional<Tort<Kicsi>> kicsi(const NagyRac& r) noexcept
{
    std::int64_t n = 0;
    std::int64_t d = 0;
    if (!r.Szamlalo().Szoban(n) || !r.Nevezo().Szoban(d)) {
        return std::nullopt;
    }
    if (n == 0) {
        return Tort<Kicsi>{0, 1};
    }
    std::uint64_t mn = nagyrac::magnitudo(n);
    std::uint64_t md = nagyrac::magnitudo(d);
    const std::uint64_t k = std::gcd(mn, md);
    mn /= k;
    md /= k;
    constexpr std::uint64_t kHatar = std::uint64_t{1} << 31;
    if (mn > kHatar || md > kHatar) {
        return std::nullopt;
    }
    return Tort<Kicsi>{(n < 0) != (d < 0) ? -static_cast<Kicsi>(mn) : static_cast<Kicsi>(mn), static_cast<Kicsi>(md)};
}

// A magnitude in decimal from p on; in 32 bits where it fits, which takes
// fewer instructions.
[[gnu::always_inline]] inline char* jegyek(char* p, std::uint64_t a) noexcept
{
    if (a <= UINT32_MAX) {
        return std::to_chars(p, p + kSzamHossz<std::uint32_t>, static_cast<std::uint32_t>(a)).ptr;
    }
    return std::to_chars(p, p + kSzamHossz<std::uint64_t>, a).ptr;
}

// A line, written into a buffer, and from a full one to a string or, with
// a store, to the store, so that no text, however long, is held whole.
class Iro {
public:
    Iro(Sorpuffer& p, std::string* szoveg, LepesTar* tarolo) noexcept
        : sorpuffer(p), puffer(p.adat), hely(p.hely), s(szoveg), tar(tarolo)
    {
    }
    ~Iro() { sorpuffer.hely = hely; }
    Iro(const Iro&) = delete;
    Iro& operator=(const Iro&) = delete;

    // Each write takes a pointer of its own and ends with Lep: a char
    // written through a member would make every write reload the member.
    void Ir(std::string_view t)
    {
        if (t.size() > kHossz - hely) {
            Urit();
            if (t.size() > kHossz) {
                Ki(t);
                return;
            }
        }
        char* p = puffer + hely;
        if (t.size() <= kRovid) {  // a few bytes, without a call
            for (const char c : t) {
                *p++ = c;
            }
        } else {
            std::memcpy(p, t.data(), t.size());
            p += t.size();
        }
        Lep(p);
    }
    void Jel(char c)
    {
        char* const p = Hely(1);
        *p = c;
        Lep(p + 1);
    }
    void Nullak(std::uint64_t n)
    {
        while (n != 0 && (tar == nullptr || !tar->Tele())) {
            if (hely == kHossz) {
                Urit();
            }
            const auto k = static_cast<std::size_t>(std::min<std::uint64_t>(n, kHossz - hely));
            std::memset(puffer + hely, '0', k);
            hely += k;
            n -= k;
        }
    }
    void Szam(Kicsi a)
    {
        char* p = Hely(kSzamHossz<Kicsi>);
        *p = '-';
        p += a < 0;
        Lep(jegyek(p, nagyrac::magnitudo(a)));
    }
    void Szam(const NagyEgesz& a) { Ir(a.str()); }

    // Room for n more bytes, at most kHossz: they are written from the
    // pointer returned, and Lep takes them up to where the writing ended.
    char* Hely(std::size_t n)
    {
        if (kHossz - hely < n) {
            Urit();
        }
        return puffer + hely;
    }
    void Lep(const char* p) noexcept { hely = static_cast<std::size_t>(p - puffer); }

    // What is held so far, to the string or the store.
    void Urit()
    {
        Ki(std::string_view(puffer, hely));
        hely = 0;
    }

private:
    static constexpr std::size_t kHossz = Sorpuffer::kMeret;
    static constexpr std::size_t kRovid = 16;

    void Ki(std::string_view t)
    {
        if (tar != nullptr) {
            tar->Hozzaad(t.data(), t.size());
        } else {
            s->append(t.data(), t.size());
        }
    }

    Sorpuffer& sorpuffer;
    char* puffer;
    std::size_t hely;  // of sorpuffer's, while the Iro lives
    std::string* s;
    LepesTar* tar;
};

// How a value stands in its place: as it is, in parentheses unless it is a
// non-negative integer (in a product, a quotient, a power), or in
// parentheses where it is negative (the right of a sum).
enum class Hely : unsigned char { Szabad, Tenyezo, Jobbra };

// The value, or with `mindigTort` the fraction even with the denominator 1.
// For Rac's parts in one piece of the buffer, as most lines' values are.
[[gnu::always_inline]] inline void tortSzoveg(Iro& ki, const Tort<Kicsi>& t, Hely hely, bool mindigTort = false)
{
    const bool elojel = t.n < 0;
    const bool egesz = t.d == 1 && !mindigTort;
    const bool zarojel = hely == Hely::Tenyezo ? elojel || !egesz : hely == Hely::Jobbra && elojel;
    constexpr std::size_t kHossz = hossz("(-") + 2 * kSzamHossz<std::uint64_t> + hossz("/)");
    char* p = ki.Hely(kHossz);
    *p = '(';
    p += zarojel;
    *p = '-';
    p += elojel;
    p = jegyek(p, nagyrac::magnitudo(t.n));
    if (!egesz) {
        *p++ = '/';
        p = jegyek(p, static_cast<std::uint64_t>(t.d));
    }
    *p = ')';
    p += zarojel;
    ki.Lep(p);
}

void tortSzoveg(Iro& ki, const Tort<NagyEgesz>& t, Hely hely, bool mindigTort = false)
{
    const bool egesz = egy(t.d) && !mindigTort;
    const bool zarojel =
        (hely == Hely::Tenyezo && (negativ(t.n) || !egesz)) || (hely == Hely::Jobbra && negativ(t.n));
    if (zarojel) {
        ki.Jel('(');
    }
    ki.Szam(t.n);
    if (!egesz) {
        ki.Jel('/');
        ki.Szam(t.d);
    }
    if (zarojel) {
        ki.Jel(')');
    }
}

void ertekSzoveg(Iro& ki, const Rac& r, Hely hely = Hely::Szabad)
{
    tortSzoveg(ki, legkisebb(r), hely);
}

void ertekSzoveg(Iro& ki, const NagyRac& r, Hely hely = Hely::Szabad)
{
    if (const std::optional<Tort<Kicsi>> t = kicsi(r)) {
        tortSzoveg(ki, *t, hely);
    } else {
        tortSzoveg(ki, legkisebb(r), hely);
    }
}

// The step's result r, not 0, in lowest terms with the sign in front,
// without a gcd: the number type leaves the result of + - * / with its
// parts divided by their gcd (Rac.h, NagyRac.h), so only its signs need
// moving. False where its parts have no form in E.
template <class Sz>
bool keszAlak(const Sz& r, Tort<Kicsi>& t) noexcept
{
    std::int64_t n = 0;
    std::int64_t d = 0;
    if constexpr (std::is_same_v<Sz, Rac>) {
        n = r.Szamlalo();
        d = r.Nevezo();
    } else if (!r.Szamlalo().Szoban(n) || !r.Nevezo().Szoban(d)) {
        return false;
    }
    t = d < 0 ? Tort<Kicsi>{-n, -d} : Tort<Kicsi>{n, d};
    return true;
}

bool keszAlak(const NagyRac& r, Tort<NagyEgesz>& t)
{
    const NagyRac::Reszek p(r);
    t = p.Nevezo().sign() < 0 ? Tort<NagyEgesz>{-p.Szamlalo(), -p.Nevezo()} : Tort<NagyEgesz>{p.Szamlalo(), p.Nevezo()};
    return true;
}

// n/d, n not 0, in lowest terms with the sign in front: from `ertek`, where
// it is the number type's own quotient n / d or the result of + - * / that
// n/d was formed as (`sajat`), and otherwise by the gcd. The second of the
// pair says whether that reduces n/d.
template <class E, class Sz>
std::pair<Tort<E>, bool> legkisebbAlak(const E& n, const E& d, const Sz& ertek, bool sajat)
{
    Tort<E> t;
    if (sajat && keszAlak(ertek, t)) {
        return {t, !egyenlo(t.d, abszolut(d))};
    }
    const E k = lnko(n, d);
    const E p = hanyados(n, k);
    const E q = hanyados(d, k);
    return {negativ(q) ? Tort<E>{ellentett(p), ellentett(q)} : Tort<E>{p, q}, !egy(k)};
}

// " = N/D" (D > 0), and " = " and its lowest terms where it reduces; "0"
// for a zero. N/D is the step's result `ertek`.
template <class E, class Sz>
void nyersEsErtek(Iro& ki, const E& n, const E& d, const Sz& ertek, bool sajat = true)
{
    ki.Ir(" = ");
    if (nulla(n)) {
        ki.Jel('0');
        return;
    }
    tortSzoveg(ki, Tort<E>{n, d}, Hely::Szabad);
    const std::pair<Tort<E>, bool> t = legkisebbAlak(n, d, ertek, sajat);
    if (t.second) {
        ki.Ir(" = ");
        tortSzoveg(ki, t.first, Hely::Szabad);
    }
}

void kudarcSzoveg(Iro& ki, Kimenetel::Fajta f)
{
    ki.Ir(": ");
    ki.Ir(kudarc(f));
}

void literalSzoveg(Iro& ki, const LiteralSzoveg& t)
{
    constexpr std::size_t kRovid = 32;
    if (t.nullak == 0 && t.elojel.size() + t.torzs.size() <= kRovid) {  // most texts: a few bytes at once
        char* p = ki.Hely(kRovid);
        for (const char c : t.elojel) {
            *p++ = c;
        }
        for (const char c : t.torzs) {
            *p++ = c;
        }
        ki.Lep(p);
        return;
    }
    ki.Ir(t.elojel);
    ki.Nullak(t.nullak);
    ki.Ir(t.torzs);
}

// "a + b ..." and "a - b ...".
template <class Sz, class E>
void osszegSor(const LepesT<Sz>& l, Iro& ki, const Tort<E>& a, const Tort<E>& b)
{
    const std::string_view jel = l.jel == '+' ? " + " : " - ";
    tortSzoveg(ki, a, Hely::Szabad);
    ki.Ir(jel);
    tortSzoveg(ki, b, Hely::Jobbra);
    if (l.vegzodes != Kimenetel::Ertek) {
        kudarcSzoveg(ki, l.vegzodes);
        return;
    }
    const E r = l.jel == '+' ? b.n : ellentett(b.n);
    if (egy(a.d) && egy(b.d)) {
        ki.Ir(" = ");
        ki.Szam(osszeg(a.n, r));
    } else if (egyenlo(a.d, b.d)) {
        nyersEsErtek(ki, osszeg(a.n, r), a.d, l.ertek);
    } else {
        const E k = lnko(a.d, b.d);
        const E ak = hanyados(a.d, k);
        const E kozos = szorzat(ak, b.d);
        const E p = szorzat(a.n, hanyados(b.d, k));
        const E q = szorzat(b.n, ak);
        ki.Ir(" = ");
        tortSzoveg(ki, Tort<E>{p, kozos}, Hely::Szabad, true);
        ki.Ir(jel);
        tortSzoveg(ki, Tort<E>{q, kozos}, Hely::Jobbra, true);
        nyersEsErtek(ki, osszeg(p, l.jel == '+' ? q : ellentett(q)), kozos, l.ertek);
    }
}

// "a * b ..." and "a / b ...".
template <class Sz, class E>
void szorzatSor(const LepesT<Sz>& l, Iro& ki, const Tort<E>& a, const Tort<E>& b)
{
    tortSzoveg(ki, a, Hely::Tenyezo);
    ki.Ir(l.jel == '*' ? " * " : " / ");
    tortSzoveg(ki, b, Hely::Tenyezo);
    if (l.vegzodes != Kimenetel::Ertek) {
        kudarcSzoveg(ki, l.vegzodes);
        return;
    }
    if (l.jel == '*') {
        nyersEsErtek(ki, szorzat(a.n, b.n), szorzat(a.d, b.d), l.ertek);
        return;
    }
    // b turned over, its sign in front
    const Tort<E> forditott{negativ(b.n) ? ellentett(b.d) : b.d, abszolut(b.n)};
    if (egy(a.d) && egy(b.d)) {
        nyersEsErtek(ki, szorzat(a.n, forditott.n), forditott.d, l.ertek);
        return;
    }
    ki.Ir(" = ");
    tortSzoveg(ki, a, Hely::Tenyezo);
    ki.Ir(" * ");
    tortSzoveg(ki, forditott, Hely::Tenyezo);
    nyersEsErtek(ki, szorzat(a.n, forditott.n), szorzat(a.d, forditott.d), l.ertek);
}

// An exponent's integer value (SzamJellemzo::EgeszKitevo), written bare.
bool negativKitevo(std::int64_t k) noexcept { return k < 0; }
bool negativKitevo(const NagyEgesz& k) { return k.sign() < 0; }
std::int64_t kitevoAbs(std::int64_t k) noexcept { return k < 0 ? -k : k; }  // |k| is at most 2^31
NagyEgesz kitevoAbs(const NagyEgesz& k) { return abs(k); }

// "(p/q)^k = value", a negative k through the base turned over.
template <class Sz, class E>
void hatvanySor(const LepesT<Sz>& l, Iro& ki, const Tort<E>& a)
{
    tortSzoveg(ki, a, Hely::Tenyezo);
    ki.Jel('^');
    if (l.vegzodes == Kimenetel::NemEgesz) {
        ertekSzoveg(ki, l.jobb, Hely::Tenyezo);
        kudarcSzoveg(ki, l.vegzodes);
        return;
    }
    const auto k = *SzamJellemzo<Sz>::EgeszKitevo(l.jobb);
    ki.Szam(k);
    if (l.vegzodes != Kimenetel::Ertek) {
        kudarcSzoveg(ki, l.vegzodes);
        return;
    }
    if (negativKitevo(k)) {
        ki.Ir(" = ");
        tortSzoveg(ki, Tort<E>{negativ(a.n) ? ellentett(a.d) : a.d, abszolut(a.n)}, Hely::Tenyezo);
        ki.Jel('^');
        ki.Szam(kitevoAbs(k));
    }
    ki.Ir(" = ");
    ertekSzoveg(ki, l.ertek);
}

// "f(x, ...) = value".
template <class Sz>
void hivasSor(const LepesT<Sz>& l, Iro& ki)
{
    const FuggvenyLeiras& f = leiras(l.fuggveny);
    ki.Ir(f.nev);
    ki.Jel('(');
    if (l.argumentumok != nullptr) {  // min or max, of any number of arguments
        for (std::size_t i = 0; i < l.argumentumDb; ++i) {
            if (i != 0) {
                ki.Ir(", ");
            }
            ertekSzoveg(ki, l.argumentumok[i]);
        }
    } else {
        ertekSzoveg(ki, l.bal);
        if (f.argumentumok > 1) {
            ki.Ir(", ");
            ertekSzoveg(ki, l.jobb);
        }
    }
    ki.Jel(')');
    if (l.vegzodes == Kimenetel::Ertek) {
        ki.Ir(" = ");
        ertekSzoveg(ki, l.ertek);
    } else {
        kudarcSzoveg(ki, l.vegzodes);
    }
}

// A literal formed: its text, then what it was formed as, n/d; a written
// fraction's line only where it reduces. Its value is n / d as the number
// type divides (`osztas`), or for another form of literal found by the gcd.
template <class Sz, class E>
bool literalSor(const LepesT<Sz>& l, Iro& ki, const E& n, const E& d)
{
    const bool irott = l.nevezoSzoveg != nullptr;
    bool hibas = l.vegzodes != Kimenetel::Ertek;  // a failure writes its line
    std::pair<Tort<E>, bool> t{{n, d}, !egy(d)};  // a zero reduces to 0 unless d is 1 or -1
    if (!hibas && !nulla(n)) {
        t = legkisebbAlak(n, d, l.ertek, l.osztas);
    }
    if (irott && !hibas && !t.second) {
        return false;
    }
    ki.Ir("  ");
    literalSzoveg(ki, *l.szoveg);
    if (irott) {
        ki.Jel('/');
        literalSzoveg(ki, *l.nevezoSzoveg);
    }
    if (l.vegzodes != Kimenetel::Ertek) {
        kudarcSzoveg(ki, l.vegzodes);
    } else if (irott) {
        ki.Ir(" = ");
        if (nulla(n)) {
            ki.Jel('0');
        } else {
            tortSzoveg(ki, t.first, Hely::Szabad);
        }
    } else {
        nyersEsErtek(ki, negativ(d) ? ellentett(n) : n, abszolut(d), l.ertek, l.osztas);
    }
    return true;
}

// f called with the lowest terms of a and b: in 64 bits for Rac, and for
// NagyRac where both have parts of at most 2^31, as most values have, so
// that every part of the line fits as it does for Rac; in NagyRac's own
// integers otherwise.
template <class F>
auto ketErtekkel(Iro&, const Rac& a, const Rac& b, F f)
{
    return f(legkisebb(a), legkisebb(b));
}

template <class F>
auto ketErtekkel(Iro&, const NagyRac& a, const NagyRac& b, F f)
{
    const std::optional<Tort<Kicsi>> x = kicsi(a);
    const std::optional<Tort<Kicsi>> y = x ? kicsi(b) : std::nullopt;
    if (y) {
        return f(*x, *y);
    }
    return f(legkisebb(a), legkisebb(b));
}

template <class Sz>
bool magyarazatSor(const LepesT<Sz>& l, Iro& ki)
{
    switch (l.jel) {
    case 'm': return false;
    case 'l': return ketErtekkel(ki, l.bal, l.jobb, [&](const auto& a, const auto& b) {
        return literalSor(l, ki, a.n, b.n);
    });
    default: break;
    }
    ki.Ir("  ");
    switch (l.jel) {
    case '+':
    case '-':
        ketErtekkel(ki, l.bal, l.jobb, [&](const auto& a, const auto& b) { osszegSor(l, ki, a, b); });
        break;
    case '*':
    case '/':
        ketErtekkel(ki, l.bal, l.jobb, [&](const auto& a, const auto& b) { szorzatSor(l, ki, a, b); });
        break;
    case '^':
        ketErtekkel(ki, l.bal, l.bal, [&](const auto& a, const auto&) { hatvanySor(l, ki, a); });
        break;
    default: hivasSor(l, ki); break;
    }
    return true;
}

}  // namespace

namespace {

template <class Sz>
bool sorba(const LepesT<Sz>& l, std::string& s)
{
    Sorpuffer puffer;
    Iro ki(puffer, &s, nullptr);
    const bool van = magyarazatSor(l, ki);
    ki.Urit();
    return van;
}

template <class Sz>
void lepett(const LepesT<Sz>& l, Sorpuffer& puffer, LepesTar& tar)
{
    Iro ki(puffer, nullptr, &tar);
    if (magyarazatSor(l, ki)) {
        ki.Jel('\n');
    }
}

}  // namespace

bool magyarazatSorba(const Lepes& lepes, std::string& s)
{
    return sorba(lepes, s);
}

bool magyarazatSorba(const LepesT<NagyRac>& lepes, std::string& s)
{
    return sorba(lepes, s);
}

template <>
void MagyarazoT<Rac>::Lepett(const Lepes& lepes)
{
    if (!Eldobva()) {
        lepett(lepes, puffer, *this);
    }
}

template <>
void MagyarazoT<NagyRac>::Lepett(const LepesT<NagyRac>& lepes)
{
    if (!Eldobva()) {
        lepett(lepes, puffer, *this);
    }
}
