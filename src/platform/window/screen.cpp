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

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 1024;

cairo_surface_t* surface = nullptr;
int width = 0;
int height = 0;
bool headless_forced = false;
std::string frame_title;
KSVCloseFct close_callback = nullptr;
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
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    Draw_State_Reset();
}

}  // namespace

cairo_surface_t* Screen_Surface() {
    if (surface == nullptr) Make_Surface();
    return surface;
}

int NPIXEL_X() {
    Screen_Surface();
    return width;
}

int NPIXEL_Y() {
    Screen_Surface();
    return height;
}

int BUTTON_CI() { return Nearest_RGB_Color(192, 192, 192); }

std::uint32_t* Screen_Pixels(int* stride) {
    cairo_surface_t* s = Screen_Surface();
    cairo_surface_flush(s);
    *stride = cairo_image_surface_get_stride(s) / 4;
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
}

void Screen_Pixels_Changed(int x1, int y1, int x2, int y2) {
    cairo_surface_t* s = Screen_Surface();
    if (x1 > x2 || y1 > y2) return;
    cairo_surface_mark_dirty_rectangle(s, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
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

int Screen_Write_PNG(const char* path) {
    if (path == nullptr) return 1;
    cairo_surface_t* s = Screen_Surface();
    cairo_surface_flush(s);
    return cairo_surface_write_to_png(s, path) == CAIRO_STATUS_SUCCESS ? 0 : 1;
}

int Init_Grafik_Mode() {
    Screen_Surface();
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
    if (surface) cairo_surface_destroy(surface);
    surface = nullptr;
    Make_Surface();
    Input_Reset();
    frame_title.clear();
    close_callback = nullptr;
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

void KSVSetMinMaxSize(int, int, int, int) {}
