// The keyboard focus of a GTK window on X (see gtk_focus.h). Apart from the
// backend, as the X headers' names clash with those of the screen layer.

#include "platform/window/gtk_focus.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace {

// Talks to the X server directly for two needs: giving a window the keyboard, and reading the
// frame sizes put round it. Both first turn back unless the widget has a GDK window on X, then ask
// which hints the screen supports, and run their X requests inside GDK error traps, so a window
// that vanishes meanwhile does not end the program.
bool Window_Manager_Runs(GdkScreen* screen) {
    return !GDK_IS_X11_SCREEN(screen) ||
           gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_ACTIVE_WINDOW"));
}

}  // namespace

void Focus_Without_Window_Manager(GtkWidget* w) {
    if (w == nullptr) return;
    GdkWindow* g = gtk_widget_get_window(w);
    if (g == nullptr || !GDK_IS_X11_WINDOW(g) || !gdk_window_is_viewable(g)) return;
    if (Window_Manager_Runs(gdk_window_get_screen(g))) return;
    GdkDisplay* display = gdk_window_get_display(g);
    // The window can be unmapped after the viewable check, and X then answers BadMatch.
    gdk_x11_display_error_trap_push(display);
    XSetInputFocus(GDK_DISPLAY_XDISPLAY(display), GDK_WINDOW_XID(g), RevertToParent, CurrentTime);
    gdk_display_flush(display);
    gdk_x11_display_error_trap_pop_ignored(display);
}

bool Wait_For_Frame_Extents(GtkWidget* w, int extents[4], void (*pending)()) {
    GdkWindow* g = w != nullptr ? gtk_widget_get_window(w) : nullptr;
    if (g == nullptr || !GDK_IS_X11_WINDOW(g)) return false;
    if (!gdk_x11_screen_supports_net_wm_hint(gdk_window_get_screen(g),
                                             gdk_atom_intern_static_string("_NET_FRAME_EXTENTS"))) {
        return false;
    }
    GdkDisplay* display = gdk_window_get_display(g);
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    const Atom atom = gdk_x11_get_xatom_by_name_for_display(display, "_NET_FRAME_EXTENTS");
    // 200 tries with 10 ms sleeps give about two seconds, plus the time pending() takes.
    for (int tries = 0; tries < 200; ++tries) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        gdk_x11_display_error_trap_push(display);
        // A property not yet set still returns Success, but with type None, so the type and count
        // decide.
        const bool read = XGetWindowProperty(x, GDK_WINDOW_XID(g), atom, 0, 4, False, XA_CARDINAL, &type, &format,
                                             &count, &after, &data) == Success &&
                          data != nullptr && type == XA_CARDINAL && format == 32 && count == 4;
        gdk_x11_display_error_trap_pop_ignored(display);
        if (read) {
            // Xlib hands out format 32 items as longs, 8 bytes each on 64-bit Linux.
            const long* v = reinterpret_cast<const long*>(data);
            for (int k = 0; k < 4; ++k) extents[k] = static_cast<int>(v[k]);
        }
        if (data != nullptr) XFree(data);
        if (read) return true;
        if (pending != nullptr) pending();
        g_usleep(10000);
    }
    return false;
}
