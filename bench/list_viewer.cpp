// The list viewer renders a generated list of about 50 pages (headings with
// bookmarks, paragraphs with markup and symbols, tables and a graphic block
// per chapter) into a PDF that is thrown away. The target: well under a
// second for the whole list.
//
// A damaged list may hold one unbroken word of many thousand characters: its
// layout must grow linearly with the word's length (the cases of 16 000 and
// 64 000 characters differ by about four times, not sixteen).

#include <benchmark/benchmark.h>

#include <cstdio>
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

std::string Fifty_Pages() {
    std::string list = "#CONTENTS\n POS. 1: Benchmark\n";
    for (int chapter = 1; chapter <= 21; ++chapter) Append_Chapter(&list, chapter);
    return list;
}

void BM_RenderFiftyPageList(benchmark::State& state) {
    const std::string list = Fifty_Pages();
    int pages = 0;
    for (auto _ : state) {
        FILE* in = fmemopen(const_cast<char*>(list.data()), list.size(), "r");
        VuzDocument* doc = VuzDoc_Load_Stream(in, "bench.VUZ", nullptr);
        std::fclose(in);
        FILE* sink = std::fopen("/dev/null", "w");
        VuzDoc_Write_Pdf_Stream(doc, sink);
        std::fclose(sink);
        pages = VuzDoc_Page_Count(doc);
        VuzDoc_Free(doc);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RenderFiftyPageList)->Unit(benchmark::kMillisecond);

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
