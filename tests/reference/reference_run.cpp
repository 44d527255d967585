// The long run of the roads held to the model (scripts/reference.sh starts it):
//
//     reference_run --build DIR --source DIR --out DIR [--cases N] [--seed S] [--jobs J] [--code C] [--all 1]
//
// draws N cases per road (every type x method x support x notch) for the
// model of design code C (0 EC 3), runs each through the batch program of
// DIR/bin and keeps each case that disagrees with the model in
// OUT/<road number>-<case number>/: the input (POS1_01.INP), the list
// (POS1_01.VUZ) and modes.txt, one line per mode (printed, model, and
// whether it agrees or is a known open fault). OUT/summary.txt holds the
// counts by road and the disagreements grouped by mode and road. Exit code
// --all 1 keeps every case, agreeing or not. Exit code
// 0 when nothing disagrees outside the known open faults, 1 when something
// does, 2 on bad use.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "mutation/long_run_options.h"
#include "reference/harness.h"

namespace fs = std::filesystem;

using long_run::Write;

int main(int argc, char** argv) {
    long_run::Options options({"--cases", "--seed", "--jobs", "--code", "--all"},
                              "usage: reference_run --build DIR --source DIR --out DIR [--cases N] [--seed S] "
                              "[--jobs J] [--code C] [--all 1]");
    if (!options.Read(argc, argv)) return 2;
    const std::string build = options.Text("--build"), out_dir = options.Text("--out");
    std::string source = options.Text("--source");
    const size_t cases = options.Count("--cases", 1000);
    const unsigned long long seed = options.Count("--seed", 117);
    const int jobs = static_cast<int>(options.Integer("--jobs", 6));
    const int code = static_cast<int>(options.Integer("--code", 0));
    const int all = static_cast<int>(options.Integer("--all", 0));
    const reference::Model* model = reference::Model_For(code);
    if (model == nullptr) {
        std::fprintf(stderr, "reference_run: no model of design code %d\n", code);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    source = fs::absolute(source).string();
    fs::create_directories(out_dir);
    const std::vector<reference::Road> roads = model->Roads();
    // N cases in all, spread over the roads.
    const size_t per_road = std::max<size_t>(1, (cases + roads.size() - 1) / roads.size());
    std::vector<reference::Case> list;
    size_t undrawn = 0;
    for (size_t r = 0; r < roads.size(); ++r) {
        for (size_t k = 0; k < per_road; ++k) {
            reference::Case c = reference::Make_Case(*model, source, roads[r], seed, r * 1000000 + k);
            if (c.input.empty()) {
                ++undrawn;
                continue;
            }
            list.push_back(std::move(c));
        }
    }
    size_t tension = 0, compression = 0;
    for (const reference::Case& c : list) (c.load_N > 0 ? tension : compression) += c.load_N != 0.0 ? 1 : 0;
    std::printf("%zu cases over %zu roads (%zu draws without a sound geometry; %zu with a tie force, %zu with a "
                "compressive normal force)\n",
                list.size(), roads.size(), undrawn, tension, compression);
    std::fflush(stdout);
    reference::Tally tally;
    size_t done = 0;
    reference::Run_Cases(fs::absolute(build + "/bin").string(), fs::absolute(build + "/data").string(), source,
                         *model, list, jobs,
                         [&](const reference::Case& c, const std::string& printed, const reference::CaseOutcome& o) {
                             tally.Add(c, o);
                             if (++done % 2000 == 0) {
                                 std::printf("%zu of %zu cases\n", done, list.size());
                                 std::fflush(stdout);
                             }
                             if (o.disagreements.empty() && !all) return;
                             char number[48];
                             std::snprintf(number, sizeof number, "%02zu-%06zu", c.number / 1000000,
                                           c.number % 1000000);
                             const fs::path folder = fs::path(out_dir) / number;
                             fs::create_directories(folder);
                             Write(folder / "POS1_01.INP", c.input);
                             if (!printed.empty()) Write(folder / "POS1_01.VUZ", printed);
                             std::string modes = c.road.Name() + "\n" + c.what + "\n";
                             for (const reference::Disagreement& d : o.disagreements) {
                                 modes += (d.open ? "open fault  " : "DISAGREES   ") + d.key + ": " + d.what;
                                 if (d.open) modes += "  (" + d.open_why + ")";
                                 modes += "\n";
                             }
                             std::map<std::string, double> printed_values;
                             for (const reference::PrintedValue& p : o.printed.values) printed_values[p.key] = p.value;
                             for (const reference::ModeValue& v : c.model.values) {
                                 auto p = printed_values.find(v.key);
                                 char line[400];
                                 const char* unit = reference::Key_Unit(v.key);
                                 if (p == printed_values.end())
                                     std::snprintf(line, sizeof line, "not printed %s: model %.2f %s (%s)\n",
                                                   v.key.c_str(), v.value, unit, v.clause.c_str());
                                 else
                                     std::snprintf(line, sizeof line, "mode        %s: printed %.2f, model %.2f %s (%s)\n",
                                                   v.key.c_str(), p->second, v.value, unit, v.clause.c_str());
                                 modes += line;
                             }
                             Write(folder / "modes.txt", modes);
                         });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string summary = "model " + model->name() + ", seed " + std::to_string(seed) + ", " +
                                std::to_string(static_cast<long>(seconds)) + " s with " + std::to_string(jobs) +
                                " jobs\n" + tally.Text();
    Write(fs::path(out_dir) / "summary.txt", summary);
    std::fputs(summary.c_str(), stdout);
    return tally.Failing() == 0 ? 0 : 1;
}
