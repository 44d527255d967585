// An eccentrically loaded bolt group that turns about a given point: the
// contact point where the connecting element presses against the main beam.
// The group is a point cross-section whose polar moment is taken about that
// point (not about its centroid):
//
//   A' = n,  I_p' = Σ(y_j - y_0)² + Σ(z_j - z_0)²
//   M' = V_y·(z_0 - z_V) + V_z·(y_V - y_0)
//   T_y,j = V_y/A' - M'/I_p'·(z_j - z_0),  T_z,j = V_z/A' + M'/I_p'·(y_j - y_0)
//   T_j = (T_y,j² + T_z,j²)^½
//
// With I_p' = 0 (a single bolt at the contact point) the moment cannot be
// taken: the bolts carry the direct shares only and -M' is handed back as
// the moment left unresisted.

#ifndef GK_JOINT_CONTACT_POINT_GROUP_H
#define GK_JOINT_CONTACT_POINT_GROUP_H

#include <cstdio>

// Modes: 1 prints the point cross-section (four lines) before the bolt line.
inline constexpr int kContactGroupHeader = 1;

// The forces of bolt i (0-based) of the n bolts at (y[j], z[j]) under V_y and
// V_z acting at (y_V, z_V), turning about (y_0, z_0); a negative i asks for
// the largest resultant of all bolts. T_y and T_z receive bolt i's
// components (0 for a negative i or when nothing is computed), M_rest (may
// be null) the unresisted moment. Returns 0 without output when both loads
// are below 0.001 N or n < 1. With a stream the bolt line (or the maximum
// line) is printed, and the purple note when a moment is left unresisted.
double Bolt_Group_About_Contact_Point(int n, const double y[], const double z[], int i, double* T_y, double V_y,
                                      double V_z, double y_V, double z_V, double y_0, double z_0, double* T_z,
                                      double* M_rest, FILE* stream, int mode);

// The same for every bolt at once, without output: T_y[j], T_z[j] and T[j]
// for j < n (the arrays hold n values). Returns the unresisted moment.
double Contact_Point_Forces(int n, const double y[], const double z[], double V_y, double V_z, double y_V,
                            double z_V, double y_0, double z_0, double T_y[], double T_z[], double T[]);

#endif
