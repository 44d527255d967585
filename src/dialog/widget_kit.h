// The widget kit: a thin drawing layer over the items of a scrollable view
// area. It keeps a current area, a font word and colours, adds text labels to
// the current area and returns their widths so that callers can lay out rows
// of labels and fields, and it measures and draws rich texts (texts with the
// 0xCE escapes of the printed list's markup) on screen, where only colour and
// the label style are rendered. The float-field helpers for nested register
// sheets live here as well: limits registered per sheet level, and ints
// edited through a double mirror.
//
// With no current area (-1, the start) every adder adds nothing and returns 0.

#ifndef GK_DIALOG_WIDGET_KIT_H
#define GK_DIALOG_WIDGET_KIT_H

constexpr int kKitDefaultFont = 4096;
constexpr int kKitUnitFont = 4098;
constexpr int kKitStyleBits = 0x70000;

// Kit state.
void Set_Kit_Font(int font_word);
int Kit_Font();
void Set_Kit_Text_Colour(int colour);
int Kit_Text_Colour();
void Set_Kit_Fill_Colour(int colour);
int Kit_Fill_Colour();
void Set_Kit_Shade_Colour(int colour);
int Kit_Shade_Colour();  // (220, 220, 220) while none was set
int Kit_Area();          // the current area, -1 for none

// Makes the area the kit's current area and resets the kit: font word 4096,
// text colour black, fill colour white, item counters cleared; the layout
// values registered earlier for that area are restored.
void Select_Button_Sheet(int area);

// Registers the two horizontal layout values of the current area (the span
// that Add_Centred_Kit_Text centres on). Without them the span is the
// area's view.
void Set_Kit_Layout(int x_left, int x_right);

// The width of a kit text: the rich-text width in the font word without its
// style bits, plus 3 for a non-empty text, plus 2 more with style bits; an
// empty text gives 0, or 2 with style bits.
int Label_Width(const char* text, int font_word);

// Text adders: a text item in the kit's font word, in the text colour, or in
// grey (198, 195, 198) while the enabled word is 0 (a null pointer counts as
// enabled). Each returns the width by the rule above unless said otherwise.
int Add_Kit_Text(int x, int y, const char* text, const int* enabled);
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
int Add_Centred_Kit_Text(int y, const char* text, const int* enabled);

// Rich texts. An escape is the byte 0xCE, a letter, the escape text, the byte
// 0xCE and one more letter that is skipped. Only C (a colour index, a blank
// and the text in that colour) and B (the text in the label style) are shown,
// in either case; other escapes are neither drawn nor measured. An escape
// without its closing byte runs to the end of the text.
int Rich_Text_Width(const char* text);  // in the current font, without the kit's gaps
void Draw_Rich_Text_Line(int x, int y, const char* text);

// Sketches in the kit's current area through the sketch transform (scale 1,
// rotation 0, origin 0: pixel coordinates).
void Sketch_Box(double x1, double y1, double x2, double y2);           // filled, in the fill colour
void Sketch_Rect_Outline(double x1, double y1, double x2, double y2);  // four lines, in the text colour

// A check box bound to the variable with its label at x + 20. The state word:
// 1 enabled, -1 enabled with the label as a separate text item, any other
// value disabled. A small white box goes behind the mark only on the light
// fill colour (255, 251, 240). Returns the width taken from x.
int Add_Check_Item_Framed(int x, int y, const char* label, int* variable, int* state);

// The click rectangle of the last framed check item, in content coordinates.
struct KitRect {
    int x1, y1, x2, y2;
};
KitRect Kit_Last_Check_Rect();

// A number field "%8.1f" at x + 7 whose value is kept between 500 and 2200
// (registered once per pointer and sheet level) by Clamp_Registered_Float.
void Add_Limited_Float_Field(int x, int y, double* value, int* enabled);

// The colour with its lightness multiplied by (1 + percent / 100), as the
// nearest colour index.
int Lighten_Colour_Index(int colour, int percent);

// Float-field helpers of nested register sheets. The level is the depth of
// open register sheets (0 while none is open).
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
void Open_Kit_Level();   // a register sheet opens
void Close_Kit_Level();  // it closes: its mirrors are written back and dropped, its limits dropped
int Kit_Level();

// The kit back to its start (for tests).
void Reset_Widget_Kit();

#endif
