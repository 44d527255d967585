// The loads page's table and its import halves (see load_table.h).
//
// One set of module state for the program: the main table (the only one the
// page builds), a second table that the take-back and the clear action
// treat alike when it is there, the handle of the table shown, the settings
// the main table was built with and where it stands.

#include "sheets/load_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "base/cp850.h"
#include "base/memory.h"
#include "base/messages.h"
#include "drawing/screen_colours.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "joint/connection_record.h"
#include "joint/joint_loads.h"
#include "joint/load_case_bounds.h"
#include "platform/window/colours.h"
#include "platform/window/messages.h"

namespace {

constexpr int kRowHeight = 22;
constexpr int kFirstField = 47;
constexpr int kFieldStep = 82;
constexpr int kBaseWidth = 382;
constexpr double kNoForce = 0.01;    // kN: a row value below it in magnitude holds no force
constexpr double kImportLimit = 1.0;  // kN, kNm: the import's bound of ignored values
constexpr const char* kCaseTag = "JointLoadCase";
// The sign-convention picture: its place beside a narrow table, its size
// and the room it keeps from the table.
constexpr int kSignX = 590, kSignY = 400;
constexpr int kSignWidth = 340, kSignHeight = 230;
constexpr int kSignGap = 10;
constexpr int kSignMargin = 20;
// The marker in front of the shown table's items: a table released while
// the page is up takes its items with it, so no field is left pointing into
// a freed row.
constexpr int kTableMarker = 0x4C54;

struct TableState {
    int main = -1;
    int second = -1;
    int shown = -1;
    int side_mode = 0;
    int no_normal = 0;
    int no_shear = 0;
    int no_lateral = 0;
    int area = -1;
    int x = 0;
    int top = 0;
    unsigned not_designed = 0;  // the bits the main table was built with
    LoadPageFlags flags;
};
TableState state;

// The columns the road does not design, as the page set them last.
unsigned not_designed_columns = 0;
int lateral_with_shear = 0;

struct CutFields {
    std::size_t N, Vz, Vy;
};
constexpr CutFields kCut1{offsetof(LoadTableRow, N1), offsetof(LoadTableRow, V1z), offsetof(LoadTableRow, V1y)};
constexpr CutFields kCut2{offsetof(LoadTableRow, N2), offsetof(LoadTableRow, V2z), offsetof(LoadTableRow, V2y)};

double& Field(LoadTableRow* row, std::size_t offset) {
    return *reinterpret_cast<double*>(reinterpret_cast<unsigned char*>(row) + offset);
}

unsigned Column_Bit(std::size_t offset) {
    if (offset == kCut1.N) return kLoadColumnN1;
    if (offset == kCut1.Vz) return kLoadColumnV1z;
    if (offset == kCut1.Vy) return kLoadColumnV1y;
    if (offset == kCut2.N) return kLoadColumnN2;
    if (offset == kCut2.Vz) return kLoadColumnV2z;
    if (offset == kCut2.Vy) return kLoadColumnV2y;
    return 0;
}

// The columns of one cut: N, V_z, V_y without the ones left out.
int Cut_Columns(const CutFields& cut, int no_normal, int no_shear, int no_lateral, int* offsets) {
    int n = 0;
    if (!no_normal) offsets[n++] = static_cast<int>(cut.N);
    if (!no_shear) {
        offsets[n++] = static_cast<int>(cut.Vz);
        if (!no_lateral) offsets[n++] = static_cast<int>(cut.Vy);
    }
    return n;
}

// The cuts of a mode in column order.
int Mode_Cuts(int side_mode, const CutFields** cuts) {
    switch (side_mode) {
    case kSidesBoth: cuts[0] = &kCut2; cuts[1] = &kCut1; return 2;
    case kSidesRight: cuts[0] = &kCut1; return 1;
    case kSidesLeft: cuts[0] = &kCut2; return 1;
    default: return 0;
    }
}

void Blank_Name(char* name) {
    std::memset(name, ' ', kLoadNameChars);
    name[kLoadNameChars] = '\0';
}

// The name cut to 40 characters and padded with blanks: the text field
// edits as many characters as its buffer holds when it is added.
void Set_Name(char* name, const char* text) {
    Blank_Name(name);
    const std::size_t n = text ? strnlen(text, kLoadNameChars) : 0;
    std::memcpy(name, text, n);
}

LoadTableRow Default_Row(int side_mode, int no_normal, int no_shear, int no_lateral) {
    LoadTableRow row{};
    Blank_Name(row.name);
    row.side_mode = side_mode;
    row.no_normal = no_normal;
    row.no_shear = no_shear;
    row.no_lateral = no_lateral;
    return row;
}

LoadTableRow Row_Of_Case(const JointLoadCase& c, int side_mode, int no_normal, int no_shear, int no_lateral) {
    LoadTableRow row = Default_Row(side_mode, no_normal, no_shear, no_lateral);
    Set_Name(row.name, c.name);
    row.N1 = c.N1 * 0.001;
    row.N2 = c.N2 * 0.001;
    row.V1z = c.V1z * 0.001;
    row.V2z = c.V2z * 0.001;
    row.V1y = c.V1y * 0.001;
    row.V2y = c.V2y * 0.001;
    return row;
}

JointLoadCase* New_Cases(int count) {
    auto* cases = static_cast<JointLoadCase*>(
        Track_Calloc(__FILE__, __LINE__, kCaseTag, static_cast<std::size_t>(count), sizeof(JointLoadCase)));
    if (cases == nullptr) Fatal_Out_Of_Memory();
    for (int i = 0; i < count; ++i) cases[i].name[0] = ' ';
    return cases;
}

// Replaces *to with a copy of the first count cases of from.
void Copy_Cases(const JointLoadCase* from, JointLoadCase** to, int count) {
    if (*to != nullptr) Track_Free(__FILE__, __LINE__, kCaseTag, *to);
    *to = New_Cases(count);
    std::memcpy(*to, from, sizeof(JointLoadCase) * static_cast<std::size_t>(count));
}

void Release_Table(int* table) {
    if (*table >= 0 && *table == state.shown) Delete_View_Area_Items_From_Marker(state.area, kTableMarker);
    if (*table >= 0) Free_Table_Editor(*table);
    if (state.shown == *table) state.shown = -1;
    *table = -1;
}

bool Row_Holds_Force(const LoadTableRow* row) {
    const double v[] = {row->N1, row->N2, row->V1z, row->V2z, row->V1y, row->V2y};
    for (double x : v)
        if (std::fabs(x) >= kNoForce) return true;
    return false;
}

// Where the sign-convention picture stands: at its place (590, 400) when the
// table ends left of it; else right of the table when the page holds it
// there (with the margin of kSignMargin the view area keeps after its
// items, so that no slider is needed for it); else below the table's last
// row (bottom, the append button's row included), so that it never covers
// a row.
void Sign_Picture_Place(int table_right, int page_right, int table_bottom, int* sx, int* sy) {
    *sx = kSignX;
    *sy = kSignY;
    if (table_right + kSignGap <= kSignX) return;
    if (table_right + kSignGap + kSignWidth + kSignMargin <= page_right) {
        *sx = table_right + kSignGap;
        return;
    }
    if (table_bottom + kSignGap > kSignY) *sy = table_bottom + kSignGap;
}

// Appends " %d," when the whole piece still fits the list.
void Append_Case_Number(char* list, int number) {
    char piece[16];
    const int n = std::snprintf(piece, sizeof piece, " %d,", number);
    const std::size_t used = std::strlen(list);
    if (n > 0 && used + static_cast<std::size_t>(n) <= kMomentListMax) std::memcpy(list + used, piece, n + 1u);
}

// A force of a left-out column that an import does not take.
void Note_Not_Taken(LoadImportDropped* dropped, double magnitude, int case_number) {
    if (!dropped->due || magnitude > dropped->largest) dropped->largest = magnitude;
    // Both cuts of one case name it once.
    if (dropped->last_case != case_number) Append_Case_Number(dropped->cases, case_number);
    dropped->last_case = case_number;
    dropped->due = 1;
}

// Whether `added` more rows fit the shown table's row limit. When they do
// not, one message says so and that nothing is imported: the table editor
// would drop the rows past its limit at its next build without a word.
bool Import_Fits(int added) {
    const int rows = Table_Row_Count(state.shown);
    if (added <= kLoadTableMaxRows - rows) return true;
    Init_Message();
    Set_Message_Title(cp850("Schnittgrößenimport"));
    Fill_Message(cp850("Nach dem Import hätte die Tabelle %d Lastkombinationen."), rows + added);
    Fill_Message(cp850("Die Tabelle fasst höchstens %d Lastkombinationen."), kLoadTableMaxRows);
    Fill_Message("%s", "Es wird nichts importiert.");
    Draw_Message();
    return false;
}

// The rows at the top of the shown table that hold no force (the ones an
// import of the member forces overwrites), at most `most`.
int Leading_Empty_Rows(int most) {
    int n = 0;
    for (auto* row = static_cast<const LoadTableRow*>(First_Table_Row(state.shown));
         row != nullptr && n < most && !Row_Holds_Force(row);
         row = static_cast<const LoadTableRow*>(Next_Table_Row(state.shown)))
        ++n;
    return n;
}

int New_Table(int area, int top, int left, int right, int side_mode, int no_normal, int no_shear, int no_lateral) {
    const int table = Define_Table_Editor(area, top, left, right, kRowHeight, sizeof(LoadTableRow), Load_Table_Cell);
    if (table < 0) return -1;
    const LoadTableRow row = Default_Row(side_mode, no_normal, no_shear, no_lateral);
    Set_Table_Default_Row(table, &row);
    Set_Table_Button_Offset(table, kTableRowNumber, -3, 10);
    Set_Table_Button_Offset(table, kTableDeleteButton, 0, -2);
    Set_Table_Button_Offset(table, kTableDuplicateButton, 19, -2);
    Set_Table_Button_Offset(table, kTableAppendButton, 3, -2);
    int offsets[6];
    const int n = Load_Table_Columns(side_mode, no_normal, no_shear, no_lateral, offsets);
    for (int k = 0; k < n; ++k) {
        // A column the road does not design is never filled.
        const bool designed = (Column_Bit(static_cast<std::size_t>(offsets[k])) & not_designed_columns) == 0;
        Add_Table_Column(table, left + kFirstField + kFieldStep * k + 30, top - 15,
                         kColumnSortable | (designed ? kColumnFillable : 0), "%8.2f", offsets[k]);
    }
    return table;
}

}  // namespace

LoadPageFlags& Load_Page_Flags() { return state.flags; }

void Set_Load_Table_Not_Designed(unsigned columns, int with_shear) {
    not_designed_columns = columns;
    lateral_with_shear = with_shear != 0 ? 1 : 0;
}

unsigned Load_Table_Not_Designed() { return not_designed_columns; }

LoadCellState Load_Table_Cell_State(const LoadTableRow* row, int offset) {
    if (row == nullptr) return kLoadCellReadOnly;
    const auto at = static_cast<std::size_t>(offset);
    bool designed = (Column_Bit(at) & not_designed_columns) == 0;
    if (designed && lateral_with_shear) {
        if (at == kCut1.Vy && std::fabs(row->V1z) < kNoForce) designed = false;
        if (at == kCut2.Vy && std::fabs(row->V2z) < kNoForce) designed = false;
    }
    if (designed) return kLoadCellEditable;
    const double value = Field(const_cast<LoadTableRow*>(row), at);
    // Also a value that is no number holds a force.
    return std::fabs(value) < kNoForce ? kLoadCellReadOnly : kLoadCellRefused;
}

int Load_Table_Columns(int side_mode, int no_normal, int no_shear, int no_lateral, int* offsets) {
    const CutFields* cuts[2];
    const int ncuts = Mode_Cuts(side_mode, cuts);
    int scratch[6];
    int* out = offsets ? offsets : scratch;
    int n = 0;
    for (int c = 0; c < ncuts; ++c) n += Cut_Columns(*cuts[c], no_normal, no_shear, no_lateral, out + n);
    return n;
}

int Load_Table_Width(int side_mode, int no_normal, int no_shear, int no_lateral) {
    return kBaseWidth + kFieldStep * Load_Table_Columns(side_mode, no_normal, no_shear, no_lateral, nullptr);
}

const char* Load_Header_Picture(int side_mode, int no_normal, int no_shear, int no_lateral) {
    const bool x = !no_lateral && !no_shear;
    switch (side_mode) {
    case kSidesBoth: return x ? "DI3_gelenkiglasten_x.bmp" : "DI3_gelenkiglasten.bmp";
    case kSidesRight:
        if (no_normal && !no_shear) return "DI3_gelenkiglasten_1a.bmp";
        if (no_shear && !no_normal) return "DI3_gelenkiglasten_1b.bmp";
        return x ? "DI3_gelenkiglasten_1x.bmp" : "DI3_gelenkiglasten_1.bmp";
    case kSidesLeft: return x ? "DI3_gelenkiglasten_2x.bmp" : "DI3_gelenkiglasten_2.bmp";
    default: return nullptr;
    }
}

const char* Sign_Picture_Of(int side_mode, bool lateral, int connection_type) {
    // One set per connecting element, by cut: both sides, right, left; each
    // without and with the lateral shear.
    static const char* const fin[] = {"DI3_gelenkiglasten_f_pic.bmp",  "DI3_gelenkiglasten_fx_pic.bmp",
                                      "DI3_gelenkiglasten_f1_pic.bmp", "DI3_gelenkiglasten_f1x_pic.bmp",
                                      "DI3_gelenkiglasten_f2_pic.bmp", "DI3_gelenkiglasten_f2x_pic.bmp"};
    static const char* const end_plate[] = {"DI3_gelenkiglasten_s_pic.bmp",  "DI3_gelenkiglasten_sx_pic.bmp",
                                            "DI3_gelenkiglasten_s1_pic.bmp", "DI3_gelenkiglasten_s1x_pic.bmp",
                                            "DI3_gelenkiglasten_s2_pic.bmp", "DI3_gelenkiglasten_s2x_pic.bmp"};
    static const char* const cleats[] = {"DI3_gelenkiglasten_w_pic.bmp",  "DI3_gelenkiglasten_wx_pic.bmp",
                                         "DI3_gelenkiglasten_w1_pic.bmp", "DI3_gelenkiglasten_w1x_pic.bmp",
                                         "DI3_gelenkiglasten_w2_pic.bmp", "DI3_gelenkiglasten_w2x_pic.bmp"};
    static const char* const bare[] = {"DI3_gelenkiglasten_o_pic.bmp",  "DI3_gelenkiglasten_ox_pic.bmp",
                                       "DI3_gelenkiglasten_o1_pic.bmp", "DI3_gelenkiglasten_o1x_pic.bmp",
                                       "DI3_gelenkiglasten_o2_pic.bmp", "DI3_gelenkiglasten_o2x_pic.bmp"};
    int cut = 0;
    switch (side_mode) {
    case kSidesBoth: cut = 0; break;
    case kSidesRight: cut = 2; break;
    case kSidesLeft: cut = 4; break;
    default: return nullptr;
    }
    const char* const* set = bare;
    switch (connection_type) {
    case kTypeFinPlate: set = fin; break;
    case kTypeEndPlate: set = end_plate; break;
    case kTypeCleatsBolted:
    case kTypeCleatsBoltedWelded: set = cleats; break;
    default: break;
    }
    return set[cut + (lateral ? 1 : 0)];
}

const char* Load_Sign_Picture(int side_mode, int no_normal, int no_shear, int no_lateral, int connection_type) {
    if (side_mode == kSidesRight && no_normal && !no_shear) return "DI3_gelenkiglasten_1a_pic.bmp";
    if (side_mode == kSidesRight && no_shear && !no_normal) return "DI3_gelenkiglasten_1b_pic.bmp";
    return Sign_Picture_Of(side_mode, !no_lateral && !no_shear, connection_type);
}

int Create_Empty_Load_Table(int area, int top, int left, int right, int side_mode, int no_normal, int no_shear,
                            int no_lateral) {
    return New_Table(area, top, left, right, side_mode, no_normal, no_shear, no_lateral);
}

int Create_Load_Table(int area, int top, int left, int right, int count, const JointLoadCase* cases, int side_mode,
                      int no_normal, int no_shear, int no_lateral) {
    const int table = New_Table(area, top, left, right, side_mode, no_normal, no_shear, no_lateral);
    if (table < 0 || cases == nullptr) return table;
    for (int i = 0; i < count; ++i) {
        const LoadTableRow row = Row_Of_Case(cases[i], side_mode, no_normal, no_shear, no_lateral);
        Append_Table_Row(table, &row);
    }
    return table;
}

void Load_Table_To_Cases(int table, int* count, JointLoadCase** cases, int wanted) {
    if (count == nullptr || cases == nullptr) return;
    if (*cases != nullptr) Track_Free(__FILE__, __LINE__, kCaseTag, *cases);
    const int n = wanted < 0 ? Table_Row_Count(table) : wanted;
    const int allocated = n > 1 ? n : 1;
    JointLoadCase* out = New_Cases(allocated);
    int i = 0;
    for (auto* row = static_cast<LoadTableRow*>(First_Table_Row(table)); row != nullptr && i < n;
         row = static_cast<LoadTableRow*>(Next_Table_Row(table)), ++i) {
        JointLoadCase& c = out[i];
        std::memcpy(c.name, row->name, kLoadNameChars);
        c.name[kLoadNameChars] = '\0';
        c.N1 = row->N1 * 1000.0;
        c.N2 = row->N2 * 1000.0;
        c.V1z = row->V1z * 1000.0;
        c.V2z = row->V2z * 1000.0;
        c.V1y = row->V1y * 1000.0;
        c.V2y = row->V2y * 1000.0;
    }
    *count = allocated;
    *cases = out;
}

namespace {

// The column's force in a refusal of a typed value.
const char* Column_Symbol(std::size_t offset) {
    if (offset == kCut1.N) return "N1,Ed";
    if (offset == kCut1.Vz) return "V1z,Ed";
    if (offset == kCut1.Vy) return "V1y,Ed";
    if (offset == kCut2.N) return "N2,Ed";
    if (offset == kCut2.Vz) return "V2z,Ed";
    return "V2y,Ed";
}

// The row's number (from 1) in whichever of the tables holds it; 0 for none.
int Row_Number_Of(const void* record) {
    for (const int table : {state.shown, state.main, state.second}) {
        if (const int n = table >= 0 ? Table_Row_Number(table, record) : 0) return n;
    }
    return 0;
}

}  // namespace

int Load_Table_Cell(int mode, int area, int x, int y, void* record) {
    if (mode != 1 || record == nullptr) return 1;
    auto* row = static_cast<LoadTableRow*>(record);
    const ScreenColours& c = Screen_Colours;
    const int blue = Nearest_RGB_Color(4, 2, 252);
    const int grey = Nearest_RGB_Color(192, 192, 192);
    const int red = Nearest_RGB_Color(255, 0, 0);
    int offsets[6];
    const int n = Load_Table_Columns(row->side_mode, row->no_normal, row->no_shear, row->no_lateral, offsets);
    const int row_number = Row_Number_Of(record);
    for (int k = 0; k < n; ++k) {
        const auto offset = static_cast<std::size_t>(offsets[k]);
        // A grey cell (a column the road does not design, a lateral shear
        // without the shear it goes with) is shown, not typed into; one
        // holding a force the road refuses is red and can be cleared.
        const LoadCellState cell = Load_Table_Cell_State(row, offsets[k]);
        const int colour = cell == kLoadCellEditable ? blue : cell == kLoadCellReadOnly ? grey : red;
        Add_Float_Field_to_View_Area(area, x + kFirstField + kFieldStep * k, y + 10, &Field(row, offset), "%8.2f",
                                     c.font_normal, colour,
                                     cell == kLoadCellReadOnly ? &Screen_Colours.disabled : &Screen_Colours.enabled);
        // The data check's bound, held when the value is typed.
        Set_Float_Field_Limits(area, -kConnectionForceMax * 1e-3, kConnectionForceMax * 1e-3);
        // A refusal names the cell: the table's header is a picture.
        char name[64];
        std::snprintf(name, sizeof name, "Lastkombination %d, Spalte %s [kN]", row_number, Column_Symbol(offset));
        Set_Float_Field_Name(area, name);
    }
    Add_Text_Field_to_View_Area(area, x + kFirstField + kFieldStep * n, y + 10, row->name, c.font_normal, blue,
                                &Screen_Colours.enabled);
    return 1;
}

void Build_Loads_Page(int count, const JointLoadCase* cases, int side_mode, int connection_type, int no_normal,
                      int no_shear, int no_lateral, int area, int x, int* y, int width) {
    const int y0 = y ? *y : 0;
    const char* header = Load_Header_Picture(side_mode, no_normal, no_shear, no_lateral);
    if (header != nullptr) {
        const int w = !no_lateral && !no_shear ? 875 : 715;
        Add_Bitmap_to_View_Area(area, header, x, y0, x + w, y0 + 65, -1);
    }
    const int top = y0 + 70, left = x + 5;
    const int right = left + Load_Table_Width(side_mode, no_normal, no_shear, no_lateral);
    if (state.main >= 0 && state.side_mode == side_mode && state.no_normal == no_normal &&
        state.no_shear == no_shear && state.no_lateral == no_lateral && state.area == area &&
        state.not_designed == not_designed_columns) {
        Move_Table_Editor(state.main, top, left);
    } else if (state.main >= 0) {
        // Other settings: the rows, not the record's cases, become the new table.
        int n = 0;
        JointLoadCase* rows = nullptr;
        Load_Table_To_Cases(state.main, &n, &rows, -1);
        if (Table_Row_Count(state.main) == 0) n = 0;
        Release_Table(&state.main);
        state.main = Create_Load_Table(area, top, left, right, n, rows, side_mode, no_normal, no_shear, no_lateral);
        Track_Free(__FILE__, __LINE__, kCaseTag, rows);
    } else {
        state.main =
            Create_Load_Table(area, top, left, right, count, cases, side_mode, no_normal, no_shear, no_lateral);
    }
    Set_Table_Max_Rows(state.main, kLoadTableMaxRows);
    if (header != nullptr) {
        int sx = 0, sy = 0;
        Sign_Picture_Place(right, x + width, top + kRowHeight * (Table_Row_Count(state.main) + 1), &sx, &sy);
        Add_Bitmap_to_View_Area(area, Load_Sign_Picture(side_mode, no_normal, no_shear, no_lateral, connection_type),
                                sx, sy, sx + kSignWidth, sy + kSignHeight, -1);
    }
    state.side_mode = side_mode;
    state.no_normal = no_normal;
    state.no_shear = no_shear;
    state.no_lateral = no_lateral;
    state.not_designed = not_designed_columns;
    state.area = area;
    state.x = x;
    state.top = top;
}

void Show_Load_Table() {
    if (state.main < 0) return;
    Delete_View_Area_Items_From_Marker(state.area, kTableMarker);
    Add_Marker_to_View_Area(state.area, kTableMarker);
    Build_Table_Items(state.main);
    state.shown = state.main;
}

int Switch_Load_Table(JointLoadSet* set) {
    if (state.shown < 0 || set == nullptr) {
        const int none = state.shown < 0;
        Release_Table(&state.main);
        Release_Table(&state.second);
        return none ? -1 : 0;
    }
    // The page's table (the main one, or a builder's own) holds the cases
    // of the array in force; the second table those of the other array.
    const bool second_shown = state.shown == state.second;
    JointLoadCase** in_force = set->active == kLoadTableFirst ? &set->cases_a : &set->cases_b;
    JointLoadCase** other = in_force == &set->cases_a ? &set->cases_b : &set->cases_a;
    JointLoadCase** taken = second_shown ? other : in_force;
    JointLoadCase** rest = second_shown ? in_force : other;
    const int rest_table = second_shown ? state.main : state.second;
    Load_Table_To_Cases(state.shown, &set->count, taken, -1);
    if (rest_table >= 0) {
        int n = 0;
        Load_Table_To_Cases(rest_table, &n, rest, set->count);
    } else {
        // Without a table of its own the other array mirrors the one taken
        // back, so both hold what the design reads, whichever is in force.
        Copy_Cases(*taken, rest, set->count);
    }
    Release_Table(&state.main);
    Release_Table(&state.second);
    state.shown = -1;
    return 0;
}

int Main_Load_Table() { return state.main; }
int Shown_Load_Table() { return state.shown; }
int Load_Table_Side_Mode() { return state.side_mode; }
int Load_Table_No_Lateral() { return state.no_lateral; }

void Load_Table_Origin(int* left, int* top) {
    if (left) *left = state.x + 5;
    if (top) *top = state.top;
}

void Set_Load_Table_Context(int area, int x, int top, int side_mode, int no_normal, int no_shear, int no_lateral) {
    state.area = area;
    state.x = x;
    state.top = top;
    state.side_mode = side_mode;
    state.no_normal = no_normal;
    state.no_shear = no_shear;
    state.no_lateral = no_lateral;
}

void Show_Table_On_Loads_Page(int table) {
    if (table < 0) return;
    Delete_View_Area_Items_From_Marker(state.area, kTableMarker);
    Add_Marker_to_View_Area(state.area, kTableMarker);
    Build_Table_Items(table);
    state.shown = table;
}

void Clear_Load_Table() {
    if (state.shown < 0) return;
    const bool main = state.shown == state.main;
    int* handle = main ? &state.main : &state.second;
    Release_Table(handle);
    const int left = state.x + 5;
    const int right = left + Load_Table_Width(state.side_mode, state.no_normal, state.no_shear, state.no_lateral);
    *handle = Create_Empty_Load_Table(state.area, state.top, left, right, state.side_mode, state.no_normal,
                                      state.no_shear, state.no_lateral);
    Set_Table_Max_Rows(*handle, kLoadTableMaxRows);
    Add_Marker_to_View_Area(state.area, kTableMarker);
    Build_Table_Items(*handle);
    state.shown = *handle;
}

int Text_Import_Values_Per_Case() {
    int n = state.no_normal ? 0 : 1;
    if (!state.no_shear) n += state.no_lateral ? 1 : 2;
    return state.side_mode == kSidesBoth ? 2 * n : n;
}

int Append_Text_Import(const double* values, int stride, const char* names, int count) {
    if (state.shown < 0 || values == nullptr || count < 1 || !Import_Fits(count)) return 0;
    const LoadTableRow defaults = Default_Row(state.side_mode, state.no_normal, state.no_shear, state.no_lateral);
    Set_Table_Default_Row(state.shown, &defaults);
    // The record's order runs by cut, the right cut first.
    const CutFields* cuts[2] = {&kCut1, &kCut2};
    int ncuts = 0;
    if (state.side_mode == kSidesRight) cuts[0] = &kCut1, ncuts = 1;
    if (state.side_mode == kSidesLeft) cuts[0] = &kCut2, ncuts = 1;
    if (state.side_mode == kSidesBoth) ncuts = 2;
    int negative = 0;
    for (int r = 0; r < count; ++r) {
        LoadTableRow row = defaults;
        if (names != nullptr) Set_Name(row.name, names + static_cast<std::ptrdiff_t>(r) * (kLoadNameChars + 1));
        const double* v = values + static_cast<std::ptrdiff_t>(r) * stride;
        int k = 0;
        for (int c = 0; c < ncuts; ++c) {
            int offsets[3];
            const int n = Cut_Columns(*cuts[c], state.no_normal, state.no_shear, state.no_lateral, offsets);
            for (int j = 0; j < n; ++j) Field(&row, static_cast<std::size_t>(offsets[j])) = v[k++];
            double& N = Field(&row, cuts[c]->N);
            if (N < -kImportLimit) negative = 1;
            if (N < 0) N = 0;
        }
        Append_Table_Row(state.shown, &row);
    }
    return negative;
}

void Take_Imported_Results(const float* values, int count, int cuts, LoadImportNotes* notes) {
    if (notes == nullptr) return;
    *notes = LoadImportNotes{};
    if (state.shown < 0 || values == nullptr || count < 1) return;
    if (!Import_Fits(count - Leading_Empty_Rows(count))) return;
    const CutFields* targets[2] = {&kCut1, &kCut2};
    if (cuts != 2) {
        cuts = 1;
        targets[0] = state.side_mode == kSidesLeft ? &kCut2 : &kCut1;
    }
    auto* cursor = static_cast<LoadTableRow*>(First_Table_Row(state.shown));
    for (int i = 0; i < count; ++i) {
        LoadTableRow forces = Default_Row(state.side_mode, state.no_normal, state.no_shear, state.no_lateral);
        char name[kLoadNameChars + 1];
        std::snprintf(name, sizeof name, "Import Lk %d", i + 1);
        Set_Name(forces.name, name);
        bool moment = false;
        for (int c = 0; c < cuts; ++c) {
            const float* v = values + static_cast<std::ptrdiff_t>(i) * 12 + 6 * c;
            double N = v[0], Vy = v[1], Vz = v[2];
            if (state.no_normal && std::fabs(N) > kImportLimit) {
                N = 0;
                notes->normal_ignored = 1;
            }
            // A force of a column the table leaves out is not taken, and
            // the notes name it with its case and the largest such value:
            // the user's value is never dropped without a word.
            if (!state.no_shear) {
                if (state.no_lateral && std::fabs(Vy) > kImportLimit) {
                    Note_Not_Taken(&notes->lateral_not_taken, std::fabs(Vy), i + 1);
                    Vy = 0;
                }
            } else if (std::fabs(Vz) > kImportLimit || std::fabs(Vy) > kImportLimit) {
                Note_Not_Taken(&notes->shear_not_taken, std::max(std::fabs(Vz), std::fabs(Vy)), i + 1);
                Vz = Vy = 0;
            }
            for (int m = 3; m < 6; ++m)
                if (std::fabs(v[m]) > kImportLimit) moment = true;
            if (N < -kImportLimit) notes->negative_normal = 1;
            if (N < 0) N = 0;
            Field(&forces, targets[c]->N) = N;
            Field(&forces, targets[c]->Vz) = Vz;
            Field(&forces, targets[c]->Vy) = Vy;
        }
        if (moment) {
            Append_Case_Number(notes->moment_cases, i + 1);
            notes->moment = 1;
        }
        if (cursor != nullptr && !Row_Holds_Force(cursor)) {
            // An empty row at the top takes the case; its mode and switches stay.
            std::memcpy(cursor->name, forces.name, sizeof cursor->name);
            cursor->N1 = forces.N1, cursor->N2 = forces.N2;
            cursor->V1z = forces.V1z, cursor->V2z = forces.V2z;
            cursor->V1y = forces.V1y, cursor->V2y = forces.V2y;
            cursor = static_cast<LoadTableRow*>(Next_Table_Row(state.shown));
            continue;
        }
        cursor = nullptr;
        Append_Table_Row(state.shown, &forces);
    }
}

void Show_Load_Import_Notes(const LoadImportNotes& notes) {
    if (!notes.moment && !notes.normal_ignored && !notes.negative_normal && !notes.lateral_not_taken.due &&
        !notes.shear_not_taken.due) {
        return;
    }
    Init_Message();
    if (notes.moment) {
        Fill_Message("Lk %s", notes.moment_cases);
        Fill_Message(cp850("Achtung: Biegemoment überschreitet den zulässigen Wert von %.0lf kNm!"), kImportLimit);
        Fill_Message("%s", cp850("Der Anschluss sollte biegesteif ausgeführt werden."));
    }
    const char* stars = "*****************";
    if (notes.normal_ignored) {
        if (notes.moment) Fill_Message("%s", stars);
        Fill_Message("%s", cp850("Normalkräfte werden ignoriert."));
    }
    if (notes.negative_normal) {
        if (notes.moment) Fill_Message("%s", stars);
        Fill_Message("%s", cp850("Negative Normalkräfte (Druckkräfte) werden ignoriert."));
    }
    const bool before = notes.moment || notes.normal_ignored || notes.negative_normal;
    if (notes.lateral_not_taken.due) {
        if (before) Fill_Message("%s", stars);
        Fill_Message("Lk %s", notes.lateral_not_taken.cases);
        Fill_Message(cp850("Querkraft Vy,Ed bis %.2lf kN nicht übernommen: die Spalten Vy,Ed sind ausgeblendet."),
                     notes.lateral_not_taken.largest);
    }
    if (notes.shear_not_taken.due) {
        if (before || notes.lateral_not_taken.due) Fill_Message("%s", stars);
        Fill_Message("Lk %s", notes.shear_not_taken.cases);
        Fill_Message(cp850("Querkraft Vz,Ed / Vy,Ed bis %.2lf kN nicht übernommen: die Spalten der Querkräfte sind "
                           "ausgeblendet."),
                     notes.shear_not_taken.largest);
    }
    Draw_Message();
}

void Reset_Load_Table() {
    Release_Table(&state.main);
    Release_Table(&state.second);
    state = TableState{};
    not_designed_columns = 0;
    lateral_with_shear = 0;
}
