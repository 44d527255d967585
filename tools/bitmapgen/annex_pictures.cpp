// The pictures of the national-annex screens, written as Windows bitmaps into
// the folder NAD beside the bitmap folder (the data folder's NAD, where the
// annex sets lie and where the screens read them by path):
//
//   EuroFlags.bmp     one band 19 pixels high per country code c, from row
//                     19·c, 26 pixels wide: the flag at x 1..23 on the key
//                     colour (255, 251, 240). Code 18 Germany, 19 the
//                     recommended values (the European flag), 17 the neutral
//                     flag of sets without a known country; other codes a
//                     plain flag with the code number.
//   Buttons.bmp       the icon buttons of the annex sheets, four cells side
//                     by side per row (disabled, normal, hovered, pressed):
//                     row 0 "choose a set" 40 × 30 (warning sheet), rows 40
//                     and 70 "abbrechen" and "ok" 80 × 22 (options sheet, on
//                     the key 255, 251, 240), row 577 the selection sheet's
//                     strip decoration 42 × 8, row 587 its edit button 9 × 7
//                     (both on the sheet face 212, 208, 200).
//   EC5FendaNads.bmp  the nine tables of the timber annex page, bands at
//                     the rows the page cuts them from.

#include "painting.h"

#include <cairo.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace bitmapgen {

cairo_surface_t* Timber_Tables();  // the strip of the timber page's nine tables

namespace {

constexpr Rgb kKey{255 / 255.0, 251 / 255.0, 240 / 255.0};
constexpr Rgb kSheetFace{212 / 255.0, 208 / 255.0, 200 / 255.0};
constexpr Rgb kGrey{0.55, 0.55, 0.55};
constexpr Rgb kLightGrey{0.85, 0.85, 0.85};
constexpr Rgb kGold{1.0, 0.8, 0.0};
constexpr Rgb kGermanRed{0.87, 0.0, 0.0};
constexpr Rgb kEuBlue{0.0, 0.2, 0.6};
constexpr Rgb kYellow{1.0, 0.8, 0.0};

void Put16(std::vector<unsigned char>& b, unsigned v) {
    b.push_back(v & 0xff);
    b.push_back((v >> 8) & 0xff);
}
void Put32(std::vector<unsigned char>& b, unsigned v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xff);
}

// An uncompressed 24-bit Windows bitmap of the surface (bottom-up rows).
bool Write_Bmp(cairo_surface_t* s, const std::string& folder, const char* name) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const unsigned row = static_cast<unsigned>((w * 3 + 3) / 4 * 4);
    std::vector<unsigned char> b;
    b.push_back('B');
    b.push_back('M');
    Put32(b, 54 + row * h);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, w);
    Put32(b, h);
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);
    Put32(b, row * h);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    for (int y = h - 1; y >= 0; --y) {
        const auto* px = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        unsigned n = 0;
        for (int x = 0; x < w; ++x, n += 3) {
            b.push_back(px[x] & 0xff);
            b.push_back((px[x] >> 8) & 0xff);
            b.push_back((px[x] >> 16) & 0xff);
        }
        for (; n < row; ++n) b.push_back(0);
    }
    cairo_surface_destroy(s);
    const std::string path = folder + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(b.data(), 1, b.size(), f) == b.size();
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok) std::fprintf(stderr, "bitmapgen: %s cannot be written\n", path.c_str());
    return ok;
}

void Frame(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    Colour(cr, c);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(cr);
}

bool Euro_Flags(const std::string& folder) {
    constexpr int kCodes = 20, kBand = 19, kW = 26;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kCodes * kBand);
    cairo_t* cr = Crisp(s);
    Box(cr, 0, 0, kW, kCodes * kBand, kKey);
    for (int c = 0; c < kCodes; ++c) {
        const double x = 1, y = c * kBand + 2, w = 23, h = 15;
        if (c == 18) {
            Box(cr, x, y, w, 5, kBlack);
            Box(cr, x, y + 5, w, 5, kGermanRed);
            Box(cr, x, y + 10, w, 5, kGold);
        } else if (c == 19) {
            Box(cr, x, y, w, h, kEuBlue);
            for (int k = 0; k < 12; ++k) {
                const double a = k * M_PI / 6;
                Box(cr, std::round(x + 11 + 5.5 * std::cos(a)), std::round(y + 7 + 5.5 * std::sin(a)), 1, 1,
                    kYellow);
            }
        } else if (c == 17) {
            Box(cr, x, y, w, h, kWhite);
            Text(cr, x + w / 2, y + h / 2, 11, "?", kGrey);
        } else {
            Box(cr, x, y, w, h, kLightGrey);
            const std::string number = std::to_string(c);
            Text(cr, x + w / 2, y + h / 2, 9, number.c_str(), kDark, false);
        }
        Frame(cr, x, y, w, h, kDark);
    }
    cairo_destroy(cr);
    return Write_Bmp(s, folder, "EuroFlags.bmp");
}

// Four cells of a button: disabled, normal, hovered, pressed.
template <typename Draw>
void Button_Row(cairo_t* cr, int row, int w, int h, Rgb face, bool raised, Draw draw) {
    const Rgb ink[4] = {kGrey, kBlack, kBlue, kBlack};
    for (int k = 0; k < 4; ++k) {
        const double x = k * w;
        Box(cr, x, row, w, h, face);
        if (raised) {
            Box(cr, x + 1, row + 1, w - 2, h - 2, k == 3 ? kLightGrey : kWhite);
            Frame(cr, x, row, w, h, k == 2 ? kBlue : kDark);
        }
        draw(x, row, ink[k]);
    }
}

bool Annex_Buttons(const std::string& folder) {
    constexpr int kW = 4 * 80, kH = 600;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
    cairo_t* cr = Crisp(s);
    Box(cr, 0, 0, kW, kH, kSheetFace);
    // Choose another set: a list with a pointing hand's arrow.
    Button_Row(cr, 0, 40, 30, kSheetFace, true, [&](double x, double y, Rgb c) {
        for (int i = 0; i < 3; ++i) {
            Box(cr, x + 7, y + 7 + 6 * i, 4, 4, i == 1 ? kGermanRed : c);
            Box(cr, x + 14, y + 8 + 6 * i, 13, 2, c);
        }
        Colour(cr, c);
        cairo_move_to(cr, x + 29, y + 14);
        cairo_line_to(cr, x + 35, y + 10);
        cairo_line_to(cr, x + 35, y + 18);
        cairo_close_path(cr);
        cairo_fill(cr);
    });
    Box(cr, 0, 40, kW, 60, kKey);
    Button_Row(cr, 40, 80, 22, kKey, true, [&](double x, double y, Rgb c) {
        Text(cr, x + 40, y + 11, 11, "abbrechen", c, false);
    });
    Button_Row(cr, 70, 80, 22, kKey, true, [&](double x, double y, Rgb c) { Text(cr, x + 40, y + 11, 11, "ok", c); });
    // The strip decoration: three small flags as the list shows them, the
    // recommended values, Germany and a set without a known country.
    Button_Row(cr, 577, 42, 8, kSheetFace, false, [&](double x, double y, Rgb) {
        const double fx = x + 3, fy = y + 1;  // 11 x 7 each, 13 apart
        Box(cr, fx, fy, 11, 7, kEuBlue);
        for (const auto& p : {std::pair{5, 1}, {7, 2}, {8, 3}, {7, 4}, {5, 5}, {3, 4}, {2, 3}, {3, 2}})
            Box(cr, fx + p.first, fy + p.second, 1, 1, kYellow);
        Box(cr, fx + 13, fy, 11, 2, kBlack);
        Box(cr, fx + 13, fy + 2, 11, 3, kGermanRed);
        Box(cr, fx + 13, fy + 5, 11, 2, kGold);
        Box(cr, fx + 26, fy, 11, 7, kWhite);
        Frame(cr, fx + 26, fy, 11, 7, kDark);
        for (const auto& p : {std::pair{4, 1}, {5, 1}, {6, 2}, {5, 3}, {5, 5}})  // a small "?"
            Box(cr, fx + 26 + p.first, fy + p.second, 1, 1, kGrey);
    });
    // The edit button: a small pencil pointing down to the left.
    Button_Row(cr, 587, 9, 7, kSheetFace, false, [&](double x, double y, Rgb c) {
        for (int i = 0; i < 6; ++i) Box(cr, x + 2 + i, y + 5 - i, 2, 2, c);
        Box(cr, x + 1, y + 6, 1, 1, c);
    });
    cairo_destroy(cr);
    return Write_Bmp(s, folder, "Buttons.bmp");
}

// The timber pictures: the tables of the timber page (annex_page_tables.cpp).
bool Timber_Pictures(const std::string& folder) { return Write_Bmp(Timber_Tables(), folder, "EC5FendaNads.bmp"); }

}  // namespace

bool Annex_Pictures(const std::string& bitmap_folder) {
    const std::string folder = bitmap_folder + "/../NAD";
    mkdir(folder.c_str(), 0777);
    bool ok = Euro_Flags(folder);
    ok = Annex_Buttons(folder) && ok;
    ok = Timber_Pictures(folder) && ok;
    return ok;
}

}  // namespace bitmapgen
