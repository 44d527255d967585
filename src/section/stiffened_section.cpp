// Stiffened sections (contracts in stiffened_section.h).

#include "section/stiffened_section.h"

#include <cmath>
#include <initializer_list>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "section/record_values.h"
#include "section/section_check.h"

namespace {

DwqbStressPoint prepared[kMaxSectionStressPoints];

void Print_Failure(FILE* list, const char* text) {
    if (list) VuzWrt_Printf(list, "%s%s %s\n", Lib_Line_Prefix, text, Mark_Error());
}

}  // namespace

void Init_Stiffened_Section(StiffenedSection* s) {
    if (s == nullptr) return;
    Init_Section_Record(&s->section);
    for (StiffenerGroup& g : s->groups) {
        Init_Section_Record(&g.section);
        g.count = 0;
        g.reserved = 0.0;
        for (double& v : g.spacing) v = 0.0;
        g.reserved_i = 0;
        g.side = 0;
    }
    for (OpeningSet& o : s->openings) {
        for (double& v : o.size) v = 0.0;
        for (double& v : o.position) v = 0.0;
    }
    s->mirror = 0;
    s->point_count = 0;
    for (SectionStressPoint& p : s->points) p = SectionStressPoint{};
}

void Clear_Section_Forces(SectionForces* f) {
    if (f) *f = SectionForces{};
}

int Print_Stiffened_Section_Values(const StiffenedSection* s, SectionRecord* section, FILE* list, int heading,
                                   int plastic) {
    if (s == nullptr || section == nullptr) return 1;
    int flag = Check_Section_Description(section, nullptr, 0, "");
    if (flag) return flag;
    // The plain section's centroid, as the check computes it.
    Update_Section_Values(section, nullptr, nullptr, 0, 0, nullptr);
    double plain_y_s = section->y_s;
    if (Update_Section_Values(section, s->groups, s->openings, s->mirror, 0, nullptr) != 0) {
        Print_Failure(list, "Querschnittswerte nicht ermittelbar");
        return 1;
    }
    if (list && heading > 0) {
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        if (heading == 1) {
            VuzWrt_Printf(list, "%s", "Querschnittswerte");
            VuzWrt_Printf(list, "%s", ": ");
        } else {
            VuzWrt_Printf(list, "%s", cp850(MARKUP_ESC "_"));
            VuzWrt_Printf(list, "%s", "Querschnittswerte");
            VuzWrt_Printf(list, "\n%s", Lib_Line_Prefix);
        }
        VuzWrt_Printf(list,
                      cp850("A = %.2lf cm²,  z" MARKUP_SUB "s" MARKUP_REGULAR " = %.1lf mm, I" MARKUP_SUB
                            "y" MARKUP_REGULAR " = %.2lf cm" MARKUP_SUP "4" MARKUP_REGULAR ",  y" MARKUP_SUB
                            "s" MARKUP_REGULAR " = %.1lf mm, I" MARKUP_SUB "z" MARKUP_REGULAR " = %.2lf cm" MARKUP_SUP
                            "4" MARKUP_REGULAR "\n"),
                      section->A / 100.0, section->z_s, section->I_y / 10000.0, section->y_s - plain_y_s,
                      section->I_z / 10000.0);
        if (plastic && (section->W_pl_y > 0.1 || section->W_pl_z > 0.1)) {
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
            VuzWrt_Printf(list,
                          cp850("W" MARKUP_SUB "pl,y" MARKUP_REGULAR " = %.2lf cm" MARKUP_SUP "3" MARKUP_REGULAR
                                ", W" MARKUP_SUB "pl,z" MARKUP_REGULAR " = %.2lf cm" MARKUP_SUP "3" MARKUP_REGULAR),
                          section->W_pl_y / 1000.0, section->W_pl_z / 1000.0);
            VuzWrt_Printf(list, "%s", "\n");
        }
    }
    return 0;
}

int Stiffened_Section_Point_Stresses(StiffenedSection* s, const SectionForces* forces, FILE* list) {
    if (s == nullptr) return 1;
    if (forces == nullptr) {
        if (s->point_count > kStiffenedPointLimit) {
            Print_Failure(list, cp850("max. Anzahl Spannungspunkte überschritten"));
            return 1;
        }
        for (const StiffenerGroup& g : s->groups) {
            if (g.count > kStiffenedGroupLimit) {
                Print_Failure(list, cp850("max. Anzahl Steifen überschritten"));
                return 1;
            }
        }
        int count = s->point_count < 0 ? 0 : s->point_count;
        for (int k = 0; k < count; ++k) s->points[k].sigma = s->points[k].tau = s->points[k].sigma_v = 0.0;
        if (Update_Section_Values(&s->section, s->groups, s->openings, s->mirror, s->point_count, s->points) != 0) {
            Print_Failure(list, "Querschnittswerte nicht ermittelbar");
            return 1;
        }
        int result = 0;
        for (int k = 0; k < count; ++k) {
            prepared[k] = DwqbStressPoint{};
            const SectionStressPoint& p = s->points[k];
            if (p.id < 0) continue;
            if (!Calc_DWQB_Stress_Point(p.line, p.y / 10.0, p.z / 10.0, 0, 1, 0.0, 0.0, 0, 0.0, 2, 0.0, 0.0,
                                        &prepared[k])) {
                result = 1;
            }
        }
        return result;
    }
    const SectionForces& f = *forces;
    bool any = false;
    for (double v : {f.N, f.M_y, f.V_z, f.M_z, f.V_y, f.M_T}) any = any || std::fabs(v) >= 0.001;
    if (!any) return 0;
    const double F[8] = {f.N / 1000.0, f.M_y / 10000.0, f.M_z / 10000.0, f.V_y / 1000.0, f.V_z / 1000.0, 0, 0, 0};
    int count = s->point_count < 0 ? 0 : (s->point_count > kMaxSectionStressPoints ? kMaxSectionStressPoints
                                                                                    : s->point_count);
    for (int k = 0; k < count; ++k) {
        SectionStressPoint& p = s->points[k];
        if (p.id < 0) continue;
        double out[3];
        if (!Calc_DWQB_Point_Stresses(&prepared[k], F, out)) return 1;
        p.sigma = 10.0 * out[0];
        p.tau = 10.0 * out[1];
        p.sigma_v = 10.0 * out[2];
    }
    return 0;
}

const DwqbStressPoint* Prepared_Stress_Point(int k) {
    return k >= 0 && k < kMaxSectionStressPoints ? &prepared[k] : nullptr;
}
