// The side driver of a load case (see angle_legs.h).

#include "joint/angle_legs.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/cp850.h"
#include "base/precondition.h"
#include "joint/bolt_group_check.h"
#include "joint/side_check_context.h"
#include "joint/side_components.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "platform/listlib/listlib.h"

namespace {

constexpr int kBookmarkNested = 16;
constexpr int kBookmarkClose = 17;

bool Has_Load(const CombinationResult* r, int s) {
    for (double v : {r->N_Ed[s], r->M_y_Ed[s], r->V_z_Ed[s], r->M_z_Ed[s], r->V_y_Ed[s]}) {
        if (std::fabs(v) > 0.001) return true;
    }
    return false;
}

void Print_Minimum(FILE* stream, double min_V, double min_N) {
    VuzWrt_EndText(stream);
    VUZ_reserveSpaceCM(stream, 3.0f);
    VuzWrt_Heading(stream, Report_Heading_Level, "%s", cp850("Minimale Tragfähigkeit"));
    ++Report_Heading_Level;
    VuzWrt_AddSpaceBefore(0.3);
    VuzWrt_Printf(stream, "%s", Print_Prefix);
    if (min_V > 0.001) VuzWrt_Printf(stream, cp850("min V╬\\Rd╬r = %.1lf kN"), min_V * 0.001);
    if (min_V > 0.001 && min_N > 0.001) VuzWrt_Printf(stream, ",  ");
    if (min_N > 0.001) VuzWrt_Printf(stream, cp850("min N╬\\Rd╬r = %.1lf kN"), min_N * 0.001);
    VuzWrt_Printf(stream, "\n");
    VuzWrt_AddSpaceBefore(0.3);
    --Report_Heading_Level;
}

// The checks of the connection type; 1 when one failed.
int Run_Checks(ConnectionRecord* record, CombinationResult* result, int side, FILE* stream, int level, int inter,
               int additional) {
    ConnectionSide& s = record->side[side];
    switch (record->type) {
        case kTypeEndPlate:
            return Check_SideComponents(record, result, 0, side, stream, level, inter, kSideModeNormal) ? 1 : 0;
        case kTypeCleatsBoltedWelded:
            if (Check_SideComponents(record, result, 0, side, stream, level, inter, kSideModeNormal)) return 1;
            if (Side_Is_Hollow(&s)) {
                return Check_BoltGroup(record, result, side, stream, level, inter, additional) ? 1 : 0;
            }
            if (stream && level >= 1) {
                VuzWrt_EndText(stream);
                VuzWrt_Heading(stream, Report_Heading_Level, "%s", cp850("Winkelschenkel am Nebenträger"));
                VuzWrt_Printf(stream,
                              cp850("%ss. Schweißnahtnachweis für den Anschluss des Nebenträgers an die "
                                    "Winkelschenkel\n"),
                              Print_Prefix);
            }
            return 0;
        case kTypeCleatsBolted:
            if (Check_SideComponents(record, result, 0, side, stream, level, inter, kSideModeNormal)) return 1;
            return Check_BoltGroup(record, result, side, stream, level, inter, additional) ? 1 : 0;
        case kTypeFinPlate:
            return Check_BoltGroup(record, result, side, stream, level, inter, additional) ? 1 : 0;
        default:
            return 0;
    }
}

void Store_Minimum(ConnectionRecord* record, CombinationResult* result, int side, FILE* stream, int level) {
    const ConnectionSide& s = record->side[side];
    switch (record->type) {
        case kTypeCleatsBoltedWelded:
        case kTypeEndPlate:
            result->min_V_Rd[side] = s.V_Rd_HT;
            result->min_N_Rd[side] = s.N_Rd_HT;
            break;
        case kTypeFinPlate:
            result->min_V_Rd[side] = s.V_Rd_NT;
            result->min_N_Rd[side] = s.N_Rd_NT;
            break;
        case kTypeCleatsBolted: {
            const double min_V = Min_Resistance(s.V_Rd_HT, s.V_Rd_NT);
            const double min_N = Min_Resistance(s.N_Rd_HT, s.N_Rd_NT);
            result->min_V_Rd[side] = min_V;
            result->min_N_Rd[side] = min_N;
            if ((min_V > 0.001 || min_N > 0.001) && stream && level >= 1) Print_Minimum(stream, min_V, min_N);
            break;
        }
        default:
            break;
    }
}

}  // namespace

double Min_Resistance(double a, double b) {
    if (std::fabs(a) <= 0.001) return std::fabs(b) <= 0.001 ? 0.0 : b;
    if (std::fabs(b) <= 0.001) return a;
    return std::min(a, b);
}

int Check_AngleLegs(ConnectionRecord* record, CombinationResult* result, int side, FILE* stream, int results_level,
                    int intermediate_results, int additional_info) {
    GK_EXPECT(record != nullptr);
    GK_EXPECT(side == kSideRight || side == kSideLeft);
    if (result == nullptr) return 0;
    ConnectionSide& s = record->side[side];
    if (!s.present) return 0;
    if (!Has_Load(result, side)) return 0;
    const double N_Ed = result->N_Ed[side];
    const int level_at_entry = Report_Heading_Level;
    const bool both = record->side[kSideRight].present && record->side[kSideLeft].present;
    const bool framed = stream != nullptr && both;
    if (framed) {
        VuzWrt_EndText(stream);
        VUZ_reserveSpaceCM(stream, 3.0f);
        VuzWrt_HeadingEx(stream, Report_Heading_Level, kBookmarkNested, "Anschluss %s",
                         side == kSideRight ? "rechts" : "links");
        ++Report_Heading_Level;
        VuzWrt_AddSpaceBefore(0.3);
    }

    const int failed =
        Run_Checks(record, result, side, stream, results_level, intermediate_results, additional_info);
    if (!failed) {
        Store_Minimum(record, result, side, stream, results_level);
        if (record->subcomponent_a) {
            if (record->type == kTypeEndPlate) {
                Check_RequiredThicknessHT(record, side, stream, s.V_Rd_HT, results_level);
            } else {
                Check_SideComponents(record, result, 0, side, stream, results_level, intermediate_results,
                                     kSideModeRequiredThickness);
            }
        }
    }

    if (framed) {
        VuzWrt_EndText(stream);
        VUZ_setBookmark(stream, kBookmarkClose, nullptr);
    }
    Report_Heading_Level = level_at_entry;
    result->N_Ed[side] = N_Ed;
    return failed;
}
