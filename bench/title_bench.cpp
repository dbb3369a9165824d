// title_bench.cpp: reading a title file of many topics, at growing sizes, so that the time's
// growth with the topic count shows (Google Benchmark fits it: it must stay linear).
#include <benchmark/benchmark.h>

#include <string>

#include "viewer/title/title_parser.h"

namespace {

std::string TitleOf(int topics) {
    std::string text = "[title]\ncaption = Many topics\nstart = t0\n";
    for (int i = 0; i < topics; ++i) text += "[topic t" + std::to_string(i) + "]\n";
    return text;
}

void BM_ReadTitle(benchmark::State& state) {
    std::string text = TitleOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        viewer::Title title;
        viewer::TextFileError error;
        benchmark::DoNotOptimize(viewer::ParseTitle(text, "TITLE.KVT", title, error));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadTitle)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

}  // namespace

BENCHMARK_MAIN();
