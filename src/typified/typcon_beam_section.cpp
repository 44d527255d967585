// The section through a secondary beam, looking along it towards the main
// beam: the secondary beam in its cross-section, the main beam behind it in
// elevation (cut off on both sides), the element of that side in section,
// its welds and bolts, labels and the dimension chains beside the left cut
// end, above and below. The view draws the model's right beam; for the left
// one the caller passes a model with the sides exchanged and side 2.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "listout/graphic_block.h"
#include "listout/graphic_figures.h"
#include "typified/typcon_record.h"
#include "typified/typcon_view_frame.h"
#include "typified/typcon_views.h"

namespace {

// Draws the view step by step, later fills lying over earlier ones, and collects dimension points
// on the way. TypCon_DrawBeamSection sets up the view and calls the helpers for main beam,
// element, bolts and secondary beam, passing them one shared TypConChains. They add points to the
// chains indexed here, and Draw_Chains plots these at the end. Lengths are model units, with y
// growing downwards from the main beam's top edge and x = 0 on the secondary beam's axis.
enum { kLevels, kOverall, kElement, kBoltColumns, kBelow, kBelowOverall, kChainCount = 8 };

constexpr double kLabel = 0.23;

struct Welds {
    TypConWeldText a1, a2, a3;
};

// For side 2 the model arrives with its sides exchanged but the module record does not, so side
// picks the cleat index: 1 for side 2, else 2. Types 3 and 2 share one throat between a1 and a2.
Welds Weld_Texts(const ConnPartModel* m, int side) {
    const TypConModuleState& mod = TypCon_Module();
    const int i = side == 2 ? 1 : 2;
    Welds w{};
    if (m->Type == 3) {
        w.a1 = w.a2 = TypCon_Weld_Text(mod.TypConFinWeldThroat);
    } else if (m->Type == 2) {
        w.a1 = w.a2 = TypCon_Weld_Text(mod.TypConEndWeldThroat[0]);
    } else {
        w.a1 = TypCon_Weld_Text(mod.TypConCleatWeld1[i]);
        w.a2 = TypCon_Weld_Text(mod.TypConCleatWeld2[i]);
    }
    w.a3 = TypCon_Weld_Text(mod.TypConEndWeldThroat[0]);
    return w;
}

// A missing element or name gives an empty string, so the label's "%s" gets a valid pointer.
const char* Name_Of(const ConnElementPart* e) { return e && e->head.Name ? e->head.Name : ""; }

// The main beam in elevation between its cut ends, as the outline from
// x_from to x_to: flange strips and the cut end at the last point or the
// first.
void Main_Elevation(const TypConView& v, const ConnPartModel* m, double x_from, double x_to, bool fill_body,
                    double cut, double left, double right) {
    const double H = m->MainBeam->H, Tf = m->MainBeam->Tf;
    TypConOutline o{};
    const double px[4] = {x_from, x_to, x_to, x_from};
    const double py[4] = {0.0, 0.0, H, H};
    for (int i = 0; i < 4; ++i) {
        o.x[i] = px[i];
        o.y[i] = py[i];
    }
    o.n = 4;
    // The second call passes false: it follows Minus_Element, and a body fill would paint over the
    // element already drawn.
    if (fill_body) {
        VuzGraf_SetColour(59);
        TypCon_Fill(o);
    }
    VuzGraf_SetColour(11);
    TypCon_Fill_Rect(o.x[0], 0.0, o.x[1], Tf);
    TypCon_Fill_Rect(o.x[3], H - Tf, o.x[2], H);
    TypCon_View_LineWidth(v, 0.0);
    VuzGraf_SetColour(0);
    TypCon_View_Plot(v, 0, 0, 5, -1);
    // Covers the flange ends around the cut with colour 0 before the cut line is drawn there. With
    // cut = -100, left = 0.5 and right = 0.6 the strip runs from -100.5 to -99.4.
    TypCon_Fill_Rect(cut - left, 0.0, cut + right, H);
    TypCon_View_LineWidth(v, 0.04);
    TypCon_View_Broken(v);
    VuzGraf_Line(cut, 0.0, cut, H);
    TypCon_View_Solid(v);
}

void Minus_Element(const TypConView& v, const ConnPartModel* m, const Welds& w, TypConChains& c) {
    const double* EX = m->View2ElementLeftX;
    const double top = m->View2ElementLeftY[0], bottom = m->View2ElementLeftY[1];
    VuzGraf_SetColour(58);
    TypCon_Fill_Rect(EX[0], top, EX[2], bottom);
    // The part from EX[1] to EX[2] is painted again in a second colour, so this has to follow the
    // full-width fill.
    if (m->Type == 0 || m->Type == 1) {
        VuzGraf_SetColour(11);
        TypCon_Fill_Rect(EX[1], top, EX[2], bottom);
    }
    if (m->Type == 0) {
        VuzGraf_DottedStrip(EX[2], top, EX[2], bottom, m->RightElement ? m->RightElement->Spare : 0.0, 0);
        TypCon_View_Plot(v, -1, 0, -1, 4);
        VuzGraf_LeaderTextArrow(EX[2], 0.4 * top + 0.6 * bottom, 0.3 * EX[0] + 0.7 * EX[1], (top + bottom) / 2, 0,
                                0.24, "%s", w.a2.text);
    }
    TypCon_View_Layer(v, 4);
    for (int i = 0; i < 3; ++i) TypCon_Chain(c[kBelow], EX[i], bottom);
    // Type 3 measures the plate thickness back from EX[2]: EX[2] = -5 and PlateT = 10 start the
    // chain at -15. Otherwise it starts at the outer edge EX[0].
    const double outer = m->Type == 3 && m->RightElement ? EX[2] - m->RightElement->PlateT : EX[0];
    for (double x : {outer, EX[2], EX[2], -EX[2]}) TypCon_Chain(c[kBelowOverall], x, bottom);
}

// Fills the element, then branches on the type because the weld sits elsewhere in each: at LX[1]
// for type 3, on both web faces for type 2, at EX[2] for type 0; type 1 has none. Missing beam or
// element data count as 0.
void Plus_Element(const TypConView& v, const ConnPartModel* m, const Welds& w, TypConChains& c) {
    const double* EX = m->View2ElementRightX;
    const double* LX = m->View2ElementLeftX;
    const double top = m->View2ElementRightY[0], bottom = m->View2ElementRightY[1];
    const double mid = (top + bottom) / 2;
    const double spare = m->RightElement ? m->RightElement->Spare : 0.0;
    const double Tw = m->RightBeam ? m->RightBeam->Tw : 0.0;
    const double B = m->RightBeam ? m->RightBeam->B : 0.0;
    VuzGraf_SetColour(58);
    TypCon_Fill_Rect(EX[0], top, EX[2], bottom);
    if (m->Type == 3) {
        TypCon_View_Plot(v, 0, 1, 6, -1);
        VuzGraf_DottedStrip(LX[1], top, LX[1], bottom, spare, 0);
        TypCon_View_Plot(v, -1, 1, -1, 4);
        VuzGraf_LeaderTextArrow(LX[1], 0.4 * top + 0.6 * bottom, -B / 2, 0.6 * top + 0.4 * bottom, 0, 0.24, "%s",
                                TypCon_Weld_Text(TypCon_Module().TypConFinWeldThroat).text);
    } else if (m->Type == 2) {
        VuzGraf_SetColour(11);
        TypCon_View_Plot(v, 0, 21, 6, -1);
        VuzGraf_DottedStrip(Tw / 2, top, Tw / 2, bottom, spare, 1);
        VuzGraf_DottedStrip(-Tw / 2, top, -Tw / 2, bottom, spare, 0);
        TypCon_View_Plot(v, -1, 0, -1, 4);
        // The text stands a fifth of the way from the web face to the flange edge: Tw = 10 and B =
        // 150 give 4 + 15 = 19.
        VuzGraf_LeaderTextArrow(Tw / 2, mid, 0.8 * Tw / 2 + 0.2 * B / 2, 0.6 * top + 0.4 * bottom, 0, 0.24, "%s",
                                w.a3.text);
        VuzGraf_LeaderTextArrow(-Tw / 2, mid, (-B / 2 + Tw / 2) / 2, 0.6 * top + 0.4 * bottom, 0, 0.24, "%s",
                                w.a3.text);
    } else {
        VuzGraf_SetColour(11);
        TypCon_Fill_Rect(EX[1], top, EX[2], bottom);
        if (m->Type == 0) {
            TypCon_View_Plot(v, 0, 21, 6, -1);
            VuzGraf_DottedStrip(EX[2], top, EX[2], bottom, spare, 1);
            TypCon_View_Plot(v, -1, 0, -1, 4);
            VuzGraf_LeaderTextArrow(EX[2], 0.4 * top + 0.6 * bottom, 0.85 * EX[1] + 0.15 * EX[0], mid, 0, 0.24, "%s",
                                    w.a2.text);
        }
    }
    TypCon_View_Layer(v, 4);
    TypCon_View_Layer(v, 2);
    // The edges go in with their mirror images, so the chain spans both sides of x = 0. Type 3
    // fills it too, but Draw_Chains does not plot it then.
    for (double x : {-EX[2], -EX[1], -EX[0], EX[2], EX[1], EX[0]}) TypCon_Chain(c[kBelow], x, bottom);
}

// The levels of the picture, put into the chains before the bolts of a
// type are drawn.
void Level_Points(const ConnPartModel* m, TypConChains& c) {
    // Without a main beam H and Tf become 0 and coincide with the 0.0 level. Only the branches of
    // Bolts call this, so a view that takes none of them leaves the three level chains empty.
    const double H = m->MainBeam ? m->MainBeam->H : 0.0;
    const double Tf = m->MainBeam ? m->MainBeam->Tf : 0.0;
    const double st = m->SecY[0], sb = m->SecY[5];
    const double et = m->View2ElementRightY[0], eb = m->View2ElementRightY[1];
    for (double y : {st, 0.0, Tf, et, eb, H, sb}) TypCon_Chain(c[kLevels], 0.0, y);
    for (double y : {st, 0.0, sb}) TypCon_Chain(c[kOverall], 0.0, y);
    for (double y : {st, et, sb, eb}) TypCon_Chain(c[kElement], 0.0, y);
}

// Each type has its own conditions: 0 and 3 need a usable bolt row, 1 and 2 a layout with rows
// plus the flags for main beam and element. L is read for types 1 and 2 only.
void Bolts(ConnPartModel* m, const SharedLayout* L, int style, TypConChains& c) {
    const bool has_row = m->BoltRow != nullptr && m->BoltRow->HasBolt && m->BoltRow->Bolt != nullptr;
    // The drawn size is 1.3 times the bolt diameter, 26 for D = 20, and 0 without a usable row. It
    // is also stored in the model, so drawing changes m->HoleDiameter.
    const double size = has_row ? 1.3 * m->BoltRow->Bolt->D : 0.0;
    m->HoleDiameter = size;
    const double first = m->BoltRow ? TypCon_First_Bolt_Ordinate(m) : 0.0;
    const bool main = m->View2Flags[0] != 0;
    const double et = m->View2ElementRightY[0];
    const double gauge3 = m->RightElement ? m->RightElement->Gauge3 : 0.0;
    // A pair of bolts seen along their axis at ±x.
    auto pair = [&](double x, double y, int style0_kind) {
        for (double px : {-x, x}) {
            if (style == 0)
                VuzGraf_Symbol(style0_kind, px, y, 0.0, 0.5 * size, size);
            else
                TypCon_Bolt_Symbol(style, true, size, px, y, 0.0);
        }
    };
    auto levels = [&](double y, bool overall) {
        TypCon_Chain(c[kLevels], 0.0, y);
        if (overall) TypCon_Chain(c[kOverall], 0.0, y);
    };

    if (m->Type == 0 && has_row) {
        if (main) Level_Points(m, c);
        double x = 0.0;
        // Side mode 4 measures from the thicker of the two webs: gauge3 = 50 with webs of 8 and 10
        // gives x = -55. The sign does not matter to pair, which draws at -x and x.
        if (m->SideMode == 4 && main) {
            const double tl = m->LeftBeam ? m->LeftBeam->Tw : 0.0;
            const double tr = m->RightBeam ? m->RightBeam->Tw : 0.0;
            x = -(gauge3 + std::max(tl, tr) / 2);
        } else {
            x = m->View2ElementLeftX[2] - gauge3;
        }
        for (int i = 0; i < m->BoltRow->Rows; ++i) {
            const double y = first + i * m->BoltRow->Pitch;
            pair(x, y, 2);
            if (main) levels(y, true);
        }
        TypCon_Chain(c[kBelowOverall], x, 0.0);
        TypCon_Chain(c[kBelowOverall], -x, 0.0);
    } else if (m->Type == 1 && main && m->View2Flags[4] && L->LayoutRows > 0) {
        Level_Points(m, c);
        // The first of two bolt groups, seen along the axis. With et = 60, an edge of 35 and a
        // pitch of 70 its rows fall at 95, 165 and 235.
        const double x = m->View2ElementRightX[2] + gauge3;
        for (int i = 0; i < L->LayoutMainRows; ++i) {
            const double y = et + L->LayoutMainEdge + i * L->LayoutMainPitch;
            pair(x, y, 3);
            if (i == 0) {
                if (L->LayoutCols != 0) {
                    for (int j = 0; j < 3; ++j) {
                        TypCon_Chain(c[kBoltColumns], m->View2ElementLeftX[j], 0.0);
                        TypCon_Chain(c[kBoltColumns], m->View2ElementRightX[j], 0.0);
                    }
                }
                TypCon_Chain(c[kBoltColumns], -x, 0.0);
                TypCon_Chain(c[kBoltColumns], x, 0.0);
            }
            levels(y, true);
        }
        const double xa = m->View2ElementLeftX[1];
        const double xb = m->View2ElementRightX[1];
        for (int i = 0; i < L->LayoutRows; ++i) {
            const double y = et + L->LayoutEdge + i * L->LayoutPitch;
            // The second group is seen from the side and reaches from the left element's EX[1] to
            // the right one's, so xb - xa is its length.
            TypCon_Bolt_Symbol(style, false, size, xa, y, xb - xa);
            levels(y, true);
        }
    } else if (m->Type == 2 && main && m->View2Flags[4] && L->LayoutRows > 0) {
        Level_Points(m, c);
        double xs[16];
        // The capacity of xs is passed along, so the array size and the last argument must change
        // together.
        const int n = TypCon_EndPlate_Column_Pairs(L, gauge3, TypCon_Module().TypConLayoutMirror.Flag, xs, 16);
        for (int j = 0; j < n; ++j) {
            const double x = xs[j];
            for (int i = 0; i < L->LayoutRows; ++i) pair(x, et + L->LayoutEdge + i * L->LayoutPitch, 3);
            TypCon_Chain(c[kBelow], -x, 0.0);
            TypCon_Chain(c[kBelow], x, 0.0);
        }
        // Kept outside the column loop so that each row's level enters the chain once, however
        // many column pairs there are.
        for (int i = 0; i < L->LayoutRows; ++i) levels(et + L->LayoutEdge + i * L->LayoutPitch, false);
    } else if (m->Type == 3 && has_row) {
        Level_Points(m, c);
        const double xa = m->View2ElementLeftX[1];
        const double xb = m->View2ElementRightX[2];
        for (int i = 0; i < m->BoltRow->Rows; ++i) {
            const double y = first + i * m->BoltRow->Pitch;
            TypCon_Bolt_Symbol(style, false, size, xa, y, xb - xa);
            levels(y, false);
        }
    }
}

void Beam_Cross_Section(const TypConView& v, ConnPartModel* m, int side) {
    const TypConMirror& mirror = TypCon_Module().TypConLayoutMirror;
    // RightBeam is the left beam when side is 2, while the mirror flags are not exchanged, so side
    // decides which flag applies.
    const bool plate = (side == 2 ? mirror.LeftPlateGirder : mirror.RightPlateGirder) != 0;
    const ConnSectionPart* s = m->RightBeam;
    const double top = m->SecY[0];
    VuzGraf_SetColour(41);
    TypCon_View_Plot(v, -1, -1, 0, -1);
    TypConOutline o{};
    TypCon_Section_Outline(&o, s->H, s->B, s->Tf, s->Tw, s->R, top, plate);
    m->View2PointCount = o.n;
    TypCon_Fill(o);
    TypCon_View_Layer(v, 4);
    const double Tf = m->MainBeam->Tf;
    // The label points half the main beam's flange thickness inside the corner: B = 150, Tf = 10
    // and top = 0 give (70, 5).
    const double x1 = s->B / 2 - Tf / 2, y1 = top + Tf / 2;
    const double y_min = m->View2Box[2];
    if (!plate)
        VuzGraf_LeaderText(x1, y1, s->B / 2 - 2 * Tf, y_min - 2.1 * v.k, kLabel, "%s", TypCon_Section_Label(s, false, 2));
    else if (side == 2)
        VuzGraf_LeaderText(x1, y1, s->B / 2 - 2.5 * Tf, y_min - 1.5 * v.k, kLabel, "%s", TypCon_Section_Label(s, true, 1));
    else
        VuzGraf_LeaderText(x1, y1, s->B / 2 + Tf, y_min - 1.5 * v.k, kLabel, "%s", TypCon_Section_Label(s, true, 2));
}

void Draw_Chains(const ConnPartModel* m, double k, TypConChains& c) {
    const double H = m->MainBeam ? m->MainBeam->H : 0.0;
    const double cut = m->View2MainLeftX[0];
    // Draw returns a value that pushes the next chain further out. With cut = -100, k = 10 and e1
    // = 5 the first chain lies at -106 and the second at -112 - 5 = -117.
    const double e1 = c.Draw(kLevels, 3, cut - 0.6 * k);
    const double e2 = c.Draw(kOverall, 3, cut - 1.2 * k - e1);
    const double e3 = c.Draw(kElement, 3, cut - 1.8 * k - (e1 + e2));
    // SecY[0] is negative when the secondary beam rises above the main beam; the smaller value
    // keeps the upper chain clear of both.
    const double top = std::fmin(0.0, m->SecY[0]);
    double e = e1 + e2 + e3;
    if (c.Count(kBoltColumns) > 0) e = 0.6 * k + c.Draw(kBoltColumns, 0, top - 0.6 * k);
    if (m->Type != 3) e = c.Draw(kBelow, 0, H + 1.2 * k);
    c.Draw(kBelowOverall, 0, H + 1.8 * k + e);
}

}  // namespace

int TypCon_DrawBeamSection(FILE* list, bool plot_open, double scale, ConnPartModel* m, const SharedLayout* layout,
                           int bolt_style, int side) {
    TypConChains chains(kChainCount);
    if (list == nullptr) return 0;
    // k turns drawing distances into model units: a scale of 0.1 gives k = 10, so 0.6 * k is 6.
    // scale must not be 0.
    const TypConView v{list, plot_open, 1.0 / scale};
    TypCon_View_Preamble(v, 0.3, 1, 0.04, 4, 0, 1, 7, 0);
    const bool main = m->MainBeam != nullptr;
    Welds w = Weld_Texts(m, side);
    if (m->View2Flags[0] && main) {
        const double left = m->View2MainLeftX[0], right = m->View2MainRightX[0];
        // This call fills the whole body between the cut ends, so it has to come before the
        // elements.
        if (m->LeftBeam != nullptr) {
            Main_Elevation(v, m, left, right, true, left, 0.5, 0.6);
            TypCon_View_Layer(v, 4);
        }
    }
    if (m->View2Flags[2]) Minus_Element(v, m, w, chains);
    if (m->View2Flags[1] && main) {
        w = Weld_Texts(m, side);
        const double left = m->View2MainLeftX[0], right = m->View2MainRightX[0];
        Main_Elevation(v, m, right, left, false, right, 0.5, 0.5);
        TypCon_View_Layer(v, 4);
        TypCon_View_Layer(v, 0);
    }
    if (m->View2Flags[4]) Plus_Element(v, m, w, chains);
    Bolts(m, layout, bolt_style, chains);
    if (main && m->RightBeam != nullptr) Beam_Cross_Section(v, m, side);
    if (m->View2Flags[4]) {
        const double* LX = m->View2ElementLeftX;
        const double top = m->View2ElementRightY[0], bottom = m->View2ElementRightY[1];
        // The label points a tenth inside the element's corner: edges -100 and -10 give x = -91,
        // levels 60 and 260 give y = 240.
        VuzGraf_LeaderText(0.9 * LX[0] + 0.1 * LX[1], 0.1 * top + 0.9 * bottom, m->View2Box[0] - 1.8 * v.k,
                           m->View2Box[3] + 0.6 * v.k, kLabel, "%s", Name_Of(m->RightElement));
    }
    if (main) {
        const bool plate = TypCon_Module().TypConLayoutMirror.MainPlateGirder != 0;
        VuzGraf_LeaderText(0.9 * m->View2MainLeftX[0] + 0.1 * m->View2MainLeftX[1], m->MainBeam->Tf / 2,
                           m->View2Box[0] - 1.8 * v.k, m->View2Box[2] - 1.5 * v.k, kLabel, "%s",
                           TypCon_Section_Label(m->MainBeam, plate, 0));
    }
    // Has to stay last, since the helpers above are still adding points to the chains until here.
    Draw_Chains(m, v.k, chains);
    return 1;
}
