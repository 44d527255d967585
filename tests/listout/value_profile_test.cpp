// Value profile: refusals, the area and its closing side, the tick spacing
// and numbers, the title and the caption.

#include "figure_fixture.h"
#include "listout/value_profile.h"

namespace {

using namespace figure_test;
// The tokens of the centred rotated texts (tick numbers, title, caption).
std::vector<std::string> Texts(const std::string& out) {
    std::vector<std::string> tokens;
    for (const std::string& line : With_Prefix(out, " 10 ")) tokens.push_back(Token(line));
    return tokens;
}

class ProfileCases : public FigureTest {
protected:
    // Values at the positions 0, 1, 2, ... in the rectangle (0, 0)-(10, 10),
    // text height 0.5: W = 10.04 - 0.5 = 9.54, X0 = 0.46.
    int Draw(std::vector<double>& values, const char* caption = "") {
        std::vector<double> positions;
        for (size_t i = 0; i < values.size(); ++i) positions.push_back(static_cast<double>(i));
        return VuzGraf_ValueProfile(0, 0, 10, 10, positions.data(), values.data(),
                                    static_cast<int>(values.size()), "T", caption, 0.5);
    }
};

TEST_F(ProfileCases, TickSpacingAndNumbers) {
    struct Case { const char* what; std::vector<double> values; std::vector<std::string> texts; };
    const Case cases[] = {
        // R = 250, r = 125; m = 2 (125 / 10 <= 100): s = int(1.25 + 0.0001) 100.
        {"0 250 100", {0, 250, 100}, {"100", "200", "T"}},
        // R = 5: s = int(2.5 + 0.0001) = 2.
        {"0 5 3", {0, 5, 3}, {"2", "4", "T"}},
        // R = 6, s = 3: "0" at the zero line, -3; 3 lies beyond 2.
        {"-4 2", {-4, 2}, {"0", "-3", "T"}},
        // R = 1.6, r = 0.8, k = 1: s = int(8 + 0.0001) / 10 with one decimal.
        {"R 1.6", {0, 1.6}, {"0.8", "1.6", "T"}},
        // R = 0.3, r = 0.15: s = 0.1, and 3 s is the range end 0.3.
        {"R 0.3", {0, 0.3}, {"0.1", "0.2", "0.3", "T"}},
        // R = 60, r = 30, m = 1: s = int(3 + 0.0001) 10 = 30.
        {"R 60", {0, 60}, {"30", "60", "T"}},
        // All values <= 0: -s, -2 s down to v min; R = 8, s = 4.
        {"-8 0", {-8, 0}, {"-4", "-8", "T"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> values = c.values;
        ASSERT_EQ(Draw(values), 1);
        EXPECT_EQ(Texts(Out()), c.texts);
    }
}

TEST_F(ProfileCases, TickPlacesOnTheValueAxis) {
    std::vector<double> values = {0, 250, 100};
    ASSERT_EQ(Draw(values), 1);
    const std::string out = Out();
    // f = 9.54 / 250; X(100) = 0.46 + 3.816 = 4.276; the axis at the top,
    // y 10 (position 2 maps to 10); numbers 0.06 + 0.02 + 0.4 h above it.
    EXPECT_NE(out.find(L(4.276, 9.94, 4.276, 10.06) + Rotated(0, 4.276, 10.28, 210, "100")),
              std::string::npos);
    // The area from X0 through the values back to X0; the base line at X0
    // from 0 to 10; the value axis from X0 over 9.54.
    EXPECT_NE(out.find(Colour(11) + Width(0.015) +
                       Poly({0.46, 0, 0.46, 0, 10, 5, 4.276, 10, 0.46, 10})),
              std::string::npos);
    EXPECT_NE(out.find(Width(0.04) + L(0.46, 0, 0.46, 10) + L(0.46, 10, 10, 10) + Width(0.01)),
              std::string::npos);
}

TEST_F(ProfileCases, MixedSignsCloseAtTheZeroLine) {
    std::vector<double> values = {-4, 2};
    ASSERT_EQ(Draw(values), 1);
    const std::string out = Out();
    // f = 9.54 / 6 = 1.59; X(0) = 0.46 + 4 1.59 = 6.82. The zero line from
    // 0 to 10; one tick at -3: 6.82 - 4.77 = 2.05.
    EXPECT_NE(out.find(Poly({6.82, 0, 0.46, 0, 10, 10, 6.82, 10})), std::string::npos);
    EXPECT_NE(out.find(Width(0.04) + L(6.82, 0, 6.82, 10)), std::string::npos);
    EXPECT_EQ(Count_Prefix(out, " 1 "), 4 + 2 + 1);  // outline, two lines, one tick
    EXPECT_NE(out.find(L(2.05, 9.94, 2.05, 10.06)), std::string::npos);
    // The title left of the zero line: 6.82 - 0.04 - 0.4 = 6.38, at mid
    // height, turned a quarter turn.
    EXPECT_NE(out.find(" 7 7\n" + Colour(0) + " 23 1 0\n" + Height(0.5) +
                       Rotated(90, 6.38, 5, 210, "T")),
              std::string::npos);
}

TEST_F(ProfileCases, EqualValuesCloseAtTheAxis) {
    std::vector<double> values = {7, 7, 7};
    ASSERT_EQ(Draw(values), 1);
    EXPECT_EQ(values, (std::vector<double>{0, 7, 0}));
    // 0 .. 7 over the width: the middle value at x2 = 10.
    EXPECT_NE(Out().find(Poly({0.46, 0, 0.46, 0, 10, 5, 0.46, 10, 0.46, 10})), std::string::npos);

    std::vector<double> zeros = {0, 0, 0};
    ASSERT_EQ(Draw(zeros, "unten"), 1);
    const std::string out = Out();
    // No area, no ticks: the base line and the value axis (of no length),
    // the title and the caption. The caption takes 1.3 h: y from 0.65; it
    // stands 0.95 h below, in the middle of the outline (0.46 to 10).
    EXPECT_EQ(Count_Prefix(out, " 18 "), 0);
    EXPECT_EQ(Count_Prefix(out, " 1 "), 2);
    EXPECT_EQ(Texts(out), (std::vector<std::string>{"T", "unten"}));
    EXPECT_NE(out.find(Rotated(0, 5.23, 0.175, 210, "unten")), std::string::npos);
}

TEST_F(ProfileCases, RefusedProfilesWriteNothing) {
    std::vector<double> one = {1};
    std::vector<double> many(101, 1.0);
    std::vector<double> two = {1, 2};
    double flat_positions[] = {0, 0.05};
    double positions[] = {0, 1};
    struct Case { const char* what; int drawn; };
    const Case cases[] = {
        {"one value", Draw(one)},
        {"101 values", Draw(many)},
        {"positions 0.05 apart",
         VuzGraf_ValueProfile(0, 0, 10, 10, flat_positions, two.data(), 2, "T", "", 0.5)},
        // W = 0.54 + 0.04 - 0.5 = 0.08 < 0.1.
        {"too narrow",
         VuzGraf_ValueProfile(0, 0, 0.54, 10, positions, two.data(), 2, "T", "", 0.5)},
        // 0.7 high less 1.3 h = 0.65 for the caption.
        {"too low for the caption",
         VuzGraf_ValueProfileEven(0, 0, 10, 0.7, 0, 1, two.data(), 2, "T", "c", 0.5)},
        {"even, range too short",
         VuzGraf_ValueProfileEven(0, 0, 10, 10, 0, 0.09, two.data(), 2, "T", "", 0.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.drawn, 0);
    }
    EXPECT_EQ(Out(), "");
}

TEST_F(ProfileCases, EvenPositionsTitleAndCaption) {
    std::vector<double> values = {0, 5, 3};
    ASSERT_EQ(VuzGraf_ValueProfileEven(0, 0, 10, 10, 0, 2, values.data(), 3, "T", "c", 0.5), 1);
    const std::string out = Out();
    // y from 0.65 (the caption's room) to 10; the stations at 0.65, 5.325,
    // 10. The title vertical (code 0x1D2) left of X0: 0.46 - 0.04 - 0.4;
    // the caption (code 210) at ((0.46 + 10) / 2, 0.65 - 0.475).
    EXPECT_NE(out.find(Poly({0.46, 0.65, 0.46, 0.65, 10, 5.325, 6.184, 10, 0.46, 10})),
              std::string::npos);
    EXPECT_NE(out.find(" 7 7\n" + Colour(0) + " 23 1 0\n" + Plain9(0.02, 5.325, 0x1D2, "T") +
                       Plain9(5.23, 0.175, 210, "c") + " 31\n"),
              std::string::npos);
}

}  // namespace
