// The printed list file: header, close, program codes and the cell and value
// writers, checked on the bytes of the whole file where the header is
// concerned.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/printed_list_file.h"
#include "base/cp850.h"
#include "base/work_path.h"
#include "listout/headings.h"
#include "listout/list_layout.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "platform/listlib/listlib.h"
#include "support/list_capture.h"

namespace {

const std::string kRed = "\xCE{C 1 230 0 0}";
const std::string kOff = "\xCE{C 768}";

void Reset_Writers() {
    VuzWrt_ResetPrintStream();
    VuzWrt_ResetHeadings();
    VuzWrt_ResetLayout();
    Reset_Report_Markup();
    Listlib_Reset();
}

class PrintedList : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Writers();
        Set_Work_Path(prefix.c_str());
        Set_Printed_List_File_Id(7);
    }
    void TearDown() override {
        Reset_Writers();
        Set_Work_Path(nullptr);
        Set_Printed_List_File_Id(0);
    }
    std::string List_Bytes() { return Read_File_Bytes(work.file("POS1_07.VUZ")); }

    ScratchFolder work;
    ScratchFolder exec;
    std::string prefix = work.file("POS1");
    ScopedEnv env{"EXEC", exec.path().c_str()};
    ScopedEnv app{"KSV_APPLICATION_NUMBER", nullptr};
};

TEST_F(PrintedList, HeaderWithoutVersionFileHasNoProgramLine) {
    FILE* list = Open_Printed_List("12", cp850("Träger"), 1, 6.0, 0);
    ASSERT_NE(list, nullptr);
    Close_Printed_List(list);
    EXPECT_EQ(List_Bytes(), "#CONTENTS\n POS. 12: Tr\x84ger\n#LAYOUT RESERVE 6.0000\n");
}

TEST_F(PrintedList, ContentsLineVariants) {
    struct Case { const char* position; const char* title; std::string want; };
    const Case cases[] = {
        {"", cp850("Träger"), "#CONTENTS\n Tr\x84ger\n"},
        {"", "", "#CONTENTS\n\n"},
        {nullptr, nullptr, "#CONTENTS\n\n"},
        {"12", "", "#CONTENTS\n POS. 12\n"},
        {"1234567890", "T", "#CONTENTS\n POS. 123456: T\n"},  // a number holds at most 6 characters
    };
    for (const Case& c : cases) {
        FILE* list = Open_Printed_List(c.position, c.title, 1, 16.0, 0);
        ASSERT_NE(list, nullptr);
        Close_Printed_List(list);
        EXPECT_EQ(List_Bytes(), c.want + "#LAYOUT RESERVE 16.0000\n");
    }
}

TEST_F(PrintedList, PageDirectiveBecomesAParagraphLine) {
    FILE* list = Open_Printed_List("1", "A", 0, 6.0, 0);
    Close_Printed_List(list);
    EXPECT_EQ(List_Bytes(),
              "\n#SHOWPARA\n0x0\n4\n-1\n #NEWPAGE\n#END_OF_TEXT\n0x0\n-1\n"
              "#LAYOUT RESERVE 6.0000\n#CONTENTS\n POS. 1: A\n");
}

TEST_F(PrintedList, ProgramLineStandsTwelveCentimetresFromTheLeft) {
    ScopedEnv ec2("KSV_APPLICATION_NUMBER", "125");
    ASSERT_TRUE(exec.write("Q8-EC201/VERSION", "EC2 GA  1.0.00\n<12\n"));
    FILE* list = Open_Printed_List("12", cp850("Träger"), 1, 6.0, 0);
    Close_Printed_List(list);
    // The product code "?B" stands over the 7th and 8th characters.
    EXPECT_EQ(List_Bytes(),
              "#CONTENTS\n POS. 12: Tr\x84ger\n"
              "#LAYOUT RESERVE 6.0000\n#LAYOUT STOREY 1\n#LAYOUT MARGINS 1 12.0000 0.0000\n"
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESEC2 GA?B1.0.12\n#END_OF_TEXT\n"
              "#LAYOUT RESTOREY 1\n#LAYOUT MARGINS 1 0.0000 0.0000\n");
}

TEST_F(PrintedList, ShortVersionTextsAreNotWrittenPastTheirEnd) {
    ScopedEnv ec2("KSV_APPLICATION_NUMBER", "126");
    const std::pair<const char*, const char*> cases[] = {{"V1", "V1"}, {"1234567", "123456?"}, {"12345678", "123456?B"}};
    for (const auto& [version, want] : cases) {
        ASSERT_TRUE(exec.write("Q8-EC202/VERSION", std::string(version) + "\n"));
        FILE* list = Open_Printed_List("", "", 1, 6.0, 0);
        Close_Printed_List(list);
        EXPECT_EQ(List_Bytes(),
                  "#CONTENTS\n\n#LAYOUT RESERVE 6.0000\n#LAYOUT STOREY 1\n#LAYOUT MARGINS 1 12.0000 0.0000\n"
                  "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCES" + std::string(want) + "\n#END_OF_TEXT\n"
                  "#LAYOUT RESTOREY 1\n#LAYOUT MARGINS 1 0.0000 0.0000\n")
            << version;
    }
}

// This program (application 157) reads its version from "Q8-EC357" and shows
// its product code "GA" over the 7th and 8th characters.
TEST_F(PrintedList, ThisProgramsLineCarriesItsProductCode) {
    ASSERT_TRUE(exec.write("Q8-EC357/VERSION", "Q8-EC3xx 2.4.00\n<07\n"));
    FILE* list = Open_Printed_List("3", "Decke", 1, 6.0, 0);
    Close_Printed_List(list);
    EXPECT_EQ(List_Bytes(),
              "#CONTENTS\n POS. 3: Decke\n"
              "#LAYOUT RESERVE 6.0000\n#LAYOUT STOREY 1\n#LAYOUT MARGINS 1 12.0000 0.0000\n"
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESQ8-EC3GA 2.4.07\n#END_OF_TEXT\n"
              "#LAYOUT RESTOREY 1\n#LAYOUT MARGINS 1 0.0000 0.0000\n");
}

TEST_F(PrintedList, NumberWithoutProgramCodeReadsNoVersion) {
    // 150 has no assigned code: its folder name ends in question marks.
    ScopedEnv unassigned("KSV_APPLICATION_NUMBER", "150");
    ASSERT_TRUE(exec.write("Q8-EC3?\?/VERSION", "1.0\n"));
    FILE* list = Open_Printed_List("1", "A", 1, 6.0, 0);
    Close_Printed_List(list);
    EXPECT_EQ(List_Bytes(), "#CONTENTS\n POS. 1: A\n#LAYOUT RESERVE 6.0000\n");
}

TEST_F(PrintedList, OpenFailsWithoutFolder) {
    Set_Work_Path(work.file("missing/POS1").c_str());
    EXPECT_EQ(Open_Printed_List("1", "A", 1, 6.0, 0), nullptr);
    Close_Printed_List(nullptr);
}

TEST_F(PrintedList, HeadingNumberingFollowsTheSuppressFlag) {
    FILE* list = Open_Printed_List("1", "A", 1, 6.0, 1);
    EXPECT_EQ(VuzWrt_HeadingNumberText(), nullptr);
    Close_Printed_List(list);
    list = Open_Printed_List("1", "A", 1, 6.0, 0);
    EXPECT_NE(VuzWrt_HeadingNumberText(), nullptr);
    Close_Printed_List(list);
}

TEST_F(PrintedList, CloseEndsTheOpenParagraph) {
    FILE* list = Open_Printed_List("1", "A", 1, 6.0, 0);
    VuzWrt_Printf(list, "offen");
    Close_Printed_List(list);
    EXPECT_EQ(List_Bytes(),
              "#CONTENTS\n POS. 1: A\n\n#SHOWPARA\n0x0\n4\n-1\n offen\n#END_OF_TEXT\n0x0\n-1\n"
              "#LAYOUT RESERVE 6.0000\n");
    EXPECT_EQ(VuzWrt_EndText(nullptr), -1);  // nothing is open any more
}

// A list closed without Close_Printed_List while a paragraph was open: the
// next list starts clean (and the closed stream is never written again).
TEST_F(PrintedList, NextListDoesNotContinueALostParagraph) {
    FILE* first = Open_Printed_List("1", "A", 1, 6.0, 0);
    VuzWrt_Printf(first, "verloren");
    std::fclose(first);
    FILE* second = Open_Printed_List("2", "B", 1, 6.0, 0);
    VuzWrt_Printf(second, "neu\n");
    Close_Printed_List(second);
    EXPECT_EQ(List_Bytes(),
              "#CONTENTS\n POS. 2: B\n\n#SHOWPARA\n0x0\n4\n-1\n neu\n#END_OF_TEXT\n0x0\n-1\n"
              "#LAYOUT RESERVE 6.0000\n");
}

// A small list that uses the writers and the list library together: the
// directive lines stand between the records, each on a line of its own.
TEST_F(PrintedList, WritersAndLayoutDirectivesInterleave) {
    FILE* list = Open_Printed_List("12", cp850("Träger"), 1, 6.0, 0);
    VuzWrt_Heading(list, 1, "Eingabe");
    VuzWrt_Printf(list, cp850("Blech t = %.1f mm"), 10.0);
    VuzWrt_MoveCM(list, 0.5);  // inside a line: the library breaks it
    VuzWrt_Printf(list, "\n");
    Print_Red_Line(list, "zu klein");
    const int slot = VuzWrt_StoreYPos(list);
    for (int i = 0; i < 4; ++i) Write_Table_Cell(list, i, 3, ("t" + std::to_string(i)).c_str());
    VuzWrt_RestoreYPos(list, slot);
    Close_Printed_List(list);
    EXPECT_EQ(List_Bytes(),
              "#CONTENTS\n POS. 12: Tr\x84ger\n"
              "#LAYOUT RESERVE 6.0000\n"
              "#LAYOUT YPOS 1 0.2540\n"
              "#LAYOUT RESERVE 3.0000\n"
              "#LAYOUT BOOKMARK 16 \xAE\xCE@1. Eingabe\xAF\n"
              "\n#SHOWPARA\n0x0\n5\n-1\n \xCE@1. Eingabe\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
              "#LAYOUT YPOS 1 0.1000\n"
              "#LAYOUT YPOS 1 -0.1900\n"
              "\n#SHOWPARA\n0x0\n4\n-1\n Blech t = 10.0 mm\n"
              "#LAYOUT BREAK\n"
              "#LAYOUT YPOS 1 0.5000\n"
              "\n " + kRed + "zu klein" + kOff + " " + kRed + "\xCEH!!" + kOff + "\n"
              "#LAYOUT STOREY 0\n"
              " t0;  t1;  t2\n t3\n"
              "#LAYOUT BREAK\n"
              "#LAYOUT RESTOREY 0\n"
              "\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST(ListCells, TableCellsFormRowsOfThree) {
    VuzWrt_ResetPrintStream();
    ListCapture cap;
    for (int i = 0; i < 5; ++i) Write_Table_Cell(cap.stream(), i, 0, ("t" + std::to_string(i)).c_str());
    Write_Table_Cell(cap.stream(), 5, 3, "");
    Write_Table_Cell(cap.stream(), 5, 3, nullptr);
    Write_Table_Cell(nullptr, 5, 3, "x");
    EXPECT_EQ(cap.bytes(), "\n#SHOWPARA\n0x0\n4\n-1\n t0;  t1;  t2\n t3;  t4");
    VuzWrt_ResetPrintStream();
}

TEST(ListCells, UtilisationCells) {
    struct Case { const char* what; double maximum, value; std::string want; };
    const Case cases[] = {
        {"about zero", 1.0, 0.00005, "   ---  "},
        {"negative is an error", 1.0, -0.0001, kRed + "  Fehler" + kOff},
        {"exactly 1.001 is not red", 2.0, 1.001, "   1.001"},
        {"above 1.001 is red", 2.0, 1.0011, " " + kRed + "  1.001" + kOff},
        {"the column maximum is underlined", 0.85, 0.85, " \xCEu  0.850\xCEr"},
        {"plain value on request", -2.0, -5.0, "  -5.000"},
        {"no number at all is an error", 1.0, std::nan(""), kRed + "  Fehler" + kOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListCapture cap;
        Write_Utilisation_Cell(cap.stream(), c.maximum, c.value);
        EXPECT_EQ(cap.bytes(), c.want);
    }
    ListCapture cap;
    Write_Utilisation_Cell_2Dec(cap.stream(), 1.0, 0.00005);
    Write_Utilisation_Cell_2Dec(cap.stream(), 1.5, 1.5);
    Write_Utilisation_Cell_2Dec(cap.stream(), 2.0, 1.2);
    Write_Utilisation_Cell_2Dec(cap.stream(), -2.0, -5.0);
    Write_Utilisation_Cell(nullptr, 1.0, 0.5);
    EXPECT_EQ(cap.bytes(), "    ---  \xCEu   1.50\xCEr    1.20   -5.00");
}

TEST(ListCells, ExtremeAndValueCells) {
    ListCapture cap;
    Write_Extreme_Cell_2Dec(cap.stream(), 1.0, 2.0, 1.0005);
    Write_Extreme_Cell_2Dec(cap.stream(), 1.0, 2.0, 1.5);
    Write_Extreme_Cell_3Dec(cap.stream(), 1.0, 2.0, 1.99995);
    Write_Extreme_Cell_3Dec(cap.stream(), 1.0, 2.0, 1.5);
    Write_Value_8_1(cap.stream(), 3.14159);
    Write_Value_7_1(cap.stream(), 3.14159);
    Write_Value_6_1(cap.stream(), 3.14159);
    Write_Value_4_1(cap.stream(), 3.14159);
    Write_Value_9_2(cap.stream(), 3.14159);
    Write_Value_9_2(nullptr, 1.0);
    EXPECT_EQ(cap.bytes(),
              " \xCEu    1.00\xCEr     1.50 \xCEu   2.000\xCEr    1.500"
              "      3.1     3.1    3.1  3.1      3.14");
}

TEST(ListCells, OcmPictureBlock) {
    ListCapture cap;
    Write_Ocm_Picture_Block(cap.stream(), "gelenkanschl_s", 3.0, 2.5);
    Write_Ocm_Picture_Block(cap.stream(), "x", 0.9, 2.5);
    Write_Ocm_Picture_Block(cap.stream(), "x", 3.0, 0.4);
    Write_Ocm_Picture_Block(cap.stream(), "", 3.0, 2.5);
    EXPECT_EQ(cap.bytes(),
              "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.500000\n"
              "27 0 2.500000 %FONT%\\gelenkanschl_s.ocm\n-1\n");
}

TEST(ProgramCodes, CodesByApplicationNumber) {
    struct Case { const char* app; std::string product, number, ec2_product, ec2_number; int ec2_digit; };
    const Case cases[] = {
        {"157", "GA", "57", "??", "??", '?'},
        {"150", "??", "??", "??", "??", '?'},
        {"181", "??", "??", "??", "??", '?'},
        {"125", "??", "??", "?B", "01", '1'},
        {"128", "??", "??", "?B", "04", '4'},
        {"90", "??", "??", "??", "??", '?'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app);
        ScopedEnv app("KSV_APPLICATION_NUMBER", c.app);
        char code[3] = {'x', 'x', '\0'};
        Program_Product_Code(code);
        EXPECT_EQ(std::string(code), c.product);
        Program_Number_Code(code);
        EXPECT_EQ(std::string(code), c.number);
        EC2_Product_Code(code);
        EXPECT_EQ(std::string(code), c.ec2_product);
        EXPECT_EQ(EC2_Number_Code(code), c.ec2_digit);
        EXPECT_EQ(std::string(code), c.ec2_number);
    }
}

TEST(ListFiles, FullPathFolder) {
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(std::string(Full_Path_Folder("sub/x.txt")), cwd + "/sub/");
    EXPECT_EQ(std::string(Full_Path_Folder("/a/b/../c/x.txt")), "/a/c/");
    EXPECT_EQ(std::string(Full_Path_Folder("/x.txt")), "/");
    EXPECT_EQ(std::string(Full_Path_Folder(nullptr)), "");
    EXPECT_EQ(std::string(Full_Path_Folder(("/" + std::string(300, 'a') + "/x").c_str())), "");
}

TEST(ListFiles, CopyTextFile) {
    ScratchFolder folder;
    const std::string text = "Zeile 1\nZeile \x84\n";
    ASSERT_TRUE(folder.write("a.txt", text));
    EXPECT_EQ(Copy_Text_File(folder.file("a.txt").c_str(), folder.file("b.txt").c_str()), 0);
    EXPECT_EQ(Read_File_Bytes(folder.file("b.txt")), text);
    EXPECT_EQ(Copy_Text_File(folder.file("none.txt").c_str(), folder.file("c.txt").c_str()), 1);
    EXPECT_FALSE(File_Exists(folder.file("c.txt")));
    EXPECT_EQ(Copy_Text_File(folder.file("a.txt").c_str(), folder.file("no/c.txt").c_str()), 1);
    // Copying a file onto itself would empty it: refused, the file stays.
    EXPECT_EQ(Copy_Text_File(folder.file("a.txt").c_str(), folder.file("./a.txt").c_str()), 1);
    EXPECT_EQ(Read_File_Bytes(folder.file("a.txt")), text);
}

}  // namespace
