// Topology of the thin-walled model as a planar graph: for every line its
// neighbours around both end nodes in the order of their tangent angles (a
// winged-edge structure), the parts (connected groups of lines) and the faces,
// each a closed cell or an outer boundary.
//
// A face is walked with the face on the walker's left: the left side of a
// line from its start to its end, the right side from its end to its start.

#ifndef GK_THINWALL_TOPOLOGY_H
#define GK_THINWALL_TOPOLOGY_H

#include <cstdint>

struct DwqbLine;

// Face state word bits.
enum : std::uint32_t {
    kFaceLeft = 0x1,        // the walk is on the left side of the line
    kFaceRight = 0x2,       // on the right side
    kFacePrevRight = 0x4,   // right side walked with the previous-line links
    kFacePrevLeft = 0x8,    // left side walked with the previous-line links
    kFaceOnRight = 0x10,    // the face's record is kept on the right side of its representative
    kFaceOnLeft = 0x20,     // ... on the left side
    kFaceSideBits = 0x30,
    kFaceCell = 0x10000,    // a closed cell
    kFaceOuter = 0x20000,   // an outer boundary
};

constexpr std::uint32_t kFaceStartLeft = kFaceOnLeft | kFacePrevLeft | kFaceLeft;     // 0x29
constexpr std::uint32_t kFaceStartRight = kFaceOnRight | kFacePrevRight | kFaceRight;  // 0x16

// Builds links, parts and faces of the current model; prints its diagnostics
// on the console and goes on. Returns the number of cells found.
int _Winged_Edge_Structure();

// Walks the face on the given side of the line (state 0x29 left, 0x16 right).
void _Winged_Edge_Outline(DwqbLine* line, std::uint32_t state);

// qsort comparator on entries pointing to lines: their tangent angles leaving
// the node held in module state (Set_DWQB_Compare_Node).
int Compare_DWQB_Line_Angles(const void* a, const void* b);

// The node of the angle comparison (null clears it).
struct DwqbNode;
void Set_DWQB_Compare_Node(const DwqbNode* node);

// Tangent angle in [0, 2 pi) of the line leaving the node.
double Dwqb_Leaving_Angle(const DwqbLine* line, const DwqbNode* node);

// 1 when the side's face is a closed cell.
inline bool Dwqb_Side_Is_Cell(std::uint32_t state) { return (state & kFaceCell) != 0; }

#endif
