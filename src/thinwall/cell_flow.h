// Shear flow in closed cells: the constant cell flows that restore
// compatibility around every closed cell of a part, for a unit shear force in
// y, one in z and St Venant torsion (with the warping ordinate), and
// separately for the warping shear flow; with the line integrals behind the
// shear areas.

#ifndef GK_THINWALL_CELL_FLOW_H
#define GK_THINWALL_CELL_FLOW_H

#include <cstdint>

#include "thinwall/result_tree.h"

struct DwqbLine;
struct DwqbShearContext;

// Shear flows of one part (part-end callback of the shear walk).
int Calc_DWQB_Part_Shear_Flow(DwqbResultRecord* part, void* context);

// Warping shear flow of one part. Returns 1.
int Calc_DWQB_Part_Warping_Flow(DwqbResultRecord* part, DwqbShearContext* context, double I_omega);

// Appends a cell (its representative line and face state word); 1, or 0 when
// the buffer cannot grow (after the console message; the old buffer stays).
int REALLOC_DWQB_CELLS_BUFFER(DwqbLine* cell, std::uint32_t state);

// Empties the cells buffer.
void Dwqb_Clear_Cells();

// Cell visitor: begin and end per cell, line per line bordering it; each
// optional, returning non-zero to go on.
struct DwqbCellVisitor {
    int (*begin)(DwqbLine* cell, std::uint32_t state, void* context);
    int (*line)(DwqbLine* cell, std::uint32_t state, DwqbLine* line, void* line_context);
    int (*end)(DwqbLine* cell, std::uint32_t state, void* context);
    void* context;
    void* line_context;
};
int Visit_DWQB_Part_Cells(DwqbResultRecord* part, const DwqbCellVisitor* visitor);
int Visit_DWQB_Cell_Lines(DwqbResultRecord** children, int count, DwqbLine* cell, std::uint32_t state,
                          const DwqbCellVisitor* visitor);

// Solves the row-major n x n system for `columns` right-hand sides (each a
// column of n values, one after the other) by elimination with partial
// pivoting; the solution replaces the right-hand sides. 1, or 0 when the
// system is singular (the right-hand sides are then undefined).
int Solve_DWQB_Cell_System(double* matrix, double* rhs, int n, int columns);

// Makes the warping ordinate continuous across the nodes of the part.
void _Calc_Part_Warping(DwqbResultRecord* part);

// Composite five-point rule over the line: the number of sub-intervals (the
// line's arc subdivisions limited to 1..4).
int Dwqb_Line_Intervals(const DwqbLine* line);

#endif
