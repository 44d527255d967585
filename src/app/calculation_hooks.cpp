// Start-up installation of the print run's checks and drawings (contract in
// calculation_hooks.h).
//
// Two hooks need an adapter:
//   - the drawing hooks pass the data-OK flag of the data check; the
//     drawings take it as their plot flag, which the caller clears when the
//     data check reported errors, so the flag goes through unchanged and a
//     rejected connection writes no plot file;
//   - the elastic section check answers a word of result bits as an unsigned
//     32-bit value; the hook's int carries the same bits (all below 2^31).

#include "app/calculation_hooks.h"

#include <cstdint>
#include <cstdio>

#include "classify/classification_hooks.h"
#include "classify/section_checks.h"
#include "joint/model_safety.h"
#include "joint/side_check.h"
#include "report/calc_connection_record.h"
#include "report/connection_drawings.h"
#include "report/notch_section_check.h"
#include "report/report_hooks.h"
#include "report/section_check_hooks.h"
#include "report/section_print_hook.h"
#include "report/weld_checks.h"
#include "section/section_print.h"

namespace {

double Connection_View(FILE* list, int data_ok, double scale_setting) {
    return Draw_Connection_View(list, data_ok, scale_setting);
}

void Section_AA(FILE* list, int data_ok, double view_scale) { Draw_Section_AA(list, data_ok, view_scale); }

void Sections_BB_CC(FILE* list, int data_ok, double view_scale) { Draw_Sections_BB_CC(list, data_ok, view_scale); }

// The marks A-A always; B-B/C-C unless the fin plate is a plain
// "Anschlussblech" (subcomponent_b), whose sections are not drawn.
void Section_Marks_On() {
    Set_Draw_Section_AA(1);
    Set_Draw_Sections_BC(CalcConnectionRecord.subcomponent_b == 0 ? 1 : 0);
}

void Place_Beside_View() { Set_Section_X_Offset(Connection_View_Width() + 0.5); }

int Section_Check_Elastic(SectionRecord* section, double gamma_M0, int option1, int option2, int verifying,
                          int method, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                          double T_w, double B, double* U, double* U_section, double* U_ct, double* sigma_max,
                          double* sigma_min, double* tau, double* sigma_v, double* M_pl, FILE* list, int level) {
    const std::uint32_t bits =
        Check_Section_Elastic(section, gamma_M0, option1, option2, verifying, method, N, M_y, M_z, V_y, V_z, T_t,
                              T_w, B, U, U_section, U_ct, sigma_max, sigma_min, tau, sigma_v, M_pl, list, level);
    return static_cast<int>(bits);
}

}  // namespace

void Install_Calculation_Hooks() {
    Set_Check_ModelSafetyHT_Hook(Check_ModelSafetyHT);
    Set_Check_ModelSafetyNT_Hook(Check_ModelSafetyNT);
    Set_Check_Side_Hook(Check_Side);
    Set_Print_EndPlate_Welds_Hook(Print_EndPlate_Welds);
    Set_Print_Hollow_Section_Welds_Hook(Print_Hollow_Section_Welds);
    Set_Print_FinPlate_Welds_Hook(Print_FinPlate_Welds);
    Set_Print_Notch_Section_Check_Hook(Print_Notch_Section_Check);
    Set_Connection_Drawing_Hooks(Connection_View, Section_AA, Sections_BB_CC, Section_Marks_On, Place_Beside_View);
    Set_Print_Section_Record_Hook(Print_Section_Record);
    Install_Classification_Hooks();
    Set_Section_Check_Hooks(Section_Check_Elastic, Check_Section_Plastic);
}
