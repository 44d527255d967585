// Shared helpers of the basic components: annex factors, the verdict lines,
// the version check and the reserved section block of the text blocks; the
// component names, the set-up of a bolt component's local joint, bolt rows at
// stiffeners, the minimum stiffener length and the T-stub failure lines.

#include "component/basic_component.h"

#include <cmath>
#include <cstdio>

#include "base/case_verdict.h"
#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "base/run_switches.h"
#include "base/file_version.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"
#include "section/section_record.h"

void Component_Annex_Factors(SafetyFactorSet* factors) {
    if (factors == nullptr) return;
    Init_Safety_Factors(factors);
    Safety_Factors_From_Annex(kFactorsFromEc3, factors);
}

int Component_Verdict(FILE* list, double resistance) {
    if (resistance >= 0.001) return 0;
    if (list) {
        if (Verdict_Not_Determinable(resistance)) {
            VuzWrt_Printf(list, cp850("%s╬HWiderstand < 0 %s\n"), Lib_Line_Prefix, Mark_Error());
        } else {
            VuzWrt_Printf(list, cp850("%s╬HWiderstand = 0 %s\n"), Lib_Line_Prefix, Mark_Note());
        }
    }
    return 1;
}

int Component_Read_Version(FILE* file, int known_version, int* version) {
    if (file == nullptr || version == nullptr) return 1;
    if (Scan_File(file, "%d", version) != 1) return 1;
    return Check_File_Version(*version, known_version, 0) ? 0 : 1;
}

int Write_Reserved_Section_Block(FILE* file) {
    SectionRecord empty;
    Init_Section_Record(&empty);
    const int result = Write_Section_Record(file, &empty);
    Release_Section_Record(&empty);
    return result;
}

int Read_Reserved_Section_Block(FILE* file) {
    SectionRecord scratch;
    Init_Section_Record(&scratch);
    const int result = Read_Section_Record(file, &scratch);
    Release_Section_Record(&scratch);
    return result;
}

void Print_Component_Factor_Origin(FILE* list, int normed) {
    if (list == nullptr) return;
    VuzWrt_Printf(list, "%s\n", normed ? "  (genormt)" : "  (benutzerdefiniert)");
}

void Component_Indent(double delta_cm) { VuzWrt_SetIndent(VuzWrt_GetIndent() + delta_cm); }

// ---------------------------------------------------------------------------
// Names, bolt-component set-up, stiffener rows and the T-stub failure lines.

namespace {

struct ComponentNameRow {
    int number;
    const char* long_form;
    const char* short_form;
};

const ComponentNameRow kComponentNames[] = {
    {1, cp850("Stützenstegfeld mit Schubbeanspruchung"), cp850("Stützenstegfeld mit Schub")},
    {2, cp850("Stützensteg mit Querdruckbeanspruchung"), cp850("Stützensteg mit Querdruck")},
    {3, cp850("Stützensteg mit Querzugbeanspruchung"), cp850("Stützensteg mit Querzug")},
    {4, cp850("Stützenflansch mit Biegung"), cp850("Stützenflansch mit Biegung")},
    {5, "Stirnblech mit Biegung", "Stirnblech mit Biegung"},
    {6, "Flanschwinkel mit Biegung", "Flanschwinkel mit Biegung"},
    {7, cp850("Trägerflansch und -steg mit Druckbeanspruchung"), cp850("Trägerflansch und -steg mit Druck")},
    {8, cp850("Trägersteg mit Zugbeanspruchung"), cp850("Trägersteg mit Zug")},
    {9, "Blech mit Zug-, Druck- oder Schubbeanspruchung", "Blech mit Zug, Druck oder Schub"},
    {10, "Schrauben mit Zugbeanspruchung", "Schrauben mit Zug"},
    {11, "Schrauben mit Abscherbeanspruchung", "Schrauben mit Abscheren"},
    {12, "Blech mit Lochleibungsbeanspruchung", "Blech mit Lochleibung"},
    {15, "Stirnblech mit thermischer Trennschicht", "Stirnblech mit Trennschicht"},
    {19, cp850("Schweißnaht"), cp850("Schweißnaht")},
    {20, cp850("Gevouteter Träger mit Druckbeanspruchung"), cp850("Gevouteter Träger mit Druck")},
};

char component_name[100];

// Rows of 100 characters in the components' common data.
const char* const kSectionClassDescriptions[4] = {
    cp850("plastische Momententragfähigkeit, plastische Rotationskapazität"),
    cp850("plastische Momententragfähigkeit, begrenzte Rotationskapazität"),
    "elastische Spannungsverteilung mit Erreichen der Streckgrenze",
    cp850("örtliches Beulen vor Erreichen der Streckgrenze"),
};

// The positions of the last Limit_Bolt_Rows_Above_Stiffener.
double limit_row_positions[kMaxStiffenerRows];
double limit_stiffener_positions[kMaxStiffenerRows];

int Clamp_Count(int count) { return count < 0 ? 0 : count > kMaxStiffenerRows ? kMaxStiffenerRows : count; }

// The positions of the rows and of the stiffeners.
void Place_Rows_And_Stiffeners(int rows, const double row_distances[], double first_row, int stiffeners,
                               const double stiffener_distances[], double first_stiffener_offset, double r[],
                               double s[]) {
    const double r_1 = first_row > 0.0 ? first_row : 0.0;
    Cumulative_Positions(rows, r, r_1, row_distances);
    Cumulative_Positions(stiffeners, s, r_1 + first_stiffener_offset, stiffener_distances);
}

double Zone_Half_Width(const double thicknesses[], const double c[], double width, int j) {
    return c[j] + width / 2.0 + thicknesses[j] / 2.0;
}

void Report_Row_Conflict(FILE* list, int show, const char* text) {
    if (list) VuzWrt_Printf(list, "%s%s  %s\n", Lib_Line_Prefix, text, Mark_Not_Ok());
    if (show && !Batch_Mode) PrintMessage("%s !", text);
}

}  // namespace

const char* Component_Name(int number, int short_form) {
    for (const ComponentNameRow& row : kComponentNames) {
        if (row.number == number) {
            std::snprintf(component_name, sizeof component_name, "%s", short_form ? row.short_form : row.long_form);
            return component_name;
        }
    }
    std::snprintf(component_name, sizeof component_name, "Grundkomponente %d", number);
    return component_name;
}

const char* Component_Category_Letter(int category) {
    static const char* const kLetters[6] = {"-", "A", "B", "C", "D", "E"};
    return category >= 0 && category < 6 ? kLetters[category] : "";
}

const char* Section_Class_Description(int section_class) {
    return section_class >= 1 && section_class <= 4 ? kSectionClassDescriptions[section_class - 1] : "";
}

void Component_Joint_Setup(BoltedJoint* joint, SafetyFactorSet* factors, const FastenerRecord* fastener,
                           double gamma_M2, double gamma_M3, double gamma_M7) {
    if (joint == nullptr || factors == nullptr) return;
    Init_Bolted_Joint(joint);
    Init_Safety_Factors(factors);
    factors->gamma_M2 = gamma_M2;
    factors->gamma_M3 = gamma_M3;
    factors->gamma_M7 = gamma_M7;
    joint->safety_factors = factors;
    if (fastener) Copy_Fastener(fastener, &joint->fastener);
}

void Cumulative_Positions(int count, double positions[], double start, const double distances[]) {
    if (count < 1 || positions == nullptr) return;
    positions[0] = start;
    for (int i = 1; i < count; ++i) positions[i] = positions[i - 1] + (distances ? distances[i - 1] : 0.0);
}

int Check_Bolt_Row_At_Stiffener(const int* row_count, const double row_distances[], double first_row,
                                int stiffener_count, const double stiffener_distances[],
                                double first_stiffener_offset, const double thicknesses[], const double c[],
                                double width, FILE* list, int show) {
    if (row_count == nullptr) return 0;
    const int n = Clamp_Count(*row_count);
    const int m = Clamp_Count(stiffener_count);
    // Without a stiffener there is no zone a row could meet.
    if (n == 0 || m == 0 || thicknesses == nullptr || c == nullptr) return 0;
    double r[kMaxStiffenerRows], s[kMaxStiffenerRows];
    Place_Rows_And_Stiffeners(n, row_distances, first_row, m, stiffener_distances, first_stiffener_offset, r, s);

    int result = 0;
    const double h_1 = Zone_Half_Width(thicknesses, c, width, 0);
    if (r[0] >= s[0] - h_1 && r[0] <= s[0] + h_1) {
        Report_Row_Conflict(list, show,
                            cp850("Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)"));
        result = 1;
    } else if (r[0] < s[0] - h_1 && n >= 2 && r[1] < s[0] - h_1) {
        Report_Row_Conflict(list, show,
                            cp850("Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)"));
        result = 1;
    }
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < m; ++j) {
            const double h_j = Zone_Half_Width(thicknesses, c, width, j);
            if (s[j] - h_j + 0.001 < r[k] && r[k] < s[j] + h_j - 0.001) {
                char text[120];
                std::snprintf(text, sizeof text,
                              cp850("Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs)"), k + 1);
                Report_Row_Conflict(list, show, text);
                result = 1;
                break;
            }
        }
    }
    return result;
}

void Limit_Bolt_Rows_Above_Stiffener(int* row_count, const double row_distances[], double first_row,
                                     int stiffener_count, const double stiffener_distances[],
                                     double first_stiffener_offset, const double thicknesses[], const double c[],
                                     double width) {
    if (row_count == nullptr || *row_count <= 1) return;
    const int m = Clamp_Count(stiffener_count);
    // The limit is the upper edge of the last stiffener's zone; with no
    // stiffener there is none, and the rows stay as they are.
    if (m == 0 || thicknesses == nullptr || c == nullptr) return;
    const int n = Clamp_Count(*row_count);
    Place_Rows_And_Stiffeners(n, row_distances, first_row, m, stiffener_distances, first_stiffener_offset,
                              limit_row_positions, limit_stiffener_positions);
    const double limit = limit_stiffener_positions[m - 1] - Zone_Half_Width(thicknesses, c, width, m - 1) + 0.001;
    int kept = 0;
    while (kept < n && limit_row_positions[kept] <= limit) ++kept;
    *row_count = kept;
}

int Is_Between_Zero_And_2_5(double x) { return x > 0.001 && x < 2.5 - 0.001 ? 1 : 0; }

int Check_Min_Plate_Length(int kind, const PlateRecord* plate, double r, double t, double F_Ed, double f_y,
                           double gamma_M0, const char* subscript, double* result, FILE* list, int print_mode) {
    if (plate == nullptr || gamma_M0 < 0.001 || f_y < 0.001 || t < 0.001) return 1;
    const double tau_Rd = Shear_Design_Strength(f_y, gamma_M0);
    const double l = plate->l;
    double l_min = 0.5 * F_Ed / (t * tau_Rd) + r;
    int too_short;
    if (std::fabs(l_min - l) <= 0.001) {
        l_min = l;
        too_short = 0;
    } else {
        too_short = l_min > l + 0.001 ? 1 : 0;
    }
    if (result) *result = l_min;
    if (list == nullptr) return too_short;

    const char* sub = kind ? "st" : "R";
    const char* t_sub = subscript ? subscript : "";
    const char* dot = Lib_Mult_Dot;
    VuzWrt_Printf(list, cp850("%sl╬\\%s,min╬r"), Lib_Line_Prefix, sub);
    if (print_mode > 0) VuzWrt_Printf(list, cp850(" = 0.5%sF╬\\Ed╬r / (t╬\\%s╬r%sτ╬\\Rd╬r)"), dot, t_sub, dot);
    if (r > 0.1) VuzWrt_Printf(list, cp850(" + r╬\\%s╬r"), sub);
    VuzWrt_Printf(list, cp850(" = %.1lf mm  %s  %.1lf mm = l╬\\%s╬r"), l_min, Decided_Sign_LE(!too_short, l_min, l), l,
                  sub);
    VuzWrt_Printf(list, "  %s\n", too_short ? Mark_Not_Ok() : Mark_Ok_Purple());
    if (print_mode > 0) {
        VuzWrt_Printf(list, cp850("%s  mit F╬\\Ed╬r = %.2lf kN"), Lib_Line_Prefix, F_Ed * 0.001);
        VuzWrt_Printf(list, cp850(",  τ╬\\Rd╬r = f╬\\y%s╬r/(3╬/1/2╬r%sγ╬\\M0╬r) = %.1lf N/mm²"), t_sub, dot, tau_Rd);
        if (print_mode != 1) {
            VuzWrt_Printf(list, cp850(",  t╬\\%s╬r = %.1lf mm"), t_sub, t);
            if (r > 0.1) VuzWrt_Printf(list, cp850(",  r╬\\%s╬r = %.1lf mm"), sub, r);
        }
        VuzWrt_Printf(list, "\n");
    }
    return too_short;
}

void Print_T_Stub_Length_Failure(FILE* list) {
    if (list == nullptr) return;
    VuzWrt_Printf(list, cp850("%s%swirksame Länge des äquivalenten T-Stummels nicht ermittelbar !%s\n"),
                  Lib_Line_Prefix, Colour_On_Red(), Colour_Off());
}

void Print_T_Stub_Resistance_Failure(FILE* list) {
    if (list == nullptr) return;
    VuzWrt_Printf(list, cp850("%s%sTragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !%s\n"),
                  Lib_Line_Prefix, Colour_On_Red(), Colour_Off());
}

void Reset_Basic_Component_State() {
    for (int i = 0; i < kMaxStiffenerRows; ++i) limit_row_positions[i] = limit_stiffener_positions[i] = 0.0;
    component_name[0] = '\0';
}
