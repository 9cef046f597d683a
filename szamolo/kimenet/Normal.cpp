#include "Normal.h"

#include <charconv>
#include <cstdint>
#include <numeric>

namespace {

// The parts of r in lowest terms with a positive denominator, in 64 bits,
// where every value has them.
void legkisebbTagok(const Rac& r, std::int64_t& n, std::int64_t& d) noexcept
{
    n = r.Szamlalo();
    d = r.Nevezo();
    const std::int64_t g = std::gcd(n, d);  // at least 1, since d is not 0
    n /= g;
    d /= g;
    if (d < 0) {
        n = -n;
        d = -d;
    }
}

}  // namespace

char* normalba(const Rac& r, char* p) noexcept
{
    std::int64_t n = 0;
    std::int64_t d = 1;
    legkisebbTagok(r, n, d);
    p = std::to_chars(p, p + kSzamHossz<std::int32_t>, n).ptr;
    if (d != 1) {
        *p++ = '/';
        p = std::to_chars(p, p + kSzamHossz<std::uint32_t>, d).ptr;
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

char* vegyesbe(const Rac& r, char* p) noexcept
{
    std::int64_t n = 0;
    std::int64_t d = 1;
    legkisebbTagok(r, n, d);
    if (n < 0) {
        *p++ = '-';
    }
    // Unsigned from here on: normalba keeps to_chars of int64_t to itself,
    // inlined.
    const std::uint64_t abszolut = static_cast<std::uint64_t>(n < 0 ? -n : n);
    const std::uint64_t nevezo = static_cast<std::uint64_t>(d);
    const std::uint64_t egesz = abszolut / nevezo;
    const std::uint64_t maradek = abszolut % nevezo;
    if (egesz != 0 || maradek == 0) {
        p = std::to_chars(p, p + 10, egesz).ptr;
        if (maradek == 0) {
            return p;
        }
        *p++ = ' ';
    }
    p = std::to_chars(p, p + 10, maradek).ptr;
    *p++ = '/';
    return std::to_chars(p, p + 10, nevezo).ptr;
}

std::string vegyes(const Rac& r)
{
    char puffer[kVegyesHossz];
    return std::string(puffer, vegyesbe(r, puffer));
}

std::string vegyes(const NagyRac& r)
{
    const NagyRac e = r.Egyszerusitett();
    const NagyRac::Reszek reszek(e);
    const NagyEgesz& d = reszek.Nevezo();
    NagyEgesz egesz;
    NagyEgesz maradek;
    divide_qr(abs(reszek.Szamlalo()), d, egesz, maradek);
    std::string s = e.Elojel() < 0 ? "-" : "";
    if (egesz != 0 || maradek == 0) {
        s += egesz.str();
        if (maradek == 0) {
            return s;
        }
        s += ' ';
    }
    s += maradek.str();
    s += '/';
    s += d.str();
    return s;
}
