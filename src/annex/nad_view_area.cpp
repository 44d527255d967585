// The view-area operations of the annex pages (see nad_view_area.h).

#include "annex/nad_view_area.h"

#include "platform/window/colours.h"

namespace {
const NadViewAreaOps* g_ops = nullptr;
}

void Set_NAD_View_Area_Ops(const NadViewAreaOps* ops) { g_ops = ops; }

void Nad_Area_Clear(int area) {
    if (g_ops && g_ops->clear) g_ops->clear(area);
}

void Nad_Area_Update(int area) {
    if (g_ops && g_ops->update) g_ops->update(area);
}

void Nad_Area_Text(int area, int x, int y, const char* text, int font, int colour, int align) {
    if (g_ops && g_ops->add_text) g_ops->add_text(area, x, y, text, font, colour, align);
}

void Nad_Area_Line(int area, int x1, int y1, int x2, int y2, int colour) {
    if (g_ops && g_ops->add_line) g_ops->add_line(area, x1, y1, x2, y2, colour);
}

void Nad_Area_Rect(int area, int x1, int y1, int x2, int y2, int colour) {
    if (g_ops && g_ops->add_rect) g_ops->add_rect(area, x1, y1, x2, y2, colour);
}

void Nad_Area_Checkbox(int area, int x, int y, const char* text, int font, int colour, int* value, int* enabled) {
    if (g_ops && g_ops->add_checkbox) g_ops->add_checkbox(area, x, y, text, font, colour, value, enabled);
}

void Nad_Area_Float_Field(int area, int x, int y, double* value, const char* format, int font, int colour,
                          int* enabled) {
    if (g_ops && g_ops->add_float_field) g_ops->add_float_field(area, x, y, value, format, font, colour, enabled);
}

int Nad_Draw_Page_Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation,
                      int font) {
    if (height != 0) {
        static const int colour = Nearest_RGB_Color(234, 255, 251);
        Nad_Area_Rect(area, 4, y - 5, 56, y + height, colour);
        Nad_Area_Rect(area, 200, y - 5, 382, y + height, colour);
    }
    if (clause && *clause) Nad_Area_Text(area, 10, y, clause, font, BLACK_CI, 0);
    if (symbol && *symbol) Nad_Area_Text(area, 67, y, symbol, font, BLACK_CI, 0);
    if (explanation && *explanation) Nad_Area_Text(area, 206, y, explanation, font, BLACK_CI, 0);
    return y + height;
}
