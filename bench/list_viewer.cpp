// The list viewer renders a generated list of about 50 pages (headings with
// bookmarks, paragraphs with markup and symbols, tables and a graphic block
// per chapter) into a PDF that is thrown away, page by page as the program
// does. The target: well under a second for the whole list.
//
// The same list of about 4 and of about 200 pages, each rendered once by the
// program (build/bin/vuzview) for its peak memory: the viewer lets each page
// go once it is written, so the 200-page list needs at most 1.3 times the
// memory of the 4-page one (counter peak_rss_MB; pages per second in
// pages/s).
//
// A damaged list may hold one unbroken word of many thousand characters: its
// layout must grow linearly with the word's length (the cases of 16 000 and
// 64 000 characters differ by about four times, not sixteen).

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/window/viewer/vuz_render.h"

namespace {

// One chapter: a heading, four parts of text and table, a sketch (about 2.4 pages).
void Append_Chapter(std::string* list, int chapter) {
    std::string n = std::to_string(chapter);
    *list += "#LAYOUT YPOS 1 0.2540\n#LAYOUT RESERVE 3.0000\n#LAYOUT BOOKMARK 16 \xAE\xCE@" + n + ". Nachweis " + n +
             "\xAF\n\n#SHOWPARA\n0x0\n5\n-1\n \xCE@" + n + ". Nachweis " + n + "\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n";
    for (int block = 0; block < 4; ++block) {
        *list += "#LAYOUT BOOKMARK 0 \xAE" + n + "." + std::to_string(block + 1) + " Teil\xAF\n";
        *list += "\n#SHOWPARA\n0x40\n4\n0x0 2\n2 12\n2 30\n-1\n";
        for (int line = 0; line < 25; ++line) {
            *list += " \xCEHZeile " + std::to_string(line) + "\xCEr\xCEtf\xCE\\y,k\xCEr = 35.5 kN/cm\xFD\xCEt\xC0\xCE\\M0\xCEr"
                     " = 1.00 \x88 Tr\x84ger ok \xF3 \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n";
        }
        *list += "#END_OF_TEXT\n0x0\n-1\n";
        *list += "#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n6 15 24\n Lk      V\xCE\\z,Ed\xCEr    N\xCE\\Ed\xCEr     U\n"
                 " --      kN       kN        -\n";
        for (int row = 0; row < 9; ++row) {
            *list += " " + std::to_string(row + 1) + "       85.0      0.0     0.62 \xCE{\xCEL 0 -1 -1 1.0 1.0 }\n";
        }
        *list += "#END_OF_TEXT\n#LAYOUT YPOS 1 -0.5000\n";
    }
    *list += "\n#SHOWGRAFIC\n 1 0 0\n Skizze\n 0 0 0\n-1\n0 10 4 0\n 20 11\n 18 4 1 1 4 1 4 3 1 3\n 20 64\n";
    for (int i = 0; i < 40; ++i) {
        *list += " 1  " + std::to_string(i * 0.25) + " 0.5 " + std::to_string(i * 0.25) + " 3.5\n";
    }
    *list += " 13 0.25\n 9 5 2 5 2 210 \xAEIPE 300\xAF\n -1\n#LAYOUT BOOKMARK 17 -\n";
}

std::string List_Of(int chapters) {
    std::string list = "#CONTENTS\n POS. 1: Benchmark\n";
    for (int chapter = 1; chapter <= chapters; ++chapter) Append_Chapter(&list, chapter);
    return list;
}

// Renders the list page by page into a sink; returns the pages written.
int Render_Once(const std::string& list, VuzRenderStats* stats) {
    FILE* in = fmemopen(const_cast<char*>(list.data()), list.size(), "r");
    FILE* sink = std::fopen("/dev/null", "w");
    VuzRender_Pdf_Stream(in, "bench.VUZ", sink, nullptr, stats);
    std::fclose(sink);
    std::fclose(in);
    return stats->pages;
}

void BM_RenderFiftyPageList(benchmark::State& state) {
    const std::string list = List_Of(21);
    VuzRenderStats stats;
    for (auto _ : state) Render_Once(list, &stats);
    state.counters["pages"] = stats.pages;
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(stats.pages) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderFiftyPageList)->Unit(benchmark::kMillisecond);

// The peak resident memory (MB) of one run of the program on the list; -1
// when it cannot be run.
double Program_Peak_Mb(const std::string& list) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench_viewer_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string vuz = (dir / "list.VUZ").string(), pdf = (dir / "list.pdf").string();
    if (FILE* f = std::fopen(vuz.c_str(), "wb")) {
        std::fwrite(list.data(), 1, list.size(), f);
        std::fclose(f);
    }
    const std::string program = std::string(GK_BIN_DIR) + "/vuzview";
    const char* argv[] = {program.c_str(), vuz.c_str(), "-o", pdf.c_str(), nullptr};
    pid_t pid = 0;
    double mb = -1;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char* const*>(argv), environ) == 0) {
        int status = 0;
        struct rusage ru;
        if (wait4(pid, &status, 0, &ru) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            mb = static_cast<double>(ru.ru_maxrss) / 1024.0;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return mb;
}

// state.range(0) chapters: 2 give about 4 pages, 82 about 200.
void BM_RenderListPeakMemory(benchmark::State& state) {
    const std::string list = List_Of(static_cast<int>(state.range(0)));
    VuzRenderStats stats;
    for (auto _ : state) Render_Once(list, &stats);
    state.counters["pages"] = stats.pages;
    state.counters["held_pages"] = stats.held_peak;
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(stats.pages) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = Program_Peak_Mb(list);
}
BENCHMARK(BM_RenderListPeakMemory)->Arg(2)->Arg(82)->Unit(benchmark::kMillisecond);

// One paragraph line that is a single word of state.range(0) characters.
void BM_LayOutOneLongWord(benchmark::State& state) {
    const std::string list = "#CONTENTS\n POS. 1: Benchmark\n\n#SHOWPARA\n0x0\n4\n-1\n " +
                             std::string(static_cast<std::size_t>(state.range(0)), 'x') + "\n#END_OF_TEXT\n0x0\n-1\n";
    int pages = 0;
    for (auto _ : state) {
        FILE* in = fmemopen(const_cast<char*>(list.data()), list.size(), "r");
        VuzDocument* doc = VuzDoc_Load_Stream(in, "bench.VUZ", nullptr);
        std::fclose(in);
        pages = VuzDoc_Page_Count(doc);
        VuzDoc_Free(doc);
    }
    state.counters["pages"] = pages;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayOutOneLongWord)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
