// The shared frame of the result tables (see table_block.h).

#include "report/table_block.h"

#include <cmath>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "platform/listlib/listlib.h"
#include "report/print_prefix.h"

namespace {
constexpr unsigned kTableFlags = 0x280;
constexpr unsigned kNormalFlags = 0x380;
constexpr double kShown = 0.001;
constexpr double kLimit = 1.001;
constexpr int kListParaMode = 3;
constexpr int kNormalParaMode = 4;
}  // namespace

void Table_Block_Begin(FILE* list, bool continued, const double rules[5]) {
    VUZ_setFlags(list, kTableFlags);
    Stream_Printf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7");
    if (continued) Stream_Printf(list, " 0 0 0 0 0 0 0 %d", 2);
    Stream_Printf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf\n", rules[0], rules[1], rules[2], rules[3], rules[4]);
}

void Table_Block_End(FILE* list) {
    Stream_Printf(list, "#END_OF_TEXT\n");
    VUZ_setYPositionCM(list, 1, -0.5f);
    VUZ_setFlags(list, kNormalFlags);
    VuzWrt_SetParaMode(kListParaMode);
    VuzWrt_Printf(list, "%s", Print_Prefix);
}

void Table_Legend_End(FILE* list) {
    VuzWrt_Printf(list, "\n");
    VuzWrt_Printf(list, "%s", cp850("╬H*╬r) maximale Ausnutzung\n"));
    VuzWrt_SetParaMode(kNormalParaMode);
    VuzWrt_AddSpaceBefore(0.3);
}

void Write_Marked_Utilisation(FILE* list, double value, double maximum) {
    const bool governs = std::fabs(value - maximum) < kShown;
    if (value <= kShown) {
        Stream_Printf(list, "  ---   ");
    } else if (value > kLimit) {
        Stream_Printf(list, "%s%7.3lf%s%s", Colour_On_Red(), value, governs ? cp850("╬H*╬r") : cp850("╬H!╬r"),
                      Colour_Off());
    } else if (governs) {
        Stream_Printf(list, "%s%7.3lf%s%s", Colour_On_Blue(), value, cp850("╬H*╬r"), Colour_Off());
    } else {
        Stream_Printf(list, "%7.3lf %s", value, Colour_Off());
    }
}
