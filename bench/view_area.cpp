// Painting a scrollable view area of 500 items, and one input step on it: a
// click on the last check box of the list, which walks every item before it.

#include <benchmark/benchmark.h>

#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "dialog/view_area_paint.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {

// A page as the input sheets build it: rows of a label, a number field and
// a check box, a line under each row; 5 items a row, 100 rows.
struct Page {
    double values[100] = {};
    int checks[100] = {};
    int on = 1;
    int id = -1;

    Page() {
        Reset_View_Areas();
        Screen_Reset();
        Init_RFont();
        Define_Prop_Sheet(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1, 0, 0, "Bench", 16, 0);
        id = Define_Scrollable_View_Area(10, 10, 610, 410, 0, 1);
        for (int row = 0; row < 100; ++row) {
            const int y = 20 + row * 22;
            values[row] = row * 1.5;
            Add_Text_to_View_Area(id, 10, y, "Schraubenabstand e1", 4096, BLACK_CI, 0);
            Add_Float_Field_to_View_Area(id, 200, y, &values[row], "%8.1f", 4096, BLACK_CI, &on);
            Add_Checkbox_to_View_Area(id, 320, y, "Gewinde in der Scherfuge", 4096, BLACK_CI, &checks[row], &on);
            Add_Text_to_View_Area(id, 560, y, "mm", 4098, BLACK_CI, 1);
            Add_Line_to_View_Area(id, 5, y + 6, 590, y + 6, BLACK_CI);
        }
        Update_View_Area(id);
    }
    ~Page() {
        Reset_View_Areas();
        Screen_Reset();
    }
};

void BM_PaintAreaOf500Items(benchmark::State& state) {
    Page page;
    const Scrollable_View_Area* area = View_Area(page.id);
    for (auto _ : state) {
        Paint_View_Area(0, 0, area->x1, area->y1, area->x2, area->y2, area);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_PaintAreaOf500Items);

// One click on the check box of the last visible row: the hover wait takes
// the mouse move, the walk tests every item before it, the box toggles, the
// area is painted again and the release is taken.
void BM_InputStepOnAreaOf500Items(benchmark::State& state) {
    Page page;
    int ox = 0, oy = 0;
    Get_View_Area_Screen_Origin(page.id, &ox, &oy);
    const int x = ox + 320 - 10, y = oy + 20 + 17 * 22 - 4;  // row 17, inside the view
    for (auto _ : state) {
        Post_Click(x, y);
        benchmark::DoNotOptimize(Handle_View_Area_Event(page.id));
    }
    if (page.checks[17] != (state.iterations() % 2 ? 1 : 0)) state.SkipWithError("the click missed the check box");
}
BENCHMARK(BM_InputStepOnAreaOf500Items);

}  // namespace
