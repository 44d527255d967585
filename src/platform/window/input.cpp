// The input queue and the calls that read it.
//
// Invariants: events leave the queue in the order they came. Key events are
// taken only by getkey (hitkey peeks); the mouse calls take mouse events and
// skip over keys, which stay queued in order. M_* always describe the last
// mouse event taken. The waiting calls run the window's loop (Window_Wait),
// which only appends to the queue; headless Window_Wait returns at once, so
// no call ever waits without a window.

#include "platform/window/input.h"
#include "platform/window/line_edit.h"

#include "platform/os/os.h"
#include "platform/window/screen.h"
#include "platform/window/screen_internal.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <vector>

int M_XPOS = 640;
int M_YPOS = 512;
int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;

namespace {

std::deque<ScreenEvent> queue;
unsigned long next_serial = 1;
bool close_requested = false;
int timer_switch = 0;
bool has_base_restriction = false;
struct Box {
    int x1, y1, x2, y2;
};
std::vector<Box> restrictions;
int saved_x = 0, saved_y = 0;

bool Is_Mouse(const ScreenEvent& e) {
    return e.kind == ScreenEvent::ButtonPress || e.kind == ScreenEvent::ButtonRelease ||
           e.kind == ScreenEvent::Motion || e.kind == ScreenEvent::Scroll;
}

void Restrict(int* x, int* y) {
    if (restrictions.empty()) return;
    const Box& b = restrictions.back();
    *x = std::clamp(*x, b.x1, std::max(b.x1, b.x2));
    *y = std::clamp(*y, b.y1, std::max(b.y1, b.y2));
}

// Takes the mouse event into M_*.
void Apply(const ScreenEvent& e) {
    int x = e.x, y = e.y;
    Restrict(&x, &y);
    M_XPOS = x;
    M_YPOS = y;
    if (e.kind == ScreenEvent::ButtonPress || e.kind == ScreenEvent::ButtonRelease) {
        const int down = e.kind == ScreenEvent::ButtonPress ? 1 : 0;
        if (e.button == 1) M_LEFT = down;
        if (e.button == 3) M_RIGHT = down;
    }
    if (e.kind == ScreenEvent::Scroll) M_SCROLL += e.delta;
}

// Runs the loop once for at most the given time; the due timers too while
// the switch is on.
void Wait_Once(int timeout_ms) {
    if (timer_switch) {
        Pump_Timers();
        const long due = Timers_Next_Due_Ms();
        if (due >= 0 && (timeout_ms < 0 || due < timeout_ms)) timeout_ms = static_cast<int>(due);
    }
    Window_Wait(timeout_ms);
    if (timer_switch) Pump_Timers();
}

int Bit_Of(const ScreenEvent& e) {
    switch (e.kind) {
    case ScreenEvent::Key: return kMsgKey;
    case ScreenEvent::Motion: return kMsgMouseMove;
    case ScreenEvent::ButtonPress:
    case ScreenEvent::ButtonRelease: return e.button == 3 ? kMsgRightButton : kMsgLeftButton;
    case ScreenEvent::Scroll: return kMsgWheel;
    case ScreenEvent::FocusIn:
    case ScreenEvent::FocusOut:
    case ScreenEvent::Close: return kMsgFocus;
    }
    return 0;
}

long long Now_Ns() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void Post_Screen_Event(const ScreenEvent& event) {
    queue.push_back(event);
    queue.back().serial = next_serial++;
}

void Post_Key(int key) {
    ScreenEvent e;
    e.kind = ScreenEvent::Key;
    e.key = key;
    Post_Screen_Event(e);
}

void Post_Click(int x, int y, int button) {
    ScreenEvent e;
    e.x = x;
    e.y = y;
    e.kind = ScreenEvent::Motion;
    Post_Screen_Event(e);
    e.button = button;
    e.kind = ScreenEvent::ButtonPress;
    Post_Screen_Event(e);
    e.kind = ScreenEvent::ButtonRelease;
    Post_Screen_Event(e);
}

std::size_t Pending_Screen_Events() { return queue.size(); }
void Clear_Screen_Events() { queue.clear(); }

bool Take_Screen_Event(ScreenEvent* out) {
    if (queue.empty()) return false;
    *out = queue.front();
    queue.pop_front();
    if (Is_Mouse(*out)) Apply(*out);
    if (out->kind == ScreenEvent::Close) close_requested = true;
    if (out->kind == ScreenEvent::Close || out->kind == ScreenEvent::FocusOut) M_LEFT = M_RIGHT = 0;
    return true;
}

const ScreenEvent* Peek_Screen_Event() { return queue.empty() ? nullptr : &queue.front(); }

void Drop_Key_Event(unsigned long serial) {
    for (auto it = queue.begin(); it != queue.end(); ++it)
        if (it->kind == ScreenEvent::Key) {
            if (it->serial == serial) queue.erase(it);
            return;
        }
}

bool Take_Close_Request() {
    const bool was = close_requested;
    close_requested = false;
    return was;
}

void Wait_For_Input(int timeout_ms) { Wait_Once(timeout_ms); }

namespace {

// The first event that is not a key (keys before it stay); false when none.
bool Take_Non_Key(ScreenEvent* out) {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->kind == ScreenEvent::Key) continue;
        *out = *it;
        queue.erase(it);
        return true;
    }
    return false;
}

}  // namespace

int Get_Mouse_Event() {
    M_SCROLL = 0;
    for (;;) {
        ScreenEvent e;
        while (Take_Non_Key(&e)) {
            if (Is_Mouse(e)) {
                Apply(e);
                return 1;
            }
            if (e.kind == ScreenEvent::Close) close_requested = true;
            if (e.kind == ScreenEvent::Close || e.kind == ScreenEvent::FocusOut) {
                // The pointer left us: report the buttons released.
                M_LEFT = M_RIGHT = 0;
                return 1;
            }
        }
        if (!Window_Is_Open()) {
            M_LEFT = M_RIGHT = 0;
            return 0;
        }
        Wait_Once(-1);
    }
}

void InitKSVMessage(KSVMessage* record) {
    if (record) *record = KSVMessage{};
}

int GetKSVMessage(int mask, KSVMessage* record) {
    M_SCROLL = 0;
    const int timeout = (mask & kMsgTimeout) && record && record->word[6] > 0 ? record->word[6] : -1;
    // The end of the wait to the nanosecond: whole milliseconds taken from
    // the clock would let it end up to 1 ms early.
    constexpr long long kNsPerMs = 1000000;
    const long long end = timeout >= 0 ? Now_Ns() + kNsPerMs * timeout : 0;
    bool waited = false;
    for (;;) {
        // Take events up to the first that the mask asks for; keys stay for getkey.
        for (auto it = queue.begin(); it != queue.end();) {
            const int bit = Bit_Of(*it);
            if (it->kind == ScreenEvent::Key) {
                if (mask & kMsgKey) return kMsgKey;
                ++it;
                continue;
            }
            const ScreenEvent e = *it;
            it = queue.erase(it);
            if (Is_Mouse(e)) Apply(e);
            else if (e.kind == ScreenEvent::Close || e.kind == ScreenEvent::FocusOut) M_LEFT = M_RIGHT = 0;
            if (e.kind == ScreenEvent::Close) close_requested = true;
            if (mask & bit) return bit;
        }
        if (!Window_Is_Open() || (mask & kMsgPump)) {
            if (!waited && Window_Is_Open()) {
                Wait_Once(0);
                waited = true;
                continue;
            }
            return 0;
        }
        int left = -1;
        if (timeout >= 0) {
            const long long rest = end - Now_Ns();
            if (rest <= 0) return 0;
            left = static_cast<int>((rest + kNsPerMs - 1) / kNsPerMs);  // rounded up
        }
        Wait_Once(left);
    }
}

int hitkey() {
    for (const ScreenEvent& e : queue)
        if (e.kind == ScreenEvent::Key) return e.key;
    if (Window_Is_Open()) {
        Window_Wait(0);
        for (const ScreenEvent& e : queue)
            if (e.kind == ScreenEvent::Key) return e.key;
    }
    return -1;
}

int getkey() {
    for (;;) {
        for (auto it = queue.begin(); it != queue.end(); ++it)
            if (it->kind == ScreenEvent::Key) {
                const int key = it->key;
                queue.erase(it);
                return key;
            }
        if (!Window_Is_Open()) return KEY_ESC;
        Wait_Once(-1);
    }
}

int getkeymask() { return hitkey() != -1 ? 1 : 0; }

int KSVSetTimer(int on) {
    const int old = timer_switch;
    timer_switch = on ? 1 : 0;
    return old;
}

void msStCu(int x, int y) {
    Restrict(&x, &y);
    M_XPOS = x;
    M_YPOS = y;
    Window_Warp_Pointer(x, y);
}

namespace {
int cursor_shape = 0;
bool cursor_hidden = false;

// The desktop's name of a shape: 18 the hand over a button or click
// region, 6 the busy cursor while the program works; every other shape the
// arrow.
const char* Cursor_Name() {
    if (cursor_hidden) return "none";
    switch (cursor_shape) {
    case kCursorHand: return "pointer";
    case kCursorBusy: return "wait";
    default: return nullptr;
    }
}
}  // namespace

void msVisi(int mode) {
    cursor_hidden = mode < 0;
    Window_Set_Cursor(Cursor_Name());
}

void setMouseCursor(int shape) {
    cursor_shape = shape;
    Window_Set_Cursor(Cursor_Name());
}

int Mouse_Cursor_Shape() { return cursor_hidden ? -1 : cursor_shape; }

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    restrictions.clear();
    has_base_restriction = true;
    restrictions.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    restrictions.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

void Push_Mouse_Move_Restriction() {
    if (restrictions.size() > (has_base_restriction ? 1u : 0u)) restrictions.pop_back();
}

void Save_Mouse_Position() {
    saved_x = M_XPOS;
    saved_y = M_YPOS;
}

void Restore_Mouse_Position() { msStCu(saved_x, saved_y); }

void Input_Reset() {
    queue.clear();
    restrictions.clear();
    has_base_restriction = false;
    close_requested = false;
    timer_switch = 0;
    M_XPOS = NPIXEL_X() / 2;
    M_YPOS = NPIXEL_Y() / 2;
    M_LEFT = M_RIGHT = M_SCROLL = 0;
    LAST_SHEET_EDIT_KEY = 0;
    saved_x = M_XPOS;
    saved_y = M_YPOS;
}
