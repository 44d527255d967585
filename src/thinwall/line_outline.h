// Outlines of the plate lines: every line gets a closed ring of ten pieces
// around its own plate area, its faces cut at the neighbouring plates, with
// fillets where the line parameters ask for them, end faces at free ends
// (square or cut at an angle) and pieces that close the ring through the
// node points, so that the rings of all lines tile the section.
//
// Ring order: 0 start node to the start corner on the right face, 1 fillet at
// that corner, 2 the right face, 3 fillet at the end corner on the right,
// 4 that corner to the end node, 5 end node to the end corner on the left,
// 6 its fillet, 7 the left face, 8 fillet at the start corner on the left,
// 9 that corner to the start node.

#ifndef GK_THINWALL_LINE_OUTLINE_H
#define GK_THINWALL_LINE_OUTLINE_H

struct DwqbLine;
struct DwqbNode;

// Codes of a corner side: pieces on the right face (3, 4 of A or 0, 1 of B),
// or on the left face (8, 9 of A or 5, 6 of B).
enum { kCornerRight = 5, kCornerLeft = 10 };

// Computes the pieces of every line (after _Winged_Edge_Structure).
void _Set_Line_Outlines();

// One corner at the node between the face of A (before the corner in the
// ring) and the face of B; either may be null (a free end of the other).
void _Line_Outline(const DwqbNode* node, DwqbLine* a, int code_a, int a_fillet, int a_node, DwqbLine* b,
                   int code_b, int b_node, int b_fillet);

#endif
