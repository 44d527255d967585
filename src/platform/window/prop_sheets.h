// Property sheets of the window library: framed rectangles on the screen
// holding elements (buttons, escape areas, scrollable areas with sliders,
// registers, number fields, string lists), drawn by the layer in one plain
// look, and the edit call that turns the user's input into the code of the
// element used.
//
// Sheets stack: Define_Prop_Sheet makes a new sheet the current one (the
// adders add to it), Undefine_Prop_Sheet takes the newest away and puts back
// the screen under it. Element handles are positive and unique within the
// run; an adder without a current sheet, or on a sheet whose capacity (the
// count given to Define_Prop_Sheet, at least 1) is taken, returns -1 and adds
// nothing. Coordinates of elements are screen coordinates as they were when
// the sheet was defined; when the user drags the sheet by its title bar,
// everything moves by the displacement (Inquire_Prop_Sheet_Displacement),
// which the layer adds when it draws and hit-tests.
//
// Edit_Prop_Sheet reads the input queue (input.h) until an element is used:
//   a button (left click inside it)         its code
//   an escape area (left click; with
//     Set_Escape_Area_to_MouseMoveEvent
//     also a mouse move, and any wheel step)  its code
//   a register member (click on its tab)     its code, and it becomes the
//                                            selected member
//   a scrollable area (click or wheel)       its code (the flag given at its
//                                            adding); the wheel scrolls it
//   a logical button                         its code; its variable toggled
//   a string list (click on an entry)        its code; the selection set
//   a number field: Enter after typing       its code; the value stored
//   the window manager's close button        the code of
//                                            Set_Windows_Break_Button, else
//                                            of the first button with the
//                                            break picture; else the frame's
//                                            close callback (KSVSetCloseFct)
//                                            is asked: 0 goes on editing,
//                                            another result gives 9; without
//                                            a callback 9
//   Esc                                      the cancel: the code of
//                                            Set_Windows_Break_Button, else
//                                            of the first button with the
//                                            break picture, else the sheet's
//                                            Set_Escape_Key_Code_to_PS (0:
//                                            nothing); never the close
//                                            callback's end
//   Return, keypad Enter or Space (no field
//     being typed)                           the default: the code of
//                                            Set_Windows_OK_Button, else of
//                                            the button the pointer was put
//                                            on (Move_Mouse_Cursor_to_Button_
//                                            of_PS), else of the first button
//                                            with the OK picture; nothing
//                                            without one
//   any other key (no field being typed),
//     on a sheet with Set_Key_Code_to_PS     that code, the key left queued
//                                            for the caller (with the
//                                            pointer over an area or an
//                                            escape area, that one's code)
//   the return flag turning non-zero         0 (the flag is the caller's)
//   a click outside the sheet                the code of
//                                            Set_ClickOutsideEvent_to_PS, if set
// Headless with the queue empty, Edit_Prop_Sheet answers as if the close
// button had been used, so a sheet's loop always ends.
//
// Texts are code page 850.

#ifndef GK_PLATFORM_WINDOW_PROP_SHEETS_H
#define GK_PLATFORM_WINDOW_PROP_SHEETS_H

// A button picture: a cell of a bitmap file (drawing.h finds the file). The
// symbolic pictures are the layer's own, 32 × 21 pixels each.
struct PSRaster {
    const char* file;
    int x, y, width, height;
    // A picture held in memory instead of a file cell: rows of row_bytes
    // bytes from the top, the leftmost pixel in the highest bit, set bits
    // drawn black (canvas_calls.h makes such pictures).
    const unsigned char* bits = nullptr;
    int row_bytes = 0;
};
extern const PSRaster* const SYMBOLIC_OK_RASTER;
extern const PSRaster* const SYMBOLIC_BREAK_RASTER;
extern const PSRaster* const SYMBOLIC_MORE_RASTER;
extern const PSRaster* const SYMBOLIC_YES_RASTER;
extern const PSRaster* const SYMBOLIC_NO_RASTER;
extern const PSRaster* const SYMBOLIC_HELP_RASTER;

// Start and end of the sheets (every sheet is undefined by the end).
int Init_Prop_Sheets();
void Exit_Prop_Sheets();

// Moves the rectangle (keeping its size) so that it lies inside the sheet
// base (Set_Prop_Sheet_Screen_Base; the screen at start); a rectangle larger
// than the base is put at the base's top left corner.
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
// The next sheet has no frame and no title bar.
void Set_NoFrameFlag_to_Next_PropSheet();

// A new sheet over the screen rectangle. framed: 1 a frame with a title bar
// (the drag handle when movable is 1), 0 none; capacity: how many elements it
// holds; flag is kept for callers. Returns the sheet's handle (from 1), -1
// when 16 sheets are defined already.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int movable, const char* title, int capacity,
                      int flag);
// Removes the newest sheet and restores the screen under it; returns the
// number of sheets left, -1 when there was none.
int Undefine_Prop_Sheet();
// Draws the current sheet with all its elements; 1, or 0 without a sheet.
int Activate_Prop_Sheet();
// One user action on the current sheet (see above).
int Edit_Prop_Sheet();
// The current sheet's displacement from where it was defined: Inquire copies
// it; Prop_Sheet_Displacement registers two ints that the drag keeps up to
// date (both set at once).
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
void Prop_Sheet_Displacement(int* dx, int* dy);
// An int that, when a timer or callback makes it non-zero, ends
// Edit_Prop_Sheet (with 0). Null: none.
void Set_Prop_Sheet_ReturnFlag(int* flag);
// Number fields take their typed value at every key (1) or only at Enter (0).
void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on = 1);
// The codes of the window's close button and of Enter; return the previous
// code (0: none).
int Set_Windows_Break_Button(int code);
int Set_Windows_OK_Button(int code);
// The code of a left click outside the current sheet (0: ignored).
void Set_ClickOutsideEvent_to_PS(int code);

// A function called about every 100 ms while Edit_Prop_Sheet waits (one for
// the whole layer; null: none). Returns 1 when one was set before, else 0.
using PSSometimesFct = void (*)();
int Set_CallSometimesFunc_to_PS(PSSometimesFct function);
PSSometimesFct CallSometimesFunc_of_PS();  // the one set now (null: none)
// A function called after every event Edit_Prop_Sheet takes (hover effects),
// while switched on with Activate_Call_Allways_Function(1).
using PSAlwaysFct = void (*)();
void Define_Call_Allways_Function(PSAlwaysFct function);
void Activate_Call_Allways_Function(int on);

// Buttons. kind is kept for callers (1); flag and flag2 too. The picture is
// drawn centred in a raised 2-pixel frame; the button is as large as its
// picture plus the frame (a null picture gives 32 × 21).
int Add_Single_Button_to_PS(int x, int y, int kind, int code, int flag, const PSRaster* picture, int flag2);
// A yes/no switch: shows the on picture while *variable is non-zero.
int Add_Logical_Button_to_PS(int x, int y, int code, int* variable, const PSRaster* on, const PSRaster* off);
// The help button: its click shows Helpview(topic) and does not end the edit.
int Add_Help_to_PS(int x, int y, const char* topic);
// A text beside a button, left-aligned at (x, y) (the base line); clicking it
// is clicking the button.
int Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text, int alignment);
void Set_Comment_to_Button_PS(int button, const char* comment);  // its tooltip
// Activity: 1 active, 0 shown inactive (grey, not usable), -1 hidden. The
// element is drawn again. Returns the previous activity, -10 for no element.
int Change_Activity_PS(int element, int activity);
int ActivState_of_Button_PS(int element);  // 1 while active, else 0
// Action state: 1 pressed, 0 released; drawn again.
int Change_Action_State_PS(int element, int state);
void Reset_Button_Frame(int button);
// Keeps what is drawn over the button now as its picture.
void Snap_Colored_Layout_of_Single_Button(int button);
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);
// What Esc returns on the current sheet when it has no cancel button (0, the
// default: Esc does nothing there).
void Set_Escape_Key_Code_to_PS(int code);
// What the current sheet's edit returns for a key it does not answer itself
// (not Esc, nor Return, keypad Enter or Space where it has a default), the
// key left queued for the caller to take; 0, the default, drops such keys.
void Set_Key_Code_to_PS(int code);

// Escape areas: a rectangle whose click (flag 0 or 1 kept for callers) ends
// the edit with code.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int flag, int code);
int Set_Escape_Area_to_MouseMoveEvent(int area, int on);

// Scrollable areas: a view of a content larger than the rectangle, painted by
// the caller's callback with the scroll position and the view in screen
// coordinates (clip set to the view). a and b, the steps and the flag are
// kept for callers; the edit returns code for a click or wheel step in it.
using PSAreaDrawFct = void (*)(int area, int scroll_x, int scroll_y, int vx1, int vy1, int vx2, int vy2,
                               void* user);
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int a, int b, int step_x, int step_y,
                              PSAreaDrawFct draw, void* user, int code);
// Sliders of an area, 17 pixels wide, right of and below the rectangle.
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
// The step of a slider: a click beside its thumb, or a wheel notch over it,
// scrolls by speed times the view (at least a pixel; speed at most 1, the
// whole view). Without a speed a click moves the thumb under the pointer and
// the wheel steps a tenth of the view. The acceleration is kept for callers
// (a click steps once; there is no held repeat to speed up).
void Set_VSlider_Speed(int slider, double speed, double acceleration);
void Set_HSlider_Speed(int slider, double speed, double acceleration);
// The content size; the scroll position is clamped to it (0 .. content - view).
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y);
void Inquire_Scrollable_Area_PS(int area, int* scroll_x, int* scroll_y);
// Moves the area to a screen rectangle; the other values are kept for callers.
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a, int b, int c, int d);
// Paints the area again through its callback.
void Redraw_Scrollable_Area_PS(int area);
// 1: the layer draws a sunken frame just outside the area's rectangle; 0 (the
// start): no frame of the layer's own.
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);

// Registers: a row of tabs of the given height over the rectangle; members are
// tabs from x1 to x2 (sheet coordinates; x2 <= x1 gives a tab as wide as its
// label needs) with a code; flag 1 shows the member, 0 hides it.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_height);
int Add_Member_to_Register(int reg, int x1, int x2, int flag, int code);
void Set_Member_Label_of_Register(int member, const char* label);
void Set_Selected_Register_Member(int reg, int member);
int Selected_Register_Member(int reg);

// A number field of width characters in format, bound to the double; a and b
// are kept for callers. Step arrows change the value by step within low..high.
int Add_Float_to_PS(int x, int y, int width, const char* format, int a, int b, double* value);
int Add_SingleStep_to_Float(int field, double low, double step, double high);

// A string list: visible rows of width characters, at most capacity entries;
// the selection (index from 0) is the caller's int. Fill appends one entry
// in the colour; when full it does nothing and returns -1, else the index.
int Add_Stringlist_to_PS(int x, int y, int a, int b, int width, int rows, int capacity, int* selection);
int Fill_Stringlist_of_PS(int list, int colour, const char* text);

// Decorations, drawn at once in sheet coordinates (the frame styles: 1 sunken,
// 2 raised, 3 sunken twice, 4 etched, others a plain black frame). A text or
// line given before its sheet is activated is painted with the sheet.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int flag, int style);
void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2);
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int flag);
// A sheet's box in screen coordinates (background, raised frame).
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

// Help: the help file and a topic. In the window a topic is shown in a message
// window; headless nothing is shown.
void Init_Helpview(const char* folder, const char* file);
void Helpview(const char* topic);

// The native file chooser: title, a filter's name and pattern, the start
// folder (null: the current one), flags (0x1000 reading, 0x2000 writing).
// Copies the chosen full name into the buffer (at most size - 1 bytes) and
// returns 1; 0 when nothing was chosen (always headless).
int KSVGetFileNameEx(const char* title, const char* filter_name, const char* filter_pattern, const char* folder,
                     char* buffer, int size, int flags);

// The clipboard (texts in code page 850; line ends "\r\n" out, as they come
// in). Headless the layer keeps its own clipboard. Set returns 1 on success;
// Get copies at most size - 1 bytes and returns their count.
int KSVSetClipboardText(const char* text);
int KSVGetClipboardText(char* buffer, int size);

// Every sheet undefined, every setting of this file back to the start (for
// tests; Screen_Reset calls it).
void Prop_Sheets_Reset();

#endif
