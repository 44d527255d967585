// Text layout of the list viewer over pango. List text is set in a
// monospaced face (the list lays out columns, tab stops and table rules in
// character widths), the texts of drawings in a proportional face; both from
// the DejaVu family. Sizes are points; one user unit of the layout is one
// point, so a layout can be drawn on any cairo surface whose unit is the
// point. The module keeps one font map and layout context for the process
// (VuzText_Reset frees them; tests call it).

#ifndef GK_PLATFORM_WINDOW_VIEWER_VUZ_TEXT_LAYOUT_H
#define GK_PLATFORM_WINDOW_VIEWER_VUZ_TEXT_LAYOUT_H

#include <pango/pango.h>

#include <string>

#include "platform/window/viewer/vuz_markup.h"

enum VuzFace { kVuzFaceMono = 0, kVuzFaceSans = 1 };

struct VuzFontMetrics {
    double ascent_pt = 0;     // from the baseline up
    double descent_pt = 0;    // from the baseline down
    double char_width_pt = 0; // advance of one character (monospaced face)
};

// Metrics of the face at the size (cached per face and size).
void VuzText_Metrics(VuzFace face, double size_pt, VuzFontMetrics* out);

// A new layout of the styled text in the face and size: bold, underline,
// subscript and superscript, small and italic spans and colours become
// pango attributes. tab_pt[0..tab_count-1] are left tab stops from the
// layout's left edge; wrap_width_pt > 0 wraps at words (or inside a word too
// long for a line). With index_cells (monospaced face only) a sub- or
// superscript keeps the full character cell, so that a table's columns stay
// where the list counted them. The caller owns the returned reference
// (g_object_unref).
PangoLayout* VuzText_New_Layout(const VuzStyledText* text, VuzFace face, double size_pt, int bold,
                                const double* tab_pt, int tab_count, double wrap_width_pt, int index_cells = 0);

// An upper bound of the width (points) of the UTF-8 text in the monospaced
// face when each of its characters is drawn by that face itself (regular or
// bold) in one character cell of cell_pt: printable characters the face
// has, and tabs to the tab stops tab_pt (from the text's left edge; a tab
// is taken to the first stop more than a cell ahead). -1 when the text holds
// anything else or a tab with no stop ahead. A counting layout needs no
// shaping for a text whose bound leaves room in its line.
double VuzText_Mono_Width_Bound(const std::string& utf8, double cell_pt, const double* tab_pt, int tab_count);

// A layout of plain UTF-8 text (page headers, placeholder names).
PangoLayout* VuzText_New_Plain_Layout(const char* utf8, VuzFace face, double size_pt, int bold);

// Frees the module's font map, context and metrics cache.
void VuzText_Reset();

#endif
