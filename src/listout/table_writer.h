// The general table writer of the printed list: one "#SHOWTABLE" block with
// optional caption lines, the layout line with the positions of the vertical
// rules, up to three header lines (column groups, headings, units), one line
// per shown row, an optional sum row; after the block the footnotes of the
// cell notes used and free footer lines.
//
// The caller prepares its columns with VuzTab_InitColumns, which also sets
// how many columns a table may have (the column capacity): VuzTabelle refuses
// a table with more columns than that, writes nothing and reports it. The
// caller's columns are never changed.
//
// Column kinds (the kind field): "ZZ" row numbers; "CHAR" one character per
// row; "TXT" (optionally a separator character and a unit) texts in slots of
// max(width, decimals) bytes; "GEW" (same form) reinforcement records; any
// other kind holds doubles and is their unit text. Marker values in value
// columns (see table_cells.h) print as their marker texts.

#ifndef GK_LISTOUT_TABLE_WRITER_H
#define GK_LISTOUT_TABLE_WRITER_H

#include <cstdio>

inline constexpr int kVuzGroupSize = 100;   // at most 99 characters
inline constexpr int kVuzHeadingSize = 75;  // at most 74
inline constexpr int kVuzKindSize = 45;     // at most 44

struct VuzTabColumn {
    char group[kVuzGroupSize];     // group heading over this and the following columns; "=" continues it
    char heading[kVuzHeadingSize]; // "-" first: left-aligned, "+" first: right-aligned, else centred
    char kind[kVuzKindSize];
    int width;                     // least printed width; a text column's slot size
    int decimals;                  // decimals; first row number of "ZZ"; a larger text slot
    const void* data;
    int stride;                    // bytes between two rows' values; 0 or less: packed
    double factor;                 // values are multiplied by it
    int underline_mode;            // extremes underlined: 0 none, 1 largest, -1 smallest,
    int bold_mode;                 //   2 largest |v|, -2 smallest |v|, 3 both |v|; bold alike
    const int* bold_rows;          // per data row, non-zero: the row's cell bold
    int sum;                       // non-zero: the column is summed in the sum row
    const int* note_keys;          // per data row: key of a cell note
    int rule_after;                // non-zero: a vertical rule follows (not after the last column)
};

// Table flags.
inline constexpr int kVuzTabNoUnits = 0x1;
inline constexpr int kVuzTabSkipZeroRows = 0x2;
inline constexpr int kVuzTabNoMoves = 0x4;
inline constexpr int kVuzTabExtendedLayout = 0x8;
inline constexpr int kVuzTabCourseRows = 0x10;
inline constexpr int kVuzTabWidenToNumbers = 0x20;
inline constexpr int kVuzTabListFlags = 0x40;
inline constexpr int kVuzTabKeepWidths = 0x80;
inline constexpr int kVuzTabExtremeRows = 0x100;
inline constexpr int kVuzTabReverse = 0x200;
inline constexpr int kVuzTabListFlagsBefore = 0x400;

struct VuzTabOptions {
    int flags;
    int* shown_rows;               // per data row, 0 hides it (owned by VuzTab_InitOptions)
    const int* rule_after_row;     // per data row, non-zero: a full rule after the row
    const int* half_rule_after;    // per output line, non-zero: a half rule below it
    int reference_column;          // -1 none; its unchanged values reveal jumps (flag 0x10)
    int footer_count;
    const char* const* footer_lines;
};

// Reallocates *columns to n records with the defaults (heading "Nr", kind
// "ZZ", width 4, stride -1, factor 1, rule after 1, the rest empty) and makes
// n the column capacity. n below 1 frees the array (null) and sets capacity 0.
void VuzTab_InitColumns(int n, VuzTabColumn** columns);
// Frees a column array of VuzTab_InitColumns and sets it to null.
void VuzTab_FreeColumns(VuzTabColumn** columns);
int VuzTab_ColumnCapacity();

// 0 for "ZZ", "CHAR", "TXT..." and "GEW..." columns, 1 for value columns.
int VuzTab_IsNumericColumn(const VuzTabColumn* column);

// Printed width: MT_String_Length less a fifth of the characters inside
// superscript and subscript runs (integer part); 0 for null.
int VuzWrt_VisibleWidth(const char* text);

// Tables of at least this many rows set the list flags 0x280 (100 at start).
void VuzTab_SetManyRowsLimit(int rows);

// Options: flags 0, every row shown (a new array of rows entries), no rules,
// no reference column, no footer. FreeOptions frees the shown rows.
void VuzTab_InitOptions(VuzTabOptions* options, int rows);
void VuzTab_FreeOptions(VuzTabOptions* options);

// The usual entry: the table with the options (null: the defaults).
void VuzTab_Write(FILE* stream, int rows, int columns, const VuzTabColumn* column_array,
                  const VuzTabOptions* options);

// The table. shown_rows and rule_after_row are per data row (null: all
// shown, no rules). The emphasis selector: 999 the table's largest value bold,
// -999 the smallest, 999999 both; 9999 both underlined; another value above
// the column count underlines the largest, below minus the count the
// smallest; the others nothing. caption_counts gives the lines of the three
// caption groups, taken in turn from caption_lines (null: no captions).
void VuzTabelle(FILE* stream, int columns, int rows, const VuzTabColumn* column_array, const int* shown_rows,
                const int* rule_after_row, int selector, int flags, const int* caption_counts,
                const char* const* caption_lines, int footer_count, const char* const* footer_lines);

// Column capacity 0, many-rows limit 100, no half rules, no reference column
// (for tests).
void VuzTab_ResetSettings();

#endif
