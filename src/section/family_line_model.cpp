// Family line models (contract in family_line_model.h).

#include "section/family_line_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "section/model_table.h"
#include "section/profil_file.h"
#include "thinwall/stress_points.h"

namespace {

constexpr double kPi = 3.141592653589793;

// A zero thickness gives 0 instead of a division by zero. A negative clear width is passed on as a
// negative ratio, since nothing is clamped here.
double Ratio(double c, double t) { return t != 0.0 ? c / t : 0.0; }

int Starts_With(const char* name, const char* prefix) {
    return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

// The order of the tests decides the family. "RR" has to be tested before the plain 'R', or
// rectangular tubes would become circular ones, and "QR" needs its two letters to stay apart from
// the Q2x and Q31 names. Matching is case-sensitive; an empty name matches nothing and gives
// kFamilyNone.
int Family_By_Name(const char* name) {
    // Read as unsigned because 0xAB would be negative in a signed char and the comparison for the
    // sign 1/2 could not match.
    unsigned char first = static_cast<unsigned char>(name[0]);
    if (first == 'H' || first == 'I' || first == 'S' || Starts_With(name, "DIL")) return kFamilyI;
    if (first == 'C' || first == 'U') return kFamilyU;
    if (first == 'L') return kFamilyAngle;
    if (first == 'W') return kFamilyI;
    if (first == 'Z') return kFamilyZ;
    if (Starts_With(name, "1/2I") || first == 'T' || first == 0xAB) return kFamilyT;  // 0xAB: the sign 1/2
    if (Starts_With(name, "MSH") || first == 'M' || Starts_With(name, "QR") || Starts_With(name, "RR")) {
        return kFamilyRectangularHollow;
    }
    if (first == 'R') return kFamilyCircularHollow;
    if (Starts_With(name, "Q23")) return kFamilyQ23;
    if (Starts_With(name, "Q24")) return kFamilyQ24;
    if (Starts_With(name, "Q22")) return kFamilyQ22;
    if (Starts_With(name, "Q31")) return kFamilyQ31;
    return kFamilyNone;
}

// Line k (from 1) of the model: the line with its plate data.
struct FamilyBuilder {
    DwqbStressPointTables* tables = Get_DWQB_Stress_Point_Tables();

    void Node(int id, double y, double z) { Model_Table_Add_Node(id, y, z); }

    // The start and end order matters together with plate_kind: in the I, T, U, angle and Z
    // shapes, 0 goes with a free edge at the start node, 1 with a free edge at the end node and 2
    // with a plate held at both ends. Swapping the nodes therefore means changing the kind too.
    void Line(int k, int start, int end, double t, int plate_kind, double ratio) {
        Model_Table_Add_Line_Constant(k, start, end, t);
        // The line is already in the model table at this point; a number outside 1 to kStressLines
        // only goes without plate data, which keeps the array writes below in range.
        if (k < 1 || k > kStressLines) return;
        int i = k - 1;
        Note_DWQB_Stress_Points_Used(tables, 0, k);
        tables->plate_kind[i] = plate_kind;
        tables->plate_slenderness[i] = ratio;
        tables->plate_start_point[i] = 33 * i;
        tables->plate_end_point[i] = 33 * i + 30;
        tables->plate_reduction[i][0] = tables->plate_reduction[i][1] = 0.0;
    }
};

}  // namespace

// For a rolled section the catalogue's code goes first, and the name is parsed only when that code
// is 0. The accepted codes are returned unchanged, so the kFamily constants must keep the same
// numbers as Section_Family.
int Line_Model_Family(int rolled, const char* name) {
    if (name == nullptr) return kFamilyNone;
    if (rolled > 0) {
        int code = Section_Family(name);
        if (code != 0) {
            switch (code) {
                case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 13:
                    return code;
                default:
                    return kFamilyNone;  // flats, round bars and unknown codes have no line model
            }
        }
    }
    return Family_By_Name(name);
}

int Build_Family_Line_Model(int rolled, const char* name, const float* values, int* found) {
    if (found) *found = 1;
    if (values == nullptr) return 0;
    int family = Line_Model_Family(rolled, name);
    auto v = [values](int i) { return static_cast<double>(values[i]); };
    double h = v(0), b = v(1), t_w = v(2), t_f = v(3);
    double a = std::min(t_w, t_f);
    FamilyBuilder m;

    switch (family) {
        case kFamilyI: {
            double r = rolled > 0 ? v(25) : 0.0;
            // Length taken off c at each junction of web and flange: value 25 for a rolled
            // section, else the thinner plate's thickness. With h 30, b 15, t_w 0.71, t_f 1.07 and
            // r 1.5, c_f is 7.5 - 0.355 - 1.5 = 5.645 (ratio 5.28) and c_w is 30 - 2.14 - 3 =
            // 24.86 (ratio 35.0).
            double deduction = r > 0.01 ? r : a;
            double c_f = b / 2.0 - t_w / 2.0 - deduction, c_w = h - 2.0 * t_f - 2.0 * deduction;
            m.Node(1, 0.0, t_f / 2.0 - h), m.Node(2, -b / 2.0, t_f / 2.0 - h), m.Node(3, -b, t_f / 2.0 - h);
            m.Node(4, 0.0, -t_f / 2.0), m.Node(5, -b / 2.0, -t_f / 2.0), m.Node(6, -b, -t_f / 2.0);
            m.Line(1, 1, 2, t_f, 0, Ratio(c_f, t_f));
            m.Line(2, 3, 2, t_f, 0, Ratio(c_f, t_f));
            m.Line(3, 2, 5, t_w, 2, Ratio(c_w, t_w));
            m.Line(4, 4, 5, t_f, 0, Ratio(c_f, t_f));
            m.Line(5, 6, 5, t_f, 0, Ratio(c_f, t_f));
            break;
        }
        case kFamilyT: {
            double flange = Ratio((b - t_w) / 2.0 - a, t_f);
            m.Node(1, 0.0, t_f / 2.0 - h), m.Node(2, -b / 2.0, t_f / 2.0 - h), m.Node(3, -b, t_f / 2.0 - h);
            // The web's free end lies on the outer edge at z = 0, not half a thickness inside,
            // because no second flange closes it.
            m.Node(4, -b / 2.0, 0.0);
            m.Line(1, 1, 2, t_f, 0, flange);
            m.Line(2, 3, 2, t_f, 0, flange);
            m.Line(3, 4, 2, t_w, 0, Ratio(h - t_f - a, t_w));
            break;
        }
        case kFamilyU: {
            double flange = Ratio(b - t_w / 2.0 - a, t_f);
            m.Node(1, -b, t_f / 2.0 - h), m.Node(2, -t_w / 2.0, t_f / 2.0 - h);
            m.Node(3, -t_w / 2.0, -t_f / 2.0), m.Node(4, -b, -t_f / 2.0);
            m.Line(1, 1, 2, t_f, 0, flange);
            m.Line(2, 2, 3, t_w, 2, Ratio(h - 2.0 * t_f - 2.0 * a, t_w));
            m.Line(3, 3, 4, t_f, 1, flange);
            break;
        }
        case kFamilyRectangularHollow: {
            double flange = Ratio(b - 2.0 * t_w - 2.0 * a, t_f), web = Ratio(h - 2.0 * t_f - 2.0 * a, t_w);
            m.Node(1, -t_w / 2.0, -t_f / 2.0), m.Node(2, t_w / 2.0 - b, -t_f / 2.0);
            m.Node(3, -t_w / 2.0, t_f / 2.0 - h), m.Node(4, t_w / 2.0 - b, t_f / 2.0 - h);
            // The four lines run 1, 2, 4, 3 and back to 1, so the cell is closed.
            m.Line(1, 1, 2, t_f, 2, flange);
            m.Line(2, 2, 4, t_w, 2, web);
            m.Line(3, 4, 3, t_f, 2, flange);
            m.Line(4, 3, 1, t_w, 2, web);
            break;
        }
        case kFamilyAngle: {
            double t1 = v(2), t2 = t1;
            double corner = t1;
            // A second thickness below 0.01 means both legs have the first one. The common
            // deduction a would be near 0 in that case, so the angle works out its own corner.
            if (std::fabs(v(3)) >= 0.01) {
                t2 = v(3);
                corner = std::min(v(2), v(3));
            }
            m.Node(1, -t1 / 2.0, -h), m.Node(2, -t1 / 2.0, -t2 / 2.0), m.Node(3, -b, -t2 / 2.0);
            m.Line(1, 1, 2, t1, 0, Ratio(h - corner - t2 / 2.0, t1));
            m.Line(2, 3, 2, t2, 0, Ratio(b - t1 / 2.0 - corner, t2));
            break;
        }
        case kFamilyZ: {
            double flange = Ratio((b - t_w) / 2.0 - a, t_f);
            m.Node(1, 0.0, t_f / 2.0 - h), m.Node(2, -b / 2.0, t_f / 2.0 - h);
            m.Node(3, -b / 2.0, -t_f / 2.0), m.Node(4, -b, -t_f / 2.0);
            m.Line(1, 1, 2, t_f, 0, flange);
            m.Line(2, 2, 3, t_w, 2, Ratio(h - 2.0 * t_f - 2.0 * a, t_w));
            m.Line(3, 4, 3, t_f, 0, flange);
            break;
        }
        case kFamilyCircularHollow: {
            double D = v(0), t = v(2), rm = (D - t) / 2.0;
            for (int k = 1; k <= 16; ++k) {
                double phi = (k - 1) * 22.5 * kPi / 180.0;
                // Nodes sit every 22.5 degrees on the mean radius. For D 20 and t 0.5, node 1 is
                // at (-10, -19.75) and node 9, opposite, at (-10, -0.25).
                m.Node(k, -(D / 2.0 + rm * std::sin(phi)), -(D / 2.0 + rm * std::cos(phi)));
            }
            double ratio = Ratio(D, t);
            for (int k = 1; k <= 8; ++k) m.Line(k, 10 - k, 9 - k, t, -1, ratio);
            for (int k = 9; k <= 16; ++k) m.Line(k, k, k == 16 ? 1 : k + 1, t, -1, ratio);
            break;
        }
        case kFamilyQ31: {
            double g0 = v(0), g1 = v(1), g2 = v(2), g4 = v(4), g5 = v(5), g6 = v(6), g7 = v(7);
            (void)g0;
            // c is the outstand from web centre line to plate edge. Each web is g6 / 2 thick, so
            // the floor g6 / 4 keeps its outer face within the plate; 0.001 keeps the nodes apart
            // when g2 and g6 are 0. With g4 30, g2 5 and g6 2, the webs stand at y = 10 and -10,
            // and the clear widths are 4.5 outside and 19 between.
            double c = std::max({g2, 0.001, g6 / 4.0}), w = g4 / 2.0, zt = g5 / 2.0 - g7;
            m.Node(1, w, zt), m.Node(2, w - c, zt), m.Node(3, c - w, zt), m.Node(4, -w, zt);
            m.Node(5, w, -g1 / 2.0), m.Node(6, w - c, -g1 / 2.0), m.Node(7, c - w, -g1 / 2.0), m.Node(8, -w, -g1 / 2.0);
            double r1 = Ratio(c - g6 / 4.0, g1), r2 = Ratio(std::fabs(2.0 * c - g4) - g6 / 2.0, g1);
            double r3 = Ratio(g7 - g1 - g5, g6 / 2.0), r4 = Ratio(c - g6 / 4.0, g5);
            m.Line(1, 5, 6, g1, 0, r1);
            m.Line(2, 6, 7, g1, 2, r2);
            m.Line(3, 6, 2, g6 / 2.0, 2, r3);
            m.Line(4, 1, 2, g5, 0, r4);
            m.Line(5, 2, 3, g5, 2, Ratio(std::fabs(2.0 * c - g4) - g6 / 2.0, g5));
            m.Line(6, 8, 7, g1, 0, r1);
            m.Line(7, 7, 3, g6 / 2.0, 2, r3);
            m.Line(8, 4, 3, g5, 0, r4);
            break;
        }
        case kFamilyQ23: {
            double g0 = v(0), g1 = v(1), g2 = v(2), g3 = v(3), g4 = v(4), g5 = v(5), g6 = v(6), g7 = v(7);
            double c1 = std::max({g2, 0.001, g6 / 4.0}), c2 = std::max({g3, 0.001, g6 / 4.0});
            // The inner bottom plate reaches at least a quarter of the web
            // spacing, and never less than 0.001, past the outstand.
            double inner = g0 - c2;
            if (inner < g6 / 4.0) inner = g6 / 4.0;
            if (inner < 0.001) inner = 0.001;
            // Full width of one bottom plate. It equals g0 unless a floor above applied: g0 5, c2
            // 5 and g6 2 give inner 0.5 and e 5.5.
            double e = c2 + inner;
            double w = g4 / 2.0, p = w - c1, zt = g5 / 2.0 - g7;
            m.Node(1, w, zt), m.Node(2, p, zt), m.Node(3, -p, zt), m.Node(4, -w, zt);
            m.Node(5, p + c2, -g1 / 2.0), m.Node(6, p, -g1 / 2.0), m.Node(7, p + c2 - e, -g1 / 2.0);
            m.Node(8, e - p - c2, -g1 / 2.0), m.Node(9, -p, -g1 / 2.0), m.Node(10, -p - c2, -g1 / 2.0);
            // Each c/t by the thickness of its own plate: line 1 has g1, line 4 g5.
            double r1 = Ratio(c2 - g6 / 4.0, g1);
            double r2 = Ratio(e, g1) - r1;
            double r3 = Ratio(g7 - g1 - g5, g6 / 2.0);
            double r4 = Ratio(c1 - g6 / 4.0, g5);
            m.Line(1, 5, 6, g1, 0, r1);
            m.Line(2, 7, 6, g1, 0, r2);
            m.Line(3, 6, 2, g6 / 2.0, 0, r3);
            m.Line(4, 1, 2, g5, 0, r4);
            m.Line(5, 2, 3, g5, 2, Ratio(std::fabs(2.0 * c1 - g4) - g6 / 2.0, g5));
            m.Line(6, 10, 9, g1, 0, r1);
            m.Line(7, 8, 9, g1, 0, r2);
            m.Line(8, 9, 3, g6 / 2.0, 0, r3);
            m.Line(9, 4, 3, g5, 0, r4);
            break;
        }
        case kFamilyQ24: {
            double g0 = v(0), g1 = v(1), g2 = v(2), g3 = v(3), g4 = v(4), g5 = v(5), g6 = v(6), g7 = v(7);
            // c2 is the distance from the webs' free ends at z = 0 to the centre line of the cross
            // plate; the floor g1 / 2 keeps that plate from passing the ends.
            double c1 = std::max({g2, 0.001, g6 / 4.0}), c2 = std::max({g3, 0.001, g1 / 2.0});
            double w = g4 / 2.0, p = w - c1, zt = g5 / 2.0 - g7;
            m.Node(1, w, zt), m.Node(2, p, zt), m.Node(3, -p, zt), m.Node(4, -w, zt);
            m.Node(5, p, -c2), m.Node(6, -p, -c2), m.Node(7, p, 0.0), m.Node(8, -p, 0.0);
            double r1 = Ratio(c2 - g1 / 2.0, g6 / 2.0), r3 = Ratio(g7 - g5 - g1 / 2.0 - c2, g6 / 2.0);
            double r4 = Ratio(c1 - g6 / 4.0, g5);
            m.Line(1, 7, 5, g6 / 2.0, 0, r1);
            // The clear width comes from g0, while the nodes place the webs g4 - 2 * c1 apart. The
            // two describe the same spacing when, for example, g0 is 20 with g4 30 and c1 5.
            m.Line(2, 6, 5, g1, 2, Ratio(g0 - g6 / 2.0, g1));
            m.Line(3, 5, 2, g6 / 2.0, 2, r3);
            m.Line(4, 1, 2, g5, 0, r4);
            m.Line(5, 2, 3, g5, 2, Ratio(g0 - g6 / 2.0, g5));
            m.Line(6, 8, 6, g6 / 2.0, 0, r1);
            m.Line(7, 6, 3, g6 / 2.0, 2, r3);
            m.Line(8, 4, 3, g5, 0, r4);
            break;
        }
        case kFamilyQ22: {
            double g0 = v(0), g1 = v(1), g2 = v(2), g3 = v(3), g4 = v(4), g5 = v(5);
            // The flanges take the thinner plate at their own junction, the web the thinnest of
            // all three at both ends. With g0 40, g1 2, g2 1.5 and g3 1, the web's clear height is
            // 40 - 2 - 2 - 1.5 = 34.5.
            double a1 = std::min(g1, g3), a2 = std::min(a1, g2), a3 = std::min(g3, g2);
            m.Node(1, g4 / 2.0, g1 / 2.0 - g0), m.Node(2, 0.0, g1 / 2.0 - g0), m.Node(3, -g4 / 2.0, g1 / 2.0 - g0);
            m.Node(4, g5 / 2.0, -g2 / 2.0), m.Node(5, 0.0, -g2 / 2.0), m.Node(6, -g5 / 2.0, -g2 / 2.0);
            double top = Ratio(g4 / 2.0 - g3 / 2.0 - a1, g1), bottom = Ratio(g5 / 2.0 - a3 - g3 / 2.0, g2);
            m.Line(1, 1, 2, g1, 0, top);
            m.Line(2, 3, 2, g1, 0, top);
            m.Line(3, 2, 5, g3, 2, Ratio(g0 - 2.0 * a2 - g1 - g2, g3));
            m.Line(4, 4, 5, g2, 0, bottom);
            m.Line(5, 6, 5, g2, 0, bottom);
            break;
        }
        default:
            break;
    }
    return 0;
}
