// The copies of the annex parameter blocks against field tables written
// from the structs and the blocks' contracts (see support/record_fields.h):
// every value is copied, the version the destination was read with stays.

#include <gtest/gtest.h>

#include <vector>

#include "annex/nad_di3_params.h"
#include "annex/nad_ec0_params.h"
#include "annex/nad_ec2_params.h"
#include "annex/nad_ec5_params.h"
#include "annex/nad_ec6_params.h"
#include "annex/nad_ec9_params.h"
#include "support/record_fields.h"

namespace {

using namespace record_fields;

// The blocks' copies take the destination first.
template <class R>
RecordOps<R> Copy_Ops(void (*defaults)(R*), void (*copy)(R*, const R*)) {
    RecordOps<R> ops;
    ops.make_base = defaults;
    ops.copy = [copy](const R* source, R* destination) { copy(destination, source); };
    return ops;
}

TEST(AnnexRecordFields, Ec0) {
    using P = NadEc0Params;
    Check_Record(Copy_Ops<P>(NadEc0Params_Defaults, NadEc0Params_Copy),
                 {
                     RECORD_FIELD(P, version, kNone),
                     RECORD_FIELD(P, building_factors, kCopied),
                     RECORD_FIELD(P, building_combination, kCopied),
                     RECORD_FIELD(P, bridge_factors, kCopied),
                     RECORD_FIELD(P, road_bridge_combination, kCopied),
                     RECORD_FIELD(P, footbridge_combination, kCopied),
                     RECORD_FIELD(P, rail_bridge_combination, kCopied),
                     RECORD_FIELD(P, rail_factor_a, kCopied),
                 });
}

std::vector<Field> Di3_Part1_Fields() {
    using P = NadDi3Part1;
    return {
        RECORD_FIELD(P, version, kNone),       RECORD_FIELD(P, gamma_M0, kCopied),
        RECORD_FIELD(P, gamma_M1, kCopied),    RECORD_FIELD(P, gamma_M2, kCopied),
        RECORD_FIELD(P, gamma_M0_acc, kCopied), RECORD_FIELD(P, gamma_M1_acc, kCopied),
        RECORD_FIELD(P, gamma_M2_acc, kCopied), RECORD_FIELD(P, f_in_general_case, kCopied),
        RECORD_FIELD(P, gamma_M_fi, kCopied),  RECORD_FIELD(P, lambda_LT0, kCopied),
        RECORD_FIELD(P, beta_LT, kCopied),     RECORD_FIELD(P, f_given, kCopied),
        RECORD_FIELD(P, f_value, kCopied),     RECORD_FIELD(P, kc_from_table, kCopied),
        RECORD_FIELD(P, kc_value, kCopied),    RECORD_FIELD(P, e0_elastic, kCopied),
        RECORD_FIELD(P, e0_plastic, kCopied),
    };
}

std::vector<Field> Di3_Part8_Fields() {
    using P = NadDi3Part8;
    return {
        RECORD_FIELD(P, version, kNone),           RECORD_FIELD(P, gamma_M3, kCopied),
        RECORD_FIELD(P, gamma_M4, kCopied),        RECORD_FIELD(P, gamma_M5, kCopied),
        RECORD_FIELD(P, gamma_M6_ser, kCopied),    RECORD_FIELD(P, gamma_M7, kCopied),
        RECORD_FIELD(P, gamma_M3_ser, kCopied),    RECORD_FIELD(P, shear_lag_note, kCopied),
        RECORD_FIELD(P, eta, kCopied),             RECORD_FIELD(P, gamma_Mf_dt_low, kCopied),
        RECORD_FIELD(P, gamma_Mf_sl_low, kCopied), RECORD_FIELD(P, gamma_Mf_dt_high, kCopied),
        RECORD_FIELD(P, gamma_Mf_sl_high, kCopied), RECORD_FIELD(P, gamma_M_ser, kCopied),
        RECORD_FIELD(P, gamma_Mu, kCopied),
    };
}

// The block copy takes both parts but not the variant, which follows the
// set the block belongs to.
TEST(AnnexRecordFields, Di3) {
    Check_Record(Copy_Ops<NadDi3Part1>(NadDi3Part1_Defaults, NadDi3Part1_Copy), Di3_Part1_Fields());
    Check_Record(Copy_Ops<NadDi3Part8>(NadDi3Part8_Defaults, NadDi3Part8_Copy), Di3_Part8_Fields());
    using P = NadDi3Params;
    Check_Record(Copy_Ops<P>(NadDi3Params_Defaults, NadDi3Params_Copy),
                 Join({
                     {RECORD_FIELD(P, variant, kNone)},
                     RECORD_NESTED(P, part1, Di3_Part1_Fields(), kCopied),
                     RECORD_NESTED(P, part8, Di3_Part8_Fields(), kCopied),
                 }));
}

// The two reserved reals stay with the destination, like the version.
TEST(AnnexRecordFields, Ec2) {
    using P = NadEc2Params;
    const unsigned kC = kCopied;
    Check_Record(Copy_Ops<P>(NadEc2Params_Defaults, NadEc2Params_Copy),
                 {
                     RECORD_FIELD(P, variant, kC),
                     RECORD_FIELD(P, version, kNone),
                     RECORD_SLOTS(P, exposure_class, 0, 1, kC),
                     RECORD_SLOTS(P, exposure_class, 1, 11, kSkip),
                     RECORD_SLOTS(P, exposure_class, 11, 12, kC),
                     RECORD_SLOTS(P, roughness_class, 0, 1, kC),
                     RECORD_SLOTS(P, roughness_class, 1, 3, kSkip),
                     RECORD_SLOTS(P, roughness_class, 3, 4, kC),
                     RECORD_SLOTS(P, design_situation, 0, 1, kC),
                     RECORD_SLOTS(P, design_situation, 1, 3, kSkip),
                     RECORD_SLOTS(P, design_situation, 3, 4, kC),
                     RECORD_FIELD(P, c_min_dur, kC),
                     RECORD_FIELD(P, dc_dur_gamma, kC),
                     RECORD_FIELD(P, gamma_c, kC),
                     RECORD_FIELD(P, gamma_s, kC),
                     RECORD_FIELD(P, gamma_c_ser, kC),
                     RECORD_FIELD(P, gamma_s_ser, kC),
                     RECORD_FIELD(P, dc_dev, kC),
                     RECORD_FIELD(P, dc_dur_st, kC),
                     RECORD_FIELD(P, dc_dur_add, kC),
                     RECORD_FIELD(P, alpha_cc, kC),
                     RECORD_FIELD(P, alpha_ct, kC),
                     RECORD_FIELD(P, alpha_cc_pl, kC),
                     RECORD_FIELD(P, alpha_ct_pl, kC),
                     RECORD_FIELD(P, alpha_lcc, kC),
                     RECORD_FIELD(P, alpha_lct, kC),
                     RECORD_FIELD(P, gamma_cE, kC),
                     RECORD_FIELD(P, as_min_beam, kC),
                     RECORD_FIELD(P, as_min_column, kC),
                     RECORD_FIELD(P, as_vmin_wall, kC),
                     RECORD_FIELD(P, as_min_beam_lower, kC),
                     RECORD_FIELD(P, as_min_column_lower, kC),
                     RECORD_FIELD(P, k_redistribution, kC),
                     RECORD_FIELD(P, reserved_1, kC),
                     RECORD_FIELD(P, c_Rd_c, kC),
                     RECORD_FIELD(P, v_min, kC),
                     RECORD_FIELD(P, k1_shear, kC),
                     RECORD_FIELD(P, nu_v, kC),
                     RECORD_FIELD(P, nu_t, kC),
                     RECORD_FIELD(P, c_lRd_c, kC),
                     RECORD_FIELD(P, v_l_min, kC),
                     RECORD_FIELD(P, k_l1, kC),
                     RECORD_FIELD(P, nu_l, kC),
                     RECORD_FIELD(P, nu_l_torsion, kC),
                     RECORD_FIELD(P, cot_theta_min, kC),
                     RECORD_FIELD(P, cot_theta_max, kC),
                     RECORD_FIELD(P, nu_1, kC),
                     RECORD_FIELD(P, nu_1l, kC),
                     RECORD_FIELD(P, alpha_cw, kC),
                     RECORD_FIELD(P, k_flange, kC),
                     RECORD_FIELD(P, roughness_c, kC),
                     RECORD_FIELD(P, roughness_mu, kC),
                     RECORD_FIELD(P, roughness_nu, kC),
                     RECORD_FIELD(P, rho_w_min, kC),
                     RECORD_FIELD(P, cot_theta_f_tension, kC),
                     RECORD_FIELD(P, cot_theta_f_compression, kC),
                     RECORD_FIELD(P, k_p, kC),
                     RECORD_FIELD(P, k3_crack, kC),
                     RECORD_FIELD(P, k4_crack, kC),
                     RECORD_FIELD(P, k1_fatigue, kC),
                     RECORD_FIELD(P, gamma_F_fat, kC),
                     RECORD_FIELD(P, k_slenderness, kC),
                     RECORD_FIELD(P, k1_bar_spacing, kC),
                     RECORD_FIELD(P, beta_1, kC),
                     RECORD_FIELD(P, beta_2, kC),
                     RECORD_FIELD(P, theta_0_divisor, kC),
                     RECORD_FIELD(P, gamma_M_fi, kC),
                     RECORD_FIELD(P, lambda_factor, kC),
                     RECORD_FIELD(P, k_hsc, kC),
                     RECORD_FIELD(P, k_m_hsc, kC),
                     RECORD_FIELD(P, lambda_lim, kC),
                     RECORD_FIELD(P, bridge_gamma_c, kC),
                     RECORD_FIELD(P, bridge_gamma_s, kC),
                     RECORD_FIELD(P, bridge_alpha_cc, kC),
                     RECORD_FIELD(P, bridge_alpha_ct, kC),
                     RECORD_FIELD(P, bridge_c_Rd_c, kC),
                     RECORD_FIELD(P, bridge_v_min, kC),
                     RECORD_FIELD(P, bridge_k1, kC),
                     RECORD_FIELD(P, bridge_cot_theta_min, kC),
                     RECORD_FIELD(P, bridge_cot_theta_max, kC),
                     RECORD_FIELD(P, bridge_alpha_cw, kC),
                     RECORD_FIELD(P, bridge_nu_1, kC),
                     RECORD_FIELD(P, bridge_k1_fatigue, kC),
                     RECORD_FIELD(P, bridge_k_stress, kC),
                     RECORD_FIELD(P, bridge_as_min_column, kC),
                     RECORD_FIELD(P, bridge_as_min_column_lower, kC),
                     RECORD_FIELD(P, p_sup_pre, kC),
                     RECORD_FIELD(P, p_sup_post, kC),
                     RECORD_FIELD(P, p_inf_pre, kC),
                     RECORD_FIELD(P, p_inf_post, kC),
                     RECORD_FIELD(P, rule_form, kC),
                     RECORD_FIELD(P, reserved_2, kNone),
                     RECORD_FIELD(P, reserved_3, kNone),
                     RECORD_FIELD(P, reserved_flag, kC),
                 });
}

TEST(AnnexRecordFields, Ec5) {
    using P = NadEc5Params;
    const unsigned kC = kCopied;
    Check_Record(Copy_Ops<P>(NadEc5Params_Defaults, NadEc5Params_Copy),
                 {
                     RECORD_FIELD(P, variant, kC),
                     RECORD_FIELD(P, version, kNone),
                     RECORD_FIELD(P, use_table_na1, kC),
                     RECORD_FIELD(P, use_na11, kC),
                     RECORD_FIELD(P, gamma_m_product, kC),
                     RECORD_FIELD(P, use_table_na4, kC),
                     RECORD_FIELD(P, use_table_na15, kC),
                     RECORD_FIELD(P, threaded_rods, kC),
                     RECORD_FIELD(P, ltb_by_annex, kC),
                     RECORD_FIELD(P, fasteners_simplified, kC),
                     RECORD_FIELD(P, gamma_m_option, kC),
                     RECORD_FIELD(P, gamma_m_fi_option, kC),
                     RECORD_FIELD(P, gamma_m_solid, kC),
                     RECORD_FIELD(P, gamma_m_glulam, kC),
                     RECORD_FIELD(P, gamma_m_accidental, kC),
                     RECORD_FIELD(P, gamma_m_fire, kC),
                     RECORD_FIELD(P, k_mod, kC),
                     RECORD_FIELD(P, k_def, kC),
                     RECORD_FIELD(P, w_inst_limit, kC),
                     RECORD_FIELD(P, w_inst_limit_cantilever, kC),
                     RECORD_FIELD(P, w_fin_limit, kC),
                     RECORD_FIELD(P, w_fin_limit_cantilever, kC),
                     RECORD_FIELD(P, w_net_fin_limit, kC),
                     RECORD_FIELD(P, w_net_fin_limit_cantilever, kC),
                     RECORD_FIELD(P, k_cr_by_code, kC),
                     RECORD_FIELD(P, w_net_fin_characteristic, kC),
                     RECORD_FIELD(P, k_cr_solid, kC),
                     RECORD_FIELD(P, k_cr_other, kC),
                     RECORD_FIELD(P, reduce_short_panels, kC),
                     RECORD_FIELD(P, sill_pressure_increase, kC),
                     RECORD_FIELD(P, tension_reduction, kC),
                     RECORD_FIELD(P, hole_plus_1mm, kC),
                     RECORD_FIELD(P, k_shape_factor, kC),
                     RECORD_FIELD(P, k_shape_max, kC),
                     RECORD_FIELD(P, ltb_factor, kC),
                     RECORD_FIELD(P, gamma_m_clt, kC),
                 });
}

TEST(AnnexRecordFields, Ec6) {
    using P = NadEc6Params;
    Check_Record(Copy_Ops<P>(NadEc6Params_Defaults, NadEc6Params_Copy),
                 {
                     RECORD_FIELD(P, variant, kCopied),
                     RECORD_FIELD(P, gamma_m_persistent, kCopied),
                     RECORD_FIELD(P, gamma_m_accidental, kCopied),
                     RECORD_FIELD(P, gamma_m_seismic, kCopied),
                     RECORD_FIELD(P, gamma_m_ser, kCopied),
                 });
}

TEST(AnnexRecordFields, Ec9) {
    using P = NadEc9Params;
    const unsigned kC = kCopied;
    Check_Record(Copy_Ops<P>(NadEc9Params_Defaults, NadEc9Params_Copy),
                 {
                     RECORD_FIELD(P, variant, kC),
                     RECORD_FIELD(P, version, kNone),
                     RECORD_FIELD(P, gamma_M0, kC),
                     RECORD_FIELD(P, gamma_M1, kC),
                     RECORD_FIELD(P, gamma_M2, kC),
                     RECORD_FIELD(P, gamma_Mp, kC),
                     RECORD_FIELD(P, gamma_Mw, kC),
                     RECORD_FIELD(P, gamma_Ms_ser, kC),
                     RECORD_FIELD(P, gamma_Ms_ult, kC),
                     RECORD_FIELD(P, gamma_Ma, kC),
                     RECORD_FIELD(P, gamma_Mp_ser, kC),
                     RECORD_FIELD(P, C, kC),
                 });
}

}  // namespace
