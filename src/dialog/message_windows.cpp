// The window half of the messages (rules in message_windows.h): the hint
// window, the wait box and the progress window, drawn through the window
// layer's sheets and primitives.
//
// Invariants: at most one hint window, one wait box and one progress window
// exist at a time; the wait box owns the busy animation's timer and the
// screen under the animation from Show_Wait_Box to Close_Wait_Box; the
// progress window's counts stay within 0 .. maximum of active bars. All of it
// runs on the program's one thread: the busy animation is a timer that the
// window's loop runs, never a thread of its own.

#include "dialog/message_windows.h"

#include "base/markup_bytes.h"
#include "base/messages.h"
#include "listout/note_boxes.h"
#include "platform/os/os.h"
#include "platform/window/drawing.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kSheetFont = 4096;
constexpr int kBoldBit = 0x10000;
constexpr int kCheckCode = 50;
constexpr int kOkCode = 8;
constexpr int kMaxContentWidth = 800;
constexpr const char* kSuppressText = "Diesen Hinweis nicht nochmal anzeigen";

// --- the hint window ----------------------------------------------------------

int hint_colour = -1;
int shown_category = 0;
int check_value = 0;
bool check_wanted = false;
std::string check_text;  // empty: the default text in grey
int content_width = 40;

struct HintLook {
    int font;
    int advance;
    const char* text;
};

// Reads the leading codes of a stored line into its look (the text without
// the codes and its newline is copied into buffer).
HintLook Look_Of(const char* line, char* buffer, std::size_t size) {
    HintLook look{kSheetFont, 16, buffer};
    const char* p = line;
    while (p[0] == '^' && p[1] != '\0') {
        if (p[1] == 'b') look.font |= kBoldBit;
        else if (p[1] == 'p') look.font ^= 4096;
        else if (p[1] == '2') look.advance = 8;
        p += 2;
    }
    std::snprintf(buffer, size, "%s", p);
    const std::size_t n = std::strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') buffer[n - 1] = '\0';
    return look;
}

int Hint_Background() { return hint_colour >= 0 ? hint_colour : Nearest_RGB_Color(255, 245, 220); }

// The check box's place in content coordinates: centred under the lines.
// The area is at least as wide as the box with its text, so that the box of
// a short hint stays inside the window.
constexpr int kCheckWidth = 245;
int Area_Width() { return check_wanted ? std::max(content_width, kCheckWidth + 20) : content_width; }
void Check_Box_Place(int lines_bottom, int* x, int* y) {
    *y = lines_bottom + 25;
    *x = static_cast<int>(std::lround((Area_Width() - kCheckWidth) / 2.0));
}

int Lines_Bottom(int category) {
    int y = 20;
    char buffer[512];
    for (int i = 0; i < Hint_Count(category); ++i) y += Look_Of(Hint_Line(category, i), buffer, sizeof buffer).advance;
    return y;
}

void Draw_Hint_Area(int, int sx, int sy, int vx1, int vy1, int vx2, int vy2, void*) {
    pxFgc(Hint_Background());
    pxRect(vx1, vy1, vx2, vy2);
    const int ox = vx1 - sx, oy = vy1 - sy;
    int y = 20;
    char buffer[512];
    pxFgc(BLACK_CI);
    for (int i = 0; i < Hint_Count(shown_category); ++i) {
        const HintLook look = Look_Of(Hint_Line(shown_category, i), buffer, sizeof buffer);
        Pop_RFont(look.font);
        pxText(ox + 15, oy + y, look.text, static_cast<int>(std::strlen(look.text)));
        Push_RFont();
        y += look.advance;
    }
    if (!check_wanted) return;
    int bx, by;
    Check_Box_Place(y, &bx, &by);
    bx += ox;
    by += oy;
    pxFgc(WHITE_CI);
    pxRect(bx, by - 10, bx + 11, by + 1);
    pxFgc(BLACK_CI);
    pxLine(bx, by - 10, bx + 11, by - 10);
    pxLine(bx + 11, by - 10, bx + 11, by + 1);
    pxLine(bx + 11, by + 1, bx, by + 1);
    pxLine(bx, by + 1, bx, by - 10);
    if (check_value) {
        static const unsigned short tick[10] = {0x0000, 0x0040, 0x00C0, 0x01C0, 0x8380,
                                                0xC700, 0xEE00, 0x7C00, 0x3800, 0x1000};
        pxMask(bx + 1, by - 9, bx + 16, by, tick, 2);
    }
    const char* label = check_text.empty() ? kSuppressText : check_text.c_str();
    pxFgc(check_text.empty() ? Nearest_RGB_Color(130, 130, 130) : BLACK_CI);
    Pop_RFont(kSheetFont);
    pxText(bx + 20, by, label, static_cast<int>(std::strlen(label)));
    Push_RFont();
}

// Runs the hint window of the category until the user closes it.
void Run_Hint_Window(int category) {
    shown_category = category;
    int wide = 0;
    content_width = Hint_Window_Content_Width(category, &wide);
    const int content_height = 16 * Hint_Count(category) + (check_wanted ? 70 : 50);
    const int w = std::min(Area_Width(), NPIXEL_X() - 60) + 28;
    const int h = std::min(content_height, NPIXEL_Y() - 140) + 42 + 40;
    int x1 = NPIXEL_X() / 2 - w / 2, y1 = NPIXEL_Y() / 2 - h / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    while (M_LEFT && Get_Mouse_Event()) {
    }
    char title[100];
    std::snprintf(title, sizeof title, "%s", Hint_Category_Title(category));
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 10, 1) < 0) return;
    const int ax1 = x1 + 14, ay1 = y1 + 42, ax2 = x2 - 14, ay2 = y2 - 40;
    const int area = Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2, 1, 0, 10, 10, Draw_Hint_Area, nullptr, 1);
    Resize_Origin_of_Scrollable_Area_PS(area, Area_Width(), content_height);
    if (check_wanted) {
        int bx, by;
        Check_Box_Place(Lines_Bottom(category), &bx, &by);
        Add_Escape_Area_to_PS(ax1 + bx, ay1 + by - 10, ax1 + bx + 20 + 6 * 50, ay1 + by + 2, 0, kCheckCode);
    }
    Add_Single_Button_to_PS((x1 + x2) / 2 - 18, y2 - 33, 1, kOkCode, 0, SYMBOLIC_OK_RASTER, 0);
    const int old_break = Set_Windows_Break_Button(kOkCode);
    Activate_Prop_Sheet();
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kCheckCode) {
            check_value = check_value ? 0 : 1;
            Redraw_Scrollable_Area_PS(area);
            pxFlsh();
            continue;
        }
        if (code == kOkCode || code <= 0 || code == 9) break;
    }
    Set_Windows_Break_Button(old_break);
    Undefine_Prop_Sheet();
}

void Message_Of_Lines(int category) {
    Init_Message();
    char buffer[512];
    for (int i = 0; i < Hint_Count(category); ++i) Fill_Message("%s", Look_Of(Hint_Line(category, i), buffer, sizeof buffer).text);
}

// --- the wait box ---------------------------------------------------------------

constexpr unsigned kBusyTimer = 0x4255;
bool wait_shown = false;
int busy_frame = -1;
int busy_x = 0, busy_y = 0;
SavedScreen* busy_under = nullptr;
int previous_timer_switch = 0;

void Busy_Step() {
    if (busy_under == nullptr) return;
    const int old = pxBuff(-1);
    Restore_Screen_Rectangle(busy_under);
    busy_under = Save_Screen_Rectangle(busy_x, busy_y, busy_x + 83, busy_y + 83);
    busy_frame = (busy_frame + 1) % 12;
    pxDrawPartialTransparentDIB("Anima2.bmp", 1 + 85 * busy_frame, 1, 84 + 85 * busy_frame, 84, busy_x, busy_y,
                                busy_x + 83, busy_y + 83, 0, 0, 255, 255, 0);
    pxBuff(old);
    pxFlsh();
}

void Busy_Tick(void*, unsigned, unsigned, unsigned long) { Busy_Step(); }

void Start_Busy(int x, int y) {
    busy_x = x;
    busy_y = y;
    busy_frame = -1;
    busy_under = Save_Screen_Rectangle(x, y, x + 83, y + 83);
    Busy_Step();
    previous_timer_switch = KSVSetTimer(1);
    SetTimer(KSVFrameHandle(), kBusyTimer, 100, Busy_Tick);
}

void Stop_Busy() {
    KillTimer(KSVFrameHandle(), kBusyTimer);
    KSVSetTimer(previous_timer_switch);
    Restore_Screen_Rectangle(busy_under);
    busy_under = nullptr;
    busy_frame = -1;
    pxFlsh();
}

// --- the progress window --------------------------------------------------------

ProgressSet* progress = nullptr;
bool progress_enabled = true;
int progress_area = -1;
int progress_width = 0;  // of the area
int maxima[5] = {};
int counts[5] = {};
std::string texts[5];
bool centre_known = false;
int centre_x = 0, centre_y = 0;
int sheet_x1 = 0, sheet_y1 = 0, sheet_x2 = 0, sheet_y2 = 0;
int drag_dx = 0, drag_dy = 0;

int Lighten(int colour, double fraction) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    auto up = [&](int c) { return std::min(255, static_cast<int>(c + (255 - c) * fraction)); };
    return Nearest_RGB_Color(up(r), up(g), up(b));
}

void Draw_Progress_Area(int, int sx, int sy, int vx1, int vy1, int vx2, int vy2, void*) {
    if (progress == nullptr) return;
    pxFgc(Nearest_RGB_Color(233, 240, 245));
    pxRect(vx1, vy1, vx2, vy2);
    const int ox = vx1 - sx, oy = vy1 - sy, width = progress_width;
    const int bar_colour = Nearest_RGB_Color(0, 88, 176);
    for (int i = 0; i < std::min(progress->bar_count, 5); ++i) {
        const int y = oy + 30 + 47 * i;
        const bool active = maxima[i] >= 1;
        const char* label = progress->bars[i].label;
        Pop_RFont(4096);
        pxFgc(active ? BLACK_CI : Nearest_RGB_Color(120, 120, 120));
        pxText(ox + 20, y, label, static_cast<int>(strnlen(label, sizeof progress->bars[i].label)));
        Push_RFont();
        if (!active) {
            pxFgc(Nearest_RGB_Color(80, 80, 80));
            pxRect(ox + 20, y + 7, ox + width - 40, y + 22);
            pxFgc(Nearest_RGB_Color(225, 225, 225));
            pxRect(ox + 22, y + 9, ox + width - 42, y + 20);
            continue;
        }
        if (!texts[i].empty()) {
            Pop_RFont(4098);
            pxFgc(BLACK_CI);
            const int cx = ox + (width - 60) / 2 + 20;
            pxBTxt(cx, y, cx, y, texts[i].c_str(), static_cast<int>(texts[i].size()), kTextCentreX | kTextBaseBottom);
            Push_RFont();
        }
        char count[64];
        std::snprintf(count, sizeof count, progress->bars[i].maximal == 1 ? "%d von maximal %d" : "%d von %d",
                      counts[i], maxima[i]);
        Pop_RFont(0);
        pxFgc(BLACK_CI);
        pxBTxt(ox + width - 40, y, ox + width - 40, y, count, static_cast<int>(std::strlen(count)),
               kTextRight | kTextBaseBottom);
        Push_RFont();
        pxFgc(BLACK_CI);
        pxRect(ox + 20, y + 7, ox + width - 40, y + 22);
        pxFgc(Nearest_RGB_Color(255, 255, 225));
        pxRect(ox + 21, y + 8, ox + width - 41, y + 21);
        const int L = static_cast<int>(std::lround(static_cast<double>(counts[i]) / maxima[i] * (width - 64))) + 22;
        if (counts[i] <= 0) continue;
        for (int k = 0; k <= 6; ++k) {
            pxFgc(k == 0 ? bar_colour : Lighten(bar_colour, 1.0 - std::pow(0.9, k)));
            pxRect(ox + 22, y + 9 + k, ox + L, y + 20 - k);
        }
    }
}

bool Progress_Shown() { return progress != nullptr && progress_enabled && progress_area > 0; }

void Redraw_Progress() {
    if (!Progress_Shown()) return;
    Redraw_Scrollable_Area_PS(progress_area);
    pxFlsh();
    GetKSVMessage(kMsgPump, nullptr);
}

bool Valid_Bar(int bar) { return bar >= 0 && bar < 5; }

void Format_255(char (&buffer)[256], const char* format, va_list args) {
    if (std::vsnprintf(buffer, sizeof buffer, format ? format : "", args) < 0) buffer[0] = '\0';
}

}  // namespace

int Hint_Window_Content_Width(int category, int* wide) {
    if (wide) *wide = 0;
    int widest = 0;
    char buffer[512];
    for (int i = 0; i < Hint_Count(category); ++i) {
        const HintLook look = Look_Of(Hint_Line(category, i), buffer, sizeof buffer);
        Pop_RFont(look.font);
        widest = std::max(widest, pxQTxX(look.text));
        Push_RFont();
    }
    int w = Hint_Count(category) > 0 ? widest + 40 : 40;
    if (w > kMaxContentWidth) {
        w = kMaxContentWidth;
        if (wide) *wide = 1;
    }
    return w;
}

int Show_Hint_Category(int category, int mode) {
    if (!Hint_Category_In_Use(category)) return -1;
    Set_Message_Mode(mode);
    if (mode == 4) {
        Run_Hint_Window(category);
        return 0;
    }
    if (mode == 1) {
        for (int i = 0; i < Hint_Count(category); ++i) Program_Message("%s", Hint_Line(category, i));
        return 0;
    }
    Message_Of_Lines(category);
    if (Hint_Symbol(category) > 0) Set_Message_Symbol(Hint_Symbol(category));
    Draw_Message();
    return 0;
}

void Show_Hints(int category, int mode) {
    if (Messages_Enabled() && Hint_Category_In_Use(category)) Show_Hint_Category(category, mode);
}

void Show_Current_Hints(int mode) { Show_Hints(Current_Hint_Category(), mode); }

int Show_Hints_With_Suppress_Box() {
    const int category = Current_Hint_Category();
    if (!Messages_Enabled() || !Hint_Category_In_Use(category)) return 1;
    check_wanted = true;
    check_text.clear();
    check_value = 0;
    Show_Hint_Category(category, 4);
    check_wanted = false;
    return check_value ? 0 : 1;
}

int Show_Hints_With_Check_Box(const char* text) {
    const int category = Current_Hint_Category();
    if (!Messages_Enabled() || !Hint_Category_In_Use(category)) return 0;
    check_wanted = true;
    check_text = text && *text ? text : kSuppressText;
    check_value = 0;
    Show_Hint_Category(category, 4);
    check_wanted = false;
    check_text.clear();
    return check_value ? 1 : 0;
}

int Ask_Current_Hints(int flag) {
    const int category = Current_Hint_Category();
    if (!Messages_Enabled() || !Hint_Category_In_Use(category) || Get_Message_Mode() == 1) return 0;
    Message_Of_Lines(category);
    Set_Message_Symbol(0);
    return Answer_is_Yes(flag);
}

int Ask_Current_Hints_Flag_On() { return Ask_Current_Hints(1); }
int Ask_Current_Hints_Flag_Off() { return Ask_Current_Hints(0); }

void Print_Hints_To_List(FILE* list) {
    const int category = Current_Hint_Category();
    if (list == nullptr || !Hint_Category_In_Use(category)) return;
    constexpr int kHintNotes = 4;
    VuzWrt_NotesOpen(kHintNotes);
    for (int i = 0; i < Hint_Count(category); ++i) {
        const char* line = Hint_Line(category, i);
        int length = static_cast<int>(std::strlen(line));
        if (length > 0 && line[length - 1] == '\n') --length;
        VuzWrt_NotesAdd(kHintNotes, "%c%c%.*s", kMarkupEscape, kMarkupBold, length, line);
    }
    VuzWrt_NotesPrint(list, kHintNotes, -1.0);
}

void Set_Hint_Window_Colour(int colour) { hint_colour = colour < 0 ? -1 : colour; }

void Show_Wait_Box(const char* text) {
    const int cx = NPIXEL_X() / 2, cy = NPIXEL_Y() / 2;
    if (!wait_shown) {
        Init_Message();
        for (int i = 0; i < 6; ++i) Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        Start_Busy(cx - 48, cy - 62);
    }
    pxFgc(GetKSVColor(-1));
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    Pop_RFont(4098);
    const char* t = text ? text : "";
    pxBTxt(cx, cy + 53, cx, cy + 53, t, static_cast<int>(std::strlen(t)), 210);
    Push_RFont();
    pxFlsh();
    wait_shown = true;
    GetKSVMessage(kMsgPump, nullptr);
}

void Show_Wait_Text(const char* format, ...) {
    if (!Messages_Enabled()) return;
    char buffer[256];
    va_list args;
    va_start(args, format);
    Format_255(buffer, format, args);
    va_end(args);
    Show_Wait_Box(buffer);
}

void Update_Wait_Text(const char* format, ...) {
    if (!Messages_Enabled() || !wait_shown) return;
    char buffer[256];
    va_list args;
    va_start(args, format);
    Format_255(buffer, format, args);
    va_end(args);
    Show_Wait_Box(buffer);
}

int Wait_Box_Shown() { return wait_shown ? 1 : 0; }

void Close_Wait_Box() {
    if (!Messages_Enabled() || !wait_shown) return;
    Stop_Busy();
    Quit_Message();
    wait_shown = false;
}

int Busy_Animation_Frame() { return busy_under ? busy_frame : -1; }

ProgressSet* Init_Progress_Set(ProgressSet* set, int bar_count) {
    if (set == nullptr) return nullptr;
    set->title[0] = '\0';
    set->width = -1;
    set->bar_count = std::clamp(bar_count, 0, 5);
    for (ProgressBar& b : set->bars) {
        b.label[0] = '\0';
        b.maximum = 0;
        b.maximal = 0;
    }
    return set;
}

void Enable_Progress_Window() { progress_enabled = true; }
void Disable_Progress_Window() { progress_enabled = false; }

void Open_Progress_Window(ProgressSet* set) {
    if (!progress_enabled || set == nullptr) return;
    Close_Progress_Window();
    progress = set;
    const int bars = std::clamp(set->bar_count, 0, 5);
    for (int i = 0; i < 5; ++i) {
        maxima[i] = set->bars[i].maximum;
        counts[i] = 0;
        texts[i].clear();
    }
    if (!centre_known) {
        centre_x = NPIXEL_X() / 2;
        centre_y = NPIXEL_Y() / 2;
        centre_known = true;
    }
    const int w = std::min(std::max(set->width, 200), NPIXEL_X() - 44) + 14;
    const int h = std::min(NPIXEL_Y() - 87, 48 * bars + 31) + 42;
    int x1 = centre_x - w / 2, y1 = centre_y - h / 2, x2 = x1 + w, y2 = y1 + h;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    centre_x = (x1 + x2) / 2;
    centre_y = (y1 + y2) / 2;
    char title[100];
    std::snprintf(title, sizeof title, "%s", set->title);
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 4, 1) < 0) {
        progress = nullptr;
        return;
    }
    sheet_x1 = x1;
    sheet_y1 = y1;
    sheet_x2 = x2;
    sheet_y2 = y2;
    progress_width = (x2 - 14) - (x1 + 14) + 1;
    progress_area = Add_Scrollable_Area_to_PS(x1 + 14, y1 + 42, x2 - 14, y2 - 14, 1, 0, 10, 10, Draw_Progress_Area,
                                              nullptr, 1);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&drag_dx, &drag_dy);
    pxFlsh();
}

int Progress_Window_Open() { return progress != nullptr && progress_enabled ? 1 : 0; }

void Set_Progress_Text(int bar, const char* text) {
    if (!Valid_Bar(bar) || text == nullptr) return;
    texts[bar] = std::string(text).substr(0, 99);
    Redraw_Progress();
}

void Set_Progress_Range(int bar, int maximum) {
    if (!Valid_Bar(bar)) return;
    maxima[bar] = maximum;
    counts[bar] = 0;
    Redraw_Progress();
}

void Step_Progress(int bar) {
    if (!Valid_Bar(bar) || maxima[bar] < 1) return;
    counts[bar] = std::min(counts[bar] + 1, maxima[bar]);
    Redraw_Progress();
}

void Step_Progress_Text(int bar, const char* text) {
    if (!Valid_Bar(bar)) return;
    if (text) texts[bar] = std::string(text).substr(0, 99);
    Step_Progress(bar);
}

void Set_Progress_Value(int bar, int count) {
    if (!Valid_Bar(bar) || maxima[bar] < 1) return;
    counts[bar] = std::clamp(count, 0, maxima[bar]);
    Redraw_Progress();
}

int Progress_Value(int bar) { return Valid_Bar(bar) ? counts[bar] : -1; }

void Progress_Bar_Off(int bar) {
    if (!Valid_Bar(bar)) return;
    counts[bar] = 0;
    maxima[bar] = -1;
    Redraw_Progress();
}

void Close_Progress_Window() {
    if (progress != nullptr && progress_area > 0) {
        Undefine_Prop_Sheet();
        pxFlsh();
    }
    progress = nullptr;
    progress_area = -1;
}

int Progress_Window_Rect(int* x1, int* y1, int* x2, int* y2) {
    if (progress == nullptr || progress_area <= 0) return 0;
    if (x1) *x1 = sheet_x1 + drag_dx;
    if (y1) *y1 = sheet_y1 + drag_dy;
    if (x2) *x2 = sheet_x2 + drag_dx;
    if (y2) *y2 = sheet_y2 + drag_dy;
    return 1;
}

void Message_Windows_Reset() {
    if (wait_shown) {
        KillTimer(KSVFrameHandle(), kBusyTimer);
        KSVSetTimer(previous_timer_switch);
        Free_Screen_Rectangle(busy_under);
        busy_under = nullptr;
    }
    wait_shown = false;
    busy_frame = -1;
    progress = nullptr;
    progress_area = -1;
    progress_enabled = true;
    centre_known = false;
    hint_colour = -1;
    check_wanted = false;
    check_text.clear();
    check_value = 0;
}
