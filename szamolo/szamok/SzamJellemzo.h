#ifndef RACSZAMOLO_SZAM_JELLEMZO_H
#define RACSZAMOLO_SZAM_JELLEMZO_H

#include "Felirat.h"
#include "Megallas.h"
#include "NagyRac.h"
#include "Rac.h"
#include "SzamMemoria.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <utility>

// What bounds the parts of a number type's values: their width in bits
// (Rac, "does not fit in 32 bits") or their count of decimal digits
// (NagyRac, "has more than 20000 digits"). The calculator's outcomes of a
// limit come in these two kinds.
enum class SzamHatar : unsigned char { Bitek, Jegyek };

// SzamJellemzo<Sz>: what the calculator needs to know of a number type it
// computes with, Rac (32 bits) or NagyRac (-u), so that the evaluator, the
// step lines and the messages ask here instead of testing which type it is.
//
// Representation note:
//   One specialization per number type, each with these members:
//   - its limit: kHatar, and the texts of its messages (kSzamTul for a
//     literal past it, kEredmenyTul for a result past it), made from the
//     figures the limit has; kTizedesHatar, the most digits after a
//     literal's point;
//   - Arg, how an operand is passed;
//   - its literals: kJegyTarolas, the significant digits of a literal the
//     lexer keeps for it (Bonto.h); Fer, whether a literal's digits give a
//     value; Egesz, the integer of its digits; TizHatvany, the power of ten
//     a decimal literal's digits are divided by. The literal `s` is the
//     lexer's token (Szo.h): its accumulator `szamjegyek`, its kept digits
//     `jegyek`, their count `jegyDb` and its `tizedesek`;
//   - its operations: EgeszKitevo, the integer value of a power's exponent
//     or an approx bound as it stands; Hatvany, a power with such an
//     exponent; Korlatozott, approx's value. The last two report a failure
//     in the type's own result (RacEredmeny, NagyRacEredmeny), as its
//     arithmetic's named forms do, so that a failing line throws nothing;
//   - the stops (Megallas.h): kMegallithato, whether its operations look for
//     a stop and throw it, so that the evaluator looks before each operation,
//     takes a stop thrown from anywhere in a line and, since making a number
//     may then be stopped and hold memory, makes no literal after the line's
//     first failure; Telepit and
//     SorKezdete, the accounting of its memory (SzamMemoria.h), made ready
//     when an evaluator is made and started afresh with each line.
template <class Sz>
struct SzamJellemzo;

namespace szam_jellemzo_belso {

// 10^k for the digits after a literal's '.'; k is at most 18.
constexpr std::int64_t tizHatvany(std::uint64_t k) noexcept
{
    std::int64_t t = 1;
    for (std::uint64_t i = 0; i < k; ++i) {
        t *= 10;
    }
    return t;
}

}  // namespace szam_jellemzo_belso

template <>
struct SzamJellemzo<Rac> {
    static constexpr SzamHatar kHatar = SzamHatar::Bitek;
    static constexpr unsigned kBitek = std::numeric_limits<std::int32_t>::digits + 1;
    // 10^9 is the largest power of ten with a 32-bit form.
    static constexpr std::uint64_t kTizedesHatar = std::numeric_limits<std::int32_t>::digits10;
    static constexpr auto kSzamTul = felirat("number does not fit in ", kBitek, " bits");
    static constexpr auto kEredmenyTul = felirat("result does not fit in ", kBitek, " bits");
    // Rac's alone: a literal with more than kTizedesHatar digits after its point.
    static constexpr auto kTizedesTul =
        felirat("more than ", kTizedesHatar, " decimals do not fit in ", kBitek, " bits");

    using Arg = Rac;  // two words: by value

    // None: a literal's value comes from the lexer's accumulator.
    static constexpr std::size_t kJegyTarolas = 0;

    // Its power of ten and then its digits have 32-bit values.
    template <class L>
    static constexpr bool Fer(const L& s, bool negativ) noexcept
    {
        return s.szamjegyek.Int32(negativ) && s.tizedesek <= kTizedesHatar;
    }

    template <class L>
    static constexpr Rac Egesz(const L& s, bool negativ) noexcept
    {
        return Rac(*s.szamjegyek.Int32(negativ));
    }

    static constexpr Rac TizHatvany(std::uint64_t k) noexcept
    {
        return Rac(static_cast<std::int32_t>(szam_jellemzo_belso::tizHatvany(k)));
    }

    // The quotient of the stored parts when the denominator divides the
    // numerator (-2^31/-1 is 2^31), and nothing otherwise.
    static constexpr std::optional<std::int64_t> EgeszKitevo(Rac b) noexcept
    {
        const std::int64_t n = b.Szamlalo();
        const std::int64_t d = b.Nevezo();
        if (n % d != 0) {
            return std::nullopt;
        }
        return n / d;
    }

    // hatvany(a, k). The one k with no 32-bit form, 2147483648 (from
    // -2147483648/-1), is the left-to-right product of 2147483647 factors and
    // one more: it fits when the base is a form of 1 or -1, or a zero over 1
    // or -1, and fails as that product does otherwise.
    static RacEredmeny<Rac> Hatvany(const Rac& a, std::int64_t k) noexcept
    {
        constexpr std::int32_t kLegnagyobb = std::numeric_limits<std::int32_t>::max();
        if (k > kLegnagyobb) {
            const RacEredmeny<Rac> p = hatvany(a, kLegnagyobb, std::nothrow);
            return p ? p->Szorzat(a) : p;
        }
        return hatvany(a, static_cast<std::int32_t>(k), std::nothrow);
    }

    // x.Korlatozott(k) for a bound k >= 1; one above 2147483647 acts as
    // 2147483647, since no value has a larger denominator.
    static RacEredmeny<Rac> Korlatozott(const Rac& x, std::int64_t k) noexcept
    {
        constexpr std::int64_t kLegnagyobb = std::numeric_limits<std::int32_t>::max();
        return x.Korlatozott(static_cast<std::int32_t>(std::min(k, kLegnagyobb)), std::nothrow);
    }

    // A line looks for a stop at its end only; Rac holds no memory of its own.
    static constexpr bool kMegallithato = false;
    static void Telepit() noexcept {}
    static void SorKezdete() noexcept {}
};

template <>
struct SzamJellemzo<NagyRac> {
    static constexpr SzamHatar kHatar = SzamHatar::Jegyek;
    // A decimal literal is n/10^k as written, and 10^k has k + 1 digits.
    static constexpr std::uint64_t kTizedesHatar = NagyRac::kJegyHatar - 1;
    static constexpr auto kSzamTul = felirat("number has more than ", NagyRac::kJegyHatar, " digits");
    static constexpr auto kEredmenyTul = felirat("result has more than ", NagyRac::kJegyHatar, " digits");

    using Arg = const NagyRac&;

    // One past the cap, which then shows a literal past it.
    static constexpr std::size_t kJegyTarolas = NagyRac::kJegyHatar + 1;

    // Its digits and its power of ten have at most kJegyHatar digits each.
    template <class L>
    static constexpr bool Fer(const L& s, bool) noexcept
    {
        return s.jegyDb <= NagyRac::kJegyHatar && s.tizedesek <= kTizedesHatar;
    }

    // Up to 18 digits, and 10^18, are read in a machine word.
    static constexpr std::size_t kSzoJegyek = 18;

    // Inlined into the evaluator's literals: out of line it costs 3.6% more
    // instructions per typical line under -u with g++.
    template <class L>
    [[gnu::always_inline]] static NagyRac Egesz(const L& s, bool negativ)
    {
        if (s.jegyek.size() <= kSzoJegyek) {
            std::int64_t n = 0;
            std::from_chars(s.jegyek.data(), s.jegyek.data() + s.jegyek.size(), n);
            return NagyRac(negativ ? -n : n);
        }
        NagyEgesz n(std::string(s.jegyek));
        NagyRac r(negativ ? NagyEgesz(-n) : std::move(n));
        megallas::Ellenoriz();  // digits held at every nesting level count towards the budget
        return r;
    }

    static NagyRac TizHatvany(std::uint64_t k)
    {
        if (k <= kSzoJegyek) {
            return NagyRac(szam_jellemzo_belso::tizHatvany(k));
        }
        return NagyRac(boost::multiprecision::pow(NagyEgesz(10), static_cast<unsigned>(k)));
    }

    static std::optional<NagyEgesz> EgeszKitevo(const NagyRac& b)
    {
        const NagyRac::Reszek p(b);
        NagyEgesz q;
        NagyEgesz r;
        boost::multiprecision::divide_qr(p.Szamlalo(), p.Nevezo(), q, r);
        if (!r.is_zero()) {
            return std::nullopt;
        }
        return q;
    }

    static NagyRacEredmeny Hatvany(const NagyRac& a, const NagyEgesz& k) { return hatvany(a, k, std::nothrow); }

    static NagyRacEredmeny Korlatozott(const NagyRac& x, const NagyEgesz& k) { return x.Korlatozott(k, std::nothrow); }

    // Its long operations look for a stop and throw it; a line's numbers
    // count against its memory budget.
    static constexpr bool kMegallithato = true;
    static void Telepit() { szammemoria::Telepit(); }
    static void SorKezdete() noexcept { szammemoria::SorKezdete(); }
};

#endif
