// The keyboard focus of a GTK window on X without a window manager, and the
// frame a window manager put round it.

#ifndef GK_PLATFORM_WINDOW_GTK_FOCUS_H
#define GK_PLATFORM_WINDOW_GTK_FOCUS_H

#include <gtk/gtk.h>

// Where no window manager runs, gives the shown window the keyboard, without
// raising it; with a window manager (or off X) it does nothing, the window
// manager focuses the windows.
void Focus_Without_Window_Manager(GtkWidget* w);

// The frame a window manager drew round the shown window (left, right, top,
// bottom), from _NET_FRAME_EXTENTS: false (extents untouched) off X or
// without a window manager that sets it. The manager frames a window soon
// after it is mapped: up to two seconds are waited for it, pending() run
// between the reads.
bool Wait_For_Frame_Extents(GtkWidget* w, int extents[4], void (*pending)());

#endif
