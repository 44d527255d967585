// The verdict line of a utilisation: its decision, the band it names, its
// sign and its mark, for every writer of a "max U" line.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "listout/report_markup.h"
#include "listout/verdict_line.h"
#include "support/list_capture.h"

namespace {

TEST(VerdictLine, DecisionBandSignAndMark) {
    struct Case {
        const char* what;
        double U, band, tolerance;
        bool beyond_elsewhere;
        bool holds;
        double named_band;
        const char* line;  // as printed, without the mark (code page 850)
    };
    const Case cases[] = {
        {"below 1", 0.8, 0.0, 0.0, false, true, 0.0, "0.800  <  1  "},
        {"exactly 1", 1.0, 0.0, 0.0, false, true, 0.0, cp850("1.000  ≤  1  ")},
        // a U above 1 by less than single precision tells: still above 1
        {"just above 1, no band", 1.00000005, 0.0, 0.0, false, false, 0.0, "1.000  >  1  "},
        {"just above 1 within its band", 1.00000005, 0.001, 0.0, false, true, 0.001, "1.000  >  1  (0.1% Toleranz)  "},
        {"within its own band", 1.006, 0.01, 0.0, false, true, 0.01, "1.006  >  1  (1% Toleranz)  "},
        // the wider of band and tolerance lets it pass, and is named
        {"within the tolerance", 1.010, 0.001, 0.05, false, true, 0.05, "1.010  >  1  (5% Toleranz)  "},
        {"beyond both", 1.06, 0.01, 0.05, false, false, 0.0, "1.060  >  1  "},
        {"at the edge of the tolerance", 1.05, 0.0, 0.05, false, false, 0.0, "1.050  >  1  "},
        // another value of the case beyond its own band fails this one too
        {"beyond elsewhere", 1.006, 0.01, 0.0, true, false, 0.0, "1.006  >  1  "},
        {"not determinable", -1.0, 0.0, 0.05, false, false, 0.0, "-1.000  <  1  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VerdictLine line = Verdict_Line(c.U, c.band, c.tolerance, c.beyond_elsewhere);
        EXPECT_EQ(line.holds, c.holds);
        EXPECT_DOUBLE_EQ(line.named_band, c.named_band);
        EXPECT_EQ(std::string(Verdict_Line_Mark(line)), c.holds ? Mark_Ok() : Mark_Not_Ok());
        ListCapture cap;
        Print_Verdict_Line(cap.stream(), c.U, line);
        // the line's text, after the paragraph the list opens for it
        const std::string want = " " + std::string(c.line) + (c.holds ? Mark_Ok() : Mark_Not_Ok()) + "\n";
        const std::string bytes = cap.bytes();
        ASSERT_GE(bytes.size(), want.size());
        EXPECT_EQ(bytes.substr(bytes.size() - want.size()), want);
    }
    // A NaN never holds, and its sign says the relation does not hold.
    const VerdictLine nan = Verdict_Line(std::nan(""), 0.01, 0.05);
    EXPECT_FALSE(nan.holds);
    EXPECT_EQ(std::string(nan.sign), ">");
    EXPECT_EQ(std::string(Verdict_Sign_LE(false, 1.0)), cp850("≥"));
    Print_Verdict_Line(nullptr, 1.0, nan);  // no stream: nothing
}

}  // namespace
