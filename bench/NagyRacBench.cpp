#include "NagyRac.h"
#include "Rac.h"

#include <benchmark/benchmark.h>

#include <cstdint>

// The calculator's unbounded fraction on the arithmetic of its lines, beside
// Rac on the same: the four operations of "-12/34 + 56/78" (two literal
// divisions, then the sum), one item a line; and the running sum
// h = h + 1/k for k = 1 .. 5000, each term formed as the line forms it (the
// literals' division 1/k, then the sum), one item the whole sum; and the
// lowest terms of a long numerator over a short denominator (norm of it),
// a gcd whose time cpp_int's gcd takes from the longer operand.

namespace {

template <class T>
void tipikusSor(benchmark::State& st)
{
    const T a(-12), b(34), c(56), d(78);
    for (auto _ : st) {
        T e = a / b + c / d;
        benchmark::DoNotOptimize(e);
    }
    st.SetItemsProcessed(st.iterations());
}

void harmonikus(benchmark::State& st)
{
    const NagyRac egy(1);
    for (auto _ : st) {
        NagyRac h;
        for (std::int64_t k = 1; k <= 5000; ++k) {
            h = h + egy / NagyRac(k);
        }
        benchmark::DoNotOptimize(h);
    }
    st.SetItemsProcessed(st.iterations());
}

// 3^4500 * 4999 / 9998: 2148 digits over 4, lowest terms 3^4500 / 2.
void normalAlak(benchmark::State& st)
{
    const NagyRac x(boost::multiprecision::pow(NagyEgesz(3), 4500) * 4999, NagyEgesz(9998));
    for (auto _ : st) {
        NagyRac e = x.Egyszerusitett();
        benchmark::DoNotOptimize(e);
    }
    st.SetItemsProcessed(st.iterations());
}

}  // namespace

BENCHMARK(tipikusSor<Rac>)->Name("Rac/typical_line_operations");
BENCHMARK(tipikusSor<NagyRac>)->Name("NagyRac/typical_line_operations");
BENCHMARK(harmonikus)->Name("NagyRac/harmonic_sum_5000")->Unit(benchmark::kMillisecond);
BENCHMARK(normalAlak)->Name("NagyRac/normal_form_long_short")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
