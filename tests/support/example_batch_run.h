// Batch runs of a bundled example changed on purpose, for the tests of the
// whole program: the example's input file read into a record, changed,
// written anew in front of its unchanged annex block, and run through the
// batch program in a folder of the test's own.

#ifndef GK_TESTS_SUPPORT_EXAMPLE_BATCH_RUN_H
#define GK_TESTS_SUPPORT_EXAMPLE_BATCH_RUN_H

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "joint/connection_record.h"
#include "support/connection_fixture.h"
#include "support/platform_fixtures.h"

// The first line of the list after `after` (a text of the list) that holds
// `key`; empty when there is none.
inline std::string Line_After(const std::string& list, const std::string& after, const std::string& key) {
    const size_t from = list.find(after);
    if (from == std::string::npos) return "";
    const size_t at = list.find(key, from);
    if (at == std::string::npos) return "";
    const size_t start = list.rfind('\n', at) + 1;
    const size_t end = list.find('\n', at);
    return list.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A bundled example on the DIN 18800 road as its data check takes it: no
// normal force (the road designs the shear alone), and the fin plate's top
// 40 mm below the main beam's top (no notch) with a throat of 6 mm.
inline void Example_On_Din_Road(const std::string& example, ConnectionRecord* r) {
    r->code = kCodeDin18800;
    if (example == "fin_plate") {
        r->side[kSideRight].h_o = 40.0;
        r->side[kSideRight].a_w = 6.0;
        r->side[kSideRight].notch_ep_o = 0;
    }
    for (JointLoadCase* t : {r->loads.cases_a, r->loads.cases_b}) {
        if (t == nullptr) continue;
        for (int i = 0; i < r->loads.count; ++i) t[i].N1 = t[i].N2 = 0.0;
    }
}

// In the test programs, which know the source tree and the programs.
#if defined(GK_SOURCE_DIR) && defined(GK_BIN_DIR)

// The example's input file with its connection block written from the record
// as read and then changed; the annex block after it stays as it is. Empty
// when the example cannot be read or the change answers false (a record it
// cannot be made on).
inline std::string Example_Input_Changed(const char* example, const std::function<bool(ConnectionRecord*)>& change) {
    const std::string bytes =
        platform_test::File_Content(std::string(GK_SOURCE_DIR) + "/examples/" + example + "/POS1_01.INP");
    TextFile in(bytes);
    OwnedRecord record;
    if (ConnectionRecord_Read(in.get(), record.get()) != 0) return "";
    const long block_end = std::ftell(in.get());
    if (block_end <= 0 || !change(record.get())) return "";
    const std::string block = Written_Record(record.get());
    if (block.empty()) return "";
    return block + bytes.substr(static_cast<size_t>(block_end));
}

// The printed list of a batch run of the input in the folder "run" of work,
// beside the example's text file (empty when none was written). The run must
// end, with the batch program's status 1.
inline std::string Example_Batch_List(const platform_test::TempFolder& work, const char* example,
                                      const std::string& input) {
    std::filesystem::remove_all(work.file("run"));
    EXPECT_TRUE(work.write("run/POS1_01.INP", input));
    EXPECT_TRUE(std::filesystem::copy_file(std::string(GK_SOURCE_DIR) + "/examples/" + example + "/POS1_01.TXT",
                                           work.file("run/POS1_01.TXT")));
    platform_test::EnvironmentOverride exec_env("EXEC", GK_BIN_DIR);
    platform_test::EnvironmentOverride temp_env("TEMP", work.file("run").c_str());
    platform_test::EnvironmentOverride dram_env("DRAM", work.file("run").c_str());
    const std::string command = std::string(GK_BIN_DIR) + "/gelenkanschl '" + work.file("run/POS1") +
                                "' 0 1 1 -refresh > '" + work.file("out.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    return platform_test::File_Content(work.file("run/POS1_01.VUZ"));
}

#endif

#endif
