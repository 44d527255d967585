// The row table of the printed list: every row one quantity, its label in
// bold, its unit, then its values side by side in cells of one common width
// (the widest formatted value of the whole table); a rule follows every row
// but the last.

#ifndef GK_LISTOUT_ROW_TABLE_H
#define GK_LISTOUT_ROW_TABLE_H

#include <cstdio>

struct VuzRowTableEntry {
    char label[45];   // markup allowed
    char kind[15];    // a column kind of the table writer; "GEW" rows show no unit
    int width;        // width for measuring the cells
    int decimals;
    const void* data; // the row's values (doubles, or the data of the kind)
    double factor;
};

// Writes the table (nothing for a null stream, rows < 1 or values < 1).
void VuzWrt_RowTable(FILE* stream, int rows, int values, const VuzRowTableEntry* entries);

#endif
