// Register sheets: a modal sheet with a row of register tabs over one
// scrollable view area. The page on show is drawn by its draw callback into
// the area, which is the widget kit's current area meanwhile. Register
// sheets nest; each open sheet is one level of the widget kit's float
// limits and mirrors, and the mirrors of a level are written back into their
// ints when its sheet closes.

#ifndef GK_DIALOG_REGISTER_SHEET_H
#define GK_DIALOG_REGISTER_SHEET_H

constexpr int kRegisterTitleSize = 100;  // at most 99 characters
constexpr int kRegisterLabelSize = 40;
constexpr int kMaxRegisterPages = 16;

// What the sheet's buttons and its window's close button return.
constexpr int kRegisterSheetOk = 8;
constexpr int kRegisterSheetClosed = 9;

struct RegisterSheet {
    int kind = 0;
    char title[kRegisterTitleSize] = {};
    int content_height = 150;
    int content_width = 200;
    int column_width = 8;
    int flags = 0;
    int return_preset = -1;  // none
};

// Draws a page into the view area (the kit's current area).
using RegisterPageDraw = void (*)(int area);

struct RegisterPage {
    char label[kRegisterLabelSize] = {};
    int wide = 0;
    int use_draw_callback = 0;
    RegisterPageDraw draw = nullptr;
    int scroll_x = -1, scroll_y = -1;  // -1: not scrolled yet
};

// Sets the defaults of a descriptor: content 200 × 150, column width 8, flags
// cleared, no return preset. The caller then sets the kind, the title, the
// content height and width.
void Init_Register_Sheet(RegisterSheet* sheet);

// Sets the defaults of count page records: no draw callback, scroll
// positions -1.
void Init_Register_Pages(int count, RegisterPage* pages);

// Shows the sheet modally until the user closes it: with its OK button
// (kRegisterSheetOk) or the window's close button (kRegisterSheetClosed).
// At most kMaxRegisterPages pages get a tab; further pages are not shown.
// Returns what closed it, or -1 when no sheet could be made (no free view
// area, no pages).
int Run_Register_Sheet(RegisterSheet* sheet, int count, RegisterPage* pages);

// The depth of open register sheets.
int Register_Sheet_Level();

#endif
