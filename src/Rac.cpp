#include "Rac.h"

#include <cstdint>
#include <iostream>
#include <limits>
#include <numeric>
#include <tuple>
#include <utility>

namespace {

using std::int32_t;
using std::uint32_t;
using std::uint64_t;

// |a|, computed in unsigned arithmetic: -2147483648 has no positive int32_t.
constexpr uint32_t abszolut(int32_t a) noexcept
{
    return a < 0 ? 0u - static_cast<uint32_t>(a) : static_cast<uint32_t>(a);
}

// An exact integer as sign and magnitude. Raw numerators need this much room:
// -2^31/-2^31 + -2^31/-2^31 forms 2^63/2^62, and 2^63 is one past int64_t.
struct Egesz {
    bool negativ;
    uint64_t abs;
};

// a * b; the magnitude is at most 2^62.
constexpr Egesz szorzat(int32_t a, int32_t b) noexcept
{
    return {(a < 0) != (b < 0), uint64_t{abszolut(a)} * abszolut(b)};
}

constexpr Egesz ellentett(Egesz a) noexcept
{
    return {!a.negativ, a.abs};
}

// a + b for magnitudes of at most 2^62 each, so the sum fits in 64 bits.
constexpr Egesz osszeg(Egesz a, Egesz b) noexcept
{
    if (a.negativ == b.negativ) {
        return {a.negativ, a.abs + b.abs};
    }
    if (a.abs >= b.abs) {
        return {a.negativ, a.abs - b.abs};
    }
    return {b.negativ, b.abs - a.abs};
}

// The int32_t holding a, or Tulcsordulas when there is none.
int32_t resz(Egesz a)
{
    constexpr uint64_t legnagyobb = std::numeric_limits<int32_t>::max();
    if (!a.negativ || a.abs == 0) {
        if (a.abs > legnagyobb) {
            throw Rac::Tulcsordulas;
        }
        return static_cast<int32_t>(a.abs);
    }
    if (a.abs > legnagyobb + 1) {
        throw Rac::Tulcsordulas;
    }
    // -(|a| - 1) - 1 reaches -2^31 without ever forming +2^31.
    return -static_cast<int32_t>(a.abs - 1) - 1;
}

// Reduces the raw fraction n/d by the gcd of the magnitudes. The divisor is
// positive, so both raw signs are kept; a zero part makes it 1, which leaves
// 0/d with its raw denominator.
std::pair<int32_t, int32_t> egyszerusit(Egesz n, Egesz d)
{
    const uint64_t c = (n.abs == 0 || d.abs == 0) ? 1 : std::gcd(n.abs, d.abs);
    return {resz({n.negativ, n.abs / c}), resz({d.negativ, d.abs / c})};
}

}  // namespace

Rac::Rac(int32_t p, int32_t q)
{
    if (q == 0) {
        throw NullaNevezo;
    }
    szamlalo = p;
    nevezo = q;
}

void Rac::Kiir() const
{
    std::cout << '(' << szamlalo << '/' << nevezo << ")\n";
}

Rac Rac::operator+(Rac a) const
{
    Rac sv;
    std::tie(sv.szamlalo, sv.nevezo) = egyszerusit(
        osszeg(szorzat(szamlalo, a.nevezo), szorzat(a.szamlalo, nevezo)),
        szorzat(nevezo, a.nevezo));
    return sv;
}

Rac Rac::operator-(Rac a) const
{
    Rac sv;
    std::tie(sv.szamlalo, sv.nevezo) = egyszerusit(
        osszeg(szorzat(szamlalo, a.nevezo), ellentett(szorzat(a.szamlalo, nevezo))),
        szorzat(nevezo, a.nevezo));
    return sv;
}

Rac Rac::operator*(Rac a) const
{
    Rac sv;
    std::tie(sv.szamlalo, sv.nevezo) =
        egyszerusit(szorzat(szamlalo, a.szamlalo), szorzat(nevezo, a.nevezo));
    return sv;
}

Rac Rac::operator/(Rac a) const
{
    if (a.szamlalo == 0) {
        throw NullaNevezo;
    }
    Rac sv;
    std::tie(sv.szamlalo, sv.nevezo) =
        egyszerusit(szorzat(szamlalo, a.nevezo), szorzat(nevezo, a.szamlalo));
    return sv;
}

int32_t lnko(int32_t a, int32_t b)
{
    if (a == 0 || b == 0) {
        return 1;
    }
    // Both magnitudes fit in uint32_t, so the gcd does too; only 2^31 itself
    // (from two arguments of -2147483648) is left without an int32_t.
    return resz({false, std::gcd(abszolut(a), abszolut(b))});
}
