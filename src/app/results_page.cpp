// The results page (see results_page.h).
//
// A utilisation is a fraction (1.0 = 100 %); a value Verdict_Not_Determinable
// stands for a check without result, and a combination whose result flag marks the
// side as not verified shows the red field instead of a value. Rows whose
// values are all within 0.01 of zero are left out.

#include "app/results_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/text_fields.h"
#include "component/bolt_group.h"
#include "dialog/view_area.h"
#include "drawing/screen_colours.h"
#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "joint/joint_loads.h"
#include "listout/verdict_line.h"
#include "platform/window/colours.h"
#include "report/report_summary.h"

namespace {

std::vector<int> table_rows;  // the load table's row of each combination, see Set_Results_Table_Rows
bool data_refused = false;    // the data check refused the record designed, see Note_Results_Data_Check

constexpr double kShown = 0.01;
constexpr int kRowStep = 17;
constexpr int kCombinationGap = 20;

// The greens of the bar's ten lines, top to bottom.
constexpr int kBarGreens[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};

struct Column {
    int side;  // 0 right, 1 left
    int x;     // the right edge of the percent text; the bar starts 8 further
};

// The present sides in page order: the left side first when both are there.
int Columns(const ConnectionRecord* r, Column* out) {
    const bool right = r->side[0].present != 0, left = r->side[1].present != 0;
    int n = 0;
    if (left) out[n++] = {1, 392};
    if (right) out[n++] = {0, left ? 592 : 392};
    return n;
}

// A percentage of more than four digits would run over the column's line
// to its left: it is shown as ">9999%", a check that clearly failed.
const char* Percent_Text(double u) {
    static char buffer[32];
    if (u * 100.0 >= 9999.5) {
        std::snprintf(buffer, sizeof buffer, ">9999%%");
    } else if (u * 100.0 <= -999.5) {
        std::snprintf(buffer, sizeof buffer, "<-999%%");
    } else {
        std::snprintf(buffer, sizeof buffer, "%.0lf%%", u * 100.0);
    }
    return buffer;
}

void Add_Percent(int area, int x, int y, double u, int font) {
    Add_Text_to_View_Area(area, x, y, Percent_Text(u), font, Screen_Colours.black, 1);
}

bool Side_Not_Verified(const CombinationResult& c, int side) {
    const unsigned bit = side == 0 ? kResultRightNotVerified : kResultLeftNotVerified;
    return (c.flags & bit) != 0;
}

// A utilisation as it was computed and the band it passes by above 1 (0
// when it does not pass above 1 by a band). The stored results hold a ratio
// that its check's band let pass as 1; the case's verdict record keeps the
// ratio itself, as the list prints it.
struct Shown {
    double u = 0.0;
    double band = 0.0;
    bool holds = false;  // passes above 1 by its band or the tolerance
};

// The band a shown value passes by, decided as the list's verdict line
// decides it: 0 when it needs none or is beyond it.
void Pass_By_Band(Shown* v, double band, double tolerance, bool beyond_elsewhere) {
    const VerdictLine line = Verdict_Line(v->u, band, tolerance, beyond_elsewhere);
    v->band = line.named_band;
    v->holds = line.holds;
}

// The combination's value of a side: the larger of the cross-section and the
// connection utilisation, or the verdict record's larger computed value; it
// passes by its band or the final result's tolerance (a fraction), as the
// case's final result in the list says.
Shown Case_Value(const CombinationResult& c, int s, double tolerance) {
    Shown v;
    v.u = std::fmax(c.U_sigma[s], c.U_a[s]);
    if (c.verdict.U_max[s] > v.u) {
        v.u = c.verdict.U_max[s];
        v.band = c.verdict.band[s];
    }
    Pass_By_Band(&v, v.band, tolerance, Verdict_Side_Fails_Beyond(&c.verdict, s, tolerance));
    return v;
}

// The percent text and the bar of a shown value: one that passes by its band
// is a full bar, not the red field of a failure.
void Add_Shown(int area, const Column& col, int y, const Shown& v, int font) {
    Add_Percent(area, col.x, y, v.u, font);
    Add_Utilisation_Bar(area, col.x + 8, y, v.holds ? std::fmin(v.u, 1.0) : v.u);
}

// The row's label, with the band a value of the row passes by:
// "Lastkombination 1  (1% Toleranz)".
void Add_Row_Label(int area, int x, int y, const char* label, double band, int font) {
    char text[80];
    if (band <= 0.0) {
        std::snprintf(text, sizeof text, "%s", label);
    } else {
        const double percent = band * 100.0;
        const bool whole = std::fabs(percent - std::round(percent)) < 1e-9;
        std::snprintf(text, sizeof text, whole ? "%s  (%.0lf%% Toleranz)" : "%s  (%.1lf%% Toleranz)", label, percent);
    }
    Add_Text_to_View_Area(area, x, y, text, font, Screen_Colours.black, 0);
}

// Whether the combination loads the side (N, V_z or V_y of its cut). A side
// without a load was not checked: what its columns would show is the main
// beam's web check both sides share, no utilisation of its own connection.
bool Side_Loaded(const ConnectionRecord* r, int k, int side) {
    const JointLoadCase* table = r->loads.active == kLoadTableFirst    ? r->loads.cases_a
                                 : r->loads.active == kLoadTableSecond ? r->loads.cases_b
                                                                       : nullptr;
    if (table == nullptr || k < 0 || k >= r->loads.count) return true;
    const JointLoadCase& c = table[k];
    constexpr double kNoForce = 0.001;  // N
    const bool right = std::fabs(c.N1) > kNoForce || std::fabs(c.V1z) > kNoForce || std::fabs(c.V1y) > kNoForce;
    const bool left = std::fabs(c.N2) > kNoForce || std::fabs(c.V2z) > kNoForce || std::fabs(c.V2y) > kNoForce;
    // A combination without any load tells no side from the other.
    if (!right && !left) return true;
    return side == 0 ? right : left;
}

// The load table in force, or null.
const JointLoadCase* Table_In_Force(const ConnectionRecord* r) {
    return r->loads.active == kLoadTableFirst    ? r->loads.cases_a
           : r->loads.active == kLoadTableSecond ? r->loads.cases_b
                                                 : nullptr;
}

// The combination's name ("Bezeichnung" on the loads page) without its
// padding; empty when it has none. The number of a combination follows the
// table's rows, which a sort of a column reorders: the name tells the case.
std::string Case_Name(const ConnectionRecord* r, int k) {
    const JointLoadCase* table = Table_In_Force(r);
    if (table == nullptr || k < 0 || k >= r->loads.count) return "";
    char name[kJointLoadNameSize];
    std::memcpy(name, table[k].name, sizeof name);
    name[kJointLoadNameSize - 1] = '\0';
    Trim_Blanks_In_Place(name);
    return name;
}

// The x of the names' column: right of the last side's bar.
int Name_Column_X(int columns) { return columns == 2 ? 780 : 580; }

// The row of the combination itself: the larger of the cross-section and
// the connection utilisation of each side, as computed; none for a side the
// combination does not load (its failure bar stays).
void Add_Combination_Row(int area, const ConnectionRecord* r, int k, const CombinationResult& c, const Column* cols,
                         int n, int y, const char* title) {
    Shown values[2];
    bool failed[2] = {false, false};
    double band = 0.0;
    for (int i = 0; i < n; ++i) {
        const int s = cols[i].side;
        failed[i] = Side_Not_Verified(c, s) || Verdict_Not_Determinable(c.U_sigma[s]) ||
                    Verdict_Not_Determinable(c.U_a[s]);
        if (failed[i] || !Side_Loaded(r, k, s)) continue;
        values[i] = Case_Value(c, s, r->print_control.tolerance * 0.01);
        if (std::fabs(values[i].u) > kShown) band = std::fmax(band, values[i].band);
    }
    Add_Row_Label(area, 120, y, title, band, Screen_Colours.font_normal);
    Add_Line_to_View_Area(area, 347, y - 20, 347, y, Screen_Colours.black);
    for (int i = 0; i < n; ++i) {
        if (failed[i]) {
            Add_Utilisation_Bar(area, cols[i].x + 8, y, -1.0);
        } else if (std::fabs(values[i].u) > kShown) {
            Add_Shown(area, cols[i], y, values[i], Screen_Colours.font_bold);
        }
    }
}

struct CheckRow {
    const char* label;
    double (*value)(const CombinationResult& c, int side);
};

const CheckRow kCheckRows[] = {
    {"Querkraftanschluss", [](const CombinationResult& c, int s) { return c.U_v[s]; }},
    {"Normalkraftanschluss", [](const CombinationResult& c, int s) { return c.U_t[s]; }},
    // The bolts under shear and normal force at once: one utilisation, by its own name.
    {"Schrauben (V und N)", [](const CombinationResult& c, int s) { return c.U_vN_bolts[s]; }},
    {cp850("Schweißnähte"), [](const CombinationResult& c, int s) { return c.U_w[s]; }},
    {"Querschnitt", [](const CombinationResult& c, int s) { return c.U_sigma[s]; }},
};

// The normal force of the combination's side (N1 right, N2 left), from the
// load table in force; 0 when there is none.
double Normal_Force(const ConnectionRecord* r, int k, int side) {
    const JointLoadCase* table = r->loads.active == kLoadTableFirst    ? r->loads.cases_a
                                 : r->loads.active == kLoadTableSecond ? r->loads.cases_b
                                                                       : nullptr;
    if (table == nullptr || k < 0 || k >= r->loads.count) return 0.0;
    return side == 0 ? table[k].N1 : table[k].N2;
}

// The label of the normal-force row: a compression was checked against the
// compression resistances, and the row says so (for the one side in
// compression when the other is in tension).
const char* Normal_Force_Label(const ConnectionRecord* r, int k, const CombinationResult& c, const Column* cols,
                               int n) {
    int shown = 0, pressed = 0, pressed_side = 0;
    for (int i = 0; i < n; ++i) {
        if (std::fabs(c.U_t[cols[i].side]) <= kShown) continue;
        ++shown;
        if (Normal_Force(r, k, cols[i].side) < -0.01) {
            ++pressed;
            pressed_side = cols[i].side;
        }
    }
    if (pressed == 0) return "Normalkraftanschluss";
    if (pressed == shown) return "Normalkraftanschluss (Druck)";
    return pressed_side == 0 ? "Normalkraft (Druck rechts)" : "Normalkraft (Druck links)";
}

// The overall value of a side: its stored maximum, or the larger computed
// value of a case's verdict record; it passes by its band or the final
// result's tolerance (a fraction), as in the list's final result.
Shown Overall_Value(const ConnectionRecord* r, int s, int cases, double tolerance) {
    Shown v;
    v.u = r->side[s].U_max;
    bool beyond = false;
    if (!Verdict_Not_Determinable(v.u)) {
        for (int k = 0; k < cases; ++k) {
            const CaseVerdict& verdict = r->results[k].verdict;
            beyond = beyond || Verdict_Side_Fails_Beyond(&verdict, s, tolerance);
            if (verdict.U_max[s] > v.u) {
                v.u = verdict.U_max[s];
                v.band = verdict.band[s];
            }
        }
    }
    Pass_By_Band(&v, v.band, tolerance, beyond);
    return v;
}

// A check row's value of a side as computed: a ratio of the load case
// that its band let pass is stored as 1, the ratio itself beside it.
Shown Check_Value(const CombinationResult& c, const CheckRow& row, int s) {
    Shown v;
    v.u = row.value(c, s);
    if (Verdict_Not_Determinable(v.u)) return v;
    // A connection whose resistance could not be determined has no shear or
    // normal-force utilisation: what a part of it stored before the rest
    // failed is no result of the connection and shows the red field.
    const bool connection_row = &row == &kCheckRows[0] || &row == &kCheckRows[1] || &row == &kCheckRows[2];
    if (connection_row && Verdict_Not_Determinable(c.U_a[s]) && std::fabs(v.u) > kShown) {
        v.u = -1.0;
        return v;
    }
    const double computed = &row == &kCheckRows[0]   ? c.U_v_computed[s]
                            : &row == &kCheckRows[1] ? c.U_t_computed[s]
                                                     : 0.0;
    if (computed > v.u) {
        v.u = computed;
        Pass_By_Band(&v, c.ratio_band, 0.0, false);
    }
    return v;
}

// The check rows below the combination row; returns the y of the last row.
int Add_Check_Rows(int area, const ConnectionRecord* r, int k, const CombinationResult& c, const Column* cols, int n,
                   int y) {
    const ScreenColours& sc = Screen_Colours;
    for (const CheckRow& row : kCheckRows) {
        bool shown = false;
        double band = 0.0;
        Shown values[2];
        for (int i = 0; i < n; ++i) {
            values[i] = Check_Value(c, row, cols[i].side);
            if (!Verdict_Not_Determinable(values[i].u) && !Side_Loaded(r, k, cols[i].side)) values[i] = Shown{};
            if (std::fabs(values[i].u) <= kShown) continue;
            shown = true;
            band = std::fmax(band, values[i].band);
        }
        if (!shown) continue;
        y += kRowStep;
        const char* label = &row == &kCheckRows[1] ? Normal_Force_Label(r, k, c, cols, n) : row.label;
        Add_Row_Label(area, 130, y, label, band, sc.font_normal);
        Add_Line_to_View_Area(area, 347, y - 20, 347, y, sc.black);
        for (int i = 0; i < n; ++i) {
            const Shown& v = values[i];
            if (std::fabs(v.u) <= kShown) continue;
            if (!Verdict_Not_Determinable(v.u)) Add_Shown(area, cols[i], y, v, sc.font_normal);
            else Add_Utilisation_Bar(area, cols[i].x + 8, y, v.u);
        }
    }
    return y;
}

}  // namespace

void Set_Results_Table_Rows(const int* rows, int count) {
    table_rows.clear();
    if (rows != nullptr && count > 0) table_rows.assign(rows, rows + count);
}

void Note_Results_Table_Rows(const ConnectionRecord* record) {
    std::vector<int> rows;
    if (record != nullptr) {
        for (int i = 0; i < record->loads.count; ++i) {
            if (JointLoads_CaseActive(&record->loads, i)) rows.push_back(i + 1);
        }
    }
    Set_Results_Table_Rows(rows.data(), static_cast<int>(rows.size()));
}

void Note_Results_Data_Check(const ConnectionRecord* record) {
    data_refused = false;
    if (record == nullptr) return;
    ConnectionRecord checked;
    if (ConnectionRecord_Copy(record, &checked) == 0)
        data_refused = Check_Connection_Data(checked.code, &checked, nullptr, 0, 0) != 0;
    ConnectionRecord_Release(&checked);
}

int Results_Column_X(const ConnectionRecord* record, int side) {
    if (record == nullptr) return -1;
    Column cols[2];
    const int n = Columns(record, cols);
    for (int i = 0; i < n; ++i) {
        if (cols[i].side == side) return cols[i].x;
    }
    return -1;
}

void Add_Utilisation_Bar(int area, int x, int y, double u) {
    const int frame = Nearest_RGB_Color(120, 120, 120);
    Add_Rect_to_View_Area(area, x, y - 9, x + 100, y, Nearest_RGB_Color(220, 220, 220));
    Add_Line_to_View_Area(area, x - 1, y - 10, x + 101, y - 10, frame);
    Add_Line_to_View_Area(area, x - 1, y + 1, x + 101, y + 1, frame);
    Add_Line_to_View_Area(area, x - 1, y - 10, x - 1, y + 1, frame);
    Add_Line_to_View_Area(area, x + 101, y - 10, x + 101, y + 1, frame);
    if (u >= 0.0 && u <= 1.0) {
        const int length = Round_Int(u * 100.0);
        if (length <= 0) return;
        for (int i = 0; i < 10; ++i) {
            const int yy = y - 9 + i;
            Add_Line_to_View_Area(area, x, yy, x + length - 1, yy, Nearest_RGB_Color(0, kBarGreens[i], 0));
        }
        return;
    }
    Add_Rect_to_View_Area(area, x, y - 8, x + 100, y - 1, Nearest_RGB_Color(255, 0, 0));
    Add_Text_to_View_Area(area, x + 2, y - 2, "xxxxxxxxxxxx", Screen_Colours.font_small,
                          Nearest_RGB_Color(255, 255, 255), 0);
}

void Show_Page_Results(const ConnectionRecord* r, int area, int, int, int, int) {
    Clear_View_Area(area);
    if (r == nullptr) return;
    const ScreenColours& sc = Screen_Colours;
    Column cols[2];
    const int n = Columns(r, cols);
    const bool left = r->side[1].present != 0;

    // Header.
    if (left) Add_Text_to_View_Area(area, 370, 50, "Ausnutzung links", sc.font_bold, sc.black, 0);
    if (r->side[0].present) {
        Add_Text_to_View_Area(area, left ? 570 : 370, 50, "Ausnutzung rechts", sc.font_bold, sc.black, 0);
    }
    Add_Line_to_View_Area(area, 120, 60, 570, 60, sc.black);
    Add_Line_to_View_Area(area, 347, 35, 347, 60, sc.black);
    if (left) Add_Line_to_View_Area(area, 570, 60, 770, 60, sc.black);
    // One block per load combination; none when the data check refused the
    // data: nothing was designed, the list says why.
    const int cases = r->results != nullptr && !data_refused ? std::min(r->loads.count, r->results_count) : 0;
    bool named = false;
    for (int k = 0; k < cases && !named; ++k) named = !Case_Name(r, k).empty();
    if (named) Add_Text_to_View_Area(area, Name_Column_X(n), 50, "Bezeichnung", sc.font_bold, sc.black, 0);
    int y = 80;
    int last = -1;
    for (int k = 0; k < cases; ++k) {
        const CombinationResult& c = r->results[k];
        char title[40];
        const bool by_table = static_cast<int>(table_rows.size()) == cases;
        std::snprintf(title, sizeof title, "Lastkombination %d", by_table ? table_rows[k] : k + 1);
        Add_Combination_Row(area, r, k, c, cols, n, y, title);
        const std::string name = Case_Name(r, k);
        if (!name.empty()) Add_Text_to_View_Area(area, Name_Column_X(n), y, name.c_str(), sc.font_normal, sc.black, 0);
        last = Add_Check_Rows(area, r, k, c, cols, n, y);
        // Why a case fails or shows no utilisation, in the list's words.
        if (Verdict_Fails(&c.verdict, r->print_control.tolerance * 0.01) && c.verdict.failed_check[0] != '\0') {
            char reason[sizeof c.verdict.failed_check + 32];
            std::snprintf(reason, sizeof reason, "%s %s", Verdict_Has_Error(&c.verdict) ? "Fehler bei:" : "Versagen bei:",
                          c.verdict.failed_check);
            last += 18;
            Add_Text_to_View_Area(area, 360, last, reason, sc.font_small, Nearest_RGB_Color(255, 0, 0), 0);
        }
        y = last + kCombinationGap;
    }

    // Closing lines, the overall result and the warning.
    const int e = last < 0 ? 80 : last + 20;
    Add_Line_to_View_Area(area, 120, e, 570, e, sc.black);
    if (left) Add_Line_to_View_Area(area, 570, e, 770, e, sc.black);
    Add_Line_to_View_Area(area, 347, e - 25, 347, e, sc.black);
    const double tolerance = r->print_control.tolerance;
    Shown overall[2];
    bool shown = false;
    double band = 0.0;
    for (int i = 0; i < n; ++i) {
        overall[i] = Overall_Value(r, cols[i].side, cases, tolerance * 0.01);
        bool loaded = false;
        for (int k = 0; k < cases && !loaded; ++k) loaded = Side_Loaded(r, k, cols[i].side);
        if (!loaded && !Verdict_Not_Determinable(overall[i].u)) overall[i] = Shown{};
        if (overall[i].u <= kShown) continue;
        shown = true;
        band = std::fmax(band, overall[i].band);
    }
    if (shown) {
        Add_Row_Label(area, 120, e + 20, "Gesamt", band, sc.font_bold);
        for (int i = 0; i < n; ++i) {
            if (overall[i].u > kShown) Add_Shown(area, cols[i], e + 20, overall[i], sc.font_normal);
        }
    }
    // The warning stands where the list's final result does not say proven:
    // a zero resistance, a marker, an error or a requirement not met in any
    // case's verdict record warns as an overloaded connection does.
    // Data the check refused are named as the list names them, never as an
    // overload.
    if (data_refused) {
        Add_Text_to_View_Area(area, 120, e + 70, "Fehler in den Eingabedaten (s. Druckliste) !!", sc.font_bold,
                              Nearest_RGB_Color(255, 0, 0), 0);
    } else if (!Results_Proven(r)) {
        Add_Text_to_View_Area(area, 120, e + 70, cp850("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"),
                              sc.font_bold, Nearest_RGB_Color(255, 0, 0), 0);
    }
    Update_View_Area(area);
}
