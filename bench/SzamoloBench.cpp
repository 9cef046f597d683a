#include "Elemzo.h"
#include "Lepesnaplo.h"
#include "Szamolo.h"
#include "Tizedes.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

// The calculator on input held in memory: the evaluator alone, fed line by
// line as the program feeds it, and the whole driver reading the same bytes
// through a memory stream and writing to the null device, without options and
// with -d, -s, -u, -e and -eu; the typical line also beside lines of its
// shape that fail, messages written. One item is one line; for the decimal
// expansion and the step lines alone, one item is one value or one
// operation.

namespace {

constexpr std::size_t kMeret = std::size_t{1} << 20;  // about a megabyte of lines

// About kMeret bytes of the one line `sor`.
std::string ismetelve(const char* sor)
{
    std::string s;
    while (s.size() < kMeret) {
        s += sor;
        s += '\n';
    }
    return s;
}

std::string tipikus()
{
    return ismetelve("-12/34 + 56/78");
}

// The typical line's shape, failing at its last operation: the sum does not
// fit in 32 bits, or (-u) the second division is by zero.
std::string tulcsordulo()
{
    return ismetelve("-12/34 + 2147483647");
}

std::string nullaOszto()
{
    return ismetelve("-12/34 + 56/0");
}

// Lines of every kind from a fixed seed: sums and products of small and
// large literals, parentheses, signs, comments, and a third of them failing.
std::string vegyes()
{
    static const char* const minta[] = {
        "-12/34 + 56/78", "(1/3 - 1/4) * (5/6 + 7/8)", "2147483647 / -2147483648", "--(3) * -(-4/5)",
        "1/(2-2)",        "  7 # comment",             "1 + 2 * 3 - 4 / 5 + 6",    "(((((1)))))/((((2))))",
        "1 +",            "123456789 * 987654321",     "-2147483648 - 1",          "# only a comment",
    };
    std::mt19937 gen(12);
    std::string s;
    while (s.size() < kMeret) {
        s += minta[gen() % (sizeof minta / sizeof minta[0])];
        s += '\n';
    }
    return s;
}

// The language's newer forms: a block of assignments, names, ans, powers and
// decimals, repeated; its first line resets ans, so values stay small.
std::string nevek()
{
    static const char* const blokk =
        "y = 3/2\n"
        "x = ans * 3/4 + y^2\n"
        "rate_2 = x^2 - 0.25 * y\n"
        "ans / x + 2^-3\n"
        "-y^2 + (x - 1.5)^3\n"
        "0.1 + 0.2 * 1.75\n";
    std::string s;
    while (s.size() < kMeret) {
        s += blokk;
    }
    return s;
}

// Lines and bytes handled, from the iterations run over `bemenet`.
void mennyiseg(benchmark::State& st, const std::string& bemenet)
{
    std::int64_t sorok = 0;
    for (const char c : bemenet) {
        sorok += c == '\n';
    }
    st.SetItemsProcessed(st.iterations() * sorok);
    st.SetBytesProcessed(st.iterations() * static_cast<std::int64_t>(bemenet.size()));
}

template <class E = Elemzo>
void elemzon(benchmark::State& st, const std::string& bemenet)
{
    E elemzo;
    for (auto _ : st) {
        const char* p = bemenet.data();
        const char* const veg = p + bemenet.size();
        while (p != veg) {
            const auto* uj = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(veg - p)));
            elemzo.Resz(p, uj);
            auto e = elemzo.Zar();
            benchmark::DoNotOptimize(e);
            p = uj + 1;
        }
    }
    mennyiseg(st, bemenet);
}

void programon(benchmark::State& st, std::string bemenet, const char* opcio = nullptr)
{
    std::FILE* semmi = std::fopen("/dev/null", "w");
    std::FILE* hiba = std::fopen("/dev/null", "w");
    if (semmi == nullptr || hiba == nullptr) {
        st.SkipWithError("cannot open the null device");
        return;
    }
    const char* const argv[] = {"racszamolo", opcio, nullptr};
    const int argc = opcio == nullptr ? 1 : 2;
    for (auto _ : st) {
        std::FILE* be = fmemopen(bemenet.data(), bemenet.size(), "r");
        benchmark::DoNotOptimize(szamolo(argc, argv, be, semmi, hiba));
        std::fclose(be);
    }
    std::fclose(semmi);
    std::fclose(hiba);
    mennyiseg(st, bemenet);
}

void elemzoTipikus(benchmark::State& st)
{
    elemzon(st, tipikus());
}

void elemzoVegyes(benchmark::State& st)
{
    elemzon(st, vegyes());
}

void elemzoNevek(benchmark::State& st)
{
    elemzon(st, nevek());
}

void programNevek(benchmark::State& st)
{
    programon(st, nevek());
}

void programTipikus(benchmark::State& st)
{
    programon(st, tipikus());
}

void programVegyes(benchmark::State& st)
{
    programon(st, vegyes());
}

void programTipikusTizedes(benchmark::State& st)
{
    programon(st, tipikus(), "-d");
}

void programVegyesTizedes(benchmark::State& st)
{
    programon(st, vegyes(), "-d");
}

void programTipikusLepesek(benchmark::State& st)
{
    programon(st, tipikus(), "-s");
}

void elemzoTulcsordulo(benchmark::State& st)
{
    elemzon(st, tulcsordulo());
}

void programTulcsordulo(benchmark::State& st)
{
    programon(st, tulcsordulo());
}

void elemzoNullaOsztoKorlatlan(benchmark::State& st)
{
    elemzon<NagyElemzo>(st, nullaOszto());
}

void programNullaOsztoKorlatlan(benchmark::State& st)
{
    programon(st, nullaOszto(), "-u");
}

void programTipikusMagyarazat(benchmark::State& st)
{
    programon(st, tipikus(), "-e");
}

void programTipikusMagyarazatKorlatlan(benchmark::State& st)
{
    programon(st, tipikus(), "-eu");
}

void elemzoTipikusKorlatlan(benchmark::State& st)
{
    elemzon<NagyElemzo>(st, tipikus());
}

void programTipikusKorlatlan(benchmark::State& st)
{
    programon(st, tipikus(), "-u");
}

// The running sum 1/1 + 1/2 + ... + 1/5000 under -u, one line per term,
// "h = 0" first; bench/harmonikus.py runs the same in Python's Fraction.
void programHarmonikus(benchmark::State& st)
{
    std::string bemenet = "h = 0\n";
    for (int k = 1; k <= 5000; ++k) {
        bemenet += "h = h + 1/" + std::to_string(k) + "\n";
    }
    programon(st, bemenet, "-u");
}

// The same sum computed quietly, each line ending in ';', and only the final
// h printed; bench/harmonikus.py runs this too.
std::string csendesHarmonikus()
{
    std::string bemenet = "h = 0;\n";
    for (int k = 1; k <= 5000; ++k) {
        bemenet += "h = h + 1/" + std::to_string(k) + ";\n";
    }
    return bemenet + "h\n";
}

void programHarmonikusCsendes(benchmark::State& st)
{
    programon(st, csendesHarmonikus(), "-u");
}

// And with --steps, which shows only the last line's: the quiet statements'
// steps are never written out.
void programHarmonikusCsendesLepesek(benchmark::State& st)
{
    programon(st, csendesHarmonikus(), "-us");
}

// Values whose expansions end early, repeat soon, repeat late or run to 40
// digits, with parts of every size.
std::vector<Rac> tizedesErtekek()
{
    std::vector<Rac> v;
    std::mt19937 gen(12);
    for (int i = 0; i < 4096; ++i) {
        const auto n = static_cast<std::int32_t>(gen() % 2000001) - 1000000;
        switch (i % 4) {
        case 0: v.emplace_back(n, 1 << (i % 20)); break;                                  // ends
        case 1: v.emplace_back(n, 3 * (1 + i % 7)); break;                                // repeats soon
        case 2: v.emplace_back(n, 97 * (1 + i % 5)); break;                               // past 40 digits
        default: v.emplace_back(static_cast<std::int32_t>(gen()), static_cast<std::int32_t>(gen() | 1)); break;
        }
    }
    return v;
}

void tizedesKifejtes(benchmark::State& st)
{
    const std::vector<Rac> ertekek = tizedesErtekek();
    char puffer[kTizedesHossz];
    for (auto _ : st) {
        for (const Rac& r : ertekek) {
            benchmark::DoNotOptimize(tizedesbe(r, puffer));
            benchmark::ClobberMemory();
        }
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(ertekek.size()));
}

// The longest work of --digits 100000 under -u: 1/(10^19000 + 1) repeats
// after 38000 digits, each a division by a number of 19001 digits, and
// 1/3^40000 shows all 100000 digits, by a number of 19085.
void tizedesKorlatlanHosszu(benchmark::State& st)
{
    const NagyEgesz d = st.range(0) == 0 ? NagyEgesz(boost::multiprecision::pow(NagyEgesz(10), 19000) + 1)
                                          : NagyEgesz(boost::multiprecision::pow(NagyEgesz(3), 40000));
    const NagyRac r(NagyEgesz(1), d);
    for (auto _ : st) {
        benchmark::DoNotOptimize(tizedes(r, 100000));
    }
}

// The operations of "-12/34 + 56/78" and of wide operands, each into the
// step log, which is cleared once per line of three.
void lepesSorok(benchmark::State& st)
{
    std::vector<Lepes> lepesek;
    std::mt19937 gen(12);
    const char jelek[] = {'+', '-', '*', '/', 'm', '^'};
    for (int i = 0; i < 4096; ++i) {
        Lepes l;
        l.jel = static_cast<unsigned char>(jelek[i % 6]);
        l.bal = i % 2 ? Rac(-12, 34) : Rac(static_cast<std::int32_t>(gen()), static_cast<std::int32_t>(gen() | 1));
        l.jobb = l.jel == '^' ? Rac(3, 1) : Rac(static_cast<std::int32_t>(gen() % 1000) + 1, 78);
        l.ertek = Rac(-1, 3);
        lepesek.push_back(l);
    }
    Lepesnaplo naplo;
    for (auto _ : st) {
        for (std::size_t i = 0; i < lepesek.size(); ++i) {
            naplo.Lepett(lepesek[i]);
            if (i % 3 == 2) {
                naplo.Atad([](std::string_view s) { benchmark::DoNotOptimize(s.data()); });
                naplo.Torol();
            }
        }
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(lepesek.size()));
}

}  // namespace

BENCHMARK(elemzoTipikus)->Name("Elemzo/typical_lines")->Unit(benchmark::kMillisecond);
BENCHMARK(elemzoTulcsordulo)->Name("Elemzo/overflow_lines")->Unit(benchmark::kMillisecond);
BENCHMARK(elemzoVegyes)->Name("Elemzo/mixed_lines")->Unit(benchmark::kMillisecond);
BENCHMARK(elemzoNevek)->Name("Elemzo/names_and_powers")->Unit(benchmark::kMillisecond);
BENCHMARK(programTipikus)->Name("szamolo/typical_lines")->Unit(benchmark::kMillisecond);
BENCHMARK(programTulcsordulo)->Name("szamolo/overflow_lines")->Unit(benchmark::kMillisecond);
BENCHMARK(programVegyes)->Name("szamolo/mixed_lines")->Unit(benchmark::kMillisecond);
BENCHMARK(programNevek)->Name("szamolo/names_and_powers")->Unit(benchmark::kMillisecond);
BENCHMARK(programTipikusTizedes)->Name("szamolo/typical_lines_decimal")->Unit(benchmark::kMillisecond);
BENCHMARK(programVegyesTizedes)->Name("szamolo/mixed_lines_decimal")->Unit(benchmark::kMillisecond);
BENCHMARK(programTipikusLepesek)->Name("szamolo/typical_lines_steps")->Unit(benchmark::kMillisecond);
BENCHMARK(elemzoTipikusKorlatlan)->Name("Elemzo/typical_lines_unbounded")->Unit(benchmark::kMillisecond);
BENCHMARK(programTipikusKorlatlan)->Name("szamolo/typical_lines_unbounded")->Unit(benchmark::kMillisecond);
BENCHMARK(elemzoNullaOsztoKorlatlan)->Name("Elemzo/division_by_zero_lines_unbounded")->Unit(benchmark::kMillisecond);
BENCHMARK(programNullaOsztoKorlatlan)->Name("szamolo/division_by_zero_lines_unbounded")->Unit(benchmark::kMillisecond);
BENCHMARK(programTipikusMagyarazat)->Name("szamolo/typical_lines_explain")->Unit(benchmark::kMillisecond);
BENCHMARK(programTipikusMagyarazatKorlatlan)
    ->Name("szamolo/typical_lines_explain_unbounded")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(programHarmonikus)->Name("szamolo/harmonic_sum_5000_unbounded")->Unit(benchmark::kMillisecond);
BENCHMARK(programHarmonikusCsendes)->Name("szamolo/harmonic_sum_5000_quiet_unbounded")->Unit(benchmark::kMillisecond);
BENCHMARK(programHarmonikusCsendesLepesek)
    ->Name("szamolo/harmonic_sum_5000_quiet_unbounded_steps")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(tizedesKifejtes)->Name("Tizedes/expansion");
BENCHMARK(tizedesKorlatlanHosszu)->Name("Tizedes/unbounded_100000_digits")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(lepesSorok)->Name("Lepesnaplo/step_lines");

BENCHMARK_MAIN();
