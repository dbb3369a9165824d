// ratio_reporter.h: what both benchmark programs do after registering their benchmarks: run them
// (repeated and interleaved) with the console or the JSON reporter (--benchmark_format=json),
// keep each benchmark's rate of one counter (the median, with repetitions, and the rate of every
// repetition), and print ratios from those rates afterwards, on stdout after the console report
// or on stderr when stdout carries JSON.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

using Rates = std::map<std::string, double>;
// The rate of each repetition, in repetition order.
using Samples = std::map<std::string, std::vector<double>>;

struct Measured {
    Rates rates;      // the median with repetitions, else the one run's rate
    Samples samples;  // every repetition's rate
};

// A ratio of two benchmarks' rates: the median of the ratios of their repetitions taken in pairs
// (repetition i of one with repetition i of the other, which ran close together when the runs
// are interleaved) and the least and greatest of those ratios.
struct RatioSpread {
    double median = 0;
    double low = 0;
    double high = 0;
};

// Ours over theirs; false when either is missing or a rate is 0.
inline bool RatioOf(const Measured& measured, const std::string& ours, const std::string& theirs, RatioSpread& ratio) {
    auto a = measured.samples.find(ours);
    auto b = measured.samples.find(theirs);
    if (a == measured.samples.end() || b == measured.samples.end()) return false;
    std::size_t pairs = std::min(a->second.size(), b->second.size());
    std::vector<double> ratios;
    for (std::size_t i = 0; i < pairs; ++i) {
        if (b->second[i] > 0) ratios.push_back(a->second[i] / b->second[i]);
    }
    if (ratios.empty()) return false;
    std::sort(ratios.begin(), ratios.end());
    std::size_t n = ratios.size();
    ratio.median = n % 2 != 0 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    ratio.low = ratios.front();
    ratio.high = ratios.back();
    return true;
}

template <typename Base>
class RatioReporter : public Base {
public:
    explicit RatioReporter(std::string counter) : m_counter(std::move(counter)) {}
    Measured measured;
    // Repetitions are kept here and reported as their aggregates only (mean, median, spread).
    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
        std::vector<benchmark::BenchmarkReporter::Run> shown;
        for (const auto& run : runs) {
            bool aggregate = run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate;
            if (aggregate || run.repetitions <= 1) shown.push_back(run);
            if (aggregate && run.aggregate_name != "median") continue;
            auto it = run.counters.find(m_counter);
            if (it == run.counters.end()) continue;
            std::string name = run.run_name.str();
            if (!aggregate) Keep(measured.samples[name], run.repetition_index, it->second);
            // A lone run is its own median; with repetitions the median aggregate comes last.
            if (aggregate || run.repetitions <= 1) measured.rates[name] = it->second;
        }
        if (!shown.empty()) Base::ReportRuns(shown);
    }

private:
    static void Keep(std::vector<double>& samples, std::int64_t repetition, double rate) {
        auto at = static_cast<std::size_t>(std::max<std::int64_t>(repetition, 0));
        if (samples.size() <= at) samples.resize(at + 1);
        samples[at] = rate;
    }

    std::string m_counter;
};

// Runs the registered benchmarks and hands what was measured of `counter` ("bytes_per_second",
// "items_per_second") to `print`. The program's exit status.
inline int RunWithSpreads(int argc, char** argv, const std::string& counter,
                          const std::function<void(const Measured&, std::FILE*)>& print) {
    bool json = false;
    for (int i = 1; i < argc; ++i) json = json || std::string(argv[i]) == "--benchmark_format=json";
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (json) {
        RatioReporter<benchmark::JSONReporter> reporter(counter);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        print(reporter.measured, stderr);
    } else {
        RatioReporter<benchmark::ConsoleReporter> reporter(counter);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        print(reporter.measured, stdout);
    }
    benchmark::Shutdown();
    return 0;
}

// RunWithSpreads with every benchmark run 5 times for at least 0.3 s and the runs of all shuffled
// together, unless the command line says otherwise (later flags win): the two sides of a ratio
// are then timed close together on a machine whose speed moves within minutes.
inline int RunRepeatedWithSpreads(int argc, char** argv, const std::string& counter,
                                  const std::function<void(const Measured&, std::FILE*)>& print) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaved = "--benchmark_enable_random_interleaving=true";
    std::string minTime = "--benchmark_min_time=0.3";
    args.insert(args.begin() + 1, {repetitions.data(), interleaved.data(), minTime.data()});
    return RunWithSpreads(static_cast<int>(args.size()), args.data(), counter, print);
}

}  // namespace bench
