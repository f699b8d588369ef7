// TextToFloat on texts of 10,000 to 1,000,000 characters: the time must grow
// in proportion to the length (the fitted complexity is printed as "BigO").
#include <benchmark/benchmark.h>

#include <string>

#include "mainwindow/core/FloatText.h"
#include "rtl/Exceptions.h"

namespace {

// Leading zeros then one digit: read to the end and valid.
void LongLeadingZeros(benchmark::State& state) {
    const std::string text = std::string(state.range(0) - 1, '0') + "7";
    for (auto _ : state) benchmark::DoNotOptimize(core::TextToFloat(text, '.'));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(LongLeadingZeros)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Complexity(benchmark::oN);

// A fraction with that many digits: n far below -5120, so zero.
void LongFraction(benchmark::State& state) {
    const std::string text = "0." + std::string(state.range(0) - 3, '0') + "1";
    for (auto _ : state) benchmark::DoNotOptimize(core::TextToFloat(text, '.'));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(LongFraction)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Complexity(benchmark::oN);

// Nines only: the accumulation leaves the extended range after about 4,900
// digits; the rest is still read, and the error quotes the whole text.
void LongOverflowingInteger(benchmark::State& state) {
    const std::string text(state.range(0), '9');
    for (auto _ : state) {
        try {
            core::TextToFloat(text, '.');
            state.SkipWithError("accepted");
        } catch (const EConvertError& e) {
            benchmark::DoNotOptimize(e.Message().data());
        }
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(LongOverflowingInteger)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Complexity(benchmark::oN);

}  // namespace
