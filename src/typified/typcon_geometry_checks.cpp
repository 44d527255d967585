// Placement and geometry checks of the typified connection's scaled
// drawing. The checks run in a fixed order (the message list keeps it): the
// main beam, the secondary beams and their elements, the beams against the
// main beam's flanges and root zones, then, by connection type, the end
// plate's bolt layout, the elements against both beams, the fin plate's bolt
// layout, the gap of the angle cleats and the bolt rows of the angles.
//
// Left and right are mirror images: every test of a side is written once,
// for the left side, in terms of the distance from the web axis; the right
// side's x values enter with their sign changed.

#include "typified/typcon_geometry_checks.h"

#include <cmath>

#include "typified/typcon_messages.h"

namespace {

void Raise(int code) { TypCon_Raise_Message(code); }

bool Valid_Section(const TypConSection& s) {
    return s.H > 0.0 && s.B > 0.0 && s.Tf > 0.0 && s.Tw > 0.0 && 2.0 * s.Tf < s.H && 2.0 * s.Tw < s.B;
}

// Codes of one side (left, right).
struct SideCodes {
    int unknown_beam, invalid_beam, unknown_angle, invalid_angle, invalid_plate, negative_gap;
    int top, top_root, bottom, bottom_root;  // beam against the main beam
    int el_main_top, el_main_bottom, el_beam_top, el_beam_bottom;  // angle; plates add 10
    int notch_top, notch_bottom;
    int angle_short, plate_short;
};
constexpr SideCodes kLeft = {3, 4, 13, 14, 15, 20, 30, 1030, 31, 1031, 40, 41, 60, 61, 42, 43, 80, 80};
constexpr SideCodes kRight = {7, 8, 16, 17, 18, 21, 32, 1032, 33, 1033, 140, 141, 160, 161, 142, 143, 81, 82};

// The height of the main beam's root fillet at the beam end s away from the
// web, as a whole number of mm; 0 without a fillet.
double Fillet_Height(double r, double s) {
    if (r <= 0.0) return 0.0;
    const double q = std::fmin(std::fmax(r - s, 0.0) / r, 1.0);
    const double phi = std::atan2(std::sqrt(1.0 - q * q), q);
    return std::trunc(r * std::sin(phi));
}

struct Side {
    const TypConSection* beam;
    const TypConElement* element;
    const TypConNotch* notch;
    const SideCodes* codes;
    double sign;  // −1 left, +1 right
    TypConSidePlacement* at;
};

// Step 2/3: the beam and its element known and valid.
void Check_Parts(const TypConRecord* rec, const Side& side) {
    TypConSidePlacement& p = *side.at;
    const TypConSection& s = *side.beam;
    if (s.Kind == 2 && s.Present == 0) {
        Raise(side.codes->unknown_beam);
        return;
    }
    if (!Valid_Section(s)) {
        Raise(side.codes->invalid_beam);
        return;
    }
    p.beam = true;
    const TypConElement& e = *side.element;
    if (rec->Type == 0 || rec->Type == 1) {
        if (e.Kind == 1 && e.Present == 0)
            Raise(side.codes->unknown_angle);
        else if (!(e.LegA > 0.0 && e.PlateH > 0.0 && e.LegB > 0.0 && e.AngleT > 0.0 && e.AngleT < e.LegA &&
                   e.AngleT < e.LegB))
            Raise(side.codes->invalid_angle);
        else
            p.element = true;
    } else if (rec->Type == 3) {
        if (!(e.PlateB > 0.0 && e.PlateH > 0.0 && e.PlateT > 0.0))
            Raise(side.codes->invalid_plate);
        else
            p.element = true;
    } else if (rec->Type == 2) {
        // The left end plate is always there; the right one exists with a
        // bolt row in the layout.
        p.element = side.sign < 0.0 || rec->Layout.LayoutRows >= 1;
    }
}

// Places a present beam and its element; x values as distances from the web
// axis (a left value is −x).
void Place(const TypConRecord* rec, const TypConPlacement& m, const Side& side) {
    TypConSidePlacement& p = *side.at;
    if (!p.beam) return;
    const TypConSection& s = *side.beam;
    const TypConNotch& n = *side.notch;
    const TypConElement& e = *side.element;
    p.k = rec->Type == 3 ? 0 : n.Type;
    p.h = s.H;
    p.tf = s.Tf;
    p.r = s.R;
    const double x_E = m.tw / 2.0 + n.Gap;
    const double x_N = p.k == 0 ? x_E : x_E + n.Length;
    p.y_T = n.TopDist;
    p.y_B = n.TopDist + s.H;
    p.y_NT = p.k == 0 ? p.y_T : p.y_T + n.Depth;
    p.y_NB = p.k == 2 || p.k == 4 ? p.y_B - n.Depth : p.y_B;
    double x_F = x_N + 200.0;
    if (p.element) {
        double far = 0.0, near = 0.0;
        switch (rec->Type) {
            case 0:
            case 1:
                far = m.tw / 2.0 + e.LegA;
                near = m.tw / 2.0 + e.AngleT;
                p.y1 = p.y_NT + n.Overhang;
                p.y2 = p.y1 + e.PlateH;
                break;
            case 3:
                far = m.tw / 2.0 + e.PlateB;
                near = m.tw / 2.0;
                p.y1 = p.y_T + n.Overhang;
                p.y2 = p.y1 + e.PlateH;
                break;
            default:
                far = near = x_E;
                p.y1 = p.y_NT + n.Overhang;
                p.y2 = side.sign > 0.0 ? p.y1 + rec->Layout.LayoutPlateH : p.y_NB - n.Overhang;
                break;
        }
        if (far > x_N) x_F = far + 200.0;
        p.far_edge = side.sign * far;
        p.near_edge = side.sign * near;
    }
    p.x_E = side.sign * x_E;
    p.x_N = side.sign * x_N;
    p.x_F = side.sign * x_F;
}

// Steps 5/6: a beam against the main beam's flanges and root zones. The
// fillet height hf at the beam end corrects the tests of the notched edges
// on both sides alike.
void Check_Beam_Against_Main(const TypConPlacement& m, const Side& side) {
    const TypConSidePlacement& p = *side.at;
    const SideCodes& c = *side.codes;
    const double gap = side.notch->Gap;
    if (gap < 0.0) Raise(c.negative_gap);
    const double x_E = std::fabs(p.x_E), x_N = std::fabs(p.x_N);
    const bool near = x_E < m.b / 2.0;
    const bool root = x_E < m.tw / 2.0 + m.r;
    const double tf = m.tf, r = m.r, h = m.h;
    auto unnotched_bottom = [&] {
        if (h - tf < p.y_B && near)
            Raise(c.bottom);
        else if (h - tf - r < p.y_B && root)
            Raise(c.bottom_root);
    };
    if (p.k == 0) {
        if (tf > p.y_T && near)
            Raise(c.top);
        else if (root && p.y_T < tf + r)
            Raise(c.top_root);
        unnotched_bottom();
        return;
    }
    const double hf = Fillet_Height(r, gap);
    if (x_N < m.b / 2.0 && p.y_T < tf)
        Raise(c.top);
    else if (x_N < m.tw / 2.0 + r && p.y_T < tf + r)
        Raise(c.top_root);
    if (p.y_NT < tf && near)
        Raise(c.top);
    else if (root && p.y_NT <= tf + r - hf)
        Raise(c.top_root);
    if (p.k == 1 || p.k == 3) {
        unnotched_bottom();
        return;
    }
    if (p.y_B > h - tf && x_N < m.b / 2.0)
        Raise(c.bottom);
    else if (x_N < m.tw / 2.0 + r && p.y_B > h - tf - r)
        Raise(c.bottom_root);
    if (near && h - tf < p.y_NB)
        Raise(c.bottom);
    else if (root && h - tf - r + hf <= p.y_NB)
        Raise(c.bottom_root);
}

// Step 7: the end plate's bolt layout.
void Check_End_Plate(const TypConRecord* rec, double dL) {
    const TypConMirror& mirror = TypCon_Module().TypConLayoutMirror;
    const TypConMirrorLayout& L = mirror.EndPlate;
    const double hp = mirror.PlateH, bp = mirror.PlateB;
    const int nz = L.Rows2, nx = L.Cols2;
    const double e1z = L.Edge2, e1x = L.Gauge2Pos, ez = L.Pitch2, ex = L.Gauge2Dist;
    if (rec->RightNotch.Gap > 40.0) Raise(601);
    bool horizontal_good = true;
    if (bp - 2.0 * e1x - (nx - 1) * ex < -0.001) {
        Raise(710);
        horizontal_good = false;
        if (e1x <= 0.0) Raise(711);
    } else if (e1x <= 0.0) {
        Raise(711);
        horizontal_good = false;
    } else if (e1x < 1.2 * dL) {
        Raise(1701);
    }
    if (ex < 2.4 * dL && nx >= 2) Raise(1702);
    const double dz = hp - e1z - (nz - 1) * ez;
    if (dz <= 0.001) {
        Raise(712);
        if (e1z <= 0.0) Raise(713);
    } else if (e1z <= 0.0) {
        Raise(713);
    } else if (e1z < 1.2 * dL && horizontal_good) {
        Raise(1703);
    }
    if (dz <= 1.2 * dL) Raise(1705);
    if (ez < 3.0 * dL && nz >= 2) Raise(1704);
    const double h_R = rec->RightBeam.H;
    const TypConNotch& n = rec->RightNotch;
    if (h_R < hp) Raise(1706);
    const bool right_beam = rec->SideMode != 1;
    if (!right_beam || n.Type == 0) {
        if (h_R < n.Overhang + hp) Raise(1707);
    } else {
        const double v = n.Overhang + n.Depth + hp;
        if (h_R < v) Raise(1707);
        if ((n.Type == 2 || n.Type == 4) && h_R - n.Depth < v) Raise(1707);
    }
}

// Steps 8/9: an element against both beams.
void Check_Element(const TypConRecord* rec, const TypConPlacement& m, const Side& side) {
    const TypConSidePlacement& p = *side.at;
    const SideCodes& c = *side.codes;
    const bool plate = rec->Type == 3;
    const int add = plate ? 10 : 0;
    const double tf = m.tf, r = m.r, h = m.h;
    if (p.y1 < tf)
        Raise(c.el_main_top + add);
    else if (p.y1 < tf + r)
        Raise(1000 + c.el_main_top + add);
    if (p.y2 > h - tf)
        Raise(c.el_main_bottom + add);
    else if (p.y2 > h - tf - r)
        Raise(1000 + c.el_main_bottom + add);
    if (p.y1 < p.y_T + p.tf)
        Raise(c.el_beam_top + add);
    else if (p.y1 < p.y_T + p.tf + p.r)
        Raise(1000 + c.el_beam_top + add);
    if (p.y2 > p.y_B - p.tf)
        Raise(c.el_beam_bottom + add);
    else if (p.y2 > p.y_B - p.tf - p.r)
        Raise(1000 + c.el_beam_bottom + add);
    if (rec->Type == 0 && p.k != 0) {
        if (p.y1 <= p.y_NT) Raise(c.notch_top);
        if (p.y1 <= p.y_NT + 5.0) Raise(1000 + c.notch_top);
        if (p.k == 2 || p.k == 4) {
            if (p.y2 >= p.y_NB) Raise(c.notch_bottom);
            if (p.y2 >= p.y_NB - 5.0) Raise(1000 + c.notch_bottom);
        }
    }
    if (std::fabs(p.far_edge) <= std::fabs(p.x_E)) Raise(plate ? c.plate_short : c.angle_short);
}

// The first row's y below the main beam's top; with_notch adds the notch
// depth of the reference side (the angle cleats' rows start below it).
double First_Row(const TypConRecord* rec, bool with_notch) {
    const double e1 = rec->EdgeVert;
    const TypConNotch& L = rec->LeftNotch;
    const TypConNotch& R = rec->RightNotch;
    switch (rec->LayoutFlag) {
        case 0: return e1;
        case 1: return e1 + L.TopDist + L.Overhang + (with_notch && L.Type != 0 ? L.Depth : 0.0);
        case 2: return e1 + R.TopDist + R.Overhang + (with_notch && R.Type != 0 ? R.Depth : 0.0);
        default: return 0.0;
    }
}

// Step 10: the right fin plate's bolt layout.
void Check_Fin_Plate(const TypConRecord* rec, const TypConPlacement& m, double dL) {
    const TypConElement& el = rec->RightElement;
    const TypConSidePlacement& p = m.right;
    const int nr = rec->RowsVert, nc = el.BoltsHor;
    const double e = rec->PitchVert, tp = el.PlateT, e1c = el.EdgeHor, ec = el.PitchHor;
    const double y_b = First_Row(rec, false);
    const double y1 = p.element ? p.y1 : 0.0, y2 = p.element ? p.y2 : 0.0;
    const double x_f = p.element ? p.far_edge : 0.0, x_E = p.beam ? p.x_E : 0.0;
    const double et = y_b - y1;
    const double eb = y2 - (nr - 1) * e - y_b;
    const double er = (x_f - x_E) - ((nc - 1) * ec + e1c);
    if (nr * nc < 2) Raise(400);
    if (nr >= 2) {
        if (e < 2.4 * dL) Raise(1401);
        if (e > 10.0 * dL || e > 20.0 * tp) Raise(1402);
    }
    auto edge = [&](double v, int error, int small, int large) {
        if (v < 0.6 * dL)
            Raise(error);
        else if (v < 1.2 * dL)
            Raise(small);
        if (v > 3.0 * dL || v > 6.0 * tp) Raise(large);
    };
    edge(et, 403, 1403, 1404);
    edge(eb, 405, 1405, 1406);
    if (nc >= 2) {
        if (ec < 2.4 * dL) Raise(1501);
        if (ec > 10.0 * dL || ec > 20.0 * tp) Raise(1502);
    }
    edge(e1c, 503, 1503, 1504);
    edge(er, 505, 1505, 1506);
}

// Step 12: the bolt rows through the main-beam web and one angle.
void Check_Angle_Rows(const TypConRecord* rec, const TypConSidePlacement& p, double t, double y_b, double dL,
                      int base) {
    const int nr = rec->RowsVert;
    const double e1 = rec->EdgeVert, e = rec->PitchVert;
    if (y_b - 1.2 * dL < p.y1) Raise(base);
    if (p.y2 < (nr - 1) * e + 1.2 * dL + y_b) Raise(base + 1);
    if (e1 > 3.0 * dL || e1 > 6.0 * t) Raise(1000 + base + 3);
    if (e > 10.0 * dL || e > 20.0 * t) Raise(1000 + base + 4);
    const double eb = p.y2 - (nr - 1) * e - y_b;
    const double et = y_b - p.y1;
    if (eb < 1.2 * dL) Raise(1000 + base + 5);
    if (eb > 3.0 * dL || eb > 6.0 * t) Raise(1000 + base + 6);
    if (et < 1.2 * dL) Raise(1000 + base + 7);
    if (et > 3.0 * dL || et > 6.0 * t) Raise(1000 + base + 8);
}

// Step 13: the bolted angles' layout from the mirror.
void Check_Bolted_Angles(const TypConRecord* rec, double dL) {
    const TypConMirror& mirror = TypCon_Module().TypConLayoutMirror;
    const TypConMirrorLayout& L = mirror.BoltedAngles;
    const int nz = L.Rows2, nx = L.Cols2;
    const double e1z = L.Edge2, ez = L.Pitch2, ex = L.Gauge2Dist, w = L.Gauge2Pos;
    const double e1x = w - rec->RightNotch.Gap;
    if (e1x < 0.0)
        Raise(701);
    else if (e1x < 1.2 * dL)
        Raise(1601);
    if (ex < 3.0 * dL && nx >= 2) Raise(1602);
    if (e1z < 0.0)
        Raise(703);
    else if (e1z < 1.2 * dL)
        Raise(1603);
    if (ez < 3.0 * dL && nz >= 2) Raise(1604);
    const double rl = mirror.LegA - w - (nx - 1) * ex;
    if (rl <= 0.0)
        Raise(705);
    else if (rl < 1.2 * dL)
        Raise(1606);
    const double nr = mirror.RowsVert;
    if (mirror.PlateH - mirror.EdgeVert - (nr - 1) * mirror.PitchVert <= 0.0) Raise(707);
    if (mirror.PlateH - ((nz - 1) * ez + e1z) <= 0.0) Raise(708);
}

}  // namespace

bool TypCon_Place_And_Check(TypConRecord* rec, const TypConBolt* bolt, TypConPlacement* out) {
    *out = TypConPlacement{};
    TypCon_Clear_Messages();
    const TypConSection& main = rec->MainBeam;
    bool main_ok = true;
    if (main.Kind == 2 && main.Present == 0) {
        Raise(1);
        main_ok = false;
    } else if (!Valid_Section(main)) {
        Raise(2);
        main_ok = false;
    }
    if (!main_ok) {
        rec->Reserved = 0;
        return false;
    }
    TypConPlacement& m = *out;
    m.h = main.H;
    m.b = main.B;
    m.tf = main.Tf;
    m.tw = main.Tw;
    m.r = main.R;
    const Side left = {&rec->LeftBeam, &rec->LeftElement, &rec->LeftNotch, &kLeft, -1.0, &m.left};
    const Side right = {&rec->RightBeam, &rec->RightElement, &rec->RightNotch, &kRight, 1.0, &m.right};
    if (rec->SideMode != 2) Check_Parts(rec, left);
    if (rec->SideMode != 1) Check_Parts(rec, right);
    Place(rec, m, left);
    Place(rec, m, right);

    const double dL = bolt->D + bolt->HoleClearance;
    const int type = rec->Type;
    if (type == 0 && m.left.beam && m.right.beam &&
        std::fabs(rec->LeftElement.Gauge3 - rec->RightElement.Gauge3) > 1.0)
        Raise(700);
    if (m.left.beam) Check_Beam_Against_Main(m, left);
    if (m.right.beam) Check_Beam_Against_Main(m, right);

    if (type == 2) {
        Check_End_Plate(rec, dL);
    } else {
        if (m.left.element) Check_Element(rec, m, left);
        if (m.right.element) Check_Element(rec, m, right);
        if (type == 3) {
            Check_Fin_Plate(rec, m, dL);
        } else if (type == 0 || type == 1) {
            // The gap of the side that exists; the right one when both do.
            const bool use_right = m.right.beam || !m.left.beam;
            const double s = use_right ? rec->RightNotch.Gap : rec->LeftNotch.Gap;
            const double t = use_right ? rec->RightElement.AngleT : rec->LeftElement.AngleT;
            if (s > 4.0 * t)
                Raise(600);
            else if (s > 2.0 * t)
                Raise(1600);
            if (type == 0) {
                const double y_b = First_Row(rec, true);
                if (rec->EdgeVert < 1.2 * dL) Raise(1201);
                if (rec->PitchVert < 2.4 * dL && rec->RowsVert > 1) Raise(1202);
                if (m.left.element) Check_Angle_Rows(rec, m.left, rec->LeftElement.AngleT, y_b, dL, 200);
                if (m.right.element) Check_Angle_Rows(rec, m.right, rec->RightElement.AngleT, y_b, dL, 300);
            } else {
                Check_Bolted_Angles(rec, dL);
            }
        }
    }
    rec->Reserved = TypCon_Messages().error ? 0 : 1;
    return true;
}
