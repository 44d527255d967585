// The small cell and value writers of the result tables: a legend written in
// rows of cells through the print stream, and the utilisation, extreme-value
// and number cells that the table blocks write straight into the list file.
//
// Every writer accepts a null stream and then writes nothing.

#ifndef GK_LISTOUT_RESULT_CELLS_H
#define GK_LISTOUT_RESULT_CELLS_H

#include <cstdio>

// One cell of a legend written in rows of cells_per_row (0 or less: 3):
// ";  " between cells, a line end before each new row. The text is written
// as it stands (never used as a format); a null or empty text writes nothing.
void Write_Table_Cell(FILE* stream, int cell_index, int cells_per_row, const char* text);

// One utilisation cell: "---" for about zero, a red "Fehler" for a negative
// value, red above 1.001, underlined when it is the column maximum; a plain
// value when the column maximum is below -1.1.
void Write_Utilisation_Cell(FILE* stream, double column_maximum, double value);
void Write_Utilisation_Cell_2Dec(FILE* stream, double column_maximum, double value);

// A value cell, underlined when it equals a or b.
void Write_Extreme_Cell_2Dec(FILE* stream, double a, double b, double value);
void Write_Extreme_Cell_3Dec(FILE* stream, double a, double b, double value);

void Write_Value_8_1(FILE* stream, double value);
void Write_Value_7_1(FILE* stream, double value);
void Write_Value_6_1(FILE* stream, double value);
void Write_Value_4_1(FILE* stream, double value);
void Write_Value_9_2(FILE* stream, double value);

#endif
