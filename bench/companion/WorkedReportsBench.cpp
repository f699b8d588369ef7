// Every method's worked report, rendered as plain text, for a 6 × 6 system
// whose entries have 30 digits (the largest size the companion offers, with
// long entries): each should stay well under 50 ms.
//
//   build/bench/companion/worked_reports_bench

#include <benchmark/benchmark.h>

#include <string>

#include "companion/linalg/Work.h"

namespace {

// Thirty-digit entries, distinct and regular as a matrix.
linalg::TypedEntries LongSystem() {
    linalg::TypedEntries entries;
    for (int i = 0; i < linalg::kLargestSize; ++i) {
        entries.a.emplace_back();
        for (int j = 0; j < linalg::kLargestSize; ++j) {
            std::string entry = std::to_string(1 + (i * 7 + j * 3 + i * j) % 9);
            for (int k = 1; k < 30; ++k) entry += static_cast<char>('0' + (i * 31 + j * 17 + k * 7 + (i == j) * k) % 10);
            entries.a.back().push_back((i + j) % 3 == 1 ? "-" + entry : entry);
        }
        entries.b.push_back(std::to_string(i + 1) + std::string(29, '3'));
    }
    return entries;
}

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
