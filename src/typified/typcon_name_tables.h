// Name tables of the typified-connection module: the names of the rolled
// sections of ten families (HE…A, IPEA, IPE, IPEO, IPEV, HE…AA, HE…B,
// HE…M and two angle series) formed from a family and a table index and
// parsed back, the built-in E-table looked up by row name and t value, and
// the interpolation of a value in a table of points.

#ifndef GK_TYPIFIED_TYPCON_NAME_TABLES_H
#define GK_TYPIFIED_TYPCON_NAME_TABLES_H

#include <cstddef>

// Writes the name of entry index of family 1..10 (family 7 index 10:
// "HE300B") into buffer, at most size − 1 characters and always terminated.
// An index outside the family's table writes an empty name; another family
// leaves the buffer untouched. Returns false in both cases.
bool TypCon_Section_Name(int index, int family, char* buffer, size_t size);

// Parses a section name into family and table index. H names: the last
// non-blank character gives family 1 (A), 6 (AA), 7 (B) or 8 (M), the number
// follows from the third character; I names: the fourth character gives 2
// (A), 4 (O), 5 (V), else 3. A number not in the family's table gives the
// table's entry count as the index. Returns the name's suffix ("A", "AA",
// "B", "M", "EA", "E", "EO", "EV"; "" for angles); null, with index −1,
// when the name is not recognised (family −1 too unless it began with H).
const char* TypCon_Parse_Section_Name(int* index, int* family, const char* name);

// Looks up the E-table row whose name is the longest prefix of row_name and
// the group of the t value within 0.05 of t (0.63, 0.75, 0.88, 1.0, 1.25,
// 1.5), in the first half for a positive position, else the second. value3
// is the group's first value; selector 6 gives the second and third as
// value1 and value2, any other selector the fourth and fifth. Returns 0, 1
// when t matches no group (the outputs stay) or the group is not available
// (all three −1.0), 2 when no row name matches.
int TypCon_E_Table_Lookup(const char* row_name, int position, double t, int selector, double* value1,
                          double* value2, double* value3);

// y at x in the table of |n| points (x[i], y[i]). Ascending x: the first
// segment holding x, linear in x for n > 0 and in 1/x for n < 0; outside the
// table the end values. Descending x (x[1] ≤ x[0]): linear in the last
// segment holding x, the end values outside. Fewer than two points, or no
// segment, give 0. Stores the value in *out and returns out.
double* TypCon_Table_Interpolate(const double* y, const double* x, int n, double xv, double* out);

#endif
