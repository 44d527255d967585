// Labels and value fields of the widget kit: each adder puts one or a few
// items into the kit's current area in the kit font and text colour (grey
// 198, 195, 198 when disabled) and returns the horizontal space it used, so
// that a row of labels and fields is laid out from left to right. Without a
// current area nothing is added and 0 is returned, except where said.
//
// Field state, an int the caller owns: 1 editable, -1 read-only (the text in
// the kit colour lightened by 40 % on a box in the read-only background
// colour, which stays the kit fill colour afterwards), any other value
// disabled in grey. Fields record (x, y - 13, x + width, y + 5) as the last
// widget, so that a tooltip can be attached.
//
// Number fields show the caller's double in place. A scaled field shows it
// multiplied by its display factor while its register sheet is open (the
// factor is registered once per value and sheet level, widget_kit.h), int
// fields edit a double mirror of the int (Int_Float_Mirror).
//
// Symbol labels: the symbol in font 4096, a subscript index after it and a
// superscript above in the smaller font 4098; w1 = symbol width + 3, w2 =
// index width + 4 (1 for an index that measures 0, 0 without an index), w3 =
// superscript width + 3; each + 2 in a bold kit font.

#ifndef GK_DIALOG_KIT_FIELDS_H
#define GK_DIALOG_KIT_FIELDS_H

// Labels. The width of a text is Label_Width (widget_kit.h) in the kit font.
// Centred on x: starts at x - round(width / 2); returns its width (also
// without a current area).
int Add_Centred_Text_to_Kit_Area(int x, int y, const char* text, int* enabled);
// With a click region (x, y - 10, x + width, y) that sets *target to value
// while enabled.
int Add_Link_Text_to_Kit_Area(int x, int y, const char* text, int value, int* target, int* enabled);
// At most 255 characters, in the soft-shadow style and always in the kit
// colour; returns the plain width + 5 (2 for an empty text).
int Add_Formatted_Label_to_Kit_Area(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Add_Small_Text_to_Kit_Area(int x, int y, const char* text, int* enabled);       // kit font + 2
int Add_Small_Bold_Text_to_Kit_Area(int x, int y, const char* text, int* enabled);  // width + 5, or 2
// The index at (x + w1 + 1, y + 1); returns w1 + w2.
int Add_Symbol_Label_to_Kit_Area(int x, int y, const char* symbol, const char* index, int* enabled);
int Add_Bold_Symbol_Label_to_Kit_Area(int x, int y, const char* symbol, const char* index, int* enabled);
// With all style bits of the kit font, aligned on w1 + w2: vertical 0 moves
// the base line 9 down, 4 by 5; horizontal 1 right-aligned, 4 centred.
// Returns its width also without a current area.
int Add_Aligned_Symbol_to_Kit_Area(int x, int y, const char* symbol, const char* index, int valign, int halign,
                                   int* enabled);
// The superscript at (x + w1 + w2 - c, y - 5), c = 1 with a subscript;
// returns w1 + w2 + w3 - c.
int Add_Symbol_Sub_Super_to_Kit_Area(int x, int y, const char* symbol, const char* subscript,
                                     const char* superscript, int* enabled);
// The text on a box in the kit fill colour from (x - 3, y + 5) to
// (x + 3 + width, y - 12), in the soft-shadow style; returns the width + 6.
int Add_Boxed_Label_to_Kit_Area(int x, int y, const char* text, int* enabled);

// Text fields at x + 7 in font 0, editing the buffer in place; capacity of
// the plain field is the buffer's length. Return the buffer's width in font 0
// + 16, or 13 for a buffer that measures 0.
int Add_Text_Field_to_Kit_Area(int x, int y, char* buffer, int unused, int* state);
// First makes the buffer exactly capacity characters, left-justified and
// filled up with blanks (also without a current area); the buffer must hold
// capacity + 1 bytes.
int Add_Padded_Text_Field_to_Kit_Area(int x, int y, char* buffer, int capacity, int* state);
// Padded to the larger of capacity and visible, shown visible characters
// wide; returns visible · 8 + 19. The buffer must hold that many + 1 bytes.
int Add_Sized_Text_Field_to_Kit_Area(int x, int y, char* buffer, int capacity, int visible, int* state);

// A radio button with its text at x + 20, bold while selected and enabled;
// returns 13 for an empty (or null) text, else the text's width + 20.
int Add_Radio_to_Kit_Area(int x, int y, const char* text, int value, int* variable, int* enabled);

// A choice of count rows of stride bytes each (colours per row, or null for
// the field colour) at x + 7; returns chars · 8 + 33, chars = trunc(the
// widest row's width · 0.125). The rows' entries belong to the area item and
// go with it (clearing or deleting the area). 0 for count < 1 or stride < 2.
int Add_Choice_to_Kit_Area(int x, int y, const char* texts, const int* colours, int stride, int count, int* index,
                           int* state);
// The width such a choice takes, measured in the font; 33 for no rows.
int Choice_Field_Width(const char* texts, int stride, int count, int font);

// Number fields at x + 7, "%<width>.<decimals>f" (ints "%<width>.0f");
// return width · 8 + 15, or 0 without an area or for width < 1 (nothing is
// then registered either).
int Add_Scaled_Float_Field_to_Kit_Area(int x, int y, double* value, double factor, int width, int decimals,
                                       int* state);
// "%8.1f", kept between 500 and 2200 by Clamp_Registered_Float; returns 79.
int Add_Density_Field_to_Kit_Area(int x, int y, double* value, int* enabled);
int Add_Int_Field_to_Kit_Area(int x, int y, int* value, int width, int* state);
// The int's mirror is clamped into [min, max] first.
int Add_Clamped_Int_Field_to_Kit_Area(int x, int y, int* value, int width, int min, int max, int* state);
int Add_Float_Field_to_Kit_Area(int x, int y, double* value, int width, int decimals, int* state);
// In the colour instead of the kit colour.
int Add_Coloured_Float_Field_to_Kit_Area(int x, int y, double* value, int width, int decimals, int colour,
                                         int* state);
// A label in front (its width + 6, + 2 with style bits) and a unit 3 pixels
// behind; returns the distance from x to the end of the unit (or field).
int Add_Labelled_Float_Field_to_Kit_Area(int x, int y, const char* label, double* value, int width, int decimals,
                                         const char* unit, int* state);
// Scaled by the factor; then, with a name, a value beyond the limits (in
// display units, compared at the field's decimals) is reported by the hint
// "<name> darf den Wert <limit> nicht überschreiten" (or "unterschreiten");
// the value is clamped into [min, max] in any case, also without an area.
int Add_Limited_Float_Field_to_Kit_Area(int x, int y, double* value, double factor, int width, int decimals,
                                        double min, double max, const char* name, int* state);
// A symbol label in front (its width + 3), scaled by the factor, a unit
// behind; returns the distance from x to the end.
int Add_Symbol_Float_Field_to_Kit_Area(int x, int y, const char* symbol, const char* index, double* value,
                                       double factor, int width, int decimals, const char* unit, int* state);

// Bitmap radio button and check box: an invisible item at (x + 20, y) and a
// 12 × 12 bitmap from (x, y - 10); the bitmaps are selected-enabled,
// unselected-enabled, selected-disabled, unselected-disabled. Return the
// enabled value.
int Add_Bitmap_Radio_Button(int area, double x, double y, int value, int* variable, const char* selected,
                            const char* unselected, const char* selected_disabled, const char* unselected_disabled,
                            int* enabled);
int Add_Bitmap_Checkbox(int area, double x, double y, int* value, const char* selected, const char* unselected,
                        const char* selected_disabled, const char* unselected_disabled, int* enabled);

// Int mirrors: stores the value in a registered int and its mirror (first
// match over all levels); an unregistered int is left alone.
void Set_Int_Mirror_Value(int* variable, int value);
// The registered int's value, -99999999 for an unregistered one.
int Int_Mirror_Value(int* variable);

#endif
