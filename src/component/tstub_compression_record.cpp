// T-stub flange in compression: initial values, copy, input check, link to
// the owner, the input-file block and the resistance with its printed
// derivation.
//
// The resistance follows EN 1993-1-8, 6.2.5, with the bearing strength of a
// partially loaded area of EN 1992-1-1, 6.7:
//   f_cd  = α_cc · f_ck / γ_c
//   f_jd  = β_j · k · f_cd,  k = (A_c1/A_c0)^½, 1 ≤ k ≤ 3
//   c_max = t_p · (f_y / (3 · f_jd · γ_M0))^½
//   l_eff = b_s + 2 · c_3,  b_eff = c_1 + t_s + c_2 (each projection ≤ c_max)
//   F_c,Rd = f_jd · b_eff · l_eff
// In base-plate mode c_2 is what the plate length leaves beside the column
// plate and its projection c_1; c_3 is half the plate width beyond b_s.
//
// The spread ratio is held between 1 and 9 by the check and the calculation
// alike: a ratio below 1 (also below 0.001) becomes 1, one above 9 becomes 9.

#include "component/tstub_compression_record.h"

#include <algorithm>
#include <cmath>

#include "annex/active_nad.h"
#include "base/case_verdict.h"
#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/file_version.h"
#include "base/relation_signs.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "component/tstub_text.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "listout/verdict_line.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"

namespace {

constexpr int kBlockVersion = 2;

// The prefix of the plate check's messages, shared by Check and Calc; each
// sets it before the plate is checked.
const char* message_prefix = "";

const char* Component_Prefix() { return cp850("Äquivalenter T-Stummel (Druck): "); }

bool Base_Plate_Mode(const TStubCompressionRecord* rec) { return rec->c_2 < 0.1; }

void Limit_Spread_Ratio(TStubCompressionRecord* rec) {
    if (!(rec->spread_ratio >= 1.0)) rec->spread_ratio = 1.0;
    if (rec->spread_ratio > 9.0) rec->spread_ratio = 9.0;
}

// The input check after the spread ratio is limited.
int Check_Input(TStubCompressionRecord* rec, FILE* list, int show) {
    const bool base_plate = Base_Plate_Mode(rec);
    const int flags = base_plate ? kPlateThickness | kPlateWidth | kPlateLength | kPlateMaterial
                                 : kPlateThickness | kPlateWidth | kPlateMaterial;
    int error = Check_Plate(&rec->plate, list, show, flags, message_prefix) != 0;
    const bool geometry = base_plate ? rec->c_1 >= 1.0 && rec->t_s >= 1.0 && rec->b_s >= 1.0
                                     : rec->c_1 >= 1.0 && rec->c_2 >= 1.0 && rec->t_s >= 1.0;
    const bool width = !base_plate || rec->b_s <= rec->plate.b + 0.001;
    const bool concrete = rec->f_ck >= 5.0;
    const bool windows = show && !Batch_Mode;
    if (!geometry) {
        if (list) VuzWrt_Printf(list, "%sFehler in den Geometriedaten\n", Lib_Line_Prefix);
        if (windows) PrintMessage("%s", "Fehler in den Geometriedaten");
    }
    if (!width) {
        if (list) VuzWrt_Printf(list, cp850("%sBreite des Stützenblechs > Breite der Fußplatte\n"), Lib_Line_Prefix);
        if (windows) PrintMessage("%s", "Fehler in den Geometriedaten");
    }
    if (!concrete) {
        if (list) VuzWrt_Printf(list, cp850("%sBetonfestigkeit f╬\\ck╬r < 5 N/mm²\n"), Lib_Line_Prefix);
        if (windows) PrintMessage("%s", cp850("Betonfestigkeit fck < 5 N/mm²"));
    }
    if (!geometry || !width || !concrete) error = 1;
    if (error && list) {
        VuzWrt_Printf(list, cp850("%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"),
                      Lib_Line_Prefix, Mark_Error());
    }
    return error;
}

}  // namespace

void TStubCompressionRecord_Init(TStubCompressionRecord* rec) {
    if (rec == nullptr) return;
    Init_Plate(&rec->plate);
    rec->beta_j = 2.0 / 3.0;
    rec->spread_ratio = 1.0;
    rec->f_ck = 20.0;
    rec->c_1 = rec->c_2 = 0.0;
    rec->t_s = rec->b_s = 0.0;
    rec->F_c_Ed = 0.0;
    rec->owner_value = 0;
    rec->check_loads = 0;
    rec->print_summary = 0;
    rec->factors = nullptr;
    rec->l_eff = 0.0;
    rec->b_eff = 0.0;
}

void TStubCompressionRecord_Copy(const TStubCompressionRecord* source, TStubCompressionRecord* dest) {
    if (dest == nullptr) return;
    TStubCompressionRecord_Init(dest);
    if (source == nullptr) return;
    Copy_Plate(&source->plate, &dest->plate);
    dest->beta_j = source->beta_j;
    dest->spread_ratio = source->spread_ratio;
    dest->f_ck = source->f_ck;
    dest->c_1 = source->c_1;
    dest->c_2 = source->c_2;
    dest->t_s = source->t_s;
    dest->b_s = source->b_s;
    dest->F_c_Ed = source->F_c_Ed;
}

int TStubCompressionRecord_Check(TStubCompressionRecord* rec, FILE* list, int show, int prefix) {
    if (rec == nullptr) return 0;
    message_prefix = prefix ? Component_Prefix() : "";
    Limit_Spread_Ratio(rec);
    return Check_Input(rec, list, show);
}

TStubCompressionOwner* TStubCompressionRecord_Link(TStubCompressionOwner* owner) {
    if (owner == nullptr) return owner;
    TStubCompressionRecord& rec = owner->tstub;
    rec.owner_value = owner->owner_value;
    rec.check_loads = owner->check_loads;
    rec.print_summary = 1;
    rec.factors = &owner->factors;
    if (rec.c_2 > 0.1) {
        rec.l_eff = rec.plate.b;
        rec.b_eff = rec.c_1 + rec.c_2 + rec.t_s;
    } else {
        rec.l_eff = rec.b_eff = 0.0;
    }
    return owner;
}

int TStubCompressionRecord_Write(FILE* file, const TStubCompressionRecord* rec) {
    if (file == nullptr || rec == nullptr) return 1;
    if (Stream_Printf(file, " %d\n", kBlockVersion) < 0) return 1;
    if (Write_Plate(file, &rec->plate)) return 1;
    if (Stream_Printf(file, " %lf %lf %lf %lf %lf %lf %lf %lf\n", rec->beta_j, rec->spread_ratio, rec->f_ck, rec->F_c_Ed,
                      rec->c_1, rec->c_2, rec->t_s, rec->b_s) < 0) {
        return 1;
    }
    MaterialRecord blank;
    Init_Material(&blank);
    return Write_Material(file, &blank);
}

int TStubCompressionRecord_Read(FILE* file, TStubCompressionRecord* rec) {
    if (file == nullptr || rec == nullptr) return 1;
    int version = 0;
    if (Scan_File(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, kBlockVersion, 0)) return 1;
    if (Read_Plate(file, &rec->plate)) return 1;
    if (Scan_File(file, "%lf%lf%lf%lf%lf%lf%lf", &rec->beta_j, &rec->spread_ratio, &rec->f_ck, &rec->F_c_Ed, &rec->c_1,
                  &rec->c_2, &rec->t_s) != 7) {
        return 1;
    }
    if (version < 1) {
        rec->b_s = rec->plate.b;
        rec->plate.l = rec->t_s + rec->c_1 + rec->c_2;
        return 0;
    }
    if (Scan_File(file, "%lf", &rec->b_s) != 1) return 1;
    if (version >= 2) {
        MaterialRecord scratch;
        Init_Material(&scratch);
        if (Read_Material(file, &scratch)) return 1;
    }
    return 0;
}

// ---- the resistance --------------------------------------------------------

namespace {

struct CompressionCalc {
    TStubCompressionRecord* rec;
    FILE* list;
    int level;
    double f_cd = 0.0, k = 1.0, f_jd = 0.0;
    double c_1 = 0.0, c_2 = 0.0, c_3 = 0.0, d = 0.0;  // c_2 and c_3 before limiting

    bool Standard() const { return list && level >= 1; }
    bool Detail() const { return list && level >= 2; }
    double Limited(double c) const { return c > rec->c_max + 0.001 ? rec->c_max : c; }

    void Resistance();
    void Print_Strengths() const;
    void Print_Projection(const char* symbol, const char* label, double c) const;
    void Print_Projections() const;
    void Print_Lengths() const;
    void Print_Resistance() const;
    void Verification();
    void Summary() const;
};

void CompressionCalc::Resistance() {
    const NadEc2Params* ec2 = Active_NAD_EC2();
    const double gamma_M0 = rec->factors->gamma_M0;
    f_cd = ec2->alpha_cc * rec->f_ck / ec2->gamma_c[0];
    k = std::sqrt(rec->spread_ratio);
    f_jd = rec->beta_j * k * f_cd;
    const double below = 3.0 * f_jd * gamma_M0;
    rec->c_max = below > 0.0 ? rec->plate.t * std::sqrt(rec->plate.material.fy / below) : 0.0;
    c_1 = rec->c_1;
    c_2 = Base_Plate_Mode(rec) ? rec->plate.l - (rec->t_s + rec->c_1) : rec->c_2;
    d = rec->plate.b - rec->b_s;
    c_3 = 0.5 * d;
    const double c_3_taken = d > 0.2 ? Limited(c_3) : c_3;
    rec->l_eff = rec->b_s + 2.0 * c_3_taken;
    rec->b_eff = Limited(c_1) + Limited(c_2) + rec->t_s;
    rec->F_c_Rd = f_jd * rec->b_eff * rec->l_eff;
}

void CompressionCalc::Print_Strengths() const {
    const NadEc2Params* ec2 = Active_NAD_EC2();
    if (Detail()) {
        VuzWrt_Printf(list, "%sBemessungswert der zul. Betondruckfestigkeit ", Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850("f╬\\cd╬r"));
        VuzWrt_Printf(list, cp850(" = α╬\\c╬r%sf╬\\ck╬r/γ╬\\c╬r"), Lib_Mult_Dot);
        VuzWrt_Printf(list, cp850(" = %.2lf N/mm²"), f_cd);
        VuzWrt_Printf(list, cp850(",  α╬\\c╬r = %.2lf,  γ╬\\c╬r = %.1lf"), ec2->alpha_cc, ec2->gamma_c[0]);
        VuzWrt_Printf(list, "\n");
    }
    VuzWrt_Printf(list,
                  cp850("%sBemessungswert der Beton-/Mörtelfestigkeit f╬\\jd╬r = β╬\\j╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r "
                        "= %.2lf N/mm²"),
                  Lib_Line_Prefix, Lib_Mult_Dot, Lib_Mult_Dot, f_jd);
    VuzWrt_Printf(list, Detail() ? cp850(",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf < 3") : cp850(",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf"),
                  k);
    VuzWrt_Printf(list, "\n");
    VuzWrt_Printf(list, cp850("%szul. Ausbreitungsmaß c╬\\max╬r = t╬\\%s╬r%s(f╬\\y╬r/(3%sf╬\\jd╬r%sγ╬\\M0╬r)╬/1/2╬r = %.1lf mm"),
                  Lib_Line_Prefix, Base_Plate_Mode(rec) ? "p" : "f", Lib_Mult_Dot, Lib_Mult_Dot, Lib_Mult_Dot, rec->c_max);
    if (Detail()) VuzWrt_Printf(list, cp850(",  f╬\\y╬r = %.1lf N/mm²"), rec->plate.material.fy);
    VuzWrt_Printf(list, "\n");
}

// One projection against c_max: "c = ... mm  <sign>  c_max", then the
// limited value or the ok mark.
void CompressionCalc::Print_Projection(const char* symbol, const char* label, double c) const {
    const bool limited = c > rec->c_max + 0.001;
    VuzWrt_Printf(list, cp850("%s%s%s = %.1lf mm  %s  c╬\\max╬r"), Lib_Line_Prefix, symbol, label, c,
                  Decided_Sign_LE(!limited, c, rec->c_max));
    if (limited) {
        VuzWrt_Printf(list, cp850("  ⇒  %s = %.1lf mm"), symbol, rec->c_max);
    } else {
        VuzWrt_Printf(list, "  %s", Mark_Ok_Purple());
    }
    VuzWrt_Printf(list, "\n");
}

void CompressionCalc::Print_Projections() const {
    Print_Projection(cp850("c╬\\1╬r"), "", c_1);
    Print_Projection(cp850("c╬\\2╬r"), Base_Plate_Mode(rec) ? cp850(" = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r") : "", c_2);
    if (d > 0.2) {
        char label[64];
        std::snprintf(label, sizeof label, cp850(" = 0.5 %s (b╬\\p╬r - b╬\\s╬r)"), Lib_Mult_Dot);
        Print_Projection(cp850("c╬\\3╬r"), label, c_3);
    }
}

void CompressionCalc::Print_Lengths() const {
    if (!Detail()) {
        VuzWrt_Printf(list, cp850("%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r = %.1lf mm,  b╬\\eff╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, rec->l_eff, rec->b_eff);
        return;
    }
    char label[64] = "";
    if (d > 0.2) std::snprintf(label, sizeof label, cp850(" = b╬\\s╬r+2%sc╬\\3╬r"), Lib_Mult_Dot);
    VuzWrt_Printf(list,
                  cp850("%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r%s = %.1lf mm,  b╬\\eff╬r = "
                        "c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = %.1lf mm\n"),
                  Lib_Line_Prefix, label, rec->l_eff, rec->b_eff);
    const double A_c0 = rec->l_eff * rec->b_eff;
    VuzWrt_Printf(list,
                  cp850("%sZur Info: aufnehmbare Teilflächenlast F╬\\Rd,u╬r = A╬\\c0╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r "
                        "= %.2lf kN"),
                  Lib_Line_Prefix, Lib_Mult_Dot, Lib_Mult_Dot, Kn(A_c0 * f_cd * k));
    VuzWrt_Printf(list, cp850("  mit  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.1lf cm²"), Lib_Mult_Dot, A_c0 * 0.01);
    VuzWrt_Printf(list, "\n");
}

void CompressionCalc::Print_Resistance() const {
    if (list == nullptr || Verdict_Not_Determinable(rec->F_c_Rd)) return;
    VuzWrt_Printf(list, cp850("%sDrucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r"), Lib_Line_Prefix);
    if (Standard()) VuzWrt_Printf(list, cp850(" = f╬\\jd╬r%sb╬\\eff╬r%sl╬\\eff╬r"), Lib_Mult_Dot, Lib_Mult_Dot);
    VuzWrt_Printf(list, " = %.2lf kN\n", Kn(rec->F_c_Rd));
}

// F_c,Ed against F_c,Rd. U ≥ 1.001 fails, for the line's mark, the status
// and the summary alike; 1 < U < 1.001 counts as 1.
void CompressionCalc::Verification() {
    if (Verdict_Not_Determinable(rec->F_c_Rd)) rec->status |= kTStubCompressionFailed;
    if (rec->check_loads && !std::isfinite(rec->F_c_Ed)) {
        // A force that is no number proves nothing.
        rec->status |= kTStubCompressionFailed;
        rec->U_max = Verdict_Raise(rec->U_max, rec->F_c_Ed);
        if (list) {
            VuzWrt_Printf(list, cp850("%s╬HFehler╬r: F╬\\c,Ed╬r ist keine endliche Zahl %s\n"), Lib_Line_Prefix,
                          Mark_Error());
        }
        return;
    }
    if (!rec->check_loads || rec->F_c_Ed <= 0.001) return;
    if (Standard()) {
        VuzWrt_Printf(list, cp850("%s╬HNachweis\n"), Lib_Line_Prefix);
        TStub_Indent(0.3);
    }
    if (Verdict_Not_Determinable(rec->F_c_Rd)) {
        if (list) VuzWrt_Printf(list, cp850("%s╬HFehler╬r: F╬\\c,Rd╬r < 0 %s\n"), Lib_Line_Prefix, Mark_Error());
    } else if (rec->F_c_Rd < 0.001) {
        if (list) {
            VuzWrt_Printf(list, cp850("%sF╬\\c,Rd╬r = 0  ⇒  Nachweis wird nicht geführt %s\n"), Lib_Line_Prefix, Mark_Note());
        }
    } else {
        double U = rec->F_c_Ed / rec->F_c_Rd;
        if (U > 1.0 && U < 1.001) U = 1.0;
        rec->U_max = Verdict_Raise(rec->U_max, U);
        const bool fails = !(U < 1.001);
        if (fails) rec->status |= kTStubCompressionFailed;
        if (list) {
            // The forces' sign is the one of their printed values; a pass by
            // the band of a utilisation counted as 1 names the band.
            const double F_Ed = Kn(rec->F_c_Ed), F_Rd = Kn(rec->F_c_Rd);
            VuzWrt_Printf(list,
                          cp850("%sF╬\\c,Ed╬r = %.1lf kN  %s  F╬\\c,Rd╬r = %.2lf kN  ⇒  Ausnutzung U = %.3lf  %s  1%s"),
                          Lib_Line_Prefix, F_Ed, Decided_Sign_As_Printed_LE(!fails, F_Ed, 1, F_Rd, 2), F_Rd, U,
                          Decided_Sign_LE(!fails, U, 1.0), Utilisation_Band_Note(!fails, F_Ed, 1, F_Rd, 2));
            VuzWrt_Printf(list, "  %s\n", fails ? Mark_Not_Ok() : Mark_Ok());
        }
    }
    if (Standard()) TStub_Indent(-0.3);
}

void CompressionCalc::Summary() const {
    if (!rec->check_loads || !rec->print_summary || list == nullptr) return;
    // A component designed on its own has no print control and so no
    // final result's tolerance: its closing decides with none.
    const VerdictLine line = Verdict_Line(rec->U_max, 0.0, 0.0);
    const bool failed = !line.holds || (rec->status & kTStubCompressionFailed);
    if (level >= 1) {
        if (rec->U_max > 0.001 && rec->U_max < 999.999) {
            VuzWrt_AddSpaceBefore(0.3);
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            if (level >= 2) VuzWrt_Printf(list, cp850("╬H"));
            VuzWrt_Printf(list, cp850("maximale Ausnutzung U╬\\max╬r"));
            if (level >= 2) VuzWrt_Printf(list, cp850("╬H"));
            VuzWrt_Printf(list, " = ");
            Print_Verdict_Line(list, rec->U_max, line);
        }
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_Printf(list, cp850("%s╬B%s\n"), Lib_Line_Prefix, failed ? Verdict_Capacity_Exceeded() : Verdict_Proven());
    } else if (failed) {
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_Printf(list, cp850("%s╬B%s\n"), Lib_Line_Prefix, Verdict_Capacity_Exceeded());
    }
    Print_DI3_Condition_Hint(list, rec->notes);
    Print_Remark_Legend(list, rec->notes);
}

}  // namespace

int TStubCompressionRecord_Calc(TStubCompressionRecord* rec, FILE* list, int level) {
    if (rec == nullptr) return 1;
    CompressionCalc calc{rec, list, level};
    rec->status = 0;
    rec->F_c_Rd = rec->c_max = rec->U_max = 0.0;
    message_prefix = Component_Prefix();
    Limit_Spread_Ratio(rec);
    // Without partial factors there is no γM0 to design with.
    if (Check_Input(rec, list, 1) || rec->factors == nullptr) {
        rec->status |= kTStubCompressionFailed;
        rec->U_max = -1.0;
        calc.Summary();
        return 1;
    }
    calc.Resistance();
    if (calc.Standard()) {
        VuzWrt_Printf(list, cp850("%s╬HGrenzdruckkraft des T-Stummelflanschs\n"), Lib_Line_Prefix);
        TStub_Indent(0.3);
        calc.Print_Strengths();
        calc.Print_Projections();
        calc.Print_Lengths();
    }
    calc.Print_Resistance();
    if (calc.Standard()) TStub_Indent(-0.3);
    calc.Verification();
    calc.Summary();
    return (rec->status & kTStubCompressionFailed) ? 1 : 0;
}
