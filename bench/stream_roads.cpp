// The readers and writers on a stream: the input file's numbers as the
// record reader scans them, an annex file's lines, and list lines written
// through the formatted writer.
//
//     build/bench/bench_stream_roads --benchmark_repetitions=10

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "annex/nad_text_io.h"
#include "base/checked_scan.h"
#include "base/stream_print.h"

namespace {

FILE* Stream_Of(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    return f;
}

// 1000 load cases of nine numbers, as the input file holds them.
std::string Input_Numbers() {
    std::string text;
    char line[256];
    for (int k = 0; k < 1000; ++k) {
        std::snprintf(line, sizeof line, " %d %f %f %f %f %f %f %f %f\n", k, 12.5 + k, -3.25, 0.0, 140.0 + k, 7.5,
                      0.000001 * k, 99999.0, 1.1);
        text += line;
    }
    return text;
}

void BM_ScanNumbers(benchmark::State& state) {
    FILE* f = Stream_Of(Input_Numbers());
    for (auto _ : state) {
        std::rewind(f);
        int n = 0;
        double values[8];
        long count = 0;
        while (Scan_File(f, "%d %lf %lf %lf %lf %lf %lf %lf %lf", &n, &values[0], &values[1], &values[2], &values[3],
                         &values[4], &values[5], &values[6], &values[7]) == 9)
            ++count;
        benchmark::DoNotOptimize(count);
    }
    std::fclose(f);
}
BENCHMARK(BM_ScanNumbers);

void BM_ReadLines(benchmark::State& state) {
    std::string text;
    for (int k = 0; k < 2000; ++k) text += "EC3-" + std::to_string(k) + " Parameter gamma_M" + std::to_string(k % 3) + " = 1.10\n";
    FILE* f = Stream_Of(text);
    char line[511];
    for (auto _ : state) {
        std::rewind(f);
        long count = 0;
        while (nad_io::Read_Line(f, line, sizeof line)) ++count;
        benchmark::DoNotOptimize(count);
    }
    std::fclose(f);
}
BENCHMARK(BM_ReadLines);

void BM_WriteLines(benchmark::State& state) {
    FILE* f = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        for (int k = 0; k < 2000; ++k) Stream_Printf(f, "%s = %.2lf kN\n", "  Lochleibung F_b,Rd", 0.5 * k);
    }
    std::fclose(f);
}
BENCHMARK(BM_WriteLines);

}  // namespace
