// The thin-walled model: one cross-section at a time, made of nodes in the
// section plane and plate lines between them, with its building interface.
//
// Callers reset the model, set the option word and the label fields, add the
// nodes, then the lines that name them, optionally move and turn the model,
// and run Calc_DWQB_Section (section_calc.h). Lengths are in the caller's
// unit (cm in this program); areas come out in cm², second moments in cm⁴,
// the warping constant in cm⁶.
//
// Node and line records are kept on free lists for the rest of the run. The
// model holds at most kDwqbMaxNodes nodes and kDwqbMaxLines lines: its section
// table and the stress-point tables have no room for more, so a larger model
// is refused by the calculation (kDwqbErrorTooLarge) instead of being cut.

#ifndef GK_THINWALL_DWQB_MODEL_H
#define GK_THINWALL_DWQB_MODEL_H

#include <cstdint>

#include "thinwall/line_geometry.h"

struct DwqbResultRecord;

constexpr int kDwqbMaxNodes = 100;
constexpr int kDwqbMaxLines = 100;

// Error codes of the model; every calculation returns the stored one at once.
enum DwqbError {
    kDwqbOk = 0,
    kDwqbErrorEmpty = 1,            // no nodes or no lines
    kDwqbErrorZeroLength = 2,       // a line of zero length
    kDwqbErrorThickness = 3,        // a line whose mean thickness is 0 or less
    kDwqbErrorNotConnected = 4,     // the lines do not connect all nodes (centre-line engine)
    kDwqbErrorFlat = 5,             // a principal second moment below 1e-4
    kDwqbErrorUnknownNode = 6,      // a line names a node id that is not in the model
    kDwqbErrorTooLarge = 7,         // more nodes or lines than the tables hold
    kDwqbErrorMemory = 8,           // a record or work buffer could not be allocated
    kDwqbErrorSingularCells = 9,    // the closed-cell system is singular
};

// Option word bits.
enum : std::uint32_t {
    kDwqbOptThickWall = 0x1,      // thick-wall terms (centre-line engine)
    kDwqbOptGivenSection = 0x2,   // keep area, centroid, principal values and moduli
    kDwqbOptGivenTorsion = 0x4,   // keep the torsion constant when it is above 0
    kDwqbOptGivenWarping = 0x8,   // keep the warping constant when it is above 0
    kDwqbOptGivenPlastic = 0x10,  // keep the plastic moduli when both are non-zero
    kDwqbOptGivenShear = 0x20,    // keep shear centre and further warping values (outline engine)
    kDwqbOptOutline = 0x1000,     // use the outline engine
};

// Flag word of an outline piece.
enum : std::uint32_t {
    kPieceNumberMask = 0xFFFF,
    kPieceSet = 0x10000000,
    kPieceArc = 0x20000000,
    kPieceNodeSide = 0x40000000,  // node piece (0, 4, 5, 9) at a node with neighbours
    kPieceUnset = 0x80000000,
};

// One of the ten outline pieces of a line (the ring order is described in
// line_outline.h). A piece counts only when kPieceSet is on and kPieceUnset off.
struct DwqbOutlinePiece {
    std::uint32_t flags;
    int subdivisions;       // arc subdivisions; sampled at twice this many steps (at least 1)
    double y1, z1, y2, z2;  // end points
    double f;               // arc rise (pieces without a line reference)
    double u1, u2;          // line parameter of the two points
    double w1, w2;          // offset parameter of the two points
    DwqbLine* line;         // the line whose offset curve an arc piece follows, or none
};

inline bool Dwqb_Piece_Counts(const DwqbOutlinePiece* piece) {
    return (piece->flags & kPieceSet) != 0 && (piece->flags & kPieceUnset) == 0;
}

struct DwqbNode {
    int id;
    int line_count;     // line ends that reference the node (its degree)
    int work_counter;   // walks of the calculation; the table index after Fill_DWQB_Section_Table
    double y, z;
    double yp, zp;      // relative to the centroid, then to the principal axes
    double acc[2];      // first moments arriving in the shear-flow walk; acc[1] also omega
    double acc_omega;   // sectorial first moment arriving in the warping walk
    DwqbNode* prev;
    DwqbNode* next;
    int work_flag;
    double results[4];  // outline engine: chain first moments (0, 1), warping flow (2), omega (3)
};

// Rows of the eleven-point distributions of a line.
enum { kDistSy = 0, kDistSz = 1, kDistSomega = 2, kDistQz = 3, kDistQy = 4, kDistQomega = 5 };

struct DwqbLine {
    int id;
    DwqbNode* start;
    DwqbNode* end;
    int type;            // 0 ordinary; 1 topology and shear flow only, no area
    double p[9];         // t start, t end, sagitta, end angles, fillet radii (start left/right, end left/right)
    int work_flag;       // walks; the plate strip number after Collect_DWQB_Plate_Strips
    int strip_start_reversed;
    int strip_end_reversed;
    int strip_first;     // list positions of the strip's terminal lines
    int strip_last;
    int edge_code;       // 0..3, negative in the strip's further lines, -2 for type 1 in outline runs
    double t_mean;       // (p[0] + p[1]) / 2
    double plate_t;      // strip thickness
    double plate_len;    // strip length c
    double length;       // chord length (written by the calculation)
    double area;         // mean thickness times length
    double omega_start, omega_end;
    double torsion_term;
    double dist[6][11];  // values at xi = 0, 0.1, ..., 1 (rows kDist...)
    DwqbLine* prev;
    DwqbLine* next;
    std::uint32_t left_state, right_state;  // face state words (topology.h)
    DwqbLine* start_next;
    DwqbLine* start_prev;
    DwqbLine* end_prev;
    DwqbLine* end_next;
    DwqbLine* left_face;
    DwqbLine* right_face;
    DwqbLine* part_root;
    DwqbLineGeometry geom;
    DwqbOutlinePiece outline[10];
    DwqbResultRecord* result;
    double fillet_reduction[2];  // cut fractions of the plate strip at its start and end side
};

// Single-precision copy of the model for the stress-point tables.
struct DwqbSectionTable {
    int node_count;
    int node_id[kDwqbMaxNodes];
    float node_y[kDwqbMaxNodes];
    float node_z[kDwqbMaxNodes];
    int line_count;
    int line_id[kDwqbMaxLines];
    int line_start[kDwqbMaxLines];  // 0-based table position of the start node, -1 for none
    int line_end[kDwqbMaxLines];
    float line_t[kDwqbMaxLines];
};

// The section values block: what a calculation leaves for its readers.
struct DwqbSectionBlock {
    double A;
    double y_s, z_s;
    double Ay_s, Az_s;          // first moments about the origin axes
    double I_y0, I_z0, I_yz0;   // about the origin
    double I_T;
    double I_y, I_z, I_yz;      // about the centroid
    double I_p;
    double alpha;               // principal angle in [-pi/4, pi/4]
    double I_1, I_2;
    double W_1_zeta_max, W_1_zeta_min;
    double W_2_eta_max, W_2_eta_min;
    double r_1, r_2;
    double y_M, z_M;
    double i_p2;
    double r_omega;
    double I_omega_z, I_omega_y;
    double I_omega_ref;
    double I_omega;
    double y_pl, z_pl;          // plastic axis parallel to z (a y value), parallel to y (a z value)
    double shear_coeff_y, shear_coeff_z;
    double W_pl_y, W_pl_z;      // plastic moduli for the axis parallel to y and to z
    double omega_min, omega_max;
    double torsion_shear_min, torsion_shear_max;
    double q_min, q_max;
    double tau_min, tau_max;
    double y_min, y_max, z_min, z_max;
    double t_max;
};

// The model: module state with one instance (Dwqb_Current_Model()).
struct DwqbModel {
    DwqbNode* node_head;
    DwqbNode* node_tail;
    DwqbLine* line_head;
    DwqbLine* line_tail;
    int error_code;
    std::uint32_t options;
    char label[28];
    int kind;           // -1 after the reset
    int id1, id2;       // -1 after the reset
    DwqbSectionTable table;
    DwqbSectionBlock values;
    int cell_count;
};

// The current model.
DwqbModel* Dwqb_Current_Model();

// A number that changes whenever the current model may have changed: it is
// freed or reset, gets a node or a line, is transformed, or is calculated
// (Calc_DWQB_Section and the stress coefficients note their runs). The same
// number again means the same model with the same results.
unsigned Dwqb_Model_Generation();
void Dwqb_Note_Model_Change();

// Program-wide switches: the outline engine runs when the outline switch or
// option bit 0x1000 is set; the thick-wall switch makes the centre-line engine
// use thick-wall terms whatever option bit 0x1 says. Both start at 0.
void Set_DWQB_Outline_Switch(int on);
int Get_DWQB_Outline_Switch();
void Set_DWQB_Thick_Wall_Switch(int on);
int Get_DWQB_Thick_Wall_Switch();

// 1 when the outline engine is to run for the current option word.
int Dwqb_Outlines_Enabled();

// Frees the model and clears its state: label " ", section values block and
// number of cells 0, kind and ids -1, option word 0, table counts 0. Returns 0.
int Reset_DWQB_Model();

// Error code 0; every line and node goes to its free list; line lookup
// forgotten, both outline section models freed, the model at a position
// released. Option word, labels, section table and section values block stay.
void Free_DWQB_Model();

// Appends a node. A record that cannot be allocated sets kDwqbErrorMemory.
void Add_DWQB_Node(int id, double y, double z);

// Appends a line of the given type between the nodes of the two ids; p holds
// the nine parameters (null: all 0). A missing node (or no node at all) sets
// kDwqbErrorUnknownNode and leaves the line without geometry; a record that
// cannot be allocated sets kDwqbErrorMemory.
void Add_DWQB_Line(int id, int type, int start_id, int end_id, const double* p);

// Add_DWQB_Line with type 0 and constant thickness t.
void Add_DWQB_Line_Constant(int id, int start_id, int end_id, double t);

// Moves every node by (v[0], v[1]), then turns it about the origin by v[2],
// and recomputes every line's geometry. Returns 1.
int Transform_DWQB_Model(const double v[3]);

// Extents including the wall thickness: 0 when taken from the section values
// block (valid when y min < y max and z min < z max), 1 when computed.
int Calc_DWQB_Extents(double* y_min, double* z_min, double* y_max, double* z_max);

// Writes the section table from the lists: 0, or 1 when there are more than
// 100 nodes or lines (the table then holds the first 100).
int Fill_DWQB_Section_Table();

// The line of an id through the one-entry lookup, or null.
DwqbLine* Find_DWQB_Line(int id);

// The sectorial coordinates at the line's ends: 1, or 0 when no line has the id.
int Get_DWQB_Line_Omega(int id, double* omega_start, double* omega_end);

// Counts of the current lists.
int Dwqb_Node_Count();
int Dwqb_Line_Count();

// The line's parameter-based thickness at s.
inline double Dwqb_Line_Thickness(const DwqbLine* line, double s) {
    return ((1.0 - s) * line->p[0] + (1.0 + s) * line->p[1]) / 2.0;
}

// Back to the state at program start: model reset, switches off, work
// buffers released. Tests call it.
void Reset_DWQB_Module();

#endif
