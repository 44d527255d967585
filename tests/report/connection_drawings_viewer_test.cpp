// The three drawings of the end-plate example written in the print run's
// order into one list render through the list viewer without a warning.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "platform/listlib/listlib.h"
#include "platform/viewer/viewer_test_support.h"
#include "report/connection_drawings.h"
#include "connection_drawings_fixture.h"

namespace {

using conn_drawings_test::DrawingsTest;

class ConnectionDrawingsViewerTest : public DrawingsTest {
protected:
    // Writes the drawings of the record as it stands and renders the list.
    std::string Render_Warnings() {
        viewer_test::TempDir dir;
        const std::string list_path = dir.File("B001_01.VUZ");
        FILE* list = std::fopen(list_path.c_str(), "wb+");
        if (list == nullptr) return "list not opened";
        VuzWrt_InitHeadings(0, 0, 1);
        VuzWrt_EndText(list);
        VuzWrt_ResetParaFormat();
        std::fputs(cp850("#CONTENTS\n POS. 1: Trägeranschluss\n"), list);
        VuzWrt_Printf(list, "%s\n", "Geometrie");
        VuzWrt_EndText(list);
        // The print run's order.
        VUZ_storeYPosition(list, 2);
        Set_Draw_Section_AA(1);
        Set_Draw_Sections_BC(rec().subcomponent_b == 0);
        const double scale = Draw_Connection_View(list, 0, rec().print_control.drawing_scale);
        Draw_Section_AA(list, 0, scale);
        if (!rec().side[0].present || !rec().side[1].present) {
            VUZ_restoreYPosition(list, 2);
            Set_Section_X_Offset(Connection_View_Width() + 0.5);
        }
        Draw_Sections_BB_CC(list, 0, scale);
        VUZ_setMarginsCM(list, 1, 0.0f, 0.0f);
        VuzWrt_Printf(list, "%s\n", "Nachweise");
        VuzWrt_EndText(list);
        VUZ_flushDirectives(list);
        std::fclose(list);
        int status = -1;
        std::string out = viewer_test::Run(viewer_test::Quote(viewer_test::Binary("vuzview")) + " " +
                                               viewer_test::Quote(list_path) + " -o " +
                                               viewer_test::Quote(dir.File("list.pdf")) + " 2>&1",
                                           &status);
        if (status != 0) out += "\nexit status " + std::to_string(status);
        return out;
    }
};

TEST_F(ConnectionDrawingsViewerTest, EndPlateExampleRendersWithoutWarning) {
    End_Plate_Example();
    rec().print_control.drawing_scale = 0.0;
    EXPECT_EQ(Render_Warnings(), "");
}

TEST_F(ConnectionDrawingsViewerTest, TwoCleatSidesRenderWithoutWarning) {
    Two_Sided_Cleats();
    rec().print_control.drawing_scale = 7.5;
    EXPECT_EQ(Render_Warnings(), "");
}

}  // namespace
