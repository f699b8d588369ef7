// The program's conversions against the C library's on the same 10,000 mixed
// texts and doubles. Each iteration converts all of them; compare the times
// per iteration of the pairs:
//   TextToDouble/Kelvano  with  TextToDouble/strtod
//   DoubleToText/Kelvano  with  DoubleToText/snprintf
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "mainwindow/core/FloatText.h"
#include "MixedNumbers.h"

namespace {

void TextToDoubleKelvano(benchmark::State& state) {
    const auto& texts = MixedTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(core::ToDouble(core::TextToFloat(text, '.')));
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(TextToDoubleKelvano)->Name("TextToDouble/Kelvano");

void TextToDoubleStrtod(benchmark::State& state) {
    const auto& texts = MixedTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            char* end;
            benchmark::DoNotOptimize(std::strtod(text.c_str(), &end));
            // Whole text read, as TextToFloat demands.
            if (*end != '\0') state.SkipWithError("strtod stopped early");
        }
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(TextToDoubleStrtod)->Name("TextToDouble/strtod");

void DoubleToTextKelvano(benchmark::State& state) {
    const auto& doubles = MixedDoubles();
    for (auto _ : state) {
        for (double value : doubles) benchmark::DoNotOptimize(core::FloatToText(value, '.'));
    }
    state.SetItemsProcessed(state.iterations() * doubles.size());
}
BENCHMARK(DoubleToTextKelvano)->Name("DoubleToText/Kelvano");

void DoubleToTextSnprintf(benchmark::State& state) {
    const auto& doubles = MixedDoubles();
    char text[32];
    for (auto _ : state) {
        for (double value : doubles) {
            std::snprintf(text, sizeof text, "%.15g", value);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * doubles.size());
}
BENCHMARK(DoubleToTextSnprintf)->Name("DoubleToText/snprintf");

}  // namespace
