// Graphic texts and in-memory button pictures (see canvas_calls.h). A graphic
// text is rendered once per call into an alpha mask of its unturned box
// (pango, DejaVu Sans, its coverage cut at a threshold), and every screen pixel of the
// turned box takes the mask's pixel under it, so a turned text has no holes.

#include "platform/window/canvas_calls.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/window/drawing.h"
#include "platform/window/font_chars.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen_internal.h"

namespace {

constexpr double kStartHeight = 12.0;
constexpr double kStartExpansion = 0.7;
constexpr double kStartSpacing = 0.0;
const double kStartOrientation = std::acos(-1.0);

double char_height = kStartHeight;
double expansion = kStartExpansion;
double spacing = kStartSpacing;
double orientation = kStartOrientation;
CanvasCallObserver* observer = nullptr;

// Rasters of the in-memory pictures, one per picture (the sheet keeps a
// pointer to the raster).
std::map<const ButtonPicture*, PSRaster> rasters;

std::string Number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

void Tell(const char* op, std::vector<int> args, const std::string& line, const std::string& text = "") {
    if (observer) observer->Canvas_Call(op, args, line, text);
}

int Text_Length(const char* text, int length) {
    if (text == nullptr || length <= 0) return 0;
    return static_cast<int>(strnlen(text, static_cast<std::size_t>(length)));
}

double Cell_Width() { return expansion * char_height; }
double Gap() { return spacing * char_height; }
double Text_Length_Px(int n) { return n > 0 ? n * Cell_Width() + (n - 1) * Gap() : 0.0; }

// The unturned text box relative to its base-line start: u from 0 to the
// length, v (downwards) from -0.75 h to 0.25 h. The screen point of (u, v)
// turned by the orientation about (ax, ay).
void Turn(double ax, double ay, double u, double v, double* x, double* y) {
    // The base line runs along d = (-cos o, -sin o); down from it along
    // n = (sin o, -cos o) (d turned a quarter clockwise on the screen).
    const double c = std::cos(orientation), s = std::sin(orientation);
    *x = ax - u * c + v * s;
    *y = ay - u * s - v * c;
}

// Renders the text's unturned box into a mask of w × h pixels (1 inked), the
// base line at row base. Each character is centred in its cell; the glyphs
// are widened or narrowed alike, so that a digit fills its cell.
std::vector<unsigned char> Render_Mask(const char* text, int n, int w, int h, double base) {
    std::vector<unsigned char> mask(static_cast<std::size_t>(w) * h, 0);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(kGraphicTextFamily);
    pango_font_description_set_absolute_size(font, std::max(1.0, char_height) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "0", -1);
    PangoRectangle digit;
    pango_layout_get_extents(layout, nullptr, &digit);
    const double scale_x = Cell_Width() / std::max(1.0, digit.width / static_cast<double>(PANGO_SCALE));
    for (int k = 0; k < n; ++k) {
        const std::string utf8 = Font_Text_Utf8(text + k, 1);
        pango_layout_set_text(layout, utf8.c_str(), -1);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        const double glyph_w = logical.width / static_cast<double>(PANGO_SCALE) * scale_x;
        const double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
        cairo_save(cr);
        cairo_translate(cr, 1 + k * (Cell_Width() + Gap()) + (Cell_Width() - glyph_w) / 2, base - baseline);
        cairo_scale(cr, scale_x, 1.0);
        pango_cairo_update_layout(cr, layout);
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
    }
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) mask[static_cast<std::size_t>(y) * w + x] = data[y * stride + x] >= 110;
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return mask;
}

}  // namespace

void pxChH(double height) {
    char_height = height;
    Tell("pxChH", {}, "pxChH(" + Number(height) + ")");
}

void pxExpF(double factor) {
    expansion = factor;
    Tell("pxExpF", {}, "pxExpF(" + Number(factor) + ")");
}

void pxSpac(double factor) {
    spacing = factor;
    Tell("pxSpac", {}, "pxSpac(" + Number(factor) + ")");
}

void pxOrnt(double angle, int flag) {
    orientation = angle;
    Tell("pxOrnt", {flag}, "pxOrnt(" + Number(angle) + "," + std::to_string(flag) + ")");
}

void pxQGTX(const char* text, int length, int* x1, int* y1, int* x2, int* y2) {
    const int n = Text_Length(text, length);
    const double len = Text_Length_Px(n);
    double xs[4], ys[4];
    Turn(0, 0, 0, -0.75 * char_height, &xs[0], &ys[0]);
    Turn(0, 0, len, -0.75 * char_height, &xs[1], &ys[1]);
    Turn(0, 0, len, 0.25 * char_height, &xs[2], &ys[2]);
    Turn(0, 0, 0, 0.25 * char_height, &xs[3], &ys[3]);
    *x1 = static_cast<int>(std::lround(*std::min_element(xs, xs + 4)));
    *x2 = static_cast<int>(std::lround(*std::max_element(xs, xs + 4)));
    *y1 = static_cast<int>(std::lround(*std::min_element(ys, ys + 4)));
    *y2 = static_cast<int>(std::lround(*std::max_element(ys, ys + 4)));
    Tell("pxQGTX", {length, *x1, *y1, *x2, *y2},
         "pxQGTX(\"" + std::string(text ? text : "", static_cast<std::size_t>(n)) + "\"," + std::to_string(length) +
             ")");
}

void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int length, int code) {
    const int n = Text_Length(text, length);
    Tell("pxGBTt", {x1, y1, x2, y2, length, code},
         "pxGBTt(" + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
             std::to_string(y2) + ",\"" + std::string(text ? text : "", static_cast<std::size_t>(n)) + "\"," +
             std::to_string(length) + "," + std::to_string(code) + ")",
         std::string(text ? text : "", static_cast<std::size_t>(n)));
    if (n == 0 || char_height < 1.0 || expansion <= 0.0) return;
    const double len = Text_Length_Px(n);
    const double above = 0.75 * char_height, below = 0.25 * char_height;
    // The anchor and where the unturned text starts relative to it.
    const double ax = (code & kTextCentreX) ? (x1 + x2) / 2.0 : (code & kTextRight) ? x2 : x1;
    const double ay = (code & kTextCentreY) ? (y1 + y2) / 2.0 : (code & kTextBaseBottom) ? y2 : y1;
    const double u0 = (code & kTextCentreX) ? -len / 2 : (code & kTextRight) ? -len : 0.0;
    const double v0 = (code & kTextCentreY) ? (above - below) / 2 : 0.0;  // the base line below the anchor
    const int w = static_cast<int>(std::ceil(len)) + 2, h = static_cast<int>(std::ceil(above + below)) + 2;
    const double base = 1 + above;
    const std::vector<unsigned char> mask = Render_Mask(text, n, w, h, base);
    // The turned box on the screen.
    double bx[4], by[4];
    const double us[4] = {u0 - 1, u0 + len + 1, u0 + len + 1, u0 - 1};
    const double vs[4] = {v0 - above - 1, v0 - above - 1, v0 + below + 1, v0 + below + 1};
    for (int k = 0; k < 4; ++k) Turn(ax, ay, us[k], vs[k], &bx[k], &by[k]);
    const int sx1 = static_cast<int>(std::floor(*std::min_element(bx, bx + 4)));
    const int sx2 = static_cast<int>(std::ceil(*std::max_element(bx, bx + 4)));
    const int sy1 = static_cast<int>(std::floor(*std::min_element(by, by + 4)));
    const int sy2 = static_cast<int>(std::ceil(*std::max_element(by, by + 4)));
    const double c = std::cos(orientation), s = std::sin(orientation);
    Painter painter;
    for (int y = sy1; y <= sy2; ++y)
        for (int x = sx1; x <= sx2; ++x) {
            // Back into the text's frame: (dx, dy) = -u (c, s) + v (s, -c).
            const double dx = x + 0.5 - ax, dy = y + 0.5 - ay;
            const double u = -(dx * c + dy * s) - u0, v = dx * s - dy * c - v0;
            const int mx = static_cast<int>(std::floor(u + 1)), my = static_cast<int>(std::floor(v + base));
            if (mx < 0 || my < 0 || mx >= w || my >= h) continue;
            if (mask[static_cast<std::size_t>(my) * w + mx]) painter.Put(x, y);
        }
}

int Add_Single_Button_to_PS(int x, int y, int kind, int code, int flag, const ButtonPicture* picture, int flag2) {
    if (picture == nullptr) return Add_Single_Button_to_PS(x, y, kind, code, flag, static_cast<const PSRaster*>(nullptr), flag2);
    PSRaster& raster = rasters[picture];
    raster = PSRaster{nullptr, 0, 0, picture->width, picture->height, nullptr, 0};
    if (picture->row_bytes > 0 && picture->bits != nullptr) {
        raster.bits = picture->bits;
        raster.row_bytes = picture->row_bytes;
    }
    return Add_Single_Button_to_PS(x, y, kind, code, flag, &raster, flag2);
}

void Set_Canvas_Call_Observer(CanvasCallObserver* o) { observer = o; }
CanvasCallObserver* Canvas_Call_Observer() { return observer; }

void Canvas_Calls_Reset() {
    char_height = kStartHeight;
    expansion = kStartExpansion;
    spacing = kStartSpacing;
    orientation = kStartOrientation;
}
