// Line pieces: one record per line of the calculated section for the
// partial sections of the plastic checks, with its outline area, centroid,
// direction and its shares of the unit internal forces; an arc line carries
// sub-pieces, one per arc interval, so that the lines form a tree whose
// leaves are straight enough to be treated as plates.
//
// The unit shares of a line are the forces its unit shear flows carry
// (from the shear step of the calculation): for a unit V_y, a unit V_z and a
// unit T_w the force components along y and z, for a unit T_t the force of
// its closed-cell flow and, as its own moment, its open torsion part. The
// list balances them so that the shear forces are carried exactly.

#ifndef GK_THINWALL_LINE_PIECES_H
#define GK_THINWALL_LINE_PIECES_H

#include <cstdint>

struct DwqbLine;
struct DwqbLinePieceBlock;

// Indices of the unit shares: the y force of V_y, the y force of V_z, the z
// force of V_y, the z force of V_z, the y and z forces of T_w.
enum { kShareYofVy = 0, kShareYofVz, kShareZofVy, kShareZofVz, kShareYofTw, kShareZofTw, kShareCount };

struct DwqbLinePiece {
    int32_t line_id;
    int32_t line_type;
    double y_c, z_c;            // centroid of the line's outline area
    double direction;           // direction of the chord (sub-piece: of its arc interval)
    double shares[kShareCount];
    double torsion_share;       // the line's open torsion part / I_T of the section
    double torsion_force[2];    // chord times the closed-cell torsion flow of a unit T_t, along y and z
    double area;                // outline area
    double inv_area[2];         // 1 / area, twice (0 for no area)
    double plastic_factor;      // 4 / (t (2A - t²)), t = min(mean thickness, length); 0 when not positive
    double sectorial;           // mean warping ordinate about the shear centre
    double t_mean;              // area / length (0 for length 0)
    double length;              // line length
    DwqbLinePieceBlock* sub;    // sub-pieces of an arc line, or null
};

// A block of sub-pieces: the head, the records behind it.
struct DwqbLinePieceBlock {
    DwqbLinePiece* first;
    int32_t count;
    int32_t capacity;
};

// Sums over the leaves, four per unit case (V_y, V_z, T_w, T_t): the force
// along y, along z, the moment about the shear centre (T_t: with the own
// moments) and, for T_t only, the own moments alone (0 for the other cases).
enum { kPieceSumCount = 16 };

// The list: the head, the pieces behind it (one allocation).
struct DwqbLinePieceList {
    DwqbLinePiece* first;
    int32_t count;
    int32_t capacity;
    int32_t cells;       // closed cells of the section
    double y_M, z_M;     // shear centre
    double sums[kPieceSumCount];
};

// Builds the list of the current calculation into *list: one piece per
// placed shear line in chain order, room for at least min_capacity. A list
// with room enough is reused (its old sub-pieces freed); a smaller one is
// freed and replaced. The shares are balanced when they do not already sum
// to the unit forces within 1e-5. 1 done; 0 when list is null, there is no
// result tree, or memory runs out (*list is then null).
int Build_DWQB_Line_Pieces(DwqbLinePieceList** list, int min_capacity);

// Sorts the pieces by ascending line id; returns their number (0 for null).
int Sort_DWQB_Line_Pieces(DwqbLinePieceList* list);

// Frees every piece's sub-pieces, then the list; null is ignored.
void Free_DWQB_Line_Pieces(DwqbLinePieceList* list);

// Frees the piece's sub-pieces and clears the reference.
void Free_DWQB_Line_Piece_Arcs(DwqbLinePiece* piece);

// Clears the piece (its sub-pieces must have been freed) and fills it from
// the line and its result record; an arc line of k = int(|phi| 16/pi + 0.5)
// >= 2 intervals gets k sub-pieces (none when they cannot be allocated).
// 1, or 0 for no line.
int Fill_DWQB_Line_Piece(const DwqbLine* line, DwqbLinePiece* piece);

// Adds inc[i] times the piece's weight (its area) to its first four shares,
// for the piece and all its sub-pieces.
void Add_DWQB_Piece_Increment(DwqbLinePiece* piece, const double inc[4]);

// Adds the leaves' unit forces and their moments about (y0, z0) to sums and
// their areas to *area.
void Sum_DWQB_Piece_Forces(const DwqbLinePiece* piece, double sums[kPieceSumCount], double* area, double y0,
                           double z0);

#endif
