// The title of a side view ("Ansicht rechts", "Ansicht links") stands above
// its box, clear of everything the view draws, also when a secondary beam
// stands above the main member (a negative h_o), which fills the box up to
// its top edge: checked on the recorded pixel calls.

#include <gtest/gtest.h>

#include <string>

#include "drawing/screen_colours.h"
#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "platform/window/screen.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/connection_sketch.h"
#include "support/connection_fixture.h"
#include "sheets/sketch_fixture.h"
#include "support/recording_screen.h"

namespace {

constexpr int kX1 = 20, kY1 = 100, kX2 = 620, kY2 = 500;

class SideViewTitle : public SketchTest {
protected:
    SideViewTitle() : SketchTest(4) {}
    RecordingScreen rec;
};

// The highest point a drawing call of the view paints (the title left out).
int Highest_Ink(const std::vector<PxCall>& calls, const std::string& title) {
    int top = 1 << 30;
    for (const PxCall& c : calls) {
        if (c.op == "pxBTxt" && c.text == title) continue;
        if (c.op == "pxFill") {
            for (const auto& p : c.points) top = std::min(top, p.second);
        } else if (c.op == "pxRect" || c.op == "pxLine" || c.op == "pxTkLn") {
            top = std::min({top, c.args[1], c.args[3]});
        } else if (c.op == "pxCrcl") {
            top = std::min(top, c.args[1] - c.args[2]);
        } else if (c.op == "pxBTxt" || c.op == "pxText") {
            top = std::min(top, c.args[1] - 12);  // a text reaches about 12 pixels above its point
        }
    }
    return top;
}

TEST_F(SideViewTitle, StandsAboveItsBoxWhateverTheBeamsHeight) {
    struct Case {
        int type;
        double h_o_right, h_o_left;
    };
    const Case cases[] = {
        {kTypeEndPlate, 0.0, 0.0},       {kTypeEndPlate, -50.0, 0.0},    {kTypeEndPlate, 0.0, -50.0},
        {kTypeCleatsBolted, -50.0, -50.0}, {kTypeFinPlate, -120.0, 0.0},
    };
    for (const Case& k : cases) {
        record->type = k.type;
        ConnectionSide_Copy(&record->side[kSideRight], &record->side[kSideLeft]);
        record->side[kSideLeft].present = record->side[kSideRight].present = 1;
        record->side[kSideRight].h_o = k.h_o_right;
        record->side[kSideLeft].h_o = k.h_o_left;
        Check_Connection_Data(record->code, record.get(), nullptr, 0, 0);
        for (int side : {kSideRight, kSideLeft}) {
            SCOPED_TRACE(std::to_string(k.type) + " h_o " + std::to_string(k.h_o_right) + " / " +
                         std::to_string(k.h_o_left) + " side " + std::to_string(side));
            const std::string title = side == kSideRight ? "Ansicht rechts" : "Ansicht links";
            rec.Clear();
            Draw_Side_Views(kX1, kY1, kX2, kY2, record.get(), side);
            const PxCall* written = nullptr;
            for (const PxCall& c : rec.Calls()) {
                if (c.op == "pxBTxt" && c.text == title) written = &c;
            }
            ASSERT_NE(written, nullptr);
            // Its point 6 pixels above the box, the same for both views and
            // every height: the views' titles stand in one line.
            EXPECT_EQ(written->args[1], kY1 - 6);
            // The view's ink begins at the box: nothing of it meets the
            // title's line.
            EXPECT_GE(Highest_Ink(rec.Drawing(), title), kY1);
        }
    }
}

TEST_F(SideViewTitle, NoTitleWithoutTheSide) {
    record->side[kSideLeft].present = 0;
    rec.Clear();
    Draw_Side_Views(kX1, kY1, kX2, kY2, record.get(), kSideLeft);
    for (const PxCall& c : rec.Of("pxBTxt")) EXPECT_NE(c.text, "Ansicht links");
    rec.Clear();
    Draw_Side_Views(kX1, kY1, kX2, kY2, nullptr, kSideRight);
    EXPECT_TRUE(rec.Of("pxBTxt").empty());
}

}  // namespace
