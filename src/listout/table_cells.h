// Table cells of the printed list: one cell's text from a column's data (text,
// single characters, reinforcement bars, running numbers, numbers with marker
// values), the row with the extreme value of a column, and comparison texts of
// two values with a relation sign.
//
// Marker values stand in a number column instead of a value; a value counts
// as a marker when it equals the marker to two decimals:
//   -1e100 "-" 0xEC "  " (minus infinity), 1e100 " " 0xEC "  " (infinity),
//   2e100 "n.e. ", 3e100 "auto", -2e100 "---", -3e100 four blanks.

#ifndef GK_LISTOUT_TABLE_CELLS_H
#define GK_LISTOUT_TABLE_CELLS_H

// The least size of the output buffer of VuzWrt_FormatCell; a longer cell is
// cut to it.
inline constexpr int kVuzCellBufferSize = 2048;

// One row of a reinforcement ("GEW") column.
struct VuzBarRecord {
    int count;   // bars; 0 empty cell, negative "---"
    int bundle;  // bars per bundle; 2 or more prints "<n>er Bnd."
    int code;    // bar diameter code 0 to 11
};

// Writes the cell of the row into out (at least kVuzCellBufferSize bytes):
//   key "TXT...": data holds texts in slots of row_size bytes;
//   key "CHAR":   data holds one character per row;
//   key "GEW...": data holds VuzBarRecord rows;
//   key "ZZ":     the running number max(decimals, 1) + row;
//   other keys:   data holds doubles; the value times factor with decimals.
// Numbers are underlined or bold on request. With a footnote key the note's
// tag (or an empty superscript) is appended as a superscript.
void VuzWrt_FormatCell(const char* key, const void* data, int row, int width, int row_size, int decimals,
                       double factor, int underline, int bold, char* out, const int* footnote_key);

// Index of the extreme used value (mode 0 largest, 1 smallest, 2 largest
// absolute, 3 smallest absolute; the first of equal values wins), leaving out
// the markers ±2e100 and ±3e100; -1 when there is none. used may be null (all
// used).
int VuzWrt_ColumnExtremeIndex(int mode, int n, const double values[], const int used[]);

// The relation codes of a table cell's comparison text (VuzWrt_CompareText),
// which states two values and decides nothing: '=' (61) when a and b are
// equal rounded to the decimals, '>' (62) when a - b rounded is above 0, else
// '<' (60); the Tol form answers -9 (the byte 0xF7 as a signed character)
// instead of '<' when |a - b| - tolerance rounded is 0 or less. No check
// takes its sign from them (see base/relation_signs.h).
int Table_Relation_Code(double a, double b, int decimals);
int Table_Relation_Code_Tol(double a, double b, int decimals, double tolerance);

// "a sign b" with the decimals (and the unit after each value), followed in
// the cases of the mode by "  " 0x88 " label = value unit". A static buffer.
const char* VuzWrt_CompareText(double a, double b, int decimals, double tolerance, int mode, const char* label,
                               const char* unit);

#endif
