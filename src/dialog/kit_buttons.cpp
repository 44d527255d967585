// Owner-drawn buttons and their hover effects (see kit_buttons.h).
//
// Hover state: for the tooltip and for the rollover a shown flag, the screen
// rectangle in use and a buffer holding the screen under it (kept between
// uses and grown as needed). While one effect is shown, moving straight onto
// another button of the same table does not show the other's effect: it
// shows only after the mouse has left every button of that table once. A
// rollover leaves by drawing the normal image of the entry hovered last back
// when it has one, else by putting the saved screen back; the entry is
// remembered as a copy, so emptying the tables meanwhile is harmless.

#include "dialog/kit_buttons.h"

#include <cstring>
#include <vector>

#include "dialog/view_area.h"
#include "dialog/widget_kit.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"

namespace {
constexpr int kClickCursor = 18;
constexpr int kBoldBit = 0x10000;
constexpr int kTextButtonHeight = 18;

// The rectangle is in screen coordinates and means something only while shown is set. The buffer
// outlives the effect and is never shrunk, so a later save of the same size or less needs no
// allocation.
struct SavedRect {
    bool shown = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<unsigned char> buffer;
};

// All state of the module, so that Reset_Kit_Buttons can restore it with one assignment. In the
// fixed tables only the entries below the matching count are valid; what lies behind is left over
// from earlier pages.
struct Buttons {
    ButtonSheetPlace sheets[kMaxButtonSheets];
    int sheet_count = 0;
    // 1 while at least one sheet is registered. The adders that depend on hover effects test it
    // and add nothing at all while it is 0.
    int hover_active = 0;
    RolloverEntry rollovers[kMaxRolloverEntries];
    int rollover_count = 0;
    TooltipEntry tooltips[kMaxTooltipEntries];
    int tooltip_count = 0;
    SavedRect tooltip_shown;
    SavedRect rollover_shown;
    bool has_last_hovered = false;
    RolloverEntry last_hovered;
};
Buttons buttons;

// The screen offset of area coordinates of the current area.
struct Offset {
    int x = 0, y = 0;
};

// Gives the amount to add to an area point to get its screen point: origin 100, displacement 20
// and scroll 30 give 90, so area x 10 lies at screen x 100. Without a view area the scroll counts
// as 0.
Offset Area_To_Screen() {
    int ox = 0, oy = 0, dx = 0, dy = 0;
    Kit_Area_Origin(&ox, &oy);
    Kit_Displacement(&dx, &dy);
    int sx = 0, sy = 0;
    if (const Scrollable_View_Area* area = View_Area(Kit_Area())) {
        sx = area->scroll_x;
        sy = area->scroll_y;
    }
    return Offset{ox + dx - sx, oy + dy - sy};
}

// Points on the border do not count, so two buttons that share an edge are never both hit. The
// arguments come as x1, x2, y1, y2, unlike the corner order used by the drawing calls.
bool Strictly_Inside(int x, int y, int x1, int x2, int y1, int y2) { return x1 < x && x < x2 && y1 < y && y < y2; }

// Must run before the effect is drawn, or the buffer would hold the effect instead of the screen
// under it. The size is asked for first, and the buffer grows only when the rectangle needs more
// than it has.
void Save_Under(SavedRect* saved, int x1, int y1, int x2, int y2) {
    int a = 0, size = 0;
    pxQSvR(x1, y1, x2, y2, &a, &size);
    if (size > static_cast<int>(saved->buffer.size())) saved->buffer.resize(static_cast<std::size_t>(size));
    if (size > 0) pxSvRc(x1, y1, x2, y2, saved->buffer.data());
    saved->x1 = x1;
    saved->y1 = y1;
    saved->x2 = x2;
    saved->y2 = y2;
    saved->shown = true;
}

// Uses the rectangle noted when saving, not the button's present place. With an empty buffer
// nothing is drawn, but the effect still counts as gone.
void Put_Back(SavedRect* saved) {
    if (!saved->buffer.empty()) pxStRc(saved->x1, saved->y1, saved->x2, saved->y2, saved->buffer.data());
    saved->shown = false;
}

// Only the state 1 counts as active. Both hover loops skip entries whose escape is in another
// state, so an effect of such a sheet is taken away as if the mouse had left the button.
bool Escape_Active(int escape) { return ActivState_of_Button_PS(escape) == 1; }

void Draw_Image(const std::string& file, int key_colour, int x1, int y1, int x2, int y2) {
    int r = 0, g = 0, b = 0;
    // The key colour is kept as a colour index, while the drawing call wants red, green and blue.
    pxQCR(key_colour, &r, &g, &b);
    pxDrawPartialTransparentDIB(file.c_str(), 0, 0, -1, -1, x1, y1, x2, y2, 0xC9, -1, r, g, b);
}

// Places the box 5 pixels above or below the button and lets it begin or end at the button's
// centre. For a button from 100 to 140 and 50 to 70, a box of 60 by 18 with placement 0 and
// alignment 3 covers 60 to 120 and 27 to 45.
void Show_Tooltip(const TooltipEntry& entry, Offset at) {
    const int cx = static_cast<int>((entry.x1 + entry.x2) * 0.5) + at.x;
    const int left = entry.alignment == 3 ? cx - entry.width : cx;
    const int right = entry.alignment == 3 ? cx : cx + entry.width;
    const int top = (entry.placement == 0 ? entry.y1 - 5 - entry.height : entry.y2 + 5) + at.y;
    const int bottom = top + entry.height;
    Save_Under(&buttons.tooltip_shown, left, top, right, bottom);
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_Color_Index(64, 64, 64));
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    pxSFnt(kKitDefaultFont);
    // The step of 12 pixels a line matches the height that Add_Button_Tooltip computes as 12 per
    // line plus 6; change both together.
    for (int k = 0; k < entry.lines; ++k) {
        pxText(left + 3, top + 12 + 12 * k, entry.text[k], static_cast<int>(std::strlen(entry.text[k])));
    }
}

void Hover_Tooltips(int mx, int my, Offset at) {
    bool over_none = true;
    for (int i = 0; i < buttons.tooltip_count; ++i) {
        const TooltipEntry& entry = buttons.tooltips[i];
        if (!Escape_Active(entry.escape)) continue;
        if (!Strictly_Inside(mx, my, entry.x1, entry.x2, entry.y1, entry.y2)) continue;
        over_none = false;
        // A box already on the screen is not drawn again, since a second Save_Under would save the
        // box itself and Put_Back could no longer remove it.
        if (!buttons.tooltip_shown.shown) {
            Show_Tooltip(entry, at);
            break;
        }
    }
    // Reached with over_none still true also when the tables were emptied or the sheet became
    // inactive, so the box does not stay behind on the screen.
    if (over_none && buttons.tooltip_shown.shown) Put_Back(&buttons.tooltip_shown);
}

// Image and text are each optional. A framed text button has no image, so for it only the text is
// drawn again, in the entry's own font, at the place of its normal text.
void Show_Rollover(const RolloverEntry& entry, Offset at) {
    const int x1 = entry.x1 + at.x, x2 = entry.x2 + at.x;
    const int y1 = entry.y1 + at.y, y2 = entry.y2 + at.y;
    Save_Under(&buttons.rollover_shown, x1, y1, x2, y2);
    if (!entry.rollover_image.empty()) Draw_Image(entry.rollover_image, entry.key_colour, x1, y1, x2, y2);
    if (!entry.text.empty()) {
        const int tx = entry.text_x + at.x, ty = entry.text_y + at.y;
        const int n = static_cast<int>(entry.text.size());
        pxSFnt(entry.text_font);
        pxFgc(entry.text_colour);
        pxText(tx, ty, entry.text.c_str(), n);
    }
}

void Hover_Rollovers(int mx, int my, Offset at) {
    bool over_none = true;
    for (int i = 0; i < buttons.rollover_count; ++i) {
        const RolloverEntry& entry = buttons.rollovers[i];
        if (!Escape_Active(entry.escape)) continue;
        if (!Strictly_Inside(mx, my, entry.x1, entry.x2, entry.y1, entry.y2)) continue;
        over_none = false;
        // As with the tooltips, drawing only while nothing is shown keeps the saved screen free of
        // the rollover picture.
        if (!buttons.rollover_shown.shown) Show_Rollover(entry, at);
        // Copied on each call while the mouse is over the button, not only when the effect
        // appears. The loop has no break, so of overlapping entries the later one in the table is
        // remembered.
        buttons.last_hovered = entry;
        buttons.has_last_hovered = true;
    }
    if (!over_none || !buttons.rollover_shown.shown) return;
    SavedRect& shown = buttons.rollover_shown;
    // Framed text buttons leave normal_image empty and so take the other branch, which restores
    // the saved screen.
    if (buttons.has_last_hovered && !buttons.last_hovered.normal_image.empty()) {
        Draw_Image(buttons.last_hovered.normal_image, buttons.last_hovered.key_colour, shown.x1, shown.y1, shown.x2,
                   shown.y2);
        shown.shown = false;
    } else {
        Put_Back(&shown);
    }
    buttons.has_last_hovered = false;
}

// Left and top of a bitmap button (the size w × h), by the alignments.
void Place_Bitmap(double x, double y, double h, double w, int valign, int halign, int* left, int* top, int* right,
                  int* bottom) {
    // Half the size is cut to a whole number before it is subtracted: x 100 and width 41 with
    // halign 4 give 100 - 20 = 80 for the left edge and 121 for the right. Height comes before
    // width in the arguments.
    double l = x, t = y;
    if (halign == 1) l = x - w;
    else if (halign == 4) l = x - static_cast<int>(w * 0.5);
    if (valign == 2) t = y - h;
    else if (valign == 4) t = y - static_cast<int>(h * 0.5);
    *left = static_cast<int>(l);
    *top = static_cast<int>(t);
    *right = static_cast<int>(l + w);
    *bottom = static_cast<int>(t + h);
}

// The rectangle of a text button (height 18); right is inclusive of x + w - 1.
void Place_Text_Button(double x, double y, double w, int valign, int halign, int* left, int* top, int* right,
                       int* bottom) {
    // The right edge is left + w - 1, so each alignment corrects by one. With x 100 and width 81
    // the button spans 100 to 180 when left-aligned, 20 to 100 with halign 1 and 60 to 140 with
    // halign 4.
    double l = x, t = y;
    if (halign == 1) l = x + 1 - w;
    else if (halign == 4) l = x - static_cast<int>((w - 1) * 0.5);
    if (valign == 2) t = y - kTextButtonHeight;
    else if (valign == 4) t = y - kTextButtonHeight / 2;
    *left = static_cast<int>(l);
    *top = static_cast<int>(t);
    *right = static_cast<int>(l + w - 1);
    *bottom = *top + kTextButtonHeight;
}

// When the table is full the entry is dropped without a message. The button itself has been added
// to the area by then and still works, only without its rollover.
void Keep_Rollover(const RolloverEntry& entry, bool counts) {
    if (!counts || buttons.rollover_count >= kMaxRolloverEntries) return;
    buttons.rollovers[buttons.rollover_count++] = entry;
}

// Turns null into the empty string, which the entries use for "none"; constructing a std::string
// from a null pointer would be undefined.
std::string Or_None(const char* text) { return text ? std::string(text) : std::string(); }

// The bitmap, click region and images of an enabled or disabled bitmap button.
void Bitmap_Button_Items(int area, int left, int top, int right, int bottom, const char* image,
                         const char* image_disabled, int key_colour, int value, int* target, int enabled) {
    // A disabled button gets no click region, so it cannot set its target. Without a picture for
    // the disabled state nothing is drawn, yet the callers still record it as the last widget.
    if (enabled) {
        if (image) Add_Bitmap_to_View_Area(area, image, left, top, right, bottom, key_colour);
        Add_Click_Region_to_View_Area(area, left, top, right, bottom, value, target);
        Set_Click_Region_Cursor(area, kClickCursor);
    } else if (image_disabled) {
        Add_Bitmap_to_View_Area(area, image_disabled, left, top, right, bottom, key_colour);
    }
}

// Where a text button stands on its area, and the rollover entry over it
// before its images and text are known.
struct TextButtonPlace {
    int left = 0, top = 0, right = 0, bottom = 0;
};

RolloverEntry Text_Button_Entry(double x, double y, double w, int valign, int halign, TextButtonPlace* place) {
    Place_Text_Button(x, y, w, valign, halign, &place->left, &place->top, &place->right, &place->bottom);
    RolloverEntry entry;
    entry.escape = Kit_Escape_Area();
    entry.x1 = place->left;
    // One less than the drawn right edge, and the hit test leaves out the border as well: a button
    // drawn from 100 to 180 reacts from 101 to 178.
    entry.x2 = place->right - 1;
    entry.y1 = place->top;
    entry.y2 = place->bottom;
    entry.key_colour = WHITE_CI;
    return entry;
}

// The background picture of a text button (when it has one), then for an
// enabled button its click region and a bold rollover text; a disabled button
// is drawn with a grey frame and grey text instead of the given colours.
void Text_Button_State(int area, const TextButtonPlace& place, const char* background, int value, int* target,
                       int enabled, RolloverEntry* entry, int* frame_colour, int* text_colour) {
    if (background) {
        Add_Bitmap_to_View_Area(area, background, place.left, place.top, place.right, place.bottom, WHITE_CI);
    }
    if (enabled) {
        Add_Click_Region_to_View_Area(area, place.left, place.top, place.right, place.bottom, value, target);
        Set_Click_Region_Cursor(area, kClickCursor);
        // The bold bit on top of font 0, the font of the normal text, so the hover text differs
        // from it only in weight.
        entry->text_font = kBoldBit;
    } else {
        *frame_colour = Nearest_RGB_Color(196, 196, 196);
        *text_colour = Nearest_RGB_Color(198, 195, 198);
    }
}

// The frame, the text and the rollover entry of the two text buttons.
void Text_Button_Body(int area, int left, int top, int right, int bottom, double w, const char* text,
                      int text_colour, int frame_colour, RolloverEntry* entry) {
    Add_Line_to_View_Area(area, left, top, right, top, frame_colour);
    Add_Line_to_View_Area(area, right, top, right, bottom, frame_colour);
    Add_Line_to_View_Area(area, right, bottom, left, bottom, frame_colour);
    Add_Line_to_View_Area(area, left, bottom, left, top, frame_colour);
    Pop_RFont(0);
    const int tw = Rich_Text_Width(text);
    Push_RFont();
    // Three pixels are added to a measured width, as for the tooltips. With w 81 and a text of 37
    // the free space is 80 - 40 = 40 and the text starts 20 pixels from the left edge. A text
    // wider than the button gives a negative value and starts left of it.
    const double free_space = tw > 0 ? w - 1 - (tw + 3) : w - 1;
    const int tx = left + static_cast<int>(free_space * 0.5);
    const int ty = top + 14;
    Add_Text_to_View_Area(area, tx, ty, text, 0, text_colour, 0);
    entry->text = Or_None(text);
    // The rollover text gets the very position of the normal text, so that it covers it when drawn
    // over it.
    entry->text_x = tx;
    entry->text_y = ty;
    entry->text_colour = text_colour;
}
}  // namespace

void Register_Button_Sheet(int escape, int area, int x1, int y1, int x2, int y2, int* dx, int* dy) {
    if (buttons.sheet_count >= kMaxButtonSheets) return;
    // The entry keeps the pointers dx and dy, not the values, so the variables behind them have to
    // live as long as the registration.
    buttons.sheets[buttons.sheet_count++] = ButtonSheetPlace{escape, area, x1, y1, x2, y2, dx, dy};
    // Only the step from none to one installs the hover function; further sheets share it.
    if (buttons.sheet_count == 1) {
        Define_Call_Allways_Function(Draw_Button_Callback);
        Activate_Call_Allways_Function(1);
        buttons.hover_active = 1;
    }
}

void Unregister_Button_Sheet() {
    if (buttons.sheet_count <= 0) return;
    // Takes away the newest entry without asking which sheet it belongs to, so nested sheets have
    // to be unregistered in the reverse order of their registration.
    --buttons.sheet_count;
    if (buttons.sheet_count == 0) {
        Activate_Call_Allways_Function(0);
        buttons.hover_active = 0;
    }
}

int Button_Sheet_Count() { return buttons.sheet_count; }
int Button_Hover_Installed() { return buttons.hover_active; }

int Button_Sheet_Place(int area, ButtonSheetPlace* place) {
    int found = 0;
    for (int i = 0; i < buttons.sheet_count; ++i) {
        // The loop goes on after a match, so a later entry overwrites an earlier one and the
        // newest wins. Without a match *place stays untouched; a null place merely asks whether
        // the area is registered.
        if (buttons.sheets[i].area != area) continue;
        if (place) *place = buttons.sheets[i];
        found = 1;
    }
    return found;
}

// The condition groups as (on && hover_active) ? 1 : 0. hover_active itself is not changed, so
// while the function is paused Button_Hover_Installed still gives 1 and buttons can still be
// added.
void Set_Button_Hover(int on) { Activate_Call_Allways_Function(on && buttons.hover_active ? 1 : 0); }

void Draw_Button_Callback() {
    // The offset is taken anew at each call, so a sheet that was moved or scrolled is followed.
    // The mouse is brought into area coordinates for the hit tests, and the offset is passed on
    // for drawing on the screen.
    const Offset at = Area_To_Screen();
    const int mx = M_XPOS - at.x, my = M_YPOS - at.y;
    Hover_Tooltips(mx, my, at);
    Hover_Rollovers(mx, my, at);
}

void Add_Rollover_Bitmap_Button(int area, double x, double y, double height, double width, int valign, int halign,
                                const char* image, const char* image_disabled, const char* rollover_image,
                                const char* rollover_image_disabled, int key_colour, int value, int* target,
                                int enabled) {
    // Without a registered sheet not even the bitmap or the click region is added;
    // Add_Bitmap_Button has no such condition.
    if (!buttons.hover_active) return;
    int left = 0, top = 0, right = 0, bottom = 0;
    Place_Bitmap(x, y, height, width, valign, halign, &left, &top, &right, &bottom);
    RolloverEntry entry;
    entry.escape = Kit_Escape_Area();
    entry.x1 = left;
    entry.x2 = right;
    entry.y1 = top;
    entry.y2 = bottom;
    entry.text_colour = BLACK_CI;
    Bitmap_Button_Items(area, left, top, right, bottom, image, image_disabled, key_colour, value, target, enabled);
    entry.normal_image = Or_None(enabled ? image : image_disabled);
    // A disabled button may have a rollover too, with its own image; it only lacks the click
    // region.
    entry.rollover_image = Or_None(enabled ? rollover_image : rollover_image_disabled);
    entry.key_colour = key_colour;
    // Recorded whether or not a rollover entry is kept, because Add_Button_Tooltip takes its
    // rectangle and enabled state from here.
    Set_Kit_Last_Widget(left, top, right, bottom, enabled);
    Keep_Rollover(entry, !entry.rollover_image.empty());
}

// Makes no rollover entry and therefore works without the hover function; a tooltip can still be
// attached to it afterwards.
void Add_Bitmap_Button(int area, double x, double y, double height, double width, int valign, int halign,
                       const char* image, const char* image_disabled, int key_colour, int value, int* target,
                       int enabled) {
    int left = 0, top = 0, right = 0, bottom = 0;
    Place_Bitmap(x, y, height, width, valign, halign, &left, &top, &right, &bottom);
    Bitmap_Button_Items(area, left, top, right, bottom, image, image_disabled, key_colour, value, target, enabled);
    Set_Kit_Last_Widget(left, top, right, bottom, enabled);
}

void Add_Framed_Text_Button(int area, double x, double y, double width, int valign, int halign, int text_colour,
                            int frame_colour, int, const char* text, int value, int* target, int enabled) {
    if (!buttons.hover_active) return;
    TextButtonPlace place;
    RolloverEntry entry = Text_Button_Entry(x, y, width, valign, halign, &place);
    // The two colours are this function's own copies of its arguments. For a disabled button they
    // are replaced by greys here, so this has to come before Text_Button_Body uses them.
    Text_Button_State(area, place, nullptr, value, target, enabled, &entry, &frame_colour, &text_colour);
    Text_Button_Body(area, place.left, place.top, place.right, place.bottom, width, text, text_colour, frame_colour,
                     &entry);
    Set_Kit_Last_Widget(place.left, place.top, place.right - 1, place.bottom, enabled);
    // A button without text has nothing to show on hovering, since this kind has no rollover
    // image.
    Keep_Rollover(entry, text != nullptr);
}

void Add_Text_Button(int area, double x, double y, double width, int valign, int halign, const char* text,
                     int value, int* target, int enabled) {
    if (!buttons.hover_active) return;
    TextButtonPlace place;
    RolloverEntry entry = Text_Button_Entry(x, y, width, valign, halign, &place);
    // The zeros never reach the drawing: an enabled button sets both colours just below, a
    // disabled one gets them from Text_Button_State.
    int frame_colour = 0, text_colour = 0;
    if (enabled) {
        entry.normal_image = "TextButtonBg.bmp";
        entry.rollover_image = "TextButtonBg_ro.bmp";
        frame_colour = Nearest_RGB_Color(144, 144, 144);
        text_colour = BLACK_CI;
    } else {
        entry.normal_image = "TextButtonBgInaktive.bmp";
        entry.rollover_image = "TextButtonBgInaktive_ro.bmp";
    }
    Text_Button_State(area, place, enabled ? "textbuttonbg.bmp" : "TextButtonBgInaktive.bmp", value, target, enabled,
                      &entry, &frame_colour, &text_colour);
    Text_Button_Body(area, place.left, place.top, place.right, place.bottom, width, text, text_colour, frame_colour,
                     &entry);
    Set_Kit_Last_Widget(place.left, place.top, place.right - 1, place.bottom, enabled);
    // Kept in either state, as both branches above have set a rollover image.
    Keep_Rollover(entry, true);
}

void Add_Button_Tooltip(const char* text, int placement, int alignment) {
    // The tooltip belongs to whichever widget was recorded last, so the call has to follow
    // directly after the adder of its button. A disabled button gets none.
    const KitWidget last = Kit_Last_Widget();
    if (!buttons.hover_active || !last.enabled) return;
    TooltipEntry entry;
    entry.escape = Kit_Escape_Area();
    entry.x1 = last.x1;
    entry.x2 = last.x2;
    entry.y1 = last.y1;
    entry.y2 = last.y2;
    entry.placement = placement;
    entry.alignment = alignment;
    // A line ends at a line feed, or when a 100th character would join it.
    int length = 0;
    entry.lines = 1;
    for (const char* c = text ? text : ""; *c; ++c) {
        const bool feed = *c == '\n';
        // A long text without line feeds is cut hard, not at words: 250 characters become lines of
        // 99, 99 and 52. A line feed right after 99 characters breaks the line once, not twice. A
        // break that would open a sixth line ends the loop and drops the rest.
        if (feed || length == kTooltipLineSize - 1) {
            if (entry.lines == kTooltipLines) break;
            ++entry.lines;
            length = 0;
        }
        // The character that did not fit is stored as the first of the new line. The array starts
        // zeroed and index 99 is never written, so each line stays terminated.
        if (!feed) entry.text[entry.lines - 1][length++] = *c;
    }
    int widest = 0;
    Pop_RFont(kKitDefaultFont);
    for (int k = 0; k < entry.lines; ++k) {
        const int w = Rich_Text_Width(entry.text[k]);
        // Lines measured as 40 and 72 give widest 75, hence a box of width 81 and, for two lines,
        // height 30. Empty lines add no width but do count for the height.
        if (w > 0 && w + 3 > widest) widest = w + 3;
    }
    Push_RFont();
    entry.width = 6 + widest;
    entry.height = 12 * entry.lines + 6;
    if (buttons.tooltip_count < kMaxTooltipEntries) buttons.tooltips[buttons.tooltip_count++] = entry;
}

int Rollover_Count() { return buttons.rollover_count; }
const RolloverEntry* Rollover_Entry(int i) {
    // The pointer leads into the table itself, so its contents change once the tables are emptied
    // and the next page is built.
    return i >= 0 && i < buttons.rollover_count ? &buttons.rollovers[i] : nullptr;
}
int Tooltip_Count() { return buttons.tooltip_count; }
const TooltipEntry* Tooltip_Entry(int i) { return i >= 0 && i < buttons.tooltip_count ? &buttons.tooltips[i] : nullptr; }

void Clear_Hover_Tables() {
    // Only the counts are reset. The shown flags and saved screens stay, so the next call of the
    // hover function finds no button under the mouse and takes a shown effect away.
    buttons.rollover_count = 0;
    buttons.tooltip_count = 0;
}

// Also drops the saved screens, so an effect still shown is forgotten and not taken off the
// screen.
void Reset_Kit_Buttons() { buttons = Buttons{}; }
