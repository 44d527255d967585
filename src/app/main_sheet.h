// The main sheet of the interactive run and its edit loop: one full-screen
// sheet with a register of six pages along the top, the button bar at the
// top right and the page area below, showing the current page.
//
// Every pass of the loop follows the 3D viewer, draws the bar, rebuilds the
// current page on its cleared area and lets the window library run until
// the user does something; then it dispatches on what came back: a register
// tab, the bar, or an event in the page area. A 100 ms timer watches the
// viewer while the user does nothing: when it comes or goes (the user closed
// its window), the tick makes a pass happen, so the viewer's state and the
// bar's viewer button stay current.
//
// The pages, by register id: 10001 general data (1st tab), 10002 main beam
// (2nd), 10004 right side (3rd), 10003 left side (4th), 10005 loads (5th),
// 10006 results (6th). Opening the results tab runs the design first.

#ifndef GK_APP_MAIN_SHEET_H
#define GK_APP_MAIN_SHEET_H

struct ConnectionRecord;

inline constexpr int kPageGeneral = 1;
inline constexpr int kPageMainBeam = 2;
inline constexpr int kPageLeftSide = 3;
inline constexpr int kPageRightSide = 4;
inline constexpr int kPageLoads = 5;
inline constexpr int kPageResults = 6;

// What Edit_Prop_Sheet returns on the main sheet.
inline constexpr int kMainBarCode = 1;
inline constexpr int kMainPageAreaCode = 100;
inline constexpr int kMainRegisterFirst = 10001;
inline constexpr int kMainRegisterLast = 10006;
// The window is closing (its close button answered yes; headless, the input
// has run out): the run ends without saving.
inline constexpr int kMainClosedCode = 9;
// Esc on the sheet while the user setting "UseSheetBreakShortKey" is on: the
// end sheet asks, as the bar's end button does (without the setting Esc does
// nothing there). Esc never ends the run without asking.
inline constexpr int kMainEscapeCode = 11;

// The register id of the tab at the position (1 to 6, left to right).
int Register_Id_At_Tab(int tab);
// The tab's x range on the screen (4 to 74, 75 to 145, ...).
void Register_Tab_Range(int tab, int* x1, int* x2);

// The bar: 8 buttons from NPIXEL_X - 428 to NPIXEL_X - 6, top 3, bottom 42.
struct MainBarButton {
    int x_in_bar;  // the button's left edge from the bar's left edge
    int width;
    int column;  // of its images in "Buttons.bmp" (rows 51, 89, 127, 165)
    int code;    // the action
    const char* tooltip;
};
inline constexpr int kMainBarButtons = 8;
const MainBarButton& Main_Bar_Button(int index);
int Main_Bar_Left();
// The strip column of the button's images now (button 0 follows the viewer).
int Main_Bar_Image_Column(int index);
// The screen rectangle of a bar button.
void Main_Bar_Button_Rect(int index, int* x1, int* y1, int* x2, int* y2);

// Codes of the bar's actions.
inline constexpr int kActionPrintControl = 1;
inline constexpr int kActionPreview = 2;
inline constexpr int kActionPrint = 3;
inline constexpr int kActionPlan = 4;
inline constexpr int kActionHelp = 6;
inline constexpr int kActionEnd = 7;
inline constexpr int kActionAnnex = 8;
inline constexpr int kActionViewer = 9;

// The help topic of the page ("zu308_register1" for a page outside 2 to 6).
const char* Page_Help_Topic(int page);

// Defines the sheet with its background, register, bar and page area
// (start-up step 13) and registers the return flag.
void Define_Main_Sheet();
// Activates the sheet, learns its displacement, computes the results once
// and starts the timer.
void Start_Main_Sheet();
// Runs passes until the run ends; returns the exit code (1 saved, 0 not).
// Takes the sheet down at the end.
int Run_Main_Sheet();

// One pass; -1 to go on, else the run's exit code.
int Main_Sheet_Pass();
// The dispatch of one Edit_Prop_Sheet result on the page p remembered at the
// start of the pass; -1 to go on, else the exit code.
int Main_Sheet_Dispatch(int result, int page);
// The action of a bar button code; -1 to go on, else the exit code.
int Main_Bar_Action(int code);

int Current_Page();
void Set_Current_Page(int page);
// The page area's view area id, -1 before the sheet is defined.
int Main_Page_Area();

// Follows the 3D viewer (see main_sheet.cpp); 1 when the viewer button's
// images must follow the record's viewer flag.
int Sync_3D_Viewer(ConnectionRecord* record);
// The timer's callback: sets the viewer button's images (345 while the
// viewer runs, else 391) and, when they change, makes the main sheet's edit
// return for a pass.
void Viewer_Poll_Timer(void* window, unsigned message, unsigned id, unsigned long time_ms);
// 1 while the timer runs.
int Main_Timer_Running();
// The return flag the timer sets while the main sheet waits for the user
// (never while a sheet opened over it is edited).
int Main_Return_Flag();

// The frame's close callback: asks "Aktuelle Bearbeitung abbrechen?" with
// "Nein" as the default answer (Return and Esc keep the work); 0 to go on,
// 32768 on "Ja" to end without saving.
int Close_Window_Callback();

// The sheet taken down: the timer killed when it runs, the page area deleted,
// the sheet undefined.
void Close_Main_Sheet();

// Every state of the main sheet back to the start (for tests).
void Reset_Main_Sheet();

#endif
