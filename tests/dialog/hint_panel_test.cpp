// The hint re-activation panel: its centred lines and button by the number
// of switched-off categories, and the button's request taking effect at the
// next drawing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area_items.h"
#include "base/cp850.h"
#include "dialog/hint_panel.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "dialog_fixture.h"
#include "platform/window/colours.h"

namespace {

using Lines = std::vector<std::string>;

class HintPanel : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Reset_Hint_Panel();
        area = Define_Scrollable_View_Area(0, 0, 399, 299, 0, 0);
    }
    Lines Draw(int* switches, int width = 400) {
        Clear_View_Area(area);
        Draw_Hint_Reactivation_Panel(area, switches, width);
        return Area_Item_Lines(area);
    }
    int area = -1;
};

// Item kinds of the lines: 1 text, 2 line, 11 rectangle, 18 icon button.
TEST_F(HintPanel, OneCategoryOffOnAPageOf400Pixels) {
    int switches[4] = {1, 0, 1, 1};
    const Lines items = Draw(switches);
    const std::string green = std::to_string(Nearest_Color_Index(0, 95, 0));
    const std::string grey = std::to_string(Nearest_Color_Index(240, 240, 240));
    const std::string cream = std::to_string(Nearest_Color_Index(255, 251, 240));
    const Lines want = {
        // 50 characters of 7 pixels: round((400 - 353) / 2) = round(23.5) = 24
        std::string("1 24,50,0,0 colour 0 font 4096 \"") + cp850("Von insgesamt vier möglichen Programmhinweisen ist") +
            "\"",
        // "einer" 35 pixels: round((400 - 38) / 2) = 181, in dark green, label style
        "1 181,75,2,0 colour " + green + " font 4096 \"einer\"",
        // "deaktiviert." 84 pixels: round((400 - 87) / 2) = round(156.5) = 157
        "1 157,100,0,0 colour 0 font 4096 \"deaktiviert.\"",
        // round((400 - 212) / 2) = 94, 212 × 21, enabled with one category off
        "18 94,130,306,151 colour 18 font 1 \"but_hinweise_reaktivieren.bmp\" \"1 Hinweis wieder aktivieren\" enabled 1",
        // x0 = round((400 - 365) / 2) = 18: the box (15, 202)–(380, 262) and its four edges
        "11 15,202,380,262 colour " + grey + " font 0",
        "2 15,202,380,202 colour " + green + " font 0",
        "2 380,202,380,262 colour " + green + " font 0",
        "2 380,262,15,262 colour " + green + " font 0",
        "2 15,262,15,202 colour " + green + " font 0",
        // the caption's box to 18 + 8 + 16 · 7 = 138 over the top edge
        "11 20,210,138,193 colour " + cream + " font 0",
        "1 23,205,2,0 colour " + green + " font 4096 \"Programmhinweise\"",
        // four lines in the small font (4096 + 2) at x0 + 5 = 23, y 221, 231, 241, 251
        "1 23,221,0,0 colour " + green + " font 4098 \"Programmhinweise machen den Anwender darauf aufmerksam, dass die\"",
        "1 23,231,0,0 colour " + green + " font 4098 \"aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht\"",
        "1 23,241,0,0 colour " + green + " font 4098 \"" + cp850("entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen") + "\"",
        "1 23,251,0,0 colour " + green + " font 4098 \"" + cp850("führen.") + "\"",
    };
    EXPECT_EQ(items, want);
    EXPECT_EQ(Kit_Text_Colour(), Nearest_Color_Index(0, 95, 0));
    EXPECT_EQ(Kit_Fill_Colour(), Nearest_Color_Index(255, 251, 240));
}

TEST_F(HintPanel, WordsAndButtonFollowTheCount) {
    struct Case {
        int switches[4];
        const char* first_end;
        const char* count;
        const char* button;
        int enabled;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, "ist", "keiner", "0 Hinweis wieder aktivieren", 0},
        {{0, 1, 0, 0}, "sind", "drei", "3 Hinweise wieder aktivieren", 1},
        {{0, 0, 0, 0}, "sind", "vier", "4 Hinweise wieder aktivieren", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        int switches[4] = {c.switches[0], c.switches[1], c.switches[2], c.switches[3]};
        Draw(switches);
        const AreaItem* first = View_Area(area)->first_item;
        ASSERT_NE(first, nullptr);
        const std::string line = first->text;
        EXPECT_EQ(line.substr(line.size() - std::string(c.first_end).size()), c.first_end);
        EXPECT_STREQ(first->next->text, c.count);
        const AreaItem* button = first->next->next->next;
        EXPECT_EQ(button->kind, kItemIconButton);
        EXPECT_STREQ(button->text2, c.button);
        EXPECT_EQ(*button->enabled, c.enabled);
    }
}

TEST_F(HintPanel, PressingTheButtonSwitchesAllOnAtTheNextDrawing) {
    int switches[4] = {0, 1, 0, 1};
    Draw(switches);
    Set_View_Area_Activity(area, 1);
    Update_View_Area(area);
    Queue_Click(94 + 10, 130 + 10);  // on the button (the area's origin is the screen's)
    Handle_View_Area_Event(area);
    EXPECT_EQ(switches[0], 0);         // nothing changes until the panel is drawn again
    Draw(switches);
    EXPECT_EQ(std::vector<int>(switches, switches + 4), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_STREQ(View_Area(area)->first_item->next->text, "keiner");
    Draw(switches);  // the request was used up
    switches[2] = 0;
    Draw(switches);
    EXPECT_EQ(switches[2], 0);
}

TEST_F(HintPanel, ANarrowPagePutsTheButtonLeftOfTheOrigin) {
    int switches[4] = {1, 1, 1, 0};
    Draw(switches, 200);
    const AreaItem* button = View_Area(area)->first_item->next->next->next;
    EXPECT_EQ(button->x1, -6);  // round((200 - 212) / 2)
}

}  // namespace
