// Shear flow in closed cells (contracts in cell_flow.h).
//
// Compatibility around cell i: the sum over its lines of tau_i times the
// integral of (q + sum_j tau_j x_j) / t ds vanishes, tau = +1 where the cell
// lies on the line's left, -1 on its right. That gives M x = b with
// M_ii = sum of F = int ds/t over the cell's lines, M_ij = -F over a wall the
// two cells share, and b_i = -sum tau_i G (G = int q ds/t). The torsion case
// takes the jump of the warping ordinate around the cell as its right-hand
// side, so its solution is the St Venant circulation of every cell.

#include "thinwall/cell_flow.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "thinwall/dwqb_model.h"
#include "thinwall/dwqb_state.h"
#include "thinwall/line_geometry.h"
#include "thinwall/outline_constants.h"
#include "thinwall/section_moments.h"
#include "thinwall/topology.h"
#include "thinwall/warping.h"

namespace {

constexpr int kNodeVisited = 0x1000;

struct Cell {
    DwqbLine* line;
    std::uint32_t state;
};

DwqbBuffer<Cell> cells;
int n_cells = 0;
DwqbBuffer<double> system;   // n x n matrix, then three right-hand-side columns

// The cell of the current list that borders the side, or -1.
int Cell_Of_Side(DwqbLine* face, std::uint32_t state) {
    if (face == nullptr || !(state & kFaceCell)) return -1;
    for (int i = 0; i < n_cells; ++i) {
        if (cells.data[i].line == face && (cells.data[i].state & kFaceSideBits) == (state & kFaceSideBits)) return i;
    }
    return -1;
}

int End_Cell(DwqbLine* cell, std::uint32_t state, void*) { return REALLOC_DWQB_CELLS_BUFFER(cell, state); }

// Line integrals of one shear line by the composite five-point rule.
struct LineIntegrals {
    double F, Gy, Gz, Gw;
    double qy_dy, qy_dz, qz_dy, qz_dz;
    double qyy, qyz, qzz;
    double qw_dy, qw_dz, qww, qw_moment;
};

LineIntegrals Integrate_Line(const DwqbLine* line) {
    LineIntegrals r{};
    const DwqbResultRecord* rec = line->result;
    int n = Dwqb_Line_Intervals(line);
    double L = line->geom.length;
    for (int i = 0; i < n; ++i) {
        double a = -1.0 + 2.0 * i / n, b = -1.0 + 2.0 * (i + 1) / n;
        for (int k = 0; k < 5; ++k) {
            double s = (a + b) / 2.0 + (b - a) / 2.0 * kDwqbGauss5Nodes[k];
            double w = kDwqbGauss5Weights[k];
            double t = Dwqb_Line_Thickness(line, s);
            double inv_t = t > 0.0 ? 1.0 / t : 0.0;
            double qy = Dwqb_Line_Value(rec->q_y, s), qz = Dwqb_Line_Value(rec->q_z, s), qw = Dwqb_Line_Value(rec->q_w, s);
            double dy, dz, py, pz;
            Calc_DWQB_Offset_Tangent(s, 0.0, &line->geom, &dy, &dz);
            Calc_DWQB_Centre_Point(&line->geom, s, &py, &pz);
            double ds = w * L / n;           // arc length share of the point
            double dp = w * 2.0 / n;         // parameter share
            r.F += inv_t * ds;
            r.Gy += qy * inv_t * ds;
            r.Gz += qz * inv_t * ds;
            r.Gw += qw * inv_t * ds;
            r.qy_dy += qy * dy * dp;
            r.qy_dz += qy * dz * dp;
            r.qz_dy += qz * dy * dp;
            r.qz_dz += qz * dz * dp;
            r.qyy += qy * qy * inv_t * ds;
            r.qyz += qy * qz * inv_t * ds;
            r.qzz += qz * qz * inv_t * ds;
            r.qw_dy += qw * dy * dp;
            r.qw_dz += qw * dz * dp;
            r.qww += qw * qw * inv_t * ds;
            r.qw_moment += qw * (py * dz - pz * dy) * dp;
        }
    }
    return r;
}

// Collects the part's cells into the buffer; 0 when it cannot grow.
int Collect_Cells(DwqbResultRecord* part) {
    Dwqb_Clear_Cells();
    DwqbCellVisitor visitor{};
    visitor.end = End_Cell;
    return Visit_DWQB_Part_Cells(part, &visitor);
}

// Room for the matrix and `columns` right-hand sides of the current cells,
// cleared. Null when the buffer cannot grow.
double* Cleared_System(int columns) {
    int n = n_cells;
    int size = n * n + 3 * n;
    if (!system.Reserve(4600, size + 10 * (n + 10))) return nullptr;
    for (int k = 0; k < n * n + columns * n; ++k) system.data[k] = 0.0;
    return system.data;
}

// Adds one shear line to the cell system: right-hand sides from the values
// (one per column) the callback gives for the line.
template <typename Rhs>
void Assemble_Line(DwqbLine* line, double* M, double* b, int columns, Rhs rhs) {
    const DwqbResultRecord* rec = line->result;
    int n = n_cells;
    int ci[2] = {Cell_Of_Side(line->left_face, line->left_state), Cell_Of_Side(line->right_face, line->right_state)};
    std::uint32_t st[2] = {line->left_state, line->right_state};
    double values[3];
    rhs(rec, values);
    for (int side = 0; side < 2; ++side) {
        int i = ci[side];
        if (i < 0) continue;
        double sigma = (st[side] & kFaceRight) ? 1.0 : -1.0;
        for (int c = 0; c < columns; ++c) b[c * n + i] += sigma * values[c];
        M[i * n + i] += rec->F;
    }
    if (ci[0] >= 0 && ci[1] >= 0) {
        double f = ((st[0] & kFaceRight) == (st[1] & kFaceRight)) ? rec->F : -rec->F;
        M[ci[0] * n + ci[1]] += f;
        M[ci[1] * n + ci[0]] += f;
    }
}

// The cell flow tau x of the sides of the line for column c.
double Side_Flow(const DwqbLine* line, const double* x, int c) {
    int n = n_cells;
    double q = 0.0;
    int ci[2] = {Cell_Of_Side(line->left_face, line->left_state), Cell_Of_Side(line->right_face, line->right_state)};
    std::uint32_t st[2] = {line->left_state, line->right_state};
    for (int side = 0; side < 2; ++side) {
        if (ci[side] < 0) continue;
        double tau = (st[side] & kFaceRight) ? -1.0 : 1.0;
        q += tau * x[c * n + ci[side]];
    }
    return q;
}

void Add_Sums(DwqbResultRecord* to, const DwqbResultRecord& from, double sign) {
    to->qy_dy += sign * from.qy_dy;
    to->qy_dz += sign * from.qy_dz;
    to->qz_dy += sign * from.qz_dy;
    to->qz_dz += sign * from.qz_dz;
    to->qT_moment += sign * from.qT_moment;
    to->qyy_t += sign * from.qyy_t;
    to->qyz_t += sign * from.qyz_t;
    to->qzz_t += sign * from.qzz_t;
    to->qw_moment += sign * from.qw_moment;
    to->qw_dy += sign * from.qw_dy;
    to->qw_dz += sign * from.qw_dz;
    to->qww_t += sign * from.qww_t;
}

// Collects the part's cells, solves their system for `columns` right-hand
// sides (from rhs, per line) and hands every line the solution (distribute).
// 1, also without cells; 0 after noting the failure when a buffer cannot grow
// or the system is singular.
template <typename Rhs, typename Distribute>
int Solve_Part_Cells(DwqbResultRecord* part, int columns, Rhs rhs, Distribute distribute) {
    if (!Collect_Cells(part)) {
        Dwqb_Step_Failed(kDwqbErrorMemory);
        return 0;
    }
    if (n_cells == 0) return 1;
    double* M = Cleared_System(columns);
    if (M == nullptr) {
        Dwqb_Step_Failed(kDwqbErrorMemory);
        return 0;
    }
    double* x = M + n_cells * n_cells;
    for (int k = 0; k < part->n_items; ++k) {
        DwqbLine* line = part->items[k].line;
        if (line != nullptr && line->result != nullptr) Assemble_Line(line, M, x, columns, rhs);
    }
    if (!Solve_DWQB_Cell_System(M, x, n_cells, columns)) {
        Dwqb_Step_Failed(kDwqbErrorSingularCells);
        return 0;
    }
    for (int k = 0; k < part->n_items; ++k) {
        DwqbLine* line = part->items[k].line;
        if (line != nullptr && line->result != nullptr) distribute(line, x);
    }
    return 1;
}

}  // namespace

int Dwqb_Line_Intervals(const DwqbLine* line) {
    int n = line->geom.phi != 0.0 ? line->geom.subdivisions : 1;
    if (n < 1) n = 1;
    if (n > 4) n = 4;
    return n;
}

void Dwqb_Clear_Cells() { n_cells = 0; }

int REALLOC_DWQB_CELLS_BUFFER(DwqbLine* cell, std::uint32_t state) {
    if (n_cells >= cells.capacity && !cells.Reserve(4700, n_cells + 10)) {
        std::printf("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n_cells + 1);
        return 0;
    }
    cells.data[n_cells++] = Cell{cell, state};
    return 1;
}

int Visit_DWQB_Cell_Lines(DwqbResultRecord** children, int count, DwqbLine* cell, std::uint32_t state,
                          const DwqbCellVisitor* visitor) {
    if (visitor->line == nullptr) return 1;
    for (int k = 0; k < count; ++k) {
        DwqbLine* line = children[k] ? children[k]->line : nullptr;
        if (line == nullptr) continue;
        bool left = line->left_face == cell && (line->left_state & kFaceSideBits) == (state & kFaceSideBits);
        bool right = line->right_face == cell && (line->right_state & kFaceSideBits) == (state & kFaceSideBits);
        if ((left || right) && !visitor->line(cell, state, line, visitor->line_context)) return 0;
    }
    return 1;
}

int Visit_DWQB_Part_Cells(DwqbResultRecord* part, const DwqbCellVisitor* visitor) {
    if (part == nullptr || visitor == nullptr) return 0;
    // A cell is known by its representative line and the side its record is
    // kept on; the first line found on it starts its visit.
    for (int k = 0; k < part->n_children; ++k) {
        DwqbLine* line = part->children[k] ? part->children[k]->line : nullptr;
        if (line == nullptr) continue;
        for (int side = 0; side < 2; ++side) {
            DwqbLine* face = side == 0 ? line->left_face : line->right_face;
            std::uint32_t state = side == 0 ? line->left_state : line->right_state;
            if (face == nullptr || !(state & kFaceCell)) continue;
            bool seen = false;
            for (int j = 0; j < k && !seen; ++j) {
                DwqbLine* other = part->children[j] ? part->children[j]->line : nullptr;
                if (other == nullptr) continue;
                seen = (other->left_face == face && (other->left_state & kFaceCell) &&
                        (other->left_state & kFaceSideBits) == (state & kFaceSideBits)) ||
                       (other->right_face == face && (other->right_state & kFaceCell) &&
                        (other->right_state & kFaceSideBits) == (state & kFaceSideBits));
            }
            if (side == 1 && line->left_face == face &&
                (line->left_state & kFaceSideBits) == (state & kFaceSideBits)) {
                seen = true;
            }
            if (seen) continue;
            if (visitor->begin && !visitor->begin(face, state, visitor->context)) return 0;
            if (!Visit_DWQB_Cell_Lines(part->children, part->n_children, face, state, visitor)) return 0;
            if (visitor->end && !visitor->end(face, state, visitor->context)) return 0;
        }
    }
    return 1;
}

int Solve_DWQB_Cell_System(double* M, double* b, int n, int columns) {
    double scale = 0.0;
    for (int k = 0; k < n * n; ++k) scale = std::fmax(scale, std::fabs(M[k]));
    if (n <= 0) return 1;
    if (scale == 0.0) return 0;
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r) {
            if (std::fabs(M[r * n + col]) > std::fabs(M[pivot * n + col])) pivot = r;
        }
        if (std::fabs(M[pivot * n + col]) <= 1e-12 * scale) return 0;
        if (pivot != col) {
            for (int c = 0; c < n; ++c) std::swap(M[col * n + c], M[pivot * n + c]);
            for (int c = 0; c < columns; ++c) std::swap(b[c * n + col], b[c * n + pivot]);
        }
        for (int r = col + 1; r < n; ++r) {
            double f = M[r * n + col] / M[col * n + col];
            if (f == 0.0) continue;
            for (int c = col; c < n; ++c) M[r * n + c] -= f * M[col * n + c];
            for (int c = 0; c < columns; ++c) b[c * n + r] -= f * b[c * n + col];
        }
    }
    for (int c = 0; c < columns; ++c) {
        for (int r = n - 1; r >= 0; --r) {
            double v = b[c * n + r];
            for (int k = r + 1; k < n; ++k) v -= M[r * n + k] * b[c * n + k];
            b[c * n + r] = v / M[r * n + r];
        }
    }
    return 1;
}

void _Calc_Part_Warping(DwqbResultRecord* part) {
    if (part == nullptr) return;
    for (int k = 0; k < part->n_items; ++k) {
        DwqbLine* line = part->items[k].line;
        if (line == nullptr) continue;
        for (DwqbNode* node : {line->start, line->end}) {
            if (node == nullptr) continue;
            node->work_flag &= ~kNodeVisited;
            node->results[3] = 0.0;
        }
    }
    DwqbBuffer<char> done_buffer;
    int n = part->n_items;
    if (n == 0) return;
    if (!done_buffer.Reserve(4800, n)) {
        Dwqb_Step_Failed(kDwqbErrorMemory);
        return;
    }
    char* done = done_buffer.data;
    for (int k = 0; k < n; ++k) done[k] = 0;
    auto visit = [](DwqbNode* node, double omega) {
        node->results[3] = omega;
        node->work_flag |= kNodeVisited;
    };
    auto visited = [](const DwqbNode* node) { return (node->work_flag & kNodeVisited) != 0; };
    for (int k = 0; k < n; ++k) {
        const DwqbShearSlot& slot = part->items[k];
        DwqbLine* line = slot.line;
        if (line == nullptr || line->result == nullptr) continue;
        DwqbResultRecord* r = line->result;
        if (!(slot.flags & kSlotCut)) {
            if (line->start) {
                visit(line->start, r->omega_a);
            } else if (line->end) {
                visit(line->end, r->omega_b);
            }
        } else if (!(slot.flags & kSlotBackward)) {
            visit(line->end, r->omega_b);
        } else {
            visit(line->start, r->omega_a);
        }
        break;
    }
    int n_done = 0, n_lines = 0;
    for (int k = 0; k < n; ++k) {
        if (part->items[k].line) ++n_lines;
    }
    for (int progress = 1; progress;) {
        progress = 0;
        for (int k = 0; k < n; ++k) {
            if (done[k]) continue;
            const DwqbShearSlot& slot = part->items[k];
            DwqbLine* line = slot.line;
            if (line == nullptr || line->result == nullptr || !line->start || !line->end) continue;
            DwqbResultRecord* r = line->result;
            bool vs = visited(line->start), ve = visited(line->end);
            if (!(slot.flags & kSlotCut)) {
                if (vs == ve) continue;  // none yet, or both already (left alone)
                double shift = vs ? line->start->results[3] - r->omega_a : line->end->results[3] - r->omega_b;
                r->omega_a += shift;
                r->omega_b += shift;
                if (vs) {
                    visit(line->end, r->omega_b);
                } else {
                    visit(line->start, r->omega_a);
                }
            } else {
                bool backward = (slot.flags & kSlotBackward) != 0;
                DwqbNode* exit = backward ? line->start : line->end;
                if (!visited(exit)) continue;
                double shift = exit->results[3] - (backward ? r->omega_a : r->omega_b);
                r->omega_a += shift;
                r->omega_b += shift;
            }
            done[k] = 1;
            ++n_done;
            progress = 1;
        }
    }
    done_buffer.Release(4800);
    if (n_done != n_lines) std::printf("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", n_done, n_lines);
}

int Calc_DWQB_Part_Shear_Flow(DwqbResultRecord* part, void* context) {
    DwqbShearContext* ctx = static_cast<DwqbShearContext*>(context);
    if (ctx == nullptr || part == nullptr || part->n_items == 0) return 1;
    // Load factors: the part's share of the unit shear forces, in its axes.
    double Iy = ctx->section[kPropIy], Iz = ctx->section[kPropIz], Iyz = ctx->section[kPropIyz], q = 0.0;
    Regularise_Principal_Moments(&Iy, &Iz, &Iyz, &q);
    const double Py = ctx->part[kPropIy], Pz = ctx->part[kPropIz], Pyz = ctx->part[kPropIyz];
    const double a = (Iy * Pz - Iyz * Pyz) * q, b = (Iz * Pyz - Pz * Iyz) * q;
    const double c = (Iy * Pyz - Iyz * Py) * q, e = (Iz * Py - Iyz * Pyz) * q;
    const double Peta = ctx->part[kPropI1], Pzeta = ctx->part[kPropI2];
    const double ca = std::cos(ctx->part[kPropAlpha]), sa = std::sin(ctx->part[kPropAlpha]);
    const double tol = 1e-7 * (std::fabs(Peta) + std::fabs(Pzeta));
    double k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    if (std::fabs(Pzeta) > tol) {
        k1 = -(ca * a + sa * c) / Pzeta;
        k2 = -(ca * b + sa * e) / Pzeta;
    }
    if (std::fabs(Peta) > tol) {
        k3 = -(-sa * a + ca * c) / Peta;
        k4 = -(-sa * b + ca * e) / Peta;
    }
    for (int k = 0; k < part->n_items; ++k) {
        DwqbLine* line = part->items[k].line;
        if (line == nullptr || line->result == nullptr) continue;
        DwqbResultRecord* r = line->result;
        for (int i = 0; i < 6; ++i) {
            r->q_y[i] = k1 * r->open_u[i] + k3 * r->open_v[i];
            r->q_z[i] = k2 * r->open_u[i] + k4 * r->open_v[i];
        }
        LineIntegrals li = Integrate_Line(line);
        r->F = li.F;
        r->G_y = li.Gy;
        r->G_z = li.Gz;
    }
    _Calc_Part_Warping(part);

    auto shear_rhs = [](const DwqbResultRecord* r, double* v) {
        v[0] = r->G_y;
        v[1] = r->G_z;
        v[2] = r->omega_a - r->omega_b;
    };
    auto add_cell_flows = [](DwqbLine* line, const double* x) {
        DwqbResultRecord* r = line->result;
        double xy = Side_Flow(line, x, 0), xz = Side_Flow(line, x, 1), xt = Side_Flow(line, x, 2);
        r->q_y[0] += xy, r->q_y[1] += xy;
        r->q_z[0] += xz, r->q_z[1] += xz;
        r->q_T[0] += xt, r->q_T[1] += xt;
        r->omega_b -= xt * r->F;
    };
    if (!Solve_Part_Cells(part, 3, shear_rhs, add_cell_flows)) return 0;
    if (n_cells > 0) _Calc_Part_Warping(part);
    part->cell_count = n_cells;
    ctx->cells += n_cells;
    DwqbResultRecord before = ctx->totals;
    for (int k = 0; k < part->n_items; ++k) {
        DwqbLine* line = part->items[k].line;
        if (line == nullptr || line->result == nullptr) continue;
        DwqbResultRecord* r = line->result;
        LineIntegrals li = Integrate_Line(line);
        r->F = li.F;
        r->G_y = li.Gy;
        r->G_z = li.Gz;
        r->qy_dy = li.qy_dy;
        r->qy_dz = li.qy_dz;
        r->qz_dy = li.qz_dy;
        r->qz_dz = li.qz_dz;
        r->qT_moment = r->q_T[0] * r->sector;
        r->qyy_t = li.qyy;
        r->qyz_t = li.qyz;
        r->qzz_t = li.qzz;
        Add_Sums(&ctx->totals, *r, 1.0);
    }
    Add_Sums(part, ctx->totals, 1.0);
    Add_Sums(part, before, -1.0);
    return 1;
}

int Calc_DWQB_Part_Warping_Flow(DwqbResultRecord* part, DwqbShearContext* ctx, double I_omega) {
    if (part == nullptr || ctx == nullptr) return 1;
    double factor = I_omega != 0.0 ? -1.0 / I_omega : 0.0;
    for (int k = 0; k < part->n_items; ++k) {
        DwqbLine* line = part->items[k].line;
        if (line == nullptr || line->result == nullptr) continue;
        DwqbResultRecord* r = line->result;
        for (double& v : r->q_w) v *= factor;
        r->G_w = Integrate_Line(line).Gw;
    }
    auto warping_rhs = [](const DwqbResultRecord* r, double* v) { v[0] = r->G_w; };
    auto add_cell_flow = [](DwqbLine* line, const double* x) {
        double q = Side_Flow(line, x, 0);
        line->result->q_w[0] += q;
        line->result->q_w[1] += q;
    };
    if (!Solve_Part_Cells(part, 1, warping_rhs, add_cell_flow)) return 1;
    DwqbResultRecord before = ctx->totals;
    for (int k = 0; k < part->n_items; ++k) {
        DwqbLine* line = part->items[k].line;
        if (line == nullptr || line->result == nullptr) continue;
        DwqbResultRecord* r = line->result;
        LineIntegrals li = Integrate_Line(line);
        r->G_w = li.Gw;
        r->qw_dy = li.qw_dy;
        r->qw_dz = li.qw_dz;
        r->qw_moment = li.qw_moment;
        r->qww_t = li.qww;
        ctx->totals.qw_moment += li.qw_moment;
        ctx->totals.qw_dy += li.qw_dy;
        ctx->totals.qw_dz += li.qw_dz;
        ctx->totals.qww_t += li.qww;
    }
    part->qw_moment = ctx->totals.qw_moment - before.qw_moment;
    part->qw_dy = ctx->totals.qw_dy - before.qw_dy;
    part->qw_dz = ctx->totals.qw_dz - before.qw_dz;
    part->qww_t = ctx->totals.qww_t - before.qww_t;
    return 1;
}
