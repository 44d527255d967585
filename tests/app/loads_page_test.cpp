// The loads page of the main sheet, headless: what the page shows of the
// record, the clear action, the table taken back into the record, the
// information sheets' texts and the member-force import information file.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/connection_run.h"
#include "app/loads_page.h"
#include "app/main_sheet.h"
#include "app/program_entry.h"
#include "base/cp850.h"
#include "base/run_settings.h"
#include "base/run_switches.h"
#include "base/work_path.h"
#include "dialog/area_pictures.h"
#include "dialog/member_force_tool.h"
#include "dialog/table_editor.h"
#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "drawing/screen_colours.h"
#include "joint/connection_record.h"
#include "joint/connection_exchange.h"
#include "joint/joint_loads.h"
#include "platform/window/screen.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/load_table.h"
#include "support/connection_fixture.h"

namespace {

using platform_test::File_Content;
using platform_test::TempFolder;

class LoadsPage : public JointTest {
protected:
    TempFolder work;
    std::string prefix = work.file("POS");

    void SetUp() override {
        JointTest::SetUp();
        Screen_Reset();
        Reset_View_Areas();
        Reset_Table_Editors();
        Reset_Load_Table();
        Reset_Loads_Page();
        Reset_Program_Entry();
        Reset_Connection_Run();
        Set_Batch_Mode(0);
        Set_Work_Path(prefix.c_str());
        Form_Component_File_Names(prefix.c_str(), 7, 1);
        RunSettings settings;
        std::snprintf(settings.file_number_suffix, sizeof settings.file_number_suffix, "_07");
        Set_Run_Settings(settings);
        Init_Screen_Colours();
        Read_Input_File();
        area = Define_Scrollable_View_Area(9, 55, 1266, 1010, 1, 1);
    }
    // The page drawn anew in a new view area, as the sheet draws it after a
    // change of the connection.
    void Show_Page_Anew() {
        Reset_View_Areas();
        area = Define_Scrollable_View_Area(9, 55, 1266, 1010, 1, 1);
        Show_Page_Loads(area, 0, 0, 1279, 1023);
    }
    void TearDown() override {
        Reset_Load_Table();
        Reset_View_Areas();
        Screen_Reset();
        Reset_Run_Settings();
        Reset_Connection_Run();
        Reset_Program_Entry();
        Reset_Work_Path_State();
        JointTest::TearDown();
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next)
            if (i->kind == kItemText && i->text) texts.push_back(i->text);
        return texts;
    }
    bool Shows(const std::string& text) {
        for (const std::string& t : Texts())
            if (t == text) return true;
        return false;
    }
    int area = -1;
};

TEST_F(LoadsPage, ThePageShowsTheRecordsCasesWithTheTextImportAndClearButtons) {
    ConnectionRecord* r = Connection_Record();
    r->side[0].present = 1;
    r->side[1].present = 1;
    JointLoads_Alloc(&r->loads, 2, kLoadTableFirst);
    r->loads.cases_b[1].V1z = 25000;
    Show_Page_Loads(area, 0, 0, 1279, 1023);
    EXPECT_EQ(r->loads.active, kLoadTableSecond) << "the page edits the second array";
    EXPECT_TRUE(Shows(cp850("Schnittgrößen im Gelenk")));
    EXPECT_TRUE(Shows(cp850("Tabelle löschen")));
    EXPECT_TRUE(Shows(cp850("Schnittgrößen aus Text-Datei einlesen")));
    EXPECT_FALSE(Shows(cp850("Schnittgrößen aus       Bauteil importieren"))) << "without the tool";
    ASSERT_GE(Shown_Load_Table(), 0);
    EXPECT_EQ(Table_Row_Count(Shown_Load_Table()), 2);
    EXPECT_EQ(Load_Table_Side_Mode(), kSidesBoth);
    // The clear action empties the table; taken back it is one blank case.
    Load_Page_Flags().clear = 1;
    EXPECT_EQ(Edit_Loads(), -1);
    EXPECT_EQ(Load_Page_Flags().clear, 0);
    EXPECT_EQ(Table_Row_Count(Shown_Load_Table()), 0);
    Shell_Dialog_To_Record(r);
    EXPECT_EQ(Shown_Load_Table(), -1);
    ASSERT_EQ(r->loads.count, 1);
    EXPECT_EQ(r->loads.cases_b[0].V1z, 0.0);
    EXPECT_EQ(Edit_Loads(), 0) << "no table shown";
}

// The note over the V_y columns says what the design does with them: a fin
// plate verified conventionally to EC 3 takes V_y with its V_z; every other
// connection (and the ECCS method) cannot, and the page says that the data
// check refuses such a V_y, as it does.
TEST_F(LoadsPage, TheNoteSaysWhetherTheDesignTakesTheLateralShear) {
    const std::string taken = cp850("Ist die Querkraft Vz,Ed (Bezugsgröße) definiert, wird die zugehörige "
                                    "Querkraft Vy,Ed berücksichtigt; ohne Vz,Ed weist der Datencheck sie ab.");
    const std::string left_out = cp850("Die Querkraft Vy,Ed wird bei diesem Anschluss nicht berücksichtigt (nur "
                                       "beim Fahnenblech, konventionell nach EC 3); der Datencheck weist sie ab.");
    struct Case { int type; int method; bool takes; };
    const Case cases[] = {{kTypeFinPlate, kMethodConventional, true},
                          {kTypeFinPlate, kMethodEccs, false},
                          {kTypeEndPlate, kMethodConventional, false},
                          {kTypeCleatsBolted, kMethodConventional, false}};
    ConnectionRecord* r = Connection_Record();
    r->side[0].present = 1;
    r->loads.lateral_shear_off = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.method);
        r->type = c.type;
        r->method = c.method;
        Show_Page_Anew();
        EXPECT_EQ(Shows(taken), c.takes);
        EXPECT_EQ(Shows(left_out), !c.takes);
        Shell_Dialog_To_Record(r);
    }
    // DIN 18800 takes neither V_y nor the normal force, and says both.
    const std::string din = cp850("DIN 18800: Es wird nur die Querkraft Vz,Ed nachgewiesen; die Normalkraft N,Ed und "
                                  "die Querkraft Vy,Ed werden nicht berücksichtigt.");
    r->code = kCodeDin18800;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.method);
        r->type = c.type;
        r->method = c.method;
        Show_Page_Anew();
        EXPECT_TRUE(Shows(din));
        EXPECT_FALSE(Shows(taken));
        EXPECT_FALSE(Shows(left_out));
        Shell_Dialog_To_Record(r);
    }
    r->code = kCodeEc3;
}

// A column the chosen road does not design is read-only and grey, a grey
// cell is never editable, and a cell holding a force the road refuses is red
// and editable so that it can be cleared; the same after the job is written
// and read again. Every road: code × connection type × method × left beam.
// The rule: DIN 18800 takes only V_z, and with both beams only the right
// one's; EC 3 takes V_y only for a fin plate designed conventionally, and
// there only beside a V_z of its cut.
TEST_F(LoadsPage, EveryCellIsEditableExactlyWhereTheRoadDesignsIt) {
    struct Column { const char* name; double LoadTableRow::*field; int cut; char force; };
    const Column columns[] = {{"N1", &LoadTableRow::N1, 1, 'N'},   {"V1z", &LoadTableRow::V1z, 1, 'z'},
                              {"V1y", &LoadTableRow::V1y, 1, 'y'}, {"N2", &LoadTableRow::N2, 2, 'N'},
                              {"V2z", &LoadTableRow::V2z, 2, 'z'}, {"V2y", &LoadTableRow::V2y, 2, 'y'}};
    const int types[] = {kTypeCleatsBoltedWelded, kTypeCleatsBolted, kTypeEndPlate, kTypeFinPlate};
    ConnectionRecord* r = Connection_Record();
    r->loads.lateral_shear_off = 0;
    for (int code : {kCodeEc3, kCodeDin18800})
        for (int type : types)
            for (int method : {kMethodConventional, kMethodEccs})
                for (int left : {0, 1}) {
                    const std::string road = std::string(code == kCodeEc3 ? "EC 3" : "DIN 18800") + ", type " +
                                             std::to_string(type) + ", method " + std::to_string(method) +
                                             (left ? ", both beams" : ", right beam");
                    SCOPED_TRACE(road);
                    r->code = code;
                    r->type = type;
                    r->method = method;
                    r->side[kSideRight].present = 1;
                    r->side[kSideLeft].present = left;
                    // Row 1: every force the road might take, V2z none.
                    // Row 2: no force at all.
                    JointLoads_Alloc(&r->loads, 2, kLoadTableSecond);
                    JointLoadCase& c = r->loads.cases_b[0];
                    c.N1 = 5000.0;
                    c.V1z = 20000.0;
                    c.V1y = 3000.0;
                    c.N2 = 0.0;
                    c.V2z = 0.0;
                    c.V2y = 15000.0;
                    for (int pass : {0, 1}) {
                        SCOPED_TRACE(pass == 0 ? "as entered" : "written and read again");
                        if (pass == 1) {
                            const std::string bytes = Written_Record(r);
                            ASSERT_EQ(Read_Record(bytes, r) & ~2, 0);
                        }
                        const bool din = code == kCodeDin18800;
                        const bool lateral = !din && type == kTypeFinPlate && method == kMethodConventional;
                        Show_Page_Anew();
                        const int table = Shown_Load_Table();
                        ASSERT_GE(table, 0);
                        auto* rows = static_cast<LoadTableRow*>(First_Table_Row(table));
                        ASSERT_NE(rows, nullptr);
                        LoadTableRow* first = rows;
                        LoadTableRow* second = static_cast<LoadTableRow*>(Next_Table_Row(table));
                        ASSERT_NE(second, nullptr);
                        for (const Column& col : columns) {
                            if (col.cut == 2 && !left) continue;
                            SCOPED_TRACE(col.name);
                            bool designed = true;
                            if (din) designed = col.force == 'z' && !(col.cut == 2 && left);
                            else if (col.force == 'y') designed = lateral;
                            for (LoadTableRow* row : {first, second}) {
                                const AreaItem* field = nullptr;
                                for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next)
                                    if (i->kind == kItemFloatField && i->value == &(row->*col.field)) field = i;
                                ASSERT_NE(field, nullptr);
                                const bool holds = std::fabs(row->*col.field) >= 0.01;
                                // A V_y beside no V_z is left out where V_y is taken.
                                const bool without_shear = lateral && col.force == 'y' &&
                                                           std::fabs(col.cut == 1 ? row->V1z : row->V2z) < 0.01;
                                const bool taken = designed && !without_shear;
                                const bool editable = taken || holds;
                                EXPECT_EQ(*field->enabled != 0, editable);
                                const int colour = taken     ? Nearest_RGB_Color(4, 2, 252)
                                                   : holds   ? Nearest_RGB_Color(255, 0, 0)
                                                             : Nearest_RGB_Color(192, 192, 192);
                                EXPECT_EQ(field->colour, colour);
                            }
                        }
                        Shell_Dialog_To_Record(r);
                    }
                }
    r->code = kCodeEc3;
}

// A column the road does not design is never filled by the column menu:
// only the columns it designs offer "Spalte belegen".
TEST_F(LoadsPage, OnlyADesignedColumnCanBeFilled) {
    ConnectionRecord* r = Connection_Record();
    r->loads.lateral_shear_off = 0;
    r->side[kSideRight].present = 1;
    r->side[kSideLeft].present = 0;
    r->code = kCodeDin18800;
    JointLoads_Alloc(&r->loads, 1, kLoadTableSecond);
    Show_Page_Loads(area, 0, 0, 1279, 1023);
    EXPECT_EQ(Load_Table_Not_Designed(), kLoadColumnN1 | kLoadColumnN2 | kLoadColumnV1y | kLoadColumnV2y);
    int offsets[6];
    const int n = Load_Table_Columns(kSidesRight, 0, 0, r->loads.lateral_shear_off, offsets);
    ASSERT_EQ(n, 3);
    const int table = Shown_Load_Table();
    const int fillable[3] = {0, 1, 0};  // N1, V1z, V1y
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Table_Column_Fillable(table, offsets[k]), fillable[k]);
    }
    Shell_Dialog_To_Record(r);
    // Back on EC 3 with an end plate: N and V_z are designed, V_y is not.
    r->code = kCodeEc3;
    r->type = kTypeEndPlate;
    Show_Page_Loads(area, 0, 0, 1279, 1023);
    const int ec3[3] = {1, 1, 0};
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Table_Column_Fillable(Shown_Load_Table(), offsets[k]), ec3[k]);
    }
    Shell_Dialog_To_Record(r);
}

// A file whose first array is in force and alone holds the loads (the
// second one blank): the page shows those loads, and showing and leaving it
// changes neither the loads the design reads nor the design's list.
TEST_F(LoadsPage, LoadsOfTheFirstArrayInForceAreShownAndKept) {
    {
        // The fin-plate example with three cases in the first array only.
        ASSERT_TRUE(work.write("POS_07.INP", File_Content(std::string(GK_SOURCE_DIR) +
                                                          "/examples/fin_plate/POS1_01.INP")));
        ASSERT_EQ(Read_Input_File(), kInputRead);
        ConnectionRecord* r = Connection_Record();
        JointLoads_Alloc(&r->loads, 3, kLoadTableFirst);
        const double V1z[] = {40000, 55000, 62500};
        for (int i = 0; i < 3; ++i) {
            std::snprintf(r->loads.cases_a[i].name, kJointLoadNameSize, "LF %d", i + 1);
            r->loads.cases_a[i].V1z = V1z[i];
            r->loads.cases_a[i].N1 = 1000.0 * i;
        }
        FILE* file = std::fopen(work.file("POS_07.INP").c_str(), "w");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(ConnectionRecord_Write(file, r), 0);
        Write_Connection_Annex_Block(file);
        ASSERT_EQ(std::fclose(file), 0);
    }
    Reset_Connection_Run();
    ASSERT_EQ(Read_Input_File(), kInputRead);
    ConnectionRecord* r = Connection_Record();
    ASSERT_EQ(r->loads.active, kLoadTableFirst);
    ASSERT_EQ(r->loads.cases_b[2].V1z, 0.0);
    Reset_Connection_Dialog_State();
    Record_To_Dialog(r);
    // One pass of the edit loop without the page, one with it.
    auto pass = [&](bool page) {
        if (page) Show_Page_Loads(area, 0, 0, 1279, 1023);
        Shell_Dialog_To_Record(r);
        EXPECT_EQ(Write_Printed_List(), 0);
        return File_Content(work.file("POS_07.VUZ"));
    };
    const std::string list = pass(false);
    ASSERT_NE(list.find(" Lk 3:"), std::string::npos);
    JointLoadSet before;
    JointLoads_Copy(&r->loads, &before);

    Show_Page_Loads(area, 0, 0, 1279, 1023);
    ASSERT_GE(Shown_Load_Table(), 0);
    ASSERT_EQ(Table_Row_Count(Shown_Load_Table()), 3) << "the page shows the loads in force";
    const auto* row = static_cast<const LoadTableRow*>(First_Table_Row(Shown_Load_Table()));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::string(row->name, 4), "LF 1");
    EXPECT_DOUBLE_EQ(row->V1z, 40.0);
    Switch_Load_Table(nullptr);
    Clear_View_Area(area);

    EXPECT_TRUE(pass(true) == list) << "the design's list is unchanged";
    EXPECT_EQ(r->loads.active, kLoadTableFirst);
    ASSERT_EQ(r->loads.count, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::string(r->loads.cases_a[i].name).substr(0, 4), before.cases_a[i].name);
        EXPECT_DOUBLE_EQ(r->loads.cases_a[i].V1z, before.cases_a[i].V1z);
        EXPECT_DOUBLE_EQ(r->loads.cases_a[i].N1, before.cases_a[i].N1);
        EXPECT_DOUBLE_EQ(r->loads.cases_b[i].V1z, before.cases_a[i].V1z) << "the second array mirrors the first";
    }
    JointLoads_Release(&before);
}

// The sign sketch draws and names the job's own connecting element: a fin
// plate reads "Fahnenblech" wherever its hinge lies, an end plate
// "Stirnplatte", either kind of cleats "Winkelprofile"; without an element
// the sketch names none. The label strips of the four kinds differ, and
// each picture is drawn at its own size.
TEST_F(LoadsPage, TheSignSketchIsTheConnectionTypesOwn) {
    struct Case {
        int type, hinge_at_main_beam, right, left, lateral;
        const char* picture;
    };
    const Case cases[] = {
        {kTypeFinPlate, 0, 1, 1, 0, "DI3_gelenkiglasten_f_pic.bmp"},
        {kTypeFinPlate, 1, 1, 1, 0, "DI3_gelenkiglasten_f_pic.bmp"},
        {kTypeFinPlate, 1, 1, 0, 1, "DI3_gelenkiglasten_f1x_pic.bmp"},
        {kTypeEndPlate, 0, 1, 1, 0, "DI3_gelenkiglasten_s_pic.bmp"},
        {kTypeEndPlate, 1, 0, 1, 1, "DI3_gelenkiglasten_s2x_pic.bmp"},
        {kTypeCleatsBolted, 0, 1, 0, 0, "DI3_gelenkiglasten_w1_pic.bmp"},
        {kTypeCleatsBoltedWelded, 1, 1, 1, 1, "DI3_gelenkiglasten_wx_pic.bmp"},
        {kTypeNone, 1, 0, 1, 0, "DI3_gelenkiglasten_o2_pic.bmp"},
    };
    ConnectionRecord* r = Connection_Record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture + std::string(c.hinge_at_main_beam ? ", hinge at the main beam" : ""));
        r->type = c.type;
        r->hinge_at_main_beam = c.hinge_at_main_beam;
        r->side[0].present = c.right;
        r->side[1].present = c.left;
        r->loads.lateral_shear_off = !c.lateral;
        Show_Page_Anew();
        std::vector<std::string> sketches;
        for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next) {
            const std::string name = i->kind == kItemBitmap && i->text ? i->text : "";
            if (name.size() > 8 && name.compare(name.size() - 8, 8, "_pic.bmp") == 0) sketches.push_back(name);
        }
        ASSERT_EQ(sketches.size(), 1u);
        EXPECT_EQ(sketches[0], c.picture);
        EXPECT_GE(Expect_Area_Pictures_Generated(area), 2);
        Shell_Dialog_To_Record(r);
    }

    // The label strip under the sketch (rows 212 to 228): four different
    // names, and none for no element.
    auto strip = [](const char* letter) {
        int w = 0, h = 0;
        std::vector<std::uint32_t> rgb;
        const std::string png = std::string(GK_BINARY_DIR "/data/bitmaps/DI3_gelenkiglasten_") + letter + "_pic.png";
        EXPECT_TRUE(Read_Png(png.c_str(), &w, &h, &rgb)) << png;
        std::vector<std::uint32_t> rows;
        for (int y = 212; y < 229 && y < h; ++y)
            for (int x = 2; x < w - 2; ++x) rows.push_back(rgb[static_cast<std::size_t>(y) * w + x] & 0xffffffu);
        return rows;
    };
    const auto fin = strip("f"), end_plate = strip("s"), cleats = strip("w"), bare = strip("o");
    EXPECT_NE(fin, end_plate);
    EXPECT_NE(fin, cleats);
    EXPECT_NE(end_plate, cleats);
    EXPECT_TRUE(std::all_of(bare.begin(), bare.end(), [](std::uint32_t p) { return p == 0xffffffu; }))
        << "no element, no name";
}

TEST_F(LoadsPage, WithTheToolInstalledThePageOffersBothImports) {
    ASSERT_TRUE(exec.write("Kavodrem.exe", "#!/bin/sh\nexit 0\n"));
    chmod(exec.file("Kavodrem.exe").c_str(), 0755);
    Show_Page_Loads(area, 0, 0, 1279, 1023);
    EXPECT_TRUE(Shows(cp850("Schnittgrößen aus Text-Datei einlesen")));
    EXPECT_TRUE(Shows(cp850("Schnittgrößen aus       Bauteil importieren")));
}

// The label and the three import buttons beside it show pictures of the
// generated folder, not blank cells.
TEST_F(LoadsPage, TheImportButtonsPicturesAreGenerated) {
    ASSERT_TRUE(exec.write("Kavodrem.exe", "#!/bin/sh\nexit 0\n"));
    chmod(exec.file("Kavodrem.exe").c_str(), 0755);
    Show_Page_Loads(area, 0, 0, 1279, 1023);
    // "SniQ8.bmp" and the strip's rows 0, 76 and 36, besides the table's own.
    EXPECT_GE(Expect_Area_Pictures_Generated(area), 4);
}

// The logo and the import buttons ink nothing of the words of their labels
// in the screen's font: the logo stands in the label's gap, each button
// after its label's last letter.
TEST_F(LoadsPage, TheImportPicturesCoverNoLetters) {
    ASSERT_TRUE(exec.write("Kavodrem.exe", "#!/bin/sh\nexit 0\n"));
    chmod(exec.file("Kavodrem.exe").c_str(), 0755);
    Show_Page_Loads(area, 0, 0, 1279, 1023);
    struct Word {
        std::string text;
        int x1, x2, y;
    };
    std::vector<Word> words;
    std::vector<const AreaItem*> pictures;
    for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next) {
        const bool picture = i->kind == kItemIconButton || i->kind == kItemBitmap;
        if (picture && i->text && std::string(i->text).rfind("Sni", 0) == 0) pictures.push_back(i);
        if (i->kind != kItemText || i->text == nullptr) continue;
        const std::string text = i->text;
        for (std::size_t start = text.find_first_not_of(' '); start != std::string::npos;) {
            const std::size_t end = std::min(text.find(' ', start), text.size());
            const int x1 = i->x1 + Text_Pixel_Width_In_Font(text.substr(0, start).c_str(), i->font);
            const int x2 = i->x1 + Text_Pixel_Width_In_Font(text.substr(0, end).c_str(), i->font) - 1;
            words.push_back({text.substr(start, end - start), x1, x2, i->y1});
            start = text.find_first_not_of(' ', end);
        }
    }
    ASSERT_EQ(pictures.size(), 4u) << "the logo and three buttons";
    for (const AreaItem* p : pictures) {
        const InkBox ink = Item_Ink(*p);
        ASSERT_LE(ink.x1, ink.x2) << p->text << " row " << p->aux << " inks nothing";
        for (const Word& w : words) {
            // The letters of a line take the 12 rows above its base line and 2 below.
            const bool same_rows = ink.y1 <= w.y + 2 && w.y - 12 <= ink.y2;
            EXPECT_FALSE(same_rows && ink.x1 <= w.x2 && w.x1 <= ink.x2)
                << p->text << " row " << p->aux << " [" << ink.x1 << ".." << ink.x2 << "] covers \"" << w.text << "\" ["
                << w.x1 << ".." << w.x2 << "]";
        }
    }
}

TEST_F(LoadsPage, TheInformationSheetsTellCutsValuesAndMost) {
    struct Case {
        LoadImportInfo info;
        bool text;
        const char* last;
    };
    const Case cases[] = {
        {{2, 6, 10000}, false, cp850("mit je 6 Werten in die Tabelle übernommen werden.")},
        {{1, 1, 10000}, false, cp850("mit je 1 Wert in die Tabelle übernommen werden.")},
        {{1, 3, 10000}, true, "die Reihenfolge entspricht der Zahlenfolge in der Tabelle."},
    };
    for (const Case& c : cases) {
        Clear_View_Area(area);
        int y = 20;
        LoadImportInfo info = c.info;
        (c.text ? Text_Import_Info_Text : Component_Import_Info_Text)(area, 20, &y, &info);
        const std::vector<std::string> texts = Texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), c.last);
        EXPECT_TRUE(Shows(cp850("Es können maximal 10000 Lastkombinationen")));
    }
    EXPECT_TRUE(Shows("mit genau 3 Werten je Kombination eingelesen werden."));
    Clear_View_Area(area);
    int y = 20;
    LoadImportInfo none{0, 6, 10000};
    Component_Import_Info_Text(area, 20, &y, &none);
    Component_Import_Info_Text(area, 20, &y, nullptr);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(y, 20);
}

TEST_F(LoadsPage, TheExportInformationFileIsAppendedCountedShownAndRemoved) {
    EXPECT_EQ(Count_Export_Info_Lines(), 0) << "no file yet";
    FILE* f = Open_Export_Info_File(0, 0);
    ASSERT_NE(f, nullptr);
    std::fputs("KSV-Export-Bauteil: Rahmen (letzte Aktion: x)\n\n", f);
    std::fclose(f);
    f = Open_Export_Info_File(0, 0);
    std::fputs("----------------------\n", f);
    std::fclose(f);
    EXPECT_EQ(File_Content(work.file("POS_07.EXP")),
              "KSV-Export-Bauteil: Rahmen (letzte Aktion: x)\n\n----------------------\n");
    EXPECT_EQ(Count_Export_Info_Lines(), 3);
    int y = 20;
    Export_Info_Text(area, 10, &y, nullptr);
    const std::vector<std::string> texts = Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], cp850("Schnittgrößenimport: Informationen zum exportierenden Bauteil:"));
    EXPECT_EQ(texts[1], "KSV-Export-Bauteil: Rahmen (letzte Aktion: x)");
    EXPECT_EQ(texts.back(), "----------------------");
    EXPECT_EQ(y, 20 + 22 + 3 * 18);
    EXPECT_EQ(Open_Export_Info_File(1, 0), nullptr);
    EXPECT_EQ(Count_Export_Info_Lines(), 0);
}

TEST_F(LoadsPage, TheImportSourcesTooltipNamesTheSiblingPrograms) {
    EXPECT_EQ(std::string(Import_Sources_Tooltip()),
              cp850("Schnittgrößenimport aus\nQ8-MERT² (2D-Rahmen)\nQ8-KOLV² (3D-Stabtragwerk)\n"
                    "Q8-BELKO (Durchlaufträger)"));
}

}  // namespace
