// The front and the closing chapters of the list (see report_front.h).

#include "report/report_front.h"

#include <initializer_list>

#include "annex/active_nad.h"
#include "annex/nad_di3_print.h"
#include "annex/standards.h"
#include "base/cp850.h"
#include "base/run_settings.h"
#include "base/stream_print.h"
#include "drawing/plot_palette.h"
#include "joint/connection_data_check.h"
#include "joint/connection_dimensions.h"
#include "joint/connection_record.h"
#include "listout/headings.h"
#include "listout/list_picture.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "platform/listlib/listlib.h"
#include "platform/window/environment.h"
#include "report/calc_connection_record.h"
#include "report/design_loads.h"
#include "report/connection_drawings.h"
#include "report/geometry_printout.h"
#include "report/print_prefix.h"
#include "section/section_print.h"

namespace {

void Space() { VuzWrt_AddSpaceBefore(0.3); }

void Chapter(FILE* list, const char* title) {
    VuzWrt_EndText(list);
    VUZ_reserveSpaceCM(list, 3.0f);
    Report_Heading_Level = 1;
    VuzWrt_HeadingEx(list, 1, 0, "%s", title);
    ++Report_Heading_Level;
}

bool Both_Sides(const ConnectionRecord& r) { return r.side[kSideRight].present && r.side[kSideLeft].present; }

void Print_Photo(FILE* list) {
    const char* name = Run_Settings().photo_name;
    if (name[0] == '\0') return;
    VuzPictureInfo info;
    if (!VuzWrt_GetPictureInfo(name, &info)) return;
    const double w = info.sizes[0], h = info.sizes[1];
    VuzPictureFlags flags;
    VuzWrt_InitPictureFlags(&flags);
    flags.flags = 0x1020;
    flags.resolution = info.resolution;
    VuzWrt_EndText(list);
    Stream_Printf(list, "#SHOWGRAFIC\n 0 0 0\n");
    Stream_Printf(list, " 0 0 0\n");
    Stream_Printf(list, " %d", -1);
    Stream_Printf(list, " %lf %lf %lf %lf\n", 0.0, w, h, 0.0);
    VuzWrt_PutPicture(list, 0.0, 0.0, name, &flags);
    Set_Sketch_Colour(Plot_Blue);
    const double frame[4][4] = {{0, 0, w, 0}, {w, 0, w, h}, {w, h, 0, h}, {0, h, 0, 0}};
    for (const auto& l : frame) Stream_Printf(list, " 1  %lf %lf %lf %lf\n", l[0], l[1], l[2], l[3]);
    Stream_Printf(list, " -1\n");
    VUZ_setYPositionCM(list, 1, -0.5f);
}

void Print_Drawings(FILE* list) {
    ConnectionRecord& r = CalcConnectionRecord;
    // Lengths no connection can have are not drawn: the data check reports
    // them, and a drawing of them would be no picture of anything.
    if (!Connection_Dimensions_Possible(&r)) return;
    const int data_ok = Check_Connection_Data(r.code, &r, nullptr, 0, 0) == 0 ? 1 : 0;
    VuzWrt_EndText(list);
    VUZ_storeYPosition(list, 2);
    // The marks A-A always; B-B/C-C unless the fin plate is a plain
    // "Anschlussblech" (subcomponent_b), whose sections are not drawn. The
    // data-OK flag is the drawings' plot flag: a rejected connection writes
    // no plot file.
    Set_Draw_Section_AA(1);
    Set_Draw_Sections_BC(r.subcomponent_b == 0 ? 1 : 0);
    const double scale = Draw_Connection_View(list, data_ok, r.print_control.drawing_scale);
    Draw_Section_AA(list, data_ok, scale);
    if (!Both_Sides(r)) {
        VUZ_restoreYPosition(list, 2);
        Set_Section_X_Offset(Connection_View_Width() + 0.5);
    }
    Draw_Sections_BB_CC(list, data_ok, scale);
    VUZ_setMarginsCM(list, 1, 0.0f, 0.0f);
    VUZ_setYPositionCM(list, 4, 0.0f);
    VUZ_setYPositionCM(list, 1, -0.5f);
}

const char* Connection_Words(const ConnectionRecord& r, bool hollow) {
    switch (r.type) {
        case kTypeCleatsBoltedWelded:
            return hollow ? "Hohlprofil geschlitzt am T-Profil" : cp850("zwei angeschraubten/angeschweißten Winkelprofilen");
        case kTypeCleatsBolted:
            return hollow ? "Hohlprofil geschlitzt am T-Profil" : "zwei angeschraubten Winkelprofilen";
        case kTypeEndPlate: return "Stirnplatte";
        case kTypeFinPlate: return "Fahnenblech";
        default: return "";
    }
}

void Print_Connection_Lines(FILE* list, const ConnectionRecord& r, bool hollow) {
    if (r.type == kTypeNone) return;
    VuzWrt_Printf(list, "%s", Print_Prefix);
    VuzWrt_Printf(list, cp850("Trägeranschluss mit "));
    VuzWrt_Printf(list, "%s", Connection_Words(r, hollow));
    if (r.code == kCodeEc3) {
        VuzWrt_Printf(list, ", Anschluss an ");
        const char* at = r.support == kSupportBeamWeb        ? cp850("den Steg des Hauptträgers")
                         : r.support == kSupportColumnFlange ? cp850("den Flansch des Hauptträgers")
                         : r.support == kSupportPlate        ? " ein Blech"
                                                             : " ???";
        VuzWrt_Printf(list, "%s", at);
    }
    VuzWrt_Printf(list, "\n");

    VuzWrt_Printf(list, "%sGelenk ", Print_Prefix);
    if (r.type == kTypeEndPlate) {
        VuzWrt_Printf(list, cp850("im Anschnitt von Stirnblech und Hauptträger\n"));
    } else if (r.type == kTypeCleatsBoltedWelded || r.type == kTypeCleatsBolted) {
        VuzWrt_Printf(list, "%s", hollow ? "im Anschnitt von Anschlussprofil" : "im Anschnitt von Winkelschenkel");
        VuzWrt_Printf(list, cp850(" und Hauptträger\n"));
    } else if (!r.hinge_at_main_beam) {
        VuzWrt_Printf(list, "%s",
                      hollow ? cp850("am Nebenträger\n")
                             : cp850("im Schwerpunkt des Schraubenbildes in der Achse des Nebenträgers\n"));
    } else {
        VuzWrt_Printf(list, cp850("im Anschnitt von Fahnenblech und Hauptträger\n"));
    }
}

void Print_Resistance_Options(FILE* list, const ConnectionRecord& r) {
    if (r.code != kCodeEc3) return;
    bool heading = false;
    auto line_start = [&]() {
        if (!heading) VuzWrt_Printf(list, cp850("%s╬HTragfähigkeit\n"), Print_Prefix);
        heading = true;
        VuzWrt_Printf(list, "%s", Print_Prefix);
    };
    const bool cleats = r.type == kTypeCleatsBoltedWelded || r.type == kTypeCleatsBolted;
    if (cleats && r.no_contact_pressure) {
        line_start();
        VuzWrt_Printf(list, "Nachweis ohne Kontaktpressung\n");
    }
    if (r.method == kMethodEccs) {
        line_start();
        VuzWrt_Printf(list, "Bemessung nach ECCS, 2009\n");
    }
    if ((r.type == kTypeCleatsBoltedWelded || r.type == kTypeEndPlate || r.type == kTypeFinPlate) && r.check_welds) {
        line_start();
        VuzWrt_Printf(list, cp850("Nachweis der Schweißnähte mit dem "));
        VuzWrt_Printf(list, "%s", r.weld_method == 1 ? "richtungsbezogenen " : "vereinfachten ");
        VuzWrt_Printf(list, "Verfahren\n");
    }
    if (r.check_section && (r.support == kSupportBeamWeb || !r.notch_region_only)) {
        line_start();
        VuzWrt_Printf(list, "%s", r.section_method == 1 ? "Plastische" : "Elastische");
        VuzWrt_Printf(list, cp850("r Querschnittsnachweis des Nebenträgers"));
        if (r.notch_region_only) VuzWrt_Printf(list, " (nur im Bereich von Ausklinkungen)");
        VuzWrt_Printf(list, "\n");
    }
}

// True when the connection has a present side and every present side is a
// slotted hollow section.
bool All_Present_Sides_Hollow(const ConnectionRecord& r) {
    bool any = false;
    for (const ConnectionSide& s : r.side) {
        if (!s.present) continue;
        if (!Side_Is_Hollow(&s)) return false;
        any = true;
    }
    return any;
}

}  // namespace

void Print_Input_Echo(FILE* list) {
    ConnectionRecord& r = CalcConnectionRecord;
    if (list == nullptr) return;
    const PrintControl& pc = r.print_control;
    const bool hollow = Any_Side_Hollow(&r) != 0;
    Print_Connection_Lines(list, r, hollow);

    if (r.uniform_grade) {
        VuzWrt_Printf(list, cp850("%s╬HStahlsorte\n"), Print_Prefix);
        Print_Material_Full(&r.uniform_material, list, 6, pc.additional_info, "");
    }
    if (r.uniform_bolts && r.type != kTypeNone) {
        VuzWrt_Printf(list, cp850("%s╬HSchrauben\n"), Print_Prefix);
        // A slotted hollow section is welded to its tee: the only bolts are
        // those at the main member, which always sit in normal holes, so the
        // uniform bolts are described with that hole.
        FastenerRecord bolts = r.fastener;
        if (r.type != kTypeEndPlate && All_Present_Sides_Hollow(r)) bolts.hole_kind = kHoleNormal;
        Print_Fastener(&bolts, r.uniform_thread, 22, list, pc.additional_info);
    }

    VuzWrt_Printf(list, cp850("%s╬HGeometrie\n"), Print_Prefix);
    int section_flags = r.uniform_grade ? 0 : 1;
    if (r.type == kTypeEndPlate || r.type == kTypeFinPlate) section_flags |= 2;
    const int level = pc.results_level;
    if (r.type != kTypeNone) {
        VuzWrt_Printf(list, cp850("%s╬_Hauptträger\n"), Print_Prefix);
        Print_Section_Record(&r.main_beam, list, level, pc.additional_info, section_flags);
    }
    const bool both = Both_Sides(r);
    for (int s : {kSideLeft, kSideRight}) {
        ConnectionSide& side = r.side[s];
        if (!side.present) continue;
        const char* words = both ? (s == kSideLeft ? " links" : " rechts") : "";
        VuzWrt_Printf(list, cp850("%s╬_Nebenträger%s\n"), Print_Prefix, words);
        Print_Section_Record(&side.beam, list, level, pc.additional_info, section_flags);
        VuzWrt_Printf(list, cp850("%s╬_Anschlusskonfiguration%s\n"), Print_Prefix, words);
        Print_Geometry(&side, r.type, r.uniform_bolts, r.uniform_grade, 0, 0, list, level, pc.additional_info);
    }
    Print_Resistance_Options(list, r);
    JointLoads_Print(&r, list, level, Dropped_Lateral_Shears());
}

void Print_Report_Safety_Factors(FILE* list) {
    ConnectionRecord& r = CalcConnectionRecord;
    if (list == nullptr) return;
    if (r.code == kCodeDin18800) {
        VuzWrt_Printf(list, cp850("%s╬HMaterialsicherheitsbeiwert╬r  └╬\\M╬r = %.2lf\n"), Print_Prefix, r.gamma_M);
        return;
    }
    VuzWrt_Printf(list, cp850("%s╬HMaterialsicherheitsbeiwerte\n"), Print_Prefix);
    Print_Safety_Factors(&r.safety, list, 7);
    if (r.method == kMethodEccs) {
        VuzWrt_Printf(list, cp850("%sBeanspruchbarkeit bei Zugbelastung └╬\\Mu╬r = %.2lf\n"), Print_Prefix, kEccsGammaMu);
    }
}

void Print_Report_Front(FILE* list) {
    ConnectionRecord& r = CalcConnectionRecord;
    if (list == nullptr) return;
    const PrintControl& pc = r.print_control;
    VUZ_setFlags(list, 0x380);
    if (Both_Sides(r)) VuzWrt_SetBookmarkDepth(4);

    VuzWrt_Printf(list, cp850("%sGelenkiger Trägeranschluss"), Print_Prefix);
    if (r.code == kCodeDin18800) {
        VuzWrt_Printf(list, cp850("  ╬S%s\n"), Standard_Designation(25, 1, 1));
    } else {
        VuzWrt_Printf(list, cp850("  ╬S%s, NA: %s"), Standard_Designation(13, 1, 1), Get_Active_NAD_Title());
        VuzWrt_Printf(list, "\n");
    }
    Space();

    if (CurOb_Application_Number() == 157) Print_Preface(list, pc.preface);
    if (pc.photorealistic) Print_Photo(list);

    const bool protocol = pc.input_parameters || pc.safety_factors;
    if (protocol) {
        Chapter(list, "Eingabeprotokoll");
        Space();
    }
    if (pc.graphics) Print_Drawings(list);
    if (pc.input_parameters) Print_Input_Echo(list);
    if (pc.safety_factors) Print_Report_Safety_Factors(list);
    if (protocol) {
        --Report_Heading_Level;
        Space();
    }
}

void Print_Report_Closing(FILE* list) {
    ConnectionRecord& r = CalcConnectionRecord;
    if (list == nullptr) return;
    const PrintControl& pc = r.print_control;
    // The national annex belongs to the Eurocode: a DIN 18800 list has none.
    if (pc.annex_parameters && r.code != kCodeDin18800) {
        Chapter(list, cp850("Ausgewählte Bemessungsparameter des nationalen Anhangs"));
        Print_NAD_DI3(list);
    }
    if (!pc.regulations) return;
    Chapter(list, "Vorschriften");
    Space();
    auto standard = [&](int index) {
        const char* lines[6];
        const int n = Standard_Reference_Lines(index, lines);
        for (int i = 0; i < n; ++i) VuzWrt_Printf(list, "%s%s\n", Print_Prefix, lines[i]);
        if (n > 0) Space();
    };
    if (r.code == kCodeDin18800) {
        standard(25);
        return;
    }
    for (int index : {11, 12, 13}) standard(index);
    VuzWrt_Printf(list,
                  "%sECCS Document No. 126: European Recommendations for the Design of Simple Joints in Steel "
                  "Structures.\n",
                  Print_Prefix);
    VuzWrt_Printf(list, "%s  ECCS TC10 - Structural Connections, 2009\n", Print_Prefix);
    Space();
}
