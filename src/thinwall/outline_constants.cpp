// Section constants of the outline engine (contracts in outline_constants.h).
//
// The shear flows follow from the first moments of the centre-line strips,
// walked along the shear chains of each part: a chain starts at a free end (or
// at a node where every other line has delivered its first moment), or at zero
// inside a closed cell (a cut), and adds every line's first moment about the
// part's centre-line centroid, turned into the part's principal axes.

#include "thinwall/outline_constants.h"

#include <cmath>

#include "thinwall/cell_flow.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/dwqb_state.h"
#include "thinwall/section_moments.h"
#include "thinwall/section_values.h"
#include "thinwall/warping.h"

namespace {

constexpr int kNodeReached = 0x1000;

void Reset_Node_Marks() {
    for (DwqbNode* node = Dwqb_Current_Model()->node_head; node; node = node->next) {
        node->work_flag = 0;
        for (double& r : node->results) r = 0.0;
        node->work_counter = node->line_count;
    }
}

int Piece_Steps(const DwqbOutlinePiece* piece) {
    if (!(piece->flags & kPieceArc)) return 1;
    int m = 2 * piece->subdivisions;
    return m < 1 ? 1 : m;
}

// The length of piece k of the line of record r along its sample points.
double Piece_Length(const DwqbResultRecord* r, int k, const DwqbOutlinePiece* piece) {
    int m = Piece_Steps(piece);
    double length = 0.0, ya = piece->y1, za = piece->z1;
    for (int j = 1; j <= m; ++j) {
        double yb, zb;
        Dwqb_Piece_Sample(r, k, piece, j, m, &yb, &zb);
        length += std::hypot(yb - ya, zb - za);
        ya = yb;
        za = zb;
    }
    return length;
}

// The point of a fillet piece at its end away from the node, and the one at
// the node (the corner).
void Fillet_Ends(const DwqbOutlinePiece* piece, bool face_end_first, double* face_y, double* face_z, double* face_u,
                 double* node_y, double* node_z) {
    if (face_end_first) {
        *face_y = piece->y1, *face_z = piece->z1, *face_u = piece->u1;
        *node_y = piece->y2, *node_z = piece->z2;
    } else {
        *face_y = piece->y2, *face_z = piece->z2, *face_u = piece->u2;
        *node_y = piece->y1, *node_z = piece->z1;
    }
}

// Corner point of a fillet piece (its node-side end).
void Corner_Of(const DwqbOutlinePiece* piece, int k, double* y, double* z) {
    bool face_first = k == 3 || k == 8;  // pieces 3 and 8 run from the face to the corner
    if (face_first) {
        *y = piece->y2, *z = piece->z2;
    } else {
        *y = piece->y1, *z = piece->z1;
    }
}

// Turns a first-moment pair (S_y = int z dA, S_z = int y dA) into the
// principal axes: u = int eta dA, v = int zeta dA.
void Turn(double Sy, double Sz, double c, double s, double* u, double* v) {
    *u = c * Sz + s * Sy;
    *v = c * Sy - s * Sz;
}

}  // namespace

void Calc_DWQB_Principal_Extremes(const DwqbResultRecord* group, DwqbExtremesContext* ctx) {
    if (group == nullptr) return;
    for (int k = 0; k < group->n_children; ++k) {
        const DwqbResultRecord* child = group->children[k];
        if (child == nullptr) continue;
        if (child->kind == kRecordGroup) {
            Calc_DWQB_Principal_Extremes(child, ctx);
            continue;
        }
        if (child->kind != kRecordLine || child->line == nullptr) continue;
        for (int k = 0; k < 10; ++k) {
            const DwqbOutlinePiece& piece = child->line->outline[k];
            if (!Dwqb_Piece_Counts(&piece)) continue;
            int m = Piece_Steps(&piece);
            for (int j = 0; j <= m; ++j) {
                double y, z;
                if (m == 1) {
                    y = j == 0 ? piece.y1 : piece.y2;
                    z = j == 0 ? piece.z1 : piece.z2;
                } else {
                    Dwqb_Piece_Sample(child, k, &piece, j, m, &y, &z);
                }
                double dy = y - ctx->ys, dz = z - ctx->zs;
                double eta = dy, zeta = dz;
                if (ctx->turn) {
                    eta = dy * ctx->c + dz * ctx->s;
                    zeta = dz * ctx->c - dy * ctx->s;
                }
                double ky = ctx->ky[0] * dz - ctx->ky[1] * dy;
                double kz = ctx->kz[0] * dz - ctx->kz[1] * dy;
                double* o = ctx->out;
                if (!ctx->started) {
                    o[kPropEtaMin] = o[kPropEtaMax] = eta;
                    o[kPropZetaMin] = o[kPropZetaMax] = zeta;
                    o[kPropKyMin] = o[kPropKyMax] = ky;
                    o[kPropKzMin] = o[kPropKzMax] = kz;
                    ctx->started = 1;
                    continue;
                }
                if (eta < o[kPropEtaMin]) o[kPropEtaMin] = eta;
                if (eta > o[kPropEtaMax]) o[kPropEtaMax] = eta;
                if (zeta < o[kPropZetaMin]) o[kPropZetaMin] = zeta;
                if (zeta > o[kPropZetaMax]) o[kPropZetaMax] = zeta;
                if (ky < o[kPropKyMin]) o[kPropKyMin] = ky;
                if (ky > o[kPropKyMax]) o[kPropKyMax] = ky;
                if (kz < o[kPropKzMin]) o[kPropKzMin] = kz;
                if (kz > o[kPropKzMax]) o[kPropKzMax] = kz;
            }
        }
    }
}

void Calc_DWQB_Section_Properties(const DwqbResultRecord* group, const DwqbResultRecord* integrals, double* out) {
    if (out == nullptr) return;
    for (int k = 0; k < kPropsCount; ++k) out[k] = 0.0;
    if (integrals == nullptr) return;
    const double* m = integrals->outline;
    double A = m[kM1];
    out[kPropA] = A;
    out[kPropSy] = m[kMy];
    out[kPropSz] = m[kMz];
    out[kPropIy0] = m[kMzz];
    out[kPropIz0] = m[kMyy];
    out[kPropIyz0] = m[kMyz];
    double ys = 0.0, zs = 0.0;
    double Iy = m[kMzz], Iz = m[kMyy], Iyz = m[kMyz];
    double Ueta = m[kMyyy] + m[kMyzz], Uzeta = m[kMzzz] + m[kMyyz];
    if (A > 0.0) {
        ys = m[kMy] / A;
        zs = m[kMz] / A;
        Iy = m[kMzz] - zs * m[kMz];
        Iz = m[kMyy] - ys * m[kMy];
        Iyz = m[kMyz] - ys * m[kMz];
        double yyy = m[kMyyy] - 3.0 * ys * m[kMyy] + 3.0 * ys * ys * m[kMy] - ys * ys * ys * A;
        double zzz = m[kMzzz] - 3.0 * zs * m[kMzz] + 3.0 * zs * zs * m[kMz] - zs * zs * zs * A;
        double yzz = m[kMyzz] - 2.0 * zs * m[kMyz] - ys * m[kMzz] + zs * zs * m[kMy] + 2.0 * ys * zs * m[kMz] -
                     ys * zs * zs * A;
        double yyz = m[kMyyz] - 2.0 * ys * m[kMyz] - zs * m[kMyy] + ys * ys * m[kMz] + 2.0 * ys * zs * m[kMy] -
                     ys * ys * zs * A;
        Ueta = yyy + yzz;
        Uzeta = zzz + yyz;
    }
    out[kPropYs] = ys;
    out[kPropZs] = zs;
    out[kPropIy] = Iy;
    out[kPropIz] = Iz;
    out[kPropIyz] = Iyz;
    double alpha, I1, I2;
    Dwqb_Principal_Axes(Iy, Iz, Iyz, &alpha, &I1, &I2);
    out[kPropAlpha] = alpha;
    out[kPropI1] = I1;
    out[kPropI2] = I2;
    double c = std::cos(alpha), s = std::sin(alpha);
    double ueta = c * Ueta + s * Uzeta, uzeta = c * Uzeta - s * Ueta;
    out[kPropR2] = I2 > 0.0 ? ueta / I2 : 0.0;
    out[kPropR1] = I1 > 0.0 ? uzeta / I1 : 0.0;
    const double* box = integrals->minmax;
    out[kPropEdgeYmin] = box[0] - ys;
    out[kPropEdgeYmax] = box[1] - ys;
    out[kPropEdgeZmin] = box[2] - zs;
    out[kPropEdgeZmax] = box[3] - zs;
    out[kPropTmin] = box[4];
    out[kPropTmax] = box[5];
    if (out[kPropEdgeZmin] != 0.0) out[kPropWyZmin] = Iy / out[kPropEdgeZmin];
    if (out[kPropEdgeZmax] != 0.0) out[kPropWyZmax] = Iy / out[kPropEdgeZmax];
    if (out[kPropEdgeYmin] != 0.0) out[kPropWzYmin] = Iz / out[kPropEdgeYmin];
    if (out[kPropEdgeYmax] != 0.0) out[kPropWzYmax] = Iz / out[kPropEdgeYmax];
    if (group == nullptr) return;

    DwqbExtremesContext ctx{};
    ctx.ys = ys;
    ctx.zs = zs;
    ctx.turn = std::fabs(alpha) > 1e-6 ? 1 : 0;
    ctx.c = c;
    ctx.s = s;
    double det = Iy * Iz - Iyz * Iyz;
    if (det != 0.0) {
        ctx.ky[0] = Iz / det, ctx.ky[1] = Iyz / det;
        ctx.kz[0] = Iyz / det, ctx.kz[1] = Iy / det;
    }
    ctx.out = out;
    Calc_DWQB_Principal_Extremes(group, &ctx);
    for (int k = kPropKyMin; k <= kPropKzMax; ++k) out[k] = out[k] != 0.0 ? 1.0 / out[k] : 0.0;
    if (out[kPropZetaMin] != 0.0) out[kPropW1ZetaMin] = I1 / out[kPropZetaMin];
    if (out[kPropZetaMax] != 0.0) out[kPropW1ZetaMax] = I1 / out[kPropZetaMax];
    if (out[kPropEtaMin] != 0.0) out[kPropW2EtaMin] = I2 / out[kPropEtaMin];
    if (out[kPropEtaMax] != 0.0) out[kPropW2EtaMax] = I2 / out[kPropEtaMax];
}

void Calc_DWQB_Line_Torsion(const DwqbLine* line, double* out) {
    if (out == nullptr) return;
    *out = 0.0;
    if (line == nullptr) return;
    double tm = line->t_mean, dt = line->p[1] - line->p[0], L = line->geom.length;
    double I = L * tm * (tm * tm + dt * dt / 4.0) / 3.0;
    bool start_links = line->start_next != nullptr || line->start_prev != nullptr;
    bool end_links = line->end_next != nullptr || line->end_prev != nullptr;
    struct Corner {
        int piece, other;
        bool at_start;
    };
    const Corner corners[4] = {{1, 8, true}, {8, 1, true}, {3, 6, false}, {6, 3, false}};
    for (const Corner& corner : corners) {
        if (corner.at_start ? !start_links : !end_links) continue;
        const DwqbOutlinePiece* piece = &line->outline[corner.piece];
        if (!Dwqb_Piece_Counts(piece)) continue;
        bool face_first = corner.piece == 3 || corner.piece == 8;
        double fy, fz, u, ny, nz;
        Fillet_Ends(piece, face_first, &fy, &fz, &u, &ny, &nz);
        double cy, cz;
        Calc_DWQB_Centre_Point(&line->geom, u, &cy, &cz);
        double t_c = 2.0 * std::hypot(fy - cy, fz - cz);
        double oy, oz;
        Corner_Of(&line->outline[corner.other], corner.other, &oy, &oz);
        const DwqbNode* node = corner.at_start ? line->start : line->end;
        double t_0 = std::hypot(ny - oy, nz - oz);
        double t_end = 2.0 * std::hypot(ny - node->y, nz - node->z);
        if (t_end < t_0) t_0 = t_end;
        double along = std::fabs(corner.at_start ? u + 1.0 : u - 1.0) * L / 2.0;
        double ell = Piece_Length(line->result, corner.piece, piece) + along;
        double tbar = (t_0 + t_c) / 2.0;
        I += ell * tbar * (tbar * tbar + (t_c - t_0) * (t_c - t_0) / 4.0) / 12.0;
        if (corner.piece == 6) {
            double t_e = line->p[1];
            double te_bar = (t_e + t_c) / 2.0;
            I -= along * te_bar * (te_bar * te_bar + (t_c - t_e) * (t_c - t_e) / 4.0) / 6.0;
        }
    }
    *out = I;
}

int Calc_DWQB_Chain_Moments(DwqbShearSlot* slot, void* part_context) {
    DwqbShearContext* ctx = static_cast<DwqbShearContext*>(part_context);
    DwqbLine* line = slot ? slot->line : nullptr;
    if (line == nullptr || line->result == nullptr || ctx == nullptr) return 1;
    DwqbResultRecord* r = line->result;
    for (double& v : r->open_u) v = 0.0;
    for (double& v : r->open_v) v = 0.0;
    for (double& v : r->q_y) v = 0.0;
    for (double& v : r->q_z) v = 0.0;
    for (double& v : r->q_w) v = 0.0;
    r->q_T[0] = r->q_T[1] = 0.0;
    r->F = r->G_y = r->G_z = r->G_w = 0.0;
    const double yp = ctx->part[kPropYs], zp = ctx->part[kPropZs];
    const double c = std::cos(ctx->part[kPropAlpha]), s = std::sin(ctx->part[kPropAlpha]);
    const double Al = r->model[kM1];
    double du, dv;
    Turn(r->model[kMz] - zp * Al, r->model[kMy] - yp * Al, c, s, &du, &dv);
    r->sector = Dwqb_Sectorial_Increment(&line->geom, -1.0, 1.0);
    r->omega_a = 0.0;
    r->omega_b = r->sector;
    const double ks[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int k = 0; k < 4; ++k) {
        double a, iy, iz;
        Calc_DWQB_Line_Partial_Values(line, &a, &iy, ks[k], &iz, nullptr, nullptr, nullptr);
        double pu, pv;
        Turn(iz - zp * a, iy - yp * a, c, s, &pu, &pv);
        double share = (ks[k] + 1.0) / 2.0;
        r->open_u[2 + k] = pu - share * du;
        r->open_v[2 + k] = pv - share * dv;
    }
    bool backward = (slot->flags & kSlotBackward) != 0;
    DwqbNode* entry = backward ? line->end : line->start;
    DwqbNode* exit = backward ? line->start : line->end;
    double u_a = 0.0, v_a = 0.0;
    if (!(slot->flags & kSlotCut)) {
        u_a = entry->results[0];
        v_a = entry->results[1];
    }
    double u_b = u_a + du, v_b = v_a + dv;
    if (backward) {
        r->open_u[0] = -u_b, r->open_u[1] = -u_a;
        r->open_v[0] = -v_b, r->open_v[1] = -v_a;
    } else {
        r->open_u[0] = u_a, r->open_u[1] = u_b;
        r->open_v[0] = v_a, r->open_v[1] = v_b;
    }
    exit->results[0] += u_b;
    exit->results[1] += v_b;
    entry->work_flag |= kNodeReached;
    exit->work_flag |= kNodeReached;
    return 1;
}

int Begin_DWQB_Section_Shear(DwqbResultRecord* record, void* context) {
    DwqbShearContext* ctx = static_cast<DwqbShearContext*>(context);
    if (record == nullptr || ctx == nullptr) return 1;
    Calc_DWQB_Section_Properties(nullptr, record, ctx->section);
    Reset_Node_Marks();
    return 1;
}

int Begin_DWQB_Part_Shear(DwqbResultRecord* part, void* part_context) {
    DwqbShearContext* ctx = static_cast<DwqbShearContext*>(part_context);
    if (part == nullptr || ctx == nullptr) return 1;
    Calc_DWQB_Section_Properties(nullptr, part, ctx->part);
    double principal[kPrincipalCount];
    Calc_DWQB_Group_Principal(part->model, principal);
    ctx->part[kPropYs] = principal[kPrYs];
    ctx->part[kPropZs] = principal[kPrZs];
    ctx->part[kPropAlpha] = principal[kPrAlpha];
    ctx->part[kPropI1] = principal[kPrI1];
    ctx->part[kPropI2] = principal[kPrI2];
    const double yr = ctx->section[kPropYs], zr = ctx->section[kPropZs];
    const double* m = part->outline;
    ctx->part[kPropIz] = m[kMyy] - 2.0 * yr * m[kMy] + yr * yr * m[kM1];
    ctx->part[kPropIy] = m[kMzz] - 2.0 * zr * m[kMz] + zr * zr * m[kM1];
    ctx->part[kPropIyz] = m[kMyz] - yr * m[kMz] - zr * m[kMy] + yr * zr * m[kM1];
    return 1;
}

namespace {

int Part_Shear_End(DwqbResultRecord* part, void* context) { return Calc_DWQB_Part_Shear_Flow(part, context); }

}  // namespace

int Calc_DWQB_Tree_Shear() {
    DwqbResultRecord* section = Dwqb_Section_Record();
    DwqbShearContext ctx{};
    if (section != nullptr && section->kind == kRecordGroup) {
        Calc_DWQB_Section_Properties(nullptr, section, ctx.section);
        Reset_Node_Marks();
        DwqbResultVisitor visitor{};
        visitor.part_begin = Begin_DWQB_Part_Shear;
        visitor.shear_line = Calc_DWQB_Chain_Moments;
        visitor.part_end = Part_Shear_End;
        visitor.part_context = &ctx;
        visitor.shear_line_context = &ctx;
        for (int k = 0; k < section->n_children; ++k) {
            if (!Visit_DWQB_Result_Part(section->children[k], &visitor)) break;
        }
        const DwqbResultRecord& t = ctx.totals;
        double A = ctx.section[kPropA];
        section->qy_dy = t.qy_dy;
        section->qy_dz = t.qy_dz;
        section->qz_dy = t.qz_dy;
        section->qz_dz = t.qz_dz;
        section->qyy_t = t.qyy_t * A;
        section->qyz_t = t.qyz_t * A;
        section->qzz_t = t.qzz_t * A;
        section->cell_count = ctx.cells;
        section->qT_moment = t.qT_moment;
        double factor = t.qT_moment != 0.0 ? 1.0 / t.qT_moment : 0.0;
        DwqbResultVisitor scale{};
        scale.shear_line = Scale_DWQB_Line_Torsion_Flow;
        scale.shear_line_context = &factor;
        Visit_DWQB_Result_Tree(&scale);
    }
    Calc_DWQB_Warping_Integrals();
    return 1;
}

void Dwqb_Face_Point(const DwqbLine* line, double s, int left, double* y, double* z) {
    const int pieces[3] = {left ? 8 : 1, left ? 7 : 2, left ? 6 : 3};
    const DwqbOutlinePiece* first = &line->outline[pieces[0]];
    const DwqbOutlinePiece* last = &line->outline[pieces[2]];
    // Corner parameters: the node-side end of the two fillet pieces.
    double u_start = left ? first->u2 : first->u1;
    double u_end = left ? last->u1 : last->u2;
    double u = u_start + (s + 1.0) / 2.0 * (u_end - u_start);
    const DwqbOutlinePiece* chosen = nullptr;
    for (int pass = 0; pass < 2 && chosen == nullptr; ++pass) {
        for (int k : pieces) {
            const DwqbOutlinePiece* piece = &line->outline[k];
            if (!Dwqb_Piece_Counts(piece)) continue;
            double lo = std::fmin(piece->u1, piece->u2), hi = std::fmax(piece->u1, piece->u2);
            bool zero_width = hi - lo <= 1e-12;
            if (pass == 0 && zero_width) continue;  // a fillet's width lies across the face
            if (u >= lo - 1e-12 && u <= hi + 1e-12) {
                chosen = piece;
                break;
            }
        }
    }
    if (chosen == nullptr) chosen = &line->outline[pieces[1]];
    if (!Dwqb_Piece_Counts(chosen)) {
        double d = left ? 1.0 : -1.0;
        Calc_DWQB_Offset_Point(s, d, &line->geom, y, z);
        return;
    }
    double lo = std::fmin(chosen->u1, chosen->u2), hi = std::fmax(chosen->u1, chosen->u2);
    double uc = u < lo ? lo : (u > hi ? hi : u);
    double sigma = chosen->u2 != chosen->u1 ? 2.0 * (uc - chosen->u1) / (chosen->u2 - chosen->u1) - 1.0 : -1.0;
    Calc_DWQB_Line_Point(sigma, chosen, y, z);
}

void Calc_DWQB_Line_Face_Point(const DwqbLine* line, double s, double side, double* y, double* z) {
    if (line == nullptr) {
        *y = *z = 0.0;
        return;
    }
    double cy, cz;
    Calc_DWQB_Centre_Point(&line->geom, s, &cy, &cz);
    if (side == 0.0) {
        *y = cy;
        *z = cz;
        return;
    }
    double fy, fz;
    Dwqb_Face_Point(line, s, side > 0.0 ? 1 : 0, &fy, &fz);
    double a = std::fabs(side);
    *y = cy + a * (fy - cy);
    *z = cz + a * (fz - cz);
}

int Normalize_DWQB_Group_Warping(DwqbResultRecord* part, void* context) {
    DwqbWarpingShift* shift = static_cast<DwqbWarpingShift*>(context);
    DwqbResultRecord* section = Dwqb_Section_Record();
    if (part == nullptr || shift == nullptr) return 1;
    const double* m = part->model;
    double Ag = m[kM1];
    double inv = Ag != 0.0 ? 1.0 / Ag : 0.0;
    double yg = m[kMy] * inv, zg = m[kMz] * inv;
    double* w = part->warping;
    double c = w[kWo] * inv;
    if (shift->walk == 0) {
        shift->pole_y = yg;
        shift->pole_z = zg;
    } else {
        c += (shift->section_zs - zg) * shift->common_y + (yg - shift->section_ys) * shift->common_z;
        shift->pole_y = shift->section_ys;
        shift->pole_z = shift->section_zs;
    }
    shift->c = c;
    double d[7];
    d[kWoo] = c * (Ag * c - 2.0 * w[kWo]);
    d[kWo] = -Ag * c;
    d[kWyo] = -c * m[kMy];
    d[kWzo] = -c * m[kMz];
    d[kWyyo] = -c * m[kMyy];
    d[kWyzo] = -c * m[kMyz];
    d[kWzzo] = -c * m[kMzz];
    for (int k = 0; k < 7; ++k) {
        w[k] += d[k];
        if (section && section != part) section->warping[k] += d[k];
    }
    for (int k = 0; k < part->n_children; ++k) {
        if (part->children[k]) Shift_DWQB_Line_Warping(part->children[k], shift);
    }
    if (shift->walk == 0 && shift->parts >= 2) {
        double pr[kPrincipalCount];
        Calc_DWQB_Group_Principal(m, pr);
        double sc[kShearCentreCount];
        Calc_DWQB_Shear_Centre(part, sc);
        double Iz = pr[kPrIz], Iy = pr[kPrIy], Iyz = pr[kPrIyz];
        const double v[7] = {Iz, Iy, Iyz, Iy * sc[kScYM], Iyz * sc[kScYM], Iyz * sc[kScZM], Iz * sc[kScZM]};
        for (int k = 0; k < 7; ++k) {
            shift->sums[0][k] += v[k];
            shift->sums[1][k] += v[k];
        }
    }
    return 1;
}
