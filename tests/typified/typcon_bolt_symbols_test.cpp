// The bolt symbols of the scaled drawing, byte for byte, and the drawing
// colours looked up once.

#include <gtest/gtest.h>

#include <string>

#include "platform/window/colours.h"
#include "typcon_fixture.h"
#include "typified/typcon_bolt_symbols.h"

namespace {

// Draws one bolt symbol at a time from a kind, a diameter and a point, and compares the whole plot
// text. The constructor hooks the capture into the module's shared state, where the drawing code
// finds its stream; without a stream nothing may be written. The colour test works on the shared
// palette instead and resets it before and after.
class TypConBoltSymbols : public TypConTest {
protected:
    ListCapture plot;
    TypConBoltSymbols() { TypCon_Module().TypConPlotStream = plot.stream(); }
};

TEST_F(TypConBoltSymbols, NutInSideView) {
    // d 16 at (50, 20): washer v 20 ∓ (8 + 4), nut u 54..62 in faces
    // v 12..16, 16..24, 24..28; bolt end u 62..67, v 20 ∓ (8 − 2.56)
    TypCon_Drawing_Geometry(1, 16.0, 50.0, 20.0);
    // In each group the number after 18 is the count of corner points that follow. The bolt end is
    // 0.34 d to either side: 5.44 for d 16, so v runs from 14.56 to 25.44.
    EXPECT_EQ(plot.bytes(),
              "20 1\n 4 2\n18 4\n 50.00 8.00\n 54.00 8.00\n 54.00 32.00\n 50.00 32.00\n"
              "18 4\n 54.00 12.00\n 62.00 12.00\n 62.00 16.00\n 54.00 16.00\n"
              "20 11\n18 4\n 54.00 16.00\n 62.00 16.00\n 62.00 24.00\n 54.00 24.00\n"
              "20 19\n18 4\n 54.00 24.00\n 62.00 24.00\n 62.00 28.00\n 54.00 28.00\n"
              "20 12\n18 4\n 62.00 14.56\n 67.00 14.56\n 67.00 25.44\n 62.00 25.44\n");
}

TEST_F(TypConBoltSymbols, HeadInSideViewForEveryOtherKind) {
    // The head lies on the lower u side of the point and is d/2 = 10 deep; its faces split the 20
    // of height into 5, 10 and 5.
    const std::string want = "20 1\n 4 2\n18 4\n 90.00 40.00\n 100.00 40.00\n 100.00 45.00\n 90.00 45.00\n"
                             "20 11\n18 4\n 90.00 45.00\n 100.00 45.00\n 100.00 55.00\n 90.00 55.00\n"
                             "20 19\n18 4\n 90.00 55.00\n 100.00 55.00\n 100.00 60.00\n 90.00 60.00\n";
    for (int kind : {0, 3, -1}) {
        SCOPED_TRACE(kind);
        // The capture accumulates, so it is emptied before each kind.
        plot.clear();
        TypCon_Drawing_Geometry(kind, 20.0, 100.0, 50.0);
        EXPECT_EQ(plot.bytes(), want);
    }
}

TEST_F(TypConBoltSymbols, HeadFromAbove) {
    // 0.433·20 = 8.66, 0.216·20 = 4.32
    TypCon_Drawing_Geometry(2, 20.0, 100.0, 50.0);
    // The outer hexagon has its tips at v 50 ∓ 10 and its other corners at 50 ∓ 5; the inner one
    // halves these to 5 and 2.5.
    EXPECT_EQ(plot.bytes(),
              " 4 2\n20 43\n18 6\n 108.66 45.00\n 100.00 40.00\n 91.34 45.00\n 91.34 55.00\n 100.00 60.00\n"
              " 108.66 55.00\n 4 1\n18 6\n 104.32 47.50\n 100.00 45.00\n 95.68 47.50\n 95.68 52.50\n"
              " 100.00 55.00\n 104.32 52.50\n");
}

TEST_F(TypConBoltSymbols, NothingWithoutAPlotStream) {
    TypCon_Module().TypConPlotStream = nullptr;
    TypCon_Drawing_Geometry(1, 16.0, 50.0, 20.0);
    EXPECT_EQ(plot.bytes(), "");
}

TEST_F(TypConBoltSymbols, ColoursLookedUpOnce) {
    Reset_Palette();
    TypCon_Init_Drawing_Colours();
    // Kept as a copy, so the later comparison is against the first lookup and not against the
    // current state.
    const TypConDrawingColours first = TypCon_Drawing_Colours();
    EXPECT_EQ(first.black, 0);
    int r = 0, g = 0, b = 0;
    ASSERT_EQ(Colour_Of_Index(first.ivory, &r, &g, &b), 1);
    EXPECT_EQ(r * 65536 + g * 256 + b, 255 * 65536 + 251 * 256 + 240);
    ASSERT_EQ(Colour_Of_Index(first.red, &r, &g, &b), 1);
    EXPECT_EQ(r * 65536 + g * 256 + b, 255 * 65536);
    // a second call looks nothing up: the palette after a reset would hand
    // out the indices anew in another order
    Reset_Palette();
    // Puts a foreign colour into the fresh palette first, so a repeated lookup would not simply
    // meet the same starting state.
    Nearest_RGB_Color(1, 2, 3);
    TypCon_Init_Drawing_Colours();
    EXPECT_EQ(TypCon_Drawing_Colours().red, first.red);
    EXPECT_EQ(TypCon_Drawing_Colours().grey, first.grey);
    Reset_Palette();
}

}  // namespace
