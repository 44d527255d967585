// The button bar: a row of image buttons drawn straight onto the screen from
// one bitmap strip that holds every button's four images (normal,
// highlighted, disabled, pressed). While the mouse is over the bar its own
// small loop highlights the button under the mouse, shows the button's
// tooltip when the mouse rests, unrolls a button's sub-bar, and returns the
// return code of the clicked button.
//
// The bar records belong to the caller and are only read here. Module
// state: the background switch (on at start), the saved screen under an
// open sub-bar panel and under a shown tooltip (at most one of each).

#ifndef GK_DIALOG_BUTTON_BAR_H
#define GK_DIALOG_BUTTON_BAR_H

struct ButtonBar;

// One button. Corners are top-left pixels in the bar's strip; the offsets
// are relative to the bar's left and top.
struct BarButton {
    int width = 0, height = 0;
    int normal_x = 0, normal_y = 0;
    int highlighted_x = 0, highlighted_y = 0;
    int disabled_x = 0, disabled_y = 0;
    int pressed_x = 0, pressed_y = 0;
    int x_offset = 0, y_offset = 0;
    int enabled = 1;          // above 0: reacts; 0 or less: drawn disabled, ignored
    int return_code = 0;      // what Run_Button_Bar returns for a click
    const char* tooltip = nullptr;  // lines separated by newlines; null: none
    const ButtonBar* sub_bar = nullptr;  // unrolled while the mouse is over the button
};

struct ButtonBar {
    int count = 0;
    int left = 0, top = 0, right = 0, bottom = 0;  // screen pixels, inclusive
    const char* strip = nullptr;  // bitmap file of all images
    const BarButton* buttons = nullptr;  // count entries
};

enum BarButtonState { kBarNormal = 1, kBarHighlighted = 2, kBarDisabled = 3, kBarPressed = 4 };

// Draws every button in its resting state.
void Draw_Button_Bar(const ButtonBar* bar);

// Runs the loop while the mouse is over the bar. Returns the return code of
// the clicked enabled button (a sub-bar's button's code from the outer
// call), or 0 when the mouse left the bar or the left button went down over
// the bar but not strictly inside an enabled button (border pixels do not
// count). Headless it ends when the queued input is used up.
int Run_Button_Bar(const ButtonBar* bar);

// One button in the given state (a disabled button always disabled), or in
// its resting state.
void Draw_Bar_Button(int bar_left, int bar_top, const BarButton* button, const ButtonBar* bar, int state);
void Draw_Bar_Button_Resting(int bar_left, int bar_top, const BarButton* button, const ButtonBar* bar);

// Switches the painting of the background behind button images (on at
// start).
void Set_Button_Bar_Background(int on);

// The tooltip box of a text shown for the mouse at (mx, my): widest line
// plus 10 wide, lines × RFONT_HEIGHT of font 4096 plus 5 high, 20 pixels
// below the mouse, moved left or up to end 5 pixels before the screen's
// edge when it would come within 4 of it.
void Bar_Tooltip_Box(const char* text, int mx, int my, int* x1, int* y1, int* x2, int* y2);

// Restores nothing, forgets the saved rectangles and colours, switches the
// background on (for tests).
void Reset_Button_Bar();

#endif
