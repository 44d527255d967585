// Scrollable view areas and their items: the content of every page of every
// sheet. The kit keeps a table of up to 20 areas; each holds a singly linked
// list of typed items (texts, lines, bitmaps, check boxes, radio buttons,
// number and text fields, choices, buttons, click regions). A page is built
// by defining an area, appending items with the adders below and calling
// Update_View_Area; the window library then paints the area through the kit's
// draw callback (view_area_paint.cpp), and Handle_View_Area_Event
// (view_area_input.cpp) edits the caller's variables in place.
//
// Items point at the caller's variables (ints, doubles, text buffers), choice
// arrays and mask images; the caller keeps those alive as long as the items
// exist. Texts handed to adders are copied, except the buffers of text
// fields, which are edited in place.
//
// Coordinates of items are content pixels from the top left corner of the
// area's content; area rectangles are sheet coordinates (relative to the
// sheet's displacement on the screen).
//
// Every operation takes the area id (0 to 19) first; an id outside the table
// or the id of a free slot makes it return at once without effect (queries
// leave their outputs untouched). Setters act on the area's last item only.

#ifndef GK_DIALOG_VIEW_AREA_H
#define GK_DIALOG_VIEW_AREA_H

#include <cmath>
#include <functional>
#include <string>

constexpr int kMaxViewAreas = 20;

// A slot reserved without a sheet area (Reserve_View_Area).
constexpr int kReservedAreaHandle = 9999;

// The code that the window library's edit call returns for an event in any
// view area's sheet area.
constexpr int kViewAreaEventCode = 1;

// The pixels a slider takes off the view.
constexpr int kSliderWidth = 17;

// Font style bits of the adders; removed before the font is stored.
constexpr int kFontBold = 0x10000;
constexpr int kFontSoftShadow = 0x20000;
constexpr int kFontFaintShadow = 0x40000;
constexpr int kFontStyleBits = kFontBold | kFontSoftShadow | kFontFaintShadow;

enum AreaItemKind {
    kItemText = 1,
    kItemLine = 2,
    kItemBitmap = 3,
    kItemDrawnBox = 4,
    kItemMaskImage = 5,
    kItemRotatedText = 6,
    kItemCheckbox = 7,
    kItemRadio = 8,
    kItemSelectText = 9,
    kItemFloatField = 10,
    kItemRect = 11,
    kItemClickRegion = 12,
    kItemMarker = 13,
    kItemTreeImage = 14,
    kItemTextField = 15,
    kItemChoice = 16,
    kItemImageChoice = 17,
    kItemIconButton = 18,
    kItemTextBox = 19,
};

// Called after the user changed an item: check boxes, radio buttons, choice
// fields and image choices pass the new int value (number null); number
// fields pass the pointer to their double (value 0).
using ItemChangeCallback = void (*)(int value, double* number);

// Draws an owner-drawn box, given in screen coordinates.
using DrawnBoxCallback = void (*)(int x1, int y1, int x2, int y2, void* user_data);

// One entry of a choice field's list, an array owned by the caller.
struct ChoiceEntry {
    int colour;
    const char* text;
};

// A one-colour image of a mask item, owned by the caller: rows of 16 bits,
// the leftmost pixel in the highest bit.
struct MaskImage {
    int width;
    int height;
    int mode;
    const unsigned short* bits;
};

struct AreaItem {
    int kind = 0;
    int colour = 0;
    int font = 0;     // without the style bits
    int aux = 0;      // per kind: choice value, capacity, pixel width, strip row, flag
    int x1 = 0, y1 = 0;
    int x2 = 0;       // right edge, or the text style of text-like kinds (0 plain, 1 bold, 2 soft, 3 faint shadow)
    int y2 = 0;       // bottom edge, or visible width, rotation
    int extra = 0;    // mark colour, entry count, background colour, tooltip flags
    int* variable = nullptr;
    int* enabled = nullptr;
    double* value = nullptr;
    char* text = nullptr;   // owned, except for text fields (the caller's buffer)
    char* text2 = nullptr;  // owned
    char* field_name = nullptr;  // owned: a number field's name in its refusals
    DrawnBoxCallback draw_callback = nullptr;
    ItemChangeCallback change_callback = nullptr;
    // A number field's limits: a typed value outside them is refused. An
    // open limit (its margin 0 or more) refuses the limit itself too and any
    // value within the margin of it; its finding, where one is given, says
    // what a value there breaks.
    double low = -HUGE_VAL, high = HUGE_VAL;
    double low_margin = -1.0, high_margin = -1.0;
    std::string low_finding, high_finding;
    // Sets the limits anew from the values as they stand when a typed value
    // is checked (the value typed already in place), for limits that hang on
    // other fields of the page.
    std::function<void(AreaItem&)> limits;
    bool whole = false;  // a count: a value with a fraction is refused
    void* user_data = nullptr;  // drawn box's data, the mask image, the "on" image of a toggle
    int number = 0;             // click value, tree image id, "off" image of a toggle
    int* target = nullptr;      // where a click stores number
    const ChoiceEntry* choices = nullptr;  // the entries of a choice field
    ChoiceEntry* owned_choices = nullptr;  // entries the item owns (new[]), freed with it
    AreaItem* next = nullptr;
};

struct Scrollable_View_Area {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the view in sheet coordinates, less the sliders
    int colour = 0;
    int frame_flag = 1;
    int content_width = 0, content_height = 0;
    int scroll_x = 0, scroll_y = 0;
    int handle = -1;  // the window library's area; negative while the slot is free
    int vslider = 0, hslider = 0;
    int activity = 0;  // 1 active, -1 inactive, 0 reserved
    int stop_on_key = 0;
    int stop_on_right_button = 0;
    int* abort_flag = nullptr;
    int has_hover_rect = 0;
    int hover_x1 = 0, hover_y1 = 0, hover_x2 = 0, hover_y2 = 0;
    int break_value = 0;
    int* break_target = nullptr;
    int ok_value = 0;
    int* ok_target = nullptr;
    int help_value = 0;
    int* help_target = nullptr;
    // The place, among the area's fields in list order, of the field edited
    // last (-1: none). It outlives a rebuild of the same items, so Tab goes
    // on from there (Walk_View_Area_Fields_By_Key).
    int last_field = -1;
    AreaItem* first_item = nullptr;
    AreaItem* last_item = nullptr;
};

// The record of a used slot, or null for a bad id or a free slot.
Scrollable_View_Area* View_Area(int id);

// The four short-key switches (Esc, Enter, F1, jump), read once per run from
// the user settings by the first define.
struct ShortKeySwitches {
    int on_break = 0;
    int on_ok = 0;
    int on_help = 0;
    int on_jump = 0;
};
const ShortKeySwitches& View_Area_Short_Keys();

// Defining and releasing areas. Define and Reserve return the id of the
// lowest free slot, or -1 with "maximale Anzahl Scrollable_View_Areas
// erreicht\n" on standard output when all 20 are taken.
int Define_Scrollable_View_Area(int x1, int y1, int x2, int y2, int with_hslider, int with_vslider);
int Reserve_View_Area();
void Attach_View_Area(int id, int x1, int y1, int x2, int y2, int with_hslider, int with_vslider);
void Delete_View_Area(int id);
void Clear_View_Area(int id);
void Delete_All_View_Areas();
void Free_View_Area_Items(int id);
void Reshape_View_Area(int id, int x1, int y1, int x2, int y2);

// Area settings: each stores one field, nothing is redrawn.
void Set_View_Area_Colour(int id, int colour);
int Get_View_Area_Colour(int id);  // -1 for a bad id or a free slot
void Set_View_Area_Frameflag(int id, int flag);
void Set_View_Area_Abort_Flag(int id, int* flag);
void Set_View_Area_Key_Stop(int id, int flag);
void Set_View_Area_Right_Stop(int id, int flag);
void Set_View_Area_Hover_Rect(int id, int x1, int y1, int x2, int y2);
void Set_View_Area_Break_Key(int id, int value, int* target);
void Set_View_Area_Ok_Key(int id, int value, int* target);
void Set_View_Area_Help_Key(int id, int value, int* target);
void Set_View_Area_Activity(int id, int activity);

// Hands the content extent and the scroll position to the window library,
// takes back the position as the library clamped it, sets the sliders'
// activity and has the area repainted.
void Update_View_Area(int id);

void Get_View_Area_Screen_Origin(int id, int* x, int* y);
void Get_View_Area_View_Size(int id, int* width, int* height);
void Get_View_Area_Content_Size(int id, int* width, int* height);

// Adders: each appends one item behind the last, copies the texts it owns
// and grows the content extent; none redraws.
void Add_Text_to_View_Area(int id, int x, int y, const char* text, int font, int colour, int align);
void Add_Rotated_Text_to_View_Area(int id, int x, int y, const char* text, int font, int colour, int angle);
void Add_Line_to_View_Area(int id, int x1, int y1, int x2, int y2, int colour);
void Add_Bitmap_to_View_Area(int id, const char* file, int x1, int y1, int x2, int y2, int colour);
void Add_Mask_Image_to_View_Area(int id, int x, int y, const MaskImage* image, int colour);
void Add_Drawn_Box_to_View_Area(int id, int x1, int y1, int x2, int y2, void* user_data, DrawnBoxCallback callback);
void Add_Checkbox_to_View_Area(int id, int x, int y, const char* text, int font, int colour, int* value,
                               int* enabled);
void Add_Radio_Button_to_View_Area(int id, int x, int y, const char* text, int font, int colour, int button_value,
                                   int* variable, int* enabled);
void Add_Select_Text_to_View_Area(int id, int x, int y, const char* text, int font, int colour, int align,
                                  int mark_colour, int value, int* target);
void Add_Float_Field_to_View_Area(int id, int x, int y, double* value, const char* format, int font, int colour,
                                  int* enabled);
void Add_Text_Field_to_View_Area(int id, int x, int y, char* buffer, int font, int colour, int* enabled);
void Add_Choice_Field_to_View_Area(int id, int x, int y, const ChoiceEntry* entries, int font, int width_chars,
                                   int count, int* index, int* enabled);
void Add_Image_Choice_to_View_Area(int id, int x, int y, const char* strip_file, int image_width, int image_height,
                                   int count, int caller_value, int* index, int* enabled);
void Add_Rect_to_View_Area(int id, int x1, int y1, int x2, int y2, int colour);
void Add_Click_Region_to_View_Area(int id, int x1, int y1, int x2, int y2, int value, int* target);
void Add_Icon_Button_to_View_Area(int id, int x, int y, int width, int height, const char* strip_file, int strip_row,
                                  int background, int cursor, const char* tooltip, int value, int* target,
                                  int* enabled);
void Add_Tree_Image_to_View_Area(int id, int image, int x1, int y1, int x2, int y2, int colour);
void Add_Marker_to_View_Area(int id, int marker);

// Setters on the last item (only when it is of the kinds named).
void Set_Click_Region_Cursor(int id, int cursor);                                   // 12
void Set_Click_Region_Tooltip(int id, const char* text, int font, int colour, int align);  // 12
void Set_Text_Field_Width(int id, int characters);                                  // 15
void Set_Field_Disabled_Text(int id, const char* text);                             // 10, 15
void Set_Toggle_Images(int id, int on_image, int off_image);                        // 7, 8
void Set_Bitmap_Fixed(int id);                                                      // 3
// The last picture is drawn greyed, as the texts of a read-only page are:
// its colours turned into light greys.
void Set_Bitmap_Greyed(int id);
// The limits of the last number field: a value typed outside them is
// refused with a message naming the field, the value and the limit, and the
// field keeps its value. The clamps of field_clamps.h set theirs as change
// callbacks.
void Set_Float_Field_Limits(int id, double low, double high);
// The last number field holds a count: a value typed with a fraction is
// refused as the limits are, never cut.
void Set_Float_Field_Whole(int id);
// The name of the last number field in its refusals, where the texts left of
// it on its row do not name it (a table's cell: its column and row).
void Set_Float_Field_Name(int id, const char* name);
void Set_Item_Change_Callback(int id, ItemChangeCallback callback);                 // 7, 8, 10, 16, 17
// The choice field takes the entries it shows (an array made with new[]) and
// frees them when it goes; without such a last item they are freed at once.
void Give_Choice_Entries(int id, ChoiceEntry* entries);                            // 16

// Frees the first marker with the value and every item behind it; the content
// extent stays. Without such a marker nothing happens.
void Delete_View_Area_Items_From_Marker(int id, int marker);

// Allocates an item, links it at the end of the record's list and returns it.
AreaItem* Append_View_Area_Item(Scrollable_View_Area* area);

// The number a format prints for a double, cut to 110 characters, into buffer
// (at least 111 bytes); returns its length.
int Format_Field_Value(char* buffer, const char* format, double value);

// Every slot free, the run's look-ups forgotten (for tests).
void Reset_View_Areas();

#endif
