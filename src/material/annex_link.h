// What the material and fastener code reads of the national annex: the
// active set's Eurocode 3 block (the German-rules switch `variant` and the
// partial factors) and its Eurocode 9 block (the aluminium factors).
//
// Stand-in until the annex layer lands: the two blocks with the fields read
// here and their accessors, backed by one recommended-values set.

#ifndef GK_MATERIAL_ANNEX_LINK_H
#define GK_MATERIAL_ANNEX_LINK_H

struct NadDi3Part1 {
    int version;
    double gamma_M0, gamma_M1, gamma_M2;
    double gamma_M0_acc, gamma_M1_acc, gamma_M2_acc;
    int f_in_general_case;
    double gamma_M_fi;
};

struct NadDi3Part8 {
    int version;
    double gamma_M3, gamma_M4, gamma_M5, gamma_M6_ser, gamma_M7, gamma_M3_ser;
    int shear_lag_note;
    double eta;
    double gamma_Mf_dt_low, gamma_Mf_sl_low, gamma_Mf_dt_high, gamma_Mf_sl_high;
    double gamma_M_ser, gamma_Mu;
};

struct NadDi3Params {
    int variant;
    NadDi3Part1 part1;
    NadDi3Part8 part8;
};

struct NadEc9Params {
    int variant;
    int version;
    double gamma_M0, gamma_M1, gamma_M2;
};

NadDi3Params* Active_NAD_DI3();
NadEc9Params* Active_NAD_EC9();

#endif
