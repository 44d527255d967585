// The outline as a general section model and its limit values (contracts in
// outline_model.h).
//
// The warping ordinate enters the model as initial strains: on every line a
// plane a + b y + c z is fitted to omega over the line's outline area; at the
// end a global plane makes the fitted planes free of resultants (no normal
// force or moments from a pure warping strain), and a common factor makes
// their integral of the square equal the section's warping constant. With
// the coordinates in m and omega in m², the plane's coefficients are the
// fit's (in cm) times 1e-4, 0.01 and 0.01.
//
// Limit values: the model placed at the reference point and turned by the
// direction, the target is a pure moment equal to the law's ultimate stress
// m. The load ratio of the limit state is then M_u / m, the plastic modulus
// in m³ (times 10^6 in cm³): the default law rises by only a thousandth from
// yield to its ultimate strain of 150 per mille, and its elastic core is thin.

#include "thinwall/outline_model.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "gensection/section_forces.h"
#include "gensection/section_model.h"
#include "gensection/strain_iteration.h"
#include "gensection/strain_plane.h"
#include "gensection/stress_strain_line.h"
#include "material/steel_grade.h"
#include "thinwall/cell_flow.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/dwqb_state.h"
#include "thinwall/line_geometry.h"
#include "thinwall/section_values.h"
#include "thinwall/warping.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kDefaultGrade = 5;  // S235 of the grade table
constexpr double kInvGammaM = 0.9090909090909091;  // 1 / 1.1
constexpr double kCmToM = 0.01;

struct OutlineSlot {
    SectionModel* model = nullptr;
    int failed = 0;
};

OutlineSlot slots[2];
double kept_parameters[5] = {0, 0, 0, 0, 0};
double default_law[kLawValueCount];
bool default_law_filled = false;

// The default law, filled on its first use from the grade table: E of the
// grade and its design yield strength f_y / 1.1 for the largest line end
// thickness of the section (the table is read in mm, the section is in cm).
const double* Default_Law() {
    if (!default_law_filled) {
        const double* props = Dwqb_Run().props;
        const double t_mm = props != nullptr ? 10.0 * props[kPropTmax] : 0.0;
        const double f_yd = Steel_Grade_Yield_Strength(kDefaultGrade, t_mm) * kInvGammaM;
        const double E = Steel_Grade_Moduli(kDefaultGrade, nullptr);
        Init_Bilinear_Law_Values(E, f_yd, 150.0, f_yd / 150.0, default_law);
        default_law_filled = true;
    }
    return default_law;
}

// Stress of a bilinear law at its ultimate strain.
double Ultimate_Stress(const double* law) {
    return law[kBetaZ] + law[kSteigung] * (law[kEpsU] - law[kEpsZ]);
}

// The 3 x 3 moment matrix [[A, Sy, Sz], [Sy, Iyy, Iyz], [Sz, Iyz, Izz]] of an
// outline moment block (A, y, z, y², yz, z²).
void Moment_Matrix(const double* block, double M[3][3]) {
    M[0][0] = block[kM1];
    M[0][1] = M[1][0] = block[kMy];
    M[0][2] = M[2][0] = block[kMz];
    M[1][1] = block[kMyy];
    M[1][2] = M[2][1] = block[kMyz];
    M[2][2] = block[kMzz];
}

double Determinant(const double M[3][3]) {
    return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) - M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
           M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
}

// Cramer's rule for M x = b; 0 when the determinant is 0.
int Solve3(const double M[3][3], const double b[3], double x[3]) {
    const double det = Determinant(M);
    if (det == 0.0) return 0;
    for (int c = 0; c < 3; ++c) {
        double Mc[3][3];
        std::memcpy(Mc, M, sizeof Mc);
        for (int r = 0; r < 3; ++r) Mc[r][c] = b[r];
        x[c] = Determinant(Mc) / det;
    }
    return 1;
}

void Times(const double M[3][3], const double x[3], double out[3]) {
    for (int r = 0; r < 3; ++r) out[r] = M[r][0] * x[0] + M[r][1] * x[1] + M[r][2] * x[2];
}

// Integrals of omega, omega y and omega z over the line's strip, omega about
// the pole, by the composite five-point rule.
void Sectorial_Moments(const DwqbLine* line, double pole_y, double pole_z, double out[3]) {
    out[0] = out[1] = out[2] = 0.0;
    const int n = Dwqb_Line_Intervals(line);
    const double L = line->geom.length;
    for (int i = 0; i < n; ++i) {
        const double a = -1.0 + 2.0 * i / n, b = -1.0 + 2.0 * (i + 1) / n;
        for (int k = 0; k < 5; ++k) {
            const double s = (a + b) / 2.0 + (b - a) / 2.0 * kDwqbGauss5Nodes[k];
            double y, z, w[5];
            Calc_DWQB_Centre_Point(&line->geom, s, &y, &z);
            Calc_DWQB_Line_Warping_Values(line, s, 0, pole_y, pole_z, 0, w);
            const double dA = kDwqbGauss5Weights[k] * L / n * Dwqb_Line_Thickness(line, s);
            out[0] += w[0] * dA;
            out[1] += w[0] * y * dA;
            out[2] += w[0] * z * dA;
        }
    }
}

InitialStrainRecord Plane_Record(const double x[3], uint32_t flags) {
    return InitialStrainRecord{1e-4 * x[0], kCmToM * x[1], kCmToM * x[2], flags};
}

// Fits omega over the line's outline area and makes the fit the group's
// initial strain; the fit's resultants and its integral of the square go
// into the builder's sums.
void Fit_Line_Warping(const DwqbLine* line, DwqbOutlineBuilder* b) {
    const DwqbResultRecord* r = line->result;
    double M[3][3], S[3], x[3];
    Moment_Matrix(r->outline, M);
    Sectorial_Moments(line, b->pole_y, b->pole_z, S);
    if (!Solve3(M, S, x)) {
        const double none[3] = {0.0, 0.0, 0.0};
        const InitialStrainRecord plane = Plane_Record(none, 0);
        Set_Group_Initial_Strain(b->group, &plane);
        return;
    }
    double Mx[3];
    Times(M, x, Mx);
    for (int k = 0; k < 3; ++k) b->resultants[k] += Mx[k];
    b->value += x[0] * Mx[0] + x[1] * Mx[1] + x[2] * Mx[2];
    const InitialStrainRecord plane = Plane_Record(x, kInitialStrainActive);
    Set_Group_Initial_Strain(b->group, &plane);
}

// A straight edge between two nodes of the group's outline. 0 when memory runs out.
int Add_Outline_Edge(DwqbOutlineBuilder* b, SectionNode* from, SectionNode* to) {
    SectionEdge* edge = Create_Section_Edge(++b->edges, from, to, 0.0);
    if (edge == nullptr) return 0;
    if (!Add_Section_Edge(b->model, edge)) {
        Free_Section_Edge(edge);
        return 0;
    }
    return Add_Group_Edge(b->group, edge);
}

// Appends a node at the point (cm) and, after the first one, the edge from
// the previous node to it. 0 when memory runs out.
int Add_Outline_Point(DwqbOutlineBuilder* b, double y, double z) {
    SectionNode* node = Create_Section_Node(++b->nodes, kCmToM * y, kCmToM * z);
    if (node == nullptr) return 0;
    if (!Add_Section_Node(b->model, node)) {
        Free_Section_Node(node);
        return 0;
    }
    if (b->first == nullptr) {
        b->first = b->previous = node;
        return 1;
    }
    if (!Add_Outline_Edge(b, b->previous, node)) return 0;
    b->previous = node;
    return 1;
}

// The edge from the last node back to the first.
int Close_Outline(DwqbOutlineBuilder* b) {
    if (b->first == nullptr || b->previous == b->first) return 1;
    return Add_Outline_Edge(b, b->previous, b->first);
}

// The law values of Get_DWQB_Outline_Model's parameters (kN/cm² turned into
// N/mm² by the factor 10).
void Law_Of_Parameters(const double p[5], double law[kLawValueCount]) {
    const double eps_u = p[2] > 0.0 ? p[2] : 150.0;
    const double f = 10.0 * p[0];
    Init_Bilinear_Law_Values(10.0 * p[1], f, eps_u, p[3] * (f * 1000.0 / eps_u), law);
}

// The numerics' state that an evaluation changes, saved and put back.
struct NumericsState {
    uint32_t mode;
    double factors[4];
    bool factors_set;
    void Save() {
        mode = Get_Section_Model_Mode();
        factors_set = Get_Section_Model_Factors(factors) != nullptr;
    }
    void Restore() const {
        Set_Section_Model_Mode(mode);
        Set_Section_Model_Factors(factors_set ? factors : nullptr);
    }
};

// One limit-value record. Returns 0 when it was set, else the status.
int Evaluate_Limit_Values(SectionModel* model, double* record, int variant, double m, double y, double z,
                          double angle, const SectionModelOptions& saved) {
    double scratch[kLimitValueCount];
    double* rec = record != nullptr ? record : scratch;
    for (int k = 0; k < kLimitValueCount; ++k) rec[k] = 0.0;
    rec[kLimitModulus] = -1.0;
    rec[kLimitRefY] = y;
    rec[kLimitRefZ] = z;
    rec[kLimitAngle] = angle;

    NumericsState state;
    state.Save();
    SectionModelOptions options = saved;
    options.flags &= ~kOptionInitialStrains;
    Set_Section_Model_Options(model, &options);
    const double target[4] = {0.0, m, 0.0, 0.0};
    const double held_parallel[4] = {1.0, 1.0, 0.0, 0.0};
    const double cross_zero[4] = {1.0, 1.0, 1.0, 0.0};
    Set_Section_Model_Factors(variant == 0 ? held_parallel : cross_zero);
    LimitStateResult result{};
    result.status = 1;
    result.load_ratio = -1.0;
    uint32_t flags = 0;
    if (variant == 0) {
        result.plane = StrainPlane{kPi / 2.0, 0.0, 0.01, 0.0};
        flags = kIterateWarmStart;
    }
    const IterationTolerance tolerance{1e-6, 100};
    Set_Section_Model_Mode(state.mode & ~kModeInitialStrains);
    const int found = Find_Section_Model_Limit_State(model, target, 1.0, &tolerance, &result, flags);

    int status = 0;
    if (!found || result.status != 0 || !(result.load_ratio >= 0.0)) {
        status = result.status != 0 ? result.status : 1;
    } else if (m == 0.0 || result.load_ratio >= kLoadRatioUnbounded) {
        // A zero moment has no direction, and forces that do not grow with
        // the target have no limit: neither ratio is a modulus.
        status = kDwqbLimitUnbounded;
    } else {
        rec[kLimitModulus] = result.load_ratio * 1e6;
        double axis[3] = {0.0, 0.0, 0.0};
        Strain_Plane_Neutral_Axis(model, &result.plane, axis);
        // The axis point nearest the placed origin, back in section cm.
        const double c = std::cos(angle), s = std::sin(angle);
        const double py = 100.0 * axis[1], pz = 100.0 * axis[2];
        rec[kLimitAxisY] = y + c * py - s * pz;
        rec[kLimitAxisZ] = z + s * py + c * pz;
        rec[kLimitAxisAngle] = axis[0];
        rec[kLimitEps0] = result.plane.eps0;
        rec[kLimitKappa] = result.plane.kappa;
        // Forces of the limit plane with the initial strains honoured.
        SectionModelOptions with_initial = saved;
        with_initial.flags |= kOptionInitialStrains;
        Set_Section_Model_Options(model, &with_initial);
        const double ones[4] = {1.0, 1.0, 1.0, 1.0};
        Set_Section_Model_Factors(ones);
        Set_Section_Model_Mode(state.mode | kModeInitialStrains);
        double f[4] = {0.0, 0.0, 0.0, 0.0};
        Calc_Section_Model_Forces(model, &result.plane, 1.0, f);
        const float mf = static_cast<float>(m);
        rec[kLimitCrossModulus] = static_cast<float>(f[2] * 1e6) / mf;
        rec[kLimitWarpingModulus] = static_cast<float>(f[3] * 1e8) / mf;
    }
    state.Restore();
    Set_Section_Model_Options(model, &saved);
    return status;
}

}  // namespace

int Begin_DWQB_Outline_Model(DwqbResultRecord*, void* context) {
    auto* b = static_cast<DwqbOutlineBuilder*>(context);
    if (b == nullptr) return 0;
    b->model = Create_Section_Model(++b->counter, 0);
    return b->model != nullptr ? 1 : 0;
}

int Add_DWQB_Line_Outline_Group(DwqbShearSlot* slot, void* context) {
    auto* b = static_cast<DwqbOutlineBuilder*>(context);
    if (slot == nullptr || slot->line == nullptr || b == nullptr) return 1;
    DwqbLine* line = slot->line;
    ++b->lines;
    StressStrainLine* law = Create_Stress_Strain_Line(line->id, 2, "DWQB", b->law);
    if (law == nullptr) return 0;
    if (!Add_Section_Law(b->model, law)) {
        Free_Stress_Strain_Line(law);
        return 0;
    }
    SectionGroup* group = Create_Area_Group(line->id, law);
    if (group == nullptr) return 0;
    if (!Add_Section_Group(b->model, group)) {
        Free_Section_Group(group);
        return 0;
    }
    b->group = group;
    if (line->type == 1 || line->result == nullptr) return 1;

    // The outline ring, piece by piece; arcs at their sampling points.
    b->first = b->previous = nullptr;
    for (const DwqbOutlinePiece& piece : line->outline) {
        if (!Dwqb_Piece_Counts(&piece)) continue;
        if (b->first == nullptr && !Add_Outline_Point(b, piece.y1, piece.z1)) return 0;
        int m = (piece.flags & kPieceArc) ? 2 * piece.subdivisions : 1;
        if (m < 1) m = 1;
        for (int j = 1; j <= m; ++j) {
            double y = piece.y2, z = piece.z2;
            if (j < m) Calc_DWQB_Line_Point(-1.0 + 2.0 * j / m, &piece, &y, &z);
            if (!Add_Outline_Point(b, y, z)) return 0;
        }
    }
    if (!Close_Outline(b)) return 0;
    Fit_Line_Warping(line, b);
    return 1;
}

int Fit_DWQB_Outline_Model(const DwqbResultRecord* section, DwqbOutlineBuilder* b) {
    if (section == nullptr || b == nullptr || b->model == nullptr) return 1;
    const int n = Count_Section_Groups(b->model);
    double M[3][3], x[3];
    Moment_Matrix(section->outline, M);
    const double minus_R[3] = {-b->resultants[0], -b->resultants[1], -b->resultants[2]};
    if (Solve3(M, minus_R, x)) {
        for (int i = 0; i < n; ++i) {
            SectionGroup* group = Get_Section_Group(b->model, i);
            if (group == nullptr) continue;
            InitialStrainRecord plane = group->initial;
            plane.a += 1e-4 * x[0];
            plane.b += kCmToM * x[1];
            plane.c += kCmToM * x[2];
            Set_Group_Initial_Strain(group, &plane);
        }
        b->value += x[0] * b->resultants[0] + x[1] * b->resultants[1] + x[2] * b->resultants[2];
    }
    const double target = b->target, value = b->value;
    if (std::fabs(target - value) > 1e-8 * (std::fabs(target) + std::fabs(value)) &&
        value > 1e-8 * std::fabs(target)) {
        const double f = std::sqrt(std::fabs(target / value));
        for (int i = 0; i < n; ++i) {
            SectionGroup* group = Get_Section_Group(b->model, i);
            if (group == nullptr) continue;
            InitialStrainRecord plane = group->initial;
            plane.a *= f;
            plane.b *= f;
            plane.c *= f;
            Set_Group_Initial_Strain(group, &plane);
        }
    }
    return 1;
}

int Build_DWQB_Outline_Section_Model(const double* law_values) {
    const uint32_t mode = Get_Section_Model_Mode();
    Set_Section_Model_Mode(mode | kModeInitialStrains);
    const int slot = law_values != nullptr ? 1 : 0;
    if (law_values == nullptr) law_values = Default_Law();
    Free_Section_Model(slots[slot].model);
    slots[slot].model = nullptr;
    slots[slot].failed = 0;

    const DwqbRunState& run = Dwqb_Run();
    const DwqbModel* dwqb = Dwqb_Current_Model();
    DwqbOutlineBuilder b{};
    std::memcpy(b.law, law_values, sizeof b.law);
    b.pole_y = run.shear_centre != nullptr ? run.shear_centre[kScYM] : dwqb->values.y_M;
    b.pole_z = run.shear_centre != nullptr ? run.shear_centre[kScZM] : dwqb->values.z_M;
    b.target = dwqb->values.I_omega;

    DwqbResultRecord* section = Dwqb_Section_Record();
    int ok = 0;
    if (section != nullptr && section->kind == kRecordGroup && Begin_DWQB_Outline_Model(section, &b)) {
        DwqbResultVisitor visitor{};
        visitor.shear_line = Add_DWQB_Line_Outline_Group;
        visitor.shear_line_context = &b;
        ok = 1;
        for (int p = 0; p < section->n_children && ok; ++p) ok = Visit_DWQB_Result_Part(section->children[p], &visitor);
        if (ok) ok = Fit_DWQB_Outline_Model(section, &b);
        if (ok) ok = Prepare_Section_Model(b.model, 0);
    }
    if (ok) {
        slots[slot].model = b.model;
    } else {
        Free_Section_Model(b.model);
        slots[slot].failed = 1;
    }
    Set_Section_Model_Mode(mode);
    return ok;
}

SectionModel* Get_DWQB_Outline_Model(const double p[5]) {
    if (p == nullptr || !Dwqb_Outlines_Enabled()) return nullptr;
    bool same = true;
    for (int k = 0; k < 5; ++k) same = same && std::fabs(p[k] - kept_parameters[k]) <= 1e-8;
    if (same) {
        if (slots[1].failed) return nullptr;
        if (slots[1].model != nullptr) return slots[1].model;
    }
    Free_Section_Model(slots[1].model);
    slots[1].model = nullptr;
    slots[1].failed = 0;
    for (int k = 0; k < 5; ++k) kept_parameters[k] = p[k];
    double law[kLawValueCount];
    Law_Of_Parameters(p, law);
    if (!Build_DWQB_Outline_Section_Model(law)) return nullptr;
    SectionModelOptions options{};
    Get_Section_Model_Options(slots[1].model, &options);
    if (p[4] > 0.0) {
        options.flags |= kOptionReducedStiffness;
    } else {
        options.flags &= ~kOptionReducedStiffness;
    }
    options.value = p[4];
    Set_Section_Model_Options(slots[1].model, &options);
    return slots[1].model;
}

SectionModel* Current_DWQB_Outline_Model() {
    if (!Dwqb_Outlines_Enabled() || slots[1].failed) return nullptr;
    return slots[1].model;
}

SectionModel* Dwqb_Plain_Outline_Model() { return slots[0].model; }

SectionGroup* Find_DWQB_Outline_Group(SectionModel* model, int number) {
    return model != nullptr ? Find_Section_Group(model, number) : nullptr;
}

int Calc_DWQB_Outline_Limit_Values(SectionModel* model, double* record1, double* record2, double m, double y,
                                   double z, double angle) {
    for (double* rec : {record1, record2}) {
        if (rec == nullptr) continue;
        for (int k = 0; k < kLimitValueCount; ++k) rec[k] = 0.0;
        rec[kLimitModulus] = -1.0;
    }
    if (model == nullptr) return 1;
    double placement[3];
    Copy_Section_Placement(model->placement, placement, 0);
    SectionModelOptions saved{};
    Get_Section_Model_Options(model, &saved);
    Set_Section_Model_Transform(model, y / 100.0, z / 100.0, angle, 0);
    const int s1 = Evaluate_Limit_Values(model, record1, 0, m, y, z, angle, saved);
    const int s2 = Evaluate_Limit_Values(model, record2, 1, m, y, z, angle, saved);
    Set_Section_Model_Transform_From(model, placement, 0);
    return s1 != 0 ? s1 : s2;
}

int Calc_DWQB_Outline_Extremes(double* record) {
    if (record == nullptr) return 0;
    for (int k = 0; k < kOutlineExtremesCount; ++k) record[k] = 0.0;
    for (int block = 0; block < kOutlineExtremesBlocks; ++block) record[block * kLimitValueCount + kLimitModulus] = -1.0;
    if (!Dwqb_Outlines_Enabled() || slots[0].failed) return 0;
    if (slots[0].model == nullptr && !Build_DWQB_Outline_Section_Model(nullptr)) return 0;
    const double m = Ultimate_Stress(Default_Law());
    const double* props = Dwqb_Run().props;
    const double ys = props ? props[kPropYs] : 0.0, zs = props ? props[kPropZs] : 0.0;
    const double alpha = props ? props[kPropAlpha] : 0.0;
    const double directions[4] = {0.0, kPi / 2.0, alpha, alpha + kPi / 2.0};
    int all_set = 1;
    for (int k = 0; k < 4; ++k) {
        double* first = record + k * kLimitValueCount;
        double* second = record + (k + 4) * kLimitValueCount;
        if (Calc_DWQB_Outline_Limit_Values(slots[0].model, first, second, m, ys, zs, directions[k]) != 0) all_set = 0;
    }
    return all_set;
}

void Free_DWQB_Outline_Models() {
    for (OutlineSlot& slot : slots) {
        Free_Section_Model(slot.model);
        slot.model = nullptr;
        slot.failed = 0;
    }
}

void Reset_DWQB_Outline_Models() {
    Free_DWQB_Outline_Models();
    for (double& p : kept_parameters) p = 0.0;
    default_law_filled = false;
}
