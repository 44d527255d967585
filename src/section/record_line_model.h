// The line model of a section record in the thin-walled engine: nodes on
// the mid-planes of the plates and straight plate lines between them, each
// line with its thickness and, for rolled sections, the root and toe
// fillets at its ends. Optionally longitudinal stiffeners on the plates,
// gaps for openings in the plates, and the line every stress point lies on.
//
// Model plane: y to the right as the section is drawn, z downwards with z = 0
// at the top edge (round sections: at the centre); mm in the records, every
// coordinate and line parameter handed to the engine x 0.1 (cm). Nodes and
// lines are numbered 1, 2, 3, ... in the order they are created; the type of
// every line is 0. The left side of a line (direction (dy, dz)) is the side
// of (-dz, dy).

#ifndef GK_SECTION_RECORD_LINE_MODEL_H
#define GK_SECTION_RECORD_LINE_MODEL_H

#include <cstdint>

#include "section/section_record.h"

constexpr int kStiffenerSpacings = 300;
constexpr int kOpeningSegments = 201;
// A group's count must leave room for every segment's opening entry.
constexpr int kMaxGroupStiffeners = kOpeningSegments - 1;
constexpr int kMaxSectionStressPoints = 50;

// Stress-point flags: the plate a point belongs to.
enum : std::uint32_t {
    kPointTopFlange = 0x20,     // upper flange or top plate
    kPointBottomFlange = 0x40,  // lower flange, bottom plate or horizontal leg
    kPointWeb = 0x80,           // web, flat plate, vertical leg or round wall
    kPointLeftWeb = 0x100,      // the second (left) web of a rectangular hollow section
};

// Nine values of one model line (mm): thickness at the start and at the end,
// rise, two reserved values, and the fillets at the start (left, right) and
// at the end (left, right).
struct SectionLineParams {
    double t_start, t_end;
    double rise;
    double reserved[2];
    double fillet_start_left, fillet_start_right;
    double fillet_end_left, fillet_end_right;
};

// The stiffeners of one plate: 0 web or plate, 1 upper flange, 2 lower flange.
struct StiffenerGroup {
    int count = 0;  // stiffeners on the plate
    SectionRecord section;
    double reserved = 0.0;
    double spacing[kStiffenerSpacings] = {};  // entry k: stiffener k+1 from stiffener k (0: from the plate's reference)
    int reserved_i = 0;
    int side = 0;  // I-like webs: 0 +y, 1 -y, 2 both, 3 neither
};

// The openings of one plate, one per segment between two stiffeners.
struct OpeningSet {
    double size[kOpeningSegments] = {};      // width; 0.001 or less: none
    double position[kOpeningSegments] = {};  // centre in the plate's own axis
};

struct SectionStressPoint {
    int id = 0;              // negative: an empty entry
    std::uint32_t flags = 0;
    int line = 0;            // the model line the point lies on (0 none)
    double y = 0.0, z = 0.0;  // mm
    double sigma = 0.0, tau = 0.0, sigma_v = 0.0;  // N/mm²
};

// Builds the record's line model in the engine (groups, openings: three
// each, or none; points: point_count entries or none). An imported section
// leaves the engine as it was. Returns 1 when built (type 0 and types above
// 17 give an empty model), 0 when the record is imported or a count does not
// fit its array (a group count outside 0..200, a point count outside 0..50):
// nothing is built then and the engine holds an empty model.
int Build_Section_Model(const SectionRecord* section, const StiffenerGroup* groups, const OpeningSet* openings,
                        int mirror, int point_count, SectionStressPoint* points);

// Add_DWQB_Line with type 0 and the nine parameters x 0.1.
void Add_Section_Line(int line, int start_node, int end_node, const SectionLineParams* p);

// Adds one stiffener standing on the plate node root at (y0, z0) (the centre
// between the feet of a two-foot stiffener, whose first foot is root - 1):
// t_p the plate's thickness, d +1 or -1, horizontal 1 for a horizontal plate.
// Both counters advance; t_start, t_end and the fillets of p end up 0.
void Attach_Stiffener(double t_p, const SectionRecord* stiffener, int* next_node, int* next_line, int root, double y0,
                      double z0, double d, int horizontal, SectionLineParams* p);

// Where the builder sends its calls: the engine by default; tests install a
// recorder (none restores the engine).
struct SectionModelSink {
    void (*reset)();
    void (*add_node)(int id, double y, double z);                            // cm
    void (*add_line)(int id, int type, int start, int end, const double p[9]);  // cm
};
void Set_Section_Model_Sink(const SectionModelSink* sink);

// 1 while the builder's calls go to the engine (no recorder installed).
int Section_Model_Sink_Is_Engine();

#endif
