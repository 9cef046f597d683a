#ifndef RACSZAMOLO_SZAM_JELLEMZO_H
#define RACSZAMOLO_SZAM_JELLEMZO_H

#include "Felirat.h"
#include "Megallas.h"
#include "NagyRac.h"
#include "Rac.h"
#include "RacBelso.h"
#include "SzamMemoria.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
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
//     `jegyek`, their count `jegyDb` and its `tizedesek`. A repeating
//     decimal is (I - J) / (10^a (10^b - 1)): SzakaszFer, whether its
//     denominator has a value, SzakaszSzamlalo, I - J with its sign, if it
//     has one, and SzakaszNevezo. A mixed number is one value w d + n over
//     d: Tag, a part as read (Tagbol a literal, Kis a small integer), and
//     Vegyes its value from the whole part w as made, if the numerator and
//     denominator have one (throwing Kivetel for d = 0);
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
    using Eredmeny = RacEredmeny<Rac>;  // what a reporting operation gives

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

    template <class L>
    static constexpr bool SzakaszFer(const L& s) noexcept
    {
        return s.tizedesek <= kTizedesHatar;
    }

    // I - J is J (10^b - 1) + R, R the digits inside; with b at most 9 and J
    // at most 2^31 it is exact in 64 bits.
    template <class L>
    static std::optional<Rac> SzakaszSzamlalo(const L& s, bool negativ) noexcept
    {
        const std::optional<std::uint64_t> j = nagysag(s.elotte);
        const std::optional<std::uint64_t> r = nagysag(s.szakasz);
        if (!j || !r) {
            return std::nullopt;
        }
        const auto t = static_cast<std::uint64_t>(szam_jellemzo_belso::tizHatvany(s.ismetlodo));
        return int32Ertek(negativ, *j * (t - 1) + *r);
    }

    template <class L>
    static Rac SzakaszNevezo(const L& s) noexcept
    {
        return Rac(static_cast<std::int32_t>(szam_jellemzo_belso::tizHatvany(s.tizedesek - s.ismetlodo) *
                                             (szam_jellemzo_belso::tizHatvany(s.ismetlodo) - 1)));
    }

    using Tag = rac_belso::Szamjegyek;

    template <class L>
    static Tag Tagbol(const L& s) noexcept
    {
        return s.szamjegyek;
    }

    static Tag Kis(unsigned v) noexcept
    {
        Tag t;
        if (v >= 10) {
            t.Hozzaad(v / 10);
        }
        t.Hozzaad(v % 10);
        return t;
    }

    // |w| d + n is at most 2^31 2^31 + 2^31 where both parts have a value.
    static std::optional<RacEredmeny<Rac>> Vegyes(bool negativ, const Rac& egesz, const Tag& n, const Tag& d)
    {
        const std::optional<std::uint64_t> sn = nagysag(n);
        const std::optional<std::uint64_t> sd = nagysag(d);
        if (!sn || !sd || !d.Int32(false)) {
            return std::nullopt;
        }
        const std::int64_t w = egesz.Szamlalo();
        const auto sw = static_cast<std::uint64_t>(w < 0 ? -w : w);
        const std::optional<Rac> p = int32Ertek(negativ, sw * *sd + *sn);
        if (!p) {
            return std::nullopt;
        }
        return Rac::Reszekbol(p->Szamlalo(), *d.Int32(false));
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

    // The magnitude of an accumulator, if it is at most 2^31.
    static std::optional<std::uint64_t> nagysag(const rac_belso::Szamjegyek& t) noexcept
    {
        const std::optional<std::int32_t> v = t.Int32(true);
        if (!v) {
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(-static_cast<std::int64_t>(*v));
    }

    // The magnitude m with the sign, if it has a 32-bit form.
    static std::optional<Rac> int32Ertek(bool negativ, std::uint64_t m) noexcept
    {
        constexpr std::uint64_t kHatarMag = std::uint64_t{1} << 31;
        if (m > (negativ ? kHatarMag : kHatarMag - 1)) {
            return std::nullopt;
        }
        const auto v = static_cast<std::int64_t>(m);
        return Rac(static_cast<std::int32_t>(negativ ? -v : v));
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
    using Eredmeny = NagyRacEredmeny;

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
        // The lexer's 32-bit reading of the digits, where they have one,
        // spares reading them again.
        if (const std::optional<std::int32_t> k = s.szamjegyek.Int32(negativ)) {
            return NagyRac(std::int64_t{*k});
        }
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

    // Its denominator has a + b digits.
    template <class L>
    static constexpr bool SzakaszFer(const L& s) noexcept
    {
        return s.tizedesek <= NagyRac::kJegyHatar;
    }

    // I - J is at least 0.9 I, so digits the lexer did not keep are too many.
    template <class L>
    static std::optional<NagyRac> SzakaszSzamlalo(const L& s, bool negativ)
    {
        if (s.jegyDb > NagyRac::kJegyHatar + 1) {
            return std::nullopt;
        }
        const NagyEgesz i = egeszJegyekbol(s.jegyek);
        const NagyEgesz j =
            s.jegyDb > s.ismetlodo
                ? egeszJegyekbol(s.jegyek.substr(0, s.jegyek.size() - static_cast<std::size_t>(s.ismetlodo)))
                : NagyEgesz();
        NagyEgesz p = i - j;
        if (NagyRac::TulHosszuE(p)) {
            return std::nullopt;
        }
        return NagyRac(negativ ? NagyEgesz(-p) : std::move(p));
    }

    template <class L>
    static NagyRac SzakaszNevezo(const L& s)
    {
        const auto a = static_cast<unsigned>(s.tizedesek - s.ismetlodo);
        const auto b = static_cast<unsigned>(s.ismetlodo);
        NagyEgesz t = boost::multiprecision::pow(NagyEgesz(10), b);
        t -= 1;
        return NagyRac(NagyEgesz(t * boost::multiprecision::pow(NagyEgesz(10), a)));
    }

    // Its significant digits, all of them unless there are more than the
    // lexer keeps, and their count.
    struct Tag {
        std::string jegyek;
        std::uint64_t db;
    };

    template <class L>
    static Tag Tagbol(const L& s)
    {
        return Tag{std::string(s.jegyek), s.jegyDb};
    }

    static Tag Kis(unsigned v)
    {
        std::string t = v == 0 ? std::string() : std::to_string(v);
        const std::uint64_t db = t.size();
        return Tag{std::move(t), db};
    }

    static std::optional<NagyRacEredmeny> Vegyes(bool negativ, const NagyRac& egesz, const Tag& n, const Tag& d)
    {
        if (n.db > NagyRac::kJegyHatar || d.db > NagyRac::kJegyHatar) {
            return std::nullopt;
        }
        const NagyEgesz sn = egeszJegyekbol(n.jegyek);
        NagyEgesz sd = egeszJegyekbol(d.jegyek);
        NagyEgesz p = NagyRac::Reszek(egesz).Szamlalo();
        if (p < 0) {
            p = -p;
        }
        p = p * sd + sn;
        if (NagyRac::TulHosszuE(p)) {
            return std::nullopt;
        }
        return NagyRac::Reszekbol(negativ ? NagyEgesz(-p) : std::move(p), std::move(sd));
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

    // The integer of significant digits; none is 0.
    static NagyEgesz egeszJegyekbol(std::string_view jegyek)
    {
        return jegyek.empty() ? NagyEgesz() : NagyEgesz(std::string(jegyek));
    }

    // Its long operations look for a stop and throw it; a line's numbers
    // count against its memory budget.
    static constexpr bool kMegallithato = true;
    static void Telepit() { szammemoria::Telepit(); }
    static void SorKezdete() noexcept { szammemoria::SorKezdete(); }
};

#endif
