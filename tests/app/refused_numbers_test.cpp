// Input files whose numbers are no finite numbers, or do not fit their field:
// the batch run takes such a file as unreadable. It writes no list, and one
// line on the standard error stream names the file and the block.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>

#include "joint/connection_exchange.h"
#include "joint/connection_record.h"
#include "support/connection_fixture.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::Path_Exists;
using platform_test::TempFolder;

// A value no example holds, as the record's writer prints it.
constexpr double kMark = 7777.125;
const char* const kMarkText = "7777.125000";

struct Damage {
    const char* what;
    const char* folder;                        // the bundled example it starts from
    std::function<void(ConnectionRecord*)> mark;  // puts kMark where the damage goes
    std::function<std::string(ConnectionRecord*)> marked_text;  // the text to replace
    const char* spelling;                      // what replaces it
    const char* block;                         // the block the error names
};

std::string Mark_Only(ConnectionRecord*) { return kMarkText; }

// A number printed as nan or inf (any case, with a sign), not a word holding
// the letters.
bool Prints_Non_Number(const std::string& list) {
    static const std::regex pattern("(^|[^A-Za-z])[-+]?(nan|inf)([^A-Za-z]|$)", std::regex::icase);
    return std::regex_search(list, pattern);
}

class RefusedNumbers : public JointTest {
protected:
    // The example's input file with the damage put in.
    std::string Damaged_Input(const Damage& d) {
        const std::string folder = std::string(GK_SOURCE_DIR) + "/examples/" + d.folder;
        OwnedRecord record;
        EXPECT_EQ(Read_Record(File_Content(folder + "/POS1_01.INP"), record.get()), 0);
        d.mark(record.get());
        const std::string target = d.marked_text(record.get());
        FILE* file = std::tmpfile();
        EXPECT_EQ(ConnectionRecord_Write(file, record.get()), 0);
        Write_Connection_Annex_Block(file);
        std::rewind(file);
        std::string bytes;
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
        std::fclose(file);
        const size_t at = bytes.find(target);
        EXPECT_NE(at, std::string::npos) << target;
        EXPECT_EQ(bytes.find(target, at + 1), std::string::npos) << "the mark must be unique: " << target;
        if (at != std::string::npos) bytes.replace(at, target.size(), d.spelling);
        return bytes;
    }
};

TEST_F(RefusedNumbers, ABatchRunRefusesTheFileAndWritesNoList) {
    const char* welded = "cleats_bolted_welded";
    auto weld_throat = [](ConnectionRecord* r) { r->side[kSideRight].a_w = kMark; };
    auto bolt_strength = [](ConnectionRecord* r) { r->side[kSideRight].fastener_a.f_ub = kMark; };
    auto flange_width = [](ConnectionRecord* r) { r->main_beam.b_fo = kMark; };
    auto fin_weld = [](ConnectionRecord* r) { r->side[kSideRight].a_w = kMark; };
    // The main-beam bolts per row are an int: the mark goes into the value
    // after it, and both are replaced.
    auto columns_edge = [](ConnectionRecord* r) { r->side[kSideRight].e_x0_ht = kMark; };
    auto columns_text = [](ConnectionRecord* r) {
        return " " + std::to_string(r->side[kSideRight].n_x_ht) + " " + kMarkText;
    };
    const Damage cases[] = {
        {"weld throat nan", welded, weld_throat, Mark_Only, "nan", "right side: welds and notch finish"},
        {"weld throat inf", "end_plate", weld_throat, Mark_Only, "inf", "right side: welds and notch finish"},
        {"weld throat Infinity", "fin_plate", fin_weld, Mark_Only, "Infinity", "right side: welds and notch finish"},
        {"bolt strength Infinity", welded, bolt_strength, Mark_Only, "Infinity", "right side: bolts at the main beam"},
        {"bolt strength nan", "cleats_bolted", bolt_strength, Mark_Only, "nan", "right side: bolts at the main beam"},
        {"flange width 1e400", "cleats_bolted", flange_width, Mark_Only, "1e400", "main-beam section"},
        {"flange width inf", "end_plate", flange_width, Mark_Only, "inf", "main-beam section"},
        {"flange width nan", "fin_plate", flange_width, Mark_Only, "-nan", "main-beam section"},
        {"flange width hexadecimal", welded, flange_width, Mark_Only, "0x1p1023", "main-beam section"},
        {"main-beam columns beyond int", "cleats_bolted", columns_edge, columns_text, " 99999999999 50.0",
         "right side: bolt rows at the main beam"},
        {"main-beam columns beyond a layout", "cleats_bolted", columns_edge, columns_text, " 2147483647 50.0",
         "right side: bolt rows at the main beam: 2147483647 bolts per row, a layout holds 0 to 4"},
    };
    EnvironmentOverride exec_env("EXEC", GK_BIN_DIR);
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        TempFolder work;
        ASSERT_TRUE(work.write("POS1_01.INP", Damaged_Input(d)));
        EnvironmentOverride temp_env("TEMP", work.path().c_str());
        EnvironmentOverride dram_env("DRAM", work.path().c_str());
        const std::string command = std::string(GK_BIN_DIR) + "/gelenkanschl '" + work.file("POS1") +
                                    "' 0 1 1 -refresh > '" + work.file("out.txt") + "' 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_FALSE(Path_Exists(work.file("POS1_01.VUZ")));  // so no list prints nan or inf
        const std::string err = File_Content(work.file("out.txt"));
        // The line where the reading stopped, then what it could not read.
        EXPECT_NE(err.find("cannot read the input file " + work.file("POS1_01.INP") + ": line "), std::string::npos)
            << err;
        EXPECT_NE(err.find(std::string(": ") + d.block + " (\""), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

// The same files with plain numbers in place of the damage are read: the
// refusal comes from the spelling, not from where it stands.
TEST_F(RefusedNumbers, TheSameFilesWithPlainNumbersAreRead) {
    auto weld_throat = [](ConnectionRecord* r) { r->side[kSideRight].a_w = kMark; };
    auto flange_width = [](ConnectionRecord* r) { r->main_beam.b_fo = kMark; };
    const Damage cases[] = {
        {"weld throat 5", "cleats_bolted_welded", weld_throat, Mark_Only, "5", ""},
        {"flange width 1.8e2", "end_plate", flange_width, Mark_Only, "1.8e2", ""},
    };
    EXPECT_TRUE(Prints_Non_Number("a_w = inf mm"));
    EXPECT_TRUE(Prints_Non_Number("=-NaN kN"));
    EXPECT_FALSE(Prints_Non_Number("einfach, Info"));
    EnvironmentOverride exec_env("EXEC", GK_BIN_DIR);
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        TempFolder work;
        ASSERT_TRUE(work.write("POS1_01.INP", Damaged_Input(d)));
        EnvironmentOverride temp_env("TEMP", work.path().c_str());
        EnvironmentOverride dram_env("DRAM", work.path().c_str());
        const std::string command = std::string(GK_BIN_DIR) + "/gelenkanschl '" + work.file("POS1") +
                                    "' 0 1 1 -refresh > '" + work.file("out.txt") + "' 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(File_Content(work.file("out.txt")), "");
        const std::string list = File_Content(work.file("POS1_01.VUZ"));
        EXPECT_FALSE(list.empty());
        EXPECT_FALSE(Prints_Non_Number(list));
    }
}

}  // namespace
