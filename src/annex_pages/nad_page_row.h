// The fonts and the common row of the annex parameter pages. The pages add
// their items straight to the dialog kit's view area; an area id that names
// no area adds nothing (the kit's rule), so a page can be filled without a
// sheet as well.

#ifndef GK_ANNEX_PAGES_NAD_PAGE_ROW_H
#define GK_ANNEX_PAGES_NAD_PAGE_ROW_H

// Fonts of the annex pages: normal, small (the subscripts), and the bold bit.
constexpr int kNadFontNormal = 0x1000;
constexpr int kNadFontSmall = 0x1002;
constexpr int kNadFontBold = 0x10000;

// One row of an annex parameter page as the EC2, EC6 and EC9 pages draw it:
// when the height is not 0, two filled frames in the pages' light frame
// colour (nearest to RGB 234, 255, 251) from x 4 to 56 and 200 to 382, from
// y - 5 to y + height; then each non-empty text in black: clause at x 10,
// symbol at x 67, explanation at x 206. Returns y + height.
int Nad_Draw_Page_Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation,
                      int font);

#endif
