// The message sheet of the typified drawing and its icon button.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "platform/window/colours.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"
#include "typcon_fixture.h"
#include "typified/typcon_messages.h"
#include "typified_screen/typcon_message_sheet.h"

namespace {

class TypConMessageSheet : public TypConTest {
protected:
    TypConMessageSheet() { TypCon_Reset_Messages(); }
    ~TypConMessageSheet() override { TypCon_Reset_Messages(); }

    // The text calls of the sheet's area (the title is drawn before them).
    static const PxCall* Text(const RecordingScreen& screen, const std::string& text) {
        for (const PxCall& c : screen.Calls())
            if ((c.op == "pxText" || c.op == "pxBTxt") && c.text == text) return &c;
        return nullptr;
    }
};

TEST_F(TypConMessageSheet, HeadingsTextsAndColours) {
    RecordingScreen screen;
    TypCon_Clear_Messages();
    for (int code : {601, 1706, 1605, 1600, 32}) TypCon_Raise_Message(code);
    // A click on the sheet's title lets the picture be taken while it is open.
    if (std::getenv("GK_SHOT_DIR")) {
        Post_Click(NPIXEL_X() / 2, NPIXEL_Y() / 2 - 110);
        Define_Call_Allways_Function([] {
            const std::string file = std::string(std::getenv("GK_SHOT_DIR")) + "/typcon_messages.png";
            cairo_surface_write_to_png(Screen_Surface(), file.c_str());
        });
        Activate_Call_Allways_Function(1);
    }
    TypCon_Show_Messages();
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    const int warning = Nearest_Color_Index(120, 120, 220);

    const PxCall* heading = Text(screen, cp850("Basistyp 3:"));
    const PxCall* text = Text(screen, cp850("Die Stirnplatte darf nicht größer als 4 cm sein."));
    const PxCall* second = Text(screen, cp850("(siehe Anschlussparameter s)"));
    const PxCall* alone = Text(screen, cp850("Die Höhe der Stirnplatte ist zu groß für die vorhandene Querträgerhöhe!"));
    const PxCall* unknown = Text(screen, cp850("keine Meldung:"));
    const PxCall* black_heading = Text(screen, cp850("Basistyp 1 und 2:"));
    const PxCall* gap = Text(screen, cp850(" sollte kleiner als 2 * Winkeldicke sein."));
    const PxCall* right = Text(screen, cp850("rechter Anschluss:"));
    ASSERT_TRUE(heading && text && second && alone && unknown && black_heading && gap && right);

    // 601: heading at x 10, its text at x 160, the second line 16 lower.
    EXPECT_EQ(text->args[0] - heading->args[0], 150);
    EXPECT_EQ(text->args[1], heading->args[1]);
    EXPECT_EQ(second->args[1] - text->args[1], 16);
    EXPECT_EQ(heading->colour, BLACK_CI);
    // 1706: its text at x 10, 18 below the last line of 601, no heading.
    EXPECT_EQ(alone->args[0], heading->args[0]);
    EXPECT_EQ(alone->args[1] - second->args[1], 18);
    EXPECT_EQ(alone->colour, warning);
    // 1605 is not in the table: "keine Meldung:" in the warning colour.
    EXPECT_EQ(unknown->args[0], heading->args[0]);
    EXPECT_EQ(unknown->args[1] - alone->args[1], 18);
    EXPECT_EQ(unknown->colour, warning);
    // 1600 is a warning with a black heading.
    EXPECT_EQ(black_heading->colour, BLACK_CI);
    EXPECT_EQ(gap->colour, warning);
    EXPECT_EQ(right->colour, BLACK_CI);

    // The cursor was put inside the 240-row sheet: y1 + 218 with y1 at the
    // screen's middle − 120 (unless the picture's click moved it).
    if (!std::getenv("GK_SHOT_DIR")) {
        EXPECT_EQ(M_YPOS, NPIXEL_Y() / 2 - 120 + 218);
        EXPECT_EQ(M_XPOS, NPIXEL_X() / 2 - 280 + 533);
    }
}

TEST_F(TypConMessageSheet, EmptyListOpensAndCloses) {
    RecordingScreen screen;
    TypCon_Clear_Messages();
    TypCon_Show_Messages();
    EXPECT_EQ(Text(screen, cp850("keine Meldung:")), nullptr);
}

TEST_F(TypConMessageSheet, IconOnlyWithAControlAndMessages) {
    RecordingScreen screen;
    TypCon_Clear_Messages();
    TypCon_Raise_Message(30);
    TypCon_Message_Button(100, 200);  // no control id
    EXPECT_EQ(screen.Count("pxMask"), 0);
    TypCon_Set_Message_Button_Id(0);
    TypCon_Clear_Messages();
    TypCon_Message_Button(100, 200);  // empty list
    EXPECT_EQ(screen.Count("pxMask"), 0);
    TypCon_Raise_Message(1030);
    TypCon_Message_Button(100, 200);
    ASSERT_EQ(screen.Count("pxMask"), 1);
    // 13 × 15 pixels from (113, 214)
    EXPECT_EQ(screen.Of("pxMask")[0].args, (std::vector<int>{113, 214, 125, 228, 2}));
}

}  // namespace
