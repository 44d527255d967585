// The area table and the items of scrollable view areas (see view_area.h).
//
// A slot is free while its handle is negative, used with a sheet area while
// it holds the window library's handle, and reserved without one while it
// holds kReservedAreaHandle. The content extent of an area only grows while
// items are added (each adder measures its texts once) and goes back to 0
// when the items are freed; the library hears of it only in
// Update_View_Area. The scroll position lives in the record and in the
// library; the library's value is read back before items are freed and after
// every hand-over, so the record follows slider moves made there.

#include "dialog/view_area.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "dialog/field_clamps.h"
#include "dialog/text_box.h"
#include "dialog/text_width.h"
#include "dialog/view_area_paint.h"
#include "platform/window/colours.h"
#include "platform/window/environment.h"
#include "platform/window/fonts.h"
#include "platform/window/prop_sheets.h"

namespace {
// The records sit in a static table and do not move, so View_Area can hand out plain pointers and
// the library can be given a record's address. An id is simply the index here and is used again
// once its slot is free.
Scrollable_View_Area areas[kMaxViewAreas];
int default_colour = 0;
bool default_colour_known = false;
ShortKeySwitches short_keys;
bool short_keys_known = false;

constexpr const char* kTableFullMessage = "maximale Anzahl Scrollable_View_Areas erreicht\n";
// The longest number text without its terminator; a buffer for Format_Field_Value needs one byte
// more, as the local one in Add_Float_Field_to_View_Area has.
constexpr int kMaxFormattedNumber = 110;

int Default_Colour() {
    // The colour is looked up once and kept until Reset_View_Areas clears the flag. The separate
    // flag is needed because 0 may itself be a colour number.
    if (!default_colour_known) {
        default_colour = Nearest_RGB_Color(255, 251, 240);
        default_colour_known = true;
    }
    return default_colour;
}

// A switch is a number kept as text: "1" gives 1, while a return of 0 from the look-up, an empty
// text or one such as "yes" gives 0, which leaves the switch off.
int Read_Short_Key_Switch(const char* key) {
    char buffer[21] = {};
    int value = 0;
    if (KSVGetUserString(key, buffer, sizeof buffer) == 0) return 0;
    // Ends the text inside the buffer even if the call filled it to the last byte, since sscanf
    // reads until it meets a terminator; at most 20 characters count.
    buffer[sizeof buffer - 1] = '\0';
    if (std::sscanf(buffer, "%d", &value) != 1) return 0;
    return value;
}

void Read_Short_Keys() {
    // Define and Attach both come through here, so the settings are read once and later changes to
    // them go unseen until Reset_View_Areas.
    if (short_keys_known) return;
    short_keys.on_break = Read_Short_Key_Switch("UseSheetBreakShortKey");
    short_keys.on_ok = Read_Short_Key_Switch("UseSheetOkShortKey");
    short_keys.on_help = Read_Short_Key_Switch("UseSheetHelpShortKey");
    short_keys.on_jump = Read_Short_Key_Switch("UseSheetJumpShortKey");
    short_keys_known = true;
}

// The lowest free slot, or -1 after the message.
int Take_Free_Slot() {
    // With slots 0 to 2 in use and 1 deleted, the next id is 1 and not 3. The slot is not marked
    // here: until the caller gives it a handle of 0 or more, a second call would return the same
    // id.
    for (int id = 0; id < kMaxViewAreas; ++id) {
        if (areas[id].handle < 0) return id;
    }
    std::fputs(kTableFullMessage, stdout);
    std::fflush(stdout);
    return -1;
}

// Assigning a fresh record sets the handle to -1 and the list pointers to null without freeing
// anything. The old items must be gone by then, and the caller has to set the handle afterwards,
// not before.
void Reset_Record(Scrollable_View_Area* area) {
    *area = Scrollable_View_Area{};
    area->colour = Default_Colour();
}

// Stores the rectangle less the sliders, creates the sheet area and its
// sliders.
void Create_Sheet_Area(Scrollable_View_Area* area, int x1, int y1, int x2, int y2, int with_hslider,
                       int with_vslider) {
    area->x1 = x1;
    area->y1 = y1;
    // The vertical slider narrows the view and the horizontal one shortens it: x2 = 400 is kept as
    // 383 with a vertical slider and as 400 without. The library call below uses the stored
    // values, so they must be set first.
    area->x2 = with_vslider ? x2 - kSliderWidth : x2;
    area->y2 = with_hslider ? y2 - kSliderWidth : y2;
    area->activity = 1;
    // The record's own address goes along as the data for the draw callback; it stays valid
    // because the table is static.
    area->handle = Add_Scrollable_Area_to_PS(area->x1, area->y1, area->x2, area->y2, 1, 0, 10, 10,
                                             View_Area_Draw_Callback, area, kViewAreaEventCode);
    if (with_vslider) {
        area->vslider = Add_VSlider_to_Scrollable_Area(area->handle, 5, 10, -1, 0);
        Set_VSlider_Speed(area->vslider, 0.1, 0.0);
    }
    if (with_hslider) {
        area->hslider = Add_HSlider_to_Scrollable_Area(area->handle, 5, 10, -1, 0);
        Set_HSlider_Speed(area->hslider, 0.1, 0.0);
    }
}

void Read_Back_Scroll(Scrollable_View_Area* area) {
    // A slot that was only reserved has activity 0 and no area in the library to ask, so its
    // stored position is left as it is.
    if (area->activity != 0) Inquire_Scrollable_Area_PS(area->handle, &area->scroll_x, &area->scroll_y);
}

// Null stays null, and a failed allocation gives null too, so an item's text can be null even when
// the caller passed one. The copy comes from malloc and must go back through free, not delete.
char* Copy_Text(const char* text) {
    if (text == nullptr) return nullptr;
    const std::size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

// What an item owns, by kind.
void Free_Item(AreaItem* item) {
    // A kind that begins to own a text must be listed here or the copy leaks. Texts that were not
    // set are null, which free accepts.
    switch (item->kind) {
    case kItemText: case kItemBitmap: case kItemRotatedText: case kItemCheckbox: case kItemRadio:
    case kItemSelectText: case kItemClickRegion: case kItemImageChoice:
        std::free(item->text);
        break;
    case kItemFloatField: case kItemIconButton:
        std::free(item->text);
        std::free(item->text2);
        break;
    case kItemTextField:
        // Here text is the caller's edit buffer and must not be freed; the item's own copy is just
        // the text shown while the field is disabled.
        std::free(item->text2);
        break;
    case kItemTextBox:
        Free_Text_Box_State(item);
        break;
    default:
        break;
    }
    // These two are null for kinds that do not set them, so they need no case above. The ways of
    // freeing differ because the name comes from malloc, the entries from new[] and the item from
    // new.
    std::free(item->field_name);
    delete[] item->owned_choices;
    delete item;
}

void Free_Items_From(AreaItem* item) {
    while (item) {
        // The link is read before the item is freed, since it lies inside the item.
        AreaItem* next = item->next;
        Free_Item(item);
        item = next;
    }
}

// Width and height grow independently and neither shrinks: with an extent of 300 by 200, an item
// reaching 250 by 240 makes it 300 by 240. Negative reaches change nothing, as the extent starts
// at 0.
void Grow(Scrollable_View_Area* area, int width, int height) {
    if (width > area->content_width) area->content_width = width;
    if (height > area->content_height) area->content_height = height;
}

// Width of a text in a font, the font made current only for the measure.
int Width_In(const char* text, int font) {
    if (text == nullptr) return 0;
    // In this pair Pop_RFont comes first and sets the font, and Push_RFont ends its use. The null
    // test stands before the pair, so each call that selects a font also gives it back.
    Pop_RFont(font);
    const int w = Text_Pixel_Width(text);
    Push_RFont();
    return w;
}

AreaItem* New_Item(Scrollable_View_Area* area, int kind) {
    // Linking happens before the caller fills in the fields, so the new item is already the area's
    // last one and the setters further down will find it.
    AreaItem* item = Append_View_Area_Item(area);
    item->kind = kind;
    return item;
}

// The last item of the area when it is of one of the kinds, else null.
AreaItem* Last_Of(int id, std::initializer_list<int> kinds) {
    // Setters rely on this: they must follow their adder directly, because any item added in
    // between makes them do nothing. A bad id and an empty area end the same way.
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr || area->last_item == nullptr) return nullptr;
    for (int kind : kinds) {
        if (area->last_item->kind == kind) return area->last_item;
    }
    return nullptr;
}

// A text-like adder's font: the style bits removed, bold as a flag.
int Bold_Flag(int font) { return (font & kFontBold) ? 1 : 0; }
// A font given as 0x10003 is stored as 3, and Bold_Flag gives 1 for it.
int Plain_Font(int font) { return font & ~kFontStyleBits; }

void Keep_Index_In_Range(int* index, int count) {
    // The caller's variable itself is corrected while the page is being built: with 5 entries, 4
    // stays, while 5 and -1 become 0. A null index is passed over.
    if (index && (*index < 0 || *index >= count)) *index = 0;
}
}  // namespace

Scrollable_View_Area* View_Area(int id) {
    // A reserved slot counts as used, since its handle is the positive kReservedAreaHandle; items
    // can therefore be added before a sheet area exists.
    if (id < 0 || id >= kMaxViewAreas || areas[id].handle < 0) return nullptr;
    return &areas[id];
}

// The switches are all 0 until the first Define or Attach has read them; Reserve_View_Area does
// not read them.
const ShortKeySwitches& View_Area_Short_Keys() { return short_keys; }

int Define_Scrollable_View_Area(int x1, int y1, int x2, int y2, int with_hslider, int with_vslider) {
    Default_Colour();
    Read_Short_Keys();
    const int id = Take_Free_Slot();
    if (id < 0) return -1;
    Scrollable_View_Area* area = &areas[id];
    Reset_Record(area);
    Create_Sheet_Area(area, x1, y1, x2, y2, with_hslider, with_vslider);
    // Without a sheet to hold it the library makes no area; the slot stays
    // taken all the same, so that items can be added and the id freed.
    if (area->handle < 0) area->handle = kReservedAreaHandle;
    return id;
}

int Reserve_View_Area() {
    Default_Colour();
    const int id = Take_Free_Slot();
    if (id < 0) return -1;
    // The reset has to come first, because it sets the handle back to -1. Activity 0 then keeps
    // Read_Back_Scroll from asking the library about an area it does not have.
    Reset_Record(&areas[id]);
    areas[id].handle = kReservedAreaHandle;
    areas[id].activity = 0;
    return id;
}

void Attach_View_Area(int id, int x1, int y1, int x2, int y2, int with_hslider, int with_vslider) {
    Scrollable_View_Area* area = View_Area(id);
    // Just a slot without a sheet area can be attached, which includes one whose creation failed
    // in Define. The record is not reset, so items, colour and key targets set since the
    // reservation are kept.
    if (area == nullptr || area->handle != kReservedAreaHandle) return;
    Read_Short_Keys();
    Create_Sheet_Area(area, x1, y1, x2, y2, with_hslider, with_vslider);
    // A negative handle would mark the slot as free: the next Define could take it, and its reset
    // would drop the list with the items still allocated.
    if (area->handle < 0) area->handle = kReservedAreaHandle;
}

void Delete_View_Area(int id) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    Read_Back_Scroll(area);
    Free_View_Area_Items(id);
    // This must stay last: Free_View_Area_Items looks the area up by its id and would find nothing
    // once the handle is negative.
    area->handle = -1;
}

// Unlike Delete_View_Area this keeps the id, the sheet area and the settings. The scroll position
// read back stays in the record, so a page filled again and passed to Update_View_Area returns to
// where it was, as far as its new extent allows.
void Clear_View_Area(int id) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    Read_Back_Scroll(area);
    Free_View_Area_Items(id);
}

void Delete_All_View_Areas() {
    for (int id = 0; id < kMaxViewAreas; ++id) Delete_View_Area(id);
}

void Free_View_Area_Items(int id) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    Free_Items_From(area->first_item);
    // Both ends must be cleared together: Append_View_Area_Item tests last_item and would
    // otherwise link the next item to freed memory.
    area->first_item = area->last_item = nullptr;
    area->content_width = area->content_height = 0;
}

void Reshape_View_Area(int id, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    Reshape_Scrollable_Area_PS(area->handle, x1, y1, x2, y2, 5, 10, 5, 10);
    int dx = 0, dy = 0;
    // The rectangle arrives in screen coordinates and is stored relative to the sheet. With a
    // displacement of 40, x1 = 100 is stored as 60, and Get_View_Area_Screen_Origin gives 100
    // again.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    area->x1 = x1 - dx;
    area->y1 = y1 - dy;
    area->x2 = x2 - dx;
    area->y2 = y2 - dy;
}

void Set_View_Area_Colour(int id, int colour) {
    if (Scrollable_View_Area* area = View_Area(id)) area->colour = colour;
}

int Get_View_Area_Colour(int id) {
    Scrollable_View_Area* area = View_Area(id);
    return area ? area->colour : -1;
}

void Set_View_Area_Frameflag(int id, int flag) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    area->frame_flag = flag;
    Set_Scrollable_Area_PS_Frameflag(area->handle, flag);
}

void Set_View_Area_Abort_Flag(int id, int* flag) {
    // Just the address is kept, so the caller's int must live as long as the area may use it. The
    // targets of the break, ok and help keys below are held the same way.
    if (Scrollable_View_Area* area = View_Area(id)) area->abort_flag = flag;
}

void Set_View_Area_Key_Stop(int id, int flag) {
    if (Scrollable_View_Area* area = View_Area(id)) area->stop_on_key = flag;
}

void Set_View_Area_Right_Stop(int id, int flag) {
    if (Scrollable_View_Area* area = View_Area(id)) area->stop_on_right_button = flag;
}

void Set_View_Area_Hover_Rect(int id, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    area->hover_x1 = x1;
    area->hover_y1 = y1;
    area->hover_x2 = x2;
    area->hover_y2 = y2;
    // The separate flag tells a rectangle of zeros from none at all. Nothing but a reset of the
    // record clears it.
    area->has_hover_rect = 1;
}

void Set_View_Area_Break_Key(int id, int value, int* target) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    area->break_value = value;
    area->break_target = target;
}

void Set_View_Area_Ok_Key(int id, int value, int* target) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    area->ok_value = value;
    area->ok_target = target;
}

void Set_View_Area_Help_Key(int id, int value, int* target) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    area->help_value = value;
    area->help_target = target;
}

void Set_View_Area_Activity(int id, int activity) {
    Scrollable_View_Area* area = View_Area(id);
    // Asking for the activity the record already has makes no library call. A slider id of 0 means
    // that the area has no such slider.
    if (area == nullptr || area->activity == activity) return;
    area->activity = activity;
    if (area->vslider) Change_Activity_PS(area->vslider, activity);
    if (area->hslider) Change_Activity_PS(area->hslider, activity);
    Change_Activity_PS(area->handle, activity);
}

void Update_View_Area(int id) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    // The order matters: the new extent must be known before the position is set, and the position
    // is read back last, so that one lying beyond a shorter content ends up in the record as the
    // library corrected it.
    Resize_Origin_of_Scrollable_Area_PS(area->handle, area->content_width, area->content_height);
    Set_Scrollable_Area_PS(area->handle, area->scroll_x, area->scroll_y);
    Inquire_Scrollable_Area_PS(area->handle, &area->scroll_x, &area->scroll_y);
    // A slider is active just when the content exceeds the view: with y1 = 20 and y2 = 220 the
    // view is 200 high, so a content of 200 gives -1 and one of 201 gives 1.
    if (area->vslider) Change_Activity_PS(area->vslider, area->content_height > area->y2 - area->y1 ? 1 : -1);
    if (area->hslider) Change_Activity_PS(area->hslider, area->content_width > area->x2 - area->x1 ? 1 : -1);
    Change_Activity_PS(area->handle, 1);
}

void Get_View_Area_Screen_Origin(int id, int* x, int* y) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x) *x = dx + area->x1;
    if (y) *y = dy + area->y1;
}

void Get_View_Area_View_Size(int id, int* width, int* height) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    if (width) *width = area->x2 - area->x1;
    if (height) *height = area->y2 - area->y1;
}

void Get_View_Area_Content_Size(int id, int* width, int* height) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    if (width) *width = area->content_width;
    if (height) *height = area->content_height;
}

// --- adders ---

void Add_Text_to_View_Area(int id, int x, int y, const char* text, int font, int colour, int align) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* item = New_Item(area, kItemText);
    item->colour = colour;
    item->font = Plain_Font(font);
    // One style is kept even if several bits are set: soft shadow goes before faint shadow, and
    // both go before bold.
    item->x2 = (font & kFontSoftShadow) ? 2 : (font & kFontFaintShadow) ? 3 : Bold_Flag(font);
    item->text = Copy_Text(text);
    const int w = Width_In(item->text, item->font);
    // With align 1, x is the right end of the text: x = 200 and a width of 60 put the left edge at
    // 140, and the extent reaches 140 + 60 + 10 = 210. Other values of align start the text at x.
    item->x1 = align == 1 ? x - w : x;
    item->y1 = y;
    Grow(area, item->x1 + w + 10, y + 10);
}

void Add_Rotated_Text_to_View_Area(int id, int x, int y, const char* text, int font, int colour, int angle) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* item = New_Item(area, kItemRotatedText);
    item->colour = colour;
    item->font = Plain_Font(font);
    item->x1 = x;
    item->y1 = y;
    item->x2 = Bold_Flag(font);
    // The angle is turned into the rotation code that the switch below tests; an angle other than
    // 90, 180 or 270 counts as unrotated.
    item->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    item->text = Copy_Text(text);
    const int w = Width_In(item->text, item->font);
    // A text 80 wide at (20, 30) asks for 110 by 40 unrotated and for 30 by 120 at 270 degrees. At
    // 90 and 180 its width adds nothing to the right or downwards, so 30 by 40 is enough.
    switch (item->y2) {
    case 0: Grow(area, x + w + 10, y + 10); break;
    case 1024: Grow(area, x + 10, y + w + 10); break;
    default: Grow(area, x + 10, y + 10); break;
    }
}

namespace {
// Lines, bitmaps, drawn boxes, mask images, tree images: a margin of 10 on
// both corners.
void Grow_Box(Scrollable_View_Area* area, const AreaItem* item) {
    // Both corners are tried because the second need not be the lower right one: a line from (300,
    // 200) to (10, 10) still gives an extent of 310 by 210.
    Grow(area, item->x1 + 10, item->y1 + 10);
    Grow(area, item->x2 + 10, item->y2 + 10);
}
}  // namespace

void Add_Line_to_View_Area(int id, int x1, int y1, int x2, int y2, int colour) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* item = New_Item(area, kItemLine);
    item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
    item->colour = colour;
    Grow_Box(area, item);
}

void Add_Bitmap_to_View_Area(int id, const char* file, int x1, int y1, int x2, int y2, int colour) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* item = New_Item(area, kItemBitmap);
    item->text = Copy_Text(file);
    item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
    item->colour = colour;
    Grow_Box(area, item);
}

void Add_Mask_Image_to_View_Area(int id, int x, int y, const MaskImage* image, int colour) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr || image == nullptr) return;
    AreaItem* item = New_Item(area, kItemMaskImage);
    item->x1 = x, item->y1 = y;
    // The right and bottom edges are the last pixels inside the image: 16 pixels from x = 20 end
    // at 35.
    item->x2 = x + image->width - 1;
    item->y2 = y + image->height - 1;
    // The image is not copied; the cast just lets the const pointer fit the shared user_data
    // field.
    item->user_data = const_cast<MaskImage*>(image);
    item->colour = colour;
    Grow_Box(area, item);
}

void Add_Drawn_Box_to_View_Area(int id, int x1, int y1, int x2, int y2, void* user_data, DrawnBoxCallback callback) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* item = New_Item(area, kItemDrawnBox);
    item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
    item->user_data = user_data;
    item->draw_callback = callback;
    Grow_Box(area, item);
}

namespace {
AreaItem* Add_Toggle(Scrollable_View_Area* area, int kind, int x, int y, const char* text, int font, int colour,
                     int* variable, int* enabled) {
    AreaItem* item = New_Item(area, kind);
    item->colour = colour;
    item->font = Plain_Font(font);
    item->x1 = x, item->y1 = y;
    item->x2 = Bold_Flag(font);
    item->text = Copy_Text(text);
    item->variable = variable;
    item->enabled = enabled;
    // The extent counts the label's width but not its height, as with plain texts.
    Grow(area, x + Width_In(item->text, item->font) + 10, y + 10);
    return item;
}
}  // namespace

void Add_Checkbox_to_View_Area(int id, int x, int y, const char* text, int font, int colour, int* value,
                               int* enabled) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    Add_Toggle(area, kItemCheckbox, x, y, text, font, colour, value, enabled);
}

void Add_Radio_Button_to_View_Area(int id, int x, int y, const char* text, int font, int colour, int button_value,
                                   int* variable, int* enabled) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    // Add_Toggle returns the item so that the button's value can be put in aux, which stays 0 for
    // a check box.
    Add_Toggle(area, kItemRadio, x, y, text, font, colour, variable, enabled)->aux = button_value;
}

void Add_Select_Text_to_View_Area(int id, int x, int y, const char* text, int font, int colour, int align,
                                  int mark_colour, int value, int* target) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* item = New_Item(area, kItemSelectText);
    item->colour = colour;
    item->font = Plain_Font(font);
    item->x2 = Bold_Flag(font);
    item->text = Copy_Text(text);
    const int w = Width_In(item->text, item->font);
    item->x1 = align == 1 ? x - w : x;
    item->y1 = y;
    item->extra = mark_colour;
    item->number = value;
    item->target = target;
    Grow(area, item->x1 + w + 10, y + 10);
}

int Format_Field_Value(char* buffer, const char* format, double value) {
    char wide[512];
    int n = std::snprintf(wide, sizeof wide, format ? format : "%lf", value);
    // snprintf returns the length the whole text would have had, or a negative value on failure,
    // which leaves an empty text here. A number of 200 characters is cut to 110, so copying stays
    // inside both buffers.
    if (n < 0) n = 0;
    if (n > kMaxFormattedNumber) n = kMaxFormattedNumber;
    if (n > static_cast<int>(sizeof wide) - 1) n = sizeof wide - 1;
    std::memcpy(buffer, wide, n);
    buffer[n] = '\0';
    return n;
}

void Add_Float_Field_to_View_Area(int id, int x, int y, double* value, const char* format, int font, int colour,
                                  int* enabled) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* item = New_Item(area, kItemFloatField);
    item->colour = colour;
    item->font = Plain_Font(font) & ~0x1000;
    item->x1 = x, item->y1 = y;
    item->x2 = Bold_Flag(font);
    item->value = value;
    item->text = Copy_Text(format);
    item->enabled = enabled;
    // Two texts are made: the length of a formatted 0 goes into aux, while the current value is
    // what gets measured. With "%.2f" and 123.45, aux is 4 from "0.00" and the extent allows for
    // "123.45". A null value pointer counts as 0.
    char shown[kMaxFormattedNumber + 1];
    item->aux = Format_Field_Value(shown, item->text, 0.0);
    Format_Field_Value(shown, item->text, value ? *value : 0.0);
    Grow(area, x + Width_In(shown, item->font) + 10, y + 10);
}

void Add_Text_Field_to_View_Area(int id, int x, int y, char* buffer, int font, int colour, int* enabled) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* item = New_Item(area, kItemTextField);
    item->colour = colour;
    item->font = Plain_Font(font) & ~0x1000;
    item->x1 = x, item->y1 = y;
    item->x2 = Bold_Flag(font);
    // The buffer's length at this moment becomes the field's capacity, so it must arrive filled,
    // for example with blanks, to the length the user may type. The visible width starts equal to
    // it.
    item->text = buffer;
    item->aux = buffer ? static_cast<int>(std::strlen(buffer)) : 0;
    item->y2 = item->aux;
    item->enabled = enabled;
    Grow(area, x + Width_In(buffer, item->font) + 10, y + 10);
}

void Add_Choice_Field_to_View_Area(int id, int x, int y, const ChoiceEntry* entries, int font, int width_chars,
                                   int count, int* index, int* enabled) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* item = New_Item(area, kItemChoice);
    item->choices = entries;
    item->font = Plain_Font(font);
    item->x1 = x, item->y1 = y;
    item->x2 = Bold_Flag(font);
    // This kind has no colour of its own, and the field holds the width in characters instead;
    // code that reads colour must look at the kind first.
    item->colour = width_chars;
    Pop_RFont(0);
    // The width is worked out while font 0 is current, so it does not follow the item's own font.
    // If the two values add up to 9, a field of 12 characters is 108 pixels wide.
    item->aux = width_chars * (RFONT_SPACE + RFONT_WIDTH);
    Push_RFont();
    item->extra = count;
    item->variable = index;
    item->enabled = enabled;
    Keep_Index_In_Range(index, count);
    Grow(area, x + item->aux + 10, y + 10);
}

void Add_Image_Choice_to_View_Area(int id, int x, int y, const char* strip_file, int image_width, int image_height,
                                   int count, int caller_value, int* index, int* enabled) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* item = New_Item(area, kItemImageChoice);
    item->text = Copy_Text(strip_file);
    item->x1 = x, item->y1 = y;
    item->x2 = image_width;
    item->y2 = image_height;
    item->extra = count;
    item->variable = index;
    item->enabled = enabled;
    item->aux = caller_value;
    Keep_Index_In_Range(index, count);
    Grow(area, x + image_width + 31, y + image_height + 16);
}

void Add_Rect_to_View_Area(int id, int x1, int y1, int x2, int y2, int colour) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* item = New_Item(area, kItemRect);
    item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
    item->colour = colour;
    // A filled rectangle gets no margin, so one that serves as a background does not make the
    // content larger than itself.
    Grow(area, x1, y1);
    Grow(area, x2, y2);
}

void Add_Click_Region_to_View_Area(int id, int x1, int y1, int x2, int y2, int value, int* target) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* item = New_Item(area, kItemClickRegion);
    item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
    item->number = value;
    item->target = target;
    // The region's top edge sets the height, not its bottom: a region may
    // reach below the content it covers.
    Grow(area, x2 + 10, y1 + 10);
}

void Add_Icon_Button_to_View_Area(int id, int x, int y, int width, int height, const char* strip_file, int strip_row,
                                  int background, int cursor, const char* tooltip, int value, int* target,
                                  int* enabled) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* item = New_Item(area, kItemIconButton);
    item->x1 = x, item->y1 = y;
    item->x2 = x + width;
    item->y2 = y + height;
    item->text = Copy_Text(strip_file);
    item->aux = strip_row;
    item->extra = background;
    item->colour = cursor;
    item->text2 = Copy_Text(tooltip);
    // Here the click value lies in font and its target in variable, not in number and target as
    // for click regions and select texts.
    item->font = value;
    item->variable = target;
    item->enabled = enabled;
    Grow(area, item->x1, item->y1);
    Grow(area, item->x2, item->y2);
}

void Add_Tree_Image_to_View_Area(int id, int image, int x1, int y1, int x2, int y2, int colour) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* item = New_Item(area, kItemTreeImage);
    item->number = image;
    item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
    item->colour = colour;
    Grow_Box(area, item);
}

void Add_Marker_to_View_Area(int id, int marker) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    New_Item(area, kItemMarker)->aux = marker;
}

// --- setters on the last item ---

void Set_Click_Region_Cursor(int id, int cursor) {
    if (AreaItem* item = Last_Of(id, {kItemClickRegion})) item->aux = cursor;
}

void Set_Click_Region_Tooltip(int id, const char* text, int font, int colour, int align) {
    AreaItem* item = Last_Of(id, {kItemClickRegion});
    if (item == nullptr) return;
    std::free(item->text);
    item->text = Copy_Text(text);
    item->font = font & ~kFontBold;
    item->colour = colour;
    // Two flags share one number: 1 for bold and 16 for align 1, so a bold tooltip with align 1
    // has 17.
    item->extra = ((font & kFontBold) ? 1 : 0) + (align == 1 ? 16 : 0);
}

void Set_Text_Field_Width(int id, int characters) {
    // The visible width can be narrowed but not exceed the capacity: with a capacity of 30, asking
    // for 40 gives 30 and asking for 12 gives 12.
    if (AreaItem* item = Last_Of(id, {kItemTextField})) item->y2 = characters < item->aux ? characters : item->aux;
}

void Set_Field_Disabled_Text(int id, const char* text) {
    AreaItem* item = Last_Of(id, {kItemFloatField, kItemTextField});
    if (item == nullptr) return;
    std::free(item->text2);
    item->text2 = Copy_Text(text);
}

void Set_Toggle_Images(int id, int on_image, int off_image) {
    AreaItem* item = Last_Of(id, {kItemCheckbox, kItemRadio});
    if (item == nullptr) return;
    // The image number travels inside the pointer field and is not an address; whoever reads it
    // must cast it back.
    item->user_data = reinterpret_cast<void*>(static_cast<long>(on_image));
    item->number = off_image;
}

void Set_Bitmap_Fixed(int id) {
    if (AreaItem* item = Last_Of(id, {kItemBitmap})) item->aux = 1;
}

void Set_Bitmap_Greyed(int id) {
    if (AreaItem* item = Last_Of(id, {kItemBitmap})) item->extra = 1;
}

void Set_Float_Field_Limits(int id, double low, double high) {
    if (AreaItem* item = Last_Of(id, {kItemFloatField})) {
        item->low = low;
        item->high = high;
    }
}

void Set_Float_Field_Whole(int id) {
    if (AreaItem* item = Last_Of(id, {kItemFloatField})) item->whole = true;
}

void Set_Float_Field_Name(int id, const char* name) {
    if (AreaItem* item = Last_Of(id, {kItemFloatField})) {
        std::free(item->field_name);
        item->field_name = Copy_Text(name);
    }
}

void Set_Item_Change_Callback(int id, ItemChangeCallback callback) {
    AreaItem* item = Last_Of(id, {kItemCheckbox, kItemRadio, kItemFloatField, kItemChoice, kItemImageChoice});
    if (item == nullptr) return;
    item->change_callback = callback;
    // The callback is stored for all five kinds, but the limits below belong to number fields
    // alone. A callback that is none of the clamps leaves them as they were.
    if (item->kind != kItemFloatField) return;
    // A clamp names the field's range: a value outside it is refused rather
    // than changed behind the user's back.
    using Clamp = void (*)(int, double*);
    if (callback == static_cast<Clamp>(Clamp_Non_Negative) || callback == Clamp_Non_Negative_Field) {
        // The upper limit is not touched: a field limited to -5 and 50 before this call accepts 0
        // to 50 after it.
        item->low = 0.0;
    } else if (callback == Clamp_Min_One_Field) {
        item->low = 1.0;
    } else if (callback == static_cast<Clamp>(Clamp_Zero_One) || callback == Clamp_Zero_One_Field) {
        item->low = 0.0;
        item->high = 1.0;
    }
}

void Give_Choice_Entries(int id, ChoiceEntry* entries) {
    if (entries == nullptr) return;
    AreaItem* item = Last_Of(id, {kItemChoice});
    // Giving the same array a second time must end here, otherwise the last branch would free
    // entries the item still shows.
    if (item && item->owned_choices == entries) return;
    // The array is taken over just when the item shows it and owns none yet, so the choice field
    // has to be added with the same pointer first. In the other cases it is freed at once, and the
    // caller must not use it afterwards.
    if (item && item->choices == entries && item->owned_choices == nullptr) item->owned_choices = entries;
    else delete[] entries;
}

void Delete_View_Area_Items_From_Marker(int id, int marker) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return;
    AreaItem* before = nullptr;
    // The trailing pointer is needed because the list has no backward links. With a text, marker
    // 3, a line and another marker 3, the cut is at the first marker and just the text remains.
    for (AreaItem* item = area->first_item; item; before = item, item = item->next) {
        if (item->kind != kItemMarker || item->aux != marker) continue;
        if (before) before->next = nullptr;
        else area->first_item = nullptr;
        // If the marker was the first item, before is null and the list becomes properly empty.
        // The list is cut before the freeing, so the area holds no pointer to freed items.
        area->last_item = before;
        Free_Items_From(item);
        return;
    }
}

AreaItem* Append_View_Area_Item(Scrollable_View_Area* area) {
    AreaItem* item = new AreaItem{};
    if (area->last_item) area->last_item->next = item;
    else area->first_item = item;
    area->last_item = item;
    return item;
}

void Reset_View_Areas() {
    for (Scrollable_View_Area& area : areas) {
        // The lists are freed before the records are overwritten, as the assignment would lose
        // them. Free slots have a null list, which frees nothing. The library is not told, and ids
        // handed out before are no longer valid.
        Free_Items_From(area.first_item);
        area = Scrollable_View_Area{};
    }
    default_colour_known = false;
    short_keys_known = false;
    short_keys = ShortKeySwitches{};
}
