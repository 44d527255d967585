// Section values, line results and the point of an outline piece (contracts
// in section_values.h), with the result step of the outline engine.

#include "thinwall/section_values.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "thinwall/dwqb_model.h"
#include "thinwall/dwqb_state.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_moments.h"
#include "thinwall/warping.h"

namespace {

double Ratio(double a, double b) { return b != 0.0 ? std::fabs(a / b) : 0.0; }
double Root_Over(double I, double inv_A) { return std::sqrt(std::fabs(I * inv_A)); }

// The geometry of an arc piece without a line, from its end points and rise.
// The callers walk one piece at many points in turn, so the geometry of the
// last piece is kept and made anew only when the five values differ (compared
// bit for bit: the geometry is a function of them alone).
const DwqbLineGeometry& Free_Arc_Geometry(const DwqbOutlinePiece* piece) {
    struct Cached {
        double key[5];
        bool valid = false;
        DwqbLineGeometry geometry;
    };
    static thread_local Cached cached;
    const double key[5] = {piece->y1, piece->z1, piece->y2, piece->z2, piece->f};
    if (!cached.valid || std::memcmp(key, cached.key, sizeof key) != 0) {
        Init_DWQB_Line_Geometry(key[0], key[1], key[2], key[3], key[4], 0.0, 0.0, 0.001, &cached.geometry);
        std::memcpy(cached.key, key, sizeof key);
        cached.valid = true;
    }
    return cached.geometry;
}

}  // namespace

int Dwqb_Fill_Section_Values(DwqbSectionValues* values, const double* p, const double* sc) {
    const DwqbResultRecord* section = Dwqb_Section_Record();
    if (values == nullptr || section == nullptr || p == nullptr || sc == nullptr) return 0;
    double* v = values->v;
    for (int k = 0; k < 85; ++k) v[k] = 0.0;
    values->parts = section->n_children;
    values->cells = section->cell_count;
    const double A = p[kPropA], ys = p[kPropYs], zs = p[kPropZs], alpha = p[kPropAlpha];
    const double inv_A = std::fabs(A) > 0.001 ? 1.0 / A : 0.0;
    const double* box = section->minmax;
    v[0] = box[0], v[1] = box[1], v[2] = box[2], v[3] = box[3];
    v[4] = box[0] - ys, v[5] = box[1] - ys, v[6] = box[2] - zs, v[7] = box[3] - zs;
    v[8] = p[kPropEtaMin], v[9] = p[kPropEtaMax], v[10] = p[kPropZetaMin], v[11] = p[kPropZetaMax];
    v[12] = box[1] - box[0], v[13] = box[3] - box[2];
    v[14] = v[9] - v[8], v[15] = v[11] - v[10];
    v[16] = box[4], v[17] = box[5];
    v[18] = section->single[kSumOuterLength], v[19] = section->single[kSumInnerLength], v[20] = v[18] + v[19];
    v[21] = A, v[22] = ys, v[23] = zs, v[24] = alpha;
    v[25] = p[kPropIy0], v[26] = p[kPropIz0], v[27] = p[kPropIyz0];
    v[28] = p[kPropIy], v[29] = p[kPropIz], v[30] = p[kPropIyz];
    v[31] = Root_Over(v[28], inv_A), v[32] = Root_Over(v[29], inv_A), v[33] = Root_Over(v[30], inv_A);
    v[34] = Ratio(v[28], v[7]), v[35] = Ratio(v[28], v[6]);
    v[36] = Ratio(v[29], v[5]), v[37] = Ratio(v[29], v[4]);
    v[38] = std::fmin(v[34], v[35]), v[39] = std::fmin(v[36], v[37]);
    v[40] = p[kPropI1], v[41] = p[kPropI2], v[42] = v[40] + v[41];
    const double yM = sc[kScYM], zM = sc[kScZM];
    const double c = std::cos(alpha), s = std::sin(alpha);
    const double etaM = (yM - ys) * c + (zM - zs) * s, zetaM = (zM - zs) * c - (yM - ys) * s;
    v[43] = v[42] + A * (etaM * etaM + zetaM * zetaM);
    v[44] = Root_Over(v[40], inv_A), v[45] = Root_Over(v[41], inv_A), v[46] = Root_Over(v[42], inv_A);
    v[47] = Ratio(v[40], v[11]), v[48] = Ratio(v[40], v[10]);
    v[49] = Ratio(v[41], v[9]), v[50] = Ratio(v[41], v[8]);
    v[51] = std::fmin(v[47], v[48]), v[52] = std::fmin(v[49], v[50]);
    v[53] = yM, v[54] = zM, v[55] = yM - ys, v[56] = zM - zs, v[57] = etaM, v[58] = zetaM;
    v[59] = sc[kScIomegaRef], v[60] = sc[kScIomega];
    v[61] = v[43] != 0.0 ? std::sqrt(std::fabs(v[60] / v[43])) : 0.0;
    v[62] = sc[kScPz], v[63] = sc[kScPy];
    v[64] = sc[kScOmegaMin], v[65] = sc[kScOmegaMax];
    v[66] = v[64] != 0.0 ? std::fabs(v[60] / v[64]) : v[64];
    v[67] = v[65] != 0.0 ? std::fabs(v[60] / v[65]) : v[65];
    v[68] = std::fmin(v[66], v[67]);
    v[70] = section->single[kSumTorsion], v[71] = section->qT_moment, v[69] = v[70] + v[71];
    v[72] = section->qyy_t, v[73] = section->qzz_t, v[74] = section->qyz_t;
    v[75] = v[72] != 0.0 ? A / v[72] : A, v[76] = v[73] != 0.0 ? A / v[73] : A;
    v[77] = v[72] * c * c + v[73] * s * s + 2.0 * v[74] * s * c;
    v[78] = v[72] * s * s + v[73] * c * c - 2.0 * v[74] * s * c;
    v[79] = v[77] != 0.0 ? A / v[77] : A, v[80] = v[78] != 0.0 ? A / v[78] : A;
    v[81] = std::sqrt(std::fabs(v[43] * inv_A));
    v[82] = p[kPropR2] - 2.0 * etaM, v[83] = p[kPropR1] - 2.0 * zetaM;
    v[84] = sc[kScRomega];
    return 1;
}

int Get_DWQB_Section_Values(DwqbSectionValues* out) {
    if (out == nullptr) return 0;
    *out = DwqbSectionValues{};
    const DwqbRunState& run = Dwqb_Run();
    if (!Dwqb_Fill_Section_Values(out, run.props ? run.props_record : nullptr, run.shear_centre)) {
        *out = DwqbSectionValues{};
        return 0;
    }
    return 1;
}

DwqbOutlinePiece* Get_DWQB_Line_Result(int id) {
    DwqbLine* line = Find_DWQB_Line(id);
    return line ? line->outline : nullptr;
}

namespace {

// The kept sample points (y, z pairs) and whether they stand.
std::vector<double> kept_samples;
bool samples_kept = false;

int Sample_Steps(const DwqbOutlinePiece& piece) {
    if (!(piece.flags & kPieceArc)) return 1;
    const int m = 2 * piece.subdivisions;
    return m < 1 ? 1 : m;
}

}  // namespace

void Dwqb_Keep_Piece_Samples(DwqbResultRecord* const* lines, int count) {
    kept_samples.clear();
    samples_kept = false;
    for (int i = 0; i < count; ++i) {
        DwqbResultRecord* r = lines[i];
        if (r == nullptr) continue;
        for (int& start : r->samples) start = 0;
        if (r->line == nullptr) continue;
        for (int k = 0; k < 10; ++k) {
            const DwqbOutlinePiece& piece = r->line->outline[k];
            const int m = Sample_Steps(piece);
            if (!Dwqb_Piece_Counts(&piece) || m < 2) continue;
            r->samples[k] = static_cast<int>(kept_samples.size()) + 1;
            for (int j = 0; j <= m; ++j) {
                double y, z;
                Calc_DWQB_Line_Point(-1.0 + 2.0 * j / m, &piece, &y, &z);
                kept_samples.push_back(y);
                kept_samples.push_back(z);
            }
        }
    }
    samples_kept = true;
}

void Dwqb_Drop_Piece_Samples() { samples_kept = false; }

void Dwqb_Piece_Sample(const DwqbResultRecord* line, int k, const DwqbOutlinePiece* piece, int j, int m, double* y,
                       double* z) {
    if (samples_kept && line != nullptr && k >= 0 && k < 10 && line->samples[k] > 0 && piece == &line->line->outline[k] &&
        m == Sample_Steps(*piece) && j >= 0 && j <= m) {
        const double* p = kept_samples.data() + (line->samples[k] - 1) + 2 * j;
        *y = p[0];
        *z = p[1];
        return;
    }
    Calc_DWQB_Line_Point(-1.0 + 2.0 * j / m, piece, y, z);
}

void Calc_DWQB_Line_Point(double s, const DwqbOutlinePiece* piece, double* y, double* z) {
    double py = 0.0, pz = 0.0;
    if (piece != nullptr) {
        if (!(piece->flags & kPieceArc)) {
            py = ((piece->y2 - piece->y1) * s + (piece->y1 + piece->y2)) / 2.0;
            pz = ((piece->z2 - piece->z1) * s + (piece->z1 + piece->z2)) / 2.0;
        } else if (piece->line != nullptr) {
            double u = ((piece->u2 - piece->u1) * s + (piece->u1 + piece->u2)) / 2.0;
            double w = ((piece->w2 - piece->w1) * s + (piece->w1 + piece->w2)) / 2.0;
            Calc_DWQB_Offset_Point(u, w, &piece->line->geom, &py, &pz);
        } else {
            Calc_DWQB_Centre_Point(&Free_Arc_Geometry(piece), s, &py, &pz);
        }
    }
    if (y) *y = py;
    if (z) *z = pz;
}

void Dwqb_Result_Step() {
    DwqbModel* model = Dwqb_Current_Model();
    DwqbRunState& run = Dwqb_Run();
    DwqbSectionBlock& b = model->values;
    const double* g = run.given;
    const std::uint32_t opt = run.options;
    Fill_DWQB_Section_Table();
    model->cell_count = 0;
    for (int k = 0; k < kPropsCount; ++k) run.props_copy[k] = run.props_record[k];
    double* cp = run.props_copy;
    if (opt & kDwqbOptGivenSection) {
        cp[kPropA] = g[kGivenA];
        cp[kPropYs] = g[kGivenYs];
        cp[kPropZs] = g[kGivenZs];
        cp[kPropSy] = g[kGivenA] * g[kGivenYs];
        cp[kPropSz] = g[kGivenA] * g[kGivenZs];
        cp[kPropAlpha] = g[kGivenAlpha];
        cp[kPropI1] = g[kGivenI1];
        cp[kPropI2] = g[kGivenI2];
        cp[kPropW1ZetaMax] = g[kGivenW1Max];
        cp[kPropW1ZetaMin] = g[kGivenW1Min];
        cp[kPropW2EtaMax] = g[kGivenW2Max];
        cp[kPropW2EtaMin] = g[kGivenW2Min];
        double ys = cp[kPropYs], zs = cp[kPropZs], a = cp[kPropAlpha], A = cp[kPropA];
        if (ys == 0.0 && zs == 0.0 && a == 0.0) {
            cp[kPropIy] = cp[kPropIy0] = cp[kPropI1];
            cp[kPropIz] = cp[kPropIz0] = cp[kPropI2];
            cp[kPropIyz] = cp[kPropIyz0] = 0.0;
        } else {
            double c = std::cos(a), s = std::sin(a);
            cp[kPropIy] = cp[kPropI1] * c * c + cp[kPropI2] * s * s;
            cp[kPropIz] = cp[kPropI2] * c * c + cp[kPropI1] * s * s;
            cp[kPropIyz] = (cp[kPropI2] - cp[kPropI1]) * s * c;
            cp[kPropIy0] = cp[kPropIy] + A * zs * zs;
            cp[kPropIz0] = cp[kPropIz] + A * ys * ys;
            cp[kPropIyz0] = cp[kPropIyz] + A * ys * zs;
        }
    }
    DwqbSectionValues& v = run.values;
    v = DwqbSectionValues{};
    if (!Dwqb_Fill_Section_Values(&v, cp, run.shear_centre)) return;
    double* x = v.v;
    if ((opt & kDwqbOptGivenTorsion) && g[kGivenIT] > 0.0) x[69] = g[kGivenIT];
    double Iw = x[60];
    if ((opt & kDwqbOptGivenWarping) && g[kGivenIomega] > 0.0) {
        Iw = g[kGivenIomega];
        x[59] = std::fmax(Iw, Iw + (x[53] - x[22]) * x[62] + (x[23] - x[54]) * x[63]);
    }
    if (opt & kDwqbOptGivenShear) {
        x[59] = g[kGivenIomegaRef];
        x[53] = g[kGivenYM];
        x[54] = g[kGivenZM];
        x[84] = g[kGivenRomega];
        x[62] = g[kGivenIomegaZ];
        x[63] = g[kGivenIomegaY];
    }
    model->cell_count = v.cells;
    b.y_min = x[0], b.y_max = x[1], b.z_min = x[2], b.z_max = x[3];
    b.t_max = x[17];
    b.I_T = x[69];
    b.shear_coeff_y = x[72];
    b.shear_coeff_z = x[73];
    b.A = x[21], b.y_s = x[22], b.z_s = x[23];
    b.Ay_s = b.A * b.y_s, b.Az_s = b.A * b.z_s;
    b.I_y0 = x[25], b.I_z0 = x[26], b.I_yz0 = x[27];
    b.I_y = x[28], b.I_z = x[29], b.I_yz = x[30];
    b.alpha = x[24];
    b.I_1 = x[40], b.I_2 = x[41], b.I_p = b.I_1 + b.I_2;
    b.W_1_zeta_max = cp[kPropW1ZetaMax];
    b.W_1_zeta_min = cp[kPropW1ZetaMin];
    b.W_2_eta_max = cp[kPropW2EtaMax];
    b.W_2_eta_min = cp[kPropW2EtaMin];
    b.r_1 = cp[kPropR1];
    b.r_2 = cp[kPropR2];
    b.y_M = x[53], b.z_M = x[54];
    b.r_omega = x[84];
    b.I_omega_z = x[62], b.I_omega_y = x[63];
    b.I_omega_ref = x[59];
    b.I_omega = Iw;
    b.i_p2 = std::fabs(b.A) > 0.001 ? b.I_p / b.A : 0.0;
    b.omega_min = x[64], b.omega_max = x[65];

    double lo[5], hi[5];
    Calc_DWQB_Shear_Extremes(11, lo, hi, 0.0, 1);
    b.torsion_shear_min = lo[2];
    b.torsion_shear_max = hi[2];
    b.tau_min = -std::fmax(hi[0], hi[1]);
    b.tau_max = -std::fmin(lo[0], lo[1]);
    Calc_DWQB_Shear_Extremes(11, lo, hi, 0.0, 0);
    b.q_min = -std::fmax(hi[0], hi[1]);
    b.q_max = -std::fmin(lo[0], lo[1]);

    Calc_DWQB_Plastic_Axes(b.A, b.y_s, b.z_s);
    if ((opt & kDwqbOptGivenPlastic) && g[kGivenWplY] != 0.0 && g[kGivenWplZ] != 0.0) {
        b.W_pl_y = g[kGivenWplY];
        b.W_pl_z = g[kGivenWplZ];
    }
}
