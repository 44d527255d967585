// The printed report of a plastic limit state (contracts in plo.h): the
// neutral axis and twist of the limit state, the extremes of strain and
// stresses over a triangulated outline of the section and over each line,
// the load factors and the utilisation.
//
// At a node the strain and the normal stress are those of the limit state's
// strain plane in the group of the node's line (the outline model in m and
// kN/m², read back in kN/cm²); the shear stress is the line's combined shear
// stress at the given forces times the shear load factor.

#include <cmath>
#include <cstdio>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "gensection/section_model.h"
#include "gensection/strain_plane.h"
#include "membercheck/plo.h"
#include "thinwall/outline_model.h"
#include "thinwall/triangulation.h"

namespace {

// Symbol bytes for the printout. They are passed as %s arguments, so cp850() converts only the
// format around them and never these bytes.
constexpr const char* kTau = "\xD6";
constexpr const char* kSigma = "\xCC";
constexpr const char* kStrain = "\xBE";
constexpr const char* kPerMille = "\x89";
constexpr const char* kAngle = "\xBA";
constexpr const char* kTwist = "\xCA";
constexpr const char* kDelta = "\xA3";
// 180/π: the neutral axis angle is held in radians and printed in degrees.
constexpr double kDegrees = 57.29577951308232;

// Linear search in which the first entry wins if an id occurs twice. Null, for a missing list or
// an unknown id, is a normal outcome that the node evaluation turns into zero shear stress.
const PloLineEntry* Line_Entry(const PloLineList* lines, int id) {
    if (lines == nullptr) return nullptr;
    for (int i = 0; i < lines->count; ++i)
        if (lines->entries[i].line_id == id) return &lines->entries[i];
    return nullptr;
}

// Extremes of strain and stresses over the nodes the filter keeps; 0 when a
// node fails (the others still count).
template <typename Keep>
int PLO_Extremes(const DwqbTriangulation* tri, const PloResult* result, const PloLineList* lines, double* e_min,
                 double* e_max, double s_min[3], double s_max[3], Keep keep) {
    // With any output pointer missing, nothing is written at all, not even to the others.
    if (e_min == nullptr || e_max == nullptr || s_min == nullptr || s_max == nullptr) return 0;
    *e_min = *e_max = 0.0;
    for (int i = 0; i < 3; ++i) s_min[i] = s_max[i] = 0.0;
    // Tested only after the outputs are zeroed, so a caller that ignores the return value still
    // reads zeros. The same zeros, but with return value 1, come back when the filter keeps no
    // node.
    if (tri == nullptr || result == nullptr) return 0;
    int ok = 1;
    // The first good node must seed the extremes. Compared with the starting zeros instead,
    // strains of 2 and 5 would give a minimum of 0.
    bool first = true;
    for (int k = 0; k < tri->node_count; ++k) {
        const DwqbTriangulationNode& node = tri->nodes[k];
        if (!keep(node)) continue;
        double eps, s[3];
        if (!Calc_PLO_Node_Result(&node, result, lines, &eps, s)) {
            std::printf("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n");
            ok = 0;
            // Skipping leaves first untouched, so if the very first node fails the next good one
            // still seeds the extremes.
            continue;
        }
        if (first || eps < *e_min) *e_min = eps;
        if (first || eps > *e_max) *e_max = eps;
        // Each component has its own extremes, so the largest σ, τ and σ_v may come from different
        // nodes and need not form one stress state.
        for (int i = 0; i < 3; ++i) {
            if (first || s[i] < s_min[i]) s_min[i] = s[i];
            if (first || s[i] > s_max[i]) s_max[i] = s[i];
        }
        first = false;
    }
    return ok;
}

// Narrows to float before printing. The section extremes go through this while the line rows print
// the plain double, so the last digit of the two can differ for the same node.
float Single(double x) { return static_cast<float>(x); }

// The section extremes and the values of every line over the triangulation.
void Print_Triangulated(FILE* out, const char* p, const PloResult* result, const PloLineList* lines) {
    const std::uint32_t f = result->flags;
    DwqbTriangulation* tri = Create_DWQB_OUTLINE_TRIANGULATION(1, 0.0, 0.0, 1, 0.0, 2, 0.0, 0.0, nullptr);
    // Without a triangulation the whole stress part is dropped, weld rows included; the caller
    // goes on with the load factors.
    if (tri == nullptr) return;
    double e_min, e_max, s_min[3], s_max[3];
    const int ok = PLO_Extremes(tri, result, lines, &e_min, &e_max, s_min, s_max,
                                [](const DwqbTriangulationNode&) { return true; });
    // A failing node costs only the section summary. The rows below are evaluated line by line and
    // can still succeed for the other lines.
    if (!ok) {
        Stream_Printf(out, "%sFehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n", p);
    } else {
        if (!(f & kPloNoNormal)) {
            Stream_Printf(out, "%sGrenzdehnungen des Querschnitts (plast.):", p);
            Stream_Printf(out, cp850("  %s╬\\min╬r = %.2f %s, %s╬\\max╬r = %.2f %s\n"), kStrain, e_min, kPerMille,
                          kStrain, e_max, kPerMille);
            Stream_Printf(out, "%sGrenznormalspannungen des Querschnitts (plast.):", p);
            // Stresses are held in kN/cm² and printed in MN/m², hence the factor 10: 23.5 kN/cm²
            // prints as 235.00.
            Stream_Printf(out, cp850("  %s╬\\min╬r = %.2f MN/m╬/2╬r, %s╬\\max╬r = %.2f MN/m╬/2╬r\n"), kSigma,
                          Single(10.0 * s_min[0]), kSigma, Single(10.0 * s_max[0]));
        }
        if (!(f & kPloNoShear)) {
            Stream_Printf(out, "%sGrenzschubspannungen des Querschnitts (plast.):", p);
            Stream_Printf(out, cp850("  %s╬\\min╬r = %.2f MN/m╬/2╬r, %s╬\\max╬r = %.2f MN/m╬/2╬r\n"), kTau,
                          Single(10.0 * s_min[1]), kTau, Single(10.0 * s_max[1]));
        }
        // Printed whatever the flags say, since the equivalent stress has a value with either
        // normal or shear stresses alone.
        Stream_Printf(out, "%sGrenzvergleichsspannungen des Querschnitts (plast.):", p);
        Stream_Printf(out, cp850("  %s╬\\V,min╬r = %.2f MN/m╬/2╬r, %s╬\\V,max╬r = %.2f MN/m╬/2╬r\n"), kSigma,
                      Single(10.0 * s_min[2]), kSigma, Single(10.0 * s_max[2]));
    }
    Stream_Printf(out, cp850("%sGrenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:\n"), p);
    // The list is dereferenced unchecked here, so the caller must not pass null.
    for (int i = 0; i < lines->count; ++i) {
        const PloLineEntry& e = lines->entries[i];
        // A weld seam gets its shear stress only, straight from the list entry and without looking
        // at nodes. With v[0] = 1.2 and tau = 5 kN/cm² the row shows 60.00.
        if (e.line_type == 1) {
            Stream_Printf(out, "%s%3d:  ", p, e.line_id);
            Stream_Printf(out, "Schweissnaht:  %s = %.2f\n", kTau, 10.0 * result->v[0] * e.shear.tau);
            continue;
        }
        double l_min, l_max, m_min[3], m_max[3];
        // Each call walks all nodes again and keeps those of this line id. A line that has no
        // nodes passes as a success and prints zeros.
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(tri, e.line_id, result, lines, &l_min, &l_max,
                                                                       m_min, m_max)) {
            Stream_Printf(out, "%s%3d: Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n", p,
                          e.line_id);
            continue;
        }
        Stream_Printf(out, "%s%3d:  ", p, e.line_id);
        Stream_Printf(out, cp850("%s╬\\min╬r = %.2f,  %s╬\\max╬r = %.2f"), kSigma, 10.0 * m_min[0], kSigma,
                      10.0 * m_max[0]);
        // One value is enough: τ depends only on the line's entry and v[0], so minimum and maximum
        // over the line's nodes are equal.
        Stream_Printf(out, ",  %s = %.2f", kTau, 10.0 * m_max[1]);
        Stream_Printf(out, cp850(",  %s╬\\V,min╬r = %.2f,  %s╬\\V,max╬r = %.2f\n"), kSigma, 10.0 * m_min[2], kSigma,
                      10.0 * m_max[2]);
    }
    // The triangulation is owned here. The loop above leaves a row with continue, not return, so
    // that this call is always reached.
    Free_DWQB_OUTLINE_TRIANGULATION(tri);
}

}  // namespace

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DwqbTriangulationNode* node, SectionModel* model,
                                                    const SectionGroup* group, const PloResult* result,
                                                    const PloLineList* lines, double* strain, double stresses[3]) {
    if (strain) *strain = 0.0;
    if (stresses)
        for (int i = 0; i < 3; ++i) stresses[i] = 0.0;
    // lines is left out of the test on purpose of the contract: a null list is allowed and means
    // zero shear stress.
    if (node == nullptr || model == nullptr || group == nullptr || result == nullptr || strain == nullptr ||
        stresses == nullptr)
        return 0;
    const double* v = result->v;
    // With the warping equilibrium left out the twist term is forced to zero, so whatever v[7]
    // holds does not reach the strains.
    const StrainPlane plane{v[4], v[5], v[6], (result->flags & kPloWarpingLeftOut) ? 0.0 : v[7]};
    double eps = 0.0, sigma = 0.0;
    // Node coordinates are in cm and the strain plane is in m: y = 25 cm enters as 0.25.
    if (!Group_Strain_And_Stress_At(nullptr, group, &plane, 0.01 * node->y, 0.01 * node->z, &eps, &sigma)) return 0;
    // From kN/m² to kN/cm²: 235000 becomes 23.5.
    const double s = 0.0001 * sigma;
    const PloLineEntry* entry = Line_Entry(lines, node->line_id);
    const double tau = entry ? v[0] * entry->shear.tau : 0.0;
    *strain = eps;
    stresses[0] = s;
    stresses[1] = tau;
    // The von Mises equivalent stress: σ = 20 and τ = 5 give √(400 + 75) = 21.79. Without an entry
    // τ is zero and it reduces to |σ|.
    stresses[2] = entry ? std::sqrt(s * s + 3.0 * tau * tau) : std::fabs(s);
    return 1;
}

// Looks up the outline model that is current at the time of the call, once per node. The result
// must therefore belong to that same section; after a change of section its strain plane would be
// applied to the wrong outline.
int Calc_PLO_Node_Result(const DwqbTriangulationNode* node, const PloResult* result, const PloLineList* lines,
                         double* strain, double stresses[3]) {
    if (strain) *strain = 0.0;
    if (stresses)
        for (int i = 0; i < 3; ++i) stresses[i] = 0.0;
    if (node == nullptr) return 0;
    SectionModel* model = Current_DWQB_Outline_Model();
    SectionGroup* group = Find_DWQB_Outline_Group(model, node->line_id);
    if (model == nullptr || group == nullptr) return 0;
    return Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(node, model, group, result, lines, strain, stresses);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DwqbTriangulation* tri, const PloResult* result,
                                                           const PloLineList* lines, double* strain_min,
                                                           double* strain_max, double stresses_min[3],
                                                           double stresses_max[3]) {
    return PLO_Extremes(tri, result, lines, strain_min, strain_max, stresses_min, stresses_max,
                        [](const DwqbTriangulationNode&) { return true; });
}

// Filters by the node's line_index, whereas the next function filters by line_id, the key that the
// line list uses. The two numbers are not interchangeable.
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_PLO_Result_MinMax(const DwqbTriangulation* tri, int index,
                                                                 const PloResult* result, const PloLineList* lines,
                                                                 double* strain_min, double* strain_max,
                                                                 double stresses_min[3], double stresses_max[3]) {
    return PLO_Extremes(tri, result, lines, strain_min, strain_max, stresses_min, stresses_max,
                        [index](const DwqbTriangulationNode& n) { return n.line_index == index; });
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DwqbTriangulation* tri, int id,
                                                              const PloResult* result, const PloLineList* lines,
                                                              double* strain_min, double* strain_max,
                                                              double stresses_min[3], double stresses_max[3]) {
    return PLO_Extremes(tri, result, lines, strain_min, strain_max, stresses_min, stresses_max,
                        [id](const DwqbTriangulationNode& n) { return n.line_id == id; });
}

// Prints in two stages governed by the flags: the strain plane and stresses need kPloForces, the
// load factors and utilisation need kPloComplete. Errors inside the stress part appear as text in
// the printout and do not change the return value.
int Print_PLO_Result(FILE* stream, int, const char* prefix, const double* forces, const PloResult* result,
                     const PloLineList* lines) {
    if (stream == nullptr || result == nullptr) return 0;
    const char* p = prefix ? prefix : "";
    const std::uint32_t f = result->flags;
    const double* v = result->v;
    if (f & kPloForces) {
        if (!(f & kPloNoNormal)) {
            Stream_Printf(stream, "%sNulllinie der Grenzdehnungen (plast.):", p);
            Stream_Printf(stream, cp850("  y╬\\0╬r = %.2f cm, z╬\\0╬r = %.2f cm, %s = %.3f °\n"), v[9], v[10], kAngle,
                          v[8] * kDegrees);
        }
        if (!(f & kPloWarpingLeftOut)) {
            Stream_Printf(stream, "%sVerdrillungsableitung des Grenzzustands (plast.):", p);
            // The twist term is per m² in the model and printed per cm²: 50 prints as 0.005.
            Stream_Printf(stream, cp850("  %s = %.3f %s/cm╬/2╬r\n"), kTwist, 0.0001 * v[7], kPerMille);
        }
        // The null test is required because the stress part reads the list directly.
        if (lines != nullptr) Print_Triangulated(stream, p, result, lines);
    }
    // An incomplete result ends here and still counts as printed.
    if (!(f & kPloComplete)) return 1;
    // With both kinds of stress, f_σ is the maximum that belongs to the printed shear factor, so
    // only f_σ is labelled "max."; with one kind alone, its factor is the maximum.
    if (!(f & kPloNoShear)) {
        if (f & kPloNoNormal) {
            Stream_Printf(stream, cp850("%smax. Lastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"), p,
                          kTau, v[0]);
            Stream_Printf(stream, "%sKeine Normalspannungen vorhanden.\n", p);
        } else {
            Stream_Printf(stream, cp850("%sLastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"), p, kTau,
                          v[0]);
            Stream_Printf(stream, cp850("%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"), p,
                          kSigma, v[1]);
        }
    } else {
        Stream_Printf(stream, "%sKeine Schubspannungen vorhanden.\n", p);
        if (f & kPloNoNormal)
            Stream_Printf(stream, "%sKeine Normalspannungen vorhanden.\n", p);
        else
            Stream_Printf(stream, cp850("%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"), p,
                          kSigma, v[1]);
    }
    if (f & kPloWarpingLeftOut) {
        // The bimoment is the eighth force, so the array needs at least eight values. A null array
        // counts as zero bimoment.
        const double M_omega = forces ? forces[7] : 0.0;
        Stream_Printf(stream, cp850("%sVerwölbungsungleichgewicht:  %sB = %.3f kNm╬/2╬r\n"), p, kDelta,
                      (M_omega * v[1] - v[18]) * 0.0001);
    }
    Stream_Printf(stream, "%sAusnutzung", p);
    // Both remarks can apply at once and then share one pair of brackets, separated by a comma.
    if (f & (kPloWarpingLeftOut | kPloCombined)) {
        Stream_Printf(stream, " (");
        if (f & kPloWarpingLeftOut) Stream_Printf(stream, cp850("ohne Verwölbungsgleichgewicht"));
        if ((f & kPloWarpingLeftOut) && (f & kPloCombined)) Stream_Printf(stream, ", ");
        if (f & kPloCombined) Stream_Printf(stream, "ohne Iteration der Schubausnutzung");
        Stream_Printf(stream, ")");
    }
    Stream_Printf(stream, cp850(":  U╬\\%s,pl╬r = %.3f\n"), kSigma, v[3]);
    return 1;
}
