// Text lines of paragraphs and tables: one list text line (with markup) laid
// out at the write position in the list font of a paragraph mode, broken
// into more lines where it is longer than the line (paragraphs), with its
// inline line and region marks, and page breaks between the lines.
//
// List fonts: each paragraph mode has a character width, the line width of
// 17 cm divided by the mode's characters per line (106, 106, 165, 125, 96,
// 73, 106, 106, 132, 132, 165 for the modes 0 to 10, 96 for any other), and
// a line height (0.38 cm; 0.286 cm for the modes 2, 3 and 10, 0.32 cm for 8
// and 9, 0.5 cm for mode 5). The monospaced face is sized so that one
// character is exactly that wide.

#ifndef GK_PLATFORM_WINDOW_VIEWER_VUZ_TEXT_LINES_H
#define GK_PLATFORM_WINDOW_VIEWER_VUZ_TEXT_LINES_H

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/window/viewer/vuz_document.h"
#include "platform/window/viewer/vuz_markup.h"

struct VuzModeFont {
    double size_pt = 0;
    double char_width_cm = 0;
    double line_cm = 0;
};

// The list font of a paragraph mode, its size multiplied by scale (kept
// between 0.1 and 10).
VuzModeFont Vuz_Mode_Font(int mode, double scale);

struct VuzTextStyle {
    VuzModeFont font;
    int bold = 0;
    double left_cm = 0, right_cm = 0;  // page x of the line's edges
    const double* tabs_pt = nullptr;   // tab stops from the left edge
    int tab_count = 0;
    int wrap = 1;                      // 0: the line may run over the right edge
    double mark_width_cm = 0;          // width that the marks' fractions refer to (0: right - left)
    // When set, receives the x spans (cm from left_cm) of the line's visible
    // characters, blanks left out (tables place their rules clear of them).
    std::vector<std::pair<double, double>>* ink_cm = nullptr;
    int index_cells = 0;               // sub- and superscripts keep whole character cells (tables)
};

struct VuzTextResult {
    int lines = 0;           // lines laid out
    double width_cm = 0;     // widest line
    int first_page = 0;
    double first_top_cm = 0; // write position of the first line's top
};

// Lays out one text line of n list bytes; the write position moves below it.
void Vuz_Lay_Text(VuzDocument* doc, const char* bytes, std::size_t n, const VuzTextStyle* style, int line_no,
                  VuzTextResult* result);

// The same for a text parsed already (its unknown escapes are reported here).
void Vuz_Lay_Styled_Text(VuzDocument* doc, const VuzStyledText& text, const VuzTextStyle* style, int line_no,
                         VuzTextResult* result);

// Colour of a colour index of the list's palette (0 white, 64 black, 1 to
// 63 greys and colours; others black).
void Vuz_Palette_Colour(int index, double rgb[3]);

#endif
