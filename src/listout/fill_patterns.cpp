// The fill-colour chart: a bold heading as a text block, then one graphic
// block of 15 by 26 cm with 65 samples. Each sample is a 2 by 2.5 box in its
// colour with a frame, a small box in colour 0 and its number; the samples
// stand in columns of six, 2.5 apart, the columns 2 apart.

#include "listout/fill_patterns.h"

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/stream_print.h"
#include "base/work_path.h"
#include "listout/graphic_block.h"
#include "listout/graphic_text.h"
#include "listout/text_block.h"
#include "platform/window/list_viewer.h"

namespace {
constexpr int kColourCount = 65;  // colour indexes 0 to 64
}

// Writes the chart into the list stream: heading, block, " -1".
void VuzGraf_FillPatternChart(FILE* stream) {
    VuzWrt_TextBlock(stream, "%s",
                     cp850(MARKUP_BOLD "Auswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:"));
    VuzGraf_Begin(stream, 0.0, 26.0, 15.0, 0.0, 1.0, 1.0, 0.0, nullptr);
    double x = 0.0, y = 0.0;
    for (int i = 0; i < kColourCount; ++i) {
        VuzGraf_SetColour(i);
        VuzGraf_Box(x, y, x + 2.0, y + 2.5);
        VuzGraf_Rectangle(x, y, x + 2.0, y + 2.5);
        VuzGraf_SetColour(0);
        VuzGraf_Box(x + 0.75, y + 1.0, x + 1.25, y + 1.5);
        char number[16];
        std::snprintf(number, sizeof number, "%d", i);
        VuzGraf_TextCentred(x + 1.0, y + 1.25, number);
        if (y >= 12.5) {
            x += 2.0;
            y = 0.0;
        } else {
            y += 2.5;
        }
    }
    Stream_Printf(stream, " -1\n");
}

void VuzGraf_ShowFillPatterns() {
    FILE* chart = Work_Path_Fopen(".TMP", "w");
    if (chart == nullptr) return;
    VuzGraf_FillPatternChart(chart);
    std::fclose(chart);
    char path[kWorkPathMax + 1];
    if (Work_Path_Name(path, ".TMP", sizeof path) == nullptr) return;
    Quick_VUZ_View(Get_Work_Path(), path);
}
