// The stress-point tables are cleared only as far as they were written
// since the last clear. That is sound only while nothing reads an entry
// that the model in use did not write: a run whose tables hold a poison
// (NaN) past every written part prints every list byte for byte as a run
// on clear tables, and a run leaves nothing written past the extent it
// recorded.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <string>

#include "app/connection_run.h"
#include "app/program_entry.h"
#include "base/run_switches.h"
#include "base/work_path.h"
#include "joint/connection_exchange.h"
#include "joint/connection_record.h"
#include "joint/joint_loads.h"
#include "section/point_stresses.h"
#include "section/section_qimport.h"
#include "section/thin_walled_builder.h"
#include "support/connection_fixture.h"
#include "thinwall/stress_points.h"

namespace {

using platform_test::File_Content;
using platform_test::TempFolder;

// Every entry of the point and line tables the clear covers, and of the
// results, with whether it lies inside the extent written since the last
// clear.
template <typename F>
void For_Each_Entry(F f) {
    ThinWalledStressState* s = Thin_Walled_Stress_State();
    DwqbStressPointTables* t = s->tables;
    for (int p = 0; p < kStressPoints; ++p) {
        const bool used = p < t->used_points;
        DwqbTablePoint& c = t->points[p];
        PointStress& r = s->stresses[p];
        for (double* v : {&c.y, &c.z, &c.omega, &c.t, &c.c_N, &c.c_M1, &c.c_M2, &c.c_V1, &c.c_V2, &c.c_Tt, &c.c_B,
                          &c.c_Tw, &r.sigma, &r.tau, &r.sigma_v}) {
            f(*v, used);
        }
    }
    for (int k = 0; k < kStressLines; ++k) {
        const bool used = k < t->used_lines;
        for (double* v : {&t->plate_slenderness[k], &t->plate_reduction[k][0], &t->plate_reduction[k][1]}) f(*v, used);
    }
}

// Fills every entry past the written extents with NaN.
void Poison_Past_Use() {
    For_Each_Entry([](double& v, bool used) {
        if (!used) v = std::numeric_limits<double>::quiet_NaN();
    });
}

// Clears every table whole, as the clear before partial clearing did.
void Clear_Whole() {
    For_Each_Entry([](double& v, bool) { v = 0.0; });
}

// The number of entries past the written extents that are not 0.
int Written_Past_Use() {
    int n = 0;
    For_Each_Entry([&n](double& v, bool used) { n += !used && v != 0.0; });
    return n;
}

class PointTableClear : public JointTest {
protected:
    TempFolder work;
    std::string prefix = work.file("POS");

    void SetUp() override {
        JointTest::SetUp();
        Reset_Program_Entry();
        Reset_Connection_Run();
        Reset_Thin_Walled_Builder();
        Set_Work_Path(prefix.c_str());
        Form_Component_File_Names(prefix.c_str(), 7, 1);
        Set_Batch_Mode(1);
    }
    void TearDown() override {
        Reset_Connection_Run();
        Reset_Program_Entry();
        Reset_Work_Path_State();
        Reset_Thin_Walled_Builder();
        JointTest::TearDown();
    }

    // The example's input file, with cases load cases of 20 to 40 kN (some
    // with a normal force) at the results level when cases > 0.
    void Write_Input(const std::string& example, int cases, int level) {
        const std::string source = std::string(GK_SOURCE_DIR) + "/examples/" + example + "/POS1_01.INP";
        if (cases == 0) {
            std::filesystem::copy_file(source, work.file("POS_07.INP"),
                                       std::filesystem::copy_options::overwrite_existing);
            return;
        }
        FILE* in = std::fopen(source.c_str(), "r");
        ASSERT_NE(in, nullptr);
        OwnedRecord record;
        ASSERT_EQ(ConnectionRecord_Read(in, record.get()), 0);
        std::string rest;
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) rest.append(chunk, n);
        std::fclose(in);
        record->print_control.results_level = level;
        JointLoads_Alloc(&record->loads, cases, kLoadTableFirst);
        for (int c = 0; c < cases; ++c) {
            JointLoadCase& k = record->loads.cases_a[c];
            std::snprintf(k.name, kJointLoadNameSize, "LK %d", c + 1);
            k.V1z = k.V2z = 20000.0 + 500.0 * (c % 41);
            k.N1 = k.N2 = (c % 3) * 1000.0;
            record->loads.cases_b[c] = k;
        }
        CombinationResults_Alloc(record.get());
        FILE* out = std::fopen(work.file("POS_07.INP").c_str(), "w");
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(ConnectionRecord_Write(out, record.get()), 0);
        std::fwrite(rest.data(), 1, rest.size(), out);
        EXPECT_EQ(std::fclose(out), 0);
    }

    // The printed list of the input, every section built anew: also the
    // import engine forgets its models, since the reference run clears the
    // tables that hold them.
    std::string List_Of(const std::string& example, int cases, int level, bool poisoned) {
        Reset_Connection_Run();
        Reset_Thin_Walled_Builder();
        Reset_QImport_Cache();
        if (poisoned) Poison_Past_Use();
        else Clear_Whole();
        Write_Input(example, cases, level);
        EXPECT_EQ(Read_Input_File(), kInputRead);
        EXPECT_EQ(Write_Printed_List(), 0);
        return File_Content(work.file("POS_07.VUZ"));
    }
};

// Each bundled example as it is, and the fin-plate and end-plate examples
// with 12 load cases at the standard and the tabular extent (a notched
// section built anew for every case).
TEST_F(PointTableClear, NothingIsReadPastTheWrittenPartOfTheTables) {
    struct Case { const char* example; int cases, level; };
    const Case runs[] = {{"fin_plate", 0, 0},  {"end_plate", 0, 0},  {"cleats_bolted", 0, 0},
                         {"cleats_bolted_welded", 0, 0}, {"fin_plate", 12, 1}, {"fin_plate", 12, 3},
                         {"end_plate", 12, 1}};
    for (const Case& c : runs) {
        SCOPED_TRACE(std::string(c.example) + " " + std::to_string(c.cases) + " cases");
        const std::string clear = List_Of(c.example, c.cases, c.level, false);
        EXPECT_EQ(Written_Past_Use(), 0);
        const std::string poisoned = List_Of(c.example, c.cases, c.level, true);
        ASSERT_GT(clear.size(), 10000u);
        EXPECT_TRUE(clear == poisoned) << "the list changed with the tables poisoned past their written part";
    }
}

}  // namespace
