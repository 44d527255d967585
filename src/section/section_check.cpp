// The section check (contract in section_check.h).
//
// Closed forms of the plate model: every section is a set of plates
// (rectangles) with, for a rolled section, the corner fillets of radius r at
// the web roots (area K r², K = 1 − π/4, centroid 0.22337 r from both faces
// of its corner) and, taken away, the roundings of the toes. Distances are
// measured from the top edge (z) and from the left edge (y: the outer face
// of the web, or of the first leg of an angle); y_s is stored as the
// negative of the centroid's distance from the left edge. A welded section
// counts its plates only: weld legs are not material.

#include "section/section_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "base/text_fields.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "material/material_record.h"
#include "platform/window/messages.h"
#include "section/record_values.h"
#include "section/section_record.h"
#include "section/section_types.h"
#include "section/section_values.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kEps = 0.001;               // a dimension below it counts as missing
constexpr double kWeldPresent = 0.01;        // a throat above it counts as a weld
constexpr double kLimitingPlate = 0.1;       // a plate above it limits a throat
constexpr double kMinThroat = 3.0;           // smallest effective fillet-weld throat
constexpr double kK = 0.21460183660255172;   // 1 − π/4
constexpr double k2K = 0.42920367320510344;  // 2 − π/2
constexpr double k4K = 0.8584073464102069;   // 4 − π
constexpr double k8K = 1.7168146928204138;   // 8 − 2π
constexpr double kC = 0.22337;               // fillet centroid from its corner's faces, times r
constexpr double kTubeShear = 0.6366197723675814;      // 2/π
constexpr double kDoubleAngleOfDegrees = 0.03490658503988659;  // π/90
// The trapezoid's flange widening settles within a few rounds; the bound
// only guards against values that never settle (not a number).
constexpr int kMaxWidthRounds = 100;

double Sq(double x) { return x * x; }

// Σ area · distance and Σ area of a list of pieces.
struct Moments {
    double area = 0.0;
    double first = 0.0;
    void Add(double a, double distance) {
        area += a;
        first += a * distance;
    }
    // The centroid distance, when both sums exceed 0.001.
    bool Centroid(double* d) const {
        if (!(area > 0.001 && first > 0.001)) return false;
        *d = first / area;
        return true;
    }
};

// --- Reports -----------------------------------------------------------------

void Report_Error(FILE* list, int show, const char* prefix, const char* list_format, const char* window_format) {
    if (list) VuzWrt_Printf(list, list_format, Lib_Line_Prefix, prefix, Mark_Error());
    if (show && !Batch_Mode) PrintMessage(window_format, prefix);
}

int Selection_Error(FILE* list, int show, const char* prefix) {
    Report_Error(list, show, prefix, cp850("%s%sFehler bei der Profilauswahl %s\n"),
                 cp850("%sFehler bei der Profilauswahl"));
    return 1;
}

int Description_Error(FILE* list, int show, const char* prefix) {
    Report_Error(list, show, prefix, cp850("%s%sFehler bei der Querschnittsbeschreibung %s\n"),
                 cp850("%sFehler bei der Querschnittsbeschreibung"));
    return 1;
}

// --- Rules per type ----------------------------------------------------------

void Clear_Welds(SectionRecord* r) {
    r->a_o = r->a_u = 0.0;
    r->weld_o = r->weld_u = 0;
}

void Clear_Radii(SectionRecord* r) { r->r_o = r->r_u = r->r2_o = r->r2_u = 0.0; }

// Flat bar, round bar and tube: a solid or a plain wall, rolled, nothing but
// h and t_w.
void Solid_Rule(SectionRecord* r) {
    r->rolled = 1;
    Clear_Welds(r);
    Clear_Radii(r);
    r->b_fo = r->t_fo = r->b_fu = r->t_fu = 0.0;
}

void Fill_Flange_Thicknesses(SectionRecord* r) {
    if (r->t_fo < kEps) r->t_fo = r->t_fu;
    if (r->t_fu < kEps) r->t_fu = r->t_fo;
}

// The trapezoid's top flange must be wide enough to take both inclined webs.
// Each widening lessens the inclination, so the width settles.
void Widen_Trapezoid_Flange(SectionRecord* r) {
    for (int round = 0; round < kMaxWidthRounds; ++round) {
        double phi = Section_Web_Angle(r);
        double W = 2.0 * (r->t_w / std::cos(phi) - r->t_fo * std::tan(phi));
        if (!std::isfinite(W) || r->b_fo >= W - 0.001) return;
        r->b_fo = W;
        if (W > r->b_fu) r->b_fu = W;
    }
}

// Applies the corrections of the type and returns 1 when its test passes.
int Apply_Type_Rule(SectionRecord* r) {
    switch (r->type) {
        case 1:
            Solid_Rule(r);
            return !(r->t_w < kEps || r->h < kEps);
        case 2:
            Solid_Rule(r);
            r->t_w = 0.0;
            return !(r->h < kEps);
        case 3:
            r->weld_o = r->weld_u = 0;
            r->a_u = r->r_u = r->b_fu = r->t_fu = 0.0;
            r->r2_o = std::min({r->r2_o, r->t_fo, r->t_w});
            r->r2_u = r->r2_o;
            return !(r->t_fo < kEps || r->t_w > r->b_fo || r->t_w < kEps || r->t_fo > r->h);
        case 4: case 5: case 7: case 10: case 13:
            r->b_fo = std::max(r->b_fo, r->t_w);
            r->b_fu = std::max(r->b_fu, r->t_w);
            Fill_Flange_Thicknesses(r);
            r->r2_o = r->r2_u = 0.0;
            return !((r->t_fo < kEps && r->t_fu < kEps) || r->b_fo < kEps || r->b_fu < kEps || r->t_w < kEps ||
                     r->t_fo + r->t_fu > r->h);
        case 6: case 12: case 14:
            r->weld_o = r->weld_u = 0;
            r->a_u = r->r_u = r->r2_u = r->b_fu = r->t_fu = 0.0;
            r->r2_o = std::min(r->r2_o, r->t_fo);
            return !(r->t_fo < kEps || r->t_w > r->b_fo || r->t_w < kEps || 2.0 * r->t_fo > r->h);
        case 8:
            r->b_fu = r->b_fo;
            r->t_fu = r->t_fo;
            r->a_u = r->a_o;
            r->r_u = r->r_o;
            r->r2_u = r->r2_o;
            r->weld_o = r->weld_u = 0;
            return !(r->t_w < kEps || r->t_fo < kEps || r->b_fo < kEps || r->h < kEps);
        case 9:
            Solid_Rule(r);
            return !(r->t_w < kEps || 2.0 * r->t_w > r->h);
        case 11: case 15:
            r->b_fo = std::max(r->b_fo, r->t_w);
            r->weld_u = 0;
            r->a_u = r->r_u = r->r2_u = r->b_fu = r->t_fu = 0.0;
            r->r2_o = std::min(r->r2_o, r->t_fo);
            return !(r->t_fo < kEps || r->t_w < kEps || r->b_fo < kEps || r->t_fo > r->h);
        case 16:
            r->b_fo = std::max(r->b_fo, 2.0 * r->t_w);
            r->b_fu = std::max(r->b_fu, 2.0 * r->t_w);
            Fill_Flange_Thicknesses(r);
            r->rolled = 0;
            Clear_Welds(r);
            Clear_Radii(r);
            return !(r->b_uo > r->b_fo / 2.0 || r->b_uu > r->b_fu / 2.0 || 3.0 * std::fabs(r->b_fo - r->b_fu) > r->h ||
                     r->t_fo < kEps || r->b_fo < kEps || r->t_fu < kEps || r->b_fu < kEps || r->t_w < kEps ||
                     r->t_fo + r->t_fu > r->h);
        case 17:
            if (r->b_fu - r->b_fo > r->h) r->b_fu = r->h + r->b_fo;
            // Without a height the webs lie flat and the widening has no
            // finite width; the test below refuses such a section anyway.
            if (r->h >= kEps) Widen_Trapezoid_Flange(r);
            r->rolled = 0;
            Clear_Welds(r);
            Clear_Radii(r);
            return !(r->t_fo < kEps || r->b_fo < kEps || r->t_w < kEps || r->b_fu < kEps || r->t_fo > r->h);
        default:
            return 0;
    }
}

// --- Weld throats ------------------------------------------------------------

// One web-flange weld: a full-penetration weld counts with half the web; a
// fillet weld's throat is raised to 3 mm (reported) or limited by the web
// and the flange.
void Limit_Throat(double* a, int weld, double t_w, double t_f, FILE* list, const char* prefix, bool top) {
    if (weld != 0) {
        *a = t_w / 2.0;
        return;
    }
    if (!(*a > kWeldPresent)) return;
    if (*a < kMinThroat) {
        *a = kMinThroat;
        if (list) {
            VuzWrt_Printf(list,
                          top ? cp850("%s%swirksame Nahtdicke a╬\\o╬r < %.1lf mm, wird auf a╬\\o╬r = %.1lf mm gesetzt.\n")
                              : cp850("%s%swirksame Nahtdicke a╬\\u╬r < %.1lf mm, wird auf a╬\\u╬r = %.1lf mm gesetzt\n"),
                          Lib_Line_Prefix, prefix, kMinThroat, kMinThroat);
        }
        return;
    }
    if (t_w < *a && t_w > kLimitingPlate) *a = t_w;
    if (t_f > kLimitingPlate && t_f < *a) *a = t_f;
}

void Check_Weld_Throats(SectionRecord* r, FILE* list, const char* prefix) {
    if (r->rolled != 0) return;
    Limit_Throat(&r->a_o, r->weld_o, r->t_w, r->t_fo, list, prefix, true);
    Limit_Throat(&r->a_u, r->weld_u, r->t_w, r->t_fu, list, prefix, false);
}

// Hollow sections from the library: names ending in (k) are cold-formed,
// every other one hot-finished; a parametric one keeps the user's choice.
void Set_Hot_Finished(SectionRecord* r) {
    if (r->type != 8 && r->type != 9) {
        r->hot_finished = 0;
        return;
    }
    if (r->kind != 1) return;
    char name[kSectionNameSize];
    std::memcpy(name, r->name, sizeof name);
    name[kSectionNameSize - 1] = '\0';
    Remove_Blanks(name);
    std::size_t n = std::strlen(name);
    // A name typed in capitals, "(K)", is cold-formed just the same.
    r->hot_finished = n >= 2 && (name[n - 2] == 'k' || name[n - 2] == 'K') ? 0 : 1;
}

// --- Section values ----------------------------------------------------------

struct Fillets {
    double f1, f2, f3, f4;
};

double Clear_Web_Height(const SectionRecord* r, const Fillets& f, double phi) {
    double h = r->h, to = r->t_fo, tu = r->t_fu;
    switch (r->type) {
        case 1: return h;
        case 3: return h - to - f.f1 - f.f3;
        case 4: case 5: case 7: case 10: case 13: case 16: return h - to - tu - f.f1 - f.f2;
        case 6: case 12: case 14: return h - 2.0 * to - 2.0 * f.f1;
        case 8:
            if (r->material.kind == kMaterialAluminium && r->rolled && f.f1 > kLimitingPlate) return h - 2.0 * to;
            return h - 2.0 * to - 2.0 * f.f3;
        case 9: return h - 2.0 * r->t_w;
        case 11: case 15: return h - to - f.f1;
        case 17: return (h - to) / std::cos(phi);
        default: return 0.0;
    }
}

// The perimeter: every outer face, less what the rounded corners of a
// rolled section cut off (2K r at each corner). Hollow sections count
// their outer faces.
double Perimeter(const SectionRecord* r, const Fillets& f, double phi) {
    double h = r->h, tw = r->t_w, bo = r->b_fo, bu = r->b_fu;
    double k = r->rolled ? 1.0 : 0.0;
    switch (r->type) {
        case 1: return 2.0 * (h + tw);
        case 2: case 9: return kPi * h;
        // Both legs with their end faces.
        case 3: return 2.0 * (h + bo) - k * k2K * (f.f1 + f.f3 + f.f4);
        case 4: case 5: case 7: case 10: case 13: return 2.0 * (h + bo + bu - tw) - k * k4K * (f.f1 + f.f2 + f.f3 + f.f4);
        // The back, both flanges on both faces with their tips, the inner web face.
        case 6: case 12: return 2.0 * h + 4.0 * bo - 2.0 * tw - k * k4K * (f.f1 + f.f3);
        case 8: return 2.0 * (h + bo) - k * k8K * f.f1;
        // The flange on both faces with its tips, both web faces and the web's foot.
        case 11: case 15: return 2.0 * (h + bo) - k * k4K * (f.f1 + f.f3);
        case 14: return 2.0 * (h + bo) - k * k4K * (f.f1 + f.f3);
        // The overhangs count on both faces.
        case 16: return 2.0 * h + bo + bu + 4.0 * r->b_uo + 4.0 * r->b_uu;
        case 17: return bo + bu + 2.0 * h / std::cos(phi);
        default: return 0.0;
    }
}

double Shear_Area_Vy(const SectionRecord* r, const Fillets& f) {
    switch (r->type) {
        case 1: case 2: return r->A;
        case 9: return kTubeShear * r->A;
        case 4: case 5: case 7: case 10: case 13:
            return r->b_fo * r->t_fo + r->b_fu * r->t_fu - k2K * (Sq(f.f3) + Sq(f.f4));
        case 14: return (r->b_fo + r->t_w) * r->t_fo - k2K * Sq(f.f3);
        default: return r->A - r->A_vz;
    }
}

// The centroid's distance from the top edge; false where the type keeps the
// value the section-value update gave.
bool Centroid_From_Top(const SectionRecord* r, const Fillets& f, double phi, double* z) {
    double h = r->h, tw = r->t_w, bo = r->b_fo, to = r->t_fo, bu = r->b_fu, tu = r->t_fu;
    double k = r->rolled ? 1.0 : 0.0;
    double hw = h - to - tu;
    Moments m;
    switch (r->type) {
        case 2: case 6: case 8: case 9: case 12: case 14:
            *z = h / 2.0;
            return true;
        case 3:
            m.Add(tw * (h - to), (h - to) / 2.0);
            m.Add(bo * to, h - to / 2.0);
            m.Add(k * kK * Sq(f.f1), h - to - kC * f.f1);
            m.Add(-k * kK * Sq(f.f3), h - to + kC * f.f3);
            m.Add(-k * kK * Sq(f.f4), kC * f.f4);
            break;
        case 4: case 5: case 7: case 10: case 13:
            m.Add(tw * hw, to + hw / 2.0);
            m.Add(bo * to, to / 2.0);
            m.Add(bu * tu, h - tu / 2.0);
            m.Add(k * k2K * Sq(f.f1), to + kC * f.f1);
            m.Add(k * k2K * Sq(f.f2), h - tu - kC * f.f2);
            break;
        case 11: case 15:
            m.Add(bo * to, to / 2.0);
            m.Add(tw * (h - to), to + (h - to) / 2.0);
            m.Add(k * k2K * Sq(f.f1), to + kC * f.f1);
            m.Add(-k * k2K * Sq(f.f3), to - kC * f.f3);
            break;
        case 16:
            m.Add(2.0 * tw * hw, to + hw / 2.0);
            m.Add((bo + 2.0 * r->b_uo) * to, to / 2.0);
            m.Add((bu + 2.0 * r->b_uu) * tu, h - tu / 2.0);
            break;
        case 17: {
            double web = (h - to) * tw / std::cos(phi);
            m.Add(2.0 * web, (h + to) / 2.0);
            double A_f = 0.0, s_f = 0.0;
            Trapezoid_Values(to, bo, bo + 2.0 * to * std::tan(phi), &A_f, nullptr, &s_f, nullptr);
            m.Add(A_f, s_f);
            break;
        }
        default:
            return false;
    }
    return m.Centroid(z);
}

// y_s, the negative of the centroid's distance from the left edge; false
// where the type keeps the value of the section-value update.
bool Centroid_From_Left(const SectionRecord* r, const Fillets& f, double* y) {
    double h = r->h, tw = r->t_w, bo = r->b_fo, to = r->t_fo;
    double k = r->rolled ? 1.0 : 0.0;
    Moments m;
    switch (r->type) {
        case 2: case 9: *y = -h / 2.0; return true;
        case 14: *y = -bo / 2.0; return true;
        case 16: *y = -std::max(bo + 2.0 * r->b_uo, r->b_fu + 2.0 * r->b_uu) / 2.0; return true;
        case 17: *y = -r->b_fu / 2.0; return true;
        case 3:
            m.Add(tw * (h - to), tw / 2.0);
            m.Add(bo * to, bo / 2.0);
            m.Add(k * kK * Sq(f.f1), tw + kC * f.f1);
            m.Add(-k * kK * Sq(f.f3), tw - kC * f.f3);
            m.Add(-k * kK * Sq(f.f4), bo - kC * f.f4);
            break;
        case 6: case 12:
            m.Add(tw * (h - 2.0 * to), tw / 2.0);
            m.Add(2.0 * bo * to, bo / 2.0);
            m.Add(k * k2K * Sq(f.f1), tw + kC * f.f1);
            m.Add(-k * k2K * Sq(f.f3), bo - kC * f.f3);
            break;
        default:
            return false;
    }
    double d = 0.0;
    if (!m.Centroid(&d)) return false;
    *y = -d;
    return true;
}

// The second moment about the vertical axis through the centroid; e is the
// centroid's distance from the left edge.
double Moment_Iz(const SectionRecord* r, const Fillets& f, double phi, double e) {
    double h = r->h, tw = r->t_w, bo = r->b_fo, to = r->t_fo, bu = r->b_fu, tu = r->t_fu;
    double k = r->rolled ? 1.0 : 0.0;
    double hw = h - to - tu;
    double f1 = f.f1, f2 = f.f2, f3 = f.f3, f4 = f.f4;
    switch (r->type) {
        case 1: return h * tw * tw * tw / 12.0;
        case 2: return kPi / 4.0 * std::pow(h / 2.0, 4);
        case 3:
            return tw * (h - to) * (Sq(e - tw / 2.0) + tw * tw / 12.0) + to * bo * (Sq(e - bo / 2.0) + bo * bo / 12.0) +
                   k * (kK * Sq(f1 * (e - tw - kC * f1)) - kK * Sq(f3 * (e - tw + kC * f3)) -
                        kK * Sq(f4 * (e - bo + kC * f4)));
        case 4: case 5: case 7: case 10: case 13:
            return (tw * tw * tw * hw + bo * bo * bo * to + bu * bu * bu * tu) / 12.0 +
                   k * (k2K * (Sq(f1 * (tw / 2.0 + kC * f1)) + Sq(f2 * (tw / 2.0 + kC * f2))) -
                        k2K * (Sq(f3 * (bo / 2.0 - kC * f3)) + Sq(f4 * (bu / 2.0 - kC * f4))));
        case 6: case 12:
            return tw * (h - 2.0 * to) * (Sq(tw / 2.0 - e) + tw * tw / 12.0) +
                   2.0 * to * bo * (Sq(bo / 2.0 - e) + bo * bo / 12.0) +
                   k * (k2K * Sq(f1 * (tw + kC * f1 - e)) - k2K * Sq(f3 * (bo - kC * f3 - e)));
        case 8:
            return 2.0 * (to * bo * bo * bo / 12.0 + (h - 2.0 * to) * tw * (Sq(tw / 2.0 - e) + tw * tw / 12.0)) +
                   k * k4K * (Sq(f3 * (tw + kC * f3 - e)) - Sq(f1 * (kC * f1 - e)));
        case 9: return kPi / 4.0 * (std::pow(h / 2.0, 4) - std::pow((h - 2.0 * tw) / 2.0, 4));
        case 11: case 15:
            return (tw * tw * tw * (h - to) + to * bo * bo * bo) / 12.0 +
                   k * (k2K * Sq(f1 * (tw / 2.0 + kC * f1)) - k2K * Sq(f3 * (bo / 2.0 - kC * f3)));
        case 14: {
            double w = (bo + tw) / 2.0, d1 = w / 2.0 - e, d2 = bo - e - w / 2.0;
            return to * w * (d1 * d1 + d2 * d2 + w * w / 6.0) + tw * tw * tw * (h - 2.0 * to) / 12.0 +
                   k * (k2K * Sq(f1 * (tw / 2.0 + kC * f1)) - k2K * Sq(f3) * Sq(w - tw / 2.0 - kC * f3));
        }
        case 16: {
            // The webs' mid-lines lie (b_fo − t_w)/2 from the axis at the top
            // and (b_fu − t_w)/2 at the bottom; the overhangs lie outside them.
            double d = (bo + bu) / 4.0 - tw / 2.0;
            return 2.0 * tw * hw * (d * d + tw * tw / 12.0) + to * std::pow(bo + 2.0 * r->b_uo, 3) / 12.0 +
                   tu * std::pow(bu + 2.0 * r->b_uu, 3) / 12.0;
        }
        case 17: {
            double outer = 0.0, inner = 0.0;
            Trapezoid_Values(h, bo, bu, nullptr, nullptr, nullptr, &outer);
            Trapezoid_Values(h - to, bo + 2.0 * (to * std::tan(phi) - tw / std::cos(phi)), bu - 2.0 * tw / std::cos(phi),
                             nullptr, nullptr, nullptr, &inner);
            return outer - inner;
        }
        default: return r->I_z;
    }
}

// The product moment of the angle and the Z section; 0 for the others.
double Product_Moment(const SectionRecord* r, const Fillets& f, double e) {
    double h = r->h, tw = r->t_w, bo = r->b_fo, to = r->t_fo, zs = r->z_s;
    double k = r->rolled ? 1.0 : 0.0;
    double f1 = f.f1, f3 = f.f3, f4 = f.f4;
    if (r->type == 3) {
        return tw * (h - to) * (e - tw / 2.0) * ((h - to) / 2.0 - zs) + to * bo * (e - bo / 2.0) * (h - to / 2.0 - zs) +
               k * (kK * Sq(f1) * (e - tw - kC * f1) * (h - to - kC * f1 - zs) -
                    kK * Sq(f3) * (e - tw + kC * f3) * (kC * f3 - zs) -
                    kK * Sq(f4) * (e - bo + kC * f4) * (h - to + kC * f4 - zs));
    }
    if (r->type == 14) {
        double w = (bo + tw) / 2.0;
        return to * w * ((e - w / 2.0) * (to / 2.0 - zs) + (e - bo + w / 2.0) * (h - to / 2.0 - zs)) +
               k * (kK * Sq(f1) * (tw / 2.0 + kC * f1) * (2.0 * to - h + 2.0 * kC * f1) -
                    kK * Sq(f3) * (w - tw / 2.0 - kC * f3) * (2.0 * to - h - 2.0 * kC * f3));
    }
    return 0.0;
}

void Fill_Section_Values(SectionRecord* r) {
    Fillets f{};
    Section_Corner_Fillets(r, &f.f1, &f.f2, &f.f3, &f.f4);
    double phi = Section_Web_Angle(r);

    r->d_w = Clear_Web_Height(r, f, phi);
    r->c_fo = Section_Flange_Clear_Width(r, 1);
    r->c_fu = Section_Flange_Clear_Width(r, 0);
    // The update gives what has no closed form here (torsion, warping, the
    // shear centre, the principal-axis angle, the plastic moduli) and the
    // centroid where a type keeps it; its result is not needed.
    Update_Section_Values(r, nullptr, nullptr, 0, 0, nullptr);
    r->A = Section_Area(r);
    r->U = Perimeter(r, f, phi);
    r->A_vz = Section_Shear_Area_Vz(r);
    r->A_vy = Shear_Area_Vy(r, f);
    double z = 0.0, y = 0.0;
    if (Centroid_From_Top(r, f, phi, &z)) r->z_s = z;
    if (Centroid_From_Left(r, f, &y)) r->y_s = y;
    r->I_y = Section_Moment_Iy(r);
    double e = -r->y_s;
    r->I_z = Moment_Iz(r, f, phi, e);
    r->I_yz = Product_Moment(r, f, e);
    r->symmetric = std::fabs(r->t_fo - r->t_fu) < 0.01 && std::fabs(r->b_fo - r->b_fu) < 0.01 &&
                           std::fabs(r->a_o - r->a_u) < 0.01 && std::fabs(r->r_o - r->r_u) < 0.01
                       ? 1
                       : 0;
}

// --- Imported sections -------------------------------------------------------

// The values the cross-section program gave: A, U, centroid, shear centre,
// principal moments with their angle, torsion and warping constants. The
// second moments are turned back from the principal axes into y and z.
void Take_Imported_Values(SectionRecord* r) {
    const double* v = r->imp_values;
    double A = v[0], U = v[1], e_y = v[2], e_z = v[3], y_M = v[4], z_M = v[5];
    double I_11 = v[6], I_22 = v[7], alpha = v[8], I_T = v[9], C_M = v[10];
    r->symmetric = 0;
    r->y_s = e_y;
    r->z_s = e_z;
    r->d_w = r->c_fo = r->c_fu = 0.0;
    r->A = A;
    r->U = U;
    r->y_M = y_M - e_y;
    r->z_M = z_M - e_z;
    if (std::fabs(alpha) > kWeldPresent) {
        double two_alpha = -alpha * kDoubleAngleOfDegrees;
        double mean = (I_11 + I_22) / 2.0, half = (I_11 - I_22) / 2.0;
        r->I_y = mean + half * std::cos(two_alpha);
        r->I_z = mean - half * std::cos(two_alpha);
        r->I_yz = half * std::sin(two_alpha);
        r->alpha = alpha;
    } else {
        r->I_y = I_11;
        r->I_z = I_22;
        r->I_yz = 0.0;
        r->alpha = 0.0;
    }
    r->I_T = I_T;
    r->I_w = C_M;
}

int Check_Imported(SectionRecord* r, FILE* list, int show, const char* prefix) {
    bool usable = r->imported != nullptr &&
                  ((r->poly_kind == 0 && r->line_count >= 1) || (r->poly_kind != 0 && r->line_count == 0));
    if (usable) Take_Imported_Values(r);
    int material = Check_Material(&r->material, Section_Max_Thickness(r), list, show, prefix);
    return (material != 0 || !usable) ? 1 : 0;
}

}  // namespace

int Check_Section_Description(SectionRecord* rec, FILE* list, int show, const char* prefix) {
    if (rec == nullptr) return 0;
    if (prefix == nullptr) prefix = "";
    // The bottom radii always start as copies of the top radii.
    rec->r_u = rec->r_o;
    rec->r2_u = rec->r2_o;
    if (rec->kind == 2) return Check_Imported(rec, list, show, prefix);
    // Only parametric and library sections have a description to check.
    if (rec->kind != 0 && rec->kind != 1) return Description_Error(list, show, prefix);
    if (rec->type == 0) return 0;

    if (rec->kind == 1) {
        Normalize_HE_Name(rec->name);
        char name[kSectionNameSize];
        std::memcpy(name, rec->name, sizeof name);
        name[kSectionNameSize - 1] = '\0';
        Remove_Blanks(name);
        if (std::strlen(name) < 3) return Selection_Error(list, show, prefix);
    }
    if (rec->type < 1 || rec->type > 17) return Description_Error(list, show, prefix);
    if (!Apply_Type_Rule(rec)) return Description_Error(list, show, prefix);

    Check_Weld_Throats(rec, list, prefix);
    Set_Hot_Finished(rec);
    Fill_Section_Values(rec);
    return Check_Material(&rec->material, Section_Max_Thickness(rec), list, show, prefix) != 0 ? 1 : 0;
}
