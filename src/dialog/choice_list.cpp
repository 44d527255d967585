// Drop-down choice lists (see choice_list.h).
//
// Both lists share one loop over the window library's messages; they differ
// in their rows (text rows 13 pixels high, or image rows of the image height
// plus 4), in their placement and in how a row is drawn. The loop's state is
// the view (rows shown, first shown entry, highlighted entry, scroll-bar
// thumb) and whether the highlight is lit (the mouse over the list).
//
// Saved while a list is open and given back when it closes: the screen under
// the list and under the open mark, the clip rectangle, the buffering, the
// mouse position and its confinement.

#include "dialog/choice_list.h"

#include <algorithm>

#include <cstdlib>

#include "dialog/view_area.h"
#include "dialog/view_area_paint.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/environment.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/line_edit.h"
#include "platform/window/screen.h"

namespace {
// Run_Choice_List and Run_Image_List each fill a ListRun, compute its view with their placement
// function and hand it to Open, which saves the screen and mouse, runs Loop and restores them.
// Loop turns keys, wheel steps and mouse messages into changes of the current entry and the first
// shown one, then calls Draw, which recomputes the thumb before painting. Scroll_Bar_Press tests
// clicks against that thumb, so a draw has to come before it. The item's variable is written only
// in Loop; both lists share one cached set of colours.
constexpr int kListMask = kMsgKey | kMsgWheel | kMsgLeftButton | kMsgMouseMove;  // 0x14022
constexpr int kBarWidth = 15;
// The arrow boxes end 15 pixels from the list's top and bottom, so the track between them starts
// at 16.
constexpr int kTrackMargin = 16;
constexpr int kStepMs = 100;
constexpr int kMarkMode = 2;

// One word per pixel row: the 11 words match the 11 rows (ys - 9 to ys + 1) Run_Choice_List passes
// to Open. The image mark has 12 words for its 12 rows.
const unsigned short kChoiceOpenMark[11] = {0x0000, 0x1f00, 0x3f80, 0x7fc0, 0x7fc0, 0x7fc0,
                                            0x7fc0, 0x7fc0, 0x3f80, 0x1f00, 0x0000};
const unsigned short kImageOpenMark[12] = {0x0000, 0x1f00, 0x3f80, 0x7fc0, 0x7fc0, 0x7fc0,
                                           0x7fc0, 0x7fc0, 0x3f80, 0x1f00, 0x0000, 0x0000};
const unsigned short kScrollUpMark[13] = {0xfff8, 0x8008, 0x8008, 0x8008, 0x8208, 0x8708, 0x8f88,
                                          0x9fc8, 0xbfe8, 0x8008, 0x8008, 0x8008, 0xfff8};

struct Colours {
    bool known = false;
    int black = 0;
    int highlight = 0;
    int background = 0;
    int track = 0;
    int white = 0;
};
Colours colours;

// The indices are looked up on first use and kept until Reset_Choice_Lists clears known; a changed
// palette is not noticed before that.
const Colours& List_Colours() {
    if (!colours.known) {
        colours.black = Nearest_Color_Index(0, 0, 0);
        colours.highlight = Nearest_Color_Index(0, 80, 150);
        colours.background = Nearest_RGB_Color(235, 255, 255);
        colours.track = Nearest_RGB_Color(201, 237, 237);
        colours.white = Nearest_RGB_Color(255, 255, 255);
        colours.known = true;
    }
    return colours;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

int Track_Length(const ChoiceListView& v) { return v.bottom - v.top - 2 * kTrackMargin; }

// Thumb size and place in pixels, both 0 when every entry fits. With 10 of 40 rows in a track of
// 104 the thumb is 10 * 104 / 40 = 26 high; first = 15 puts it at 15 * 78 / 30 = 39, and the last
// position, 30, at 78, so it ends flush with the track.
void Update_Thumb(ChoiceListView* v) {
    v->thumb_height = 0;
    v->thumb_offset = 0;
    if (v->rows >= v->count) return;
    const int track = Track_Length(*v);
    v->thumb_height = v->rows * track / v->count;
    // A long list would otherwise shrink the thumb to nothing and leave no place to grab it.
    if (v->thumb_height < 6) v->thumb_height = 6;
    // The early return above guarantees count > rows, so the divisor is at least 1.
    const double offset = static_cast<double>(v->first) * (track - v->thumb_height) / (v->count - v->rows);
    v->thumb_offset = static_cast<int>(offset + 0.5);
}

// Rows, top and height once the rows are known; first and thumb from the index.
void Finish_View(ChoiceListView* v, int rows, int top, int height, int index) {
    v->rows = Clamp(rows, 1, v->count > 0 ? v->count : 1);
    v->top = top;
    v->bottom = top + height;
    v->highlighted = index;
    // Centres the index where possible: with 10 of 40 rows, index 20 gives first = 15, index 2
    // gives 0 and index 39 is held at 30, so no empty rows appear at the end.
    v->first = v->rows < v->count ? Clamp(index - v->rows / 2, 0, v->count - v->rows) : 0;
    Update_Thumb(v);
}

void Dotted_Frame(int x1, int y1, int x2, int y2) {
    const int lines[4][4] = {{x1, y1, x2, y1}, {x1, y2, x2, y2}, {x1, y1, x1, y2}, {x2, y1, x2, y2}};
    for (const auto& l : lines) {
        // The style is set for each line and put back to 0 after it, so the lines drawn later for
        // the thumb and the highlight do not come out dotted.
        pxSULn(0xaaaaaaaau);
        pxLine(l[0], l[1], l[2], l[3]);
        pxSLn(0);
    }
}

void Draw_Scroll_Bar(const ChoiceListView& v) {
    if (v.rows >= v.count) return;
    const Colours& c = List_Colours();
    pxFgc(c.background);
    pxRect(v.right - kBarWidth, v.top + 1, v.right - 1, v.bottom - 1);
    pxFgc(c.black);
    pxMask(v.right - 15, v.top + 3, v.right - 3, v.top + 15, kScrollUpMark, kMarkMode);
    pxMask(v.right - 15, v.bottom - 15, v.right - 3, v.bottom - 3, kDropDownMark, kMarkMode);
    pxFgc(c.track);
    pxRect(v.right - 13, v.top + kTrackMargin, v.right - 5, v.bottom - kTrackMargin);
    // Scroll_Bar_Press computes the thumb's edges with the same formula; change both together, or
    // clicks miss the thumb that is drawn.
    const int t1 = v.top + kTrackMargin + v.thumb_offset, t2 = t1 + v.thumb_height;
    pxFgc(c.background);
    pxRect(v.right - 15, t1, v.right - 3, t2);
    pxFgc(c.black);
    pxLine(v.right - 15, t1, v.right - 3, t1);
    pxLine(v.right - 3, t1, v.right - 3, t2);
    pxLine(v.right - 3, t2, v.right - 15, t2);
    pxLine(v.right - 15, t2, v.right - 15, t1);
}

// The first pixel row of shown row k.
int Row_Top(const ChoiceListView& v, int k, bool image) {
    // Entry_At subtracts the same 1 or 2 pixels to turn a mouse position back into a row, so the
    // two must agree.
    return image ? v.top + 1 + k * v.row_height : v.top + 2 + k * v.row_height;
}

// --- the loop ---

struct ListRun {
    ChoiceListView view;
    AreaItem* item = nullptr;
    int xs = 0;
    bool image = false;
    bool lit = true;
    int current = 0;  // the entry the keys and Enter act on
};

void Draw(ListRun* run) {
    // Works on a copy, so an unlit highlight can be shown as -1 while run->current keeps the entry
    // for the next key.
    ChoiceListView shown = run->view;
    shown.highlighted = run->lit ? run->current : -1;
    Update_Thumb(&shown);
    // The thumb goes back into the run's view because Scroll_Bar_Press reads it there.
    run->view.thumb_height = shown.thumb_height;
    run->view.thumb_offset = shown.thumb_offset;
    const int buffering = pxBuff(-1);
    if (run->image) Draw_Image_List(run->item, shown);
    else Draw_Choice_List(run->xs, run->item, shown);
    pxBuff(buffering);
    pxFlsh();
}

// Moves the current entry by n, the shown window following it.
void Move_Current(ListRun* run, int n) {
    ChoiceListView& v = run->view;
    run->current = Clamp(run->current + n, 0, v.count - 1);
    // The window moves only as far as needed: with first = 5 and 10 rows, stepping to entry 15
    // gives first = 6.
    if (run->current < v.first) v.first = run->current;
    if (run->current >= v.first + v.rows) v.first = run->current - v.rows + 1;
    run->lit = true;
}

// Scrolls the shown window by n rows, the current entry moving with it.
void Scroll_By(ListRun* run, int n) {
    ChoiceListView& v = run->view;
    // The current entry moves by what the window really moved, not by n. With 10 of 40 rows and
    // first = 29, n = 3 gives first = 30 and moves the entry by one; when all rows fit, neither
    // moves.
    const int first = Clamp(v.first + n, 0, v.count > v.rows ? v.count - v.rows : 0);
    run->current = Clamp(run->current + (first - v.first), 0, v.count - 1);
    v.first = first;
}

bool Inside_List(const ChoiceListView& v, int x, int y) {
    return x >= v.left && x <= v.right && y >= v.top && y <= v.bottom;
}

bool Has_Bar(const ChoiceListView& v) { return v.rows < v.count; }

bool On_Bar(const ChoiceListView& v, int x, int y) {
    return Has_Bar(v) && Inside_List(v, x, y) && x >= v.right - kBarWidth;
}

int Entry_At(const ListRun& run, int y) {
    const int offset = run.image ? 1 : 2;
    // For a text list with top 100 and first 5, y = 128 gives (128 - 100 - 2) / 13 = 2, so entry
    // 7. On the top border the negative difference truncates to row 0.
    const int row = (y - run.view.top - offset) / run.view.row_height;
    return Clamp(row + run.view.first, 0, run.view.count - 1);
}

// Without a window, a result of 0 means the queued input is used up; with a window it does not end
// the loop. Each wait for the button's release needs this test, or it would spin forever headless.
bool Input_Ended(int got) { return got == 0 && !Screen_Has_Window(); }

// The left button on the scroll bar, held until released.
void Scroll_Bar_Press(ListRun* run, KSVMessage* message) {
    ChoiceListView& v = run->view;
    // The position at the press decides once between arrow, track and thumb; moving the mouse
    // later does not change the kind of action.
    const int y = M_YPOS;
    const int t1 = v.top + kTrackMargin + v.thumb_offset, t2 = t1 + v.thumb_height;
    if (y <= v.top + 15 || y >= v.bottom - 15) {
        const int step = y <= v.top + 15 ? -1 : 1;
        // The first step comes at once, then one row per 100 ms while the button stays down.
        // Messages are fetched in each turn so that the release is seen.
        while (M_LEFT) {
            Scroll_By(run, step);
            Draw(run);
            KSVSleep(kStepMs);
            if (Input_Ended(GetKSVMessage(kMsgPump | kMsgLeftButton | kMsgMouseMove, message))) break;
        }
        return;
    }
    if (y < t1 || y > t2) {
        // A click beside the thumb jumps to the very start or end: count is more than the window
        // can move, and Scroll_By limits it.
        Scroll_By(run, y < t1 ? -v.count : v.count);
        Draw(run);
        // Waits for the release here; otherwise Loop could meet the button still down off the bar
        // and take it for a click that closes the list.
        while (M_LEFT) {
            if (Input_Ended(Get_Mouse_Event())) break;
        }
        return;
    }
    // On the thumb: the window follows the mouse.
    const int grab = y - t1;
    const int free_track = Track_Length(v) - v.thumb_height;
    while (M_LEFT) {
        // A thumb that fills the track leaves no free pixels to divide by, so it cannot be
        // dragged.
        if (free_track > 0) {
            // Subtracting grab keeps the held point of the thumb under the mouse. With 78 free
            // pixels and the thumb's top 39 into the track, f = 0.5, and 10 of 40 rows give first
            // = 15. The clamp below handles a mouse beyond the track.
            const double f = static_cast<double>(M_YPOS - grab - v.top - kTrackMargin) / free_track;
            const int first = Clamp(static_cast<int>(f * (v.count - v.rows) + 0.5), 0, v.count - v.rows);
            Scroll_By(run, first - v.first);
            Draw(run);
        }
        if (Input_Ended(Get_Mouse_Event())) break;
    }
}

// Returns 1 for Enter, 0 otherwise; stores the chosen entry.
int Loop(ListRun* run) {
    KSVMessage message;
    InitKSVMessage(&message);
    Draw(run);
    for (;;) {
        const int got = GetKSVMessage(kListMask, &message);
        if (Input_Ended(got)) return 0;
        ChoiceListView& v = run->view;
        if (got == kMsgKey) {
            const int key = getkey();
            if (key == KEY_UP || key == KEY_DOWN) {
                Move_Current(run, key == KEY_UP ? -1 : 1);
                Draw(run);
                continue;
            }
            if (key == KEY_ENTER) {
                // Enter takes the current entry even when the highlight is out because the mouse
                // has left the list.
                if (run->item->variable) *run->item->variable = run->current;
                return 1;
            }
            if (key == KEY_TAB || key == KEY_BACKTAB) {
                // Tab passes the choice by, as it passes a number field:
                // the entry stays, the walk goes on (Shift+Tab: back).
                LAST_SHEET_EDIT_KEY = key;
                return 1;
            }
            return 0;
        }
        if (M_SCROLL) {
            // A wheel step down (positive in the window layer) shows later entries.
            Scroll_By(run, M_SCROLL > 0 ? 1 : -1);
            // The wheel is recognised by this value, not by the message kind, so a value left
            // standing would scroll again on the next message.
            M_SCROLL = 0;
            run->lit = true;
            Draw(run);
            continue;
        }
        const int x = M_XPOS, y = M_YPOS;
        if (M_LEFT && On_Bar(v, x, y)) {
            Scroll_Bar_Press(run, &message);
            continue;
        }
        if (M_LEFT) {
            // x and y were copied at the press, so the entry pressed on counts, wherever the
            // button is released. A press outside the list also waits here, then closes it without
            // storing.
            while (M_LEFT) {
                if (Input_Ended(Get_Mouse_Event())) break;
            }
            if (Inside_List(v, x, y) && run->item->variable) *run->item->variable = Entry_At(*run, y);
            return 0;
        }
        if (!Inside_List(v, x, y)) {
            if (run->lit) {
                // Only the highlight goes out; the current entry stays, so the arrow keys go on
                // from it.
                run->lit = false;
                Draw(run);
            }
        } else if (!On_Bar(v, x, y)) {
            const int entry = Entry_At(*run, y);
            if (entry != run->current || !run->lit) {
                run->current = entry;
                run->lit = true;
                Draw(run);
            }
        }
    }
}

// Opens the list over the screen, runs it and gives everything back.
int Open(ListRun* run, int mark_x1, int mark_y1, int mark_x2, int mark_y2, const unsigned short* mark) {
    ChoiceListView& v = run->view;
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    int saved_colour = 0;
    pxQFgc(&saved_colour);
    // Both rectangles are saved before anything is drawn, so neither copy contains the mark or the
    // list.
    SavedScreen* under_mark = Save_Screen_Rectangle(mark_x1, mark_y1, mark_x2, mark_y2);
    SavedScreen* under_list = Save_Screen_Rectangle(v.left, v.top, v.right, v.bottom);
    // The list may reach beyond the caller's clip rectangle, so drawing is opened to the whole
    // screen until the list closes.
    pxView(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
    pxFgc(Nearest_Color_Index(255, 0, 0));
    pxMask(mark_x1, mark_y1, mark_x2, mark_y2, mark, kMarkMode);
    Save_Mouse_Position();
    // Despite the names, the Pop call takes the rectangle and starts the confinement, and the Push
    // call at the end lifts it.
    Pop_Mouse_Move_Restriction(v.left, v.top, v.right, v.bottom);
    const int width = v.right - v.left;
    const int row_top = Row_Top(v, run->current - v.first, run->image);
    // A helper's window over the sheet (the 3D viewer) moves off the field
    // and the list it opens, which have the keyboard and the pointer.
    Keep_Sheet_Rectangle_Clear(std::min(run->xs, v.left), std::min(v.top, mark_y1), std::max(v.right, mark_x2),
                               std::max(v.bottom, mark_y2));
    // Puts the pointer in the middle of the current entry's row, so that the first mouse message
    // finds that same entry and the highlight does not jump.
    msStCu(v.left + width / 2, run->image ? row_top + v.row_height / 2 : v.top + 6 + (run->current - v.first) * 13);
    const int result = Loop(run);
    Restore_Screen_Rectangle(under_list);
    Restore_Screen_Rectangle(under_mark);
    pxFlsh();
    pxView(cx1, cy1, cx2, cy2);
    pxFgc(saved_colour);
    // The confinement is lifted before the old position is restored, since that position may lie
    // outside the list.
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    return result;
}

// A missing variable starts at entry 0. An index out of range is limited for display only; the
// variable itself stays until the user chooses. Callers have checked that extra is at least 1.
int Start_Index(const AreaItem* item) {
    const int index = item->variable ? *item->variable : 0;
    return Clamp(index, 0, item->extra - 1);
}
}  // namespace

ChoiceListView Place_Choice_List(int xs, int ys, int count, int pixel_width, int index) {
    ChoiceListView v;
    v.count = count;
    v.row_height = kChoiceRowHeight;
    // An odd pixel width gets one more pixel, so the list's width is even: 101 gives 134.
    const int width = pixel_width + 32 + (pixel_width & 1);
    v.left = xs - 7;
    v.right = v.left + width;
    const int below = NPIXEL_Y() - ys;
    int rows = count;
    int height = kChoiceRowHeight * rows + 6;
    int top = ys + 5;
    // On a screen 768 high, 10 entries are 136 high. At ys = 300 they fit below with top 305; at
    // ys = 700 only 68 pixels remain, so the list goes above with top 700 - 136 - 13 = 551.
    if (height < below - 30) {
        top = ys + 5;
    } else if (height < ys - 30) {
        top = ys - height - 13;
    } else if (below < ys) {
        // Neither side holds all entries, so the rows are cut to the roomier one. With 60 entries,
        // ys = 500 and 768 screen rows, (500 - 48) / 13 = 34 rows fit above.
        rows = Clamp((ys - 48) / kChoiceRowHeight, 1, count);
        height = kChoiceRowHeight * rows + 6;
        top = ys - height - 13;
    } else {
        rows = Clamp((below - 48) / kChoiceRowHeight, 1, count);
        height = kChoiceRowHeight * rows + 6;
        top = ys + 5;
    }
    Finish_View(&v, rows, top, height, Clamp(index, 0, count - 1));
    return v;
}

ChoiceListView Place_Image_List(int area_top, int area_bottom, int xs, int ys, const AreaItem* item, int index) {
    ChoiceListView v;
    const int n = item->extra;
    const int ih = item->y2, iw = item->x2;
    const int rh = ih + 4;
    const int wb = iw + 20 + (iw & 1);
    // The box height is rounded to an even number: image heights 30 and 31 both give 36.
    const int hb = ih + ((ih & 1) ? 5 : 6);
    v.count = n;
    v.row_height = rh;
    v.left = xs;
    v.right = xs + wb;
    const int room_below = area_bottom - ys - hb;
    const int room_above = ys - area_top;
    int rows = n;
    int height = rows * rh + 6;
    bool above = false;
    if (height < room_below - 7) {
        above = false;
    } else if (height < room_above - 15) {
        above = true;
    } else if (room_below < room_above - 8) {
        rows = (room_above - 33) / rh;
        above = true;
    } else {
        rows = (room_below - 25) / rh;
    }
    const int to_screen_bottom = (NPIXEL_Y() - ys - rh - 10) / rh;
    // When less than a third of the entries would show and the screen below has room for more
    // rows, the list may run past the area's bottom, up to half the entries. With 30 entries, 6
    // rows and room for 12 it shows 12; with room for 20 it shows 15.
    if (3 * rows < n && to_screen_bottom > rows) {
        rows = to_screen_bottom < n / 2 ? to_screen_bottom : n / 2;
        above = false;
    }
    // The divisions above can give 0 or less in a small area; at least one row is kept.
    rows = Clamp(rows, 1, n > 0 ? n : 1);
    height = rows * rh + 6;
    Finish_View(&v, rows, above ? ys - height : ys + hb, height, Clamp(index, 0, n - 1));
    return v;
}

int Run_Choice_List(int xs, int ys, AreaItem* item) {
    if (item == nullptr || item->choices == nullptr || item->extra < 1) return 0;
    ListRun run;
    run.item = item;
    run.xs = xs;
    run.current = Start_Index(item);
    run.view = Place_Choice_List(xs, ys, item->extra, item->aux, run.current);
    const int right = run.view.right;
    return Open(&run, right - 14, ys - 9, right - 4, ys + 1, kChoiceOpenMark);
}

int Run_Image_List(int area_top, int area_bottom, int xs, int ys, AreaItem* item) {
    if (item == nullptr || item->text == nullptr || item->extra < 1 || item->y2 < 1) return 0;
    ListRun run;
    run.item = item;
    run.xs = xs;
    run.image = true;
    run.current = Start_Index(item);
    run.view = Place_Image_List(area_top, area_bottom, xs, ys, item, run.current);
    // Same width formula as in Place_Image_List, so the mark sits at the right end of the box, in
    // line with the list's edge.
    const int wb = item->x2 + 20 + (item->x2 & 1);
    return Open(&run, xs + wb - 15, ys + 3, xs + wb - 3, ys + 14, kImageOpenMark);
}

void Draw_Choice_List(int xs, const AreaItem* item, const ChoiceListView& v) {
    if (item == nullptr || item->choices == nullptr) return;
    const Colours& c = List_Colours();
    pxFgc(c.background);
    pxRect(v.left, v.top, v.right, v.bottom);
    pxFgc(c.black);
    Dotted_Frame(v.left, v.top, v.right, v.bottom);
    Pop_RFont(item->font);
    for (int k = 0; k < v.rows && v.first + k < v.count; ++k) {
        const ChoiceEntry& entry = item->choices[v.first + k];
        const int base = v.top + 13 + k * kChoiceRowHeight;
        const bool lit = v.first + k == v.highlighted;
        if (lit) {
            pxFgc(c.highlight);
            pxRect(v.left + 2, base - 11, v.right - 2, base + 3);
        }
        // An entry without text leaves a blank row, which can still be highlighted and chosen.
        if (entry.text == nullptr) continue;
        pxFgc(lit ? c.background : entry.colour);
        int n = 0;
        while (entry.text[n]) ++n;
        pxText(xs, base, entry.text, n);
    }
    Push_RFont();
    // Drawn last, because the highlight band runs to right - 2 and the bar has to cover its end.
    Draw_Scroll_Bar(v);
}

void Draw_Image_List(const AreaItem* item, const ChoiceListView& v) {
    if (item == nullptr || item->text == nullptr) return;
    const Colours& c = List_Colours();
    const int iw = item->x2, ih = item->y2;
    pxFgc(c.background);
    pxRect(v.left, v.top, v.right, v.bottom);
    pxFgc(c.black);
    Dotted_Frame(v.left, v.top, v.right, v.bottom);
    // Unlike the text rows, the highlight frame stops short of the scroll bar, so its right edge
    // stays visible.
    const int row_right = Has_Bar(v) ? v.right - kBarWidth - 1 : v.right - 2;
    for (int k = 0; k < v.rows && v.first + k < v.count; ++k) {
        const int i = v.first + k;
        const int top = Row_Top(v, k, true);
        if (i == v.highlighted) {
            pxFgc(c.white);
            pxRect(v.left + 2, top, row_right, top + v.row_height - 1);
            pxFgc(c.highlight);
            for (int d = 0; d < 2; ++d) {
                const int x1 = v.left + 2 + d, y1 = top + d, x2 = row_right - d, y2 = top + v.row_height - 1 - d;
                pxLine(x1, y1, x2, y1);
                pxLine(x2, y1, x2, y2);
                pxLine(x2, y2, x1, y2);
                pxLine(x1, y2, x1, y1);
            }
        }
        // The images are stacked in one bitmap, entry i starting at row i * ih: with 30 pixel
        // images, entry 3 takes rows 90 to 120.
        pxDrawPartialTransparentDIB(item->text, 0, i * ih, iw, i * ih + ih, v.left + 3, top + 3, v.left + 2 + iw,
                                    top + 2 + ih, 0xc9, -1, 255, 255, 255);
    }
    Draw_Scroll_Bar(v);
}

void Reset_Choice_Lists() { colours = Colours{}; }
