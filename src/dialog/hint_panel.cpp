// The hint re-activation panel (see hint_panel.h).

#include "dialog/hint_panel.h"

#include <cmath>
#include <cstdio>

#include "base/cp850.h"
#include "base/tool_file.h"
#include "dialog/kit_buttons.h"
#include "dialog/kit_fields.h"
#include "dialog/view_area.h"
#include "dialog/widget_kit.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"

namespace {
// The panel button stores 1 here when clicked, which happens after the drawing function has
// returned, so the variable has to outlive the call.
int reactivation_request = 0;
int enabled_on = 1;
int enabled_off = 0;

constexpr int kPanelFont = 0x1000;
constexpr int kButtonWidth = 212;
constexpr int kButtonHeight = 21;
constexpr int kFrameWidth = 365;

// The cast cuts towards zero, so half a unit is added away from zero first: 17.5 gives 18 and
// -17.5 gives -18.
int Round_Half_Away(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

// The width of a text in the panel's font.
int Text_Width(const char* text) {
    Pop_RFont(kPanelFont);
    const int w = Rich_Text_Width(text);
    Push_RFont();
    return w;
}

// Three pixels are added to the measured width before halving the rest: a text of 97 in a page of
// 400 starts at (400 - 100) / 2 = 150.
int Centred_X(int width, const char* text) { return Round_Half_Away((width - (Text_Width(text) + 3)) / 2.0); }
}  // namespace

void Draw_Hint_Reactivation_Panel(int area, int switches[kHintCategories], int width) {
    Select_Button_Sheet(area);
    // The request is honoured before the switches are counted, so the sentence, the number and the
    // button already show the new state. It is cleared afterwards, or a later drawing would switch
    // on again what the user has switched off since.
    if (reactivation_request == 1)
        for (int i = 0; i < kHintCategories; ++i) switches[i] = 1;
    reactivation_request = 0;

    Set_Kit_Font(kPanelFont);
    int off = 0;
    for (int i = 0; i < kHintCategories; ++i) off += switches[i] == 0 ? 1 : 0;
    const int dark_green = Nearest_Color_Index(0, 95, 0);

    char line[160];
    // Zero takes the singular "ist" here as one does; the button text below likewise uses the
    // plural only from two upwards.
    std::snprintf(line, sizeof line, "%s%s%s%s", "Von insgesamt ", Num_To_German_Pronoun(kHintCategories),
                  cp850(" möglichen Programmhinweisen "), off <= 1 ? "ist" : "sind");
    Set_Kit_Text_Colour(BLACK_CI);
    Add_Kit_Text(Centred_X(width, line), 50, line, nullptr);
    Set_Kit_Text_Colour(dark_green);
    const char* count = Num_To_German_Pronoun(off);
    Add_Label_to_Kit_Area(Centred_X(width, count), 75, count, nullptr);
    Set_Kit_Text_Colour(BLACK_CI);
    Add_Kit_Text(Centred_X(width, "deaktiviert."), 100, "deaktiviert.", nullptr);

    char button[64];
    std::snprintf(button, sizeof button, "%d %s wieder aktivieren", off, off >= 2 ? "Hinweise" : "Hinweis");
    // With nothing switched off the button gets the flag holding 0.
    Add_Icon_Button_to_View_Area(area, Round_Half_Away((width - kButtonWidth) / 2.0), 130, kButtonWidth,
                                 kButtonHeight, "but_hinweise_reaktivieren.bmp", 0, Nearest_Color_Index(255, 251, 240),
                                 18, button, 1, &reactivation_request, off >= 1 ? &enabled_on : &enabled_off);

    // The frame runs from x0 - 3 to x0 + 362, which is kFrameWidth: in a page of 400, x0 is 18 and
    // the frame spans 15 to 380.
    const int x0 = Round_Half_Away((width - kFrameWidth) / 2.0);
    Set_Kit_Text_Colour(dark_green);
    Set_Kit_Fill_Colour(Nearest_Color_Index(240, 240, 240));
    Sketch_Box(x0 - 3, 202, x0 + 362, 262);
    Sketch_Rect_Outline(x0 - 3, 202, x0 + 362, 262);
    Set_Kit_Fill_Colour(Nearest_Color_Index(255, 251, 240));
    if (Kit_Area() >= 0) {
        const char* caption = "Programmhinweise";
        // This box, in the lighter fill colour, covers the frame's upper line at 202 behind the
        // caption, so that the line is interrupted there.
        Sketch_Box(x0 + 2, 210, x0 + 8 + Text_Width(caption), 193);
        Add_Label_to_Kit_Area(x0 + 5, 205, caption, nullptr);
    }
    const char* lines[] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        cp850("entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen"),
        cp850("führen."),
    };
    // The lines start at 221, 231, 241 and 251, so the last one still lies inside the frame, which
    // ends at 262.
    for (int i = 0; i < 4; ++i) Add_Small_Text_to_Kit_Area(x0 + 5, 221 + 10 * i, lines[i], &enabled_on);
}

void Reset_Hint_Panel() { reactivation_request = 0; }
