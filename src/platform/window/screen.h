// The screen of the window library: one cairo image surface of NPIXEL_X ×
// NPIXEL_Y pixels that every drawing primitive paints on, and the window that
// shows it.
//
// The size is 1280 × 1024 unless the environment variable KSV_SCREEN holds
// "WxH" (each 64 to 8192) when the surface is first made; any other value
// keeps the default. The window cuts it, as it opens, to the client area
// the window manager's work area leaves inside the window's frame, so the
// whole surface is on the screen. There are two backends behind the same calls:
//   headless  the default: the surface exists, nothing is shown, input comes
//             only from events a test posts (input.h); every call returns at
//             once instead of waiting for a user.
//   window    after Init_Grafik_Mode with a display: one GTK 3 top-level
//             window, titled with the frame title, whose client area shows
//             the surface; GTK's events feed the input queue.
// A batch run never opens the window (Set_Screen_Headless(1) before
// Init_Grafik_Mode), nor does a run whose display cannot be opened.
// Everything runs on the program's one thread.

#ifndef GK_PLATFORM_WINDOW_SCREEN_H
#define GK_PLATFORM_WINDOW_SCREEN_H

#include <cairo.h>

int NPIXEL_X();
int NPIXEL_Y();

// The palette index of the button face colour (192, 192, 192).
int BUTTON_CI();

// Opens the screen: the window when a display can be opened and headless mode
// is not forced, else the headless backend. Returns 1 when a window is open,
// 0 for headless. A second call changes nothing and answers the same.
int Init_Grafik_Mode();
// Closes the window (when one is open); the surface and the headless backend
// stay usable.
void Exit_Grafik_Mode();
// Non-zero forces the headless backend for every later Init_Grafik_Mode (the
// batch run, tests); 0 allows the window again.
void Set_Screen_Headless(int on);
// 1 while a real window shows the surface, else 0.
int Screen_Has_Window();

// The surface every primitive draws on (RGB24, NPIXEL_X × NPIXEL_Y), as a
// cairo surface over the screen's pixels. Owned by the window layer; valid
// until Screen_Reset. Tests read its pixels. Not in the batch program.
cairo_surface_t* Screen_Surface();
// The RGB of one pixel of the surface (0xRRGGBB), -1 outside it.
long Screen_Pixel(int x, int y);
// Writes the surface as a PNG file; 0 on success. Not in the batch program.
int Screen_Write_PNG(const char* path);

// Back to the start: the window closed, a new surface (filled white) at the
// size KSV_SCREEN gives now, the drawing state of a fresh run (colour black,
// no clip, normal mode, no buffering), the input queue emptied, every sheet
// gone. For tests.
void Screen_Reset();

// The frame: its title (code page 850; shown converted), its handle (the
// window layer's own token, never null, the same for the whole run) and the
// callback the window manager's close button calls when no sheet is being
// edited. The callback's result 0 keeps the program running; any other
// result lets the window close.
void KSVSetFrameTitle(const char* title);
const char* KSVFrameTitle();
void* KSVFrameHandle();
using KSVCloseFct = int (*)();
void KSVSetCloseFct(KSVCloseFct callback);
// The window's smallest and largest client size, given to the window
// manager; the screen size stays (a larger window shows the screen at its
// top left). Equal sizes fix the window's size; a size of no pixels (0 or
// less) removes the hints; a largest size below the smallest counts as the
// smallest. The query fills the hints (zeros when none) and returns 1 when
// there are hints.
void KSVSetMinMaxSize(int min_width, int min_height, int max_width, int max_height);
int KSVQueryMinMaxSize(int* min_width, int* min_height, int* max_width, int* max_height);

#endif
