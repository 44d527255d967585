// Labels and value fields of the widget kit (see kit_fields.h).

#include "dialog/kit_fields.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/cp850.h"
#include "base/messages.h"
#include "base/numeric.h"
#include "dialog/colour_lightening.h"
#include "dialog/kit_sketch.h"
#include "dialog/view_area.h"
#include "dialog/widget_kit.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"

namespace {
// Style bits are ORed onto a font number, so kBold | kSymbolFont = 0x11000 is the symbol font in
// bold; masking with ~kKitStyleBits gives the bare font back for measuring.
constexpr int kBold = 0x10000;
constexpr int kSoftShadow = 0x20000;
constexpr int kSymbolFont = 0x1000;
constexpr int kIndexFont = 0x1002;
// Also ORed in, so it adds 2 only to a kit font whose bit 2 is clear; a font that already has the
// bit keeps its number.
constexpr int kSmallerFont = 2;
constexpr int kClickCursor = 18;

// The sign is tested first, so View_Area is not asked about a negative area number.
bool Has_Area() { return Kit_Area() >= 0 && View_Area(Kit_Area()) != nullptr; }

int Disabled_Grey() { return Nearest_RGB_Color(198, 195, 198); }

// A null flag means enabled here, whereas a null field state (see Look_Of) means disabled.
bool Is_Enabled(const int* enabled) { return enabled == nullptr || *enabled != 0; }

// Reads the flag at the moment the item is added. Plain texts receive only the resulting colour,
// so a later change of the flag does not reach them through this function.
int Colour_By(const int* enabled) { return Is_Enabled(enabled) ? Kit_Text_Colour() : Disabled_Grey(); }

int Half_Away(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }

// The plain width of a text in a font (style bits removed).
int Measure(const char* text, int font) {
    // Returns before the font calls below, so no path runs Pop_RFont without its Push_RFont.
    if (text == nullptr || *text == '\0') return 0;
    Pop_RFont(font & ~kKitStyleBits);
    const int w = Rich_Text_Width(text);
    Push_RFont();
    return w;
}

bool Empty(const char* text) { return text == nullptr || *text == '\0'; }

// The look of a field by its state.
struct FieldLook {
    int colour = 0;
    // One of the kit's two shared flags, not the caller's state pointer.
    int* enabled = nullptr;
    bool read_only = false;
};

// Translates the three-way field state into a colour and a shared flag. Null and values such as 7
// end in the grey branch like 0. Both colours that are not grey derive from the kit text colour,
// so a caller can recolour a field by changing that colour beforehand.
FieldLook Look_Of(const int* state) {
    FieldLook look;
    const int st = state ? *state : 0;
    if (st == 1) {
        look.colour = Kit_Text_Colour();
        look.enabled = Kit_Enabled_Flag();
    } else if (st == -1) {
        look.colour = Lighten_Colour_Index(Kit_Text_Colour(), 40);
        // Read-only shares the disabled flag with the grey state; only the colour and read_only
        // tell the two apart.
        look.enabled = Kit_Disabled_Flag();
        look.read_only = true;
    } else {
        look.colour = Disabled_Grey();
        look.enabled = Kit_Disabled_Flag();
    }
    return look;
}

// The grey box behind a read-only field; the read-only colour stays the kit
// fill colour afterwards.
void Read_Only_Box(double x1, double y1, double x2, double y2) {
    // Sketch_Box is given no colour, so the fill colour has to be set before it.
    Set_Kit_Fill_Colour(Kit_Shade_Colour());
    Sketch_Box(x1, y1, x2, y2);
}

int State_Value(const int* state) { return state ? *state : 0; }

// The number field shared by the value fields: "%<width>.<decimals>f" at
// x + 7 in the kit's style bits, the last widget set. 0 without an area or
// for width < 1.
int Number_Field(int x, int y, double* value, int width, int decimals, const int* state) {
    if (!Has_Area() || width < 1) return 0;
    const FieldLook look = Look_Of(state);
    // 8 pixels per character plus 15: a width of 6 takes 63 pixels. The read-only box ends one
    // pixel earlier, at x + 62.
    const int field_width = 8 * width + 15;
    // Added ahead of the number so that it lies behind it.
    if (look.read_only) Read_Only_Box(x, y + 5, x + 8 * width + 14, y - 13);
    char format[32];
    // "%%" leaves one literal percent sign, so width 8 and decimals 1 build "%8.1f".
    std::snprintf(format, sizeof format, "%%%d.%df", width, decimals);
    // The mask keeps only the style bits, so the number stands in font 0 whatever font number the
    // kit has.
    Add_Float_Field_to_View_Area(Kit_Area(), x + 7, y, value, format, Kit_Font() & kKitStyleBits, look.colour,
                                 look.enabled);
    Set_Kit_Last_Widget(x, y - 13, x + field_width, y + 5, State_Value(state));
    return field_width;
}

// A text at (x, y) in the kit font for the labelled field's label and unit:
// grey only for state 0.
void Field_Caption(int x, int y, const char* text, const int* state) {
    // A read-only caption keeps the full kit colour; only its value is lightened, by Look_Of.
    const int colour = State_Value(state) == 0 ? Disabled_Grey() : Kit_Text_Colour();
    Add_Text_to_View_Area(Kit_Area(), x, y, text, Kit_Font(), colour, 0);
}

int Style_Gap() { return (Kit_Font() & kKitStyleBits) ? 2 : 0; }

// A unit 3 pixels behind the field's end; returns the end of the unit.
int Unit_Behind(int end, int y, const char* unit, const int* state) {
    if (Empty(unit)) return end;
    Field_Caption(end + 3, y, unit, state);
    // With end = 63 and a unit 10 wide in a kit font without style bits, the unit starts at 66 and
    // 63 + 3 + 10 + 3 = 79 is returned. This is a position, not a width.
    return end + 3 + Measure(unit, Kit_Font()) + 3 + Style_Gap();
}

// Symbol label widths.
struct SymbolWidths {
    int w1 = 0, w2 = 0;
};

// Splits the width in two because w1 also places the index. For a symbol 10 wide, an index 6 wide
// and e = 2, w1 is 15 and w2 is 12, 27 together. Without an index w2 stays 0, so e counts once.
SymbolWidths Symbol_Widths(const char* symbol, const char* index, int e) {
    SymbolWidths w;
    const int ws = Measure(symbol, kSymbolFont);
    w.w1 = ws > 0 ? ws + 3 + e : e;
    if (!Empty(index)) {
        const int wi = Measure(index, kIndexFont);
        w.w2 = wi > 0 ? wi + 4 + e : 1 + e;
    }
    return w;
}

// The symbol and its index at (x, y) in the two fonts with the style bits.
void Symbol_Items(int x, int y, const char* symbol, const char* index, int style, int w1, int colour) {
    Add_Text_to_View_Area(Kit_Area(), x, y, symbol, kSymbolFont | style, colour, 0);
    if (!Empty(index)) Add_Text_to_View_Area(Kit_Area(), x + w1 + 1, y + 1, index, kIndexFont | style, colour, 0);
}

// The upper limit is tested last, so max wins if min is greater than max.
void Clamp(double* value, double min, double max) {
    if (*value < min) *value = min;
    if (*value > max) *value = max;
}
}  // namespace

int Add_Centred_Text_to_Kit_Area(int x, int y, const char* text, int* enabled) {
    const int width = Label_Width(text, Kit_Font());
    // A width of 51 gives 25.5, rounded to 26, so the text starts at x - 26.
    if (Has_Area()) Add_Text_to_View_Area(Kit_Area(), x - Half_Away(width / 2.0), y, text, Kit_Font(),
                                          Colour_By(enabled), 0);
    return width;
}

int Add_Link_Text_to_Kit_Area(int x, int y, const char* text, int value, int* target, int* enabled) {
    if (!Has_Area()) return 0;
    const int width = Add_Kit_Text(x, y, text, enabled);
    // Decided when the link is added: a disabled link gets its grey text but no click region at
    // all.
    if (Is_Enabled(enabled)) {
        Add_Click_Region_to_View_Area(Kit_Area(), x, y - 10, x + width, y, value, target);
        // Names only the area and no region, so it has to follow directly after the region it is
        // meant for.
        Set_Click_Region_Cursor(Kit_Area(), kClickCursor);
    }
    return width;
}

int Add_Formatted_Label_to_Kit_Area(int x, int y, const char* format, ...) {
    if (!Has_Area()) return 0;
    char text[256];
    va_list args;
    va_start(args, format);
    // Longer results are cut to 255 characters and the terminator; n is then larger than the
    // buffer, so it is used only to detect an error. A null format counts as an empty one.
    const int n = std::vsnprintf(text, sizeof text, format ? format : "", args);
    va_end(args);
    // After a formatting error the buffer's content cannot be relied on, so an empty text is
    // shown.
    if (n < 0) text[0] = '\0';
    // The same styled font goes to the item and to Label_Width, so that the returned width allows
    // for the shadow.
    const int font = Kit_Font() | kSoftShadow;
    Add_Text_to_View_Area(Kit_Area(), x, y, text, font, Kit_Text_Colour(), 0);
    return Label_Width(text, font);
}

int Add_Small_Text_to_Kit_Area(int x, int y, const char* text, int* enabled) {
    if (!Has_Area()) return 0;
    const int font = Kit_Font() | kSmallerFont;
    Add_Text_to_View_Area(Kit_Area(), x, y, text, font, Colour_By(enabled), 0);
    return Label_Width(text, font);
}

int Add_Small_Bold_Text_to_Kit_Area(int x, int y, const char* text, int* enabled) {
    if (!Has_Area()) return 0;
    const int font = Kit_Font() | kBold | kSmallerFont;
    Add_Text_to_View_Area(Kit_Area(), x, y, text, font, Colour_By(enabled), 0);
    return Label_Width(text, font);
}

int Add_Symbol_Label_to_Kit_Area(int x, int y, const char* symbol, const char* index, int* enabled) {
    if (!Has_Area()) return 0;
    // Only the bold bit is taken over; other style bits of the kit font are dropped, unlike in
    // Add_Aligned_Symbol_to_Kit_Area.
    const int style = Kit_Font() & kBold;
    const SymbolWidths w = Symbol_Widths(symbol, index, style ? 2 : 0);
    Symbol_Items(x, y, symbol, index, style, w.w1, Colour_By(enabled));
    return w.w1 + w.w2;
}

// Add_Symbol_Label_to_Kit_Area reads boldness from the kit font, so the bit is set there for the
// one call and the previous font is put back afterwards.
int Add_Bold_Symbol_Label_to_Kit_Area(int x, int y, const char* symbol, const char* index, int* enabled) {
    const int font = Kit_Font();
    Set_Kit_Font(font | kBold);
    const int width = Add_Symbol_Label_to_Kit_Area(x, y, symbol, index, enabled);
    Set_Kit_Font(font);
    return width;
}

int Add_Aligned_Symbol_to_Kit_Area(int x, int y, const char* symbol, const char* index, int valign, int halign,
                                   int* enabled) {
    const int style = Kit_Font() & kKitStyleBits;
    const SymbolWidths w = Symbol_Widths(symbol, index, style ? 2 : 0);
    const int total = w.w1 + w.w2;
    // Values other than 0 and 4 leave the base line at y; the column headings pass 2 for this.
    if (valign == 0) y += 9;
    else if (valign == 4) y += 5;
    if (halign == 1) x -= total;
    else if (halign == 4) x -= Half_Away(total / 2.0);
    if (Has_Area()) Symbol_Items(x, y, symbol, index, style, w.w1, Colour_By(enabled));
    return total;
}

int Add_Symbol_Sub_Super_to_Kit_Area(int x, int y, const char* symbol, const char* subscript,
                                     const char* superscript, int* enabled) {
    if (!Has_Area()) return 0;
    const int style = Kit_Font() & kBold;
    const int e = style ? 2 : 0;
    const SymbolWidths w = Symbol_Widths(symbol, subscript, e);
    const int colour = Colour_By(enabled);
    Symbol_Items(x, y, symbol, subscript, style, w.w1, colour);
    // With a subscript the superscript moves one pixel back, and the total shrinks by the same
    // pixel. Symbol 10, subscript 6 and superscript 6 wide, not bold: w1 = 13, w2 = 10, w3 = 9, so
    // the superscript starts at x + 22 and 31 is returned.
    const int c = Empty(subscript) ? 0 : 1;
    const int ws = Measure(superscript, kIndexFont);
    const int w3 = ws > 0 ? ws + 3 + e : e;
    if (!Empty(superscript))
        Add_Text_to_View_Area(Kit_Area(), x + w.w1 + w.w2 - c, y - 5, superscript, kIndexFont | style, colour, 0);
    return w.w1 + w.w2 + w3 - c;
}

int Add_Boxed_Label_to_Kit_Area(int x, int y, const char* text, int* enabled) {
    if (!Has_Area()) return 0;
    const int width = Label_Width(text, Kit_Font());
    // Drawn before the label, which stands on it; the 3 pixels on either side are the 6 added to
    // the result.
    Sketch_Box(x - 3, y + 5, x + 3 + width, y - 12);
    Add_Label_to_Kit_Area(x, y, text, enabled);
    return width + 6;
}

int Add_Text_Field_to_Kit_Area(int x, int y, char* buffer, int, int* state) {
    if (!Has_Area() || buffer == nullptr) return 0;
    const int st = State_Value(state);
    // Read-only text keeps the full kit colour and gets no box, unlike the number fields.
    const int colour = st == 1 || st == -1 ? Kit_Text_Colour() : Disabled_Grey();
    Add_Text_Field_to_View_Area(Kit_Area(), x + 7, y, buffer, 0, colour, Kit_State_Flag(state));
    // Measures the content the buffer has now, in the field's own font 0; a text 40 wide gives a
    // field of 56.
    const int w = Measure(buffer, 0);
    const int width = w > 0 ? w + 16 : 13;
    Set_Kit_Last_Widget_Rect(x, y - 13, x + width, y + 5);
    return width;
}

int Add_Padded_Text_Field_to_Kit_Area(int x, int y, char* buffer, int capacity, int* state) {
    if (buffer == nullptr) return 0;
    // Must precede the cast below, which would turn a negative capacity into a huge size.
    if (capacity < 0) capacity = 0;
    const std::size_t n = static_cast<std::size_t>(capacity);
    // The search stops at capacity, so a buffer without a terminator is not read beyond it, and a
    // longer text is cut there.
    const std::size_t have = strnlen(buffer, n);
    // With capacity 8, "abc" gets five blanks; the terminator then goes to buffer[8], the ninth
    // byte.
    std::memset(buffer + have, ' ', n - have);
    buffer[n] = '\0';
    return Add_Text_Field_to_Kit_Area(x, y, buffer, capacity, state);
}

int Add_Sized_Text_Field_to_Kit_Area(int x, int y, char* buffer, int capacity, int visible, int* state) {
    const int used = Add_Padded_Text_Field_to_Kit_Area(x, y, buffer, capacity > visible ? capacity : visible, state);
    // 0 can only mean a null buffer or no area, since an added field returns at least 13; there is
    // then no field to resize.
    if (used == 0) return 0;
    // Is told only the area, so it must come right after the field was added.
    Set_Text_Field_Width(Kit_Area(), visible);
    return visible * 8 + 19;
}

int Add_Radio_to_Kit_Area(int x, int y, const char* text, int value, int* variable, int* enabled) {
    if (!Has_Area()) return 0;
    const bool on = Is_Enabled(enabled);
    int font = Kit_Font();
    // Selection is read when the button is added, and the bold bit stays in the local font without
    // touching the kit font.
    if (on && variable && *variable == value) font |= kBold;
    Add_Radio_Button_to_View_Area(Kit_Area(), x + 20, y, text ? text : "", font, Colour_By(enabled), value, variable,
                                  enabled);
    // Measured in the kit font without the added bold bit, so a row does not shift when another
    // button is selected.
    const int width = Empty(text) ? 13 : Label_Width(text, Kit_Font()) + 20;
    Set_Kit_Last_Widget(x, y - 13, x + width, y + 5, on ? 1 : 0);
    return width;
}

int Choice_Field_Width(const char* texts, int stride, int count, int font) {
    if (count < 1 || texts == nullptr) return 33;
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        // The row offset is computed as ptrdiff_t, so that a large table does not overflow an int.
        const int w = Label_Width(texts + static_cast<std::ptrdiff_t>(i) * stride, font);
        if (w > widest) widest = w;
    }
    // Rounds down to whole 8-pixel characters: a widest row of 50 gives 6 characters, thus 48 + 33
    // = 81. Add_Choice_to_Kit_Area uses the same formula, and the two must stay equal for a layout
    // planned with this function to fit.
    return static_cast<int>(widest * 0.125) * 8 + 33;
}

int Add_Choice_to_Kit_Area(int x, int y, const char* texts, const int* colours, int stride, int count, int* index,
                           int* state) {
    if (!Has_Area() || count < 1 || stride < 2 || texts == nullptr) return 0;
    const FieldLook look = Look_Of(state);
    // Allocated here and handed over by Give_Choice_Entries below; nothing in between returns
    // early, so the array is not lost.
    auto* entries = new ChoiceEntry[static_cast<std::size_t>(count)];
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        // Points into the caller's table instead of copying the row, so the table must stay in
        // place as long as the entries are used.
        entries[i].text = texts + static_cast<std::ptrdiff_t>(i) * stride;
        // Colours from the caller win over the state's colour, even for a disabled or read-only
        // field.
        entries[i].colour = colours ? colours[i] : look.colour;
        const int w = Label_Width(entries[i].text, Kit_Font());
        if (w > widest) widest = w;
    }
    const int chars = static_cast<int>(widest * 0.125);
    const int width = chars * 8 + 33;
    if (look.read_only) Read_Only_Box(x, y + 5, x + width - 1, y - 13);
    Add_Choice_Field_to_View_Area(Kit_Area(), x + 7, y, entries, Kit_Font(), chars, count, index, look.enabled);
    // Comes after the field is added, because the call names only the area that is to own the
    // entries.
    Give_Choice_Entries(Kit_Area(), entries);
    Set_Kit_Last_Widget(x, y - 13, x + width, y + 5, State_Value(state));
    return width;
}

int Add_Scaled_Float_Field_to_Kit_Area(int x, int y, double* value, double factor, int width, int decimals,
                                       int* state) {
    // Repeats the test of Number_Field so that no factor is registered for a field that will not
    // be added.
    if (!Has_Area() || width < 1) return 0;
    Register_Display_Factor(value, factor);
    return Number_Field(x, y, value, width, decimals, state);
}

int Add_Density_Field_to_Kit_Area(int x, int y, double* value, int* enabled) {
    if (!Has_Area()) return 0;
    // 8 characters give 8 · 8 + 15 = 79, the constant returned below. The flag comes straight from
    // the caller, so null means enabled here.
    Add_Float_Field_to_View_Area(Kit_Area(), x + 7, y, value, "%8.1f", Kit_Font() & kKitStyleBits, Colour_By(enabled),
                                 enabled);
    Register_Float_Limits(value, 500.0, 2200.0);
    // The limits are registered under the address of the value, and the callback receives the
    // address of the changed number, so a lambda without captures is enough.
    Set_Item_Change_Callback(Kit_Area(), [](int, double* number) { Clamp_Registered_Float(number); });
    return 79;
}

int Add_Int_Field_to_Kit_Area(int x, int y, int* value, int width, int* state) {
    if (!Has_Area() || width < 1 || value == nullptr) return 0;
    // The field edits this double, not the int. The int is refreshed from it each time the field
    // is added, rounded half away from zero, so a mirror of 2.5 stores 3.
    double* mirror = Int_Float_Mirror(value);
    *value = Half_Away(*mirror);
    return Number_Field(x, y, mirror, width, 0, state);
}

int Add_Clamped_Int_Field_to_Kit_Area(int x, int y, int* value, int width, int min, int max, int* state) {
    if (!Has_Area() || width < 1 || value == nullptr) return 0;
    double* mirror = Int_Float_Mirror(value);
    // Changes the mirror only; the caller's int is not written here.
    Clamp(mirror, min, max);
    return Number_Field(x, y, mirror, width, 0, state);
}

int Add_Float_Field_to_Kit_Area(int x, int y, double* value, int width, int decimals, int* state) {
    return Number_Field(x, y, value, width, decimals, state);
}

int Add_Coloured_Float_Field_to_Kit_Area(int x, int y, double* value, int width, int decimals, int colour,
                                         int* state) {
    const int kept = Kit_Text_Colour();
    // Look_Of takes its colour from the kit, so the swap lasts just for this field. State 1 shows
    // the given colour, -1 a lightened one, and any other state stays grey.
    Set_Kit_Text_Colour(colour);
    const int used = Number_Field(x, y, value, width, decimals, state);
    Set_Kit_Text_Colour(kept);
    return used;
}

int Add_Labelled_Float_Field_to_Kit_Area(int x, int y, const char* label, double* value, int width, int decimals,
                                         const char* unit, int* state) {
    if (!Has_Area() || width < 1) return 0;
    int shift = 0;
    if (!Empty(label)) {
        Field_Caption(x, y, label, state);
        const int w = Measure(label, Kit_Font());
        // A label 20 wide moves the field by 26, or by 28 with a style bit; without a label it
        // starts at x.
        shift = (w > 0 ? w + 6 : 3) + Style_Gap();
    }
    const int field = Number_Field(x + shift, y, value, width, decimals, state);
    // Unit_Behind works with positions, so x is taken off to return a distance.
    return Unit_Behind(x + shift + field, y, unit, state) - x;
}

int Add_Limited_Float_Field_to_Kit_Area(int x, int y, double* value, double factor, int width, int decimals,
                                        double min, double max, const char* name, int* state) {
    if (value == nullptr) return 0;
    int used = 0;
    if (Has_Area() && width >= 1) {
        Register_Display_Factor(value, factor);
        used = Number_Field(x, y, value, width, decimals, state);
    }
    // The limits are display units. A value that is not shown scaled (no
    // area, or a full factor table) is compared and clamped as it would show.
    const double scale = factor == 1.0 || Display_Factor_Registered(value) ? 1.0 : factor;
    // For a value without a registered factor, 0.05 with factor 100 is compared as 5; with a
    // registered one the value is taken as it stands.
    double shown = *value * scale;
    if (name) {
        char limit[64];
        // Rounding the difference keeps an excess nobody can see from raising a hint: 10.004
        // against 10 at 2 decimals is 0.00. The clamp below still sets it to 10.
        if (Round_Decimals(shown - max, decimals) > 0) {
            std::snprintf(limit, sizeof limit, "%.*f", decimals, max);
            Hint_Message_in_Mode(0, cp850("%s darf den Wert %s nicht überschreiten"), name, limit);
        } else if (Round_Decimals(shown - min, decimals) < 0) {
            std::snprintf(limit, sizeof limit, "%.*f", decimals, min);
            Hint_Message_in_Mode(0, cp850("%s darf den Wert %s nicht unterschreiten"), name, limit);
        }
    }
    const double before = shown;
    Clamp(&shown, min, max);
    // Written only after a real clamp, so a value within its limits is not altered by multiplying
    // and dividing. With factor 100 and a maximum of 4, 0.05 is stored as 0.04.
    if (shown != before) *value = scale == 1.0 ? shown : shown / scale;
    return used;
}

int Add_Symbol_Float_Field_to_Kit_Area(int x, int y, const char* symbol, const char* index, double* value,
                                       double factor, int width, int decimals, const char* unit, int* state) {
    if (!Has_Area() || width < 1) return 0;
    int shift = 0;
    // The field state serves as the label's enabled flag: -1 is not 0, so a read-only field keeps
    // its symbol in the kit colour. With an empty symbol the index is left out too.
    if (!Empty(symbol)) shift = Add_Symbol_Label_to_Kit_Area(x, y, symbol, index, state) + 3;
    Register_Display_Factor(value, factor);
    const int field = Number_Field(x + shift, y, value, width, decimals, state);
    return Unit_Behind(x + shift + field, y, unit, state) - x;
}

namespace {
// Picks the picture by selection and enabled flag, places it and records it as the last widget. A
// null picture is skipped, but the rectangle is still recorded. The flag's own value is returned,
// not reduced to 0 or 1.
int Bitmap_Toggle(int area, double x, double y, bool selected, const char* const images[4], int* enabled) {
    const int on = enabled ? *enabled : 1;
    const char* image = selected ? (on ? images[0] : images[2]) : (on ? images[1] : images[3]);
    const int left = static_cast<int>(x), top = static_cast<int>(y - 10);
    if (image) Add_Bitmap_to_View_Area(area, image, left, top, left + 12, top + 12, WHITE_CI);
    Set_Kit_Last_Widget(left, top, left + 12, top + 12, on);
    return on;
}
}  // namespace

int Add_Bitmap_Radio_Button(int area, double x, double y, int value, int* variable, const char* selected,
                            const char* unselected, const char* selected_disabled, const char* unselected_disabled,
                            int* enabled) {
    // The empty text leaves the picture as the visible part. Item and picture go to the area
    // passed in, not to the kit's current one.
    Add_Radio_Button_to_View_Area(area, static_cast<int>(x + 20), static_cast<int>(y), "", 0, WHITE_CI, value,
                                  variable, enabled);
    const char* const images[4] = {selected, unselected, selected_disabled, unselected_disabled};
    // A null variable counts as not selected.
    return Bitmap_Toggle(area, x, y, variable && *variable == value, images, enabled);
}

int Add_Bitmap_Checkbox(int area, double x, double y, int* value, const char* selected, const char* unselected,
                        const char* selected_disabled, const char* unselected_disabled, int* enabled) {
    Add_Checkbox_to_View_Area(area, static_cast<int>(x + 20), static_cast<int>(y), "", 0, WHITE_CI, value, enabled);
    const char* const images[4] = {selected, unselected, selected_disabled, unselected_disabled};
    return Bitmap_Toggle(area, x, y, value && *value != 0, images, enabled);
}
