#include "typcon_fixture.h"

#include "dialog/list_text_block.h"
#include "material/steel_grade.h"
#include "platform/listlib/list_tables.h"
#include "platform/listlib/listlib.h"
#include "typified/typcon_bolt_data.h"

void Reset_Typified_State() {
    TypCon_Reset_Module();
    Listlib_Reset();
    List_Tables_Reset();
    Reset_List_Text_Block();
    Reset_Steel_Grades();
}

void Init_Din_Record(TypConRecord* record, int bolt_class, int mode) {
    TypCon_InitRecord(record);
    record->Steel.UserBlocks = -1;
    TypCon_SetSteelGradeCode(&record->Steel, 5);
    record->GammaM = 1.1;
    TypCon_Set_Bolt(&record->Bolt, 2, bolt_class, mode, 2.0);
}

void Fill_Fin_Plate_Example(TypConRecord* record) {
    Init_Din_Record(record);
    record->Type = 3;
    record->SideMode = 2;
    record->MainBeam = TypConSection{1, 2, "IPE400", "IPE400", 400, 180, 13.5, 8.6, 21};
    record->RightBeam = TypConSection{1, 2, "IPE300", "IPE300", 310, 150, 11, 7, 15};
    TypConElement& plate = record->RightElement;
    plate.Present = 1;
    plate.Kind = 2;
    plate.PlateH = 230;
    plate.PlateB = 120;
    plate.PlateT = 10;
    plate.BoltsHor = 1;
    plate.EdgeHor = 60;
    plate.PitchHor = 0;
    record->RowsVert = 3;
    record->EdgeVert = 85;
    record->PitchVert = 70;
    record->RightNotch.Gap = 10;
    record->ShearRight = 60;
    record->MainBeam.Tw = 9;
}

std::string Text_After(const std::string& text, const std::string& needle) {
    const size_t at = text.find(needle);
    return at == std::string::npos ? std::string() : text.substr(at + needle.size());
}
