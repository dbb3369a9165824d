// ratio_reporter.h: what both benchmark programs do after registering their benchmarks: run them
// with the console or the JSON reporter (--benchmark_format=json), keep each benchmark's rate of
// one counter (the median, with repetitions), and print ratios from those rates afterwards, on
// stdout after the console report or on stderr when stdout carries JSON.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

using Rates = std::map<std::string, double>;

template <typename Base>
class RatioReporter : public Base {
public:
    explicit RatioReporter(std::string counter) : m_counter(std::move(counter)) {}
    Rates rates;
    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
        for (const auto& run : runs) {
            bool aggregate = run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median") continue;
            auto it = run.counters.find(m_counter);
            if (it != run.counters.end()) rates[run.run_name.str()] = it->second;
        }
        Base::ReportRuns(runs);
    }

private:
    std::string m_counter;
};

// Runs the registered benchmarks and hands the rates of `counter` ("bytes_per_second",
// "items_per_second") to `print`. The program's exit status.
inline int RunWithRatios(int argc, char** argv, const std::string& counter,
                         const std::function<void(const Rates&, std::FILE*)>& print) {
    bool json = false;
    for (int i = 1; i < argc; ++i) json = json || std::string(argv[i]) == "--benchmark_format=json";
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (json) {
        RatioReporter<benchmark::JSONReporter> reporter(counter);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        print(reporter.rates, stderr);
    } else {
        RatioReporter<benchmark::ConsoleReporter> reporter(counter);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        print(reporter.rates, stdout);
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
