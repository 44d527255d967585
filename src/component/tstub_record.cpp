// T-stub records: initial values, the geometry check, copy and the text block
// with the conversion of older blocks.

#include "component/tstub_record.h"

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/file_version.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "component/tstub_lengths.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"

namespace {

constexpr int kOuterVersion = 8;
constexpr int kInnerVersion = 6;

bool Four_Bolts(const TStubRecord* rec) { return rec->bolts_per_row == 4; }

// The message texts of the check: one prefix for windows, one for the list.
struct CheckPrefixes {
    const char* window;
    const char* list;
};

void Report(FILE* list, int show, const CheckPrefixes& prefix, const char* window_format,
            const char* list_format) {
    if (list) VuzWrt_Printf(list, list_format, Lib_Line_Prefix, prefix.list);
    if (show && !Batch_Mode) PrintMessage(window_format, prefix.window);
}

void Report_Value(FILE* list, int show, const CheckPrefixes& prefix, const char* window_format,
                  const char* list_format, const char* dot, double a, double b) {
    if (list) VuzWrt_Printf(list, list_format, Lib_Line_Prefix, prefix.list, dot, a, b);
    if (show && !Batch_Mode) PrintMessage(window_format, prefix.window, a, b);
}

}  // namespace

void TStubRecord_Init(TStubRecord* rec) {
    if (rec == nullptr) return;
    TStubRecord_Clear_Geometry(rec);
    Init_Plate(&rec->flange);
    Init_Plate(&rec->stiffener);
    rec->backing = 0;
    rec->cleat_leg = 0;
    rec->t_bp = 0.0;
    Init_Fastener(&rec->bolt);
    rec->kind = kTStubColumnFlange;
    rec->mode1_method = 0;
    rec->t_other = 0.0;
    rec->t_w = 0.0;
    rec->ih2 = 0;
    rec->no_weld_check = 0;
    rec->l_stub = 0;
    rec->one_bolt_overhang = 0;
    for (double& f : rec->F_t_Ed) f = 0.0;
    rec->check_loads = 0;
    rec->print_summary = 0;
    rec->factors = nullptr;
    rec->e_min = 0.0;
    rec->m_design = 0.0;
    rec->use_f_u = 0;
    rec->weld_both_sides = 1;
}

void TStubRecord_Clear_Geometry(TStubRecord* rec) {
    if (rec == nullptr) return;
    rec->bolts_per_row = 0;
    rec->rows = 1;
    rec->rows_individually = 0;
    rec->inner_row = 0;
    rec->beside_stiffener = 0;
    rec->at_free_edge = 0;
    rec->overhang_stiffener = 0;
    rec->e = rec->p = rec->m = rec->m2 = rec->e1 = rec->m1 = 0.0;
    rec->w_overhang = rec->b_p = rec->w = rec->b_st = rec->a_st = 0.0;
    rec->four_bolt_method = kFourBoltHandbook;
    rec->given_lengths = 0;
    rec->distance_check = 1;
    rec->sum_l_eff_1 = 0.0;
    rec->sum_l_eff_2 = 0.0;
}

void TStubRecord_Copy(const TStubRecord* source, TStubRecord* dest) {
    if (dest == nullptr) return;
    TStubRecord_Init(dest);
    if (source == nullptr) return;
    const unsigned status = dest->status;
    const double F_T_Rd = dest->F_T_Rd, l_eff_weld = dest->l_eff_weld;
    const double zeta_F = dest->zeta_F, U_max = dest->U_max;
    // Plain values first, the embedded records through their own copies.
    *dest = *source;
    Copy_Plate(&source->flange, &dest->flange);
    Copy_Plate(&source->stiffener, &dest->stiffener);
    Copy_Fastener(&source->bolt, &dest->bolt);
    dest->sum_l_eff_1 = 0.0;
    dest->sum_l_eff_2 = 0.0;
    dest->status = status;
    dest->F_T_Rd = F_T_Rd;
    dest->l_eff_weld = l_eff_weld;
    dest->zeta_F = zeta_F;
    dest->U_max = U_max;
}

int TStubRecord_Check(TStubRecord* rec, FILE* list, int show_messages, int with_prefix) {
    if (rec == nullptr) return 0;
    int error = 0;
    const CheckPrefixes prefix{with_prefix ? cp850("Äquivalenter T-Stummel (Zug)\n") : "",
                               with_prefix ? cp850("Äquivalenter T-Stummel (Zug): ") : ""};

    rec->flange.b = 0.0;
    rec->stiffener.b = 0.0;

    if (Four_Bolts(rec)) {
        if (rec->four_bolt_method == kFourBoltHandbook) rec->mode1_method = 0;
        if (rec->four_bolt_method == kFourBoltReport) rec->mode1_method = 1;
    }
    rec->bolt.kind = kFastenerBolt;
    rec->bolt.hole_kind = kHoleNormal;
    rec->bolt.countersunk = 0;
    if (rec->given_lengths) rec->kind = Four_Bolts(rec) ? kTStubEndPlate : kTStubColumnFlange;
    if (rec->kind == kTStubColumnFlange && Four_Bolts(rec)) {
        Copy_Material(&rec->flange.material, &rec->stiffener.material);
    }

    rec->b_st = rec->flange.l;
    if (Four_Bolts(rec) && rec->four_bolt_method == kFourBoltDissertation) {
        rec->b_p = rec->flange.l;
        rec->b_st = rec->stiffener.l;
    }

    // The layout and length checks need the bolt's derived dimensions (d_p):
    // derive them quietly now; the bolt's own findings are reported below.
    Check_Fastener(&rec->bolt, nullptr, 0);
    if (TStub_Check_Layout(rec, rec->kind, rec->bolt.d_p, list, show_messages)) error = 1;

    const char* dimension_window = cp850("%sFehler in den Abmessungen des T-Stummelflanschs");
    const char* dimension_list = cp850("%s%sFehler in den Abmessungen des T-Stummelflanschs\n");
    if (Four_Bolts(rec) && rec->four_bolt_method == kFourBoltDissertation) {
        if (rec->stiffener.l < 0.1) {
            error = 1;
            Report(list, show_messages, prefix, dimension_window, dimension_list);
        }
        if (rec->kind == kTStubOverhang && rec->a_st < 0.1) {
            error = 1;
            Report(list, show_messages, prefix, dimension_window, dimension_list);
        }
    }
    if (rec->flange.t < 0.001) {
        error = 1;
        Report(list, show_messages, prefix, dimension_window, dimension_list);
    }
    if (rec->kind == kTStubOverhang && rec->flange.l < 0.001) {
        error = 1;
        Report(list, show_messages, prefix, dimension_window, dimension_list);
    }
    // The row forces are held for 20 rows: a record of more rows cannot be
    // designed (nor stored).
    if (rec->rows > kTStubMaxRows) {
        error = 1;
        Report(list, show_messages, prefix, dimension_window, dimension_list);
    }

    if (rec->kind == kTStubOverhang && rec->flange.l >= 0.001) {
        const double d_p = rec->bolt.d_p;
        if (Four_Bolts(rec)) {
            const double need = 2.0 * (rec->e + rec->w) + d_p;
            if (need > rec->flange.l + 0.001) {
                error = 1;
                Report_Value(list, show_messages, prefix,
                             cp850("%sAbstand 2*(e+w)+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm"),
                             cp850("%s%sAbstand 2%s(e+w)+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n"),
                             Lib_Mult_Dot, need, rec->flange.l);
            }
        } else {
            const double need = 2.0 * rec->e + d_p;
            if (need > rec->flange.l + 0.001) {
                error = 1;
                Report_Value(list, show_messages, prefix,
                             cp850("%sAbstand 2*e+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm"),
                             cp850("%s%sAbstand 2%se+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n"),
                             Lib_Mult_Dot, need, rec->flange.l);
            }
        }
    }

    if (Check_Plate(&rec->flange, list, show_messages, kPlateThickness | kPlateMaterial, prefix.list)) error = 1;
    if (Four_Bolts(rec) && rec->stiffener.t >= 0.1) {
        const int flags = rec->four_bolt_method == kFourBoltDissertation
                              ? kPlateThickness | kPlateLength | kPlateMaterial
                              : kPlateThickness | kPlateMaterial;
        if (Check_Plate(&rec->stiffener, list, show_messages, flags, prefix.list)) error = 1;
    }
    if (Check_Fastener(&rec->bolt, list, show_messages)) error = 1;

    if (!with_prefix && list && error) {
        VuzWrt_Printf(list, cp850("%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"),
                      Lib_Line_Prefix, Mark_Error());
    }
    return error;
}

bool TStubRecord_Is_L_Stub(const TStubRecord* rec) {
    return rec != nullptr && rec->l_stub && (rec->given_lengths || rec->kind == kTStubOverhang);
}

int TStubRecord_Write(FILE* file, const TStubRecord* rec) {
    if (file == nullptr || rec == nullptr) return 1;
    if (rec->rows > kTStubMaxRows) return 1;
    if (Stream_Printf(file, " %d\n", kOuterVersion) < 0) return 1;
    if (Stream_Printf(file, " %d\n", kInnerVersion) < 0) return 1;
    if (Stream_Printf(file, " %d %d %d\n", rec->given_lengths, rec->inner_row, rec->beside_stiffener) < 0) return 1;
    if (Stream_Printf(file, " %lf %lf", rec->sum_l_eff_1, rec->sum_l_eff_2) < 0) return 1;
    if (Stream_Printf(file, " %lf %lf %d %lf %lf %lf %lf %lf\n", rec->e, rec->e1, rec->rows, rec->p, rec->m, rec->b_p,
                      rec->m2, rec->m1) < 0) {
        return 1;
    }
    if (Stream_Printf(file, " %d", rec->rows_individually) < 0) return 1;
    if (Stream_Printf(file, " %d %lf %lf %lf", rec->bolts_per_row, rec->w, rec->b_st, rec->a_st) < 0) return 1;
    if (Stream_Printf(file, " %d", rec->four_bolt_method) < 0) return 1;
    if (Stream_Printf(file, " %lf", rec->w_overhang) < 0) return 1;
    if (Stream_Printf(file, " %d %d\n", rec->overhang_stiffener, rec->at_free_edge) < 0) return 1;
    if (Write_Plate(file, &rec->flange)) return 1;
    PlateRecord backing;
    Init_Plate(&backing);
    backing.t = rec->t_bp;
    if (Write_Plate(file, &backing)) return 1;
    if (Write_Fastener(file, &rec->bolt)) return 1;
    if (Stream_Printf(file, " %d %d %lf", rec->kind, rec->mode1_method, rec->F_t_Ed[0]) < 0) return 1;
    for (int i = 1; i < rec->rows; ++i) {
        if (Stream_Printf(file, " %lf", rec->F_t_Ed[i]) < 0) return 1;
    }
    if (Stream_Printf(file, "\n") < 0) return 1;
    if (Stream_Printf(file, " %d", rec->backing) < 0) return 1;
    if (Stream_Printf(file, " %lf\n", rec->t_other) < 0) return 1;
    if (Write_Plate(file, &rec->stiffener)) return 1;
    if (Stream_Printf(file, " %lf %d %d %d %d\n", rec->t_w, rec->ih2, rec->no_weld_check, rec->l_stub,
                      rec->one_bolt_overhang) < 0) {
        return 1;
    }
    return 0;
}

int TStubRecord_Read(FILE* file, TStubRecord* rec) {
    if (file == nullptr || rec == nullptr) return 1;
    int V = 0, W = 0;
    if (Scan_File(file, "%d", &V) != 1) return 1;
    if (!Check_File_Version(V, kOuterVersion, 0)) return 1;
    TStubRecord_Clear_Geometry(rec);
    if (Scan_File(file, "%d", &W) != 1) return 1;
    if (!Check_File_Version(W, kInnerVersion, 0)) return 1;

    if (Scan_File(file, "%d%d%d", &rec->given_lengths, &rec->inner_row, &rec->beside_stiffener) != 3) return 1;
    if (Scan_File(file, "%lf%lf", &rec->sum_l_eff_1, &rec->sum_l_eff_2) != 2) return 1;
    if (Scan_File(file, "%lf%lf%d%lf%lf%lf%lf%lf", &rec->e, &rec->e1, &rec->rows, &rec->p, &rec->m, &rec->b_p,
                    &rec->m2, &rec->m1) != 8) {
        return 1;
    }
    // The row forces are held for 20 rows; a larger count would index past them.
    if (rec->rows > kTStubMaxRows) return 1;
    if (W >= 1 && Scan_File(file, "%d", &rec->rows_individually) != 1) return 1;
    if (W >= 2 && Scan_File(file, "%d%lf%lf%lf", &rec->bolts_per_row, &rec->w, &rec->b_st, &rec->a_st) != 4) {
        return 1;
    }
    if (W >= 3 && Scan_File(file, "%d", &rec->four_bolt_method) != 1) return 1;
    if (W >= 4 && Scan_File(file, "%lf", &rec->w_overhang) != 1) return 1;
    if (W >= 5 && Scan_File(file, "%d", &rec->overhang_stiffener) != 1) return 1;
    if (W >= 6 && Scan_File(file, "%d", &rec->at_free_edge) != 1) return 1;

    if (Read_Plate(file, &rec->flange)) return 1;
    if (V < 2) {
        rec->flange.l = rec->flange.b;
        rec->flange.b = 0.0;
    }
    PlateRecord backing;
    Init_Plate(&backing);
    if (Read_Plate(file, &backing)) return 1;
    rec->t_bp = backing.t;
    if (Read_Fastener(file, &rec->bolt)) return 1;

    if (Scan_File(file, "%d%d%lf", &rec->kind, &rec->mode1_method, &rec->F_t_Ed[0]) != 3) return 1;
    if (V >= 1) {
        for (int i = 1; i < rec->rows; ++i) {
            if (Scan_File(file, "%lf", &rec->F_t_Ed[i]) != 1) return 1;
        }
    }
    if (V <= 2) {
        rec->backing = rec->t_bp > 0.1 ? 1 : 0;
        rec->t_other = 0.0;
    } else if (V == 3) {
        if (Scan_File(file, "%d", &rec->backing) != 1) return 1;
        rec->t_other = 0.0;
    } else {
        if (Scan_File(file, "%d%lf", &rec->backing, &rec->t_other) != 2) return 1;
    }
    if (V <= 4) {
        Init_Plate(&rec->stiffener);
        rec->stiffener.l = rec->b_st;
        rec->ih2 = 0;
    } else {
        if (Read_Plate(file, &rec->stiffener)) return 1;
        if (Scan_File(file, "%lf%d", &rec->t_w, &rec->ih2) != 2) return 1;
    }
    // The web-weld check stays as it was stored; blocks older than the
    // field check the weld.
    rec->no_weld_check = 0;
    if (V >= 6 && Scan_File(file, "%d", &rec->no_weld_check) != 1) return 1;
    if (V >= 7 && Scan_File(file, "%d", &rec->l_stub) != 1) return 1;
    if (V >= 8 && Scan_File(file, "%d", &rec->one_bolt_overhang) != 1) return 1;
    return 0;
}
