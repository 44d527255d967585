// Arithmetic of reinforcing bars: bar counts for a required area, areas of
// bars, bundles and bars at a spacing, bars along a length, across a width
// and round a circle (the sheet "Bew.fläche Stabstahl" of the bar areas:
// material_forms/bar_area_sheet.h).
//
// Where a table diameter (base/bar_diameters.h) enters, lengths are metres
// and areas m²; otherwise the functions are free of units. Diameters,
// spacings and radii are positive, a chord on a circle at most its diameter.

#ifndef GK_MATERIAL_REBAR_H
#define GK_MATERIAL_REBAR_H

inline constexpr double kNoBarSpacing = 1e100;

// The largest table diameter below d (0.032 above it), -1 for d ≤ 0.006.
double Smaller_Bar_Diameter(double d);
// a + b + d/2 for n 0 or 1, else a + b + d (a negative n counts as many).
double Bar_Axis_Distance(double a, double b, int n, double d);
// ceil(A / (π/4·d²)).
int Bar_Count_For_Area(double A, double d);
// Sets of |n| bars for A − A0; 0 for n = 0.
int Bar_Sets_For_Area(double A, double d, int n, double A0);
// π/4·d² / s to six decimals (0 for s within 1e-8 of 0); the _Down form cut
// down to a multiple of 0.005 (of the area·100).
double Bar_Area_At_Spacing(double s, double d);
double Bar_Area_At_Spacing_Down(double s, double d);
// n·π/4·d² to six decimals; n bundles of k bars (never negative).
double Bars_Area(int n, double d);
double Bundles_Area(int n, int k, double d);
// The first table index whose n bars, m times, reach A; -1 when none does.
int Diameter_Index_For_Area(double A, int n, int m);
// From n_start bars up, the first count and index (i_from to i_to) whose
// bars, m times, reach A, stored and the count returned. 0 with both -1 for
// m ≤ 0, a non-finite A, indices outside 0 ≤ i_from ≤ i_to ≤ 9, or an area
// no count of int size reaches.
int Find_Bar_Count_And_Diameter(double A, int n_start, int i_from, int i_to, int m, int* count, int* index);
// max(trunc(L/s + 1), 2).
int Bar_Count_For_Length(double L, double s);
// The bar pitches d + a between the outer bars' axes of a width w with
// cover c on both sides; 0 when not even one fits.
int Bar_Spaces_In_Width(double w, double c, double a, double d);
// The chord between n bars on a circle of radius r (kNoBarSpacing below 1);
// the spacing of n bars over L (kNoBarSpacing below 2).
double Bar_Spacing_On_Circle(int n, double r);
double Bar_Spacing_On_Length(int n, double L);
// trunc(π / asin(s/(2r))).
int Bar_Count_On_Circle(double s, double r);


#endif
