#include "Normal.h"

#include <charconv>
#include <cstdint>
#include <numeric>

char* normalba(const Rac& r, char* p) noexcept
{
    std::int64_t n = r.Szamlalo();
    std::int64_t d = r.Nevezo();
    const std::int64_t g = std::gcd(n, d);  // at least 1, since d is not 0
    n /= g;
    d /= g;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    p = std::to_chars(p, p + 11, n).ptr;
    if (d != 1) {
        *p++ = '/';
        p = std::to_chars(p, p + 10, d).ptr;
    }
    return p;
}

std::string normal(const Rac& r)
{
    char puffer[kNormalHossz];
    return std::string(puffer, normalba(r, puffer));
}

std::string normal(const NagyRac& r)
{
    const NagyRac e = r.Egyszerusitett();
    std::string s;
    e.Szamlalo().Szovegbe(s);
    if (e.Nevezo() != 1) {
        s += '/';
        e.Nevezo().Szovegbe(s);
    }
    return s;
}
