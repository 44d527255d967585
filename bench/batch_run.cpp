// The whole batch run (-refresh) of the program, as a process: of each
// bundled example as it is, and of the fin-plate and end-plate examples with
// 1, 100, 1000, 4000 and 10 000 load cases at the standard extent (level 1, every
// case with its chapter) and the tabular one (level 3). Each reports the
// time per load case ("per_case").
//
// Run from the source folder after a build: build/bench/bench_batch_run
// (the program and its data folder are taken from the build).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "joint/connection_record.h"
#include "joint/joint_loads.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed with
// everything in it when it goes; empty path when it could not be made.
struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "gk_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

std::string Example_File(const char* example, const char* name) {
    return std::string(GK_SOURCE_DIR) + "/examples/" + example + "/" + name;
}

// Writes the example's input file into the folder with `cases` load cases
// (0: the example's own) at the results level (-1: the example's own). The
// record is read and written by the program's own record code; what follows
// the record in the file (the annex block) is copied unchanged.
bool Make_Input(const char* example, const std::string& folder, int cases, int level) {
    std::error_code ec;
    fs::copy_file(Example_File(example, "POS1_01.TXT"), folder + "/POS1_01.TXT", fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
    if (cases == 0 && level < 0) {
        fs::copy_file(Example_File(example, "POS1_01.INP"), folder + "/POS1_01.INP", fs::copy_options::overwrite_existing, ec);
        return !ec;
    }
    FILE* in = std::fopen(Example_File(example, "POS1_01.INP").c_str(), "r");
    if (in == nullptr) return false;
    ConnectionRecord record;
    ConnectionRecord_SetDefaults(&record);
    bool ok = ConnectionRecord_Read(in, &record) == 0;
    std::string rest;
    char chunk[4096];
    for (std::size_t n; ok && (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) rest.append(chunk, n);
    std::fclose(in);
    if (ok) {
        if (level >= 0) record.print_control.results_level = level;
        if (cases > 0) {
            // Shear forces of 20 to 40 kN, some with a normal force.
            JointLoads_Alloc(&record.loads, cases, kLoadTableFirst);
            for (int c = 0; c < cases; ++c) {
                JointLoadCase& k = record.loads.cases_a[c];
                std::snprintf(k.name, kJointLoadNameSize, "LK %d", c + 1);
                k.V1z = k.V2z = 20000.0 + 500.0 * (c % 41);
                k.N1 = k.N2 = (c % 3) * 1000.0;
                record.loads.cases_b[c] = k;
            }
            CombinationResults_Alloc(&record);
        }
        FILE* out = std::fopen((folder + "/POS1_01.INP").c_str(), "w");
        ok = out != nullptr && ConnectionRecord_Write(out, &record) == 0 &&
             std::fwrite(rest.data(), 1, rest.size(), out) == rest.size();
        if (out != nullptr && std::fclose(out) != 0) ok = false;
    }
    ConnectionRecord_Release(&record);
    return ok;
}

// One batch run in the folder; its exit code (1 after a batch run), or -1.
int Run_Batch(const std::string& folder) {
    const std::string program = std::string(GK_BIN_DIR) + "/gelenkanschl";
    const std::string prefix = folder + "/POS1";
    std::vector<std::string> env_text = {"EXEC=" + std::string(GK_BIN_DIR), "DATA=" + std::string(GK_BINARY_DIR) + "/data",
                                         "TEMP=" + folder, "DRAM=" + folder};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool ours = false;
        for (const char* name : {"EXEC=", "DATA=", "TEMP=", "DRAM="}) ours |= entry.rfind(name, 0) == 0;
        if (!ours) env_text.push_back(entry);
    }
    std::vector<char*> env;
    for (std::string& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);
    std::string a0 = program, a2 = "0", a3 = "1", a4 = "1", a5 = "-refresh";
    std::string a1 = prefix;
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), a5.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void Batch(benchmark::State& state, const char* example, int cases, int level) {
    ScratchFolder folder;
    // The record code of this process reads the annex sets as the program does.
    setenv("DRAM", folder.path.c_str(), 1);
    setenv("EXEC", GK_BIN_DIR, 1);
    setenv("DATA", (std::string(GK_BINARY_DIR) + "/data").c_str(), 1);
    if (folder.path.empty() || !Make_Input(example, folder.path, cases, level)) {
        state.SkipWithError("the input cannot be made (built program and examples needed)");
        return;
    }
    for (auto _ : state) {
        if (Run_Batch(folder.path) != 1) {
            state.SkipWithError("the batch run failed");
            return;
        }
    }
    const double per_run = cases > 0 ? cases : 1;
    state.counters["per_case"] =
        benchmark::Counter(per_run * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BundledExample(benchmark::State& state, const char* example) { Batch(state, example, 0, -1); }

void BM_Cases(benchmark::State& state, const char* example) {
    Batch(state, example, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

BENCHMARK_CAPTURE(BM_BundledExample, cleats_bolted_welded, "cleats_bolted_welded")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BundledExample, cleats_bolted, "cleats_bolted")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BundledExample, end_plate, "end_plate")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BundledExample, fin_plate, "fin_plate")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BundledExample, work, "work")->Unit(benchmark::kMillisecond)->UseRealTime();

// {cases, level}: the larger sets run only a few times.
void Case_Counts(benchmark::internal::Benchmark* b) {
    for (int level : {1, 3}) {
        for (int cases : {1, 100, 1000, 4000}) b->Args({cases, level});
    }
}
void Large_Case_Counts(benchmark::internal::Benchmark* b) {
    for (int level : {1, 3}) b->Args({10000, level});
}

BENCHMARK_CAPTURE(BM_Cases, fin_plate, "fin_plate")->Apply(Case_Counts)->ArgNames({"cases", "level"})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Cases, fin_plate, "fin_plate")->Apply(Large_Case_Counts)->ArgNames({"cases", "level"})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Cases, end_plate, "end_plate")->Apply(Case_Counts)->ArgNames({"cases", "level"})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Cases, end_plate, "end_plate")->Apply(Large_Case_Counts)->ArgNames({"cases", "level"})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
