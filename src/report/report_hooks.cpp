// The installed checks of the print run (see report_hooks.h).

#include "report/report_hooks.h"

namespace {

int Missing_Model_Safety(ConnectionRecord*, int, FILE*, int) { return 1; }
int Missing_Side_Check(ConnectionRecord*, int, int, FILE*, int, int) { return 1; }
int Missing_Weld_Check(CombinationResult*, FILE*, int, int, int) { return 1; }
int Missing_Notch_Check(CombinationResult*, FILE*, int, int) { return 1; }
double No_View(FILE*, int, double scale) { return scale; }
void No_Section(FILE*, int, double) {}
void Nothing() {}
char* No_Photo(char* buffer) {
    buffer[0] = '\0';
    return buffer;
}

constexpr ReportHooks kDefaults = {Missing_Model_Safety, Missing_Model_Safety, Missing_Side_Check,
                                   Missing_Weld_Check,   Missing_Weld_Check,   Missing_Weld_Check,
                                   Missing_Notch_Check,  No_View,              No_Section,
                                   No_Section,           Nothing,              Nothing,
                                   No_Photo};

template <typename F>
void Install(F* slot, F fn, F fallback) {
    *slot = fn != nullptr ? fn : fallback;
}

}  // namespace

ReportHooks Report_Hooks = kDefaults;

void Set_Check_ModelSafetyHT_Hook(ModelSafetyCheckFn fn) {
    Install(&Report_Hooks.model_safety_ht, fn, kDefaults.model_safety_ht);
}
void Set_Check_ModelSafetyNT_Hook(ModelSafetyCheckFn fn) {
    Install(&Report_Hooks.model_safety_nt, fn, kDefaults.model_safety_nt);
}
void Set_Check_Side_Hook(SideCheckFn fn) { Install(&Report_Hooks.check_side, fn, kDefaults.check_side); }
void Set_Print_EndPlate_Welds_Hook(WeldCheckFn fn) {
    Install(&Report_Hooks.end_plate_welds, fn, kDefaults.end_plate_welds);
}
void Set_Print_Hollow_Section_Welds_Hook(WeldCheckFn fn) {
    Install(&Report_Hooks.hollow_section_welds, fn, kDefaults.hollow_section_welds);
}
void Set_Print_FinPlate_Welds_Hook(WeldCheckFn fn) {
    Install(&Report_Hooks.fin_plate_welds, fn, kDefaults.fin_plate_welds);
}
void Set_Print_Notch_Section_Check_Hook(NotchSectionCheckFn fn) {
    Install(&Report_Hooks.notch_section_check, fn, kDefaults.notch_section_check);
}
void Set_Connection_Drawing_Hooks(ConnectionViewFn view, SectionDrawingFn section_aa, SectionDrawingFn sections_bb_cc,
                                  SectionMarksFn marks_on, PlaceBesideViewFn beside_view) {
    Install(&Report_Hooks.connection_view, view, kDefaults.connection_view);
    Install(&Report_Hooks.section_aa, section_aa, kDefaults.section_aa);
    Install(&Report_Hooks.sections_bb_cc, sections_bb_cc, kDefaults.sections_bb_cc);
    Install(&Report_Hooks.section_marks_on, marks_on, kDefaults.section_marks_on);
    Install(&Report_Hooks.place_beside_view, beside_view, kDefaults.place_beside_view);
}
void Set_Photo_Name_Hook(PhotoNameFn fn) { Install(&Report_Hooks.photo_name, fn, kDefaults.photo_name); }

void Reset_Report_Hooks() { Report_Hooks = kDefaults; }
