// MaterialRecord: initialisation, the check that derives the values for a
// thickness, copy, comparison, the text block of the input file and the
// printed descriptions.
//
// Text block, version 3 (" %d\n" opens it):
//   " %d %d %lf %lf %lf"            index, user_values, 0.0, 0.0, beta_w
//   " %lf %lf %lf %lf"              E, nu, G, alpha_T
//   " %lf %lf %lf %lf %lf %lf\n"    fy1, fu1, fy2, fu2, fy3, fu3
//   " %s\n"                         the name, blanks written as '~'
//   " %d\n"                         class_flag
// Version 0 ends after E..alpha_T and carries fy and fu in the two values
// after user_values; version 1 ends after the ranges, version 2 after the name.

#include "material/material_record.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/file_version.h"
#include "base/line_layout.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "base/text_fields.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/alloy_grade.h"
#include "annex/active_nad.h"
#include "material/material_grades.h"
#include "material/steel_grade.h"
#include "platform/window/messages.h"

namespace {

constexpr int kMaterialBlockVersion = 3;
constexpr double kSteelE = 210000.0;
constexpr double kShearFromE = 0.3846153846153846;  // 1 / 2.6

const char* Text_Or_Empty(const char* text) { return text ? text : ""; }

// One refused value: a line in the list and a message window.
struct CheckReport {
    FILE* list;
    int show;
    const char* prefix;
    int error = 0;
};

void Refuse_Lower_Limit(CheckReport* r, const char* list_format, const char* message_format,
                        double value, double limit) {
    r->error = 1;
    if (r->list) VuzWrt_Printf(r->list, list_format, Lib_Line_Prefix, r->prefix, value, limit, Mark_Not_Ok());
    if (r->show && !Batch_Mode) PrintMessage(message_format, r->prefix, value, limit);
}

void Yield_Error(CheckReport* r, double fy) {
    Refuse_Lower_Limit(r, cp850("%s%sStreckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"),
                       cp850("%sStreckgrenze fy = %.1lf N/mm² < %.0lf N/mm²"), fy, 1.0);
}

void Proof_Error(CheckReport* r, double fy) {
    Refuse_Lower_Limit(r, cp850("%s%s0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"),
                       cp850("%s0,2%%-Dehngrenze fo = %.1lf N/mm² < %.0lf N/mm²"), fy, 1.0);
}

void Modulus_Error(CheckReport* r, double E) {
    Refuse_Lower_Limit(r, cp850("%s%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²  %s\n"),
                       cp850("%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²"), E, 1.0);
}

void Tensile_Below_Yield_Error(CheckReport* r, double fu, double fy) {
    r->error = 1;
    if (r->list) {
        VuzWrt_Printf(r->list,
                      cp850("%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = %.1lf N/mm²  %s\n"),
                      Lib_Line_Prefix, r->prefix, fu, fy, Mark_Not_Ok());
    }
    if (r->show && !Batch_Mode) {
        PrintMessage(cp850("%sZugfestigkeit fu = %.1lf N/mm² < Streckgrenze fy = %.1lf N/mm²"), r->prefix, fu, fy);
    }
}

void Tensile_Below_Proof_Error(CheckReport* r, double fu, double fy) {
    r->error = 1;
    if (r->list) {
        VuzWrt_Printf(r->list, cp850("%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²  %s\n"),
                      Lib_Line_Prefix, r->prefix, fu, fy, Mark_Not_Ok());
    }
    if (r->show && !Batch_Mode) {
        PrintMessage(cp850("%sZugfestigkeit fu = %.1lf N/mm² < fo = %.0lf N/mm²"), r->prefix, fu, fy);
    }
}

// Grade values of kind 0 (the grade list of the library).
void Derive_Grade_List(MaterialRecord* m, double tc, CheckReport* r) {
    if (m->index < 0) {
        m->index = 0;
        r->error = 1;
    }
    if (m->index >= kGradeListRows) {
        m->alpha_T = 1.2;
        m->ref_index = m->index;
        return;
    }
    const GradeListRow* row = Grade_List_Row(m->index);
    const bool thin = tc < 40.001;
    m->fy = thin ? row->fy_thin : row->fy_thick;
    m->fu = thin ? row->fu_thin : row->fu_thick;
    m->fy1 = row->fy_thin;
    m->fu1 = row->fu_thin;
    m->fy2 = m->fy3 = row->fy_thick;
    m->fu2 = m->fu3 = row->fu_thick;
    m->beta_w = row->beta_w;
    m->E = Grade_List_E(m->index);
    m->alpha_T = 1.2;
    // The German national annex asks more of the welds of S420 and S460.
    const NadDi3Params* di3 = Active_NAD_DI3();
    if (di3 != nullptr && di3->variant != 0) {
        if (Is_S420_Grade(m->index)) m->beta_w = 0.88;
        if (Is_S460_Grade(m->index)) m->beta_w = 0.85;
    }
    m->ref_index = m->index;
}

// Grade values of kind 1 (DIN 18800). The entered grade stays as it is: a
// grade DIN 18800-1, Table 1 has no values of (S450, S460, stainless, ...)
// gets the values of S235 only so that nothing is left undefined, and the
// DIN road's data check refuses it by name before anything is designed.
void Derive_Din18800(MaterialRecord* m, double tc) {
    const int row_index = Is_Din18800_Grade(m->index) ? m->index : 0;
    const uint32_t code = static_cast<uint32_t>(Steel_Grade_Code(row_index)) & 0xFFFF;
    const SteelGrade* row = Steel_Grade_Row(code);
    m->fy = Steel_Grade_Yield_Strength(code, tc);
    m->fy1 = Steel_Grade_Yield_Strength(code, 1.0);
    m->fy2 = Steel_Grade_Yield_Strength(code, 41.0);
    m->fy3 = Steel_Grade_Yield_Strength(code, 81.0);
    m->fu = m->fu1 = m->fu2 = m->fu3 = row->fu;
    m->beta_w = row->alpha_w;
    m->E = kSteelE;
    m->alpha_T = 1.2;
    m->ref_index = row_index;
}

void Derive_Aluminium(MaterialRecord* m) {
    m->fy = m->fy1 = m->fy2 = m->fy3 = Alloy_Proof_Strength(m->index);
    m->fu = m->fu1 = m->fu2 = m->fu3 = Alloy_Tensile_Strength(m->index);
    m->class_flag = Alloy_Is_Class_B(m->index);
    m->E = 70000.0;
    m->alpha_T = 2.3;
    m->ref_index = m->index;
}

void Check_User_Aluminium(MaterialRecord* m, CheckReport* r) {
    m->fy = m->fy1;
    m->fu = m->fu1;
    if (m->fy < 1.0) {
        Proof_Error(r, m->fy);
    } else if (m->fu < m->fy - 1.0) {
        Tensile_Below_Proof_Error(r, m->fu, m->fy);
    } else if (m->fu < m->fy) {
        m->fu = m->fy;
    }
    m->ref_index = 0;
}

// The grade-list row of the user's yield strength, for the grade-dependent
// rules: the nearest of rows 0 to 25, or of the stainless rows.
int Nearest_Reference_Row(const MaterialRecord* m, double tc) {
    const bool thin = tc < 40.001;
    if (m->index <= 25) {
        int best = 0;
        double best_gap = INFINITY;
        for (int i = 0; i <= 25; ++i) {
            const GradeListRow* row = Grade_List_Row(i);
            const double gap = std::fabs((thin ? row->fy_thin : row->fy_thick) - m->fy);
            if (gap < best_gap) {
                best_gap = gap;
                best = i;
            }
        }
        return best;
    }
    if (!thin) return 26;
    int best = 26;
    double best_gap = INFINITY;
    for (int i = 26; i <= 30; ++i) {
        const double gap = std::fabs(Grade_List_Row(i)->fy_thin - m->fy);
        if (gap < best_gap) {
            best_gap = gap;
            best = i;
        }
    }
    return best;
}

void Check_User_Steel(MaterialRecord* m, double tc, CheckReport* r) {
    const bool thin = tc < 40.001;
    if (m->index <= 25) {
        m->fy = thin ? m->fy1 : m->fy2;
        m->fu = thin ? m->fu1 : m->fu2;
    } else if (m->index <= 30) {
        m->fy = m->fy1;
        m->fu = m->fu1;
    }
    if (m->fy < 1.0) Yield_Error(r, m->fy);
    if (m->fu < m->fy - 0.001) {
        Tensile_Below_Yield_Error(r, m->fu, m->fy);
    } else if (m->fu < m->fy) {
        m->fu = m->fy;
    }
    if (m->index <= 30) m->ref_index = Nearest_Reference_Row(m, tc);
    if (m->E < 1.0) Modulus_Error(r, m->E);
}

// The name as one token of the text block: blank-padded, every byte that is
// not a value's (white space, a control byte) as '~'.
void Name_Token(const char* name, char token[kMaterialNameSize]) {
    std::memcpy(token, name, kMaterialNameSize);
    token[kMaterialNameSize - 1] = '\0';
    Pad_Blanks_In_Place(token, kMaterialNameSize);
    for (char* c = token; *c; ++c) {
        if (Line_Byte_Kind(static_cast<unsigned char>(*c)) != LineByte::kValue) *c = '~';
    }
}

// Reads one token into the name field, at most 25 characters; the rest of a
// longer token is skipped so that the next item is read in its place.
int Read_Name_Token(FILE* file, char name[kMaterialNameSize]) {
    char token[kMaterialNameSize];
    if (Scan_File(file, "%25s", token) != 1) return 0;
    int c;
    while ((c = std::fgetc(file)) != EOF && !std::isspace(c)) {
    }
    if (c != EOF) std::ungetc(c, file);
    Tilde_To_Blank(token);
    std::memcpy(name, token, kMaterialNameSize);
    Pad_Blanks_In_Place(name, kMaterialNameSize);
    return 1;
}

// The record's name without leading and trailing blanks.
void Trimmed_Name(const MaterialRecord* m, char out[kMaterialNameSize]) {
    std::memcpy(out, m->name, kMaterialNameSize);
    out[kMaterialNameSize - 1] = '\0';
    Trim_Blanks_In_Place(out);
}

const char* Grade_Label(const MaterialRecord* m) { return Steel_Grade_Label(0, m->index); }

void Raise_Indent() { VuzWrt_SetIndent(VuzWrt_GetIndent() + 0.3); }
void Lower_Indent() { VuzWrt_SetIndent(VuzWrt_GetIndent() - 0.3); }

void Print_Yield_Line(FILE* list, const char* suffix, double fy) {
    VuzWrt_Printf(list, cp850("%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n"), Lib_Line_Prefix, suffix, fy);
}

void Print_Tensile_Line(FILE* list, const char* suffix, double fu) {
    VuzWrt_Printf(list, cp850("%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"), Lib_Line_Prefix, suffix, fu);
}

void Print_Beta_W_Line(FILE* list, const char* suffix, double beta_w) {
    VuzWrt_Printf(list, cp850("%sKorrelationsbeiwert für Kehlnähte β╬\\w%s╬r = %.2lf\n"), Lib_Line_Prefix,
                  suffix, beta_w);
}

void Print_E_Line(FILE* list, const char* suffix, double E) {
    VuzWrt_Printf(list, cp850("%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n"), Lib_Line_Prefix, suffix, E);
}

// The header "name, Parameter:" of user values, or the grade line.
void Print_User_Header(FILE* list, const char* name, const char* what) {
    VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
    if (std::strlen(name) > 1) VuzWrt_Printf(list, "%s, ", name);
    VuzWrt_Printf(list, "%s", what);
}

void Print_Values_Heading_End(FILE* list, int with_values) {
    if (with_values) VuzWrt_Printf(list, ", Rechenparameter:");
    VuzWrt_Printf(list, "\n");
}

// The first line of a steel: "name, Stahlparameter:" for user values, else
// the grade line with the name, the stainless remark and ", Rechenparameter:".
void Print_Steel_Header(const MaterialRecord* m, FILE* list, const char* stainless_remark, int with_values) {
    char name[kMaterialNameSize];
    Trimmed_Name(m, name);
    if (m->user_values) {
        Print_User_Header(list, name, "Stahlparameter:\n");
        return;
    }
    VuzWrt_Printf(list, cp850("%sStahlgüte %s"), Lib_Line_Prefix, Grade_Label(m));
    if (std::strlen(name) > 1) VuzWrt_Printf(list, "  (%s)", name);
    if (Is_Stainless_Grade(m->index)) VuzWrt_Printf(list, "%s", stainless_remark);
    Print_Values_Heading_End(list, with_values);
}

void Print_Aluminium(const MaterialRecord* m, FILE* list, int flags, int with_values, const char* suffix) {
    char name[kMaterialNameSize];
    Trimmed_Name(m, name);
    if (m->user_values) {
        Print_User_Header(list, name, "Parameter:\n");
    } else {
        VuzWrt_Printf(list, "%sLegierung %s, %s", Lib_Line_Prefix, Alloy_Alloy_Name(m->index),
                      Alloy_Temper(m->index));
        if (std::strlen(name) > 1) VuzWrt_Printf(list, "  (%s)", name);
        Print_Values_Heading_End(list, with_values);
    }
    if (!m->user_values && !with_values) return;
    Raise_Indent();
    VuzWrt_Printf(list, cp850("%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n"), Lib_Line_Prefix, m->fy);
    Print_Tensile_Line(list, suffix, m->fu);
    if (flags & 4) Print_E_Line(list, suffix, m->E);
    VuzWrt_Printf(list, "%sBeulklasse %c\n", Lib_Line_Prefix, 'A' + m->class_flag);
    Lower_Indent();
}

// The three range pairs of Print_Material_Full.
void Range_Values(const MaterialRecord* m, double fy[3], double fu[3]) {
    const bool own = m->user_values || (m->kind == kMaterialEn && (m->index < 0 || m->index >= kGradeListRows));
    if (own) {
        fy[0] = m->fy1, fy[1] = m->fy2, fy[2] = m->fy3;
        fu[0] = m->fu1, fu[1] = m->fu2, fu[2] = m->fu3;
    } else if (m->kind == kMaterialEn) {
        const GradeListRow* row = Grade_List_Row(m->index);
        fy[0] = row->fy_thin, fy[1] = fy[2] = row->fy_thick;
        fu[0] = row->fu_thin, fu[1] = fu[2] = row->fu_thick;
    } else if (m->index >= 0 && m->index <= 10) {
        const uint32_t code = static_cast<uint32_t>(Steel_Grade_Code(m->index)) & 0xFFFF;
        fy[0] = Steel_Grade_Yield_Strength(code, 40.0);
        fy[1] = Steel_Grade_Yield_Strength(code, 80.0);
        fy[2] = Steel_Grade_Yield_Strength(code, 81.0);
        fu[0] = fu[1] = fu[2] = Steel_Grade_Row(code)->fu;
    } else {
        fy[0] = fy[1] = fy[2] = m->fy;
        fu[0] = fu[1] = fu[2] = m->fu;
    }
}

}  // namespace

void Init_Material(MaterialRecord* m) {
    if (m == nullptr) return;
    std::memset(m, 0, sizeof *m);
    Pad_Blanks_In_Place(m->name, kMaterialNameSize);
    m->kind = kMaterialEn;
    m->E = kSteelE;
    m->beta_w = 0.8;
    m->G = kSteelE / 2.6;
    m->nu = 0.3;
    m->alpha_T = 1.2;
}

void Init_Material_Checked(MaterialRecord* m) {
    if (m == nullptr) return;
    Init_Material(m);
    m->index = 0;
    Check_Material(m, 0.0, nullptr, 0, "");
}

int Check_Material(MaterialRecord* m, double t, FILE* list, int show, const char* prefix) {
    if (m == nullptr) return 0;
    CheckReport report{list, show, Text_Or_Empty(prefix)};
    const double tc = std::isnan(t) ? t : std::min(t, 80.0);
    if (!m->user_values) {
        switch (m->kind) {
            case kMaterialEn: Derive_Grade_List(m, tc, &report); break;
            case kMaterialDin18800: Derive_Din18800(m, tc); break;
            case kMaterialAluminium: Derive_Aluminium(m); break;
            default: m->ref_index = m->index; break;
        }
    } else if (m->kind == kMaterialAluminium) {
        Check_User_Aluminium(m, &report);
    } else {
        Check_User_Steel(m, tc, &report);
    }
    if (m->kind >= kMaterialEn && m->kind <= kMaterialAluminium) {
        m->G = m->E * kShearFromE;
        m->nu = 0.3;
    }
    m->name[kMaterialNameSize - 1] = '\0';
    Pad_Blanks_In_Place(m->name, kMaterialNameSize);
    return report.error;
}

void Copy_Material(const MaterialRecord* source, MaterialRecord* dest) {
    if (dest == nullptr) return;
    Init_Material(dest);
    if (source) *dest = *source;
}

void Material_For_Thickness(const MaterialRecord* source, MaterialRecord* dest, double t) {
    if (dest == nullptr) return;
    Copy_Material(source, dest);
    if (t < 40.001) {
        dest->fy = dest->fy1, dest->fu = dest->fu1;
    } else if (t < 80.001) {
        dest->fy = dest->fy2, dest->fu = dest->fu2;
    } else {
        dest->fy = dest->fy3, dest->fu = dest->fu3;
    }
}

int Compare_Material(const MaterialRecord* a, const MaterialRecord* b) {
    if (a == nullptr || b == nullptr) return 0;
    auto same = [](double x, double y) { return !(std::fabs(x - y) > 0.01); };
    if (a->index != b->index || a->user_values != b->user_values || a->class_flag != b->class_flag ||
        a->kind != b->kind) {
        return 0;
    }
    if (a->user_values) {
        if (!same(a->fy1, b->fy1) || !same(a->fu1, b->fu1) || !same(a->fy2, b->fy2) ||
            !same(a->fu2, b->fu2) || !same(a->fy3, b->fy3) || !same(a->fu3, b->fu3) || !same(a->E, b->E) ||
            !same(a->beta_w, b->beta_w)) {
            return 0;
        }
    }
    return same(a->fy, b->fy) && same(a->fu, b->fu) && same(a->nu, b->nu) && same(a->G, b->G) &&
                   same(a->alpha_T, b->alpha_T)
               ? 1
               : 0;
}

int Write_Material(FILE* file, const MaterialRecord* m) {
    if (file == nullptr || m == nullptr) return 1;
    char token[kMaterialNameSize];
    Name_Token(m->name, token);
    if (Stream_Printf(file, " %d\n", kMaterialBlockVersion) < 0) return 1;
    if (Stream_Printf(file, " %d %d %lf %lf %lf", m->index, m->user_values, 0.0, 0.0, m->beta_w) < 0) return 1;
    if (Stream_Printf(file, " %lf %lf %lf %lf", m->E, m->nu, m->G, m->alpha_T) < 0) return 1;
    if (Stream_Printf(file, " %lf %lf %lf %lf %lf %lf\n", m->fy1, m->fu1, m->fy2, m->fu2, m->fy3, m->fu3) < 0) {
        return 1;
    }
    if (Stream_Printf(file, " %s\n", token) < 0) return 1;
    if (Stream_Printf(file, " %d\n", m->class_flag) < 0) return 1;
    return 0;
}

int Read_Material(FILE* file, MaterialRecord* m) {
    if (file == nullptr || m == nullptr) return 1;
    int version = 0;
    if (Scan_File(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, kMaterialBlockVersion, 0)) return 1;
    double fy = 0.0, fu = 0.0;
    if (Scan_File(file, "%d%d%lf%lf%lf", &m->index, &m->user_values, &fy, &fu, &m->beta_w) != 5) return 1;
    if (Scan_File(file, "%lf%lf%lf%lf", &m->E, &m->nu, &m->G, &m->alpha_T) != 4) return 1;
    if (version == 0) {
        m->fy1 = m->fy2 = m->fy3 = fy;
        m->fu1 = m->fu2 = m->fu3 = fu;
    } else {
        if (Scan_File(file, "%lf%lf%lf%lf%lf%lf", &m->fy1, &m->fu1, &m->fy2, &m->fu2, &m->fy3, &m->fu3) != 6) {
            return 1;
        }
        if (version >= 2 && !Read_Name_Token(file, m->name)) return 1;
        if (version >= 3 && Scan_File(file, "%d", &m->class_flag) != 1) return 1;
    }
    Check_Material(m, 0.0, nullptr, 0, nullptr);
    return 0;
}

void Print_Material(const MaterialRecord* m, FILE* list, int flags, int with_values, const char* suffix) {
    if (m == nullptr || list == nullptr) return;
    suffix = Text_Or_Empty(suffix);
    if (m->kind == kMaterialAluminium) {
        Print_Aluminium(m, list, flags, with_values, suffix);
        return;
    }
    if (m->kind != kMaterialEn && m->kind != kMaterialDin18800) return;
    const bool stainless = Is_Stainless_Grade(m->index);
    Print_Steel_Header(m, list, " (Edelstahl)", with_values);
    if (m->user_values || with_values) {
        Raise_Indent();
        Print_Yield_Line(list, suffix, m->fy);
        Print_Tensile_Line(list, suffix, m->fu);
        if (flags & 2) Print_Beta_W_Line(list, suffix, m->beta_w);
        if (flags & 4) Print_E_Line(list, suffix, m->E);
        if (flags & 128) {
            VuzWrt_Printf(list, cp850("%sTemperaturausdehnungskoeffizient α╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n"),
                          Lib_Line_Prefix, suffix, m->alpha_T, Lib_Mult_Dot);
        }
        Lower_Indent();
    }
    if (stainless) {
        VuzWrt_Printf(list, cp850("%sEdelstahl: Eine Eignungsprüfung durch das Programm erfolgt nicht %s\n"),
                      Lib_Line_Prefix, Mark_Note());
    }
}

void Print_Material_Full(const MaterialRecord* m, FILE* list, int flags, int with_values,
                         const char* suffix) {
    if (m == nullptr || list == nullptr) return;
    suffix = Text_Or_Empty(suffix);
    if (m->kind == kMaterialAluminium) {
        Print_Aluminium(m, list, flags, with_values, suffix);
        return;
    }
    double fy[3], fu[3];
    Range_Values(m, fy, fu);
    const bool stainless = Is_Stainless_Grade(m->index);
    Print_Steel_Header(m, list, ", Edelstahl", with_values);
    if (!m->user_values && !with_values) return;
    Raise_Indent();
    if (!stainless) {
        Print_Yield_Line(list, suffix, m->fy);
        Print_Tensile_Line(list, suffix, m->fu);
    } else {
        VuzWrt_Printf(list, cp850("%schar. Streckgrenze f╬\\y%s,t≤40mm╬r = %.1lf N/mm²,  "), Lib_Line_Prefix, suffix,
                      fy[0]);
        VuzWrt_Printf(list, cp850("f╬\\y%s,t≤80mm╬r = %.1lf N/mm²,  "), suffix, fy[1]);
        VuzWrt_Printf(list, cp850("f╬\\y%s,t>80mm╬r = %.1lf N/mm²\n"), suffix, fy[2]);
        VuzWrt_Printf(list, cp850("%schar. Zugfestigkeit f╬\\u%s,t≤40mm╬r = %.1lf N/mm²,  "), Lib_Line_Prefix, suffix,
                      fu[0]);
        VuzWrt_Printf(list, cp850("f╬\\u%s,t≤80mm╬r = %.1lf N/mm²,  "), suffix, fu[1]);
        VuzWrt_Printf(list, cp850("f╬\\u%s,t>80mm╬r = %.1lf N/mm²\n"), suffix, fu[2]);
    }
    if (flags & 2) Print_Beta_W_Line(list, suffix, m->beta_w);
    if (flags & 4) Print_E_Line(list, suffix, m->E);
    Lower_Indent();
}

void Print_Concrete_Material(const MaterialRecord* m, FILE* list, int with_values) {
    if (m == nullptr || list == nullptr) return;
    Print_Concrete_Material_Text(m, list, with_values);
}

// The strength line ends the line; without values the line is ended here, so
// that the next text does not run on.
void Print_Concrete_Material_Text(const MaterialRecord* m, FILE* list, int with_values) {
    if (m == nullptr) return;
    char name[kMaterialNameSize];
    Trimmed_Name(m, name);
    const bool named = std::strlen(name) > 1;
    if (named) VuzWrt_Printf(list, "%s", name);
    const char* strength = cp850(" char. Druckfestigkeit f╬\\ck╬r = %.1lf N/mm²");
    if (m->user_values) {
        if (named) VuzWrt_Printf(list, ", ");
        VuzWrt_Printf(list, "Betonparameter:");
        VuzWrt_Printf(list, strength, m->fy);
    } else if (with_values) {
        VuzWrt_Printf(list, ", Rechenparameter:");
        VuzWrt_Printf(list, strength, m->fy);
    }
    VuzWrt_Printf(list, "\n");
}
