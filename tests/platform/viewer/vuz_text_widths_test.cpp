// The width rule of the texts of drawings: the table gives every list byte
// the advance the viewer's text layout gives its character, and the area the
// label placement takes for a text covers the ink the viewer draws for it,
// whatever its alignment, angle and markup.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "listout/graphic_block.h"
#include "listout/graphic_text.h"
#include "listout/label_placement.h"
#include "platform/listlib/listlib.h"
#include "platform/window/font_chars.h"
#include "platform/window/viewer/vuz_document.h"
#include "platform/window/viewer/vuz_markup.h"
#include "platform/window/viewer/vuz_render.h"
#include "platform/window/viewer/vuz_text_layout.h"
#include "platform/window/viewer/vuz_text_widths.h"
#include "viewer_test_support.h"

namespace {

constexpr double kSizePt = 500.0;  // the layout's largest size: the widest numbers, least rounding

double Logical_Width_Pt(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical.width / double(PANGO_SCALE);
}

TEST(DrawingTextWidths, EveryListByteAdvancesAsTheViewerSetsItsCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        for (int bold = 0; bold < 2; ++bold) {
            const char32_t c = Font_Char(static_cast<unsigned char>(byte));
            std::string utf8;
            Append_Utf8(&utf8, c == U'\t' ? U' ' : c);
            PangoLayout* layout = VuzText_New_Plain_Layout(utf8.c_str(), kVuzFaceSans, kSizePt, bold);
            const double units = Logical_Width_Pt(layout) / kSizePt * 2048.0;
            g_object_unref(layout);
            EXPECT_NEAR(Vuz_Drawing_Advance_Units(static_cast<unsigned char>(byte), bold), units, 0.5)
                << "byte " << byte << (bold ? " bold" : " regular") << ": the layout gives " << std::lround(units);
        }
    }
}

// Whole texts as the graphic texts set them: never narrower than the
// layout (kerning only narrows; the layout rounds an index's size), and
// wider by no more than the kerning of a few pairs ("AVATAR" is about the
// most a text loses to it).
TEST(DrawingTextWidths, ATextIsAsWideAsTheViewerSetsItOrALittleWider) {
    const std::string texts[] = {
        "Blech 150x100x10", "IPE300", "L100X10-150", "mmmWWW", "AVATAR", "75.7", "\x8C" "17",
        cp850("Trägeranschluss"), cp850("σ" MARKUP_SUB "w,Ed" MARKUP_REGULAR " = 12.3"),
        cp850("╬BR1╬r R2"), cp850("a╬/2╬r ╬Sklein╬r"),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        VuzStyledText styled;
        Vuz_Parse_Markup(text.data(), text.size(), &styled);
        PangoLayout* layout = VuzText_New_Layout(&styled, kVuzFaceSans, kSizePt, 0, nullptr, 0, 0);
        const double drawn = Logical_Width_Pt(layout) / kSizePt;
        g_object_unref(layout);
        const double ems = Vuz_Drawing_Text_Ems(text.data(), text.size());
        EXPECT_GE(ems, drawn * (1 - 1e-4));
        EXPECT_LE(ems, drawn * 1.08);
    }
}

// A block of 10 × 6 cm (scale 1) with labels in every alignment, turned and
// with markup, at the text heights the drawings use: each text's taken area
// (in the block's cm) holds the ink the viewer draws for it, accents,
// descenders and indexes within its margin. The block's scaled cm map onto
// the page where the viewer placed the block.
TEST(DrawingTextWidths, ALabelsTakenAreaCoversTheInkTheViewerDraws) {
    Listlib_Reset();
    VuzGraf_ResetState();
    Labels_Clear();
    FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    VuzGraf_Begin(list, 0, 0, 10, 6, 1.0, 1.0, 0, nullptr);
    struct Label {
        double x, y;
        int v, h;
        double angle_rad;
        std::string text;
    };
    const double quarter = 3.141592653589793 / 2;
    const Label labels[] = {
        {1, 1, 0, 0, 0, "Blech 150x100x10"},
        {5, 1, 4, 4, 0, "IPE300"},
        {9, 1, 2, 1, 0, "mmmWWW"},
        {1, 3, 2, 0, 0, cp850("Ägj(y)|")},
        {5, 3, 0, 4, 0, cp850("σ" MARKUP_SUB "w,Ed" MARKUP_REGULAR)},
        {9, 3, 4, 1, 0, "\x8C" "17"},
        {2, 5, 4, 4, quarter, "L100X10-150"},
        {5, 5, 0, 0, 0.5, "75.7"},
        {8, 5, 2, 1, 2.1, cp850("╬BR1╬r")},
    };
    std::vector<LabelArea> areas;
    for (double height : {0.1575, 0.21, 0.25}) {
        std::fprintf(list, " 13 %lf\n", height);
        Labels_Set_Text_Height(height);
        for (const Label& l : labels) {
            VuzGraf_SetTextAngle(l.angle_rad);
            VuzGraf_TextRotatedAligned(l.x, l.y, l.v, l.h, l.text.c_str());
            ASSERT_EQ(Labels_Count(), static_cast<int>(areas.size()) + 1);
            areas.push_back(Labels_Get(Labels_Count() - 1));
        }
    }
    std::fputs(" -1\n", list);
    std::string warnings;
    VuzDocument* doc = viewer_test::Load_Stream(list, &warnings);
    std::fclose(list);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(warnings, "");
    VuzPlacedBlock block;
    ASSERT_EQ(VuzDoc_Block(doc, 0, &block), 1);
    ASSERT_NEAR(block.w_cm, 10.0, 1e-9);
    const VuzPage& page = doc->pages[static_cast<std::size_t>(block.page)];
    std::size_t k = 0;
    for (const VuzOp& op : page.ops) {
        if (op.kind != kVuzOpLayout) continue;
        ASSERT_LT(k, areas.size());
        SCOPED_TRACE("text " + std::to_string(k));
        PangoRectangle ink;
        pango_layout_get_extents(op.layout, &ink, nullptr);
        // The ink's corners on the page (pt), turned about the anchor as the
        // output turns them.
        double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
        const double c = std::cos(op.angle), s = std::sin(op.angle);
        for (double u : {op.dx + ink.x / double(PANGO_SCALE), op.dx + (ink.x + ink.width) / double(PANGO_SCALE)}) {
            for (double v : {op.dy + ink.y / double(PANGO_SCALE), op.dy + (ink.y + ink.height) / double(PANGO_SCALE)}) {
                const double px = op.x + u * c + v * s, py = op.y - u * s + v * c;
                x1 = std::min(x1, px), x2 = std::max(x2, px), y1 = std::min(y1, py), y2 = std::max(y2, py);
            }
        }
        // The taken area on the page (pt): x from the block's left edge, y
        // down from its top edge at y = 6.
        const LabelArea& a = areas[k];
        const double pt = kVuzPointsPerCm, tolerance = 0.01;
        EXPECT_LE((block.x_cm + a.x1) * pt, x1 + tolerance);
        EXPECT_GE((block.x_cm + a.x2) * pt, x2 - tolerance);
        EXPECT_LE((block.y_cm + 6.0 - a.y2) * pt, y1 + tolerance);
        EXPECT_GE((block.y_cm + 6.0 - a.y1) * pt, y2 - tolerance);
        ++k;
    }
    EXPECT_EQ(k, areas.size());
    VuzDoc_Free(doc);
    VuzGraf_ResetState();
    Labels_Clear();
    Listlib_Reset();
}

}  // namespace
