// The viewer's window on an X display (see x11_window.h).

#include "x11_window.h"

#include <cstdlib>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

// Windows of a top-level window are searched this deep for the one that
// names its process (a window manager's frame holds the client window).
constexpr int kClientDepth = 3;

bool Names_Process(Display* display, Window window, Atom pid_atom, unsigned long pid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
        found = type == XA_CARDINAL && format == 32 && count == 1 && *reinterpret_cast<unsigned long*>(data) == pid;
    }
    if (data != nullptr) XFree(data);
    return found;
}

// The window, or one of its children down to depth levels, that names the
// process; None when there is none.
Window Process_Window(Display* display, Window window, Atom pid_atom, unsigned long pid, int depth) {
    if (Names_Process(display, window, pid_atom, pid)) return window;
    if (depth <= 0) return None;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return None;
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        found = Process_Window(display, children[i], pid_atom, pid, depth - 1);
    }
    if (children != nullptr) XFree(children);
    return found;
}

// A window that goes away during the search answers with an error, which
// only ends that window's part of the search.
int Ignore_Errors(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool X11_Screen_And_Sheet(ScreenRect* screen, ScreenRect* sheet, bool* sheet_found, unsigned long* sheet_window) {
    *sheet_found = false;
    if (sheet_window != nullptr) *sheet_window = 0;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XErrorHandler previous = XSetErrorHandler(Ignore_Errors);
    const int number = DefaultScreen(display);
    *screen = {0, 0, DisplayWidth(display, number), DisplayHeight(display, number)};
    const Window root = RootWindow(display, number);
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", True);
    const unsigned long parent_pid = static_cast<unsigned long>(getppid());
    Window unused_root = 0, unused_parent = 0, *tops = nullptr;
    unsigned int count = 0;
    long best_area = 0;
    if (pid_atom != None && parent_pid > 1 &&
        XQueryTree(display, root, &unused_root, &unused_parent, &tops, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(display, tops[i], &a) || a.map_state != IsViewable || a.c_class != InputOutput) {
                continue;
            }
            const Window client = Process_Window(display, tops[i], pid_atom, parent_pid, kClientDepth);
            if (client == None) continue;
            const int width = a.width + 2 * a.border_width, height = a.height + 2 * a.border_width;
            const long area = static_cast<long>(width) * height;
            if (area > best_area) {
                best_area = area;
                *sheet = {a.x, a.y, width, height};
                *sheet_found = true;
                if (sheet_window != nullptr) *sheet_window = client;
            }
        }
    }
    if (tops != nullptr) XFree(tops);
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return true;
}

namespace {

// UTF-8 to Latin-1; a character outside it becomes '?'.
std::string Latin1_From_Utf8(const char* utf8) {
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p;) {
        unsigned code = *p;
        int more = code < 0x80 ? 0 : (code & 0xE0) == 0xC0 ? 1 : (code & 0xF0) == 0xE0 ? 2 : 3;
        code &= more == 0 ? 0x7F : more == 1 ? 0x1F : more == 2 ? 0x0F : 0x07;
        ++p;
        for (; more > 0 && (*p & 0xC0) == 0x80; --more) code = (code << 6) | (*p++ & 0x3F);
        out += code < 0x100 ? static_cast<char>(code) : '?';
    }
    return out;
}

}  // namespace

void X11_Set_Title(void* display_id, unsigned long window, const char* utf8) {
    Display* display = static_cast<Display*>(display_id);
    if (display == nullptr || window == 0 || utf8 == nullptr) return;
    const Atom utf8_string = XInternAtom(display, "UTF8_STRING", False);
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8);
    const int length = static_cast<int>(std::strlen(utf8));
    for (const char* name : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
        XChangeProperty(display, window, XInternAtom(display, name, False), utf8_string, 8, PropModeReplace, bytes,
                        length);
    }
    const std::string latin1 = Latin1_From_Utf8(utf8);
    XChangeProperty(display, window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(latin1.data()), static_cast<int>(latin1.size()));
    XFlush(display);
}

void X11_Name_Process(void* display_id, unsigned long window) {
    Display* display = static_cast<Display*>(display_id);
    if (display == nullptr || window == 0) return;
    const unsigned long pid = static_cast<unsigned long>(getpid());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0 && host[0] != '\0') {
        XChangeProperty(display, window, XA_WM_CLIENT_MACHINE, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(host), static_cast<int>(std::strlen(host)));
    }
    XFlush(display);
}

void X11_Keep_Focus_Away(void* display_id, unsigned long window) {
    Display* display = static_cast<Display*>(display_id);
    if (display == nullptr || window == 0) return;
    // A user time of 0 asks the window manager not to focus the window when
    // it is mapped.
    const Atom user_time = XInternAtom(display, "_NET_WM_USER_TIME", False);
    const long zero = 0;
    XChangeProperty(display, window, user_time, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&zero), 1);
    // The interactor sets the focus to its window on every enter event:
    // without enter events it has none to act on.
    XWindowAttributes a;
    if (XGetWindowAttributes(display, window, &a)) {
        XSelectInput(display, window, a.your_event_mask & ~EnterWindowMask);
    }
    XFlush(display);
}

bool X11_Window_Place(void* display_id, unsigned long window, ScreenRect* place) {
    Display* display = static_cast<Display*>(display_id);
    if (display == nullptr || window == 0) return false;
    XWindowAttributes own;
    if (!XGetWindowAttributes(display, window, &own) || own.map_state != IsViewable) return false;
    // The outer corner is that of the ancestor right below the root.
    Window top = window;
    for (int guard = 0; guard < 16; ++guard) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, top, &root, &parent, &children, &count)) return false;
        if (children != nullptr) XFree(children);
        if (parent == root || parent == 0) break;
        top = parent;
    }
    XWindowAttributes outer = own;
    if (top != window && !XGetWindowAttributes(display, top, &outer)) return false;
    *place = {outer.x, outer.y, own.width, own.height};
    return true;
}

bool X11_Moved_To_Give_Way(void* display_id, unsigned long window, const ScreenRect& place) {
    Display* display = static_cast<Display*>(display_id);
    if (display == nullptr || window == 0) return false;
    const Atom atom = XInternAtom(display, "_GK_GIVEN_WAY_TO", True);
    if (atom == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, atom, 0, 2, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
            Success ||
        data == nullptr) {
        return false;
    }
    bool there = false;
    if (type == XA_CARDINAL && format == 32 && count == 2) {
        const long* corner = reinterpret_cast<const long*>(data);
        there = std::abs(corner[0] - place.x) <= 2 && std::abs(corner[1] - place.y) <= 2;
    }
    XFree(data);
    if (there) {
        XDeleteProperty(display, window, atom);
        XFlush(display);
    }
    return there;
}

void X11_Keep_Over_Sheet(void* display_id, unsigned long window, unsigned long sheet) {
    Display* display = static_cast<Display*>(display_id);
    if (display == nullptr || window == 0 || sheet == 0) return;
    // Read by the window manager when the window is mapped: it keeps the
    // window above the sheet, and the sheet's own boxes (transient for the
    // sheet as well, and opened later) above the window.
    XSetTransientForHint(display, window, static_cast<Window>(sheet));
    XFlush(display);
}
