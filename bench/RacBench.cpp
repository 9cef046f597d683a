#include "Rac.h"

#include <benchmark/benchmark.h>

#if defined(RAC_BENCH_BOOST)
#include <boost/rational.hpp>
#endif
#if defined(RAC_BENCH_GMP)
#include <gmp.h>
#endif
#if defined(RAC_BENCH_FFMPEG)
extern "C" {
#include <libavutil/rational.h>
}
#endif

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <istream>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <ostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

// Every benchmark cycles through operands made once, before timing, from a
// fixed seed, so runs are comparable. One iteration is one operation. The
// peers (boost::rational<int>, GMP's mpq_t) get the same small operands as
// Rac; they keep values in lowest terms, so theirs are reduced before timing.

namespace {

using std::int32_t;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr std::size_t kDarab = 4096;

struct Par {
    int32_t a, b;
};

struct RacPar {
    Rac x, u;
};

// Pairs drawn uniformly from 1 .. 2^31-1.
const std::vector<Par>& pozitivParok()
{
    static const std::vector<Par> parok = [] {
        std::mt19937 gen(31);
        std::uniform_int_distribution<int32_t> eloszlas(1, kMax);
        std::vector<Par> v(kDarab);
        for (Par& p : v) {
            p = {eloszlas(gen), eloszlas(gen)};
        }
        return v;
    }();
    return parok;
}

// Small operands as numerator, denominator pairs: numerators in -1000 .. 1000
// but not 0, so that every quotient exists, and denominators in 1 .. 1000.
const std::vector<std::pair<Par, Par>>& kisOperandusok()
{
    static const std::vector<std::pair<Par, Par>> operandusok = [] {
        std::mt19937 gen(1000);
        std::uniform_int_distribution<int32_t> abs(1, 1000);
        const auto szamlalo = [&] { return gen() % 2 ? abs(gen) : -abs(gen); };
        std::vector<std::pair<Par, Par>> v(kDarab);
        for (auto& [x, u] : v) {
            x = {szamlalo(), abs(gen)};
            u = {szamlalo(), abs(gen)};
        }
        return v;
    }();
    return operandusok;
}

const std::vector<RacPar>& kisRacok()
{
    static const std::vector<RacPar> racok = [] {
        std::vector<RacPar> v;
        for (const auto& [x, u] : kisOperandusok()) {
            v.push_back({Rac(x.a, x.b), Rac(u.a, u.b)});
        }
        return v;
    }();
    return racok;
}

// The small operands in lowest terms with positive denominators: the very
// values the peers hold, where kisRacok has them as drawn.
const std::vector<RacPar>& kisLegkisebbRacok()
{
    static const std::vector<RacPar> racok = [] {
        std::vector<RacPar> v;
        for (const RacPar& p : kisRacok()) {
            v.push_back({p.x.Egyszerusitett(), p.u.Egyszerusitett()});
        }
        return v;
    }();
    return racok;
}

// The raw denominator and numerator that operator+ reduces for the small operands.
const std::vector<Par>& kisOsszegNyersParok()
{
    static const std::vector<Par> parok = [] {
        std::vector<Par> v;
        for (const auto& [x, u] : kisOperandusok()) {
            v.push_back({x.b * u.b, x.a * u.b + u.a * x.b});
        }
        return v;
    }();
    return parok;
}

// A value of random sign whose bit length is drawn uniformly from 1 .. 31,
// so small and large magnitudes are equally likely.
int32_t szeles(std::mt19937_64& gen)
{
    const auto hossz = 1 + static_cast<unsigned>(gen() % 31);
    std::uniform_int_distribution<int32_t> abs(int32_t{1} << (hossz - 1),
                                               static_cast<int32_t>((std::uint32_t{1} << hossz) - 1));
    const int32_t a = abs(gen);
    return gen() % 2 ? a : -a;
}

RacPar szelesPar(std::mt19937_64& gen)
{
    int32_t y = 0;
    int32_t v = 0;
    while (y == 0 || v == 0) {
        y = szeles(gen);
        v = szeles(gen);
    }
    return {Rac(szeles(gen), y), Rac(szeles(gen), v)};
}

// Wide operand pairs for one operator, split by whether the result overflows.
struct SzelesHalmaz {
    std::vector<RacPar> rendes;
    std::vector<RacPar> tulcsordulo;
};

template <class Muvelet>
SzelesHalmaz szelesRacok(Muvelet muvelet, unsigned mag)
{
    SzelesHalmaz k;
    std::mt19937_64 gen(mag);
    while (k.rendes.size() < kDarab || k.tulcsordulo.size() < kDarab) {
        const RacPar p = szelesPar(gen);
        try {
            benchmark::DoNotOptimize(muvelet(p.x, p.u));
            if (k.rendes.size() < kDarab) {
                k.rendes.push_back(p);
            }
        } catch (Rac::Kivetel) {
            if (k.tulcsordulo.size() < kDarab) {
                k.tulcsordulo.push_back(p);
            }
        }
    }
    return k;
}

// Wide pairs whether or not any operator overflows on them, for the comparisons.
const std::vector<RacPar>& szelesParok()
{
    static const std::vector<RacPar> parok = [] {
        std::mt19937_64 gen(5);
        std::vector<RacPar> v(kDarab);
        for (RacPar& p : v) {
            p = szelesPar(gen);
        }
        return v;
    }();
    return parok;
}

// Wide values whose negation fits (it overflows only for -2^31 over an odd
// denominator, which random values almost never are).
const std::vector<RacPar>& szelesNegalhatok()
{
    static const std::vector<RacPar> parok = [] {
        std::mt19937_64 gen(6);
        std::vector<RacPar> v;
        while (v.size() < kDarab) {
            const RacPar p = szelesPar(gen);
            try {
                benchmark::DoNotOptimize(-p.x);
                v.push_back(p);
            } catch (Rac::Kivetel) {
            }
        }
        return v;
    }();
    return parok;
}

// Bases for hatvany whose power at `kitevo` fits for Rac and for the peers,
// which keep lowest terms with a positive denominator: magnitudes in
// 1 .. legfeljebb, random signs, or for 31 the values that keep a magnitude of
// at most 2 in lowest terms (-2/1 in a few forms, and +-1).
const std::vector<Par>& hatvanyAlapParok(int kitevo)
{
    static std::map<int, std::vector<Par>> tar;
    std::vector<Par>& v = tar[kitevo];
    if (v.empty()) {
        std::mt19937 gen(static_cast<unsigned>(kitevo));
        if (kitevo == 31) {
            const Par alapok[] = {{-2, 1}, {-4, 2}, {-6, 3}, {-1, 1}, {1, -1}, {5, 5}, {-7, -7}};
            for (std::size_t i = 0; i < kDarab; ++i) {
                v.push_back(alapok[gen() % (sizeof alapok / sizeof alapok[0])]);
            }
        } else {
            const int32_t legfeljebb = kitevo <= 2 ? 1000 : 8;  // 1000^2 and 8^10 = 2^30 fit
            std::uniform_int_distribution<int32_t> abs(1, legfeljebb);
            for (std::size_t i = 0; i < kDarab; ++i) {
                const int32_t p = abs(gen);
                v.push_back({gen() % 2 ? p : -p, abs(gen)});
            }
        }
    }
    return v;
}

const std::vector<Rac>& hatvanyAlapok(int kitevo)
{
    static std::map<int, std::vector<Rac>> tar;
    std::vector<Rac>& v = tar[kitevo];
    if (v.empty()) {
        for (const Par& p : hatvanyAlapParok(kitevo)) {
            v.emplace_back(p.a, p.b);
        }
    }
    return v;
}

// A small Rac and a small int: the Rac operands, and integers in -1000 .. 1000.
struct RacEgesz {
    Rac x;
    int n;
};

const std::vector<RacEgesz>& kisRacEgeszek()
{
    static const std::vector<RacEgesz> v = [] {
        std::mt19937 gen(77);
        std::uniform_int_distribution<int> egesz(-1000, 1000);
        std::vector<RacEgesz> w;
        for (const RacPar& p : kisRacok()) {
            w.push_back({p.x, egesz(gen)});
        }
        return w;
    }();
    return v;
}

// Doubles for Kozelito and its peer: magnitudes spread evenly on a log scale
// over 1/64 .. 64, either sign, with all 53 bits of the mantissa in use.
const std::vector<double>& veletlenDoublek()
{
    static const std::vector<double> v = [] {
        std::mt19937_64 gen(19);
        std::uniform_real_distribution<double> kitevo(-6, 6);
        std::vector<double> w(kDarab);
        for (double& x : w) {
            x = std::exp2(kitevo(gen));
            x = gen() % 2 ? x : -x;
        }
        return w;
    }();
    return v;
}

// The slowest doubles for Kozelito with the default bound: the golden ratio
// and its kin, whose partial quotients are all 1, so that the most steps
// are needed, and values of 2^-33 .. 2^-11, whose first step is a long
// division of a power of two beyond 64 bits.
const std::vector<double>& lassuDoublek()
{
    static const std::vector<double> v = [] {
        const double aranymetszes = (1 + std::sqrt(5.0)) / 2;
        std::vector<double> w = {aranymetszes, 1 / aranymetszes, -aranymetszes, aranymetszes + 1};
        std::mt19937_64 gen(21);
        std::uniform_real_distribution<double> kitevo(-33, -11);
        while (w.size() < 8) {
            w.push_back(std::exp2(kitevo(gen)));
        }
        return w;
    }();
    return v;
}

// Doubles that Pontosan takes: wide numerators over powers of two up to 2^30.
const std::vector<double>& diadikusDoublek()
{
    static const std::vector<double> v = [] {
        std::mt19937_64 gen(20);
        std::vector<double> w(kDarab);
        for (double& x : w) {
            x = std::ldexp(szeles(gen), -static_cast<int>(gen() % 31));
        }
        return w;
    }();
    return v;
}

// One call of f per iteration, cycling through the prepared operands.
template <class T, class F>
void korbe(benchmark::State& st, const std::vector<T>& elemek, F f)
{
    std::size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(f(elemek[i]));
        i = i + 1 == elemek.size() ? 0 : i + 1;
    }
}

void egyParon(benchmark::State& st, int32_t a, int32_t b)
{
    for (auto _ : st) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(lnko(a, b));
    }
}

const auto osszead = [](const Rac& x, const Rac& u) { return x + u; };
const auto kivon = [](const Rac& x, const Rac& u) { return x - u; };
const auto szoroz = [](const Rac& x, const Rac& u) { return x * u; };
const auto oszt = [](const Rac& x, const Rac& u) { return x / u; };

// What a caller of a reporting form takes from it on the success path, which
// the `_report` rows time but for `wide_overflow`: the value. The caller's
// test of the result is a branch that goes the same way every time.
template <class T>
T ertek(const RacEredmeny<T>& e)
{
    return *e;
}

// The compound forms' rows return the target itself.
Rac ertek(const Rac& r)
{
    return r;
}

// nev/small, nev/wide (the result fits) and nev/wide_overflow (it throws),
// each followed by nev_report, the reporting form on the same operands.
template <class Muvelet, class Jelento>
void regisztral(const std::string& nev, Muvelet muvelet, Jelento jelento, unsigned mag)
{
    const auto hiv = [muvelet](const RacPar& p) { return muvelet(p.x, p.u); };
    const auto jelent = [jelento](const RacPar& p) { return ertek(jelento(p.x, p.u)); };
    benchmark::RegisterBenchmark((nev + "/small").c_str(), [hiv](benchmark::State& st) {
        korbe(st, kisRacok(), hiv);
    });
    benchmark::RegisterBenchmark((nev + "_report/small").c_str(), [jelent](benchmark::State& st) {
        korbe(st, kisRacok(), jelent);
    });
    const auto halmaz = std::make_shared<const SzelesHalmaz>(szelesRacok(muvelet, mag));
    benchmark::RegisterBenchmark((nev + "/wide").c_str(), [halmaz, hiv](benchmark::State& st) {
        korbe(st, halmaz->rendes, hiv);
    });
    benchmark::RegisterBenchmark((nev + "_report/wide").c_str(), [halmaz, jelent](benchmark::State& st) {
        korbe(st, halmaz->rendes, jelent);
    });
    const auto hivDobva = [hiv](const RacPar& p) {
        try {
            return hiv(p);
        } catch (Rac::Kivetel) {
            return Rac();
        }
    };
    benchmark::RegisterBenchmark((nev + "/wide_overflow").c_str(), [halmaz, hivDobva](benchmark::State& st) {
        korbe(st, halmaz->tulcsordulo, hivDobva);
    });
    // Where it fails, the caller takes the Kivetel.
    const auto jelentHiba = [jelento](const RacPar& p) { return jelento(p.x, p.u).Hiba(); };
    benchmark::RegisterBenchmark((nev + "_report/wide_overflow").c_str(), [halmaz, jelentHiba](benchmark::State& st) {
        korbe(st, halmaz->tulcsordulo, jelentHiba);
    });
}

// nev/operands and nev_report/operands: a throwing form and its reporting
// twin on the same operands.
template <class T, class F, class G>
void ikrek(const std::string& nev, const std::string& operandusok, const std::vector<T>& (*elemek)(), F dobo,
           G jelento)
{
    benchmark::RegisterBenchmark((nev + "/" + operandusok).c_str(), [elemek, dobo](benchmark::State& st) {
        korbe(st, elemek(), dobo);
    });
    benchmark::RegisterBenchmark((nev + "_report/" + operandusok).c_str(), [elemek, jelento](benchmark::State& st) {
        korbe(st, elemek(), [jelento](const T& e) { return ertek(jelento(e)); });
    });
}

// A put area over a fixed array, rewound before each write, so that the
// write benchmark times operator<< and not the growth of a string.
class KisPuffer : public std::streambuf {
public:
    KisPuffer() { Vissza(); }
    void Vissza() { setp(tar, tar + sizeof tar); }
    std::ptrdiff_t Hossz() const { return pptr() - pbase(); }

private:
    char tar[64];
};

void irasKicsi(benchmark::State& st)
{
    KisPuffer puffer;
    std::ostream ki(&puffer);
    korbe(st, kisRacok(), [&](const RacPar& p) {
        puffer.Vissza();
        ki << p.x;
        return puffer.Hossz();
    });
}

// Reads the small values back from their text "(n/d) (n/d) ..." in one
// reused istringstream, rewound after the last of them.
void olvasasKicsi(benchmark::State& st)
{
    std::ostringstream szoveg;
    for (const RacPar& p : kisRacok()) {
        szoveg << p.x << ' ';
    }
    std::istringstream be(szoveg.str());
    Rac r;
    std::size_t i = 0;
    for (auto _ : st) {
        be >> r;
        benchmark::DoNotOptimize(r);
        if (++i == kDarab) {
            be.seekg(0);
            i = 0;
        }
    }
    if (!be) {
        st.SkipWithError("reading the small values failed");
    }
}

// to_chars and from_chars on the small values, beside std::to_chars and
// std::from_chars of the two integers with the same three bytes between them.
void szovegRegisztral()
{
    benchmark::RegisterBenchmark("to_chars/small", [](benchmark::State& st) {
        char puffer[Rac::kSzovegHossz];
        korbe(st, kisRacok(), [&](const RacPar& p) {
            return to_chars(puffer, puffer + sizeof puffer, p.x).ptr - puffer;
        });
    });
    benchmark::RegisterBenchmark("std_to_chars/small", [](benchmark::State& st) {
        char puffer[Rac::kSzovegHossz];
        korbe(st, kisRacok(), [&](const RacPar& p) {
            char* q = puffer;
            *q++ = '(';
            q = std::to_chars(q, q + 11, p.x.Szamlalo()).ptr;
            *q++ = '/';
            q = std::to_chars(q, q + 11, p.x.Nevezo()).ptr;
            *q++ = ')';
            return q - puffer;
        });
    });
    // Each value's text, "(n/d)", as to_chars writes it.
    const auto szovegek = std::make_shared<std::vector<std::string>>();
    for (const RacPar& p : kisRacok()) {
        char puffer[Rac::kSzovegHossz];
        szovegek->emplace_back(puffer, to_chars(puffer, puffer + sizeof puffer, p.x).ptr);
    }
    benchmark::RegisterBenchmark("from_chars/small", [szovegek](benchmark::State& st) {
        korbe(st, *szovegek, [](const std::string& s) {
            Rac r;
            from_chars(s.data(), s.data() + s.size(), r);
            return r;
        });
    });
    benchmark::RegisterBenchmark("std_from_chars/small", [szovegek](benchmark::State& st) {
        korbe(st, *szovegek, [](const std::string& s) {
            int32_t n = 0;
            int32_t d = 0;
            const char* veg = s.data() + s.size();
            const char* q = std::from_chars(s.data() + 1, veg, n).ptr;
            std::from_chars(q + 1, veg, d);
            return std::pair<int32_t, int32_t>(n, d);
        });
    });
}

#if defined(RAC_BENCH_BOOST)
using BoostRac = boost::rational<int>;

const std::vector<std::pair<BoostRac, BoostRac>>& boostKisParok()
{
    static const std::vector<std::pair<BoostRac, BoostRac>> parok = [] {
        std::vector<std::pair<BoostRac, BoostRac>> v;
        for (const auto& [x, u] : kisOperandusok()) {
            v.emplace_back(BoostRac(x.a, x.b), BoostRac(u.a, u.b));
        }
        return v;
    }();
    return parok;
}

// Boost.Rational 1.74 has no power function: the peer is the product written
// out, as a user of it would, on the same bases.
BoostRac boostHatvany(const BoostRac& a, int kitevo)
{
    BoostRac p = a;
    for (int i = 2; i <= kitevo; ++i) {
        p *= a;
    }
    return p;
}

void regisztralBoost()
{
    using P = std::pair<BoostRac, BoostRac>;
    benchmark::RegisterBenchmark("boost_add/small", [](benchmark::State& st) {
        korbe(st, boostKisParok(), [](const P& p) { return p.first + p.second; });
    });
    benchmark::RegisterBenchmark("boost_less/small", [](benchmark::State& st) {
        korbe(st, boostKisParok(), [](const P& p) { return p.first < p.second; });
    });
    for (const int kitevo : {2, 10, 31}) {
        auto alapok = std::make_shared<std::vector<BoostRac>>();
        for (const Par& p : hatvanyAlapParok(kitevo)) {
            alapok->emplace_back(p.a, p.b);
        }
        benchmark::RegisterBenchmark(("boost_pow" + std::to_string(kitevo) + "/small").c_str(),
                                     [alapok, kitevo](benchmark::State& st) {
                                         korbe(st, *alapok, [kitevo](const BoostRac& a) {
                                             return boostHatvany(a, kitevo);
                                         });
                                     });
    }
    auto racEgeszek = std::make_shared<std::vector<std::pair<BoostRac, int>>>();
    for (const RacEgesz& p : kisRacEgeszek()) {
        racEgeszek->emplace_back(BoostRac(p.x.Szamlalo(), p.x.Nevezo()), p.n);
    }
    benchmark::RegisterBenchmark("boost_add_int/small", [racEgeszek](benchmark::State& st) {
        korbe(st, *racEgeszek, [](const std::pair<BoostRac, int>& p) { return p.first + p.second; });
    });
    // Boost keeps lowest terms at all times, so its counterpart of bringing a
    // stored raw pair to that form is building from the raw pair.
    benchmark::RegisterBenchmark("boost_normalize/small", [](benchmark::State& st) {
        korbe(st, kisRacok(), [](const RacPar& p) { return BoostRac(p.x.Szamlalo(), p.x.Nevezo()); });
    });
    benchmark::RegisterBenchmark("boost_normalize/wide", [](benchmark::State& st) {
        korbe(st, szelesParok(), [](const RacPar& p) { return BoostRac(p.x.Szamlalo(), p.x.Nevezo()); });
    });
}
#endif

#if defined(RAC_BENCH_GMP)
// Two mpq_t operands, initialised, set and put in lowest terms before timing.
struct GmpPar {
    GmpPar()
    {
        mpq_init(x);
        mpq_init(u);
    }
    ~GmpPar()
    {
        mpq_clear(x);
        mpq_clear(u);
    }
    GmpPar(const GmpPar&) = delete;
    GmpPar& operator=(const GmpPar&) = delete;

    mpq_t x;
    mpq_t u;
};

const std::vector<GmpPar>& gmpKisParok()
{
    static const std::vector<GmpPar> parok = [] {
        std::vector<GmpPar> v(kDarab);
        for (std::size_t i = 0; i < kDarab; ++i) {
            const auto& [x, u] = kisOperandusok()[i];
            mpq_set_si(v[i].x, x.a, static_cast<unsigned long>(x.b));
            mpq_set_si(v[i].u, u.a, static_cast<unsigned long>(u.b));
            mpq_canonicalize(v[i].x);
            mpq_canonicalize(v[i].u);
        }
        return v;
    }();
    return parok;
}

void gmpOsszeadKicsi(benchmark::State& st)
{
    mpq_t eredmeny;
    mpq_init(eredmeny);
    korbe(st, gmpKisParok(), [&](const GmpPar& p) {
        mpq_add(eredmeny, p.x, p.u);
        return mpq_sgn(eredmeny);
    });
    mpq_clear(eredmeny);
}

void regisztralGmp()
{
    benchmark::RegisterBenchmark("gmp_add/small", gmpOsszeadKicsi);
    benchmark::RegisterBenchmark("gmp_less/small", [](benchmark::State& st) {
        korbe(st, gmpKisParok(), [](const GmpPar& p) { return mpq_cmp(p.x, p.u) < 0; });
    });
}
#endif

#if defined(RAC_BENCH_FFMPEG)
// FFmpeg's av_d2q bounds the numerator's magnitude as well as the denominator.
void regisztralFfmpeg()
{
    benchmark::RegisterBenchmark("av_d2q/random", [](benchmark::State& st) {
        korbe(st, veletlenDoublek(), [](double x) { return av_d2q(x, kMax); });
    });
    benchmark::RegisterBenchmark("av_d2q_1000/random", [](benchmark::State& st) {
        korbe(st, veletlenDoublek(), [](double x) { return av_d2q(x, 1000); });
    });
}
#endif

void regisztralMind()
{
    ikrek("lnko", "random31", pozitivParok, [](const Par& p) { return lnko(p.a, p.b); },
          [](const Par& p) { return lnko(p.a, p.b, std::nothrow); });
    benchmark::RegisterBenchmark("std_gcd/random31", [](benchmark::State& st) {
        korbe(st, pozitivParok(), [](const Par& p) { return std::gcd(p.a, p.b); });
    });
    benchmark::RegisterBenchmark("lnko/fibonacci", [](benchmark::State& st) {
        egyParon(st, 1836311903, 1134903170);  // F(46), F(45)
    });
    benchmark::RegisterBenchmark("lnko/1_2147483647", [](benchmark::State& st) {
        egyParon(st, 1, kMax);
    });
    benchmark::RegisterBenchmark("lnko/small_sum_raw", [](benchmark::State& st) {
        korbe(st, kisOsszegNyersParok(), [](const Par& p) { return lnko(p.a, p.b); });
    });
    regisztral("add", osszead, [](const Rac& x, const Rac& u) { return x.Osszeg(u); }, 1);
    regisztral("sub", kivon, [](const Rac& x, const Rac& u) { return x.Kulonbseg(u); }, 2);
    regisztral("mul", szoroz, [](const Rac& x, const Rac& u) { return x.Szorzat(u); }, 3);
    regisztral("div", oszt, [](const Rac& x, const Rac& u) { return x.Hanyados(u); }, 4);
    // The values the peers hold: the small operands in lowest terms.
    benchmark::RegisterBenchmark("add/small_lowest", [](benchmark::State& st) {
        korbe(st, kisLegkisebbRacok(), [](const RacPar& p) { return p.x + p.u; });
    });

    ikrek("neg", "small", kisRacok, [](const RacPar& p) { return -p.x; },
          [](const RacPar& p) { return p.x.Ellentett(); });
    ikrek("neg", "wide", szelesNegalhatok, [](const RacPar& p) { return -p.x; },
          [](const RacPar& p) { return p.x.Ellentett(); });
    ikrek("abs", "small", kisRacok, [](const RacPar& p) { return abszolut(p.x); },
          [](const RacPar& p) { return abszolut(p.x, std::nothrow); });
    ikrek(
        "add_assign", "small", kisRacok,
        [](const RacPar& p) {
            Rac r = p.x;
            r += p.u;
            return r;
        },
        [](const RacPar& p) {
            Rac r = p.x;
            r.Hozzaad(p.u);
            return r;
        });
    ikrek(
        "sub_assign", "small", kisRacok,
        [](const RacPar& p) {
            Rac r = p.x;
            r -= p.u;
            return r;
        },
        [](const RacPar& p) {
            Rac r = p.x;
            r.Levon(p.u);
            return r;
        });
    ikrek(
        "mul_assign", "small", kisRacok,
        [](const RacPar& p) {
            Rac r = p.x;
            r *= p.u;
            return r;
        },
        [](const RacPar& p) {
            Rac r = p.x;
            r.Szoroz(p.u);
            return r;
        });
    ikrek(
        "div_assign", "small", kisRacok,
        [](const RacPar& p) {
            Rac r = p.x;
            r /= p.u;
            return r;
        },
        [](const RacPar& p) {
            Rac r = p.x;
            r.Oszt(p.u);
            return r;
        });
    ikrek(
        "increment", "small", kisRacok,
        [](const RacPar& p) {
            Rac r = p.x;
            return ++r;
        },
        [](const RacPar& p) {
            Rac r = p.x;
            return r.Novel();
        });
    ikrek(
        "decrement", "small", kisRacok,
        [](const RacPar& p) {
            Rac r = p.x;
            return --r;
        },
        [](const RacPar& p) {
            Rac r = p.x;
            return r.Csokkent();
        });
    ikrek("from_parts", "small", kisRacok, [](const RacPar& p) { return Rac(p.x.Szamlalo(), p.u.Nevezo()); },
          [](const RacPar& p) { return Rac::Reszekbol(p.x.Szamlalo(), p.u.Nevezo()); });
    ikrek("from_int64", "small", kisRacEgeszek, [](const RacEgesz& p) { return Rac(std::int64_t{p.n}); },
          [](const RacEgesz& p) { return Rac::Egeszbol(std::int64_t{p.n}); });
    benchmark::RegisterBenchmark("less/small", [](benchmark::State& st) {
        korbe(st, kisRacok(), [](const RacPar& p) { return p.x < p.u; });
    });
    benchmark::RegisterBenchmark("less/wide", [](benchmark::State& st) {
        korbe(st, szelesParok(), [](const RacPar& p) { return p.x < p.u; });
    });
    benchmark::RegisterBenchmark("equal/small", [](benchmark::State& st) {
        korbe(st, kisRacok(), [](const RacPar& p) { return p.x == p.u; });
    });
    benchmark::RegisterBenchmark("equal/wide", [](benchmark::State& st) {
        korbe(st, szelesParok(), [](const RacPar& p) { return p.x == p.u; });
    });
    for (const int kitevo : {2, 10, 31}) {
        benchmark::RegisterBenchmark(("pow" + std::to_string(kitevo) + "/small").c_str(),
                                     [kitevo](benchmark::State& st) {
                                         korbe(st, hatvanyAlapok(kitevo),
                                               [kitevo](const Rac& a) { return hatvany(a, kitevo); });
                                     });
        benchmark::RegisterBenchmark(("pow" + std::to_string(kitevo) + "_report/small").c_str(),
                                     [kitevo](benchmark::State& st) {
                                         korbe(st, hatvanyAlapok(kitevo), [kitevo](const Rac& a) {
                                             return ertek(hatvany(a, kitevo, std::nothrow));
                                         });
                                     });
    }
    benchmark::RegisterBenchmark("add_int/small", [](benchmark::State& st) {
        korbe(st, kisRacEgeszek(), [](const RacEgesz& p) { return p.x + p.n; });
    });
    ikrek("normal_form", "small", kisRacok, [](const RacPar& p) { return p.x.Egyszerusitett(); },
          [](const RacPar& p) { return p.x.Egyszerusitett(std::nothrow); });
    ikrek("normal_form", "wide", szelesParok, [](const RacPar& p) { return p.x.Egyszerusitett(); },
          [](const RacPar& p) { return p.x.Egyszerusitett(std::nothrow); });
    // std::hash<Rac>: the value's lowest terms, then a mix of the bits.
    benchmark::RegisterBenchmark("hash/small", [](benchmark::State& st) {
        korbe(st, kisRacok(), [](const RacPar& p) { return std::hash<Rac>()(p.x); });
    });
    benchmark::RegisterBenchmark("hash/wide", [](benchmark::State& st) {
        korbe(st, szelesParok(), [](const RacPar& p) { return std::hash<Rac>()(p.x); });
    });
    benchmark::RegisterBenchmark("write/small", irasKicsi);
    benchmark::RegisterBenchmark("read/small", olvasasKicsi);
    szovegRegisztral();
    ikrek("floor", "small", kisRacok, [](const RacPar& p) { return lefele(p.x); },
          [](const RacPar& p) { return lefele(p.x, std::nothrow); });
    ikrek("ceil", "small", kisRacok, [](const RacPar& p) { return felfele(p.x); },
          [](const RacPar& p) { return felfele(p.x, std::nothrow); });
    ikrek("trunc", "small", kisRacok, [](const RacPar& p) { return csonkit(p.x); },
          [](const RacPar& p) { return csonkit(p.x, std::nothrow); });
    ikrek("round", "small", kisRacok, [](const RacPar& p) { return kerekit(p.x); },
          [](const RacPar& p) { return kerekit(p.x, std::nothrow); });
    ikrek("exact", "dyadic", diadikusDoublek, [](double x) { return Rac::Pontosan(x); },
          [](double x) { return Rac::Pontosan(x, std::nothrow); });
    ikrek("nearest", "random", veletlenDoublek, [](double x) { return Rac::Kozelito(x); },
          [](double x) { return Rac::Kozelito(x, std::nothrow); });
    benchmark::RegisterBenchmark("nearest/slow", [](benchmark::State& st) {
        korbe(st, lassuDoublek(), [](double x) { return Rac::Kozelito(x); });
    });
    ikrek("nearest_1000", "random", veletlenDoublek, [](double x) { return Rac::Kozelito(x, 1000); },
          [](double x) { return Rac::Kozelito(x, 1000, std::nothrow); });
    ikrek("limit_1000", "wide", szelesParok, [](const RacPar& p) { return p.x.Korlatozott(1000); },
          [](const RacPar& p) { return p.x.Korlatozott(1000, std::nothrow); });

#if defined(RAC_BENCH_BOOST)
    regisztralBoost();
#endif
#if defined(RAC_BENCH_GMP)
    regisztralGmp();
#endif
#if defined(RAC_BENCH_FFMPEG)
    regisztralFfmpeg();
#endif
}

// The console report, followed by the ratios the targets are stated in.
class AranyRiporter : public benchmark::ConsoleReporter {
public:
    AranyRiporter() : ConsoleReporter(OO_Tabular) {}  // plain text, readable in logs

    void ReportRuns(const std::vector<Run>& futasok) override
    {
        for (const Run& r : futasok) {
            if (r.error_occurred) {
                continue;
            }
            // With repetitions, the median stands for the benchmark.
            if (r.run_type == Run::RT_Iteration && ido.count(r.run_name.function_name) == 0) {
                ido[r.run_name.function_name] = r.GetAdjustedCPUTime();
            } else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                ido[r.run_name.function_name] = r.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(futasok);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::ostream& ki = GetOutputStream();
        ki << "\nRatios (CPU time):\n" << std::fixed << std::setprecision(2);
        arany(ki, "lnko/random31", "std_gcd/random31");
        arany(ki, "lnko/fibonacci", "lnko/random31");
        arany(ki, "lnko/1_2147483647", "lnko/random31");
        arany(ki, "add/small", "lnko/small_sum_raw");
        arany(ki, "add/small", "boost_add/small");
        arany(ki, "add/small_lowest", "boost_add/small");
        arany(ki, "add/small", "gmp_add/small");
        arany(ki, "less/small", "boost_less/small");
        arany(ki, "less/small", "gmp_less/small");
        arany(ki, "add_int/small", "add/small");
        arany(ki, "add_int/small", "boost_add_int/small");
        arany(ki, "pow2/small", "boost_pow2/small");
        arany(ki, "pow10/small", "boost_pow10/small");
        arany(ki, "pow31/small", "boost_pow31/small");
        arany(ki, "normal_form/small", "boost_normalize/small");
        arany(ki, "normal_form/wide", "boost_normalize/wide");
        arany(ki, "nearest/random", "av_d2q/random");
        arany(ki, "nearest_1000/random", "av_d2q_1000/random");
        arany(ki, "to_chars/small", "std_to_chars/small");
        arany(ki, "from_chars/small", "std_from_chars/small");
        arany(ki, "read/small", "from_chars/small");
        // Each reporting form against its throwing twin.
        for (const auto& [nev, t] : ido) {
            const std::size_t hol = nev.find("_report/");
            if (hol != std::string::npos) {
                arany(ki, nev, nev.substr(0, hol) + nev.substr(hol + 7));
            }
        }
    }

private:
    // Prints nothing when either benchmark did not run (filtered out, or a
    // peer that is not built in).
    void arany(std::ostream& ki, const std::string& szamlalo, const std::string& nevezo) const
    {
        const auto a = ido.find(szamlalo);
        const auto b = ido.find(nevezo);
        if (a != ido.end() && b != ido.end() && b->second > 0) {
            ki << "  " << std::left << std::setw(28) << szamlalo << " / " << std::setw(21) << nevezo
               << std::right << std::setw(8) << a->second / b->second << '\n';
        }
    }

    std::map<std::string, double> ido;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    regisztralMind();
    AranyRiporter riporter;
    benchmark::RunSpecifiedBenchmarks(&riporter);
    benchmark::Shutdown();
    return 0;
}
