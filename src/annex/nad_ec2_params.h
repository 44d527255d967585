// The Eurocode 2 block of a national-annex set: the nationally determined
// parameters of EN 1992-1-1 (concrete, buildings), EN 1992-1-2 (fire) and
// EN 1992-2 (bridges). Lengths of concrete cover in cm.
//
// A rule that the Eurocode gives as a formula is kept as a pair: its
// rule_form (1 the value is fixed, 2 the Eurocode formula with the value as
// its factor, in a set with non-zero variant the rule of the German annex)
// and the value. rule_form entries: [0] As,min beams, [1] As,min columns,
// [2] As,vmin walls, [3] k2, [4] k4, [5] vmin, [6] νV and νT, [7] vl,min,
// [8] νl, [9] ν1, [10] ν1l, [11] ρw,min, [12] thermal conductivity of
// -1-2 3.3.3(1), [13] reinforcing steel class of -1-2 3.2.3(5) (1 class X,
// else class N), [14] high-strength concrete class of -1-2 6.1(5) (1 to 3),
// [15] λlim, [16] bridge As,min columns, [17] bridge vmin, [18] bridge ν1.
//
// Section "#EC2" (version 20): thirty lines in a fixed order, the section
// version after the seventh (see the writer). Older versions hold fewer
// lines and are completed by the reader.

#ifndef GK_ANNEX_NAD_EC2_PARAMS_H
#define GK_ANNEX_NAD_EC2_PARAMS_H

#include <cstdio>

constexpr int kNadEc2RuleForms = 19;

struct NadEc2Params {
    int variant;
    int version;
    char exposure_class[12][5];
    char roughness_class[4][11];
    char design_situation[4][21];
    // Compared values: c_min_dur up to p_inf_post.
    double c_min_dur[12];
    double dc_dur_gamma[12];
    double gamma_c[4];  // persistent/transient, fatigue, seismic, accidental
    double gamma_s[4];
    double gamma_c_ser, gamma_s_ser;
    double dc_dev;
    double dc_dur_st, dc_dur_add;
    double alpha_cc, alpha_ct;
    double alpha_cc_pl, alpha_ct_pl;
    double alpha_lcc, alpha_lct;
    double gamma_cE;
    double as_min_beam;
    double as_min_column;
    double as_vmin_wall;
    double as_min_beam_lower;
    double as_min_column_lower;
    double k_redistribution[6];
    double reserved_1;
    double c_Rd_c, v_min, k1_shear;
    double nu_v, nu_t;
    double c_lRd_c, v_l_min, k_l1;
    double nu_l, nu_l_torsion;
    double cot_theta_min, cot_theta_max;
    double nu_1, nu_1l, alpha_cw;
    double k_flange;
    double roughness_c[4], roughness_mu[4], roughness_nu[4];
    double rho_w_min;
    double cot_theta_f_tension, cot_theta_f_compression;
    double k_p;
    double k3_crack, k4_crack;
    double k1_fatigue, gamma_F_fat;
    double k_slenderness[5];
    double k1_bar_spacing;
    double beta_1, beta_2;
    double theta_0_divisor;
    double gamma_M_fi;
    double lambda_factor;
    double k_hsc, k_m_hsc;
    double lambda_lim;
    double bridge_gamma_c[4], bridge_gamma_s[4];
    double bridge_alpha_cc, bridge_alpha_ct;
    double bridge_c_Rd_c, bridge_v_min, bridge_k1;
    double bridge_cot_theta_min, bridge_cot_theta_max, bridge_alpha_cw, bridge_nu_1;
    double bridge_k1_fatigue;
    double bridge_k_stress[5];
    double bridge_as_min_column, bridge_as_min_column_lower;
    double p_sup_pre, p_sup_post, p_inf_pre, p_inf_post;
    // End of the compared values.
    int rule_form[kNadEc2RuleForms];
    double reserved_2, reserved_3;
    int reserved_flag;
};

// The recommended values (version 20); nothing for a null block.
void NadEc2Params_Defaults(NadEc2Params* block);
// For the standards 4 and 21 (EN 1992-1-1, EN 1992-2) the defaults, for any
// other the value set of the older DIN rules (the bridge stress factors and
// the prestress factors keep what the block held).
void NadEc2Params_Standard_Defaults(int standard, NadEc2Params* block);
// The EC2 block of the shipped set "Deutschland" (read once per run; the
// defaults when it cannot be read).
void NadEc2Params_German_Defaults(NadEc2Params* block);
void NadEc2Params_Set_Variant(NadEc2Params* block, int variant);

void NadEc2Params_Write(FILE* file, const NadEc2Params* block);
// Fills the defaults and reads a section body from the current position,
// completing what older versions lack.
void NadEc2Params_Read(FILE* file, NadEc2Params* block);

// 1 when either is null; 0 when the version of either is below 1; else 1 as
// soon as the variant, a rule_form entry, reserved_flag or one of the values
// from c_min_dur to p_inf_post (tolerance 0.0001) differ.
int NadEc2Params_Differs(const NadEc2Params* a, const NadEc2Params* b);
// Everything but version, reserved_2 and reserved_3.
void NadEc2Params_Copy_Values(NadEc2Params* destination, const NadEc2Params* source);
void NadEc2Params_Copy(NadEc2Params* destination, const NadEc2Params* source);

// Under a non-zero variant sets k and km of EN 1992-1-2 to 1.0 (the German
// annex fixes them); counts the integer choices outside their range and,
// with repair set, replaces them (rule forms 1 or 2, else 2; [13] 0 or 1,
// else 0; [14] 1 to 3, else 1; reserved_flag 0 to 2, else 1). Returns the
// count.
int NadEc2Params_Check(NadEc2Params* block, int repair);

#endif
