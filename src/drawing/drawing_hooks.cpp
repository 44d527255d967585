// Installs the section-sketch hooks; see drawing_hooks.h.

#include "drawing/drawing_hooks.h"

#include "drawing/plot_palette.h"
#include "drawing/section_sketch.h"
#include "drawing/sketch_primitives.h"
#include "section/section_sketch_hooks.h"

void Install_Section_Sketch_Hooks() {
    SectionSketchHooks hooks{};
    hooks.init_plot_palette = Init_Plot_Palette;
    hooks.set_sketch_colour = Set_Sketch_Colour;
    hooks.sketch_line = Sketch_Line;
    hooks.sketch_circle = Sketch_Circle;
    hooks.init_section_sketch_params = Init_Section_Sketch_Params;
    hooks.sketch_section = Sketch_Section;
    Set_Section_Sketch_Hooks(&hooks);
}
