// The plastic step of the member check: the interaction formulas (plane
// only), the plastic strain iteration, the line-wise and the plain partial
// internal forces method, in this order, each when the selection word names
// it. A method gives the plastic utilisation and the limit moment and tells
// which cross-section class the width-to-thickness check must demand (the
// method index). A method that fails hands the section back to the elastic
// check: its bit goes, the mode's elastic default bits come.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "material/steel_grade.h"
#include "membercheck/interaction_formula.h"
#include "membercheck/member_check_run.h"
#include "membercheck/plastic_section_code.h"
#include "section/point_stresses.h"
#include "thinwall/dwqb_model.h"

namespace {

constexpr const char* kSigma = "\xCC";
constexpr const char* kArrow = "\x88";

void Fall_Back(MemberCheckRun* r, std::uint32_t method) {
    r->bits |= kMemberPlasticFallback;
    r->F &= ~(method | kCheckRule750);
    r->F |= Elastic_Default_Bits(r->material_kind);
}

// The method index after a complete plastic result with utilisation U.
void Raise_Method_Index(MemberCheckRun* r, double U) {
    if (U > 0.999)
        r->m = std::max(r->m, (r->option2 & 0x4) ? 2 : 1);
    else if (r->sigma_v_abs > 1.001 * r->f_yd)
        r->m = std::max(r->m, 1);
}

void Interaction(MemberCheckRun* r) {
    double v[6];
    for (int i = 0; i < 6; ++i) v[i] = r->floats[i];
    v[4] = r->floats[4] / r->gamma_M;
    double M_gr = 0.0, U = 0.0, error[2] = {0.0, 0.0};
    int exceeded = 0;
    const int code =
        Plastic_Interaction_Formula(nullptr, r->N, r->M_y, r->V_z, v, r->ints[6], &M_gr, &exceeded, &U, error);
    FILE* out = r->report;
    if (code != kInteractionOk) {
        r->F &= ~(kCheckInteraction | kCheckRule750);
        r->F |= Elastic_Default_Bits(r->material_kind);
        if (out) {
            Stream_Printf(out, cp850("%s╬bFehler╬r in Interaktion:  "), r->prefix);
            switch (code) {
                case kInteractionNormalTwo:
                    Stream_Printf(out, cp850("N╬\\0╬r / N╬\\pl╬r = %.2f > %.2f"), error[0], error[1]);
                    break;
                case kInteractionNormal:
                    Stream_Printf(out, cp850("N / N╬\\pl╬r = %.2f > %.2f"), error[0], error[1]);
                    break;
                case kInteractionShear:
                    Stream_Printf(out, cp850("%s / %s╬\\pl╬r = %.2f > %.2f"), r->symbols.shear, r->symbols.shear,
                                  error[0], error[1]);
                    break;
                case kInteractionMoment:
                    Stream_Printf(out, cp850("M / M╬\\pl╬r = %.2f > %.2f"), error[0], error[1]);
                    break;
                default: Stream_Printf(out, "unbekannter Fehler !!!"); break;
            }
            Stream_Printf(out, "\n");
        }
        r->bits = 0x11008700;
        r->m = 0;
        r->U_pl = 0.0;
        return;
    }
    r->U_pl = U;
    if (U > 0.999) {
        if (r->option2 & 0x4) r->m = 2;
    } else {
        r->m = r->sigma_v_abs > 1.001 * r->f_yd ? 1 : 0;
    }
    r->out[5] = M_gr;
    if (out)
        Stream_Printf(out, cp850("%sAusnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"), r->prefix,
                      M_gr, kArrow, kSigma, U);
    r->bits = 0x4F00;
}

// The eight forces in model units (kNcm, kNcm²), turned into the section's
// axes unless the symmetry case is 1.
void Model_Forces(const MemberCheckRun& r, double f[8]) {
    f[0] = r.N, f[1] = r.V_y, f[2] = r.V_z, f[3] = 100.0 * r.T_t;
    f[4] = 100.0 * r.M_y, f[5] = 100.0 * r.M_z, f[6] = 100.0 * r.T_w, f[7] = 10000.0 * r.B;
    const int symmetry = Effective_Symmetry_Case(r.shape, r.space);
    if (symmetry != 1)
        Transform_Forces_To_Section_Axes(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
                                         Dwqb_Current_Model()->values.alpha, symmetry);
}

void Plastic_Strain_Iteration(MemberCheckRun* r, const double f[8]) {
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    double params[7];
    Plastic_Strain_Parameters(*r, params);
    const PloOptions options{
        Plastic_Section_Code(nullptr, r->floats), b.alpha, b.y_s, b.z_s, b.y_M, b.z_M, r->floats[44], 100.0};
    void** kept = Kept_Plastic_Data();
    PloLineList* data = nullptr;
    PloResult result;
    const int ok = Calc_PLO_Limit_State(f, params, &options, &result, (r->report || kept) ? &data : nullptr);
    if (kept) Keep_Plastic_Data(0, data);
    if (!ok) {
        Fall_Back(r, kCheckPlo);
        if (r->report)
            Stream_Printf(r->report, cp850("%s╬bUnbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!\n"),
                          r->prefix);
    } else {
        if (r->result) r->result->plo = result;
        if (r->report) Print_PLO_Result(r->report, 0, r->prefix, f, &result, data);
        if (result.flags & kTsvComplete) {
            r->U_pl = result.v[3];
            Raise_Method_Index(r, r->U_pl);
            r->out[5] = std::fabs(result.v[15]) / 100.0;
            r->bits |= 0x4800;
        }
    }
    // The list was asked for the printout only: nobody keeps it.
    if (!kept) Free_PLO_Line_List(data);
    if (result.v[3] > 990000.0) std::printf("  pl: U > 0.99e6\n");
}

void Line_Wise_Tsv(MemberCheckRun* r, const double f[8]) {
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    const double strength[2] = {r->f_y_theta / 10.0, r->f_yd / 10.0};
    const TsvLinesOptions options{Plastic_Section_Code(nullptr, r->floats), b.alpha, b.y_s, b.z_s, b.y_M, b.z_M, 100.0};
    void** kept = Kept_Plastic_Data();
    TsvLineList* data = nullptr;
    TsvLinesResult result;
    const int ok = Check_TSV_Lines(f, strength, &options, &result, (r->report || kept) ? &data : nullptr);
    if (kept) Keep_Plastic_Data(1, data);
    if (!ok) {
        Fall_Back(r, kCheckTsvLines);
        if (r->report)
            Stream_Printf(r->report, cp850("%s╬bUnbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!\n"), r->prefix);
    } else {
        if (r->result) r->result->tsv_lines = result;
        if (r->report) Print_TSV_Lines_Result(r->report, 0, r->prefix, f, &result, data);
        if (result.flags & kTsvComplete) {
            r->U_pl = result.v[1];
            Raise_Method_Index(r, r->U_pl);
            r->out[5] = std::fabs(result.v[6]) / 100.0;
            r->bits |= 0x4800;
        }
    }
    if (!kept) Free_TSV_Line_List(data);
    if (result.v[1] > 990000.0) std::printf("  pl: U > 0.99e6\n");
}

// The reason line of an incomplete TSV result: the first stage whose bit is
// missing; false when no stage bit is missing.
bool Print_Tsv_Reason(const MemberCheckRun& r, const TsvResult& tsv) {
    const char* p = r.prefix;
    FILE* out = r.report;
    const std::uint32_t f = tsv.flags;
    const std::uint32_t kind = Plastic_Section_Code(nullptr, r.floats) & kPlasticCodeKindMask;
    if (!(f & kTsvForces))
        Stream_Printf(out, cp850("%s╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r\n"), p);
    else if (!(f & kTsvShear))
        Stream_Printf(out, cp850("%s╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!╬r\n"), p);
    else if (!(f & kTsvNormal)) {
        if (kind == 1 || kind == 14 || kind == 15)
            Stream_Printf(out,
                          cp850("%s╬bDie Biegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden "
                               "!!!╬r\n"),
                          p);
        else
            Stream_Printf(out,
                          cp850("%s╬bDie Gurtbiegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden "
                               "!!!╬r\n"),
                          p);
    } else if (!(f & kTsvMoment))
        Stream_Printf(out,
                      cp850("%s╬bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen "
                           "werden !!!╬r\n"),
                      p);
    else if (!(f & kTsvMomentU))
        Stream_Printf(out,
                      cp850("%s╬bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht "
                           "aufgenommen werden !!!╬r\n"),
                      p);
    else
        return false;
    return true;
}

void Partial_Internal_Forces(MemberCheckRun* r, double f[8]) {
    if (!(r->F & kCheckNoShapeLimit)) {
        const double alpha_y = r->floats[kShapeFactorYIndex], alpha_z = r->floats[kShapeFactorZIndex];
        if (alpha_y > 1.25) f[4] *= 0.8 * alpha_y;
        if (alpha_z > 1.25) {
            f[5] *= 0.8 * alpha_z;
            f[7] *= 0.8 * alpha_z;
        }
    }
    const double strength[2] = {r->f_y_theta / 10.0, r->f_yd / 10.0};
    TsvResult tsv;
    const int ok = Check_TSV_Forces(f, strength, r->ints, r->floats, r->name, &tsv);
    if (!ok) {
        Fall_Back(r, kCheckTsv);
        if (r->report)
            Stream_Printf(r->report, cp850("%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n"), r->prefix);
        return;
    }
    if (r->result) r->result->tsv = tsv;
    if (r->report) Print_TSV_Result(r->report, 0, r->prefix, &tsv);
    const bool complete = (tsv.flags & kTsvComplete) != 0;
    if (complete) {
        r->U_pl = tsv.v[kTsvU];
        Raise_Method_Index(r, r->U_pl);
        const double moment = f[4] >= 0.0 ? tsv.v[kTsvMmaxCentroid] : tsv.v[kTsvMminCentroid];
        r->out[5] = std::fabs(moment) / 100.0;
        r->bits |= 0x4800;
        if (r->report) Print_Tsv_Reason(*r, tsv);
        return;
    }
    if (r->report) {
        if (!Print_Tsv_Reason(*r, tsv))
            Stream_Printf(r->report, cp850("%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n"), r->prefix);
        Stream_Printf(r->report, cp850("%s╬bDer Nachweis wird elastisch geführt !!!\n"), r->prefix);
    }
    Fall_Back(r, kCheckTsv);
}

}  // namespace

void Plastic_Strain_Parameters(const MemberCheckRun& r, double params[7]) {
    // An alloy's modulus is its own; the steel grade row of the same code
    // would give a steel modulus, three times too stiff.
    const double E = r.aluminium ? r.E : Steel_Grade_Row(r.grade)->E;
    params[0] = r.f_y_theta / 10.0;
    params[1] = r.f_yd / 10.0;
    params[2] = E / 10.0;
    params[3] = r.floats[45];
    params[4] = r.floats[46];
    params[5] = 0.0;
    params[6] = r.floats[47];
}

void Member_Plastic_Checks(MemberCheckRun* r) {
    if (r->F & kCheckInteraction) Interaction(r);
    if (!(r->F & (kCheckPlo | kCheckTsvLines | kCheckTsv))) return;
    double f[8];
    Model_Forces(*r, f);
    if (r->F & kCheckPlo) Plastic_Strain_Iteration(r, f);
    if (r->F & kCheckTsvLines) Line_Wise_Tsv(r, f);
    if (r->F & kCheckTsv) Partial_Internal_Forces(r, f);
}
