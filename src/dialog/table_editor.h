// The table editor: a list of fixed-size row records shown as an editable
// table inside a scrollable view area. The caller's row callback adds the
// fields of one row; the editor adds the row backgrounds, a delete and a
// duplicate button per row, the row numbers, an append button below the
// last row and, per column, an icon that opens the column menu (sorting, the
// fill dialog). Clicks on these change the row list.
//
// The kit keeps a table of 55 editor slots. Every operation takes the slot
// index first and does nothing for an index outside 0 to 54 or a free slot
// (results 0 or null). The rows are the slot's own copies of the records the
// caller handed in; the caller reads them back with First_Table_Row and
// Next_Table_Row.
//
// A page that shows a table clears its area, calls Build_Table_Items, updates
// the area, and hands each input step to Handle_Table_Event; after a result 2
// (the row list changed) it builds the page again.

#ifndef GK_DIALOG_TABLE_EDITOR_H
#define GK_DIALOG_TABLE_EDITOR_H

constexpr int kMaxTableEditors = 55;

// The elements that Set_Table_Button_Offset switches on.
enum TableElement {
    kTableDeleteButton = 1,
    kTableDuplicateButton = 2,
    kTableAppendButton = 3,
    kTableRowNumber = 4,
};

// Column flags of Add_Table_Column.
constexpr int kColumnSortable = 0x1;
constexpr int kColumnFillable = 0x2;

// Draws one row: mode 1 adds the row's fields to the area with the row's top
// left corner at (left_x, top_y). The record is the row's own copy.
using TableRowCallback = int (*)(int mode, int area, int left_x, int top_y, void* record);

struct TableColumn;

// Takes the lowest free slot and clears it; returns its index, or -1 when
// all 55 are taken (or the row size is below 1).
int Define_Table_Editor(int area, int first_row_y, int left_x, int right_x, int row_height, int row_size,
                        TableRowCallback callback);
// Stores the element's offset (from the row's left x and top; for the append
// button from left x and the y below the last row) and switches it on.
void Set_Table_Button_Offset(int table, int element, int dx, int dy);
// A copy of the record becomes the template that the append button copies.
void Set_Table_Default_Row(int table, const void* record);
// 0: no limit; otherwise duplicate and append are offered only while the row
// count is below the limit. Rows beyond a limit are dropped (see
// Build_Table_Items).
void Set_Table_Max_Rows(int table, int limit);
int Table_Max_Rows(int table);
// Appends a copy of the record as the last row; nothing happens when memory
// runs out.
void Append_Table_Row(int table, const void* record);
// Appends a column: its icon centred at (x, y) of the area, the flags
// kColumnSortable and kColumnFillable, the format of its values (null:
// "%14.6f", at most 35 characters kept) and the byte offset of its double
// inside the row record. Returns the column, null for a bad slot.
TableColumn* Add_Table_Column(int table, int x, int y, int flags, const char* format, int value_offset);
// Whether the column of the value offset offers "Spalte belegen": 1 or 0,
// -1 when the table has no such column.
int Table_Column_Fillable(int table, int value_offset);
// Moves the table to a new first-row y and left x; right x and every column
// icon move by the same amounts.
void Move_Table_Editor(int table, int first_row_y, int left_x);
// Adds every item of the table to its area. A row count above the row limit
// is cut to the limit first (the rows behind it are freed), so no more rows
// than the limit are ever drawn.
void Build_Table_Items(int table);
// One input step: 0 when the mouse was not pressed inside the table (the
// event is the caller's), 1 when the step was handled without changing the
// row list, 2 when a row was deleted, duplicated or appended.
int Handle_Table_Event(int table);

// Iteration over the row records (null at the end).
void* First_Table_Row(int table);
void* Next_Table_Row(int table);
// The 1-based position of the row that owns the record, 0 when none.
int Table_Row_Number(int table, const void* record);
int Table_Row_Count(int table);
void Clear_Table_Rows(int table);
void Free_Table_Editor(int table);
void Free_Area_Table_Editors(int area);

// The column menu's actions, also reachable without the menu. Sorting swaps
// whole records; filling writes start + i × increment into the column of the
// rows first to last (1-based; rows that do not exist are skipped), i
// counting from 0.
void Sort_Table_Column(int table, const TableColumn* column, int descending);
void Fill_Table_Column(int table, const TableColumn* column, int first_row, int last_row, double start,
                       double increment);

// Every slot free, module state as at start (for tests).
void Reset_Table_Editors();

#endif
