// Basic component 5: the end plate in bending, EN 1993-1-8 6.2.6.5 with
// Table 6.6.
//
//      tension edge
//   ---+-------------+---   row 1 at e_1 (in the overhang h_overhang)
//      |  o       o  |      overhang row: m_x to the tension flange's weld toe
//   ===+=============+===   tension flange (t_fb, weld a_f)
//      |  o   |   o  |      rows between the flanges: m to the web's weld toe,
//      |  o   |   o  |      m_2 to the flange or an intermediate stiffener
//   ===+=============+===   other flange (t_fb2, weld a_f2)
//
// The overhang row is one T-stub of its own (an L-stub where no row below the
// flange corresponds to it); the rows between the flanges are T-stubs of
// their own and, in groups, of the rows they form together.

#include "component/end_plate_component.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/precondition.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "component/basic_component.h"
#include "component/bolt_row_checks.h"
#include "component/component_check_report.h"
#include "component/component_input_print.h"
#include "component/row_distances.h"
#include "component/tstub_design.h"
#include "component/tstub_lengths.h"
#include "component/tstub_print.h"
#include "component/tstub_text.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "platform/window/messages.h"
#include "section/section_check.h"
#include "section/section_print.h"

namespace {

constexpr double kWeldToe = 1.1313708498984762;  // 0.8·√2
constexpr double kNeverComputed = 1e10;

const BoltRowGroupTexts kTexts = {
    cp850(" eines Stirnblechs mit Biegung"),
    cp850("(Stirnblech)"),
    cp850("%sF╬\\t,ep,Rd╬r = %.2lf kN"),
    cp850("%sF╬\\t,ep,Rd╬r = %.2lf kN,"),
    cp850("%sF╬\\ep,Rd,%d-%d╬r = %.2lf kN"),
    cp850("F╬\\ep,Rd,%d╬r = %.2lf kN"),
    cp850("%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > Δp╬\\max╬r = %.1lf mm)  ⇒  Gruppe "
          "geschlossen\n"),
    cp850("%s4 Schraube je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n"),
    cp850("%sTragfähigkeiten eines Stirnblechs mit Biegung (einschl. Schraubengruppen, je Schraubenreihe):\n"),
};

// A row taken on its own uses the reduction line of single rows.
const char* const kSingleRowReduction =
    cp850("%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n");

class EndPlateCalc : public BoltRowGroupHost {
public:
    EndPlateCalc(EndPlateBendingComponent* rec, FILE* list, int level)
        : rec_(rec), list_(list), level_(level), print_(list && level >= 1), detail_(list && level >= 2) {}

    int Run();

    int Row_Bolts(int row) const override {
        if (rec_->row_bolts[row] <= 0) return 0;
        return rec_->bolts_per_row == 4 ? rec_->row_bolts[row] : rec_->bolts_per_row;
    }
    int Prepare_Group_Row(int row, int, int last, double pitch) override {
        return Prepare_Row(row, row == last, 1, pitch) == 1 ? 1 : 0;
    }
    double Group_E_Min() override {
        return TStub_Distance_E_Min(kTStubEndPlate, b_p_, rec_->b_fc, ts_.e, ts_.e1, nullptr, 0);
    }
    void Print_Heading_Addition(int first, int last) override;

private:
    void Set_Up();
    void Template(int kind);
    int Overhang_Row();
    bool Corresponding_Row();
    void Members();
    // 0 ready, 1 failure (calculation ends), 2 row skipped.
    int Prepare_Row(int i, bool end_row, int group, double pitch);
    double End_Row_E1(int i);
    int Rows_Between();
    int Groups();
    FILE* Printed() const { return print_ ? list_ : nullptr; }
    // The edge distance of the row's bolts: the outer ones, but in a
    // four-bolt connection a row of two inner bolts sits w_2 further in.
    double Row_E(int i) const {
        const bool inner_pair = rec_->bolts_per_row == 4 && Row_Bolts(i) == 2 && rec_->row_kind[i] != 0;
        return inner_pair ? rec_->e_2 + rec_->w_2 : rec_->e_2;
    }

    EndPlateBendingComponent* rec_;
    FILE* list_;
    int level_;
    bool print_, detail_;
    SafetyFactorSet factors_{};
    FastenerRecord bolt_{};         // the bolt with its derived dimensions
    TStubRecord ts_{};
    double r_[kMaxBoltRows] = {};
    double s_[3] = {}, h_[3] = {};  // members across the plate and their allowances
    int n_members_ = 0;
    double stiffener_at_ = -1.0;    // position of the intermediate stiffener, -1 none
    int n_rows_ = 0, n_eff_ = 0, first_between_ = 0;
    int ih2_ = -1;
    double b_p_ = 0.0;
    bool groups_allowed_ = true;
    bool overhang_computed_ = false;
    int designed_ = 0;  // rows designed
    int status_ = 0;
};

void EndPlateCalc::Set_Up() {
    EndPlateBendingComponent* rec = rec_;
    ih2_ = rec->four_bolt_method == kFourBoltDissertation ? (rec->h_overhang < rec->e_1 ? 1 : 0) : -1;
    // Derived quietly on a copy: Calc leaves the inputs as they are.
    Copy_Fastener(&rec->bolt, &bolt_);
    Check_Fastener(&bolt_, nullptr, 0);
    for (double& l : rec->l_eff_min_row) l = kNeverComputed;
    Init_Safety_Factors(&factors_);
    factors_.gamma_M0 = rec->gamma_M0;
    factors_.gamma_M2 = rec->gamma_M2;
    factors_.gamma_M7 = rec->gamma_M7;
    if (rec->bolts_per_row == 4) {
        TStub_Four_Bolt_Note(rec->four_bolt_method, ih2_, list_, level_);
        groups_allowed_ = rec->four_bolt_method == kFourBoltHandbook;
    }
    n_rows_ = Clamp_Rows(rec->n_rows);
    Cumulative_Positions(n_rows_, r_, rec->e_1, rec->p);
    n_eff_ = 0;
    while (n_eff_ < n_rows_ && r_[n_eff_] <= rec->h_overhang + rec->h_b) ++n_eff_;
    first_between_ = rec->h_overhang > rec->e_1 ? 1 : 0;

    b_p_ = rec->end_plate.b;
    if (rec->bolts_per_row == 2 && rec->b_fb > 0.1) {
        // Bolts outside the width of the beam flange: the model only warns.
        const double delta_e2 = rec->e_2 - (b_p_ - rec->b_fb) / 2.0;
        if (delta_e2 < -0.001 && print_) {
            VuzWrt_Printf(list_,
                          cp850("%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt Δe╬\\2╬r = "
                                "%.1lf mm < 0.\n"),
                          Lib_Line_Prefix, delta_e2);
            Print_Purple_Note_Line(list_, cp850("Die Gültigkeit des Verfahrens ist nicht gewährleistet"));
        }
    }
}

void EndPlateCalc::Template(int kind) {
    EndPlateBendingComponent* rec = rec_;
    TStubRecord_Init(&ts_);
    ts_.notes = rec->notes;
    ts_.flange.t = rec->end_plate.t;
    ts_.flange.l = b_p_;
    Copy_Material(&rec->end_plate.material, &ts_.flange.material);
    // The strengths of the beam at the thickness of the T-stub's web, derived
    // quietly: its check belongs to the component's own check.
    const double t_web = kind == kTStubOverhang ? rec->t_fb : rec->t_wb;
    Copy_Fastener(&bolt_, &ts_.bolt);
    ts_.t_other = rec->t_fc;
    ts_.t_w = rec->t_wb;
    ts_.stiffener.t = t_web;
    ts_.stiffener.l = std::min(rec->b_fb, b_p_);
    Copy_Material(&rec->beam_material, &ts_.stiffener.material);
    Check_Material(&ts_.stiffener.material, t_web, nullptr, 0, "");
    ts_.kind = kind;
    ts_.ih2 = kind == kTStubOverhang ? 0 : ih2_;
    ts_.mode1_method = rec->bolts_per_row == 4 ? 1 : rec->tstub_method;
    ts_.factors = &factors_;
    ts_.use_f_u = rec->use_f_u;
    ts_.cleat_leg = rec->cleat_leg;
    ts_.weld_both_sides = rec->weld_both_sides;
    ts_.check_loads = 0;
    ts_.no_weld_check = rec->welds_ignored;
}

// Whether a row below the tension flange mirrors the overhang row (so that
// the overhang is a T-stub, not an L-stub).
bool EndPlateCalc::Corresponding_Row() {
    EndPlateBendingComponent* rec = rec_;
    if (rec->h_overhang <= rec->e_1 + 0.01) return true;
    const double x_a = rec->h_overhang - rec->e_1;
    const double below = n_rows_ >= 2 ? rec->p[0] + rec->e_1 : rec->end_plate.l;
    const double x_b = below - (rec->t_fb + rec->h_overhang);
    const double e_first = Row_E(0);
    const double e_second = n_rows_ >= 2 ? Row_E(1) : e_first;
    const bool distance_ok = std::fabs(x_b - x_a) <= x_a;
    const bool edge_ok = std::fabs(e_second - e_first) <= 0.25 * e_first;
    if (distance_ok && edge_ok) return true;
    if (rec->overhang_l_stub) {
        ts_.l_stub = 1;
    } else if (list_) {
        const double a = distance_ok ? std::fabs(e_second - e_first) : std::fabs(x_b - x_a);
        const double b = distance_ok ? 0.25 * e_first : x_a;
        VuzWrt_Printf(list_, cp850("%sT-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (%.2lf > %.2lf) %s\n"),
                      Lib_Line_Prefix, a, b, Mark_Error());
    }
    return false;
}

int EndPlateCalc::Overhang_Row() {
    EndPlateBendingComponent* rec = rec_;
    const double d_p = bolt_.d_p;
    if (print_) {
        const char* plate = rec->cleat_leg ? "Winkelschenkels" : "Stirnblechs";
        VuzWrt_Printf(list_, cp850("%s╬HÜberstehender Teil des %s\n"), Lib_Line_Prefix, plate);
        VuzWrt_Printf(list_,
                      cp850("%s╬SIm überstehenden Teil des %s wird nur eine Schraubenreihe (n╬\\b╬r╬S = 1) betrachtet"),
                      Lib_Line_Prefix, plate);
        if (rec->bolts_per_row == 4) VuzWrt_Printf(list_, " (%d Schrauben je Reihe)", Row_Bolts(0));
        VuzWrt_Printf(list_, ".\n");
    }
    Template(kTStubOverhang);
    TStubRecord_Clear_Geometry(&ts_);
    ts_.bolts_per_row = Row_Bolts(0);
    ts_.rows = 1;
    if (ts_.bolts_per_row == 4) {
        ts_.w = rec->w_2;
        ts_.four_bolt_method = rec->four_bolt_method;
    }
    const double e = Row_E(0);
    ts_.e = e;
    ts_.rows_individually = 1;
    ts_.inner_row = 0;
    ts_.e1 = rec->e_1;

    if (rec->rib) {
        const double l_R = rec->rib_plate.l, need = bolt_.d + rec->h_overhang - rec->e_1;
        if (l_R >= 0.001 && need - 0.001 <= l_R) {
            ts_.overhang_stiffener = 1;
            ts_.m = ((b_p_ - rec->rib_plate.t) / 2.0 - kWeldToe * rec->a_R) - e;
        } else if (detail_) {
            VuzWrt_Printf(list_, cp850("%sDreieckrippe: l = %.1lf mm  <  %.1lf mm  ⇒  nicht wirksam\n"), Lib_Line_Prefix, l_R,
                          need);
        }
    }
    const double m_x = (rec->h_overhang - rec->e_1) - kWeldToe * rec->a_f;
    if (detail_) {
        VuzWrt_Printf(list_, cp850("%sAbstand der Schraubenachse vom Trägerflansch m╬\\1╬r = %.1lf mm\n"), Lib_Line_Prefix, m_x);
    }
    if (m_x < 0.001) {
        Print_T_Stub_Length_Failure(list_);
        return 1;
    }
    rec->m_row[0] = m_x;
    ts_.m1 = m_x;
    ts_.b_p = b_p_;
    ts_.beside_stiffener = 1;
    ts_.b_st = std::min(rec->b_fb, b_p_);
    ts_.distance_check = rec->distance_check;
    ts_.a_st = rec->a_f;
    TStub_Check_Layout(&ts_, kTStubOverhang, d_p, list_, 0);
    TStub_Effective_Lengths(&ts_, kTStubOverhang, d_p, list_, level_, 0);
    if (ts_.sum_l_eff_1 < 0.001 || ts_.sum_l_eff_2 < 0.001) {
        Print_T_Stub_Length_Failure(list_);
        return 1;
    }
    rec->l_eff_min_row[0] = std::min({rec->l_eff_min_row[0], ts_.sum_l_eff_1, ts_.sum_l_eff_2});
    ts_.e_min = rec->e_1;
    ts_.m_design = m_x;
    Corresponding_Row();

    if (TStubRecord_Design(&ts_, list_, level_, 1)) {
        Print_T_Stub_Resistance_Failure(list_);
        return 1;
    }
    overhang_computed_ = true;
    ++designed_;
    rec->F_row[0] = ts_.F_T_Rd;
    rec->l_eff_row[0] = ts_.l_eff_weld;
    rec->zeta_row[0] = ts_.zeta_F;
    if (list_) {
        const double l = rec->l_eff_row[0];
        VuzWrt_Printf(list_, cp850("%s%sTragfähigkeit%s eines %s mit Biegung (Überstand)\n"), Lib_Line_Prefix,
                      detail_ ? cp850("╬H") : "", l > 0.001 ? cp850(" und effektive Länge") : "",
                      rec->cleat_leg ? "Winkelschenkels" : "Stirnblechs");
        TStub_Indent(0.3);
        VuzWrt_Printf(list_, cp850("%sF╬\\t,ep,Rd,%d╬r = %.2lf kN"), Lib_Line_Prefix, 1, Kn(rec->F_row[0]));
        if (l > 0.001) VuzWrt_Printf(list_, cp850(",  l╬\\eff,%d╬r = %.1lf mm"), 1, l);
        VuzWrt_Printf(list_, "\n");
        TStub_Indent(-0.3);
    }
    if (Component_Verdict(list_, rec->F_row[0])) status_ = 1;
    return 0;
}

// The tension flange, an intermediate stiffener and the other flange across
// the plate, as stiffeners of the rows between the flanges.
void EndPlateCalc::Members() {
    EndPlateBendingComponent* rec = rec_;
    const bool welds = rec->distance_check != 0;
    const double a_f = welds ? rec->a_f : 0.0, a_st = welds ? rec->a_st : 0.0, a_f2 = welds ? rec->a_f2 : 0.0;
    const double flange_centres = rec->h_b - (rec->t_fb + rec->t_fb2) / 2.0;
    double t[3] = {}, c[3] = {}, distances[2] = {};
    n_members_ = 0;
    s_[0] = rec->h_overhang + rec->t_fb / 2.0;
    h_[0] = Stiffener_Allowance(rec->t_fb, a_f);
    t[0] = rec->t_fb;
    c[0] = a_f;
    n_members_ = 1;
    double p_st = 0.0;
    // A stiffener beyond the end of the plate is none.
    if (rec->intermediate_stiffener && rec->p_st < rec->end_plate.l - (rec->t_fb + rec->h_overhang) + 0.001) {
        p_st = rec->p_st;
        s_[1] = s_[0] + p_st;
        h_[1] = Stiffener_Allowance(rec->t_st, a_st);
        t[1] = rec->t_st;
        c[1] = a_st;
        distances[0] = p_st;
        stiffener_at_ = s_[1];
        n_members_ = 2;
    }
    if (rec->t_fb2 > 0.001) {
        const int k = n_members_;
        s_[k] = s_[0] + flange_centres;
        h_[k] = Stiffener_Allowance(rec->t_fb2, a_f2);
        t[k] = rec->t_fb2;
        c[k] = a_f2;
        distances[k - 1] = flange_centres - p_st;
        n_members_ = k + 1;
    }
    const int before = n_eff_;
    Limit_Bolt_Rows_Above_Stiffener(&n_eff_, rec->p, rec->e_1, n_members_, distances,
                                    rec->h_overhang - rec->e_1 + rec->t_fb / 2.0, t, c, bolt_.d_p);
    if (n_eff_ < before && print_) {
        VuzWrt_Printf(list_, "%swirksame Anzahl Schraubenreihen n = %d\n", Lib_Line_Prefix, n_eff_);
        VuzWrt_AddSpaceBefore(0.3);
    }
}

// e1 of the last row: its distance to the free lower edge, when that edge is
// the row's and lies nearer than the previous row.
double EndPlateCalc::End_Row_E1(int i) {
    EndPlateBendingComponent* rec = rec_;
    if (!rec->last_row_at_free_edge) return 0.0;
    const double e1 = rec->end_plate.l - r_[i];
    if (e1 <= 0.1 || i == first_between_ || (i > 0 && rec->p[i - 1] <= e1)) return 0.0;
    if (detail_) {
        VuzWrt_Printf(list_, cp850("%sAbstand der Schraubenachse vom freien Rand e╬\\1╬r = %.1lf mm\n"), Lib_Line_Prefix, e1);
    }
    return e1;
}

int EndPlateCalc::Prepare_Row(int i, bool end_row, int group, double pitch) {
    EndPlateBendingComponent* rec = rec_;
    const double d_p = bolt_.d_p, w_s = kWeldToe * rec->a_w;
    TStubRecord_Clear_Geometry(&ts_);
    ts_.rows = 1;
    ts_.rows_individually = group ? 0 : 1;
    ts_.bolts_per_row = Row_Bolts(i);
    if (ts_.bolts_per_row == 4) {
        ts_.w = rec->w_2;
        ts_.four_bolt_method = rec->four_bolt_method;
    }
    ts_.e = Row_E(i);
    if (!Row_Bolt_Count_Known(ts_.bolts_per_row, i, Printed())) return 2;
    const double e_m = ts_.bolts_per_row == 4 ? ts_.e + rec->w_2 : ts_.e;
    const double m_quiet = TStub_Distance_M(kTStubEndPlate, b_p_, rec->t_wb, w_s, e_m, 0, 0, nullptr, 0);
    Stiffener_Test_Of_Row(&ts_, m_quiet, i, n_eff_, r_, h_, n_members_, s_, &rec->m2_row[i], Printed());
    int row_bolts = rec->row_bolts[i];
    ts_.e = Four_Bolt_Reduction(&ts_, &row_bolts, rec->row_kind[i], rec->e_2, rec->w_2, Printed(),
                                group ? kTexts.four_bolt_reduction : kSingleRowReduction);
    if (ts_.bolts_per_row == 2 && rec->row_bolts[i] == 4) rec->row_bolts[i] = row_bolts;

    ts_.inner_row = end_row ? 0 : 1;
    ts_.e1 = end_row ? End_Row_E1(i) : 0.0;
    // An end row beside a stiffener without a free edge counts as an inner row.
    if (end_row && ts_.beside_stiffener && ts_.e1 < 0.001) ts_.inner_row = 1;
    ts_.at_free_edge = !ts_.inner_row && ts_.e1 > 0.1;
    ts_.p = pitch;
    if (detail_) VuzWrt_Printf(list_, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", Lib_Line_Prefix, ts_.e);
    const double e_row = ts_.bolts_per_row == 4 ? ts_.e + rec->w_2 : ts_.e;
    const double m = TStub_Distance_M(kTStubEndPlate, b_p_, rec->t_wb, w_s, e_row, 0, 0, Printed(), level_);
    if (m < 0.001) {
        Print_T_Stub_Length_Failure(list_);
        return 1;
    }
    if (!group) rec->m_row[i] = m;
    ts_.m = m;
    ts_.b_p = b_p_;
    ts_.b_st = std::min(rec->b_fb, b_p_);
    ts_.distance_check = rec->distance_check;
    ts_.a_st = rec->a_w;
    TStub_Check_Layout(&ts_, kTStubEndPlate, d_p, list_, 0);
    TStub_Effective_Lengths(&ts_, kTStubEndPlate, d_p, list_, level_, group);
    if (ts_.sum_l_eff_1 < 0.001 || ts_.sum_l_eff_2 < 0.001) {
        Print_T_Stub_Length_Failure(list_);
        return 1;
    }
    if (!group) rec->l_eff_min_row[i] = std::min({rec->l_eff_min_row[i], ts_.sum_l_eff_1, ts_.sum_l_eff_2});
    ts_.e_min = TStub_Distance_E_Min(kTStubEndPlate, b_p_, rec->b_fc, ts_.e, ts_.e1, Printed(), level_);
    if (ts_.e_min < 0.001) {
        Print_T_Stub_Length_Failure(list_);
        return 1;
    }
    ts_.m_design = m;
    return 0;
}

int EndPlateCalc::Rows_Between() {
    EndPlateBendingComponent* rec = rec_;
    Template(kTStubEndPlate);
    if (print_) {
        VuzWrt_Printf(list_, cp850("%s╬HTeil des Stirnblechs zwischen den Trägerflanschen\n"), Lib_Line_Prefix);
        VuzWrt_Printf(list_, cp850("%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n"), Lib_Line_Prefix);
        VuzWrt_Printf(list_, cp850("%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1"), Lib_Line_Prefix);
        VuzWrt_Printf(list_, "\n");
    }
    bool any = false, any_length = false;
    double smallest = 0.0;
    for (int i = first_between_; i < n_eff_; ++i) {
        if (Row_Bolts(i) == 0 || (rec->only_row != -1 && rec->only_row != i)) continue;
        const bool indented = print_ && n_eff_ - first_between_ > 1;
        if (indented) {
            VuzWrt_Printf(list_, "%s%sReihe %d", Lib_Line_Prefix, detail_ ? cp850("╬H") : "", i + 1);
            if (rec->bolts_per_row == 4) VuzWrt_Printf(list_, cp850("  ╬r╬S(%d Schrauben je Reihe)"), Row_Bolts(i));
            VuzWrt_Printf(list_, "\n");
            TStub_Indent(0.3);
        }
        const int prepared = Prepare_Row(i, i == n_eff_ - 1, 0, 0.0);
        int failed = prepared == 1;
        if (prepared == 0) {
            failed = Design_Bolt_Row_T_Stub(&ts_, list_, level_, &rec->F_row[i], &rec->l_eff_row[i], &rec->zeta_row[i]);
            if (!failed) {
                ++designed_;
                smallest = any ? std::min(smallest, ts_.F_T_Rd) : ts_.F_T_Rd;
                any = true;
                any_length |= ts_.l_eff_weld > 0.001;
            }
        }
        if (indented) TStub_Indent(-0.3);
        if (failed) return 1;
    }
    if (!any) return 0;
    if (list_) {
        VuzWrt_Printf(list_, cp850("%s%sTragfähigkeiten%s eines Stirnblechs mit Biegung (je %sSchraubenreihe):\n"),
                      Lib_Line_Prefix, print_ ? cp850("╬H") : "", any_length ? cp850(" und effektive Längen") : "",
                      overhang_computed_ && level_ < 1 ? "weitere " : "");
        for (int i = first_between_; i < n_eff_; ++i) {
            if (Row_Bolts(i) != 2 && Row_Bolts(i) != 4) continue;
            if (rec->only_row != -1 && rec->only_row != i) continue;
            VuzWrt_Printf(list_, cp850("%sF╬\\ep,Rd,%d╬r = %.2lf kN"), Lib_Line_Prefix, i + 1, Kn(rec->F_row[i]));
            if (rec->l_eff_row[i] > 0.001) VuzWrt_Printf(list_, cp850(",  l╬\\eff,%d╬r = %.1lf mm"), i + 1, rec->l_eff_row[i]);
            VuzWrt_Printf(list_, "\n");
        }
    }
    rec->F_group = smallest;
    if (Component_Verdict(list_, rec->F_group)) status_ = 1;
    rec->F_group = 0.0;
    return 0;
}

void EndPlateCalc::Print_Heading_Addition(int first, int last) {
    if (list_ == nullptr || level_ != 1) return;
    VuzWrt_Printf(list_, " (");
    bool joined = false;
    for (int i = first; i <= last; ++i) {
        if (Row_Bolts(i) == 0) continue;
        VuzWrt_Printf(list_, "%sR%d", joined ? "+" : "", i + 1);
        joined = true;
    }
    VuzWrt_Printf(list_, ")");
}

int EndPlateCalc::Groups() {
    EndPlateBendingComponent* rec = rec_;
    if (!groups_allowed_ || rec->only_row != -1) return 0;
    int end = std::min(Clamp_Rows(rec->n_group_rows), n_eff_);
    if (stiffener_at_ >= 0.0) {
        int k = first_between_;
        while (k < end && r_[k] < stiffener_at_) ++k;
        end = k;
    }
    const int count = end - first_between_;
    if (count < 2) return 0;
    BoltRowGroups g;
    Bind_Row_Groups(&g, rec, &kTexts, list_, level_, &ts_);
    if (Form_Row_Groups(&g, this, first_between_, count, end - 1, nullptr)) {
        status_ = 1;
        return 1;
    }
    Evaluate_Row_Groups(&g);
    if (g.status) status_ = 1;
    const int group_rows = Clamp_Rows(rec->n_group_rows);
    if (rec->auto_groups && rec->group_eval == kGroupsDistributed && group_rows > (first_between_ ? 2 : 1)) {
        Print_Row_Resistances_With_Groups(&g, 0, std::min(group_rows, n_eff_));
    }
    return 0;
}

int EndPlateCalc::Run() {
    EndPlateBendingComponent* rec = rec_;
    Set_Up();
    int failed = 0;
    const bool overhang_row = rec->h_overhang > rec->e_1 && n_rows_ >= 1 && Row_Bolts(0) > 0 &&
                              (rec->only_row == -1 || rec->only_row == 0);
    if (overhang_row) failed = Overhang_Row();
    if (!failed && n_rows_ >= 2 && rec->only_row != 0) {
        Members();
        failed = Rows_Between();
        if (!failed) failed = Groups();
    }
    for (double& l : rec->l_eff_min_row) {
        if (l > 1e9) l = 0.0;
    }
    // A plate of which no row could be computed has no resistance either.
    if (!failed && designed_ == 0) status_ = Component_Verdict(list_, 0.0);
    return failed ? 1 : status_;
}

}  // namespace

int EndPlateBendingComponent_Calc(EndPlateBendingComponent* rec, FILE* list, int level) {
    GK_EXPECT(rec != nullptr);
    EndPlateBendingComponent_ClearResults(rec);
    EndPlateCalc calc(rec, list, level);
    return calc.Run();
}

EndPlateBendingComponent* EndPlateBendingComponent_ClearResults(EndPlateBendingComponent* rec) {
    if (rec == nullptr) return nullptr;
    rec->governing_group_rows = 0;
    rec->F_group = rec->l_eff_group = 0.0;
    for (int i = 0; i < kMaxBoltRows; ++i) {
        rec->F_row[i] = rec->l_eff_row[i] = 0.0;
        rec->l_eff_min_row[i] = rec->zeta_row[i] = rec->m2_row[i] = rec->m_row[i] = 0.0;
        rec->l_eff_groups[i] = rec->F_groups[i] = 0.0;
        rec->group_first[i] = rec->group_last[i] = -1;
    }
    return rec;
}

void EndPlateBendingComponent_Init(EndPlateBendingComponent* rec) {
    if (rec == nullptr) return;
    rec->normed = 1;
    rec->gamma_M0 = rec->gamma_M2 = rec->gamma_M7 = 0.0;
    Init_Plate(&rec->end_plate);
    rec->n_rows = rec->n_group_rows = 0;
    Init_Fastener(&rec->bolt);
    rec->e_1 = rec->e_2 = 0.0;
    rec->h_b = rec->t_fb = rec->t_fb2 = rec->t_wb = 0.0;
    rec->a_f = rec->a_w = rec->a_f2 = 0.0;
    rec->h_overhang = rec->b_fc = rec->t_fc = 0.0;
    rec->last_row_at_free_edge = 0;
    rec->bolts_per_row = 0;
    rec->w_2 = rec->b_fb = 0.0;
    Init_Material(&rec->beam_material);
    rec->four_bolt_method = kFourBoltHandbook;
    rec->beam_kind = 0;
    Init_Section_Record(&rec->beam_section);
    rec->beam_section.kind = 1;
    rec->welds_ignored = 0;
    rec->overhang_l_stub = 1;
    rec->tstub_method = 1;
    rec->intermediate_stiffener = 0;
    rec->t_st = rec->p_st = rec->a_st = 0.0;
    rec->auto_groups = 0;
    rec->group_eval = kGroupsListed;
    for (int i = 0; i < kMaxBoltRows; ++i) {
        rec->p[i] = 0.0;
        rec->row_bolts[i] = rec->row_kind[i] = 0;
    }
    rec->rib = 0;
    Init_Plate(&rec->rib_plate);
    rec->a_R = rec->c_R = 0.0;
    EndPlateBendingComponent_ClearResults(rec);
    rec->use_f_u = 0;
    rec->cleat_leg = 0;
    rec->weld_both_sides = 1;
    rec->only_row = -1;
    rec->distance_check = 1;
}

void EndPlateBendingComponent_UpdateSafetyFactors(EndPlateBendingComponent* rec) {
    Refill_Component_Factors(rec);
}

namespace {


void Beam_From_Section(EndPlateBendingComponent* rec) {
    SectionRecord& sec = rec->beam_section;
    Check_Section_Description(&sec, nullptr, 0, "");
    rec->t_wb = sec.t_w;
    rec->t_fb = sec.t_fo;
    rec->t_fb2 = sec.t_fu;
    rec->b_fb = sec.b_fo;
    rec->h_b = sec.h;
    Copy_Material(&sec.material, &rec->beam_material);
}

// The rib of the overhang: errors for its length, hints for its proportions,
// its weld and its thickness.
void Check_Rib(EndPlateBendingComponent* rec, ComponentCheckReport& r) {
    PlateRecord rib = rec->rib_plate;
    if (rib.b < 0.1) rib.b = rib.l;
    if (Check_Plate(&rib, r.list, r.show, kPlateThickness | kPlateWidth | kPlateLength | kPlateMaterial,
                    cp850("Dreieckrippen: "))) {
        r.error = 1;
    }
    const double l_R = rec->rib_plate.l, b_R = rec->rib_plate.b, t_R = rec->rib_plate.t;
    if (l_R > rec->h_overhang + 0.01) {
        r.Refuse(cp850("%sDreieckrippe oben: Blechlänge > Stirnblechüberstand %s\n"),
                 cp850("Dreieckrippe oben: Blechlänge > Stirnblechüberstand!"));
    }
    if (rec->c_R > 0.001 && l_R < rec->c_R + 0.01) {
        r.Refuse(cp850("%sDreieckrippe: Blechlänge < Aussparung %s\n"), cp850("Dreieckrippe: Blechlänge < Aussparung!"));
    }
    bool hint = false;
    if (rec->a_R > 0.01 && rec->a_R < 2.99) {
        r.List(cp850("%sDreieckrippe: wirksame Nahtdicke a╬\\R╬r = %.1lf mm < %.1lf mm %s\n"), rec->a_R, 3.0,
               Mark_DI3_Condition());
        hint = true;
    }
    if (b_R > 0.01) {
        const double angle = std::atan(l_R / b_R);
        if (angle < 0.5234242426730994) {
            r.List(cp850("%sDreieckrippe: Blechlänge/Blechbreite < %.2lf %s\n"), 1.0 / std::sqrt(3.0), Mark_DI3_Condition());
            hint = true;
        } else if (angle > 0.7855726963226477) {
            r.List(cp850("%sDreieckrippe: Blechlänge/Blechbreite > %.1lf %s\n"), 1.0, Mark_DI3_Condition());
            hint = true;
        }
    }
    const double f_y_R = rec->rib_plate.material.fy;
    if (f_y_R > 0.0) {
        const double t_min = rec->beam_material.fy * rec->t_wb / f_y_R;
        if (t_R < t_min - 0.01) {
            r.List(cp850("%sDreieckrippe: Blechdicke t╬\\R╬r = %.1lf mm < %.1lf mm %s\n"), t_R, t_min, Mark_DI3_Condition());
            hint = true;
        }
    }
    if (hint) Raise_DI3_Hint(rec->notes);
}

// The flanges and the stiffener across the plate: their distances and the
// rows at them.
void Check_Members(EndPlateBendingComponent* rec, ComponentCheckReport& r, double d_p) {
    const bool welds = rec->distance_check != 0;
    double t[3] = {}, c[3] = {}, distances[2] = {};
    int n = 0;
    t[n] = rec->t_fb;
    c[n++] = welds ? rec->a_f : 0.0;
    double p_st = 0.0;
    if (rec->intermediate_stiffener) {
        p_st = rec->p_st;
        distances[n - 1] = p_st;
        t[n] = rec->t_st;
        c[n++] = welds ? rec->a_st : 0.0;
    }
    if (!rec->last_row_at_free_edge) {
        distances[n - 1] = rec->h_b - (rec->t_fb + rec->t_fb2) / 2.0 - p_st;
        t[n] = rec->t_fb2;
        c[n++] = welds ? rec->a_f2 : 0.0;
    }
    double sum = 0.0;
    for (int j = 0; j + 1 < n; ++j) {
        sum += distances[j];
        if (distances[j] < t[j + 1] + 0.001) {
            r.error = 1;
            r.List(cp850("%sAbstand zwischen den Steifen p╬\\st,%d-%d╬r = %.1lf mm ≤ t╬\\st╬r = %.1lf mm\n"), j + 1, j + 2,
                   distances[j], t[j + 1]);
            r.Window(cp850("Abstand zwischen den Steifen pst,%d-%d = %.1lf mm ≤ %.1lf mm"), j + 1, j + 2, distances[j],
                     t[j + 1]);
        }
    }
    if (n > 1 && sum < 0.01) {
        r.Refuse(cp850("%sAbstand der Steifen (Flansche) ≤ 0 %s\n"), cp850("Abstand der Steifen (Flansche) ≤ 0"));
    }
    if (Check_Bolt_Row_At_Stiffener(&rec->n_rows, rec->p, rec->e_1, n, distances,
                                    rec->h_overhang - rec->e_1 + rec->t_fb / 2.0, t, c, d_p, r.list, r.show)) {
        r.error = 1;
    }
    if (rec->n_group_rows > rec->n_rows) rec->n_group_rows = rec->n_rows;
}

}  // namespace

unsigned EndPlateBendingComponent_Check(EndPlateBendingComponent* rec, FILE* list, int, int show) {
    GK_EXPECT(rec != nullptr);
    ComponentCheckReport r{list, show};
    if (rec->beam_kind == 1) Beam_From_Section(rec);
    if (rec->t_wb < 0.01 || rec->t_fb < 0.01 || rec->b_fb < 0.01 || rec->h_b < 0.01 || rec->b_fc < 0.01 ||
        rec->t_fc < 0.01) {
        r.Refuse(cp850("%sAbmessungen des Trägers oder des Stützenflanschs fehlen %s\n"),
                 cp850("Abmessungen des Trägers oder des Stützenflanschs fehlen"));
    }
    if (rec->h_overhang < -rec->t_fb / 2.0) rec->h_overhang = -rec->t_fb / 2.0;
    if (rec->t_fb2 < 0.001 && !rec->last_row_at_free_edge) {
        rec->t_fb2 = rec->t_fb;
        if (rec->a_f2 < 0.001) rec->a_f2 = rec->a_f;
    }
    if (rec->intermediate_stiffener && rec->p_st < rec->t_fb) {
        r.Refuse(cp850("%sZwischensteife liegt auf dem oberen Trägerflansch %s\n"),
                 cp850("Zwischensteife liegt auf dem oberen Trägerflansch!"));
    }
    if (rec->h_overhang > 0.01 && rec->rib) Check_Rib(rec, r);
    const double l_ep = rec->end_plate.l, h_w = rec->h_b - (rec->t_fb2 + rec->t_fb);
    if (l_ep - rec->h_overhang < h_w - 0.001) {
        r.error = 1;
        r.List(cp850("%sStirnblechlänge l╬\\ep╬r-h╬\\pü╬r = %.1lf mm < Steghöhe h╬\\w╬r = %.1lf mm\n"), l_ep - rec->h_overhang,
               h_w);
        r.Window(cp850("Stirnblechlänge lep-hpü = %.1lf mm < Steghöhe hw = %.1lf mm"), l_ep - rec->h_overhang, h_w);
    }

    // The bolt's derived dimensions (d, d_p) are needed before its own check.
    Check_Fastener(&rec->bolt, nullptr, 0);
    const double d_p = rec->bolt.d_p, d = rec->bolt.d;
    if (rec->bolts_per_row != 2 && rec->bolts_per_row != 4) rec->bolts_per_row = 2;
    if (rec->n_rows < rec->n_group_rows) rec->n_rows = rec->n_group_rows;
    // The rows' arrays hold 20 rows.
    if (!Check_Bolt_Row_Count(r, rec->n_rows)) return r.error;
    if (rec->n_group_rows <= 0) {
        r.Refuse(cp850("%sAnzahl der Schraubenreihen für die Gruppenbildung n = %d %s\n"),
                 cp850("Anzahl der Schraubenreihen für die Gruppenbildung fehlt"), rec->n_group_rows);
    }
    if (rec->e_1 < 0.01 || rec->e_2 < 0.01) {
        r.Refuse(cp850("%sRandabstände der Schrauben e╬\\1╬r = %.1lf mm, e╬\\2╬r = %.1lf mm %s\n"),
                 cp850("Randabstände der Schrauben fehlen"), rec->e_1, rec->e_2);
    }
    if (rec->bolts_per_row == 4) {
        Check_Inner_Bolt_Distance(r, rec->w_2, d_p);
        if (rec->b_fb < 0.01) r.error = 1;
        if (Check_Material(&rec->beam_material, rec->end_plate.t, list, show, cp850("Stirnblech: "))) r.error = 1;
    }
    Check_Bolt_Row_Distances(r, rec->p, rec->n_rows, d_p);
    if (Check_Fastener(&rec->bolt, list, show)) r.error = 1;

    if (rec->e_1 > rec->h_overhang + 0.001 || rec->p[0] + rec->e_1 > rec->h_overhang + 0.001) {
        Check_Members(rec, r, d_p);
    }
    // The plate's strengths are needed by every row, not only by those
    // below the overhang: it is checked in any case.
    if (Check_Plate(&rec->end_plate, list, show, kPlateThickness | kPlateWidth | kPlateLength | kPlateMaterial,
                    cp850("Stirnblech: "))) {
        r.error = 1;
    }
    double last_row = rec->e_1;
    for (int i = 0; i + 1 < rec->n_rows; ++i) last_row += rec->p[i];
    const double nearest = std::min(l_ep - last_row, rec->e_1);
    if (nearest - d < -0.001) {
        r.error = 1;
        r.List(cp850("%sEine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech (e╬\\1╬r = %.1lf mm < d = "
                     "%.1lf mm)\n"),
               nearest, d);
        r.Window_Text(cp850("Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech"));
    }
    const double b_ep = rec->end_plate.b;
    const double limit = b_ep - 2.0 * (rec->e_2 - 0.5 * d_p);
    if (rec->b_fc >= 0.01 && rec->b_fc < limit) {
        r.error = 1;
        r.List(cp850("%sStützenflansch: Blechbreite b╬\\fc╬r = %.1lf mm < b╬\\ep╬r - 2%s(e╬\\2╬r-0.5%sd╬\\ep╬r) = %.1lf mm\n"),
               rec->b_fc, Lib_Mult_Dot, Lib_Mult_Dot, limit);
        r.Window(cp850("Stützenflansch: Blechbreite bfc = %.1lf mm < %.1lf mm"), rec->b_fc, limit);
    }
    if (rec->b_fc < 0.01) rec->b_fc = b_ep;
    if (rec->bolts_per_row == 4 && rec->four_bolt_method != kFourBoltHandbook) {
        const bool overhang_row = rec->h_overhang > rec->e_1;
        const bool grouped = rec->auto_groups || rec->n_group_rows > (overhang_row ? 2 : 1);
        if (grouped && list) {
            VuzWrt_Printf(list, cp850("%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n"),
                          Lib_Line_Prefix);
        }
        rec->auto_groups = 0;
    }
    Settle_Row_Bolts(rec->n_rows, rec->bolts_per_row, rec->p, rec->row_bolts, rec->row_kind);
    return r.error;
}

void EndPlateBendingComponent_Copy(const EndPlateBendingComponent* source, EndPlateBendingComponent* dest) {
    if (dest == nullptr) return;
    EndPlateBendingComponent_Init(dest);
    if (source == nullptr) return;
    EndPlateBendingComponent copy = *source;
    EndPlateBendingComponent_ClearResults(&copy);
    Copy_Section_Record(&source->beam_section, &dest->beam_section);
    copy.beam_section = dest->beam_section;
    *dest = copy;
}

void EndPlateBendingComponent_SetDefaults(EndPlateBendingComponent* rec) {
    if (rec == nullptr) return;
    EndPlateBendingComponent_Init(rec);
    rec->n_rows = rec->n_group_rows = 2;
    rec->bolts_per_row = 2;
    rec->beam_kind = 1;
    Default_Section_HE280A(&rec->beam_section);
    EndPlateBendingComponent_Check(rec, nullptr, 0, 0);
    rec->a_f = 7.0;
    rec->a_w = 4.0;
    rec->h_overhang = 80.0;
    rec->end_plate.t = 20.0;
    rec->end_plate.b = 280.0;
    rec->end_plate.l = 400.0;
    Init_Material_Checked(&rec->end_plate.material);
    rec->b_fc = rec->end_plate.b;
    rec->t_fc = rec->end_plate.t;
    rec->e_1 = 40.0;
    rec->e_2 = 70.0;
    rec->p[0] = 95.0;
    for (int i = 1; i + 1 < kMaxBoltRows; ++i) rec->p[i] = 80.0;
    for (int i = 0; i + 1 < kMaxBoltRows; ++i) {
        rec->row_bolts[i] = rec->bolts_per_row;
        rec->row_kind[i] = 1;
    }
    Init_Fastener_Checked(&rec->bolt);
    EndPlateBendingComponent_UpdateSafetyFactors(rec);
}

namespace {

constexpr int kEndPlateBlockVersion = 18;

int Write_End_Plate(FILE* file, const EndPlateBendingComponent* rec) {
    const int n_group = rec->n_group_rows, n_rows = rec->n_rows;
    if (Stream_Printf(file, " %d\n", kEndPlateBlockVersion) < 0) return 1;
    if (Stream_Printf(file, " %d\n", n_group) < 0) return 1;
    if (Stream_Printf(file, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", rec->t_fb, rec->t_wb, rec->h_b, rec->b_fc,
                      rec->a_f, rec->a_w, rec->h_overhang, rec->e_2, rec->e_1, rec->gamma_M0, rec->gamma_M2) < 0) {
        return 1;
    }
    if (!Write_Row_Distances(file, rec->p, 0, n_group - 1)) return 1;
    if (Write_Fastener(file, &rec->bolt) || Write_Plate(file, &rec->end_plate)) return 1;
    if (Stream_Printf(file, " %d %lf %d %d %lf %lf\n", rec->normed, rec->t_fc, rec->last_row_at_free_edge,
                      rec->bolts_per_row, rec->w_2, rec->b_fb) < 0) {
        return 1;
    }
    if (Write_Material(file, &rec->beam_material)) return 1;
    if (Stream_Printf(file, " %d\n", rec->beam_kind) < 0) return 1;
    if (Write_Section_Record(file, &rec->beam_section)) return 1;
    if (Stream_Printf(file, " %d %d", rec->four_bolt_method, n_rows) < 0) return 1;
    if (!Write_Row_Distances(file, rec->p, n_group - 1, n_rows - 1)) return 1;
    if (Stream_Printf(file, " %lf %d %d %lf %lf %lf %d %d\n", rec->gamma_M7, rec->welds_ignored,
                      rec->intermediate_stiffener, rec->t_st, rec->p_st, rec->a_st, rec->auto_groups,
                      rec->tstub_method) < 0) {
        return 1;
    }
    for (int i = 0; i < std::min(n_rows, kMaxBoltRows); ++i) {
        if (Stream_Printf(file, " %d %d", rec->row_bolts[i], rec->row_kind[i]) < 0) return 1;
    }
    if (Stream_Printf(file, "\n") < 0) return 1;
    if (Stream_Printf(file, " %d %lf %lf %d %d %lf %lf\n", rec->group_eval, rec->t_fb2, rec->a_f2, rec->overhang_l_stub,
                      rec->rib, rec->a_R, rec->c_R) < 0) {
        return 1;
    }
    if (Write_Plate(file, &rec->rib_plate)) return 1;
    return Stream_Printf(file, " %d %d %d %lf\n", 0, 0, 0, 0.0) < 0 ? 1 : 0;
}

// The block after its version line; 1 at the first item that fails.
int Read_End_Plate(FILE* file, EndPlateBendingComponent* rec, int version) {
    if (version < 1) return 0;
    if (Scan_File(file, "%d", &rec->n_group_rows) != 1 || !Row_Count_Fits(rec->n_group_rows)) return 1;
    if (Scan_File(file, "%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &rec->t_fb, &rec->t_wb, &rec->h_b, &rec->b_fc, &rec->a_f,
                  &rec->a_w, &rec->h_overhang, &rec->e_2, &rec->e_1, &rec->gamma_M0, &rec->gamma_M2) != 11) {
        return 1;
    }
    if (!Read_Row_Distances(file, rec->p, 0, rec->n_group_rows - 1)) return 1;
    if (Read_Fastener(file, &rec->bolt) || Read_Plate(file, &rec->end_plate)) return 1;
    if (version >= 2 && Scan_File(file, "%d", &rec->normed) != 1) return 1;
    if (version >= 3 && Scan_File(file, "%lf", &rec->t_fc) != 1) return 1;
    if (version >= 4 && Scan_File(file, "%d", &rec->last_row_at_free_edge) != 1) return 1;
    if (version >= 5) {
        if (Scan_File(file, "%d%lf%lf", &rec->bolts_per_row, &rec->w_2, &rec->b_fb) != 3) return 1;
        if (Read_Material(file, &rec->beam_material)) return 1;
    }
    if (version >= 6) {
        if (Scan_File(file, "%d", &rec->beam_kind) != 1) return 1;
        if (Read_Section_Record(file, &rec->beam_section)) return 1;
    }
    if (version >= 7) {
        if (Scan_File(file, "%d%d", &rec->four_bolt_method, &rec->n_rows) != 2 || !Row_Count_Fits(rec->n_rows)) return 1;
        if (!Read_Row_Distances(file, rec->p, rec->n_group_rows - 1, rec->n_rows - 1)) return 1;
    }
    if (version >= 8 && Scan_File(file, "%lf", &rec->gamma_M7) != 1) return 1;
    if (version >= 9 && Scan_File(file, "%d", &rec->welds_ignored) != 1) return 1;
    if (version >= 10 && Scan_File(file, "%d%lf%lf%lf", &rec->intermediate_stiffener, &rec->t_st, &rec->p_st,
                                   &rec->a_st) != 4) {
        return 1;
    }
    if (version >= 11 && Scan_File(file, "%d", &rec->auto_groups) != 1) return 1;
    if (version >= 12 && Scan_File(file, "%d", &rec->tstub_method) != 1) return 1;
    if (version >= 13) {
        if (!Read_Row_Bolts(file, rec->row_bolts, rec->row_kind, rec->n_rows)) return 1;
    }
    if (version >= 14 && !Read_Group_Evaluation(file, &rec->group_eval)) return 1;
    if (version >= 15 && Scan_File(file, "%lf%lf", &rec->t_fb2, &rec->a_f2) != 2) return 1;
    if (version >= 16 && Scan_File(file, "%d", &rec->overhang_l_stub) != 1) return 1;
    if (version >= 17) {
        if (Scan_File(file, "%d%lf%lf", &rec->rib, &rec->a_R, &rec->c_R) != 3) return 1;
        if (Read_Plate(file, &rec->rib_plate)) return 1;
    }
    int spare_1 = 0, spare_2 = 0, spare_3 = 0;
    double spare_4 = 0.0;
    if (version >= 18 && Scan_File(file, "%d%d%d%lf", &spare_1, &spare_2, &spare_3, &spare_4) != 4) return 1;
    return 0;
}

}  // namespace

int EndPlateBendingComponent_Write(FILE* file, const EndPlateBendingComponent* rec) {
    if (file == nullptr || rec == nullptr) return 1;
    return Write_End_Plate(file, rec);
}

int EndPlateBendingComponent_Read(FILE* file, EndPlateBendingComponent* rec) {
    if (file == nullptr || rec == nullptr) return 1;
    int version = 0;
    if (Component_Read_Version(file, kEndPlateBlockVersion, &version) != 0) return 1;
    if (Read_End_Plate(file, rec, version)) return 1;
    // Blocks before the second flange had its values: both flanges alike.
    if (version <= 14) {
        rec->t_fb2 = rec->t_fb;
        rec->a_f2 = rec->a_f;
    }
    return 0;
}

namespace {

void Print_Beam(EndPlateBendingComponent* rec, FILE* list, int level) {
    const bool four = rec->bolts_per_row == 4;
    VuzWrt_Printf(list, cp850("%sTräger:\n"), Lib_Line_Prefix);
    TStub_Indent(0.3);
    if (rec->beam_kind == 1) {
        Print_Section_Record(&rec->beam_section, list, 1, level, four ? 1 : 0);
    } else if (rec->beam_kind == 0) {
        const double l_p = rec->end_plate.l;
        VuzWrt_Printf(list, cp850("%sHöhe h╬\\b╬r = %.1lf mm"), Lib_Line_Prefix, rec->h_b);
        if (rec->h_b - 0.001 > l_p - rec->h_overhang) {
            VuzWrt_Printf(list, cp850(" > l╬\\p╬r"));
            if (rec->h_overhang > 0.1) VuzWrt_Printf(list, cp850("-h╬\\pü╬r"));
            VuzWrt_Printf(list, cp850(" = %.1lf mm  ⇒  Es wird nur ein Trägerflansch berücksichtigt."), l_p - rec->h_overhang);
            VuzWrt_Printf(list, "\n");
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        } else {
            VuzWrt_Printf(list, ",  ");
        }
        VuzWrt_Printf(list, cp850("Flanschdicke t╬\\fb╬r = %.1lf mm,  "), rec->t_fb);
        if (four) VuzWrt_Printf(list, cp850("-breite b╬\\fb╬r = %.1lf mm,  "), rec->b_fb);
        VuzWrt_Printf(list, cp850("Stegdicke t╬\\wb╬r = %.1lf mm"), rec->t_wb);
        if (four) {
            VuzWrt_Printf(list, ",  ");
            Print_Material(&rec->beam_material, list, 0, level, "b");
        }
        VuzWrt_Printf(list, "\n");
    }
    if (rec->intermediate_stiffener) {
        VuzWrt_Printf(list, cp850("%sZwischensteife im Abstand p╬\\st╬r = %.1lf mm vom oberen Trägerflansch\n"),
                      Lib_Line_Prefix, rec->p_st);
        VuzWrt_Printf(list,
                      cp850("%sDicke der Steife t╬\\st╬r = %.1lf mm, Dicke der Schweißnähte an der Steife a╬\\st╬r = "
                            "%.1lf mm\n"),
                      Lib_Line_Prefix, rec->t_st, rec->a_st);
    }
    TStub_Indent(-0.3);
}

void Print_Overhang_And_Welds(const EndPlateBendingComponent* rec, FILE* list, int level) {
    if (rec->h_overhang > 0.1) {
        VuzWrt_Printf(list, cp850("%sÜberstand des Stirnblechs h╬\\pü╬r = %.1lf mm\n"), Lib_Line_Prefix, rec->h_overhang);
        if (rec->rib) {
            VuzWrt_Printf(list, cp850("%sDreieckrippe im Überstand:\n"), Lib_Line_Prefix);
            TStub_Indent(0.3);
            Print_Plate(&rec->rib_plate, list, rec->rib_plate.b >= 0.001 ? 0x53 : 0x73, level, "R");
            if (rec->c_R > 0.1) {
                VuzWrt_Printf(list, cp850("%sAussparung an der Rippe c╬\\R╬r = %.1lf mm\n"), Lib_Line_Prefix, rec->c_R);
            }
            if (rec->a_R > 0.1) {
                VuzWrt_Printf(list, cp850("%sSchweißnahtdicke a╬\\R╬r = %.1lf mm\n"), Lib_Line_Prefix, rec->a_R);
            }
            TStub_Indent(-0.3);
        }
    }
    VuzWrt_Printf(list, cp850("%sSchweißnaht zwischen Stirnblech und Trägerflansch a╬\\f╬r = %.1lf mm\n"),
                  Lib_Line_Prefix, rec->a_f);
    VuzWrt_Printf(list, cp850("%sSchweißnaht zwischen Stirnblech und Trägersteg a╬\\w╬r = %.1lf mm\n"), Lib_Line_Prefix,
                  rec->a_w);
    if (rec->a_f > 0.1 || rec->a_w > 0.1) {
        VuzWrt_Printf(list, cp850("%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit %s berücksichtigt.\n"),
                      Lib_Line_Prefix, rec->welds_ignored ? "nicht" : "");
    }
}

void Print_Rows(const EndPlateBendingComponent* rec, FILE* list) {
    const bool four = rec->bolts_per_row == 4;
    const int n_rows = Clamp_Rows(rec->n_rows);
    VuzWrt_Printf(list, "%sInsgesamt %d Schraubenreihen", Lib_Line_Prefix, rec->n_rows);
    if (!four) {
        VuzWrt_Printf(list, cp850(", davon maximal %d Schraubenreihen für die Gruppenbildung"), rec->n_group_rows);
    }
    VuzWrt_Printf(list, "\n");
    Print_Bolt_Row_Arrangement(list, n_rows, four, rec->auto_groups, rec->group_eval, rec->row_bolts, rec->row_kind,
                               rec->four_bolt_method);
    const double b_p = rec->end_plate.b;
    VuzWrt_Printf(list, cp850("%sAbstand der äußeren Schrauben vom seitl. Rand des Stirnblechs e╬\\2╬r = %.1lf mm"),
                  Lib_Line_Prefix, rec->e_2);
    if (std::fabs(rec->b_fc - b_p) > 0.1) {
        VuzWrt_Printf(list, cp850(" (des Stützenflanschs e╬\\2s╬r = %.1lf mm)"), rec->e_2 + 0.5 * (rec->b_fc - b_p));
    }
    VuzWrt_Printf(list, "\n");
    if (four) {
        VuzWrt_Printf(list, cp850("%sAbstand der Schrauben einer Reihe w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, rec->w_2, b_p - 2.0 * (rec->e_2 + rec->w_2));
    }
    VuzWrt_Printf(list, cp850("%sAbstand der ersten Schraubenreihe vom Zugrand des Stirnblechs e╬\\1╬r = %.1lf mm\n"),
                  Lib_Line_Prefix, rec->e_1);
    if (rec->n_rows > 1) Print_Distance_List(list, "Abstand der Schraubenreihen voneinander", "", rec->p, n_rows);
    if (rec->last_row_at_free_edge) {
        VuzWrt_Printf(list, cp850("%sDie letzte Schraubenreihe befindet sich am freien Stirnblechrand\n"), Lib_Line_Prefix);
    }
}

}  // namespace

void EndPlateBendingComponent_PrintInput(EndPlateBendingComponent* rec, FILE* list, int level) {
    if (rec == nullptr || list == nullptr) return;
    VuzWrt_Printf(list, "%sStirnblech:\n", Lib_Line_Prefix);
    TStub_Indent(0.3);
    Print_Plate(&rec->end_plate, list, 0x71, level, "ep");
    TStub_Indent(-0.3);
    Print_Beam(rec, list, level);
    VuzWrt_Printf(list, "%sBreite", Lib_Line_Prefix);
    if (rec->t_fc > 0.1) VuzWrt_Printf(list, ", Dicke");
    VuzWrt_Printf(list, cp850(" des Stützenflanschs b╬\\fc╬r = %.1lf mm"), rec->b_fc);
    if (rec->t_fc > 0.1) VuzWrt_Printf(list, cp850(",  t╬\\fc╬r = %.1lf mm"), rec->t_fc);
    VuzWrt_Printf(list, "\n");
    Print_Overhang_And_Welds(rec, list, level);
    VuzWrt_Printf(list, "%sVerbindungsmittel:\n", Lib_Line_Prefix);
    TStub_Indent(0.3);
    Print_Fastener(&rec->bolt, -1, 6, list, level);
    TStub_Indent(-0.3);
    Print_Rows(rec, list);
    VuzWrt_Printf(list, cp850("%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n"),
                  Lib_Line_Prefix, rec->tstub_method ? "alternativen " : "Standard-");
    if (rec->overhang_l_stub == 0) {
        VuzWrt_Printf(list, cp850("%sSchraubenreihe im Überstand: keine Kontrolle der korrespondierenden Reihe %s\n"),
                      Lib_Line_Prefix, Mark_Note());
    }
    Print_Partial_Factors(list, rec->normed, rec->gamma_M0, rec->gamma_M2, rec->gamma_M7);
}
