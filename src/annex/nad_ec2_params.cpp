// The Eurocode 2 block of an annex set (see nad_ec2_params.h).

#include "annex/nad_ec2_params.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "annex/active_nad.h"
#include "annex/nad_file.h"
#include "annex/nad_set.h"
#include "annex/nad_text_io.h"
#include "annex/standards.h"
#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/stream_print.h"

namespace {

constexpr int kSectionVersion = 20;

void Set4(double* target, double a, double b, double c, double d) {
    target[0] = a;
    target[1] = b;
    target[2] = c;
    target[3] = d;
}

void Complete_Bridge_Values(NadEc2Params* b, int version) {
    if (version > 16) return;
    if (b->variant == 0) {
        Set4(b->bridge_gamma_c, 1.5, 1.5, 1.5, 1.2);
        Set4(b->bridge_gamma_s, 1.15, 1.15, 1.15, 1.0);
        b->p_sup_pre = 1.0;
        b->p_sup_post = 1.0;
        b->p_inf_pre = 1.0;
        return;
    }
    if (version <= 14) {
        b->bridge_alpha_cc = 0.85;
        b->bridge_alpha_ct = 1.0;
        b->bridge_c_Rd_c = 0.15;
        b->bridge_v_min = 0.0525;
        b->bridge_k1 = 0.12;
        b->bridge_cot_theta_min = 1.0;
        b->bridge_cot_theta_max = 1.75;
        b->bridge_alpha_cw = 1.0;
        b->bridge_nu_1 = 0.75;
        b->bridge_k1_fatigue = 1.0;
        b->bridge_as_min_column = 0.15;
        b->bridge_as_min_column_lower = 0.003;
        b->rule_form[16] = 2;
        b->rule_form[17] = 2;
        b->rule_form[18] = 1;
    }
    if (version <= 15) {
        const double k[5] = {0.6, 0.45, 0.8, 1.0, 0.65};
        for (int i = 0; i < 5; ++i) b->bridge_k_stress[i] = k[i];
    }
    Set4(b->bridge_gamma_c, 1.5, 1.5, 1.5, 1.3);
    Set4(b->bridge_gamma_s, 1.15, 1.15, 1.15, 1.0);
    b->p_sup_pre = 1.05;
    b->p_sup_post = 1.1;
    b->p_inf_pre = 0.95;
    b->p_inf_post = 0.9;
}

constexpr std::size_t kComparedBegin = offsetof(NadEc2Params, c_min_dur);
constexpr std::size_t kComparedEnd = offsetof(NadEc2Params, p_inf_post) + sizeof(double);
constexpr std::size_t kComparedCount = (kComparedEnd - kComparedBegin) / sizeof(double);
static_assert((kComparedEnd - kComparedBegin) % sizeof(double) == 0, "compared values are doubles only");
static_assert(kComparedEnd <= offsetof(NadEc2Params, rule_form), "compared values end before the rule forms");

void Compared_Values(const NadEc2Params& block, double* values) {
    std::memcpy(values, reinterpret_cast<const unsigned char*>(&block) + kComparedBegin,
                kComparedCount * sizeof(double));
}

}  // namespace

void NadEc2Params_Defaults(NadEc2Params* b) {
    if (!b) return;
    *b = NadEc2Params{};
    b->variant = 0;
    b->version = kSectionVersion;
    // The names as snprintf "%s" would put them into their fields: cut to
    // the field, terminated.
    auto put = [](char* field, std::size_t size, const char* name) {
        const std::size_t n = strnlen(name, size - 1);
        std::memcpy(field, name, n);
        field[n] = '\0';
    };
    static const char* const kExposure[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                              "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    for (int i = 0; i < 12; ++i) put(b->exposure_class[i], sizeof b->exposure_class[i], kExposure[i]);
    static const char* const kRoughness[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    for (int i = 0; i < 4; ++i) put(b->roughness_class[i], sizeof b->roughness_class[i], kRoughness[i]);
    static const char* const kSituations[4] = {cp850("ständig/veränderlich"), cp850("Ermüdung"), "Erdbeben",
                                               cp850("außergewöhnlich")};
    for (int i = 0; i < 4; ++i) put(b->design_situation[i], sizeof b->design_situation[i], kSituations[i]);
    const double c_min_dur[12] = {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5};
    for (int i = 0; i < 12; ++i) b->c_min_dur[i] = c_min_dur[i];
    Set4(b->gamma_c, 1.5, 1.5, 1.5, 1.2);
    Set4(b->gamma_s, 1.15, 1.15, 1.15, 1.0);
    b->gamma_c_ser = 1.0;
    b->gamma_s_ser = 1.0;
    b->dc_dev = 1.0;
    b->alpha_cc = 1.0;
    b->alpha_ct = 1.0;
    b->alpha_cc_pl = 0.8;
    b->alpha_ct_pl = 0.8;
    b->alpha_lcc = 0.85;
    b->alpha_lct = 0.85;
    b->gamma_cE = 1.2;
    b->as_min_beam = 0.26;
    b->as_min_column = 0.10;
    b->as_vmin_wall = 0.002;
    b->as_min_beam_lower = 0.0013;
    b->as_min_column_lower = 0.002;
    const double k[6] = {0.44, 1.25, 0.54, 1.25, 0.7, 0.8};
    for (int i = 0; i < 6; ++i) b->k_redistribution[i] = k[i];
    b->reserved_1 = 0.7;
    b->c_Rd_c = 0.18;
    b->v_min = 0.0525;
    b->k1_shear = 0.15;
    b->nu_v = 0.6;
    b->nu_t = 0.6;
    b->c_lRd_c = 0.15;
    b->v_l_min = 0.042;
    b->k_l1 = 0.15;
    b->nu_l = 0.5;
    b->nu_l_torsion = 0.5;
    b->cot_theta_min = 1.0;
    b->cot_theta_max = 2.5;
    b->nu_1 = 0.6;
    b->nu_1l = 0.5;
    b->alpha_cw = 1.0;
    b->k_flange = 0.4;
    Set4(b->roughness_c, 0.5, 0.4, 0.2, 0.05);
    Set4(b->roughness_mu, 0.9, 0.7, 0.6, 0.5);
    Set4(b->roughness_nu, b->nu_v, b->nu_v, b->nu_v, b->nu_v);
    b->rho_w_min = 0.08;
    b->cot_theta_f_tension = 1.0;
    b->cot_theta_f_compression = 1.2;
    b->k_p = 1.5;
    b->k3_crack = 3.4;
    b->k4_crack = 0.425;
    b->k1_fatigue = 0.85;
    b->gamma_F_fat = 1.0;
    const double ks[5] = {1.0, 1.3, 1.5, 1.2, 0.4};
    for (int i = 0; i < 5; ++i) b->k_slenderness[i] = ks[i];
    b->k1_bar_spacing = 1.0;
    b->beta_1 = 0.15;
    b->beta_2 = 0.25;
    b->theta_0_divisor = 200;
    b->gamma_M_fi = 1.0;
    b->lambda_factor = 0.5;
    b->k_hsc = 1.1;
    b->k_m_hsc = 0.95;
    b->lambda_lim = 10.78;
    for (int i = 0; i < 4; ++i) {
        b->bridge_gamma_c[i] = b->gamma_c[i];
        b->bridge_gamma_s[i] = b->gamma_s[i];
    }
    b->bridge_alpha_cc = 0.85;
    b->bridge_alpha_ct = 1.0;
    b->bridge_c_Rd_c = 0.18;
    b->bridge_v_min = 0.0525;
    b->bridge_k1 = 0.15;
    b->bridge_cot_theta_min = 1.0;
    b->bridge_cot_theta_max = 2.5;
    b->bridge_alpha_cw = 1.0;
    b->bridge_nu_1 = 0.6;
    b->bridge_k1_fatigue = 0.85;
    const double bk[5] = {0.6, 0.45, 0.8, 1.0, 0.65};
    for (int i = 0; i < 5; ++i) b->bridge_k_stress[i] = bk[i];
    b->bridge_as_min_column = 0.10;
    b->bridge_as_min_column_lower = 0.002;
    b->p_sup_pre = 1.05;
    b->p_sup_post = 1.10;
    b->p_inf_pre = 0.95;
    b->p_inf_post = 0.90;
    for (int& form : b->rule_form) form = 2;
    b->rule_form[12] = 1;
    b->rule_form[13] = 0;
    b->rule_form[14] = 1;
    b->reserved_2 = 0;
    b->reserved_3 = 0;
    b->reserved_flag = 0;
}

void NadEc2Params_Standard_Defaults(int standard, NadEc2Params* b) {
    if (!b) return;
    if (standard == 4 || standard == 21) {
        NadEc2Params_Defaults(b);
        return;
    }
    double bridge_k_stress[5];
    std::memcpy(bridge_k_stress, b->bridge_k_stress, sizeof bridge_k_stress);
    const double p[4] = {b->p_sup_pre, b->p_sup_post, b->p_inf_pre, b->p_inf_post};
    NadEc2Params_Defaults(b);
    std::memcpy(b->bridge_k_stress, bridge_k_stress, sizeof bridge_k_stress);
    b->p_sup_pre = p[0];
    b->p_sup_post = p[1];
    b->p_inf_pre = p[2];
    b->p_inf_post = p[3];

    const double c_min_dur[12] = {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
    for (int i = 0; i < 12; ++i) {
        b->c_min_dur[i] = c_min_dur[i];
        b->dc_dur_gamma[i] = 0;
    }
    b->dc_dur_gamma[6] = 1.0;   // XD1
    b->dc_dur_gamma[7] = 0.5;   // XD2
    b->dc_dur_gamma[9] = 1.0;   // XS1
    b->dc_dur_gamma[10] = 0.5;  // XS2
    b->gamma_c[3] = 1.3;
    b->dc_dev = 1.5;
    b->alpha_cc = 0.85;
    b->alpha_cc_pl = 0.85;
    b->alpha_ct_pl = 1.0;
    b->alpha_lcc = 0.75;
    b->alpha_lct = 1.0;
    b->gamma_cE = 1.5;
    b->as_min_beam = 1.0;
    b->as_min_column = 0.15;
    b->as_vmin_wall = 0.0015;
    b->as_min_beam_lower = 0;
    b->as_min_column_lower = 0;
    const double k[6] = {0.64, 0.8, 0.72, 0.8, 0.7, 0.85};
    for (int i = 0; i < 6; ++i) b->k_redistribution[i] = k[i];
    b->reserved_1 = 0.8;
    b->c_Rd_c = 0.15;
    b->v_min = 0;
    b->k1_shear = 0.12;
    b->nu_v = b->nu_t = b->nu_l = b->nu_l_torsion = b->nu_1 = b->nu_1l = 0.75;
    b->v_l_min = 0;
    b->k_l1 = 0.12;
    b->cot_theta_min = 0.5773503;
    b->cot_theta_max = 3.0;
    b->k_flange = 0;
    if (Old_DIN_Editions()) {
        Set4(b->roughness_c, 2.4, 2.0, 1.4, 0);
        Set4(b->roughness_mu, 1.0, 0.7, 0.6, 0.5);
        Set4(b->roughness_nu, b->nu_v, b->nu_v, b->nu_v, b->nu_v);
    } else {
        Set4(b->roughness_c, 0.5, 0.4, 0.2, 0);
        Set4(b->roughness_nu, 0.7, 0.5, 0.2, 0);
    }
    b->rho_w_min = 0.16;
    b->k_p = 1.0;
    b->k3_crack = 0;
    b->k4_crack = 5.0 / 18.0;
    b->k1_fatigue = 1.0;
    const double ks[5] = {1.0, 0.8, 0.6, 0.7, 2.4};
    for (int i = 0; i < 5; ++i) b->k_slenderness[i] = ks[i];
    b->beta_1 = 0.25;
    b->lambda_factor = 0;
    b->k_hsc = 1.0;
    b->k_m_hsc = 1.0;
    b->lambda_lim = 16;
    b->bridge_gamma_c[3] = 1.3;
    Set4(b->bridge_gamma_s, 1.5, 1.5, 1.5, 1.3);
    b->bridge_c_Rd_c = 0.15;
    b->bridge_v_min = 0;
    b->bridge_k1 = 0.12;
    b->bridge_cot_theta_min = 0.5773503;
    b->bridge_cot_theta_max = 3.0;
    b->bridge_nu_1 = 0.75;
    b->bridge_k1_fatigue = 1.0;
    b->bridge_as_min_column = 0.15;
    b->bridge_as_min_column_lower = 0;
    b->rule_form[3] = 1;
    b->rule_form[4] = 1;
}

void NadEc2Params_German_Defaults(NadEc2Params* block) {
    if (!block) return;
    static bool loaded = false;
    static NadSet german{};
    if (!loaded) {
        loaded = true;
        NadEc2Params_Defaults(&german.ec2);
        Read_NAD_By_Number(0, kNadNameGermany, &german);
    }
    NadEc2Params_Copy_Values(block, &german.ec2);
}

void NadEc2Params_Set_Variant(NadEc2Params* block, int variant) {
    if (block) block->variant = variant;
}

void NadEc2Params_Write(FILE* f, const NadEc2Params* b) {
    if (!f || !b) return;
    const int* r = b->rule_form;
    const double* k = b->k_redistribution;
    Stream_Printf(f, " %d %d", r[3], r[4]);
    Stream_Printf(f, " %d %d", r[0], r[5]);
    Stream_Printf(f, " %d %d", r[6], r[7]);
    Stream_Printf(f, " %d %d", r[8], r[9]);
    Stream_Printf(f, " %d %lf", r[11], b->dc_dev);
    Stream_Printf(f, " %lf %lf", b->dc_dur_st, b->dc_dur_add);
    Stream_Printf(f, " %lf %lf\n", b->gamma_F_fat, b->alpha_ct);
    Stream_Printf(f, " %lf %lf", b->as_min_beam, b->rho_w_min);
    Stream_Printf(f, " %lf %lf", b->cot_theta_f_tension, b->cot_theta_f_compression);
    Stream_Printf(f, " %lf %lf", k[0], k[1]);
    Stream_Printf(f, " %lf %lf\n", k[2], k[3]);
    Stream_Printf(f, " %lf %lf", k[4], k[5]);
    Stream_Printf(f, " %lf %lf", b->nu_t, b->c_Rd_c);
    Stream_Printf(f, " %lf %lf", b->v_min, b->k1_shear);
    Stream_Printf(f, " %lf %lf", b->nu_v, b->c_lRd_c);
    Stream_Printf(f, " %lf %lf\n", b->v_l_min, b->k_l1);
    Stream_Printf(f, " %lf %lf", b->nu_l, b->cot_theta_min);
    Stream_Printf(f, " %lf %lf", b->cot_theta_max, b->reserved_3);
    Stream_Printf(f, " %lf %lf", b->nu_1, b->alpha_cw);
    Stream_Printf(f, " %lf %lf", b->k_flange, b->k1_fatigue);
    Stream_Printf(f, " %lf %lf\n", b->k3_crack, b->k4_crack);
    for (int i = 0; i < 4; ++i) Stream_Printf(f, " %lf %lf", b->roughness_c[i], b->roughness_mu[i]);
    Stream_Printf(f, "\n");
    for (double v : b->c_min_dur) Stream_Printf(f, " %lf", v);
    Stream_Printf(f, "\n");
    for (double v : b->dc_dur_gamma) Stream_Printf(f, " %lf", v);
    Stream_Printf(f, "\n");
    Stream_Printf(f, " %d\n", kSectionVersion);
    Stream_Printf(f, " %d %lf %lf\n", r[10], b->nu_1l, b->reserved_2);
    Stream_Printf(f, " %d %lf %d %lf\n", r[1], b->as_min_column, r[2], b->as_vmin_wall);
    Stream_Printf(f, " %d %lf %d\n", r[12], b->lambda_factor, r[13]);
    for (double v : b->k_slenderness) Stream_Printf(f, " %lf", v);
    Stream_Printf(f, "\n");
    Stream_Printf(f, " %lf %lf %lf\n", b->alpha_cc, b->alpha_cc_pl, b->alpha_ct_pl);
    Stream_Printf(f, " %lf\n", b->k_p);
    Stream_Printf(f, " %lf %lf %lf %lf %lf %lf %lf %lf\n", b->beta_1, b->nu_l_torsion, b->k1_bar_spacing, b->beta_2,
                  b->gamma_c_ser, b->gamma_s_ser, b->as_min_column_lower, b->as_min_beam_lower);
    for (int i = 0; i < 4; ++i) Stream_Printf(f, " %lf %lf", b->gamma_c[i], b->gamma_s[i]);
    Stream_Printf(f, "\n");
    Stream_Printf(f, " %d %d\n", b->reserved_flag, b->variant);
    for (double v : b->roughness_nu) Stream_Printf(f, " %lf", v);
    Stream_Printf(f, "\n");
    Stream_Printf(f, " %lf %lf\n", b->alpha_lcc, b->alpha_lct);
    Stream_Printf(f, " %d %lf\n", r[14], b->k_hsc);
    Stream_Printf(f, " %lf\n", b->gamma_cE);
    Stream_Printf(f, " %lf\n", b->k_m_hsc);
    Stream_Printf(f, " %d %lf\n", r[15], b->lambda_lim);
    Stream_Printf(f, " %lf\n", b->reserved_1);
    Stream_Printf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", b->bridge_alpha_cc, b->bridge_alpha_ct,
                  b->bridge_c_Rd_c, b->bridge_v_min, b->bridge_k1, b->bridge_cot_theta_min, b->bridge_cot_theta_max,
                  b->bridge_alpha_cw, b->bridge_nu_1, b->bridge_k1_fatigue, b->bridge_as_min_column,
                  b->bridge_as_min_column_lower);
    Stream_Printf(f, " %d %d %d\n", r[16], r[17], r[18]);
    const double* s = b->bridge_k_stress;
    Stream_Printf(f, " %lf  %lf  %lf  %lf %lf\n", s[0], s[1], s[2], s[3], s[4]);
    for (int i = 0; i < 4; ++i) Stream_Printf(f, " %lf %lf", b->bridge_gamma_c[i], b->bridge_gamma_s[i]);
    Stream_Printf(f, "\n");
    Stream_Printf(f, " %lf %lf", b->p_sup_pre, b->p_inf_pre);
    Stream_Printf(f, " %lf %lf", b->p_sup_post, b->p_inf_post);
    Stream_Printf(f, "\n");
    Stream_Printf(f, " %lf", b->theta_0_divisor);
    Stream_Printf(f, " %lf\n", b->gamma_M_fi);
}

void NadEc2Params_Read(FILE* file, NadEc2Params* b) {
    if (!file || !b) return;
    NadEc2Params_Defaults(b);
    nad_io::ItemReader in(file);
    int* r = b->rule_form;
    double* k = b->k_redistribution;

    // Lines 1 to 7.
    in.I(&r[3]); in.I(&r[4]); in.I(&r[0]); in.I(&r[5]); in.I(&r[6]); in.I(&r[7]); in.I(&r[8]); in.I(&r[9]);
    in.I(&r[11]); in.D(&b->dc_dev); in.D(&b->dc_dur_st); in.D(&b->dc_dur_add); in.D(&b->gamma_F_fat);
    in.D(&b->alpha_ct);
    in.D(&b->as_min_beam); in.D(&b->rho_w_min); in.D(&b->cot_theta_f_tension); in.D(&b->cot_theta_f_compression);
    in.Ds(k, 4);
    in.D(&k[4]); in.D(&k[5]); in.D(&b->nu_t); in.D(&b->c_Rd_c); in.D(&b->v_min); in.D(&b->k1_shear);
    in.D(&b->nu_v); in.D(&b->c_lRd_c); in.D(&b->v_l_min); in.D(&b->k_l1);
    char reserved_3_token[64] = "";
    in.D(&b->nu_l); in.D(&b->cot_theta_min); in.D(&b->cot_theta_max); in.Token(reserved_3_token, sizeof reserved_3_token);
    in.D(&b->nu_1); in.D(&b->alpha_cw); in.D(&b->k_flange); in.D(&b->k1_fatigue); in.D(&b->k3_crack);
    in.D(&b->k4_crack);
    for (int i = 0; i < 4; ++i) {
        in.D(&b->roughness_c[i]);
        in.D(&b->roughness_mu[i]);
    }
    in.Ds(b->c_min_dur, 12);
    in.Ds(b->dc_dur_gamma, 12);
    int v = 0;
    in.I(&v);
    if (!in.ok()) return;

    if (v != 12) {
        double value = 0;
        if (Scan_Text(reserved_3_token, "%lf", &value) != 1) return;
        b->reserved_3 = value;
    }
    if (v >= 1) {
        in.I(&r[10]);
        in.D(&b->nu_1l);
        if (v == 12) in.Skip_Token();
        else in.D(&b->reserved_2);
    }
    if (v >= 2) { in.I(&r[1]); in.D(&b->as_min_column); in.I(&r[2]); in.D(&b->as_vmin_wall); }
    if (v >= 3) {
        in.I(&r[12]); in.D(&b->lambda_factor); in.I(&r[13]);
        if (v == 19) in.D(&b->gamma_M_fi);
    }
    if (v >= 4) in.Ds(b->k_slenderness, 5);
    if (v >= 5) { in.D(&b->alpha_cc); in.D(&b->alpha_cc_pl); in.D(&b->alpha_ct_pl); }
    if (v >= 6) in.D(&b->k_p);
    if (v >= 7) {
        in.D(&b->beta_1); in.D(&b->nu_l_torsion); in.D(&b->k1_bar_spacing); in.D(&b->beta_2);
        if (v == 12) { in.Skip_Token(); in.Skip_Token(); }
        else { in.D(&b->gamma_c_ser); in.D(&b->gamma_s_ser); }
        in.D(&b->as_min_column_lower); in.D(&b->as_min_beam_lower);
        for (int i = 0; i < 4; ++i) { in.D(&b->gamma_c[i]); in.D(&b->gamma_s[i]); }
        in.I(&b->reserved_flag); in.I(&b->variant);
        in.Ds(b->roughness_nu, 4);
        in.D(&b->alpha_lcc); in.D(&b->alpha_lct);
    }
    if (v >= 8) { in.I(&r[14]); in.D(&b->k_hsc); }
    if (v >= 9) in.D(&b->gamma_cE);
    if (v >= 10) in.D(&b->k_m_hsc);
    if (v >= 11) { in.I(&r[15]); in.D(&b->lambda_lim); }
    if (v >= 12) in.D(&b->reserved_1);
    if (v >= 15) {
        in.D(&b->bridge_alpha_cc); in.D(&b->bridge_alpha_ct); in.D(&b->bridge_c_Rd_c); in.D(&b->bridge_v_min);
        in.D(&b->bridge_k1); in.D(&b->bridge_cot_theta_min); in.D(&b->bridge_cot_theta_max);
        in.D(&b->bridge_alpha_cw); in.D(&b->bridge_nu_1); in.D(&b->bridge_k1_fatigue);
        in.D(&b->bridge_as_min_column); in.D(&b->bridge_as_min_column_lower);
        in.I(&r[16]); in.I(&r[17]); in.I(&r[18]);
    }
    if (v >= 16) in.Ds(b->bridge_k_stress, 5);
    if (v >= 17) {
        for (int i = 0; i < 4; ++i) { in.D(&b->bridge_gamma_c[i]); in.D(&b->bridge_gamma_s[i]); }
        in.D(&b->p_sup_pre); in.D(&b->p_inf_pre); in.D(&b->p_sup_post); in.D(&b->p_inf_post);
    }
    if (v >= 18) in.D(&b->theta_0_divisor);
    if (v >= 20) in.D(&b->gamma_M_fi);
    if (!in.ok()) return;

    // Completion of older sections.
    if (v <= 6) {
        b->v_min *= 1.5;
        b->nu_t = b->nu_v;
        b->nu_l_torsion = b->nu_l;
    }
    if (v <= 13) {
        b->gamma_c_ser = 1.0;
        b->gamma_s_ser = 1.0;
    }
    Complete_Bridge_Values(b, v);
    b->version = v;
    NadEc2Params_Check(b, 0);
}

int NadEc2Params_Differs(const NadEc2Params* a, const NadEc2Params* b) {
    if (!a || !b) return 1;
    if (a->version < 1 || b->version < 1) return 0;
    if (a->variant != b->variant || a->reserved_flag != b->reserved_flag) return 1;
    for (int i = 0; i < kNadEc2RuleForms; ++i) {
        if (a->rule_form[i] != b->rule_form[i]) return 1;
    }
    double va[kComparedCount];
    double vb[kComparedCount];
    Compared_Values(*a, va);
    Compared_Values(*b, vb);
    for (std::size_t i = 0; i < kComparedCount; ++i) {
        if (std::fabs(va[i] - vb[i]) > 0.0001) return 1;
    }
    return 0;
}

void NadEc2Params_Copy_Values(NadEc2Params* destination, const NadEc2Params* source) {
    if (!destination || !source || destination == source) return;
    const int version = destination->version;
    const double reserved_2 = destination->reserved_2;
    const double reserved_3 = destination->reserved_3;
    *destination = *source;
    destination->version = version;
    destination->reserved_2 = reserved_2;
    destination->reserved_3 = reserved_3;
}

void NadEc2Params_Copy(NadEc2Params* destination, const NadEc2Params* source) {
    NadEc2Params_Copy_Values(destination, source);
}

int NadEc2Params_Check(NadEc2Params* b, int repair) {
    if (!b) return 0;
    if (b->variant != 0) {
        b->k_hsc = 1.0;
        b->k_m_hsc = 1.0;
    }
    int count = 0;
    auto check = [&](int* value, bool valid, int replacement) {
        if (valid) return;
        ++count;
        if (repair) *value = replacement;
    };
    for (int i = 0; i < kNadEc2RuleForms; ++i) {
        if (i >= 12 && i <= 14) continue;
        check(&b->rule_form[i], b->rule_form[i] == 1 || b->rule_form[i] == 2, 2);
    }
    check(&b->rule_form[13], b->rule_form[13] == 0 || b->rule_form[13] == 1, 0);
    check(&b->rule_form[14], b->rule_form[14] >= 1 && b->rule_form[14] <= 3, 1);
    check(&b->reserved_flag, b->reserved_flag >= 0 && b->reserved_flag <= 2, 1);
    return count;
}
