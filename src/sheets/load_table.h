// The loads page's table: one row per load case at the hinge with its name
// and the forces of the cuts shown, in the dialog kit's table editor, and
// the page's import halves that need no screen (text records and the
// member forces of the selection tool into rows).
//
// Rows hold kN, the JointLoadCase records N (× 1000 one way, × 0.001 the
// other). Cut 1 is the right side (side 0), cut 2 the left side (side 1).
// The table lives from Build_Loads_Page to the next Switch_Load_Table, which
// takes it back into the record's JointLoadSet and releases it, so every
// pass of the edit loop starts from the record while the page is not shown.
// The table edits the array in force, so that the page shows what the
// design reads and a take-back never leaves the design another array.
//
// Columns by side mode, left to right: 0 none (names only), 1 N2 V2z V2y N1
// V1z V1y, 2 N1 V1z V1y, 3 N2 V2z V2y; N is left out under the normal-force
// switch, V_z and V_y under the shear switch, V_y also under the lateral
// shear column switch (no_lateral: the record's loads.lateral_shear_off of
// joint_loads.h, which the page passes in when it builds the table; the
// table and its imports keep the setting they were built with).

#ifndef GK_SHEETS_LOAD_TABLE_H
#define GK_SHEETS_LOAD_TABLE_H

struct JointLoadCase;
struct JointLoadSet;

inline constexpr int kLoadNameChars = 40;
inline constexpr int kLoadTableMaxRows = 10000;
// The import buffers' room for load cases.
inline constexpr int kLoadImportMaxCases = 10000;
// The most characters of the list of load cases whose moments are too large.
inline constexpr int kMomentListMax = 240;

// Side modes.
inline constexpr int kSidesNone = 0;
inline constexpr int kSidesBoth = 1;
inline constexpr int kSidesRight = 2;
inline constexpr int kSidesLeft = 3;

struct LoadTableRow {
    char name[kLoadNameChars + 1];  // blank-padded to 40 characters
    double N1, N2;                  // kN
    double V1z, V2z;
    double V1y, V2y;
    int side_mode;
    int no_normal;  // the N columns are left out
    int no_shear;   // the V_z and V_y columns are left out
    int no_lateral; // the V_y columns are left out
};

// The page's button flags, set by its buttons and reset when handled.
struct LoadPageFlags {
    int import_component = 0;
    int import_info = 0;
    int import_text = 0;
    int clear = 0;
};
LoadPageFlags& Load_Page_Flags();

// The number of value columns, the table's width (382 + 82 per column) and
// the columns themselves (offsets of their doubles in LoadTableRow, at most
// 6) for a mode and its switches.
int Load_Table_Columns(int side_mode, int no_normal, int no_shear, int no_lateral, int* offsets);
int Load_Table_Width(int side_mode, int no_normal, int no_shear, int no_lateral);

// The columns the chosen road does not design, one bit each: their cells
// are read-only. Set by the page before it builds the table; a change of
// them builds the table anew from its rows.
inline constexpr unsigned kLoadColumnN1 = 0x01;
inline constexpr unsigned kLoadColumnV1z = 0x02;
inline constexpr unsigned kLoadColumnV1y = 0x04;
inline constexpr unsigned kLoadColumnN2 = 0x08;
inline constexpr unsigned kLoadColumnV2z = 0x10;
inline constexpr unsigned kLoadColumnV2y = 0x20;
// lateral_with_shear: the road takes a V_y only beside the V_z of its cut,
// so a V_y cell of a row whose V_z is below 0.01 kN is read-only too.
void Set_Load_Table_Not_Designed(unsigned columns, int lateral_with_shear);
unsigned Load_Table_Not_Designed();

// How the cell of a row's column (an offset as Load_Table_Columns gives) is
// shown: designed and editable; read-only and grey (a column the road does
// not design, a V_y without its V_z) while it holds no force; or, while such
// a cell holds a force (a file or an import put it there, or a switch of the
// code or the connection left it), red and editable, so that the value the
// data check refuses can be cleared.
enum LoadCellState { kLoadCellEditable = 0, kLoadCellReadOnly = 1, kLoadCellRefused = 2 };
LoadCellState Load_Table_Cell_State(const LoadTableRow* row, int offset);

// The header and the sign-convention picture of the mode and switches (null
// for mode 0). The sign picture draws and names the record's connecting
// element (connection_type 0..4 as the record holds it): fin plate "f",
// end plate "s", either kind of cleats "w", none "o"; the pictures of a
// single switch (1a, 1b) draw no element and fit every type.
const char* Load_Header_Picture(int side_mode, int no_normal, int no_shear, int no_lateral);
const char* Load_Sign_Picture(int side_mode, int no_normal, int no_shear, int no_lateral, int connection_type);
// The sign picture of a side mode (1..3; null otherwise) with or without
// the lateral shear, for a connection type.
const char* Sign_Picture_Of(int side_mode, bool lateral, int connection_type);

// Adds the header picture at (x, *y) and builds (or keeps, or rebuilds from
// its rows for other settings) the main table below it: top *y + 70, left
// x + 5. connection_type is the record's type (see Load_Sign_Picture). The
// sign-convention picture (340 × 230) stands at (590, 400) while the table ends left of it; a wider
// table has it on its right when the page (x + width) holds it there, else
// below its last row, so that no row runs under it.
void Build_Loads_Page(int count, const JointLoadCase* cases, int side_mode, int connection_type, int no_normal,
                      int no_shear, int no_lateral, int area, int x, int* y, int width);
// Adds the main table's items to its area and makes it the shown table.
void Show_Load_Table();

// A table with one row per case (forces × 0.001), the row template, the
// button offsets and Load_Table_Cell as its row callback; -1 when no table
// slot is free. The empty form has no rows.
int Create_Load_Table(int area, int top, int left, int right, int count, const JointLoadCase* cases, int side_mode,
                      int no_normal, int no_shear, int no_lateral);
int Create_Empty_Load_Table(int area, int top, int left, int right, int side_mode, int no_normal, int no_shear,
                            int no_lateral);

// Frees *cases, allocates max(n, 1) blank cases (n the wanted count, or the
// table's rows when wanted is negative), copies the first rows (× 1000) and
// stores count and array. Running out of memory ends the program.
void Load_Table_To_Cases(int table, int* count, JointLoadCase** cases, int wanted);

// The row callback: the row's value fields from x + 47, 82 apart, at y + 10,
// then its name field.
int Load_Table_Cell(int mode, int area, int x, int y, void* record);

// Takes the shown table back into the set and releases both tables. The
// main table (or a builder's table shown on the page) goes into the array in
// force, the first when the set's active table is the first and the second
// otherwise, and sets the count; the other array is rebuilt with that count
// from the second table, or is a copy of the array taken back when there is
// no second table. A shown second table goes the other way round. -1 when no
// table was shown, else 0.
int Switch_Load_Table(JointLoadSet* set);

// The handles (-1 when not built) and the settings of the main table.
int Main_Load_Table();
int Shown_Load_Table();
int Load_Table_Side_Mode();
int Load_Table_No_Lateral();
// Where the main table stands in its area: its left edge and first row's top.
void Load_Table_Origin(int* left, int* top);

// The page's table context set by a builder with a table of its own: where
// the table stands and its settings, then that table as the shown one (its
// rows laid out as items of the area). The builder keeps and frees its
// table.
void Set_Load_Table_Context(int area, int x, int top, int side_mode, int no_normal, int no_shear, int no_lateral);
void Show_Table_On_Loads_Page(int table);

// Releases the shown table and builds it anew, empty, in the same place.
void Clear_Load_Table();

// --- imports into the shown table ------------------------------------------

// Values per record of a text import for the table's mode and switches.
int Text_Import_Values_Per_Case();

// Appends one row per record (values at record r × stride, names of 41
// bytes or none) in the order of the table's mode: 2: N1 V1z V1y, 3: N2 V2z
// V2y, 1: N1 V1z V1y then N2 V2z V2y, each group without its left-out
// columns. A negative N becomes 0. 1 when an N was below -1 kN (the caller
// says so), else 0. Records that would take the table past its row limit
// are refused whole with a message: nothing is appended, the result is 0.
int Append_Text_Import(const double* values, int stride, const char* names, int count);

// Forces above 1 kN of columns the table leaves out, which an import does
// not take: the largest magnitude (kN) and the cases (" %d," each, every
// append bounded).
struct LoadImportDropped {
    int due = 0;
    double largest = 0.0;
    char cases[kMomentListMax + 1] = {};
    int last_case = 0;  // the case named last
};

// What the member-force import found worth telling.
struct LoadImportNotes {
    int moment = 0;            // a moment above 1 kNm
    int normal_ignored = 0;    // N left out under the normal-force switch
    int negative_normal = 0;   // an N below -1 kN
    char moment_cases[kMomentListMax + 1] = {};  // " %d," per case, every append bounded
    LoadImportDropped lateral_not_taken;  // V_y while the V_y columns are hidden
    LoadImportDropped shear_not_taken;    // V_z or V_y under the shear switch
};

// Takes count results of the selection tool (12 values each: per cut N,
// V_y, V_z and three moments in kN, kNm) into the shown table as "Import Lk
// i": with two cuts the first is the right cut; one cut goes to the left cut
// in mode 3, else to the right one. Leading rows without forces are
// overwritten, further cases appended. The notes are filled. A force above
// 1 kN of a column the table leaves out (V_y while the V_y columns are
// hidden, V_z and V_y under the shear switch) is not taken: the notes name
// its cases and the largest one; smaller ones stay in their rows. Cases that
// would take the table past its row limit are refused whole with a message:
// the table stays as it was and no note is due.
void Take_Imported_Results(const float* values, int count, int cuts, LoadImportNotes* notes);

// Shows the notes in one message window when any is due.
void Show_Load_Import_Notes(const LoadImportNotes& notes);

// The module state as at start, every table released (tests).
void Reset_Load_Table();

#endif
