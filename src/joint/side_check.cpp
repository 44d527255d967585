// The side check without a load case (see side_check.h).

#include "joint/side_check.h"

#include "base/precondition.h"
#include "joint/side_components.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "platform/listlib/listlib.h"

namespace {

constexpr int kBookmarkNested = 16;
constexpr int kBookmarkClose = 17;

}  // namespace

int Check_Side(ConnectionRecord* rec, int side, int no_normal_force, FILE* stream, int results_level,
               int intermediate_results) {
    GK_EXPECT(rec != nullptr);
    GK_EXPECT(side == kSideRight || side == kSideLeft);
    ConnectionSide& s = rec->side[side];
    if (!s.present) return 0;
    const bool framed = stream != nullptr && rec->side[kSideRight].present && rec->side[kSideLeft].present;
    const int level_at_entry = Report_Heading_Level;
    if (framed) {
        VuzWrt_EndText(stream);
        VUZ_reserveSpaceCM(stream, 3.0f);
        VuzWrt_HeadingEx(stream, Report_Heading_Level, kBookmarkNested, "Anschluss %s",
                         side == kSideRight ? "rechts" : "links");
        ++Report_Heading_Level;
        VuzWrt_AddSpaceBefore(0.3);
    }
    int result = Check_SideComponents(rec, nullptr, no_normal_force, side, stream, results_level,
                                      intermediate_results, kSideModeNormal);
    if (rec->subcomponent_a) {
        // The required thickness is a chapter beside the side's heading.
        if (framed) --Report_Heading_Level;
        // It stands in for the bearing check of the main-beam member: when
        // it cannot be determined the side is not verified, as when a
        // component check fails (no load case's record would hear of it).
        if (Check_RequiredThicknessHT(rec, side, stream, s.V_Rd_HT, results_level) != 0) result = 1;
        if (framed) ++Report_Heading_Level;
    }
    if (framed) {
        VuzWrt_EndText(stream);
        VUZ_setBookmark(stream, kBookmarkClose, nullptr);
    }
    Report_Heading_Level = level_at_entry;
    return result;
}
