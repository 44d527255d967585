// The long run of the mutated examples (scripts/mutate.sh starts it):
//
//     mutate_inputs --build DIR --source DIR --out DIR [--cases N] [--seed S] [--jobs J] [--time-limit SECONDS]
//
// runs, after the cases of each check switched off with a printed input value
// made small, the first N cases of the seeded order and keeps each failing case in
// OUT/<case number>/: the input it was given (POS1_01.INP), the list it
// wrote (POS1_01.VUZ, when one was written) and reason.txt, one line per
// broken guarantee. OUT/findings.txt holds one line per failing case,
// OUT/summary.txt the count of each kind of finding and how long it ran.
// Exit code 0 when nothing was found, 1 when something was, 2 on bad use.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "mutation/long_run_options.h"
#include "mutation/mutation.h"

namespace fs = std::filesystem;

using long_run::Write;

int main(int argc, char** argv) {
    long_run::Options options({"--cases", "--seed", "--jobs", "--time-limit"},
                              "usage: mutate_inputs --build DIR --source DIR --out DIR [--cases N] [--seed S] "
                              "[--jobs J] [--time-limit SECONDS]");
    if (!options.Read(argc, argv)) return 2;
    const std::string build = options.Text("--build"), source = options.Text("--source"),
                      out_dir = options.Text("--out");
    const size_t cases = options.Count("--cases", 100000);
    const unsigned long long seed = options.Count("--seed", 102);
    const int jobs = static_cast<int>(options.Integer("--jobs", 6));
    const double limit = options.Real("--time-limit", 20.0);
    const auto start = std::chrono::steady_clock::now();
    mutation::Programs programs;
    programs.bin_dir = fs::absolute(build + "/bin").string();
    programs.data_dir = fs::absolute(build + "/data").string();
    programs.source_dir = fs::absolute(source).string();
    programs.time_limit = limit;
    fs::create_directories(out_dir);

    const auto examples = mutation::Load_Examples(programs.source_dir);
    std::map<std::string, mutation::EchoMap> echo;
    for (const auto& [name, file] : examples) {
        echo[name] = mutation::Learn_Echo(programs, name, file, jobs);
        std::printf("%s: %zu printed input values echo a token of the file\n", name.c_str(), echo[name].size());
    }
    mutation::Switches switches;
    for (const auto& [name, file] : examples) {
        switches[name] = mutation::Check_Switches(programs, name, file, jobs);
        std::printf("%s: %zu switches turn a check off\n", name.c_str(), switches[name].size());
        for (const auto& m : switches[name]) std::printf("    %s\n", m.what.c_str());
    }
    std::fflush(stdout);
    std::vector<mutation::Case> list = mutation::Switched_Off_Cases(examples, switches, echo);
    std::printf("%zu cases of a check switched off and a printed input value made small\n", list.size());
    for (mutation::Case& c : mutation::Seeded_Cases(examples, seed, cases, &switches)) list.push_back(std::move(c));

    std::ofstream findings(fs::path(out_dir) / "findings.txt", std::ios::trunc);
    std::map<std::string, size_t> kinds;
    size_t failing = 0, done = 0, with_list = 0, proven = 0;
    mutation::Run_Cases(programs, examples, echo, list, jobs, [&](size_t i, const mutation::CaseResult& r) {
        ++done;
        if (r.outcome.has_list) ++with_list;
        if (r.outcome.list.find("Nachweis erbracht") != std::string::npos) ++proven;
        if (done % 5000 == 0) {
            std::printf("%zu of %zu cases, %zu failing\n", done, list.size(), failing);
            std::fflush(stdout);
        }
        if (r.findings.empty()) return;
        ++failing;
        char number[32];
        std::snprintf(number, sizeof number, "%07zu", i);
        const fs::path folder = fs::path(out_dir) / number;
        fs::create_directories(folder);
        Write(folder / "POS1_01.INP", r.outcome.input);
        if (r.outcome.has_list) Write(folder / "POS1_01.VUZ", r.outcome.list);
        std::string reasons;
        std::map<std::string, bool> seen;
        for (const mutation::Finding& f : r.findings) {
            reasons += f.kind + ": " + f.detail + "\n";
            if (!seen[f.kind]) ++kinds[f.kind];
            seen[f.kind] = true;
        }
        Write(folder / "reason.txt", r.the_case->Describe() + "\n" + reasons);
        findings << number << "\t" << r.findings[0].kind << "\t" << r.findings[0].detail << "\t"
                 << r.the_case->Describe() << "\n";
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string summary = std::to_string(done) + " cases (seed " + std::to_string(seed) + ") in " +
                          std::to_string(static_cast<long>(seconds)) + " s with " + std::to_string(jobs) +
                          " jobs: " + std::to_string(with_list) + " lists, " + std::to_string(proven) + " proven, " +
                          std::to_string(failing) + " failing\n";
    for (const auto& [kind, count] : kinds) summary += "  " + std::to_string(count) + "  " + kind + "\n";
    Write(fs::path(out_dir) / "summary.txt", summary);
    std::fputs(summary.c_str(), stdout);
    return failing == 0 ? 0 : 1;
}
