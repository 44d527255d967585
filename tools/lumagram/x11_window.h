// The viewer's window on an X display: finding the program's sheet, keeping
// the keyboard where the user has it, and reading the window's place.
//
// The sheet is the largest shown top-level window of the process that
// started the viewer (its _NET_WM_PID). The viewer never takes the keyboard
// focus by itself: a window manager is told not to focus it when it appears
// (_NET_WM_USER_TIME 0), and the pointer entering it does not move the focus
// to it (the render window's interactor would, on every enter). The user
// still gives it the keyboard by clicking it, where a window manager runs.

#ifndef GK_TOOLS_LUMAGRAM_X11_WINDOW_H
#define GK_TOOLS_LUMAGRAM_X11_WINDOW_H

#include "window_place.h"

// The screen's size and, when found, the sheet's place (frame included) and
// its own window (sheet_window may be null). False when no X display can be
// opened.
bool X11_Screen_And_Sheet(ScreenRect* screen, ScreenRect* sheet, bool* sheet_found,
                          unsigned long* sheet_window = nullptr);

// For a window that is made but not shown yet: no focus when it appears, no
// focus when the pointer enters it.
void X11_Keep_Focus_Away(void* display, unsigned long window);
// Names the viewer's process on its window (_NET_WM_PID, with the host in
// WM_CLIENT_MACHINE, as EWMH pairs them), so the program that started the
// viewer finds its window by the process it started, to bring it to the
// front.
void X11_Name_Process(void* display, unsigned long window);
// Asks the window manager to keep the window, not yet mapped, above the
// sheet (the window transient for it): a click on the sheet raises the
// sheet, which would otherwise hide the viewer where the two overlap. Not
// above every window: the questions, messages and file choosers the
// program opens over its sheet stand above the viewer. The keyboard focus
// is not touched.
void X11_Keep_Over_Sheet(void* display, unsigned long window, unsigned long sheet);

// The window's title as X11 window managers read it: UTF-8 in _NET_WM_NAME
// and _NET_WM_ICON_NAME (UTF8_STRING), and Latin-1 in WM_NAME for those that
// read only that (a character outside Latin-1 becomes '?').
void X11_Set_Title(void* display, unsigned long window, const char* utf8);

// The window's place: its outer corner (its window manager frame's, where
// there is one) and the size of the window itself. False when the window is
// not shown.
bool X11_Window_Place(void* display, unsigned long window, ScreenRect* place);

// Whether the window's outer corner at `place` is where the program moved it
// to give way to the field that has the keyboard (the corner in the
// window's property _GK_GIVEN_WAY_TO, within two pixels); the property is
// taken away once the window has been found there.
bool X11_Moved_To_Give_Way(void* display, unsigned long window, const ScreenRect& place);

#endif
