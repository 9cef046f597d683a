#include "Tizedes.h"

#include "RacBelso.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

using std::uint32_t;
using std::uint64_t;

// The remainders of the long division of n by d are n * 10^k mod d. With
// d / gcd(n, d) = 2^a * 5^b * m and m prime to 10, they never repeat before
// index max(a, b), the preperiod, and from there they repeat with a period,
// so the first repeated remainder is the one at the preperiod (0 when m is
// 1). Past `jegyek` neither a zero remainder nor the period shows, so the
// count stops at jegyek + 1. Neither n nor d is 0.
template <class U>
int elotag(const U& n, U d, int jegyek)
{
    if constexpr (std::is_integral_v<U>) {
        d /= rac_belso::lnko32(n, d);
    } else {
        d /= nagyrac::lnko(n, d);
    }
    int ketto = 0;
    for (; ketto <= jegyek && d % 2 == 0; d /= 2) {
        ++ketto;
    }
    int ot = 0;
    for (; ot <= jegyek && d % 5 == 0; d /= 5) {
        ++ot;
    }
    return ketto > ot ? ketto : ot;
}

// '.' and the digits of maradek/d (0 < maradek < d) from p on, j the
// preperiod, at most `jegyek` of them.
template <class U, class D>
char* jegyekbe(U maradek, const D& d, int j, int jegyek, char* p)
{
    *p++ = '.';
    // Digits 1 .. j go from p on; the rest leave one byte free after them,
    // where '(' goes if a period closes.
    U ismetlodo = 0;  // the remainder rj, once reached
    char* jegy = p;
    for (int k = 1; k <= jegyek; ++k) {
        if constexpr (!std::is_integral_v<U>) {
            megallas::Ellenoriz();  // each digit of a NagyRac divides numbers of any length
        }
        if (k == j + 1) {
            ismetlodo = maradek;
            ++jegy;
        }
        maradek *= 10;
        *jegy++ = static_cast<char>('0' + static_cast<unsigned>(maradek / d));
        maradek %= d;
        if (maradek == 0) {
            return jegy;  // only when k is j, so the free byte was never made
        }
        if (k > j && maradek == ismetlodo) {
            p[j] = '(';
            *jegy++ = ')';
            return jegy;
        }
    }
    if (j < jegyek) {
        // No period closed: close up the free byte.
        std::memmove(p + j, p + j + 1, static_cast<std::size_t>(jegyek - j));
        --jegy;
    }
    std::memcpy(jegy, "...", 3);
    return jegy + 3;
}

}  // namespace

char* tizedesbe(const Rac& r, char* p, int jegyek) noexcept
{
    const std::int32_t sz = r.Szamlalo();
    const std::int32_t nv = r.Nevezo();
    const uint32_t n = rac_belso::magnitudo(sz);
    const uint32_t d = rac_belso::magnitudo(nv);
    if (sz != 0 && (sz < 0) != (nv < 0)) {
        *p++ = '-';
    }
    p = std::to_chars(p, p + kSzamHossz<uint32_t>, n / d).ptr;
    const uint64_t maradek = n % d;  // below 2^31, so ten times it fits
    if (maradek == 0) {
        return p;
    }
    return jegyekbe(maradek, d, elotag(n, d, jegyek), jegyek, p);
}

std::string tizedes(const Rac& r, int jegyek)
{
    std::string s(tizedesHossz(jegyek), '\0');
    s.resize(static_cast<std::size_t>(tizedesbe(r, s.data(), jegyek) - s.data()));
    return s;
}

std::string tizedes(const NagyRac& r, int jegyek)
{
    const NagyRac::Reszek p(r);
    const NagyEgesz n = abs(p.Szamlalo());
    const NagyEgesz d = abs(p.Nevezo());
    std::string s = r.Elojel() < 0 ? "-" : "";
    NagyEgesz egesz;
    NagyEgesz maradek;
    divide_qr(n, d, egesz, maradek);
    s += egesz.str();
    if (maradek != 0) {
        // Room for '.', the digits and "...".
        const std::size_t eleje = s.size();
        s.resize(eleje + 1 + static_cast<std::size_t>(jegyek) + 3);
        const int j = elotag(n, d, jegyek);
        s.resize(static_cast<std::size_t>(jegyekbe(std::move(maradek), d, j, jegyek, s.data() + eleje) - s.data()));
    }
    return s;
}
