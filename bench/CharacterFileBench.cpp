// Loading with all checks and rebuilding a typical 2 KB character, against a plain copy of
// its bytes. The program ends by printing (load + rebuild) / copy; the goal is within 10x.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "charfile/ReadCharacter.h"
#include "charfile/WriteCharacter.h"
#include "tools/SampleCharacter.h"

namespace {

using namespace kestrune;

const std::vector<std::uint8_t>& TypicalFile() {
    static const std::vector<std::uint8_t> bytes = sample::BuildCharacterFile(sample::TypicalCharacter());
    return bytes;
}

// The baseline: the bytes copied into a new buffer of their length.
void BM_CopyBytes(benchmark::State& run) {
    const auto& bytes = TypicalFile();
    for (auto _ : run) {
        std::vector<std::uint8_t> copy(bytes);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    run.SetBytesProcessed(std::int64_t(run.iterations() * bytes.size()));
}

// Loading takes the image over; each round hands it back for the next, so no copy is timed.
void BM_Load(benchmark::State& run) {
    CharacterState state = NewCharacterState();
    std::vector<std::uint8_t> image = TypicalFile();
    for (auto _ : run) {
        if (ReadCharacter(state, std::move(image))) run.SkipWithError("refused");
        image = std::move(state.m_fileImage);
        benchmark::DoNotOptimize(state.m_itemListEnd);
    }
}

void BM_Rebuild(benchmark::State& run) {
    CharacterState state = NewCharacterState();
    if (ReadCharacter(state, TypicalFile())) run.SkipWithError("refused");
    for (auto _ : run) {
        std::vector<std::uint8_t> rebuilt = WriteCharacter(state);
        benchmark::DoNotOptimize(rebuilt.data());
        benchmark::ClobberMemory();
    }
}

void BM_LoadAndRebuild(benchmark::State& run) {
    CharacterState state = NewCharacterState();
    std::vector<std::uint8_t> image = TypicalFile();
    for (auto _ : run) {
        if (ReadCharacter(state, std::move(image))) run.SkipWithError("refused");
        std::vector<std::uint8_t> rebuilt = WriteCharacter(state);
        benchmark::DoNotOptimize(rebuilt.data());
        image = std::move(state.m_fileImage);
    }
}

// The part of loading that rebuilds the decoded skill table, for the breakdown.
void BM_DecodeSkillTable(benchmark::State& run) {
    CharacterState state = NewCharacterState();
    if (ReadCharacter(state, TypicalFile())) run.SkipWithError("refused");
    for (auto _ : run) {
        DecodeSkillTable(state.m_skillTable, state.m_skillLevels);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_CopyBytes);
BENCHMARK(BM_Load);
BENCHMARK(BM_Rebuild);
BENCHMARK(BM_LoadAndRebuild);
BENCHMARK(BM_DecodeSkillTable);

// Keeps the time per iteration of each benchmark for the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) m_nanoseconds[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> m_nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto copy = reporter.m_nanoseconds.find("BM_CopyBytes");
    const auto both = reporter.m_nanoseconds.find("BM_LoadAndRebuild");
    if (copy != reporter.m_nanoseconds.end() && both != reporter.m_nanoseconds.end() && copy->second > 0) {
        const double ratio = both->second / copy->second;
        std::printf("\n(load + rebuild) / copy of a %zu-byte character: %.1fx (goal: within 10x) %s\n",
                    TypicalFile().size(), ratio, ratio <= 10.0 ? "met" : "NOT MET");
        if (const auto decode = reporter.m_nanoseconds.find("BM_DecodeSkillTable"); decode != reporter.m_nanoseconds.end())
            std::printf("of which DecodeSkillTable: %.0f ns; the rest: %.1fx the copy\n", decode->second,
                        (both->second - decode->second) / copy->second);
    }
    return 0;
}
