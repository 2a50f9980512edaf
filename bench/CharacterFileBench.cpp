// Loading with all checks and rebuilding character files, against the physical limit: a
// memcpy of the same bytes into a buffer that exists before the timing starts. Cases: the
// typical 2 KB character, 0, 50 and 255 items, and a 1 MiB and an 8 MiB tail after the items.
// The program ends with a table of (load + rebuild) / memcpy per case; the goals are within
// 10x for the typical character and within 1.2x for the 8 MiB file.
//
// Without options it runs every benchmark 9 times in random order and compares medians, so
// that a burst of load on a shared machine moves single runs, not the figures. With --quick
// (CI) each runs once, briefly, and no goal is judged; a benchmark that fails ends the
// program with status 1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "charfile/ReadCharacter.h"
#include "charfile/WriteCharacter.h"
#include "tools/SampleCharacter.h"

namespace {

using namespace kestrune;

struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    double goal;  // 0: reported without a goal
};

sample::SampleCharacter WithItems(int count) {
    sample::SampleCharacter c = sample::TypicalCharacter();
    c.items.clear();
    for (int i = 0; i < count; ++i) c.items.push_back(sample::BackpackItem(std::uint16_t(i % 2 ? 338 : 0x1A0)));
    return c;
}

// The typical character with a tail that brings the file to `fileSize` bytes.
std::vector<std::uint8_t> WithTail(std::size_t fileSize) {
    sample::SampleCharacter c = sample::TypicalCharacter();
    const std::size_t base = sample::BuildCharacterFile(c).size() - c.tail.size();
    c.tail.resize(fileSize - base);
    for (std::size_t i = 0; i < c.tail.size(); ++i) c.tail[i] = std::uint8_t(i * 131 + 7);
    return sample::BuildCharacterFile(c);
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"typical", sample::BuildCharacterFile(sample::TypicalCharacter()), 10.0},
        {"0 items", sample::BuildCharacterFile(WithItems(0)), 0},
        {"50 items", sample::BuildCharacterFile(WithItems(50)), 0},
        {"255 items", sample::BuildCharacterFile(WithItems(255)), 0},
        {"1 MiB tail", WithTail(1024 * 1024), 0},
        {"8 MiB file", WithTail(kMaxFileSize), 1.2},
    };
    return cases;
}

// The baseline: the file's bytes copied into a buffer allocated before the loop.
void Memcpy(benchmark::State& run, const Case* c) {
    std::vector<std::uint8_t> target(c->bytes.size());
    for (auto _ : run) {
        std::memcpy(target.data(), c->bytes.data(), c->bytes.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    run.SetBytesProcessed(std::int64_t(run.iterations() * c->bytes.size()));
}

// A second line: the bytes copied into a new vector, allocation included.
void CopyToNewVector(benchmark::State& run, const Case* c) {
    for (auto _ : run) {
        std::vector<std::uint8_t> copy(c->bytes);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

// Loading takes the image over; each round hands it back for the next, so no copy is timed.
void Load(benchmark::State& run, const Case* c) {
    CharacterState state = NewCharacterState();
    std::vector<std::uint8_t> image = c->bytes;
    for (auto _ : run) {
        if (ReadCharacter(state, std::move(image))) run.SkipWithError("refused");
        image = std::move(state.m_fileImage);
        benchmark::DoNotOptimize(state.m_itemListEnd);
    }
}

void Rebuild(benchmark::State& run, const Case* c) {
    CharacterState state = NewCharacterState();
    if (ReadCharacter(state, c->bytes)) run.SkipWithError("refused");
    for (auto _ : run) {
        std::vector<std::uint8_t> rebuilt = WriteCharacter(state);
        benchmark::DoNotOptimize(rebuilt.data());
        benchmark::ClobberMemory();
    }
}

void LoadAndRebuild(benchmark::State& run, const Case* c) {
    CharacterState state = NewCharacterState();
    std::vector<std::uint8_t> image = c->bytes;
    for (auto _ : run) {
        if (ReadCharacter(state, std::move(image))) run.SkipWithError("refused");
        std::vector<std::uint8_t> rebuilt = WriteCharacter(state);
        benchmark::DoNotOptimize(rebuilt.data());
        image = std::move(state.m_fileImage);
    }
}

// The whole skill table decoded, as a dialog or command that needs it asks for it.
void DecodeAllSkills(benchmark::State& run) {
    CharacterState state = NewCharacterState();
    if (ReadCharacter(state, Cases().front().bytes)) run.SkipWithError("refused");
    for (auto _ : run) {
        DecodeSkillTable(state.m_skillTable, state.m_skillLevels);
        benchmark::ClobberMemory();
    }
}

constexpr const char* kMemcpy = "memcpy";
constexpr const char* kLoadAndRebuild = "load+rebuild";

void RegisterAll() {
    for (const Case& c : Cases()) {
        const std::string suffix = std::string("/") + c.name;
        benchmark::RegisterBenchmark((kMemcpy + suffix).c_str(), Memcpy, &c);
        benchmark::RegisterBenchmark(("vector copy" + suffix).c_str(), CopyToNewVector, &c);
        benchmark::RegisterBenchmark(("load" + suffix).c_str(), Load, &c);
        benchmark::RegisterBenchmark(("rebuild" + suffix).c_str(), Rebuild, &c);
        benchmark::RegisterBenchmark((kLoadAndRebuild + suffix).c_str(), LoadAndRebuild, &c);
    }
    benchmark::RegisterBenchmark("decode whole skill table", DecodeAllSkills);
}

// Keeps every repetition's time per iteration, for the medians at the end.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) {
                m_failed = true;
                continue;
            }
            if (r.run_type == Run::RT_Iteration)
                m_times[r.run_name.function_name].push_back(r.GetAdjustedRealTime());
            else if (r.aggregate_name == "median")
                m_medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The median in nanoseconds, or 0 when the benchmark did not run.
    double Median(const std::string& name) const {
        if (const auto median = m_medians.find(name); median != m_medians.end()) return median->second;
        const auto found = m_times.find(name);
        if (found == m_times.end() || found->second.empty()) return 0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    }

    bool Failed() const { return m_failed; }

private:
    bool m_failed = false;
    std::map<std::string, std::vector<double>> m_times;
    std::map<std::string, double> m_medians;
};

// False when a case has no figure (its benchmarks did not run).
bool PrintRatios(const MedianReporter& reporter, bool judge) {
    bool complete = true;
    std::printf("\n%-12s %10s %14s %14s %9s  %s\n", "file", "bytes", "memcpy ns", "load+rebuild", "ratio",
                "goal");
    for (const Case& c : Cases()) {
        const std::string suffix = std::string("/") + c.name;
        const double copy = reporter.Median(kMemcpy + suffix);
        const double both = reporter.Median(kLoadAndRebuild + suffix);
        if (copy <= 0 || both <= 0) {
            complete = false;
            continue;
        }
        const double ratio = both / copy;
        char goal[48] = "";
        if (c.goal > 0 && judge)
            std::snprintf(goal, sizeof goal, "within %.1fx: %s", c.goal, ratio <= c.goal ? "met" : "NOT MET");
        std::printf("%-12s %10zu %14.1f %14.1f %8.2fx  %s\n", c.name, c.bytes.size(), copy, both, ratio, goal);
    }
    return complete;
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults that the command line may override: repetitions in random order.
    std::vector<char*> args(argv, argv + argc);
    const auto quickOption = std::find_if(args.begin() + 1, args.end(), [](const char* a) { return std::strcmp(a, "--quick") == 0; });
    const bool quick = quickOption != args.end();
    if (quick) args.erase(quickOption);
    std::string repetitions = quick ? "--benchmark_repetitions=1" : "--benchmark_repetitions=9";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string quiet = "--benchmark_report_aggregates_only=true";
    std::string minTime = quick ? "--benchmark_min_time=0.001" : "--benchmark_min_time=0.05";
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), quiet.data(), minTime.data()});
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RegisterAll();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool complete = PrintRatios(reporter, !quick);
    return reporter.Failed() || !complete ? 1 : 0;
}
