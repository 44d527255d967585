// Bringing another program's window to the front (ShowKSVProcessWindow), on
// an X server of the test's own (Xvfb), so no other test's windows come
// between: a child process of the test shows a window that names it in
// _NET_WM_PID, with a hidden one beside it as GTK makes, and the test covers
// it with a window of its own. Checked by the stacking order of the
// server's top-level windows, the keyboard focus and the window's state,
// without a window manager and under openbox. Skipped where Xvfb (or, for
// its cases, openbox) is not installed.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/window/environment.h"

extern char** environ;

namespace {

// Reads one line from the pipe, waiting at most the given seconds; empty at
// the pipe's end or when nothing came in time.
std::string Read_Line(int fd, int seconds) {
    std::string line;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, seconds * 1000) <= 0) return "";
        char c = 0;
        if (read(fd, &c, 1) != 1) return "";
        if (c == '\n') return line;
        line += c;
    }
}

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const posix_spawn_file_actions_t* actions) {
    std::vector<char*> argv, envp;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

void Stop(pid_t* pid) {
    if (*pid <= 0) return;
    kill(*pid, SIGTERM);
    waitpid(*pid, nullptr, 0);
    *pid = -1;
}

Atom Atom_Of(Display* d, const char* name) { return XInternAtom(d, name, False); }

// The child: a window named "viewer" with its process in _NET_WM_PID (and
// _NET_WM_USER_TIME 0, as the 3D viewer has it: no focus when it appears),
// and a hidden window of the same process that is never shown. Writes the
// ids of the two ("SHOWN HIDDEN") to the pipe once the shown one is on the
// screen, then stays until it is ended.
[[noreturn]] void Run_Child_Window(const char* display_name, int out) {
    Display* d = XOpenDisplay(display_name);
    if (d == nullptr) _exit(1);
    const unsigned long pid = static_cast<unsigned long>(getpid());
    const Window root = DefaultRootWindow(d);
    const Window hidden = XCreateSimpleWindow(d, root, 0, 0, 10, 10, 0, 0, 0);
    const Window shown = XCreateSimpleWindow(d, root, 40, 40, 240, 160, 0, 0, 0xffffff);
    for (Window w : {hidden, shown}) {
        XChangeProperty(d, w, Atom_Of(d, "_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
    }
    const unsigned long user_time = 0;
    XChangeProperty(d, shown, Atom_Of(d, "_NET_WM_USER_TIME"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&user_time), 1);
    XStoreName(d, shown, "viewer");
    XSelectInput(d, shown, StructureNotifyMask);
    XMapWindow(d, shown);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify) break;
    }
    const std::string id = std::to_string(shown) + " " + std::to_string(hidden) + "\n";
    if (write(out, id.data(), id.size()) != static_cast<ssize_t>(id.size())) _exit(1);
    close(out);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
    }
}

class ProcessWindow : public ::testing::Test {
protected:
    void TearDown() override {
        Stop(&child_);
        if (display_) XCloseDisplay(display_);
        display_ = nullptr;
        Stop(&window_manager_);
        Stop(&server_);
        if (had_display_) setenv("DISPLAY", old_display_.c_str(), 1);
        else unsetenv("DISPLAY");
        if (!config_.empty()) std::filesystem::remove_all(config_);
    }

    // The test's own X server; false (the test skipped) without Xvfb.
    bool Start_Server() {
        const char* d = std::getenv("DISPLAY");
        had_display_ = d != nullptr;
        if (d) old_display_ = d;
        int fds[2];
        if (pipe(fds) != 0) return false;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "800x600x24", "-nolisten",
                         "tcp"},
                        {}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        const std::string number = server_ > 0 ? Read_Line(fds[0], 20) : "";
        close(fds[0]);
        if (number.empty()) return false;
        name_ = ":" + number;
        setenv("DISPLAY", name_.c_str(), 1);
        display_ = XOpenDisplay(name_.c_str());
        return display_ != nullptr;
    }

    // Openbox on the server, managing it; false (skipped) without openbox.
    bool Start_Window_Manager() {
        char folder[] = "/tmp/gk_openbox_XXXXXX";
        if (mkdtemp(folder) == nullptr) return false;
        config_ = folder;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        window_manager_ = Spawn({"openbox", "--sm-disable"}, {"DISPLAY=" + name_, "XDG_CONFIG_HOME=" + config_},
                                &actions);
        posix_spawn_file_actions_destroy(&actions);
        if (window_manager_ <= 0) return false;
        const Atom check = Atom_Of(display_, "_NET_SUPPORTING_WM_CHECK");
        for (int k = 0; k < 200; ++k) {
            // Its check window is up before it handles requests: the first
            // request it answers tells it does.
            if (Has_Property(DefaultRootWindow(display_), check)) return Caught_Up();
            if (waitpid(window_manager_, nullptr, WNOHANG) == window_manager_) {
                window_manager_ = -1;
                return false;
            }
            usleep(50 * 1000);
        }
        return false;
    }

    bool Has_Property(Window w, Atom property) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const bool has = XGetWindowProperty(display_, w, property, 0, 1, False, AnyPropertyType, &type, &format,
                                            &count, &after, &data) == Success &&
                         type != None;
        if (data) XFree(data);
        return has;
    }

    // Starts the child and waits for its window (its hidden one into
    // hidden_).
    Window Start_Child() {
        int fds[2];
        if (pipe(fds) != 0) return None;
        child_ = fork();
        if (child_ == 0) {
            close(fds[0]);
            Run_Child_Window(name_.c_str(), fds[1]);
        }
        close(fds[1]);
        const std::string ids = child_ > 0 ? Read_Line(fds[0], 20) : "";
        close(fds[0]);
        unsigned long shown = 0, hidden = 0;
        if (std::sscanf(ids.c_str(), "%lu %lu", &shown, &hidden) != 2) return None;
        hidden_ = hidden;
        return shown;
    }

    // A window of the test's own over the child's, with the keyboard.
    Window Cover() {
        const Window w = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 400, 300, 0, 0, 0x808080);
        XStoreName(display_, w, "cover");
        XSelectInput(display_, w, StructureNotifyMask);
        XMapWindow(display_, w);
        for (;;) {
            XEvent e;
            XWindowEvent(display_, w, StructureNotifyMask, &e);
            if (e.type == MapNotify) break;
        }
        Caught_Up();
        XSetInputFocus(display_, w, RevertToParent, CurrentTime);
        Caught_Up();
        return w;
    }

    // Waits until the window manager, where one runs, has handled every
    // request made before: it answers a request for frame extents made after
    // them, in order. The request is made again until it is answered, as one
    // made while the window manager starts may find nobody listening. False
    // when no answer came.
    bool Caught_Up() {
        XSync(display_, False);
        if (window_manager_ <= 0) return true;
        const Window probe = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 10, 10, 0, 0, 0);
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = probe;
        request.xclient.message_type = Atom_Of(display_, "_NET_REQUEST_FRAME_EXTENTS");
        request.xclient.format = 32;
        const Atom extents = Atom_Of(display_, "_NET_FRAME_EXTENTS");
        bool answered = false;
        for (int k = 0; k < 200 && !answered; ++k) {
            if (k % 4 == 0) {
                XSendEvent(display_, DefaultRootWindow(display_), False,
                           SubstructureRedirectMask | SubstructureNotifyMask, &request);
                XSync(display_, False);
            }
            answered = Has_Property(probe, extents);
            if (!answered) usleep(25 * 1000);
        }
        XDestroyWindow(display_, probe);
        XSync(display_, False);
        return answered;
    }

    // The place of the window's top-level window (its frame, under a window
    // manager) among the root's children, counted from the bottom; -1 when
    // it is not there.
    int Stack_Place(Window w) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        for (;;) {
            if (!XQueryTree(display_, w, &root, &parent, &children, &n)) return -1;
            if (children) XFree(children);
            if (parent == root) break;
            w = parent;
        }
        XQueryTree(display_, root, &root, &parent, &children, &n);
        int place = -1;
        for (unsigned int k = 0; k < n; ++k)
            if (children[k] == w) place = static_cast<int>(k);
        if (children) XFree(children);
        return place;
    }

    bool Viewable(Window w) {
        XWindowAttributes a;
        return XGetWindowAttributes(display_, w, &a) && a.map_state == IsViewable;
    }

    long Wm_State(Window w) {
        const Atom state = Atom_Of(display_, "WM_STATE");
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        long value = WithdrawnState;
        if (XGetWindowProperty(display_, w, state, 0, 2, False, state, &type, &format, &count, &after, &data) ==
                Success &&
            data && count >= 1)
            value = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        if (data) XFree(data);
        return value;
    }

    Window Focus() {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        return focus;
    }

    std::string name_;
    Display* display_ = nullptr;
    pid_t server_ = -1;
    pid_t window_manager_ = -1;
    pid_t child_ = -1;
    Window hidden_ = None;
    std::string config_;
    std::string old_display_;
    bool had_display_ = false;
};

// The covered window comes up over the cover; the keyboard stays with the
// cover, and the hidden window of the process stays hidden.
TEST_F(ProcessWindow, NoWindowManagerRaisesTheCoveredWindow) {
    if (!Start_Server()) GTEST_SKIP() << "Xvfb is not installed";
    const Window shown = Start_Child();
    ASSERT_NE(shown, None);
    const Window cover = Cover();
    ASSERT_GT(Stack_Place(cover), Stack_Place(shown));
    EXPECT_EQ(ShowKSVProcessWindow(child_, 5), 1);
    Caught_Up();
    EXPECT_GT(Stack_Place(shown), Stack_Place(cover));
    EXPECT_EQ(Focus(), cover);
    EXPECT_FALSE(Viewable(hidden_));
}

// No window of the process, or no process: nothing is brought up.
TEST_F(ProcessWindow, NothingForAHandleWithoutWindow) {
    if (!Start_Server()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_NE(Start_Child(), None);
    const Window cover = Cover();
    const int cover_place = Stack_Place(cover);
    struct Case {
        const char* what;
        int handle;
    };
    const Case cases[] = {
        {"a process without a window (the test itself)", static_cast<int>(getpid())},
        {"no process", 0},
        {"a negative handle", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShowKSVProcessWindow(c.handle, 5), 0);
        Caught_Up();
        EXPECT_EQ(Stack_Place(cover), cover_place);
    }
    unsetenv("DISPLAY");
    EXPECT_EQ(ShowKSVProcessWindow(child_, 5), 0) << "without a display";
}

// Under a window manager the request goes to the window, and the manager
// raises its frame; the keyboard stays with the cover.
TEST_F(ProcessWindow, WindowManagerRaisesTheCoveredWindowsFrame) {
    if (!Start_Server()) GTEST_SKIP() << "Xvfb is not installed";
    if (!Start_Window_Manager()) GTEST_SKIP() << "openbox is not installed";
    const Window shown = Start_Child();
    ASSERT_NE(shown, None);
    const Window cover = Cover();
    ASSERT_GT(Stack_Place(cover), Stack_Place(shown));
    ASSERT_EQ(Focus(), cover);
    EXPECT_EQ(ShowKSVProcessWindow(child_, 5), 1);
    Caught_Up();
    EXPECT_GT(Stack_Place(shown), Stack_Place(cover));
    EXPECT_EQ(Focus(), cover);
    EXPECT_FALSE(Viewable(hidden_));
}

// A minimised window is shown again, over the cover. Where the keyboard goes
// then is the window manager's choice (openbox gives it to the window it
// shows again); the call asks for no focus.
TEST_F(ProcessWindow, WindowManagerShowsAnIconifiedWindowAgain) {
    if (!Start_Server()) GTEST_SKIP() << "Xvfb is not installed";
    if (!Start_Window_Manager()) GTEST_SKIP() << "openbox is not installed";
    const Window shown = Start_Child();
    ASSERT_NE(shown, None);
    const Window cover = Cover();
    XIconifyWindow(display_, shown, DefaultScreen(display_));
    Caught_Up();
    ASSERT_EQ(Wm_State(shown), IconicState);
    ASSERT_FALSE(Viewable(shown));
    EXPECT_EQ(ShowKSVProcessWindow(child_, 5), 1);
    Caught_Up();
    EXPECT_EQ(Wm_State(shown), NormalState);
    EXPECT_TRUE(Viewable(shown));
    EXPECT_GT(Stack_Place(shown), Stack_Place(cover));
    EXPECT_FALSE(Viewable(hidden_));
}

}  // namespace
