// The common row of the annex parameter pages (see nad_page_row.h).

#include "annex_pages/nad_page_row.h"

#include "dialog/view_area.h"
#include "platform/window/colours.h"

// Passing the returned y into the next call stacks the rows; a height of 0 returns y unchanged, so
// a further call can add text to the same row.
int Nad_Draw_Page_Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation,
                      int font) {
    if (height != 0) {
        static const int colour = Nearest_RGB_Color(234, 255, 251);
        // Consecutive frames overlap by 5: y 20 with height 15 fills 15 to 35, and the next row,
        // at 35, starts at 30.
        Add_Rect_to_View_Area(area, 4, y - 5, 56, y + height, colour);
        Add_Rect_to_View_Area(area, 200, y - 5, 382, y + height, colour);
    }
    if (clause && *clause) Add_Text_to_View_Area(area, 10, y, clause, font, BLACK_CI, 0);
    if (symbol && *symbol) Add_Text_to_View_Area(area, 67, y, symbol, font, BLACK_CI, 0);
    if (explanation && *explanation) Add_Text_to_View_Area(area, 206, y, explanation, font, BLACK_CI, 0);
    return y + height;
}
