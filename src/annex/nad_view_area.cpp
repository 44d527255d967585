// The view-area items of the annex pages (see nad_view_area.h).

#include "annex/nad_view_area.h"

#include "dialog/view_area.h"
#include "platform/window/colours.h"

void Nad_Area_Clear(int area) { Clear_View_Area(area); }

void Nad_Area_Update(int area) { Update_View_Area(area); }

void Nad_Area_Text(int area, int x, int y, const char* text, int font, int colour, int align) {
    Add_Text_to_View_Area(area, x, y, text, font, colour, align);
}

void Nad_Area_Line(int area, int x1, int y1, int x2, int y2, int colour) {
    Add_Line_to_View_Area(area, x1, y1, x2, y2, colour);
}

void Nad_Area_Rect(int area, int x1, int y1, int x2, int y2, int colour) {
    Add_Rect_to_View_Area(area, x1, y1, x2, y2, colour);
}

void Nad_Area_Checkbox(int area, int x, int y, const char* text, int font, int colour, int* value, int* enabled) {
    Add_Checkbox_to_View_Area(area, x, y, text, font, colour, value, enabled);
}

void Nad_Area_Float_Field(int area, int x, int y, double* value, const char* format, int font, int colour,
                          int* enabled) {
    Add_Float_Field_to_View_Area(area, x, y, value, format, font, colour, enabled);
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
