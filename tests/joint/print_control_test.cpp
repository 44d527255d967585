// Print control: defaults by application number, copy, the text block and
// the printed preface.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "listout/print_stream.h"
#include "listout/wrapped_text.h"
#include "support/connection_fixture.h"
#include "joint/print_control.h"
#include "support/list_capture.h"

namespace {

class PrintControlTest : public JointTest {
protected:
    PrintControl control;
    void TearDown() override {
        PrintControl_Release(&control);
        JointTest::TearDown();
    }
};

char* Heap_Text(const char* text) {
    char* copy = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    std::strcpy(copy, text);
    return copy;
}

TEST_F(PrintControlTest, DefaultsFollowTheApplicationNumber) {
    struct Case { const char* app; int results, photorealistic; };
    const Case cases[] = {{"157", 3, 1}, {"152", 1, 0}, {"150", 1, 0}, {"162", 1, 0}, {"170", 3, 1}, {"153", 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app);
        platform_test::EnvironmentOverride app("KSV_APPLICATION_NUMBER", c.app);
        PrintControl_Init(&control);
        EXPECT_EQ(control.results_level, c.results);
        EXPECT_EQ(control.photorealistic, c.photorealistic);
        EXPECT_EQ(control.detail, 1);
        EXPECT_EQ(control.graphics, 1);
        EXPECT_EQ(control.additional_info, 0);
        EXPECT_EQ(control.annex_parameters, 0);
        EXPECT_EQ(control.suppress_numbering, 0);
        EXPECT_EQ(control.drawing_scale, 0.0);
        EXPECT_EQ(control.preface, nullptr);
    }
}

TEST_F(PrintControlTest, WrittenBlockReadsBackWithItsPreface) {
    PrintControl_Init(&control);
    control.drawing_scale = 7.5;
    control.tolerance = 2.5;
    control.detail = -3;
    control.suppress_numbering = 1;
    control.preface = nullptr;
    PrintControl source = control;
    source.preface = Heap_Text("Zeile eins~\nzwei  Blanks");
    ListCapture cap;
    ASSERT_EQ(PrintControl_Write(cap.stream(), &source), 0);
    const std::string bytes = cap.close();
    EXPECT_EQ(bytes,
              " 7\n 1 0 1 1 3 7.500000 0 1 1 1 1 -3 1 1 2.500000\n"
              " 24 Zeile~eins~\nzwei~~Blanks\n");
    // The '~' of the text is a blank now, as the file gives it back.
    EXPECT_STREQ(source.preface, "Zeile eins \nzwei  Blanks");

    PrintControl_Init(&control);
    TextFile file(bytes);
    ASSERT_EQ(PrintControl_Read(file.get(), &control), 0);
    EXPECT_TRUE(Same_Print_Control(source, control));
    std::free(source.preface);
}

TEST_F(PrintControlTest, OlderBlocksKeepTheDefaultsOfWhatTheyLack) {
    PrintControl_Init(&control);
    // Version 4: up to switch 11, no switch 12, tolerance or preface.
    TextFile v4(" 4\n 0 1 0 0 2 5.0 1 0 0 0 0 0 1\n");
    ASSERT_EQ(PrintControl_Read(v4.get(), &control), 0);
    EXPECT_EQ(control.graphics, 0);
    EXPECT_EQ(control.results_level, 2);
    EXPECT_EQ(control.drawing_scale, 5.0);
    EXPECT_EQ(control.suppress_numbering, 1);
    EXPECT_EQ(control.photorealistic, 1);  // the default of application 157
    EXPECT_EQ(control.tolerance, 0.0);
    EXPECT_EQ(control.preface, nullptr);
}

TEST_F(PrintControlTest, BlocksTheReaderRefuses) {
    struct Case { const char* what; const char* bytes; };
    const Case cases[] = {
        {"a newer version", " 8\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 1 0.0\n 0\n"},
        {"a switch missing", " 7\n 1 0 1 1 3 0.0 0 1\n"},
        {"a preface longer than the file", " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 1 0.0\n 10 kurz"},
        {"a preface length beyond the bound", " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 1 0.0\n 100001 x\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Batch_Mode(1);
        PrintControl_Init(&control);
        TextFile file(c.bytes);
        EXPECT_EQ(PrintControl_Read(file.get(), &control), 1);
        EXPECT_EQ(control.preface, nullptr);
    }
}

TEST_F(PrintControlTest, CopyDuplicatesThePreface) {
    PrintControl_Init(&control);
    control.tolerance = 4.0;
    control.preface = Heap_Text("Text");
    PrintControl copy;
    ASSERT_EQ(PrintControl_Copy(&control, &copy), 0);
    EXPECT_TRUE(Same_Print_Control(control, copy));
    EXPECT_NE(copy.preface, control.preface);
    std::free(control.preface);
    control.preface = nullptr;
    // An empty preface leaves the copy without one.
    control.preface = Heap_Text("");
    ASSERT_EQ(PrintControl_Copy(&control, &copy), 0);
    EXPECT_EQ(copy.preface, nullptr);
    std::free(control.preface);
    control.preface = nullptr;
    PrintControl_Release(&copy);
}

TEST_F(PrintControlTest, PrefaceIsPrintedUnderItsHeadingWrapped) {
    ListCapture cap;
    // 600 pixels hold 75 characters of 8 pixels: the long line breaks at its
    // last blank among them.
    const std::string long_line = std::string(70, 'a') + " " + std::string(20, 'b');
    Print_Preface(cap.stream(), ("Erste Zeile\n" + long_line).c_str());
    VuzWrt_EndText(cap.stream());
    // The 0.3 cm before the next paragraph closes this one (end record 0x1000).
    EXPECT_EQ(cap.bytes(), cp850("\n#SHOWPARA\n0x0\n4\n-1\n ╬HVorbemerkungen\n Erste Zeile\n ") +
                               std::string(70, 'a') + " \n " + std::string(20, 'b') +
                               "\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
    ListCapture none;
    Print_Preface(none.stream(), "");
    Print_Preface(none.stream(), nullptr);
    Print_Preface(nullptr, "x");
    EXPECT_EQ(none.bytes(), "");
}

}  // namespace
