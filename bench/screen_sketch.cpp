// The connection sketch and both side views of the bundled end-plate
// example (both sides present), drawn into the headless screen surface: the
// pages redraw them on every draw pass of the window library. About 12 ms of
// CPU for the three boxes of 600 × 400 pixels (Release build, one core, a
// loaded machine), most of it the window layer's filling of the large
// areas; the sketches' own arithmetic is a small share.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "drawing/screen_colours.h"
#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/connection_sketch.h"

namespace {

// The example's record as the program reads it, checked, with the sketch
// frame of a page 600 pixels wide and 400 high.
bool Load_End_Plate_Example(ConnectionRecord* record) {
    setenv("DATA", GK_SOURCE_DIR "/data", 1);
    ConnectionRecord_Init(record);
    FILE* file = std::fopen(GK_SOURCE_DIR "/examples/end_plate/POS1_01.INP", "r");
    if (file == nullptr) return false;
    const int read = ConnectionRecord_Read(file, record);
    std::fclose(file);
    if (read & ~2) return false;
    Check_Connection_Data(record->code, record, nullptr, 0, 0);
    ConnectionSide_Copy(&record->side[kSideRight], &record->side[kSideLeft]);
    record->side[kSideLeft].present = 1;
    Sketch_Frame.width = 600;
    Sketch_Frame.height = 400;
    Sketch_Frame.page_mode = 2;
    Fit_Sketch_Frame(record);
    return true;
}

void Draw_End_Plate_Sketch_And_Views(benchmark::State& state) {
    Init_Screen_Colours();
    static ConnectionRecord record;
    if (!Load_End_Plate_Example(&record)) {
        state.SkipWithError("the end-plate example cannot be read");
        return;
    }
    const int height = Sketch_Frame.height;
    for (auto _ : state) {
        Draw_Dialog_Sketch(20, 20, 620, 20 + height, &record);
        Draw_Side_View_Left(20, 40 + height, 620, 40 + 2 * height, &record);
        Draw_Side_View_Right(20, 60 + 2 * height, 620, 60 + 3 * height, &record);
    }
    state.counters["scale_px_per_mm"] = Sketch_Frame.scale;
}
BENCHMARK(Draw_End_Plate_Sketch_And_Views)->Unit(benchmark::kMicrosecond);

}  // namespace
