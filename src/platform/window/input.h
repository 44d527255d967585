// Input of the window library: one queue of screen events that every input
// call reads, the mouse state it leaves behind, keys and the timer switch.
//
// The window backend puts GTK's key, button, motion, scroll, focus and close
// events into the queue; a test posts its own with Post_Screen_Event (both
// backends read the same queue). The calls that wait (Get_Mouse_Event,
// GetKSVMessage, getkey, Edit_Prop_Sheet) run the GTK main loop, and the due
// timers of the platform (SetTimer, Pump_Timers) while the timer switch is
// on, until an event or their timeout comes. Headless they never wait: with
// the queue empty they answer at once as documented at each call.
//
// Keys: printable characters are their code-page-850 byte; Enter 13, Esc 27,
// Backspace 8, Tab 9, Delete 339, Insert 338, Home 327, End 335, Page up 329,
// Page down 337, cursor up 328, down 336, left 331, right 333, F1 to F10 315
// to 324, Ctrl+letter 1 to 26.

#ifndef GK_PLATFORM_WINDOW_INPUT_H
#define GK_PLATFORM_WINDOW_INPUT_H

#include <cstddef>

constexpr int KEY_ENTER = 13;
constexpr int KEY_ESC = 27;
constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_TAB = 9;
constexpr int KEY_BACKTAB = 271;  // Shift+Tab
constexpr int KEY_F1 = 315;
constexpr int KEY_HOME = 327;
constexpr int KEY_UP = 328;
constexpr int KEY_PAGE_UP = 329;
constexpr int KEY_LEFT = 331;
constexpr int KEY_RIGHT = 333;
constexpr int KEY_END = 335;
constexpr int KEY_DOWN = 336;
constexpr int KEY_PAGE_DOWN = 337;
constexpr int KEY_INSERT = 338;
constexpr int KEY_DELETE = 339;

// One event of the queue. Coordinates are screen pixels. A button is 1 left,
// 2 middle, 3 right; a scroll's delta is +1 down, -1 up (one wheel step).
struct ScreenEvent {
    enum Kind { Key, ButtonPress, ButtonRelease, Motion, Scroll, FocusIn, FocusOut, Close };
    Kind kind = Key;
    int x = 0, y = 0;
    int key = 0;     // Key: the key code above
    int button = 0;  // ButtonPress, ButtonRelease
    int delta = 0;   // Scroll
    unsigned long serial = 0;  // given by the queue
};

// The queue. Posting never waits; Pending counts what is queued.
void Post_Screen_Event(const ScreenEvent& event);
void Post_Key(int key);                               // a Key event
void Post_Click(int x, int y, int button = 1);        // Motion, press, release
std::size_t Pending_Screen_Events();
void Clear_Screen_Events();

// The mouse as the last input call left it: position, buttons down (1 or 0)
// and the wheel steps taken since the call before (+ down, - up). Start: the
// screen's centre, buttons up.
extern int M_XPOS;
extern int M_YPOS;
extern int M_LEFT;
extern int M_RIGHT;
extern int M_SCROLL;

// Takes the next mouse event (motion, button, scroll) from the queue and
// refreshes M_*; key events before it stay queued. Waits for one in the
// window; headless with none queued it returns at once with the buttons
// released and the position kept. Returns 1 when an event was taken, else 0.
int Get_Mouse_Event();

// A message record; word[6] is a timeout in milliseconds for masks with
// kMsgTimeout (0: none). InitKSVMessage clears it.
struct KSVMessage {
    int word[8];
};
void InitKSVMessage(KSVMessage* record);

// Masks of GetKSVMessage and the bits of its result.
constexpr int kMsgPump = 0x1;              // take what is pending, never wait
constexpr int kMsgMouseMove = 0x2;
constexpr int kMsgRightButton = 0x8;
constexpr int kMsgLeftButton = 0x20;
constexpr int kMsgWheel = 0x4000;
constexpr int kMsgKey = 0x10000;
constexpr int kMsgFocus = 0x80000;         // focus lost or gained, window closed
constexpr int kMsgTimeout = 0x40000000;    // end after record->word[6] ms

// Pumps input: takes events from the queue (refreshing M_* and keeping keys
// for getkey) until one whose bit is in the mask came, and returns that bit
// (0 when none came). With kMsgPump it takes only what is there. With
// kMsgTimeout and a record whose word[6] is above 0 it returns 0 after that
// many ms. Headless it never waits: it takes what is queued and returns.
// A window closed by the window manager gives kMsgFocus.
int GetKSVMessage(int mask, KSVMessage* record);

// Keys. hitkey peeks at the next queued key (-1: none) without taking it;
// getkey takes it, waiting for one in the window; headless with none queued
// it returns KEY_ESC, so a loop waiting for a key ends. getkeymask answers 1
// while a key is waiting.
int hitkey();
int getkey();
int getkeymask();

// The timer switch: while on (1), the waiting calls also run the platform's
// due timers. Returns the previous switch. Off at start.
int KSVSetTimer(int on);

// The mouse cursor. msStCu moves the mouse (the window warps the pointer);
// msVisi(-1) hides the cursor, msVisi(0) shows it; setMouseCursor picks a
// shape (0 the arrow). The restriction keeps M_XPOS, M_YPOS inside a
// rectangle: Init sets the base one, Pop a narrower one over it and Push
// goes back to the one before. Save/Restore_Mouse_Position keep one
// position.
void msStCu(int x, int y);
void msVisi(int mode);
void setMouseCursor(int shape);
// The shapes the window shows: the hand (over buttons and click regions)
// and the busy cursor (while the program works); the arrow for any other.
constexpr int kCursorHand = 18;
constexpr int kCursorBusy = 6;
// The shape set now, -1 while hidden (for tests).
int Mouse_Cursor_Shape();
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction();
void Save_Mouse_Position();
void Restore_Mouse_Position();

// Back to the start state: queue empty, mouse at the centre, buttons up,
// timer switch off, no restriction (for tests; Screen_Reset calls it).
void Input_Reset();

#endif
