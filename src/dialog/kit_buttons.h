// Owner-drawn buttons of the widget kit and their hover effects: a tooltip
// box while the mouse rests on a button, and a rollover image (or the button
// text drawn bold) while it is over one. Both are drawn straight onto the
// screen by the hover function, which the window library calls between
// events, and taken away again by putting the saved screen back (or, for a
// rollover with a normal image, by drawing that image back).
//
// The registry of placed areas (at most 20, newest last) tells the hover
// function where each view area lies on the screen; the hover function is
// installed with the first registration and switched off with the last
// unregistration. The rollover and tooltip tables (at most 100 entries each)
// describe the page built last: Select_Button_Sheet empties them.
//
// Screen and area coordinates: an area point (x, y) lies on the screen at
// (x + origin x + dx - scroll x, y + origin y + dy - scroll y). A point is
// over a button when it lies strictly inside its rectangle.
//
// Placement of buttons: vertical alignment 2 puts the bottom at y, 4 centres
// on y, anything else puts the top at y; horizontal alignment 1 puts the
// right edge at x, 4 centres on x, anything else puts the left edge at x.
// The text buttons are 18 pixels high and end one pixel left of x + width
// for a left-aligned button.

#ifndef GK_DIALOG_KIT_BUTTONS_H
#define GK_DIALOG_KIT_BUTTONS_H

#include <string>

constexpr int kMaxButtonSheets = 20;
constexpr int kMaxRolloverEntries = 100;
constexpr int kMaxTooltipEntries = 100;
constexpr int kTooltipLines = 5;
constexpr int kTooltipLineSize = 100;  // at most 99 characters a line

// Images and texts are copies; an empty one is none.
struct RolloverEntry {
    int escape = -1;
    std::string normal_image;
    std::string rollover_image;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // area coordinates
    int key_colour = 0;
    std::string text;
    int text_font = 0;                     // bit 0x10000: bold
    int text_x = 0, text_y = 0;
    int text_colour = 0;
};

struct TooltipEntry {
    int escape = -1;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // the button's rectangle, area coordinates
    int lines = 0;
    char text[kTooltipLines][kTooltipLineSize] = {};
    int width = 0, height = 0;
    int placement = 0;  // 0 above the button, other below
    int alignment = 0;  // 3 to the left of the button's centre, other to the right
};

// The registry of placed areas.
void Register_Button_Sheet(int escape, int area, int x1, int y1, int x2, int y2, int* dx, int* dy);
void Unregister_Button_Sheet();
int Button_Sheet_Count();
// Whether the hover function is installed (at least one registered area).
int Button_Hover_Installed();
struct ButtonSheetPlace {
    int escape = -1;
    int area = -1;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the area on the screen when its sheet was defined
    int* dx = nullptr;
    int* dy = nullptr;
};
// The newest registry entry of the area; 0 without one.
int Button_Sheet_Place(int area, ButtonSheetPlace* place);
// Switches the hover function off (0) or back on (only while installed).
void Set_Button_Hover(int on);
// The hover function.
void Draw_Button_Callback();

// Buttons; a click sets *target to value. The hover effects line up only
// when area is the kit's current area. Every adder makes the button the last
// widget.
void Add_Rollover_Bitmap_Button(int area, double x, double y, double height, double width, int valign, int halign,
                                const char* image, const char* image_disabled, const char* rollover_image,
                                const char* rollover_image_disabled, int key_colour, int value, int* target,
                                int enabled);
void Add_Bitmap_Button(int area, double x, double y, double height, double width, int valign, int halign,
                       const char* image, const char* image_disabled, int key_colour, int value, int* target,
                       int enabled);
// The ninth argument is not read.
void Add_Framed_Text_Button(int area, double x, double y, double width, int valign, int halign, int text_colour,
                            int frame_colour, int unused, const char* text, int value, int* target, int enabled);
void Add_Text_Button(int area, double x, double y, double width, int valign, int halign, const char* text,
                     int value, int* target, int enabled);
// A tooltip on the last widget: lines split at line feeds (a line of 99
// characters goes on in the next), at most five lines.
void Add_Button_Tooltip(const char* text, int placement, int alignment);

// The hover tables of the page built last (for tests and the page runner).
int Rollover_Count();
const RolloverEntry* Rollover_Entry(int i);  // null outside 0..count - 1
int Tooltip_Count();
const TooltipEntry* Tooltip_Entry(int i);
// Empties both tables (Select_Button_Sheet does it before a page is built).
void Clear_Hover_Tables();

// The registry, the hover state and both tables back to the start (for tests).
void Reset_Kit_Buttons();

#endif
