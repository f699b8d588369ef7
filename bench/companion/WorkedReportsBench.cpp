// Every method's worked report, rendered as plain text, for a 6 × 6 system
// whose entries have 30 digits (the largest size the companion offers, with
// long entries): each should stay well under 50 ms.
//
//   build/bench/companion/worked_reports_bench

#include <benchmark/benchmark.h>

#include <string>

#include "LongSystem.h"
#include "companion/linalg/Work.h"

namespace {

void WorkedReport(benchmark::State& state, linalg::Method method) {
    const linalg::TypedEntries entries = LongSystem();
    const linalg::NumberStyle style('.');
    for (auto _ : state) benchmark::DoNotOptimize(linalg::PlainText(linalg::Work(method, entries, '.'), style));
}

BENCHMARK_CAPTURE(WorkedReport, Determinant, linalg::Method::Determinant)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkedReport, Cramer, linalg::Method::Cramer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkedReport, Gauss, linalg::Method::Gauss)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkedReport, GaussJordan, linalg::Method::GaussJordan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkedReport, Inverse, linalg::Method::Inverse)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkedReport, MatrixMethod, linalg::Method::MatrixMethod)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkedReport, Rank, linalg::Method::Rank)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkedReport, Transpose, linalg::Method::Transpose)->Unit(benchmark::kMillisecond);

}  // namespace
