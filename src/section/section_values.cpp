// Section values of a section record through the section library
// (contracts in section_values.h).

#include "section/section_values.h"

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <cstring>
#include <utility>

#include "base/plane_geometry.h"
#include "base/text_tokens.h"
#include "base/work_path.h"
#include "material/material_grades.h"
#include "material/material_record.h"
#include "material/steel_grade.h"
#include "section/cross_section_record.h"
#include "section/input_key.h"
#include "section/lixa_input.h"
#include "section/point_stresses.h"
#include "section/record_values.h"
#include "section/section_check.h"
#include "section/section_qimport.h"
#include "section/section_record.h"
#include "section/thin_walled_builder.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/model_callbacks.h"
#include "thinwall/section_description.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kOneCorner = 0.21460183660255172;   // (1 - pi/4): the area of a fillet of radius 1
constexpr double kTwoCorners = 0.42920367320510344;
constexpr double kFourCorners = 0.8584073464102069;
constexpr double kFilletCentroid = 0.22337;          // from the corner's faces, times r
constexpr uint32_t kEnUserCode = 0x18065;
constexpr uint32_t kDinUserCode = 0x8064;

CrossSectionRecord library_record;
bool library_record_ready = false;
uint32_t en_user_code = 0;   // 0 until fixed
uint32_t din_user_code = 0;

uint32_t En_User_Code() {
    if (en_user_code == 0) en_user_code = kEnUserCode;
    return en_user_code;
}

uint32_t Din_User_Code() {
    if (din_user_code == 0) din_user_code = kDinUserCode;
    return din_user_code;
}

// The model the last Calc_Section_Values built (or found built), kept under
// the key of the cross-section program's input file then, with the
// thin-walled model's generation and the calculation's two switches as its
// parameters (input_key.h; the disk is not looked at: the model is that of
// the program's own write, and a new read of the file checks the file). While that key stands (no model reset, built or
// calculated since, the same switches, the input file unchanged under the
// same name), the current model is still that build, bit for bit: a call
// for the same description then takes it as the builder's key says,
// instead of reading and calculating it again (a run asks for the same
// notched section once per load case and pass).
InputKey last_build;

constexpr int kBuildParameters = 3;

void Build_Parameters(long long (&parameters)[kBuildParameters]) {
    parameters[0] = Dwqb_Model_Generation();
    parameters[1] = Get_DWQB_Outline_Switch();
    parameters[2] = Get_DWQB_Thick_Wall_Switch();
}

void Note_Build() {
    char path[kWorkPathMax + 1];
    long long parameters[kBuildParameters];
    Build_Parameters(parameters);
    last_build = InputKey{};
    if (Lixa_Input_File_Path(path)) {
        last_build = Input_Key_Now(path, Lixa_Input_Generation(), parameters, kBuildParameters, false);
    }
}

bool Build_Stands(const InputKey& build) {
    char path[kWorkPathMax + 1];
    long long parameters[kBuildParameters];
    Build_Parameters(parameters);
    return Lixa_Input_File_Path(path) &&
           Input_Key_Stands(build, path, Lixa_Input_Generation(), parameters, kBuildParameters, false);
}

bool Is_I_Like(int type) { return type == 4 || type == 5 || type == 7 || type == 10 || type == 13; }

// The user grade of a material with values of its own, filled from the
// material and registered under its fixed code.
void Register_User_Grade(const MaterialRecord* m) {
    bool en = m->kind == kMaterialEn && (m->user_values || m->index == 43);
    bool din = m->kind == kMaterialDin18800 && (m->user_values || m->index == 43);
    if (!en && !din) return;
    bool fixed = en ? en_user_code != 0 : din_user_code != 0;
    uint32_t code = en ? En_User_Code() : Din_User_Code();
    SteelGrade row{};
    if (fixed) {
        row = *Steel_Grade_Row(code);
    } else {
        row.t1 = 40.0;
        row.t2 = 80.0;
    }
    row.code = code;
    row.name = "frei";
    row.E = m->E;
    row.G = m->G;
    row.nu = m->nu;
    row.alpha_T = m->alpha_T * 0.00001;
    row.fy1 = row.fy2 = m->fy;
    row.fu = m->fu;
    row.alpha_w = m->beta_w;
    Add_User_Steel_Grade(&row);
}

bool Direct_Type(int type) { return (type >= 3 && type <= 7) || (type >= 10 && type <= 15); }

// The parameter list of a shape the library describes directly (cm).
int Direct_Shape(const SectionRecord* r, double* d) {
    for (int i = 0; i < 10; ++i) d[i] = 0.0;
    int shape;
    if (r->type == 3) {
        shape = 4;
        d[0] = r->h, d[1] = r->b_fo, d[2] = r->t_w, d[3] = r->t_fo;
    } else if (Is_I_Like(r->type)) {
        if (r->b_fo == r->b_fu && r->t_fo == r->t_fu) {
            shape = 0;
            d[0] = r->h, d[1] = r->b_fo, d[2] = r->t_w, d[3] = r->t_fo;
        } else {
            shape = 12;
            d[0] = r->h, d[2] = r->t_w, d[4] = r->b_fo, d[5] = r->b_fu, d[8] = r->t_fo, d[9] = r->t_fu;
        }
    } else if (r->type == 6 || r->type == 12) {
        shape = 2;
        d[0] = r->h, d[1] = r->b_fo, d[2] = r->t_w, d[3] = r->t_fo;
    } else if (r->type == 11 || r->type == 15) {
        shape = 3;
        d[0] = r->h, d[1] = r->b_fo, d[2] = r->t_w, d[3] = r->t_fo;
    } else {  // 14 Z
        shape = 5;
        d[0] = r->h, d[1] = (r->b_fo + r->t_w) / 2.0, d[2] = r->t_w, d[3] = r->t_fo;
    }
    for (int i = 0; i < 10; ++i) d[i] *= 0.1;
    return shape;
}

// Area, second moment about its own centroid and centroid from the top of
// the trapezoid sections of type 17: the outer and the inner outline.
void Trapezoid_Outlines(const SectionRecord* r, double* Ao, double* Io, double* so, double* Ai, double* Ii,
                        double* si) {
    double theta = Section_Web_Angle(r);
    double tw = r->t_w / std::cos(theta);
    Trapezoid_Values(r->h, r->b_fo, r->b_fu, Ao, Io, so, nullptr);
    double b1 = r->b_fo + 2.0 * (r->t_fo * std::tan(theta) - tw);
    Trapezoid_Values(r->h - r->t_fo, b1, r->b_fu - 2.0 * tw, Ai, Ii, si, nullptr);
}

// Second moments of the parts about the axis at z_s (z from the top).
struct Moment {
    double z_s;
    double sum = 0.0;
    void Rect(double b, double t, double z_top) {
        double a = b * t, c = z_top + t / 2.0 - z_s;
        sum += b * t * t * t / 12.0 + a * c * c;
    }
    // count fillets of radius r whose centroid lies at z.
    void Fillet(double r, double z, double count) {
        double c = z - z_s;
        sum += count * kOneCorner * r * r * c * c;
    }
};

}  // namespace

CrossSectionRecord* Section_Library_Record() { return library_record_ready ? &library_record : nullptr; }

int Section_Material_Code(const MaterialRecord* m) {
    if (m == nullptr) return -1;
    if (m->kind == kMaterialEn) {
        if (m->user_values || m->index == 43) return static_cast<int>((En_User_Code() & 0xFFFF) | 0x18000);
        int code = Steel_Grade_Code(m->index);
        return code < 0 ? -1 : code + 0x10000;
    }
    if (m->kind == kMaterialDin18800) {
        if (m->user_values) return static_cast<int>(Din_User_Code() | kSteelGradeUserBit);
        int code = Steel_Grade_Code(m->index);
        return code < 0 ? -1 : (code & 0xFFFF);
    }
    return -1;
}

namespace {

// The description of the record in the library's record; false when the
// library cannot describe it.
bool Describe(SectionRecord* rec, int engine_a, int engine_b, CrossSectionRecord* cross) {
    int code = Section_Material_Code(&rec->material);
    if (rec->kind == 1) {
        char name[kSectionNameSize];
        Copy_Trim_Pad(rec->name, name, sizeof name, 3);
        return Set_Rolled_Cross_Section(cross, code, 100, name) != 0;
    }
    if (rec->kind == 0) {
        if (engine_a == 0 && engine_b == 0 && Direct_Type(rec->type)) {
            double d[10];
            int shape = Direct_Shape(rec, d);
            return Set_Parametric_Cross_Section(cross, code, 100, shape, 0, d, d) != 0;
        }
        return Section_Values_By_QImport(cross, code, 100, rec) == 0;
    }
    if (rec->kind == 2) return Set_Imported_Cross_Section(cross, code, 100, rec->imported) != 0;
    return false;
}

}  // namespace

CrossSectionRecord* Calc_Section_Values(SectionRecord* rec, int engine_a, int engine_b) {
    if (rec == nullptr) return nullptr;
    if (rec->kind == 2 && rec->poly_kind != 0) return nullptr;
    Register_User_Grade(&rec->material);
    Set_Section_Value_Options(kSectionValueOptionsForRecords);
    // Every call but the first builds its model anew, unless the current
    // model is still the last call's build: the builder's key then decides.
    bool kept = false;
    const InputKey build = std::move(last_build);
    last_build = InputKey{};
    if (!library_record_ready) {
        Init_Cross_Section(&library_record);
        library_record_ready = true;
    } else {
        kept = Build_Stands(build);
        if (!kept) Reset_Thin_Walled_Model_Cache();
    }
    CrossSectionRecord* cross = &library_record;
    const bool described = Describe(rec, engine_a, engine_b, cross);
    if (kept) {
        // The description may have written the cross-section program's input
        // file; a model kept with the right key is then what a new build gives,
        // with the stress results and the model at a position of a new build.
        if (described && Build_Stands(build)) {
            Release_DWQB_Model_At_Position();
            Clear_Point_Stress_Results();
        } else {
            Reset_Thin_Walled_Model_Cache();
        }
    }
    if (!described || !Build_Cross_Section_Model_At(cross, 0.5, nullptr, 2)) return nullptr;
    Note_Build();
    return cross;
}

void Section_Corner_Fillets(const SectionRecord* r, double* f1_out, double* f2_out, double* f3_out, double* f4_out) {
    double f1 = 0, f2 = 0, f3 = 0, f4 = 0;
    if (r) {
        bool rolled = r->rolled != 0;
        if (rolled) {
            f1 = r->r_o, f2 = r->r_u, f3 = r->r2_o, f4 = r->r2_u;
        } else {
            f1 = r->weld_o == 0 ? std::sqrt(2.0) * r->a_o : 0.0;
            f2 = r->weld_u == 0 ? std::sqrt(2.0) * r->a_u : 0.0;
        }
        int t = r->type;
        if (r->kind == 2 || t == 1 || t == 2 || t == 9) {
            f1 = f2 = f3 = f4 = 0.0;
        } else if (t == 3 || t == 6 || t == 12) {
            f2 = 0.0;
            if (!rolled) f1 = 0.0;
        } else if (t == 11 || t == 15) {
            f2 = 0.0;
        } else if (t == 8) {
            if (!rolled) f1 = f2 = 0.0;
        } else if (t == 16 || t == 17) {
            f1 = f2 = 0.0;
        } else if (Is_I_Like(t)) {
            if (2.0 * f1 + r->t_w > r->b_fo) f1 = 0.0;
            if (r->t_w + 2.0 * f2 > r->b_fu) f2 = 0.0;
        }
    }
    if (f1_out) *f1_out = f1;
    if (f2_out) *f2_out = f2;
    if (f3_out) *f3_out = f3;
    if (f4_out) *f4_out = f4;
}

double Section_Web_Angle(const SectionRecord* r) {
    if (r == nullptr || (r->type != 16 && r->type != 17) || std::fabs(r->b_fu - r->b_fo) <= 0.001) return 0.0;
    double d = (r->b_fu - r->b_fo) / 2.0;
    return r->type == 16 ? std::atan2(d, r->h - r->t_fo - r->t_fu) : std::atan2(d, r->h);
}

int Calc_Section_Stresses(SectionRecord* rec, double f1, double f2, double f3, double f4, double f5, double f6,
                          double f7, double f8, double* sigma_max, double* sigma_min, double* tau_max, double* angle) {
    for (double* p : {sigma_max, sigma_min, tau_max, angle}) {
        if (p) *p = 0.0;
    }
    bool any = false;
    for (double f : {f1, f2, f3, f4, f5, f6, f7, f8}) any = any || std::fabs(f) >= 0.001;
    if (!any) return 0;
    if (Calc_Section_Values(rec, 0, 0) == nullptr) return 1;
    Calc_All_Point_Stresses(f1, f4, f5, 100.0 * f6, 100.0 * f2, 100.0 * f3, 100.0 * f7, 10000.0 * f8);
    const ThinWalledStressState* s = Thin_Walled_Stress_State();
    if (sigma_max) *sigma_max = 10.0 * s->sigma_max;
    if (sigma_min) *sigma_min = 10.0 * s->sigma_min;
    if (tau_max) *tau_max = 10.0 * s->tau_max;
    if (angle) *angle = s->tables->alpha;
    return 0;
}

double Rect_Torsion_Constant(double a, double b, double* W_t) {
    if (a < 0.001 || b < 0.001) return 0.0;
    static const double kRatio[8] = {1, 1.25, 1.5, 2, 3, 4, 6, 10};
    static const double kAlpha[8] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313};
    static const double kBeta[8] = {0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313};
    double L = std::fmax(a, b), t = std::fmin(a, b), n = L / t;
    double alpha, beta;
    if (n < 10.0) {
        int k = 0;
        while (k < 6 && n >= kRatio[k + 1]) ++k;
        Segment_Y_At_X(kRatio[k], kAlpha[k], kRatio[k + 1], kAlpha[k + 1], n, &alpha);
        Segment_Y_At_X(kRatio[k], kBeta[k], kRatio[k + 1], kBeta[k + 1], n, &beta);
    } else if (n <= 10.001) {
        alpha = beta = 0.313;
    } else {
        alpha = beta = 0.333;
    }
    if (W_t) *W_t = beta * L * t * t;
    return alpha * L * t * t * t;
}

double Section_Area(const SectionRecord* r) {
    if (r == nullptr) return 0.0;
    double f1, f2, f3, f4;
    Section_Corner_Fillets(r, &f1, &f2, &f3, &f4);
    // Fillets add (roots) or take away (toes) material of rolled sections only.
    double k = r->rolled ? 1.0 : 0.0;
    double h = r->h, tw = r->t_w, bo = r->b_fo, to = r->t_fo, bu = r->b_fu, tu = r->t_fu;
    switch (r->type) {
        case 1: return h * tw;
        case 2: return kPi / 4.0 * h * h;
        case 3: return to * bo + (h - to) * tw + k * kOneCorner * (f1 * f1 - f3 * f3 - f4 * f4);
        case 4: case 5: case 7: case 10: case 13:
            return tu * bu + to * bo + (h - to - tu) * tw + k * kTwoCorners * (f1 * f1 + f2 * f2 - f3 * f3 - f4 * f4);
        case 6: case 12: return 2.0 * to * bo + (h - 2.0 * to) * tw + k * kTwoCorners * (f1 * f1 - f3 * f3);
        case 8: return 2.0 * (to * bo + (h - 2.0 * to) * tw) + k * kFourCorners * (f3 * f3 - f1 * f1);
        case 9: return kPi * tw * (h - tw);
        case 11: case 15: return to * bo + (h - to) * tw + k * kTwoCorners * (f1 * f1 - f3 * f3);
        case 14: return (h - 2.0 * to) * tw + (tw + bo) * to + k * kTwoCorners * (f1 * f1 - f3 * f3);
        case 16: return (2.0 * r->b_uo + bo) * to + (2.0 * r->b_uu + bu) * tu + 2.0 * tw * (h - to - tu);
        case 17: {
            double Ao, Io, so, Ai, Ii, si;
            Trapezoid_Outlines(r, &Ao, &Io, &so, &Ai, &Ii, &si);
            return Ao - Ai;
        }
        default: return r->A;
    }
}

double Section_Moment_Iy(const SectionRecord* r) {
    if (r == nullptr) return 0.0;
    double f1, f2, f3, f4;
    Section_Corner_Fillets(r, &f1, &f2, &f3, &f4);
    double k = r->rolled ? 1.0 : 0.0;
    double h = r->h, tw = r->t_w, bo = r->b_fo, to = r->t_fo, bu = r->b_fu, tu = r->t_fu;
    const double c = kFilletCentroid;
    Moment m{r->z_s};
    switch (r->type) {
        case 1: return h * h * h * tw / 12.0;
        case 2: return kPi / 4.0 * std::pow(h / 2.0, 4);
        case 9: return kPi / 4.0 * (std::pow(h / 2.0, 4) - std::pow((h - 2.0 * tw) / 2.0, 4));
        case 3:
            m.Rect(tw, h - to, 0.0);
            m.Rect(bo, to, h - to);
            m.Fillet(f1, h - to - c * f1, k);
            m.Fillet(f3, c * f3, -k);
            m.Fillet(f4, h - to + c * f4, -k);
            return m.sum;
        case 4: case 5: case 7: case 10: case 13:
            m.Rect(bo, to, 0.0);
            m.Rect(tw, h - to - tu, to);
            m.Rect(bu, tu, h - tu);
            m.Fillet(f1, to + c * f1, 2 * k);
            m.Fillet(f2, h - tu - c * f2, 2 * k);
            m.Fillet(f3, to - c * f3, -2 * k);
            m.Fillet(f4, h - tu + c * f4, -2 * k);
            return m.sum;
        case 6: case 12:
            m.Rect(bo, to, 0.0);
            m.Rect(tw, h - 2.0 * to, to);
            m.Rect(bo, to, h - to);
            m.Fillet(f1, to + c * f1, k);
            m.Fillet(f1, h - to - c * f1, k);
            m.Fillet(f3, to - c * f3, -k);
            m.Fillet(f3, h - to + c * f3, -k);
            return m.sum;
        case 8:
            m.Rect(bo, to, 0.0);
            m.Rect(2.0 * tw, h - 2.0 * to, to);
            m.Rect(bo, to, h - to);
            m.Fillet(f1, c * f1, -2 * k);
            m.Fillet(f1, h - c * f1, -2 * k);
            m.Fillet(f3, to + c * f3, 2 * k);
            m.Fillet(f3, h - to - c * f3, 2 * k);
            return m.sum;
        case 11: case 15:
            m.Rect(bo, to, 0.0);
            m.Rect(tw, h - to, to);
            m.Fillet(f1, to + c * f1, 2 * k);
            m.Fillet(f3, to - c * f3, -2 * k);
            return m.sum;
        case 14:
            m.Rect((bo + tw) / 2.0, to, 0.0);
            m.Rect(tw, h - 2.0 * to, to);
            m.Rect((bo + tw) / 2.0, to, h - to);
            m.Fillet(f1, to + c * f1, k);
            m.Fillet(f1, h - to - c * f1, k);
            m.Fillet(f3, to - c * f3, -k);
            m.Fillet(f3, h - to + c * f3, -k);
            return m.sum;
        case 16:
            m.Rect(2.0 * r->b_uo + bo, to, 0.0);
            m.Rect(2.0 * tw, h - to - tu, to);
            m.Rect(2.0 * r->b_uu + bu, tu, h - tu);
            return m.sum;
        case 17: {
            double Ao, Io, so, Ai, Ii, si;
            Trapezoid_Outlines(r, &Ao, &Io, &so, &Ai, &Ii, &si);
            double co = so - r->z_s, ci = to + si - r->z_s;
            return Io + Ao * co * co - (Ii + Ai * ci * ci);
        }
        default: return r->I_y;
    }
}

double Section_Shear_Area_Vz(const SectionRecord* r) {
    if (r == nullptr) return 0.0;
    double f1, f2, f3, f4;
    Section_Corner_Fillets(r, &f1, &f2, &f3, &f4);
    double h = r->h, tw = r->t_w, bo = r->b_fo, to = r->t_fo, bu = r->b_fu, tu = r->t_fu, A = r->A;
    int t = r->type;
    if (t == 1 || t == 2) return A;
    if (t == 9) return 2.0 * A / kPi;
    if (t == 17) return 2.0 * tw * (h - to);
    if (r->rolled) {
        switch (t) {
            case 3: case 8: return A * h / (h + bo);
            case 4: case 5: case 7: case 10: case 13: {
                double a = A - bo * to - bu * tu + tw * (to + tu) / 2.0 + f1 * to + f2 * tu + kTwoCorners * (f3 * f3 + f4 * f4);
                return std::fmax(a, (h - to - tu) * tw);
            }
            case 6: case 12: return A - 2.0 * bo * to + (tw + f1) * to + kFourCorners * f3 * f3;
            case 11: case 15: return A - bo * to + to * (2.0 * f1 + tw) / 2.0 + kTwoCorners * f3 * f3;
            case 14: return (h - 2.0 * to) * tw + kTwoCorners * f1 * f1 + (tw / 2.0 + f1) * to;
            default: return 0.0;
        }
    }
    switch (t) {
        case 3: case 4: case 5: case 7: case 10: case 13: case 14: return (h - to - tu) * tw;
        case 6: case 8: case 12: case 16: return 2.0 * tw * (h - to - tu);
        case 11: case 15: return tw * (h - to / 2.0);
        default: return 0.0;
    }
}

double Section_Flange_Clear_Width(const SectionRecord* r, int top) {
    if (r == nullptr) return 0.0;
    double f1, f2, f3, f4;
    Section_Corner_Fillets(r, &f1, &f2, &f3, &f4);
    double tw = r->t_w, bo = r->b_fo, bu = r->b_fu;
    switch (r->type) {
        case 3: return bo - tw - f1 - f4;
        case 4: case 5: case 7: case 10: case 13:
            return top ? (bo - tw) / 2.0 - f1 - f3 : (bu - tw) / 2.0 - f2 - f4;
        case 6: case 12: return bo - tw - f1 - f3;
        case 11: case 14: case 15: return (bo - tw) / 2.0 - f1 - f3;
        case 8:
            if (r->rolled && r->material.kind == kMaterialAluminium && f1 > 0.1) return bo - 2.0 * tw;
            return bo - 2.0 * tw - 2.0 * f3;
        case 16: return top ? bo - 2.0 * tw - 2.0 * f1 : bu - 2.0 * tw - 2.0 * f2;
        case 17: {
            double theta = Section_Web_Angle(r);
            return bo + 2.0 * (r->t_fo * std::tan(theta) - tw / std::cos(theta));
        }
        default: return 0.0;
    }
}

void Trapezoid_Values(double h, double b1, double b2, double* A, double* I, double* s, double* I_z) {
    double a = 0, i = 0, c = 0, iz = 0;
    if (h >= 0.001 && b1 >= 0.001 && b2 >= b1 - 0.001) {
        if (b2 > b1 + 0.001) {
            a = h * (b1 + b2) / 2.0;
            i = h * h * h * ((b1 + b2) * (b1 + b2) + 2.0 * b1 * b2) / (36.0 * (b1 + b2));
            c = h - (2.0 * b1 + b2) * h / (3.0 * (b1 + b2));
        } else {
            a = h * b1;
            i = h * h * h * b1 / 12.0;
            c = h / 2.0;
        }
        iz = h * (b1 + b2) * (b1 * b1 + b2 * b2) / 48.0;
    }
    if (A) *A = a;
    if (I) *I = i;
    if (s) *s = c;
    if (I_z) *I_z = iz;
}

double Trapezoid_Area(double h, double b1, double b2) { return b2 > b1 + 0.001 ? (b1 + b2) * h / 2.0 : h * b1; }

void Normalize_HE_Name(char* name) {
    if (name == nullptr) return;
    char work[kSectionNameSize * 2];
    Copy_Trim_Pad(name, work, sizeof work, 3);
    for (char* p = work; *p; ++p) {
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
    }
    std::size_t n = std::strlen(work);
    auto is_letter = [](char ch) { return ch >= 'A' && ch <= 'Z'; };
    if (n < 4 || std::strncmp(work, "HE", 2) != 0 || (work[2] != 'A' && work[2] != 'B' && work[2] != 'M') ||
        is_letter(work[n - 1])) {
        return;
    }
    char form[kSectionNameSize * 2] = "HE";
    std::size_t m = 2;
    for (std::size_t i = 2; i < n; ++i) {
        if (!is_letter(work[i])) form[m++] = work[i];
    }
    for (std::size_t i = 2; i < n; ++i) {
        if (is_letter(work[i])) form[m++] = work[i];
    }
    form[m] = '\0';
    // The name keeps its length: the new form, then blanks.
    std::size_t length = std::strlen(name);
    for (std::size_t i = 0; i < length; ++i) name[i] = i < m ? form[i] : ' ';
}

void Symmetrize_Section(SectionRecord* r) {
    if (r == nullptr || r->kind != 0) return;
    if (Is_I_Like(r->type) || r->type == 16) {
        r->b_fu = r->b_fo;
        r->t_fu = r->t_fo;
        if (r->type != 16) {
            if (!r->rolled) r->a_u = r->a_o;
            else r->r_u = r->r_o, r->r2_u = r->r2_o;
        }
    } else if (r->type == 3 || r->type == 17) {
        r->t_fo = r->t_fu = r->t_w;
        if (r->type == 3 && r->rolled) r->r2_u = r->r2_o;
    }
}

double Section_Min_Thickness(const SectionRecord* r) {
    if (r == nullptr || r->kind == 2) return 0.0;
    switch (r->type) {
        case 1: return std::fmin(r->t_w, r->h);
        case 2: return r->h;
        case 3: case 6: case 8: case 11: case 12: case 14: case 15: case 17: return std::fmin(r->t_w, r->t_fo);
        case 9: return r->t_w;
        case 4: case 5: case 7: case 10: case 13: case 16: return std::fmin(r->t_w, std::fmin(r->t_fo, r->t_fu));
        default: return 0.0;
    }
}

double Section_Net_Area(const SectionRecord* r, int leg, int n, double d, double t) {
    if (r == nullptr) return 0.0;
    double A = r->A;
    if (r->type == 3) {
        double connected = leg ? r->b_fo : r->h, other = leg ? r->h : r->b_fo;
        if (connected < other - 0.1) {
            SectionRecord copy;
            Copy_Section_Record(r, &copy);
            if (leg) copy.h = r->b_fo, copy.t_w = r->t_fo;
            else copy.b_fo = r->h, copy.t_fo = r->t_w;
            Check_Section_Description(&copy, nullptr, 0, "");
            // The check fills the area of a parametric angle from its formula.
            A = Section_Area(&copy);
            Release_Section_Record(&copy);
        }
    }
    return A - n * d * t;
}

void Reset_Section_Values() {
    if (library_record_ready) Release_Cross_Section(&library_record);
    library_record_ready = false;
    last_build = InputKey{};
    en_user_code = din_user_code = 0;
    Reset_Section_Values_Cache();
    Reset_QImport_Cache();
}
