/*
 * Runs the registered benchmarks through a reporter with two modes. By default the usual console
 * table appears; with --bench-lines it is silenced and every benchmark is repeated. In both modes
 * samples pile up in ReportRuns and are printed in Finalize, followed by the custom lines.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/support/BenchLines.h"

namespace {

// Collects each run's per-iteration time, and prints one "BENCH <name> <median> <unit>" line per
// benchmark once all repetitions are in.
class BenchLineReporter : public benchmark::ConsoleReporter {
public:
    // Returning true tells the library to go on with the run even though no header was printed.
    bool ReportContext(const Context& context) override { return verbose_ ? ConsoleReporter::ReportContext(context) : true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregate rows such as mean and deviation would distort the median, and a failed run
            // has no usable time.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            // The bare function name, without suffixes such as the iteration count, so it can
            // match the name given to RecordCustomLine.
            std::string name = run.run_name.function_name;
            samples_[name].push_back(run.GetAdjustedRealTime());
            units_[name] = run.time_unit;
        }
        if (verbose_) ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        for (auto& [name, values] : samples_) {
            if (bench::IsCustomLine(name)) continue;
            std::sort(values.begin(), values.end());
            double median = values[values.size() / 2];
            std::printf("BENCH %s %.3f %s\n", name.c_str(), median, benchmark::GetTimeUnitString(units_[name]));
        }
        bench::PrintCustomLines();
    }

    bool verbose_ = false;

private:
    std::map<std::string, std::vector<double>> samples_;
    std::map<std::string, benchmark::TimeUnit> units_;
};

} // namespace

int main(int argc, char** argv) {
    bool lines = false;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        // Taken out here because the library does not know this flag.
        if (std::strcmp(argv[i], "--bench-lines") == 0) lines = true;
        else arguments.push_back(argv[i]);
    }
    // A writable array, as the argument list holds plain char pointers. Added last, it follows any
    // repetition count given by the caller.
    static char repetitions[] = "--benchmark_repetitions=5";
    if (lines) arguments.push_back(repetitions);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    BenchLineReporter reporter;
    reporter.verbose_ = !lines;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
