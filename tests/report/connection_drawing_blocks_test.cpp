// What every one of the four drawing blocks shares: its opening commands
// right after the save, its end, the move of the list position after the
// view and A-A, and a plot file that cannot be opened.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "report/connection_drawings.h"
#include "support/list_capture.h"
#include "connection_drawings_fixture.h"

namespace {

using conn_drawings_test::DrawingsTest;

class ConnectionDrawingBlocksTest : public DrawingsTest {
protected:
    enum Which { kView, kAA, kBB, kCC };

    // The end-plate example, for C-C moved to the left side.
    void Example(Which w) {
        End_Plate_Example();
        if (w == kCC) {
            Copy_Right_To_Left();
            rec().side[0].present = 0;
        }
    }
    static void Draw(Which w, FILE* list, int plot) {
        if (w == kView) {
            Draw_Connection_View(list, plot, 10.0);
        } else if (w == kAA) {
            Draw_Section_AA(list, plot, 10.0);
        } else {
            Draw_Sections_BB_CC(list, plot, 10.0);
        }
    }
};

TEST_F(ConnectionDrawingBlocksTest, EveryBlockOpensAndEndsAlike) {
    const char* opening = " 30\n 52\n 8 6\n 7 9\n 4 1\n 38 0   0\n";
    for (Which w : {kView, kAA, kBB, kCC}) {
        SCOPED_TRACE(w);
        Reset_All();
        Example(w);
        ListCapture cap;
        std::fputs("text before\n", cap.stream());  // layout calls wait for the list to begin
        Draw(w, cap.stream(), 0);
        const std::string b = cap.bytes();
        EXPECT_EQ(Count(b, opening), 1);
        const size_t end = b.rfind(" 31\n 53\n -1\n");
        ASSERT_NE(end, std::string::npos);
        EXPECT_LT(b.find(opening), end);
        // A-A moves the list by -0.5 cm after its block and the sections do
        // so once after the last of theirs; the view keeps its full space
        // below, where its legend stands.
        const std::string after = b.substr(end);
        EXPECT_EQ(after.find("#LAYOUT YPOS 1 -0.5000\n") != std::string::npos, w != kView);
    }
}

TEST_F(ConnectionDrawingBlocksTest, PlotFileThatCannotBeOpenedLeavesEveryBlockAsItIs) {
    for (Which w : {kView, kAA, kBB, kCC}) {
        SCOPED_TRACE(w);
        Reset_All();
        Example(w);
        ListCapture without;
        Draw(w, without.stream(), 0);
        Reset_All();
        Example(w);
        Use_Unwritable_Plot_Names();
        ListCapture with;
        Draw(w, with.stream(), 1);
        EXPECT_FALSE(without.bytes().empty());
        EXPECT_EQ(without.bytes(), with.bytes());
    }
}

TEST_F(ConnectionDrawingBlocksTest, EachPlotFileCarriesItsTitle) {
    const char* titles[] = {"12A: Halle Nord (HT)", "12A: Halle Nord (A-A)", "12A: Halle Nord (B-B)",
                            "12A: Halle Nord (C-C)"};
    for (Which w : {kView, kAA, kBB, kCC}) {
        SCOPED_TRACE(w);
        Reset_All();
        Example(w);
        Use_Plot_Names();
        ListCapture cap;
        Draw(w, cap.stream(), 1);
        EXPECT_NE(Read(Plot_Name(w)).find(titles[w]), std::string::npos);
    }
}

}  // namespace
