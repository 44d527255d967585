// The keyboard focus of a GTK window on X (see gtk_focus.h). Apart from the
// backend, as the X headers' names clash with those of the screen layer.

#include "platform/window/gtk_focus.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace {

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
    gdk_x11_display_error_trap_push(display);
    XSetInputFocus(GDK_DISPLAY_XDISPLAY(display), GDK_WINDOW_XID(g), RevertToParent, CurrentTime);
    gdk_display_flush(display);
    gdk_x11_display_error_trap_pop_ignored(display);
}
