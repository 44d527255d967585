// The table editor (see table_editor.h).
//
// A slot owns a doubly linked list of rows, each holding a copy of one row
// record, the template row that the append button copies, and a singly
// linked list of columns. The buttons of a built table are click regions of
// the view area: a click stores the row's 1-based number (or the column's)
// into the slot, and the input step that follows carries out the first
// pending action. Numbers rather than row pointers go into the click
// regions, so a region never points at a row that is gone.
//
// The icons are the kit's own pixel patterns, drawn as owner-drawn boxes of
// the area, each with its colour table.

#include "dialog/table_editor.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <cstring>
#include <new>

#include "base/cp850.h"
#include "dialog/table_fill_dialog.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/input.h"
#include "platform/window/line_edit.h"
#include "platform/window/screen.h"

// One column of double values that can be sorted or filled from its menu icon. `offset` is the
// byte position of the double inside each row record, and (x, y) is the middle of the icon in the
// area. The list order gives the column numbers that clicks report. Callers hold the pointer
// returned by Add_Table_Column as a handle; it stays valid until Free_Table_Editor.
struct TableColumn {
    char format[36];
    int x, y;
    int sortable, fillable;
    int offset;
    TableColumn* next;
};

namespace {

// A list node and the separately allocated record it owns. Sorting exchanges the `data` pointers
// and leaves the nodes linked as they are, so a record's address stays with its contents while its
// row number changes.
struct TableRow {
    unsigned char* data;
    TableRow* previous;
    TableRow* next;
};

// A button or the row number: shown when `on` is set, placed at (dx, dy) from the row's left x and
// top y.
struct Element {
    int on = 0, dx = 0, dy = 0;
};

// One table. `count` equals the length of the row list, and `first` and `last` are both null when
// it is empty. The clicked fields are the targets into which the area's click regions write, so
// they must stay at a fixed address as long as those regions exist.
struct TableSlot {
    int in_use = 0;
    int area = -1;
    int count = 0;
    int row_size = 0;
    int first_y = 0;
    int left_x = 0, right_x = 0;
    int row_height = 0;
    int append_clicked = 0;
    // Most rows the table may have; 0 stands for no limit.
    int limit = 0;
    Element delete_button, duplicate_button, append_button, row_number;
    int clicked_delete = 0;     // 1-based row number, 0 none
    int clicked_duplicate = 0;  // 1-based row number, 0 none
    TableRowCallback callback = nullptr;
    TableColumn* first_column = nullptr;
    TableColumn* last_column = nullptr;
    int clicked_column = 0;     // 1-based column number, 0 none
    unsigned char* template_row = nullptr;
    TableRow* first = nullptr;
    TableRow* last = nullptr;
    // Position of the walk by First_Table_Row and Next_Table_Row. There is one per table, so two
    // nested walks over the same table would disturb each other.
    TableRow* cursor = nullptr;
};

TableSlot slots[kMaxTableEditors];

constexpr char kDefaultFormat[] = "%14.6f";
constexpr int kTooltipFont = 266246;
constexpr int kRowNumberFont = 4096;
constexpr int kHandCursor = 18;
// The background of the first row starts this many pixels higher than the row itself.
constexpr int kFirstRowRaise = 6;
// Height of the strip above the first row that counts as part of the table when it has columns, so
// that clicks on the column icons are accepted.
constexpr int kColumnBand = 25;

// Gives null for a number out of range or a free slot; the public functions turn that into doing
// nothing or into their "none" result.
TableSlot* Slot(int table) {
    if (table < 0 || table >= kMaxTableEditors || !slots[table].in_use) return nullptr;
    return &slots[table];
}

// Makes an unlinked row with its own copy of the record. Without a record the bytes stay zero from
// calloc. When memory runs out, the half-made node is freed and null returned, so callers link a
// complete row or none.
TableRow* New_Row(const TableSlot* s, const void* record) {
    auto* row = static_cast<TableRow*>(std::calloc(1, sizeof(TableRow)));
    if (row == nullptr) return nullptr;
    row->data = static_cast<unsigned char*>(std::calloc(1, static_cast<size_t>(s->row_size)));
    if (row->data == nullptr) {
        std::free(row);
        return nullptr;
    }
    if (record) std::memcpy(row->data, record, static_cast<size_t>(s->row_size));
    return row;
}

// The row must be out of the list before this, or the whole list must be on its way out, as in
// Free_Rows.
void Free_Row(TableRow* row) {
    std::free(row->data);
    std::free(row);
}

// Puts the row behind `after`, or at the front when that is null. Appending passes s->last, which
// is null for an empty table, so the row then becomes both first and last.
void Link_After(TableSlot* s, TableRow* after, TableRow* row) {
    row->previous = after;
    // Read before after->next is overwritten below; otherwise the rest of the list would be lost.
    row->next = after ? after->next : s->first;
    if (row->next) row->next->previous = row;
    else s->last = row;
    if (after) after->next = row;
    else s->first = row;
    ++s->count;
}

// Takes the row out of the list without freeing it; the caller does that next.
void Unlink(TableSlot* s, TableRow* row) {
    if (row->previous) row->previous->next = row->next;
    else s->first = row->next;
    if (row->next) row->next->previous = row->previous;
    else s->last = row->previous;
    // A walk standing on this row ends here: Next_Table_Row then returns null instead of following
    // a freed node.
    if (s->cursor == row) s->cursor = nullptr;
    --s->count;
}

TableRow* Row_At(const TableSlot* s, int number) {
    TableRow* row = s->first;
    for (int n = 1; row && n < number; ++n) row = row->next;
    // The loop does not run for numbers below 1 and would leave the first row, so they are refused
    // here. A number past the end has already run into null.
    return number >= 1 ? row : nullptr;
}

TableColumn* Column_At(const TableSlot* s, int number) {
    TableColumn* column = s->first_column;
    for (int n = 1; column && n < number; ++n) column = column->next;
    return number >= 1 ? column : nullptr;
}

// Compares addresses along this table's own list, so a column of another table is turned away
// before its offset is applied to records of a different size.
bool Owns_Column(const TableSlot* s, const TableColumn* column) {
    for (const TableColumn* c = s->first_column; c; c = c->next)
        if (c == column) return true;
    return false;
}

void Free_Rows(TableSlot* s) {
    for (TableRow* row = s->first; row;) {
        // The link is read before the node that holds it is freed.
        TableRow* next = row->next;
        Free_Row(row);
        row = next;
    }
    s->first = s->last = s->cursor = nullptr;
    s->count = 0;
}

// A row count above the limit is cut: the rows behind the limit are freed.
void Cut_To_Limit(TableSlot* s) {
    if (s->limit <= 0) return;
    // Rows go from the end: with a limit of 5 and 8 rows, the rows 8, 7 and 6 are freed, and
    // record pointers to them become invalid.
    while (s->count > s->limit && s->last) {
        TableRow* row = s->last;
        Unlink(s, row);
        Free_Row(row);
    }
}

// Asks whether one more row fits: with a limit of 5 it holds for 4 rows and no longer for 5.
bool Below_Limit(const TableSlot* s) { return s->limit == 0 || s->limit > s->count; }

double Read_Value(const unsigned char* data, const TableColumn* column) {
    double v = 0;
    // Copied bytewise because the offset may be any byte position, not necessarily one aligned for
    // a double.
    std::memcpy(&v, data + column->offset, sizeof v);
    return v;
}

void Write_Value(unsigned char* data, const TableColumn* column, double v) {
    std::memcpy(data + column->offset, &v, sizeof v);
}

// --- icons -----------------------------------------------------------------
// Each icon is a pattern of rows; a digit picks an entry of its colour table,
// '.' leaves the screen.

struct Rgb {
    int r, g, b;
};

// `height` is the number of strings in `rows`, and `colour_count` limits which digits draw; both
// must agree with the tables they describe.
struct Icon {
    int width, height;
    const char* const* rows;
    const Rgb* colours;
    int colour_count;
};

const char* const kDeleteRows[16] = {
    "....00000....",
    "...0111110...",
    "0000000000000",
    "0222222222220",
    "0000000000000",
    ".03312121230.",
    ".03312121230.",
    ".03312121230.",
    ".03312121230.",
    ".03312121230.",
    ".03312121230.",
    ".03312121230.",
    ".03312121230.",
    ".03342424230.",
    "..044444440..",
    "...0000000...",
};
const Rgb kDeleteColours[] = {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0}, {224, 160, 64}};

const char* const kDuplicateRows[16] = {
    "0000000000.......",
    "0111111110.......",
    "0122222210.......",
    "0111111110.......",
    "0122220000000000.",
    "0111110111111110.",
    "0122220133333310.",
    "0111110111111110.",
    "0122220133334444.",
    "0111110111114554.",
    "0000000133344554.",
    "......0111444554.",
    "......0133455555.",
    "......0111444554.",
    "......0000004554.",
    "...........4444..",
};
const Rgb kDuplicateColours[] = {{0, 0, 0},       {255, 255, 255}, {0, 0, 255},
                                 {255, 138, 138}, {187, 187, 187}, {255, 0, 0}};

// The same sheets in the pale colours, without the plus.
const char* const kNoDuplicateRows[16] = {
    "0000000000.......",
    "0111111110.......",
    "0122222210.......",
    "0111111110.......",
    "0122220000000000.",
    "0111110111111110.",
    "0122220133333310.",
    "0111110111111110.",
    "0122220133333310.",
    "0111110111111110.",
    "0000000133333310.",
    "......0111111110.",
    "......0133333310.",
    "......0111111110.",
    "......0000000000.",
    "44444444444444444",
};
const Rgb kNoDuplicateColours[] = {
    {208, 208, 208}, {240, 240, 240}, {64, 160, 192}, {128, 192, 192}, {176, 176, 176}};

const char* const kAppendRows[16] = {
    "...................................",
    "...................................",
    "...................................",
    "0000000000000000000000000..........",
    "0111111111111111111111110.....22...",
    "0111111111111111111111110.....22...",
    "0111000000000000000001110.....22...",
    "0111111111111111111111110..22222222",
    "0111111111111111111111110..22222222",
    "0111000000000000000001110.....22...",
    "0111111111111111111111110.....22...",
    "0111111111111111111111110.....22...",
    "0000000000000000000000000..........",
    "...................................",
    "...................................",
    "...................................",
};
const Rgb kAppendColours[] = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}};

const char* const kColumnMenuRows[16] = {
    "000000000000000000000000000",
    "055555555555555555555555550",
    "051111111111111111111111150",
    "051222222222211444444444150",
    "051111111111111111111111150",
    "051333333333311444444444150",
    "051111111111111111111111150",
    "051333333333311444444444150",
    "051111111111111111111111150",
    "051333333333311444444444150",
    "051111111111111111111111150",
    "055555555555555555666666650",
    "055555555555555555566666550",
    "055555555555555555556665550",
    "055555555555555555555655550",
    "000000000000000000000000000",
};
const Rgb kColumnMenuColours[] = {{0, 0, 0},       {255, 255, 255}, {0, 0, 255},   {0, 128, 128},
                                  {128, 128, 128}, {200, 200, 170}, {0, 160, 192}};

const Icon kDeleteIcon{13, 16, kDeleteRows, kDeleteColours, 5};
const Icon kDuplicateIcon{17, 16, kDuplicateRows, kDuplicateColours, 6};
const Icon kNoDuplicateIcon{17, 16, kNoDuplicateRows, kNoDuplicateColours, 5};
const Icon kAppendIcon{35, 16, kAppendRows, kAppendColours, 3};
const Icon kColumnMenuIcon{27, 16, kColumnMenuRows, kColumnMenuColours, 7};

// Palette indices of an icon's colours, made once per run.
struct IconPalette {
    // `index` has room for 8 colours; the largest icon table here has 7.
    bool made = false;
    int index[8] = {};
};
IconPalette palettes[5];

// Finds the icon by its address and looks up its colours the first time it is asked for; later
// calls return the stored indices. The place in the list below is also the place in `palettes`.
const int* Palette_Of(const Icon* icon) {
    const Icon* icons[5] = {&kDeleteIcon, &kDuplicateIcon, &kNoDuplicateIcon, &kAppendIcon, &kColumnMenuIcon};
    for (int i = 0; i < 5; ++i) {
        if (icons[i] != icon) continue;
        if (!palettes[i].made) {
            for (int c = 0; c < icon->colour_count; ++c)
                palettes[i].index[c] = Nearest_RGB_Color(icon->colours[c].r, icon->colours[c].g, icon->colours[c].b);
            palettes[i].made = true;
        }
        return palettes[i].index;
    }
    return palettes[0].index;
}

// Run when a table is defined, so that drawing an icon later finds its indices ready.
void Make_Icon_Palettes() {
    for (const Icon* icon : {&kDeleteIcon, &kDuplicateIcon, &kNoDuplicateIcon, &kAppendIcon, &kColumnMenuIcon})
        Palette_Of(icon);
}

// Draws the icon with its top left corner at the box's, in runs of one
// colour per row.
void Draw_Icon(int x1, int y1, int /*x2*/, int /*y2*/, void* user_data) {
    const auto* icon = static_cast<const Icon*>(user_data);
    const int* palette = Palette_Of(icon);
    int kept = 0;
    pxQFgc(&kept);
    for (int r = 0; r < icon->height; ++r) {
        const char* row = icon->rows[r];
        const int n = static_cast<int>(std::strlen(row));
        // Equal neighbours are drawn as one line: the row "0222222222220" takes three lines, of 1,
        // 11 and 1 pixels.
        for (int c = 0; c < n && c < icon->width;) {
            const char ch = row[c];
            int end = c + 1;
            while (end < n && end < icon->width && row[end] == ch) ++end;
            // A digit without an entry in the colour table is skipped like a dot, so the palette
            // is not read past the icon's colours.
            if (ch >= '0' && ch < '0' + icon->colour_count) {
                pxFgc(palette[ch - '0']);
                pxLine(x1 + c, y1 + r, x1 + end - 1, y1 + r);
            }
            c = end;
        }
    }
    pxFgc(kept);
}

// The area takes its user data as a plain void pointer, hence the const_cast; Draw_Icon turns it
// back to const and only reads it.
void Add_Icon(int area, const Icon* icon, int x, int y) {
    Add_Drawn_Box_to_View_Area(area, x, y, x + icon->width - 1, y + icon->height - 1,
                               const_cast<Icon*>(icon), Draw_Icon);
}

// A click stores `value` in `*target`, so the target must live as long as the region; the callers
// pass fields of the static slots. The cursor and tooltip calls name the area but no region, so
// they have to follow the region they belong to directly.
void Add_Button_Region(int area, int x, int y, int width, int height, int value, int* target, const char* tooltip) {
    Add_Click_Region_to_View_Area(area, x, y, x + width - 1, y + height - 1, value, target);
    Set_Click_Region_Cursor(area, kHandCursor);
    if (tooltip) Set_Click_Region_Tooltip(area, tooltip, kTooltipFont, BLACK_CI, 0);
}

void Wait_Left_Release() {
    while (M_LEFT) {
        // Without this the loop would not end if the window went away while the button was held.
        if (Get_Mouse_Event() == 0 && !Screen_Has_Window()) break;
    }
}

// --- the column menu -------------------------------------------------------

TableSlot* current_table = nullptr;
TableColumn* current_column = nullptr;

// Shows the menu and carries out the choice at once: 1 sorts ascending, 2 descending, 3 asks for
// the fill values. The column's flags are tested again, so a choice that the column does not allow
// has no effect.
void Run_Column_Menu(TableSlot* s, int table, TableColumn* column) {
    current_table = s;
    current_column = column;
    const int choice = Show_Table_Column_Menu(column->sortable, column->fillable);
    if ((choice == 1 || choice == 2) && column->sortable) Sort_Table_Column(table, column, choice == 2);
    if (choice == 3 && column->fillable) {
        TableFillChoice fill;
        if (Run_Table_Fill_Dialog(column->format, &fill) == 1) {
            // For the whole column the row numbers from the dialog are ignored and 1 to the
            // present count is used.
            if (fill.whole_column) Fill_Table_Column(table, column, 1, s->count, fill.start, fill.increment);
            else Fill_Table_Column(table, column, fill.first_row, fill.last_row, fill.start, fill.increment);
        }
    }
    current_table = nullptr;
    current_column = nullptr;
}

}  // namespace

// --- slots ----------------------------------------------------------------

int Define_Table_Editor(int area, int first_row_y, int left_x, int right_x, int row_height, int row_size,
                        TableRowCallback callback) {
    // A record needs at least one byte. This case and a full set of slots both give -1.
    if (row_size < 1) return -1;
    int table = 0;
    while (table < kMaxTableEditors && slots[table].in_use) ++table;
    if (table == kMaxTableEditors) return -1;
    Make_Icon_Palettes();
    TableSlot& s = slots[table];
    // Clears everything to the defaults first; the table starts without rows, columns, limit or
    // buttons.
    s = TableSlot{};
    s.in_use = 1;
    s.area = area;
    s.first_y = first_row_y;
    s.left_x = left_x;
    s.right_x = right_x;
    s.row_height = row_height;
    s.row_size = row_size;
    s.callback = callback;
    return table;
}

// Giving an element its offset also switches it on; elements not set here are left out of the
// build. An unknown element code changes nothing.
void Set_Table_Button_Offset(int table, int element, int dx, int dy) {
    TableSlot* s = Slot(table);
    if (s == nullptr) return;
    Element* e = nullptr;
    switch (element) {
    case kTableDeleteButton: e = &s->delete_button; break;
    case kTableDuplicateButton: e = &s->duplicate_button; break;
    case kTableAppendButton: e = &s->append_button; break;
    case kTableRowNumber: e = &s->row_number; break;
    default: return;
    }
    e->on = 1;
    e->dx = dx;
    e->dy = dy;
}

void Set_Table_Default_Row(int table, const void* record) {
    TableSlot* s = Slot(table);
    if (s == nullptr || record == nullptr) return;
    // The block is allocated once and then reused, since the record size of a table stays fixed.
    // The caller's record is copied and need not be kept.
    if (s->template_row == nullptr) {
        s->template_row = static_cast<unsigned char*>(std::calloc(1, static_cast<size_t>(s->row_size)));
        if (s->template_row == nullptr) return;
    }
    std::memcpy(s->template_row, record, static_cast<size_t>(s->row_size));
}

void Set_Table_Max_Rows(int table, int limit) {
    // Rows already above a new limit stay until the next Build_Table_Items cuts them. Zero or a
    // negative number removes the limit.
    if (TableSlot* s = Slot(table)) s->limit = limit > 0 ? limit : 0;
}

int Table_Max_Rows(int table) {
    const TableSlot* s = Slot(table);
    return s ? s->limit : 0;
}

// Does not look at the limit, so a caller can load more rows than allowed; the next build frees
// the surplus from the end. A null record gives a row of zero bytes.
void Append_Table_Row(int table, const void* record) {
    TableSlot* s = Slot(table);
    if (s == nullptr) return;
    if (TableRow* row = New_Row(s, record)) Link_After(s, s->last, row);
}

TableColumn* Add_Table_Column(int table, int x, int y, int flags, const char* format, int value_offset) {
    TableSlot* s = Slot(table);
    if (s == nullptr) return nullptr;
    // The whole double must lie inside the record: with a row size of 24 the offsets 0 to 16 are
    // accepted. Read_Value and Write_Value rely on this and do not check again.
    if (value_offset < 0 || value_offset + static_cast<int>(sizeof(double)) > s->row_size) return nullptr;
    auto* column = static_cast<TableColumn*>(std::calloc(1, sizeof(TableColumn)));
    if (column == nullptr) return nullptr;
    // A format longer than 35 characters is cut to fit.
    std::snprintf(column->format, sizeof column->format, "%s", format ? format : kDefaultFormat);
    column->x = x;
    column->y = y;
    column->sortable = (flags & kColumnSortable) ? 1 : 0;
    column->fillable = (flags & kColumnFillable) ? 1 : 0;
    column->offset = value_offset;
    // Added at the end, so column numbers follow the order of the calls.
    if (s->last_column) s->last_column->next = column;
    else s->first_column = column;
    s->last_column = column;
    return column;
}

// Answers for the first column at this offset: 1 or 0 for its flag, -1 when there is no such
// column or table.
int Table_Column_Fillable(int table, int value_offset) {
    const TableSlot* s = Slot(table);
    if (s == nullptr) return -1;
    for (const TableColumn* c = s->first_column; c; c = c->next)
        if (c->offset == value_offset) return c->fillable ? 1 : 0;
    return -1;
}

void Move_Table_Editor(int table, int first_row_y, int left_x) {
    TableSlot* s = Slot(table);
    if (s == nullptr) return;
    // The right edge and the columns move by the same distance as the corner, so the table keeps
    // its width and layout. Items already in the area are not touched; the new position counts
    // from the next build.
    const int dx = left_x - s->left_x, dy = first_row_y - s->first_y;
    s->left_x = left_x;
    s->right_x += dx;
    s->first_y = first_row_y;
    for (TableColumn* c = s->first_column; c; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
}

// Adds the table's items to its area row by row, then the append row and the column icons. It
// removes nothing added by an earlier build. Row numbers are fixed in the click regions here, so
// after a row is added or deleted the items have to be built anew.
void Build_Table_Items(int table) {
    TableSlot* s = Slot(table);
    if (s == nullptr) return;
    // Cut before anything is added, so that the numbers and the limit tests below match the rows
    // that remain.
    Cut_To_Limit(s);
    const int area = s->area;
    const int background = Nearest_RGB_Color(232, 232, 232);
    const int grey = Nearest_RGB_Color(130, 130, 130);
    int y = s->first_y;
    int n = 1;
    for (TableRow* row = s->first; row; row = row->next, ++n) {
        // The background is added before the row's other items. With first_y 100 and a height of
        // 20, row 1 gets one from 94 to 120 and row 3 one from 140 to 160.
        Add_Rect_to_View_Area(area, s->left_x, n == 1 ? y - kFirstRowRaise : y, s->right_x, y + s->row_height,
                              background);
        // The callback adds the caller's own fields for this row and gets the record itself, not a
        // copy. Fields tied to its address stay good until the row is freed.
        if (s->callback) s->callback(1, area, s->left_x, y, row->data);
        if (s->delete_button.on) {
            const int x = s->left_x + s->delete_button.dx, top = y + s->delete_button.dy;
            Add_Icon(area, &kDeleteIcon, x, top);
            Add_Button_Region(area, x, top, 14, 16, n, &s->clicked_delete, cp850("Zeile löschen"));
        }
        if (s->duplicate_button.on) {
            const int x = s->left_x + s->duplicate_button.dx, top = y + s->duplicate_button.dy;
            // At the limit the pale icon stands there without a click region, so it cannot be
            // pressed.
            if (Below_Limit(s)) {
                Add_Icon(area, &kDuplicateIcon, x, top);
                Add_Button_Region(area, x, top, 18, 16, n, &s->clicked_duplicate, "Zeile duplizieren");
            } else {
                Add_Icon(area, &kNoDuplicateIcon, x, top);
            }
        }
        if (s->row_number.on) {
            char number[16];
            std::snprintf(number, sizeof number, "%d:", n);
            Add_Text_to_View_Area(area, s->left_x + s->row_number.dx, y + s->row_number.dy, number, kRowNumberFont,
                                  grey, 1);
        }
        y += s->row_height;
    }
    // y now lies just below the last row, or at the first row's place in an empty table. At the
    // limit the append row is left out altogether.
    if (s->append_button.on && Below_Limit(s)) {
        Add_Rect_to_View_Area(area, s->left_x, y, s->right_x, y + s->row_height - 5, background);
        const int x = s->left_x + s->append_button.dx, top = y + s->append_button.dy;
        Add_Icon(area, &kAppendIcon, x, top);
        Add_Button_Region(area, x, top, 35, 16, 1, &s->append_clicked, cp850("neue Zeile anfügen"));
    }
    int c = 1;
    for (TableColumn* column = s->first_column; column; column = column->next, ++c) {
        // The icon covers x - 14 to x + 12 and y - 8 to y + 7 around the column's point; the click
        // region reaches to x + 14 and y + 8.
        Add_Icon(area, &kColumnMenuIcon, column->x - 14, column->y - 8);
        Add_Click_Region_to_View_Area(area, column->x - 14, column->y - 8, column->x + 14, column->y + 8, c,
                                      &s->clicked_column);
        Set_Click_Region_Cursor(area, kHandCursor);
    }
}

namespace {

// The mouse lies inside the table's region: from left x to right x, from the
// first-row y (the column band above it included) to the bottom of the last
// row, or of the append button's row when it is on; edges included.
bool Inside_Table_Region(const TableSlot* s) {
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Get_View_Area_Screen_Origin(s->area, &ox, &oy);
    Get_View_Area_Scroll(s->area, &sx, &sy);
    const int top = s->first_y - (s->first_column ? kColumnBand : 0);
    // With first_y 100, 5 rows of 20 and the append button on, the region ends at 100 + 6 * 20 =
    // 220.
    const int bottom = s->first_y + (s->count + (s->append_button.on ? 1 : 0)) * s->row_height;
    // Screen position to area position: a mouse at 300 with the origin at 50 and a scroll of 40
    // stands at 290.
    const int mx = M_XPOS - ox + sx, my = M_YPOS - oy + sy;
    return mx >= s->left_x && mx <= s->right_x && my >= top && my <= bottom;
}

// After an edit that cursor up or down ended, the mouse stands on the edited
// field. Moves it one row up (step -1) or down (+1) and marks the left button
// as pressed there, so that the next input step edits the same field of that
// row; the area scrolls by one row when the new position comes within 9
// pixels of its top, or below its bottom less one row plus 10. A position
// that would leave the rows (above the first, below the last) is not taken:
// a key never presses a column icon or the append button. Returns whether
// the focus moved.
bool Move_Focus_By_Row(TableSlot* s, int step) {
    int ox = 0, oy = 0, sx = 0, sy = 0, view_w = 0, view_h = 0;
    Get_View_Area_Screen_Origin(s->area, &ox, &oy);
    Get_View_Area_Scroll(s->area, &sx, &sy);
    Get_View_Area_View_Size(s->area, &view_w, &view_h);
    int y = M_YPOS + step * s->row_height;
    const int my = y - oy + sy;
    // Tested before anything is changed, so a refusal leaves mouse, button and scroll alone. With
    // first_y 100 and 3 rows of 20, positions 100 to 159 are accepted.
    if (my < s->first_y || my >= s->first_y + s->count * s->row_height) return false;
    // Scrolling up makes sense only while something is hidden above, hence the test of sy.
    const bool near_top = step < 0 && y < oy + 9 && sy > 0;
    const bool near_bottom = step > 0 && y > oy + view_h - s->row_height + 10;
    if (near_top || near_bottom) {
        // dy goes in by pointer, and the value it holds after the call is taken off y. A full
        // scroll of one row thus leaves y where the mouse stood, with the next row now beneath it.
        int dx = 0, dy = step * s->row_height;
        Scroll_View_Area_By(s->area, &dx, &dy);
        y -= dy;
        Update_View_Area(s->area);
    }
    // M_XPOS stays as it is, which keeps the focus in the same field of the new row.
    M_YPOS = y;
    M_LEFT = 1;
    // The press is a made one: its release is queued behind it, so that the
    // field's wait for the release ends at once on a real screen as well.
    ScreenEvent release;
    release.kind = ScreenEvent::ButtonRelease;
    release.button = 1;
    release.x = M_XPOS;
    release.y = M_YPOS;
    Post_Screen_Event(release);
    return true;
}

}  // namespace

// One input step. Returns 0 when the press is not for this table, 1 when it was dealt with and the
// rows are still the same set, and 2 after a click on delete, duplicate or append, when the caller
// has to build the items again. 2 also comes when the click could change nothing, for instance at
// the limit.
int Handle_Table_Event(int table) {
    TableSlot* s = Slot(table);
    if (s == nullptr) return 0;
    const int area = s->area;
    if (View_Area(area) == nullptr) return 0;
    // Without a press the hover wait runs first, and a press that comes during it is handled in
    // the same call.
    if (!M_LEFT) Wait_View_Area_Hover(area);
    if (!M_LEFT) return 0;

    for (;;) {
        // Tested in every round, because moving the focus changes the mouse position and may
        // scroll the area.
        if (!Inside_Table_Region(s)) return 0;
        // Cleared before the area handles the press, so that whatever is set afterwards comes from
        // this press.
        s->clicked_delete = s->clicked_duplicate = s->append_clicked = s->clicked_column = 0;
        LAST_SHEET_EDIT_KEY = 0;
        // No item took the press. It still belongs to the table, so its release is waited for;
        // otherwise the next step would see the same press again.
        if (Handle_View_Area_Event(area) == 0) {
            Wait_Left_Release();
            return 1;
        }
        if (s->clicked_delete || s->clicked_duplicate || s->append_clicked || s->clicked_column) break;
        const int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        // Any ending other than cursor up or down finishes the step. These two keys go round again
        // with the made press, so a user can run through a whole column within one call.
        if (key != KEY_UP && key != KEY_DOWN) return 1;
        if (!Move_Focus_By_Row(s, key == KEY_UP ? -1 : 1)) return 1;
    }
    if (s->clicked_delete) {
        // The number is turned into a row now, against the present list; a number that no longer
        // fits gives null and deletes nothing.
        TableRow* row = Row_At(s, s->clicked_delete);
        s->clicked_delete = 0;
        if (row) {
            Unlink(s, row);
            Free_Row(row);
        }
        return 2;
    }
    if (s->clicked_duplicate) {
        TableRow* row = Row_At(s, s->clicked_duplicate);
        s->clicked_duplicate = 0;
        if (row && Below_Limit(s)) {
            // The copy goes directly behind its original: duplicating row 2 makes it row 3, and
            // the old row 3 becomes row 4.
            if (TableRow* copy = New_Row(s, row->data)) Link_After(s, row, copy);
        }
        return 2;
    }
    if (s->append_clicked) {
        s->append_clicked = 0;
        // Without a template the new row is cleared to zero bytes.
        if (Below_Limit(s)) {
            if (TableRow* row = New_Row(s, s->template_row)) Link_After(s, s->last, row);
        }
        return 2;
    }
    if (s->clicked_column) {
        TableColumn* column = Column_At(s, s->clicked_column);
        s->clicked_column = 0;
        if (column) Run_Column_Menu(s, table, column);
        // The click that chose an entry ends here, not on the table.
        Wait_Left_Release();
        // Sorting and filling change values inside the records while the rows and their items
        // remain, so a redraw is enough and the result is 1, not 2.
        Update_View_Area(area);
        return 1;
    }
    return 1;
}

// Starts a walk and returns the first record, null for an empty table. The pointer leads to the
// table's own memory, so writing through it changes the row directly.
void* First_Table_Row(int table) {
    TableSlot* s = Slot(table);
    if (s == nullptr) return nullptr;
    s->cursor = s->first;
    return s->cursor ? s->cursor->data : nullptr;
}

// Returns null at the end, without a started walk, or when the row the walk stood on has been
// removed. After null it stays null until First_Table_Row starts again.
void* Next_Table_Row(int table) {
    TableSlot* s = Slot(table);
    if (s == nullptr || s->cursor == nullptr) return nullptr;
    s->cursor = s->cursor->next;
    return s->cursor ? s->cursor->data : nullptr;
}

// Looks for the record by its address, not its contents, so it needs a pointer obtained from this
// table; a copy gives 0. Rows count from 1.
int Table_Row_Number(int table, const void* record) {
    const TableSlot* s = Slot(table);
    if (s == nullptr || record == nullptr) return 0;
    int n = 1;
    for (const TableRow* row = s->first; row; row = row->next, ++n)
        if (row->data == record) return n;
    return 0;
}

int Table_Row_Count(int table) {
    const TableSlot* s = Slot(table);
    return s ? s->count : 0;
}

void Clear_Table_Rows(int table) {
    // Columns, template, limit and button settings stay, so new rows can be appended right away.
    if (TableSlot* s = Slot(table)) Free_Rows(s);
}

// Frees rows, template and columns, then resets the slot so that it can be defined again. Record
// and column pointers the caller still holds become invalid.
void Free_Table_Editor(int table) {
    TableSlot* s = Slot(table);
    if (s == nullptr) return;
    Free_Rows(s);
    std::free(s->template_row);
    for (TableColumn* c = s->first_column; c;) {
        TableColumn* next = c->next;
        std::free(c);
        c = next;
    }
    *s = TableSlot{};
}

void Free_Area_Table_Editors(int area) {
    for (int t = 0; t < kMaxTableEditors; ++t)
        if (slots[t].in_use && slots[t].area == area) Free_Table_Editor(t);
}

// Ascending, the values 3, 1, 2 become 1, 3, 2 in the first round and 1, 2, 3 in the second. The
// time grows with the square of the row count, and rows of equal value may change their order
// among themselves.
void Sort_Table_Column(int table, const TableColumn* column, int descending) {
    TableSlot* s = Slot(table);
    if (s == nullptr || column == nullptr || !Owns_Column(s, column)) return;
    // Exchange sort over the rows: every later row whose value comes first is
    // swapped with the row at hand, whole records moving.
    for (TableRow* a = s->first; a; a = a->next) {
        for (TableRow* b = a->next; b; b = b->next) {
            const double va = Read_Value(a->data, column), vb = Read_Value(b->data, column);
            // The strict comparison leaves equal values where they are, and a value that is not a
            // number causes no swap.
            if (descending ? vb > va : vb < va) {
                // Only the record pointers change places, so links, count and cursor need no
                // repair.
                unsigned char* t = a->data;
                a->data = b->data;
                b->data = t;
            }
        }
    }
}

// Writes start, start + increment and so on into the rows first_row to last_row: rows 2 to 4 with
// 10 and 5 get 10, 15 and 20. A last_row beyond the table ends at its last row, and one below
// first_row writes nothing.
void Fill_Table_Column(int table, const TableColumn* column, int first_row, int last_row, double start,
                       double increment) {
    TableSlot* s = Slot(table);
    if (s == nullptr || column == nullptr || !Owns_Column(s, column)) return;
    // Raised to 1, so the start value goes into row 1 rather than being used up on rows that do
    // not exist.
    if (first_row < 1) first_row = 1;
    int n = 1, i = 0;
    for (TableRow* row = s->first; row && n <= last_row; row = row->next, ++n) {
        if (n < first_row) continue;
        // Computed from the start each time instead of adding up, so rounding errors do not pile
        // up over many rows.
        Write_Value(row->data, column, start + i * increment);
        ++i;
    }
}

void Reset_Table_Editors() {
    for (int t = 0; t < kMaxTableEditors; ++t)
        if (slots[t].in_use) Free_Table_Editor(t);
    // Forgets the colour indices as well, so the next table definition looks them up again.
    for (IconPalette& p : palettes) p = IconPalette{};
    current_table = nullptr;
    current_column = nullptr;
}
