// Line editors (rules in line_edit.h): a small state machine over the input
// queue. State: the text, the cursor (0 .. length), whether the text is still
// selected (the first printable key replaces it), and the first shown
// character for a text longer than the box.
//
// Invariants: the text never exceeds its capacity; the cursor stays inside
// the text; the first shown character keeps the cursor inside the box.

#include "platform/window/line_edit.h"

#include "platform/window/drawing.h"
#include "platform/window/environment.h"
#include "platform/window/input.h"
#include "platform/window/screen.h"
#include "platform/window/screen_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int LAST_SHEET_EDIT_KEY = 0;

namespace {

int scroll_capacity = -1;  // Set_Short_Edit_Text_Scrollmode for the next text edit
// The rows of a full-screen sheet's tab row and button bar.
constexpr int kSheetHeaderRows = 56;

enum class End { Take, TakeAndMove, Restore };

struct Editor {
    std::string text;
    std::size_t capacity = 0;
    int visible = 8;
    std::size_t cursor = 0;
    std::size_t first = 0;
    bool selected = true;
    int x = 0, y = 0;

    int Cell() const { return RFONT_WIDTH + RFONT_SPACE; }
    int Right() const { return x + visible * Cell() + 6; }
    int Bottom() const { return y + RFONT_HEIGHT + 4; }

    void Draw() {
        if (cursor < first) first = cursor;
        if (cursor > first + static_cast<std::size_t>(visible)) first = cursor - static_cast<std::size_t>(visible);
        int cx1, cy1, cx2, cy2, colour;
        pxQVwp(&cx1, &cy1, &cx2, &cy2);
        pxQFgc(&colour);
        pxView(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
        pxFgc(selected ? Nearest_RGB_Color(200, 220, 255) : WHITE_CI);
        pxRect(x, y, Right(), Bottom());
        pxFgc(BLACK_CI);
        pxLine(x, y, Right(), y);
        pxLine(Right(), y, Right(), Bottom());
        pxLine(Right(), Bottom(), x, Bottom());
        pxLine(x, Bottom(), x, y);
        const std::string shown = text.substr(first, static_cast<std::size_t>(visible));
        pxText(x + 3, y + RFONT_HEIGHT - 2, shown.c_str(), static_cast<int>(shown.size()));
        const int at = x + 3 + static_cast<int>(cursor - first) * Cell();
        pxLine(at - 1, y + 2, at - 1, Bottom() - 2);
        pxView(cx1, cy1, cx2, cy2);
        pxFgc(colour);
        pxFlsh();
    }

    void Insert(char c) {
        if (selected) {
            text.clear();
            cursor = first = 0;
            selected = false;
        }
        if (text.size() >= capacity) return;
        text.insert(cursor++, 1, c);
    }

    // One key; true when it ends the edit (with how).
    bool Key(int key, End* end) {
        switch (key) {
        case KEY_ENTER:
        case KEY_UP:
        case KEY_DOWN: *end = End::Take; LAST_SHEET_EDIT_KEY = key; return true;
        case KEY_TAB:
        case KEY_BACKTAB: *end = End::TakeAndMove; LAST_SHEET_EDIT_KEY = key; return true;
        case KEY_ESC: *end = End::Restore; LAST_SHEET_EDIT_KEY = key; return true;
        case KEY_BACKSPACE:
            if (selected) {
                text.clear();
                cursor = 0;
            } else if (cursor > 0) {
                text.erase(--cursor, 1);
            }
            break;
        case KEY_DELETE:
            if (selected) {
                text.clear();
                cursor = 0;
            } else if (cursor < text.size()) {
                text.erase(cursor, 1);
            }
            break;
        case KEY_LEFT:
            if (cursor > 0) --cursor;
            break;
        case KEY_RIGHT:
            if (cursor < text.size()) ++cursor;
            break;
        case KEY_HOME: cursor = 0; break;
        case KEY_END: cursor = text.size(); break;
        default:
            if (key >= 32 && key < 256 && key != 127) {
                Insert(static_cast<char>(key));
                return false;
            }
            return false;
        }
        selected = false;
        return false;
    }

    void Keep_Clear() const { Keep_Sheet_Rectangle_Clear(x, y, Right(), Bottom()); }

    // Runs the edit until it ends.
    End Run() {
        SavedScreen* under = Save_Screen_Rectangle(x, y, Right(), Bottom());
        Draw();
        Keep_Clear();
        End end = End::Take;
        for (;;) {
            const ScreenEvent* next = Peek_Screen_Event();
            if (next == nullptr) {
                if (!Screen_Has_Window()) break;
                Wait_For_Input(100);
                continue;
            }
            if (next->kind == ScreenEvent::ButtonPress &&
                (next->x < x || next->x > Right() || next->y < y || next->y > Bottom()))
                break;  // the press stays queued for what it hit
            if (next->kind == ScreenEvent::Close) break;  // the sheet's edit answers it
            ScreenEvent e;
            Take_Screen_Event(&e);
            if (e.kind != ScreenEvent::Key) continue;
            if (Key(e.key, &end)) break;
            Draw();
        }
        int cx1, cy1, cx2, cy2;
        pxQVwp(&cx1, &cy1, &cx2, &cy2);
        pxView(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
        Restore_Screen_Rectangle(under);
        pxView(cx1, cy1, cx2, cy2);
        pxFlsh();
        return end;
    }
};

std::string Trim(const char* s) {
    while (*s == ' ') ++s;
    std::string t = s;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

}  // namespace

namespace {
std::string refused_number;  // the text of the last number edit that read as no number
bool number_refused = false;
}  // namespace

int Short_Edit_Float(int x, int y, const char* format, double* value) {
    number_refused = false;
    if (value == nullptr) return 0;
    char shown[128];
    std::snprintf(shown, sizeof shown, format && *format ? format : "%g", *value);
    Editor ed;
    ed.text = Trim(shown);
    ed.capacity = 40;
    ed.visible = std::max(8, static_cast<int>(std::strlen(shown)));
    ed.cursor = ed.text.size();
    ed.x = x;
    ed.y = y;
    const End end = ed.Run();
    if (end == End::Restore) return 0;
    std::string t = Trim(ed.text.c_str());
    // A field passed through with Tab keeps its exact value: the shown text
    // is rounded to the field's format.
    if (t == Trim(shown)) return end == End::TakeAndMove ? 1 : 0;
    std::replace(t.begin(), t.end(), ',', '.');
    char* stop = nullptr;
    const double v = std::strtod(t.c_str(), &stop);
    if (!t.empty() && stop && *stop == '\0' && std::isfinite(v)) {
        *value = v;
    } else if (t != Trim(shown)) {
        refused_number = t;
        number_refused = true;
    }
    return end == End::TakeAndMove ? 1 : 0;
}

const char* Short_Edit_Float_Refused() { return number_refused ? refused_number.c_str() : nullptr; }

int Short_Edit_Text(int x, int y, char* buffer, int visible_chars, int) {
    const int capacity = scroll_capacity;
    scroll_capacity = -1;
    if (buffer == nullptr) return 0;
    Editor ed;
    ed.text = buffer;
    ed.capacity = capacity >= 0 ? static_cast<std::size_t>(capacity) : ed.text.size();
    if (ed.text.size() > ed.capacity) ed.text.resize(ed.capacity);
    ed.visible = std::max(1, visible_chars);
    ed.cursor = ed.text.size();
    ed.x = x;
    ed.y = y;
    const End end = ed.Run();
    if (end == End::Restore) return 0;
    std::memcpy(buffer, ed.text.c_str(), ed.text.size() + 1);
    return end == End::TakeAndMove ? 1 : 0;
}

void Set_Short_Edit_Text_Scrollmode(int capacity) { scroll_capacity = capacity < 0 ? -1 : capacity; }

void Keep_Sheet_Rectangle_Clear(int x1, int y1, int x2, int y2) {
    int rx1 = 0, ry1 = 0, rx2 = 0, ry2 = 0, top_x = 0, top_y = 0;
    if (!Window_Root_Point(x1, y1, &rx1, &ry1) || !Window_Root_Point(x2, y2, &rx2, &ry2) ||
        !Window_Root_Point(0, kSheetHeaderRows, &top_x, &top_y)) {
        return;
    }
    KSVProcessWindowsClearField(rx1, ry1, rx2, ry2, top_y);
}
