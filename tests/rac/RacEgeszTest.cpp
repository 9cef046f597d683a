// Rac among plain integers: construction from every integer type, what does
// not compile, mixed arithmetic and comparison, hatvany, Egyszerusitett,
// abszolut, the increments and the truth test.

#include "TesztSegito.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using namespace teszt;
using std::int32_t;
using std::int64_t;
using std::uint64_t;

// Every standard integer type; the fixed-width ones are aliases of these.
template <class... T>
struct Tipusok {};
using EgeszTipusok = Tipusok<signed char, short, int, long, long long, unsigned char, unsigned short,
                             unsigned, unsigned long, unsigned long long>;

// The types that Rac takes implicitly, every value of them having a 32-bit
// signed form, and those it takes only explicitly. long is narrow where it
// has 32 bits (i386, 32-bit ARM, Windows, WebAssembly), wide where it has 64.
constexpr bool kSzukLong = sizeof(long) * CHAR_BIT == 32;
// The lists below have two cases, and a long of some other width would be filed as wide without a
// word; the build stops here instead.
static_assert(kSzukLong || sizeof(long) * CHAR_BIT == 64, "long has 32 or 64 bits");
using SzukTipusok =
    std::conditional_t<kSzukLong, Tipusok<signed char, short, int, long, unsigned char, unsigned short>,
                       Tipusok<signed char, short, int, unsigned char, unsigned short>>;
using SzelesTipusok =
    std::conditional_t<kSzukLong, Tipusok<unsigned, unsigned long, long long, unsigned long long>,
                       Tipusok<unsigned, long, unsigned long, long long, unsigned long long>>;
using TiltottTipusok = Tipusok<bool, char, wchar_t, char16_t, char32_t, float, double, long double>;

// Used in trace messages. The last else takes whatever is left, so the answer holds only for the
// types of EgeszTipusok: a type added there needs a branch of its own, or it is reported as
// "unsigned long long".
template <class T>
std::string tipusNev()
{
    if constexpr (std::is_same_v<T, signed char>) return "signed char";
    else if constexpr (std::is_same_v<T, short>) return "short";
    else if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, long>) return "long";
    else if constexpr (std::is_same_v<T, long long>) return "long long";
    else if constexpr (std::is_same_v<T, unsigned char>) return "unsigned char";
    else if constexpr (std::is_same_v<T, unsigned short>) return "unsigned short";
    else if constexpr (std::is_same_v<T, unsigned>) return "unsigned";
    else if constexpr (std::is_same_v<T, unsigned long>) return "unsigned long";
    else return "unsigned long long";
}

// The outcome of a computation: the parts it leaves, the Kivetel it throws.
struct Kimenet {
    // kimenet fills exactly one of the two; valtoztat fills both when f throws, since the changed
    // object still has parts to look at.
    std::optional<Par> ertek;
    std::optional<Rac::Kivetel> hiba;
    // Compares the stored parts, not the value, so 1/2 and 2/4 differ. An empty optional differs
    // from a filled one, so a throw does not match a result.
    bool operator==(const Kimenet& k) const { return ertek == k.ertek && hiba == k.hiba; }
};

// googletest prints a failed comparison through this. Both fields may appear: a += that overflowed
// reads "2147483647/1 Tulcsordulas".
std::ostream& operator<<(std::ostream& ki, const Kimenet& k)
{
    if (k.ertek) {
        ki << k.ertek->first << '/' << k.ertek->second;
    }
    if (k.hiba) {
        // Whatever is not NullaNevezo is shown as Tulcsordulas.
        ki << (*k.hiba == Rac::NullaNevezo ? " NullaNevezo" : " Tulcsordulas");
    }
    return ki;
}

// What f, returning a Rac, gives.
template <class F>
Kimenet kimenet(F f)
{
    // f is called inside the try, which is why callers pass a lambda rather than a finished Rac.
    // Another kind of exception is not caught here and fails the test.
    try {
        return {reszek(f()), std::nullopt};
    } catch (Rac::Kivetel k) {
        return {std::nullopt, k};
    }
}

// What f does to a copy of r: the parts it leaves there, and its throw.
template <class F>
Kimenet valtoztat(Rac r, F f)
{
    // r came by value, so f changes this function's own copy and the caller can compare several
    // operations from the same start.
    try {
        f(r);
    } catch (Rac::Kivetel k) {
        // The parts are read after the throw, so an operator that had already written one of them
        // before failing would show here.
        return {reszek(r), k};
    }
    return {reszek(r), std::nullopt};
}

// The parts as stored, neither reduced nor with the sign moved: Rac(3, -6) gives "3/-6".
std::string nev(const Rac& r)
{
    return std::to_string(r.Szamlalo()) + "/" + std::to_string(r.Nevezo());
}

// ---------------------------------------------------------------- compile time

// Whether Rac takes T alone, implicitly or at all, and as either part of two.
template <class T, class... U>
constexpr bool mindKonstrualhato(Tipusok<U...>)
{
    return (... && (std::is_constructible_v<Rac, T, U> && std::is_constructible_v<Rac, U, T>));
}
// Stronger than the negation of mindKonstrualhato, which would hold as soon as a single pairing
// failed: here both orders must be refused for each U.
template <class T, class... U>
constexpr bool egyikSemKonstrualhato(Tipusok<U...>)
{
    return (... && (!std::is_constructible_v<Rac, T, U> && !std::is_constructible_v<Rac, U, T>));
}

// The Tipusok argument is an empty tag that lets T... be deduced. Convertible means the
// constructor is not explicit, and nothrow fits a type whose values all have a 32-bit form.
template <class... T>
constexpr bool implicitek(Tipusok<T...>)
{
    return (... && (std::is_convertible_v<T, Rac> && std::is_nothrow_constructible_v<Rac, T> &&
                    mindKonstrualhato<T>(EgeszTipusok{})));
}
// Constructible yet not convertible is how an explicit constructor shows itself. Nothrow is not
// asked for, since a value past 32 bits throws Tulcsordulas.
template <class... T>
constexpr bool explicitek(Tipusok<T...>)
{
    return (... && (std::is_constructible_v<Rac, T> && !std::is_convertible_v<T, Rac> &&
                    mindKonstrualhato<T>(EgeszTipusok{})));
}
template <class... T>
constexpr bool tiltottak(Tipusok<T...>)
{
    // The pairs are tried against the integer types and against the forbidden types themselves, so
    // Rac(true, 'a') is ruled out as well as Rac(1, 2.0).
    return (... && (!std::is_constructible_v<Rac, T> && !std::is_convertible_v<T, Rac> &&
                    egyikSemKonstrualhato<T>(EgeszTipusok{}) && egyikSemKonstrualhato<T>(TiltottTipusok{})));
}

static_assert(implicitek(SzukTipusok{}));
static_assert(explicitek(SzelesTipusok{}));
// The language would turn bool, char and double into an int argument by itself, so a plain int
// constructor without further conditions would fail this.
static_assert(tiltottak(TiltottTipusok{}));

// Whether `A op B` compiles, for each operator, in both orders.
#define RAC_MUVELET_VIZSGALO(nev, jel)                                                                 \
    template <class A, class B, class = void>                                                          \
    struct nev : std::false_type {};                                                                   \
    template <class A, class B>                                                                        \
    struct nev<A, B, std::void_t<decltype(std::declval<A>() jel std::declval<B>())>> : std::true_type {}; \
    template <class T>                                                                                 \
    constexpr bool nev##Mindket = nev<Rac, T>::value && nev<T, Rac>::value;                            \
    template <class T>                                                                                 \
    constexpr bool nev##Egyik = nev<Rac, T>::value || nev<T, Rac>::value;

// Each use defines three names: the trait itself, Mindket (both orders compile) and Egyik (at
// least one does). When the expression is ill-formed, the partial specialization drops out and
// false_type is left. The check looks at the chosen overload's declaration, so an overload whose
// body would stop the compile still counts as true.
RAC_MUVELET_VIZSGALO(osszeadhato, +)
RAC_MUVELET_VIZSGALO(kivonhato, -)
RAC_MUVELET_VIZSGALO(szorozhato, *)
RAC_MUVELET_VIZSGALO(oszthato, /)
RAC_MUVELET_VIZSGALO(egyenlo, ==)
RAC_MUVELET_VIZSGALO(nemEgyenlo, !=)
RAC_MUVELET_VIZSGALO(kisebb, <)
RAC_MUVELET_VIZSGALO(kisebbEgyenlo, <=)
RAC_MUVELET_VIZSGALO(nagyobb, >)
RAC_MUVELET_VIZSGALO(nagyobbEgyenlo, >=)
#undef RAC_MUVELET_VIZSGALO

#define RAC_OSSZETETT_VIZSGALO(nev, jel)                                                              \
    template <class B, class = void>                                                                  \
    struct nev : std::false_type {};                                                                  \
    template <class B>                                                                                \
    struct nev<B, std::void_t<decltype(std::declval<Rac&>() jel std::declval<B>())>> : std::true_type {};

RAC_OSSZETETT_VIZSGALO(hozzaadhato, +=)
RAC_OSSZETETT_VIZSGALO(levonhato, -=)
RAC_OSSZETETT_VIZSGALO(szorozhatoBele, *=)
RAC_OSSZETETT_VIZSGALO(oszthatoBele, /=)
#undef RAC_OSSZETETT_VIZSGALO

template <class... T>
constexpr bool vegyesen(Tipusok<T...>)
{
    // The binary operators are asked for in both orders, the compound ones with the Rac on the
    // left, the side that is assigned to.
    return (... && (osszeadhatoMindket<T> && kivonhatoMindket<T> && szorozhatoMindket<T> &&
                    oszthatoMindket<T> && egyenloMindket<T> && nemEgyenloMindket<T> && kisebbMindket<T> &&
                    kisebbEgyenloMindket<T> && nagyobbMindket<T> && nagyobbEgyenloMindket<T> &&
                    hozzaadhato<T>::value && levonhato<T>::value && szorozhatoBele<T>::value &&
                    oszthatoBele<T>::value));
}
template <class... T>
constexpr bool vegyesenSem(Tipusok<T...>)
{
    // Built on Egyik, not Mindket: a form that compiled in one order alone must already break
    // this.
    return (... && !(osszeadhatoEgyik<T> || kivonhatoEgyik<T> || szorozhatoEgyik<T> || oszthatoEgyik<T> ||
                     egyenloEgyik<T> || nemEgyenloEgyik<T> || kisebbEgyik<T> || kisebbEgyenloEgyik<T> ||
                     nagyobbEgyik<T> || nagyobbEgyenloEgyik<T> || hozzaadhato<T>::value ||
                     levonhato<T>::value || szorozhatoBele<T>::value || oszthatoBele<T>::value));
}

static_assert(vegyesen(SzukTipusok{}));
static_assert(vegyesen(Tipusok<Rac>{}));
// r + 5LL, r < 1.5 and the like: a wider integer is never narrowed
// implicitly, nor a floating-point number converted. Each such form resolves
// to an overload whose body stops the compile with one error that says what
// to write instead (the rac_hibauzenet tests compile them and read it); bool
// and the character types match no form at all.
static_assert(vegyesen(SzelesTipusok{}) && vegyesen(Tipusok<float, double, long double>{}));
// vegyesen cannot tell a working overload from one that refuses in its body, as both are
// well-formed from outside. This trait separates them: int and Rac must work, while the wide and
// floating-point types must land on the refusing overloads.
static_assert(rac_tipus::elutasitott<long long> && rac_tipus::elutasitott<unsigned> &&
              rac_tipus::elutasitott<double> && !rac_tipus::elutasitott<int> && !rac_tipus::elutasitott<Rac>);
static_assert(vegyesenSem(Tipusok<bool, char, wchar_t, char16_t, char32_t>{}));
// The way to use a wide integer: made a Rac explicitly first, it takes part like any other.
static_assert(osszeadhato<Rac, decltype(Rac(5LL))>::value);

// The constexpr members.
static_assert(Rac(3) == 3);
static_assert(3 == Rac(3) && Rac(3) != 4 && 4 != Rac(3));
static_assert(Rac(-2) < -1 && -3 < Rac(-2) && Rac(2) <= 2 && 2 >= Rac(2) && Rac(3) > 2 && 3 > Rac(2));
static_assert(Rac() == 0 && Rac().Szamlalo() == 0 && Rac().Nevezo() == 1);
// The sign stays on the numerator and the denominator is 1.
static_assert(Rac(short{-7}).Szamlalo() == -7 && Rac(short{-7}).Nevezo() == 1);
static_assert(Rac(std::int64_t{-2147483648}).Szamlalo() == kMin);
// The subtraction gives 2147483647 as an unsigned: a wide type is accepted when the value itself
// fits, here exactly at the upper limit.
static_assert(Rac(4294967295u - 2147483648u) == kMax);
static_assert(!Rac() && static_cast<bool>(Rac(-1)));
// Constructible but not convertible means the conversion to bool is explicit: a Rac works in a
// condition but does not slip into integer arithmetic as 0 or 1.
static_assert(!std::is_convertible_v<Rac, bool> && std::is_constructible_v<bool, Rac>);

// ---------------------------------------------------------------- construction

// Values of T at and past the 32-bit limits, and T's own limits.
template <class T>
std::vector<T> hatarErtekek()
{
    using L = std::numeric_limits<T>;
    // Kept in 64 bits so that one list serves every T; those that T cannot hold are left out
    // below.
    const std::vector<int64_t> jeloltek = {0,
                                           1,
                                           -1,
                                           127,
                                           -128,
                                           kMax,
                                           kMin,
                                           int64_t{kMax} + 1,
                                           int64_t{kMin} - 1,
                                           int64_t{1} << 32,
                                           int64_t{1} << 40,
                                           -(int64_t{1} << 40)};
    // A value may occur twice, as 0 does for an unsigned T whose minimum it is; that only repeats
    // a check.
    std::vector<T> v = {L::min(), L::max(), static_cast<T>(L::max() - 1)};
    // For an unsigned T this would be 1, which the candidates already supply.
    if constexpr (std::is_signed_v<T>) {
        v.push_back(static_cast<T>(L::min() + 1));
    }
    for (const int64_t j : jeloltek) {
        // Negative and non-negative candidates are compared apart. A negative one needs a signed T
        // whose minimum reaches it; the others are compared as uint64_t, because the maximum of
        // unsigned long long would become -1 in int64_t. So 2^31 is kept for unsigned and left out
        // for int.
        const bool fer = j < 0 ? std::is_signed_v<T> && j >= static_cast<int64_t>(L::min())
                               : static_cast<uint64_t>(j) <= static_cast<uint64_t>(L::max());
        if (fer) {
            v.push_back(static_cast<T>(j));
        }
    }
    return v;
}

// n's 32-bit form, if it has one.
template <class T>
std::optional<int32_t> int32Ertek(T n)
{
    // No single built-in type holds both the negative values and the top of unsigned long long, so
    // each signedness is compared in its own widest type. 2147483648u is over kMax and gives
    // nullopt instead of wrapping to kMin.
    if constexpr (std::is_signed_v<T>) {
        const auto w = static_cast<long long>(n);
        if (w < kMin || w > kMax) {
            return std::nullopt;
        }
    } else if (static_cast<unsigned long long>(n) > static_cast<unsigned long long>(kMax)) {
        return std::nullopt;
    }
    // Past the checks the value is within int32_t, so the cast keeps it exactly.
    return static_cast<int32_t>(n);
}

template <class T>
std::string ertekNev(T n)
{
    // Widened within its own signedness: the largest unsigned long long reads
    // 18446744073709551615, not -1.
    if constexpr (std::is_signed_v<T>) {
        return std::to_string(static_cast<long long>(n));
    } else {
        return std::to_string(static_cast<unsigned long long>(n));
    }
}

// Rac(p, q) for p of type P and q of type Q, at every pair of limits: a zero q
// throws NullaNevezo before anything else, then a part with no 32-bit form
// throws Tulcsordulas, and otherwise both are stored as they are.
template <class P, class Q>
void parokEllenoriz()
{
    for (const P p : hatarErtekek<P>()) {
        for (const Q q : hatarErtekek<Q>()) {
            SCOPED_TRACE("Rac(" + tipusNev<P>() + " " + ertekNev(p) + ", " + tipusNev<Q>() + " " + ertekNev(q) +
                         ")");
            // Starts with both fields empty; the branches below fill exactly one, as kimenet does.
            Kimenet vart;
            if (q == 0) {
                vart.hiba = Rac::NullaNevezo;
            } else if (!int32Ertek(p) || !int32Ertek(q)) {
                vart.hiba = Rac::Tulcsordulas;
            } else {
                vart.ertek = Par(*int32Ertek(p), *int32Ertek(q));
            }
            EXPECT_EQ(kimenet([&] { return Rac(p, q); }), vart);
        }
    }
}

// P cannot be deduced and is named by the caller, while Q... comes from the tag. The comma fold
// runs one parokEllenoriz for each Q, so the 10 integer types make 100 type pairs in the whole
// test.
template <class P, class... Q>
void parokMindenMasodikkal(Tipusok<Q...>)
{
    (parokEllenoriz<P, Q>(), ...);
}

template <class... T>
void egyesekEsParok(Tipusok<T...>)
{
    (
        [] {
            // This body is a lambda called on the spot, once for each T of the comma fold; the
            // lambda gives the expansion a place for statements and loops.
            for (const T n : hatarErtekek<T>()) {
                SCOPED_TRACE("Rac(" + tipusNev<T>() + " " + ertekNev(n) + ")");
                const std::optional<int32_t> ertek = int32Ertek(n);
                Kimenet vart;
                if (ertek) {
                    // A lone integer gets the denominator 1.
                    vart.ertek = Par(*ertek, 1);
                } else {
                    vart.hiba = Rac::Tulcsordulas;
                }
                EXPECT_EQ(kimenet([&] { return Rac(n); }), vart);
            }
            // T is now the numerator's type, with each integer type in turn as the denominator's.
            parokMindenMasodikkal<T>(EgeszTipusok{});
        }(),
        ...);
}

TEST(RacEgeszbol, EveryIntegerTypeAtAndPastTheLimits)
{
    egyesekEsParok(EgeszTipusok{});
}

TEST(RacEgeszbol, NamedCases)
{
    EXPECT_EQ(reszek(Rac(std::int64_t{-2147483648})), Par(kMin, 1));
    // One past kMax: refused, not wrapped round to kMin.
    EXPECT_EQ(dobott([] { return Rac(2147483648u); }), Rac::Tulcsordulas);
    // Three cases with 2^40: too large a numerator; the same with a zero denominator, where the
    // zero is reported although the numerator does not fit either; and too large a denominator,
    // which a zero numerator does not excuse.
    EXPECT_EQ(dobott([] { return Rac(1LL << 40, 3); }), Rac::Tulcsordulas);
    EXPECT_EQ(dobott([] { return Rac(1LL << 40, 0); }), Rac::NullaNevezo);
    EXPECT_EQ(dobott([] { return Rac(0u, 1ULL << 40); }), Rac::Tulcsordulas);
    // Rac(int, int) as it always was: stored as given, only a zero refused.
    EXPECT_EQ(reszek(Rac(kMin, kMin)), Par(kMin, kMin));
    // Neither reduced to 1/-2 nor given a positive denominator: construction leaves the form
    // alone, and Egyszerusitett is the call that changes it.
    EXPECT_EQ(reszek(Rac(3, -6)), Par(3, -6));
    EXPECT_EQ(dobott([] { return Rac(5, 0); }), Rac::NullaNevezo);
    // Mixed widths store the same parts as two ints.
    EXPECT_EQ(reszek(Rac(short{3}, 6ULL)), Par(3, 6));
    EXPECT_EQ(reszek(Rac(-5L, static_cast<unsigned char>(10))), Par(-5, 10));
}

// The by-value parameter makes the call itself do the implicit conversion; with an explicit
// constructor atad(-7) would not compile.
Rac atad(Rac r)
{
    return r;
}

TEST(RacEgeszbol, ConvertsImplicitlyWhereEveryValueFits)
{
    const Rac r = 5;
    EXPECT_EQ(reszek(r), Par(5, 1));
    EXPECT_EQ(reszek(atad(-7)), Par(-7, 1));
    // Through a signed 16-bit step 65535 would turn into -1.
    EXPECT_EQ(reszek(atad(static_cast<unsigned short>(65535))), Par(65535, 1));
    Rac s(1, 2);
    // Assignment replaces both parts: 1/2 becomes 3/1, not 3/2.
    s = 3;
    EXPECT_EQ(reszek(s), Par(3, 1));
}

// ---------------------------------------------------------------- mixed operations

// Every mixed form against the same expression with Rac(n).
template <class T>
void vegyesEllenoriz(const Rac r, const T n)
{
    SCOPED_TRACE(nev(r) + " with " + tipusNev<T>() + " " + ertekNev(n));
    // The yardstick: converted explicitly, so the right-hand expressions below use the operators
    // between two Racs.
    const Rac m(n);
    // Comparing outcomes rather than values makes the throws part of the check: where r + m
    // overflows, r + n must throw the same Kivetel, and where both succeed the parts must match,
    // not just the value.
    EXPECT_EQ(kimenet([&] { return r + n; }), kimenet([&] { return r + m; }));
    EXPECT_EQ(kimenet([&] { return n + r; }), kimenet([&] { return m + r; }));
    EXPECT_EQ(kimenet([&] { return r - n; }), kimenet([&] { return r - m; }));
    EXPECT_EQ(kimenet([&] { return n - r; }), kimenet([&] { return m - r; }));
    EXPECT_EQ(kimenet([&] { return r * n; }), kimenet([&] { return r * m; }));
    EXPECT_EQ(kimenet([&] { return n * r; }), kimenet([&] { return m * r; }));
    EXPECT_EQ(kimenet([&] { return r / n; }), kimenet([&] { return r / m; }));
    EXPECT_EQ(kimenet([&] { return n / r; }), kimenet([&] { return m / r; }));
    // Each call starts from a fresh copy of r, and after a throw the parts left behind are
    // compared too.
    EXPECT_EQ(valtoztat(r, [&](Rac& c) { c += n; }), valtoztat(r, [&](Rac& c) { c += m; }));
    EXPECT_EQ(valtoztat(r, [&](Rac& c) { c -= n; }), valtoztat(r, [&](Rac& c) { c -= m; }));
    EXPECT_EQ(valtoztat(r, [&](Rac& c) { c *= n; }), valtoztat(r, [&](Rac& c) { c *= m; }));
    EXPECT_EQ(valtoztat(r, [&](Rac& c) { c /= n; }), valtoztat(r, [&](Rac& c) { c /= m; }));
    // The comparisons are not wrapped in kimenet, so one that threw would fail the test, even at
    // the limits.
    EXPECT_EQ(r == n, r == m);
    EXPECT_EQ(n == r, m == r);
    EXPECT_EQ(r != n, r != m);
    EXPECT_EQ(n != r, m != r);
    EXPECT_EQ(r < n, r < m);
    EXPECT_EQ(n < r, m < r);
    EXPECT_EQ(r <= n, r <= m);
    EXPECT_EQ(n <= r, m <= r);
    EXPECT_EQ(r > n, r > m);
    EXPECT_EQ(n > r, m > r);
    EXPECT_EQ(r >= n, r >= m);
    EXPECT_EQ(n >= r, m >= r);
}

// Zeros with different denominators, kMin in either part, and negative denominators, which are
// stored as given. The list is built before main, where an exception would end the program, so no
// denominator here may be zero.
const std::vector<Rac> kSzelsoRacok = {Rac(kMin, 1),  Rac(kMax, 1),  Rac(kMin, -1), Rac(1, kMin),
                                       Rac(-1, kMax), Rac(0, 5),     Rac(0, kMin),  Rac(kMax, kMin),
                                       Rac(1, 2),     Rac(-3, -7),   Rac(1, 1)};

template <class... T>
void vegyesMind(Tipusok<T...>)
{
    // The fixed seed makes the engine's sequence the same in each run. The lambdas below share it
    // by reference, so each type goes on from where the last one stopped.
    std::mt19937_64 gen(11);
    (
        [&gen] {
            using L = std::numeric_limits<T>;
            // Drawn as long long because the standard does not define this distribution for the
            // char types; the bounds are those of T, so the cast back loses nothing.
            std::uniform_int_distribution<long long> eloszlas(L::min(), L::max());
            std::vector<T> egeszek = {L::min(), L::max(), 0, 1, static_cast<T>(L::max() - 1)};
            for (int i = 0; i < 20; ++i) {
                egeszek.push_back(static_cast<T>(eloszlas(gen)));
            }
            // 25 integers, each with the 11 fixed Racs and 40 random ones: 1275 pairs for a type.
            for (const T n : egeszek) {
                for (const Rac& r : kSzelsoRacok) {
                    vegyesEllenoriz(r, n);
                }
                for (int i = 0; i < 40; ++i) {
                    vegyesEllenoriz(huzRac(gen), n);
                }
            }
        }(),
        ...);
}

TEST(RacVegyes, EveryFormMatchesTheExplicitRac)
{
    // The narrow types alone: with a wide one the operators in vegyesEllenoriz would resolve to
    // the overloads that stop the compile.
    vegyesMind(SzukTipusok{});
}

TEST(RacVegyes, KeepsTheRulesOfTheOperators)
{
    EXPECT_EQ(reszek(Rac(1, 2) - 1), Par(-1, 2));
    // The value is 3/2, but the denominator keeps its sign: 1 - 1/-2 stays over -2 as -3/-2.
    EXPECT_EQ(reszek(1 - Rac(1, -2)), Par(-3, -2));
    // The product comes back as 3/2, not 6/4.
    EXPECT_EQ(reszek(2 * Rac(3, 4)), Par(3, 2));
    EXPECT_EQ(dobott([] { return 1 / Rac(0, 5); }), Rac::NullaNevezo);
    EXPECT_EQ(dobott([] { return Rac(1, 2) / 0; }), Rac::NullaNevezo);
    EXPECT_EQ(dobott([] { return Rac(kMax, 1) + 1; }), Rac::Tulcsordulas);
    // Equality goes by value and not by parts: 0/-9 is 0, and 6/-3 is -2 from either side.
    EXPECT_TRUE(Rac(0, -9) == 0 && Rac(6, -3) == -2 && -2 == Rac(6, -3));
    // The sign follows from both parts: 1 over kMin is negative and -1 over kMin positive,
    // although -kMin has no 32-bit form to turn the fraction round with.
    EXPECT_TRUE(Rac(1, kMin) < 0 && 0 < Rac(-1, kMin));
}

// ---------------------------------------------------------------- hatvany

// a^n as the product ((a*a)*a)... written out, and 1/1 over it for n < 0.
Rac szorzatkent(const Rac& a, int n)
{
    // The whole positive power is computed before the division, so an overflow in it is thrown
    // ahead of a division by zero. -n needs an n other than kMin; the tests here pass at most 41
    // in magnitude.
    if (n < 0) {
        return Rac(1, 1) / szorzatkent(a, -n);
    }
    // Also for a zero base: 0/9 to the power 0 is 1/1.
    if (n == 0) {
        return Rac(1, 1);
    }
    // Starting from a, not from 1/1, leaves the first power with a's own parts, since no
    // multiplication has touched them.
    Rac p = a;
    for (int i = 2; i <= n; ++i) {
        p = p * a;
    }
    return p;
}

std::vector<Rac> hatvanyAlapok()
{
    // Chosen around the edge of squaring: 46340 squared is 2147395600 and fits, 46341 squared is
    // 2147488281 and does not. The powers of two reach the limits exactly.
    const std::vector<int32_t> szamlalok = {0,     1,      -1,     2,      -2,     3,         -7,   10,
                                            46340, -46341, 65536,  -65536, 1 << 30, kMax - 1, kMax, kMin,
                                            kMin + 1};
    // Without a zero, so all 17 * 11 = 187 pairs can be constructed.
    const std::vector<int32_t> nevezok = {1, -1, 2, -3, 9, 10, -46340, 65536, kMax, kMin, kMin + 1};
    std::vector<Rac> v;
    for (const int32_t p : szamlalok) {
        for (const int32_t q : nevezok) {
            v.emplace_back(p, q);
        }
    }
    return v;
}

TEST(RacHatvany, IsTheLeftToRightProductForEveryExponentUpTo40)
{
    for (const Rac& a : hatvanyAlapok()) {
        for (int n = -40; n <= 40; ++n) {
            SCOPED_TRACE(nev(a) + " ^ " + std::to_string(n));
            // Where the written-out product throws, hatvany must throw the same Kivetel, however
            // it groups its multiplications.
            EXPECT_EQ(kimenet([&] { return hatvany(a, n); }), kimenet([&] { return szorzatkent(a, n); }));
        }
    }
}

// Past 40 every product of magnitudes other than 1 has left 32 bits, so a
// large exponent gives what 40 or 41 of the same sign and parity gives.
TEST(RacHatvany, LargeExponentsFollowTheirParity)
{
    // kMin is among them because its negation does not fit in 32 bits. 41 and -41 map to
    // themselves below and tie the large exponents to the plain comparison.
    const std::vector<int32_t> nagyok = {kMax, kMax - 1, kMin, kMin + 1, 1000001, -1000000, 41, -41};
    for (const Rac& a : hatvanyAlapok()) {
        for (const int32_t n : nagyok) {
            SCOPED_TRACE(nev(a) + " ^ " + std::to_string(n));
            // Compared with 0 and not with 1, because n % 2 is -1 for a negative odd n.
            const int paratlan = n % 2 != 0 ? 1 : 0;
            // kMax is odd and becomes 41; kMin is even and becomes -40; -1000000 becomes -40.
            const int kicsi = n > 0 ? 40 + paratlan : -40 - paratlan;
            EXPECT_EQ(kimenet([&] { return hatvany(a, n); }), kimenet([&] { return szorzatkent(a, kicsi); }));
        }
    }
}

TEST(RacHatvany, NamedCases)
{
    EXPECT_EQ(reszek(hatvany(Rac(0, 9), 0)), Par(1, 1));
    // The first power is the base as it stands, not reduced to 1/2.
    EXPECT_EQ(reszek(hatvany(Rac(3, 6), 1)), Par(3, 6));
    // The sign stays with the denominator: (-2)^3 is -8 below the line.
    EXPECT_EQ(reszek(hatvany(Rac(1, -2), 3)), Par(1, -8));
    EXPECT_EQ(reszek(hatvany(Rac(0, 9), 2)), Par(0, 81));
    EXPECT_EQ(dobott([] { return hatvany(Rac(2, 1), kMax); }), Rac::Tulcsordulas);
    // kMax is odd, so the -1 survives; the even kMin on the next line gives 1/1.
    EXPECT_EQ(reszek(hatvany(Rac(-1, 1), kMax)), Par(-1, 1));
    EXPECT_EQ(reszek(hatvany(Rac(-1, -1), kMin)), Par(1, 1));
    // No squaring step past the last one: 2^31 as a negative numerator fits.
    EXPECT_EQ(reszek(hatvany(Rac(-2, 1), 31)), Par(kMin, 1));
    // The same magnitude with a plus sign: 2^31 is one more than kMax, while -2^31 is kMin itself.
    EXPECT_EQ(dobott([] { return hatvany(Rac(2, 1), 31); }), Rac::Tulcsordulas);
    // The positive power comes first. 9^9 = 387420489 fits, so 1/1 is then divided by 0/387420489
    // and NullaNevezo results; 9^10 = 3486784401 does not fit, so the next case ends in
    // Tulcsordulas before any division.
    EXPECT_EQ(dobott([] { return hatvany(Rac(0, 9), -9); }), Rac::NullaNevezo);
    EXPECT_EQ(dobott([] { return hatvany(Rac(0, 9), -10); }), Rac::Tulcsordulas);
}

// ---------------------------------------------------------------- Egyszerusitett

TEST(RacEgyszerusitett, GivesLowestTermsWithAPositiveDenominator)
{
    // Each row has the parts given, then the outcome, where {} is an empty optional. What counts
    // is whether the reduced form fits: 2/kMin becomes -1/2^30 and kMin/kMin becomes 1/1, but
    // 1/kMin has nothing to cancel and would need the denominator 2^31.
    const std::vector<std::pair<Par, Kimenet>> esetek = {
        {{3, 6}, {Par(1, 2), {}}},
        {{1, -2}, {Par(-1, 2), {}}},
        {{-1, -1}, {Par(1, 1), {}}},
        {{0, 9}, {Par(0, 1), {}}},
        {{0, kMin}, {Par(0, 1), {}}},
        {{kMin, kMin}, {Par(1, 1), {}}},
        {{kMin, -2}, {Par(1 << 30, 1), {}}},
        {{kMin, 1}, {Par(kMin, 1), {}}},
        {{kMax, -1}, {Par(-kMax, 1), {}}},
        {{2, kMin}, {Par(-1, 1 << 30), {}}},
        {{kMax, kMax - 1}, {Par(kMax, kMax - 1), {}}},
        {{kMin, -1}, {{}, Rac::Tulcsordulas}},
        {{1, kMin}, {{}, Rac::Tulcsordulas}},
        {{kMax, kMin}, {{}, Rac::Tulcsordulas}},
    };
    for (const auto& eset : esetek) {
        const Par be = eset.first;  // a structured binding cannot be captured in C++17
        const Kimenet& vart = eset.second;
        SCOPED_TRACE(std::to_string(be.first) + "/" + std::to_string(be.second));
        EXPECT_EQ(kimenet([&] { return Rac(be.first, be.second).Egyszerusitett(); }), vart);
    }
}

// a == b exactly when both normal forms have the same parts; each form equals
// its value and is its own normal form.
void egyezesEllenoriz(const Rac& a, const Rac& b)
{
    const Kimenet ka = kimenet([&] { return a.Egyszerusitett(); });
    const Kimenet kb = kimenet([&] { return b.Egyszerusitett(); });
    // Without a normal form on both sides there is nothing to compare, so such pairs are passed
    // over; the overflow itself is covered by the table above.
    if (!ka.ertek || !kb.ertek) {
        return;
    }
    // A failed ASSERT leaves this helper, not the test that called it, so the loops there go on
    // with the next pair.
    ASSERT_EQ(a == b, ka.ertek == kb.ertek) << nev(a) << " vs " << nev(b);
}

void formaEllenoriz(const Rac& a)
{
    const Kimenet k = kimenet([&] { return a.Egyszerusitett(); });
    if (!k.ertek) {
        return;
    }
    const Rac e(k.ertek->first, k.ertek->second);
    // Four conditions at once: the same value as a, a positive denominator, no common factor left,
    // and a second Egyszerusitett that changes nothing.
    ASSERT_TRUE(e == a && e.Nevezo() > 0 && lnko(e.Szamlalo(), e.Nevezo()) == 1 &&
                reszek(e.Egyszerusitett()) == reszek(e))
        << nev(a) << " -> " << nev(e);
}

TEST(RacEgyszerusitett, AgreesWithEqualityOnSmallValues)
{
    // 25 numerators and 24 denominators make 600 fractions, many of them equal in value, and
    // 360000 ordered pairs, so both answers of == come up often.
    std::vector<Rac> racok;
    for (int32_t p = -12; p <= 12; ++p) {
        for (int32_t q = -12; q <= 12; ++q) {
            if (q != 0) {
                racok.emplace_back(p, q);
            }
        }
    }
    for (const Rac& a : racok) {
        formaEllenoriz(a);
        for (const Rac& b : racok) {
            egyezesEllenoriz(a, b);
        }
    }
}

TEST(RacEgyszerusitett, AgreesWithEqualityOnRandomAndScaledValues)
{
    std::mt19937_64 gen(12);
    std::uniform_int_distribution<int32_t> kicsi(-50, 50);
    // The bounds keep the products below in range: 50 * 40000 = 2000000, far inside 32 bits.
    std::uniform_int_distribution<int32_t> szorzo(-40000, 40000);
    for (int i = 0; i < 20000; ++i) {
        const Rac a = huzRac(gen);
        const Rac b = huzRac(gen);
        formaEllenoriz(a);
        egyezesEllenoriz(a, b);
        // The same value in two forms: p*k/q*k for two k.
        const int32_t p = kicsi(gen);
        int32_t q = 0;
        int32_t k1 = 0;
        int32_t k2 = 0;
        // All three are drawn again if one is zero: a zero q or factor would make a zero
        // denominator. p may be zero, and then both forms must reduce to 0/1.
        while (q == 0 || k1 == 0 || k2 == 0) {
            q = kicsi(gen);
            k1 = szorzo(gen);
            k2 = szorzo(gen);
        }
        // With p/q = 3/-6, k1 = 2 gives 6/-12 and k2 = -5 gives -15/30: different parts, yet both
        // must come down to -1/2 and compare equal.
        const Rac c(p * k1, q * k1);
        const Rac d(p * k2, q * k2);
        formaEllenoriz(c);
        egyezesEllenoriz(c, d);
        // Unrelated values, for the other direction: unequal fractions must not share a normal
        // form.
        egyezesEllenoriz(c, a);
    }
}

// ---------------------------------------------------------------- abszolut

TEST(RacAbszolut, NegatesOnlyNegativeValues)
{
    // The value's sign decides, and only the numerator is negated; nothing is reduced. kMin/-1 is
    // positive and stays as it is, 1/kMin is negative and becomes -1/kMin, while kMin/1 and kMin/3
    // would need the numerator 2^31 and throw.
    const std::vector<std::pair<Par, Kimenet>> esetek = {
        {{1, -2}, {Par(-1, -2), {}}},
        {{-1, 2}, {Par(1, 2), {}}},
        {{3, 6}, {Par(3, 6), {}}},
        {{-3, -6}, {Par(-3, -6), {}}},
        {{0, -5}, {Par(0, -5), {}}},
        {{kMin, -1}, {Par(kMin, -1), {}}},
        {{1, kMin}, {Par(-1, kMin), {}}},
        {{-kMax, 1}, {Par(kMax, 1), {}}},
        {{kMin, 1}, {{}, Rac::Tulcsordulas}},
        {{kMin, 3}, {{}, Rac::Tulcsordulas}},
    };
    for (const auto& eset : esetek) {
        const Par be = eset.first;  // a structured binding cannot be captured in C++17
        const Kimenet& vart = eset.second;
        SCOPED_TRACE(std::to_string(be.first) + "/" + std::to_string(be.second));
        EXPECT_EQ(kimenet([&] { return abszolut(Rac(be.first, be.second)); }), vart);
    }
}

// ---------------------------------------------------------------- increments

// Each form against r + 1/1 and r - 1/1: the value it leaves, what it returns
// and its throw, after which r is as it was.
TEST(RacNovelesCsokkentes, AddsOrSubtractsOneOrLeavesTheValue)
{
    // Picked for the step of one: kMax/1 and kMax/2 overflow upwards, kMin/1 and kMin/3 downwards,
    // while (kMax - 1)/1 and -kMax/1 land exactly on a limit.
    std::vector<Rac> racok = {Rac(1, 2),    Rac(1, -2),   Rac(kMax, 1), Rac(kMin, 1),    Rac(kMax, 2),
                              Rac(kMin, 3), Rac(0, kMin), Rac(1, kMin), Rac(kMin, kMin), Rac(kMax - 1, 1),
                              Rac(-kMax, 1)};
    std::mt19937_64 gen(13);
    for (int i = 0; i < 500; ++i) {
        racok.push_back(huzRac(gen));
    }
    for (const Rac& r : racok) {
        SCOPED_TRACE(nev(r));
        const Kimenet plusz = kimenet([&] { return r + Rac(1, 1); });
        const Kimenet minusz = kimenet([&] { return r - Rac(1, 1); });
        // Turns the outcome of r + 1/1 or r - 1/1 into what the changed object must show. kimenet
        // leaves no parts after a throw, but the object has to keep its own: for kMax/1 the
        // expected state is kMax/1 together with Tulcsordulas.
        const auto uj = [&r](const Kimenet& k) { return k.hiba ? Kimenet{reszek(r), k.hiba} : k; };
        Rac visszaadott;
        EXPECT_EQ(valtoztat(r, [&](Rac& c) { visszaadott = ++c; }), uj(plusz));
        // After a throw the assignment to visszaadott did not happen, so there is no returned
        // value to check.
        if (!plusz.hiba) {
            EXPECT_EQ(reszek(visszaadott), *plusz.ertek);
        }
        EXPECT_EQ(valtoztat(r, [&](Rac& c) { visszaadott = --c; }), uj(minusz));
        if (!minusz.hiba) {
            EXPECT_EQ(reszek(visszaadott), *minusz.ertek);
        }
        // Reset to 0/1, so that a value left by the prefix calls cannot pass for what the postfix
        // form returns.
        visszaadott = Rac();
        EXPECT_EQ(valtoztat(r, [&](Rac& c) { visszaadott = c++; }), uj(plusz));
        if (!plusz.hiba) {
            // The postfix forms return the old value with the parts it had, while the new one is
            // checked through valtoztat.
            EXPECT_EQ(reszek(visszaadott), reszek(r));
        }
        visszaadott = Rac();
        EXPECT_EQ(valtoztat(r, [&](Rac& c) { visszaadott = c--; }), uj(minusz));
        if (!minusz.hiba) {
            EXPECT_EQ(reszek(visszaadott), reszek(r));
        }
    }
}

TEST(RacNovelesCsokkentes, PrefixReturnsTheObjectItself)
{
    Rac r(1, 2);
    // The same address shows that a reference to r comes back, not a copy.
    EXPECT_EQ(&++r, &r);
    EXPECT_EQ(&--r, &r);
    // The two lines above leave r at 1/2 again, so two steps make 5/2; had the inner ++ returned a
    // copy, r itself would have moved by one step only.
    EXPECT_EQ(reszek(++ ++r), Par(5, 2));
    EXPECT_EQ(dobott([] {
                  Rac m(kMax, 1);
                  m++;
              }),
              Rac::Tulcsordulas);
    EXPECT_EQ(dobott([] {
                  Rac m(kMin, 1);
                  --m;
              }),
              Rac::Tulcsordulas);
}

// ---------------------------------------------------------------- truth

TEST(RacIgazsag, IsTrueForANonZeroNumerator)
{
    EXPECT_FALSE(Rac());
    // The denominator has no say: zero over -7 or over kMin is as false as 0/1.
    EXPECT_FALSE(Rac(0, -7));
    EXPECT_FALSE(Rac(0, kMin));
    EXPECT_TRUE(Rac(1, kMin));
    EXPECT_TRUE(Rac(kMin, 1));
    EXPECT_TRUE(!Rac(0, 3));
    // The if statement itself is tried, as a condition is where an explicit conversion to bool
    // applies without a cast.
    if (Rac(-1, 2)) {
        SUCCEED();
    } else {
        ADD_FAILURE() << "if (Rac(-1, 2)) took the wrong branch";
    }
}

}  // namespace
