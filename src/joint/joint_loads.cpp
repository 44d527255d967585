// The load cases at the hinge (see joint_loads.h): allocation, copy, the
// text block, the cases that carry a force, and their printout.
//
// Both arrays of a set always have the same length, the count; an index is
// valid below the count. A name is held without leading and trailing blanks
// once it has been read or written.

#include "joint/joint_loads.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/file_version.h"
#include "base/memory.h"
#include "base/messages.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "base/text_fields.h"
#include "joint/connection_record.h"
#include "listout/list_picture.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "platform/listlib/listlib.h"

int lateral_shear_switch = 1;

namespace {

constexpr double kForceLimit = 0.001;  // N: a force above it in magnitude counts
constexpr int kNameWordMax = kJointLoadNameSize - 1;

JointLoadCase* New_Cases(int count) {
    auto* cases = static_cast<JointLoadCase*>(
        Track_Calloc(__FILE__, __LINE__, "JointLoadCase", static_cast<size_t>(count), sizeof(JointLoadCase)));
    if (cases == nullptr) Fatal_Out_Of_Memory();
    for (int i = 0; i < count; ++i) cases[i].name[0] = ' ';
    return cases;
}

void Free_Cases(JointLoadCase** cases) {
    if (*cases != nullptr) Track_Free(__FILE__, __LINE__, "JointLoadCase", *cases);
    *cases = nullptr;
}

const JointLoadCase* Active_Cases(const JointLoadSet* set) {
    if (set == nullptr) return nullptr;
    if (set->active == kLoadTableFirst) return set->cases_a;
    if (set->active == kLoadTableSecond) return set->cases_b;
    return nullptr;
}

// A value that is no number counts as a force: a case holding one is kept
// for the data check to refuse, never dropped as empty.
bool Carries_Force(const JointLoadCase& c) {
    const double values[] = {c.N1, c.V1z, c.V1y, c.N2, c.V2z, c.V2y};
    for (double v : values) {
        if (!(std::fabs(v) <= kForceLimit)) return true;
    }
    return false;
}

// The name as a read gives it: every '~' and white-space character a blank,
// cut to 40 characters, no leading and trailing blanks.
void Normalise_Name(char* name) {
    name[kJointLoadNameChars] = '\0';
    for (char* p = name; *p; ++p) {
        if (*p == '~' || std::isspace(static_cast<unsigned char>(*p))) *p = ' ';
    }
    Trim_Blanks_In_Place(name);
}

bool Write_Case(FILE* file, JointLoadCase& c) {
    Normalise_Name(c.name);
    char word[kJointLoadNameChars + 1];
    std::snprintf(word, sizeof word, "%-40s", c.name);
    Blank_To_Tilde(word);
    return Stream_Printf(file, " %s\n", word) >= 0 &&
           Stream_Printf(file, " %lf %lf %lf %lf", c.N1, c.V1z, c.N2, c.V2z) >= 0 &&
           Stream_Printf(file, " %lf %lf", c.V1y, c.V2y) >= 0 && Stream_Printf(file, "\n") >= 0;
}

// Reads a name word of at most 47 characters; a longer word is damage.
bool Read_Name(FILE* file, char* name) {
    char word[kJointLoadNameSize];
    if (Scan_File(file, "%47s", word) != 1) return false;
    const int next = std::fgetc(file);
    if (next != EOF && !std::isspace(next)) return false;
    std::memcpy(name, word, sizeof word);
    Tilde_To_Blank(name);
    Normalise_Name(name);
    return true;
}

bool Read_Case(FILE* file, JointLoadCase& c, int version) {
    if (!Read_Name(file, c.name)) return false;
    if (Scan_File(file, "%lf%lf%lf%lf", &c.N1, &c.V1z, &c.N2, &c.V2z) != 4) return false;
    return version < 1 || Scan_File(file, "%lf%lf", &c.V1y, &c.V2y) == 2;
}

}  // namespace

void JointLoads_Alloc(JointLoadSet* set, int count, int active) {
    if (set == nullptr) return;
    set->active = active;
    if (count < 1) count = 1;
    Free_Cases(&set->cases_a);
    Free_Cases(&set->cases_b);
    set->cases_a = New_Cases(count);
    set->cases_b = New_Cases(count);
    set->count = count;
}

void JointLoads_Release(JointLoadSet* set) {
    if (set == nullptr) return;
    Free_Cases(&set->cases_a);
    Free_Cases(&set->cases_b);
    set->count = 0;
}

void JointLoads_Copy(const JointLoadSet* source, JointLoadSet* destination) {
    if (source == nullptr || destination == nullptr || source == destination) return;
    JointLoads_Alloc(destination, source->count, source->active);
    destination->lateral_shear_off = source->lateral_shear_off;
    if (source->cases_a == nullptr || source->cases_b == nullptr) return;
    for (int i = 0; i < source->count; ++i) {
        destination->cases_a[i] = source->cases_a[i];
        destination->cases_b[i] = source->cases_b[i];
    }
}

int JointLoads_Write(FILE* file, JointLoadSet* set) {
    if (file == nullptr || set == nullptr || set->cases_a == nullptr || set->cases_b == nullptr) return 1;
    if (Stream_Printf(file, " %d\n", kJointLoadBlockVersion) < 0) return 1;
    if (Stream_Printf(file, " %d %d %d\n", set->active, set->count, 0) < 0) return 1;
    for (JointLoadCase* cases : {set->cases_a, set->cases_b}) {
        for (int i = 0; i < set->count; ++i) {
            if (!Write_Case(file, cases[i])) return 1;
        }
    }
    return 0;
}

int JointLoads_Read(FILE* file, JointLoadSet* set) {
    if (file == nullptr || set == nullptr) return 1;
    int version = 0;
    if (Scan_File(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, kJointLoadBlockVersion, Get_Import_Flag())) return 1;
    int active = 0, count = 0, dropped = 0;
    if (Scan_File(file, "%d%d%d", &active, &count, &dropped) != 3) return 1;
    if (count > kJointLoadMaxCases) return 1;
    JointLoads_Alloc(set, count, active);
    if (count < 1) return 0;
    for (JointLoadCase* cases : {set->cases_a, set->cases_b}) {
        for (int i = 0; i < count; ++i) {
            if (!Read_Case(file, cases[i], version)) return 1;
        }
    }
    return 0;
}

int JointLoads_CaseActive(const JointLoadSet* set, int index) {
    const JointLoadCase* cases = Active_Cases(set);
    if (cases == nullptr || index < 0 || index >= set->count) return 0;
    return Carries_Force(cases[index]) ? 1 : 0;
}

void JointLoads_DropZero(JointLoadSet* set) {
    if (set == nullptr || set->active == kLoadTableNone || set->count < 1) return;
    JointLoadCase* cases = set->active == kLoadTableFirst    ? set->cases_a
                           : set->active == kLoadTableSecond ? set->cases_b
                                                             : nullptr;
    if (cases == nullptr) return;
    // Each case that carries a force moves down over the removed ones, in
    // order. When none is left, the last case of the array is the one that
    // stays (the others moved down over it one after the other).
    int kept = 0;
    for (int i = 0; i < set->count; ++i) {
        if (!Carries_Force(cases[i])) continue;
        if (kept != i) cases[kept] = cases[i];
        ++kept;
    }
    if (kept == 0) {
        cases[0] = cases[set->count - 1];
        kept = 1;
    }
    set->count = kept;
}

int JointLoads_HasLateralShear(const ConnectionRecord* r) {
    if (r == nullptr || r->code != kCodeEc3 || r->method != kMethodConventional || r->type != kTypeFinPlate) {
        return 0;
    }
    const JointLoadCase* cases = Active_Cases(&r->loads);
    if (cases == nullptr) return 0;
    const bool right = r->side[kSideRight].present != 0;
    const bool left = r->side[kSideLeft].present != 0;
    for (int i = 0; i < r->loads.count; ++i) {
        const JointLoadCase& c = cases[i];
        if (!Carries_Force(c)) continue;
        if ((right && std::fabs(c.V1y) > kForceLimit) || (left && std::fabs(c.V2y) > kForceLimit)) return 1;
    }
    return 0;
}

int JointLoads_DesignTakesLateralShear(const ConnectionRecord* r) {
    return r != nullptr && !r->loads.lateral_shear_off && r->code == kCodeEc3 && r->method == kMethodConventional &&
                   r->type == kTypeFinPlate
               ? 1
               : 0;
}

int JointLoads_LateralShearTaken(const ConnectionRecord* r, double V_z) {
    return JointLoads_DesignTakesLateralShear(r) && !(std::fabs(V_z) * 0.001 < 0.01) ? 1 : 0;
}

// ---------------------------------------------------------------- printout

namespace {

// The case's name without leading and trailing blanks, in a buffer that the
// next call overwrites.
const char* Trimmed_Name(const JointLoadCase& c) {
    static char name[kJointLoadNameSize];
    std::memcpy(name, c.name, sizeof name);
    name[kJointLoadNameSize - 1] = '\0';
    Trim_Blanks_In_Place(name);
    return name;
}

// The six columns in their order: N1, V1z, V1y (right), N2, V2z, V2y (left).
enum Column { kN1, kV1z, kV1y, kN2, kV2z, kV2y, kColumns };

double Column_Value(const JointLoadCase& c, int column) {
    switch (column) {
        case kN1: return c.N1;
        case kV1z: return c.V1z;
        case kV1y: return c.V1y;
        case kN2: return c.N2;
        case kV2z: return c.V2z;
        default: return c.V2y;
    }
}

// The symbol of a column with its subscript, e.g. "N" 0xCE '\' "1,Ed" 0xCE 'r'.
const char* Column_Symbol(int column, int lateral) {
    switch (column) {
        case kN1: return cp850("N╬\\1,Ed╬r");
        case kV1z: return lateral ? cp850("V╬\\1z,Ed╬r") : cp850("V╬\\1,Ed╬r");
        case kV1y: return cp850("V╬\\1y,Ed╬r");
        case kN2: return cp850("N╬\\2,Ed╬r");
        case kV2z: return lateral ? cp850("V╬\\2z,Ed╬r") : cp850("V╬\\2,Ed╬r");
        default: return cp850("V╬\\2y,Ed╬r");
    }
}

// The blanks before a column's heading: four before the symbols with a
// two-character index ("1,Ed"), three before the others ("1z,Ed").
const char* Column_Heading_Blanks(int column, int lateral) {
    if (column == kN1 || column == kN2) return "    ";
    if ((column == kV1z || column == kV2z) && !lateral) return "    ";
    return "   ";
}

// "gelenkanschl_" + 'f' (fin plate, conventional) or 's', + '1' (only the
// right side) or '2' (only the left side), + 'x' with lateral shear.
bool Picture_Name(const ConnectionRecord* r, int lateral, char* name, size_t size) {
    const bool right = r->side[kSideRight].present != 0;
    const bool left = r->side[kSideLeft].present != 0;
    if (!right && !left) return false;
    const char kind = (r->type == kTypeFinPlate && r->method == kMethodConventional) ? 'f' : 's';
    const char* sides = (right && !left) ? "1" : (left && !right) ? "2" : "";
    std::snprintf(name, size, "gelenkanschl_%c%s%s", kind, sides, lateral ? "x" : "");
    return true;
}

// The sign sketch stands at the lines' right end: kSketchLeftCm from the
// left edge of the list's lines, kSketchWidthCm wide and kSketchHeightCm high.
constexpr float kSketchLeftCm = 14.0f;
constexpr double kSketchWidthCm = 3.0, kSketchHeightCm = 2.5;
// The list's line width, and the room kept free between the lines beside
// the sketch and the sketch.
constexpr float kListLineCm = 17.0f;
constexpr float kSketchClearCm = 0.3f;
// The width in cm of a list character, at most (a subscript is narrower).
constexpr double kCharCm = 17.0 / 106.0;

// True when the sketch was placed.
bool Print_Sketch(const ConnectionRecord* r, FILE* list, int lateral) {
    char name[32];
    if (!Picture_Name(r, lateral, name, sizeof name)) return false;
    VuzWrt_EndText(list);
    VUZ_storeYPosition(list, 1);
    VUZ_setMarginsCM(list, 1, kSketchLeftCm, 0.0f);
    Write_Ocm_Picture_Block(list, name, kSketchWidthCm, kSketchHeightCm);
    VUZ_restoreYPosition(list, 1);
    VUZ_setMarginsCM(list, 1, 0.0f, 0.0f);
    return true;
}

// The lateral shear of case i the design dropped on the side of the column
// (kV1y or kV2y), in N; 0 without such values.
double Dropped(const double* dropped, int i, int column) {
    if (dropped == nullptr) return 0.0;
    return dropped[2 * i + (column == kV1y ? 0 : 1)];
}

bool Dropped_Counts(double V_y) { return std::fabs(V_y) * 0.001 > kForceLimit; }

const char* Not_Considered() { return Mark_Purple_Text(cp850("nicht berücksichtigt")); }

// The table of the cases; beside the sketch (width_cm > 0, the room the
// lines have there) a table whose widest row would reach the sketch starts
// below it, since a table's rows are not broken.
void Print_Table(const ConnectionRecord* r, const JointLoadCase* cases, FILE* list, int lateral,
                 const double* dropped, double width_cm) {
    const bool present[2] = {r->side[kSideRight].present != 0, r->side[kSideLeft].present != 0};
    bool shown[kColumns] = {};
    bool any_dropped = false;
    for (int column = 0; column < kColumns; ++column) {
        if (!present[column < kN2 ? 0 : 1]) continue;
        const bool lateral_column = column == kV1y || column == kV2y;
        for (int i = 0; i < r->loads.count && !shown[column]; ++i) {
            if (lateral_column && Dropped_Counts(Dropped(dropped, i, column))) {
                shown[column] = any_dropped = true;
            } else if ((!lateral_column || lateral) && Carries_Force(cases[i]) &&
                       std::fabs(Column_Value(cases[i], column)) > kForceLimit) {
                shown[column] = true;
            }
        }
    }
    const int right_columns = (shown[kN1] ? 1 : 0) + (shown[kV1z] ? 1 : 0) + (shown[kV1y] ? 1 : 0);
    VuzWrt_EndText(list);
    if (width_cm > 0.0) {
        int columns = 0;
        for (const bool c : shown) columns += c ? 1 : 0;
        size_t widest = 0;
        for (int i = 0; i < r->loads.count; ++i) {
            const size_t n = std::strlen(Trimmed_Name(cases[i]));
            if (n > 0) widest = std::max(widest, n + 2);
        }
        if ((5.0 + 9.0 * columns + static_cast<double>(widest)) * kCharCm > width_cm) VUZ_setYPositionCM(list, 4, 0.0f);
    }
    Stream_Printf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 %lf\n", 4.5 + 9.0 * right_columns);
    Stream_Printf(list, " Lk  ");
    for (int column = 0; column < kColumns; ++column) {
        if (shown[column]) {
            Stream_Printf(list, "%s%s", Column_Heading_Blanks(column, lateral), Column_Symbol(column, lateral));
        }
    }
    Stream_Printf(list, "\n     ");
    for (int column = 0; column < kColumns; ++column) {
        if (shown[column]) Stream_Printf(list, "    kN   ");
    }
    Stream_Printf(list, "\n");
    for (int i = 0; i < r->loads.count; ++i) {
        const JointLoadCase& c = cases[i];
        const bool dropped_here = Dropped_Counts(Dropped(dropped, i, kV1y)) || Dropped_Counts(Dropped(dropped, i, kV2y));
        if (!Carries_Force(c) && !dropped_here) continue;
        Stream_Printf(list, " %-4d", i + 1);
        for (int column = 0; column < kColumns; ++column) {
            if (!shown[column]) continue;
            const bool lateral_column = column == kV1y || column == kV2y;
            // A dropped value stands where the design's is 0.
            const double value = Column_Value(c, column) + (lateral_column ? Dropped(dropped, i, column) : 0.0);
            Stream_Printf(list, " %8.2lf", value * 0.001);
        }
        const char* name = Trimmed_Name(c);
        if (name[0] != '\0') Stream_Printf(list, "  %s", name);
        Stream_Printf(list, "\n");
    }
    Stream_Printf(list, "#END_OF_TEXT\n");
    VUZ_setYPositionCM(list, 1, -0.5f);
    if (any_dropped) {
        const char* names = shown[kV1y] && shown[kV2y] ? cp850("V╬\\1y,Ed╬r, V╬\\2y,Ed╬r")
                            : shown[kV1y]              ? cp850("V╬\\1y,Ed╬r")
                                                       : cp850("V╬\\2y,Ed╬r");
        VuzWrt_Printf(list, "%s%s: %s\n", Lib_Line_Prefix, names, Not_Considered());
    }
}

// One side's values of a case in kN, each above 0.001 kN, as "symbol = value kN  ";
// a lateral shear the design dropped follows with its note.
std::string Side_Values(const JointLoadCase& c, int first_column, int lateral, double dropped_V_y) {
    std::string out;
    char part[160];
    const int columns[3] = {first_column, first_column + 1, first_column + 2};
    for (int column : columns) {
        if (column == kV1y || column == kV2y) {
            if (Dropped_Counts(dropped_V_y)) {
                std::snprintf(part, sizeof part, "%s = %.2lf kN (%s)  ", Column_Symbol(column, lateral),
                              dropped_V_y * 0.001, Not_Considered());
                out += part;
                continue;
            }
            if (!lateral) continue;
        }
        const double kN = Column_Value(c, column) * 0.001;
        if (std::fabs(kN) > kForceLimit) {
            std::snprintf(part, sizeof part, "%s = %.2lf kN  ", Column_Symbol(column, lateral), kN);
            out += part;
        }
    }
    return out;
}

bool Side_Has_Values(const JointLoadCase& c, int first_column, double dropped_V_y) {
    for (int column = first_column; column < first_column + 3; ++column) {
        if (std::fabs(Column_Value(c, column)) * 0.001 > kForceLimit) return true;
    }
    return Dropped_Counts(dropped_V_y);
}

// The length in cm a text of the list takes on a line, at most.
double Line_Cm(const std::string& text) { return MT_String_Length(text.c_str()) * kCharCm; }

// The values of a line in the room the line has (width in cm from the
// line's left edge): both sides on one line when they fit, else the left
// side's on a line of its own under the right side's.
void Print_Lines(const ConnectionRecord* r, const JointLoadCase* cases, FILE* list, int results_level,
                 int lateral, const double* dropped, double width_cm) {
    const bool right = r->side[kSideRight].present != 0;
    const bool left = r->side[kSideLeft].present != 0;
    constexpr double kTabCm = 5.0;
    VuzWrt_SetTab(2, kTabCm);
    for (int i = 0; i < r->loads.count; ++i) {
        const JointLoadCase& c = cases[i];
        const double right_y = Dropped(dropped, i, kV1y), left_y = Dropped(dropped, i, kV2y);
        if (!((right && Side_Has_Values(c, kN1, right_y)) || (left && Side_Has_Values(c, kN2, left_y)))) continue;
        VuzWrt_Printf(list, "%sLk %d", Lib_Line_Prefix, i + 1);
        const char* name = Trimmed_Name(c);
        if (results_level == kResultsTabular || name[0] == '\0') {
            VuzWrt_Printf(list, ":");
        } else {
            VuzWrt_Printf(list, cp850(": ╬t%s\n%s"), Mark_Grey_Text(name), Lib_Line_Prefix);
        }
        VuzWrt_Printf(list, cp850(" ╬t"));
        const std::string right_values = right ? Side_Values(c, kN1, lateral, right_y) : std::string();
        const std::string left_values = left ? Side_Values(c, kN2, lateral, left_y) : std::string();
        const bool apart = !right_values.empty() && !left_values.empty() &&
                           kTabCm + Line_Cm(right_values) + Line_Cm(left_values) > width_cm;
        VuzWrt_Printf(list, "%s", right_values.c_str());
        if (apart) {
            // Under the right side's values: blanks as wide as "Lk n:", so
            // that the tab reaches the same stop.
            char label[24];
            std::snprintf(label, sizeof label, "Lk %d:", i + 1);
            VuzWrt_Printf(list, cp850("\n%s%*s ╬t"), Lib_Line_Prefix, static_cast<int>(std::strlen(label)), "");
        }
        VuzWrt_Printf(list, "%s\n", left_values.c_str());
    }
}

}  // namespace

void JointLoads_Print(const ConnectionRecord* r, FILE* list, int results_level, const double* dropped_V_y) {
    if (r == nullptr || list == nullptr || r->loads.count < 1) return;
    const JointLoadCase* cases = Active_Cases(&r->loads);
    if (cases == nullptr) return;
    if (r->loads.count == 1 && !Carries_Force(cases[0]) &&
        !(dropped_V_y != nullptr && (Dropped_Counts(dropped_V_y[0]) || Dropped_Counts(dropped_V_y[1])))) {
        return;
    }
    const int lateral = JointLoads_HasLateralShear(r);
    // Beside the sketch the lines end short of it, and what follows them
    // starts below it: no text runs through the picture.
    const bool sketch = r->print_control.explanatory_sketches && Print_Sketch(r, list, lateral);
    const float right_margin = sketch ? kListLineCm - kSketchLeftCm + kSketchClearCm : 0.0f;
    if (sketch) VUZ_setMarginsCM(list, 1, 0.0f, right_margin);
    VuzWrt_Printf(list, cp850("%s╬HSchnittgrößen im Gelenk╬r (in der Achse des Nebenträgers)\n"), Lib_Line_Prefix);
    if (r->loads.count > 4) {
        Print_Table(r, cases, list, lateral, dropped_V_y, sketch ? kListLineCm - right_margin : 0.0);
    } else {
        Print_Lines(r, cases, list, results_level, lateral, dropped_V_y, kListLineCm - right_margin);
    }
    if (sketch) {
        VuzWrt_EndText(list);
        VUZ_setYPositionCM(list, 4, 0.0f);
        VUZ_setMarginsCM(list, 1, 0.0f, 0.0f);
    }
}
