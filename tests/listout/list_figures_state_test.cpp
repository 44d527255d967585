// What every figure of the graphic blocks keeps: its commands stand between
// one save and one restore (with their colour-mode partners), the text and
// rotation angles are those before it, and with colours off it writes no
// filled polygon and every colour command is colour 0.

#include <functional>

#include "figure_fixture.h"
#include "listout/graphic_arrows.h"
#include "listout/graphic_measures.h"
#include "listout/graphic_symbols.h"
#include "listout/load_symbols.h"
#include "listout/member_diagram.h"
#include "listout/value_profile.h"

namespace {

using namespace figure_test;

class FigureState : public FigureTest {};

// A figure call with its arguments already bound, and the name that a failure message shows for
// it.
struct Figure {
    const char* name;
    std::function<void()> draw;
};

// A figure added to this list goes through all checks of the test below, with colours off and on.
// The member diagram's entry keeps only the pointer, so the diagram must stay alive and filled for
// as long as the entries are drawn.
std::vector<Figure> All_Figures(MemberDiagram* diagram) {
    return {
        {"axis arrow", [] { VuzGraf_AxisArrow(1, 1, 1, 0.3, "x"); }},
        {"level mark", [] { VuzGraf_LevelMark(1, 1, 2, "+1", "n", 5, 1); }},
        {"level triangle", [] { VuzGraf_LevelTriangle(1, 1, "t", 1, 1); }},
        {"level mark underlined", [] { VuzGraf_LevelMarkUnderlined(1, 1, "t", 1); }},
        {"pin support", [] { VuzGraf_PinSupport(1, 1, 30, 5, 1, 1, 1); }},
        {"hatched support", [] { VuzGraf_HatchedSupport(1, 1, 30, 1); }},
        {"arrow at", [] { VuzGraf_ArrowAt(1, 1, 0.5, 2, 0.3, 0.2, 2); }},
        {"arrow labelled", [] { VuzGraf_ArrowAtLabelled(1, 1, 2.0, 2, 0.3, 0.2, 2, 0.3, "F"); }},
        {"arrow between", [] { VuzGraf_ArrowBetween(1, 1, 3, 2, 0.3, 0.2, 2); }},
        {"moment arc", [] { VuzGraf_MomentArc(5, 5, 1, 0, 2, 0.3, 0.2, 2, 0.3, "M"); }},
        {"member diagram", [diagram] { VuzGraf_MemberDiagram(diagram); }},
        {"value profile",
         [] {
             // The arrays live inside the lambda because it runs long after All_Figures has
             // returned; references to locals of that function would dangle.
             double p[] = {0, 1, 2}, v[] = {-1, 3, 2};
             VuzGraf_ValueProfile(0, 0, 10, 10, p, v, 3, "T", "c", 0.5);
         }},
        {"value profile even",
         [] {
             double v[] = {1, 3, 2};
             VuzGraf_ValueProfileEven(0, 0, 10, 10, 0, 1, v, 3, "T", "c", 0.5);
         }},
        {"measure line", [] { VuzGraf_MeasureLine(0, 0, 4, 3, "a", "b"); }},
        {"rebar label", [] { VuzGraf_RebarLabel(0, 0, 10, 5, 0.1, 1, 4, 12.5, 7.85, 0.03, 2, 1); }},
        {"point load vertical", [] { VuzGraf_PointLoadVertical(1, 1, 2, "F"); }},
        {"point load horizontal", [] { VuzGraf_PointLoadHorizontal(1, 1, 2, "F"); }},
        {"line load", [] { VuzGraf_LineLoad(0, 0, 4, 1, 1, 0.3, "q"); }},
        {"trapezoid load", [] { VuzGraf_TrapezoidLoad(0, 0, 4, 1, 1, 2, 0.3, "q"); }},
    };
}

TEST_F(FigureState, EveryFigureIsBracketedAndLeavesTheAngles) {
    MemberDiagram diagram;
    MemberDiagram_Init(&diagram, 3);
    diagram.x2 = 10.0;
    // positions[0] is not set here and stays as MemberDiagram_Init left it.
    diagram.positions[1] = 5.0, diagram.positions[2] = 10.0;
    diagram.values[0] = 2.0, diagram.values[1] = -1.0, diagram.values[2] = 3.0;
    for (int colours = 0; colours <= 1; ++colours) {
        for (const Figure& f : All_Figures(&diagram)) {
            SCOPED_TRACE(std::string(f.name) + (colours ? ", colours on" : ", colours off"));
            // The state is set again before every figure, so one that fails to restore it cannot
            // spoil the check of the next.
            VuzGraf_SetColourMode(1);
            VuzGraf_SetColours(colours);
            // Both angles are non-zero and differ, so a figure that resets them to 0 or mixes them
            // up is caught. Exact comparison is right, since the old value must be put back, not
            // computed back.
            VuzGraf_State()->rotation = 0.25;
            VuzGraf_SetTextAngle(0.7);
            f.draw();
            EXPECT_EQ(VuzGraf_State()->rotation, 0.25);
            EXPECT_EQ(VuzGraf_GetTextAngle(), 0.7);
            const std::string out = Out();
            // The two brackets take 8 characters each. With less output, size() - 8 could wrap
            // round and substr would throw, hence ASSERT.
            ASSERT_GE(out.size(), 16u);
            // Holds only if Out() returns just this figure's text, so the setters above must write
            // nothing themselves.
            EXPECT_EQ(out.substr(0, 8), " 30\n 52\n");
            EXPECT_EQ(out.substr(out.size() - 8), " 31\n 53\n");
            // The outer save is undone only at the very end.
            int depth = 0;
            std::vector<std::string> lines = Lines(out);
            for (size_t i = 0; i < lines.size(); ++i) {
                depth += lines[i] == " 30" ? 1 : lines[i] == " 31" ? -1 : 0;
                if (i + 2 < lines.size()) {
                    EXPECT_GT(depth, 0) << "line " << i;
                }
            }
            EXPECT_EQ(depth, 0);
            if (!colours) {
                EXPECT_EQ(Count_Prefix(out, " 18 "), 0);
                EXPECT_EQ(Count_Prefix(out, " 24 "), 0);
                // Compares all colour commands with those that are exactly colour 0: one other
                // colour among three gives 3 against 2. A figure without colour commands passes
                // with 0 on both sides.
                EXPECT_EQ(Count_Prefix(out, " 20 "), Count_Line(out, Colour(0)));
            }
        }
    }
    MemberDiagram_Free(&diagram);
}

}  // namespace
