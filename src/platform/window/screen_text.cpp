// Texts on the screen: each character is drawn in its own cell of the fixed
// metrics (fonts.h), so a text is exactly pxQTxX wide on every machine. The
// glyph of a cell is DejaVu Sans Mono (pango), rendered without antialiasing
// once per font class and byte and kept; a few letters have glyphs of our
// own, drawn from a pattern (kOwnGlyphs). A byte's glyph is the character
// the program's fonts draw for it (font_chars.h): code page 850, with the
// formula symbols (γ, α, ≤ ...) in place of some of its glyphs.
//
// Bold (font bit 0x10000) is the regular glyph thickened by one pixel
// wherever that keeps it readable (Embolden): a cell is only six pixels of
// ink wide, so the font's own bold face, or the text drawn again a pixel to
// the right, fills the one-pixel gaps of "m", "w", "ω" or "‰" and joins the
// dots of "ü". The thickened glyph has every gap of the regular one open.
//
// Invariants: a glyph mask is cell-sized (RFONT_WIDTH + RFONT_SPACE wide,
// RFONT_HEIGHT high) with the base line at row kBaseline of its class; a
// bold glyph inks the first and last column of its cell only where its
// regular glyph does; the cache lives for the run and is freed at exit.

#include "platform/window/drawing.h"
#include "platform/window/font_chars.h"
#include "platform/window/screen_device.h"
#include "platform/window/screen_internal.h"

#include <cstring>
#include <map>
#include <tuple>
#include <pango/pangocairo.h>
#include <vector>

namespace {

constexpr int kBoldBit = 0x10000;

struct Glyph {
    int width = 0, height = 0;
    std::vector<unsigned char> on;  // width × height, 1 where the glyph is inked
};

struct FontClass {
    int cell_width, cell_height, baseline, pixel_size;
    bool bold;
    bool operator<(const FontClass& o) const {
        return std::tie(cell_width, cell_height, baseline, pixel_size, bold) <
               std::tie(o.cell_width, o.cell_height, o.baseline, o.pixel_size, o.bold);
    }
};

std::map<std::pair<FontClass, unsigned char>, Glyph> glyphs;

FontClass Current_Class() {
    FontClass c;
    c.cell_width = RFONT_WIDTH + RFONT_SPACE;
    c.cell_height = RFONT_HEIGHT;
    c.baseline = RFONT_HEIGHT - 4;
    c.pixel_size = RFONT_HEIGHT <= 15 ? 11 : 12;
    c.bold = (Current_RFont() & kBoldBit) != 0;
    return c;
}

// Glyphs of our own for letters whose font glyph, at the screen's sizes and
// without antialiasing, reads as another letter: the font's γ is a "Y" as
// tall as the index beside it, so that "γM0" read "YM0"; ours is a small
// letter that hangs below the base line into a loop. Rows from six above
// the base line to three below it, 'x' inked.
struct OwnGlyph {
    char32_t code_point;
    const char* rows[9];
};
constexpr OwnGlyph kOwnGlyphs[] = {
    {U'\u03B3', {"x...x", "x...x", ".x.x.", ".x.x.", "..x..", "..x..", ".x.x.", ".x.x.", "..x.."}},
};
constexpr int kOwnGlyphAbove = 6;

const OwnGlyph* Own_Glyph(char32_t code_point) {
    for (const OwnGlyph& o : kOwnGlyphs)
        if (o.code_point == code_point) return &o;
    return nullptr;
}

void Draw_Own_Glyph(const FontClass& c, const OwnGlyph& o, Glyph* g) {
    for (int r = 0; r < 9; ++r) {
        const int y = c.baseline - kOwnGlyphAbove + r;
        if (y < 0 || y >= g->height) continue;
        for (int x = 0; o.rows[r][x] != '\0'; ++x) {
            if (o.rows[r][x] == 'x' && x < g->width) g->on[y * g->width + x] = 1;
        }
    }
}

// The font's glyph of the character (UTF-8), centred in its cell with its
// base line at the class's.
void Draw_Font_Glyph(const FontClass& c, const std::string& utf8, Glyph* g) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, g->width, g->height);
    cairo_t* cr = cairo_create(s);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    pango_layout_context_changed(layout);
    PangoFontDescription* font = pango_font_description_from_string(kScreenFontFamily);
    pango_font_description_set_absolute_size(font, c.pixel_size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    const int base = pango_layout_get_baseline(layout) / PANGO_SCALE;
    cairo_move_to(cr, (g->width - 1 - logical.width) / 2.0 < 0 ? 0 : (g->width - 1 - logical.width) / 2,
                  c.baseline - base);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_font_options_destroy(options);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < g->height; ++y)
        for (int x = 0; x < g->width; ++x) g->on[y * g->width + x] = data[y * stride + x] >= 128 ? 1 : 0;
    cairo_surface_destroy(s);
}

// The glyph's shape as the eye reads it: its separate marks (ink connected
// through edges or corners) and the background's separate parts (the
// outside and each closed counter, connected through edges only), the
// cell's surroundings counting as background.
struct Topology {
    int marks = 0, backgrounds = 0;
    bool operator==(const Topology& o) const { return marks == o.marks && backgrounds == o.backgrounds; }
};

Topology Topology_Of(const Glyph& g) {
    const int w = g.width + 2, h = g.height + 2;
    std::vector<unsigned char> ink(static_cast<std::size_t>(w) * h, 0), seen(ink.size(), 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) ink[(y + 1) * w + x + 1] = g.on[y * g.width + x];
    Topology t;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (seen[start]) continue;
        const unsigned char kind = ink[start];
        (kind ? t.marks : t.backgrounds) += 1;
        seen[start] = 1;
        stack.assign(1, start);
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int ax = at % w, ay = at / w;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || (!kind && dx != 0 && dy != 0)) continue;
                    const int nx = ax + dx, ny = ay + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const int n = ny * w + nx;
                    if (seen[n] || ink[n] != kind) continue;
                    seen[n] = 1;
                    stack.push_back(n);
                }
        }
    }
    return t;
}

// The bold glyph: each run of ink in a row of the regular glyph grows by
// one pixel, to the right where it has room. A run may not grow where that
// would leave no free pixel between it and the next ink of its row, into
// the cell's first or last column (between them lies the space between two
// letters: capitals and digits of the sheets' font ink the last column,
// small letters leave it free), or where it would join two marks or close
// a counter. So every row keeps its runs and gaps, and the glyph its marks
// (two dots stay two dots) and counters.
//
// A stem with no room on its right (the right-hand stem of "h", "n" and "u"
// at the edge of the cell) grows to the left instead, before the others
// grow, so that it keeps the free pixel on its left for itself. Any other
// narrow run that could not grow to the right (the left dot of "ü") grows
// to the left afterwards, but only where the stroke it continues above and
// below did not grow to the right, so that a stroke never bends. A letter
// with no room at all ("m" in a cell of six pixels) stays as it is.
Glyph Embolden(const Glyph& regular) {
    Glyph g = regular;
    const Topology shape = Topology_Of(regular);
    const int w = g.width, h = g.height;
    auto on = [&](int x, int y) { return x >= 0 && x < w && g.on[y * w + x] != 0; };
    auto on_regular = [&](int x, int y) { return x >= 0 && x < w && regular.on[y * w + x] != 0; };
    auto try_ink = [&](int x, int y, int beyond) {
        if (x < 1 || x >= w - 1 || on(x, y) || on(beyond, y)) return false;
        g.on[y * w + x] = 1;
        if (Topology_Of(g) == shape) return true;
        g.on[y * w + x] = 0;
        return false;
    };
    enum class Grown { No, Left, Right };
    struct Run {
        int first, last;
        Grown grown;
    };
    std::vector<std::vector<Run>> runs(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!on_regular(x, y)) continue;
            if (runs[y].empty() || runs[y].back().last != x - 1) runs[y].push_back(Run{x, x, Grown::No});
            else runs[y].back().last = x;
        }
    auto room_right = [&](int y, const Run& r) { return r.last + 1 < w - 1 && !on_regular(r.last + 2, y); };
    auto narrow = [](const Run& r) { return r.last - r.first <= 1; };
    auto grow_left = [&](int y, Run* r) {
        if (try_ink(r->first - 1, y, r->first - 2)) r->grown = Grown::Left;
    };
    // Whether a run in the row above or below that overlaps the run is so.
    auto next_to = [&](int y, const Run& r, auto is) {
        for (int yy = y - 1; yy <= y + 1; yy += 2) {
            if (yy < 0 || yy >= h) continue;
            for (const Run& o : runs[yy])
                if (o.first <= r.last && o.last >= r.first && is(o)) return true;
        }
        return false;
    };
    auto grown_right = [](const Run& r) { return r.grown == Grown::Right; };
    for (int y = 0; y < h; ++y)  // stems (a narrow run above or below) with no room on their right
        for (Run& r : runs[y])
            if (narrow(r) && !room_right(y, r) && next_to(y, r, narrow)) grow_left(y, &r);
    for (int y = 0; y < h; ++y)
        for (Run& r : runs[y])
            if (r.grown == Grown::No && try_ink(r.last + 1, y, r.last + 2)) r.grown = Grown::Right;
    for (int y = 0; y < h; ++y)
        for (Run& r : runs[y])
            if (r.grown == Grown::No && narrow(r) && !next_to(y, r, grown_right)) grow_left(y, &r);
    return g;
}

const Glyph& Glyph_Of(const FontClass& c, unsigned char byte) {
    auto key = std::make_pair(c, byte);
    auto found = glyphs.find(key);
    if (found != glyphs.end()) return found->second;
    Glyph g;
    if (c.bold) {
        FontClass regular = c;
        regular.bold = false;
        g = Embolden(Glyph_Of(regular, byte));
    } else {
        g.width = c.cell_width;
        g.height = c.cell_height;
        g.on.assign(static_cast<std::size_t>(g.width) * g.height, 0);
        const std::string utf8 = Font_Text_Utf8(reinterpret_cast<const char*>(&byte), 1);
        if (byte > ' ' && utf8 != " ") {
            if (const OwnGlyph* own = Own_Glyph(Font_Char(byte))) Draw_Own_Glyph(c, *own, &g);
            else Draw_Font_Glyph(c, utf8, &g);
        }
    }
    return glyphs.emplace(key, std::move(g)).first->second;
}

int Text_Length(const char* text, int length) {
    if (text == nullptr || length <= 0) return 0;
    return static_cast<int>(strnlen(text, static_cast<std::size_t>(length)));
}

// Draws the text with its base line's left end at the anchor, turned by the
// code's rotation bits.
void Draw_Run(int ax, int ay, const char* text, int n, int code) {
    const FontClass c = Current_Class();
    Painter p;
    for (int i = 0; i < n; ++i) {
        const Glyph& g = Glyph_Of(c, static_cast<unsigned char>(text[i]));
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                if (!g.on[y * g.width + x]) continue;
                const int dx = i * c.cell_width + x, dy = y - c.baseline;
                if (code & kTextUp) p.Put(ax + dy, ay - dx);
                else if (code & kTextLeftwards) p.Put(ax - dx, ay - dy);
                else if (code & kTextDown) p.Put(ax - dy, ay + dx);
                else p.Put(ax + dx, ay + dy);
            }
    }
}

}  // namespace

void CairoScreenDevice::Text(int x, int y, const char* text, int length) {
    Draw_Run(x, y, text, Text_Length(text, length), 0);
}

void CairoScreenDevice::BTxt(int x1, int y1, int x2, int y2, const char* text, int length, int code) {
    const int n = Text_Length(text, length);
    if (n == 0) return;
    const int w = pxQTxX(text, n);
    const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    const int baseline = RFONT_HEIGHT - 4;
    const int centre_x = (l + r + 1) / 2 - w / 2, right_x = r - w + 1;
    const int centre_y = (t + b + 1) / 2 - RFONT_HEIGHT / 2 + baseline, top_y = t + baseline;
    int ax = l, ay = t;
    if ((code & kTextPlaced) == kTextPlaced) {
        // The list's placement codes: one row bit and one column bit.
        if (code & kTextPlacedRight) ax = right_x;
        else if (!(code & kTextPlacedLeft)) ax = centre_x;
        if (code & kTextPlacedTop) ay = top_y;
        else if (code & kTextPlacedBottom) ay = b;
        else ay = centre_y;
    } else {
        if (code & kTextCentreX) ax = centre_x;
        else if (code & kTextRight) ax = right_x;
        if (code & kTextCentreY) ay = centre_y;
        else if (code & kTextBaseBottom) ay = b;
    }
    Draw_Run(ax, ay, text, n, code);
}
