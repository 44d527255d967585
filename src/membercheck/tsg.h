// Partial forces of plate lines: the shear forces and torsion moments of a
// section distributed over the line pieces of the thin-walled model, with the
// combined shear stress and shear utilisation of every line and the
// equilibrium residuals of the distribution.
//
// The pieces of a line-piece list may carry sub-pieces (the arc intervals of
// a curved line), so that the lines form a tree; a piece with fewer than two
// sub-pieces counts as one leaf. The module counts and addresses those
// leaves, and can evaluate either the top pieces or every leaf.
//
// Forces: N, V_y, V_z, M_xp (T_t), M_y, M_z, M_xs (T_w), M_omega (B) in kN
// and kNcm; strengths in kN/cm².

#ifndef GK_MEMBERCHECK_TSG_H
#define GK_MEMBERCHECK_TSG_H

#include <cstdint>

#include "membercheck/plastic_section_code.h"
#include "thinwall/line_pieces.h"

// The line shear of a section: the head and, behind it in one allocation,
// the entries (one per evaluated piece, in list order).
struct TsgLineShear {
    PartialSectionShear* entries;
    int32_t count;
    int32_t capacity;
    int32_t cells;       // closed cells, taken over from the line-piece list
    double U_max;        // largest shear utilisation of the entries (0 for none)
    double residual_Vy;  // Σ V_1 − V_y
    double residual_Vz;  // Σ V_2 − V_z
    double residual_T;   // Σ ((y_c − y_M) V_2 − (z_c − z_M) V_1 + T) − (M_xp + M_xs)
};

// Evaluates every piece of the list (expand 0) or every leaf (expand set)
// into *slot. A list already in the slot is reused when it holds at least
// max(n, min_capacity) entries, else freed and replaced. 1 done; 0 when an
// argument is missing, memory runs out (*slot is then null) or a piece
// cannot be addressed (*slot keeps the list).
int Calc_TSG_Line_Shear(const double* forces, const DwqbLinePieceList* list, double f_y, TsgLineShear** slot,
                        int min_capacity, int expand);

// Frees the list; null is ignored.
void Free_TSG_Line_Shear(TsgLineShear* list);

// Leaves of the piece that owns the block: 1 for null and for a block of
// fewer than two sub-pieces, otherwise the sum of its sub-pieces' leaves.
int Count_TSG_Leaves(const DwqbLinePieceBlock* block);

// Pieces of the list (expand 0) or all their leaves (expand set); 0 for null.
int Count_TSG_Lines(const DwqbLinePieceList* list, int expand);

// The k-th leaf below the piece (from 0, depth first in sub-piece order), its
// number k in *out. The piece itself with *out 0 when it has no block, a
// block of fewer than two sub-pieces, or k lies beyond its leaves.
const DwqbLinePiece* Find_TSG_Leaf(const DwqbLinePiece* piece, int k, int* out);

// Expand 0: piece k (null outside 0..count−1), *top k, *sub −1. Expand set:
// leaf k; *top the position of the top piece that holds it, *sub the leaf's
// number inside that piece (−1 when the piece has no block and the number is
// 0). Null with *top k and *sub −1 beyond the last leaf or for a null list.
// Either out may be null.
const DwqbLinePiece* Get_TSG_Line(const DwqbLinePieceList* list, int k, int expand, int* top, int* sub);
const DwqbLinePiece* Get_TSG_Line_Entry(const DwqbLinePieceList* list, int k, int expand, int* top, int* sub);

// The piece read as a partial section (line id, centroid and direction passed
// through; the unit shares as the distribution coefficients; 1/A as the
// stress factors of the shear forces, the plastic factor as that of the
// torsion moment), and its shear under the forces.
PartialSection TSG_Partial_Section(const DwqbLinePiece& piece);
int Calc_TSG_Piece_Shear(const double* forces, const DwqbLinePiece* piece, double f_y, PartialSectionShear* entry);

#endif
