// The section line model: the centre-line description of a thin-walled
// cross-section as nodes in the section plane and plate lines between them,
// each line with its thickness at both ends, the turn of its end faces, the
// fillet radii at its four corners and the sagitta of a curved axis; and the
// model of a rolled section of the profile database made from its record.
//
// Coordinates: y to the right, z downwards, in the producer's unit (cm for
// the rolled-section models). The left side of a line from its start node to
// its end node (direction (dy, dz)) is the side of the normal (-dz, dy).
//
// Invariants: all node records lie in one block (nodes[0] points at its
// start, nodes[i] at record i), likewise the line records; a node's use
// count is the number of line ends at it; outline arrays are owned by their
// line (none until an evaluation computes them).

#ifndef GK_SECTION_SECTION_LINE_MODEL_H
#define GK_SECTION_SECTION_LINE_MODEL_H

struct ProfilDataRecord;

struct LineModelNode {
    int use_count;
    double y, z;
};

struct LineModelLine {
    int start_node, end_node;  // node indexes
    int outline_count;         // outline points; 0 until evaluated
    double t_start, t_end;     // wall thickness at the two ends (linear between)
    double angle_a, angle_b;   // degrees: turn of the end face at the start and at the end from the
                               // perpendicular (the free tips of sloped flanges)
    double r_start_left, r_end_left;    // fillet radii on the left face
    double r_start_right, r_end_right;  // and on the right face
    double arc_height;         // sagitta over the chord: 0 straight, positive bulging to the left
    double* outline_y;         // owned, outline_count entries
    double* outline_z;
};

struct SectionLineModel {
    int node_count;
    int line_count;
    double y_min, y_max, z_min, z_max;  // extents of the line outlines; 0 until evaluated
    LineModelNode** nodes;
    LineModelLine** lines;
};

// A new model with zero-filled nodes and lines and no outlines; none for a
// negative count or when memory runs out.
SectionLineModel* Create_Section_Line_Model(int node_count, int line_count);

// Sets the coordinates of node i: 1, or 0 (nothing changed) without a model
// or for an index outside the nodes. The use count is not touched.
int Set_Line_Model_Node(SectionLineModel* model, int i, double y, double z);

// Sets every value of line i (arc height first among the reals) and counts
// the line at both of its nodes: 1, or 0 (nothing changed) without a model or
// for a line or node index outside the model.
int Set_Line_Model_Line(SectionLineModel* model, int i, int start, int end, double arc_height, double t_start,
                        double t_end, double angle_a, double angle_b, double r_start_left, double r_end_left,
                        double r_start_right, double r_end_right);

// Builds the model in the thin-walled analysis (which then holds it as its
// current model; nodes of use count 0 are left out), computes it and gives
// every line its outline ring: one point per straight outline piece, the
// subdivision points of a curved one, never a piece's end point. The former
// outlines are released first. The extents cover all outline points; with
// none they keep their values. Nothing for none.
void Eval_Section_Line_Model(SectionLineModel* model);

// The model handed to the thin-walled analysis and computed there (the
// first steps of Eval_Section_Line_Model; the regions of the polygon set
// use them too).
void Load_Line_Model_Into_Analysis(const SectionLineModel* model);

// Frees the model with its blocks, tables and outline arrays; none is
// ignored.
void Free_Section_Line_Model(SectionLineModel* model);

// The line model of a rolled section of the profile database by its shape
// letter (D E F K L R T U Z), owned by the caller; none for a missing record,
// another shape (O included) or when memory runs out. Five allocations.
SectionLineModel* Build_Section_Line_Model(const ProfilDataRecord* record);

// The step limit and tolerance of Ellipse_Arc_Approximation: the secant
// search stops after this many steps, or once two successive values of the
// tangency function differ by no more than the tolerance times a·b.
constexpr int kEllipseArcMaxSteps = 60;
constexpr double kEllipseArcTolerance = 1e-13;

// Two circular arcs that replace a quarter of the ellipse with semi-axis a
// along z and b along y and meet tangentially: their meeting point (p along
// y, q along z) and the sagittas of the two arcs over their chords
// (sagitta_b = b - p, sagitta_a = a - q). A circle (a = b) gives a point on
// the circle. Outputs may be null.
void Ellipse_Arc_Approximation(double a, double b, double* p, double* q, double* sagitta_b, double* sagitta_a);

#endif
