// The results page of the main sheet: the utilisations of the last design
// run, one block per load combination with the governing utilisation of
// each present side and the utilisation of each group of checks that has a
// result, then each side's overall result and, when the connection is not
// proven, a red warning. The page only reads the record. Beside each
// combination's row stands its name from the loads page ("Bezeichnung",
// a column right of the last side's bar): a sort of the load table renumbers
// the combinations, the name still tells them apart.
//
// Columns: with both sides present the left side's values end at x 392
// (bar at 400) and the right side's at 592 (bar at 600); with one side its
// values end at 392.

#ifndef GK_APP_RESULTS_PAGE_H
#define GK_APP_RESULTS_PAGE_H

struct ConnectionRecord;

// Builds the page of the record on the area (cleared first) and brings the
// area's extent and sliders up to date. dx, dy and the last column and row
// are those every page builder gets; the page uses fixed positions.
void Show_Page_Results(const ConnectionRecord* record, int area, int dx, int dy, int last_column, int last_row);

// The load table's row number of each combination of the next design, taken
// before the design drops the rows that carry no force: "Lastkombination %d"
// then names the row of the table, not the place among the rows kept. Used
// while the record holds as many combinations as rows were kept; null or a
// count of 0 numbers them 1, 2, ...
void Set_Results_Table_Rows(const int* rows, int count);
// The rows of the record's loads that carry a force, numbered from 1, for
// Set_Results_Table_Rows before a design.
void Note_Results_Table_Rows(const ConnectionRecord* record);
// Before a design: whether the data check refuses the record (on a copy;
// the record is not touched). The page then shows no combination and says
// "Fehler in den Eingabedaten (s. Druckliste) !!", as the list stops at
// "Fehler in den Eingabedaten !!". Null forgets it.
void Note_Results_Data_Check(const ConnectionRecord* record);

// A utilisation bar of 100 × 9 pixels above the line y from x: for a
// utilisation from 0 to 1 a green bar of Round_Int(u · 100) pixels in its
// grey frame, for any other value the red field with "xxxxxxxxxxxx".
void Add_Utilisation_Bar(int area, int x, int y, double utilisation);

// The x where the column of the side ends (the percent text's right edge):
// 392 for the first column, 592 for the second; -1 for a side not present.
int Results_Column_X(const ConnectionRecord* record, int side);

#endif
