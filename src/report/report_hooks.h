// The checks and drawings of the print run that live in other parts of the
// program and reach the run through installed functions: the model-safety
// checks and the side check of the ECCS end plate, the weld checks, the
// cross-section check of the notched secondary beam, the drawings of the
// input chapter and the name of the 3D viewer's photo. Start-up installs
// them; a null argument puts the default back.
//
// A check that is not installed answers as a failed check (1, nothing
// printed), so that no list says a verification was made that was not.
// Without drawings nothing is drawn; without the photo name no photo is
// printed.

#ifndef GK_REPORT_REPORT_HOOKS_H
#define GK_REPORT_REPORT_HOOKS_H

#include <cstdio>

struct ConnectionRecord;
struct CombinationResult;

// (record, side 0 right / 1 left, stream or null, intermediate results)
using ModelSafetyCheckFn = int (*)(ConnectionRecord* record, int side, FILE* stream, int intermediate);
// (record, side, no-axial-force flag, stream or null, results level, intermediate results)
using SideCheckFn = int (*)(ConnectionRecord* record, int side, int no_normal_force, FILE* stream, int results_level,
                            int intermediate);
// (result, stream or null, results level, sketches and intermediate, intermediate)
using WeldCheckFn = int (*)(CombinationResult* result, FILE* stream, int results_level, int sketch, int intermediate);
// (result, stream or null, results level, sketches): 0 passed, 2 the section
// name could not be resolved, another value a failed check
using NotchSectionCheckFn = int (*)(CombinationResult* result, FILE* stream, int results_level, int sketch);
// (list, data OK, scale setting) -> scale used
using ConnectionViewFn = double (*)(FILE* list, int data_ok, double scale);
using SectionDrawingFn = void (*)(FILE* list, int data_ok, double scale);
// Switches on the section marks A-A and B-B/C-C of the next view.
using SectionMarksFn = void (*)();
// Puts the next drawing beside the last view (its right edge + 0.5 cm).
using PlaceBesideViewFn = void (*)();
// Fills the buffer (at least 1024 bytes) with the photo's file name and
// returns it.
using PhotoNameFn = char* (*)(char* buffer);

struct ReportHooks {
    ModelSafetyCheckFn model_safety_ht;
    ModelSafetyCheckFn model_safety_nt;
    SideCheckFn check_side;
    WeldCheckFn end_plate_welds;
    WeldCheckFn hollow_section_welds;
    WeldCheckFn fin_plate_welds;
    NotchSectionCheckFn notch_section_check;
    ConnectionViewFn connection_view;
    SectionDrawingFn section_aa;
    SectionDrawingFn sections_bb_cc;
    SectionMarksFn section_marks_on;
    PlaceBesideViewFn place_beside_view;
    PhotoNameFn photo_name;
};

// The functions the run calls (the installed ones or the defaults).
extern ReportHooks Report_Hooks;

void Set_Check_ModelSafetyHT_Hook(ModelSafetyCheckFn fn);
void Set_Check_ModelSafetyNT_Hook(ModelSafetyCheckFn fn);
void Set_Check_Side_Hook(SideCheckFn fn);
void Set_Print_EndPlate_Welds_Hook(WeldCheckFn fn);
void Set_Print_Hollow_Section_Welds_Hook(WeldCheckFn fn);
void Set_Print_FinPlate_Welds_Hook(WeldCheckFn fn);
void Set_Print_Notch_Section_Check_Hook(NotchSectionCheckFn fn);
void Set_Connection_Drawing_Hooks(ConnectionViewFn view, SectionDrawingFn section_aa, SectionDrawingFn sections_bb_cc,
                                  SectionMarksFn marks_on, PlaceBesideViewFn beside_view);
void Set_Photo_Name_Hook(PhotoNameFn fn);

// Every hook back to its default (for tests).
void Reset_Report_Hooks();

#endif
