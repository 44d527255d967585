// The c/t classification (contract in cross_section_class.h).
//
// Steel follows EN 1993-1-1 Table 5.2 with the raised class-3 limit of
// 5.5.2(9) and the buckling factors k_σ of EN 1993-1-5 Table 4.2; aluminium
// follows EN 1999-1-1 6.1.4. The stress over a part is the elastic one of
// the whole section; a part is a straight segment on its mid-thickness line,
// evaluated at its two ends.

#include "classify/cross_section_class.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/cp850.h"
#include "base/plane_geometry.h"
#include "base/relation_signs.h"
#include "component/bolt_group.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "material/material_record.h"
#include "section/section_record.h"
#include "section/section_values.h"

namespace {

constexpr double kUniform = 1000.0;
// 21 √0.43: limit 3 of an outstand with the floored buckling factor.
constexpr double kFlooredOutstandLimit = 13.770620901034201;

bool Is_Aluminium(const MaterialRecord* m) { return m->kind == kMaterialAluminium; }

double Part_Epsilon(const MaterialRecord* m) {
    if (Is_Aluminium(m)) return m->fy < 0.001 ? 0.0 : std::sqrt(250.0 / m->fy);
    return Calc_Epsilon(m->fy, m->E, nullptr);
}

bool Is_I_Like(int type) { return type == 4 || type == 5 || type == 7 || type == 10 || type == 13; }

// Restores the material's E when the classification returns.
class ModulusGuard {
public:
    ModulusGuard(MaterialRecord* m, bool zero) : m_(m), E_(m->E) {
        if (zero) m_->E = 0.0;
    }
    ~ModulusGuard() { m_->E = E_; }
    ModulusGuard(const ModulusGuard&) = delete;
    ModulusGuard& operator=(const ModulusGuard&) = delete;

private:
    MaterialRecord* m_;
    double E_;
};

// --- Stress distribution -------------------------------------------------------

struct PartStress {
    double alpha = 0.0;
    double stress = 0.0;  // peak, compression negative
};

class ElasticField {
public:
    ElasticField(const SectionRecord* s, double N, double M_y, double M_z) {
        sigma0_ = s->A != 0.0 ? -N / s->A : 0.0;
        D_ = s->I_y * s->I_z - s->I_yz * s->I_yz;
        if (D_ != 0.0) {
            k_y_ = (M_y * s->I_yz + M_z * s->I_y) / D_;
            k_z_ = -(M_y * s->I_z + M_z * s->I_yz) / D_;
        }
    }
    bool Singular() const { return D_ == 0.0; }
    double Sigma0() const { return sigma0_; }
    double At(double y, double z) const { return sigma0_ + k_y_ * y + k_z_ * z; }

    // The stress state of the segment a → b; peak_at_b tells which end holds
    // the peak. outstand: small α become 0.
    PartStress Segment(double ya, double za, double yb, double zb, bool outstand, bool* peak_at_b) const {
        PartStress r;
        const double sa = At(ya, za), sb = At(yb, zb);
        *peak_at_b = false;
        if (Parallel(ya, za, yb, zb)) {
            r.stress = sa;
            r.alpha = sa < 0.0 ? kUniform : 0.0;
            return r;
        }
        const double p = std::min(sa, sb), q = std::max(sa, sb);
        *peak_at_b = sb < sa;
        r.stress = p;
        if (p >= 0.0) {
            r.alpha = 0.0;
        } else if (p == q) {
            r.alpha = kUniform;
        } else {
            r.alpha = p / (p - q);
        }
        if (outstand && r.alpha <= 0.01) r.alpha = 0.0;
        return r;
    }

private:
    // The segment runs parallel to the zero-stress line (no bending across it).
    bool Parallel(double ya, double za, double yb, double zb) const {
        const double k2 = k_y_ * k_y_ + k_z_ * k_z_;
        if (k2 == 0.0) return true;
        const double k = std::sqrt(k2);
        const double y0 = -sigma0_ * k_y_ / k2, z0 = -sigma0_ * k_z_ / k2;
        return Line_Intersection(ya, za, yb, zb, y0, z0, y0 + k_z_ / k, z0 - k_y_ / k, nullptr, nullptr) == 1;
    }

    double sigma0_ = 0.0, D_ = 0.0, k_y_ = 0.0, k_z_ = 0.0;
};

// An outstand from its tip to its root: the α handed on is negative when the
// peak lies at the root.
PartStress Outstand(const ElasticField& f, double y_tip, double z_tip, double y_root, double z_root) {
    bool peak_at_root = false;
    PartStress r = f.Segment(y_tip, z_tip, y_root, z_root, true, &peak_at_root);
    if (peak_at_root && r.alpha > 0.0 && r.alpha < kUniform) r.alpha = -r.alpha;
    return r;
}

// A flange symmetric about the web: the side whose tip is more compressed.
PartStress Symmetric_Flange(const ElasticField& f, double b, double root, double z) {
    const double side = f.At(-b / 2.0, z) < f.At(b / 2.0, z) ? -1.0 : 1.0;
    return Outstand(f, side * b / 2.0, z, side * root, z);
}

PartStress Internal(const ElasticField& f, double ya, double za, double yb, double zb) {
    bool ignored = false;
    return f.Segment(ya, za, yb, zb, false, &ignored);
}

void Set(double* out, double v) {
    if (out) *out = v;
}

// --- Part classification ---------------------------------------------------------

struct Limits {
    double l[4] = {0.0, 0.0, 0.0, 0.0};  // l[1..3]
};

}  // namespace

void Part_Stress_Distribution(const SectionRecord* s, double N, double M_y, double M_z, double* first_alpha,
                              double* second_alpha, double* main_alpha, double* first_stress,
                              double* second_stress, double* main_stress, FILE* list) {
    double* outs[] = {first_alpha, second_alpha, main_alpha, first_stress, second_stress, main_stress};
    for (double* o : outs) Set(o, 0.0);
    if (s == nullptr) return;
    const bool moments = std::fabs(M_y) >= 0.1 || std::fabs(M_z) >= 0.1;
    if (!moments) {
        // Any compressive force without moments compresses every part
        // uniformly, also one below 0.1 N.
        if (N > 0.001) {
            const double stress = s->A != 0.0 ? N / s->A : 0.0;
            for (double* a : {first_alpha, second_alpha, main_alpha}) Set(a, kUniform);
            for (double* st : {first_stress, second_stress, main_stress}) Set(st, stress);
        }
        return;
    }
    if (s->type == 2 || s->type == 9) {
        const double sigma0 = s->A != 0.0 ? -N / s->A : 0.0;
        const double sigma_M = s->I_y != 0.0 ? s->h / 2.0 * std::hypot(M_y, M_z) / s->I_y : 0.0;
        double alpha = 0.0, stress = sigma0;
        if (sigma_M == 0.0) {
            alpha = sigma0 < 0.0 ? kUniform : 0.0;
        } else {
            const double low = sigma0 - sigma_M, high = sigma0 + sigma_M;
            stress = low;
            alpha = low < 0.0 ? low / (low - high) : 0.0;
        }
        Set(main_alpha, alpha);
        Set(main_stress, -stress);
        return;
    }

    const ElasticField f(s, N, M_y, M_z);
    PartStress first, second, main;
    if (f.Singular()) {
        if (f.Sigma0() < 0.0) {
            first.alpha = second.alpha = main.alpha = 1.0;
            first.stress = second.stress = main.stress = f.Sigma0();
        }
    } else {
        double r_top = 0.0, r_bottom = 0.0;
        Section_Corner_Fillets(s, &r_top, &r_bottom, nullptr, nullptr);
        const double zs = s->z_s;
        const int t = s->type;
        if (t == 3) {
            // Leg 1 stands at the left, leg 2 lies at the bottom; y runs
            // against the distance from the left edge.
            auto Y = [&](double x) { return -x - s->y_s; };
            main = Outstand(f, Y(s->t_w / 2.0), -zs, Y(s->t_w / 2.0), s->h - s->t_fo - r_top - zs);
            const double z2 = s->h - s->t_fo / 2.0 - zs;
            first = Outstand(f, Y(s->b_fo), z2, Y(s->t_w + r_top), z2);
        } else if (t == 8 || t == 16) {
            const double zt = s->t_fo / 2.0 - zs, zb = s->h - s->t_fu / 2.0 - zs;
            const double wt = s->b_fo / 2.0 - s->t_w - r_top, wb = s->b_fu / 2.0 - s->t_w - r_bottom;
            first = Internal(f, -wt, zt, wt, zt);
            second = Internal(f, -wb, zb, wb, zb);
            const double z1 = s->t_fo + r_top - zs, z2 = s->h - s->t_fu - r_bottom - zs;
            const double yt = (s->b_fo - s->t_w) / 2.0, yb = (s->b_fu - s->t_w) / 2.0;
            const PartStress left = Internal(f, -yt, z1, -yb, z2), right = Internal(f, yt, z1, yb, z2);
            main = left.stress <= right.stress ? left : right;
        } else if (t != 14) {
            const bool top_flange = Is_I_Like(t) || t == 6 || t == 11 || t == 12 || t == 15;
            if (top_flange) first = Symmetric_Flange(f, s->b_fo, s->t_w / 2.0 + r_top, s->t_fo / 2.0 - zs);
            if (Is_I_Like(t)) {
                second = Symmetric_Flange(f, s->b_fu, s->t_w / 2.0 + r_bottom, s->h - s->t_fu / 2.0 - zs);
            }
            const double z1 = s->t_fo + r_top - zs, z2 = s->h - s->t_fu - r_bottom - zs;
            if (t == 11) {
                // The web of a tee is an outstand from its free lower edge.
                main = Outstand(f, 0.0, z2, 0.0, z1);
                if (main.alpha == kUniform) main.alpha = -kUniform;
            } else {
                main = Internal(f, 0.0, z1, 0.0, z2);
            }
        }
        if (list) {
            bool graded = false;
            for (const PartStress* p : {&first, &second, &main}) graded = graded || std::fabs(p->alpha - 1.0) > 0.01;
            if (graded || !(t == 3 || t == 8 || t == 11 || t == 16)) {
                VuzWrt_Printf(list, cp850("%sDer Beiwert α wird elastisch ermittelt.\n"), Lib_Line_Prefix);
            }
        }
    }
    Set(first_alpha, first.alpha);
    Set(second_alpha, second.alpha);
    Set(main_alpha, main.alpha);
    Set(first_stress, -first.stress);
    Set(second_stress, -second.stress);
    Set(main_stress, -main.stress);
}

int Part_Class_Limit(const MaterialRecord* m, int kind, int unwelded, double c_t, double alpha, double sigma,
                     double gamma, int target_class, double* utilisation, FILE* list, int mode, const char* text) {
    Set(utilisation, 0.0);
    if (m == nullptr) return 0;
    const bool aluminium = Is_Aluminium(m);
    const double eps = Part_Epsilon(m);
    double r = eps > 0.0 ? c_t / eps : 0.0;
    if (kind == kPartCircular && eps > 0.0) r /= eps;
    const double eps_power = kind == kPartCircular ? eps * eps : eps;
    const char* square = kind == kPartCircular ? cp850("²") : "";

    int cls = 0;
    double U = 0.0, eta = 1.0, a = alpha;
    Limits L;
    char load_word[80] = "";
    char note[200] = "";
    const bool root = kind >= kPartOutstand && kind <= kPartAngleMean && a < 0.0;
    if (root) a = -a;
    if (r >= 0.001 && a >= 0.01) {
        double psi = 0.0;
        if (a >= kUniform) {
            a = 1.0;
            psi = 1.0;
        } else {
            psi = std::max(1.0 - 1.0 / a, -3.0);
        }
        const bool plate = kind == kPartInternal || kind == kPartOutstand;
        if (kind == kPartCircular) {
            L.l[1] = 50, L.l[2] = 70, L.l[3] = 90;
        } else if (kind == kPartAngleHeight) {
            L.l[3] = 15;
        } else if (kind == kPartAngleMean) {
            L.l[3] = 11.5;
        } else if (aluminium) {
            static const double kBeta[2][2][2][3] = {
                // [outstand][class B][unwelded]
                {{{9, 13, 18}, {11, 16, 22}}, {{10, 13.5, 15}, {13, 16.5, 18}}},
                {{{2.5, 4, 5}, {3, 4.5, 6}}, {{3, 3.5, 4}, {3.5, 4.5, 5}}},
            };
            const double* beta = kBeta[kind == kPartOutstand][m->class_flag != 0][unwelded != 0];
            L.l[1] = beta[0], L.l[2] = beta[1], L.l[3] = beta[2];
            if (a > 0.99) {
                L.l[1] = L.l[2];
                std::snprintf(load_word, sizeof load_word, "%s", "Druck");
            } else if (kind == kPartInternal && std::fabs(a - 0.5) < 0.01) {
                eta = 0.4;
                std::snprintf(load_word, sizeof load_word, "%s", "Biegung");
            } else {
                if (kind == kPartInternal || root) eta = psi > -1.001 ? 0.7 + 0.3 * psi : 0.8 / (1.0 - psi);
                std::snprintf(load_word, sizeof load_word, cp850("Druck+Biegung (Ê = %.2lf, η = %.2lf)"), psi, eta);
            }
            r *= eta;
        } else if (kind == kPartOutstand) {
            if (a > 0.99) {
                L.l[1] = 9, L.l[2] = 10, L.l[3] = 14;
                std::snprintf(load_word, sizeof load_word, "%s", "Druck");
            } else {
                const double k_sigma = std::max(
                    root ? 1.7 - 5.0 * psi + 17.1 * psi * psi : 0.57 - 0.21 * psi + 0.07 * psi * psi, 0.43);
                const double d = root ? a * std::sqrt(a) : a;
                L.l[1] = 9.0 / d, L.l[2] = 10.0 / d;
                L.l[3] = k_sigma > 0.43 ? 21.0 * std::sqrt(k_sigma) : kFlooredOutstandLimit;
                std::snprintf(load_word, sizeof load_word, cp850("Druck+Biegung (Ê = %.2lf, k╬\\σ╬r = %.2lf)"), psi,
                              k_sigma);
            }
        } else {
            if (a > 0.99) {
                L.l[1] = 33, L.l[2] = 38, L.l[3] = 42;
                std::snprintf(load_word, sizeof load_word, "%s", "Druck");
            } else if (std::fabs(a - 0.5) < 0.01) {
                L.l[1] = 72, L.l[2] = 83, L.l[3] = 124;
                std::snprintf(load_word, sizeof load_word, "%s", "Biegung");
            } else {
                L.l[1] = a <= 0.5 ? 36.0 / a : 396.0 / (13.0 * a - 1.0);
                L.l[2] = a <= 0.5 ? 41.5 / a : 456.0 / (13.0 * a - 1.0);
                L.l[3] = psi > -1.0 ? 126.0 / (psi + 2.0) : 62.0 * (1.0 - psi) * std::sqrt(-psi);
                std::snprintf(load_word, sizeof load_word, cp850("Druck+Biegung (Ê = %.2lf)"), psi);
            }
        }
        (void)plate;
        if (!aluminium && sigma * gamma > 0.0) {
            double f = m->fy / (sigma * gamma);
            if (kind != kPartCircular) f = std::sqrt(f);
            if (f > 1.0) {
                const double old = L.l[3];
                L.l[3] *= f;
                if (list) {
                    std::snprintf(note, sizeof note,
                                  cp850("σ╬\\com,Ed╬r = %.2lf N/mm²:  max c/t = %.2f%s%.2lf%sε%s = %.2lf%sε%s = %.2lf"),
                                  sigma, f, Lib_Mult_Dot, old, Lib_Mult_Dot, square, L.l[3], Lib_Mult_Dot, square,
                                  L.l[3] * eps_power);
                }
            }
        }
        cls = r > L.l[3] ? 4 : r > L.l[2] ? 3 : r > L.l[1] ? 2 : 1;
        if (target_class > 0) {
            const double lk = L.l[std::min(target_class, 3)];
            U = lk > 0.001 ? r / lk : 0.0;
            if (U > 1.0 && U < 1.001) U = 1.0;
        }
    }
    Set(utilisation, U);
    if (list == nullptr || mode < 1) return cls;

    const char* P = Lib_Line_Prefix;
    VuzWrt_Printf(list, "%s", P);
    if (text && text[0]) {
        VuzWrt_Printf(list, "%s", text);
        if (aluminium) VuzWrt_Printf(list, cp850(" (%sgeschweißt)"), unwelded ? "un" : "");
        if (mode == 1) {
            VuzWrt_Printf(list, ": Q-Klasse %d", cls);
        } else {
            VuzWrt_Printf(list, "\n%s  Q-Klasse %d", P, cls);
        }
    } else {
        VuzWrt_Printf(list, "Q-Klasse %d", cls);
    }
    if (mode == 1) {
        if (U > 0.001) VuzWrt_Printf(list, cp850(",  Ausnutzung U╬\\c/t╬r = %.3lf"), U);
        return cls;
    }
    if (cls == 0) return cls;
    VuzWrt_Printf(list, cp850(" für"));
    if (kind == kPartAngleHeight) {
        VuzWrt_Printf(list, cp850(" c/t = %.2lf (knickstabähnl. Verhalten)"), c_t);
    } else if (kind == kPartCircular) {
        VuzWrt_Printf(list, " c/t = %.2lf (runder Hohlquerschnitt)", c_t);
    } else {
        VuzWrt_Printf(list, " ");
        if (a > 0.99) VuzWrt_Printf(list, cp850("α = %.3lf,  "), a);
        if (std::fabs(eta - 1.0) > 0.01) VuzWrt_Printf(list, "%.2lf%s", eta, Lib_Mult_Dot);
        VuzWrt_Printf(list, "c/t = %.2lf", eta * c_t);
        if (kind == kPartInternal || kind == kPartOutstand) {
            VuzWrt_Printf(list, cp850(" (%s gestützt"), kind == kPartInternal ? "beidseitig" : "einseitig");
            if (std::strlen(load_word) > 5) VuzWrt_Printf(list, ", %s", load_word);
            VuzWrt_Printf(list, ")");
        }
    }
    // The limit of the class found: below class 4 the ratio was found not
    // beyond it, in class 4 beyond the limit of class 3.
    const double shown = cls >= 3 ? L.l[3] : L.l[cls];
    VuzWrt_Printf(list, cp850(" %s %.2lf%sε%s = %.2lf"), Decided_Sign_LE(cls <= 3, r, shown),
                  shown, Lib_Mult_Dot, square, shown * eps_power);
    const bool has_note = note[0] != '\0';
    auto Utilisation_Line = [&](bool with_limit) {
        VuzWrt_Printf(list, cp850("\n%s  Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = %.3lf"), P, U);
        if (with_limit) {
            VuzWrt_Printf(list, cp850(",  max c/t = %.2lf%sε%s = %.2lf"), r / U, Lib_Mult_Dot, square,
                          r / U * eps_power);
        }
    };
    if (target_class == 1 || target_class == 2) {
        if (U > 0.001) Utilisation_Line(true);
    } else if (target_class >= 3) {
        if (has_note) VuzWrt_Printf(list, "\n%s  %s", P, note);
        if (U > 0.001) Utilisation_Line(!has_note);
    }
    return cls;
}

int Classify_Section(SectionRecord* s, double N, double M_y, double M_z, double gamma, int no_raise,
                     int plain_epsilon, int* first_class, int* second_class, int* main_class, int target_class,
                     double* utilisation, FILE* list, int mode, const char* text) {
    for (int* c : {first_class, second_class, main_class}) {
        if (c) *c = 0;
    }
    Set(utilisation, 0.0);
    if (s == nullptr) return -1;
    if ((N <= 0.01 && std::fabs(M_y) <= 0.0001 && std::fabs(M_z) <= 0.0001) || s->kind == 2 || s->type == 17) {
        return 0;
    }
    ModulusGuard guard(&s->material, plain_epsilon != 0);
    if (s->type < 1 || s->type > 17) return -1;
    if (no_raise) gamma = 0.0;
    const bool printing = list != nullptr && mode > 0;
    const char* P = Lib_Line_Prefix;
    const MaterialRecord* m = &s->material;
    if (printing && mode == 1 && target_class > 0) {
        VuzWrt_Printf(list, cp850("%s╬Sc/t-Ausnutzung bzgl. Q-Klasse %d\n"), P, target_class);
    } else if (printing && mode >= 2) {
        VuzWrt_Printf(list, "%sQuerschnittsklasse", P);
        if (text && text[0]) VuzWrt_Printf(list, "%s", text);
        VuzWrt_Printf(list, cp850(" (ε = %.2lf)"), Part_Epsilon(m));
        if (target_class > 0) VuzWrt_Printf(list, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", target_class);
        VuzWrt_Printf(list, s->type == 2 ? ": " : "\n");
    }

    const int type = s->type;
    double a1 = 0, a2 = 0, am = 0, s1 = 0, s2 = 0, sm = 0;
    if (type != 2 && type != 14) {
        Part_Stress_Distribution(s, N, M_y, M_z, &a1, &a2, &am, &s1, &s2, &sm, mode >= 2 ? list : nullptr);
    }
    int c1 = 0, c2 = 0, cm = 0;
    double U = 0.0;
    auto Part = [&](const char* name, double c, double t, int kind, double alpha, double stress) {
        double u = 0.0;
        const int cls = Part_Class_Limit(m, kind, s->rolled, t > 0.0 ? c / t : 0.0, alpha, stress, gamma,
                                         target_class, &u, printing ? list : nullptr, mode, name);
        if (printing) VuzWrt_Printf(list, "\n");
        U = std::max(U, u);
        return cls;
    };
    switch (type) {
        case 1:
            cm = Part("", s->h, s->t_w, kPartInternal, am, sm);
            break;
        case 2:
            cm = 1;
            break;
        case 3: {
            c1 = Part("Schenkel 2", s->c_fo, s->t_fo, kPartOutstand, a1, s1);
            cm = Part("Schenkel 1", s->d_w, s->t_w, kPartOutstand, am, sm);
            const bool uniform = std::fabs(std::fabs(a1) - kUniform) <= 0.01 && std::fabs(std::fabs(am) - kUniform) <= 0.01;
            if ((c1 > 2 || cm > 2) && uniform) {
                if (printing) VuzWrt_Printf(list, cp850("%sL-Profil auf Druck beansprucht für Querschnittsklasse > 2:\n"), P);
                const double r1 = s->t_w > 0.0 ? s->h / s->t_w : 0.0, r2 = s->t_fo > 0.0 ? s->b_fo / s->t_fo : 0.0;
                c1 = Part("Bedingung 1", std::max(r1, r2), 1.0, kPartAngleHeight, a1, s1);
                cm = Part("Bedingung 2", (r1 + r2) / 2.0, 1.0, kPartAngleMean, am, sm);
            }
            break;
        }
        case 4: case 5: case 7: case 10: case 13:
            c1 = Part("Flansch oben", s->c_fo, s->t_fo, kPartOutstand, a1, s1);
            c2 = Part("Flansch unten", s->c_fu, s->t_fu, kPartOutstand, a2, s2);
            cm = Part("Steg", s->d_w, s->t_w, kPartInternal, am, sm);
            break;
        case 6: case 12:
            c1 = Part("Flansche", s->c_fo, s->t_fo, kPartOutstand, a1, s1);
            cm = Part("Steg", s->d_w, s->t_w, kPartInternal, am, sm);
            break;
        case 8: case 16:
            c1 = Part("Flansch oben", s->c_fo, s->t_fo, kPartInternal, a1, s1);
            if (type == 16 && c1 > 0 && s->b_uo > 0.001) {
                c1 = std::max(c1, Part(cp850("Überstand oben"), s->b_uo, s->t_fo, kPartOutstand, 1.0, s1));
            }
            c2 = Part("Flansch unten", s->c_fu, s->t_fu, kPartInternal, a2, s2);
            if (type == 16 && c2 > 0 && s->b_uu > 0.001) {
                c2 = std::max(c2, Part(cp850("Überstand unten"), s->b_uu, s->t_fu, kPartOutstand, 1.0, s2));
            }
            cm = Part("Stege", s->d_w, s->t_w, kPartInternal, am, sm);
            break;
        case 9:
            cm = Part("", s->h, s->t_w, kPartCircular, am, sm);
            break;
        case 11: case 15:
            c1 = Part("Flansch", s->c_fo, s->t_fo, kPartOutstand, a1, s1);
            cm = Part("Steg", s->d_w, s->t_w, kPartOutstand, am, sm);
            break;
        case 14:
            c1 = Part("Flansche", s->c_fo, s->t_fo, kPartOutstand, 1.0, 0.0);
            cm = Part("Steg", s->d_w, s->t_w, kPartInternal, 1.0, 0.0);
            break;
        default:
            break;
    }
    const int cls = std::max({0, c1, c2, cm});
    if (U > 1.0 && U < 1.001) U = 1.0;

    if (list && cls > 0 && (c1 > 0 || c2 > 0)) {
        VuzWrt_Printf(list, "%s", P);
        if (mode > 0) VuzWrt_Printf(list, "Gesamt: ");
        VuzWrt_Printf(list, "Q-Klasse %d", cls);
        if (U > 0.001) {
            VuzWrt_Printf(list, mode > 0 ? cp850(",  c/t-Ausnutzung U╬\\c/t╬r = %.3lf") : cp850(",  U╬\\c/t╬r = %.3lf"), U);
            VuzWrt_Printf(list, "  %s  1  %s\xCEr", Decided_Sign_LE(!(U > 1.0), U, 1.0),
                          U > 1.0 ? Mark_Not_Ok() : Mark_Ok());
        }
        VuzWrt_Printf(list, "\n");
    }
    if (first_class) *first_class = c1;
    if (second_class) *second_class = c2;
    if (main_class) *main_class = cm;
    Set(utilisation, U);
    return cls;
}
