// The bundled examples: one work folder per connection type under
// examples/, written by the program's own record writer, and the batch
// run's printed list of each compared byte for byte with the one committed
// beside it.
//
//     GK_WRITE_EXAMPLES=1 build/tests/test_app --gtest_filter='BundledExamples.*'
//
// writes the input and title files and the expected lists anew (only when
// a change of the list is meant; look at the difference before committing).

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/cp850.h"
#include "joint/connection_data_check.h"
#include "joint/connection_exchange.h"
#include "joint/connection_record.h"
#include "listout/report_markup.h"
#include "section/section_values.h"
#include "sheets/connection_dialog_state.h"
#include "support/connection_fixture.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::Path_Exists;
using platform_test::TempFolder;

struct Example {
    const char* folder;
    const char* title;
    int type;
};

const Example kExamples[] = {
    {"cleats_bolted_welded", cp850("Winkelanschluss geschraubt/geschweißt"), kTypeCleatsBoltedWelded},
    {"cleats_bolted", "Winkelanschluss geschraubt/geschraubt", kTypeCleatsBolted},
    {"end_plate", "Stirnplattenanschluss", kTypeEndPlate},
    {"fin_plate", "Fahnenblechanschluss", kTypeFinPlate},
};

bool Writing() {
    const char* write = std::getenv("GK_WRITE_EXAMPLES");
    return write != nullptr && std::string(write) == "1";
}

std::string Folder_Of(const Example& e) { return std::string(GK_SOURCE_DIR) + "/examples/" + e.folder; }

// The example's connection as a save writes it: as the pages leave it, then
// checked, as "speichern" checks before it writes (the check derives values
// such as a standard bolt's washers, which the file then holds).
void Build(const Example& e, ConnectionRecord* r) {
    ConnectionRecord_SetDefaults(r);
    r->type = e.type;
    if (e.type == kTypeCleatsBolted) {
        // Two cases at the standard extent, with the annex parameters.
        r->print_control.results_level = kResultsStandard;
        r->print_control.annex_parameters = 1;
        JointLoads_Alloc(&r->loads, 2, kLoadTableFirst);
        std::snprintf(r->loads.cases_a[0].name, kJointLoadNameSize, "%s", "Eigengewicht");
        r->loads.cases_a[0].V1z = 30000.0;
        std::snprintf(r->loads.cases_a[1].name, kJointLoadNameSize, "%s", "G + S");
        r->loads.cases_a[1].V1z = 45000.0;
        r->loads.cases_a[1].N1 = 5000.0;
    } else {
        JointLoads_Alloc(&r->loads, 1, kLoadTableFirst);
        std::snprintf(r->loads.cases_a[0].name, kJointLoadNameSize, "%s", "G + S");
        r->loads.cases_a[0].V1z = 40000.0;
    }
    if (e.type == kTypeCleatsBoltedWelded || e.type == kTypeCleatsBolted) {
        // The gauge of the main-beam bolts, t_w + 2 (100 - e), stays within
        // min(14 t, 200) = 14 * 8.6 = 120.4 mm of the IPE400 web: e = 50 gives
        // 7.1 + 100 = 107.1 mm.
        for (ConnectionSide& s : r->side) s.e_x0_ht = 50.0;
    }
    if (e.type == kTypeEndPlate) {
        // An end plate 170 mm wide: gauge 170 - 2 * 40 = 90 mm < 120.4 mm.
        for (ConnectionSide& s : r->side) s.plates[kEndPlate].b = 170.0;
    }
    if (e.type == kTypeFinPlate) {
        // The fin plate's welds must not be weaker than the 10 mm plate:
        // a_w >= 0.8/sqrt(2) * 235/360 * 1.25/1.0 * 10 = 4.62 mm.
        for (ConnectionSide& s : r->side) s.a_w = 5.0;
    }
    for (int i = 0; i < r->loads.count; ++i) r->loads.cases_b[i] = r->loads.cases_a[i];
    CombinationResults_Alloc(r);
    Reset_Connection_Dialog_State();
    Record_To_Dialog(r);
    Apply_Dialog_Change(r);
    Dialog_To_Record(r);
    Check_Connection_Data(r->code, r, nullptr, 0, 0);
}

void Write_Input(const Example& e) {
    OwnedRecord record;
    Build(e, record.get());
    const std::string folder = Folder_Of(e);
    std::filesystem::create_directories(folder);
    FILE* file = std::fopen((folder + "/POS1_01.INP").c_str(), "w");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(ConnectionRecord_Write(file, record.get()), 0);
    Write_Connection_Annex_Block(file);
    ASSERT_EQ(std::fclose(file), 0);
    FILE* title = std::fopen((folder + "/POS1_01.TXT").c_str(), "w");
    ASSERT_NE(title, nullptr);
    std::fprintf(title, "1: %s\n", e.title);
    ASSERT_EQ(std::fclose(title), 0);
}

class BundledExamples : public JointTest {};

// Each example reads back as the connection its generator builds, and its
// batch run writes the committed list and leaves no temporary file.
TEST_F(BundledExamples, EachBatchListIsTheCommittedOne) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.folder);
        const std::string folder = Folder_Of(e);
        if (Writing()) Write_Input(e);
        ASSERT_TRUE(Path_Exists(folder + "/POS1_01.INP"));

        TempFolder work;
        std::filesystem::copy(folder + "/POS1_01.INP", work.file("POS1_01.INP"));
        std::filesystem::copy(folder + "/POS1_01.TXT", work.file("POS1_01.TXT"));
        EnvironmentOverride exec_env("EXEC", GK_BIN_DIR);
        EnvironmentOverride temp_env("TEMP", work.path().c_str());
        EnvironmentOverride dram_env("DRAM", work.path().c_str());
        const std::string command = std::string(GK_BIN_DIR) + "/gelenkanschl '" + work.file("POS1") +
                                    "' 0 1 1 -refresh > '" + work.file("out.txt") + "' 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(File_Content(work.file("out.txt")), "");
        for (const char* temp : {"POS1_01.XPR", "POS1_01.GRQ", "POS1_01.QIN"}) {
            EXPECT_FALSE(Path_Exists(work.file(temp))) << temp;
        }
        const std::string list = File_Content(work.file("POS1_01.VUZ"));
        ASSERT_FALSE(list.empty());
        for (const char* chapter : {"Eingabeprotokoll", "Endergebnis", "Vorschriften"}) {
            EXPECT_NE(list.find(chapter), std::string::npos) << chapter;
        }
        // Every example is a sound connection: the verdict says so.
        EXPECT_NE(list.find(std::string("\xce" "B") + Verdict_Proven()), std::string::npos);
        EXPECT_EQ(list.find("Tragf\x84higkeit nicht gew\x84hrleistet"), std::string::npos);
        EXPECT_EQ(list.find("Fehler bei der Berechnung"), std::string::npos);
        if (e.type == kTypeCleatsBolted) {
            EXPECT_NE(list.find("Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs"), std::string::npos);
            for (const char* chapter : {"\xce@2. Lk 1: ", "\xce@3. Lk 2: "}) {
                EXPECT_NE(list.find(chapter), std::string::npos) << chapter;
            }
        } else {
            EXPECT_NE(list.find("Lk 1 (ma\xe1gebend)"), std::string::npos);
        }
        const std::string expected_path = folder + "/POS1_01.VUZ";
        if (Writing()) {
            FILE* file = std::fopen(expected_path.c_str(), "wb");
            ASSERT_NE(file, nullptr);
            std::fwrite(list.data(), 1, list.size(), file);
            ASSERT_EQ(std::fclose(file), 0);
        }
        EXPECT_EQ(list, File_Content(expected_path)) << "regenerate with GK_WRITE_EXAMPLES=1 (see the test's head)";
    }
}

// Every example's cleats are the catalogue's L100X10 (data/sections/l.csv:
// legs 100 and 100, t 10, root radius 12, toe radius 6). The committed input
// and the record the program writes back hold each of these values in the
// angle's fields; the fields of a second flange (b_fu, t_fu) and its root
// radius r_u are 0, as an angle has none. The hole-to-fillet check and the
// sketches take the root radius 12 from r_o.
TEST_F(BundledExamples, TheCleatRecordsHoldTheCataloguesAngle) {
    auto expect_catalogue_angle = [](const SectionRecord& cleat) {
        EXPECT_EQ(cleat.kind, 1);
        EXPECT_EQ(cleat.type, 3);
        EXPECT_EQ(cleat.rolled, 1);
        EXPECT_NEAR(cleat.h, 100.0, 1e-4);
        EXPECT_NEAR(cleat.b_fo, 100.0, 1e-4);
        EXPECT_NEAR(cleat.t_w, 10.0, 1e-4);
        EXPECT_NEAR(cleat.t_fo, 10.0, 1e-4);
        EXPECT_NEAR(cleat.r_o, 12.0, 1e-4);
        EXPECT_NEAR(cleat.r2_o, 6.0, 1e-4);
        EXPECT_NEAR(cleat.r2_u, 6.0, 1e-4);
        EXPECT_EQ(cleat.b_fu, 0.0);
        EXPECT_EQ(cleat.t_fu, 0.0);
        EXPECT_EQ(cleat.r_u, 0.0);
        double root = 0.0;
        Section_Corner_Fillets(&cleat, &root, nullptr, nullptr, nullptr);
        EXPECT_NEAR(root, 12.0, 1e-4);
    };
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.folder);
        OwnedRecord record;
        FILE* in = std::fopen((Folder_Of(e) + "/POS1_01.INP").c_str(), "r");
        ASSERT_NE(in, nullptr);
        ASSERT_EQ(ConnectionRecord_Read(in, record.get()), 0);
        std::fclose(in);
        for (const ConnectionSide& s : record->side) expect_catalogue_angle(s.cleat);

        TempFolder work;
        FILE* out = std::fopen(work.file("back.INP").c_str(), "w");
        ASSERT_NE(out, nullptr);
        ASSERT_EQ(ConnectionRecord_Write(out, record.get()), 0);
        ASSERT_EQ(std::fclose(out), 0);
        OwnedRecord back;
        in = std::fopen(work.file("back.INP").c_str(), "r");
        ASSERT_NE(in, nullptr);
        ASSERT_EQ(ConnectionRecord_Read(in, back.get()), 0);
        std::fclose(in);
        for (const ConnectionSide& s : back->side) expect_catalogue_angle(s.cleat);
    }
}

// Each example is what a save of it writes: read, taken over by the pages
// as at the program's start, checked and written as "speichern" writes it,
// it comes back byte for byte. So a save changes only what was edited and
// what follows from it (the absent side's copy of the main-beam bolts keeps
// their lateral position: with the fin plate's thickness from 10 to 12 mm
// the left side's e_x,0 goes with it from 42 to 40 mm).
TEST_F(BundledExamples, EachInputIsWhatASaveWrites) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.folder);
        const std::string input = Folder_Of(e) + "/POS1_01.INP";
        OwnedRecord record;
        FILE* in = std::fopen(input.c_str(), "r");
        ASSERT_NE(in, nullptr);
        ASSERT_EQ(ConnectionRecord_Read(in, record.get()), 0);
        Read_Connection_Annex_Block(in);
        std::fclose(in);
        Reset_Connection_Dialog_State();
        Record_To_Dialog(record.get());
        Apply_Dialog_Change(record.get());
        Dialog_To_Record(record.get());
        Check_Connection_Data(record->code, record.get(), nullptr, 0, 0);

        TempFolder work;
        FILE* out = std::fopen(work.file("saved.INP").c_str(), "w");
        ASSERT_NE(out, nullptr);
        ASSERT_EQ(ConnectionRecord_Write(out, record.get()), 0);
        Write_Connection_Annex_Block(out);
        ASSERT_EQ(std::fclose(out), 0);
        EXPECT_EQ(File_Content(work.file("saved.INP")), File_Content(input));
    }
}

}  // namespace
