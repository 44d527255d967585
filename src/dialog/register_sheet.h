// Register sheets: the widget kit's generic dialog. A property sheet shows
// one or more pages, each a scrollable view area (with an optional table
// editor) chosen by a row of register tabs, above a row of buttons. The
// caller describes the sheet in a RegisterSheet and the pages in an array of
// RegisterPage, sets their callbacks and runs the sheet; the run returns 1
// when the sheet was confirmed, 0 when it was cancelled.
//
// Sheets nest: a page callback may run another sheet. Every open sheet is
// one nesting level (at most kMaxRegisterNesting) and one level of the widget
// kit's registries (display factors, float limits, int mirrors); a level's
// scaled fields are divided back and its registries released when its sheet
// is confirmed, flushed or taken down. The services below act on the
// innermost open sheet. Fields edit the caller's variables in place:
// cancelling does not restore earlier values.

#ifndef GK_DIALOG_REGISTER_SHEET_H
#define GK_DIALOG_REGISTER_SHEET_H

constexpr int kMaxRegisterNesting = 5;

// Results of the sheet's buttons (Edit_Prop_Sheet codes).
constexpr int kRegisterCancel = 100;
constexpr int kRegisterConfirm = 200;
// Codes of the tab of record i and of the page area of record i.
constexpr int kRegisterTabCode = 1000;
constexpr int kRegisterPageCode = 2000;

// Sheet kinds: the frame and the button row.
//   0 window, "abbrechen" (100), "Hilfe" with a help topic, "bestätigen" (200); default cancel
//   1 window, "Weiter      " (100)            2 window, no button row
//   3 window, "Weiter      " (200)            4 full screen without frame, no button row
//   5 as 0 with confirm as default            6 window, confirm symbol only (200)
//   7 window, "abbrechen" and "Hilfe"         8 full screen, fixed size, "Weiter      " (200)
//   9 window, "Hilfe" and "bestätigen"        any other kind behaves as 0
struct RegisterSheet {
    int kind;
    int extra_elements;  // sheet elements kept for the callbacks
    char title[100];
    int page_height, page_width;  // wanted size of the page area, cut to the screen
    int margin_top, margin_bottom, margin_left, margin_right;
    int tab_height;  // 0 or less: 30
    int tab_width;   // 0 or less: from the page width
    char tab_bitmap[100];  // drawn as the tab row instead of the texts; empty: texts
    char help_topic[52];   // empty: no help button
    void (*title_area_fn)(char* text);  // fills a 200-byte text shown in the button row on every pass
    void (*frame_fn)(int x1, int y1, int x2, int y2);  // decorations, once, with the sheet rectangle
    int (*event_fn)(int code);  // every edit result but 100 and 200 first; nonzero: handled
    int (*confirm_fn)();        // nonzero keeps the sheet open
    int (*cancel_fn)();         // nonzero keeps the sheet open
    int (*page_change_fn)(int old_page, int new_page);  // nonzero refuses the change
    void (*pass_fn)(int page);  // at the start of every pass
    void (*end_fn)();           // once, when the sheet is taken down
    int start_page;     // page shown first; the last current page when the sheet ends; negative: 0
    int forced_result;  // 0 or more: the next edit result instead of asking the user, once
};

// Page kinds.
constexpr int kRegisterPageDisabled = 0;
constexpr int kRegisterPageNormal = 1;
constexpr int kRegisterPageHidden = -2;  // no tab, no page

struct RegisterPage {
    int kind;
    char tab_upper[51];  // small first line of the tab; empty: one line
    char tab_text[53];
    int tab_colour;           // of an enabled tab (simple runner)
    int tab_colour_disabled;  // of a disabled tab
    int area_x, area_y;            // offset of the area in the page space; negative: none
    int area_width, area_height;   // 0 or less: to the page space's edge
    int hslider, vslider;          // 17 pixels each
    int scroll_x, scroll_y;        // kept when the sheet ends, restored when next shown; -1: none
    int row_size;                  // bytes per row of the page's table editor
    int table_width;               // 0 or less: to the area's right edge
    int table_x, table_y;
    int (*row_fn)(int mode, int area, int left_x, int top_y, void* record);
    void (*setup_fn)(int table);            // once, after the sheet is built
    void (*draw_fn)(int area, int table);   // fills the page; none: no area and no table
    int (*check_fn)(int table);             // on confirm; nonzero keeps the sheet open
};

// Kind 0, 40 extra elements, empty title, page 200 × 150, margins 8, tab
// height and width 0, no bitmap, no help, no callbacks, start page and
// forced result -1.
void Init_Register_Sheet(RegisterSheet* sheet);
// Kind 1, empty tab texts, colours -9 and -6, area fields and scroll
// positions -1, no sliders, row size 0, table width -1, table at (30, 10), no
// callbacks.
void Init_Register_Pages(int n, RegisterPage* pages);

// Builds and runs the sheet until it is confirmed (1) or cancelled (0).
// Returns 0 without showing anything for n below 1 or when
// kMaxRegisterNesting sheets are open already.
int Run_Register_Sheet(RegisterSheet* sheet, int n, RegisterPage* pages);
// The same for one page: no tab row, start_page not read (written with 0).
int Run_Single_Register_Sheet(RegisterSheet* sheet, RegisterPage* page);
// A sheet of fixed layout and buttons from its few settings; every record is
// a page. The int mirrors of its level are released without being written
// back when it ends.
int Run_Simple_Register_Sheet(int page_height, int page_width, const char* title, int n, RegisterPage* pages,
                              void (*title_area_fn)(char* text), const char* help_topic);

// Commits the innermost level's scaled fields and int mirrors (float limits
// stay) and runs the check_fn of every page of the sheet of the given level
// (0 the outermost). 0 when all accept, else the first nonzero answer.
int Check_Register_Pages(int level);
// Commits the innermost level without releasing its int mirrors, then runs
// every check_fn of every open sheet, innermost first. 0 when all accept
// (also with no sheet open), else the first nonzero answer.
int Flush_Register_Sheets();

// Services for callbacks, on the innermost open sheet. Pages outside
// 0 .. n - 1 are ignored (Get_Register_Page_Kind answers -2 for them).
void Set_Register_Page_Kind(int page, int kind);
int Get_Register_Page_Kind(int page);
// Makes the page current (its tab selected); the sheet's page_change_fn may
// refuse, which keeps the old page.
void Select_Register_Page(int page);
int Get_Register_Page();  // -1 with no sheet open
void Set_Register_Page_Table_Active(int page, int flag);
void Get_Register_Sheet_Origin(int* x, int* y);
// End the sheet after the current step as if "abbrechen" / "bestätigen" had
// been pressed (the callbacks may still refuse).
void Request_Register_Sheet_Cancel();
void Request_Register_Sheet_Confirm();
void Request_Register_Page_Redraw();  // the current page once more in this pass
// Whether a newly built sheet moves the mouse onto its default button (on
// at start).
void Set_Register_Mouse_To_Default(int on);
void Register_Mouse_To_Default_On();
void Register_Mouse_To_Default_Off();

// The number of open register sheets.
int Register_Sheet_Level();
// Remembered centres, requests and nesting as at start (for tests).
void Reset_Register_Sheets();

#endif
