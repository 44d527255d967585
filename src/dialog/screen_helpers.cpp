// Screen helpers and busy indicators (see screen_helpers.h).
//
// The busy animation is a timer of the window's main loop: each tick restores
// the screen under the animation, saves it again (what the program drew
// there meanwhile becomes the background) and draws the next frame of the
// strip "Anima2.bmp" (frames of 84 × 84 pixels, 85 pixels apart, from (1, 1)).
// The screen under it is kept from the start to the stop and put back at the
// stop. Timers run while the program pumps the window, so nothing draws while
// another drawing call is under way.
//
// One saved rectangle serves Save_And_Clear_Rect and the framed gauges; at
// most one of them is open at a time.

#include "dialog/screen_helpers.h"
#include "dialog/plot_preview.h"

#include <cstdlib>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/os/monotonic_clock.h"
#include "platform/os/os.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/environment.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {
constexpr unsigned kBusyTimer = 0x4256;
constexpr int kBusySize = 84;
constexpr int kBusyFrames = 12;
constexpr int kSandFrames = 12;

// State of the one busy animation. While it runs, `under` owns the saved screen beneath the
// picture and is replaced at each tick; `frame` is the one drawn last, and -1 makes the next step
// arrive at frame 0. `previous_timer_switch` keeps what KSVSetTimer(1) returned, so that the stop
// can hand it back.
struct Busy {
    int running = 0;
    int x = 0, y = 0;
    int frame = -1;
    SavedScreen* under = nullptr;
    int previous_timer_switch = 0;
};
Busy busy;

// A time in seconds on the clock of Now_Seconds. The wait clock and the sand clock share it, so
// starting or stepping one overwrites the time set by the other; a loop can use one of them at a
// time.
double deadline = 0;

struct SandClock {
    int frame = 0;
    int x = 0, y = 0;
    int background = 0;
};
SandClock sand;

// One progress bar. `length` is the filled part in pixels, from 0 to `width`, and is compared with
// the new length to decide what has to be redrawn; `delay` is a pause in seconds after a visible
// change.
struct Gauge {
    int in_use = 0;
    int x = 0, y = 0, width = 0;
    int framed = 0;
    int length = 0;
    double delay = 0;
};
Gauge gauges[kMaxGauges];

// The screen kept by Save_And_Clear_Rect or by a framed gauge, null when nothing is kept. Saving
// again frees the earlier picture without drawing it.
SavedScreen* saved_rect = nullptr;

constexpr int kDefaultZoomSteps = 10;
constexpr int kDefaultZoomDelay = 15;
int zoom_steps = kDefaultZoomSteps;
int zoom_delay = kDefaultZoomDelay;

constexpr int kDefaultHitTolerance = 3;
int hit_tolerance = kDefaultHitTolerance;

double Now_Seconds() { return static_cast<double>(Monotonic_Ns()) / 1e9; }

void Fill_Rect(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    pxRect(x1, y1, x2, y2);
}

}  // namespace

// The fill goes first because it covers the edge pixels too; drawn afterwards it would wipe out
// the frame.
void Draw_Framed_Box(int x1, int y1, int x2, int y2, int fill) {
    pxFgc(fill);
    pxRect(x1, y1, x2, y2);
    pxFgc(BLACK_CI);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

namespace {

void Line(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    pxLine(x1, y1, x2, y2);
}

// --- busy animation ---

void Busy_Draw_Next() {
    // A tick that comes after the stop finds no saved screen to work with, so it must do nothing.
    if (!busy.running) return;
    const int old = pxBuff(-1);
    // The old background goes back before the new save. In the other order the saved picture would
    // contain the previous frame, and the stop would leave that frame on the screen.
    Restore_Screen_Rectangle(busy.under);
    busy.under = Save_Screen_Rectangle(busy.x, busy.y, busy.x + kBusySize - 1, busy.y + kBusySize - 1);
    // Starts at 0 from the initial -1 and goes from 11 back to 0.
    busy.frame = (busy.frame + 1) % kBusyFrames;
    // Left edge of the frame in the strip: frame 3 starts at 1 + 85 * 3 = 256 and ends at 339.
    const int sx = 1 + 85 * busy.frame;
    pxDrawPartialTransparentDIB("Anima2.bmp", sx, 1, sx + kBusySize - 1, kBusySize, busy.x, busy.y,
                                busy.x + kBusySize - 1, busy.y + kBusySize - 1, 0, 0, 255, 255, 0);
    pxBuff(old);
    pxFlsh();
}

void Busy_Tick(void*, unsigned, unsigned, unsigned long) { Busy_Draw_Next(); }

// --- gauges ---

struct GaugeColours {
    int dark_blue, blue, light_blue, pale_blue, shadow_blue, black, light, empty;
};

GaugeColours Make_Gauge_Colours() {
    return {Nearest_RGB_Color(32, 96, 192),   Nearest_RGB_Color(0, 127, 207),  Nearest_RGB_Color(113, 175, 229),
            Nearest_RGB_Color(166, 202, 240), Nearest_RGB_Color(32, 64, 128),  BLACK_CI,
            Nearest_RGB_Color(255, 251, 240), Nearest_RGB_Color(235, 245, 225)};
}

// Gives null for a slot out of range or not open, so callers may pass on the -1 of a failed
// Open_Gauge and nothing happens.
Gauge* Gauge_Of(int slot) {
    if (slot < 0 || slot >= kMaxGauges || !gauges[slot].in_use) return nullptr;
    return &gauges[slot];
}

// --- exclusive-or rectangles ---

void Xor_Rect_Outline(int x1, int y1, int x2, int y2) {
    // Each corner once: the four lines share no pixel, so a second pass
    // restores every pixel.
    pxLine(x1, y1, x2, y1);
    // For a rectangle of one row a second horizontal line would hit the same pixels and cancel the
    // first.
    if (y2 != y1) pxLine(x1, y2, x2, y2);
    // The vertical lines leave out the corner rows, which the horizontal ones have drawn: for rows
    // 10 and 20 they run from 11 to 19. With rows next to each other there is nothing between them
    // to draw.
    if (y2 - y1 > 1 || y1 - y2 > 1) {
        const int top = (y1 < y2 ? y1 : y2) + 1, bottom = (y1 < y2 ? y2 : y1) - 1;
        pxLine(x1, top, x1, bottom);
        if (x2 != x1) pxLine(x2, top, x2, bottom);
    }
}

// A zero result alone does not end a wait; the window must be gone as well. Loops that wait for a
// button release need this, as the release may not come any more.
bool Input_Ended(int got) { return got == 0 && !Screen_Has_Window(); }
}  // namespace

void Reset_Screen_Helpers() {
    // The timer is removed and the kept screen freed, not drawn back, while `busy` still holds the
    // pointer and the old timer switch; the assignment below forgets both.
    if (busy.running) {
        KillTimer(KSVFrameHandle(), kBusyTimer);
        KSVSetTimer(busy.previous_timer_switch);
        Free_Screen_Rectangle(busy.under);
    }
    busy = Busy{};
    deadline = 0;
    sand = SandClock{};
    for (Gauge& g : gauges) g = Gauge{};
    Free_Screen_Rectangle(saved_rect);
    saved_rect = nullptr;
    zoom_steps = kDefaultZoomSteps;
    zoom_delay = kDefaultZoomDelay;
    hit_tolerance = kDefaultHitTolerance;
}

void Start_Busy_Animation(int x, int y) {
    if (busy.running) return;
    // One negative coordinate is enough to replace both: on a screen 1024 wide x becomes 512 - 41
    // = 471.
    if (x < 0 || y < 0) {
        x = NPIXEL_X() / 2 - 41;
        y = NPIXEL_Y() / 2 - 41;
    }
    busy.x = x;
    busy.y = y;
    busy.frame = -1;
    // The first draw begins by restoring `under`, so a picture must have been saved before it.
    busy.under = Save_Screen_Rectangle(x, y, x + kBusySize - 1, y + kBusySize - 1);
    // Set before the first draw, since Busy_Draw_Next returns at once while this is 0. Drawing
    // here shows frame 0 without waiting for the first tick.
    busy.running = 1;
    Busy_Draw_Next();
    busy.previous_timer_switch = KSVSetTimer(1);
    SetTimer(KSVFrameHandle(), kBusyTimer, 100, Busy_Tick);
}

void Stop_Busy_Animation() {
    if (!busy.running) return;
    // The timer goes first, so that no further tick is due once the background is back.
    KillTimer(KSVFrameHandle(), kBusyTimer);
    KSVSetTimer(busy.previous_timer_switch);
    busy.running = 0;
    // The restored picture is not freed here; as in the tick, the pointer is simply dropped after
    // the restore and must not be used again.
    Restore_Screen_Rectangle(busy.under);
    busy.under = nullptr;
    busy.frame = -1;
    pxFlsh();
}

int Busy_Animation_Running() { return busy.running; }

void Busy_Animation_Position(int* x, int* y) {
    if (x) *x = busy.x;
    if (y) *y = busy.y;
}

int Busy_Animation_Shown_Frame() { return busy.running ? busy.frame : -1; }

void Start_Wait_Clock(double seconds) { deadline = Now_Seconds() + seconds; }

int Wait_Clock_Expired() { return Now_Seconds() >= deadline ? 1 : 0; }

void Init_Sand_Clock(int x, int y, int background) {
    sand.frame = 0;
    sand.x = x;
    sand.y = y;
    sand.background = background;
    // A deadline of now lets the first step draw without waiting.
    deadline = Now_Seconds();
}

void Step_Sand_Clock() {
    const double now = Now_Seconds();
    // Too early a call returns without drawing, so a working loop can call this on every pass.
    if (now < deadline) return;
    // The frame is drawn with a transparent colour, so the previous one must be painted over first
    // or it would show through.
    Fill_Rect(sand.x, sand.y, sand.x + 31, sand.y + 61, sand.background);
    pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * sand.frame, 0, 31 * sand.frame + 31, 61, sand.x, sand.y,
                                sand.x + 31, sand.y + 61, 201, -1, 192, 192, 192);
    pxFlsh();
    sand.frame = (sand.frame + 1) % kSandFrames;
    // Counted from the time read at entry, not from the old deadline: after a long pause one frame
    // is drawn, not a burst to catch up.
    deadline = now + 0.05;
}

int Sand_Clock_Frame() { return sand.frame; }

int Open_Gauge(int x, int y, int width, int framed) {
    int slot = 0;
    while (slot < kMaxGauges && gauges[slot].in_use) ++slot;
    // With no free slot the function leaves before anything is drawn or saved.
    if (slot == kMaxGauges) return -1;
    if (width < 0) width = 0;
    const GaugeColours c = Make_Gauge_Colours();
    if (framed) {
        Free_Screen_Rectangle(saved_rect);
        // The kept area reaches 10 pixels further right and down than the box: for x = 100 and
        // width = 200 it spans 90 to 320, while the box ends at 310.
        saved_rect = Save_Screen_Rectangle(x - 10, y - 10, x + width + 20, y + 28);
        Fill_Rect(x - 10, y - 10, x + width + 20, y + 28, GetKSVColor(-1));
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
    }
    Fill_Rect(x, y, x + width, y + 7, c.empty);
    // Black lines above and left, light ones below and right, all just outside the bar, give it a
    // sunken look. Close_Gauge has to clear these lines too.
    Line(x - 1, y - 1, x + width, y - 1, c.black);
    Line(x - 1, y - 1, x - 1, y + 7, c.black);
    Line(x, y + 8, x + width + 1, y + 8, c.light);
    Line(x + width + 1, y, x + width + 1, y + 7, c.light);
    pxFlsh();
    gauges[slot] = Gauge{1, x, y, width, framed ? 1 : 0, 0, 0.0};
    return slot;
}

// Turns the fraction into a pixel length and draws just the difference to the length shown before.
// The limits are applied before the conversion to int, so even an infinite fraction gives a valid
// length.
void Set_Gauge_Fraction(int slot, double fraction) {
    Gauge* g = Gauge_Of(slot);
    if (g == nullptr) return;
    double scaled = g->width * fraction;
    if (!(scaled > 0)) scaled = 0;  // also a fraction that is not a number
    if (scaled > g->width) scaled = g->width;
    const int L = static_cast<int>(scaled);
    // No drawing and no delay when the pixel length stays the same: at width 200 the fractions
    // 0.501 and 0.504 both give 100.
    if (L == g->length) return;
    const GaugeColours c = Make_Gauge_Colours();
    const int x = g->x, y = g->y;
    if (L > g->length) {
        const int rows[8] = {c.dark_blue, c.blue, c.light_blue, c.pale_blue, c.light_blue, c.blue, c.dark_blue,
                             c.shadow_blue};
        // Growth from 50 to 80 draws the columns 50 to 80; starting at the old end also covers the
        // black end mark there. The eight rows shade from dark at the edges to pale in the middle.
        for (int k = 0; k < 8; ++k) Line(x + g->length, y + k, x + L, y + k, rows[k]);
    } else {
        Fill_Rect(x + L, y, x + g->length, y + 7, c.empty);
    }
    // The end mark comes last, because both branches above paint over this column.
    Line(x + L, y, x + L, y + 7, c.black);
    g->length = L;
    pxFlsh();
    if (g->delay > 0) KSVSleep(static_cast<int>(g->delay * 1000.0));
}

void Set_Gauge_Delay(int slot, double seconds) {
    if (Gauge* g = Gauge_Of(slot)) g->delay = seconds;
}

void Close_Gauge(int slot) {
    Gauge* g = Gauge_Of(slot);
    if (g == nullptr) return;
    if (g->framed) {
        Restore_Screen_Rectangle(saved_rect);
        saved_rect = nullptr;
    } else {
        // A plain gauge kept no screen, so its bar and the edge lines around it are filled with
        // the background colour; whatever stood there before does not come back.
        Fill_Rect(g->x - 1, g->y - 1, g->x + g->width + 1, g->y + 8, GetKSVColor(-1));
    }
    pxFlsh();
    *g = Gauge{};
}

int Gauge_Length(int slot) {
    const Gauge* g = Gauge_Of(slot);
    return g ? g->length : -1;
}

void Set_Zoom_Animation(int steps, int delay_ms) {
    // A negative step count resets both values, and the given delay is ignored.
    if (steps < 0) {
        zoom_steps = kDefaultZoomSteps;
        zoom_delay = kDefaultZoomDelay;
        return;
    }
    zoom_steps = steps;
    zoom_delay = delay_ms;
}

// Draws and erases a series of outlines on the way from (x1, y1, x2, y2) to (X1, Y1, X2, Y2). The
// target itself is not drawn; that is left to the caller.
void Zoom_Rectangle(int x1, int y1, int x2, int y2, int X1, int Y1, int X2, int Y2) {
    int kept = 0;
    pxQFgc(&kept);
    pxFgc(100);
    const int old_operation = pxSBop(3);
    const int n = zoom_steps;
    // Runs steps + 1 times, the first time with the starting rectangle: 10 steps at 15 ms show 11
    // outlines in about 165 ms. Zero steps show just the start.
    for (int i = 0; n >= 0 && i <= n; ++i) {
        // Dividing by n + 1 stops short of the target: from 0 to 100 with n = 10, the last step
        // gives 100 * 10 / 11, cut to 90.
        auto at = [&](int from, int to) { return from + static_cast<int>(static_cast<double>(to - from) * i / (n + 1)); };
        const int a = at(x1, X1), b = at(y1, Y1), c = at(x2, X2), d = at(y2, Y2);
        Xor_Rect_Outline(a, b, c, d);
        pxFlsh();
        KSVSleep(zoom_delay);
        // The same four corners again; exclusive-or erases the outline only if both passes hit the
        // same pixels.
        Xor_Rect_Outline(a, b, c, d);
    }
    pxFlsh();
    pxSBop(old_operation == 3 ? 3 : 0);
    pxFgc(kept);
}

void Draw_Xor_Rectangle(int x1, int y1, int x2, int y2, int colour) {
    int kept = 0;
    pxQFgc(&kept);
    pxFgc(colour);
    // The drawing operation and the colour are put back below; otherwise the caller's next plain
    // drawing would still be exclusive-or.
    const int old_operation = pxSBop(3);
    Xor_Rect_Outline(x1, y1, x2, y2);
    pxSBop(old_operation);
    pxFgc(kept);
    pxFlsh();
}

void Drag_Rubber_Rectangle(int x0, int y0, int* x, int* y) {
    Get_Mouse_Event();
    int mx = M_XPOS, my = M_YPOS;
    msVisi(-1);
    Draw_Xor_Rectangle(x0, y0, mx, my, 2);
    // Whenever the loop starts a pass, exactly one outline stands on the screen, with its corner
    // at (mx, my). A move erases it with the old corner before mx and my change, and the call
    // after the loop erases the last one.
    while (M_LEFT) {
        if (Input_Ended(Get_Mouse_Event())) break;
        if (M_XPOS != mx || M_YPOS != my) {
            Draw_Xor_Rectangle(x0, y0, mx, my, 2);
            mx = M_XPOS;
            my = M_YPOS;
            Draw_Xor_Rectangle(x0, y0, mx, my, 2);
        }
    }
    Draw_Xor_Rectangle(x0, y0, mx, my, 2);
    msVisi(0);
    if (x) *x = mx;
    if (y) *y = my;
}

void Set_Hit_Tolerance(int pixels) { hit_tolerance = pixels; }
int Hit_Tolerance() { return hit_tolerance; }

// First rejects points outside the segment's bounding box widened by the tolerance, then measures
// the distance to the endless line through both ends. The box test is needed because that line
// goes on past the ends: for (0, 0) to (100, 0) and tolerance 3, the point (103, 2) is a hit and
// (104, 0) is not.
int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py) {
    // A long long keeps px + t and px - t from overflowing near the limits of int.
    const long long t = hit_tolerance;
    if (x1 > px + t && x2 > px + t) return 0;
    if (x1 < px - t && x2 < px - t) return 0;
    if (y1 > py + t && y2 > py + t) return 0;
    if (y1 < py - t && y2 < py - t) return 0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) return 0;
    // Cross product over length: for (0, 0) to (30, 40) and the point (15, 24) it is |30 * 24 - 40
    // * 15| / 50 = 2.4, a hit at tolerance 3. The test above keeps the division from a zero
    // length.
    const double distance = std::abs(dx * (py - y1) - dy * (px - x1)) / length;
    return distance <= static_cast<double>(t) ? 1 : 0;
}

void Save_And_Clear_Rect(int x1, int y1, int x2, int y2) {
    Free_Screen_Rectangle(saved_rect);
    saved_rect = Save_Screen_Rectangle(x1, y1, x2, y2);
    Fill_Rect(x1, y1, x2, y2, GetKSVColor(-1));
    pxFlsh();
}

void Restore_Saved_Rect() {
    Restore_Screen_Rectangle(saved_rect);
    saved_rect = nullptr;
    pxFlsh();
}

void Reset_Button_Look(int button, int snap, const char* comment) {
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    // Taken after the frame and the state are reset, so that the picture kept shows the plain
    // look.
    if (snap) Snap_Colored_Layout_of_Single_Button(button);
    if (comment) Set_Comment_to_Button_PS(button, comment);
}

void Show_Picture_Sheet(const char* title, const char* bitmap, int width, int height) {
    // The extra room is 2 pixels on the left and right, 32 rows above the bitmap and 34 below it,
    // where the OK button stands.
    const int w = width + 4, h = height + 66;
    int x1 = (NPIXEL_X() - w) / 2, y1 = (NPIXEL_Y() - h) / 2;
    int x2 = x1 + w - 1, y2 = y1 + h - 1;
    // The corners are passed by pointer and may come back changed, so the positions below are
    // worked out from them and not from the values above.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title ? title : "", 4, 0) < 0) return;
    const int cx = (x1 + x2) / 2;
    const int ok = Add_Single_Button_to_PS(cx - 18, y2 - 29, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(1);
    Activate_Prop_Sheet();
    // The bitmap is drawn straight on the screen and is no item of the sheet, so it has to wait
    // until the sheet is up.
    if (bitmap) pxDrawDIB(bitmap, x1 + 2, y1 + 32, x1 + width + 1, y1 + height + 31);
    Change_Action_State_PS(ok, 0);
    Reset_Button_Frame(ok);
    Move_Mouse_Cursor_to_Button_of_PS(ok, 10, 5);
    pxFlsh();
    Edit_Prop_Sheet();
    Set_Windows_Break_Button(0);
    Undefine_Prop_Sheet();
}

namespace {
// The file folder/name.ext as it is spelt on the disk (letter case aside),
// empty when there is none.
std::string Find_In_Folder(const char* folder, const char* name, const char* ext) {
    // Without a folder the search is made in the current directory.
    const std::string base = std::string(folder ? folder : ".") + "/";
    const std::string pattern = base + name + ext;
    DOSFindRecord found{};
    std::string real;
    if (DOSFindFirstFile(pattern.c_str(), &found) == 0) real = base + found.name;
    DOSFindClose(&found);
    return real;
}
}  // namespace

void Show_Plan_Preview(const char* name, double a, double b) {
    if (name == nullptr) return;
    const int X = NPIXEL_X(), Y = NPIXEL_Y();
    Fill_Rect(7, 42, X - 8, Y - 8, Nearest_RGB_Color(235, 245, 225));
    const char* folder = CurOb_Privat_Datapath();
    const std::string bitmap = Find_In_Folder(folder, name, ".BMP");
    if (!bitmap.empty()) {
        pxDrawTransparentDIB(bitmap.c_str(), 5, 40, X - 6, Y - 6, 210, -1, 255, 255, 255);
    } else {
        // The plot file is looked for only when there is no bitmap. With neither of them, just the
        // background and the name appear.
        const std::string plot = Find_In_Folder(folder, name, ".RPC");
        if (!plot.empty()) Draw_RPC_File(plot.c_str(), a, b);
    }
    pxFgc(Nearest_RGB_Color(170, 170, 170));
    pxSFnt(0x1000);
    pxText(X - 71, Y - 10, name, static_cast<int>(std::strlen(name)));
    pxFlsh();
}

void Draw_Title_Area(int x1, int y1, int x2, int y2, const char* text, int alignment, int frame_style, int font,
                     int text_colour, int background) {
    int kept = 0;
    pxQFgc(&kept);
    int v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    pxQVwp(&v1, &v2, &v3, &v4);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // From here on the corners are screen positions; Draw_Funny_Area_to_PS takes sheet
    // coordinates, which is why the displacement is taken off again for it.
    x1 += dx, x2 += dx, y1 += dy, y2 += dy;
    pxView(x1, y1, x2, y2);
    int inset = 0;
    if (frame_style > 0) {
        Draw_Funny_Area_to_PS(frame_style, x1 - dx, y1 - dy, x2 - dx, y2 - dy, 0);
        // Room for the frame: one pixel for styles 1 and 2, two for higher ones. The view, the
        // background and the text all stay inside it.
        inset = frame_style <= 2 ? 1 : 2;
        pxView(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
    }
    if (background != kNoColour) Fill_Rect(x1 + inset, y1 + inset, x2 - inset, y2 - inset, background);
    if (text && text_colour != kNoColour) {
        // This call and Push_RFont after the text stand under the same test, so the two stay
        // paired.
        if (font >= 0) Pop_RFont(font);
        pxFgc(text_colour);
        // A framed area gets extra space beside the text: with style 3 it runs from x1 + 5 to x2 -
        // 3.
        const int left = frame_style > 0 ? x1 + inset + 3 : x1 + inset;
        const int right = frame_style > 0 ? x2 - 1 - inset : x2 - inset;
        pxBTxt(left, y1 + inset, right, y2 - inset, text, static_cast<int>(std::strlen(text)), alignment);
        if (font >= 0) Push_RFont();
    }
    pxFgc(kept);
    pxView(v1, v2, v3, v4);
    pxFlsh();
}
