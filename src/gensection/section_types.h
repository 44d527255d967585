// The records of the general section model: typed elements (stress-strain
// lines, nodes, edges, groups, the model itself), the strain plane in its two
// forms, the compiled law segments and the force records of the numerics.
//
// Units: stresses in kN/m², strains in per mille (mm/m), compression
// negative; coordinates in the unit of the model's creator.
//
// Every element record begins with a SectionElementHeader, so that the header
// operations accept any element through a pointer to its first field.

#ifndef GK_GENSECTION_SECTION_TYPES_H
#define GK_GENSECTION_SECTION_TYPES_H

#include <cstdint>

#include "base/ptr_array.h"

// The largest float, used as "no limit" in strains and coordinates.
constexpr double kSectionFloatMax = 3.4028234663852886e38;

struct ElementTypeDescriptor {
    const char* name;
    const char* letter;
    int32_t type_number;
};

// The five element kinds.
extern const ElementTypeDescriptor kStressStrainLineType;  // "M", 0
extern const ElementTypeDescriptor kSectionNodeType;       // "N", 1
extern const ElementTypeDescriptor kSectionEdgeType;       // "E", 2
extern const ElementTypeDescriptor kSectionGroupType;      // "G", 3
extern const ElementTypeDescriptor kSectionModelType;      // "Q", 4

struct SectionElementHeader {
    const ElementTypeDescriptor* type;
    int32_t number;     // the creator's own number
    int32_t id;         // internal number, 0 until added to a model
    int32_t use_count;  // references from other elements
};

// Polar form of a strain plane: strain eps0 + kappa (y cos angle + z sin angle)
// in the placed system of the model; kappa >= 0.
struct StrainPlane {
    double angle;
    double eps0;
    double kappa;
    double prestrain_factor;  // t: the factor on the groups' initial strains
};

// Component form: eps0 + kappa_y y + kappa_z z.
struct StrainPlaneComponents {
    double eps0;
    double kappa_y;
    double kappa_z;
    double t;
};

// Strain and stress scaling chosen by a threshold strain.
struct StrainScaling {
    double threshold;
    double a1, a2, a3;  // strain, stress, tangent factor at or below the threshold
    double b1, b2, b3;  // the same above it
    uint32_t flags;     // bit 1: the a-set is on; bit 2: the b-set is on
};

// One compiled piece of a stress-strain line, applying up to and including
// its upper strain: stress s0 + s1 F(kind, c (e - e_r), p).
struct LawSegment {
    double e_r;         // reference strain
    double e_up;        // upper strain
    double jump;        // stress jump at e_up to the next segment
    double slope_jump;  // slope of the next segment at e_up minus this one's
    double s0;          // stress offset
    double s1;          // stress factor
    double c;           // strain scale
    double p;           // curve parameter
    int32_t kind;       // curve kind, -1: no stress
};

constexpr int kMaxLawSegments = 10;

// The evaluation area of a line (also a free-standing law block): the plane
// last evaluated, the line's own pre-strain plane and the compiled segments.
struct LawBlock {
    StrainPlane plane;
    StrainPlane prestrain;
    int32_t count;
    LawSegment segments[kMaxLawSegments];
};

constexpr int kLawValueCount = 14;

// Indices of the law values.
enum LawValueIndex {
    kBetaD = 0,      // compressive strength, positive
    kBetaZ = 1,      // tensile strength
    kEpsD = 2,       // strain at the compressive strength (negative)
    kEpsZ = 3,       // strain at the tensile strength
    kEpsU = 4,       // limit strain
    kEpsV = 5,       // pre-strain at the origin
    kExponent = 6,   // exponent of the curve; 10000 or more: rigid-plastic
    kSteigung = 7,   // slope beyond the strength (forms 5 and 6: the modulus)
    kPreKappa = 8,   // curvature of the pre-strain plane
    kPreAngle = 9,   // angle of the pre-strain plane
    kSoftResidual = 10,
    kSoftLength = 11,
};

// Flags of a stress-strain line.
constexpr uint32_t kLawTypeMask = 0x3fff;
constexpr uint32_t kLawExtern = 0x8000;
inline uint32_t Law_Type(uint32_t flags) { return flags & kLawTypeMask; }
inline uint32_t Law_Curve_Form(uint32_t flags) { return flags >> 24; }

struct StressStrainLine {
    SectionElementHeader header;
    uint32_t flags;
    char* name;
    double values[kLawValueCount];
    StressStrainLine* ref;  // a second line whose stresses are added
    double ref_factor;      // -1.0 without a reference
    int32_t ref_id;
    LawBlock eval;
};

struct SectionNode {
    SectionElementHeader header;
    double y, z;    // as given by the creator
    double yp, zp;  // after placement
};

struct SectionEdge {
    SectionElementHeader header;
    int32_t arc;  // 1 when the sagitta is not 0
    SectionNode* start;
    SectionNode* end;
    double sagitta;
};

// Group kinds.
enum SectionGroupKind {
    kPointGroup = 0,
    kAreaGroup = 1,
    kCircleGroup = 2,
    kLineGroup = 3,
};

struct GroupPoint {
    SectionNode* node;
    double area;
};

struct GroupLine {
    SectionEdge* edge;
    double thickness;
};

// Initial strain a + b y + c z of a group; flags bit 0x10000 marks it active.
struct InitialStrainRecord {
    double a, b, c;
    uint32_t flags;
};
constexpr uint32_t kInitialStrainActive = 0x10000;

struct GroupOptions {
    int32_t mode;
    double factor;
};

struct SectionGroup {
    SectionElementHeader header;
    int32_t kind;
    StressStrainLine* line;
    PtrArr* members;      // kinds 0, 1, 3: GroupPoint*, SectionEdge*, GroupLine*
    SectionNode* centre;  // kind 2
    double radius;        // kind 2
    int32_t mode;
    double factor;
    InitialStrainRecord initial;
};

struct SectionModelOptions {
    uint32_t flags;
    double value;
};

// Option bits.
constexpr uint32_t kOptionReducedStiffness = 0x1;
constexpr uint32_t kOptionNoReduceOneSided = 0x2;
constexpr uint32_t kOptionNoReduceTwoSided = 0x4;
constexpr uint32_t kOptionNoPrestrain = 0x1000;
constexpr uint32_t kOptionInitialStrains = 0x2000;

// State bits.
constexpr uint32_t kStatePlaced = 0x1;
constexpr uint32_t kStateLimits = 0x2;
constexpr uint32_t kStateCompiled = 0x4;
constexpr uint32_t kStateHull = 0x800;
constexpr uint32_t kStateNotOwned = 0x1000;
constexpr uint32_t kStateLinePrestrain = 0x2000;
constexpr uint32_t kStateApplyLinePrestrain = 0x4000;
constexpr uint32_t kStateHullPlanes = 0x8000;
constexpr uint32_t kStateInitialChecked = 0x10000;
constexpr uint32_t kStateHasInitial = 0x20000;
constexpr uint32_t kStateDerivedMask = 0x10007;

// Strain limits of a model, per mille.
struct SectionStrainLimits {
    double eps_cu;      // most compressive limit of the one-sided lines
    double eps_c2;      // largest epsD of the one-sided lines
    double eps_su_min;  // compressive limit of the two-sided lines
    double eps_su_max;  // tensile limit of the two-sided lines
};

struct SectionModel {
    SectionElementHeader header;
    int32_t highest_id;
    PtrArr* nodes;
    PtrArr* edges;
    PtrArr* lines;
    PtrArr* groups;
    double placement[3];  // y0, z0, angle
    double applied[3];    // the placement the node coordinates hold
    SectionStrainLimits limits;
    SectionModelOptions options;
    uint32_t state;
    uint32_t extra_size;
    void* hull;
    // extra_size zeroed bytes of the creator follow the record
};

// Internal forces: N, My = sum sigma z dA, Mz = -sum sigma y dA, Ft, then the
// tangent block: slot 4 + 4 r + c is d(force c) / d(variable r) with the
// variables (eps0, kappa_y, kappa_z, t).
struct SectionForces {
    double v[20];
};

// The first four slots alone.
struct SectionForces4 {
    double v[4];
};

// Flag of the integrations: form the tangent block.
constexpr uint32_t kForcesTangent = 0x2;

#endif
