#include "NagyRac.h"
#include "Rac.h"

#include <benchmark/benchmark.h>

#include <cstdint>

// The calculator's unbounded fraction on the arithmetic of its lines, beside
// Rac on the same: the four operations of "-12/34 + 56/78" (two literal
// divisions, then the sum), one item a line; and the running sum
// h = h + 1/k for k = 1 .. 5000, each term formed as the line forms it (the
// literals' division 1/k, then the sum), one item the whole sum.

namespace {

template <class T>
T egesz(std::int32_t n)
{
    return T(n);
}

template <>
NagyRac egesz<NagyRac>(std::int32_t n)
{
    return NagyRac(NagyEgesz(n));
}

template <class T>
void tipikusSor(benchmark::State& st)
{
    const T a = egesz<T>(-12), b = egesz<T>(34), c = egesz<T>(56), d = egesz<T>(78);
    for (auto _ : st) {
        T e = a / b + c / d;
        benchmark::DoNotOptimize(e);
    }
    st.SetItemsProcessed(st.iterations());
}

void harmonikus(benchmark::State& st)
{
    const NagyRac egy = egesz<NagyRac>(1);
    for (auto _ : st) {
        NagyRac h;
        for (std::int32_t k = 1; k <= 5000; ++k) {
            h = h + egy / egesz<NagyRac>(k);
        }
        benchmark::DoNotOptimize(h);
    }
    st.SetItemsProcessed(st.iterations());
}

}  // namespace

BENCHMARK(tipikusSor<Rac>)->Name("Rac/typical_line_operations");
BENCHMARK(tipikusSor<NagyRac>)->Name("NagyRac/typical_line_operations");
BENCHMARK(harmonikus)->Name("NagyRac/harmonic_sum_5000")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
