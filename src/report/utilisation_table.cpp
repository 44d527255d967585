// The utilisation table (see utilisation_table.h).
//
// The block's frame is that of table_block.h. Counted in character widths
// from the table's left edge, the load-case column is five characters wide
// and every other column eight; the rule positions lie half a character before the end of a column group (after
// the load case, the U_σ group, the U_v..U_w group and the U_a group): all
// but the third are written as a pair 0.1 either side of that point.
//
// A column exists when its utilisation exceeds 0.001 in some load case. The
// side maximum (of U_σ and U_a of that side) marks the governing cells; the
// total of a side is the larger of its shown U_σ and U_a.

#include "report/utilisation_table.h"

#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "base/stream_print.h"
#include "joint/connection_record.h"
#include "listout/print_stream.h"
#include "listout/result_cells.h"
#include "listout/verdict_line.h"
#include "report/calc_connection_record.h"
#include "report/print_prefix.h"
#include "report/table_block.h"

namespace {

constexpr double kShown = 0.001;
constexpr int kRowsWithoutContinuation = 20;

enum Group { kGroupSigma, kGroupV, kGroupT, kGroupVt, kGroupW, kGroupA, kGroupCount };

struct Column {
    double (CombinationResult::*field)[2];
    int side;
    Group group;
    const char* head;       // two-sided head
    const char* one_sided;  // head with subcomponent_b (right side only)
};

const Column kColumns[] = {
    {&CombinationResult::U_sigma, 0, kGroupSigma, cp850("  U╬\\╠,1╬r  "), cp850("    U╬\\╠╬r  ")},
    {&CombinationResult::U_sigma, 1, kGroupSigma, cp850("  U╬\\╠,2╬r  "), nullptr},
    {&CombinationResult::U_v, 0, kGroupV, cp850("  U╬\\v,1╬r  "), cp850("    U╬\\v╬r  ")},
    {&CombinationResult::U_t, 0, kGroupT, cp850("  U╬\\t,1╬r  "), cp850("    U╬\\t╬r  ")},
    {&CombinationResult::U_vt, 0, kGroupVt, cp850("  U╬\\vt,1╬r "), cp850("    U╬\\vt╬r ")},
    {&CombinationResult::U_w, 0, kGroupW, cp850("  U╬\\w,1╬r  "), cp850("    U╬\\w╬r  ")},
    {&CombinationResult::U_v, 1, kGroupV, cp850("  U╬\\v,2╬r  "), nullptr},
    {&CombinationResult::U_t, 1, kGroupT, cp850("  U╬\\t,2╬r  "), nullptr},
    {&CombinationResult::U_vt, 1, kGroupVt, cp850("  U╬\\vt,2╬r "), nullptr},
    {&CombinationResult::U_w, 1, kGroupW, cp850("  U╬\\w,2╬r  "), nullptr},
    {&CombinationResult::U_a, 0, kGroupA, cp850("  U╬\\a,1╬r  "), cp850("    U╬\\a╬r  ")},
    {&CombinationResult::U_a, 1, kGroupA, cp850("  U╬\\a,2╬r  "), nullptr},
};
constexpr int kColumnCount = static_cast<int>(sizeof kColumns / sizeof kColumns[0]);
constexpr int kSigmaColumn[2] = {0, 1};
constexpr int kAColumn[2] = {10, 11};

// In the order of the legend.
const char* const kLegend[kGroupCount] = {
    cp850("U╬\\╠╬r: Spannungsausnutzung am Querschnitt"),
    cp850("U╬\\v╬r: Querkraftausnutzung"),
    cp850("U╬\\t╬r: Zugkraftausnutzung"),
    cp850("U╬\\vt╬r: Ausnutzung aus Abscheren/Zug"),
    cp850("U╬\\w╬r: Ausnutzung aus Schweißnaht"),
    cp850("U╬\\a╬r: Ausnutzung des Anschlusses"),
};

// The value the verdict used: a ratio that its band let pass is stored as 1
// and shown as computed (an error in the stored value stays).
double Value(const CombinationResult& r, const Column& c) {
    const double stored = (r.*(c.field))[c.side];
    if (stored < -0.0001) return stored;
    if (c.group == kGroupV) return std::fmax(stored, r.U_v_computed[c.side]);
    if (c.group == kGroupT) return std::fmax(stored, r.U_t_computed[c.side]);
    if (c.group == kGroupA) {
        return std::fmax(stored, std::fmax(r.U_v_computed[c.side], r.U_t_computed[c.side]));
    }
    return stored;
}

// What the results hold: the shown columns, the side maxima and the counts.
struct TableShape {
    bool shown[kColumnCount] = {};
    double maximum[2] = {0.0, 0.0};
    int n_sigma = 0, n_d = 0, n_a = 0, n = 0;
};

TableShape Shape_Of(const CombinationResult* results, int count) {
    TableShape shape;
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < kColumnCount; ++c) {
            if (Value(results[i], kColumns[c]) > kShown) shape.shown[c] = true;
        }
        for (int side = 0; side < 2; ++side) {
            shape.maximum[side] = std::fmax(shape.maximum[side], results[i].U_sigma[side]);
            shape.maximum[side] = std::fmax(shape.maximum[side], results[i].U_a[side]);
            shape.maximum[side] = std::fmax(shape.maximum[side], results[i].verdict.U_max[side]);
        }
    }
    for (int c = 0; c < kColumnCount; ++c) {
        if (!shape.shown[c]) continue;
        if (kColumns[c].group == kGroupSigma) ++shape.n_sigma;
        else if (kColumns[c].group == kGroupA) ++shape.n_a;
        else ++shape.n_d;
    }
    shape.n = shape.n_sigma + shape.n_d + shape.n_a;
    return shape;
}

void Write_Block_Head(FILE* list, const TableShape& shape, int count) {
    const double rules[5] = {8.0 * shape.n_sigma + 4.4, 8.0 * shape.n_sigma + 4.6,
                             8.0 * (shape.n_sigma + shape.n_d) + 4.5, 8.0 * shape.n + 4.4, 8.0 * shape.n + 4.6};
    Table_Block_Begin(list, shape.n + 1 > 9 || count > kRowsWithoutContinuation, rules);
}

void Write_Head_Rows(FILE* list, const TableShape& shape, const bool present[2], bool one_sided) {
    Stream_Printf(list, " Lk  ");
    int units = 0;
    for (int c = 0; c < kColumnCount; ++c) {
        if (!shape.shown[c]) continue;
        ++units;
        const char* head = one_sided ? kColumns[c].one_sided : kColumns[c].head;
        if (head != nullptr) Stream_Printf(list, "%s", head);
    }
    if (one_sided) {
        if (present[0]) Stream_Printf(list, "    U   ");
    } else {
        if (present[0]) Stream_Printf(list, "%s", cp850("   U╬\\1╬r   "));
        if (present[1]) Stream_Printf(list, "%s", cp850("   U╬\\2╬r   "));
    }
    Stream_Printf(list, "\n");
    for (int side = 0; side < 2; ++side) {
        if (present[side]) ++units;
    }
    Stream_Printf(list, " --  ");
    for (int u = 0; u < units; ++u) Stream_Printf(list, "   ---  ");
    Stream_Printf(list, "\n");
}

// The larger of the side's shown U_σ and U_a (0 when neither is shown).
double Stored_Total(const CombinationResult& r, const TableShape& shape, int side) {
    const bool sigma = shape.shown[kSigmaColumn[side]];
    const bool a = shape.shown[kAColumn[side]];
    if (sigma && a) return std::fmax(r.U_sigma[side], r.U_a[side]);
    if (sigma) return r.U_sigma[side];
    if (a) return r.U_a[side];
    return 0.0;
}

// The side's total as computed: where a check's band let a ratio pass as 1,
// the stored values show 1 and the case's verdict record the ratio itself.
// An error in the stored values stays the total.
double Side_Total(const CombinationResult& r, const TableShape& shape, int side) {
    const double stored = Stored_Total(r, shape, side);
    if (stored < -0.0001) return stored;
    return std::fmax(stored, r.verdict.U_max[side]);
}

// Below the table, each total above 1 that passes by its check's band:
// "Lk 1: U = 1.006  >  1  (1% Toleranz)".
void Write_Band_Notes(FILE* list, const CombinationResult* results, int count, const TableShape& shape,
                      const bool present[2], double tolerance) {
    const bool both = present[0] && present[1];
    for (int i = 0; i < count; ++i) {
        for (int side = 0; side < 2; ++side) {
            if (!present[side]) continue;
            const double U = Side_Total(results[i], shape, side);
            const double band = results[i].verdict.band[side];
            // A case the final result fails has no value that passes.
            if (!(U > 1.0) || Verdict_Fails(&results[i].verdict, tolerance)) continue;
            const double passing = U == results[i].verdict.U_max[side] && U < 1.0 + band ? band : tolerance;
            if (!(U < 1.0 + passing)) continue;
            VuzWrt_Printf(list, "%sLk %d: ", Print_Prefix, i + 1);
            if (both) VuzWrt_Printf(list, cp850("U╬\\%d╬r"), side + 1);
            else VuzWrt_Printf(list, "U");
            const double percent = passing * 100.0;
            VuzWrt_Printf(list, std::fabs(percent - std::round(percent)) < 1e-9 ? " = %.3lf  %s  1  (%.0lf%% Toleranz)\n"
                                                                              : " = %.3lf  %s  1  (%.1lf%% Toleranz)\n",
                          U, Verdict_Sign_LE(true, U), percent);
        }
    }
}

void Write_Rows(FILE* list, const CombinationResult* results, int count, const TableShape& shape,
                const bool present[2]) {
    for (int i = 0; i < count; ++i) {
        Stream_Printf(list, " %-4d", i + 1);
        for (int c = 0; c < kColumnCount; ++c) {
            if (!shape.shown[c]) continue;
            Write_Utilisation_Cell(list, shape.maximum[kColumns[c].side], Value(results[i], kColumns[c]));
        }
        for (int side = 0; side < 2; ++side) {
            if (present[side]) Write_Marked_Utilisation(list, Side_Total(results[i], shape, side), shape.maximum[side]);
        }
        Stream_Printf(list, "\n");
    }
}

void Write_Legend(FILE* list, const TableShape& shape, const bool present[2]) {
    int index = 0;
    for (int g = 0; g < kGroupCount; ++g) {
        bool used = false;
        for (int c = 0; c < kColumnCount; ++c) used = used || (shape.shown[c] && kColumns[c].group == g);
        if (used) Write_Table_Cell(list, index++, 3, kLegend[g]);
    }
    if (present[0] || present[1]) Write_Table_Cell(list, index++, 3, "U: Gesamtausnutzung");
}

}  // namespace

void Print_Utilisation_Table(FILE* list) {
    if (list == nullptr) return;
    const ConnectionRecord& r = CalcConnectionRecord;
    const int count = r.results != nullptr && r.loads.count > 0 ? r.loads.count : 0;
    const TableShape shape = Shape_Of(r.results, count);
    const bool present[2] = {r.side[kSideRight].present != 0, r.side[kSideLeft].present != 0};
    const bool one_sided = r.subcomponent_b != 0;

    VuzWrt_Printf(list, cp850("%s╬HAusnutzungen\n"), Print_Prefix);
    if (!one_sided) VuzWrt_Printf(list, cp850("%s╬S1 = Anschluss rechts, 2 = Anschluss links\n"), Print_Prefix);
    VuzWrt_EndText(list);

    Write_Block_Head(list, shape, count);
    Write_Head_Rows(list, shape, present, one_sided);
    Write_Rows(list, r.results, count, shape, present);
    Table_Block_End(list);
    Write_Legend(list, shape, present);
    Table_Legend_End(list);
    Write_Band_Notes(list, r.results, count, shape, present, r.print_control.tolerance * 0.01);
}
