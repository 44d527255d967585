// Tab-column layouts and relation lines of the printed list.
//
// A tab layout writes texts cell by cell into the tab columns of one
// paragraph: define it (VuzWrt_TabLayout, _TabLayout2, _TabLayout3), write the
// cells row by row (a line end follows the last column of each row), close it
// with VuzWrt_TabLayoutEnd. A first tab position of 0 (to 2 decimals) makes
// column 0 the margin column: it is written without a tab.
//
// The relation writers print a check "a <relation> b" at a number of
// decimals: both values with the sign that really holds between them and,
// when the required relation fails, a bold form with the mark "!!" at the
// right page edge.
//
// One layout for the process (module state, reset for tests).

#ifndef GK_LISTOUT_TAB_LAYOUT_H
#define GK_LISTOUT_TAB_LAYOUT_H

#include <cstdio>

#ifndef GK_PRINTF
#define GK_PRINTF(fmt_index, first_arg) __attribute__((format(printf, fmt_index, first_arg)))
#endif

// The paragraph mode of layouts (7 at start; VuzWrt_TabLayoutEnd keeps it).
void VuzWrt_SetTabParaMode(int mode);
int VuzWrt_GetTabParaMode();

// Defines a layout of n columns (n at least 1; tab positions of kind 2).
// Defining one while another is active closes the old paragraph at the next
// cell. The two- and three-column forms keep their positions themselves and
// return whether a layout was active before.
void VuzWrt_TabLayout(int n, const double positions[]);
int VuzWrt_TabLayout2(double x1, double x2);
int VuzWrt_TabLayout3(double x1, double x2, double x3);

// The next cell (nothing without a stream or an active layout).
void VuzWrt_TabCell(FILE* stream, const char* format, ...) GK_PRINTF(2, 3);
// Three cells: the first two as they stand, then the formatted third.
void VuzWrt_TabCells3(FILE* stream, const char* cell1, const char* cell2, const char* format, ...) GK_PRINTF(4, 5);
// Three cells; the third is the left value in its format, " <sign> " and the
// right value in its format (formats for one double each).
void VuzWrt_TabRelation(FILE* stream, const char* cell1, const char* cell2, const char* left_format, double left,
                        char sign, const char* right_format, double right);
// As VuzWrt_TabRelation when ok; otherwise the values bold, the tail text
// behind them and the bold "!!" at the page width.
void VuzWrt_TabRelationMarked(FILE* stream, const char* cell1, const char* cell2, const char* left_format,
                              double left, char sign, const char* right_format, double right, int ok,
                              const char* tail);
// Ends the paragraph and clears the layout (its paragraph mode stays).
void VuzWrt_TabLayoutEnd(FILE* stream);

// The size a destination of VuzWrt_RelationText needs.
inline constexpr int kVuzRelationTextSize = 300;

// "a <sign> b" with the decimals and, when the required relation (one of
// "<=", "=<", ">=", "=>", "<", ">") fails, "  " 0x88 "  name = b". Any other
// relation appends nothing. Fills destination (kVuzRelationTextSize bytes)
// and returns it.
char* VuzWrt_RelationText(const char* name, double a, const char* relation, double b, int decimals,
                          char* destination);
// Writes "name a <sign> b middle text" as a marked text block: the ok text
// when the relation holds, else the bold values, the fail text and, when a
// fail text is given, the "!!" mark. Returns 1 when the relation holds, else 0
// (also for a relation outside the list above); a null stream writes nothing.
int VuzWrt_RelationLine(FILE* stream, const char* name, double a, const char* relation, double b, int decimals,
                        const char* middle, const char* ok_text, const char* fail_text);

// The layout state back to its start, paragraph mode 7 (for tests).
void VuzWrt_ResetTabLayout();

#endif
