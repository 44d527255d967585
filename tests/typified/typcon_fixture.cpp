/*
 * Puts the typified-connection tests into a known state and fills records with hand-calculated
 * joints. The same kind of joint is described in two forms: a TypConRecord, started through
 * Init_Din_Record, and a ConnectionRecord, started through ConnectionRecord_Init and
 * Init_Fastener. Each filler initialises its record first and then writes the example's values
 * over the defaults, so a test changes single fields only after the filler has run. The run
 * fixture adds a work path inside a temporary folder and clears the state that a complete run
 * leaves behind.
 */
#include "typcon_fixture.h"

#include <cstdio>
#include <cstring>

#include "base/work_path.h"
#include "listout/list_text_block.h"
#include "section/profil_file.h"
#include "typified/conn_part_model.h"
#include "typified/typcon_draw.h"
#include "typified/typcon_list_helpers.h"
#include "typified/typcon_run.h"
#include "material/steel_grade.h"
#include "platform/listlib/list_tables.h"
#include "platform/listlib/listlib.h"
#include "typified/typcon_bolt_data.h"
#include "typified/typcon_bolt_symbols.h"

// These resets act on state outside any record, so a TypConRecord or ConnectionRecord held by the
// caller keeps its contents. TypConTest calls this before and after each test, so settings do not
// carry over in either direction.
void Reset_Typified_State() {
    TypCon_Reset_Module();
    Listlib_Reset();
    List_Tables_Reset();
    Reset_List_Text_Block();
    Reset_Steel_Grades();
    TypCon_Reset_Drawing_Colours();
}

void Init_Din_Record(TypConRecord* record, int bolt_class, int mode) {
    TypCon_InitRecord(record);
    record->Steel.UserBlocks = -1;
    TypCon_SetSteelGradeCode(&record->Steel, 5);
    record->GammaM = 1.1;
    // Size index 2 selects M20 here, while the fastener of a ConnectionRecord uses index 6 for the
    // same bolt; the two numberings must not be mixed.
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
    // Measured from the beam's top, not the plate's: 40 of overhang plus 45 inside the plate gives
    // 85.
    record->EdgeVert = 85;
    record->PitchVert = 70;
    record->RightNotch.Gap = 10;
    record->RightNotch.Overhang = 40;  // the plate's top 40 below the beam's: the top bolt 45 below the plate's top
    record->ShearRight = 60;
    // Replaces the 8.6 given in the section above, so the example calculates with a 9 mm web
    // although the name stays IPE400. The connection record of this joint also has 9.
    record->MainBeam.Tw = 9;
}

// An empty result is ambiguous: the needle may be absent, or it may stand at the very end of the
// text. An empty needle matches at position 0 and returns the whole text.
std::string Text_After(const std::string& text, const std::string& needle) {
    const size_t at = text.find(needle);
    return at == std::string::npos ? std::string() : text.substr(at + needle.size());
}

void Fill_Fin_Plate_Connection(ConnectionRecord* c) {
    ConnectionRecord_Init(c);
    c->code = kCodeDin18800;
    c->gamma_M = 1.1;
    c->type = kTypeFinPlate;
    SectionRecord& main = c->main_beam;
    main.kind = 1;
    // The name is left-aligned and padded with blanks to 39 characters, so IPE400 is followed by
    // 33 blanks. Code that compares it has to allow for the padding.
    std::snprintf(main.name, sizeof main.name, "%-39s", "IPE400");
    main.h = 400;
    main.b_fo = 180;
    main.t_fo = 13.5;
    main.t_w = 9;
    main.r_o = 21;
    main.material.index = 0;
    ConnectionSide& side = c->side[kSideRight];
    side.present = 1;
    side.beam.kind = 0;
    side.beam.h = 310;
    side.beam.b_fo = 150;
    side.beam.t_fo = 11;
    side.beam.t_w = 7;
    side.beam.r_o = 15;
    side.cleat.kind = 0;
    side.cleat.h = 100;
    side.cleat.b_fo = 100;
    side.cleat.t_w = 10;
    side.plates[kFinPlate].t = 10;
    // For the fin plate b is the height and l the width, matching PlateH 230 and PlateB 120. The
    // end plate uses them the other way round, with l as the height.
    side.plates[kFinPlate].b = 230;
    side.plates[kFinPlate].l = 120;
    side.a_w = 4;  // between the least throat √10 - 0.5 = 2.66 mm and 0.7 · 9 = 6.3 mm
    side.s = 10;
    side.ue_o = 40;
    side.h_o = 0;
    side.n_y = 1;
    side.d_y[0] = 50;  // 120 - (10 + 50) = 60
    side.n_z = 3;
    // The first value is the distance from the plate's top, the next two are steps from row to
    // row: the rows lie at 45, 115 and 185, which leaves 45 below the last one in the 230 plate.
    side.d_z[0] = 45;
    side.d_z[1] = 70;
    side.d_z[2] = 70;
    Init_Fastener(&c->fastener);
    c->fastener.size_index = 6;  // M20
    c->fastener.class_index = 0;  // 4.6
    c->fastener.clearance = 2.0;
}

// The base class has already reset the module and the folder member exists by now, so the work
// path can point into it.
TypConRunTest::TypConRunTest() {
    Set_Work_Path((folder.path() + "/B001").c_str());
    ConnPartModel_Reset_Overhangs();
    TypCon_Set_View_Plot_Number(-1);
}

// Runs before the folder and the DATA override are destroyed and before the base class resets the
// module, so the work path and section cache are dropped while both still exist.
TypConRunTest::~TypConRunTest() {
    TypCon_Set_View_Plot_Number(-1);
    TypCon_Reset_List_Helpers();
    Reset_Rolled_Section_Cache();
    Reset_Work_Path_State();
}

std::string TypConRunTest::Plot(int n) const {
    char name[32];
    // The prefix must match the B001 given to Set_Work_Path. The number is zero-padded to four
    // digits, so plot 1 becomes B0010001.SPF.
    std::snprintf(name, sizeof name, "B001%04d.SPF", n);
    return folder.file(name);
}

void Fill_Angle_Cleat_Example(TypConRecord* record) {
    Init_Din_Record(record);
    record->Type = 0;
    record->SideMode = 2;
    record->MainBeam = TypConSection{1, 2, "IPE400", "IPE400", 400, 180, 14, 9, 21};
    record->RightBeam = TypConSection{1, 3, "", "", 250, 125, 10, 6.5, 12};
    // The left side is filled as a copy, but SideMode 2 selects the right side alone. A test can
    // switch to both sides with SideMode 3 without adding data.
    record->LeftBeam = record->RightBeam;
    TypConElement& el = record->RightElement;
    el.Present = 1;
    el.Kind = 2;
    el.LegA = 80;
    el.LegB = 60;
    el.AngleT = 8;
    el.PlateH = 200;
    el.Gauge1 = el.Gauge2 = -1;
    el.Gauge3 = -30;
    record->LeftElement = el;
    // The last three values are gap 8, overhang 30 and top distance 20, in that order; swapping
    // the last two still compiles but moves the angle.
    record->RightNotch = TypConNotch{0, 0, 0, 8, 30, 20};
    record->LeftNotch = record->RightNotch;
    record->RowsVert = 1;
    // Less the top distance 20 and the overhang 30 this leaves 100, the value the connection
    // record holds in e_z_ht[0].
    record->EdgeVert = 150;
    record->PitchVert = 0;
    record->ShearRight = 100;
}

void Fill_Angle_Cleat_Connection(ConnectionRecord* c) {
    ConnectionRecord_Init(c);
    c->code = kCodeDin18800;
    c->gamma_M = 1.1;
    c->type = kTypeCleatsBoltedWelded;
    SectionRecord& main = c->main_beam;
    main.kind = 1;
    std::snprintf(main.name, sizeof main.name, "%-39s", "IPE400");
    main.h = 400;
    main.b_fo = 180;
    main.t_fo = 14;
    main.t_w = 20;
    main.r_o = 21;
    main.material.index = 0;
    // Both sides get identical values, so results for left and right can be compared directly.
    for (ConnectionSide& side : c->side) {
        side.present = 1;
        side.beam.kind = 0;
        side.beam.h = 250;
        side.beam.b_fo = 125;
        side.beam.t_fo = 10;
        side.beam.t_w = 6.5;
        side.beam.r_o = 12;
        side.cleat.kind = 0;
        // The angle is stored in section fields: h and b_fo are the legs 80 and 60, t_w the
        // thickness, while its length of 200 goes into b_a.
        side.cleat.h = 80;
        side.cleat.b_fo = 60;
        side.cleat.t_w = 8;
        side.b_a = 200;
        side.a_w = 4;
        side.s = 8;
        side.ue_o = 30;
        side.h_o = 20;
        side.n_z_ht = 1;
        side.e_z_ht[0] = 100;
        side.n_x_ht = 2;
        side.e_x0_ht = 30;
    }
    Init_Fastener(&c->fastener);
    c->fastener.size_index = 6;
    c->fastener.class_index = 0;
    c->fastener.clearance = 2.0;
}

void Fill_End_Plate_Example(TypConRecord* record) {
    Init_Din_Record(record);
    // Overrides the M20 bolt that Init_Din_Record has just set, so it has to come after that call.
    // Index 1 with class 2 means M16 8.8, which the connection record writes as 5 and 5.
    TypCon_Set_Bolt(&record->Bolt, 1, 2, 0, 1.0);
    record->Type = 2;
    record->SideMode = 2;
    record->MainBeam = TypConSection{1, 2, "IPE500", "IPE500", 500, 200, 16, 10.2, 21};
    record->RightBeam = TypConSection{1, 3, "", "", 300, 150, 10.7, 7.1, 15};
    record->LeftBeam = record->RightBeam;
    TypConElement& el = record->RightElement;
    el.Present = 1;
    el.Kind = 2;
    el.PlateH = 200;
    el.PlateB = 160;
    el.PlateT = 10;
    record->LeftElement = el;
    record->RightNotch = TypConNotch{0, 0, 0, 0, 20, 0};
    record->LeftNotch = record->RightNotch;
    record->Cols2 = 2;
    record->Rows2 = 3;
    // Rows at 40, 100 and 160 in the 200 high plate leave 40 at the bottom; across, 30 + 100
    // leaves 30 of the 160 width.
    record->Edge2 = 40;
    record->Pitch2 = 60;
    record->Gauge2Pos = 30;
    record->Gauge2Dist = 100;
    record->ShearRight = 150;
    // The mirror is module state, not part of the record. It is filled last, from the finished
    // layout; a test that changes the layout afterwards has to fill it again.
    TypCon_Fill_Layout_Mirror(record);
}

void Fill_End_Plate_Connection(ConnectionRecord* c) {
    ConnectionRecord_Init(c);
    c->code = kCodeDin18800;
    c->gamma_M = 1.1;
    c->type = kTypeEndPlate;
    SectionRecord& main = c->main_beam;
    main.kind = 1;
    std::snprintf(main.name, sizeof main.name, "%-39s", "IPE500");
    main.h = 500;
    main.b_fo = 200;
    main.t_fo = 16;
    main.t_w = 10.2;
    main.r_o = 21;
    ConnectionSide& side = c->side[kSideRight];
    side.present = 1;
    side.beam.kind = 0;
    side.beam.h = 300;
    side.beam.b_fo = 150;
    side.beam.t_fo = 10.7;
    side.beam.t_w = 7.1;
    side.beam.r_o = 15;
    side.cleat.kind = 0;
    side.e_x0_ht = 30.0;  // the bolt lines 30 from the plate's edges, 160 - 2 · 30 = 100 apart
    side.plates[kEndPlate].l = 200;
    side.plates[kEndPlate].b = 160;
    side.plates[kEndPlate].t = 10;
    side.a_w = 4;
    side.ue_o = 20;
    side.n_z_ht = 3;
    side.e_z_ht[0] = 40;
    side.e_z_ht[1] = 60;
    side.e_z_ht[2] = 60;
    side.n_x_ht = 2;
    Init_Fastener(&c->fastener);
    c->fastener.size_index = 5;   // M16
    c->fastener.class_index = 5;  // 8.8
    c->fastener.clearance = 1.0;
}

void Fill_Bolted_Angle_Example(TypConRecord* record) {
    Init_Din_Record(record);
    record->Type = 1;
    record->SideMode = 2;
    record->MainBeam = TypConSection{1, 2, "IPE500", "IPE500", 500, 200, 16, 10.2, 21};
    record->RightBeam = TypConSection{1, 3, "", "", 320, 160, 11.5, 7.5, 18};
    record->LeftBeam = record->RightBeam;
    TypConElement& el = record->RightElement;
    el.Present = 1;
    el.Kind = 2;
    el.LegA = 100;
    el.LegB = 60;
    el.AngleT = 8;
    el.PlateH = 200;
    el.Gauge1 = el.Gauge2 = -1;
    el.Gauge3 = -30;
    record->LeftElement = el;
    record->RightNotch = TypConNotch{2, 40, 100, 10, 10, 0};
    record->LeftNotch = record->RightNotch;
    record->RowsVert = 1;
    record->EdgeVert = 100;
    record->PitchVert = 0;
    record->Cols2 = 1;
    record->Rows2 = 2;
    record->Pitch2 = 70;
    // The first row at 65 and the second at 65 + 70 = 135 leave 65 to the end of the 200 long
    // angle, so the pair sits centrally.
    record->Edge2 = 65;
    record->Gauge2Pos = 55;
    record->Gauge2Dist = 0;
    record->ShearRight = 80;
    TypCon_Fill_Layout_Mirror(record);
}
