// The frame that the result table and the utilisation table share: the
// table block written straight into the list file between the list flags of
// a table, its head lines with the rule positions, the marked utilisation of
// a row, and the legend paragraph after the block.
//
//   #SHOWTABLE
//   0 0 0
//   1 1 -1 -1 7[ 0 0 0 0 0 0 0 2]        continued for wide or long tables
//   4.4 4.6 r1 r2 r3 r4 r5               the rule positions, in characters
//   head row, unit row, one row per load case
//   #END_OF_TEXT

#ifndef GK_REPORT_TABLE_BLOCK_H
#define GK_REPORT_TABLE_BLOCK_H

#include <cstdio>

// Sets the list flags of a table and writes the block's head lines.
void Table_Block_Begin(FILE* list, bool continued, const double rules[5]);

// Ends the block, moves 0.5 cm up, back to the list's normal flags, and
// opens the legend paragraph (list mode) with the line prefix.
void Table_Block_End(FILE* list);

// Ends the legend's line, explains the maximum mark and goes back to normal
// paragraphs with 0.3 cm before the next one. The paragraph stays open.
void Table_Legend_End(FILE* list);

// A utilisation with its mark against the maximum M: "---" up to 0.001;
// above 1.001 red with "*" when it is M, else "!"; M itself blue with "*";
// otherwise plain.
void Write_Marked_Utilisation(FILE* list, double value, double maximum);

#endif
