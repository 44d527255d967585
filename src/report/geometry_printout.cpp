// The geometry printout of one side (see geometry_printout.h).
//
// Which lines a side gets follows the connection type and whether its
// secondary beam is a hollow section:
//
//   type             element               bolts HT  bolts NT       weld line
//   0 cleats b/w     "2 x Winkel" / T      yes       -              yes
//   1 cleats b/b     "2 x Winkel" / T      yes       not hollow     hollow only
//   2 end plate      "Stirnblech"          yes       -              yes
//   3 fin plate      "Fahnenblech"         -         not hollow     yes
//   4 none           -                     -         -              hollow only
//
// A bolt line holds its first item (the row count and the first distance)
// and then the pitches and the column item. The items after the first are
// numbered from 0; item 3 and every fifth after it start a new line, which
// stands 0.3 cm further in until the bolt line ends.

#include "report/geometry_printout.h"

#include <algorithm>

#include "base/cp850.h"
#include "joint/connection_record.h"
#include "listout/print_stream.h"
#include "material/fastener_record.h"
#include "material/plate_record.h"
#include "report/print_prefix.h"
#include "section/section_print.h"

namespace {

constexpr double kBreakIndent = 0.3;  // cm
constexpr int kPlateDimensions = kPlateThickness | kPlateWidth | kPlateLength;           // 0x70
constexpr int kPlateWithMaterial = kPlateDimensions | kPlateMaterial | kPlateBetaW;       // 0x73
constexpr int kFastenerLineFlags = 22;
constexpr double kPresent = 0.001;

// The separators between the items of one bolt line, with its line breaks.
class BoltLine {
public:
    explicit BoltLine(FILE* list) : list_(list) {}

    // Writes what stands in front of the next item.
    void Before_Item() {
        const int i = next_item_++;
        if (i == 3 || (i > 3 && (i - 3) % 5 == 0)) {
            VuzWrt_Printf(list_, "\n");
            if (!broken_) {
                indent_before_ = VuzWrt_GetIndent();
                VuzWrt_SetIndent(indent_before_ + kBreakIndent);
                broken_ = true;
            }
            VuzWrt_Printf(list_, "%s", Print_Prefix);
        } else {
            VuzWrt_Printf(list_, ", ");
        }
    }

    // Ends the line and takes the indent of a broken line back.
    void End() {
        VuzWrt_Printf(list_, "\n");
        if (broken_) VuzWrt_SetIndent(indent_before_);
    }

private:
    FILE* list_;
    int next_item_ = 0;
    bool broken_ = false;
    double indent_before_ = 0.0;
};

// A count of rows or columns as far as the layout holds distances for it.
int Layout_Count(int n) { return std::clamp(n, 0, kLayoutSlots); }

// The row pitches "p_z,k-(k+1)" of a layout, k from 1 to n - 1.
void Print_Row_Pitches(BoltLine* line, FILE* list, int n, const double pitches[]) {
    for (int k = 1; k < Layout_Count(n); ++k) {
        line->Before_Item();
        VuzWrt_Printf(list, cp850("p╬\\z,%d-%d╬r = %.1lf mm"), k, k + 1, pitches[k]);
    }
}

void Print_Element(ConnectionSide* side, int type, int uniform_grade, int subcomponent_b, bool hollow, FILE* list,
                   int results_level, int additional_info) {
    const int plate_flags = uniform_grade ? kPlateDimensions : kPlateWithMaterial;
    const int section_flags = uniform_grade == 0 ? 1 : 0;
    switch (type) {
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted:
            if (hollow) {
                VuzWrt_Printf(list, cp850("%sT-Profil: "), Print_Prefix);
                Print_Section_Record(&side->cleat, list, results_level, additional_info, section_flags);
                VuzWrt_Printf(list, cp850("%sLänge des T-Profils b╬\\a╬r = %.1lf mm\n"), Print_Prefix, side->b_a);
            } else {
                VuzWrt_Printf(list, cp850("%s2 x Winkel: "), Print_Prefix);
                Print_Section_Record(&side->cleat, list, results_level, additional_info, section_flags);
                VuzWrt_Printf(list, cp850("%sLänge der Winkel b╬\\a╬r = %.1lf mm\n"), Print_Prefix, side->b_a);
            }
            break;
        case kTypeEndPlate:
            VuzWrt_Printf(list, cp850("%sStirnblech: "), Print_Prefix);
            Print_Plate(&side->plates[kEndPlate], list, plate_flags, additional_info, "p");
            break;
        case kTypeFinPlate:
            if (subcomponent_b) {
                VuzWrt_Printf(list, cp850("%sAnschlussblech: "), Print_Prefix);
                Print_Plate(&side->plates[kFinPlate], list, plate_flags, additional_info, "p");
            } else {
                VuzWrt_Printf(list, cp850("%sFahnenblech: "), Print_Prefix);
                Print_Plate(&side->plates[kFinPlate], list, plate_flags, additional_info, "F");
            }
            break;
        default:
            break;
    }
}

void Print_Plate_Distances(const ConnectionSide* side, int type, int subcomponent_a, FILE* list) {
    VuzWrt_Printf(list, cp850("%sBlechabstände: "), Print_Prefix);
    if (!subcomponent_a) VuzWrt_Printf(list, cp850("h╬\\o╬r = %.1lf mm, "), side->h_o);
    VuzWrt_Printf(list, cp850("ü╬\\o╬r = %.1lf mm ("), side->ue_o);
    if (!subcomponent_a) VuzWrt_Printf(list, cp850("h╬\\u╬r = %.1lf mm, "), side->h_u);
    VuzWrt_Printf(list, cp850("ü╬\\u╬r = %.1lf mm)"), side->ue_u);
    if (type != kTypeEndPlate) VuzWrt_Printf(list, ", s = %.1lf mm", side->s);
    VuzWrt_Printf(list, "\n");
}

void Print_Notches(const ConnectionSide* side, FILE* list) {
    if (!side->notch_o && !side->notch_u) return;
    const char* suffix = side->notch_o && side->notch_u ? "en" : "";
    VuzWrt_Printf(list, "%sAusklinkung%s: ", Print_Prefix, suffix);
    if (side->notch_o) VuzWrt_Printf(list, cp850("a╬\\o╬r = %.1lf mm, e╬\\o╬r = %.1lf mm"), side->a_o, side->e_o);
    if (side->notch_o && side->notch_u) VuzWrt_Printf(list, ",  ");
    if (side->notch_u) VuzWrt_Printf(list, cp850("a╬\\u╬r = %.1lf mm, e╬\\u╬r = %.1lf mm"), side->a_u, side->e_u);
    VuzWrt_Printf(list, "\n");
    if (side->notch_drilled) {
        VuzWrt_Printf(list, cp850("%sAusführung der Ausklinkung%s mit Bohrung (Bohrradius r╬\\b╬r = %.1lf mm)\n"),
                      Print_Prefix, suffix, side->r_notch);
    } else {
        VuzWrt_Printf(list, cp850("%sAusgerundete Ausklinkung%s (Ausrundungsradius r╬\\a╬r = %.1lf mm)\n"),
                      Print_Prefix, suffix, side->r_notch);
    }
}

void Print_Bolts_At_Main_Beam(const ConnectionSide* side, int type, int uniform_bolts, FILE* list,
                              int additional_info) {
    VuzWrt_Printf(list, "%sSchrauben", Print_Prefix);
    if (type == kTypeCleatsBolted) VuzWrt_Printf(list, cp850(" am Hauptträger (HT)"));
    VuzWrt_Printf(list, cp850(": n╬\\z╬r = %d, e╬\\z,0╬r = %.1lf mm"), side->n_z_ht, side->e_z_ht[0]);
    BoltLine line(list);
    Print_Row_Pitches(&line, list, side->n_z_ht, side->e_z_ht);
    line.Before_Item();
    const bool two_columns = side->n_x_ht == 4;
    if (two_columns) VuzWrt_Printf(list, cp850("n╬\\x╬r = %d, "), 4);
    VuzWrt_Printf(list, cp850("e╬\\x,0╬r = %.1lf mm"), side->e_x0_ht);
    if (two_columns) VuzWrt_Printf(list, cp850(", p╬\\x╬r = %.1lf mm"), side->p_x_ht);
    line.End();
    if (!uniform_bolts) Print_Fastener(&side->fastener_a, side->bolt_opts_ht & 1, kFastenerLineFlags, list, additional_info);
}

void Print_Bolts_At_Secondary_Beam(const ConnectionSide* side, int type, int uniform_bolts, FILE* list,
                                   int additional_info) {
    VuzWrt_Printf(list, "%sSchrauben", Print_Prefix);
    if (type == kTypeCleatsBolted) VuzWrt_Printf(list, cp850(" am Nebenträger (NT)"));
    VuzWrt_Printf(list, cp850(": n╬\\z╬r = %d, e╬\\z,0╬r = %.1lf mm"), side->n_z, side->d_z[0]);
    BoltLine line(list);
    Print_Row_Pitches(&line, list, side->n_z, side->d_z);
    line.Before_Item();
    VuzWrt_Printf(list, cp850("n╬\\x╬r = %d, e╬\\x,0╬r = %.1lf mm"), side->n_y, side->d_y[0]);
    for (int k = 1; k < Layout_Count(side->n_y); ++k) {
        line.Before_Item();
        VuzWrt_Printf(list, cp850("p╬\\x,%d-%d╬r = %.1lf mm"), k, k + 1, side->d_y[k]);
    }
    line.End();
    if (!uniform_bolts) Print_Fastener(&side->fastener_b, side->bolt_opts_nt & 1, kFastenerLineFlags, list, additional_info);
}

// Types 0 and 2 always weld the element; types 1 and 4 only at a hollow
// section; the fin plate at the main beam (and at a hollow section).
bool Has_Weld_Line(int type, bool hollow) {
    switch (type) {
        case kTypeCleatsBoltedWelded:
        case kTypeEndPlate:
        case kTypeFinPlate:
            return true;
        case kTypeCleatsBolted:
        case kTypeNone:
            return hollow;
        default:
            return false;
    }
}

void Print_Weld_Line(const ConnectionSide* side, int type, bool hollow, FILE* list) {
    VuzWrt_Printf(list, cp850("%sDicke je Schweißnaht:"), Print_Prefix);
    const bool cleats_without_a_w = type == kTypeCleatsBolted || (type == kTypeCleatsBoltedWelded && hollow);
    if (!cleats_without_a_w) VuzWrt_Printf(list, cp850(" a╬\\w╬r = %.1lf mm"), side->a_w);
    if (side->a_w2 > kPresent) {
        if (!hollow && type == kTypeCleatsBoltedWelded) {
            VuzWrt_Printf(list, cp850(" (am Winkelschenkel), a╬\\w,s╬r = %.1lf mm (Stirnnaht)"), side->a_w2);
        } else if (hollow && type == kTypeFinPlate) {
            VuzWrt_Printf(list, cp850(" (am Hauptträger), a╬\\w,h╬r = %.1lf mm (Hohlprofil)"), side->a_w2);
        } else if (hollow && (type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted)) {
            VuzWrt_Printf(list, cp850(" a╬\\w,h╬r = %.1lf mm (Hohlprofil)"), side->a_w2);
        }
    }
    VuzWrt_Printf(list, "\n");
}

}  // namespace

int Print_Geometry(ConnectionSide* side, int type, int uniform_bolts, int uniform_grade, int subcomponent_a,
                   int subcomponent_b, FILE* list, int results_level, int additional_info) {
    if (side == nullptr || !side->present || list == nullptr) return 0;
    const bool hollow = Side_Is_Hollow(side) != 0;

    Print_Element(side, type, uniform_grade, subcomponent_b, hollow, list, results_level, additional_info);
    Print_Plate_Distances(side, type, subcomponent_a, list);
    Print_Notches(side, list);
    if (type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted || type == kTypeEndPlate)
        Print_Bolts_At_Main_Beam(side, type, uniform_bolts, list, additional_info);
    if ((type == kTypeCleatsBolted || type == kTypeFinPlate) && !hollow)
        Print_Bolts_At_Secondary_Beam(side, type, uniform_bolts, list, additional_info);
    if (!subcomponent_b && Has_Weld_Line(type, hollow)) Print_Weld_Line(side, type, hollow, list);
    return 1;
}
