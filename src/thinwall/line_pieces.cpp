// Line pieces of the plastic checks (contracts in line_pieces.h).
//
// The shares come from the line records of the shear step. Their sums over
// the section carry the unit shear forces only up to the quadrature of the
// line integrals; the list spreads what is missing over the pieces in
// proportion to their areas, so that the partial sections of a check add up
// to the shear forces exactly.

#include "thinwall/line_pieces.h"

#include <cmath>
#include <cstdlib>

#include "thinwall/cell_flow.h"
#include "thinwall/dwqb_memory.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/dwqb_state.h"
#include "thinwall/line_geometry.h"
#include "thinwall/outline_constants.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_values.h"
#include "thinwall/topology.h"
#include "thinwall/warping.h"

namespace {

constexpr double kArcIntervalsPerRadian = 5.092958178940651;  // 16 / pi
constexpr double kBalanceTolerance = 1e-5;

DwqbLinePiece* Pieces_Of(DwqbLinePieceList* list) { return reinterpret_cast<DwqbLinePiece*>(list + 1); }
DwqbLinePiece* Pieces_Of(DwqbLinePieceBlock* block) { return reinterpret_cast<DwqbLinePiece*>(block + 1); }

// Torsion constant of the section: open part plus closed cells.
double Section_Torsion_Constant() {
    const DwqbResultRecord* section = Dwqb_Section_Record();
    if (section != nullptr) return section->single[kSumTorsion] + section->qT_moment;
    return Dwqb_Current_Model()->values.I_T;
}

// The warping ordinate about the shear centre at s.
double Omega_At(const DwqbLine* line, double s) {
    double w[5];
    Calc_DWQB_Line_Warping_Values(line, s, 2, 0.0, 0.0, 0, w);
    return w[0];
}

// Mean warping ordinate about the shear centre over the line's strip.
double Mean_Sectorial(const DwqbLine* line) {
    const int n = Dwqb_Line_Intervals(line);
    double sum = 0.0, weight = 0.0;
    for (int i = 0; i < n; ++i) {
        const double a = -1.0 + 2.0 * i / n, b = -1.0 + 2.0 * (i + 1) / n;
        for (int k = 0; k < 5; ++k) {
            const double s = (a + b) / 2.0 + (b - a) / 2.0 * kDwqbGauss5Nodes[k];
            const double w = kDwqbGauss5Weights[k] * Dwqb_Line_Thickness(line, s);
            sum += w * Omega_At(line, s);
            weight += w;
        }
    }
    return weight != 0.0 ? sum / weight : 0.0;
}

double Plastic_Factor(double t_mean, double length, double area) {
    const double t = std::fmin(t_mean, length);
    const double d = t * (2.0 * area - t * t);
    return t > 0.0 && d > 0.0 ? 4.0 / d : 0.0;
}

// The sub-pieces of an arc line, one per interval of its parameter.
void Fill_Arc_Pieces(const DwqbLine* line, DwqbLinePiece* piece, int k) {
    auto* block = static_cast<DwqbLinePieceBlock*>(
        Dwqb_Malloc(7319, sizeof(DwqbLinePieceBlock) + static_cast<std::size_t>(k) * sizeof(DwqbLinePiece)));
    if (block == nullptr) return;
    block->first = Pieces_Of(block);
    block->count = k;
    block->capacity = k;
    double total = 0.0, unused = 0.0;
    Calc_DWQB_Line_Partial_Values(line, &total, &unused, 1.0, &unused, nullptr, nullptr, nullptr);
    double a0 = 0.0, y0 = 0.0, z0 = 0.0;
    Calc_DWQB_Line_Partial_Values(line, &a0, &y0, -1.0, &z0, nullptr, nullptr, nullptr);
    const double force = line->length * (line->result != nullptr ? line->result->q_T[0] : 0.0);
    for (int i = 0; i < k; ++i) {
        const double s_b = -1.0 + 2.0 * (i + 1) / k, s_mid = -1.0 + (2.0 * i + 1.0) / k;
        double a1 = 0.0, y1 = 0.0, z1 = 0.0;
        Calc_DWQB_Line_Partial_Values(line, &a1, &y1, s_b, &z1, nullptr, nullptr, nullptr);
        const double da = a1 - a0;
        const double share = total != 0.0 ? da / total : 0.0;
        DwqbLinePiece& sub = block->first[i];
        sub = *piece;
        sub.sub = nullptr;
        sub.y_c = da != 0.0 ? (y1 - y0) / da : piece->y_c;
        sub.z_c = da != 0.0 ? (z1 - z0) / da : piece->z_c;
        sub.direction = line->geom.theta - line->geom.phi * s_mid;
        sub.sectorial = Omega_At(line, s_mid);
        for (double& v : sub.shares) v *= share;
        sub.torsion_share *= share;
        sub.torsion_force[0] = force * share * std::cos(sub.direction);
        sub.torsion_force[1] = force * share * std::sin(sub.direction);
        sub.area *= share;
        sub.length *= share;
        const double inverse = share != 0.0 ? 1.0 / share : 0.0;
        sub.inv_area[0] *= inverse;
        sub.inv_area[1] *= inverse;
        sub.plastic_factor *= inverse;
        a0 = a1, y0 = y1, z0 = z1;
    }
    piece->sub = block;
}

struct FillWalk {
    DwqbLinePieceList* list;
};

int Fill_Next_Piece(DwqbShearSlot* slot, void* context) {
    auto* walk = static_cast<FillWalk*>(context);
    if (slot == nullptr || slot->line == nullptr) return 1;
    DwqbLinePieceList* list = walk->list;
    if (list->count >= list->capacity) return 1;
    Fill_DWQB_Line_Piece(slot->line, &list->first[list->count]);
    ++list->count;
    return 1;
}

void Free_Sub_Pieces(DwqbLinePieceList* list) {
    for (int i = 0; i < list->count; ++i) Free_DWQB_Line_Piece_Arcs(&list->first[i]);
}

void Sum_List(DwqbLinePieceList* list, double* area) {
    for (double& v : list->sums) v = 0.0;
    *area = 0.0;
    for (int i = 0; i < list->count; ++i) Sum_DWQB_Piece_Forces(&list->first[i], list->sums, area, list->y_M, list->z_M);
}

}  // namespace

int Fill_DWQB_Line_Piece(const DwqbLine* line, DwqbLinePiece* piece) {
    if (piece == nullptr) return 0;
    *piece = DwqbLinePiece{};
    if (line == nullptr) return 0;
    piece->line_id = line->id;
    piece->line_type = line->type;
    piece->direction = line->geom.theta;
    piece->length = line->geom.length;
    const DwqbResultRecord* r = line->result;
    if (r != nullptr) {
        double props[kPropsCount];
        Calc_DWQB_Section_Properties(nullptr, r, props);
        piece->y_c = props[kPropYs];
        piece->z_c = props[kPropZs];
        piece->area = props[kPropA];
        piece->shares[kShareYofVy] = r->qy_dy;
        piece->shares[kShareYofVz] = r->qz_dy;
        piece->shares[kShareZofVy] = r->qy_dz;
        piece->shares[kShareZofVz] = r->qz_dz;
        piece->shares[kShareYofTw] = r->qw_dy;
        piece->shares[kShareZofTw] = r->qw_dz;
        const double IT = Section_Torsion_Constant();
        piece->torsion_share = IT > 0.0 ? r->single[kSumTorsion] / IT : 0.0;
        const double force = line->length * r->q_T[0];
        piece->torsion_force[0] = force * line->geom.cos_theta;
        piece->torsion_force[1] = force * line->geom.sin_theta;
    } else {
        Calc_DWQB_Centre_Point(&line->geom, 0.0, &piece->y_c, &piece->z_c);
        piece->area = line->area;
    }
    piece->t_mean = piece->length > 0.0 ? piece->area / piece->length : 0.0;
    piece->inv_area[0] = piece->inv_area[1] = piece->area != 0.0 ? 1.0 / piece->area : 0.0;
    piece->plastic_factor = Plastic_Factor(piece->t_mean, piece->length, piece->area);
    piece->sectorial = Mean_Sectorial(line);
    if (line->geom.phi != 0.0 && line->geom.subdivisions >= 2) {
        const int k = static_cast<int>(std::fabs(line->geom.phi) * kArcIntervalsPerRadian + 0.5);
        if (k >= 2) Fill_Arc_Pieces(line, piece, k);
    }
    return 1;
}

void Free_DWQB_Line_Piece_Arcs(DwqbLinePiece* piece) {
    if (piece == nullptr || piece->sub == nullptr) return;
    for (int i = 0; i < piece->sub->count; ++i) Free_DWQB_Line_Piece_Arcs(&piece->sub->first[i]);
    Dwqb_Free(7334, piece->sub);
    piece->sub = nullptr;
}

void Free_DWQB_Line_Pieces(DwqbLinePieceList* list) {
    if (list == nullptr) return;
    Free_Sub_Pieces(list);
    Dwqb_Free(7701, list);
}

int Build_DWQB_Line_Pieces(DwqbLinePieceList** ref, int min_capacity) {
    if (ref == nullptr) return 0;
    int shear_lines = 0;
    DwqbResultVisitor count{};
    count.shear_line = Count_DWQB_Shear_Lines;
    count.shear_line_context = &shear_lines;
    Visit_DWQB_Result_Tree(&count);
    const int capacity = shear_lines > min_capacity ? shear_lines : min_capacity;

    DwqbLinePieceList* list = *ref;
    if (list != nullptr && list->capacity >= capacity) {
        Free_Sub_Pieces(list);
    } else {
        Free_DWQB_Line_Pieces(list);
        *ref = nullptr;
        list = static_cast<DwqbLinePieceList*>(Dwqb_Malloc(
            7630, sizeof(DwqbLinePieceList) + static_cast<std::size_t>(capacity) * sizeof(DwqbLinePiece)));
        if (list == nullptr) return 0;
        *list = DwqbLinePieceList{};
        list->first = Pieces_Of(list);
        list->capacity = capacity;
        *ref = list;
    }
    list->count = 0;

    FillWalk walk{list};
    DwqbResultVisitor fill{};
    fill.shear_line = Fill_Next_Piece;
    fill.shear_line_context = &walk;
    if (!Visit_DWQB_Result_Tree(&fill)) return 0;

    const DwqbRunState& run = Dwqb_Run();
    const DwqbModel* model = Dwqb_Current_Model();
    list->y_M = run.shear_centre != nullptr ? run.shear_centre[kScYM] : model->values.y_M;
    list->z_M = run.shear_centre != nullptr ? run.shear_centre[kScZM] : model->values.z_M;
    list->cells = model->cell_count;
    double area = 0.0;
    Sum_List(list, &area);
    if (list->count == 0 || area <= 0.0) return 1;

    // Residuals of the unit shear forces: y of V_y and z of V_z should be 1,
    // the cross components 0.
    const double residual[4] = {1.0 - list->sums[0], -list->sums[4], -list->sums[1], 1.0 - list->sums[5]};
    bool exact = true;
    for (double r : residual) exact = exact && std::fabs(r) <= kBalanceTolerance;
    if (exact) return 1;
    const double increment[4] = {residual[0] / area, residual[1] / area, residual[2] / area, residual[3] / area};
    for (int i = 0; i < list->count; ++i) Add_DWQB_Piece_Increment(&list->first[i], increment);
    Sum_List(list, &area);
    return 1;
}

int Sort_DWQB_Line_Pieces(DwqbLinePieceList* list) {
    if (list == nullptr) return 0;
    if (list->count > 1) std::qsort(list->first, list->count, sizeof(DwqbLinePiece), Compare_DWQB_Line_Pieces);
    Set_DWQB_Compare_Node(nullptr);
    return list->count;
}

void Add_DWQB_Piece_Increment(DwqbLinePiece* piece, const double inc[4]) {
    if (piece == nullptr || inc == nullptr) return;
    for (int i = 0; i < 4; ++i) piece->shares[i] += inc[i] * piece->area;
    if (piece->sub == nullptr) return;
    for (int i = 0; i < piece->sub->count; ++i) Add_DWQB_Piece_Increment(&piece->sub->first[i], inc);
}

void Sum_DWQB_Piece_Forces(const DwqbLinePiece* piece, double sums[kPieceSumCount], double* area, double y0,
                           double z0) {
    if (piece == nullptr || sums == nullptr) return;
    if (piece->sub != nullptr) {
        for (int i = 0; i < piece->sub->count; ++i) Sum_DWQB_Piece_Forces(&piece->sub->first[i], sums, area, y0, z0);
        return;
    }
    const double dy = piece->y_c - y0, dz = piece->z_c - z0;
    const double F[4][2] = {{piece->shares[kShareYofVy], piece->shares[kShareZofVy]},
                            {piece->shares[kShareYofVz], piece->shares[kShareZofVz]},
                            {piece->shares[kShareYofTw], piece->shares[kShareZofTw]},
                            {piece->torsion_force[0], piece->torsion_force[1]}};
    for (int c = 0; c < 4; ++c) {
        sums[4 * c] += F[c][0];
        sums[4 * c + 1] += F[c][1];
        sums[4 * c + 2] += dy * F[c][1] - dz * F[c][0];
    }
    sums[14] += piece->torsion_share;
    sums[15] += piece->torsion_share;
    if (area != nullptr) *area += piece->area;
}
