// Basic component 4: the column flange in bending.
//
// Welded beam flange (EN 1993-1-8, 6.2.6.4.3 and 4.10):
//   k = (t_fc/t_fb)·(f_y,fc/f_y,fb) ≤ 1,  b_eff = t_wc + 2·s_c + 7·k·t_fc,
//   b_eff ≤ b_p and ≤ b_fc, applicable while b_eff ≥ (f_y,fb/f_u,fb)·b_p,
//   F_t,fc,Rd = f_y,fb·t_fb·b_eff / γM0,
// the weld of the beam flange checked against the yield force of the flange.
// Bolted (6.2.6.4, Table 6.4): every row as a T-stub of its own, then the
// groups of rows (bolt_row_groups.h); the rows above the first stiffener and
// the rows between two stiffeners form their groups apart.

#include "component/column_flange_component.h"

#include <algorithm>
#include <cmath>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/precondition.h"
#include "base/relation_signs.h"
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
#include "component/weld_resistance.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "platform/window/messages.h"
#include "section/section_check.h"
#include "section/section_print.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
// Start value of each l_eff_min_row entry: large enough that std::min takes the first length
// computed. Run turns anything still above 1e9 back into 0, so this value must stay above that
// limit.
constexpr double kNeverComputed = 1e10;

// ---- the welded beam flange ------------------------------------------------

struct Welded {
    ColumnFlangeBendingComponent* rec;
    FILE* list;
    int level;
    // Both are false without a list, and detail implies print. Code guarded by either flag can
    // therefore write to the list without testing the pointer again; code outside them has to test
    // it.
    bool print, detail;
};

// Intermediate stiffeners: the stiffeners and the web carry the flange force.
void Stiffened_Flange(Welded& w) {
    ColumnFlangeBendingComponent* rec = w.rec;
    const double b_fc = rec->column_flange.b, t_wc = rec->t_wc;
    // A stiffener width of practically zero means "as wide as the flange allows": the overhang
    // beside the web is used. With b_fc = 280 and t_wc = 8 this gives b_st = 136, and 2·136 + 8 is
    // again the whole flange width of 280 mm.
    const bool from_flange = rec->stiffener.b <= 0.01;
    const double b_st = from_flange ? (b_fc - t_wc) / 2.0 : rec->stiffener.b;
    // The web strip between the two stiffeners counts as part of the section. In mm²: with b_st =
    // 136, t_wc = 8 and t = 10 the area is 2800 mm², printed below with the factor 0.01 as 28 cm².
    const double A_st = (2.0 * b_st + t_wc) * rec->stiffener.t;
    const double f_y_st = rec->stiffener.material.fy;
    // A safety factor that has not been filled in gives a resistance of 0 instead of a division by
    // zero. Both results are stored before the list is tested, so a silent calculation gets them
    // too.
    rec->F_welded = rec->gamma_M0 > 0.001 ? A_st * f_y_st / rec->gamma_M0 : 0.0;
    rec->b_eff_welded = 2.0 * b_st + t_wc;
    if (w.list == nullptr) return;
    // At level 0 the result is a single line; the derivation follows from level 1 on.
    if (!w.print) {
        VuzWrt_Printf(w.list, cp850("%sF╬\\t,fc,Rd╬r = %.2lf kN\n"), Lib_Line_Prefix, Kn(rec->F_welded));
        return;
    }
    VuzWrt_Printf(w.list, cp850("%s%sVerstärkung des Flanschs durch zwischenliegende Quersteifen%s\n"), Lib_Line_Prefix,
                  w.detail ? cp850("╬H") : "", w.detail ? "" : ":");
    VuzWrt_Printf(w.list, cp850("%sFläche der Steifen einschl. Steg A╬\\st╬r = (2%sb╬\\st╬r+t╬\\wc╬r)%st╬\\st╬r = %.2lf cm²\n"),
                  Lib_Line_Prefix, Lib_Mult_Dot, Lib_Mult_Dot, A_st * 0.01);
    VuzWrt_Printf(w.list,
                  cp850("%sTragfähigkeit eines ausgesteiften Stützenflanschs mit Biegung F╬\\t,fc,Rd╬r = A╬\\st╬r%sf╬\\y,st╬r / "
                        "γ╬\\M0╬r = %.2lf kN"),
                  Lib_Line_Prefix, Lib_Mult_Dot, Kn(rec->F_welded));
    if (w.detail) VuzWrt_Printf(w.list, cp850(",  f╬\\y,st╬r = %.1lf N/mm²"), f_y_st);
    VuzWrt_Printf(w.list, "\n");
    if (w.detail) {
        VuzWrt_Printf(w.list, cp850("%seffektive Länge b╬\\eff,b,fc╬r = 2%sb╬\\st╬r+t╬\\wc╬r = %.1lf mm"), Lib_Line_Prefix,
                      Lib_Mult_Dot, rec->b_eff_welded);
        if (from_flange) VuzWrt_Printf(w.list, cp850(",  b╬\\st╬r = %.1lf mm"), b_st);
        VuzWrt_Printf(w.list, "\n");
    }
}

// b_eff of the unstiffened flange; 0 when the method does not apply.
double Effective_Width(Welded& w) {
    ColumnFlangeBendingComponent* rec = w.rec;
    FILE* list = w.list;
    const PlateRecord& fc = rec->column_flange;
    const PlateRecord& fb = rec->beam_flange;
    const double t_fc = fc.t, b_fc = fc.b, f_y_fc = fc.material.fy;
    const double t_fb = fb.t, b_p = fb.b, f_y_fb = fb.material.fy, f_u_fb = fb.material.fu;
    // A missing thickness or yield strength of the beam flange gives k = 0. Then just the web and
    // the root radii contribute to the width, b_eff = t_wc + 2·s_c.
    const double k_raw = (t_fb > 0.0 && f_y_fb > 0.0) ? (t_fc / t_fb) * (f_y_fc / f_y_fb) : 0.0;
    // The cap keeps a column flange that is thicker or stronger than the beam flange from widening
    // b_eff further: 13 mm against 12.5 mm in the same steel gives k_raw = 1.04 and k = 1.0.
    const double k = std::min(k_raw, 1.0);
    if (w.detail) {
        VuzWrt_Printf(list, cp850("%sBeiwert k = (t╬\\f╬r/t╬\\p╬r)%s(f╬\\yf╬r/f╬\\yp╬r) = %.2lf %s 1.0  ⇒  k = %.2lf\n"),
                      Lib_Line_Prefix, Lib_Mult_Dot, k_raw, Informing_Sign_LE(k_raw, 1.0), k);
        VuzWrt_Printf(list,
                      cp850("%s  mit  f╬\\yf╬r = %.1lf N/mm²,  f╬\\yp╬r = %.1lf N/mm²,  t╬\\f╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, f_y_fc, f_y_fb, t_fc, t_fb);
    }
    // For t_wc = 8, s_c = 24, k = 1 and t_fc = 13 the width is 8 + 48 + 91 = 147 mm. The two caps
    // below can reduce it but not raise it.
    double b_eff = rec->t_wc + 2.0 * rec->s_c + 7.0 * k * t_fc;
    if (w.print) {
        VuzWrt_Printf(list,
                      cp850("%swirksame Breite für steifenlose Anschlüsse an Flansche b╬\\eff╬r = t╬\\w╬r + 2%ss + 7%sk%st╬\\f╬r "
                            "= %.1lf mm"),
                      Lib_Line_Prefix, Lib_Mult_Dot, Lib_Mult_Dot, Lib_Mult_Dot, b_eff);
        if (w.level == 1) VuzWrt_Printf(list, ",  k = %.2lf", k);
        if (w.detail) VuzWrt_Printf(list, cp850(",  t╬\\w╬r = %.1lf mm,  s = %.1lf mm"), rec->t_wc, rec->s_c);
        VuzWrt_Printf(list, "\n");
    }
    // The two caps follow one another and the second works on the value left by the first, so
    // b_eff ends as the smallest of the formula, the beam flange width and the column flange
    // width. Both must come before the comparison with the required width.
    if (b_eff > b_p) {
        b_eff = b_p;
        if (w.print) VuzWrt_Printf(list, cp850("%sb╬\\eff╬r > b╬\\p╬r  ⇒  b╬\\eff╬r = b╬\\p╬r = %.1lf mm\n"), Lib_Line_Prefix, b_eff);
    }
    if (b_eff > b_fc) {
        b_eff = b_fc;
        if (w.print) VuzWrt_Printf(list, cp850("%sb╬\\eff╬r > b╬\\c╬r  ⇒  b╬\\eff╬r = b╬\\c╬r = %.1lf mm\n"), Lib_Line_Prefix, b_eff);
    }
    // The required width refers to the full beam flange, not to the capped value. For 235/360
    // N/mm² and b_p = 260 mm it is 169.7 mm, so the 147 mm from the example above would not be
    // enough. Without a tensile strength the whole width b_p is demanded, the strictest case.
    const double need = f_u_fb > 0.0 ? f_y_fb / f_u_fb * b_p : b_p;
    // The 0.001 mm lets a width through that equals the limit apart from rounding.
    if (b_eff >= need - 0.001) {
        if (w.print) {
            VuzWrt_Printf(list, cp850("%sb╬\\eff╬r = %.2lf mm  ≥  (f╬\\yp╬r/f╬\\up╬r)%sb╬\\p╬r = %.1lf mm  %s\n"),
                          Lib_Line_Prefix, b_eff, Lib_Mult_Dot, need, Mark_Ok_Purple());
        }
        return b_eff;
    }
    // The refusal is written at every level, whereas the passed check appears from level 1 on. A
    // caller at level 0 thus still learns why no resistance results.
    if (list) {
        VuzWrt_Printf(list, cp850("%sb╬\\eff╬r = %.2lf mm ╬H<╬r (f╬\\yp╬r/f╬\\up╬r)%sb╬\\p╬r = %.1lf mm"), Lib_Line_Prefix, b_eff,
                      Lib_Mult_Dot, need);
        if (w.detail) VuzWrt_Printf(list, cp850(",  f╬\\up╬r = %.1lf N/mm²,  b╬\\p╬r = %.1lf mm"), f_u_fb, b_p);
        VuzWrt_Printf(list, cp850("  ⇒  Verfahren nicht anwendbar %s\n"), Mark_Error());
    }
    return 0.0;
}

// The weld of the beam flange against the yield force of the flange over
// b_eff; false when it does not carry it.
bool Beam_Flange_Weld(Welded& w, double b_eff) {
    ColumnFlangeBendingComponent* rec = w.rec;
    FILE* list = w.list;
    const PlateRecord& fb = rec->beam_flange;
    // Without a throat thickness or without the safety factors there is nothing to check, and true
    // lets the calculation go on. True therefore means "not refused" and not "checked and
    // carried".
    if (rec->gamma_M2 <= 0.1 || rec->a_b <= 0.1 || rec->gamma_M0 <= 0.1) return true;
    // F_Ed is still the characteristic force here. gamma_M0 is applied where it is used, once in
    // the printed line and once in the utilisation U; dividing it here as well would count the
    // factor twice.
    const double F_Ed = fb.material.fy * fb.t * b_eff;
    if (w.print) {
        VuzWrt_Printf(list, cp850("%sNachweis der Schweißnähte:\n"), Lib_Line_Prefix);
        VuzWrt_Printf(list,
                      cp850("%sFließbeanspruchbarkeit des Flanschs F╬\\Ed╬r = b╬\\eff╬r%st╬\\p╬r%sf╬\\yp╬r/γ╬\\M0╬r = %.2lf kN\n"),
                      Lib_Line_Prefix, Lib_Mult_Dot, Lib_Mult_Dot, Kn(F_Ed / rec->gamma_M0));
    }
    // The strength functions get the list from level 1 on; at level 0 they are handed a null
    // pointer so that their derivation stays out of the short output.
    FILE* strength_list = w.print ? list : nullptr;
    double F_Rd = 0.0;
    const char* formula = nullptr;
    // Three cases by weld shape, each a strength times throat times b_eff. A throat as thick as
    // the flange counts as a through butt weld; otherwise two-sided welds carry with 2·a, and a
    // one-sided weld with √2 times the strength of the first condition. With t = 12.5 mm, a_b =
    // 12.5 takes the first case and a_b = 6 one of the other two.
    if (rec->a_b >= fb.t - 0.001) {
        F_Rd = Weld_Strength_Butt_Through(&fb, &fb, 0.0, rec->gamma_M2, strength_list, w.level) * rec->a_b * b_eff;
        formula = cp850(" = f╬\\sw,d╬r" TSTUB_DOT "a" TSTUB_DOT "b╬\\eff╬r");
    } else if (rec->weld_both_sides == 1) {
        F_Rd = 2.0 * Weld_Shear_Strength_Plates(&fb, &fb, 0.0, rec->gamma_M2, strength_list, w.level) * rec->a_b * b_eff;
        formula = cp850(" = 2" TSTUB_DOT "f╬\\vw,d╬r" TSTUB_DOT "a" TSTUB_DOT "b╬\\eff╬r");
    } else {
        F_Rd = kSqrt2 * Weld_Strength_Cond1(&fb, &fb, 0.0, rec->gamma_M2, strength_list, w.level) * rec->a_b * b_eff;
        formula = cp850(" = 2╬/1/2" TSTUB_DOT "f╬\\1w,d╬r" TSTUB_DOT "a" TSTUB_DOT "b╬\\eff╬r");
    }
    // Without a resistance U becomes -1. The test U >= 0 below then turns this into a failed
    // check, which a plain comparison with 1 would let pass.
    double U = F_Rd > 0.001 ? (F_Ed / rec->gamma_M0) / F_Rd : -1.0;
    // An excess of less than a thousandth is rounding: U = 1.0004 is set to 1.0, so that the list
    // does not show a value above 1 beside a passed check.
    if (U > 1.0 && U < 1.001) U = 1.0;
    const bool ok = U >= 0.0 && U <= 1.001;
    if (w.print) {
        VuzWrt_Printf(list, cp850("%sTragfähigkeit der Schweißnähte:  F╬\\Rd╬r%s = %.2lf kN"), Lib_Line_Prefix, formula,
                      Kn(F_Rd));
        if (w.detail) VuzWrt_Printf(list, ",  a = %.1lf mm", rec->a_b);
        VuzWrt_Printf(list, "\n");
        VuzWrt_Printf(list, cp850("%sNachweis: F╬\\Ed╬r/F╬\\Rd╬r = %.3lf  %s  1"), Lib_Line_Prefix, U,
                      Decided_Sign_LE(U <= 1.001, U, 1.0));
        // The line ends here just for a passed check. After a failure it stays open, and the
        // message below completes it with the consequence and the line break; the same holds for
        // the short line of level 0.
        if (ok) VuzWrt_Printf(list, "  %s\n", Mark_Ok());
    } else if (list && !ok) {
        VuzWrt_Printf(list, cp850("%sNachweis der Schweißnähte: U╬\\w╬r = %.3lf > 1"), Lib_Line_Prefix, U);
    }
    if (!ok && list) VuzWrt_Printf(list, cp850("  ⇒  Verfahren nicht anwendbar %s\n"), Mark_Error());
    return ok;
}

// Runs the welded case in three steps: the stiffened resistance if there are stiffeners, the
// unstiffened width, then the weld over that width. Where width and weld both pass, the
// unstiffened result below replaces the values Stiffened_Flange has stored. The return value is 1
// when the method does not apply, otherwise the verdict on the resistance.
int Calc_Welded(ColumnFlangeBendingComponent* rec, FILE* list, int level) {
    Welded w{rec, list, level, list && level >= 1, list && level >= 2};
    if (rec->stiffened) Stiffened_Flange(w);
    double b_eff = Effective_Width(w);
    // The weld is checked just for a usable width, as its force and its resistance both grow with
    // b_eff. A weld that fails sets the width to 0, so that both kinds of failure take the same
    // branch below.
    if (b_eff > 0.001 && !Beam_Flange_Weld(w, b_eff)) b_eff = 0.0;
    if (b_eff <= 0.001) {
        rec->b_eff_welded = b_eff;
        if (rec->stiffened) return 1;  // the stiffened value stays, without an unstiffened width
        if (list) Print_Red_Line(list, "Der Anschluss ist auszusteifen (Stegsteifen)");
        rec->F_welded = 0.0;
        // Called for its output; the return value is fixed at 1 here, because a connection that
        // needs stiffening has failed in any case.
        Component_Verdict(list, 0.0);
        return 1;
    }
    const PlateRecord& fb = rec->beam_flange;
    // use_f_u exchanges the strength alone; the divisor stays gamma_M0. Example with the yield
    // strength: 235 · 12.5 · 200 / 1.0 = 587500 N, printed as 587.5 kN.
    const double f = rec->use_f_u ? fb.material.fu : fb.material.fy;
    rec->F_welded = rec->gamma_M0 > 0.001 ? f * fb.t * b_eff / rec->gamma_M0 : 0.0;
    rec->b_eff_welded = b_eff;
    if (list) {
        VuzWrt_Printf(list, cp850("%s%sTragfähigkeit eines nicht ausgesteiften Stützenflanschs mit Biegung%s  "), Lib_Line_Prefix,
                      w.detail ? cp850("╬H") : "", cp850("╬r"));
        VuzWrt_Printf(list, cp850("F╬\\t,fc,Rd╬r = "));
        if (w.print) {
            VuzWrt_Printf(list, rec->use_f_u ? cp850("(b╬\\eff,b,fc╬r%st╬\\fb╬r%sf╬\\u,fb╬r) / γ╬\\Mu╬r = ")
                                              : cp850("(b╬\\eff,b,fc╬r%st╬\\fb╬r%sf╬\\y,fb╬r) / γ╬\\M0╬r = "),
                          Lib_Mult_Dot, Lib_Mult_Dot);
        }
        VuzWrt_Printf(list, "%.1lf kN", Kn(rec->F_welded));
        if (w.detail) VuzWrt_Printf(list, cp850(",  b╬\\eff,b,fc╬r = b╬\\eff╬r = %.1lf mm"), b_eff);
        VuzWrt_Printf(list, "\n");
    }
    return Component_Verdict(list, rec->F_welded);
}

// ---- the bolted connection -------------------------------------------------------

const BoltRowGroupTexts kTexts = {
    cp850(" eines Stützenflanschs mit Biegung"),
    cp850("(Stützenflansch)"),
    cp850("%sF╬\\t,fc,Rd╬r = %.1lf kN"),
    cp850("%sF╬\\t,fc,Rd╬r = %.2lf kN,"),
    cp850("%sF╬\\fc,Rd,%d-%d╬r = %.2lf kN"),
    cp850("F╬\\fc,Rd,%d╬r = %.2lf kN"),
    cp850("%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > Δp = %.1lf mm)  ⇒  Gruppe geschlossen\n"),
    cp850("%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n"),
    cp850("%sTragfähigkeiten eines Stützenflanschs mit Biegung (einschl. Schraubengruppen, je Schraubenreihe):\n"),
};

// How a row takes part in a T-stub.
struct RowRole {
    // An end row lies at the edge of the rows considered together; other rows have a neighbour on
    // both sides. Prepare_Row passes this on as inner_row, with an exception beside stiffeners.
    bool end_row;
    // Distance to the free end of the column, in mm; 0 stands for "no free end", not for a row
    // lying on the edge.
    double e1;
};

// Calculates the bolted flange. One T-stub record, ts_, serves all rows: Make_Template fills what
// the rows share, Prepare_Row replaces the geometry for one row at a time. The class is also the
// host of the group functions, which get ts_ through Bind_Row_Groups and have rows prepared
// through Prepare_Group_Row. Whatever is read from ts_ therefore belongs to the row prepared last.
class ColumnFlangeCalc : public BoltRowGroupHost {
public:
    ColumnFlangeCalc(ColumnFlangeBendingComponent* rec, FILE* list, int level)
        : rec_(rec), list_(list), level_(level), print_(list && level >= 1), detail_(list && level >= 2) {}

    int Run();

    // A row of no bolts holds none; with two bolts per row every other row
    // holds the connection's two.
    int Row_Bolts(int row) const override {
        if (rec_->row_bolts[row] <= 0) return 0;
        // In a four-bolt connection the row decides: a row stored with 2 bolts gives 2, one with 4
        // gives 4. In a two-bolt connection a row stored with 4 still gives 2.
        return rec_->bolts_per_row == 4 ? rec_->row_bolts[row] : rec_->bolts_per_row;
    }
    int Prepare_Group_Row(int row, int first, int last, double pitch) override;
    // Reads e and e1 from ts_, so it answers for the row that was prepared last. Calling it before
    // any Prepare_Group_Row would use the values of an earlier single row.
    double Group_E_Min() override {
        return TStub_Distance_E_Min(kTStubColumnFlange, rec_->column_flange.b, rec_->b_ep, ts_.e, ts_.e1, nullptr, 0);
    }
    void Print_Heading_Addition(int, int) override {}

private:
    void Set_Up();
    void Make_Template();
    // 0 ready, 1 failure (calculation ends), 2 row skipped.
    int Prepare_Row(int i, const RowRole& role, int group, double pitch);
    int Single_Rows();
    int Groups();
    int Above_First_Stiffener(BoltRowGroups* g, int* range_first);
    RowRole Group_Role(int row, int first, int last) const;
    FILE* Printed() const { return print_ ? list_ : nullptr; }

    ColumnFlangeBendingComponent* rec_;
    FILE* list_;
    int level_;
    bool print_, detail_;
    // ts_.factors points to this member. The object must therefore stay alive and in place while
    // ts_ is in use; a copied calculation would still point to the factors of the first one.
    SafetyFactorSet factors_{};
    FastenerRecord bolt_{};          // the bolt with its derived dimensions
    TStubRecord ts_{};
    // Rows and stiffeners are measured from the same origin, so that r_ and s_ can be compared
    // directly. With e_1s = 0, p = 95, 80 the rows lie at 0, 95, 175; with e_st = 50 and a
    // stiffener distance of 200 the stiffeners lie at 50 and 250.
    double r_[kMaxBoltRows] = {};   // row positions
    double s_[kMaxBoltRows] = {};   // stiffener positions
    double t_[kMaxBoltRows] = {};   // stiffener thicknesses
    double c_[kMaxBoltRows] = {};   // their welds
    double h_[kMaxBoltRows] = {};   // their allowances
    // The counts narrow down: n_rows_ are the rows entered, n_eff_ those left after the stiffener
    // limit, and n_group_ those that may form groups, so that n_group_ <= n_eff_ <= n_rows_. Loops
    // over results run to n_eff_, loops over groups to n_group_.
    int n_rows_ = 0, n_st_ = 0, n_eff_ = 0, n_group_ = 0;
    int ih2_ = -1;
    bool groups_allowed_ = true;
    // Collects failed verdicts while the calculation goes on. A resistance that fails is noted
    // here and the next step still runs; a return value of 1 from the steps, in contrast, ends the
    // calculation at once.
    int status_ = 0;
};

// Derives everything the rows share: the bolt, the factors, the positions and the row counts. It
// must run before Make_Template, which copies bolt_ and ih2_ into the T-stub record.
void ColumnFlangeCalc::Set_Up() {
    ColumnFlangeBendingComponent* rec = rec_;
    // Just the dissertation method tells a first stiffener above the first row (negative e_st, 1)
    // from the other positions (0); all other cases pass -1.
    ih2_ = rec->four_bolt_method == kFourBoltDissertation ? (rec->e_st < -0.001 ? 1 : 0) : -1;
    // Derived quietly on a copy: Calc leaves the inputs as they are.
    Copy_Fastener(&rec->bolt, &bolt_);
    Check_Fastener(&bolt_, nullptr, 0);
    Init_Safety_Factors(&factors_);
    factors_.gamma_M0 = rec->gamma_M0;
    factors_.gamma_M2 = rec->gamma_M2;
    factors_.gamma_M7 = rec->gamma_M7;
    for (double& l : rec->l_eff_min_row) l = kNeverComputed;
    if (rec->bolts_per_row == 4) {
        TStub_Four_Bolt_Note(rec->four_bolt_method, ih2_, list_, level_);
        // With four bolts per row the handbook method alone allows groups; with the others Groups
        // returns without doing anything. Check applies the same rule to auto_groups, so a change
        // belongs in both places.
        groups_allowed_ = rec->four_bolt_method == kFourBoltHandbook;
    }
    n_rows_ = Clamp_Rows(rec->n_rows);
    // A negative or zero edge distance puts the first row at position 0. The stiffeners below
    // start from the same value plus e_st, which keeps both scales aligned.
    Cumulative_Positions(n_rows_, r_, rec->e_1s > 0.0 ? rec->e_1s : 0.0, rec->p);
    n_eff_ = n_rows_;
    if (rec->stiffened) {
        // Written back into the record, so the caller finds the raised count after the
        // calculation. Two is the least number because the groups are formed between pairs of
        // stiffeners.
        if (rec->n_stiffeners < 2) rec->n_stiffeners = 2;
        n_st_ = Clamp_Rows(rec->n_stiffeners);
        Cumulative_Positions(n_st_, s_, (rec->e_1s > 0.0 ? rec->e_1s : 0.0) + rec->e_st, rec->p_st);
        const double t_st = rec->stiffener.t;
        for (int j = 0; j < n_st_; ++j) {
            // The first and the last stiffener have thicknesses of their own, those between share
            // t_st_z; a value up to 0.1 mm counts as not given and falls back to the stiffener
            // plate. Check_Stiffeners builds the same two lists for its own test, so both loops
            // must be changed together.
            double t = j == 0 ? rec->t_st_first : (j == n_st_ - 1 ? t_st : rec->t_st_z);
            if (t <= 0.1) t = t_st;
            double c = j == 0 ? rec->a_st_first : rec->a_st;
            // The weld counts as a distance to be kept just while the distance check is on and the
            // throat is thinner than the plate. For t = 10 mm a weld of 5 mm is kept, one of 10 mm
            // becomes 0.
            if (!rec->distance_check || c >= t - 0.001) c = 0.0;
            t_[j] = t;
            c_[j] = c;
            h_[j] = Is_Between_Zero_And_2_5(t) ? 0.0 : Stiffener_Allowance(t, c);
        }
        const int before = n_eff_;
        Limit_Bolt_Rows_Above_Stiffener(&n_eff_, rec->p, rec->e_1s, n_st_, rec->p_st, rec->e_st, t_, c_, bolt_.d_p);
        // Reported just when rows were really dropped, since the numbering in the results then
        // ends earlier than the input would suggest.
        if (n_eff_ < before && print_) {
            VuzWrt_Printf(list_, "%swirksame Anzahl Schraubenreihen n = %d\n", Lib_Line_Prefix, n_eff_);
            VuzWrt_AddSpaceBefore(0.3);
        }
    }
    // Limited by the effective rows as well: a row dropped at the stiffener has no resistance of
    // its own and must not enter a group either.
    n_group_ = std::min(Clamp_Rows(rec->n_group_rows), n_eff_);
}

// Fills the part of the T-stub that is the same for all rows. Prepare_Row does not set these
// fields again, so anything that depends on the row has to be set there and not here.
void ColumnFlangeCalc::Make_Template() {
    ColumnFlangeBendingComponent* rec = rec_;
    TStubRecord_Init(&ts_);
    ts_.notes = rec->notes;
    Copy_Plate(&rec->column_flange, &ts_.flange);
    ts_.backing = rec->backing;
    ts_.t_bp = rec->backing_plate.t;
    Copy_Fastener(&bolt_, &ts_.bolt);
    ts_.ih2 = ih2_;
    ts_.t_other = rec->t_ep;
    ts_.t_w = rec->t_wc;
    if (rec->stiffened) {
        double t = rec->stiffener.t;
        // Where intermediate stiffeners exist, the T-stub is given the thinner plate: with 15 mm
        // outside and 10 mm between, 10 is used; with 20 mm between, it stays at 15. A single
        // thickness thus covers all rows on the lower side.
        if (rec->n_stiffeners > 2 && rec->t_st_z > 0.001 && rec->t_st_z <= rec->stiffener.t) t = rec->t_st_z;
        ts_.stiffener.t = t;
        ts_.stiffener.l = rec->column_flange.b;
        Copy_Material(&rec->stiffener.material, &ts_.stiffener.material);
    }
    ts_.kind = kTStubColumnFlange;
    // Four bolts per row fix the method to 1, whatever the input chose; with two bolts the choice
    // of the user holds.
    ts_.mode1_method = rec->bolts_per_row == 4 ? 1 : rec->tstub_method;
    // Just an end plate follows the setting of the user. Other bolted kinds, such as the flange
    // angle, switch the weld check off.
    ts_.no_weld_check = rec->connection_kind == kColumnFlangeEndPlate ? rec->welds_ignored : 1;
    ts_.check_loads = 0;
    ts_.factors = &factors_;
    ts_.use_f_u = rec->use_f_u;
    ts_.weld_both_sides = rec->weld_both_sides;
}

// Brings ts_ to the state for row i. The order matters: bolt count, edge distance, stiffener test,
// reduction of four bolts to two, and after that the final m and the effective lengths, because
// the reduction can change count and edge distance. A non-zero group leaves the single-row results
// in the record untouched.
int ColumnFlangeCalc::Prepare_Row(int i, const RowRole& role, int group, double pitch) {
    ColumnFlangeBendingComponent* rec = rec_;
    const double b_fc = rec->column_flange.b, d_p = bolt_.d_p;
    const double w_s = 0.8 * rec->s_c;
    TStubRecord_Clear_Geometry(&ts_);
    ts_.rows = 1;
    const bool four_connection = rec->bolts_per_row == 4;
    ts_.bolts_per_row = Row_Bolts(i);
    double e = rec->e_2s;
    if (ts_.bolts_per_row == 4) {
        ts_.w = rec->w_2;
        ts_.four_bolt_method = rec->four_bolt_method;
    } else if (four_connection) {
        ts_.w = 0.0;
        // A two-bolt row in a four-bolt connection can use the outer or the inner bolt positions.
        // For a row_kind other than 0 the inner ones count: with e_2s = 40 and w_2 = 60 the bolts
        // lie 100 mm from the edge.
        if (rec->row_kind[i] != 0) e = rec->e_2s + rec->w_2;
    }
    if (!Row_Bolt_Count_Known(ts_.bolts_per_row, i, Printed())) return 2;
    ts_.e = e;
    // With four bolts m is measured from the inner bolt, the one next to the web, which lies w_2
    // further in than the outer one.
    const double e_m = ts_.bolts_per_row == 4 ? e + rec->w_2 : e;
    if (rec->stiffened) {
        // A first, silent value, because the stiffener test needs m before the final one is known.
        // The printed value follows further down, after the reduction, so that m appears in the
        // list once.
        const double m_quiet = TStub_Distance_M(kTStubColumnFlange, b_fc, rec->t_wc, w_s, e_m, 0, 0, nullptr, 0);
        Stiffener_Test_Of_Row(&ts_, m_quiet, i, n_eff_, r_, h_, n_st_, s_, &rec->m2_row[i], Printed());
    }
    int row_bolts = rec->row_bolts[i];
    ts_.e = Four_Bolt_Reduction(&ts_, &row_bolts, rec->row_kind[i], rec->e_2s, rec->w_2, Printed(),
                                kTexts.four_bolt_reduction);
    // When the row was cut down to two bolts, the new count goes back into the record. Row_Bolts
    // then returns it for the result list and for the groups, which would otherwise prepare the
    // row with four bolts again.
    if (ts_.bolts_per_row == 2 && rec->row_bolts[i] == 4) rec->row_bolts[i] = row_bolts;
    // Formed anew from ts_, since Four_Bolt_Reduction may have changed both the count and the edge
    // distance; e_m from above would be out of date.
    const double e_row = ts_.bolts_per_row == 4 ? ts_.e + rec->w_2 : ts_.e;
    const double m = TStub_Distance_M(kTStubColumnFlange, b_fc, rec->t_wc, w_s, e_row, 0, 0, Printed(), level_);
    ts_.m = m;
    ts_.b_p = b_fc;
    if (ts_.beside_stiffener) ts_.b_st = b_fc;
    ts_.distance_check = rec->distance_check;
    ts_.e1 = role.e1;
    ts_.inner_row = role.end_row ? 0 : 1;
    // An end row beside a stiffener without a free end counts as an inner row.
    if (role.end_row && ts_.beside_stiffener && (ts_.e1 < 0.001 || rec->e_st < 0.001)) ts_.inner_row = 1;
    ts_.p = pitch;
    ts_.rows_individually = group ? 0 : 1;
    if (detail_ && !group) {
        VuzWrt_Printf(list_, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", Lib_Line_Prefix, ts_.e);
    }
    TStub_Check_Layout(&ts_, kTStubColumnFlange, d_p, list_, 0);
    TStub_Effective_Lengths(&ts_, kTStubColumnFlange, d_p, list_, level_, group);
    // A length of zero in either mode would lead to a resistance without meaning. The result 1
    // ends the whole calculation, unlike 2, which just leaves out the row.
    if (ts_.sum_l_eff_1 < 0.001 || ts_.sum_l_eff_2 < 0.001) {
        Print_T_Stub_Length_Failure(list_);
        return 1;
    }
    ts_.e_min = TStub_Distance_E_Min(kTStubColumnFlange, b_fc, rec->b_ep, ts_.e, ts_.e1, Printed(), level_);
    if (ts_.e_min < 0.001) {
        Print_T_Stub_Length_Failure(list_);
        return 1;
    }
    ts_.m_design = m;
    if (!group) {
        // Keeps the shorter of the two mode lengths: from the start value 1e10 with 210 and 240 mm
        // the entry becomes 210. Groups do not write here, so the value stays that of the row on
        // its own.
        rec->l_eff_min_row[i] = std::min({rec->l_eff_min_row[i], ts_.sum_l_eff_1, ts_.sum_l_eff_2});
        rec->m_row[i] = m;
    }
    return 0;
}

// Designs every effective row alone in a first loop, then lists the results and finds the smallest
// resistance in a second one. It returns 1 just for rows that could not be calculated; a failed
// verdict goes into status_, so that the groups are still examined.
int ColumnFlangeCalc::Single_Rows() {
    ColumnFlangeBendingComponent* rec = rec_;
    if (print_) {
        VuzWrt_Printf(list_, cp850("%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n"), Lib_Line_Prefix);
        VuzWrt_Printf(list_, cp850("%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1\n"), Lib_Line_Prefix);
    }
    for (int i = 0; i < n_eff_; ++i) {
        if (rec->row_bolts[i] <= 0) continue;
        const bool indented = print_ && n_eff_ != 1;
        if (indented) {
            VuzWrt_Printf(list_, "%s%sReihe %d\n", Lib_Line_Prefix, detail_ ? cp850("╬H") : "", i + 1);
            TStub_Indent(0.3);
        }
        RowRole role{false, 0.0};
        // The first row is an end row and may have a free end; the last row of the group range is
        // an end row without one. Rows between and rows below that range count as inner rows. An
        // edge distance up to 0.1 mm means no free end.
        if (i == 0) {
            role = {true, rec->e_1s > 0.1 ? rec->e_1s : 0.0};
        } else if (i == rec->n_group_rows - 1) {
            role = {true, 0.0};
        }
        const int prepared = Prepare_Row(i, role, 0, 0.0);
        // A skipped row (2) is neither designed nor a failure; its results keep the zeros set
        // before the calculation.
        int failed = prepared == 1;
        if (prepared == 0) {
            failed = Design_Bolt_Row_T_Stub(&ts_, list_, level_, &rec->F_row[i], &rec->l_eff_row[i], &rec->zeta_row[i]);
        }
        // Taken back before the early return, so that a failed row does not leave the rest of the
        // list shifted to the right.
        if (indented) TStub_Indent(-0.3);
        if (failed) return 1;
    }

    if (list_) {
        bool any_length = false;
        for (int i = 0; i < n_eff_; ++i) any_length |= rec->l_eff_row[i] > 0.001;
        VuzWrt_Printf(list_, cp850("%s%sTragfähigkeiten%s eines Stützenflanschs mit Biegung (je Schraubenreihe)\n"),
                      Lib_Line_Prefix, print_ ? cp850("╬H") : "", any_length ? cp850(" und effektive Längen") : "");
    }
    bool first = true;
    for (int i = 0; i < n_eff_; ++i) {
        if (Row_Bolts(i) != 2 && Row_Bolts(i) != 4) continue;
        if (list_) {
            VuzWrt_Printf(list_, cp850("%sF╬\\t,fc,Rd,%d╬r = %.2lf kN"), Lib_Line_Prefix, i + 1, Kn(rec->F_row[i]));
            if (rec->l_eff_row[i] > 0.001) VuzWrt_Printf(list_, cp850(",  l╬\\eff,%d╬r = %.1lf mm"), i + 1, rec->l_eff_row[i]);
            VuzWrt_Printf(list_, "\n");
        }
        // F_above_stiffener serves as a temporary minimum here. It is cleared again below the
        // verdict, because the field belongs to the group above the first stiffener and would
        // otherwise show a single-row value when there is no such group.
        if (first || rec->F_row[i] < rec->F_above_stiffener) rec->F_above_stiffener = rec->F_row[i];
        first = false;
    }
    // Without a single row that holds bolts there is no resistance either.
    if (Component_Verdict(list_, first ? 0.0 : rec->F_above_stiffener)) status_ = 1;
    rec->F_above_stiffener = 0.0;
    return 0;
}

RowRole ColumnFlangeCalc::Group_Role(int row, int first, int last) const {
    // Just the two outer rows of the group are end rows. For a group of rows 1 to 3, row 2 is an
    // inner row and rows 1 and 3 are end rows without a free end; a free end is possible for row 0
    // alone.
    if (row != first && row != last) return {false, 0.0};
    const double e1 = (row == 0 && rec_->e_1s > 0.1) ? rec_->e_1s : 0.0;
    return {true, e1};
}

int ColumnFlangeCalc::Prepare_Group_Row(int row, int first, int last, double pitch) {
    // A skipped row (2) is passed on as 0, so it does not stop the group; just a real failure
    // does.
    return Prepare_Row(row, Group_Role(row, first, last), 1, pitch) == 1 ? 1 : 0;
}

// The rows above the first stiffener form a group of their own; *range_first
// is left at the first row below them.
int ColumnFlangeCalc::Above_First_Stiffener(BoltRowGroups* g, int* range_first) {
    ColumnFlangeBendingComponent* rec = rec_;
    int k = 0;
    while (k < n_group_ && r_[k] < s_[0]) ++k;
    // Stored before the early return, so that the count is right for a single row as well. With
    // rows at 0, 95, 175 and the stiffener at 130 it is 2.
    rec->rows_above_stiffener = k;
    *range_first = k;
    // One row alone is no group; Single_Rows has already dealt with it.
    if (k < 2) return 0;
    if (print_) {
        VuzWrt_AddSpaceBefore(0.3);
        VuzWrt_Printf(list_, cp850("%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n"), Lib_Line_Prefix);
        VuzWrt_Printf(list_, cp850("%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d (oberhalb einer Steife)\n"),
                      Lib_Line_Prefix, k);
    }
    // The allowed distance is one and a half times the smallest one: with 95 and 80 mm it is 120
    // mm. If the group is closed by a larger gap, the rows are left with their single resistances
    // and nothing is reported as failed.
    const double p_min = Smallest_Row_Distance(rec->p, 0, k - 1);
    if (Row_Group_Is_Closed(g, 0, k - 1, p_min, 1.5 * p_min)) return 0;
    double F = 0.0, l = 0.0;
    if (Design_Row_Group(g, this, 0, k - 1, 0, &F, &l)) return 1;
    rec->F_above_stiffener = F;
    rec->l_eff_above_stiffener = l;
    if (list_) {
        VuzWrt_Printf(list_, cp850("%sTragfähigkeit%s eines Stützenflanschs mit Biegung (Schraubengruppe, %d Reihen)\n"),
                      Lib_Line_Prefix, l > 0.001 ? cp850(" und effektive Länge") : "", k);
        VuzWrt_Printf(list_, cp850("%sF╬\\t,fc,Rd╬r = %.2lf kN"), Lib_Line_Prefix, Kn(F));
        if (l > 0.001) VuzWrt_Printf(list_, cp850(",  l╬\\eff╬r = %.1lf mm"), l);
        VuzWrt_Printf(list_, "\n");
    }
    // A failed verdict is noted and the rows between the stiffeners are still examined; returning
    // 1 here would skip them.
    if (Component_Verdict(list_, F)) status_ = 1;
    return 0;
}

// Forms the groups in the ranges the stiffeners allow, since a T-stub is not carried across a
// stiffener: first above the uppermost one, then between two neighbours. Without stiffeners all
// group rows form one range. The evaluation follows once, after all ranges.
int ColumnFlangeCalc::Groups() {
    ColumnFlangeBendingComponent* rec = rec_;
    if (n_group_ < 2 || !groups_allowed_) return 0;
    BoltRowGroups g;
    Bind_Row_Groups(&g, rec, &kTexts, list_, level_, &ts_);

    int failed = 0;
    if (rec->stiffened && n_st_ > 0) {
        int below = 0;
        if (r_[0] < s_[0] - 0.001) failed = Above_First_Stiffener(&g, &below);
        // The first pair of neighbouring stiffeners with two rows or more between them.
        for (int j = 0; !failed && j + 1 < n_st_; ++j) {
            int first = -1, last = -1;
            for (int i = 0; i < n_group_; ++i) {
                // Both limits are included, so a row exactly level with a stiffener belongs to the
                // field.
                if (r_[i] < s_[j] || r_[i] > s_[j + 1]) continue;
                if (first < 0) first = i;
                last = i;
            }
            // A field with fewer than two rows cannot form a group, and the search moves on to the
            // next pair. Rows at 0, 95, 175 with stiffeners at 50 and 250 give rows 1 and 2 as the
            // range.
            if (first < 0 || last - first + 1 < 2) continue;
            failed = Form_Row_Groups(&g, this, first, last - first + 1, last, cp850(" (zwischen den Steifen)"));
            break;
        }
    } else {
        failed = Form_Row_Groups(&g, this, 0, n_group_, n_group_ - 1, nullptr);
    }
    if (failed) {
        status_ = 1;
        return 1;
    }
    Evaluate_Row_Groups(&g);
    if (g.status) status_ = 1;
    // The distributed resistances are printed for automatically formed groups alone; the other
    // evaluations do not take this path.
    if (rec->auto_groups && rec->group_eval == kGroupsDistributed) {
        Print_Row_Resistances_With_Groups(&g, 0, n_group_);
    }
    return 0;
}

// The order is fixed: Set_Up supplies the values Make_Template copies, and both must be done
// before a row is prepared. Groups are left out when a single row could not be calculated.
int ColumnFlangeCalc::Run() {
    Set_Up();
    Make_Template();
    int failed = Single_Rows();
    if (!failed) failed = Groups();
    // Runs after a failure too, so that the start value 1e10 does not leave the calculation; rows
    // that were not calculated end with 0.
    for (double& l : rec_->l_eff_min_row) {
        if (l > 1e9) l = 0.0;
    }
    return failed ? 1 : status_;
}

}  // namespace

// Clears the old results first, so an early return leaves zeros and not values of the previous
// run. The record should have been through Check: rows whose row_bolts is still 0, as Init leaves
// it, are passed over. The result is 0 for a verified flange and 1 otherwise.
int ColumnFlangeBendingComponent_Calc(ColumnFlangeBendingComponent* rec, FILE* list, int level) {
    GK_EXPECT(rec != nullptr);
    ColumnFlangeBendingComponent_ClearResults(rec);
    // The comparison relies on the order of the kinds: those below the end plate are welded, the
    // end plate and those after it bolted. A new kind must be placed accordingly.
    if (rec->connection_kind < kColumnFlangeEndPlate) return Calc_Welded(rec, list, level);
    ColumnFlangeCalc calc(rec, list, level);
    return calc.Run();
}

// Resets the results and leaves the inputs alone. m_row is not among the fields reset here; Init
// and Copy set it to zero themselves. The record is returned so that calls can be chained, null
// for null.
ColumnFlangeBendingComponent* ColumnFlangeBendingComponent_ClearResults(ColumnFlangeBendingComponent* rec) {
    if (rec == nullptr) return nullptr;
    rec->rows_above_stiffener = 0;
    rec->governing_group_rows = 0;
    rec->F_above_stiffener = rec->l_eff_above_stiffener = 0.0;
    rec->F_group = rec->l_eff_group = 0.0;
    rec->F_welded = rec->b_eff_welded = 0.0;
    for (int i = 0; i < kMaxBoltRows; ++i) {
        rec->F_row[i] = rec->l_eff_row[i] = 0.0;
        rec->l_eff_min_row[i] = rec->zeta_row[i] = rec->m2_row[i] = 0.0;
        rec->l_eff_groups[i] = rec->F_groups[i] = 0.0;
        // -1 marks an unused group, since 0 is the index of the first row.
        rec->group_first[i] = rec->group_last[i] = -1;
    }
    return rec;
}

// Gives an empty welded connection. The safety factors stay 0, and with them the welded resistance
// comes out as 0, until UpdateSafetyFactors or the caller fills them in.
void ColumnFlangeBendingComponent_Init(ColumnFlangeBendingComponent* rec) {
    if (rec == nullptr) return;
    rec->normed = 1;
    rec->gamma_M0 = rec->gamma_M2 = rec->gamma_M7 = 0.0;
    rec->t_wc = 0.0;
    Init_Plate(&rec->column_flange);
    rec->s_c = 0.0;
    rec->column_kind = 0;
    Init_Section_Record(&rec->column_section);
    rec->column_section.kind = 1;
    rec->connection_kind = kColumnFlangeWelded;
    rec->n_rows = rec->n_group_rows = 0;
    Init_Fastener(&rec->bolt);
    rec->backing = 0;
    Init_Plate(&rec->backing_plate);
    rec->e_1s = 0.0;
    rec->e_2s = 0.0;
    rec->stiffened = 0;
    rec->n_stiffeners = 0;
    Init_Plate(&rec->stiffener);
    rec->e_st = rec->a_st_first = rec->a_st = rec->t_st_first = 0.0;
    rec->t_st_z = 0.0;
    rec->b_ep = rec->t_ep = 0.0;
    rec->welds_ignored = 0;
    rec->tstub_method = 1;
    rec->auto_groups = 0;
    rec->group_eval = kGroupsGoverning;
    rec->bolts_per_row = 0;
    rec->w_2 = 0.0;
    rec->four_bolt_method = kFourBoltHandbook;
    for (int i = 0; i < kMaxBoltRows; ++i) {
        rec->p[i] = rec->p_st[i] = 0.0;
        rec->row_bolts[i] = rec->row_kind[i] = 0;
        rec->m_row[i] = 0.0;
    }
    rec->e_fb = 0.0;
    Init_Plate(&rec->beam_flange);
    rec->a_b = 0.0;
    ColumnFlangeBendingComponent_ClearResults(rec);
    rec->use_f_u = 0;
    rec->weld_both_sides = 1;
    rec->distance_check = 1;
    rec->d_st = 0.0;
}

void ColumnFlangeBendingComponent_UpdateSafetyFactors(ColumnFlangeBendingComponent* rec) {
    Refill_Component_Factors(rec);
}

namespace {

// The column taken from its section: web, lower flange, root radius (or the
// leg of the web weld) and material.
void Column_From_Section(ColumnFlangeBendingComponent* rec) {
    SectionRecord& sec = rec->column_section;
    Check_Section_Description(&sec, nullptr, 0, "");
    rec->t_wc = sec.t_w;
    // The flange dimensions come from the fields t_fu and b_fu of the section, and the values
    // entered for web, flange, root and material are overwritten. An entry made by hand therefore
    // lasts just while column_kind is not 1.
    rec->column_flange.t = sec.t_fu;
    rec->column_flange.b = sec.b_fu;
    // A rolled section has a root radius; for a welded one the leg of the weld takes its place, √2
    // times the throat: a_u = 5 mm gives 7.07 mm.
    rec->s_c = (sec.rolled && sec.r_u > 0.0) ? sec.r_u : kSqrt2 * sec.a_u;
    Copy_Material(&sec.material, &rec->column_flange.material);
}

// Checks the stiffeners and settles their data on the way: the count is raised to at least two,
// d_st is summed up anew and distances beyond the last stiffener are cleared. Row counts can
// change as well, so the caller must not rely on values read earlier.
void Check_Stiffeners(ColumnFlangeBendingComponent* rec, ComponentCheckReport& r, double d_p) {
    if (rec->n_stiffeners < 2) rec->n_stiffeners = 2;
    // Must return before the loops below, as t and c hold kMaxBoltRows entries and are indexed up
    // to the count.
    if (rec->n_stiffeners > kMaxBoltRows) {
        r.error = 1;
        r.List(cp850("%sAnzahl der Quersteifen %d > %d %s\n"), rec->n_stiffeners, kMaxBoltRows, Mark_Error());
        r.Window(cp850("Anzahl der Quersteifen %d > %d"), rec->n_stiffeners, kMaxBoltRows);
        return;
    }
    const int n = rec->n_stiffeners;
    const double t_st = rec->stiffener.t;
    double t[kMaxBoltRows] = {}, c[kMaxBoltRows] = {};
    // The same rule for thickness and weld as in ColumnFlangeCalc::Set_Up, so that the check and
    // the calculation judge the rows beside a stiffener by the same measures.
    for (int j = 0; j < n; ++j) {
        double tj = j == 0 ? rec->t_st_first : (j == n - 1 ? t_st : rec->t_st_z);
        if (tj <= 0.1) tj = t_st;
        double cj = j == 0 ? rec->a_st_first : rec->a_st;
        if (!rec->distance_check || cj >= tj - 0.001) cj = 0.0;
        t[j] = tj;
        c[j] = cj;
    }
    rec->d_st = 0.0;
    if (rec->connection_kind == kColumnFlangeEndPlate) {
        for (int j = 0; j + 1 < n; ++j) {
            rec->d_st += rec->p_st[j];
            // The distance is compared with the thickness of the lower stiffener of the pair.
            // Equal values fail too: 10 mm between stiffeners of 10 mm leaves no room between
            // them.
            if (rec->p_st[j] < t[j + 1] + 0.001) {
                r.error = 1;
                r.List(cp850("%sAbstand zwischen den Steifen p╬\\st,%d-%d╬r = %.1lf mm ≤ t╬\\st╬r = %.1lf mm\n"), j + 1, j + 2,
                       rec->p_st[j], t[j + 1]);
                r.Window(cp850("Abstand zwischen den Steifen pst,%d-%d = %.1lf mm ≤ %.1lf mm"), j + 1, j + 2, rec->p_st[j],
                         t[j + 1]);
            }
        }
        if (rec->d_st < 0.01) {
            r.error = 1;
            r.List(cp850("%sAbstand der äußeren Steifen d╬\\st╬r = %.1lf mm %s\n"), rec->d_st, Mark_Error());
            r.Window(cp850("Abstand der äußeren Steifen dst = %.1lf mm"), rec->d_st);
        }
    }
    // n stiffeners have n - 1 distances. For three of them p_st[0] and p_st[1] stay, and the rest
    // is cleared so that no old entry comes back when the count is raised.
    for (int j = n - 1; j < kMaxBoltRows; ++j) rec->p_st[j] = 0.0;
    if (Check_Plate(&rec->stiffener, r.list, r.show, kPlateThickness | kPlateMaterial, "Quersteifen: ")) r.error = 1;
    if (Check_Bolt_Row_At_Stiffener(&rec->n_rows, rec->p, rec->e_1s, n, rec->p_st, rec->e_st, t, c, d_p, r.list,
                                    r.show)) {
        r.error = 1;
    }
    // The call above receives the address of n_rows and may change it; the rows for the groups
    // must not exceed it afterwards.
    if (rec->n_group_rows > rec->n_rows) rec->n_group_rows = rec->n_rows;
}

}  // namespace

// Checks the input and at the same time puts it in order: counts are corrected, the column is
// taken from its section and the bolts are assigned to the rows. Errors are collected in r so that
// several can be reported in one pass; early returns follow where later steps would work on
// unusable data. The result is 0 or 1.
unsigned ColumnFlangeBendingComponent_Check(ColumnFlangeBendingComponent* rec, FILE* list, int, int show) {
    GK_EXPECT(rec != nullptr);
    ComponentCheckReport r{list, show};
    // Reset at every check, so a value read from a file or set earlier does not outlast it.
    rec->welds_ignored = 0;
    if (rec->connection_kind == kColumnFlangeWelded) rec->stiffened = 0;
    // Has to come before the checks, as it supplies the web thickness and the flange they look at.
    if (rec->column_kind == 1) Column_From_Section(rec);

    if (rec->connection_kind < kColumnFlangeEndPlate) {
        if (rec->t_wc < 0.01) {
            r.error = 1;
            r.List(cp850("%sStützensteg: Stegdicke t╬\\wc╬r = %.1lf mm %s\n"), rec->t_wc, Mark_Error());
            r.Window(cp850("Stützensteg: Stegdicke twc = %.1lf mm"), rec->t_wc);
        }
        if (Check_Plate(&rec->column_flange, list, show, kPlateThickness | kPlateMaterial, cp850("Stützenflansch: "))) {
            r.error = 1;
        }
        if (Check_Plate(&rec->beam_flange, list, show, kPlateThickness | kPlateWidth | kPlateMaterial,
                        cp850("Trägerflansch: "))) {
            r.error = 1;
        }
        // The width is not demanded, because Stiffened_Flange takes the flange overhang when none
        // is given.
        if (rec->stiffened &&
            Check_Plate(&rec->stiffener, list, show, kPlateThickness | kPlateMaterial, "Quersteifen: ")) {
            r.error = 1;
        }
        return r.error;
    }

    // The bolt's derived dimensions (d, d_p) are needed before its own check.
    Check_Fastener(&rec->bolt, nullptr, 0);
    const double d_p = rec->bolt.d_p, d = rec->bolt.d;
    // Any other count, including the 0 left by Init, becomes 2; the code below knows just the two
    // arrangements.
    if (rec->bolts_per_row != 2 && rec->bolts_per_row != 4) rec->bolts_per_row = 2;
    if (rec->connection_kind == kColumnFlangeAngle) {
        rec->n_group_rows = rec->n_rows = 1;
    } else {
        // The rows in total can be no fewer than those for the groups, so the total is raised
        // instead of reporting an error.
        if (rec->n_rows < rec->n_group_rows) rec->n_rows = rec->n_group_rows;
        if (rec->n_group_rows <= 0) {
            r.error = 1;
            r.List(cp850("%sAnzahl der Schraubenreihen für die Gruppenbildung n = %d %s\n"), rec->n_group_rows,
                   Mark_Error());
            r.Window(cp850("Anzahl der Schraubenreihen für die Gruppenbildung n = %d"), rec->n_group_rows);
        }
    }
    // The rows' arrays hold 20 rows.
    if (!Check_Bolt_Row_Count(r, rec->n_rows)) return r.error;
    if (rec->e_2s < 0.01) {
        r.error = 1;
        r.List(cp850("%sRandabstand der Schrauben e╬\\2s╬r = %.1lf mm %s\n"), rec->e_2s, Mark_Error());
        r.Window(cp850("Randabstand der Schrauben e2s = %.1lf mm"), rec->e_2s);
    }
    if (rec->t_ep < 0.01 || rec->b_ep < 0.01) {
        r.error = 1;
        r.List(cp850("%sAbmessungen des Stirnblechs überrpüfen %s\n"), Mark_Error());
        r.Window_Text(cp850("Abmessungen des Stirnblechs überrpüfen"));
    }
    if (rec->bolts_per_row == 4) Check_Inner_Bolt_Distance(r, rec->w_2, d_p);
    Check_Bolt_Row_Distances(r, rec->p, rec->n_rows, d_p);
    if (Check_Plate(&rec->column_flange, list, show, kPlateThickness | kPlateWidth | kPlateMaterial,
                    cp850("Stützenflansch: "))) {
        r.error = 1;
    }
    if (Check_Fastener(&rec->bolt, list, show)) r.error = 1;
    if (rec->backing && Check_Plate(&rec->backing_plate, list, show, kPlateThickness, cp850("Flanschverstärkung: "))) {
        r.error = 1;
    }
    // 0 means that the column goes on above the first row, and this is accepted. A distance that
    // is given must be at least the bolt diameter: with d = 20 mm, 15 is an error and 60 is not.
    if (rec->e_1s > 0.001 && rec->e_1s < d + 0.001) {
        r.error = 1;
        r.List(cp850("%sDie erste Schraubenreihe befindet sich nicht an der Stütze (e╬\\1╬r' = %.1lf mm < d = %.1lf mm)\n"),
               rec->e_1s, d);
        r.Window_Text(cp850("Die erste Schraubenreihe befindet sich nicht an der Stütze"));
    }
    if (rec->connection_kind == kColumnFlangeAngle) {
        rec->n_group_rows = rec->n_rows = 1;
        rec->n_stiffeners = 2;
        if (rec->e_fb < 0.001) {
            r.error = 1;
            r.List(cp850("%sDie erste Schraubenreihe befindet sich nicht am Flanschwinkel (e╬\\fb╬r ≤ 0)\n"));
            r.Window_Text(cp850("Die erste Schraubenreihe befindet sich nicht am Flanschwinkel"));
        }
    }
    if (rec->stiffened) Check_Stiffeners(rec, r, d_p);
    const double b_fc = rec->column_flange.b;
    // The plate must reach the outer edge of the circles of diameter d_p around the outer bolts.
    // For b_fc = 280, e_2s = 75 and d_p = 30 the limit is 280 - 2·(75 - 15) = 160 mm.
    const double limit = b_fc - 2.0 * (rec->e_2s - 0.5 * d_p);
    if (rec->b_ep > 0.01 && rec->b_ep < limit) {
        r.error = 1;
        r.List(cp850("%sStirnblech bzw. Flanschwinkel: Blechbreite b╬\\ep╬r = %.1lf mm < b╬\\fc╬r - 2%s(e╬\\2s╬r-0.5%sd╬\\p╬r) "
                     "= %.1lf mm\n"),
               rec->b_ep, Lib_Mult_Dot, Lib_Mult_Dot, limit);
        r.Window("%sBlechbreite bep = %.1lf mm < %.1lf mm\n", Lib_Line_Prefix, rec->b_ep, limit);
    }
    if (rec->bolts_per_row == 4 && rec->four_bolt_method != kFourBoltHandbook) {
        if (rec->auto_groups && list) {
            VuzWrt_Printf(list, cp850("%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n"),
                          Lib_Line_Prefix);
        }
        // Matches groups_allowed_ in the calculation, which refuses groups for these methods;
        // clearing the switch keeps the printed input consistent with it.
        rec->auto_groups = 0;
    }
    // Comes last, because the number of rows and the bolts per row may have been corrected above.
    Settle_Row_Bolts(rec->n_rows, rec->bolts_per_row, rec->p, rec->row_bolts, rec->row_kind);
    return r.error;
}

// Source and destination must be two different records, since the destination is initialised
// first. Without a source it is left in that initial state. Results are not copied, so the copy
// has to be calculated again.
void ColumnFlangeBendingComponent_Copy(const ColumnFlangeBendingComponent* source,
                                       ColumnFlangeBendingComponent* dest) {
    if (dest == nullptr) return;
    ColumnFlangeBendingComponent_Init(dest);
    if (source == nullptr) return;
    ColumnFlangeBendingComponent copy = *source;
    ColumnFlangeBendingComponent_ClearResults(&copy);
    // Only a library section is held (no owned arrays): the section copies as it stands.
    Copy_Section_Record(&source->column_section, &dest->column_section);
    // The section in dest was made by Copy_Section_Record. It is placed in the local copy first,
    // so that the assignment of the whole record at the end does not replace it with the plain
    // copy from the source.
    copy.column_section = dest->column_section;
    // ClearResults leaves this array alone, so it is emptied separately.
    for (int i = 0; i < kMaxBoltRows; ++i) copy.m_row[i] = 0.0;
    *dest = copy;
}

void ColumnFlangeBendingComponent_SetDefaults(ColumnFlangeBendingComponent* rec) {
    if (rec == nullptr) return;
    ColumnFlangeBendingComponent_Init(rec);
    rec->connection_kind = kColumnFlangeEndPlate;
    rec->n_group_rows = rec->n_rows = 2;
    rec->bolts_per_row = 2;
    rec->column_kind = 1;
    Default_Section_HE280A(&rec->column_section);
    // Called for its effect: it takes web and flange from the HE280A section, and the plate width
    // below is read from that flange. The return value is ignored, since edge distance and end
    // plate are still 0 here and count as errors; without list and window nothing of this is
    // shown.
    ColumnFlangeBendingComponent_Check(rec, nullptr, 0, 0);
    rec->beam_flange.t = 12.5;
    rec->beam_flange.b = 260.0;
    Init_Material_Checked(&rec->beam_flange.material);
    rec->b_ep = rec->column_flange.b;
    rec->t_ep = 20.0;
    rec->e_fb = 50.0;
    rec->e_1s = 0.0;
    rec->e_2s = 75.0;
    rec->p[0] = 95.0;
    // The distances run to the last but one entry, as a full set of rows has one distance fewer
    // than rows.
    for (int i = 1; i + 1 < kMaxBoltRows; ++i) rec->p[i] = 80.0;
    Init_Fastener_Checked(&rec->bolt);
    rec->backing = 0;
    rec->stiffened = 0;
    rec->auto_groups = 1;
    rec->group_eval = kGroupsListed;
    ColumnFlangeBendingComponent_UpdateSafetyFactors(rec);
}

namespace {

// A new item is appended at the end of the block, this number goes up by one, and
// Read_Column_Flange gets a step guarded by the new number. Changing the order or dropping an item
// would make stored blocks unreadable.
constexpr int kColumnFlangeBlockVersion = 19;

// Writes the items in exactly the order in which Read_Column_Flange expects them. Results are not
// stored, nor are use_f_u, weld_both_sides, distance_check and d_st. The return value is 1 at the
// first write that fails, with the block then incomplete.
int Write_Column_Flange(FILE* file, const ColumnFlangeBendingComponent* rec) {
    const int n_group = rec->n_group_rows, n_rows = rec->n_rows;
    if (Stream_Printf(file, " %d\n", kColumnFlangeBlockVersion) < 0) return 1;
    if (Stream_Printf(file, " %d %d %d %d\n", rec->connection_kind, rec->backing, n_group, rec->stiffened) < 0) return 1;
    if (Stream_Printf(file, " %lf %lf %lf %lf %lf %lf\n", rec->gamma_M0, rec->gamma_M2, rec->s_c, rec->b_ep, rec->e_1s,
                      rec->e_2s) < 0) {
        return 1;
    }
    // Just the distances between the group rows stand here; the rest follows further down behind
    // the repeated row count. With 2 group rows and 4 rows in total, p[0] is written here and
    // p[1], p[2] later.
    if (!Write_Row_Distances(file, rec->p, 0, n_group - 1)) return 1;
    if (Stream_Printf(file, " %lf %lf %lf %lf\n", rec->t_st_first, rec->e_st, rec->a_st, rec->t_wc) < 0) return 1;
    if (Write_Fastener(file, &rec->bolt)) return 1;
    if (Write_Plate(file, &rec->stiffener) || Write_Plate(file, &rec->backing_plate) ||
        Write_Plate(file, &rec->column_flange) || Write_Plate(file, &rec->beam_flange)) {
        return 1;
    }
    if (Stream_Printf(file, " %d %lf %d %d %lf %d\n", rec->normed, rec->t_ep, n_rows, rec->bolts_per_row, rec->w_2,
                      rec->column_kind) < 0) {
        return 1;
    }
    if (Write_Section_Record(file, &rec->column_section)) return 1;
    // The row count appears a second time because the reader takes it as an item of its own just
    // before the remaining distances. Both places must carry the same number.
    if (Stream_Printf(file, " %d", n_rows) < 0 || !Write_Row_Distances(file, rec->p, n_group - 1, n_rows - 1)) return 1;
    if (Stream_Printf(file, " %lf %d %d", rec->gamma_M7, rec->welds_ignored, rec->n_stiffeners) < 0) return 1;
    if (!Write_Row_Distances(file, rec->p_st, 0, rec->n_stiffeners - 1)) return 1;
    if (Stream_Printf(file, " %lf %d %lf %d\n", rec->t_st_z, rec->auto_groups, rec->e_fb, rec->four_bolt_method) < 0) {
        return 1;
    }
    for (int i = 0; i < std::min(n_rows, kMaxBoltRows); ++i) {
        if (Stream_Printf(file, " %d %d", rec->row_bolts[i], rec->row_kind[i]) < 0) return 1;
    }
    if (Stream_Printf(file, "\n") < 0) return 1;
    // The two zeros, and the four in the next line, hold places the reader fetches and discards.
    // They must stay as long as the version number demands them.
    if (Stream_Printf(file, " %d %d %lf %lf %lf %lf\n", rec->group_eval, rec->tstub_method, rec->a_b, rec->a_st_first,
                      0.0, 0.0) < 0) {
        return 1;
    }
    return Stream_Printf(file, " %d %d %d %lf\n", 0, 0, 0, 0.0) < 0 ? 1 : 0;
}

// The block after its version line; 1 at the first item that fails.
int Read_Column_Flange(FILE* file, ColumnFlangeBendingComponent* rec, int version) {
    // A block without a version has no contents; this counts as success and the record stays as it
    // was.
    if (version < 1) return 0;
    if (Scan_File(file, "%d%d%d%d", &rec->connection_kind, &rec->backing, &rec->n_group_rows, &rec->stiffened) != 4) {
        return 1;
    }
    // Tested before the count is used: it comes from the file and sets how far the arrays are
    // filled. The other row and stiffener counts are tested in the same way.
    if (!Row_Count_Fits(rec->n_group_rows)) return 1;
    if (Scan_File(file, "%lf%lf%lf%lf%lf%lf", &rec->gamma_M0, &rec->gamma_M2, &rec->s_c, &rec->b_ep, &rec->e_1s,
                  &rec->e_2s) != 6) {
        return 1;
    }
    if (!Read_Row_Distances(file, rec->p, 0, rec->n_group_rows - 1)) return 1;
    if (Scan_File(file, "%lf%lf%lf%lf", &rec->t_st_first, &rec->e_st, &rec->a_st, &rec->t_wc) != 4) return 1;
    if (Read_Fastener(file, &rec->bolt)) return 1;
    if (Read_Plate(file, &rec->stiffener) || Read_Plate(file, &rec->backing_plate) ||
        Read_Plate(file, &rec->column_flange) || Read_Plate(file, &rec->beam_flange)) {
        return 1;
    }
    // From here on each item depends on the version that introduced it. An item missing from an
    // older block keeps the value the record had before, so the record should be initialised
    // before it is read.
    if (version >= 2 && Scan_File(file, "%d", &rec->normed) != 1) return 1;
    if (version >= 3 && Scan_File(file, "%lf", &rec->t_ep) != 1) return 1;
    if (version >= 4 && (Scan_File(file, "%d", &rec->n_rows) != 1 || !Row_Count_Fits(rec->n_rows))) return 1;
    if (version >= 5 && Scan_File(file, "%d%lf", &rec->bolts_per_row, &rec->w_2) != 2) return 1;
    if (version >= 6) {
        if (Scan_File(file, "%d", &rec->column_kind) != 1) return 1;
        if (Read_Section_Record(file, &rec->column_section)) return 1;
    }
    // The row count is read again and replaces the one from version 4; the distances continue
    // where the group rows ended.
    if (version >= 7) {
        if (Scan_File(file, "%d", &rec->n_rows) != 1 || !Row_Count_Fits(rec->n_rows)) return 1;
        if (!Read_Row_Distances(file, rec->p, rec->n_group_rows - 1, rec->n_rows - 1)) return 1;
    }
    if (version >= 8 && Scan_File(file, "%lf", &rec->gamma_M7) != 1) return 1;
    if (version >= 9 && Scan_File(file, "%d", &rec->welds_ignored) != 1) return 1;
    if (version >= 10) {
        if (Scan_File(file, "%d", &rec->n_stiffeners) != 1 || !Row_Count_Fits(rec->n_stiffeners)) return 1;
        if (!Read_Row_Distances(file, rec->p_st, 0, rec->n_stiffeners - 1)) return 1;
    }
    if (version >= 11 && Scan_File(file, "%lf", &rec->t_st_z) != 1) return 1;
    if (version >= 12 && Scan_File(file, "%d", &rec->auto_groups) != 1) return 1;
    if (version >= 13) {
        if (Scan_File(file, "%lf%d", &rec->e_fb, &rec->four_bolt_method) != 2) return 1;
        if (!Read_Row_Bolts(file, rec->row_bolts, rec->row_kind, rec->n_rows)) return 1;
    }
    if (version >= 14 && !Read_Group_Evaluation(file, &rec->group_eval)) return 1;
    if (version >= 15 && Scan_File(file, "%d", &rec->tstub_method) != 1) return 1;
    if (version >= 16 && Scan_File(file, "%lf", &rec->a_b) != 1) return 1;
    if (version >= 17 && Scan_File(file, "%lf", &rec->a_st_first) != 1) return 1;
    // These places, like the spare ones below, must be read so that the file stands behind the
    // block for whatever follows, but their values are not used.
    double dropped_1 = 0.0, dropped_2 = 0.0;
    if (version >= 18 && Scan_File(file, "%lf%lf", &dropped_1, &dropped_2) != 2) return 1;
    int spare_1 = 0, spare_2 = 0, spare_3 = 0;
    double spare_4 = 0.0;
    if (version >= 19 && Scan_File(file, "%d%d%d%lf", &spare_1, &spare_2, &spare_3, &spare_4) != 4) return 1;
    return 0;
}

}  // namespace

int ColumnFlangeBendingComponent_Write(FILE* file, const ColumnFlangeBendingComponent* rec) {
    if (file == nullptr || rec == nullptr) return 1;
    return Write_Column_Flange(file, rec);
}

// Returns 0 just when version and contents were read completely. After a failure the record can be
// partly filled; the three assignments at the end take place all the same, and a_st_first from the
// block is thereby replaced too.
int ColumnFlangeBendingComponent_Read(FILE* file, ColumnFlangeBendingComponent* rec) {
    if (file == nullptr || rec == nullptr) return 1;
    int version = 0;
    int result = 1;
    if (Component_Read_Version(file, kColumnFlangeBlockVersion, &version) == 0) {
        result = Read_Column_Flange(file, rec, version);
    }
    // The stiffener values the calculation compares come from the stored
    // stiffener, whatever the block held.
    rec->use_f_u = 0;
    rec->a_st_first = rec->a_st;
    rec->t_st_first = rec->stiffener.t;
    return result;
}

namespace {

// Prints either the section or the single dimensions, depending on where the column came from.
// Each indent is taken back in the same branch; any other column_kind prints nothing.
void Print_Column(ColumnFlangeBendingComponent* rec, FILE* list, int level) {
    if (rec->column_kind == 1) {
        VuzWrt_Printf(list, cp850("%sStütze:\n"), Lib_Line_Prefix);
        TStub_Indent(0.3);
        Print_Section_Record(&rec->column_section, list, 1, level, 1);
        TStub_Indent(-0.3);
    } else if (rec->column_kind == 0) {
        VuzWrt_Printf(list, cp850("%sStützenflansch:\n"), Lib_Line_Prefix);
        TStub_Indent(0.3);
        Print_Plate(&rec->column_flange, list, 0x61, level, "fc");
        TStub_Indent(-0.3);
        VuzWrt_Printf(list, cp850("%sDicke des Stützenstegs t╬\\wc╬r = %.1lf mm\n"), Lib_Line_Prefix, rec->t_wc);
        VuzWrt_Printf(list, cp850("%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, rec->s_c);
    }
}

void Print_Stiffeners_Welded(const ColumnFlangeBendingComponent* rec, FILE* list, int level) {
    VuzWrt_Printf(list, cp850("%sVerstärkung des Stützenstegs durch Quersteifen:\n"), Lib_Line_Prefix);
    TStub_Indent(0.3);
    Print_Plate(&rec->stiffener, list, 0x71, level, "st");
    if (rec->a_st > 0.1) {
        VuzWrt_Printf(list, cp850("%sNahtdicke an den Steifen a╬\\st╬r = %.1lf mm\n"), Lib_Line_Prefix, rec->a_st);
    }
    TStub_Indent(-0.3);
}

void Print_Stiffeners_Bolted(const ColumnFlangeBendingComponent* rec, FILE* list, int level) {
    VuzWrt_Printf(list, cp850("%sVerstärkung des Stützenstegs durch Quersteifen:\n"), Lib_Line_Prefix);
    TStub_Indent(0.3);
    Print_Plate(&rec->stiffener, list, 0x41, level, "st");
    const int n_st = rec->n_stiffeners;
    // Three ways to describe the position: the list of distances for two stiffeners or more, else
    // the distance d_st if known, else the plain statement that they lie level with the beam
    // flanges.
    if (n_st > 1) {
        VuzWrt_Printf(list, "%sInsgesamt %d Steifen", Lib_Line_Prefix, n_st);
        if (n_st > 2) {
            VuzWrt_Printf(list, ", davon %d Zwischensteife%s", n_st - 2, n_st - 2 == 1 ? "" : "n");
            // The thickness of the intermediate stiffeners is mentioned just when it differs from
            // that of the plate already printed above.
            if (rec->t_st_z > 0.001 && std::fabs(rec->t_st_z - rec->stiffener.t) > 0.001) {
                VuzWrt_Printf(list, cp850(" der Dicke t╬\\st,z╬r = %.1lf mm"), rec->t_st_z);
            }
        }
        VuzWrt_Printf(list, "\n");
        Print_Distance_List(list, "Abstand der Steifen voneinander", "st,", rec->p_st, n_st);
    } else if (rec->d_st > 0.001) {
        VuzWrt_Printf(list, cp850("%sAbstand der Quersteifen voneinander d╬\\st╬r = %.1lf mm\n"), Lib_Line_Prefix,
                      rec->d_st);
    } else {
        VuzWrt_Printf(list, cp850("%sQuersteifen in Höhe von Druck- und Zugflansch des Trägers\n"), Lib_Line_Prefix);
    }
    VuzWrt_Printf(list, cp850("%sAbstand der obersten Steife von der ersten Schraubenreihe e╬\\st╬r = %.1lf mm\n"),
                  Lib_Line_Prefix, rec->e_st);
    if (rec->a_st > 0.1) {
        VuzWrt_Printf(list, cp850("%sDicke der Schweißnaht zwischen Steife%s und Stützenflansch a╬\\st╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, n_st >= 2 ? "n" : "", rec->a_st);
    }
    TStub_Indent(-0.3);
}

void Print_Bolted(const ColumnFlangeBendingComponent* rec, FILE* list, int level) {
    const bool four = rec->bolts_per_row == 4;
    // The limited count is for the calls that go through the row arrays; the text below prints the
    // count as entered.
    const int n_rows = Clamp_Rows(rec->n_rows);
    VuzWrt_Printf(list, "%sBreite", Lib_Line_Prefix);
    if (rec->t_ep > 0.1) VuzWrt_Printf(list, ", Dicke");
    VuzWrt_Printf(list, cp850(" des Stirnblechs oder Flanschwinkels b╬\\ep╬r = %.1lf mm"), rec->b_ep);
    if (rec->t_ep > 0.1) VuzWrt_Printf(list, cp850(",  t╬\\ep╬r = %.1lf mm"), rec->t_ep);
    VuzWrt_Printf(list, "\n");

    VuzWrt_Printf(list, "%sVerbindungsmittel:\n", Lib_Line_Prefix);
    TStub_Indent(0.3);
    Print_Fastener(&rec->bolt, -1, 6, list, level);
    if (rec->backing) {
        VuzWrt_Printf(list, cp850("%sFlanschverstärkung: "), Lib_Line_Prefix);
        Print_Plate(&rec->backing_plate, list, 0x40, level, "bp");
    }
    TStub_Indent(-0.3);

    VuzWrt_Printf(list, "%sInsgesamt %d Schraubenreihen", Lib_Line_Prefix, rec->n_rows);
    VuzWrt_Printf(list, cp850(", davon maximal %d Schraubenreihen für die Gruppenbildung"), rec->n_group_rows);
    VuzWrt_Printf(list, "\n");
    Print_Bolt_Row_Arrangement(list, n_rows, four, rec->auto_groups, rec->group_eval, rec->row_bolts, rec->row_kind,
                               rec->four_bolt_method);

    if (rec->e_1s > 0.001) {
        VuzWrt_Printf(list, cp850("%sAbstand der ersten Schraubenreihe vom freien Rand der Stütze e╬\\1s╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, rec->e_1s);
    }
    if (rec->n_rows > 1) Print_Distance_List(list, "Abstand der Schraubenreihen voneinander", "", rec->p, n_rows);

    const double b_fc = rec->column_flange.b;
    VuzWrt_Printf(list, cp850("%sAbstand der äußeren Schrauben vom seitl. Rand des Stützenflanschs e╬\\2s╬r = %.1lf mm"),
                  Lib_Line_Prefix, rec->e_2s);
    if (std::fabs(rec->b_ep - b_fc) > 0.1) {
        // The end plate is taken as centred on the flange, so half the difference in width is
        // added on each side: with e_2s = 75, b_ep = 260 and b_fc = 280 the distance in the plate
        // is 65 mm.
        VuzWrt_Printf(list, cp850(" (des Stirnblechs e╬\\2╬r = %.1lf mm)"), rec->e_2s + 0.5 * (rec->b_ep - b_fc));
    }
    VuzWrt_Printf(list, "\n");
    if (four) {
        // w_1 is what remains between the two inner bolts: for b_fc = 300, e_2s = 40 and w_2 = 60
        // it is 300 - 2·100 = 100 mm.
        VuzWrt_Printf(list, cp850("%sAbstand der Schrauben voneinander w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, rec->w_2, b_fc - 2.0 * (rec->e_2s + rec->w_2));
    }
    if (rec->stiffened) Print_Stiffeners_Bolted(rec, list, level);
    VuzWrt_Printf(list, cp850("%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n"),
                  Lib_Line_Prefix, rec->tstub_method ? "alternativen " : "Standard-");
    if (rec->connection_kind == kColumnFlangeEndPlate && rec->welds_ignored) {
        VuzWrt_Printf(list,
                      cp850("%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht berücksichtigt.\n"),
                      Lib_Line_Prefix);
    }
}

}  // namespace

// Prints the record as it stands and checks nothing. Values that Check derives, such as the flange
// of a section or d_st, are up to date just when Check has run before.
void ColumnFlangeBendingComponent_PrintInput(ColumnFlangeBendingComponent* rec, FILE* list, int level) {
    if (rec == nullptr || list == nullptr) return;
    Print_Column(rec, list, level);
    if (rec->connection_kind <= kColumnFlangeWelded) {
        VuzWrt_Printf(list, cp850("%sTrägerflansch:\n"), Lib_Line_Prefix);
        TStub_Indent(0.3);
        Print_Plate(&rec->beam_flange, list, 0x61, level, "b");
        TStub_Indent(-0.3);
        VuzWrt_Printf(list, cp850("%sSchweißnahtdicke zum Anschluss des Trägers an die Stütze a╬\\b╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, rec->a_b);
        if (rec->stiffened) Print_Stiffeners_Welded(rec, list, level);
    } else {
        Print_Bolted(rec, list, level);
    }
    Print_Partial_Factors(list, rec->normed, rec->gamma_M0, rec->gamma_M2, rec->gamma_M7);
}
