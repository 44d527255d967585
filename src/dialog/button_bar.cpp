// The button bar (see button_bar.h).
//
// Run_Button_Bar is a small state machine, one pass per pumped message:
//   scanning     the mouse over the bar but no enabled button: a press ends
//                the run with 0, leaving the bar ends it with 0;
//   hovering     strictly inside an enabled button without a sub-bar: the
//                tooltip comes on the first pass without movement, a press
//                clicks, leaving goes back to scanning;
//   panel open   over a button with a sub-bar: the sub-bar is unrolled and
//                run nested while the mouse is inside it; the panel closes
//                when the mouse moves up, strays more than 7 pixels beside
//                it or rests away from it for a second, unless a click
//                pinned it;
//   clicked      the button is drawn pressed until the release; its code is
//                the result.
// Every ending gives back the timer switch it found. Headless the run also
// ends when the queued input is used up.

#include "dialog/button_bar.h"
#include "dialog/tooltip_box.h"

#include <cstring>

#include "dialog/screen_helpers.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/environment.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/screen.h"

namespace {
constexpr int kKeyColourIndex = 201;
constexpr int kRunMask = kMsgTimeout | kMsgMouseMove | kMsgLeftButton;  // 0x40000022
constexpr int kPassMs = 100;
constexpr int kPanelMarginX = 7;
constexpr int kPanelMarginY = 2;
constexpr int kPanelSteps = 4;
constexpr int kPanelStepMs = 50;
constexpr double kPanelWaitSeconds = 1.0;

bool background_on = true;
SavedScreen* panel = nullptr;
SavedScreen* tooltip = nullptr;
bool colours_known = false;
int grey_ci = 0;
int white_ci = 0;

void Know_Colours() {
    if (colours_known) return;
    grey_ci = Nearest_RGB_Color(158, 158, 158);
    white_ci = Nearest_RGB_Color(255, 255, 255);
    colours_known = true;
}

// Without a window the input calls never wait: an empty queue ends the run.
bool Input_Ended(int got) { return got == 0 && !Screen_Has_Window(); }

void Wait_Left_Release() {
    while (M_LEFT) {
        if (Input_Ended(Get_Mouse_Event())) break;
    }
}

// Inside the button, its outer rows and columns not counting.
bool Strictly_Inside(const ButtonBar* bar, const BarButton* b, int x, int y) {
    const int x1 = bar->left + b->x_offset, y1 = bar->top + b->y_offset;
    return x > x1 && x < x1 + b->width - 1 && y > y1 && y < y1 + b->height - 1;
}

bool Strictly_Inside_Bar(const ButtonBar* bar, int x, int y) {
    return x > bar->left && x < bar->right && y > bar->top && y < bar->bottom;
}

bool Inside_Bar(const ButtonBar* bar, int x, int y) {
    return x >= bar->left && x <= bar->right && y >= bar->top && y <= bar->bottom;
}

const BarButton* Enabled_Button_At(const ButtonBar* bar, int x, int y) {
    if (bar->buttons == nullptr) return nullptr;
    for (int i = 0; i < bar->count; ++i) {
        const BarButton* b = &bar->buttons[i];
        if (b->enabled > 0 && Strictly_Inside(bar, b, x, y)) return b;
    }
    return nullptr;
}

// --- tooltip ---

void Remove_Tooltip() {
    if (tooltip == nullptr) return;
    Restore_Screen_Rectangle(tooltip);
    tooltip = nullptr;
    pxFlsh();
}

void Show_Tooltip(const char* text) {
    if (text == nullptr || *text == '\0') return;
    Remove_Tooltip();
    Know_Colours();
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Bar_Tooltip_Box(text, M_XPOS, M_YPOS, &x1, &y1, &x2, &y2);
    tooltip = Draw_Tooltip_Box(x1, y1, x2, y2, text);
    pxFlsh();
}

// --- sub-bar panel ---

void Close_Panel() {
    if (panel == nullptr) return;
    Restore_Screen_Rectangle(panel);
    panel = nullptr;
    pxFlsh();
}

void Unroll_Panel(const ButtonBar* sub) {
    Close_Panel();
    Know_Colours();
    const int left = sub->left - kPanelMarginX, right = sub->right + kPanelMarginX;
    const int top = sub->top - kPanelMarginY, bottom = sub->bottom + kPanelMarginY;
    panel = Save_Screen_Rectangle(left, top, right, bottom);
    int saved = 0;
    pxQFgc(&saved);
    for (int k = 1; k <= kPanelSteps; ++k) {
        const int yk = top + (bottom - top) * k / kPanelSteps;
        pxFgc(GetKSVColor(-1));
        pxRect(left, top + 1, right, yk);
        pxFgc(GetKSVColor(-15));
        pxLine(left + 1, yk - 1, right - 1, yk - 1);
        pxLine(right - 1, top + 1, right - 1, yk - 1);
        pxLine(left, top, right, top);
        pxFgc(GetKSVColor(-3));
        pxLine(left, yk, right, yk);
        pxLine(right, top, right, yk);
        pxFgc(GetKSVColor(-2));
        pxLine(left + 1, top + 1, left + 1, bottom - 1);
        pxFgc(grey_ci);
        pxLine(left + 1, top + 1, right - 2, top + 1);
        pxLine(left + 1, top + 2, right - 2, top + 2);
        pxFlsh();
        KSVSleep(kPanelStepMs);
    }
    pxFgc(saved);
}

// --- the run ---

constexpr int kBackToScan = -1;

int Click(const ButtonBar* bar, const BarButton* b) {
    Remove_Tooltip();
    Draw_Bar_Button(bar->left, bar->top, b, bar, kBarPressed);
    pxFlsh();
    Wait_Left_Release();
    Draw_Bar_Button_Resting(bar->left, bar->top, b, bar);
    pxFlsh();
    return b->return_code;
}

// Hovering a button without a sub-bar: its code, 0 to end, or kBackToScan.
int Hover(const ButtonBar* bar, const BarButton* b, KSVMessage* message) {
    // The scan may have read the press itself (the caller took the motion
    // before it): the button is clicked at once.
    if (M_LEFT) return Click(bar, b);
    int rest = 0;
    int last_x = M_XPOS, last_y = M_YPOS;
    for (;;) {
        const int got = GetKSVMessage(kRunMask, message);
        const bool ended = Input_Ended(got);
        const int x = M_XPOS, y = M_YPOS;
        if (ended || !Strictly_Inside(bar, b, x, y)) {
            Remove_Tooltip();
            Draw_Bar_Button_Resting(bar->left, bar->top, b, bar);
            pxFlsh();
            if (ended) return 0;
            if (M_LEFT) {
                Wait_Left_Release();
                return 0;
            }
            return kBackToScan;
        }
        const bool moved = x != last_x || y != last_y;
        if (!moved && rest == 0) Show_Tooltip(b->tooltip);
        if (M_LEFT) return Click(bar, b);
        if (!moved) ++rest;
        last_x = x;
        last_y = y;
    }
}

// Hovering a button with a sub-bar: the sub-button's code, 0 to end, or
// kBackToScan.
int Hover_Sub_Bar(const ButtonBar* bar, const BarButton* b, KSVMessage* message) {
    const ButtonBar* sub = b->sub_bar;
    Unroll_Panel(sub);
    Draw_Button_Bar(sub);
    pxFlsh();
    Start_Wait_Clock(kPanelWaitSeconds);
    bool pinned = false;
    int last_y = M_YPOS;
    auto close = [&]() {
        Close_Panel();
        Draw_Bar_Button_Resting(bar->left, bar->top, b, bar);
        pxFlsh();
    };
    for (;;) {
        const int got = GetKSVMessage(kRunMask, message);
        if (Input_Ended(got)) {
            close();
            return 0;
        }
        const int x = M_XPOS, y = M_YPOS;
        if (Strictly_Inside_Bar(sub, x, y)) {
            const int result = Run_Button_Bar(sub);
            if (result != 0) {
                close();
                return result;
            }
            last_y = M_YPOS;
            continue;
        }
        const bool away = !Strictly_Inside(bar, b, x, y);
        if (away && M_LEFT && pinned) {
            close();
            Wait_Left_Release();
            return 0;
        }
        if (away && !pinned &&
            (y < last_y || x < sub->left - kPanelMarginX || x > sub->right + kPanelMarginX ||
             Wait_Clock_Expired())) {
            close();
            if (M_LEFT) {
                Wait_Left_Release();
                return 0;
            }
            return kBackToScan;
        }
        if (M_LEFT && !pinned) {
            Wait_Left_Release();
            pinned = true;
        }
        last_y = y;
    }
}

int Run(const ButtonBar* bar, KSVMessage* message) {
    // Back from a button, the scan looks at where the mouse is before it
    // pumps again: a mouse that left the bar over a button ends the run.
    bool pump = true;
    for (;;) {
        if (pump && Input_Ended(GetKSVMessage(kRunMask, message))) return 0;
        pump = true;
        const int x = M_XPOS, y = M_YPOS;
        if (!Inside_Bar(bar, x, y)) {
            Wait_Left_Release();
            return 0;
        }
        if (const BarButton* b = Enabled_Button_At(bar, x, y)) {
            Draw_Bar_Button(bar->left, bar->top, b, bar, kBarHighlighted);
            pxFlsh();
            // The hand over a button that can be pressed.
            setMouseCursor(kCursorHand);
            const int result = b->sub_bar ? Hover_Sub_Bar(bar, b, message) : Hover(bar, b, message);
            setMouseCursor(0);
            if (result != kBackToScan) return result;
            pump = false;
            continue;
        }
        if (M_LEFT) {
            Wait_Left_Release();
            return 0;
        }
    }
}
}  // namespace

void Draw_Bar_Button(int bar_left, int bar_top, const BarButton* button, const ButtonBar* bar, int state) {
    if (button == nullptr || bar == nullptr) return;
    if (button->enabled <= 0) state = kBarDisabled;
    const int x1 = bar_left + button->x_offset, y1 = bar_top + button->y_offset;
    const int x2 = x1 + button->width - 1, y2 = y1 + button->height - 1;
    if (background_on) {
        pxFgc(GetKSVColor(-1));
        pxRect(x1, y1, x2, y2);
    }
    if (bar->strip == nullptr) return;
    int sx = button->normal_x, sy = button->normal_y;
    switch (state) {
    case kBarHighlighted: sx = button->highlighted_x; sy = button->highlighted_y; break;
    case kBarDisabled: sx = button->disabled_x; sy = button->disabled_y; break;
    case kBarPressed: sx = button->pressed_x; sy = button->pressed_y; break;
    default: break;
    }
    pxDrawPartialTransparentDIB(bar->strip, sx, sy, sx + button->width - 1, sy + button->height - 1, x1, y1, x2, y2,
                                kKeyColourIndex, -1, 192, 192, 192);
}

void Draw_Bar_Button_Resting(int bar_left, int bar_top, const BarButton* button, const ButtonBar* bar) {
    Draw_Bar_Button(bar_left, bar_top, button, bar, kBarNormal);
}

void Draw_Button_Bar(const ButtonBar* bar) {
    if (bar == nullptr || bar->buttons == nullptr) return;
    for (int i = 0; i < bar->count; ++i) Draw_Bar_Button_Resting(bar->left, bar->top, &bar->buttons[i], bar);
}

int Run_Button_Bar(const ButtonBar* bar) {
    if (bar == nullptr) return 0;
    const int old_timer = KSVSetTimer(1);
    KSVMessage message;
    InitKSVMessage(&message);
    message.word[6] = kPassMs;
    const int result = Run(bar, &message);
    KSVSetTimer(old_timer);
    return result;
}

void Set_Button_Bar_Background(int on) { background_on = on != 0; }

void Bar_Tooltip_Box(const char* text, int mx, int my, int* x1, int* y1, int* x2, int* y2) {
    int width = 0, height = 0;
    Tooltip_Box_Size(text, &width, &height);
    int left = mx, top = my + 20;
    if (left + width >= NPIXEL_X() - 4) left = NPIXEL_X() - 5 - width;
    if (top + height >= NPIXEL_Y() - 4) top = NPIXEL_Y() - 5 - height;
    *x1 = left;
    *y1 = top;
    *x2 = left + width;
    *y2 = top + height;
}

void Reset_Button_Bar() {
    Free_Screen_Rectangle(panel);
    Free_Screen_Rectangle(tooltip);
    panel = nullptr;
    tooltip = nullptr;
    background_on = true;
    colours_known = false;
}
