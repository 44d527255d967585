// The parameters of one section sketch of the printed list, and the hooks
// through which code below the drawing layer (the weld-group check) reaches
// the palette, the line and circle primitives and the section sketch itself.
// The drawing layer installs the hooks at start-up
// (Install_Section_Sketch_Hooks of drawing/drawing_hooks.h); until then
// every entry is null and the caller draws nothing.

#ifndef GK_SECTION_SECTION_SKETCH_HOOKS_H
#define GK_SECTION_SECTION_SKETCH_HOOKS_H

#include <cstdio>

struct PlateRecord;
struct SectionRecord;

// One section sketch. Init_Section_Sketch_Params sets every field to 0; the
// caller fills what it needs. Lengths in mm (drawing units).
struct SectionSketchParams {
    double x, y;              // reference point (given-scale mode)
    double spare_x, spare_y;  // not read by the sketch
    double scale;             // drawing units per page cm; below 1e-8: the sketch places itself
    int fill_colour;          // palette entry of the area; negative: no fill
    int line_width;
    int line_colour;          // palette entry of outline and labels
    int flip;                 // angle, tee and half I upside down
    int mirror;               // flat, angle, channels and Z left to right
    const SectionRecord* section;
    int web_plate_count;      // 0 none, 1 on the left web face, 2 or more on both
    const PlateRecord* web_plate;
    int web_plate_weld_kind;  // 2 welded through, otherwise fillet welds
    double web_plate_weld;    // throat a of the web plates' welds
    int stiffener_count;      // above 0: a stiffener on each side of the web
    const PlateRecord* stiffener;
    double stiffener_snipe;   // below 0.1: 1.5 times the corner value; below -0.001: none
    int stiffener_at_top;     // a short stiffener hangs from the top flange
    double rotation;          // degrees
};

struct SectionSketchHooks {
    void (*init_plot_palette)();
    void (*set_sketch_colour)(int entry);
    void (*sketch_line)(double x1, double y1, double x2, double y2, int colour, int width);
    void (*sketch_circle)(double x, double y, double r, int fill_colour, int list_colour, int width,
                          int line_colour);
    void (*init_section_sketch_params)(SectionSketchParams* params);
    // (params, list stream, options, axes mode, dimension flag) -> the scale
    // used in mm per page cm, 0 when nothing could be drawn.
    double (*sketch_section)(SectionSketchParams* params, FILE* stream, int options, int axes,
                             int dimensions);
};

// Installs a copy of the table; null clears every entry.
void Set_Section_Sketch_Hooks(const SectionSketchHooks* hooks);

// The installed table (never null; its entries are null until installed).
const SectionSketchHooks* Section_Sketch_Hooks();

#endif
