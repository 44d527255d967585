// The dialog kit's tests start from a clean kit and a clean screen: every
// view area free, the widget kit at its start, the palette, the fonts, the
// headless screen and its input queue as at start-up, and one sheet over the
// whole screen to hold the areas. Input is posted to the window library's
// queue, so that an input step reads it as it would read the user's.

#ifndef GK_TESTS_DIALOG_DIALOG_FIXTURE_H
#define GK_TESTS_DIALOG_DIALOG_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dialog/view_area.h"
#include "dialog/view_area_paint.h"
#include "dialog/widget_kit.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "platform/window/screen_device.h"

// The user types only once the line editor is open: the input step empties
// the keyboard before it edits a field. This screen posts its keys at the
// first clip query, which is the line editor's first drawing call (the step
// draws nothing before the editor opens).
class TypistScreen : public CairoScreenDevice {
public:
    explicit TypistScreen(std::string keys) : keys_(std::move(keys)), previous_(Screen_Device()) {
        Set_Screen_Device(this);
    }
    ~TypistScreen() override { Set_Screen_Device(previous_ == this ? nullptr : previous_); }
    TypistScreen(const TypistScreen&) = delete;
    TypistScreen& operator=(const TypistScreen&) = delete;

    void QVwp(int* x1, int* y1, int* x2, int* y2) override {
        if (!typed_) {
            typed_ = true;
            for (char k : keys_) Post_Key(static_cast<unsigned char>(k));
        }
        CairoScreenDevice::QVwp(x1, y1, x2, y2);
    }

private:
    std::string keys_;
    ScreenDevice* previous_;
    bool typed_ = false;
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All();
        Define_Sheet();
    }
    void TearDown() override {
        User_Setting_On(nullptr);
        Reset_All();
    }

    static void Reset_All() {
        Reset_View_Areas();
        Reset_View_Area_Paint();
        Reset_Widget_Kit();
        Screen_Reset();
        Reset_Palette();
        Init_RFont();
    }

    // A sheet over the whole screen (its elements are screen coordinates).
    static void Define_Sheet() {
        Define_Prop_Sheet(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1, 0, 0, "Test", 64, 0);
    }

    // Switches one of the short-key user settings on (null: all off).
    static void User_Setting_On(const char* key) {
        for (const char* k : {"UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey",
                              "UseSheetJumpShortKey"}) {
            const std::string name = std::string("KSV_USER_") + k;
            if (key && std::string(key) == k) setenv(name.c_str(), "1", 1);
            else unsetenv(name.c_str());
        }
    }

    static void Queue_Click(int x, int y) { Post_Click(x, y); }
    static void Queue_Press(int x, int y) { Post(ScreenEvent::ButtonPress, x, y); }
    static void Queue_Move(int x, int y) { Post(ScreenEvent::Motion, x, y); }
    static void Queue_Release(int x, int y) { Post(ScreenEvent::ButtonRelease, x, y); }
    static void Queue_Key(int key) { Post_Key(key); }
    // Characters as keys: '\b' Backspace, '\t' Tab, '\r' Enter.
    static void Queue_Keys(const char* keys) {
        for (const char* k = keys; *k; ++k) Post_Key(static_cast<unsigned char>(*k));
    }
    static void Clear_Input() {
        Clear_Screen_Events();
        while (hitkey() != -1) getkey();
    }
    static int Key_Waiting() { return hitkey(); }

private:
    static void Post(ScreenEvent::Kind kind, int x, int y) {
        ScreenEvent e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.button = 1;
        Post_Screen_Event(e);
    }
};

#endif
