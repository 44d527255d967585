// The section through the main beam: the main beam in its cross-section,
// the secondary beams left and right in side elevation, cut off a short way
// from the connection, with their notches, the connecting elements, bolts,
// weld marks, labels and ten dimension chains (levels, overall and element
// heights beside each cut end; the bolt columns, the top and the top overall
// above; the elements below).

#include <cmath>
#include <initializer_list>

#include "listout/graphic_block.h"
#include "listout/graphic_figures.h"
#include "typified/typcon_record.h"
#include "typified/typcon_view_frame.h"
#include "typified/typcon_views.h"

namespace {

// Draws a main beam in cross-section with the secondary beams beside it and collects dimension
// points while it draws. TypCon_DrawMainSection fills the main beam first, then the sides and the
// bolts over it; the sides and the bolts put their points into shared chains, indexed by the
// enumerators below. The chains are drawn last, once Level_Points has added the heights, since a
// chain's place depends on what earlier ones returned. m->Type selects how elements, welds and
// bolts appear: 0 and 1 are angles, 2 an end plate, 3 a fin plate. The origin is the middle of the
// web at the main beam's top edge, with y growing downwards.
enum {
    kTop,
    kTopOverall,
    kBelow,
    kBelowOverall,
    kLeftLevels,
    kLeftOverall,
    kLeftElement,
    kRightLevels,
    kRightOverall,
    kBoltColumns,
    // Sizes the TypConChains object, so a new chain has to go above it. The values are plain
    // indices and give no drawing order: kBoltColumns stands last but is drawn before kTop.
    kChainCount
};

// Handed to the leader calls as it is, while the offsets of the label positions are multiplied by
// v.k.
constexpr double kLabel = 0.23;

struct MainBeamSize {
    double H, B, Tf, Tw;
};

// Without a main beam all four sizes are 0, so the web and flange faces at ±Tw/2 and ±B/2 fall
// together on x = 0 and the callers need no test of their own.
MainBeamSize Main_Size(const ConnPartModel* m) {
    if (m->MainBeam == nullptr) return {0, 0, 0, 0};
    return {m->MainBeam->H, m->MainBeam->B, m->MainBeam->Tf, m->MainBeam->Tw};
}

// Gives an empty text for a missing element or a missing name, because a null pointer must not
// reach the "%s" of the leader calls.
const char* Name_Of(const ConnElementPart* e) { return e && e->head.Name ? e->head.Name : ""; }

// The flange strips of a beam in side view and its cut end: a white strip
// across the cut and a broken line on it.
void Flanges_And_Cut(const TypConView& v, const TypConOutline& o, const double* Y, double cut, double left,
                     double right) {
    VuzGraf_SetColour(11);
    TypCon_View_Plot(v, 0, 0, 7, -1);
    TypCon_Fill_Rect(o.x[0], Y[0], o.x[1], Y[1]);
    // The outline begins with the two points of the upper flange and ends with the two of the
    // lower one. Counting back from o.n finds the lower flange whatever number of points the
    // notches add.
    TypCon_Fill_Rect(o.x[o.n - 1], Y[8], o.x[o.n - 2], Y[9]);
    TypCon_View_LineWidth(v, 0.0);
    VuzGraf_SetColour(0);
    TypCon_View_Plot(v, 0, 0, 5, -1);
    // Has to follow the flange fills, so that it interrupts them, and precede the broken line,
    // which it would otherwise cover. With cut = -300, left = 0.5 and right = 0.6 it reaches from
    // -300.5 to -299.4.
    TypCon_Fill_Rect(cut - left, Y[0], cut + right, Y[9]);
    TypCon_View_LineWidth(v, 0.04);
    TypCon_View_Broken(v);
    VuzGraf_Line(cut, Y[0], cut, Y[9]);
    // Back to solid lines, or whatever is drawn next would be broken as well.
    TypCon_View_Solid(v);
}

// Needs m->MainBeam, as the fillet radius is read from it directly; the caller tests for null.
void Main_Beam(const TypConView& v, ConnPartModel* m) {
    const MainBeamSize b = Main_Size(m);
    const bool plate = TypCon_Module().TypConLayoutMirror.MainPlateGirder != 0;
    const double y_min = m->View1Box[2];
    VuzGraf_SetColour(41);
    const char* label = TypCon_Section_Label(m->MainBeam, plate, 0);
    // SideMode decides where the label goes. With B = 200, Tf = 15 and k = 10, mode 2 puts it left
    // of the beam at x = -152.5 and mode 1 above the right flange at x = 85, both 8.4 above the
    // view box; any other mode puts it right of the beam at x = 145, 2.4 above the box.
    if (m->SideMode == 2)
        VuzGraf_LeaderText(-b.B / 2 + b.Tf, b.Tf / 2, -b.B / 2 - 3.5 * b.Tf, y_min - 0.84 * v.k, kLabel, "%s", label);
    else if (m->SideMode == 1)
        VuzGraf_LeaderText(b.B / 2 - b.Tf / 2, b.Tf / 2, b.B / 2 - b.Tf, y_min - 0.84 * v.k, kLabel, "%s", label);
    else
        VuzGraf_LeaderText(b.B / 2 - b.Tf / 2, b.Tf / 2, b.B / 2 + 3 * b.Tf, y_min - 0.24 * v.k, kLabel, "%s", label);
    TypConOutline o{};
    TypCon_Section_Outline(&o, b.H, b.B, b.Tf, b.Tw, m->MainBeam->R, 0.0, plate);
    // Each outline of this view overwrites the count, so afterwards it belongs to the last one
    // filled: the right beam if drawn, else the left, else the main beam.
    m->View1PointCount = o.n;
    TypCon_Fill(o);
    TypCon_View_Layer(v, 4);
}

// X[0] is the cut end and X[3] the end facing the main beam's web. The beam and its top points
// come first, then the element, which is painted over the beam.
void Left_Side(const TypConView& v, ConnPartModel* m, TypConChains& c) {
    const TypConModuleState& mod = TypCon_Module();
    const MainBeamSize b = Main_Size(m);
    const double* X = m->LeftBeamX;
    const double* Y = m->LeftBeamY;
    // Entry 1 of the weld arrays belongs to the left side, entry 2 to the right.
    const TypConWeldText a1 = TypCon_Weld_Text(mod.TypConCleatWeld1[1]);
    const TypConWeldText a2 = TypCon_Weld_Text(mod.TypConCleatWeld2[1]);
    const double rounding = m->LeftNotch ? m->LeftNotch->Rounding : 0.0;

    TypConOutline o{};
    TypCon_Beam_Outline(&o, X, Y, m->LeftNotchType, rounding);
    m->View1PointCount = o.n;
    VuzGraf_SetColour(59);
    TypCon_View_Plot(v, 0, 0, 7, 0);
    TypCon_Fill(o);
    Flanges_And_Cut(v, o, Y, X[0], 0.5, 0.6);
    TypCon_View_Layer(v, 4);
    VuzGraf_LeaderText(0.1 * X[0] + 0.9 * X[1], (Y[0] + Y[1]) / 2, m->View1Box[0] - 1.8 * v.k,
                       m->View1Box[2] - 1.5 * v.k, kLabel, "%s",
                       TypCon_Section_Label(m->LeftBeam, mod.TypConLayoutMirror.LeftPlateGirder != 0, 1));
    // Types 1 to 4 get a text at the upper notch, and types 2 and 4 a second one at the lower
    // notch. Other values get none.
    if (m->LeftNotchType >= 1 && m->LeftNotchType <= 4) {
        TypCon_Notch_Text(v, X[1] - 15.0, (Y[1] + Y[2]) / 2, 0, rounding);
        if (m->LeftNotchType == 2 || m->LeftNotchType == 4)
            TypCon_Notch_Text(v, X[1] - 15.0, (Y[5] + Y[6]) / 2, 2, rounding);
    }
    // Both sides feed the same top chain. With Tw = 10 and B = 200 this side adds the faces -5 and
    // -100 and the right side 5 and 100, so the chain runs across the whole connection.
    for (double x : {X[3], X[1], X[3], -b.Tw / 2, -b.B / 2}) TypCon_Chain(c[kTop], x, Y[0]);
    TypCon_Chain(c[kTopOverall], X[1], Y[0]);
    TypCon_Chain(c[kTopOverall], X[3], Y[0]);

    // The beam's own points are already in the chains here; without an element only its fill,
    // welds, name and lower points are left out.
    if (!m->LeftElementDrawn) return;
    const double* EX = m->LeftElementX;
    const double top = m->LeftElementY[0], bottom = m->LeftElementY[1];
    const double spare = m->LeftElement ? m->LeftElement->Spare : 0.0;
    VuzGraf_SetColour(58);
    TypCon_View_Plot(v, 0, 0, 7, 0);
    TypCon_Fill_Rect(EX[0], top, EX[2], bottom);
    // For the two angle types the strip between EX[1] and EX[2], next to the web, is painted again
    // in a second colour over the element just filled.
    if (m->Type == 0 || m->Type == 1) {
        VuzGraf_SetColour(11);
        TypCon_Fill_Rect(EX[1], top, EX[2], bottom);
    }
    if (m->Type == 0) {
        VuzGraf_DottedStrip(EX[0], top, X[3], top, spare, 2);
        VuzGraf_DottedStrip(EX[0], top, EX[0], bottom, spare, 0);
        VuzGraf_DottedStrip(EX[0], bottom, X[3], bottom, spare, 3);
        TypCon_View_Plot(v, -1, 0, -1, 4);
        // The three weld leaders share one knee position and differ in height. With EX[0] = -100
        // and EX[1] = -10 the knee is at -73; with top = 50 and bottom = 250 the knees lie at 90,
        // 150 and 210, which keeps the texts apart.
        const double knee_x = 0.7 * EX[0] + 0.3 * EX[1];
        VuzGraf_LeaderTextArrow(0.8 * EX[0] + 0.2 * EX[1], top, knee_x, 0.8 * top + 0.2 * bottom, 0, 0.24, "%s",
                                a1.text);
        VuzGraf_LeaderTextArrow(EX[0], 0.4 * top + 0.6 * bottom, knee_x, (top + bottom) / 2, 0, 0.24, "%s", a2.text);
        VuzGraf_LeaderTextArrow(0.8 * EX[0] + 0.2 * EX[1], bottom, knee_x, 0.2 * top + 0.8 * bottom, 0, 0.24, "%s",
                                a1.text);
    }
    TypCon_View_Layer(v, 4);
    VuzGraf_LeaderText(0.9 * EX[0] + 0.1 * EX[1], 0.1 * top + 0.9 * bottom, m->View1Box[0] - 1.8 * v.k,
                       m->View1Box[3] + 0.6 * v.k, kLabel, "%s", Name_Of(m->LeftElement));
    for (int i = 0; i < 3; ++i) TypCon_Chain(c[kBelow], EX[i], bottom);
    TypCon_Chain(c[kBelowOverall], EX[0], bottom);
    TypCon_Chain(c[kBelowOverall], EX[2], bottom);
}

// Mirrors Left_Side, with X[0] again the cut end, but also covers the end plate and the fin plate,
// which have a single weld text.
void Right_Side(const TypConView& v, ConnPartModel* m, TypConChains& c) {
    const TypConModuleState& mod = TypCon_Module();
    const MainBeamSize b = Main_Size(m);
    const double* X = m->RightBeamX;
    const double* Y = m->RightBeamY;
    TypConWeldText a1{}, a2{};
    // The fin plate and the end plate have one throat for the joint, so both texts are set alike;
    // the angle types read the right side's entry 2 of each array.
    if (m->Type == 3) {
        a1 = a2 = TypCon_Weld_Text(mod.TypConFinWeldThroat);
    } else if (m->Type == 2) {
        a1 = a2 = TypCon_Weld_Text(mod.TypConEndWeldThroat[0]);
    } else {
        a1 = TypCon_Weld_Text(mod.TypConCleatWeld1[2]);
        a2 = TypCon_Weld_Text(mod.TypConCleatWeld2[2]);
    }
    const double rounding = m->RightNotch ? m->RightNotch->Rounding : 0.0;
    const bool plate = mod.TypConLayoutMirror.RightPlateGirder != 0;

    TypConOutline o{};
    TypCon_Beam_Outline(&o, X, Y, m->RightNotchType, rounding);
    m->View1PointCount = o.n;
    VuzGraf_SetColour(59);
    TypCon_View_Plot(v, 0, 0, 7, 0);
    TypCon_Fill(o);
    // The cut is taken from the outline's last point here, where the left side uses X[0].
    Flanges_And_Cut(v, o, Y, o.x[o.n - 1], 0.5, 0.5);
    TypCon_View_Layer(v, 4);
    // A plate girder's label stands closer to the main beam: with B = 200 and Tf = 15 it is at x =
    // 142 instead of 167.5.
    VuzGraf_LeaderText(0.9 * X[0] + 0.1 * X[1], (Y[0] + Y[1]) / 2, b.B / 2 + (plate ? 2.8 : 4.5) * b.Tf,
                       m->View1Box[2] - 1.14 * v.k, kLabel, "%s",
                       TypCon_Section_Label(m->RightBeam, plate, 2, true));
    TypCon_View_Layer(v, 0);
    if (m->RightNotchType >= 1 && m->RightNotchType <= 4) {
        // The text moves away by twice the notch radius: with X[1] = 20 and a rounding of 10 it
        // stands at 45. The left side uses a fixed distance of 15.
        const double x = X[1] + 5.0 + 2.0 * rounding;
        TypCon_Notch_Text(v, x, (Y[1] + Y[2]) / 2, 0, rounding);
        if (m->RightNotchType == 2 || m->RightNotchType == 4) TypCon_Notch_Text(v, x, (Y[5] + Y[6]) / 2, 2, rounding);
    }
    for (double x : {X[1], X[3], b.Tw / 2, b.B / 2}) TypCon_Chain(c[kTop], x, Y[0]);
    TypCon_Chain(c[kTopOverall], X[1], Y[0]);
    TypCon_Chain(c[kTopOverall], X[3], Y[0]);

    if (!m->RightElementDrawn) return;
    const double* EX = m->RightElementX;
    const double top = m->RightElementY[0], bottom = m->RightElementY[1];
    const double mid = (top + bottom) / 2;
    const double spare = m->RightElement ? m->RightElement->Spare : 0.0;
    VuzGraf_SetColour(58);
    TypCon_View_Plot(v, 0, 0, 7, 0);
    TypCon_Fill_Rect(EX[0], top, EX[2], bottom);
    if (m->Type == 0 || m->Type == 1) {
        VuzGraf_SetColour(11);
        TypCon_Fill_Rect(EX[1], top, EX[2], bottom);
    }
    if (m->Type == 0) {
        TypCon_View_Plot(v, 0, 21, 6, -1);
        VuzGraf_DottedStrip(X[3], top, EX[0], top, spare, 2);
        VuzGraf_DottedStrip(EX[0], top, EX[0], bottom, spare, 1);
        VuzGraf_DottedStrip(X[3], bottom, EX[0], bottom, spare, 3);
        TypCon_View_Plot(v, -1, 0, -1, 4);
        const double knee_x = 0.7 * EX[0] + 0.3 * EX[1];
        VuzGraf_LeaderTextArrow(X[1], top, knee_x, 0.8 * top + 0.2 * bottom, 0, 0.24, "%s", a1.text);
        VuzGraf_LeaderTextArrow(EX[0], 0.4 * top + 0.6 * bottom, knee_x, mid, 0, 0.24, "%s", a2.text);
        VuzGraf_LeaderTextArrow(X[1], bottom, knee_x, 0.2 * top + 0.8 * bottom, 0, 0.24, "%s", a1.text);
    } else if (m->Type == 3 || m->Type == 2) {
        // The fin plate is welded to the main beam's web, the end plate to
        // the beam's end.
        const double face = m->Type == 3 ? EX[2] : EX[1];
        TypCon_View_Plot(v, 0, m->Type == 3 ? 1 : 21, 6, -1);
        VuzGraf_DottedStrip(face, top, face, bottom, spare, 1);
        TypCon_View_Plot(v, -1, m->Type == 3 ? 1 : 0, -1, 4);
        // The leader runs back across the main beam to its left flange edge at -B/2. With top = 50
        // and bottom = 250 it starts at y = 170 and ends at 130.
        VuzGraf_LeaderTextArrow(face, 0.4 * top + 0.6 * bottom, -b.B / 2, 0.6 * top + 0.4 * bottom, 0, 0.24, "%s",
                                a1.text);
    }
    TypCon_View_Layer(v, 4);
    VuzGraf_LeaderText(0.9 * EX[0] + 0.1 * EX[1], 0.1 * top + 0.9 * bottom, b.B / 2 + 4 * b.Tf,
                       m->View1Box[3] + 0.6 * v.k, kLabel, "%s", Name_Of(m->RightElement));
    TypCon_View_Layer(v, 2);
    for (int i = 0; i < 3; ++i) TypCon_Chain(c[kBelow], EX[i], bottom);
    TypCon_Chain(c[kBelowOverall], EX[0], bottom);
    TypCon_Chain(c[kBelowOverall], EX[2], bottom);
}

// Places the bolts by connection type and adds their positions to the chains. L is read only for
// types 1 and 2 with the right beam and element drawn; the other types take their rows from
// m->BoltRow.
void Bolts(ConnPartModel* m, const SharedLayout* L, int style, TypConChains& c) {
    const MainBeamSize b = Main_Size(m);
    const bool has_row = m->BoltRow != nullptr && m->BoltRow->HasBolt && m->BoltRow->Bolt != nullptr;
    // The symbol is drawn 1.3 times the bolt diameter, 26 for D = 20, and the same value stays in
    // m->HoleDiameter for later users; it is 0 when there is no bolt.
    const double size = has_row ? 1.3 * m->BoltRow->Bolt->D : 0.0;
    m->HoleDiameter = size;
    const double first = m->BoltRow ? TypCon_First_Bolt_Ordinate(m) : 0.0;
    const double ex_top = m->RightElementY[0];
    auto right_level = [&](double y) { TypCon_Chain(c[kRightLevels], 0.0, y); };

    if (m->Type == 0 && has_row) {
        // The bolt reaches from the outer face of one angle to that of the other, or to the bare
        // web face on a side without a beam. With Tw = 10, no left beam and the right face at 15
        // it starts at -5 and is 20 long.
        const double xa = m->LeftDrawn ? m->LeftElementX[1] : -b.Tw / 2;
        const double xb = m->RightDrawn ? m->RightElementX[1] : b.Tw / 2;
        for (int i = 0; i < m->BoltRow->Rows; ++i) {
            const double y = first + i * m->BoltRow->Pitch;
            TypCon_Bolt_Symbol(style, false, size, xa, y, xb - xa);
            if (m->RightDrawn) right_level(y);
            if (m->LeftDrawn) {
                TypCon_Chain(c[kLeftLevels], 0.0, y);
                TypCon_Chain(c[kLeftOverall], 0.0, y);
            }
        }
    } else if (m->Type == 1 && m->RightDrawn && m->RightElementDrawn && L->LayoutRows > 0) {
        const double xa = -b.Tw / 2;
        const double xb = m->RightElementX[1];
        // These rows go through the web and are seen from the side; the grid further down sits in
        // the angle's other leg and is seen end on, hence its length of 0.
        for (int i = 0; i < L->LayoutMainRows; ++i) {
            const double y = ex_top + L->LayoutMainEdge + i * L->LayoutMainPitch;
            TypCon_Bolt_Symbol(style, false, size, xa, y, xb - xa);
            right_level(y);
        }
        // The element's edges enter this chain only when there are bolt columns. Draw_Chains tests
        // its count, so an empty chain takes no room above the beam.
        if (L->LayoutCols != 0)
            for (int i = 0; i < 3; ++i) TypCon_Chain(c[kBoltColumns], m->RightElementX[i], 0.0);
        for (int i = 0; i < L->LayoutRows; ++i) {
            const double y = ex_top + L->LayoutEdge + i * L->LayoutPitch;
            for (int j = 0; j < L->LayoutCols; ++j) {
                // Columns are measured from the web face: with Tw = 10, an edge distance of 40 and
                // a gauge of 60 they lie at 45 and 105.
                const double x = b.Tw / 2 + L->LayoutEdgeHor + j * L->LayoutGauge;
                TypCon_Bolt_Symbol(style, true, size, x, y, 0.0);
                // Every row has the same columns, so the first row alone supplies the points.
                if (i == 0) TypCon_Chain(c[kBoltColumns], x, 0.0);
            }
            right_level(y);
        }
    } else if (m->Type == 2 && m->RightDrawn && m->RightElementDrawn && L->LayoutRows > 0) {
        const double xa = -b.Tw / 2;
        const double xb = m->RightElementX[1];
        for (int i = 0; i < L->LayoutRows; ++i) {
            const double y = ex_top + L->LayoutEdge + i * L->LayoutPitch;
            TypCon_Bolt_Symbol(style, false, size, xa, y, xb - xa);
            right_level(y);
        }
    } else if (m->Type == 3 && has_row && m->RightElement != nullptr) {
        const ConnElementPart* e = m->RightElement;
        for (int j = 0; j < e->BoltsHor; ++j) {
            // Measured from the secondary beam's end X[3], not from the web face as for type 1.
            const double x = m->RightBeamX[3] + e->EdgeHor + j * e->PitchHor;
            for (int i = 0; i < m->BoltRow->Rows; ++i) {
                const double y = first + i * m->BoltRow->Pitch;
                TypCon_Bolt_Symbol(style, true, size, x, y, 0.0);
                right_level(y);
                // Joins the chain that already holds the fin plate's edges from Right_Side, so
                // edge distances and pitches appear in one line below.
                TypCon_Chain(c[kBelow], x, 0.0);
            }
        }
    }
}

// Adds the heights of beams and elements to the level chains. The main beam's edges 0 and H are
// added only if there is one; otherwise H = 0 would put a false level at the origin. Points are
// added unsorted.
void Level_Points(const ConnPartModel* m, TypConChains& c) {
    const double H = Main_Size(m).H;
    const bool main = m->MainBeam != nullptr;
    auto add = [&](int chain, double y) { TypCon_Chain(c[chain], 0.0, y); };
    if (m->LeftDrawn) {
        const double* Y = m->LeftBeamY;
        const double t = m->LeftElementY[0], u = m->LeftElementY[1];
        if (main) add(kLeftLevels, 0.0);
        for (double y : {Y[0], Y[4], t, u, Y[9]}) add(kLeftLevels, y);
        if (main) {
            add(kLeftLevels, H);
            add(kLeftOverall, 0.0);
            add(kLeftOverall, H);
            add(kLeftElement, 0.0);
        }
        add(kLeftElement, t);
        if (main) add(kLeftElement, H);
        add(kLeftElement, u);
    }
    if (m->RightDrawn) {
        const double* Y = m->RightBeamY;
        const double t = m->RightElementY[0], u = m->RightElementY[1];
        if (main) add(kRightLevels, 0.0);
        for (double y : {Y[0], Y[4], t, Y[9]}) add(kRightLevels, y);
        if (main) add(kRightLevels, H);
        add(kRightLevels, u);
        if (main) add(kRightOverall, 0.0);
        add(kRightOverall, t);
        if (main) add(kRightOverall, H);
        add(kRightOverall, u);
    }
}

// Each Draw returns a value that pushes the next chain further out, so the calls within a group
// cannot be reordered. With k = 10 and a first value of 4 the left chains start 6 and then 16 from
// the cut.
void Draw_Chains(const ConnPartModel* m, double k, TypConChains& c) {
    const double H = Main_Size(m).H;
    const double left_cut = m->LeftBeamX[0];
    const double right_cut = m->RightBeamX[0];
    const double e_ll = c.Draw(kLeftLevels, 3, left_cut - 0.6 * k);
    const double e_lo = c.Draw(kLeftOverall, 3, left_cut - 1.2 * k - e_ll);
    c.Draw(kLeftElement, 3, left_cut - 1.8 * k - (e_ll + e_lo));
    const double e_rl = c.Draw(kRightLevels, 3, right_cut + 1.2 * k);
    const double e_ro = c.Draw(kRightOverall, 3, right_cut + 1.8 * k + e_rl);
    // The chains above start from the higher of the two top edges, so a right beam that rises
    // above the main beam is not crossed.
    const double top = std::fmin(0.0, m->RightBeamY[0]);
    double e = e_ro;
    // With bolt columns, their chain is nearest the beam and e is replaced. For k = 10 and a
    // returned 0, it lies 6 above the top, e becomes 6 and the top chain moves to 30. Without
    // columns, e keeps the value of the right overall chain.
    if (c.Count(kBoltColumns) > 0) e = c.Draw(kBoltColumns, 0, top - 0.6 * k) + 0.6 * k;
    const double e_t = c.Draw(kTop, 0, top - 0.6 * k - 4.0 * e);
    c.Draw(kTopOverall, 0, top - 1.2 * k - 4.0 * (e_t + e));
    // The end plate gets no chains below, although Right_Side has collected its points.
    if (m->Type != 2) {
        const double e_b = c.Draw(kBelow, 0, H + 1.2 * k);
        c.Draw(kBelowOverall, 0, H + 1.8 * k + e_b);
    }
}

}  // namespace

// Returns 0 and draws nothing without a list stream, else 1. The scale must not be 0, since k is
// its reciprocal; for a scale of 0.1, k is 10 and an offset of 0.6·k is 6 in model units.
int TypCon_DrawMainSection(FILE* list, bool plot_open, double scale, ConnPartModel* m, const SharedLayout* layout,
                           int bolt_style) {
    TypConChains chains(kChainCount);
    if (list == nullptr) return 0;
    const TypConView v{list, plot_open, 1.0 / scale};
    TypCon_View_Preamble(v, 0.3, 1, 0.04, 4, 0, 1, 0, 0);
    if (m->MainBeam != nullptr) Main_Beam(v, m);
    if (m->LeftDrawn) Left_Side(v, m, chains);
    if (m->RightDrawn) Right_Side(v, m, chains);
    // Follows the two sides, whose fills would otherwise cover the bolt symbols.
    Bolts(m, layout, bolt_style, chains);
    Level_Points(m, chains);
    Draw_Chains(m, v.k, chains);
    return 1;
}
