// Drawing services that work straight on the screen, outside any view area:
// the busy animation, the wait clock and the sand clock for long loops, up to
// six progress gauges, a zooming rectangle and a rubber-band rectangle drawn
// in exclusive-or mode, the hit test of a point against a segment, saving and
// clearing one screen rectangle, a picture sheet, a full-screen plan preview
// and a framed title area for sheets.
//
// Everything draws on the window thread. The busy animation is a timer on
// the window's main loop: its frames are drawn whenever the program pumps the
// window (an edit call, KSVSleep), never from a second thread.

#ifndef GK_DIALOG_SCREEN_HELPERS_H
#define GK_DIALOG_SCREEN_HELPERS_H

// The busy animation: an 84 × 84 picture of 12 frames at (x, y), one frame
// every 100 ms. A negative coordinate centres it (NPIXEL_X / 2 - 41,
// NPIXEL_Y / 2 - 41). Only one runs at a time; a second start is ignored.
// Stop puts the screen under it back.
void Start_Busy_Animation(int x, int y);
void Stop_Busy_Animation();
int Busy_Animation_Running();
// The animation's top left corner and the frame drawn last (-1 before the
// first); valid while it runs.
void Busy_Animation_Position(int* x, int* y);
int Busy_Animation_Shown_Frame();

// The wait clock: the deadline now + seconds, read from the process clock.
void Start_Wait_Clock(double seconds);
int Wait_Clock_Expired();

// The sand clock: a 32 × 62 picture of 12 frames at (x, y) on the background
// colour; Step draws the next frame when 50 ms have passed since the last.
void Init_Sand_Clock(int x, int y, int background);
void Step_Sand_Clock();
int Sand_Clock_Frame();  // the frame the next step draws

// Progress gauges: a bar of the width at (x, y), 8 pixels high; a framed one
// stands in a sheet box. Open returns the slot (0 to 5), -1 when all six are
// in use. The fraction is limited to 0 .. 1.
constexpr int kMaxGauges = 6;
int Open_Gauge(int x, int y, int width, int framed);
void Set_Gauge_Fraction(int slot, double fraction);
void Set_Gauge_Delay(int slot, double seconds);
void Close_Gauge(int slot);
int Gauge_Length(int slot);  // the filled length in pixels, -1 for a free slot

// The zooming rectangle: steps and the delay in ms between drawing and
// erasing a step (negative steps: back to 10 steps and 15 ms).
void Set_Zoom_Animation(int steps, int delay_ms);
void Zoom_Rectangle(int x1, int y1, int x2, int y2, int X1, int Y1, int X2, int Y2);
// Lets the user drag a rectangle from (x0, y0) while the left button is held;
// its last corner goes into *x, *y. The screen is as before afterwards.
void Drag_Rubber_Rectangle(int x0, int y0, int* x, int* y);
// One rectangle in exclusive-or mode (drawn twice, it is gone).
void Draw_Xor_Rectangle(int x1, int y1, int x2, int y2, int colour);

// The hit test: 1 when the point lies within the tolerance (3 pixels at
// start) of the segment, else 0 (also for a segment of zero length).
void Set_Hit_Tolerance(int pixels);
int Hit_Tolerance();
int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);

// One saved screen rectangle: Save_And_Clear_Rect keeps the screen under the
// rectangle and fills it with the sheet background; Restore puts it back.
// A framed gauge uses the same one while it is open.
void Save_And_Clear_Rect(int x1, int y1, int x2, int y2);
void Restore_Saved_Rect();

// A button back to its plain look: frame reset, released, with the snap flag
// its present look kept as its picture, with a comment that as its tooltip.
void Reset_Button_Look(int button, int snap, const char* comment);

// The bitmap in a small sheet with one OK button; returns after one action.
void Show_Picture_Sheet(const char* title, const char* bitmap, int width, int height);

// A box filled in the colour with a one-pixel black frame on its edges (the
// small sheets, wait boxes, pop-up menus and tooltips of the kit). The
// foreground colour is black afterwards.
void Draw_Framed_Box(int x1, int y1, int x2, int y2, int fill);

// The picture of a plan over the whole screen: name.BMP of the private data
// path when it exists, else the plot file name.RPC (drawn by Draw_RPC_File
// with a and b); the name in grey at the bottom right.
void Show_Plan_Preview(const char* name, double a, double b);

// A framed title or information area in sheet coordinates. frame_style 0
// draws no frame; a colour of -10000 draws no background or no text; font -1
// keeps the current font. The alignment is the code of pxBTxt.
constexpr int kNoColour = -10000;
void Draw_Title_Area(int x1, int y1, int x2, int y2, const char* text, int alignment, int frame_style, int font,
                     int text_colour, int background);

// Module state as at start: animation stopped, gauges free, tolerance 3,
// zoom 10 steps and 15 ms (for tests).
void Reset_Screen_Helpers();

#endif
