// Helpers of the weld-group tests: groups on the sections the tests use,
// with the section values set by hand (so that the tests do not depend on
// the section check), the weld lines of a group without the rest of the
// check, and a look for whole lines in a captured list.

#ifndef GK_TESTS_CLASSIFY_WELD_GROUP_TEST_SUPPORT_H
#define GK_TESTS_CLASSIFY_WELD_GROUP_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "classify/weld_group.h"
#include "classify/weld_group_line_section.h"
#include "component/component_test_support.h"
#include "material/material_record.h"
#include "platform/listlib/listlib.h"
#include "support/list_capture.h"

// Flat bar h × t: A = h·t, centroid y_s = -t/2, z_s = h/2, S235; welded to a
// 10 mm S235 plate, γ_M2 1.25, weld numbers 1 to 4 on slots 0 to 3.
inline WeldGroup Flat_Bar_Group(double h, double t) {
    WeldGroup g;
    Init_Weld_Group(&g);
    g.gamma_M2 = 1.25;
    g.check_mode = 1;
    g.section.kind = 0;
    g.section.type = 1;
    g.section.h = h;
    g.section.t_w = t;
    g.section.A = h * t;
    g.section.y_s = -t / 2.0;
    g.section.z_s = h / 2.0;
    Init_Material_Checked(&g.section.material);
    g.plate = Grade_Plate(0, 10.0);
    for (int i = 0; i < 4; ++i) g.weld_no[i] = i + 1;
    return g;
}

// A doubly symmetric welded I section h × b with web t_w and flanges t_f
// (no fillets: its flange welds are not given), the clear dimensions set as
// the section check gives them: d_w = h - 2 t_f, c_f = (b - t_w)/2.
inline WeldGroup I_Group(double h, double b, double t_w, double t_f) {
    WeldGroup g = Flat_Bar_Group(h, t_w);
    g.section.type = 4;
    g.section.b_fo = g.section.b_fu = b;
    g.section.t_fo = g.section.t_fu = t_f;
    g.section.d_w = h - 2.0 * t_f;
    g.section.c_fo = g.section.c_fu = (b - t_w) / 2.0;
    g.section.A = 2.0 * b * t_f + (h - 2.0 * t_f) * t_w;
    g.section.y_s = -b / 2.0;
    g.section.z_s = h / 2.0;
    for (int i = 0; i < kWeldGroupSlots; ++i) g.weld_no[i] = i + 1;
    return g;
}

// The weld lines of the group as the check forms them (no list).
inline LineSection Lines_Of(WeldGroup* g) {
    LineSection ls{};
    Begin_Line_Section(&ls, g, nullptr, 0, 0, 0, 0);
    Form_Weld_Lines(&ls);
    return ls;
}

// 1 when the text holds the line (without its line end) as a whole line.
inline bool Has_Line(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// The fixture: the annex, the print stream, the markup and the list
// library as at the start of a run.
class WeldGroupTest : public ::testing::Test {
protected:
    ComponentScope scope;
    void SetUp() override { Listlib_Reset(); }
    void TearDown() override { Listlib_Reset(); }
};

#endif
