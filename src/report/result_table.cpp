// The result table (see result_table.h).
//
// Columns, each present only when its values occur:
//
//   " Lk  "  V_j,Ed  V_j,Rd   t_u    a    U_j
//            kN      kN       mm     mm   ---
//            \____ f_V ___/   f_t   a_w   f_V
//
// f_V: some load case has a cross-section (U_σ) or connection (U_a)
// utilisation of the right side; f_t: some load case has a required
// thickness; the a column stands when the right side's weld throat is not 0.
// U of a row is U_σ when any load case has one, else U_a; the resisting
// shear force then follows from the acting one (V_j,Ed / U), else it is the
// side's smallest shear resistance.
//
// The acting shear force is read from the load table in force: the design
// used that table, so V_j,Ed and V_j,Rd = V_j,Ed / U belong to the loads the
// utilisations were computed for.

#include "report/result_table.h"

#include <cmath>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "joint/connection_record.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "listout/result_cells.h"
#include "platform/listlib/listlib.h"
#include "report/calc_connection_record.h"
#include "report/print_prefix.h"
#include "report/table_block.h"

namespace {

constexpr double kShown = 0.001;
constexpr int kRowsWithoutContinuation = 20;

struct ResultColumns {
    bool t = false;      // f_t
    bool sigma = false;  // f_σ
    bool a = false;      // f_a
    bool v = false;      // f_V
    bool weld = false;   // a_w not 0
    double maximum = 0.0;
    int k = 0;
};

// The connection's utilisation of a row as computed: where the load case's
// band let a ratio pass as 1, U_a holds 1 and the case's verdict record the
// ratio itself. An error in U_a stays.
double Connection_U(const CombinationResult& res) {
    if (res.U_a[0] < -0.0001) return res.U_a[0];
    return std::fmax(res.U_a[0], res.verdict.U_max[0]);
}

ResultColumns Columns_Of(const ConnectionRecord& r, int count) {
    ResultColumns c;
    for (int i = 0; i < count; ++i) {
        const CombinationResult& res = r.results[i];
        if (res.t_req[0] > kShown) c.t = true;
        if (res.U_sigma[0] > kShown) c.sigma = true;
        if (res.U_a[0] > kShown) c.a = true;
        c.maximum = std::fmax(c.maximum, res.U_sigma[0]);
        c.maximum = std::fmax(c.maximum, res.U_a[0]);
    }
    if (!c.sigma) {
        for (int i = 0; i < count; ++i) c.maximum = std::fmax(c.maximum, Connection_U(r.results[i]));
    }
    c.v = c.sigma || c.a;
    c.weld = r.side[kSideRight].a_w != 0.0;
    c.k = 3 * (c.v ? 1 : 0) + (c.t ? 1 : 0) + (c.weld ? 1 : 0);
    return c;
}

void Write_Chapter_Heading(FILE* list) {
    VuzWrt_EndText(list);
    VUZ_reserveSpaceCM(list, 3.0f);
    Report_Heading_Level = 1;
    VuzWrt_HeadingEx(list, Report_Heading_Level, 0, "Ergebnistabelle");
    ++Report_Heading_Level;
    VuzWrt_AddSpaceBefore(0.3);
}

void Write_Explanation(FILE* list, const ResultColumns& c) {
    VuzWrt_Printf(list, "%s", Print_Prefix);
    if (c.v) VuzWrt_Printf(list, "%s", cp850("╬SV╬\\j,Ed╬r╬S einwirkende Querkraft, V╬\\j,Rd╬r╬S aufnehmbare Querkraft"));
    if (c.t) VuzWrt_Printf(list, "%s", cp850(", t╬\\u╬r╬S minimale Stegdicke des Hauptträgers"));
    if (c.weld) VuzWrt_Printf(list, "%s", cp850(", a minimale Schweißnahtdicke"));
    if (c.v) VuzWrt_Printf(list, "%s", cp850(", U╬\\j╬r╬S Ausnutzung"));
    VuzWrt_Printf(list, "\n");
    VuzWrt_EndText(list);
}

// The rules behind the load case (4.5, or 12.5 behind the two shear
// columns) and behind the last of the k columns.
void Write_Block_Head(FILE* list, const ResultColumns& c, int count) {
    const double rules[5] = {4.4, 4.6, c.v ? 12.5 : 4.5, 8.0 * c.k + 4.4, 8.0 * c.k + 4.6};
    Table_Block_Begin(list, count > kRowsWithoutContinuation, rules);
}

void Write_Head_Rows(FILE* list, const ResultColumns& c) {
    Stream_Printf(list, " Lk  ");
    if (c.v) Stream_Printf(list, "%s%s", cp850("  V╬\\j,Ed╬r "), cp850("  V╬\\j,Rd╬r "));
    if (c.t) Stream_Printf(list, "%s", cp850(" t╬\\u╬r  "));
    if (c.weld) Stream_Printf(list, "%s", cp850("  a╬\\╬r  "));
    if (c.v) Stream_Printf(list, "%s", cp850("   U╬\\j╬r   "));
    Stream_Printf(list, "\n");
    Stream_Printf(list, " --  ");
    if (c.v) Stream_Printf(list, "   kN      kN   ");
    if (c.t) Stream_Printf(list, " mm  ");
    if (c.weld) Stream_Printf(list, " mm  ");
    if (c.v) Stream_Printf(list, "   ---  ");
    Stream_Printf(list, "\n");
}

void Write_Force_Cell(FILE* list, double kN) {
    if (kN > kShown) Stream_Printf(list, "%7.1lf ", kN);
    else Stream_Printf(list, "   ---  ");
}

void Write_Length_Cell(FILE* list, double mm) {
    if (mm > kShown) Stream_Printf(list, "%4.1lf ", mm);
    else Stream_Printf(list, "  -- ");
}

void Write_Rows(FILE* list, const ConnectionRecord& r, int count, const ResultColumns& c) {
    const JointLoadCase* cases = Active_Load_Table(&r.loads);
    for (int i = 0; i < count; ++i) {
        const CombinationResult& res = r.results[i];
        const double V_Ed = cases != nullptr ? std::fabs(cases[i].V1z) * 0.001 : 0.0;  // kN
        const double U = c.sigma ? res.U_sigma[0] : Connection_U(res);
        double V_Rd = res.min_V_Rd[0] * 0.001;
        if (c.sigma) V_Rd = U <= kShown ? 0.0 : V_Ed / U;
        Stream_Printf(list, " %-4d", i + 1);
        if (c.v) {
            Write_Force_Cell(list, V_Ed);
            Write_Force_Cell(list, V_Rd);
        }
        if (c.t) Write_Length_Cell(list, res.t_req[0]);
        if (c.weld) Write_Length_Cell(list, r.side[kSideRight].a_w);
        if (c.v) Write_Marked_Utilisation(list, U, c.maximum);
        Stream_Printf(list, "\n");
    }
}

void Write_Legend(FILE* list, const ResultColumns& c) {
    int index = 0;
    if (c.v) Write_Table_Cell(list, index++, 3, cp850("V╬\\j,Ed╬r: einwirkende Querkraft,  V╬\\j,Rd╬r: aufnehmbare Querkraft"));
    if (c.t) Write_Table_Cell(list, index++, 3, cp850("t╬\\u╬r: minimale Stegdicke des Hauptträgers"));
    if (c.weld) Write_Table_Cell(list, index++, 3, cp850("a: minimale Schweißnahtdicke"));
    if (c.v) Write_Table_Cell(list, index++, 3, cp850("U╬\\j╬r: Ausnutzung"));
}

}  // namespace

void Print_Result_Table(FILE* list) {
    if (list == nullptr) return;
    const ConnectionRecord& r = CalcConnectionRecord;
    const int count = r.results != nullptr && r.loads.count > 0 ? r.loads.count : 0;
    const ResultColumns c = Columns_Of(r, count);

    Write_Chapter_Heading(list);
    Write_Explanation(list, c);

    Write_Block_Head(list, c, count);
    Write_Head_Rows(list, c);
    Write_Rows(list, r, count, c);
    Table_Block_End(list);
    Write_Legend(list, c);
    Table_Legend_End(list);
}
