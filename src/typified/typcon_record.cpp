// The typified connections' working record, its clearing, the filling of its
// material set from a DIN 18800 grade code, and the module state beside it.
//
// Invariant: every run of a load case starts from a cleared record; only the
// three main-leg values of the shared layout and the module state carry over.

#include "typified/typcon_record.h"

#include <cstring>

#include "base/cp850.h"
#include "material/steel_grade.h"

namespace {

TypConRecord global_record;
TypConModuleState module_state;

}  // namespace

TypConRecord* TypCon_Global_Record() { return &global_record; }
TypConModuleState& TypCon_Module() { return module_state; }

void TypCon_Reset_Module() {
    std::memset(&global_record, 0, sizeof global_record);
    std::memset(&module_state, 0, sizeof module_state);
}

void TypCon_Copy_Text(char* destination, const char* source, int size) {
    if (destination == nullptr || size < 1) return;
    if (source == nullptr) source = "";
    const size_t limit = static_cast<size_t>(size) - 1;
    const size_t length = strnlen(source, limit);
    std::memcpy(destination, source, length);
    destination[length] = '\0';
}

void TypCon_InitRecord(TypConRecord* record) {
    if (record == nullptr) return;
    const int rows = record->Layout.LayoutMainRows;
    const int edge = record->Layout.LayoutMainEdge;
    const int pitch = record->Layout.LayoutMainPitch;
    std::memset(record, 0, sizeof *record);
    record->Layout.LayoutMainRows = rows;
    record->Layout.LayoutMainEdge = edge;
    record->Layout.LayoutMainPitch = pitch;
}

int TypCon_Grade_Invalid(const TypConMaterialSet* set) {
    return static_cast<unsigned>(set->Grade[0].Code) > static_cast<unsigned>(kTypConMaxGradeCode) ? 1 : 0;
}

int TypCon_SetSteelGrades(TypConMaterialSet* set) {
    if (TypCon_Grade_Invalid(set)) return 1;
    if (set->UserBlocks >= 0) return 0;
    const int code = set->Grade[0].Code;
    const SteelGrade* row = Steel_Grade_Row(static_cast<uint32_t>(code));
    for (TypConGrade& grade : set->Grade) {
        grade.Code = code;
        grade.Fy = Steel_Grade_Yield_Strength(static_cast<uint32_t>(code), 1.0);
        grade.E = row->E;
        grade.G = row->G;
        grade.FyThick = row->fy2;
        TypCon_Copy_Text(grade.Name, Steel_Grade_Name(static_cast<uint32_t>(code)), sizeof grade.Name);
    }
    return 0;
}

int TypCon_SetSteelGradeCode(TypConMaterialSet* set, int code) {
    set->Grade[0].Code = code;
    return TypCon_SetSteelGrades(set);
}

double TypCon_Grade_E(int code) { return Steel_Grade_Row(static_cast<uint32_t>(code))->E; }
double TypCon_Grade_G(int code) { return Steel_Grade_Row(static_cast<uint32_t>(code))->G; }
double TypCon_Grade_FyThick(int code) { return Steel_Grade_Row(static_cast<uint32_t>(code))->fy2; }
double TypCon_Grade_AlphaW(int code) { return Steel_Grade_Row(static_cast<uint32_t>(code))->alpha_w; }

void TypCon_Set_Grade_Text(TypConRecord* record) {
    TypConGrade& grade = record->Steel.Grade[1];
    const char* name = grade.Code <= 13 ? Steel_Grade_Name(static_cast<uint32_t>(grade.Code))
                                        : cp850("Sondermaterial");
    TypCon_Copy_Text(grade.Name, name, sizeof grade.Name);
    TypCon_Copy_Text(module_state.TypConGradeText, grade.Name, sizeof module_state.TypConGradeText);
}

void TypCon_Set_Bolt_Texts(const TypConRecord* record) {
    TypCon_Copy_Text(module_state.TypConBoltSizeText, record->Bolt.SizeName, sizeof module_state.TypConBoltSizeText);
    TypCon_Copy_Text(module_state.TypConBoltClassText, record->Bolt.ClassName,
                     sizeof module_state.TypConBoltClassText);
}

const char* TypCon_Beam_Print_Name(const TypConSection& beam) {
    return beam.Kind == 2 ? beam.ShortName : cp850("Blechträger    ");
}
