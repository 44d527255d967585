// The Eurocode 5 (timber, EN 1995-1-1 and -1-2) block of a national-annex
// set: partial factors γM, modification factors kmod, deformation factors
// kdef, deflection limits, crack and shape factors, and the yes/no choices
// between the Eurocode rule and the rule of the German annex (non-zero: the
// German rule). Also the EC5 item choice and the picture callback of the EC5
// page.
//
// Section "#EC5" (version 17); in the old store and old input files it
// follows the line " EC5 Parameter".

#ifndef GK_ANNEX_NAD_EC5_PARAMS_H
#define GK_ANNEX_NAD_EC5_PARAMS_H

#include <cstdio>

struct NadEc5Params {
    int variant;
    int version;
    int use_table_na1;           // 2.3.1.2(2)P load-duration classes by Table NA.1
    int use_na11;                // 8.3.1.2 rule NA.11
    double gamma_m_product[10];  // 2.4.1 LVL/plywood/OSB, particleboard, hard, medium fibreboard, MDF,
                                 // soft fibreboard, connections, punched plates, steel, gypsum
    int use_table_na4;           // 3.1.3 kmod by Table NA.4
    int use_table_na15;          // 8.3.2 profiled nails by Table NA.15
    int threaded_rods;           // 8.5.3(2)
    int ltb_by_annex;            // 6.3.3(7)
    int fasteners_simplified;    // 8.2.4(1)
    int gamma_m_option;
    int gamma_m_fi_option;
    double gamma_m_solid, gamma_m_glulam;  // Table 2.3, persistent and transient
    double gamma_m_accidental;
    double gamma_m_fire;
    double k_mod[5][3];          // [load-duration class][service class]
    double k_def[3];
    double w_inst_limit, w_inst_limit_cantilever;
    double w_fin_limit, w_fin_limit_cantilever;
    double w_net_fin_limit, w_net_fin_limit_cantilever;
    int k_cr_by_code;            // 1 kcr by the Eurocode, other by the annex
    int w_net_fin_characteristic;
    double k_cr_solid, k_cr_other;
    int reduce_short_panels;     // 9.2.4.2 (NA.20)
    int sill_pressure_increase;  // 9.2.4.2 (NA.21)
    int tension_reduction;       // 6.1 (NA.8.1.6)
    int hole_plus_1mm;           // 8.6 (NA.7)
    double k_shape_factor, k_shape_max;  // kshape = 1 + factor·h/b, at most the maximum
    double ltb_factor;           // NCI to 6.3.3(2)
    double gamma_m_clt;          // cross-laminated timber
};

void NadEc5Params_Defaults(NadEc5Params* block);
void NadEc5Params_Set_Variant(NadEc5Params* block, int variant);

// Writes the section body; stops at the first failed write.
void NadEc5Params_Write(FILE* file, const NadEc5Params* block);
// Sets version 0; with a file fills the defaults and reads a section body
// (with current_format 0 only after a line " EC5 Parameter" before the next
// "#NAD"), completing what older versions lack.
void NadEc5Params_Read(FILE* file, NadEc5Params* block, int current_format);

// 0 when the version of either is 9 or less; else 1 when a compared field
// differs (exactly).
int NadEc5Params_Differs(const NadEc5Params* a, const NadEc5Params* b);
void NadEc5Params_Copy(NadEc5Params* destination, const NadEc5Params* source);
int NadEc5Params_Check(const NadEc5Params* block);  // always 0

// The nine EC5 items: 0 lateral-torsional-buckling factor, 1 γM table, 2 kmod,
// 3 kdef, 4 deflection limits, 5 kcr, 6 wnet,fin combination, 7 annex choices
// and product γM, 8 kshape.
constexpr int kNadEc5ItemCount = 9;
void NAD_EC5_Select_Items();
int NAD_EC5_Item(int k);


#endif
