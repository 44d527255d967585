// The column-flange and end-plate components: their defaults, their blocks
// in the input file (written whole, read back, older versions, counts that
// do not fit the arrays) and their printed input.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "component/column_flange_component.h"
#include "component/end_plate_component.h"
#include "component_test_support.h"
#include "listout/report_markup.h"
#include "section/profil_data.h"
#include "section/profil_file.h"
#include "section/registered_section.h"
#include "support/list_capture.h"

namespace {

class ComponentBlocks : public ::testing::Test {
protected:
    ComponentScope scope;

    // The defaults look up HE280A in the catalogue the build generated.
    void SetUp() override {
        Set_Batch_Mode(1);  // no window for a refused version
        Reset_Sections();
        setenv("DATA", (std::string(GK_BINARY_DIR) + "/data").c_str(), 1);
    }
    void TearDown() override {
        Reset_Sections();
        unsetenv("DATA");
    }
    static void Reset_Sections() {
        Reset_Rolled_Section_Cache();
        Reset_Registered_Sections();
        Reset_Profile_Database();
    }

    template <typename Print>
    std::string Lines(Print print) {
        ListCapture cap;
        print(cap.stream());
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }
};

template <typename Record, typename Write>
std::string Block(const Record& rec, Write write) {
    return Written([&](FILE* f) { EXPECT_EQ(write(f, &rec), 0); });
}

std::string Plate_Block(const PlateRecord& p) { return Block(p, Write_Plate); }

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// ---- column flange ---------------------------------------------------------

ColumnFlangeBendingComponent Column_Defaults() {
    ColumnFlangeBendingComponent c;
    ColumnFlangeBendingComponent_SetDefaults(&c);
    return c;
}

TEST_F(ComponentBlocks, ColumnFlangeDefaultsWriteTheirBlock) {
    const ColumnFlangeBendingComponent c = Column_Defaults();
    // HE280A: b 280, t_f 13, t_w 8, r 24; the annex's γM0 1.0, γM2 1.25, γM7 1.1.
    EXPECT_NEAR(c.column_flange.b, 280.0, 1e-5);
    EXPECT_NEAR(c.column_flange.t, 13.0, 1e-5);
    EXPECT_NEAR(c.s_c, 24.0, 1e-5);
    EXPECT_EQ(c.b_ep, 280.0);
    EXPECT_EQ(c.group_eval, kGroupsListed);
    EXPECT_EQ(c.p[1], 80.0);
    EXPECT_EQ(c.p[18], 80.0);
    EXPECT_EQ(c.p[19], 0.0);
    // The catalogue holds r in single precision: s_c is 24.000001.
    char line_3[80];
    std::snprintf(line_3, sizeof line_3, " 1.000000 1.250000 %lf 280.000000 0.000000 75.000000\n", c.s_c);
    const std::string expected = std::string(" 19\n") +
                                 " 1 0 2 0\n" + line_3 +
                                 " 95.000000\n"
                                 " 0.000000 0.000000 0.000000 8.000000\n" +
                                 Block(c.bolt, Write_Fastener) + Plate_Block(c.stiffener) + Plate_Block(c.backing_plate) +
                                 Plate_Block(c.column_flange) + Plate_Block(c.beam_flange) +
                                 " 1 20.000000 2 2 0.000000 1\n" + Block(c.column_section, Write_Section_Record) +
                                 " 2\n"
                                 " 1.100000 0 0\n"
                                 " 0.000000 1 50.000000 2\n"
                                 " 0 0 0 0\n"
                                 " 2 1 0.000000 0.000000 0.000000 0.000000\n"
                                 " 0 0 0 0.000000\n";
    EXPECT_EQ(Block(c, ColumnFlangeBendingComponent_Write), expected);
    EXPECT_EQ(Plate_Block(c.beam_flange).find(" 12.500000 260.000000 0.000000\n"), 3u);
    EXPECT_EQ(ColumnFlangeBendingComponent_Write(nullptr, &c), 1);
    EXPECT_EQ(ColumnFlangeBendingComponent_Write(stdout, nullptr), 1);
}

// Six rows, three of them in the groups: p_1-2 and p_2-3 stand in the first
// list, p_3-4 to p_5-6 after n_rows.
ColumnFlangeBendingComponent Column_With_Stiffeners() {
    ColumnFlangeBendingComponent c = Column_Defaults();
    c.n_rows = 6, c.n_group_rows = 3;
    for (int i = 0; i < 5; ++i) c.p[i] = 90.0 + i;
    c.stiffened = 1, c.n_stiffeners = 3;
    c.p_st[0] = 150.0, c.p_st[1] = 160.0;
    c.stiffener = Grade_Plate(1, 12.0);
    c.backing = 1;
    c.backing_plate = Grade_Plate(0, 15.0);
    c.a_st = 5.0;
    c.a_st_first = 9.0, c.t_st_first = 7.0;  // the reader takes them from a_st and t_st
    c.t_st_z = 10.0;
    c.e_st = -20.0;
    c.welds_ignored = 1;
    c.tstub_method = 0;
    c.a_b = 6.0;
    c.bolts_per_row = 4, c.w_2 = 60.0, c.four_bolt_method = 1;
    for (int i = 0; i < 6; ++i) c.row_bolts[i] = 2 + 2 * (i % 2), c.row_kind[i] = i % 3;
    c.use_f_u = 1;
    return c;
}

TEST_F(ComponentBlocks, ColumnFlangeReadsBackItsBlock) {
    const ColumnFlangeBendingComponent c = Column_With_Stiffeners();
    const std::string block = Block(c, ColumnFlangeBendingComponent_Write);
    EXPECT_NE(block.find("\n 90.000000 91.000000\n"), std::string::npos) << block;
    EXPECT_NE(block.find("\n 6 92.000000 93.000000 94.000000\n"), std::string::npos) << block;
    EXPECT_NE(block.find("\n 1.100000 1 3 150.000000 160.000000\n 10.000000 1 50.000000 1\n 2 0 4 1 2 2 4 0 2 1 4 2\n"), std::string::npos) << block;

    FILE* f = Text_File(block);
    ColumnFlangeBendingComponent back;
    ColumnFlangeBendingComponent_Init(&back);
    back.use_f_u = 1;
    EXPECT_EQ(ColumnFlangeBendingComponent_Read(f, &back), 0);
    std::fclose(f);
    EXPECT_EQ(back.n_rows, 6);
    EXPECT_EQ(back.n_group_rows, 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(back.p[i], 90.0 + i);
    EXPECT_EQ(back.p_st[1], 160.0);
    EXPECT_EQ(back.a_st_first, 5.0);
    EXPECT_EQ(back.t_st_first, 12.0);
    EXPECT_EQ(back.use_f_u, 0);
    EXPECT_EQ(back.e_st, -20.0);
    EXPECT_EQ(back.row_kind[5], 2);
    EXPECT_EQ(back.stiffener.material.index, 1);
    // Everything stored comes back: the block read and written again is the same
    // but for the two stiffener values the reader derives.
    ColumnFlangeBendingComponent expected = c;
    expected.a_st_first = 5.0, expected.t_st_first = 12.0;
    // The nested blocks belong to their own readers, which derive a
    // material's values and pad a section's name: they count as read.
    expected.bolt = back.bolt;
    expected.stiffener = back.stiffener, expected.backing_plate = back.backing_plate;
    expected.column_flange = back.column_flange, expected.beam_flange = back.beam_flange;
    expected.column_section = back.column_section;
    EXPECT_EQ(Block(back, ColumnFlangeBendingComponent_Write), Block(expected, ColumnFlangeBendingComponent_Write));
}

TEST_F(ComponentBlocks, ColumnFlangeOlderAndNewerBlocks) {
    const ColumnFlangeBendingComponent c = Column_Defaults();
    const std::string block = Block(c, ColumnFlangeBendingComponent_Write);
    // A stored group scope 1 is read as 2.
    {
        FILE* f = Text_File(Replaced(block, " 2 1 0.000000 0.000000 0.000000 0.000000\n", " 1 1 0.000000 0.000000 0.000000 0.000000\n"));
        ColumnFlangeBendingComponent back;
        ColumnFlangeBendingComponent_Init(&back);
        EXPECT_EQ(ColumnFlangeBendingComponent_Read(f, &back), 0);
        EXPECT_EQ(back.group_eval, kGroupsListed);
        std::fclose(f);
    }
    // Version 5 ends after n_sr and w_2: the column and all later fields stay.
    {
        std::string v5 = block.substr(0, block.find(" 1 20.000000 2 2 0.000000")) + " 1 20.000000 2 2 0.000000\n";
        v5.replace(0, 4, " 5\n");
        FILE* f = Text_File(v5);
        ColumnFlangeBendingComponent back;
        ColumnFlangeBendingComponent_Init(&back);
        back.column_kind = 7, back.e_fb = 3.0, back.tstub_method = 5;
        EXPECT_EQ(ColumnFlangeBendingComponent_Read(f, &back), 0);
        EXPECT_EQ(back.bolts_per_row, 2);
        EXPECT_EQ(back.column_kind, 7);
        EXPECT_EQ(back.e_fb, 3.0);
        EXPECT_EQ(back.tstub_method, 5);
        std::fclose(f);
    }
    // Version 20 is newer; a cut block fails; every return derives the stiffener values.
    for (const std::string& text : {Replaced(block, " 19\n", " 20\n"), block.substr(0, block.size() / 2), std::string()}) {
        FILE* f = Text_File(text);
        ColumnFlangeBendingComponent back;
        ColumnFlangeBendingComponent_Init(&back);
        back.use_f_u = 1, back.a_st = 3.0;
        EXPECT_EQ(ColumnFlangeBendingComponent_Read(f, &back), 1);
        EXPECT_EQ(back.use_f_u, 0);
        EXPECT_EQ(back.a_st_first, back.a_st);
        std::fclose(f);
    }
}

// A count read from a file indexes arrays of 20: 25 rows (or a negative
// count) is a read error before any array is filled; the fields behind the
// arrays keep their values.
TEST_F(ComponentBlocks, ColumnFlangeCountsBeyondTheArraysAreReadErrors) {
    ColumnFlangeBendingComponent many = Column_Defaults();
    many.n_rows = 25;
    for (int i = 0; i < 20; ++i) many.row_bolts[i] = 2;
    const std::string block25 = Block(many, ColumnFlangeBendingComponent_Write);
    const std::string block = Block(Column_Defaults(), ColumnFlangeBendingComponent_Write);
    const std::string only_line_10 = Replaced(block25, " 1 20.000000 25 2 0.000000 1\n", " 1 20.000000 2 2 0.000000 1\n");
    const std::string texts[] = {
        block25,                                                        // n_rows 25 in line 8
        only_line_10,                                                   // n_rows 25 in line 10 only
        Replaced(block, " 1 0 2 0\n", " 1 0 25 0\n"),                   // n_group 25
        Replaced(block, " 1 0 2 0\n", " 1 0 -1 0\n"),                   // n_group below 0
        Replaced(block, " 1.100000 0 0\n", " 1.100000 0 21\n"),         // 21 stiffeners
    };
    for (const std::string& text : texts) {
        FILE* f = Text_File(text);
        ColumnFlangeBendingComponent back;
        ColumnFlangeBendingComponent_Init(&back);
        back.e_2s = 11.0, back.stiffened = 12, back.t_st_z = 13.0, back.b_ep = 14.0;
        back.row_kind[0] = 15, back.e_fb = 16.0;
        back.a_st = 4.0, back.a_st_first = 9.0;
        EXPECT_EQ(ColumnFlangeBendingComponent_Read(f, &back), 1);
        std::fclose(f);
        EXPECT_EQ(back.row_kind[0], 15);
        EXPECT_EQ(back.t_st_z, 13.0);
        EXPECT_EQ(back.e_fb, 16.0);
        EXPECT_EQ(back.a_st_first, back.a_st);  // derived on failure too
        EXPECT_LE(back.n_rows, 25);
    }
}

TEST_F(ComponentBlocks, ColumnFlangePrintsTheRowsOfFourBolts) {
    ColumnFlangeBendingComponent c = Column_Defaults();
    c.bolts_per_row = 4;
    c.n_rows = 4;
    c.w_2 = 60.0;
    c.row_kind[0] = 2;
    c.row_bolts[1] = 2, c.row_kind[1] = 1;
    c.row_bolts[2] = 4, c.row_bolts[3] = 4;
    const std::string text = Lines([&](FILE* list) { ColumnFlangeBendingComponent_PrintInput(&c, list, 0); });
    EXPECT_NE(text.find(cp850("Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 4 (maximal)\n"
                              "Reihe 1: 0 Schrauben,  Reihe 2: 2 Innenschrauben,  Reihe 3: 4 Schrauben\n"
                              "Reihe 4: 4 Schrauben\n"
                              "Berechnungsmethode nach dem Verfahren des Handbuchs Stahlbau-Praxis nach EC 3, Bd.3\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(cp850("Insgesamt 4 Schraubenreihen, davon maximal 2 Schraubenreihen für die Gruppenbildung\n"
                              "Schraubengruppen automatisch bilden (nicht bei 4 Schrauben je Reihe), Berücks. aller Gruppen\n")),
              std::string::npos)
        << text;
    // w_1 = b_fc − 2 · (e_2s + w_2) = 280 − 2 · 135 = 10
    EXPECT_NE(text.find(cp850("Abstand der Schrauben voneinander w╬\\2╬r = 60.0 mm,  w╬\\1╬r = 10.0 mm\n")), std::string::npos);
    EXPECT_NE(text.find(cp850("Abstand der Schraubenreihen voneinander p╬\\1-2╬r = 95.0 mm, p╬\\2-3╬r = 80.0 mm, "
                              "p╬\\3-4╬r = 80.0 mm\n")),
              std::string::npos)
        << text;
    const std::string factors = cp850("Materialsicherheitsbeiwerte:  γ╬\\M0╬r = 1.00,  γ╬\\M2╬r = 1.25,  γ╬\\M7╬r = 1.10  (genormt)\n");
    EXPECT_EQ(text.substr(text.size() - factors.size()), factors);

    // All rows of four bolts: no row list; a method outside 0 to 2 names no source.
    for (int i = 0; i < 4; ++i) c.row_bolts[i] = 4, c.row_kind[i] = 1;
    c.four_bolt_method = 5;
    const std::string four = Lines([&](FILE* list) { ColumnFlangeBendingComponent_PrintInput(&c, list, 0); });
    EXPECT_NE(four.find(cp850("n╬\\sr╬r = 4\nBerechnungsmethode nach \n")), std::string::npos) << four;
    EXPECT_EQ(four.find("Reihe 1:"), std::string::npos);
}

TEST_F(ComponentBlocks, ColumnFlangeWithAWeldedBeamPrintsNoBolts) {
    ColumnFlangeBendingComponent c = Column_Defaults();
    c.connection_kind = kColumnFlangeWelded;
    c.column_kind = 0;
    c.a_b = 6.0;
    c.normed = 0;
    const std::string text = Lines([&](FILE* list) { ColumnFlangeBendingComponent_PrintInput(&c, list, 0); });
    EXPECT_EQ(text.rfind(cp850("Stützenflansch:\n"), 0), 0u) << text;
    EXPECT_NE(text.find(cp850("Dicke des Stützenstegs t╬\\wc╬r = 8.0 mm\n"
                              "Ausrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = 24.0 mm\n"
                              "Trägerflansch:\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(cp850("Schweißnahtdicke zum Anschluss des Trägers an die Stütze a╬\\b╬r = 6.0 mm\n"
                              "Materialsicherheitsbeiwerte:")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("(benutzerdefiniert)\n"), std::string::npos);
    for (const char* absent : {"Verbindungsmittel", "Schraubenreihen", "Berechnungsmethode"}) {
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    }
    EXPECT_EQ(Lines([&](FILE* list) { ColumnFlangeBendingComponent_PrintInput(nullptr, list, 0); }), "");
    ColumnFlangeBendingComponent_PrintInput(&c, nullptr, 0);
}

// ---- end plate -------------------------------------------------------------

EndPlateBendingComponent End_Plate_Defaults() {
    EndPlateBendingComponent e;
    EndPlateBendingComponent_SetDefaults(&e);
    return e;
}

TEST_F(ComponentBlocks, EndPlateDefaults) {
    const EndPlateBendingComponent e = End_Plate_Defaults();
    EXPECT_EQ(e.end_plate.t, 20.0);
    EXPECT_EQ(e.end_plate.b, 280.0);
    EXPECT_EQ(e.end_plate.l, 400.0);
    EXPECT_EQ(e.b_fc, 280.0);
    EXPECT_EQ(e.t_fc, 20.0);
    EXPECT_EQ(e.h_overhang, 80.0);
    EXPECT_EQ(e.row_bolts[18], 2);
    EXPECT_EQ(e.row_kind[18], 1);
    EXPECT_EQ(e.p[19], 0.0);
    EXPECT_EQ(e.gamma_M2, 1.25);
    EXPECT_NEAR(e.t_wb, 8.0, 1e-5);  // the HE280A beam, by the check
}

EndPlateBendingComponent End_Plate_Filled() {
    EndPlateBendingComponent e = End_Plate_Defaults();
    e.n_rows = 5, e.n_group_rows = 3;
    for (int i = 0; i < 4; ++i) e.p[i] = 70.0 + i;
    e.t_fb2 = 14.0, e.a_f2 = 6.5;
    e.last_row_at_free_edge = 1;
    e.bolts_per_row = 4, e.w_2 = 55.0, e.b_fb = 250.0;
    e.beam_material = Grade_Plate(2, 10.0).material;
    e.four_bolt_method = 0;
    e.beam_kind = 0;
    e.welds_ignored = 1;
    e.overhang_l_stub = 0;
    e.tstub_method = 0;
    e.intermediate_stiffener = 1, e.t_st = 10.0, e.p_st = 150.0, e.a_st = 4.0;
    e.auto_groups = 1;
    e.group_eval = kGroupsGoverning;
    for (int i = 0; i < 5; ++i) e.row_bolts[i] = 4 - 2 * (i % 2), e.row_kind[i] = (i + 1) % 3;
    e.rib = 1;
    e.rib_plate = Grade_Plate(0, 12.0);
    e.rib_plate.b = 80.0, e.rib_plate.l = 120.0;
    e.a_R = 5.0, e.c_R = 15.0;
    e.normed = 0, e.gamma_M7 = 1.2;
    return e;
}

TEST_F(ComponentBlocks, EndPlateReadsBackEveryStoredField) {
    const EndPlateBendingComponent e = End_Plate_Filled();
    const std::string block = Block(e, EndPlateBendingComponent_Write);
    EXPECT_EQ(block.rfind(" 18\n 3\n", 0), 0u);
    EXPECT_NE(block.find("\n 70.000000 71.000000\n"), std::string::npos) << block;
    EXPECT_NE(block.find("\n 0 5 72.000000 73.000000\n"), std::string::npos) << block;
    EXPECT_NE(block.find("\n 1.200000 1 1 10.000000 150.000000 4.000000 1 0\n 4 1 2 2 4 0 2 1 4 2\n"
                         " 0 14.000000 6.500000 0 1 5.000000 15.000000\n"),
              std::string::npos)
        << block;
    EXPECT_EQ(block.substr(block.size() - 16), " 0 0 0 0.000000\n");

    FILE* f = Text_File(block);
    EndPlateBendingComponent back;
    EndPlateBendingComponent_Init(&back);
    EXPECT_EQ(EndPlateBendingComponent_Read(f, &back), 0);
    std::fclose(f);
    EXPECT_EQ(back.n_rows, 5);
    EXPECT_EQ(back.n_group_rows, 3);
    EXPECT_EQ(back.p[3], 73.0);
    EXPECT_EQ(back.t_fb2, 14.0);
    EXPECT_EQ(back.a_f2, 6.5);
    EXPECT_EQ(back.beam_material.index, 2);
    EXPECT_EQ(back.rib_plate.l, 120.0);
    EXPECT_EQ(back.row_kind[4], 2);
    EXPECT_EQ(back.overhang_l_stub, 0);
    EXPECT_EQ(back.group_eval, kGroupsGoverning);
    EXPECT_EQ(back.only_row, -1);  // the caller's options are not stored
    // The nested blocks belong to their own readers (see the column flange).
    EndPlateBendingComponent expected = e;
    expected.bolt = back.bolt, expected.end_plate = back.end_plate, expected.rib_plate = back.rib_plate;
    expected.beam_material = back.beam_material, expected.beam_section = back.beam_section;
    EXPECT_EQ(Block(back, EndPlateBendingComponent_Write), Block(expected, EndPlateBendingComponent_Write));
}

// A block of version 14 knows one flange: the second takes its values.
TEST_F(ComponentBlocks, EndPlateVersionFourteenTakesTheFirstFlange) {
    const EndPlateBendingComponent e = End_Plate_Filled();
    const std::string v14 = std::string(" 14\n 3\n") +
                            " 13.000000 8.000000 270.000000 280.000000 7.000000 4.000000 80.000000 70.000000 "
                            "40.000000 1.000000 1.250000\n"
                            " 70.000000 71.000000\n" +
                            Block(e.bolt, Write_Fastener) + Plate_Block(e.end_plate) + " 0 20.000000 1 2 0.000000 0.000000\n" +
                            Block(e.beam_material, Write_Material) + " 0\n" + Block(e.beam_section, Write_Section_Record) +
                            " 2 5 72.000000 73.000000\n"
                            " 1.100000 0 0 0.000000 0.000000 0.000000 1 1\n"
                            " 2 1 2 1 2 1 2 1 2 1\n"
                            " 2\n";
    FILE* f = Text_File(v14);
    EndPlateBendingComponent back;
    EndPlateBendingComponent_Init(&back);
    EXPECT_EQ(EndPlateBendingComponent_Read(f, &back), 0);
    std::fclose(f);
    EXPECT_EQ(back.t_fb, 13.0);
    EXPECT_EQ(back.t_fb2, 13.0);
    EXPECT_EQ(back.a_f, 7.0);
    EXPECT_EQ(back.a_f2, 7.0);
    EXPECT_EQ(back.n_rows, 5);
    EXPECT_EQ(back.p[3], 73.0);
    EXPECT_EQ(back.overhang_l_stub, 1);  // not in the block: Init's value
    // A stored group scope 1 is read as 2 (the block's last value).
    FILE* g = Text_File(v14.substr(0, v14.size() - 3) + " 1\n");
    EXPECT_EQ(EndPlateBendingComponent_Read(g, &back), 0);
    EXPECT_EQ(back.group_eval, kGroupsListed);
    std::fclose(g);
    // A failed read derives nothing.
    FILE* h = Text_File(v14.substr(0, v14.size() - 3));
    EndPlateBendingComponent cut;
    EndPlateBendingComponent_Init(&cut);
    EXPECT_EQ(EndPlateBendingComponent_Read(h, &cut), 1);
    EXPECT_EQ(cut.t_fb2, 0.0);
    std::fclose(h);
}

TEST_F(ComponentBlocks, EndPlateCountsBeyondTheArraysAreReadErrors) {
    const std::string block = Block(End_Plate_Defaults(), EndPlateBendingComponent_Write);
    const std::string texts[] = {
        Replaced(block, "\n 2 2\n 1.100000", "\n 2 25\n 1.100000"),  // n_rows 25
        Replaced(block, " 18\n 2\n", " 18\n 25\n"),  // n_group 25
        Replaced(block, " 18\n 2\n", " 18\n -3\n"),  // n_group below 0
        Replaced(block, " 18\n", " 19\n"),           // newer
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 12));
        FILE* f = Text_File(text);
        EndPlateBendingComponent back;
        EndPlateBendingComponent_Init(&back);
        back.e_2 = 11.0, back.row_kind[0] = 15, back.rib = 16;
        EXPECT_EQ(EndPlateBendingComponent_Read(f, &back), 1);
        std::fclose(f);
        EXPECT_EQ(back.row_kind[0], 15);
        EXPECT_EQ(back.rib, 16);
    }
    // Without its last line the block fails too; what was read stays.
    FILE* f = Text_File(block.substr(0, block.size() - 16));
    EndPlateBendingComponent back;
    EndPlateBendingComponent_Init(&back);
    EXPECT_EQ(EndPlateBendingComponent_Read(f, &back), 1);
    EXPECT_EQ(back.row_kind[1], 1);
    std::fclose(f);
}

TEST_F(ComponentBlocks, EndPlatePrintsItsInput) {
    EndPlateBendingComponent e = End_Plate_Defaults();
    e.beam_kind = 0;
    e.h_b = 400.0, e.t_fb = 13.0, e.t_wb = 8.0;
    e.overhang_l_stub = 0;
    const std::string text = Lines([&](FILE* list) { EndPlateBendingComponent_PrintInput(&e, list, 0); });
    EXPECT_EQ(text.rfind("Stirnblech:\n", 0), 0u) << text;
    EXPECT_NE(text.find(cp850("Träger:\nHöhe h╬\\b╬r = 400.0 mm > l╬\\p╬r-h╬\\pü╬r = 320.0 mm  ⇒  Es wird nur ein "
                              "Trägerflansch berücksichtigt.\nFlanschdicke t╬\\fb╬r = 13.0 mm,  Stegdicke t╬\\wb╬r = 8.0 mm\n"
                              "Breite, Dicke des Stützenflanschs b╬\\fc╬r = 280.0 mm,  t╬\\fc╬r = 20.0 mm\n"
                              "Überstand des Stirnblechs h╬\\pü╬r = 80.0 mm\n"
                              "Schweißnaht zwischen Stirnblech und Trägerflansch a╬\\f╬r = 7.0 mm\n"
                              "Schweißnaht zwischen Stirnblech und Trägersteg a╬\\w╬r = 4.0 mm\n"
                              "Die Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit  berücksichtigt.\n"
                              "Verbindungsmittel:\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(cp850("Insgesamt 2 Schraubenreihen, davon maximal 2 Schraubenreihen für die Gruppenbildung\n"
                              "Abstand der äußeren Schrauben vom seitl. Rand des Stirnblechs e╬\\2╬r = 70.0 mm\n"
                              "Abstand der ersten Schraubenreihe vom Zugrand des Stirnblechs e╬\\1╬r = 40.0 mm\n"
                              "Abstand der Schraubenreihen voneinander p╬\\1-2╬r = 95.0 mm\n"
                              "Die Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem alternativen Verfahren.\n"
                              "Schraubenreihe im Überstand: keine Kontrolle der korrespondierenden Reihe ") +
                            kNote + "\n" +
                            cp850("Materialsicherheitsbeiwerte:  γ╬\\M0╬r = 1.00,  γ╬\\M2╬r = 1.25,  γ╬\\M7╬r = 1.10  "
                                  "(genormt)\n")),
              std::string::npos)
        << text;

    // Four bolts a row: no grouping limit; six distances run over two lines.
    e.bolts_per_row = 4;
    e.n_rows = 7;
    e.b_fc = 300.0;
    e.w_2 = 50.0;
    for (int i = 0; i < 7; ++i) e.row_bolts[i] = 4;
    const std::string four = Lines([&](FILE* list) { EndPlateBendingComponent_PrintInput(&e, list, 0); });
    EXPECT_NE(four.find("Insgesamt 7 Schraubenreihen\n"), std::string::npos) << four;
    EXPECT_NE(four.find(cp850("n╬\\sr╬r = 4\nBerechnungsmethode nach dem Verfahren des Handbuchs")), std::string::npos);
    // e_2s = 70 + 0.5 · (300 − 280) = 80; w_1 = 280 − 2 · (70 + 50) = 40
    EXPECT_NE(four.find(cp850("e╬\\2╬r = 70.0 mm (des Stützenflanschs e╬\\2s╬r = 80.0 mm)\n"
                              "Abstand der Schrauben einer Reihe w╬\\2╬r = 50.0 mm,  w╬\\1╬r = 40.0 mm\n")),
              std::string::npos)
        << four;
    EXPECT_NE(four.find(cp850("p╬\\1-2╬r = 95.0 mm, p╬\\2-3╬r = 80.0 mm, p╬\\3-4╬r = 80.0 mm, p╬\\4-5╬r = 80.0 mm\n"
                              " p╬\\5-6╬r = 80.0 mm, p╬\\6-7╬r = 80.0 mm\n")),
              std::string::npos)
        << four;
    EXPECT_EQ(Lines([&](FILE* list) { EndPlateBendingComponent_PrintInput(nullptr, list, 0); }), "");
}

}  // namespace
