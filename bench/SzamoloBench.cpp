#include "Elemzo.h"
#include "Szamolo.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

// The calculator on input held in memory: the evaluator alone, fed line by
// line as the program feeds it, and the whole driver reading the same bytes
// through a memory stream and writing to the null device. One item is one line.

namespace {

constexpr std::size_t kMeret = std::size_t{1} << 20;  // about a megabyte of lines

std::string tipikus()
{
    std::string s;
    while (s.size() < kMeret) {
        s += "-12/34 + 56/78\n";
    }
    return s;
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

void elemzon(benchmark::State& st, const std::string& bemenet)
{
    Elemzo elemzo;
    for (auto _ : st) {
        const char* p = bemenet.data();
        const char* const veg = p + bemenet.size();
        while (p != veg) {
            const auto* uj = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(veg - p)));
            elemzo.Resz(p, uj);
            Eredmeny e = elemzo.Zar();
            benchmark::DoNotOptimize(e);
            p = uj + 1;
        }
    }
    mennyiseg(st, bemenet);
}

void programon(benchmark::State& st, std::string bemenet)
{
    std::FILE* semmi = std::fopen("/dev/null", "w");
    std::FILE* hiba = std::fopen("/dev/null", "w");
    if (semmi == nullptr || hiba == nullptr) {
        st.SkipWithError("cannot open the null device");
        return;
    }
    const char* const argv[] = {"racszamolo", nullptr};
    for (auto _ : st) {
        std::FILE* be = fmemopen(bemenet.data(), bemenet.size(), "r");
        benchmark::DoNotOptimize(szamolo(1, argv, be, semmi, hiba));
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

}  // namespace

BENCHMARK(elemzoTipikus)->Name("Elemzo/typical_lines")->Unit(benchmark::kMillisecond);
BENCHMARK(elemzoVegyes)->Name("Elemzo/mixed_lines")->Unit(benchmark::kMillisecond);
BENCHMARK(elemzoNevek)->Name("Elemzo/names_and_powers")->Unit(benchmark::kMillisecond);
BENCHMARK(programTipikus)->Name("szamolo/typical_lines")->Unit(benchmark::kMillisecond);
BENCHMARK(programVegyes)->Name("szamolo/mixed_lines")->Unit(benchmark::kMillisecond);
BENCHMARK(programNevek)->Name("szamolo/names_and_powers")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
