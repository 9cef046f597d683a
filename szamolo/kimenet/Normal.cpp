#include "Normal.h"

#include "RacBelso.h"

#include <charconv>
#include <cstdint>

char* normalba(const Rac& r, char* p) noexcept
{
    const rac_belso::LegkisebbTagok t = rac_belso::legkisebbTagok(r.Szamlalo(), r.Nevezo());
    if (t.negativ) {
        *p++ = '-';
    }
    p = std::to_chars(p, p + kSzamHossz<std::uint32_t>, t.n).ptr;
    if (t.d != 1) {
        *p++ = '/';
        p = std::to_chars(p, p + kSzamHossz<std::uint32_t>, t.d).ptr;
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
    const rac_belso::LegkisebbTagok t = rac_belso::legkisebbTagok(r.Szamlalo(), r.Nevezo());
    if (t.negativ) {
        *p++ = '-';
    }
    // 64-bit, so that normalba keeps to_chars of uint32_t to itself, inlined.
    const std::uint64_t n = t.n;
    const std::uint64_t d = t.d;
    const std::uint64_t egesz = n / d;
    const std::uint64_t maradek = n % d;
    if (egesz != 0 || maradek == 0) {
        p = std::to_chars(p, p + 10, egesz).ptr;
        if (maradek == 0) {
            return p;
        }
        *p++ = ' ';
    }
    p = std::to_chars(p, p + 10, maradek).ptr;
    *p++ = '/';
    return std::to_chars(p, p + 10, d).ptr;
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
