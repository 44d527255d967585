// The table editor's column menu and its fill dialog, the two sheets that a
// column icon of a table opens.

#ifndef GK_DIALOG_TABLE_FILL_DIALOG_H
#define GK_DIALOG_TABLE_FILL_DIALOG_H

// What the fill dialog was left with.
struct TableFillChoice {
    int whole_column = 1;  // 1 "gesamte Spalte", 0 "Zeilenausschnitt"
    int first_row = 1;
    int last_row = 1000;
    double start = 1.0;
    double increment = 0.0;
};

// The fill dialog "Tabellenspalte belegen", its numbers shown in the column's
// format. 1 when confirmed (the choice filled in), 2 when cancelled or closed
// (the choice as it was).
int Run_Table_Fill_Dialog(const char* format, TableFillChoice* choice);

// The column menu at the mouse: "Spalte sortieren" with "aufsteigend" and
// "absteigend", and "Spalte belegen", each usable only while its flag is on.
// Returns 1 ascending, 2 descending, 3 fill, 0 nothing chosen.
int Show_Table_Column_Menu(int sort_active, int fill_active);

// The dialog's remembered position back to the screen centre (for tests).
void Reset_Table_Fill_Dialog();

#endif
