// The loads page's pictures: the table headers (716 × 66, or 876 × 66 with
// the lateral shear columns) with the column titles over the value fields
// of the table below them, and the sign-convention sketches (341 × 231) of
// the forces at the hinge, one set per connecting element, which each
// draws and names: end plate ("s", "Stirnplatte"), fin plate ("f",
// "Fahnenblech"), cleats ("w", "Winkelprofile") and none ("o", the beam
// at the main beam, no name); the sketches of one switch (1a, 1b) serve
// every element and draw none. The header's bottom strip stays empty for
// the table's column menu icons.

#include "painting.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

namespace bitmapgen {
namespace {

constexpr Rgb kPanel{236 / 255.0, 236 / 255.0, 230 / 255.0};
constexpr Rgb kEdge{150 / 255.0, 150 / 255.0, 150 / 255.0};
constexpr Rgb kForce{4 / 255.0, 2 / 255.0, 252 / 255.0};
constexpr Rgb kSteel{170 / 255.0, 170 / 255.0, 180 / 255.0};
// Text ink: the screen takes pure black of a picture drawn without a key
// for its transparent colour.
constexpr Rgb kInk{20 / 255.0, 20 / 255.0, 20 / 255.0};

// A column title: the symbol with its subscript, the unit below.
void Title(cairo_t* cr, double cx, const char* symbol, const char* index) {
    Text(cr, cx - 4, 27, 13, symbol, kInk);
    Text(cr, cx + 8, 31, 9, index, kInk, false);
    Text(cr, cx, 42, 9, "[kN]", kDark, false);
}

struct Column {
    const char* symbol;
    const char* index;
};

// The header over the columns; a group title spans the columns of one cut.
bool Header(const std::string& folder, const char* name, int width, const std::vector<Column>& columns,
            const std::vector<std::pair<int, const char*>>& groups) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, 66);
    cairo_t* cr = Crisp(s);
    Box(cr, 0, 0, width, 66, kPanel);
    Box(cr, 0, 0, width, 1, kEdge);
    Box(cr, 0, 47, width, 1, kEdge);
    // Field k of the table starts 52 + 82 k from the picture's left edge.
    int k = 0;
    for (const auto& group : groups) {
        const double x1 = 52 + 82 * k, x2 = 52 + 82 * (k + group.first) - 12;
        Text(cr, (x1 + x2) / 2, 9, 9, group.second, kDark, false);
        Box(cr, x1, 15, x2 - x1, 1, kEdge);
        k += group.first;
    }
    for (size_t c = 0; c < columns.size(); ++c) Title(cr, 52 + 82 * c + 35, columns[c].symbol, columns[c].index);
    Text(cr, 52 + 82 * columns.size() + 60, 30, 11, "Bezeichnung", kInk, false);
    cairo_destroy(cr);
    return Write(s, folder, name);
}

void Arrow(cairo_t* cr, double x1, double y1, double x2, double y2) {
    Colour(cr, kForce);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
    const double a = std::atan2(y2 - y1, x2 - x1);
    cairo_move_to(cr, x2, y2);
    cairo_line_to(cr, x2 - 9 * std::cos(a - 0.4), y2 - 9 * std::sin(a - 0.4));
    cairo_line_to(cr, x2 - 9 * std::cos(a + 0.4), y2 - 9 * std::sin(a + 0.4));
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The lateral shear points out of the picture: a circle with a dot.
void Out_Of_Plane(cairo_t* cr, double x, double y) {
    Colour(cr, kForce);
    cairo_set_line_width(cr, 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 7, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 2, 0, 2 * M_PI);
    cairo_fill(cr);
}

enum class Element { EndPlate, FinPlate, Cleats, None };

struct Sketch {
    bool right, left;  // the secondary beams shown
    Element element;
    bool normal, shear, lateral;
};

// The element's name under the sketch; null for none.
const char* Element_Name(Element e) {
    switch (e) {
    case Element::EndPlate: return "Stirnplatte";
    case Element::FinPlate: return "Fahnenblech";
    case Element::Cleats: return "Winkelprofile";
    case Element::None: break;
    }
    return nullptr;
}

// The connecting element at the main beam's face and the secondary beam
// behind it; dir is +1 on the right, -1 on the left.
void Element_And_Beam(cairo_t* cr, double face, double dir, Element e) {
    // The beam's end stands off the face by the element's part there.
    const double standoff = e == Element::FinPlate ? 25 : e == Element::EndPlate ? 5 : e == Element::Cleats ? 8 : 0;
    auto box = [&](double from, double length, double y, double h, Rgb c) {
        Box(cr, dir > 0 ? face + from : face - from - length, y, length, h, c);
    };
    if (e == Element::FinPlate) box(0, 45, 95, 50, kEdge);
    if (e == Element::EndPlate) box(0, 5, 80, 80, kEdge);
    // A cleat: the leg on the main beam seen edge-on, the leg on the
    // secondary beam's web in front of the beam's end.
    if (e == Element::Cleats) {
        box(0, 5, 82, 76, kEdge);
        box(0, 40, 94, 52, kEdge);
    }
    box(standoff, 110, 100, 40, kSteel);
    if (e == Element::Cleats) {
        Colour(cr, kDark);
        cairo_set_line_width(cr, 1);
        const double x = dir > 0 ? face + 5 : face - 40;
        cairo_rectangle(cr, x + 0.5, 94.5, 35, 51);
        cairo_stroke(cr);
    }
}

// The main beam's web in the middle, the secondary beams at its sides, the
// forces at the cuts with their positive directions.
bool Sign_Picture(const std::string& folder, const char* name, const Sketch& k) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 341, 231);
    cairo_t* cr = Crisp(s);
    Box(cr, 0, 0, 341, 231, kWhite);
    Box(cr, 0, 0, 341, 1, kEdge);
    Box(cr, 0, 230, 341, 1, kEdge);
    Box(cr, 0, 0, 1, 231, kEdge);
    Box(cr, 340, 0, 1, 231, kEdge);
    Text(cr, 170, 14, 11, "Vorzeichen der Schnittgr\xC3\xB6\xC3\x9F" "en", kInk);
    Box(cr, 160, 40, 20, 170, kSteel);  // the main beam
    for (int side = 0; side < 2; ++side) {
        const bool right = side == 0;
        if (right ? !k.right : !k.left) continue;
        const double face = right ? 180 : 160, dir = right ? 1 : -1;
        Element_And_Beam(cr, face, dir, k.element);
        const double cut = right ? face + 65 : face - 65;
        Colour(cr, kRed);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, cut, 85);
        cairo_line_to(cr, cut, 155);
        cairo_stroke(cr);
        Text(cr, cut, 172, 9, right ? "Schnitt 1" : "Schnitt 2", kRed, false);
        const char* index = right ? "1" : "2";
        if (k.normal) {
            Arrow(cr, cut + dir * 8, 120, cut + dir * 48, 120);
            Text(cr, cut + dir * 40, 110, 11, (std::string("N") + index).c_str(), kForce);
        }
        if (k.shear) {
            Arrow(cr, cut - dir * 6, 60, cut - dir * 6, 98);
            Text(cr, cut - dir * 24, 66, 11, (std::string("V") + index + "z").c_str(), kForce);
            if (k.lateral) {
                Out_Of_Plane(cr, cut + dir * 20, 200);
                Text(cr, cut + dir * 44, 200, 11, (std::string("V") + index + "y").c_str(), kForce);
            }
        }
    }
    if (const char* name = Element_Name(k.element)) Text(cr, 170, 222, 9, name, kDark, false);
    cairo_destroy(cr);
    return Write(s, folder, name);
}

}  // namespace

bool Load_Pictures(const std::string& folder) {
    const char* left = "linker Tr\xC3\xA4ger";
    const char* right = "rechter Tr\xC3\xA4ger";
    bool ok = true;
    ok = Header(folder, "DI3_gelenkiglasten.png", 716, {{"N", "2"}, {"V", "2z"}, {"N", "1"}, {"V", "1z"}},
                {{2, left}, {2, right}}) && ok;
    ok = Header(folder, "DI3_gelenkiglasten_x.png", 876,
                {{"N", "2"}, {"V", "2z"}, {"V", "2y"}, {"N", "1"}, {"V", "1z"}, {"V", "1y"}}, {{3, left}, {3, right}}) &&
         ok;
    ok = Header(folder, "DI3_gelenkiglasten_1.png", 716, {{"N", "1"}, {"V", "1z"}}, {{2, right}}) && ok;
    ok = Header(folder, "DI3_gelenkiglasten_1x.png", 876, {{"N", "1"}, {"V", "1z"}, {"V", "1y"}}, {{3, right}}) && ok;
    ok = Header(folder, "DI3_gelenkiglasten_1a.png", 716, {{"V", "1z"}, {"V", "1y"}}, {{2, right}}) && ok;
    ok = Header(folder, "DI3_gelenkiglasten_1b.png", 716, {{"N", "1"}}, {{1, right}}) && ok;
    ok = Header(folder, "DI3_gelenkiglasten_2.png", 716, {{"N", "2"}, {"V", "2z"}}, {{2, left}}) && ok;
    ok = Header(folder, "DI3_gelenkiglasten_2x.png", 876, {{"N", "2"}, {"V", "2z"}, {"V", "2y"}}, {{3, left}}) && ok;
    struct Variant {
        const char* suffix;
        bool right, left, lateral;
    };
    const Variant variants[] = {{"", true, true, false},  {"x", true, true, true},  {"1", true, false, false},
                                {"1x", true, false, true}, {"2", false, true, false}, {"2x", false, true, true}};
    const std::pair<const char*, Element> elements[] = {
        {"s", Element::EndPlate}, {"f", Element::FinPlate}, {"w", Element::Cleats}, {"o", Element::None}};
    for (const Variant& v : variants) {
        for (const auto& [letter, element] : elements) {
            const std::string name = std::string("DI3_gelenkiglasten_") + letter + v.suffix + "_pic.png";
            ok = Sign_Picture(folder, name.c_str(), {v.right, v.left, element, true, true, v.lateral}) && ok;
        }
    }
    ok = Sign_Picture(folder, "DI3_gelenkiglasten_1a_pic.png", {true, false, Element::None, false, true, true}) && ok;
    ok = Sign_Picture(folder, "DI3_gelenkiglasten_1b_pic.png", {true, false, Element::None, true, false, false}) && ok;
    return ok;
}

}  // namespace bitmapgen
