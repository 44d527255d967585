// Wrapped text in the printed list: lines broken at the wrap width of the
// current font, own line ends kept.

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "listout/wrapped_text.h"
#include "listout/print_stream.h"
#include "platform/window/fonts.h"
#include "support/list_capture.h"

namespace {

class WrappedText : public ::testing::Test {
protected:
    void SetUp() override {
        VuzWrt_ResetPrintStream();
        Reset_Wrapped_Text();
        Init_RFont();  // 8 pixels a character: 600 pixels hold 75
    }
    void TearDown() override { SetUp(); }

    // The text lines of the paragraph written for the text.
    static std::string Written(const char* text) {
        ListCapture cap;
        Write_Wrapped_Text(cap.stream(), text);
        VuzWrt_EndText(cap.stream());
        const std::string bytes = cap.bytes();
        const std::string open = "\n#SHOWPARA\n0x0\n4\n-1\n";
        const std::string close = "#END_OF_TEXT\n0x0\n-1\n";
        if (bytes.empty()) return bytes;
        EXPECT_EQ(bytes.rfind(open, 0), 0u) << bytes;
        EXPECT_EQ(bytes.substr(bytes.size() - close.size()), close) << bytes;
        return bytes.substr(open.size(), bytes.size() - open.size() - close.size());
    }
};

TEST_F(WrappedText, LinesBreakAtTheLastBlankThatFits) {
    struct Case { const char* what; std::string text; std::string lines; };
    const std::string a75(75, 'a');
    const Case cases[] = {
        {"a short text", "Kurz", " Kurz\n"},
        {"own line ends are kept", "eins\nzwei", " eins\n zwei\n"},
        {"an empty line between", "eins\n\nzwei\n", " eins\n  \n zwei\n"},
        {"two line ends alone", "\n\n", "  \n  \n"},
        {"a leading line end", "\nx", "  \n x\n"},
        {"75 characters fit", a75, " " + a75 + "\n"},
        {"at the last blank within the width, which stays", std::string(70, 'a') + " " + std::string(20, 'b'),
         " " + std::string(70, 'a') + " \n " + std::string(20, 'b') + "\n"},
        {"no blank: one character beyond the width", std::string(80, 'c'),
         " " + std::string(76, 'c') + "\n cccc\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VuzWrt_ResetPrintStream();
        EXPECT_EQ(Written(c.text.c_str()), c.lines);
    }
}

TEST_F(WrappedText, ATitleLongerThanTheLineIsWrapped) {
    Set_Wrap_Width(200);  // 25 characters
    EXPECT_EQ(Written(cp850("Halle Nord, Dachträger über Achse 4")), cp850(" Halle Nord, Dachträger \n über Achse 4\n"));
}

TEST_F(WrappedText, NothingForNoText) {
    EXPECT_EQ(Written(nullptr), "");
    ListCapture cap;
    Write_Wrapped_Text(nullptr, "x");
    EXPECT_EQ(cap.bytes(), "");
}

}  // namespace
