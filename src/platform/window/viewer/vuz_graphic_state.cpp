// The drawing state of a graphic block (see the header).
//
// Colours: a colour index colours both lines and fills, except index 0,
// which fills white (label backgrounds, holes) and leaves lines and texts
// black. In the colour mode an RGB colour given inside a group (61 ... 60)
// colours the fills when the group holds 59, else the lines; outside a group
// command 50 colours both and command 51 the fills.

#include "platform/window/viewer/vuz_graphic_state.h"

#include <pango/pango.h>

#include <cmath>

#include "platform/window/viewer/vuz_markup.h"
#include "platform/window/viewer/vuz_text_layout.h"
#include "platform/window/viewer/vuz_text_lines.h"
#include "platform/window/viewer/vuz_text_widths.h"

namespace {

constexpr std::size_t kMaxSaved = 64;
constexpr double kCapHeightPerEm = kVuzCapHeightPerEm;
constexpr double kMinLinePt = 0.1;

void Copy3(double* to, const double* from) {
    for (int i = 0; i < 3; ++i) to[i] = from[i];
}

}  // namespace

double VuzGraf_X(const VuzGraphicBlock* b, double x) {
    return Vuz_Pt(b->left_cm + (x - b->x1) / (b->x2 - b->x1) * b->width_cm);
}

double VuzGraf_Y(const VuzGraphicBlock* b, double y) {
    return Vuz_Pt(b->top_cm + (b->y2 - y) / (b->y2 - b->y1) * b->height_cm);
}

double VuzGraf_Length(const VuzGraphicBlock* b, double cm) { return Vuz_Pt(cm * b->fit); }

void VuzGraf_Stroke(VuzDocument* doc, const VuzGraphicBlock* b, const double* xy_pt, int n, int closed) {
    double width = VuzGraf_Length(b, b->g.width_cm);
    if (width < kMinLinePt) width = kMinLinePt;
    double dashes[16];
    int dash_count = 0;
    for (double d : b->g.dash_cm) {
        if (dash_count < 16) dashes[dash_count++] = VuzGraf_Length(b, d);
    }
    Vuz_Add_Stroke(doc, xy_pt, n, closed, width, b->g.pen, dashes, dash_count);
}

void VuzGraf_Fill(VuzDocument* doc, const VuzGraphicBlock* b, const double* xy_pt, int n) {
    Vuz_Add_Fill(doc, xy_pt, n, b->g.fill);
}

void VuzGraf_Colour_Index(VuzGraphicBlock* b, int index) {
    if (b->in_group && b->group_fill && b->group_has_rgb) {
        Copy3(b->g.fill, b->group_rgb);
        return;
    }
    double rgb[3];
    Vuz_Palette_Colour(index, rgb);
    Copy3(b->g.fill, rgb);
    if (index == 0) {
        b->g.pen[0] = b->g.pen[1] = b->g.pen[2] = 0;
    } else {
        Copy3(b->g.pen, rgb);
    }
}

void VuzGraf_Colour_Rgb(VuzGraphicBlock* b, int channel, double r, double g, double bl) {
    auto unit = [](double v) { return v <= 0 ? 0.0 : v >= 255 ? 1.0 : v / 255.0; };
    double rgb[3] = {unit(r), unit(g), unit(bl)};
    if (channel == 2) {
        Copy3(b->g.fill, rgb);
    } else if (b->in_group) {
        Copy3(b->group_rgb, rgb);
        b->group_has_rgb = 1;
    } else {
        Copy3(b->g.pen, rgb);
        Copy3(b->g.fill, rgb);
    }
}

void VuzGraf_Colour_Group(VuzGraphicBlock* b, int command) {
    if (command == 61) {
        b->in_group = 1;
        b->group_fill = 0;
        b->group_has_rgb = 0;
    } else if (command == 59) {
        if (b->in_group) b->group_fill = 1;
    } else if (command == 60) {
        if (b->in_group && b->group_has_rgb) Copy3(b->group_fill ? b->g.fill : b->g.pen, b->group_rgb);
        b->in_group = 0;
    }
}

void VuzGraf_Save(VuzGraphicBlock* b) {
    if (b->saved.size() < kMaxSaved) b->saved.push_back(b->g);
}

void VuzGraf_Restore(VuzGraphicBlock* b) {
    if (b->saved.empty()) return;
    b->g = b->saved.back();
    b->saved.pop_back();
}

// Line weights of the classes the program writes: 1 ordinary lines, 2 frames
// and arrows, 3 member lines, 4 weld marks.
double VuzGraf_Class_Width(int weight_class) {
    switch (weight_class) {
        case 2: return 0.035;
        case 3: return 0.05;
        case 4: return 0.07;
        default: return 0.018;
    }
}

void VuzGraf_Text(VuzDocument* doc, const VuzGraphicBlock* b, double x_pt, double y_pt, const std::string& bytes,
                  int h, int v, double angle_deg) {
    if (Vuz_Count_Only(doc)) return;  // only the page count is wanted: no shaping
    double cap_pt = VuzGraf_Length(b, b->g.text_height_cm);
    double size_pt = cap_pt / kCapHeightPerEm;
    if (size_pt < 1) size_pt = 1;
    if (size_pt > 200) size_pt = 200;
    cap_pt = size_pt * kCapHeightPerEm;
    VuzStyledText t;
    Vuz_Parse_Markup(bytes.data(), bytes.size(), &t);
    // Texts stay readable: one that would stand upside down (turned by more
    // than a right angle either way) is turned half round about its anchor,
    // its alignment mirrored, so that it covers the same place.
    double turn = std::isfinite(angle_deg) ? std::fmod(angle_deg, 360.0) : 0.0;
    if (turn > 180.0) turn -= 360.0;
    if (turn <= -180.0) turn += 360.0;
    if (turn > 90.0 + 1e-6 || turn < -90.0 + 1e-6) {
        turn += turn > 0 ? -180.0 : 180.0;
        h = 2 - h;
        v = 2 - v;
    }
    PangoLayout* layout = VuzText_New_Layout(&t, kVuzFaceSans, size_pt, 0, nullptr, 0, 0);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    double width = logical.width / double(PANGO_SCALE);
    double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
    double dx = h == 1 ? -width / 2 : h == 2 ? -width : 0.0;
    double dy = v == 0 ? -(baseline - cap_pt) : v == 1 ? -(baseline - cap_pt / 2) : -baseline;
    Vuz_Add_Layout(doc, layout, x_pt, y_pt, dx, dy, turn * M_PI / 180.0, b->g.pen);
    g_object_unref(layout);
}

void VuzGraf_Placeholder(VuzDocument* doc, double x_pt, double y_pt, double w_pt,
                         double h_pt, const std::string& name_utf8) {
    const double frame[3] = {0.55, 0.55, 0.55};
    const double ink[3] = {0.35, 0.35, 0.35};
    const double dashes[2] = {2.0, 1.5};
    const double xy[8] = {x_pt, y_pt, x_pt + w_pt, y_pt, x_pt + w_pt, y_pt + h_pt, x_pt, y_pt + h_pt};
    Vuz_Add_Stroke(doc, xy, 4, 1, 0.5, frame, dashes, 2);
    if (Vuz_Count_Only(doc)) return;
    double size = h_pt / 4 < 6.0 ? (h_pt / 4 > 3.0 ? h_pt / 4 : 3.0) : 6.0;
    PangoLayout* layout = VuzText_New_Plain_Layout(name_utf8.c_str(), kVuzFaceSans, size, 0);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    double tw = logical.width / double(PANGO_SCALE), th = logical.height / double(PANGO_SCALE);
    Vuz_Add_Layout(doc, layout, x_pt + w_pt / 2, y_pt + h_pt / 2, -tw / 2, -th / 2, 0, ink);
    g_object_unref(layout);
}
