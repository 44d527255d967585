// The formula pictures of the concrete annex page, one per parameter that is
// given either as a fixed value or as the factor x of the Eurocode's
// formula: NAD_Func<n>.png in the folder NAD beside the bitmap folder, where
// the screen finds "NAD\NAD_Func<n>.bmp". Each is as large as the page draws
// it beside its choice rows (177 pixels wide), black on white, white being
// the colour the page leaves out.

#include "painting.h"

#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace bitmapgen {

namespace {

constexpr int kWidth = 177;
constexpr double kSize = 11;  // the formula's letters

// Draws a line of formula text from (x, baseline): "_{...}" is a subscript,
// "^{...}" a superscript, both smaller and shifted. Returns the x after it.
double Formula(cairo_t* cr, double x, double baseline, const std::string& text) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    Colour(cr, kBlack);
    std::size_t i = 0;
    while (i < text.size()) {
        double size = kSize, shift = 0;
        std::string run;
        if ((text[i] == '_' || text[i] == '^') && i + 1 < text.size() && text[i + 1] == '{') {
            const std::size_t end = text.find('}', i + 2);
            run = text.substr(i + 2, end - i - 2);
            size = kSize * 0.72;
            shift = text[i] == '_' ? 3 : -5;
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < text.size() && !((text[end] == '_' || text[end] == '^') && end + 1 < text.size() &&
                                          text[end + 1] == '{'))
                ++end;
            run = text.substr(i, end - i);
            i = end;
        }
        cairo_set_font_size(cr, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, run.c_str(), &e);
        cairo_move_to(cr, x, baseline + shift);
        cairo_show_text(cr, run.c_str());
        x += e.x_advance;
    }
    return x;
}

// A picture of the given height with the lines of the formula, at most 15
// pixels apart, centred in its height less the 15 pixels at its foot where
// the explanation of the page's next row begins.
bool Picture(const std::string& folder, const char* name, int height, std::initializer_list<const char*> lines) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, height);
    cairo_t* cr = cairo_create(s);
    Box(cr, 0, 0, kWidth, height, kWhite);
    const double n = static_cast<double>(lines.size());
    const double room = height - 15;
    const double step = std::min(15.0, room / n);
    double baseline = 2 + (room - step * n) / 2 + step - 3;
    for (const char* line : lines) {
        Formula(cr, 4, baseline, line);
        baseline += step;
    }
    cairo_destroy(cr);
    return Write(s, folder, name);
}

}  // namespace

bool Ec2_Formula_Pictures(const std::string& bitmap_folder) {
    const std::string folder = bitmap_folder + "/../NAD";
    mkdir(folder.c_str(), 0777);
    bool ok = true;
    // EN 1992-1-1 5.5(4): redistribution, k2 and k4 (beside both rows).
    ok = Picture(folder, "NAD_Func1.png", 94,
                 {"δ ≥ k_{1} + k_{2}·x_{u}/d  (f_{ck} ≤ 50)", "δ ≥ k_{3} + k_{4}·x_{u}/d  (f_{ck} > 50)",
                  "k_{2} = x·(0.6 + 0.0014/ε_{cu2})", "k_{4} = x·(0.6 + 0.0014/ε_{cu2})"}) &&
         ok;
    // 5.8.3.1(1): slenderness limit, x = 20·A·B·C in the Eurocode.
    ok = Picture(folder, "NAD_Func8.png", 54,
                 {"λ_{lim} = x / √n", "n = N_{Ed} / (A_{c}·f_{cd})", "(x = 20·A·B·C)"}) &&
         ok;
    // 6.2.2(1) and 11.6.1(1): minimum shear resistance.
    ok = Picture(folder, "NAD_Func2a.png", 45,
                 {"ν_{min} = x/γ_{c} · k^{3/2} · f_{ck}^{1/2}", "k = 1 + √(200/d) ≤ 2.0"}) &&
         ok;
    ok = Picture(folder, "NAD_Func2c.png", 45,
                 {"ν_{l,min} = x/γ_{c} · k^{3/2} · f_{lck}^{1/2}", "k = 1 + √(200/d) ≤ 2.0"}) &&
         ok;
    // 6.2.2(6), 6.3.2(4) and 6.2.3(3): strength reduction factors.
    ok = Picture(folder, "NAD_Func2b.png", 54, {"ν = x · (1 − f_{ck}/250)", "f_{ck} in N/mm²"}) && ok;
    ok = Picture(folder, "NAD_Func7a.png", 54, {"ν_{1} = x · (1 − f_{ck}/250)", "f_{ck} in N/mm²"}) && ok;
    // 11.6.1(2) and 11.6.2(1): the same for lightweight concrete.
    ok = Picture(folder, "NAD_Func2d.png", 54,
                 {"ν_{l} = x · η_{1} · (1 − f_{lck}/250)", "η_{1} = 0.40 + 0.60·ρ/2200"}) &&
         ok;
    ok = Picture(folder, "NAD_Func7b.png", 54,
                 {"ν_{1l} = x · η_{1} · (1 − f_{lck}/250)", "η_{1} = 0.40 + 0.60·ρ/2200"}) &&
         ok;
    // 9.2.1.1(1), 9.2.2(5), 9.5.2(2), 9.6.2(1): minimum reinforcement.
    ok = Picture(folder, "NAD_Func5.png", 54,
                 {"A_{s,min} = x · f_{ctm}/f_{yk} · b_{t} · d", "A_{s,min} ≥ 0.0013 · b_{t} · d"}) &&
         ok;
    ok = Picture(folder, "NAD_Func6.png", 54, {"ρ_{w,min} = x · √f_{ck} / f_{yk}", "f_{ck}, f_{yk} in N/mm²"}) && ok;
    ok = Picture(folder, "NAD_Func3a.png", 64,
                 {"A_{s,min} = x · N_{Ed} / f_{yd}", "A_{s,min} ≥ min A_{s,min} · A_{c}"}) &&
         ok;
    ok = Picture(folder, "NAD_Func3b.png", 34, {"A_{s,vmin} = x · A_{c}"}) && ok;
    // EN 1992-1-2 3.3.3: thermal conductivity between its limits.
    ok = Picture(folder, "NAD_Func4.png", 54,
                 {"λ_{c} = λ_{cu} + x · (λ_{co} − λ_{cu})", "λ_{co}: oberer Grenzwert", "λ_{cu}: unterer Grenzwert"}) &&
         ok;
    return ok;
}

}  // namespace bitmapgen
