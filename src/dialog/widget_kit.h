// The widget kit: a thin drawing layer over the items of a scrollable view
// area. It keeps a current area, a font word and colours, adds text labels to
// the current area and returns their widths so that callers can lay out rows
// of labels and fields, and it measures and draws rich texts (texts with the
// 0xCE escapes of the printed list's markup) on screen, where only colour and
// the label style are rendered. The float-field helpers for nested register
// sheets live here as well: limits registered per sheet level, ints edited
// through a double mirror, and the display factors of scaled fields. The
// buttons, fields, sketches, headings and import buttons built on this state
// are in the kit_*.h headers beside it.
//
// With no current area (-1, the start) every adder adds nothing and returns 0.

#ifndef GK_DIALOG_WIDGET_KIT_H
#define GK_DIALOG_WIDGET_KIT_H

constexpr int kKitDefaultFont = 4096;
constexpr int kKitUnitFont = 4098;
constexpr int kKitStyleBits = 0x70000;

// Kit state. The colour setters have second names that the sheet pages use:
// the text colour is the kit colour, the fill colour the kit background, the
// shade colour the read-only background of read-only fields.
void Set_Kit_Font(int font_word);
int Kit_Font();
void Set_Kit_Text_Colour(int colour);
int Kit_Text_Colour();
void Set_Kit_Fill_Colour(int colour);
int Kit_Fill_Colour();
void Set_Kit_Shade_Colour(int colour);
int Kit_Shade_Colour();  // (220, 220, 220) while none was set
int Kit_Area();          // the current area, -1 for none
inline void Set_Kit_Colour(int colour) { Set_Kit_Text_Colour(colour); }
inline void Set_Kit_Background(int colour) { Set_Kit_Fill_Colour(colour); }
inline void Set_Kit_Readonly_Background(int colour) { Set_Kit_Shade_Colour(colour); }

// Two ints holding 1 and 0 whose addresses widgets hand to the view-area
// adders as their enabled word.
int* Kit_Enabled_Flag();
int* Kit_Disabled_Flag();
// The enabled word of a field state: 1 gives the enabled flag, every other
// state (-1 read-only included) the disabled flag.
int* Kit_State_Flag(const int* state);

// The area rectangle of the widget added last and its enabled state; a
// tooltip attaches to it.
struct KitWidget {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int enabled = 0;
};
void Set_Kit_Last_Widget(int x1, int y1, int x2, int y2, int enabled);
void Set_Kit_Last_Widget_Rect(int x1, int y1, int x2, int y2);  // keeps the enabled state
KitWidget Kit_Last_Widget();

// Where the current area lies on the screen, as Select_Button_Sheet found it
// in the registry of placed areas (kit_buttons.h): the escape area of the
// sheet element over it (-1 none), its screen origin (-1000 when it is not
// registered) and the sheet's displacement variables.
int Kit_Escape_Area();
void Kit_Area_Origin(int* x, int* y);
void Kit_Displacement(int* dx, int* dy);  // 0 for a missing variable

// Makes the area the kit's current area and resets the kit for a new page:
// font word 4096, text colour black, fill colour white, the hover tables
// emptied; the escape area, origin and displacement come from the newest
// registry entry of the area (the origin -1000 without one; escape area and
// displacement then keep their values).
void Select_Button_Sheet(int area);

// The width of a kit text: the rich-text width in the font word without its
// style bits, plus 3 for a non-empty text, plus 2 more with style bits; an
// empty text gives 0, or 2 with style bits.
int Label_Width(const char* text, int font_word);

// Text adders: a text item in the kit's font word, in the text colour, or in
// grey (198, 195, 198) while the enabled word is 0 (a null pointer counts as
// enabled). Each returns the width by the rule above unless said otherwise.
int Add_Kit_Text(int x, int y, const char* text, const int* enabled);
inline int Add_Text_to_Kit_Area(int x, int y, const char* text, int enabled) {
    return Add_Kit_Text(x, y, text, &enabled);
}
// In the soft-shadow label style; the text width plus 5 (2 for an empty text).
int Add_Label_to_Kit_Area(int x, int y, const char* text, const int* enabled);
// Formats at most 255 characters.
int Add_Kit_Printf(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Horizontal mode 1 right-aligned, 4 centred, other left; vertical mode 0
// moves the base line 9 down, 4 by 5, other not at all.
int Add_Aligned_Kit_Text(int x, int y, const char* text, int vertical, int horizontal, const int* enabled);
// The text in font 4096 and, when not empty, the unit after it in font 4098,
// both with the kit's style bits; aligned on their whole width.
int Add_Kit_Text_With_Unit(int x, int y, const char* text, const char* unit, int vertical, int horizontal,
                           const int* enabled);
// Centred on the middle of the current area's registry entry, in area
// coordinates (on the middle of the area's view when it is not registered).
int Add_Centred_Kit_Text(int y, const char* text, const int* enabled);
inline int Add_Centred_Label_to_Kit_Area(int y, const char* text, int* enabled) {
    return Add_Centred_Kit_Text(y, text, enabled);
}

// Rich texts. An escape is the byte 0xCE, a letter, the escape text, the byte
// 0xCE and one more letter that is skipped. Only C (a colour index, a blank
// and the text in that colour) and B (the text in the label style) are shown,
// in either case; other escapes are neither drawn nor measured. An escape
// without its closing byte runs to the end of the text.
int Rich_Text_Width(const char* text);  // in the current font, without the kit's gaps
void Draw_Rich_Text_Line(int x, int y, const char* text);

// Float-field helpers of nested register sheets. The level is the depth of
// open register sheets (0 while none is open).
// Display factors of scaled fields are kept per level too.
constexpr int kMaxFloatLimits = 99;
constexpr int kMaxFloatMirrors = 99;
// Registers limits for the value on the current level; returns 0 when the
// pointer was registered already on this level or the table is full.
int Register_Float_Limits(double* value, double minimum, double maximum);
// Clamps a registered value to its limits; unregistered values stay.
void Clamp_Registered_Float(double* value);
// The double that edits the int: on the first call it is made holding the
// int's value; each further call on the same level first writes it back into
// the int, rounded half away from zero.
double* Int_Float_Mirror(int* value);
// Display factors: while registered, the caller's double holds value ×
// factor; Commit_Display_Factors divides the values of the current level
// back. A factor of exactly 1, a value already registered on the current
// level and a full table (99 values) change nothing: a value is never scaled
// without being registered. Returns 1 when it scaled.
constexpr int kMaxDisplayFactors = 99;
int Register_Display_Factor(double* value, double factor);
int Display_Factor_Count();  // over all levels
// 1 when the value is registered on the current level.
int Display_Factor_Registered(const double* value);
void Open_Kit_Level();   // a register sheet opens
// It closes: its display factors are divided back, its mirrors written back,
// and all of its entries dropped.
void Close_Kit_Level();
int Kit_Level();
// The pieces of closing, each on the current level only: divide every
// display-factor value back and drop the factors; round each mirror into its
// int (halves away from zero), dropping the mirrors when release is non-zero;
// drop the mirrors without writing them back; drop the limits.
void Commit_Display_Factors();
void Write_Back_Int_Mirrors(int release);
void Release_Int_Mirrors();
void Release_Float_Limits();

// The kit back to its start (for tests).
void Reset_Widget_Kit();

// The sketch items that the kit's read-only fields and check items draw with.
#include "dialog/kit_sketch.h"

#endif
