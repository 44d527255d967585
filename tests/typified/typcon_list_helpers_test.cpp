// The typified connections' list helpers: utilisation lines, symbol
// pictures beside tables, the picture page, the table sheet, the list head
// and the name fields.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "base/work_path.h"
#include "listout/list_text_block.h"
#include "platform/listlib/list_tables.h"
#include "platform/listlib/listlib.h"
#include "platform/window/colours.h"
#include "support/list_capture.h"
#include "support/platform_fixtures.h"
#include "typcon_fixture.h"
#include "typified/typcon_list_helpers.h"

namespace {

// Checks the list helpers by the exact bytes they write: each test gets a fresh capture, calls a
// helper on its stream and compares the result with text in code page 850. Several calls in one
// test need a clear between them, since the comparisons cover everything captured so far. The
// table sheet and the list head go through real files instead, in a temporary folder that the work
// path points to. The sheet's window is replaced by a recorder that keeps what it was handed.
class TypConListHelpers : public TypConTest {
protected:
    ListCapture list;
    // Resetting in the destructor also covers a test that a failed ASSERT leaves early.
    ~TypConListHelpers() override { TypCon_Reset_List_Helpers(); }
};

// The return value tells whether the line was written, not whether the check passed: 0 with a
// stream, 1 without one. A ratio of exactly 1.0 still passes and takes the sign "≤".
TEST_F(TypConListHelpers, MaximumUtilisationLine) {
    EXPECT_EQ(TypCon_Print_Max_Utilisation(list.stream(), 1.0), 0);
    EXPECT_EQ(list.bytes(), cp850(" \n ╬bMaximale Ausnutzung  1.000  ≤  1   ⇒  Nachweis erfüllt.\n"));
    list.clear();
    TypCon_Print_Max_Utilisation(list.stream(), 1.001);
    EXPECT_EQ(list.bytes(), cp850(" \n ╬bMaximale Ausnutzung  1.001  >  1   ⇒  Nachweis ╬_nicht erfüllt╬r╬B !\n"));
    list.clear();
    // above 1 though 1.0f in single precision: the sign of the decision,
    // made in double, never "≤" beside "nicht erfüllt"
    TypCon_Print_Max_Utilisation(list.stream(), 1.00000001);
    EXPECT_EQ(list.bytes(), cp850(" \n ╬bMaximale Ausnutzung  1.000  >  1   ⇒  Nachweis ╬_nicht erfüllt╬r╬B !\n"));
    list.clear();
    // a check that could not be made
    TypCon_Print_Max_Utilisation(list.stream(), -1.0);
    // A negative ratio must read as a failure; how the number itself is printed is left open here.
    EXPECT_NE(list.bytes().find(cp850("nicht erfüllt")), std::string::npos);
    EXPECT_EQ(TypCon_Print_Max_Utilisation(nullptr, 0.5), 1);
}

// Under the run's tolerance the line is the verdict line of the case: a u
// within the tolerance passes and names it, one beyond it fails, and a case
// another check fails is not met whatever u.
TEST_F(TypConListHelpers, MaximumUtilisationLineUnderTheRunsTolerance) {
    struct Case { double u; bool holds; double tolerance; std::string want; };
    // With a tolerance of 0.05 the limit is 1.05: 1.03 passes and the line names the 5%, 1.06
    // fails and does not. At 0.95 the tolerance is not needed, so it is not named; there holds
    // alone decides the verdict, while the sign "<" still follows the ratio.
    const Case cases[] = {
        {1.03, true, 0.05, cp850(" \n ╬bMaximale Ausnutzung  1.030  >  1  (5% Toleranz)   ⇒  Nachweis erfüllt.\n")},
        {1.06, true, 0.05, cp850(" \n ╬bMaximale Ausnutzung  1.060  >  1   ⇒  Nachweis ╬_nicht erfüllt╬r╬B !\n")},
        {0.95, false, 0.05, cp850(" \n ╬bMaximale Ausnutzung  0.950  <  1   ⇒  Nachweis ╬_nicht erfüllt╬r╬B !\n")},
        {0.95, true, 0.05, cp850(" \n ╬bMaximale Ausnutzung  0.950  <  1   ⇒  Nachweis erfüllt.\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        list.clear();
        EXPECT_EQ(TypCon_Print_Max_Utilisation(list.stream(), c.u, c.holds, c.tolerance), 0);
        EXPECT_EQ(list.bytes(), c.want);
    }
}

// Callback that writes the table's body. The user pointer comes through the helper unchanged and
// is read as a C string.
void Table(FILE* f, void* user) { std::fprintf(f, " %s\n", static_cast<const char*>(user)); }

TEST_F(TypConListHelpers, SymbolBesideTable) {
    // An array rather than a literal, because the callback's argument is a void* and a pointer to
    // const would not convert.
    char text[] = "Tabelle";
    // The order matters: the picture is written between STOREY and RESTOREY, then the margins are
    // set to 3.8 and 2.8, and only then does the callback write. Afterwards the margins go back to
    // 0, so that later text has the full width again.
    TypCon_Symbol_Beside_Table(list.stream(), "STHLW016.OCM", 3.8, 2.8, 0, 0, Table, text);
    EXPECT_EQ(list.bytes(),
              "#END_OF_TEXT\n"
              "#LAYOUT YPOS 1 0.0000\n"
              "#LAYOUT STOREY 0\n"
              "\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.8 0 2.8\n27 0 2.8 %FONT%\\STHLW016.OCM\n-1\n"
              "#LAYOUT RESTOREY 0\n"
              "#LAYOUT MARGINS 1 3.8000 2.8000\n"
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
              " Tabelle\n"
              "#END_OF_TEXT\n"
              "#LAYOUT YPOS 4 0.0000\n"
              "#LAYOUT MARGINS 1 0.0000 0.0000\n"
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
}

TEST_F(TypConListHelpers, SymbolBlock) {
    // The second margin is derived: offset 1.5 plus width 4 gives 5.5. The 0.2 is the vertical
    // step before the picture and the -0.1 the one after it, written once the margins are back at
    // 0.
    TypCon_Symbol_Block(list.stream(), "STD023.OCM", 4, 3, 1.5, 0.2, -0.1);
    EXPECT_EQ(list.bytes(),
              "#END_OF_TEXT\n"
              "#LAYOUT STOREY 0\n"
              "#LAYOUT MARGINS 1 1.5000 5.5000\n"
              "#LAYOUT YPOS 1 0.2000\n"
              "\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 4.0 0 3.0\n27 0 3.0 %FONT%\\STD023.OCM\n-1\n"
              "#LAYOUT RESTOREY 0\n"
              "#LAYOUT MARGINS 1 0.0000 0.0000\n"
              "#LAYOUT YPOS 1 -0.1000\n"
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
}

TEST_F(TypConListHelpers, PictureSymbols) {
    struct Case {
        int picture, left_side, right_side, left_count, right_count, variant;
        const char* want;
    };
    // For picture 16 the sides choose the symbol and the count its digit: 7 on the right gives
    // STDRQ423, 3 on the left STDLQ323. With both sides, 2 left and 4 right, two symbols are
    // written, the right one first. A single one on the right moves x from 1.2 to 1.25. The
    // variant flag adds the "v" to picture 523.
    const Case cases[] = {
        {16, 0, 1, 0, 7, 0, "27 1.2 4.7 %FONT%\\STDRQ423.OCM\n"},
        {16, 0, 1, 0, 1, 0, "27 1.25 4.7 %FONT%\\STDRQ123.OCM\n"},
        {16, 1, 0, 3, 0, 0, "27 1.2 4.7 %FONT%\\STDLQ323.OCM\n"},
        {16, 1, 1, 2, 4, 0, "27 1.2 4.7 %FONT%\\STDRL423.OCM\n27 0.2  4.7 %FONT%\\STDLR223.OCM\n"},
        {17, 0, 0, 0, 0, 0, "27 0 4.7 %FONT%\\FAHNBL.OCM\n"},
        {523, 0, 0, 0, 0, 1, "27 0 4.7 %FONT%\\ZORE_523v.OCM\n"},
        {723, 0, 0, 0, 0, 0, "27 0 4.7 %FONT%\\ZORE_723.OCM\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        // Value-initialised for each case, so fields that are not set are zero or null and nothing
        // carries over.
        TypConGraphicPage page{};
        page.picture = c.picture;
        page.height = 4.7;
        page.left_side = c.left_side;
        page.right_side = c.right_side;
        page.left_count = c.left_count;
        page.right_count = c.right_count;
        page.variant_523 = c.variant;
        list.clear();
        TypCon_Write_Page_Symbol(list.stream(), &page);
        EXPECT_EQ(list.bytes(), c.want);
    }
}

TEST_F(TypConListHelpers, GraphicPageCaptionAndMaterialLines) {
    platform_test::EnvironmentOverride exec{"EXEC", nullptr};
    TypConGraphicPage page{};
    page.title = "GELENKIGER TRAEGERANSCHLUSS";
    page.check_title = cp850("für vorhandene Querkraft  60.0 kN");
    page.picture = 17;
    page.width = 7.0;
    page.height = 4.7;
    page.steel_grade = "S235 (St37)";
    page.bolt_size = "M20";
    page.bolt_class = "4.6SL";
    page.hole_clearance = 0.3;  // not printed
    page.gamma_M = 1.1;
    page.table_y = 1.4;
    page.open_checks = 1;
    // Puts a record into the list first, then drops it from the capture, so that only the page's
    // own bytes are compared.
    std::fputs("#SHOWTABLE\n", list.stream());
    list.clear();
    // The result follows open_checks: 1 here, where the page ends with the "Nachweise" heading
    // built from check_title, and 0 further down where the field is 0.
    EXPECT_EQ(TypCon_Write_Graphic_Page(list.stream(), &page), 1);
    const std::string out = list.bytes();
    // The middle number of "0 2 0" counts the material lines that follow, here steel and bolt. It
    // has to change together with them, as the next two calls show.
    EXPECT_EQ(out,
              std::string("#LAYOUT STOREY 0\n#LAYOUT STOREY 0\n\n#SHOWGRAFIC\n1 1 0\n"
                          " Geometrie, Belastung und Materialkennwerte\n GELENKIGER TRAEGERANSCHLUSS") +
                  cp850("╬S (Prinzipskizze)╬r\n0 2 0\n  Stahlsorte S235 (St37),  γ╬\\M╬r = 1.10\n"
                        "  Schraube M20,  FK 4.6SL\n-1\n0 7.0 0 4.7\n27 0 4.7 %FONT%\\FAHNBL.OCM\n-1\n"
                        "#LAYOUT RESTOREY 0\n#LAYOUT YPOS 1 1.4000\n#LAYOUT MARGINS 1 7.0000 0.0000\n"
                        "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n#LAYOUT YPOS 4 0.0000\n"
                        "#LAYOUT MARGINS 1 0.0000 0.0000\n"
                        "#SHOWTABLE\n 1 0 0\n Nachweise für vorhandene Querkraft  60.0 kN\n0 0 -1 -1\n"));

    page.hole_clearance = 2.0;
    page.bolt_class = nullptr;  // no class: no bolt line
    page.open_checks = 0;
    list.clear();
    EXPECT_EQ(TypCon_Write_Graphic_Page(list.stream(), &page), 0);
    // Only the steel line is left, so the count falls to 1. The clearance of 2.0 does not show
    // either, as it belongs to the bolt line.
    EXPECT_NE(list.bytes().find("\n0 1 0\n"), std::string::npos);
    EXPECT_EQ(list.bytes().find("Schraube"), std::string::npos);

    page.bolt_class = "4.6SL";
    page.picture = 27;  // welds: an empty bolt line that counts
    list.clear();
    TypCon_Write_Graphic_Page(list.stream(), &page);
    EXPECT_NE(list.bytes().find(cp850("\n0 3 0\n  Stahlsorte      S235 (St37),       γ╬\\M╬r = 1.10\n"
                                      "  Nähte            S235 (St37)\n\n\n-1\n")),
              std::string::npos);
}

// Counterpart to the page above, where a clearance of 0.3 was left out: 2.0 is added to the bolt
// line with one decimal.
TEST_F(TypConListHelpers, HoleClearanceAboveThreeTenths) {
    TypConGraphicPage page{};
    page.picture = 23;
    page.steel_grade = "S235 (St37)";
    page.bolt_size = "M20";
    page.bolt_class = "4.6SL";
    page.hole_clearance = 2.0;
    TypCon_Write_Graphic_Page(list.stream(), &page);
    EXPECT_NE(list.bytes().find(cp850("  Schraube M20,  FK 4.6SL,  Δd 2.0 mm\n")), std::string::npos);
}

// Holds copies of what the sheet was given, so the assertions can look at it after the call has
// returned.
struct SheetSeen {
    std::string title;
    std::vector<std::string> lines;
    int width = 0;
    int calls = 0;
};
// Global because the backend's signature has no argument for user data.
SheetSeen seen;
void Record_Sheet(const char* title, int, const VUZTable* table, const int* placement) {
    seen.title = title;
    seen.lines = table->lines;
    seen.width = placement[3];
    ++seen.calls;
}

TEST_F(TypConListHelpers, TableSheet) {
    platform_test::TempFolder folder;
    Set_Work_Path((folder.path() + "/B001").c_str());
    // Starts the call count at 0 again, also when the test is repeated in one process; the last
    // check relies on it.
    seen = SheetSeen{};
    Set_VUZ_Table_Sheet_Backend(Record_Sheet);
    FILE* table = TypCon_Open_Table_File("_01.TAB");
    ASSERT_NE(table, nullptr);
    std::fputs(" Zeile\n", table);
    // The table must still be open here, and showing it does not close it: that stays with the
    // caller.
    TypCon_Show_Table_Sheet(table);
    std::fclose(table);
    EXPECT_EQ(seen.title, "Ergebnisse");
    // The test wrote only " Zeile"; the helpers supply the two records before it and the end
    // record.
    EXPECT_EQ(seen.lines, (std::vector<std::string>{"0 0 0", "0 0 -1 -1", " Zeile", "#END_OF_TEXT"}));
    EXPECT_EQ(seen.width, 1280 - 12);
    int colours[kVUZTableColourCount];
    getVUZTableColours(colours);
    EXPECT_EQ(colours[0], Nearest_RGB_Color(240, 240, 240));
    EXPECT_EQ(colours[1], colours[0]);
    // Without a table the backend is not called, so the count stays at 1.
    TypCon_Show_Table_Sheet(nullptr);
    EXPECT_EQ(seen.calls, 1);
    Reset_Work_Path_State();
}

TEST_F(TypConListHelpers, OwnListHead) {
    platform_test::TempFolder folder;
    Set_Work_Path((folder.path() + "/B001").c_str());
    Set_List_File_Name("_07.VUZ");
    FILE* own = TypCon_Open_List("12", "Decke");
    ASSERT_NE(own, nullptr);
    // Plain fclose knows nothing of directives the list library still holds back, so they are
    // flushed first; otherwise the two LAYOUT lines would not reach the file.
    VUZ_flushDirectives(own);
    std::fclose(own);
    // The list begins with its own record; the list library writes the two
    // calls made before it at the next directive or when the list is closed.
    EXPECT_EQ(platform_test::File_Content(folder.file("B001_07.VUZ")),
              "#CONTENTS\n POS. 12: Decke\n#LAYOUT FLAGS 0x380\n#LAYOUT LAYOUT 4115\n");
    // The folder "missing" does not exist, so the file cannot be created and the caller gets null.
    Set_List_File_Name("missing/_07.VUZ");
    EXPECT_EQ(TypCon_Open_List("12", "Decke"), nullptr);
    Reset_Work_Path_State();
}

TEST_F(TypConListHelpers, RatioLines) {
    double maximum = 0.5;
    // 3.0 / 4.0 = 0.75 exceeds the 0.5 held so far and replaces it.
    TypCon_Print_Utilisation(list.stream(), &maximum, 3.0, 4.0);
    EXPECT_EQ(list.bytes(), cp850(" ╬b==> ╬bAusnutzung = 0.750 < 1╬r\n"));
    EXPECT_DOUBLE_EQ(maximum, 0.75);
    list.clear();
    // This line ends without a line break, so the caller can continue it.
    TypCon_Print_Ratio_Line(list.stream(), "V", 'a', 0.5);
    EXPECT_EQ(list.bytes(), cp850(" ==> ı╬\\V╬r(a)= 0.500"));
}

TEST_F(TypConListHelpers, NameFields) {
    // 16 characters and the terminator: longer names are cut, shorter ones filled with blanks.
    char field[17];
    TypCon_Pad_Name16(field, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_STREQ(field, "ABCDEFGHIJKLMNOP");
    TypCon_Pad_Name16(field, "IPE");
    EXPECT_STREQ(field, "IPE             ");
    char wide[8];
    TypCon_Pad_Text(wide, "L100X10", 5);
    EXPECT_STREQ(wide, "L100X");

    ListCapture out;
    EXPECT_EQ(TypCon_Write_Name(out.stream(), "L 100"), 0);
    EXPECT_EQ(out.bytes(), "\xAEL 100\xAF\n");
    EXPECT_EQ(TypCon_Write_Name(nullptr, "x"), 1);

    FILE* in = std::tmpfile();
    // The literal is split after \xAE because a hex escape would otherwise swallow the letters A
    // to F. Blanks and line breaks before the opening mark are skipped; the blank inside "L 100"
    // is kept.
    std::fputs("  \n \xAEL 100\xAF \xAE\xAF \xAE" "ABCDEFGHIJKLMNOPQRS\xAF", in);
    std::rewind(in);
    char name[17];
    ASSERT_EQ(TypCon_Read_Name16(in, name), 0);
    EXPECT_STREQ(name, "L 100");
    EXPECT_EQ(TypCon_Read_Name16(in, name), 1);  // empty: fails
    std::fclose(in);
    in = std::tmpfile();
    // 19 letters between the marks: the read succeeds and keeps the first 16.
    std::fputs("\xAE" "ABCDEFGHIJKLMNOPQRS\xAF", in);
    std::rewind(in);
    ASSERT_EQ(TypCon_Read_Name16(in, name), 0);
    EXPECT_STREQ(name, "ABCDEFGHIJKLMNOP");
    std::fclose(in);
    EXPECT_EQ(TypCon_Read_Name16(nullptr, name), 1);
}

}  // namespace
