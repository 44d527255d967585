// The section calculation driver with its two engines (contracts in
// section_calc.h).
//
// Centre-line engine: the open-section first moments come from walks that
// peel the lines from the free ends inwards (a node is entered once all of its
// lines but one have delivered their first moment); lines that close loops
// are walked from a zero start (the cuts), and the closed cells then get the
// constant flows that restore compatibility. Simpson's rule over the eleven
// points of a line is exact for these quadratic flows.
//
// Outline engine: topology and outlines, the result tree of parts and lines,
// the shear chains of every part, the moment integrals of the outlines and of
// the centre-line strips, and then the steps of the constants, shear-flow and
// warping modules on the tree.

#include "thinwall/section_calc.h"

#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstring>

#include "thinwall/cell_flow.h"
#include "thinwall/cycles.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/dwqb_state.h"
#include "thinwall/line_outline.h"
#include "thinwall/outline_constants.h"
#include "thinwall/plate_strips.h"
#include "thinwall/section_description.h"
#include "thinwall/section_moments.h"
#include "thinwall/section_values.h"
#include "thinwall/topology.h"
#include "thinwall/warping.h"

namespace {

// Dereferences the current model pointer on each call without a test, so a current model has to be
// set before Calc_DWQB_Section runs.
DwqbModel& Model() { return *Dwqb_Current_Model(); }

// Snapshots the values block into run.given before an engine overwrites the block. The centre-line
// engine later tests this copy (given[kGivenIT], given[kGivenWplY], given[kGivenWplZ]) to decide
// whether a caller's value stays, so it must be taken before any step writes results.
void Copy_Given_Values() {
    const DwqbSectionBlock& b = Model().values;
    double* g = Dwqb_Run().given;
    g[kGivenA] = b.A;
    g[kGivenYs] = b.y_s;
    g[kGivenZs] = b.z_s;
    g[kGivenAlpha] = b.alpha;
    g[kGivenI1] = b.I_1;
    g[kGivenI2] = b.I_2;
    g[kGivenW1Max] = b.W_1_zeta_max;
    g[kGivenW1Min] = b.W_1_zeta_min;
    g[kGivenW2Max] = b.W_2_eta_max;
    g[kGivenW2Min] = b.W_2_eta_min;
    g[kGivenIT] = b.I_T;
    g[kGivenIomega] = b.I_omega;
    g[kGivenIomegaRef] = b.I_omega_ref;
    g[kGivenRomega] = b.r_omega;
    g[kGivenIomegaZ] = b.I_omega_z;
    g[kGivenIomegaY] = b.I_omega_y;
    g[kGivenYM] = b.y_M;
    g[kGivenZM] = b.z_M;
    g[kGivenWplY] = b.W_pl_y;
    g[kGivenWplZ] = b.W_pl_z;
}

// Keeps the first error: a code already in the model is not replaced, yet the caller still gets
// the new code back, so the two can differ.
int Fail(int code) {
    if (Model().error_code == 0) Model().error_code = code;
    return code;
}

// ---------------------------------------------------------------------------
// Centre-line engine

// Simpson's rule for the integral of q ds over ten intervals, without 2L/15.
double Q_Sum(const double* q) {
    // With ten intervals Simpson's factor is L/30 and the weights are 4, 2 and 1; taking out 2L/15
    // leaves 1, 1/2 and 1/4. Check with q = 1: 5 + 2 + 0.5 = 7.5, and 7.5 * 2L/15 = L.
    return (q[1] + q[3] + q[5] + q[7] + q[9]) + (q[2] + q[4] + q[6] + q[8]) / 2.0 + (q[0] + q[10]) / 4.0;
}

// Simpson sum of q squared with the weights left at 1, 4 and 2, so the caller multiplies by L/30,
// not by the 2L/15 of Q_Sum. Check with q = 1: 2 + 8 + 20 = 30, which gives L.
double Q2_Sum(const double* q) {
    double even = q[2] * q[2] + q[4] * q[4] + q[6] * q[6] + q[8] * q[8];
    double odd = q[1] * q[1] + q[3] * q[3] + q[5] * q[5] + q[7] * q[7] + q[9] * q[9];
    return q[0] * q[0] + q[10] * q[10] + 2.0 * even + 4.0 * odd;
}

// Spreads a mark from the first node along the lines and returns 0 if a node stays unmarked, which
// includes a node without any line. It borrows work_counter and work_flag as marks, so
// Prepare_Walk has to set both again before a walk. The node list must not be empty.
int Connected() {
    DwqbModel& m = Model();
    for (DwqbNode* node = m.node_head; node; node = node->next) node->work_counter = 0;
    for (DwqbLine* line = m.line_head; line; line = line->next) line->work_flag = 0;
    m.node_head->work_counter = 1;
    // Sweeps are repeated because a node reached late in one sweep may have lines to nodes that
    // stand earlier in the list. Each line is marked once, so the loop ends with the first sweep
    // that marks none.
    for (int marked = 1; marked;) {
        marked = 0;
        for (DwqbNode* node = m.node_head; node; node = node->next) {
            if (!node->work_counter) continue;
            for (DwqbLine* line = m.line_head; line; line = line->next) {
                if (line->work_flag || (line->start != node && line->end != node)) continue;
                line->work_flag = 1;
                DwqbNode* other = line->start == node ? line->end : line->start;
                if (!other->work_counter) other->work_counter = 1;
                marked = 1;
            }
        }
    }
    for (DwqbNode* node = m.node_head; node; node = node->next) {
        if (!node->work_counter) return 0;
    }
    return 1;
}

// Sets up one run of Walk_Lines: coordinates relative to (ys, zs), empty arriving sums, and
// work_counter as the number of lines still to walk at each node. Walk_Lines uses up the counters
// and flags, so this must be called again before a second walk.
void Prepare_Walk(double ys, double zs) {
    DwqbModel& m = Model();
    for (DwqbNode* node = m.node_head; node; node = node->next) {
        node->yp = node->y - ys;
        node->zp = node->z - zs;
        node->acc[0] = node->acc[1] = 0.0;
        node->acc_omega = 0.0;
        node->work_counter = node->line_count;
    }
    for (DwqbLine* line = m.line_head; line; line = line->next) line->work_flag = 0;
    Dwqb_Reset_Walk_Starts();
}

// Walks every line once from the walk starts. The step computes the eleven
// values of one line from the entry node's arriving values (zero when the
// node still has other lines to walk) and returns the values at the exit.
template <typename Step>
void Walk_Lines(Step step) {
    DwqbModel& m = Model();
    for (;;) {
        DwqbLine* named = nullptr;
        DwqbNode* node = Next_DWQB_Walk_Start(&named);
        if (node == nullptr) break;
        DwqbLine* line = nullptr;
        // The search begins at the named line if there is one, and takes the first unwalked line
        // from there on that touches the node. The second loop starts again at the list head, so
        // lines before the named one are found too.
        for (DwqbLine* l = named ? named : m.line_head; l; l = l->next) {
            if (!l->work_flag && (l->start == node || l->end == node)) {
                line = l;
                break;
            }
        }
        if (line == nullptr && named) {
            for (DwqbLine* l = m.line_head; l; l = l->next) {
                if (!l->work_flag && (l->start == node || l->end == node)) {
                    line = l;
                    break;
                }
            }
        }
        if (line == nullptr) {
            node->work_counter = 0;  // nothing left to walk from here
            continue;
        }
        line->work_flag = 1;
        bool forward = line->start == node;
        DwqbNode* other = forward ? line->end : line->start;
        // Must be read before the counters drop. A count of 1 means this is the last unwalked line
        // at the node, so it carries on the sum collected there. With a higher count the line
        // starts from zero, and the sum stays at the node for the line walked last.
        bool take = node->work_counter == 1;
        --line->start->work_counter;
        --line->end->work_counter;
        step(line, node, other, forward, take);
    }
}

// Stores a walked distribution: forward as computed, backward reversed and negated.
void Store_Distribution(double* row, const double* walked, bool forward) {
    // Rows always refer to the line's own direction from start to end. For a backward walk,
    // walked[10] belongs to the start node, so row[0] becomes -walked[10] and row[10] becomes
    // -walked[0].
    for (int j = 0; j <= 10; ++j) row[j] = forward ? walked[j] : -walked[10 - j];
}

// The cell system of the centre-line engine: matrix and three right-hand
// sides. Null when the matrix cannot grow.
double* Assemble_Cells(int n, int with_shear) {
    DwqbRunState& run = Dwqb_Run();
    // One buffer holds the n by n matrix followed by room for four columns of n. For n = 2 that is
    // 12 values, with the matrix in 0 to 3 and the first right-hand side from index 4. A later
    // call reuses the buffer, so an earlier solution has to be used up before that.
    if (!run.cell_matrix.Reserve(4500, (n + 4) * n)) return nullptr;
    double* M = run.cell_matrix.data;
    for (int k = 0; k < (n + 4) * n; ++k) M[k] = 0.0;
    double* rhs = M + n * n;
    for (int i = 0; i < n; ++i) {
        double sign;
        Begin_DWQB_Cycle_Lines(i, -1);
        while (DwqbLine* line = Next_DWQB_Cycle_Line(&sign)) {
            double L = line->length, t = line->t_mean;
            // The diagonal is the sum of L/t round cell i. The right-hand sides are the
            // circulation of the open flows, the integral of q ds/t, so subtracting the solved
            // cell flows brings the circulation round each cell to zero. The third column sums
            // cross products of the end points, which gives twice the enclosed area with its sign.
            M[i * n + i] += L / t;
            double w = 2.0 * L / (15.0 * t);
            if (with_shear) {
                rhs[i] += sign * w * Q_Sum(line->dist[kDistQz]);
                rhs[n + i] += sign * w * Q_Sum(line->dist[kDistQy]);
                rhs[2 * n + i] += sign * (line->start->yp * line->end->zp - line->end->yp * line->start->zp);
            } else {
                rhs[i] += sign * w * Q_Sum(line->dist[kDistQomega]);
            }
        }
        // Lines shared by cells i and j couple the two flows. Each pair is visited once and
        // written to both halves, which keeps the matrix symmetric.
        for (int j = i + 1; j < n; ++j) {
            Begin_DWQB_Cycle_Lines(i, j);
            while (DwqbLine* line = Next_DWQB_Cycle_Line(&sign)) {
                double f = sign * line->length / line->t_mean;
                M[i * n + j] += f;
                M[j * n + i] += f;
            }
        }
    }
    return M;
}

// Subtracts the cell flows (times the orientation sign) from a distribution row.
void Subtract_Cell_Flows(int n, const double* x, int row) {
    // Changes the rows in place, so it may run once per solution. A line that borders two cells is
    // met in both cycles and has both flows taken off.
    for (int i = 0; i < n; ++i) {
        double sign;
        Begin_DWQB_Cycle_Lines(i, -1);
        while (DwqbLine* line = Next_DWQB_Cycle_Line(&sign)) {
            for (int j = 0; j <= 10; ++j) line->dist[row][j] -= sign * x[i];
        }
    }
}

// Runs the steps in the order their inputs arise: centroid, first moments, unit flows, cell flows,
// shear centre, warping, warping flow. Intermediate results stay in the lines' dist rows and in
// run.cl_*, so moving a step means checking which rows it reads. Returns 0 or an error code.
int Centre_Line_Engine() {
    DwqbModel& m = Model();
    DwqbRunState& run = Dwqb_Run();
    DwqbSectionBlock& b = m.values;
    // Tested before any value in the block is written, so a section in separate pieces leaves the
    // results as they were.
    if (!Connected()) return Fail(kDwqbErrorNotConnected);
    Find_DWQB_Cycles();
    if (m.cell_count == -2) {
        Dwqb_Step_Failed(kDwqbErrorMemory);
        return kDwqbErrorMemory;
    }
    // Other negative counts are treated like zero, that is as an open section without a cell
    // system.
    const int n_cells = m.cell_count > 0 ? m.cell_count : 0;

    // Area, centroid, extents.
    double A = 0.0, Sy = 0.0, Sz = 0.0, t_max = 0.0;
    for (DwqbLine* line = m.line_head; line; line = line->next) {
        double Ai = line->area;
        A += Ai;
        Sy += Ai * (line->start->y + line->end->y) / 2.0;
        Sz += Ai * (line->start->z + line->end->z) / 2.0;
        if (line->t_mean > t_max) t_max = line->t_mean;
    }
    double ys = A != 0.0 ? Sy / A : 0.0, zs = A != 0.0 ? Sz / A : 0.0;
    // The computed area and centroid are kept apart from the block. With a given section the block
    // holds the caller's values, while the shear steps below still work about the centroid of the
    // lines themselves.
    run.cl_area = A;
    run.cl_ys = ys;
    run.cl_zs = zs;
    if (!(run.options & kDwqbOptGivenSection)) {
        // Rounding noise near the origin becomes an exact zero, and the first moment goes with it
        // so that the two agree. run.cl_ys and run.cl_zs were stored before this and keep the
        // unrounded values.
        if (std::fabs(ys) < 1e-10) ys = 0.0, Sy = 0.0;
        if (std::fabs(zs) < 1e-10) zs = 0.0, Sz = 0.0;
        b.A = A;
        b.Ay_s = Sy;
        b.Az_s = Sz;
        b.y_s = ys;
        b.z_s = zs;
    } else {
        b.Ay_s = b.A * b.y_s;
        b.Az_s = b.A * b.z_s;
    }
    b.t_max = t_max;
    double y0 = 0, z0 = 0, y1 = 0, z1 = 0;
    b.y_min = b.y_max = b.z_min = b.z_max = 0.0;  // computed below, never taken from the block
    Calc_DWQB_Extents(&y0, &z0, &y1, &z1);
    b.y_min = y0, b.z_min = z0, b.y_max = y1, b.z_max = z1;

    Calc_DWQB_Second_Moments();

    // Open-section first moments about the computed centroid.
    Prepare_Walk(run.cl_ys, run.cl_zs);
    // Integrates the linear coordinate along the strip up to xi = j/10 and adds the value brought
    // along from the entry node. Example: area 2, zp from 0 to 4, zero start: 2 * 0.5 * (0 + 0.5 *
    // 4 / 2) = 1 at the middle and 4 at the end, which is the area times the mean coordinate 2.
    Walk_Lines([](DwqbLine* line, DwqbNode* a, DwqbNode* e, bool forward, bool take) {
        double sy0 = take ? a->acc[0] : 0.0, sz0 = take ? a->acc[1] : 0.0;
        double Sy_w[11], Sz_w[11];
        for (int j = 0; j <= 10; ++j) {
            double xi = j / 10.0;
            Sy_w[j] = sy0 + line->area * xi * (a->zp + xi * (e->zp - a->zp) / 2.0);
            Sz_w[j] = sz0 + line->area * xi * (a->yp + xi * (e->yp - a->yp) / 2.0);
        }
        Store_Distribution(line->dist[kDistSy], Sy_w, forward);
        Store_Distribution(line->dist[kDistSz], Sz_w, forward);
        // The exit node gets the value in walking direction, not the stored row, whose sign is
        // turned for a backward walk. Several lines may arrive at one node, hence the addition.
        e->acc[0] += Sy_w[10];
        e->acc[1] += Sz_w[10];
    });

    // Unit shear flows with the centre-line second moments about the centroid.
    double Iy = 0, Iz = 0, Iyz = 0, q = 0;
    // Exact integrals of products of linear coordinates over each strip's centre line; bending of
    // a strip across its own thickness is left out. Example: zp from -1 to 1 gives (1 - 1 + 1) * w
    // / 3 = w / 3.
    for (DwqbLine* line = m.line_head; line; line = line->next) {
        double a1 = line->start->yp, b1 = line->start->zp, a2 = line->end->yp, b2 = line->end->zp;
        double w = line->area;
        Iy += (b1 * b1 + b1 * b2 + b2 * b2) * w / 3.0;
        Iz += (a1 * a1 + a1 * a2 + a2 * a2) * w / 3.0;
        Iyz += (2.0 * a1 * b1 + 2.0 * a2 * b2 + a1 * b2 + a2 * b1) * w / 6.0;
    }
    Regularise_Principal_Moments(&Iy, &Iz, &Iyz, &q);
    for (DwqbLine* line = m.line_head; line; line = line->next) {
        for (int j = 0; j <= 10; ++j) {
            double sy = line->dist[kDistSy][j], sz = line->dist[kDistSz][j];
            // The product moment couples the two directions. With Iyz = 0 the row kDistQz follows
            // from Sy alone and kDistQy from Sz alone. These are still the flows of the section
            // cut open; the cell flows come off below.
            line->dist[kDistQz][j] = (Iz * sy - Iyz * sz) * q;
            line->dist[kDistQy][j] = (Iy * sz - Iyz * sy) * q;
        }
    }

    // Open-strip part of the torsion constant: t² times area over 3 equals L t³ / 3. Example: t =
    // 2 and L = 30 give 4 * 60 / 3 = 80. Closed cells add their share further down.
    double IT = 0.0;
    for (DwqbLine* line = m.line_head; line; line = line->next) IT += line->t_mean * line->t_mean * line->area / 3.0;

    if (n_cells > 0) {
        double* M = Assemble_Cells(n_cells, 1);
        if (M == nullptr) {
            Dwqb_Step_Failed(kDwqbErrorMemory);
            return kDwqbErrorMemory;
        }
        // The solution is read from the place where the right-hand sides stood: n_cells values per
        // column, in the order in which Assemble_Cells filled them.
        double* x = M + n_cells * n_cells;
        if (!Solve_DWQB_Cell_System(M, x, n_cells, 3)) {
            Dwqb_Step_Failed(kDwqbErrorSingularCells);
            return kDwqbErrorSingularCells;
        }
        // x: shear along z, along y, torsion; the torsion column is psi.
        Subtract_Cell_Flows(n_cells, x, kDistQz);
        Subtract_Cell_Flows(n_cells, x + n_cells, kDistQy);
        // Adds the closed-cell part, twice the signed cell area times psi. For a single square
        // cell of side 10 and thickness 1, twice the area is 200 and the sum of L/t is 40, so psi
        // = 5 and the term is 1000, the same as Bredt's 4A² over the sum of L/t.
        for (int i = 0; i < n_cells; ++i) {
            double psi = x[2 * n_cells + i];
            Dwqb_Set_Cycle_Psi(i, psi);
            double area2 = 0.0, sign;
            Begin_DWQB_Cycle_Lines(i, -1);
            while (DwqbLine* line = Next_DWQB_Cycle_Line(&sign))
                area2 += sign * (line->start->yp * line->end->zp - line->end->yp * line->start->zp);
            IT += area2 * psi;
        }
    }
    // A given torsion constant stays if the option is set and the value is positive; a zero or
    // negative one is replaced by the computed constant.
    if (!((run.options & kDwqbOptGivenTorsion) && run.given[kGivenIT] > 0.0)) b.I_T = IT;

    // Shear deformation coefficients.
    double ky = 0.0, kz = 0.0;
    // Area times the integral of q²/t, with L/30 as the factor that Q2_Sum expects. The rows must
    // already hold the flows after the cell correction.
    for (DwqbLine* line = m.line_head; line; line = line->next) {
        double f = line->length / (30.0 * line->t_mean);
        ky += f * Q2_Sum(line->dist[kDistQy]);
        kz += f * Q2_Sum(line->dist[kDistQz]);
    }
    if (b.A != 0.0) {
        b.shear_coeff_y = b.A * ky;
        b.shear_coeff_z = b.A * kz;
    }

    // Shear centre and the extremes of the unit flows.
    double Mz = 0.0, My = 0.0;
    // The first value met seeds the four extremes, so numbers left in the block from an earlier
    // run cannot take part in the comparison.
    bool first = true;
    for (DwqbLine* line = m.line_head; line; line = line->next) {
        double L = line->length;
        double dy = line->end->y - line->start->y, dz = line->end->z - line->start->z;
        // Signed distance of the line from the computed centroid. Example: a line from (3, 0) to
        // (3, 4) relative to the centroid gives r = 3, and r turns negative if the line runs the
        // other way. Times the integral of q ds it is the line's moment about the centroid, and
        // the sums of these moments shift the shear centre below.
        double r = ((run.cl_zs - line->start->z) * dy - (run.cl_ys - line->start->y) * dz) / L;
        Mz += r * 2.0 * L / 15.0 * Q_Sum(line->dist[kDistQz]);
        My += r * 2.0 * L / 15.0 * Q_Sum(line->dist[kDistQy]);
        double t = line->t_mean > 0.0 ? line->t_mean : 1.0;
        for (int row : {kDistQy, kDistQz}) {
            for (int j = 0; j <= 10; ++j) {
                double v = line->dist[row][j];
                if (first) {
                    b.q_min = b.q_max = v;
                    b.tau_min = b.tau_max = v / t;
                    first = false;
                }
                b.q_min = std::fmin(b.q_min, v);
                b.q_max = std::fmax(b.q_max, v);
                b.tau_min = std::fmin(b.tau_min, v / t);
                b.tau_max = std::fmax(b.tau_max, v / t);
            }
        }
    }
    b.y_M = run.cl_ys - Mz;
    b.z_M = run.cl_zs + My;
    if (std::fabs(b.y_M) < 1e-10) b.y_M = 0.0;
    if (std::fabs(b.z_M) < 1e-10) b.z_M = 0.0;

    // Has to stand here: the shear centre and the cells' psi are set by now, and the walk below
    // reads omega_start, omega_end and b.I_omega.
    Calc_DWQB_Warping();

    // Sectorial first moments and the unit warping shear flow.
    Prepare_Walk(run.cl_ys, run.cl_zs);
    Walk_Lines([](DwqbLine* line, DwqbNode* a, DwqbNode*, bool forward, bool take) {
        // The ordinates are swapped for a backward walk so that w_a belongs to the entry node. The
        // integral then has the same form as the first moments above, with the ordinate in place
        // of the coordinate.
        double w_a = forward ? line->omega_start : line->omega_end;
        double w_b = forward ? line->omega_end : line->omega_start;
        DwqbNode* e = forward ? line->end : line->start;
        double s0 = take ? a->acc_omega : 0.0;
        double S[11];
        for (int j = 0; j <= 10; ++j) {
            double xi = j / 10.0;
            S[j] = s0 + line->area * xi * (w_a + xi * (w_b - w_a) / 2.0);
        }
        Store_Distribution(line->dist[kDistSomega], S, forward);
        e->acc_omega += S[10];
    });
    for (DwqbLine* line = m.line_head; line; line = line->next) {
        // A section with no warping constant gets zero warping flow instead of a division by zero.
        for (int j = 0; j <= 10; ++j)
            line->dist[kDistQomega][j] = b.I_omega != 0.0 ? line->dist[kDistSomega][j] / b.I_omega : 0.0;
    }
    if (n_cells > 0) {
        // Same matrix, but a single right-hand side from the warping flow. Filling the buffer
        // again wipes the shear solution, which has been subtracted by now.
        double* M = Assemble_Cells(n_cells, 0);
        if (M == nullptr) {
            Dwqb_Step_Failed(kDwqbErrorMemory);
            return kDwqbErrorMemory;
        }
        double* x = M + n_cells * n_cells;
        if (!Solve_DWQB_Cell_System(M, x, n_cells, 1)) {
            Dwqb_Step_Failed(kDwqbErrorSingularCells);
            return kDwqbErrorSingularCells;
        }
        Subtract_Cell_Flows(n_cells, x, kDistQomega);
    }
    // The cycle lists are needed up to the subtraction just above. The early returns skip this
    // call; Calc_DWQB_Section releases the lists itself when a step has failed.
    Dwqb_Release_Cycles();

    // Given plastic moduli stay if the option is set and both are non-zero; one missing value is
    // enough to have the axes computed.
    if (!((run.options & kDwqbOptGivenPlastic) && run.given[kGivenWplY] != 0.0 && run.given[kGivenWplZ] != 0.0))
        Calc_DWQB_Plastic_Axes(b.A, b.y_s, b.z_s);
    Collect_DWQB_Plate_Strips(0, 0);
    Fill_DWQB_Section_Table();
    return 0;
}

// ---------------------------------------------------------------------------
// Outline engine

DwqbResultRecord* New_Record(int* used) {
    DwqbResultRecord* r = &Dwqb_Run().records.data[(*used)++];
    *r = DwqbResultRecord{};
    return r;
}

// Builds section, shear, part and line records. 0 when a buffer cannot grow.
int Build_Result_Tree(int n_parts, int n_lines) {
    // The records point into these three buffers, so full room is reserved before the first
    // pointer is taken. Each line is referenced twice, by the shear record and by its part: 2
    // parts with 5 lines need 9 records and 12 references, 0 to 1 for the section, 2 to 6 for the
    // shear record and 7 to 11 for the parts.
    DwqbRunState& run = Dwqb_Run();
    if (!run.records.Reserve(4411, 2 + n_parts + n_lines) || !run.refs.Reserve(4411, n_parts + 2 * n_lines) ||
        !run.slots.Reserve(4419, n_lines > 0 ? n_lines : 1)) {
        return 0;
    }
    int used = 0, ref = 0;
    DwqbResultRecord* section = New_Record(&used);
    DwqbResultRecord* shear = New_Record(&used);
    section->kind = shear->kind = kRecordGroup;
    section->children = &run.refs.data[ref];
    ref += n_parts;
    shear->children = &run.refs.data[ref];
    ref += n_lines;
    shear->items = run.slots.data;
    for (int k = 0; k < n_lines; ++k) run.slots.data[k] = DwqbShearSlot{0, nullptr};
    for (DwqbLine* root = Model().line_head; root; root = root->next) {
        // A line that is its own part_root stands for one part, so each part gets one record.
        if (root->part_root != root) continue;
        DwqbResultRecord* part = New_Record(&used);
        part->kind = kRecordGroup;
        part->children = &run.refs.data[ref];
        section->children[section->n_children++] = part;
        // One part's lines are finished before the next part begins, which keeps its references in
        // one unbroken run behind part->children.
        for (DwqbLine* line = Model().line_head; line; line = line->next) {
            if (line->part_root != root) continue;
            DwqbResultRecord* r = New_Record(&used);
            r->kind = line->type == 1 ? kRecordLineType1 : kRecordLine;
            // Line records carry a count of 1 although their children pointer stays null, so test
            // the kind before following children.
            r->n_children = 1;
            r->line = line;
            line->result = r;
            part->children[part->n_children++] = r;
            shear->children[shear->n_children++] = r;
            ++ref;
        }
    }
    run.section = section;
    run.shear = shear;
    run.part_count = n_parts;
    run.line_count = n_lines;
    return 1;
}

bool Has_Slot(const DwqbLine* line) { return line->result != nullptr && line->result->slot != nullptr; }

// Names a cell by a face line together with side bits; two cells that share the same face line
// differ in the bits.
struct CellId {
    DwqbLine* face;
    std::uint32_t bits;
};

// Writes up to two cells, left side first, and returns their number. A side without the kFaceCell
// bit is skipped. A line with the same cell on both sides yields it twice.
int Line_Cells(const DwqbLine* line, CellId cells[2]) {
    int n = 0;
    if (line->left_face && (line->left_state & kFaceCell)) cells[n++] = {line->left_face, line->left_state & kFaceSideBits};
    if (line->right_face && (line->right_state & kFaceCell))
        cells[n++] = {line->right_face, line->right_state & kFaceSideBits};
    return n;
}

bool Same_Cell(const CellId& a, const CellId& b) { return a.face == b.face && a.bits == b.bits; }

bool Contains(const CellId* cells, int n, const CellId& c) {
    for (int k = 0; k < n; ++k) {
        if (Same_Cell(cells[k], c)) return true;
    }
    return false;
}

// Score of an unplaced line as the start of a chain inside the cells.
long Chain_Score(const DwqbLine* line, const DwqbResultRecord* part) {
    // The lowest score wins. It grows with the cells the line borders and with those one shared
    // line further on, and by 1000000 for each own cell that already has a placed line of this
    // part. Example: one own cell and one neighbour give 10 * 2 + 1 = 21, or 1000021 once that
    // cell has a placed line. A line without a cell gets 10000001.
    CellId own[2];
    int n_own = Line_Cells(line, own);
    if (n_own == 0) return 10000001;
    long c = n_own;
    CellId further[kDwqbMaxLines * 2];
    int n_further = 0;
    for (const DwqbLine* other = Model().line_head; other; other = other->next) {
        if (other == line) continue;
        CellId oc[2];
        if (Line_Cells(other, oc) != 2) continue;
        for (int k = 0; k < 2; ++k) {
            const CellId& match = oc[k];
            const CellId& rest = oc[1 - k];
            // Counts a neighbour cell once: one side of the other line must be an own cell, and
            // the opposite side must be neither an own cell nor one already noted.
            if (Contains(own, n_own, match) && !Contains(own, n_own, rest) && !Contains(further, n_further, rest) &&
                n_further < kDwqbMaxLines * 2) {
                further[n_further++] = rest;
                ++c;
            }
        }
    }
    long score = 10 * c + 1;
    for (int k = 0; k < n_own; ++k) {
        bool placed = false;
        for (int j = 0; j < part->n_children && !placed; ++j) {
            const DwqbLine* p = part->children[j]->line;
            if (!Has_Slot(p)) continue;
            CellId pc[2];
            int np = Line_Cells(p, pc);
            placed = Contains(pc, np, own[k]);
        }
        if (placed) score += 1000000;
    }
    return score;
}

// Places the part's lines into shear chains. 0 after the console message when
// a line cannot be placed.
int Place_Shear_Chains(DwqbResultRecord* part, int* slot_count, int n_slots) {
    // Relies on work_counter being the number of unplaced lines at each node, as Outline_Engine
    // sets it. Example: three lines meeting at a node, with free outer ends. The first runs
    // inwards and ends there because two lines remain; the second runs inwards and continues into
    // the third, which gives two chains.
    DwqbRunState& run = Dwqb_Run();
    part->items = &run.slots.data[*slot_count];
    part->n_items = 0;
    for (;;) {
        DwqbResultRecord* chosen = nullptr;
        DwqbNode* entry = nullptr;
        std::uint32_t flag = kSlotChainOne;
        // Lines with an end where no other unplaced line remains come first, such as those at free
        // ends. The start node is tested before the end node.
        for (int k = 0; k < part->n_children && !chosen; ++k) {
            DwqbLine* line = part->children[k]->line;
            if (Has_Slot(line)) continue;
            if (line->start->work_counter == 1) {
                entry = line->start;
            } else if (line->end->work_counter == 1) {
                entry = line->end;
            }
            if (entry) chosen = part->children[k];
        }
        if (!chosen) {
            long best = 0;
            int best_counter = 0;
            for (int k = 0; k < part->n_children; ++k) {
                DwqbLine* line = part->children[k]->line;
                if (Has_Slot(line)) continue;
                int cs = line->start->work_counter, ce = line->end->work_counter;
                if (cs <= 0 && ce <= 0) continue;
                // Takes the smaller positive count of the two ends, and the start on a tie; the
                // entry node below is chosen in the same way. With 3 at the start and 2 at the
                // end, counter is 2 and the chain enters at the end. It decides between lines of
                // equal score.
                int counter = cs > 0 && (ce <= 0 || cs <= ce) ? cs : ce;
                long score = Chain_Score(line, part);
                if (!chosen || score < best || (score == best && counter < best_counter)) {
                    chosen = part->children[k];
                    best = score;
                    best_counter = counter;
                    entry = (ce > 0 && (cs <= 0 || ce < cs)) ? line->end : line->start;
                }
            }
            if (!chosen) break;
            flag = entry->work_counter > 1 ? kSlotChainMany : kSlotChainOne;
        }
        DwqbResultRecord* record = chosen;
        for (;;) {
            DwqbLine* line = record->line;
            if (*slot_count >= n_slots || line->start->work_counter < 1 || line->end->work_counter < 1) {
                std::printf("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n", line->id);
                return 0;
            }
            --line->start->work_counter;
            --line->end->work_counter;
            DwqbShearSlot* slot = &run.slots.data[(*slot_count)++];
            ++part->n_items;
            bool backward = entry == line->end;
            slot->flags = flag | (backward ? kSlotBackward : kSlotForward);
            slot->line = line;
            record->slot = slot;
            DwqbNode* next = backward ? line->start : line->end;
            // The chain-start flag belongs to the first slot alone; the lines that follow get just
            // their direction and, on the last one, the end flag.
            flag = 0;
            DwqbResultRecord* follow = nullptr;
            // A chain goes on while exactly one unplaced line remains at the node reached. With
            // several left it stops, and the last of them later starts a chain of its own from
            // this node.
            if (next->work_counter == 1) {
                for (int k = 0; k < part->n_children && !follow; ++k) {
                    DwqbLine* l = part->children[k]->line;
                    if (!Has_Slot(l) && (l->start == next || l->end == next)) follow = part->children[k];
                }
            }
            if (!follow) {
                slot->flags |= kSlotChainEnd;
                break;
            }
            record = follow;
            entry = next;
        }
    }
    return 1;
}

// Fills one line's sums from zero: outline moments and box from the pieces, outline lengths,
// centre-line strip moments and torsion. The group sums build on these, so it has to run before
// Sum_DWQB_Result_Group.
void Integrate_Line_Record(DwqbResultRecord* r) {
    DwqbLine* line = r->line;
    for (double& v : r->outline) v = 0.0;
    for (double& v : r->minmax) v = 0.0;
    for (double& v : r->model) v = 0.0;
    for (double& v : r->single) v = 0.0;
    int started = 0;
    bool start_alone = line->start_next == nullptr && line->start_prev == nullptr;
    bool end_alone = line->end_next == nullptr && line->end_prev == nullptr;
    for (int k = 0; k < 10; ++k) {
        const DwqbOutlinePiece& piece = line->outline[k];
        if (!Dwqb_Piece_Counts(&piece)) continue;
        // An arc is replaced by two chords per subdivision, a straight piece by one segment.
        int m = (piece.flags & kPieceArc) ? 2 * piece.subdivisions : 1;
        if (m < 1) m = 1;
        double ya = piece.y1, za = piece.z1, length = 0.0;
        for (int j = 1; j <= m; ++j) {
            double yb, zb;
            // The last chord ends at the stored end point instead of a sampled one, so sampling
            // cannot open a gap to the following piece.
            if (j == m) {
                yb = piece.y2;
                zb = piece.z2;
            } else {
                Dwqb_Piece_Sample(r, k, &piece, j, m, &yb, &zb);
            }
            Add_Segment_Polygon_Moments(r->outline, r->minmax, &started, ya, za, yb, zb);
            length += std::hypot(yb - ya, zb - za);
            ya = yb;
            za = zb;
        }
        if (r->kind != kRecordLine) continue;
        // Pieces 0 and 9 lie at the line's start, 4 and 5 at its end. Where another line joins
        // they are not part of the free outline, so their length is left out, though their moments
        // were added above.
        if ((k == 0 || k == 9) && !start_alone) continue;
        if ((k == 4 || k == 5) && !end_alone) continue;
        bool right = k <= 3 || k == 9;
        const DwqbLine* face = right ? line->right_face : line->left_face;
        std::uint32_t state = right ? line->right_state : line->left_state;
        if (face != nullptr && (state & kFaceCell)) {
            r->single[kSumInnerLength] += length;
        } else {
            r->single[kSumOuterLength] += length;
        }
    }
    r->minmax[4] = std::fmin(line->p[0], line->p[1]);
    r->minmax[5] = std::fmax(line->p[0], line->p[1]);
    // The arguments do not follow the index order of the moment block: kMyy and kMzz come before
    // kMyz.
    Calc_DWQB_Line_Partial_Values(line, &r->model[kM1], &r->model[kMy], 1.0, &r->model[kMz], &r->model[kMyy],
                                  &r->model[kMzz], &r->model[kMyz]);
    // Third moments of the centre-line strip by the five-point rule.
    int n = line->geom.subdivisions;
    if (n < 1) n = 1;
    if (n > 4) n = 4;
    double L = line->geom.length;
    for (int i = 0; i < n; ++i) {
        double a = -1.0 + 2.0 * i / n, b = -1.0 + 2.0 * (i + 1) / n;
        for (int k = 0; k < 5; ++k) {
            double s = (a + b) / 2.0 + (b - a) / 2.0 * kDwqbGauss5Nodes[k];
            double y, z;
            Calc_DWQB_Centre_Point(&line->geom, s, &y, &z);
            double w = kDwqbGauss5Weights[k] * L / n * Dwqb_Line_Thickness(line, s);
            r->model[kMyyy] += w * y * y * y;
            r->model[kMyyz] += w * y * y * z;
            r->model[kMyzz] += w * y * z * z;
            r->model[kMzzz] += w * z * z * z;
        }
    }
    // Exact integral of t³/3 for a thickness that varies linearly between the ends. Example: from
    // 1 to 3 the mean is 2 and dt is 2, so the result is L * 2 * (4 + 1) / 3 = 10 L / 3.
    double tm = line->t_mean, dt = line->p[1] - line->p[0];
    r->single[kSumStripTorsion] = L * tm * (tm * tm + dt * dt / 4.0) / 3.0;
    Calc_DWQB_Line_Torsion(line, &r->single[kSumTorsion]);
}

// Builds the outlines, then the tree, then the chains, and after that integrates the lines and
// sums them upwards. The later steps read the summed tree, so their order must stay. A step
// failure is returned as its code.
int Outline_Engine() {
    DwqbModel& m = Model();
    DwqbRunState& run = Dwqb_Run();
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    if (run.step_failure) return run.step_failure;
    for (double& v : run.props_record) v = 0.0;
    for (double& v : run.principal_record) v = 0.0;
    for (double& v : run.shear_centre_record) v = 0.0;
    run.props = run.props_record;
    run.principal = run.principal_record;
    run.shear_centre = run.shear_centre_record;
    // Place_Shear_Chains counts these node counters down as it places lines, so they must start at
    // the full line count.
    for (DwqbNode* node = m.node_head; node; node = node->next) {
        node->work_flag = 0;
        for (double& r : node->results) r = 0.0;
        node->work_counter = node->line_count;
    }
    int n_lines = 0, n_parts = 0;
    for (DwqbLine* line = m.line_head; line; line = line->next) {
        ++n_lines;
        if (line->part_root == line) ++n_parts;
    }
    if (!Build_Result_Tree(n_parts, n_lines)) {
        Dwqb_Step_Failed(kDwqbErrorMemory);
        return kDwqbErrorMemory;
    }
    DwqbResultRecord* section = run.section;
    int slots = 0;
    bool placed_all = true;
    for (int p = 0; p < section->n_children && placed_all; ++p) {
        placed_all = Place_Shear_Chains(section->children[p], &slots, n_lines) != 0;
    }
    // Counts the slots really filled. If a line could not be placed, this is below the number of
    // lines; a message is then printed and the calculation goes on.
    run.shear->n_items = slots;
    // The pieces' sample points for the steps below, kept while they run.
    struct SamplesKept {
        // Tied to the scope, so the samples are dropped on each way out of the function, including
        // the early return after a failed step.
        SamplesKept(DwqbResultRecord* const* lines, int count) { Dwqb_Keep_Piece_Samples(lines, count); }
        ~SamplesKept() { Dwqb_Drop_Piece_Samples(); }
    } samples(run.shear->children, run.shear->n_children);
    if (section->n_children != n_parts || run.shear->n_children != n_lines || slots != n_lines) {
        std::printf("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d "
                    "Schub-Linien)\n",
                    section->n_children, run.shear->n_children, slots, n_parts, n_lines, n_lines);
    }
    // The shear record has the lines of all parts as children, so one loop reaches each line once.
    for (int k = 0; k < run.shear->n_children; ++k) Integrate_Line_Record(run.shear->children[k]);
    Sum_DWQB_Result_Group(section);
    Sum_DWQB_Result_Group(run.shear);
    Calc_DWQB_Section_Properties(section, section, run.props_record);
    Calc_DWQB_Group_Principal(section->outline, run.principal_record);
    Calc_DWQB_Tree_Shear();
    Calc_DWQB_Warping_Flow();
    if (run.step_failure) return run.step_failure;
    Dwqb_Result_Step();
    Collect_DWQB_Plate_Strips(1, 0);
    return 0;
}

}  // namespace

// Checks the model, derives length and area of the lines for both engines, and runs the one that
// outline_mode selects. An error code already in the model ends the call before any calculation,
// so it has to be cleared before a new attempt.
int Calc_DWQB_Section() {
    DwqbModel& m = Model();
    DwqbRunState& run = Dwqb_Run();
    Dwqb_Note_Model_Change();
    // The global switch takes precedence; the model's own option counts when the switch is off.
    run.thick_mode = Get_DWQB_Thick_Wall_Switch() ? 1 : ((m.options & kDwqbOptThickWall) ? 1 : 0);
    run.outline_mode = Dwqb_Outlines_Enabled();
    run.options = m.options;
    Copy_Given_Values();
    if (m.error_code != 0) return m.error_code;
    if (m.node_head == nullptr || m.line_head == nullptr) return Fail(kDwqbErrorEmpty);
    if (Dwqb_Node_Count() > kDwqbMaxNodes || Dwqb_Line_Count() > kDwqbMaxLines) return Fail(kDwqbErrorTooLarge);
    for (DwqbLine* line = m.line_head; line; line = line->next) {
        double dy = line->end->y - line->start->y, dz = line->end->z - line->start->z;
        double L2 = dy * dy + dz * dz;
        if (L2 == 0.0) return Fail(kDwqbErrorZeroLength);
        if (line->t_mean <= 0.0) return Fail(kDwqbErrorThickness);
        line->length = std::sqrt(L2);
        line->area = line->t_mean * line->length;
    }
    // Taken after the checks and before an engine writes, so a failed step can be undone
    // completely for the block and the cell count.
    const DwqbSectionBlock before = m.values;
    const int cells_before = m.cell_count;
    run.step_failure = 0;
    // The new tree is built in the same run buffers, so the old one is given up before an engine
    // starts.
    Dwqb_Drop_Result_Tree();
    int result = run.outline_mode ? Outline_Engine() : Centre_Line_Engine();
    // A failed step may leave half-written results, so the earlier values return and the tree and
    // cycle lists are dropped before the code is noted in the model.
    if (run.step_failure != 0) {
        int code = run.step_failure;
        m.values = before;
        m.cell_count = cells_before;
        Dwqb_Drop_Result_Tree();
        Dwqb_Release_Cycles();
        return Fail(code);
    }
    if (result != 0) return result;
    // This code is found in the model without a step failure, so it is reported while the computed
    // values stay in the block.
    if (m.error_code == kDwqbErrorFlat) return kDwqbErrorFlat;
    return 0;
}

// Clears the cache after the calculation whatever the result was, and returns the code obtained
// before the reset.
int Calc_DWQB_Section_Uncached() {
    int result = Calc_DWQB_Section();
    Reset_Thin_Walled_Model_Cache();
    return result;
}
