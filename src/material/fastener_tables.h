// Fastener tables: the twelve standard bolt sizes (M5 to M36) with nominal
// diameter, tensile stress area, hole clearances and the dimensions of head,
// nut and washer; the ten bolt strength classes; the fixed materials of
// rivets, pins and reinforcing-steel anchor bolts.
//
// Accessors read by index and return the default the caller passes for an
// index outside the table (compared as unsigned where only an upper bound is
// named, so a negative index gives the default too). Label functions return
// a buffer of their own that the next call of the same function overwrites.
// Lengths in mm, areas in mm², strengths in N/mm².

#ifndef GK_MATERIAL_FASTENER_TABLES_H
#define GK_MATERIAL_FASTENER_TABLES_H

inline constexpr int kBoltSizes = 12;
inline constexpr int kBoltClasses = 10;
inline constexpr int kBoltSizeM12 = 4;  // the large widths across flats start here
inline constexpr int kFirstStainlessClass = 7;

// Material of rivets, pins and anchor bolts of reinforcing steel.
struct FastenerMaterial {
    const char* label;
    double fy;
    double fu;
    double elongation;  // anchor bolts only
};

const char* Bolt_Class_Label(int class_index);  // "10.9", "50"; "" outside 0..9
const char* Bolt_Size_Label(int size_index);    // "M20"; "" outside 0..11
const char* Rivet_Material_Label(int material); // "" outside 0..1
const char* Pin_Material_Label(int material);
const char* Anchor_Rebar_Label(int material);

// The material rows; null outside 0..1.
const FastenerMaterial* Rivet_Material(int material);
const FastenerMaterial* Pin_Material(int material);
const FastenerMaterial* Anchor_Rebar_Material(int material);

double Bolt_Class_Yield_Strength(int class_index, double fallback);
double Bolt_Class_Tensile_Strength(int class_index, double fallback);
// The elongation at fracture in %: the table value of classes 0..6; for the
// stainless classes factor·d/L·100 (factors 0.6, 0.4, 0.3) when L > 0.001.
double Bolt_Class_Elongation(int class_index, double d, double L, double fallback);

// Nominal clearance: 0 for a fit bolt, else the oversized clearance for an
// oversized hole, else 2.0 with the 2-mm flag, else the normal clearance.
double Bolt_Hole_Clearance(int size_index, double fallback, int fit_bolt, int two_mm, int oversized);
double Bolt_Shank_Diameter(int size_index, double fallback, int fit_bolt);  // d, d + 1 for a fit bolt
double Bolt_Shank_Area(int size_index, double fallback, int fit_bolt);      // π/4 · D²
double Bolt_Stress_Area(int size_index, double fallback);                   // mm²
// Normal clearance of a size (0 outside the table).
double Bolt_Normal_Clearance(int size_index);

// Dimensions: the set with large widths across flats when large is set and
// the size is M12 or bigger, else the normal set.
double Bolt_Width_Across_Flats(int size_index, double fallback, int large);    // s
double Bolt_Width_Across_Corners(int size_index, double fallback, int large);  // e
double Washer_Thickness(int size_index, double fallback, int large);           // t_p
double Washer_Diameter(int size_index, double fallback, int large);            // d_p
double Bolt_Head_Height(int size_index, double fallback, int large);           // t_k
double Nut_Height(int size_index, double fallback, int large);                 // t_m

#endif
