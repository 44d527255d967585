// Every character the pages and sheets of the bundled examples write reaches
// the screen as the letter it stands for, and the screen's font has a glyph
// for it: the walk opens each example, shows its six pages (scrolled through
// to their ends), the print settings, the annex selection and the end
// sheet, and looks at each text the screen is asked to draw, byte by byte,
// with the font it is drawn in. Each page's first view is kept as a picture
// in build/tests/page_glyphs/ to be looked at.

#include <gtest/gtest.h>

#include <pango/pangocairo.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "annex/nad_input_block.h"
#include "annex_pages/nad_selection.h"
#include "app/connection_run.h"
#include "app/main_sheet.h"
#include "app/print_control_sheet.h"
#include "app/program_entry.h"
#include "app/session_sheets.h"
#include "app/viewer_link.h"
#include "base/run_switches.h"
#include "base/work_path.h"
#include "base/position_info.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "drawing/screen_colours.h"
#include "joint/connection_record.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/font_chars.h"
#include "platform/window/fonts.h"
#include "platform/window/screen.h"
#include "platform/window/screen_internal.h"
#include "sheets/connection_dialog_state.h"
#include "support/connection_fixture.h"
#include "support/recording_screen.h"
#include "support/scripted_sheets.h"

namespace {

using platform_test::TempFolder;

constexpr int kBoldBit = 0x10000;

// One text the screen was asked to draw: its bytes, the font it was drawn
// in (graphic texts of the canvas have their own family; a bold screen text
// is its regular glyphs thickened) and where.
struct DrawnText {
    std::string bytes;
    bool graphic = false;
    std::string where;
};

// The recording screen, which also notes the current font of each text.
class TextScreen : public RecordingScreen {
public:
    std::vector<DrawnText> texts;
    std::string where;

    void Text(int x, int y, const char* text, int length) override {
        Keep(text, length);
        RecordingScreen::Text(x, y, text, length);
    }
    void BTxt(int x1, int y1, int x2, int y2, const char* text, int length, int code) override {
        Keep(text, length);
        RecordingScreen::BTxt(x1, y1, x2, y2, text, length, code);
    }
    // The canvas's graphic texts drawn since the last call, taken over.
    void Take_Graphic_Texts() {
        for (const PxCall& c : Of("pxGBTt")) texts.push_back(DrawnText{c.text, true, where});
        Clear();
    }

private:
    void Keep(const char* text, int length) {
        if (text == nullptr || length <= 0) return;
        const std::size_t n = strnlen(text, static_cast<std::size_t>(length));
        texts.push_back(DrawnText{std::string(text, n), false, where});
    }
};

// Whether the face the screen loads for the family is of that family and
// has a glyph for the character; the family pango gave is written into
// *face. Loaded once per face and character.
bool Face_Has_Char(const char* family, char32_t c, std::string* face) {
    static std::map<std::pair<std::string, char32_t>, std::pair<bool, std::string>> known;
    const auto key = std::make_pair(std::string(family), c);
    auto found = known.find(key);
    if (found == known.end()) {
        PangoFontMap* map = pango_cairo_font_map_get_default();
        PangoContext* context = pango_font_map_create_context(map);
        PangoFontDescription* d = pango_font_description_from_string(family);
        pango_font_description_set_absolute_size(d, 12 * PANGO_SCALE);
        PangoFont* font = pango_font_map_load_font(map, context, d);
        bool has = false;
        std::string name;
        if (font != nullptr) {
            PangoFontDescription* got = pango_font_describe(font);
            name = pango_font_description_get_family(got) ? pango_font_description_get_family(got) : "";
            pango_font_description_free(got);
            has = name == family && pango_font_has_char(font, static_cast<gunichar>(c));
            g_object_unref(font);
        }
        pango_font_description_free(d);
        g_object_unref(context);
        found = known.emplace(key, std::make_pair(has, name)).first;
    }
    *face = found->second.second;
    return found->second.first;
}

std::string Utf8(char32_t c) {
    std::string s;
    Append_Utf8(&s, c);
    return s;
}

std::string Hex(unsigned char byte) {
    static const char* const digits = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

// The bytes above ASCII that the pages write, with the character each
// stands for: the German letters, the unit signs, and the formula symbols
// of the fonts (γ of the partial factors, α, β, ≤ ...). A byte the pages
// write that is not here fails the walk, so that a new text is looked at.
struct PageChar {
    unsigned char byte;
    char32_t want;
};
const PageChar kPageChars[] = {
    {0x81, U'ü'}, {0x84, U'ä'}, {0x94, U'ö'}, {0x8E, U'Ä'}, {0x99, U'Ö'}, {0x9A, U'Ü'}, {0xE1, U'ß'},
    {0x82, U'é'}, {0xF8, U'°'}, {0xFD, U'²'}, {0xFA, U'³'}, {0xF1, U'±'}, {0x9D, U'Ø'}, {0x8C, U'⌀'},
    {0xC0, U'γ'}, {0xBA, U'α'}, {0xE0, U'α'}, {0xBB, U'β'}, {0xBC, U'χ'}, {0xC5, U'λ'}, {0xCC, U'σ'},
    {0xD6, U'τ'}, {0xA3, U'Δ'}, {0xBE, U'ε'}, {0xC6, U'μ'}, {0xC9, U'π'}, {0xB2, U'Σ'}, {0xF3, U'≤'},
    {0xF2, U'≥'}, {0x88, U'⇒'}, {0xEC, U'∞'}, {0x89, U'‰'}, {0xE6, U'µ'},
};

struct Example {
    const char* folder;
};
const Example kExamples[] = {{"fin_plate"}, {"end_plate"}, {"cleats_bolted"}, {"cleats_bolted_welded"}};

// The pages in the order of the register's tabs.
const int kPagesInTabOrder[] = {kPageGeneral, kPageMainBeam, kPageRightSide, kPageLeftSide, kPageLoads, kPageResults};

class PageGlyphs : public JointTest {
protected:
    TempFolder work;
    std::string out = std::string(GK_BINARY_DIR) + "/tests/page_glyphs";

    void SetUp() override {
        JointTest::SetUp();
        std::filesystem::create_directories(out);
    }
    void TearDown() override {
        Reset_Main_Sheet();
        Reset_View_Areas();
        Screen_Reset();
        Reset_Connection_Run();
        Reset_Program_Entry();
        Reset_Work_Path_State();
        JointTest::TearDown();
    }

    // Opens the example as the program does, on a fresh screen.
    void Open(const Example& e) {
        Screen_Reset();
        Reset_View_Areas();
        Reset_Main_Sheet();
        Reset_Session_Sheets();
        Reset_PrintControl_Sheet();
        Reset_Viewer_Link();
        Reset_Program_Entry();
        Reset_Connection_Run();
        Set_Batch_Mode(0);
        const std::string folder = std::string(GK_SOURCE_DIR) + "/examples/" + e.folder;
        for (const char* ext : {"INP", "TXT"}) {
            std::filesystem::copy_file(folder + "/POS1_01." + ext, work.file(std::string("POS1_01.") + ext),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        const std::string prefix = work.file("POS1");
        Set_Work_Path(prefix.c_str());
        Form_Component_File_Names(prefix.c_str(), 1, 1);
        Set_Title_File_Name(Title_File_Name());
        Read_Position_Info(prefix.c_str());
        // As the window road starts: the pages' fields are the record's.
        Install_Connection_Dialog_Bridge();
        Define_Main_Sheet();
        Init_Screen_Colours();
        ASSERT_EQ(Read_Input_File(), kInputRead) << e.folder;
        Start_Main_Sheet();
    }

    // Draws the rest of the page area's content, a view at a time.
    static void Scroll_Through(int area) {
        int content_w = 0, content_h = 0, view_w = 0, view_h = 0;
        Get_View_Area_Content_Size(area, &content_w, &content_h);
        Get_View_Area_View_Size(area, &view_w, &view_h);
        if (view_h <= 0 || content_h <= view_h) return;
        for (int top = view_h; top < content_h + view_h; top += view_h) {
            Set_View_Area_Scroll_Fraction(area, 0.0, std::min(1.0, top / double(content_h - view_h)));
            Update_View_Area(area);
        }
        Set_View_Area_Scroll_Fraction(area, 0.0, 0.0);
    }

    // Every page of the main sheet in tab order, then the sheets of the bar
    // and the end sheet; each page's first view is written as a picture.
    void Walk(const Example& e, TextScreen* screen) {
        ScriptedSheets user({});
        for (std::size_t k = 0; k < std::size(kPagesInTabOrder); ++k) {
            const int page = kPagesInTabOrder[k];
            ASSERT_EQ(Current_Page(), page);
            screen->where = std::string(e.folder) + " page " + std::to_string(page);
            // The pass draws the page, then the script's answer opens the
            // next tab (after the last, the first again).
            const int next = kPagesInTabOrder[(k + 1) % std::size(kPagesInTabOrder)];
            user.Push(10000 + next);
            ASSERT_EQ(Main_Sheet_Pass(), -1);
            const std::string png = out + "/" + e.folder + "_page" + std::to_string(page) + ".png";
            EXPECT_EQ(Screen_Write_PNG(png.c_str()), 0);
            Scroll_Through(Main_Page_Area());
            screen->Take_Graphic_Texts();
        }
        screen->where = std::string(e.folder) + " print settings";
        user.Push(9);  // cancel
        PrintControl_Sheet(&Connection_Record()->print_control);
        screen->Take_Graphic_Texts();
        screen->where = std::string(e.folder) + " annex selection";
        user.Push(-1);
        Call_NAD_Selection_Sheet();
        screen->Take_Graphic_Texts();
        for (int three = 0; three < 2; ++three) {
            screen->where = std::string(e.folder) + " end sheet";
            user.Push(-1);  // cancel
            EXPECT_EQ(End_Session_Sheet(three), kEndCancel);
            screen->Take_Graphic_Texts();
        }
        EXPECT_EQ(user.Overruns(), 0);
        Close_Main_Sheet();
    }
};

TEST_F(PageGlyphs, EveryCharacterThePagesWriteIsDrawnAsItsLetterFromTheScreensFont) {
    std::map<unsigned char, char32_t> expected;
    for (const PageChar& c : kPageChars) expected[c.byte] = c.want;
    TextScreen screen;
    std::set<std::string> seen_where;  // "where: byte" of each upper byte seen
    int texts = 0;
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.folder);
        Open(e);
        if (HasFatalFailure()) return;
        Walk(e, &screen);
        if (HasFatalFailure()) return;
        for (const DrawnText& t : screen.texts) {
            ++texts;
            for (const char ch : t.bytes) {
                const unsigned char byte = static_cast<unsigned char>(ch);
                const std::string what = t.where + ": \"" + Font_Text_Utf8(t.bytes.c_str(), int(t.bytes.size())) +
                                         "\" byte " + Hex(byte);
                // A markup escape or a control byte is no character of a text.
                EXPECT_NE(byte, 0xCE) << what << ": a markup escape drawn as a glyph";
                EXPECT_GE(byte, 0x20) << what << ": a control byte drawn";
                if (byte == ' ' || byte < 0x20) continue;
                const char32_t c = Font_Char(byte);
                if (byte >= 0x80) {
                    seen_where.insert(t.where + ": " + Hex(byte));
                    auto want = expected.find(byte);
                    if (want == expected.end()) {
                        ADD_FAILURE() << what << " (" << Utf8(c) << "): a byte the pages are not known to write";
                    } else {
                        EXPECT_EQ(Utf8(c), Utf8(want->second)) << what;
                    }
                }
                // Box-drawing and block glyphs are what an unmapped symbol
                // byte looks like ("└" for γ).
                EXPECT_FALSE(c >= 0x2500 && c <= 0x259F) << what << " is drawn as " << Utf8(c);
                const char* family = t.graphic ? kGraphicTextFamily : kScreenFontFamily;
                std::string face;
                EXPECT_TRUE(Face_Has_Char(family, c, &face))
                    << what << " (" << Utf8(c) << "): no glyph in " << family
                    << " (the face loaded is " << face << ")";
            }
        }
        screen.texts.clear();
    }
    EXPECT_GT(texts, 1000);
    // The partial factors' γ on each example's general page, where it was
    // drawn as "└".
    for (const Example& e : kExamples) {
        EXPECT_EQ(seen_where.count(std::string(e.folder) + " page 1: 0xC0"), 1u) << e.folder;
    }
}

// The chart of the screen's characters, to be looked at: every byte from
// 0x20 to 0xFF, sixteen to a row, in the system font, the sheets' font and
// the sheets' bold font. Each byte that draws a character inks its cell.
TEST_F(PageGlyphs, TheCharacterChartShowsEveryByte) {
    Screen_Reset();
    pxFgc(BLACK_CI);
    const int fonts[] = {0, 4096, 4096 | kBoldBit};
    int top = 20;
    for (int f = 0; f < 3; ++f) {
        Set_RFont(fonts[f]);
        for (int byte = 0x20; byte < 0x100; ++byte) {
            const int column = byte % 16, row = (byte - 0x20) / 16;
            const int x = 20 + column * 24, y = top + row * 24;
            const char text[2] = {static_cast<char>(byte), '\0'};
            pxText(x, y, text, 1);
            // The blank, the delete byte (a blank), the soft hyphen and the
            // no-break space draw nothing.
            if (byte == 0x20 || byte == 0x7F || byte == 0xF0 || byte == 0xFF) continue;
            int ink = 0;
            for (int yy = y - RFONT_HEIGHT + 4; yy < y + 4; ++yy)
                for (int xx = x; xx < x + RFONT_WIDTH + RFONT_SPACE + 1; ++xx) ink += Screen_Pixel(xx, yy) != 0xFFFFFF;
            EXPECT_GT(ink, 0) << "font " << fonts[f] << " byte " << Hex(static_cast<unsigned char>(byte));
        }
        top += 14 * 24 + 20;
    }
    Set_RFont(0);
    EXPECT_EQ(Screen_Write_PNG((out + "/characters.png").c_str()), 0);
}

}  // namespace
