// Windows of other programs on the X display: FindKSVWindow answers whether
// a program of the environment (the profile manager, for one) shows a
// top-level window of a given title. GTK gives every program a hidden leader
// window of the same title beside the one on screen, so only windows that are
// mapped and viewable count. Without a display no window is ever found.

#include "platform/window/environment.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The window's title: _NET_WM_NAME (UTF-8) when it has one, else WM_NAME.
bool Window_Title(Display* display, Window window, std::string* title) {
    const Atom net_name = XInternAtom(display, "_NET_WM_NAME", True);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", True);
    if (net_name != None && utf8 != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, net_name, 0, 1024, False, utf8, &type, &format, &count, &after,
                               &data) == Success &&
            data != nullptr) {
            const bool ok = type == utf8 && format == 8;
            if (ok) title->assign(reinterpret_cast<const char*>(data), count);
            XFree(data);
            if (ok) return true;
        }
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
        title->assign(name);
        XFree(name);
        return true;
    }
    return false;
}

bool Is_Viewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Searches the children of parent down to depth levels (a window manager puts
// each top-level window into a frame of its own).
bool Search(Display* display, Window parent, const std::string& wanted, int depth) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return false;
    bool found = false;
    for (unsigned int k = 0; k < count && !found; ++k) {
        std::string title;
        if (Is_Viewable(display, children[k]) && Window_Title(display, children[k], &title) && title == wanted)
            found = true;
        else if (depth > 1)
            found = Search(display, children[k], wanted, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

// The window, or one of its children down to depth levels, that names the
// process in _NET_WM_PID (a window manager puts each top-level window into a
// frame of its own); None when there is none.
Window Process_Window(Display* display, Window window, Atom pid_atom, unsigned long pid, int depth) {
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
    if (found) return window;
    if (depth <= 1) return None;
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(display, window, &root, &up, &children, &n)) return None;
    Window held = None;
    for (unsigned int k = 0; k < n && held == None; ++k)
        held = Process_Window(display, children[k], pid_atom, pid, depth - 1);
    if (children) XFree(children);
    return held;
}

// True when a window manager keeps the window iconified (its WM_STATE).
bool Is_Iconic(Display* display, Window window) {
    const Atom wm_state = XInternAtom(display, "WM_STATE", True);
    if (wm_state == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool iconic = false;
    if (XGetWindowProperty(display, window, wm_state, 0, 2, False, wm_state, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
        iconic = type == wm_state && format == 32 && count >= 1 &&
                 *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(IconicState);
    }
    if (data != nullptr) XFree(data);
    return iconic;
}

// An X error (a window that vanished while it was looked at) is no reason to
// end the program.
int Ignore_X_Error(Display*, XErrorEvent*) { return 0; }

}  // namespace

// Non-zero when a viewable window whose title is the first length characters
// of title exists on the display named by DISPLAY.
int FindKSVWindow(const char* title, int length) {
    if (title == nullptr || length <= 0) return 0;
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return 0;
    Display* display = XOpenDisplay(name);
    if (display == nullptr) return 0;
    XErrorHandler previous = XSetErrorHandler(Ignore_X_Error);
    const std::string wanted(title, strnlen(title, static_cast<size_t>(length)));
    const bool found = Search(display, DefaultRootWindow(display), wanted, 3);
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return found ? 1 : 0;
}

// Brings the top-level windows of the process to the front: a shown one is
// raised, an iconified one shown again (mapped and raised, as ICCCM has a
// client do it). The requests go to the process's own windows, so a window
// manager restacks its frames; without one the windows themselves are the
// top-level ones. A window never shown (GTK's hidden leader window, for one)
// stays hidden. The keyboard stays where it is: a program brought to the
// front must not take the user's typing. 1 when a window was brought to the
// front, 0 otherwise (no display, no window).
int ShowKSVProcessWindow(int handle, int /*mode*/) {
    if (handle <= 0) return 0;
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return 0;
    Display* display = XOpenDisplay(name);
    if (display == nullptr) return 0;
    XErrorHandler previous = XSetErrorHandler(Ignore_X_Error);
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", True);
    int shown = 0;
    Window root = 0, up = 0;
    Window* tops = nullptr;
    unsigned int count = 0;
    if (pid_atom != None && XQueryTree(display, DefaultRootWindow(display), &root, &up, &tops, &count)) {
        for (unsigned int k = 0; k < count; ++k) {
            const Window client = Process_Window(display, tops[k], pid_atom, static_cast<unsigned long>(handle), 3);
            if (client == None) continue;
            if (Is_Viewable(display, client)) {
                XRaiseWindow(display, client);
                shown = 1;
            } else if (Is_Iconic(display, client)) {
                XMapRaised(display, client);
                shown = 1;
            }
        }
    }
    if (tops) XFree(tops);
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return shown;
}

namespace {

// The process whose windows give way to the boxes on the sheet, and its
// windows withdrawn for them (to be shown again).
int giving_way = 0;
std::vector<Window> withdrawn;

// The outer rectangle of a top-level window (its frame's, where a window
// manager put it into one).
bool Outer_Overlaps(Display* display, Window top, int x1, int y1, int x2, int y2) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, top, &a)) return false;
    const int w = a.width + 2 * a.border_width, h = a.height + 2 * a.border_width;
    return a.x <= x2 && x1 < a.x + w && a.y <= y2 && y1 < a.y + h;
}

void Show_Withdrawn(Display* display) {
    for (const Window client : withdrawn) XMapWindow(display, client);
    withdrawn.clear();
}

}  // namespace

void SetKSVProcessGivingWay(int handle) {
    if (handle != giving_way) withdrawn.clear();
    giving_way = handle > 0 ? handle : 0;
}

// A window is withdrawn as ICCCM has its client do it: unmapped, and the
// window manager told by a synthetic UnmapNotify on the root window; shown
// again it is mapped (a window manager manages it anew, where it was).
void KSVProcessWindowsGiveWay(bool boxes_shown, int x1, int y1, int x2, int y2) {
    if (giving_way <= 0 || (!boxes_shown && withdrawn.empty())) return;
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return;
    Display* display = XOpenDisplay(name);
    if (display == nullptr) return;
    XErrorHandler previous = XSetErrorHandler(Ignore_X_Error);
    if (!boxes_shown) {
        Show_Withdrawn(display);
    } else {
        const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", True);
        const Window root_window = DefaultRootWindow(display);
        Window root = 0, up = 0;
        Window* tops = nullptr;
        unsigned int count = 0;
        if (pid_atom != None && XQueryTree(display, root_window, &root, &up, &tops, &count)) {
            for (unsigned int k = 0; k < count; ++k) {
                if (!Is_Viewable(display, tops[k]) || !Outer_Overlaps(display, tops[k], x1, y1, x2, y2)) continue;
                const Window client =
                    Process_Window(display, tops[k], pid_atom, static_cast<unsigned long>(giving_way), 3);
                if (client == None || !Is_Viewable(display, client)) continue;
                XUnmapWindow(display, client);
                XEvent ev = {};
                ev.xunmap.type = UnmapNotify;
                ev.xunmap.event = root_window;
                ev.xunmap.window = client;
                ev.xunmap.from_configure = False;
                XSendEvent(display, root_window, False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
                withdrawn.push_back(client);
            }
        }
        if (tops) XFree(tops);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
}

namespace {

// Moves a top-level window's outer corner to (x, y): through the window
// manager where one framed it (its frame's corner, north-west gravity), else
// the window itself.
void Move_Outer(Display* display, Window top, Window client, int x, int y) {
    if (top == client) {
        XMoveWindow(display, client, x, y);
        return;
    }
    const Window root_window = DefaultRootWindow(display);
    XEvent ev = {};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = client;
    ev.xclient.message_type = XInternAtom(display, "_NET_MOVERESIZE_WINDOW", False);
    ev.xclient.format = 32;
    // North-west gravity, x and y given, asked for by a tool on the user's
    // behalf (source 2).
    ev.xclient.data.l[0] = NorthWestGravity | (1L << 8) | (1L << 9) | (2L << 12);
    ev.xclient.data.l[1] = x;
    ev.xclient.data.l[2] = y;
    XSendEvent(display, root_window, False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
}

}  // namespace

void KSVProcessWindowsClearField(int x1, int y1, int x2, int y2, int top) {
    if (giving_way <= 0) return;
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return;
    Display* display = XOpenDisplay(name);
    if (display == nullptr) return;
    XErrorHandler previous = XSetErrorHandler(Ignore_X_Error);
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", True);
    const Window root_window = DefaultRootWindow(display);
    const int screen_w = DisplayWidth(display, DefaultScreen(display)),
              screen_h = DisplayHeight(display, DefaultScreen(display));
    // A few pixels round the field stay clear too: its frame and the caret.
    constexpr int kMargin = 4;
    const int fx1 = x1 - kMargin, fy1 = y1 - kMargin, fx2 = x2 + kMargin, fy2 = y2 + kMargin;
    Window root = 0, up = 0;
    Window* tops = nullptr;
    unsigned int count = 0;
    if (pid_atom != None && XQueryTree(display, root_window, &root, &up, &tops, &count)) {
        for (unsigned int k = 0; k < count; ++k) {
            if (!Is_Viewable(display, tops[k]) || !Outer_Overlaps(display, tops[k], fx1, fy1, fx2, fy2)) continue;
            const Window client = Process_Window(display, tops[k], pid_atom, static_cast<unsigned long>(giving_way), 3);
            if (client == None || !Is_Viewable(display, client)) continue;
            XWindowAttributes a;
            if (!XGetWindowAttributes(display, tops[k], &a)) continue;
            const int w = a.width + 2 * a.border_width, h = a.height + 2 * a.border_width;
            // Where it may go, the first place that keeps the field clear,
            // stays on the screen and leaves the sheet's tab row and bar
            // (above top) free: the screen's bottom corners, right then
            // left; below the field, above it; the top right corner.
            const int right = screen_w - w, bottom = screen_h - h;
            const int places[][2] = {{right, bottom}, {0, bottom}, {a.x, fy2 + 1}, {a.x, fy1 - h}, {right, top}};
            for (const auto& p : places) {
                const int x = std::max(0, std::min(p[0], right)), y = p[1];
                if (y < std::max(0, top) || y > bottom) continue;
                if (x <= fx2 && fx1 < x + w && y <= fy2 && fy1 < y + h) continue;
                // The place is the program's, not the user's: the window is
                // told so, and keeps its own place to open at next time.
                const long corner[2] = {x, y};
                XChangeProperty(display, client, XInternAtom(display, "_GK_GIVEN_WAY_TO", False), XA_CARDINAL, 32,
                                PropModeReplace, reinterpret_cast<const unsigned char*>(corner), 2);
                Move_Outer(display, tops[k], client, x, y);
                break;
            }
        }
    }
    if (tops) XFree(tops);
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
}
