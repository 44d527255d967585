// The screen: its size, the surface every primitive paints on, the frame's
// title and close callback, and the choice of backend.
//
// Invariants: the surface is made on first use at the size NPIXEL_X() ×
// NPIXEL_Y() give then, and stays that size until Screen_Reset; it is filled
// white when made. The window is open only between a successful
// Init_Grafik_Mode and Exit_Grafik_Mode (or Screen_Reset), and never while
// headless mode is forced.

#include "platform/window/screen.h"

#include "platform/window/colours.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 1024;

std::vector<std::uint32_t> pixels;  // rows top to bottom, 0xXXRRGGBB
int width = 0;
int height = 0;
bool headless_forced = false;
std::string frame_title;
KSVCloseFct close_callback = nullptr;
struct SizeHints {
    bool set = false;
    int min_w = 0, min_h = 0, max_w = 0, max_h = 0;
};
SizeHints size_hints;
int frame_token = 0;  // the address is the frame handle

// KSV_SCREEN="WxH" with each side 64 to 8192; anything else the default.
void Read_Size(int* w, int* h) {
    *w = kDefaultWidth;
    *h = kDefaultHeight;
    const char* value = std::getenv("KSV_SCREEN");
    if (value == nullptr) return;
    int a = 0, b = 0;
    char end = 0;
    if (std::sscanf(value, "%dx%d%c", &a, &b, &end) != 2) return;
    if (a < 64 || a > 8192 || b < 64 || b > 8192) return;
    *w = a;
    *h = b;
}

void Make_Surface() {
    Read_Size(&width, &height);
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFFFFu);
    Draw_State_Reset();
}

void Ensure_Surface() {
    if (pixels.empty()) Make_Surface();
}

}  // namespace

void Screen_Fit_Within(int max_w, int max_h) {
    Ensure_Surface();
    const int w = std::min(width, std::max(64, max_w)), h = std::min(height, std::max(64, max_h));
    if (w == width && h == height) return;
    width = w;
    height = h;
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFFFFu);
    Draw_State_Reset();
}

int NPIXEL_X() {
    Ensure_Surface();
    return width;
}

int NPIXEL_Y() {
    Ensure_Surface();
    return height;
}

int BUTTON_CI() { return Nearest_RGB_Color(192, 192, 192); }

std::uint32_t* Screen_Pixels(int* stride) {
    Ensure_Surface();
    *stride = width;
    return pixels.data();
}

void Screen_Pixels_Changed(int x1, int y1, int x2, int y2) {
    if (x1 > x2 || y1 > y2) return;
    Screen_Damage(x1, y1, x2, y2);
}

void Screen_Damage(int x1, int y1, int x2, int y2) {
    if (Window_Is_Open()) Window_Damage(x1, y1, x2, y2);
}

void Screen_Show_Now() {
    if (Window_Is_Open()) Window_Flush();
}

long Screen_Pixel(int x, int y) {
    int stride = 0;
    std::uint32_t* pixels = Screen_Pixels(&stride);
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    return static_cast<long>(pixels[y * stride + x] & 0xFFFFFF);
}

int Init_Grafik_Mode() {
    Ensure_Surface();
    if (Window_Is_Open()) return 1;
    if (headless_forced) return 0;
    return Window_Open() ? 1 : 0;
}

void Exit_Grafik_Mode() { Window_Close(); }

void Set_Screen_Headless(int on) { headless_forced = on != 0; }

int Screen_Has_Window() { return Window_Is_Open() ? 1 : 0; }

void Screen_Reset() {
    Prop_Sheets_Reset();
    Window_Close();
    Make_Surface();
    Input_Reset();
    frame_title.clear();
    close_callback = nullptr;
    size_hints = SizeHints();
}

void KSVSetFrameTitle(const char* title) {
    frame_title = title ? title : "";
    Window_Title_Changed();
}

const char* KSVFrameTitle() { return frame_title.c_str(); }

void* KSVFrameHandle() { return &frame_token; }

void KSVSetCloseFct(KSVCloseFct callback) { close_callback = callback; }

// Called by the window backend when the window manager's close button is used
// outside a sheet's edit: true lets the window close.
bool Screen_Close_Requested() { return close_callback == nullptr || close_callback() != 0; }
bool Screen_Has_Close_Callback() { return close_callback != nullptr; }

void KSVSetMinMaxSize(int min_width, int min_height, int max_width, int max_height) {
    // A size of no pixels asks for nothing; a largest size below the
    // smallest is taken as the smallest (the window then has that size).
    size_hints.set = min_width > 0 && min_height > 0 && max_width > 0 && max_height > 0;
    size_hints.min_w = size_hints.set ? min_width : 0;
    size_hints.min_h = size_hints.set ? min_height : 0;
    size_hints.max_w = size_hints.set ? std::max(max_width, min_width) : 0;
    size_hints.max_h = size_hints.set ? std::max(max_height, min_height) : 0;
    Window_Size_Hints_Changed();
}

int KSVQueryMinMaxSize(int* min_width, int* min_height, int* max_width, int* max_height) {
    if (min_width) *min_width = size_hints.min_w;
    if (min_height) *min_height = size_hints.min_h;
    if (max_width) *max_width = size_hints.max_w;
    if (max_height) *max_height = size_hints.max_h;
    return size_hints.set ? 1 : 0;
}
