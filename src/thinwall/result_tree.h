// The result tree of the outline engine, its walker, the summing of records
// up the tree, exact polygon moment integrals and the six-point interpolation
// of values along a line.
//
// Shape: the section record (a group) has one child per part; the shear
// record (a group) has every line record as child and the whole shear-line
// array as items; a part record (a group) has the part's line records as
// children and its slice of the shear-line array as items; a line record
// points to its line. Kinds: 1 line, 2 line of type 1, 3 group.
//
// Values along a line are kept as their start value, end value and four
// deviations from the straight line between them at s = -0.6, -0.2, 0.2, 0.6
// (index 0 start, 1 end, 2 to 5 the deviations).

#ifndef GK_THINWALL_RESULT_TREE_H
#define GK_THINWALL_RESULT_TREE_H

#include <cstdint>

struct DwqbLine;

enum { kRecordLine = 1, kRecordLineType1 = 2, kRecordGroup = 3 };

// Flag bits of a shear-line slot.
enum : std::uint32_t {
    kSlotForward = 0x1,       // walked from the line's start to its end
    kSlotBackward = 0x2,      // walked from its end to its start
    kSlotCut = 0x10000,       // starts at zero first moment (a chain begun inside a cell)
    kSlotChainOne = 0x20000,  // starts a chain at a node where one unplaced line remained
    kSlotChainMany = 0x30000, // starts a chain at a node where several remained
    kSlotChainEnd = 0x40000,
};

struct DwqbShearSlot {
    std::uint32_t flags;
    DwqbLine* line;
};

// Indices of the outline and line-model moment blocks.
enum { kM1 = 0, kMy, kMz, kMyy, kMyz, kMzz, kMyyy, kMyyz, kMyzz, kMzzz };
// Single sums: strip torsion, torsion with fillets, outer and inner outline length.
enum { kSumStripTorsion = 0, kSumTorsion = 1, kSumOuterLength = 2, kSumInnerLength = 3 };
// Warping sums over the area: omega, y omega, z omega, omega², y² omega, yz omega, z² omega.
enum { kWo = 0, kWyo, kWzo, kWoo, kWyyo, kWyzo, kWzzo };

struct DwqbResultRecord {
    int kind;
    int n_children;
    int n_items;
    DwqbResultRecord** children;
    DwqbShearSlot* items;
    DwqbLine* line;       // line records
    DwqbShearSlot* slot;  // line records: their slot, or none when not placed
    int samples[10];      // line records: where the kept sample points of each piece start, plus 1 (0: none)

    double outline[10];   // moments of the outline area
    double minmax[6];     // y min, y max, z min, z max, smaller and larger end thickness
    double model[10];     // moments of the centre-line strips
    double single[4];
    double warping[7];

    // Shear step of the line (values along the line, see above).
    double open_u[6], open_v[6];  // first moments in the part's principal axes
    double q_y[6], q_z[6];        // unit shear flows
    double q_T[2];                // closed-cell torsion flow at start and end
    double q_w[6];                // warping shear flow
    double omega_a, omega_b;      // warping ordinate at the start and the end
    double sector;                // sectorial increment along the line
    double F, G_y, G_z, G_w;      // integrals of ds/t, q_y ds/t, q_z ds/t, q_w ds/t
    double pole_y, pole_z;        // centroid the ordinate was normalised with
    double omega_min, omega_max;

    // Line sums, and in groups their totals.
    double qy_dy, qy_dz, qz_dy, qz_dz;  // tangent resultants of the unit flows
    double qT_moment;                   // moment of q_T about the origin
    double qyy_t, qyz_t, qzz_t;         // integrals of q_y²/t, q_y q_z/t, q_z²/t
    double qw_moment, qw_dy, qw_dz, qww_t;
    int cell_count;                     // groups: closed cells
};

// Walker callbacks; each returns non-zero to go on, 0 to stop the walk.
struct DwqbResultVisitor {
    int (*section_begin)(DwqbResultRecord* section, void* context);
    int (*part_begin)(DwqbResultRecord* part, void* context);
    int (*line)(DwqbLine* line, int kind, void* context);
    int (*shear_line)(DwqbShearSlot* slot, void* context);
    int (*part_end)(DwqbResultRecord* part, void* context);
    int (*section_end)(DwqbResultRecord* section, void* context);
    void* section_context;
    void* part_context;
    void* line_context;
    void* shear_line_context;
};

// The section record of the current calculation, or null (no tree).
DwqbResultRecord* Dwqb_Section_Record();
// The shear record, or null.
DwqbResultRecord* Dwqb_Shear_Record();

// Walks the whole tree: 1 when every callback went on; 0 when one stopped or
// there is no section record (or it is not a group).
int Visit_DWQB_Result_Tree(const DwqbResultVisitor* visitor);

// The part-level walk of one part (part_begin, line, shear_line, part_end);
// 0 for a null record or one that is not a group.
int Visit_DWQB_Result_Part(DwqbResultRecord* part, const DwqbResultVisitor* visitor);

// Recomputes a group's sums from its children, recursively.
void Sum_DWQB_Result_Group(DwqbResultRecord* group);

// Adds the warping sums of the children (groups first summed) without clearing.
void Sum_DWQB_Result_Group_Warping(DwqbResultRecord* group);

// Integrals of z^n (n 0..3), y z^n (n 0..2), y² z^n (n 0, 1) and y³ over the
// triangle (origin, P1, P2), signed by its orientation.
double Triangle_Moment_Zn(int n, double y1, double z1, double y2, double z2);
double Triangle_Moment_YZn(int n, double y1, double z1, double y2, double z2);
double Triangle_Moment_Y2Zn(int n, double y1, double z1, double y2, double z2);
double Triangle_Moment_Y3(double y1, double z1, double y2, double z2);

// Adds one boundary segment of a polygon to the ten moment sums and the
// bounding box (set by the first segment, *started then becomes 1).
void Add_Segment_Polygon_Moments(double sums[10], double box[4], int* started, double y1, double z1, double y2,
                                 double z2);

// The six-point interpolation: w[4] deviations at s = -0.6, -0.2, 0.2, 0.6,
// the values at s = -1 and s = +1.
double Interpolate_DWQB_Line_Value(const double w[4], double v_a, double v_b, double s);

// The same for a six-value array (start, end, deviations).
inline double Dwqb_Line_Value(const double v[6], double s) { return Interpolate_DWQB_Line_Value(v + 2, v[0], v[1], s); }

// Small callbacks of the walker.
int Scale_DWQB_Line_Torsion_Flow(DwqbShearSlot* slot, void* factor);  // context: double
int Count_DWQB_Shear_Lines(DwqbShearSlot* slot, void* count);         // context: int
int Get_DWQB_Line_Type(const DwqbLine* line);
int Compare_DWQB_Line_Pieces(const void* a, const void* b);

// Position code of a line's shear-line slot (1-based, + 1000 chain start at
// one unplaced line, + 2000 chain end, + 10000 chain start inside a cell,
// negative when walked from its end); flag -1 for a backward slot, else 1.
// Without a slot: the number of slots walked and flag 1; an unknown id 0, 0.
int Find_DWQB_Shear_Line_Code(int id, int* flag);

// Chord callback adding the area and first moments of each chord's triangle
// to record->model[0..2], with a message on a jump between chords.
int Apply_Init_Line_Shear_Constants(double ya, double za, double yb, double zb, double sa, double sb, void* record);

#endif
