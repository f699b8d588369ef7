// Writing a 6 × 6 determinant report of 30-digit entries (worked in full,
// by expansion: nearly a thousand lines, numbers of hundreds of digits) in each
// file format; the goal is under a second each.
//
//   build/bench/companion/report_formats_bench

#include <benchmark/benchmark.h>

#include <string>

#include "LongSystem.h"
#include "companion/markup/ReportFormats.h"
#include "companion/markup/RtfReport.h"

namespace {

linalg::WorkedReport LongDeterminant() {
    return linalg::Work(linalg::Method::Determinant, LongSystem(), '.', linalg::Detail::Full);
}

void WriteFormat(benchmark::State& state, markup::ReportFormat format) {
    const linalg::WorkedReport report = LongDeterminant();
    const linalg::NumberStyle style = linalg::NumberStyle::Whole('.');
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string written = markup::Written(format, report.Lines(), style);
        bytes = written.size();
        benchmark::DoNotOptimize(written.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void WriteClipboardRtf(benchmark::State& state) {
    const linalg::WorkedReport report = LongDeterminant();
    const linalg::NumberStyle style = linalg::NumberStyle::Whole('.');
    for (auto _ : state) benchmark::DoNotOptimize(markup::RtfReport(report.Lines(), style));
}

BENCHMARK_CAPTURE(WriteFormat, Text, markup::ReportFormat::Text)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteFormat, Html, markup::ReportFormat::Html)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteFormat, Latex, markup::ReportFormat::Latex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteFormat, Odt, markup::ReportFormat::Odt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteFormat, Docx, markup::ReportFormat::Docx)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteClipboardRtf)->Unit(benchmark::kMillisecond);

}  // namespace
