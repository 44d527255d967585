// The checks at the secondary beam (see bolt_group_check.h): the flow of the
// two halves, their numbered resistances and minima.

#include "joint/bolt_group_check.h"

#include <cmath>
#include <cstdio>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/precondition.h"
#include "joint/bolt_group_context.h"
#include "joint/plastic_redistribution.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"

namespace {

// The heading of the side section: two cleats and the T-stem have one.
const char* Side_Heading(const BoltGroupCheck* c) {
    if (c->type != kTypeCleatsBolted) return nullptr;
    return c->hollow ? cp850("T-Steg am Nebenträger") : cp850("Winkelschenkel am Nebenträger");
}

// The smallest entry above 0.001 (the first of equal ones), its index in g;
// 0 and g = -1 when no entry exceeds 0.001.
double List_Minimum(const double* list, int count, int* g) {
    double minimum = kGroupNotLimited;
    *g = -1;
    for (int i = 0; i < count; ++i) {
        if (list[i] > 0.001 && (*g < 0 || list[i] < minimum)) {
            minimum = list[i];
            *g = i;
        }
    }
    // No resistance determined is no resistance at all, not an unlimited one.
    return *g < 0 ? 0.0 : minimum;
}

// The half's minimum, its index into *g (-1 for none): the least
// resistance above 0.001, or the least one shown as 0.0 kN, which leaves the
// side no resistance to hold the load against (-1, as one not determined).
double Half_Minimum(const double* list, int count, unsigned added, int* g, int* shown_zero) {
    const double minimum = List_Minimum(list, count, g);
    *shown_zero = Verdict_Least_Shown_Zero(list, count, added);
    if (*shown_zero == 0) return minimum;
    *g = *shown_zero - 1;
    return -1.0;
}

// A loaded half whose list holds a resistance that could not be determined
// ("nicht ermittelbar"), or no resistance at all, rests on a check not made:
// its utilisation becomes the error marker, so that no minimum passes over
// the gap and the verdict cannot say proven.
// The number of the first such resistance is kept for the comparison of the
// load with the minimum, which must not pass over it either.
// A resistance shown as 0.0 kN (shown_zero, its number) counts as one not
// determined when none was.
void Mark_Check_Not_Made(BoltGroupCheck* c, const double* list, int count, int g, int shown_zero) {
    int undetermined = 0;
    for (int i = 0; i < count && undetermined == 0; ++i) {
        if (Verdict_Not_Determinable(list[i])) undetermined = i + 1;
    }
    if (undetermined == 0) undetermined = shown_zero;
    int* kept = c->half == GroupHalf::Normal ? &c->comb->N_Rd_undetermined[c->s] : &c->comb->V_Rd_undetermined[c->s];
    *kept = undetermined;
    if (g >= 0 && undetermined == 0) return;
    double* stored = c->half == GroupHalf::Normal ? &c->comb->U_t[c->s] : &c->comb->U_v[c->s];
    Group_Update_Utilisation(stored, -1.0);
}

// R: the minimum as its line shows it.
void Print_Minimum(const BoltGroupCheck* c, const char* what, char symbol, int g, double R) {
    FILE* list = c->list;
    if (list == nullptr || g < 0) return;
    VuzWrt_AddSpaceBefore(0.3);
    VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
    VuzWrt_Printf(list, cp850("╬H"));
    VuzWrt_Printf(list, cp850("%stragfähigkeit: min %c╬\\Rd,%s╬r"), what, symbol, c->label);
    VuzWrt_Printf(list, cp850(" = %c╬\\Rd,%d╬r"), symbol, g + 1);
    VuzWrt_Printf(list, cp850("╬H"));
    if (R >= kGroupNotLimited) VuzWrt_Printf(list, cp850(" = ý\n"));
    else VuzWrt_Printf(list, " = %.1lf kN\n", R * 0.001);
}

void Shear_Checks(BoltGroupCheck* c) {
    c->half = GroupHalf::Shear;
    if (c->hollow) {
        if (!c->eccs) {
            Check_Group_Plate_Bending(c);
            Check_Group_Hollow_Connection(c);
        } else {
            Check_Group_Plate_Bending(c);
            Check_Group_Hollow_Connection(c);
            Check_Group_Plate_Buckling(c);
        }
        return;
    }
    Check_Group_Bolt_Shear(c);
    Check_Group_Bearing(c, GroupPart::Element);
    if (c->eccs) Check_Group_Plate_Shear(c, GroupPart::Element);
    Check_Group_Plate_Block_Tearing(c, GroupPart::Element);
    Check_Group_Plate_Bending(c);
    if (c->eccs) Check_Group_Plate_Buckling(c);
    Check_Group_Bearing(c, GroupPart::Web);
    if (c->eccs) Check_Group_Plate_Shear(c, GroupPart::Web);
    if (NT_Web_Tears_In_Shear(c->side)) Check_Group_Plate_Block_Tearing(c, GroupPart::Web);
}

void Normal_Checks(BoltGroupCheck* c, bool tension) {
    c->half = GroupHalf::Normal;
    if (c->hollow) {
        Check_Group_Plate_Normal(c, GroupPart::Element);
        Check_Group_Plate_Normal_Bending(c, GroupPart::Element);
        return;
    }
    const bool flat_bar = c->side->beam.type == 1;
    Check_Group_Bolt_Shear(c);
    Check_Group_Bearing(c, GroupPart::Element);
    Check_Group_Plate_Normal(c, GroupPart::Element);
    // A tie force tears the bolt group out of the element and the web,
    // whichever method designs the joint.
    if (tension) Check_Group_Plate_Block_Tearing(c, GroupPart::Element);
    if (!c->eccs) Check_Group_Plate_Normal_Bending(c, GroupPart::Element);
    Check_Group_Bearing(c, GroupPart::Web);
    if (flat_bar) Check_Group_Plate_Normal(c, GroupPart::Web);
    if (tension) Check_Group_Plate_Block_Tearing(c, GroupPart::Web);
    if (!c->eccs && tension && c->type == kTypeFinPlate && flat_bar) Check_Group_Plate_Normal_Bending(c, GroupPart::Web);
}

// The shear half; false when the side check ends with 1 here.
bool Shear_Half(BoltGroupCheck* c) {
    FILE* list = c->list;
    if (list) {
        VuzWrt_EndText(list);
        VuzWrt_Heading(list, Report_Heading_Level, cp850("Querkrafttragfähigkeit"));
        VuzWrt_AddSpaceBefore(0.3);
    }
    if (c->eccs) {
        if (c->detail && c->level > 1 && std::fabs(c->N_Ed) > 0.01) {
            VuzWrt_Printf(list,
                          cp850("%sECCS: Querkraft- und Normalkrafttragfähigkeit werden getrennt berechnet (N╬\\Ed╬r = "
                                "0  ê  M╬\\Ed╬r = %.2lf kNm).\n"),
                          Lib_Line_Prefix, c->M_y_Ed * 1e-6);
        }
        if (!c->hollow && !Group_Eccs_Shear_Points(c)) return false;
    }
    Shear_Checks(c);
    if (c->failed) return true;  // no minimum after a data-check error

    int g = -1;
    int shown_zero = 0;
    c->side->V_Rd_NT = Half_Minimum(c->V_Rd, kGroupShearChecks, c->V_added, &g, &shown_zero);
    Print_Minimum(c, "Querkraft", 'V', g, shown_zero > 0 ? c->V_Rd[g] : c->side->V_Rd_NT);
    Mark_Check_Not_Made(c, c->V_Rd, kGroupShearChecks, g, shown_zero);
    if (shown_zero > 0) return true;  // nothing to redistribute to a part that carries nothing

    // The redistribution between bolts and plate reads the list of a bolted
    // fin plate; a fin plate welded into a hollow beam has no bolts and a
    // list of its own (bending, buckling), which would read as bolt shear.
    if (c->type == kTypeFinPlate && c->eccs && !c->hollow) {
        RedistributionParts parts;
        parts.V1h = c->V1h, parts.V1v = c->V1v, parts.V2h = c->V2h, parts.V2v = c->V2v;
        parts.V8h = c->V8h, parts.V8v = c->V8v;
        parts.no_buckling = c->plates.no_buckling != 0;
        bool waived = false;
        if (Check_PlasticRedistribution(c->V_Rd, g, c->label, c->side->V_Rd_NT, parts, list, c->detail,
                                        c->rec->ignore_prerequisites, c->rec->notes, &waived)) {
            c->side->V_Rd_NT = -1.0;
            c->comb->U_v[c->s] = 0.0;
            c->comb->flags |= kResultRedistributionNotEnsured;
            return false;
        }
        // The proof's sentence names a prerequisite the user waived.
        if (waived) c->rec->prerequisites_waived = 1;
    }
    return true;
}

// The normal-force half; false when the side check ends with 1 here.
bool Normal_Half(BoltGroupCheck* c) {
    FILE* list = c->list;
    const bool tension = c->N_Ed > 0.01;
    const int depth = Report_Heading_Level;
    if (list) {
        VuzWrt_EndText(list);
        if (!c->rec->subcomponent_b) {
            VuzWrt_Heading(list, Report_Heading_Level, cp850("Normalkrafttragfähigkeit"));
            ++Report_Heading_Level;
        }
        if (tension && c->eccs) {
            VuzWrt_Printf(list, cp850("%s╬SSicherheitsbeiwert └╬\\M2╬r╬S = └╬\\Mu╬r╬S = %.2lf\n"), Lib_Line_Prefix,
                          c->gamma_normal);
        }
        VuzWrt_AddSpaceBefore(0.3);
    }
    bool carried = true;
    if (c->eccs) {
        if (c->detail && c->level > 1) {
            const double M = c->M_y_Ed;
            VuzWrt_Printf(list,
                          cp850("%sECCS: Querkraft- und Normalkrafttragfähigkeit werden getrennt berechnet (V╬\\Ed╬r = "
                                "0  ê  M╬\\Ed╬r = %.2lf kNm).\n"),
                          Lib_Line_Prefix, M * 1e-6);
        }
        if (!c->hollow) carried = Group_Eccs_Normal_Points(c);
    }
    if (carried) {
        Normal_Checks(c, tension);
        if (!c->failed) {
            int g = -1;
            int shown_zero = 0;
            c->side->N_Rd_NT = Half_Minimum(c->N_Rd, kGroupNormalChecks, c->N_added, &g, &shown_zero);
            Print_Minimum(c, c->N_Ed < -0.01 ? "Druck" : "Normalkraft", 'N', g,
                          shown_zero > 0 ? c->N_Rd[g] : c->side->N_Rd_NT);
            Mark_Check_Not_Made(c, c->N_Rd, kGroupNormalChecks, g, shown_zero);
        }
    }
    Report_Heading_Level = depth;
    return carried;
}

int Run(BoltGroupCheck* c) {
    const char* heading = Side_Heading(c);
    if (c->list && heading) {
        VuzWrt_EndText(c->list);
        VuzWrt_Heading(c->list, Report_Heading_Level, "%s", heading);
        ++Report_Heading_Level;
    }
    if (!c->hollow) {
        if (!Group_Build_Points(c)) return 1;
        if (!c->eccs && !Group_Conventional_Points(c)) return 1;
    }
    if (std::fabs(c->V_z_Ed) >= 0.01 && !Shear_Half(c)) return 1;
    if (std::fabs(c->N_Ed) >= 0.01) {
        if (!Normal_Half(c)) return 1;
    } else {
        c->side->N_Rd_NT = 0.0;
    }
    // A failed data check leaves the side unverified, also when the
    // normal-force half was not needed.
    return c->failed ? 1 : 0;
}

// Every numbered resistance is a result of the case: one of 0 or one that
// could not be determined fails it, whether or not the minimum takes it.
void Record_Resistance(const BoltGroupCheck* c, int number, double value) {
    char check[kVerdictCheckName];
    std::snprintf(check, sizeof check,
                  c->half == GroupHalf::Shear ? cp850("Querkrafttragfähigkeit V╬\\Rd,%d╬r")
                                              : cp850("Normalkrafttragfähigkeit N╬\\Rd,%d╬r"),
                  number);
    // Its list line shows it in kN to one decimal: below 50 N it reads 0.0 kN,
    // a part that carries nothing to the reader, and fails as one.
    Verdict_Record_Shown_Resistance(c->rec->verdict, c->s, check, value, kVerdictLeastShownKilonewtons);
}

}  // namespace

int Group_Add_Resistance(BoltGroupCheck* c, int eccs_number, double value) {
    const int number = Group_Next_Number(c, eccs_number);
    Record_Resistance(c, number, value);
    if (c->half == GroupHalf::Shear) {
        if (c->eccs && eccs_number > 0) {
            if (eccs_number > kGroupShearChecks) return 0;
            c->V_Rd[eccs_number - 1] = value;
            c->V_added |= 1u << (eccs_number - 1);
            return eccs_number;
        }
        if (c->nV >= kGroupShearChecks) return 0;
        c->V_added |= 1u << c->nV;
        c->V_Rd[c->nV++] = value;
        return c->nV;
    }
    if (c->nN >= kGroupNormalChecks) return 0;
    c->N_added |= 1u << c->nN;
    c->N_Rd[c->nN++] = value;
    return c->nN;
}

int Group_Next_Number(const BoltGroupCheck* c, int eccs_number) {
    if (c->half == GroupHalf::Shear) return (c->eccs && eccs_number > 0) ? eccs_number : c->nV + 1;
    return c->nN + 1;
}

void Group_Data_Check_Error(BoltGroupCheck* c) {
    c->failed = true;
    Verdict_Record_Error(c->rec->verdict, c->s,
                         c->half == GroupHalf::Shear ? cp850("Datencheck der Querkrafttragfähigkeit")
                                                     : cp850("Datencheck der Normalkrafttragfähigkeit"));
    Print_Data_Check_Refusal_Line(c->list);
}

void Group_Update_Utilisation(double* stored, double U) {
    if (Verdict_Not_Determinable(*stored)) return;
    if (U > *stored || Verdict_Not_Determinable(U)) *stored = U;
}

int Check_BoltGroup(ConnectionRecord* record, CombinationResult* result, int side, FILE* stream, int results_level,
                    int intermediate_results, int additional_info) {
    GK_EXPECT(record != nullptr);
    GK_EXPECT(side == kSideRight || side == kSideLeft);
    if (result == nullptr) return 0;
    ConnectionSide& s = record->side[side];
    if (!s.present) return 0;
    s.V_Rd_NT = 0.0;
    s.N_Rd_NT = 0.0;
    const bool hollow = Side_Is_Hollow(&s) != 0;
    const int type_at_entry = record->type;
    int type = type_at_entry;
    if (type == kTypeCleatsBoltedWelded) {
        if (!hollow) return 0;
        type = kTypeCleatsBolted;
    } else if (type != kTypeCleatsBolted && type != kTypeFinPlate) {
        return 0;
    }

    BoltGroupCheck c;
    c.rec = record;
    c.side = &s;
    c.comb = result;
    c.s = side;
    c.list = (stream != nullptr && results_level >= 1) ? stream : nullptr;
    c.level = results_level;
    c.inter = intermediate_results;
    c.additional = additional_info;
    c.detail = c.list != nullptr && intermediate_results;
    c.type = type;
    c.hollow = hollow;
    c.eccs = record->method == kMethodEccs ? 1 : 0;
    NtPlate_Setup(&c.plates, record, result, side, stream, results_level, intermediate_results, additional_info);
    c.part1 = c.plates.part1, c.part2 = c.plates.part2, c.label = c.plates.label;
    c.n_s = c.plates.n_s;
    // The bolts' shear and bearing under a tie force: γ_Mu of the ECCS
    // method, else γ_M2 (the plates' net sections and blocks take the same,
    // NtPlate_Setup).
    c.gamma_normal = c.eccs ? kEccsGammaMu : record->safety.gamma_M2;
    c.h_p = c.plates.h_p, c.projection = c.plates.a_p, c.t_p = c.plates.t_p;
    c.f_y = c.plates.f_y, c.f_u = c.plates.f_u;
    c.element_material = type == kTypeCleatsBolted ? &s.cleat.material : &s.plates[kFinPlate].material;
    c.N_Ed = result->N_Ed[side];
    c.V_z_Ed = result->V_z_Ed[side];
    c.M_y_Ed = result->M_y_Ed[side];
    c.V_y_Ed = result->V_y_Ed[side];

    // Two cleats at a hollow beam are checked as the T-stem for the whole
    // call; the checks below read the record's type.
    record->type = type;
    const int depth = Report_Heading_Level;
    const int status = Run(&c);
    Report_Heading_Level = depth;
    record->type = type_at_entry;
    return status;
}
