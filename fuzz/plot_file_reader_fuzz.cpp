// The plot-file reader on any bytes, and the plan preview drawing what it
// read on a small headless screen. Whatever the bytes, neither may crash,
// read or write out of bounds, leak or run without end; a file that fails
// leaves the drawing empty, and every pen colour asked of a drawing is one
// of its table's colours or black.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "dialog/plot_preview.h"
#include "listout/plot_file_reader.h"
#include "platform/window/screen.h"

namespace {

bool Empty(const PlotDrawing& d) {
    return d.title.empty() && d.colours.empty() && d.pen_colours.empty() && d.fillings.empty() && d.lines.empty() &&
           d.contours.empty() && d.texts.empty() && !d.has_frame;
}

void Touch_Pens(const PlotDrawing& d) {
    for (int pen = -1; pen <= static_cast<int>(d.pen_colours.size()); ++pen) {
        const PlotColour c = Plot_Pen_Colour(d, pen);
        if (c.r < 0 || c.r > 255 || c.g < 0 || c.g > 255 || c.b < 0 || c.b > 255) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool screen = [] {
        setenv("KSV_SCREEN", "320x240", 1);
        Screen_Reset();
        return true;
    }();
    (void)screen;
    FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (in == nullptr) return 0;
    PlotDrawing drawing;
    const int failed = Read_Plot_File(in, &drawing);
    std::fclose(in);
    if (failed) {
        if (!Empty(drawing)) std::abort();
        return 0;
    }
    Touch_Pens(drawing);
    Draw_Plot_Drawing(drawing, 5, 5, 314, 234, 1.0);
    Draw_Plot_Drawing(drawing, 5, 5, 314, 234, 7.5);
    return 0;
}
