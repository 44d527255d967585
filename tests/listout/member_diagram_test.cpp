// Member value diagram: record, copy and free; the drawing's points, labels
// and turning signs in a block of scales 1.

#include "base/memory.h"
#include "figure_fixture.h"
#include "listout/member_diagram.h"

namespace {

using namespace figure_test;
using Diagram = FigureTest;

// The member (0, 0)-(10, 0) with the given stations and values.
void Fill(MemberDiagram* d, std::vector<double> positions, std::vector<double> values) {
    MemberDiagram_Init(d, static_cast<int>(values.size()));
    d->x2 = 10.0;
    for (size_t i = 0; i < values.size(); ++i) {
        d->positions[i] = positions[i];
        d->values[i] = values[i];
    }
}

TEST_F(Diagram, PointsLabelsAndTurningSigns) {
    MemberDiagram d;
    Fill(&d, {0, 5, 10}, {2, -1, 3});
    VuzGraf_MemberDiagram(&d);
    const std::string out = Out();
    // Flip set: the diagram points at y = -2, 1, -3; the outline closes
    // over the end (10, 0) and the start (0, 0).
    const std::string head = " 30\n" + std::string(kSolid) + Pen(1) + Colour(11) +
                             Poly({0, -2, 5, 1, 10, -3, 10, 0, 0, 0}) + L(0, -2, 5, 1) +
                             L(5, 1, 10, -3) + L(10, -3, 10, 0) + L(10, 0, 0, 0) + L(0, 0, 0, -2) +
                             L(0, 0, 0, -2);
    EXPECT_EQ(out.substr(0, head.size()), head);
    // Labels 0.3 beyond each point on the value's side (-2.3, 1.3, -3.3);
    // the values fall from the first station (+ at the middle of its
    // ordinate, (0, -1)) and rise again after the second (- at (5, 0.5)).
    const std::vector<std::string> texts = With_Prefix(out, " 9 ");
    const std::vector<std::string> want = {
        Plain9(0, -2.3, 210, "2.00"), Plain9(0, -1, 210, "+"), Plain9(5, 1.3, 210, "-1.00"),
        Plain9(5, 0.5, 210, "-"), Plain9(10, -3.3, 210, "3.00")};
    ASSERT_EQ(texts.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(texts[i] + "\n", want[i]);
    EXPECT_EQ(Count_Line(out, L(5, 0, 5, 1)), 1);
    EXPECT_EQ(Count_Line(out, L(10, 0, 10, -3)), 1);
    // Two signs, each a disc of diameter 0.25 and its circle.
    EXPECT_EQ(Count_Prefix(out, " 18 32"), 2);
    // The member line, then the dashed fibre 0.1 cm to its right.
    const std::string tail = std::string(kSolid) + Pen(3) + L(0, 0, 10, 0) + Pen(1) +
                             " 38 2 0.1 0.1 0\n" + L(0, -0.1, 10, -0.1) + " 31\n";
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    MemberDiagram_Free(&d);
}

TEST_F(Diagram, ValuesThatRiseFallAndRiseAgainAreLabelledAtEachTurn) {
    MemberDiagram d;
    Fill(&d, {0, 2, 4, 6, 8}, {1, 3, 2, -1, 0});
    d.flip = 0;
    d.fibre_line = 0;
    VuzGraf_MemberDiagram(&d);
    // Differences 2, -1, -3, 1: turns at the maximum (station 1) and the
    // minimum (station 3); the ends are labelled too, station 2 is not.
    std::vector<std::string> tokens;
    for (const std::string& line : With_Prefix(Out(), " 9 ")) tokens.push_back(Token(line));
    const std::vector<std::string> want = {"1.00", "3.00", "+", "-1.00", "-", "0.00"};
    EXPECT_EQ(tokens, want);
    MemberDiagram_Free(&d);
}

TEST_F(Diagram, OneStationAndPositionsBeyondTheEnd) {
    MemberDiagram d;
    Fill(&d, {25}, {2});
    d.flip = 0;
    d.fibre_line = 0;
    d.fill_colour = -1;
    VuzGraf_SetColours(0);
    VuzGraf_MemberDiagram(&d);
    // The station is held at the member's end: a triangle of (10, 2), the
    // end and the start; one ordinate and one label; no colour, no area.
    EXPECT_EQ(Out(), " 30\n" + std::string(kSolid) + Pen(1) + L(10, 2, 10, 0) + L(10, 0, 0, 0) +
                         L(0, 0, 10, 2) + L(10, 0, 10, 2) + Plain9(10, 2.3, 210, "2.00") + kSolid +
                         Pen(3) + L(0, 0, 10, 0) + " 31\n");
    MemberDiagram_Free(&d);
}

TEST_F(Diagram, AMemberShorterThanAMillimetreOnPaperIsNotDrawn) {
    MemberDiagram d;
    Fill(&d, {0}, {1});
    d.x2 = 0.09;  // 0.09 cm at y scale 1
    VuzGraf_MemberDiagram(&d);
    EXPECT_EQ(Out(), "");
    MemberDiagram_Free(&d);
    MemberDiagram_Init(&d, 0);
    d.x2 = 10.0;
    VuzGraf_MemberDiagram(&d);
    EXPECT_EQ(Out(), "");
}

TEST_F(Diagram, InitCopyAndFree) {
    MemberDiagram a, b;
    MemberDiagram_Init(&a, 2);
    EXPECT_EQ(a.fill_colour, 11);
    EXPECT_EQ(a.fibre_line, 1);
    EXPECT_EQ(a.further_kind, 2);
    EXPECT_EQ(a.value_scale, 1.0);
    EXPECT_EQ(a.label_offset, 0.3);
    EXPECT_EQ(a.decimals, 2);
    EXPECT_EQ(a.flip, 1);
    EXPECT_EQ(a.values[1], 0.0);
    std::snprintf(a.name, sizeof a.name, "My");
    a.values[1] = 4.5;
    a.positions[1] = 3.0;
    a.decimals = 1;
    MemberDiagram_Init(&b, 5);
    MemberDiagram_Copy(&b, &a);
    EXPECT_STREQ(b.name, "My");
    EXPECT_EQ(b.count, 2);
    EXPECT_EQ(b.values[1], 4.5);
    EXPECT_EQ(b.positions[1], 3.0);
    EXPECT_EQ(b.decimals, 1);

    MemberDiagram empty;
    MemberDiagram_Init(&empty, 0);
    EXPECT_EQ(empty.values, nullptr);
    MemberDiagram_Copy(&b, &empty);
    EXPECT_EQ(b.count, 0);
    EXPECT_EQ(b.values, nullptr);
    EXPECT_EQ(b.positions, nullptr);
    MemberDiagram_Free(&a);
    MemberDiagram_Free(&a);
    EXPECT_EQ(a.values, nullptr);
    MemberDiagram_Free(&b);
}

}  // namespace
