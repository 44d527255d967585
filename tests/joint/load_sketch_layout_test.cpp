// The sign sketch beside the printed loads: laid out by the list viewer,
// no line of text (the loads, their table, what follows them) meets the
// sketch's box. The cases: two sides of a fin plate with lateral shears
// (each side's values on a line of their own), four named cases, five cases
// as a table with long names (the table then starts below the sketch), one
// short line of an end plate, each followed by a line as long as the list's.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "joint/joint_loads.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "platform/listlib/listlib.h"
#include "platform/window/viewer/vuz_render.h"
#include "support/connection_fixture.h"
#include "support/platform_fixtures.h"

namespace {

class LoadSketchLayout : public JointTest {};

void Set_Case(JointLoadCase& c, const char* name, double N1, double V1z, double V1y, double N2, double V2z,
              double V2y) {
    std::snprintf(c.name, sizeof c.name, "%s", name);
    c.N1 = N1, c.V1z = V1z, c.V1y = V1y, c.N2 = N2, c.V2z = V2z, c.V2y = V2y;
}

bool Meet(const VuzPlacedBlock& a, const VuzPlacedBlock& b) {
    return a.page == b.page && a.x_cm < b.x_cm + b.w_cm && b.x_cm < a.x_cm + a.w_cm && a.y_cm < b.y_cm + b.h_cm &&
           b.y_cm < a.y_cm + a.h_cm;
}

TEST_F(LoadSketchLayout, NoLineOfTextMeetsTheSketch) {
    struct Case {
        const char* name;
        int type;
        bool left;
        int count;
        const char* case_name;
    };
    const Case cases[] = {
        {"two fin-plate sides with lateral shears", kTypeFinPlate, true, 1, ""},
        {"four named cases", kTypeFinPlate, true, 4, "Eigengewicht und Schnee"},
        {"five cases, long names", kTypeFinPlate, true, 5, "Eigengewicht plus Schnee und Wind aus Westen"},
        {"one end-plate side", kTypeEndPlate, false, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listlib_Reset();
        VuzWrt_ResetPrintStream();
        VuzWrt_ResetHeadings();
        OwnedRecord r;
        ConnectionRecord_Init(r.get());
        r->type = c.type;
        r->side[kSideRight].present = 1;
        r->side[kSideLeft].present = c.left ? 1 : 0;
        r->print_control.explanatory_sketches = 1;
        JointLoads_Alloc(&r->loads, c.count, kLoadTableFirst);
        for (int i = 0; i < c.count; ++i) {
            Set_Case(r->loads.cases_a[i], c.case_name, 12000.0 * (i % 2), 40000.0, 20000.0, -8000.0 * (i % 2),
                     40000.0, 15000.0);
        }
        platform_test::TempFolder folder;
        const std::string path = folder.file("B001_01.VUZ");
        FILE* list = std::fopen(path.c_str(), "wb+");
        ASSERT_NE(list, nullptr);
        std::fputs(cp850("#CONTENTS\n POS. 1: Fahnenblechanschluss\n"), list);
        VuzWrt_Printf(list, "%s\n", "Tragfähigkeit");
        JointLoads_Print(r.get(), list, kResultsStandard);
        VuzWrt_Printf(list, "%s\n",
                      cp850("Beanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung γM2 = 1.25"));
        VuzWrt_Printf(list, "%s\n", "Datencheck");
        VuzWrt_EndText(list);
        VUZ_flushDirectives(list);
        std::fclose(list);

        VuzDocument* doc = VuzDoc_Load(path.c_str(), nullptr);
        ASSERT_NE(doc, nullptr);
        VuzPlacedBlock sketch{};
        int sketches = 0;
        for (int i = 0; i < VuzDoc_Block_Count(doc); ++i) {
            VuzPlacedBlock b{};
            if (VuzDoc_Block(doc, i, &b) && b.kind == kVuzBlockGraphic) {
                sketch = b;
                ++sketches;
            }
        }
        ASSERT_EQ(sketches, 1);
        EXPECT_NEAR(sketch.w_cm, 3.0, 1e-6);
        int lines = 0;
        for (int i = 0; i < VuzDoc_Block_Count(doc); ++i) {
            VuzPlacedBlock b{};
            if (!VuzDoc_Block(doc, i, &b) || b.kind == kVuzBlockGraphic) continue;
            ++lines;
            EXPECT_FALSE(Meet(b, sketch)) << "list line " << b.line << " at " << b.x_cm << ", " << b.y_cm << " ("
                                          << b.w_cm << " x " << b.h_cm << ")";
        }
        EXPECT_GE(lines, 4);
        VuzDoc_Free(doc);
    }
}

}  // namespace
