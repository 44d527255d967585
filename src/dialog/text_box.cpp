// Text boxes (see text_box.h).
//
// Layout of a box on the screen rectangle (X1, Y1)-(X2, Y2): the text is
// wrapped at W = X2 - X1 - 20 pixels, lines are 14 pixels apart with the
// first base line at Y1 + 16, each line's text starts at X1 + 7. The line
// table holds the start of every wrapped line and, as its last entry, the
// end of the text, so line i runs from line_table[i] up to line_table[i + 1]
// (its newline included).
//
// The buffer invariant the edits keep: text[0 .. length - 1] is the text,
// text[length] is 0, and length never exceeds capacity, so no byte at or
// beyond text + capacity + 1 is ever written.

#include "dialog/text_box.h"
#include "dialog/screen_helpers.h"

#include <cstdlib>
#include <cstring>

#include "base/cp850.h"
#include "dialog/view_area.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/environment.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {
constexpr int kFirstLineCapacity = 50;
constexpr int kLineGrowth = 4;
constexpr int kTextLeft = 7;
constexpr int kFirstBase = 16;
constexpr int kWrapMargin = 20;
constexpr int kEditMask = kMsgKey | kMsgWheel | kMsgRightButton | kMsgLeftButton | kMsgMouseMove | kMsgFocus;
constexpr int kHoldMask = kMsgTimeout | kMsgLeftButton | kMsgMouseMove;
constexpr int kDragStart = 5;
constexpr int kDragScrollMs = 50;

// Keys of the box beyond those input.h names.
constexpr int kCtrlA = 1;
constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;
constexpr int kCtrlX = 24;
constexpr int kTextEnd = 373;
constexpr int kTextStart = 375;

struct Colours {
    bool known = false;
    int cursor = 0;
    int selection = 0;
    int fill_gauge = 0;
    int line_gauge = 0;
};
Colours colours;
TextBoxState* edited = nullptr;

const Colours& Box_Colours() {
    if (!colours.known) {
        colours.cursor = Nearest_RGB_Color(0, 0, 255);
        colours.selection = Nearest_RGB_Color(153, 180, 209);
        colours.fill_gauge = Nearest_RGB_Color(255, 140, 140);
        colours.line_gauge = Nearest_RGB_Color(88, 199, 143);
        colours.known = true;
    }
    return colours;
}

void Grow_Content(Scrollable_View_Area* area, int width, int height) {
    if (width > area->content_width) area->content_width = width;
    if (height > area->content_height) area->content_height = height;
}

int Width(const char* text, int n) { return n > 0 ? Text_Box_Text_Width(text, n) : 0; }

// --- the line table ---

bool Add_Line_Entry(TextBoxState* s, int* used, char* start) {
    if (*used >= s->line_capacity) {
        const int capacity = s->line_capacity * kLineGrowth;
        auto* table = static_cast<char**>(std::realloc(s->line_table, sizeof(char*) * capacity));
        if (table == nullptr) return false;
        s->line_table = table;
        s->line_capacity = capacity;
    }
    s->line_table[(*used)++] = start;
    return true;
}

// The number of characters of the line that starts at p, wrapped at w
// pixels (at least 1 for a non-empty rest).
int Line_Length(const char* p, int w) {
    if (*p == '\n') return 1;
    for (int k = 1;; ++k) {
        if (p[k] == '\n') return k + 1;
        if (p[k] == '\0') return k;
        if (Width(p, k) > w) {
            for (int j = k; j >= 1; --j) {
                if (p[j] == ' ') return j + 1;
            }
            return k;
        }
    }
}

void Wrap_Lines(TextBoxState* s, int w) {
    int used = 0;
    char* p = s->text;
    while (*p) {
        if (!Add_Line_Entry(s, &used, p)) break;
        p += Line_Length(p, w);
    }
    // The end of the text; the first entry always fits.
    if (!Add_Line_Entry(s, &used, p)) s->line_table[used - 1] = p;
    s->line_count = used;
}

int Lines(const TextBoxState* s) { return s->line_count > 1 ? s->line_count - 1 : 1; }

// The line that holds the character at p.
int Line_Of(const TextBoxState* s, const char* p) {
    for (int i = 0; i + 1 < s->line_count; ++i) {
        if (p < s->line_table[i + 1]) return i;
    }
    return s->line_count > 1 ? s->line_count - 2 : 0;
}

char* Line_Start(const TextBoxState* s, int line) {
    return s->line_count > 1 ? s->line_table[line] : s->text;
}

// The last place of a line the cursor may take: its newline, or for the
// text's last line its last character.
char* Line_Last(const TextBoxState* s, int line) {
    if (s->line_count <= 1) return s->text;
    char* end = s->line_table[line + 1];
    return end > s->line_table[line] ? end - 1 : end;
}

char* Text_Last(const TextBoxState* s) { return s->length > 0 ? s->text + s->length - 1 : s->text; }

// --- drawing ---

int Base_Of(const TextBoxState* s, int line) { return s->box_y1 + kFirstBase + (line - s->first_line) * kTextBoxLineHeight; }

bool Shown(const TextBoxState* s, int line) {
    return line >= s->first_line && line <= s->first_line + s->visible_lines;
}

void Cover_Cursor(TextBoxState* s) {
    if (s->cursor_x == 0) return;
    pxFgc(s->background);
    pxLine(s->cursor_x, s->cursor_y - 10, s->cursor_x, s->cursor_y + 4);
    s->cursor_x = 0;
}

void Draw_Cursor(TextBoxState* s) {
    Cover_Cursor(s);
    const int line = Line_Of(s, s->cursor);
    if (!Shown(s, line)) return;
    const char* start = Line_Start(s, line);
    const int offset = s->cursor == start ? 0 : Width(start, static_cast<int>(s->cursor - start)) + 2;
    const int x = s->box_x1 + kTextLeft + offset, base = Base_Of(s, line);
    pxFgc(Box_Colours().cursor);
    pxLine(x, base - 10, x, base + 4);
    s->cursor_x = x;
    s->cursor_y = base;
}

void Draw_Gauges(const TextBoxState* s) {
    const int x1 = s->box_x1, y1 = s->box_y1, x2 = s->box_x2, y2 = s->box_y2;
    if (s->capacity > 0) {
        const int filled = static_cast<int>(static_cast<long long>(x2 - x1 - 7) * s->length / s->capacity);
        if (filled > 0) {
            pxFgc(Box_Colours().fill_gauge);
            pxLine(x1 + 2, y2 - 3, x1 + 2 + filled, y2 - 3);
        }
    }
    if (s->visible_lines < s->line_count && s->line_count > 1) {
        const double span = y2 - y1 - 4;
        const int top = y1 + 2 + static_cast<int>(static_cast<double>(s->first_line) / (s->line_count - 1) * span);
        const int bottom =
            y1 + 2 + static_cast<int>(static_cast<double>(s->visible_lines + 1 + s->first_line) / (s->line_count - 1) * span);
        pxFgc(Box_Colours().line_gauge);
        pxRect(x2 - 3, top, x2 - 2, bottom);
    }
    pxFlsh();
}

void Render(TextBoxState* s) { Render_Text_Box(s->item, s->box_x1, s->box_y1, s->box_x2, s->box_y2); }

// Keeps the cursor's line in view; renders again when the view moved.
void Keep_Cursor_In_View(TextBoxState* s) {
    const int line = Line_Of(s, s->cursor);
    int first = s->first_line;
    if (line < first) first = line;
    if (line > first + s->visible_lines) first = line - s->visible_lines;
    if (first < 0) first = 0;
    if (first == s->first_line) return;
    s->first_line = first;
    Render(s);
}

// --- cursor placement ---

bool Has_Selection(const TextBoxState* s) { return s->selection_start != s->selection_end; }

void Clear_Selection(TextBoxState* s) { s->selection_start = s->selection_end = s->cursor; }

void Clamp_Cursor(TextBoxState* s) {
    if (s->cursor < s->text) s->cursor = s->text;
    if (s->cursor > Text_Last(s)) s->cursor = Text_Last(s);
}

// The place in the line whose offset (width + 2) lies nearest to dx, or with
// first_reach the first place whose offset reaches dx.
char* Place_In_Line(const TextBoxState* s, int line, int dx, bool first_reach) {
    char* start = Line_Start(s, line);
    char* last = Line_Last(s, line);
    char* best = start;
    int best_distance = -1;
    for (char* p = start; p <= last; ++p) {
        const int offset = Width(start, static_cast<int>(p - start)) + 2;
        if (first_reach) {
            if (offset >= dx) return p;
            best = p;
            continue;
        }
        const int distance = offset > dx ? offset - dx : dx - offset;
        if (best_distance < 0 || distance < best_distance) {
            best = p;
            best_distance = distance;
        }
    }
    return best;
}

void Cursor_To_Mouse(TextBoxState* s, int mx, int my) {
    int line = (my - s->box_y1 - kTextLeft) / kTextBoxLineHeight + s->first_line;
    if (line > Lines(s) - 1) line = Lines(s) - 1;
    if (line < 0) line = 0;
    s->cursor = Place_In_Line(s, line, mx - s->box_x1 - kTextLeft, false);
    Clamp_Cursor(s);
}

// Moves the cursor by lines (negative up), keeping its offset; stops at the
// first and the last line.
void Cursor_By_Lines(TextBoxState* s, int lines) {
    const int line = Line_Of(s, s->cursor);
    int target = line + lines;
    if (target < 0) target = 0;
    if (target > Lines(s) - 1) target = Lines(s) - 1;
    if (target == line) return;
    const char* start = Line_Start(s, line);
    const int dx = s->cursor == start ? 2 : Width(start, static_cast<int>(s->cursor - start)) + 2;
    s->cursor = Place_In_Line(s, target, dx, true);
    Clamp_Cursor(s);
}

// --- changing the text ---

void Delete_Range(TextBoxState* s, char* from, char* to) {
    if (to <= from) return;
    char* end = s->text + s->length;
    std::memmove(from, to, static_cast<std::size_t>(end - to));
    const std::size_t freed = static_cast<std::size_t>(to - from);
    std::memset(end - freed, 0, freed);
    s->length = static_cast<int>(std::strlen(s->text));
    s->cursor = from;
}

void Delete_Selection(TextBoxState* s) {
    if (!Has_Selection(s)) return;
    char* from = s->selection_start < s->selection_end ? s->selection_start : s->selection_end;
    char* to = s->selection_start < s->selection_end ? s->selection_end : s->selection_start;
    Delete_Range(s, from, to);
    Clear_Selection(s);
}

// Inserts one character at the cursor when the box has room; false when full.
bool Insert_Char(TextBoxState* s, char c) {
    if (s->length >= s->capacity) return false;
    char* end = s->text + s->length;
    std::memmove(s->cursor + 1, s->cursor, static_cast<std::size_t>(end - s->cursor));
    *s->cursor = c;
    ++s->cursor;
    ++s->length;
    s->text[s->length] = '\0';
    return true;
}

void Wrap(TextBoxState* s) { Wrap_Lines(s, s->box_x2 - s->box_x1 - kWrapMargin); }

void Copy_Selection(const TextBoxState* s) {
    if (!Has_Selection(s)) return;
    const char* from = s->selection_start < s->selection_end ? s->selection_start : s->selection_end;
    const char* to = s->selection_start < s->selection_end ? s->selection_end : s->selection_start;
    const std::size_t n = static_cast<std::size_t>(to - from);
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (copy == nullptr) return;
    std::memcpy(copy, from, n);
    copy[n] = '\0';
    KSVSetClipboardText(copy);
    std::free(copy);
}

void Paste(TextBoxState* s) {
    Delete_Selection(s);
    char* buffer = static_cast<char*>(std::calloc(kTextBoxPasteMax + 1, 1));
    if (buffer == nullptr) return;
    KSVGetClipboardText(buffer, kTextBoxPasteMax + 1);
    buffer[kTextBoxPasteMax] = '\0';
    for (const char* p = buffer; *p && s->length < s->capacity; ++p) {
        const char c = *p;
        // A line end "\r\n" is one newline; a lone carriage return is one too.
        if (c == '\n' && p > buffer && p[-1] == '\r') continue;
        Insert_Char(s, c == '\r' ? '\n' : c);
    }
    std::free(buffer);
    Clear_Selection(s);
}

// The effect of one key. Every key but Ctrl+A and Ctrl+C clears the
// selection (after deleting it where the key deletes or types).
void Key(TextBoxState* s, int key) {
    switch (key) {
    case KEY_ENTER:
        Delete_Selection(s);
        Insert_Char(s, '\n');
        break;
    case KEY_BACKSPACE:
        if (Has_Selection(s)) Delete_Selection(s);
        else if (s->cursor > s->text) Delete_Range(s, s->cursor - 1, s->cursor);
        break;
    case KEY_DELETE:
        if (Has_Selection(s)) Delete_Selection(s);
        else if (s->cursor < Text_Last(s)) Delete_Range(s, s->cursor, s->cursor + 1);
        break;
    case kCtrlA:
        s->selection_start = s->text;
        s->selection_end = Text_Last(s);
        s->cursor = s->selection_end;
        return;
    case kCtrlC: Copy_Selection(s); return;
    case kCtrlX:
        Copy_Selection(s);
        Delete_Selection(s);
        break;
    case kCtrlV: Paste(s); break;
    case KEY_LEFT:
        if (s->cursor > s->text) --s->cursor;
        break;
    case KEY_RIGHT:
        if (s->cursor < Text_Last(s)) ++s->cursor;
        break;
    case KEY_UP: Cursor_By_Lines(s, -1); break;
    case KEY_DOWN: Cursor_By_Lines(s, 1); break;
    case KEY_PAGE_UP: Cursor_By_Lines(s, -(s->visible_lines > 0 ? s->visible_lines : 1)); break;
    case KEY_PAGE_DOWN: Cursor_By_Lines(s, s->visible_lines > 0 ? s->visible_lines : 1); break;
    case KEY_HOME: s->cursor = Line_Start(s, Line_Of(s, s->cursor)); break;
    case KEY_END: s->cursor = Line_Last(s, Line_Of(s, s->cursor)); break;
    case kTextEnd: s->cursor = Text_Last(s); break;
    case kTextStart: s->cursor = s->text; break;
    default:
        if (key >= 32 && key <= 255) {
            Delete_Selection(s);
            Insert_Char(s, static_cast<char>(key));
        } else {
            return;  // nothing but the redraw
        }
        break;
    }
    Clamp_Cursor(s);
    Clear_Selection(s);
    Wrap(s);
}

// Without a window the input calls never wait: an empty queue ends the edit.
bool Input_Ended(int got) { return got == 0 && !Screen_Has_Window(); }

// --- the context menu ---
//
// The right button opens a menu of one entry, "Sonderzeichen", at the mouse;
// choosing it opens a table of special characters at the same place, and a
// click on a cell inserts its character like a typed one. Both are drawn
// over the screen, which is saved under them and restored; any other click
// or a key closes them without a choice.

const char* const kSpecialEntry = "Sonderzeichen";
const char* const kSpecialCharacters = cp850("äöüÄÖÜß°²µ±§½¼øØ×éèàç");
constexpr int kSpecialColumns = 8;
constexpr int kSpecialCell = 20;
constexpr int kPopupMask = kMsgLeftButton | kMsgRightButton | kMsgKey;

void Wait_Buttons_Released() {
    while (M_LEFT || M_RIGHT) {
        if (Input_Ended(Get_Mouse_Event())) break;
    }
}

// The popup's top left corner at the mouse, moved to lie inside the screen.
void Place_Popup(int width, int height, int* x, int* y) {
    *x = M_XPOS;
    *y = M_YPOS;
    if (*x + width > NPIXEL_X() - 1) *x = NPIXEL_X() - 1 - width;
    if (*y + height > NPIXEL_Y() - 1) *y = NPIXEL_Y() - 1 - height;
    if (*x < 0) *x = 0;
    if (*y < 0) *y = 0;
}

void Popup_Frame(int x1, int y1, int x2, int y2) {
    Draw_Framed_Box(x1, y1, x2, y2, Nearest_RGB_Color(255, 255, 255));
}

// Waits for a press; true when it is a left press inside the rectangle
// (after its release). Keys and other presses close the popup.
bool Chosen_Inside(int x1, int y1, int x2, int y2) {
    KSVMessage message;
    InitKSVMessage(&message);
    const int got = GetKSVMessage(kPopupMask, &message);
    if (Input_Ended(got)) return false;
    if (got == kMsgKey) {
        getkey();
        return false;
    }
    const bool inside = M_LEFT && M_XPOS >= x1 && M_XPOS <= x2 && M_YPOS >= y1 && M_YPOS <= y2;
    Wait_Buttons_Released();
    return inside;
}

bool Special_Menu_Chosen() {
    Pop_RFont(kTextBoxFont);
    const int width = pxQTxX(kSpecialEntry) + 16, height = 20;
    int x = 0, y = 0;
    Place_Popup(width, height, &x, &y);
    SavedScreen* under = Save_Screen_Rectangle(x, y, x + width, y + height);
    Popup_Frame(x, y, x + width, y + height);
    pxText(x + 8, y + 14, kSpecialEntry, static_cast<int>(std::strlen(kSpecialEntry)));
    Push_RFont();
    pxFlsh();
    const bool chosen = Chosen_Inside(x, y, x + width, y + height);
    Restore_Screen_Rectangle(under);
    pxFlsh();
    return chosen;
}

// The chosen character's byte, or -1.
int Special_Character_Chosen() {
    const int n = static_cast<int>(std::strlen(kSpecialCharacters));
    const int rows = (n + kSpecialColumns - 1) / kSpecialColumns;
    const int width = kSpecialColumns * kSpecialCell + 4, height = rows * kSpecialCell + 4;
    int x = 0, y = 0;
    Place_Popup(width, height, &x, &y);
    SavedScreen* under = Save_Screen_Rectangle(x, y, x + width, y + height);
    Popup_Frame(x, y, x + width, y + height);
    Pop_RFont(kTextBoxFont);
    for (int k = 0; k < n; ++k) {
        const int cx = x + 2 + (k % kSpecialColumns) * kSpecialCell, cy = y + 2 + (k / kSpecialColumns) * kSpecialCell;
        pxText(cx + 7, cy + 14, kSpecialCharacters + k, 1);
    }
    Push_RFont();
    pxFlsh();
    int chosen = -1;
    KSVMessage message;
    InitKSVMessage(&message);
    const int got = GetKSVMessage(kPopupMask, &message);
    if (got == kMsgKey) {
        getkey();
    } else if (!Input_Ended(got) && M_LEFT) {
        const int mx = M_XPOS - x - 2, my = M_YPOS - y - 2;
        if (mx >= 0 && my >= 0 && mx < kSpecialColumns * kSpecialCell) {
            const int k = (my / kSpecialCell) * kSpecialColumns + mx / kSpecialCell;
            if (k < n) chosen = static_cast<unsigned char>(kSpecialCharacters[k]);
        }
    }
    Wait_Buttons_Released();
    Restore_Screen_Rectangle(under);
    pxFlsh();
    return chosen;
}

// --- the edit loop ---

bool Inside_Box(const TextBoxState* s, int x, int y) {
    return x >= s->box_x1 && x <= s->box_x2 && y >= s->box_y1 && y <= s->box_y2;
}

// The window layer counts a wheel step down as a positive M_SCROLL.
void Wheel(TextBoxState* s) {
    if (M_SCROLL > 0 && s->first_line + s->visible_lines < s->line_count - 2) {
        ++s->first_line;
        Cursor_By_Lines(s, 1);
    } else if (M_SCROLL < 0 && s->first_line > 0) {
        --s->first_line;
        Cursor_By_Lines(s, -1);
    }
    M_SCROLL = 0;
    Clear_Selection(s);
    Render(s);
    Draw_Cursor(s);
}

// The left button went down inside the box: the cursor goes to the mouse and
// becomes the anchor; a drag selects, scrolling past the box's edges.
void Press(TextBoxState* s) {
    Cover_Cursor(s);
    Cursor_To_Mouse(s, M_XPOS, M_YPOS);
    char* anchor = s->cursor;
    Clear_Selection(s);
    Render(s);
    Draw_Cursor(s);
    const int px = M_XPOS, py = M_YPOS;
    bool dragged = false;
    KSVMessage hold;
    InitKSVMessage(&hold);
    hold.word[6] = kDragScrollMs;
    while (M_LEFT) {
        const int got = GetKSVMessage(kHoldMask, &hold);
        if (Input_Ended(got)) break;
        if (!dragged && (std::abs(M_XPOS - px) > kDragStart || std::abs(M_YPOS - py) > kDragStart)) dragged = true;
        if (!dragged) continue;
        if (M_YPOS > s->box_y2 && s->first_line + s->visible_lines < Lines(s) - 1) {
            ++s->first_line;
            KSVSleep(kDragScrollMs);
        } else if (M_YPOS < s->box_y1 && s->first_line > 0) {
            --s->first_line;
            KSVSleep(kDragScrollMs);
        }
        Cursor_To_Mouse(s, M_XPOS, M_YPOS);
        s->selection_start = anchor < s->cursor ? anchor : s->cursor;
        s->selection_end = anchor < s->cursor ? s->cursor : anchor;
        Render(s);
        Draw_Cursor(s);
    }
    if (!dragged || !Has_Selection(s)) Clear_Selection(s);
    Render(s);
    Draw_Cursor(s);
}

void Leave(TextBoxState* s) {
    Cover_Cursor(s);
    s->first_line = 0;
    s->cursor = s->text;
    Clear_Selection(s);
    Render(s);
    s->cursor_x = 0;
    pxFlsh();
}
}  // namespace

void Add_Text_Box_to_View_Area(int id, int x1, int y1, int x2, int y2, char* buffer, int capacity,
                               int text_colour, int background, int frame, int* enabled) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr || buffer == nullptr || capacity < 1) return;
    auto* state = new TextBoxState{};
    state->line_table = static_cast<char**>(std::calloc(kFirstLineCapacity, sizeof(char*)));
    if (state->line_table == nullptr) {
        delete state;
        return;
    }
    state->line_capacity = kFirstLineCapacity;
    state->capacity = capacity;
    // A text longer than the capacity is not cut (it is the caller's), but
    // nothing can be typed into it.
    state->length = static_cast<int>(std::strlen(buffer));
    state->text = buffer;
    state->cursor = state->selection_start = state->selection_end = buffer;
    AreaItem* item = Append_View_Area_Item(area);
    item->kind = kItemTextBox;
    item->x1 = x1;
    item->y1 = y1;
    item->x2 = x2;
    item->y2 = y2;
    item->text = buffer;
    item->colour = text_colour;
    item->extra = background;
    item->aux = frame;
    item->enabled = enabled;
    item->user_data = state;
    state->item = item;
    Grow_Content(area, x2 + 4, y2 + 4);
}

void Set_Text_Box_Font(int id, int font) {
    Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr || area->last_item == nullptr) return;
    if (TextBoxState* state = Text_Box_State(area->last_item)) state->font = font;
}

TextBoxState* Text_Box_State(const AreaItem* item) {
    if (item == nullptr || item->kind != kItemTextBox) return nullptr;
    return static_cast<TextBoxState*>(item->user_data);
}

void Free_Text_Box_State(AreaItem* item) {
    TextBoxState* state = Text_Box_State(item);
    if (state == nullptr) return;
    if (edited == state) edited = nullptr;
    std::free(state->line_table);
    delete state;
    item->user_data = nullptr;
}

void Render_Text_Box(AreaItem* item, int x1, int y1, int x2, int y2) {
    TextBoxState* s = Text_Box_State(item);
    if (s == nullptr || item->text == nullptr) return;
    if (s != edited) {
        // Outside editing the box shows the item's own text and colours.
        s->text = item->text;
        s->length = static_cast<int>(std::strlen(item->text));
        s->cursor = s->selection_start = s->selection_end = item->text;
        s->background = item->extra;
        s->text_colour = item->colour;
    }
    s->box_x1 = x1;
    s->box_y1 = y1;
    s->box_x2 = x2;
    s->box_y2 = y2;
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    const int vx1 = x1 + 1 > cx1 ? x1 + 1 : cx1, vy1 = y1 + 1 > cy1 ? y1 + 1 : cy1;
    const int vx2 = x2 - 1 < cx2 ? x2 - 1 : cx2, vy2 = y2 - 1 < cy2 ? y2 - 1 : cy2;
    int saved_colour = 0;
    pxQFgc(&saved_colour);
    if (vx1 <= vx2 && vy1 <= vy2) {
        pxView(vx1, vy1, vx2, vy2);
        pxFgc(item->extra);
        pxRect(vx1, vy1, vx2, vy2);
    }
    s->visible_lines = (y2 - y1 - 22) / kTextBoxLineHeight;
    Pop_RFont(s->font);
    Wrap(s);
    const char* sel_from = s->selection_start < s->selection_end ? s->selection_start : s->selection_end;
    const char* sel_to = s->selection_start < s->selection_end ? s->selection_end : s->selection_start;
    if (vx1 <= vx2 && vy1 <= vy2) {
        for (int line = s->first_line; line <= s->first_line + s->visible_lines && line + 1 < s->line_count; ++line) {
            const char* start = s->line_table[line];
            const char* end = s->line_table[line + 1];
            const int base = Base_Of(s, line);
            const int x = x1 + kTextLeft;
            if (sel_from < sel_to && sel_from < end && sel_to > start) {
                const char* a = sel_from > start ? sel_from : start;
                const char* b = sel_to < end ? sel_to : end;
                pxFgc(Box_Colours().selection);
                pxRect(x + Width(start, static_cast<int>(a - start)) + 1, base - 10,
                       x + Width(start, static_cast<int>(b - start)) + 1, base + 2);
            }
            int n = static_cast<int>(end - start);
            if (n > 0 && start[n - 1] == '\n') --n;
            pxFgc(item->colour);
            if (n > 0) pxText(x, base, start, n);
        }
    }
    s->cursor_x = 0;
    Push_RFont();
    pxFgc(saved_colour);
    pxView(cx1, cy1, cx2, cy2);
}

void Edit_Text_Box(Scrollable_View_Area* area, AreaItem* item, int x1, int y1, int x2, int y2) {
    TextBoxState* s = Text_Box_State(item);
    if (area == nullptr || s == nullptr || item->text == nullptr) return;
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int vx1 = area->x1 + dx, vy1 = area->y1 + dy, vx2 = area->x2 + dx, vy2 = area->y2 + dy;
    pxView(x1 > vx1 ? x1 : vx1, y1 > vy1 ? y1 : vy1, x2 < vx2 ? x2 : vx2, y2 < vy2 ? y2 : vy2);
    s->box_x1 = x1;
    s->box_y1 = y1;
    s->box_x2 = x2;
    s->box_y2 = y2;
    s->background = item->extra;
    s->text_colour = item->colour;
    s->text = item->text;
    s->length = static_cast<int>(std::strlen(item->text));
    s->item = item;
    s->cursor = s->selection_start = s->selection_end = s->text;
    s->cursor_x = 0;
    edited = s;
    Pop_RFont(s->font);

    Render(s);
    Cursor_To_Mouse(s, M_XPOS, M_YPOS);
    Clear_Selection(s);
    Draw_Cursor(s);
    Draw_Gauges(s);
    // No pump here: the window layer's pump would also take the mouse events
    // queued behind the opening click (a quick click elsewhere would be lost).
    KSVMessage message;
    InitKSVMessage(&message);
    // The click that opened the box is still held: it anchors a drag.
    if (M_LEFT) Press(s);
    for (;;) {
        const int got = GetKSVMessage(kEditMask, &message);
        if (Input_Ended(got)) break;
        if (got == kMsgFocus) break;
        if (M_SCROLL) {
            Wheel(s);
        } else if (M_LEFT && !Inside_Box(s, M_XPOS, M_YPOS)) {
            break;
        } else if (M_LEFT) {
            Press(s);
        } else if (M_RIGHT && got == kMsgRightButton) {
            Wait_Buttons_Released();
            Cover_Cursor(s);
            int bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
            pxQVwp(&bx1, &by1, &bx2, &by2);
            pxView(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
            const int c = Special_Menu_Chosen() ? Special_Character_Chosen() : -1;
            pxView(bx1, by1, bx2, by2);
            if (c >= 0) Key(s, c);
            Render(s);
            Keep_Cursor_In_View(s);
            Draw_Cursor(s);
        } else if (got == kMsgKey) {
            Key(s, getkey());
            Render(s);
            Keep_Cursor_In_View(s);
            Draw_Cursor(s);
        }
        Draw_Gauges(s);
    }

    Leave(s);
    edited = nullptr;
    Push_RFont();
    pxView(cx1, cy1, cx2, cy2);
}

int Text_Extent_Width(const char* text, int n) { return text ? pxQTxX(text, n) : 0; }

int Text_Box_Text_Width(const char* text, int n) {
    if (edited && (edited->font & ~kFontStyleBits) == 0) return n > 0 ? n * 8 - 3 : 0;
    return Text_Extent_Width(text, n);
}

void Reset_Text_Boxes() {
    colours = Colours{};
    edited = nullptr;
}
