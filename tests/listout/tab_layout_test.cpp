// Tab-column layouts and relation lines of the printed list.

#include <string>

#include "list_writer_fixture.h"

namespace {

using TabLayout = ListWriterTest;

const std::string kClose = "#END_OF_TEXT\n0x0\n-1\n";

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST_F(TabLayout, ThreeColumnsEndEveryThirdCellAndStartTheNextRowAtColumnZero) {
    const double positions[] = {1.0, 4.0, 8.0};
    VuzWrt_TabLayout(3, positions);
    for (int i = 0; i < 6; ++i) VuzWrt_TabCell(cap.stream(), "c%d", i);
    VuzWrt_TabLayoutEnd(cap.stream());
    const std::string out = bytes();
    EXPECT_NE(out.find(" \xCEtc0\xCEtc1\xCEtc2\n \xCEtc3\xCEtc4\xCEtc5\n" + kClose), std::string::npos) << out;
    // Three stops of kind 2 in the paragraph's record.
    EXPECT_NE(out.find("3\n2 1\n2 4\n2 8\n"), std::string::npos) << out;
}

TEST_F(TabLayout, AFirstPositionOfZeroMakesColumnZeroTheMarginColumn) {
    const double positions[] = {0.004, 4.0, 8.0};
    VuzWrt_TabLayout(3, positions);
    VuzWrt_TabCells3(cap.stream(), "a", "b", "%s", "c");
    VuzWrt_TabLayoutEnd(cap.stream());
    const std::string out = bytes();
    EXPECT_NE(out.find(" a\xCEtb\xCEtc\n"), std::string::npos) << out;
    // Two stops for three columns.
    EXPECT_NE(out.find("2\n2 4\n2 8\n"), std::string::npos) << out;
}

TEST_F(TabLayout, CellsWithoutLayoutOrStreamWriteNothing) {
    VuzWrt_TabCell(cap.stream(), "x");
    EXPECT_EQ(bytes(), "");
    EXPECT_EQ(VuzWrt_TabLayout2(0, 3), 0);
    VuzWrt_TabCell(nullptr, "x");
    EXPECT_EQ(bytes(), "");
    EXPECT_EQ(VuzWrt_TabLayout2(0, 5), 1);  // one was active
}

TEST_F(TabLayout, ALayoutDefinedOverAnActiveOneClosesTheOldParagraphOnceAndKeepsItsStops) {
    VuzWrt_TabLayout2(0, 3);
    VuzWrt_TabCell(cap.stream(), "a");
    VuzWrt_TabCell(cap.stream(), "b");
    VuzWrt_TabLayout2(0, 6);
    VuzWrt_TabCell(cap.stream(), "c");
    VuzWrt_TabCell(cap.stream(), "d");
    VuzWrt_TabCell(cap.stream(), "e");
    VuzWrt_TabLayoutEnd(cap.stream());
    const std::string out = bytes();
    EXPECT_EQ(Count(out, "#SHOWPARA"), 2) << out;
    EXPECT_EQ(Count(out, "#END_OF_TEXT"), 2) << out;
    // The second paragraph carries the new stop.
    const size_t second = out.rfind("#SHOWPARA");
    EXPECT_NE(out.find("2 6", second), std::string::npos) << out;
    EXPECT_NE(out.find(" c\xCEtd\n e", second), std::string::npos) << out;
}

TEST_F(TabLayout, LayoutEndKeepsTheParagraphMode) {
    VuzWrt_SetTabParaMode(3);
    VuzWrt_TabLayout2(0, 3);
    VuzWrt_TabLayoutEnd(cap.stream());
    EXPECT_EQ(VuzWrt_GetTabParaMode(), 3);
    VuzWrt_TabCell(cap.stream(), "x");
    EXPECT_EQ(bytes(), "");
}

TEST_F(TabLayout, RelationCells) {
    VuzWrt_TabLayout3(0, 2, 5);
    VuzWrt_TabRelation(cap.stream(), "V", "=", "%.2f", 1.5, '<', "%.1f", 2.0);
    VuzWrt_TabRelationMarked(cap.stream(), "M", "=", "%.2f", 3.0, '>', "%.2f", 2.0, 0, "zu gro\xE1");
    VuzWrt_TabRelationMarked(cap.stream(), "N", "=", "%.0f", 1.0, '<', "%.0f", 2.0, 1, "unused");
    VuzWrt_TabLayoutEnd(cap.stream());
    const std::string out = bytes();
    EXPECT_NE(out.find(" V\xCEt=\xCEt" "1.50 < 2.0\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" M\xCEt=\xCEt\xCE" "b3.00\xCE" "b > \xCE" "b2.00\xCE" "b  zu gro\xE1\n"), std::string::npos) << out;
    // The mark stands at the page width, one line up.
    EXPECT_NE(out.find("\xCE" "b!!\n"), std::string::npos) << out;
    EXPECT_NE(out.find("2 -0.38\n0x60\n7\n2 17 2 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" N\xCEt=\xCEt" "1 < 2\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("unused"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(VuzWrt_GetIndent(), 0.0);
}

TEST_F(TabLayout, RelationTextShowsTheSignThatHoldsAndTheLimitWhenTheRequirementFails) {
    struct Case { const char* what; double a; const char* relation; double b; int decimals; std::string want; };
    const Case cases[] = {
        {"fails", 2.5, "<=", 2.0, 2, "2.50 > 2.00  \x88  U = 2.00"},
        {"equal at the decimals holds", 2.004, "<=", 2.0, 2, "2.00 = 2.00"},
        {"rounded difference", 1.234, ">=", 1.2, 2, "1.23 > 1.20"},
        {"=< is <=", 1.0, "=<", 2.0, 1, "1.0 < 2.0"},
        {"=> fails", 1.0, "=>", 2.0, 1, "1.0 < 2.0  \x88  U = 2.0"},
        {"strict < fails on equality", 2.0, "<", 2.0, 0, "2 = 2  \x88  U = 2"},
        {"strict > holds", 3.0, ">", 2.0, 0, "3 > 2"},
        {"unknown relation appends nothing", 3.0, "!=", 2.0, 2, "3.00 > 2.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char text[kVuzRelationTextSize];
        EXPECT_EQ(VuzWrt_RelationText("U", c.a, c.relation, c.b, c.decimals, text), text);
        EXPECT_EQ(std::string(text), c.want);
    }
}

TEST_F(TabLayout, RelationLineMarksAFailedRequirement) {
    const std::string mark = "#LAYOUT YPOS 1 -0.3800\n#LAYOUT MARGINS 1 17.0000 0.0000\n"
                             "\n#SHOWPARA\n0x0\n7\n-1\n \xCE" "b!!\n" + kClose + "#LAYOUT MARGINS 1 0.0000 0.0000\n";
    const std::string head = "#LAYOUT RESERVE 0.7600\n\n#SHOWPARA\n0x0\n7\n-1\n ";

    EXPECT_EQ(VuzWrt_RelationLine(cap.stream(), "U", 2.5, "<=", 2.0, 2, nullptr, "ok", "\x81" "berschritten"), 0);
    EXPECT_EQ(bytes(), head + "U \xCE" "b2.50 > 2.00\xCEr  \xCE" "b\x81" "berschritten\n" + kClose + mark);

    // Without a fail text there is no mark.
    cap.clear();
    EXPECT_EQ(VuzWrt_RelationLine(cap.stream(), "U", 3, "<=", 2, 0, "", "ok", nullptr), 0);
    EXPECT_EQ(bytes(), head + "U \xCE" "b3 > 2\xCEr  \xCE" "b\n" + kClose);

    // A relation that holds: the ok text, no bold, no mark.
    cap.clear();
    EXPECT_EQ(VuzWrt_RelationLine(cap.stream(), "U", 2.004, "<=", 2.0, 2, "(EC 3)", "ok", "nicht"), 1);
    EXPECT_EQ(bytes(), head + "U 2.00 = 2.00\xCEr (EC 3) ok\n" + kClose);

    // A relation outside the list never holds; no stream writes nothing.
    cap.clear();
    EXPECT_EQ(VuzWrt_RelationLine(nullptr, "U", 1, "!=", 2, 0, nullptr, nullptr, "f"), 0);
    EXPECT_EQ(VuzWrt_RelationLine(nullptr, "U", 1, "<", 2, 0, nullptr, nullptr, "f"), 1);
    EXPECT_EQ(bytes(), "");
}

}  // namespace
