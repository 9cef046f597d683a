/*
 * Turns a Rac or a NagyRac into text, as a reduced fraction or a mixed number. For a Rac,
 * legkisebbTagok supplies the sign and magnitudes, and normalba or vegyesbe writes them into the
 * caller's buffer, which the string versions provide as a local array. A NagyRac is reduced by
 * Egyszerusitett and its text grows in a string.
 */
#include "Normal.h"

#include "RacBelso.h"

#include <charconv>
#include <cstdint>

namespace {

// The value of r in lowest terms: its sign and the magnitudes, each at most
// 2^31, so that every value has them; every zero is 0/1.
struct LegkisebbTagok {
    bool negativ;
    std::uint32_t n;
    std::uint32_t d;
};

LegkisebbTagok legkisebbTagok(const Rac& r) noexcept
{
    // Without this case 0/-5 would count as negative, its signs being different, and print as -0.
    if (r.Szamlalo() == 0) {
        return {false, 0, 1};
    }
    const rac_belso::Tagok t =
        rac_belso::lnkovalOsztva(rac_belso::magnitudo(r.Szamlalo()), rac_belso::magnitudo(r.Nevezo()));
    return {(r.Szamlalo() < 0) != (r.Nevezo() < 0), t.n, t.d};
}

}  // namespace

char* normalba(const Rac& r, char* p) noexcept
{
    const LegkisebbTagok t = legkisebbTagok(r);
    if (t.negativ) {
        *p++ = '-';
    }
    // The limit passed is the widest uint32_t, not the buffer's real end, so the caller must
    // provide kNormalHossz bytes.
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
    const LegkisebbTagok t = legkisebbTagok(r);
    if (t.negativ) {
        *p++ = '-';
    }
    // 64-bit, so that normalba keeps to_chars of uint32_t to itself, inlined.
    const std::uint64_t n = t.n;
    const std::uint64_t d = t.d;
    const std::uint64_t egesz = n / d;
    const std::uint64_t maradek = n % d;
    // 17/5 gives 3 and 2, so "3 2/5"; 3/4 gives 0 and 3 and skips the integer part; 0/1 enters
    // through the zero remainder and prints "0".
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
    // The sign is written separately: dividing -7 by 2 directly would leave -3 and -1, printing
    // "--3 -1/2".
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
