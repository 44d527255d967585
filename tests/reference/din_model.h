// An independent model of DIN 18800-1 (November 2008) for the typified
// connections of the DIN 18800 road: the resistances each part of a
// connection has by the standard, computed from the part's own dimensions,
// distances and grade. It knows nothing of the program: the lists are held
// to it, never the other way round.
//
// Units: lengths mm, forces kN, moments kN·cm, stresses kN/cm² (N/mm² where
// a name says so: the strengths of Tables 1 and 3).

#ifndef GK_TESTS_REFERENCE_DIN_MODEL_H
#define GK_TESTS_REFERENCE_DIN_MODEL_H

namespace din {

// ---------------------------------------------------------------- materials

enum class Steel { S235, S355 };

// DIN 18800-1 El. 401, Table 1: the characteristic values of structural
// steel by the part's thickness t (mm); above 40 mm (to 80 mm) the yield
// strength falls.
struct SteelStrength {
    double f_yk = 0.0;  // N/mm²
    double f_uk = 0.0;  // N/mm²
};
SteelStrength Steel_Strength(Steel steel, double t);

// El. 746: σ_R,d = f_y,k / γ_M, τ_R,d = f_y,k / (√3·γ_M), kN/cm².
double Sigma_Rd(double f_yk, double gamma_M);
double Tau_Rd(double f_yk, double gamma_M);

// El. 401, Table 3: bolts of the strength classes 4.6, 5.6, 8.8, 10.9
// (class 0..3), N/mm².
struct BoltStrength {
    double f_ybk = 0.0;
    double f_ubk = 0.0;
};
BoltStrength Bolt_Strength(int bolt_class);

// ------------------------------------------------------------------- bolts

// El. 804: α_a = 0.60 for 4.6, 5.6, 8.8 with the shank in the
// shear plane, 0.55 for 10.9 with the shank; with the thread in the shear
// plane 0.60 for 4.6 and 5.6, 0.44 for 8.8 and 10.9.
double Alpha_a(int bolt_class, bool thread_in_shear_plane);

// The area of the shear plane (cm²): the shank's π·d_Sch²/4 (a fitted bolt's
// shank is d + 1 mm), or the stress area A_S where the thread lies in it.
// stress_area in cm².
double Shear_Area(double d, bool fitted, bool thread_in_shear_plane, double stress_area);

// El. 804: V_a,R,d = A·α_a·f_u,b,k / γ_M per shear plane (kN).
double Bolt_Shear_Resistance(double area, double alpha_a, double f_ubk, double gamma_M);

// El. 805: α_l of a hole loaded toward its edge or the
// next hole in the force direction, from the end distance e_1, the pitch e
// in the force direction, the edge distance e_2 and the spacing e_3 across
// it, all in mm, d_L the hole's diameter:
//   e_2 ≥ 1.5·d_L and e_3 ≥ 3.0·d_L: α_l = 1.1·e_1/d_L − 0.30 and 1.08·e/d_L − 0.77
//   e_2 = 1.2·d_L and e_3 = 2.4·d_L: α_l = 0.73·e_1/d_L − 0.20 and 0.72·e/d_L − 0.51
// the smaller governing, linear between the two lines (the less favourable
// of e_2 and e_3 placing it), and α_l ≤ 3.0. A value ≤ 0 stands for a
// distance that does not exist: no pitch (one bolt in the force direction),
// no e_3 (one bolt across it). At least one of e_1 and e must exist.
double Alpha_l(double e1, double e, double e2, double e3, double d_L);

// El. 805: V_l,R,d = t·d_Sch·α_l·f_y,k / γ_M (t, d_Sch in mm; kN).
double Bearing_Resistance(double t, double d_Sch, double alpha_l, double f_yk, double gamma_M);

// -------------------------------------------------------------------- welds

// El. 829, Table 21: α_w of fillet welds (S235: 0.95, S355: 0.80).
double Alpha_w(Steel steel);

// El. 829: σ_w,R,d = α_w·f_y,k / γ_M (kN/cm²), f_y,k of the part.
double Sigma_w_Rd(double alpha_w, double f_yk, double gamma_M);

// El. 519: 2 mm ≤ a ≤ 0.7·min t and a ≥ √(max t) − 0.5 (mm).
// Where a_min > a_max no fillet weld joins the parts.
struct ThroatLimits {
    double a_min = 0.0;
    double a_max = 0.0;
    bool Admits(double a) const { return a >= a_min - 1e-9 && a <= a_max + 1e-9; }
    bool Empty() const { return a_min > a_max + 1e-9; }
};
ThroatLimits Throat_Limits(double t_min, double t_max);

// --------------------------------------------------------- notched section

// The tee left below a top notch (or the web strip between two notches when
// the flange is 0): a web t_w over the height h_1 (the whole depth of the
// section, mm) on a flange b_f × t_f at the bottom. Section values in cm,
// cm², cm³, cm⁴; z measured from the bottom.
struct Tee {
    double h = 0.0, t_w = 0.0, b_f = 0.0, t_f = 0.0;  // cm
    double A = 0.0;
    double z_u = 0.0;   // centroid above the bottom
    double z_o = 0.0;   // centroid below the top
    double I = 0.0;
    double S_max = 0.0; // static moment of the part above the centroid
    double S_1 = 0.0;   // static moment of the flange (at the web-flange junction)
};
Tee Notched_Tee(double h_1, double t_w, double b_f, double t_f);

// The stresses of the tee under V (kN) at the lever arm (cm) of El. 746 /
// El. 747: σ_o at the top fibre, τ_max at the centroid, σ_1 and τ_1 at the
// web-flange junction, σ_v = √(σ_1² + 3·τ_1²) (El. 747).
struct TeeStresses {
    double sigma_o = 0.0, tau_max = 0.0, sigma_1 = 0.0, tau_1 = 0.0, sigma_v = 0.0;
};
TeeStresses Tee_Stresses(const Tee& tee, double V, double arm);

// ------------------------------------------------------------- fin plate

// The fin plate at its bolt line (El. 746, El. 747 on a rectangle of net
// area A_n): the shear stress 1.5·V/A_n of the rectangle, and the torsion of
// the single-lap joint, M_T = V·(t_F + t_w)/2 (kN·cm; thicknesses mm), with
// W_T = l·t_F²/3 of the thin rectangle (cm³) and τ_T = M_T / W_T.
struct FinPlateShear {
    double A_n = 0.0, W_T = 0.0, M_T = 0.0;
    double tau_V = 0.0, tau_T = 0.0, tau = 0.0;
};
FinPlateShear Fin_Plate_Shear(double V, double length, double t_F, double t_w_beam, int rows, double d_L);

// The plate's elastic net section modulus at the bolt line (cm³): a
// rectangle l × t_F less the holes d_L × t_F at the distances z_i (mm) from
// its middle, about the net section's own centroid, to its farther edge.
double Net_Section_Modulus(double length, double t_F, double d_L, const double* z, int count);

}  // namespace din

#endif
