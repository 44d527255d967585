// The keyboard focus of a GTK window on X without a window manager.

#ifndef GK_PLATFORM_WINDOW_GTK_FOCUS_H
#define GK_PLATFORM_WINDOW_GTK_FOCUS_H

#include <gtk/gtk.h>

// Where no window manager runs, gives the shown window the keyboard, without
// raising it; with a window manager (or off X) it does nothing, the window
// manager focuses the windows.
void Focus_Without_Window_Manager(GtkWidget* w);

#endif
