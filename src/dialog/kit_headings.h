// Column headings of tables on sheet pages: a row of formula symbols (with an
// optional subscript index) over a row of units, each centred over its
// column and closed by a rule, and a legend that explains each symbol. The
// columns are kept in a list that is sized once: it does not grow, so a
// column beyond its size is refused.

#ifndef GK_DIALOG_KIT_HEADINGS_H
#define GK_DIALOG_KIT_HEADINGS_H

struct ColumnHeading {
    char description[101];  // legend text; empty leaves the column out of the legend
    char symbol[51];
    char index[11];         // subscript after the symbol; empty: none
    char unit[21];
    int x;                  // left edge relative to the heading's origin
    int number;             // kept for the caller
    int width;
    int gap;                // space after the column
};

struct ColumnHeadingList {
    int spare0 = 0;
    int left = 0;  // the first column starts at left + 8
    int spare2 = 0;
    int setting1 = 1, setting2 = 1, setting3 = 0, setting4 = 0;
    int count = 0;     // columns added
    int capacity = 0;  // columns the storage holds
    ColumnHeading* columns = nullptr;  // owned
    int min_rule_end = -1;  // when positive, the rule reaches at least this x
};

// Sizes the storage for n columns, each with the default texts ("Welcher
// Faktor ?", "???", "", "???"), x = 68·i, number 6, width 63, gap 5; count 0.
// Init_Column_Headings also clears spare0, left and spare2; the array form
// leaves them and sizes the storage through *storage (normally
// &list->columns).
void Init_Column_Headings(ColumnHeadingList* list, int n);
void Init_Column_Heading_Array(ColumnHeadingList* list, int n, ColumnHeading** storage);
void Free_Column_Headings(ColumnHeadingList* list);
// left + 8 + the sum of width + gap over the added columns.
int Column_Headings_Width(const ColumnHeadingList* list);
// Fills the next column (texts cut to 99, 49, 9 and 19 characters) at the
// current width and counts it; null when the list is full.
ColumnHeading* Add_Column_Heading(ColumnHeadingList* list, const char* description, const char* symbol,
                                  const char* index, const char* unit, int number, int width, int gap);
void Draw_Column_Headings(int x0, int y, const ColumnHeadingList* list);
// The same for a plain array; n < 1 draws nothing.
void Draw_Column_Heading_Array(int x0, int y, int spare, int n, const ColumnHeading* columns);
// One line (18 pixels apart) per column with a description: the symbol at x0
// and the description behind the widest symbol (at least 50 pixels).
void Draw_Column_Legend(int x0, int y, int n, const ColumnHeading* columns);

#endif
