// Fixture of the report printout tests: the calculation copy and every list
// writer back at their start before and after each test, load cases and
// results of a given count, the colour texts as list bytes, and the text
// lines of a captured list without its paragraph records.

#ifndef GK_TESTS_REPORT_FIXTURE_H
#define GK_TESTS_REPORT_FIXTURE_H

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "listout/report_markup.h"
#include "platform/listlib/listlib.h"
#include "report/calc_connection_record.h"
#include "support/list_capture.h"

inline const std::string kRed = "\xCE{C 1 230 0 0}";
inline const std::string kPurple = "\xCE{C 1 165 75 165}";
inline const std::string kBlue = "\xCE{C 1 40 140 255}";
inline const std::string kOff = "\xCE{C 768}";

// A paragraph record as the print stream opens it in the mode, and the end
// records it closes one with.
inline std::string Para_Open(int mode = 4) { return "\n#SHOWPARA\n0x0\n" + std::to_string(mode) + "\n-1\n"; }
inline const std::string kParaClose = "#END_OF_TEXT\n0x0\n-1\n";
inline const std::string kParaCloseSpace03 = "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n";

// The paragraphs' text: every line that begins with a blank, without it.
// Records and directive lines never begin with one.
inline std::string Text_Lines(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string line, text;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == ' ') text += line.substr(1) + "\n";
    }
    return text;
}

class ReportTest : public ::testing::Test {
protected:
    ConnectionRecord& rec = CalcConnectionRecord;

    void SetUp() override { Reset_Everything(); }
    void TearDown() override { Reset_Everything(); }

    // count load cases (both tables zero) with zero-filled results; the
    // table in force as given.
    void Set_Cases(int count, int active = kLoadTableSecond) {
        JointLoads_Alloc(&rec.loads, count, active);
        CombinationResults_Alloc(&rec);
    }
    CombinationResult& Result(int i) { return rec.results[i]; }

private:
    static void Reset_Everything() {
        Reset_Calc_Connection_Record();
        VuzWrt_ResetPrintStream();
        VuzWrt_ResetHeadings();
        Reset_Report_Markup();
        Listlib_Reset();
        Reset_Report_Heading_Level();
    }
};

#endif
