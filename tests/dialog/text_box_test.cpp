// Text boxes edited through the window library's event queue: a click into
// the box opens it, the queued keys edit the caller's buffer, and the box is
// left when the queue is used up (headless) or a click lands outside it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialog/text_block.h"
#include "dialog/text_box.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "dialog/view_area_paint.h"
#include "dialog_fixture.h"
#include "platform/window/drawing.h"

namespace {

constexpr int kCtrlA = 1, kCtrlC = 3, kCtrlV = 22, kCtrlX = 24;
constexpr int kToTextEnd = 373;

class TextBox : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Reset_Text_Boxes();
        area = Define_Scrollable_View_Area(0, 0, 600, 400, 0, 1);
        Get_View_Area_Screen_Origin(area, &ox, &oy);
        KSVSetClipboardText("");
    }
    void TearDown() override {
        Reset_Text_Boxes();
        DialogTest::TearDown();
    }

    // A buffer of capacity + 1 bytes holding the text, zero behind it, and
    // guard bytes behind the buffer that no edit may touch.
    void Make_Buffer(const char* text, int capacity) {
        buffer.assign(static_cast<std::size_t>(capacity) + 1 + kGuard, '\0');
        std::memcpy(buffer.data(), text, std::strlen(text));
        std::memset(buffer.data() + capacity + 1, 'G', kGuard);
        this->capacity = capacity;
    }
    bool Guard_Intact() const {
        for (int i = 0; i < kGuard; ++i)
            if (buffer[static_cast<std::size_t>(capacity) + 1 + i] != 'G') return false;
        return true;
    }
    std::string Text() const { return std::string(buffer.data()); }

    // The box from (10, 10) to (x2, y2) in content pixels.
    void Add_Box(int x2 = 300, int y2 = 200, int* enabled = nullptr) {
        Add_Text_Box_to_View_Area(area, 10, 10, x2, y2, buffer.data(), capacity, 0, Nearest_RGB_Color(255, 255, 255),
                                  1, enabled ? enabled : &on);
        Update_View_Area(area);
    }
    // Paints the area as the window library's draw callback does.
    void Paint() {
        const Scrollable_View_Area* a = View_Area(area);
        Paint_View_Area(0, 0, a->x1, a->y1, a->x2, a->y2, a);
    }
    // Clicks at the box's first character, types the keys and leaves the box
    // by a click outside it; returns the step's result.
    int Edit(const std::vector<int>& keys) {
        Queue_Click(ox + 11, oy + 20);
        for (int k : keys) Queue_Key(k);
        Queue_Click(ox + 500, oy + 350);
        const int result = Handle_View_Area_Event(area);
        // The click that left the box is still held: its release follows.
        while (M_LEFT && Get_Mouse_Event()) {
        }
        Clear_Input();
        return result;
    }
    static std::vector<int> Keys(const char* text) {
        std::vector<int> keys;
        for (const char* p = text; *p; ++p) keys.push_back(static_cast<unsigned char>(*p));
        return keys;
    }
    std::string Clipboard() const {
        char text[256] = {};
        KSVGetClipboardText(text, sizeof text);
        return text;
    }

    static constexpr int kGuard = 8;
    int area = -1, ox = 0, oy = 0;
    int on = 1;
    std::vector<char> buffer;
    int capacity = 0;
};

TEST_F(TextBox, KeysEditTheCallersBuffer) {
    struct Case { const char* what; const char* text; int capacity; std::vector<int> keys; std::string want; };
    const Case cases[] = {
        {"typing at the start", "\n", 20, Keys("ab"), "ab\n"},
        {"Enter inserts a newline", "ab\n", 20, {KEY_RIGHT, KEY_ENTER}, "a\nb\n"},
        {"Backspace at the start does nothing", "ab\n", 20, {KEY_BACKSPACE}, "ab\n"},
        {"Backspace removes the character before the cursor", "ab\n", 20, {KEY_RIGHT, KEY_BACKSPACE}, "b\n"},
        {"Del at the final newline does nothing", "ab\n", 20, {kToTextEnd, KEY_DELETE}, "ab\n"},
        {"End goes to the newline, Del keeps it", "ab\n", 20, {KEY_END, KEY_DELETE, 'x'}, "abx\n"},
        {"Del removes the character at the cursor", "ab\n", 20, {KEY_DELETE}, "b\n"},
        {"Right stops at the last character", "ab\n", 20, {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, 'x'}, "abx\n"},
        {"Left stops at the start", "ab\n", 20, {KEY_LEFT, KEY_LEFT, 'x'}, "xab\n"},
        {"Ctrl+A and a character replace all but the newline", "abc\n", 20, {kCtrlA, 'x'}, "x\n"},
        {"Ctrl+A and Backspace", "abc\n", 20, {kCtrlA, KEY_BACKSPACE}, "\n"},
        {"Down goes to the line below", "ab\ncd\n", 20, {KEY_RIGHT, KEY_DOWN, 'x'}, "ab\ncxd\n"},
        {"Up from the first line does not move", "ab\ncd\n", 20, {KEY_RIGHT, KEY_UP, 'x'}, "axb\ncd\n"},
        {"Home goes to the line start", "ab\ncd\n", 20, {KEY_DOWN, KEY_RIGHT, KEY_HOME, 'x'}, "ab\nxcd\n"},
        {"a full box takes no more characters", "\n", 3, Keys("abcdef"), "ab\n"},
        {"a full box takes no Enter", "ab\n", 3, {KEY_ENTER}, "ab\n"},
        {"a character over a selection in a full box deletes it", "abc\n", 4, {kCtrlA, 'x'}, "x\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_View_Areas();
        area = Define_Scrollable_View_Area(0, 0, 600, 400, 0, 1);
        Make_Buffer(c.text, c.capacity);
        Add_Box();
        EXPECT_EQ(Edit(c.keys), 0);  // changes in a text box are not reported
        EXPECT_EQ(Text(), c.want);
        EXPECT_TRUE(Guard_Intact());
        EXPECT_EQ(Text_Box_State(View_Area(area)->last_item)->length, static_cast<int>(c.want.size()));
    }
}

TEST_F(TextBox, TheClipboardKeysCopyCutAndPaste) {
    struct Case {
        const char* what; const char* text; int capacity; const char* clip; std::vector<int> keys;
        std::string want; std::string want_clip;
    };
    const Case cases[] = {
        {"Ctrl+A, Ctrl+C copies all but the last character", "Hallo Welt\n", 50, "", {kCtrlA, kCtrlC},
         "Hallo Welt\n", "Hallo Welt"},
        {"Ctrl+C without a selection copies nothing", "abc\n", 50, "old", {kCtrlC}, "abc\n", "old"},
        {"Ctrl+X copies and deletes", "abc\n", 50, "", {kCtrlA, kCtrlX}, "\n", "abc"},
        {"Ctrl+V inserts at the cursor", "ab\n", 50, "xy", {KEY_RIGHT, kCtrlV}, "axyb\n", "xy"},
        {"a paste of 10 with one place free inserts exactly 1", "abc\n", 5, "0123456789", {kCtrlV}, "0abc\n",
         "0123456789"},
        {"a paste into a full box inserts nothing", "abc\n", 4, "0123456789", {kCtrlV}, "abc\n", "0123456789"},
        {"a paste replaces the selection", "abc\n", 50, "Z", {kCtrlA, kCtrlV}, "Z\n", "Z"},
        {"carriage returns become newlines", "\n", 50, "a\r\nb\rc", {kCtrlV}, "a\nb\nc\n", "a\r\nb\rc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_View_Areas();
        area = Define_Scrollable_View_Area(0, 0, 600, 400, 0, 1);
        KSVSetClipboardText(c.clip);
        Make_Buffer(c.text, c.capacity);
        Add_Box();
        Edit(c.keys);
        EXPECT_EQ(Text(), c.want);
        EXPECT_TRUE(Guard_Intact());
        EXPECT_EQ(Clipboard(), c.want_clip);
    }
}

TEST_F(TextBox, TheRightButtonMenuInsertsASpecialCharacter) {
    struct Case { const char* what; int entry_dy; int cell; std::string want; };
    const Case cases[] = {
        // The menu opens at the right click; its entry is 20 pixels high.
        // The table opens where the entry was chosen, cells 20 wide from 2 in.
        {"the first cell", 5, 0, "\x84" "ab\n"},   // ä
        {"the second cell", 5, 1, "\x94" "ab\n"},  // ö
        {"the second row's first cell", 5, 8, "\xFD" "ab\n"},  // ²
        {"the third row's second cell", 5, 17, "\x82" "ab\n"},  // é
        {"a click beside the menu chooses nothing", 40, 0, "ab\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_View_Areas();
        area = Define_Scrollable_View_Area(0, 0, 600, 400, 0, 1);
        Make_Buffer("ab\n", 20);
        Add_Box();
        const int rx = ox + 60, ry = oy + 40;
        Queue_Click(ox + 11, oy + 20);
        Post_Click(rx, ry, 3);
        const int mx = rx + 5, my = ry + c.entry_dy;
        Queue_Click(mx, my);
        Queue_Click(mx + 2 + (c.cell % 8) * 20 + 10, my + 2 + (c.cell / 8) * 20 + 10);
        Handle_View_Area_Event(area);
        Clear_Input();
        EXPECT_EQ(Text(), c.want);
        EXPECT_TRUE(Guard_Intact());
    }
}

TEST_F(TextBox, APasteNeverWritesPastTheCapacity) {
    // A clipboard far longer than the box: the buffer is filled to its
    // capacity and not a byte further.
    const std::string big(6000, 'w');
    KSVSetClipboardText(big.c_str());
    Make_Buffer("\n", 40);
    Add_Box();
    Edit({kCtrlV, 'x', KEY_ENTER, kCtrlV});
    EXPECT_EQ(Text(), std::string(39, 'w') + "\n");
    EXPECT_TRUE(Guard_Intact());
}

TEST_F(TextBox, ALineWithoutBlanksBreaksAfterTheFirstCountThatIsTooWide) {
    // Font 0x1003 is 7 pixels a character. The box (10..110) wraps at
    // W = 100 - 20 = 80: 11 characters are 77 pixels, 12 are 84 > 80, so the
    // first line holds 12 characters.
    Make_Buffer("abcdefghijklmnopqrstuvwxyz\n", 100);
    Add_Box(110, 200);
    Render_Text_Box(View_Area(area)->last_item, 10, 10, 110, 200);
    const TextBoxState* s = Text_Box_State(View_Area(area)->last_item);
    ASSERT_GE(s->line_count, 3);
    EXPECT_EQ(s->line_table[1] - s->line_table[0], 12);
    EXPECT_EQ(s->line_table[2] - s->line_table[1], 12);
    EXPECT_EQ(s->line_table[s->line_count - 1], s->text + 27);  // the end of the text
}

TEST_F(TextBox, ALineBreaksBehindItsLastBlank) {
    // "aaaa bbbb cccc" at 7 pixels: 12 characters are too wide for 80, the
    // last blank among positions 12 back to 1 is at 9, and it stays.
    Make_Buffer("aaaa bbbb cccc dddd\n", 100);
    Add_Box(110, 200);
    Render_Text_Box(View_Area(area)->last_item, 10, 10, 110, 200);
    const TextBoxState* s = Text_Box_State(View_Area(area)->last_item);
    EXPECT_EQ(std::string(s->line_table[0], s->line_table[1]), "aaaa bbbb ");
}

TEST_F(TextBox, PageDownNearTheEndStopsAtTheLastLine) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "z\n";
    Make_Buffer(text.c_str(), 200);
    // 100 pixels high: (100 - 22) / 14 = 5 visible lines
    Add_Box(300, 110);
    Edit({KEY_PAGE_DOWN, KEY_PAGE_DOWN, KEY_PAGE_DOWN, KEY_PAGE_DOWN, KEY_PAGE_DOWN, KEY_PAGE_DOWN, KEY_PAGE_DOWN,
          KEY_HOME, 'x'});
    std::string want;
    for (int i = 0; i < 29; ++i) want += "z\n";
    want += "xz\n";
    EXPECT_EQ(Text(), want);
}

TEST_F(TextBox, ADisabledBoxShowsAGreyFrameAndCanStillBeEdited) {
    int off = 0;
    Make_Buffer("ab\n", 20);
    Add_Box(300, 200, &off);
    Paint();
    // The dotted frame's first pixel lies on the box's corner.
    EXPECT_EQ(Screen_Pixel(ox + 10, oy + 10), 0xbebebe);
    Edit(Keys("x"));
    EXPECT_EQ(Text(), "xab\n");
    off = 1;
    Paint();
    EXPECT_EQ(Screen_Pixel(ox + 10, oy + 10), 0x000000);
}

TEST_F(TextBox, TheAdderGrowsTheContentAndSetsTheState) {
    Make_Buffer("abc\n", 20);
    Add_Box(300, 200);
    int w = 0, h = 0;
    Get_View_Area_Content_Size(area, &w, &h);
    EXPECT_EQ(w, 304);
    EXPECT_EQ(h, 204);
    const AreaItem* item = View_Area(area)->last_item;
    ASSERT_EQ(item->kind, kItemTextBox);
    const TextBoxState* s = Text_Box_State(item);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->capacity, 20);
    EXPECT_EQ(s->length, 4);
    EXPECT_EQ(s->font, 0x1003);
    EXPECT_EQ(s->line_capacity, 50);
    Set_Text_Box_Font(area, 0);
    EXPECT_EQ(s->font, 0);
}

TEST_F(TextBox, TheLineTableGrowsFourfoldForLongTexts) {
    std::string text;
    for (int i = 0; i < 120; ++i) text += "a\n";
    Make_Buffer(text.c_str(), 400);
    Add_Box();
    Paint();
    const TextBoxState* s = Text_Box_State(View_Area(area)->last_item);
    EXPECT_EQ(s->line_count, 121);
    EXPECT_EQ(s->line_capacity, 200);
}

TEST_F(TextBox, TheTextIsDrawnAndTheBoxIsLeftWithoutCursor) {
    Make_Buffer("HHHH\n", 20);
    Add_Box();
    Paint();
    // The first base line lies at y1 + 16, the text at x1 + 7.
    int ink = 0;
    for (int x = ox + 17; x < ox + 17 + 28; ++x)
        for (int y = oy + 16; y < oy + 26; ++y) ink += Screen_Pixel(x, y) != 0xffffff ? 1 : 0;
    EXPECT_GT(ink, 10);
    Edit({KEY_RIGHT});
    // No cursor line stays behind at the text's start (x1 + 7, blue).
    for (int y = oy + 16; y < oy + 30; ++y) EXPECT_NE(Screen_Pixel(ox + 17, y), 0x0000ff) << y;
}

}  // namespace
