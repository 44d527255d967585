// The triangulated outline: the outline of every plate line of the current
// thin-walled model covered by triangles whose nodes carry the unit-stress
// coefficients of their point, so that the stresses at a node under any
// eight internal forces are a dot product and the extremes over the section
// or over one line are taken over the nodes.
//
// A line is covered strip by strip: the end strip at its start (between the
// fillet pieces 1 and 8), the end strip at its end (pieces 3 and 6) and the
// middle strip between its faces (pieces 2 and 7). A strip is a row of
// columns of three nodes (face A, middle, face B); neighbouring strips share
// their corner nodes. The triangulation exists only while outline
// evaluation is enabled for the model.
//
// Forces of the stress evaluation: N, M_1, M_2, V_1, V_2, T_t, B, T_w.

#ifndef GK_THINWALL_TRIANGULATION_H
#define GK_THINWALL_TRIANGULATION_H

#include <cstdint>

struct DwqbLine;
struct DwqbOutlinePiece;

struct DwqbTriangulationNode {
    int32_t number;      // position in the node array
    int32_t line_index;  // position of the line in the model's line table
    int32_t line_id;
    double y, z;
    double omega;        // sectorial coordinate
    double s;            // parameter along the line
    double d;            // offset across the wall, in [-1, 1]
    double c_N, c_M1, c_M2, c_V1, c_V2, c_Tt, c_B, c_Tw;
};

struct DwqbTriangle {
    int32_t number;
    int32_t line_index;
    int32_t line_id;
    int32_t node[3];
};

struct DwqbTriangulation {
    int32_t node_count;
    int32_t triangle_count;
    DwqbTriangulationNode* nodes;
    DwqbTriangle* triangles;
    int32_t node_capacity;
    int32_t triangle_capacity;
};

// Steps along the middle strip (minimum, maximum) and the end strips,
// refinement of every triangle (1 none, 2 four, 3 nine sub-triangles), and
// the switch word (bit 0 keeps weld seams, lines of type 1).
struct DwqbTriangulationOptions {
    int32_t middle_min, middle_max;
    int32_t end_min, end_max;
    int32_t refinement;
    int32_t switches;
};

// The defaults 10, 20, 1, 10, 1, 0.
DwqbTriangulationOptions Default_DWQB_Triangulation_Options();

// The eight arguments of Calc_DWQB_Stress_Point every node is made with.
struct DwqbStressPointFrame {
    int reference_system;
    double reference_y, reference_z;
    int axis_mode;
    double axis_angle;
    int pole_system;
    double pole_y, pole_z;
};

// The triangulation of every line in the order of the model's line table;
// null when outline evaluation is disabled (nothing allocated), memory runs
// out or a line or its outline is missing (everything made is freed).
DwqbTriangulation* Create_DWQB_OUTLINE_TRIANGULATION(int reference_system, double reference_y, double reference_z,
                                                     int axis_mode, double axis_angle, int pole_system, double pole_y,
                                                     double pole_z, const DwqbTriangulationOptions* options);
void Free_DWQB_OUTLINE_TRIANGULATION(DwqbTriangulation* tri);

// A node at the piece's own parameter u in [-1, 1]; its number, or -1.
int Add_DWQB_Triangulation_Node(DwqbTriangulation* tri, int line_index, int line_id, const DwqbOutlinePiece* piece,
                                double u, const DwqbStressPointFrame& frame);
// A node at the line parameter s and the offset d across the wall; -1 on failure.
int Add_DWQB_Triangulation_Line_Node(DwqbTriangulation* tri, int line_index, int line_id, const DwqbLine* line,
                                     double s, double d, const DwqbStressPointFrame& frame);
// The triangle of three nodes, refined to the level; 1, or 0 when it cannot
// be appended.
int Add_DWQB_Triangulation_Triangle(DwqbTriangulation* tri, int line_index, int line_id, int p1, int p2, int p3,
                                    int level, const DwqbStressPointFrame& frame);
int Append_DWQB_Triangle(DwqbTriangulation* tri, int line_index, int line_id, int p1, int p2, int p3);

// One strip between face pieces A and B (either may be null). corners: in
// and out the node numbers A, M, B at the strip's start, then at its end
// (below 0: to be made). 1, or 0 on failure.
int Triangulate_DWQB_Outline_Strip(const DwqbLine* line, int line_index, int line_id, DwqbTriangulation* tri,
                                   const DwqbStressPointFrame& frame, int corners[6], const DwqbOutlinePiece* a,
                                   const DwqbOutlinePiece* b, int min_steps, int max_steps, int level);

// σ, τ and σ_v of the node for the forces. 1; 0 (outputs 0) for a missing argument.
int Calc_DWQB_Triangulation_Node_Stresses(const DwqbTriangulationNode* node, const double forces[8], double* sigma,
                                          double* tau, double* sigma_v);

// Minimum and maximum of σ, τ, σ_v over all nodes, over the nodes of one
// line index or of one line id (zeros without nodes). 1; 0 for missing
// arguments (outputs 0).
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DwqbTriangulation* tri, const double forces[8],
                                                  double minimum[3], double maximum[3]);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_Stresses(const DwqbTriangulation* tri, int index,
                                                        const double forces[8], double minimum[3], double maximum[3]);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses(const DwqbTriangulation* tri, int id, const double forces[8],
                                                     double minimum[3], double maximum[3]);

// Search predicates: 0 when the node's line index (or line id) equals the
// int the key points to, else 1.
int Compare_DWQB_Node_Line_Index(const void* node, const void* key);
int Compare_DWQB_Node_Line_Id(const void* node, const void* key);

#endif
