// Partial forces of plate lines (contracts in tsg.h). The residuals are summed
// in entry order; the largest utilisation is replaced only by a strictly
// larger one, so that ties keep the first line.

#include "membercheck/tsg.h"

#include <cstddef>

#include "base/memory.h"

namespace {

// Spreads the shear forces and torsion of a section over its plate lines and checks that the
// shares add up again. Calc_TSG_Line_Shear asks Count_TSG_Lines for the number of lines, makes
// room for them in the caller's slot, then fetches each with Get_TSG_Line and evaluates it through
// Calc_TSG_Piece_Shear. Counting and fetching must use the same expand value and an unchanged
// list, since only then does every index below the count lead to a piece. The list in the slot
// belongs to the caller, who releases it with Free_TSG_Line_Shear.
constexpr const char* kSource = "tumoextr/tsg";
constexpr const char* kTag = "null";

// Head and entries share one block, so a single free releases both; the entries stay unset until
// the evaluation writes them.
TsgLineShear* Allocate_Line_Shear(int capacity) {
    const std::size_t size = sizeof(TsgLineShear) + static_cast<std::size_t>(capacity) * sizeof(PartialSectionShear);
    auto* list = static_cast<TsgLineShear*>(Track_Malloc(kSource, __LINE__, kTag, size));
    if (list == nullptr) return nullptr;
    *list = TsgLineShear{};
    list->entries = reinterpret_cast<PartialSectionShear*>(list + 1);
    list->capacity = capacity;
    return list;
}

}  // namespace

PartialSection TSG_Partial_Section(const DwqbLinePiece& piece) {
    PartialSection part{};
    part.number = static_cast<std::uint32_t>(piece.line_id);
    part.passed[0] = piece.y_c;
    part.passed[1] = piece.z_c;
    part.passed[2] = piece.direction;
    part.c_y1 = piece.shares[kShareYofVy];
    part.c_z1 = piece.shares[kShareYofVz];
    part.c_y2 = piece.shares[kShareZofVy];
    part.c_z2 = piece.shares[kShareZofVz];
    part.c_w1 = piece.shares[kShareYofTw];
    part.c_w2 = piece.shares[kShareZofTw];
    part.c_t = piece.torsion_share;
    part.c_t1 = piece.torsion_force[0];
    part.c_t2 = piece.torsion_force[1];
    part.unused = piece.area;
    part.k_1 = piece.inv_area[0];
    part.k_2 = piece.inv_area[1];
    part.k_t = piece.plastic_factor;
    return part;
}

int Calc_TSG_Piece_Shear(const double* forces, const DwqbLinePiece* piece, double f_y, PartialSectionShear* entry) {
    if (piece == nullptr) return 0;
    const PartialSection part = TSG_Partial_Section(*piece);
    return Partial_Section_Shear(forces, &part, f_y, entry);
}

int Calc_TSG_Line_Shear(const double* forces, const DwqbLinePieceList* list, double f_y, TsgLineShear** slot,
                        int min_capacity, int expand) {
    if (forces == nullptr || list == nullptr || slot == nullptr) return 0;
    const int n = Count_TSG_Lines(list, expand);
    const int capacity = n > min_capacity ? n : min_capacity;
    TsgLineShear* shear = *slot;
    // A larger list is kept as it is: capacity 10 serves n = 4, while n = 12 frees it first, which
    // ends pointers into the old entries.
    if (shear == nullptr || shear->capacity < capacity) {
        Free_TSG_Line_Shear(shear);
        *slot = shear = Allocate_Line_Shear(capacity);
        if (shear == nullptr) return 0;
    }
    shear->count = n;
    shear->cells = list->cells;
    const double V_y = forces[1], V_z = forces[2], T = forces[3] + forces[6];
    shear->U_max = 0.0;
    // With no lines nothing carries the load, so the residuals are the full forces with reversed
    // sign; these values also remain when a piece fails below.
    shear->residual_Vy = -V_y;
    shear->residual_Vz = -V_z;
    shear->residual_T = -T;
    if (n < 1) return 1;
    double sum_V1 = 0.0, sum_V2 = 0.0, sum_T = 0.0;
    for (int i = 0; i < n; ++i) {
        const DwqbLinePiece* piece = Get_TSG_Line(list, i, expand, nullptr, nullptr);
        PartialSectionShear* e = &shear->entries[i];
        if (!Calc_TSG_Piece_Shear(forces, piece, f_y, e)) return 0;
        sum_V1 += e->V_1;
        sum_V2 += e->V_2;
        // Torque about (y_M, z_M): V_2 = 10 at a y arm of 5, V_1 = 4 at a z arm of 2 and T = 1
        // give 50 − 8 + 1 = 43.
        sum_T += (e->passed[0] - list->y_M) * e->V_2 - (e->passed[1] - list->z_M) * e->V_1 + e->T;
        if (e->U > shear->U_max) shear->U_max = e->U;
    }
    shear->residual_Vy = sum_V1 - V_y;
    shear->residual_Vz = sum_V2 - V_z;
    shear->residual_T = sum_T - T;
    return 1;
}

void Free_TSG_Line_Shear(TsgLineShear* list) {
    if (list != nullptr) Track_Free(kSource, __LINE__, kTag, list);
}

int Count_TSG_Leaves(const DwqbLinePieceBlock* block) {
    if (block == nullptr || block->count < 2) return 1;
    int n = 0;
    // A block of three sub-pieces whose second has a block of two counts 1 + 2 + 1 = 4; the owner
    // of such a block is not a leaf itself.
    for (int i = 0; i < block->count; ++i) n += Count_TSG_Leaves(block->first[i].sub);
    return n;
}

int Count_TSG_Lines(const DwqbLinePieceList* list, int expand) {
    if (list == nullptr) return 0;
    if (!expand) return list->count;
    int n = 0;
    for (int i = 0; i < list->count; ++i) n += Count_TSG_Leaves(list->first[i].sub);
    return n;
}

const DwqbLinePiece* Find_TSG_Leaf(const DwqbLinePiece* piece, int k, int* out) {
    if (out) *out = 0;
    if (piece == nullptr) return nullptr;
    const DwqbLinePieceBlock* block = piece->sub;
    if (block == nullptr || block->count < 2 || k < 0 || k >= Count_TSG_Leaves(block)) return piece;
    int total = 0;
    for (int i = 0; i < block->count; ++i) {
        const DwqbLinePiece* sub = &block->first[i];
        const int leaves = Count_TSG_Leaves(sub->sub);
        // With leaf counts 1, 2, 1 and k = 2 the second sub-piece is entered with k − total = 1.
        // Null goes down so that *out keeps the number counted from the outermost piece.
        if (k < total + leaves) {
            if (out) *out = k;
            return Find_TSG_Leaf(sub, k - total, nullptr);
        }
        total += leaves;
    }
    return piece;
}

const DwqbLinePiece* Get_TSG_Line(const DwqbLinePieceList* list, int k, int expand, int* top, int* sub) {
    if (top) *top = k;
    if (sub) *sub = -1;
    if (list == nullptr || k < 0) return nullptr;
    if (!expand) return k < list->count ? &list->first[k] : nullptr;
    int total = 0;
    for (int i = 0; i < list->count; ++i) {
        const DwqbLinePiece* piece = &list->first[i];
        const int leaves = Count_TSG_Leaves(piece->sub);
        if (k < total + leaves) {
            int number = 0;
            const DwqbLinePiece* leaf = Find_TSG_Leaf(piece, k - total, &number);
            if (top) *top = i;
            // A piece without a block gives −1, one with a single sub-piece gives 0, although both
            // return the piece itself.
            if (sub) *sub = (piece->sub == nullptr && number == 0) ? -1 : number;
            return leaf;
        }
        total += leaves;
    }
    return nullptr;
}

const DwqbLinePiece* Get_TSG_Line_Entry(const DwqbLinePieceList* list, int k, int expand, int* top, int* sub) {
    return Get_TSG_Line(list, k, expand, top, sub);
}
