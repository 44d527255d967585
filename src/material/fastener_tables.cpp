// Fastener tables: bolt sizes with their dimensions (normal set and the set
// with large widths across flats of preloaded bolts), strength classes and
// the fixed fastener materials.

#include "material/fastener_tables.h"

#include <cstdio>

namespace {

struct BoltSize {
    double d;
    double A_s_cm2;  // tensile stress area as stored, cm²
    double normal_clearance;
    double oversized_clearance;
};

constexpr BoltSize kSizes[kBoltSizes] = {
    {5, 0.142, 1, 0},  {6, 0.201, 1, 0},  {8, 0.366, 1, 0}, {10, 0.58, 1, 0},
    {12, 0.843, 1, 3}, {16, 1.57, 2, 4},  {20, 2.45, 2, 4}, {22, 3.03, 2, 4},
    {24, 3.53, 2, 6},  {27, 4.59, 3, 8},  {30, 5.61, 3, 8}, {36, 8.17, 3, 8},
};

struct BoltDimensions {
    double s, e, t_p, d_p, t_k, t_m;
};

constexpr BoltDimensions kNormal[kBoltSizes] = {
    {8, 8.63, 1.0, 10, 3.5, 5.6},     {10, 10.89, 1.6, 12, 4.0, 6.1},  {13, 14.2, 1.6, 16, 5.3, 7.9},
    {16, 18.72, 2.0, 20, 6.4, 9.5},   {18, 20.88, 2.5, 24, 7.5, 12.2}, {24, 26.17, 3.0, 30, 10.0, 15.9},
    {30, 32.95, 3.0, 37, 12.5, 19.0}, {34, 35.72, 3.0, 39, 14.0, 20.2}, {36, 39.55, 4.0, 44, 15.0, 22.3},
    {41, 45.2, 4.0, 50, 17.0, 24.7},  {46, 50.85, 4.0, 56, 18.7, 26.4}, {55, 60.74, 5.0, 66, 22.5, 31.5},
};

// Large widths across flats of preloaded bolts; no values below M12.
constexpr BoltDimensions kLarge[kBoltSizes] = {
    {0, 0, 0, 0, 0, 0},            {0, 0, 0, 0, 0, 0},              {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},            {22, 23.91, 3, 24, 7.5, 10.8},   {27, 29.56, 4, 30, 10.0, 14.8},
    {32, 35.03, 4, 37, 12.5, 18.0}, {36, 39.55, 4, 39, 14.0, 19.4}, {41, 45.2, 4, 44, 15.0, 21.5},
    {46, 50.85, 5, 50, 17.0, 23.8}, {50, 55.37, 5, 56, 18.7, 25.6}, {60, 66.44, 6, 66, 22.5, 31.0},
};

struct BoltClass {
    double value;  // the class as a number, 4.6 .. 10.9, 50, 70, 80
    double f_yb;
    double f_ub;
    double elongation;  // %, classes 0..6; the factor of d/L for the stainless classes
};

constexpr BoltClass kClasses[kBoltClasses] = {
    {4.6, 240, 400, 25}, {4.8, 320, 400, 14}, {5.6, 300, 500, 20}, {5.8, 400, 500, 10},
    {6.8, 480, 600, 8},  {8.8, 640, 800, 12}, {10.9, 900, 1000, 9}, {50, 210, 500, 0.6},
    {70, 450, 700, 0.4}, {80, 600, 800, 0.3},
};

constexpr FastenerMaterial kRivets[2] = {{"USt 36", 205, 330, 0}, {"RSt 38", 225, 370, 0}};
constexpr FastenerMaterial kPins[2] = {{"Festigkeitsklasse 4.8", 340, 420, 0},
                                       {"S235J2 + C450        ", 350, 450, 0}};
constexpr FastenerMaterial kRebars[2] = {{"B500A", 500, 525, 25}, {"B500B", 500, 525, 50}};

bool Size_In_Table(int i) { return static_cast<unsigned>(i) < static_cast<unsigned>(kBoltSizes); }
bool Class_In_Table(int i) { return static_cast<unsigned>(i) < static_cast<unsigned>(kBoltClasses); }

const FastenerMaterial* Material_Row(const FastenerMaterial (&rows)[2], int i) {
    return static_cast<unsigned>(i) < 2u ? &rows[i] : nullptr;
}

const char* Label_Of(const FastenerMaterial* row) { return row ? row->label : ""; }

const BoltDimensions* Dimensions(int i, int large) {
    if (!Size_In_Table(i)) return nullptr;
    return (large && i >= kBoltSizeM12) ? &kLarge[i] : &kNormal[i];
}

}  // namespace

const char* Bolt_Class_Label(int class_index) {
    static char label[16];
    label[0] = '\0';
    if (Class_In_Table(class_index)) {
        std::snprintf(label, sizeof label, class_index < kFirstStainlessClass ? "%.1lf" : "%.0lf",
                      kClasses[class_index].value);
    }
    return label;
}

const char* Bolt_Size_Label(int size_index) {
    static char label[16];
    label[0] = '\0';
    if (Size_In_Table(size_index)) std::snprintf(label, sizeof label, "M%.0lf", kSizes[size_index].d);
    return label;
}

const char* Rivet_Material_Label(int material) { return Label_Of(Rivet_Material(material)); }
const char* Pin_Material_Label(int material) { return Label_Of(Pin_Material(material)); }
const char* Anchor_Rebar_Label(int material) { return Label_Of(Anchor_Rebar_Material(material)); }

const FastenerMaterial* Rivet_Material(int material) { return Material_Row(kRivets, material); }
const FastenerMaterial* Pin_Material(int material) { return Material_Row(kPins, material); }
const FastenerMaterial* Anchor_Rebar_Material(int material) { return Material_Row(kRebars, material); }

double Bolt_Class_Yield_Strength(int class_index, double fallback) {
    return Class_In_Table(class_index) ? kClasses[class_index].f_yb : fallback;
}

double Bolt_Class_Tensile_Strength(int class_index, double fallback) {
    return Class_In_Table(class_index) ? kClasses[class_index].f_ub : fallback;
}

double Bolt_Class_Elongation(int class_index, double d, double L, double fallback) {
    if (!Class_In_Table(class_index)) return fallback;
    if (class_index < kFirstStainlessClass) return kClasses[class_index].elongation;
    if (L <= 0.001) return fallback;
    return d * kClasses[class_index].elongation / L * 100.0;
}

double Bolt_Hole_Clearance(int size_index, double fallback, int fit_bolt, int two_mm, int oversized) {
    if (!Size_In_Table(size_index)) return fallback;
    if (fit_bolt) return 0.0;
    if (oversized) return kSizes[size_index].oversized_clearance;
    if (two_mm) return 2.0;
    return kSizes[size_index].normal_clearance;
}

double Bolt_Normal_Clearance(int size_index) {
    return Size_In_Table(size_index) ? kSizes[size_index].normal_clearance : 0.0;
}

double Bolt_Shank_Diameter(int size_index, double fallback, int fit_bolt) {
    if (!Size_In_Table(size_index)) return fallback;
    return kSizes[size_index].d + (fit_bolt ? 1.0 : 0.0);
}

double Bolt_Shank_Area(int size_index, double fallback, int fit_bolt) {
    if (!Size_In_Table(size_index)) return fallback;
    const double D = Bolt_Shank_Diameter(size_index, 0.0, fit_bolt);
    return 0.7853981633974483 * D * D;
}

double Bolt_Stress_Area(int size_index, double fallback) {
    return Size_In_Table(size_index) ? 100.0 * kSizes[size_index].A_s_cm2 : fallback;
}

double Bolt_Width_Across_Flats(int size_index, double fallback, int large) {
    const BoltDimensions* dim = Dimensions(size_index, large);
    return dim ? dim->s : fallback;
}

double Bolt_Width_Across_Corners(int size_index, double fallback, int large) {
    const BoltDimensions* dim = Dimensions(size_index, large);
    return dim ? dim->e : fallback;
}

double Washer_Thickness(int size_index, double fallback, int large) {
    const BoltDimensions* dim = Dimensions(size_index, large);
    return dim ? dim->t_p : fallback;
}

double Washer_Diameter(int size_index, double fallback, int large) {
    const BoltDimensions* dim = Dimensions(size_index, large);
    return dim ? dim->d_p : fallback;
}

double Bolt_Head_Height(int size_index, double fallback, int large) {
    const BoltDimensions* dim = Dimensions(size_index, large);
    return dim ? dim->t_k : fallback;
}

double Nut_Height(int size_index, double fallback, int large) {
    const BoltDimensions* dim = Dimensions(size_index, large);
    return dim ? dim->t_m : fallback;
}
