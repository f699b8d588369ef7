// Variants for a class: 1,000 different 6 × 6 systems with their answers
// (each solved by Gauss–Jordan to confirm its kind), which should take well
// under a second; and one general solution's variants for comparison.
//
//   build/bench/companion/variants_bench

#include <benchmark/benchmark.h>

#include "companion/linalg/Variants.h"

namespace {

void ThousandVariants(benchmark::State& state, linalg::VariantKind kind, int rank) {
    linalg::VariantRequest request;
    request.count = 1000;
    request.rows = request.columns = 6;
    request.kind = kind;
    request.rank = rank;
    request.denominator = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(linalg::GenerateVariants(request));
        ++request.seed;
    }
}

BENCHMARK_CAPTURE(ThousandVariants, Unique6x6, linalg::VariantKind::Unique, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ThousandVariants, Rank4Of6x6, linalg::VariantKind::Rank, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ThousandVariants, None6x6, linalg::VariantKind::None, 0)->Unit(benchmark::kMillisecond);

}  // namespace
