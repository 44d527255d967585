// The notes (see notes_printout.h).
//
// Twelve notes, each decided from the calculation copy and written in a
// fixed order. The count decides the heading ("Hinweis" for one line,
// "Hinweise" for more) and whether anything is written at all; it counts
// lines, not notes. The note on slotted holes is counted whenever slotted
// holes occur, even when no bearing share is given and its text stays out.
// Under DIN 18800 only the notes on the eccentricity moment, the main beam
// and the lateral shear can apply.

#include "report/notes_printout.h"

#include <cmath>

#include "base/cp850.h"
#include "joint/connection_record.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "report/calc_connection_record.h"
#include "report/design_loads.h"
#include "report/print_prefix.h"

namespace {

constexpr double kPresent = 0.001;
constexpr double kShareWritten = 0.1;  // per cent

bool Is_Slotted(int hole_kind) { return hole_kind > kHoleOversized; }
bool Is_Flat_Bar(const ConnectionSide& s) { return s.beam.type == 1; }

// Whether some present side has the property.
template <typename Property>
bool Some_Side(const ConnectionRecord& r, Property property) {
    for (const ConnectionSide& s : r.side) {
        if (s.present && property(s)) return true;
    }
    return false;
}

// The decision of every note, made once.
struct Notes {
    bool eccentricity_bolts = false;  // 1
    bool bearing_not_limited = false; // 2
    bool slotted_holes = false;       // 3
    bool main_beam = false;           // 4
    bool spacings = false;            // 5
    bool welds = false;               // 6
    bool model_safety = false;        // 7
    bool model_safety_weld = false;   //   with the red line after it
    bool secondary_beam_weld = false; // 8
    bool notch_section = false;       // 9
    bool four_columns = false;        // 10
    bool eccs_prerequisites = false;  // 11
    bool lateral_shear = false;       // 12
};

// Some case of the table in force has a lateral shear V1y without a shear
// force V1z, compared in N as the table holds them. The V1y is the one the
// user entered: the design load preparation removes a lateral shear without
// its shear force from the calculation copy and keeps what it removed.
bool Lateral_Shear_Without_Shear(const JointLoadSet& loads) {
    const JointLoadCase* cases = Active_Load_Table(&loads);
    if (cases == nullptr) return false;
    for (int i = 0; i < loads.count; ++i) {
        const double V_y = cases[i].V1y + Dropped_Lateral_Shear(i, kSideRight);
        if (std::fabs(cases[i].V1z) < kPresent && std::fabs(V_y) > kPresent) return true;
    }
    return false;
}

Notes Decide_Notes(const ConnectionRecord& r) {
    const bool ec3 = r.code == kCodeEc3;
    const bool conventional = r.method == kMethodConventional;
    const bool fin_plate = r.type == kTypeFinPlate;
    const bool hinge_at_main_beam = fin_plate && r.hinge_at_main_beam == 1;
    Notes n;
    n.eccentricity_bolts = hinge_at_main_beam && Some_Side(r, [](const ConnectionSide& s) {
        return !Side_Is_Hollow(&s) && s.n_y * s.n_z <= 1;
    });
    n.bearing_not_limited = ec3 && fin_plate && conventional && r.no_bearing_limit &&
                            Some_Side(r, [](const ConnectionSide& s) {
                                return !Side_Is_Hollow(&s) && !Is_Flat_Bar(s) && s.n_z <= 1;
                            });
    n.slotted_holes = ec3 && (r.uniform_bolts ? Is_Slotted(r.fastener.hole_kind)
                                              : Some_Side(r, [](const ConnectionSide& s) {
                                                    return Is_Slotted(s.fastener_b.hole_kind);
                                                }));
    n.main_beam = r.type != kTypeNone;
    n.spacings = ec3 && r.type >= kTypeCleatsBoltedWelded && r.type <= kTypeFinPlate && r.check_connection &&
                 !r.check_spacings;
    n.welds = ec3 && !r.check_welds && (r.type == kTypeCleatsBoltedWelded || r.type == kTypeNone || hinge_at_main_beam);
    n.model_safety = ec3 && r.check_connection && conventional &&
                     (r.type == kTypeCleatsBoltedWelded || r.type == kTypeCleatsBolted ||
                      (r.type == kTypeEndPlate && !r.model_safety) ||
                      (hinge_at_main_beam &&
                       (!r.model_safety || Some_Side(r, [](const ConnectionSide& s) { return s.a_w <= kPresent; }))));
    n.model_safety_weld = n.model_safety && !r.check_welds &&
                          (r.type == kTypeCleatsBoltedWelded || r.type == kTypeEndPlate || fin_plate);
    n.secondary_beam_weld = ec3 && r.type == kTypeCleatsBoltedWelded && !r.check_welds;
    n.notch_section = ec3 && !r.check_section && Some_Side(r, [](const ConnectionSide& s) {
        return !Side_Is_Hollow(&s) && (s.notch_o || s.notch_u);
    });
    // Whether the side is present or not: its layout still describes the
    // bolts through the main-beam web.
    n.four_columns = ec3 &&
                     (r.type == kTypeCleatsBoltedWelded || r.type == kTypeCleatsBolted || r.type == kTypeEndPlate) &&
                     (r.side[kSideRight].n_x_ht > 2 || r.side[kSideLeft].n_x_ht > 2);
    n.eccs_prerequisites = ec3 && r.method == kMethodEccs && r.ignore_prerequisites;
    n.lateral_shear = Lateral_Shear_Without_Shear(r.loads);

    if (r.subcomponent_b) {
        Notes kept;
        kept.eccentricity_bolts = n.eccentricity_bolts;
        kept.slotted_holes = n.slotted_holes;
        kept.spacings = n.spacings;
        return kept;
    }
    return n;
}

int Count_Lines(const Notes& n) {
    return (n.eccentricity_bolts ? 1 : 0) + (n.bearing_not_limited ? 2 : 0) + (n.slotted_holes ? 1 : 0) +
           (n.main_beam ? 1 : 0) + (n.spacings ? 1 : 0) + (n.welds ? 1 : 0) + (n.secondary_beam_weld ? 1 : 0) +
           (n.notch_section ? 1 : 0) + (n.four_columns ? 2 : 0) + (n.eccs_prerequisites ? 1 : 0) +
           (n.lateral_shear ? 1 : 0);
}

void Write_Notes(const Notes& n, const ConnectionRecord& r, FILE* list) {
    const char* p = Print_Prefix;
    if (n.eccentricity_bolts)
        VuzWrt_Printf(list, cp850("%sZur Übertragung des Exzentrizitätsmoments sind mindestens 2 Schrauben erforderlich.\n"), p);
    if (n.bearing_not_limited) {
        VuzWrt_Printf(list, cp850("%sBei nur einer Schraubenreihe in Querkraftrichtung wird die Lochleibungstragfähigkeit am Nebenträger\n"), p);
        VuzWrt_Printf(list, cp850("%s  nicht nach EC 3-1-8, 6.3.1(10) begrenzt. Die Verbiegung des Trägerstegs ist vernachlässigbar.\n"), p);
    }
    if (n.slotted_holes && r.bearing_share_slotted > kShareWritten) {
        const int share = static_cast<int>(r.bearing_share_slotted + 0.1);
        VuzWrt_Printf(list, cp850("%sBei Langlöchern wird parallel zur Längsachse eine %d%%-ige Lochleibungstragfähigkeit zugelassen.\n"),
                      p, share);
    }
    if (n.main_beam) VuzWrt_Printf(list, cp850("%sDie Tragfähigkeit des Hauptträgers wird nicht nachgewiesen.\n"), p);
    if (n.spacings) VuzWrt_Printf(list, cp850("%sDie Schraubenabstände werden ╬_nicht╬r überprüft.\n"), p);
    if (n.welds) VuzWrt_Printf(list, cp850("%sDie Schweißnähte werden nicht nachgewiesen.\n"), p);
    if (n.model_safety) {
        VuzWrt_Printf(list, cp850("%sDie Sicherheit der Modellbildung (EC 3-1-8, 4.9(6)) wird nicht überprüft.\n"), p);
        // The user switched the weld check off: a note, not a failed result.
        if (n.model_safety_weld)
            VuzWrt_Printf(list, cp850("%s%sEin Schweißnahtnachweis ist erforderlich%s %s\n"), p, Colour_On_Purple(),
                          Colour_Off(), Mark_Note());
    }
    if (n.secondary_beam_weld)
        VuzWrt_Printf(list, cp850("%sDer Schweißnahtnachweis für den Anschluss des Nebenträgers wird nicht geführt.\n"), p);
    if (n.notch_section)
        VuzWrt_Printf(list, cp850("%sDer Querschnittsnachweis im Bereich der Ausklinkgungen wird nicht geführt %s\n"), p,
                      Mark_Note());
    if (n.four_columns)
        VuzWrt_Printf(list, cp850("%s4 vertikale Schraubenreihen am Hauptträger:\nBei Zugbeanspruchung wird der Nachweis der "
                                  "Biegetragfähigkeit nur für die inneren 2 Reihen geführt.\n"), p);
    if (n.eccs_prerequisites) VuzWrt_Printf(list, "%sDie Voraussetzungen nach ECCS werden ignoriert.\n", p);
    if (n.lateral_shear)
        VuzWrt_Printf(list, cp850("%sBezugsgröße für die Querkrafttragfähigkeit ist V╬\\z╬r. Bei V╬\\z╬r = 0 wird V╬\\y╬r ignoriert.\n"), p);
}

}  // namespace

int Print_Notes(FILE* list) {
    if (list == nullptr) return 0;
    const ConnectionRecord& r = CalcConnectionRecord;
    const Notes notes = Decide_Notes(r);
    const int count = Count_Lines(notes);
    if (count == 0) return 0;
    VuzWrt_Printf(list, cp850("%s╬_Hinweis%s\n"), Print_Prefix, count != 1 ? "e" : "");
    Write_Notes(notes, r, list);
    return count;
}
