// The dimensions a connection can have (contract in connection_dimensions.h).
//
// A finding's list line names the member by the label, the field as the
// input page names it with its symbol, the value and what the value would
// have to be:
//   "Träger rechts: Fehler Abmessung: Bohrradius r_b = -8.5 mm, zulässig
//    ≥ 0.0 mm !!"

#include "joint/connection_dimensions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "base/text_fields.h"
#include "joint/connection_record.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"
#include "section/section_dimensions.h"
#include "section/section_kinds.h"
#include "section/section_record.h"
#include "section/section_types.h"

namespace {

struct Findings {
    FILE* list;
    int show;      // asked for message windows
    bool windows;  // and shown (not in a batch run)
    int result;
};

enum class Sign { NotNegative, Either };

void Side_Length(Findings* out, const char* label, const char* name, const char* symbol, double value, Sign sign) {
    std::string requirement;
    if (sign == Sign::NotNegative && value < 0.0) {
        requirement = Dimension_Requirement(true, "", 0.0);
    } else if (std::fabs(value) > kConnectionLengthMax) {
        requirement = value < 0.0 ? Dimension_Requirement(true, "", -kConnectionLengthMax)
                                  : Dimension_Requirement(false, "", kConnectionLengthMax);
    } else {
        return;
    }
    out->result = 1;
    if (out->list) {
        VuzWrt_Printf(out->list, cp850("%s%sFehler Abmessung: %s %s = %s mm, zulässig %s %s\n"), Lib_Line_Prefix, label,
                      name, symbol, Dimension_Text(value).c_str(), requirement.c_str(), Mark_Error());
    }
    if (out->windows) {
        PrintMessage(cp850("%sFehler in den Abmessungen: %s %s = %s mm, zulässig %s !!"), label, name,
                     Dimension_Screen_Text(symbol).c_str(), Dimension_Text(value).c_str(),
                     Dimension_Screen_Text(requirement).c_str());
    }
}

// A length whose lower end another test of the data check holds: only its
// bound is tested here.
void Side_Length_Bound(Findings* out, const char* label, const char* name, const char* symbol, double value) {
    Side_Length(out, label, name, symbol, value, Sign::Either);
}

void Plate_Lengths(Findings* out, const char* label, const PlateRecord& p, bool end_plate) {
    // The plate check holds the smallest dimensions.
    Side_Length_Bound(out, label, end_plate ? "Blechdicke der Stirnplatte" : "Blechdicke des Fahnenblechs", "t", p.t);
    Side_Length_Bound(out, label, end_plate ? "Blechbreite der Stirnplatte" : "Blechbreite des Fahnenblechs", "b", p.b);
    Side_Length_Bound(out, label, end_plate ? cp850("Blechlänge der Stirnplatte") : cp850("Blechlänge des Fahnenblechs"),
                      "l", p.l);
}

int Row_Count(int n) { return std::clamp(n, 0, kLayoutSlots); }

// The bolts at the main beam: the top and the side edge distance and the
// distance between the outer and the inner bolt are the plate's; the
// vertical pitches have their minimum in the bolt-row tests.
void Main_Beam_Bolts(Findings* out, const char* label, const ConnectionSide& s) {
    const int n = Row_Count(s.n_z_ht);
    if (n > 0) {
        Side_Length(out, label, cp850("oberer Randabstand am Hauptträger"), cp850("e╬\\z,0╬r"), s.e_z_ht[0], Sign::NotNegative);
    }
    for (int i = 1; i < n; ++i) {
        char symbol[40];
        std::snprintf(symbol, sizeof symbol, cp850("p╬\\z,%d-%d╬r"), i, i + 1);
        Side_Length_Bound(out, label, cp850("vertikaler Schraubenabstand am Hauptträger"), symbol, s.e_z_ht[i]);
    }
    Side_Length(out, label, cp850("seitlicher Randabstand am Hauptträger"), cp850("e╬\\x,0╬r"), s.e_x0_ht,
                Sign::NotNegative);
    if (s.n_x_ht == 4) {
        Side_Length(out, label, cp850("horizontaler Abstand am Hauptträger"), cp850("p╬\\x╬r"), s.p_x_ht,
                    Sign::NotNegative);
    }
}

// The bolts at the secondary beam: the top edge distance and the vertical
// pitches have their minimum in the bolt-row tests; the side edge distance
// and the horizontal pitches must not be negative.
void Secondary_Beam_Bolts(Findings* out, const char* label, const ConnectionSide& s) {
    const int n_v = Row_Count(s.n_z);
    if (n_v > 0) Side_Length_Bound(out, label, cp850("oberer Randabstand am Nebenträger"), cp850("e╬\\z,0╬r"), s.d_z[0]);
    for (int i = 1; i < n_v; ++i) {
        char symbol[40];
        std::snprintf(symbol, sizeof symbol, cp850("p╬\\z,%d-%d╬r"), i, i + 1);
        Side_Length_Bound(out, label, cp850("vertikaler Schraubenabstand am Nebenträger"), symbol, s.d_z[i]);
    }
    const int n_h = Row_Count(s.n_y);
    if (n_h > 0) {
        Side_Length(out, label, cp850("seitlicher Randabstand am Nebenträger"), cp850("e╬\\x,0╬r"), s.d_y[0],
                    Sign::NotNegative);
    }
    for (int i = 1; i < n_h; ++i) {
        char symbol[40];
        std::snprintf(symbol, sizeof symbol, cp850("p╬\\x,%d-%d╬r"), i, i + 1);
        Side_Length(out, label, cp850("horizontaler Schraubenabstand am Nebenträger"), symbol, s.d_y[i],
                    Sign::NotNegative);
    }
}

bool Hollow(const SectionRecord& s) { return s.type == 8 || s.type == 9; }

// A library section is the catalogue's section of its name: a type of
// another family would design another shape under that name (a tee or a
// flat bar named "IPE300"). Such a record is refused; the type families
// are those of the section page, where any I-like type fits any I-like
// section. A name of no known family (a flat, a name the catalogue does not
// hold) says nothing of its type.
void Catalogue_Type(Findings* out, const SectionRecord& s, const char* label, const char* role) {
    if (!Catalogue_Type_Contradicted(s)) return;
    char name[kSectionNameSize];
    std::snprintf(name, sizeof name, "%s", s.name);
    Trim_Blanks_In_Place(name);
    int family_type = 0;
    Section_Type_From_Name(name, &family_type);
    out->result = 1;
    char given[kSectionNameSize];
    char catalogue[kSectionNameSize];
    std::snprintf(given, sizeof given, "%s", Section_Type_Name(s.type));
    std::snprintf(catalogue, sizeof catalogue, "%s", Section_Type_Name(family_type));
    Trim_Blanks_In_Place(given);
    Trim_Blanks_In_Place(catalogue);
    if (out->list) {
        VuzWrt_Printf(out->list,
                      cp850("%s%sFehler Querschnitt %s%s: Querschnittstyp %d (%s) ist nicht der des Profilkatalogs "
                            "(%s) %s\n"),
                      Lib_Line_Prefix, label, role, name, s.type, given, catalogue, Mark_Error());
    }
    if (out->windows) {
        PrintMessage(cp850("%sFehler Querschnitt %s%s: Querschnittstyp %d (%s) ist nicht der des Profilkatalogs (%s) !!"),
                     label, role, name, s.type, given, catalogue);
    }
}

// A library cleat section of a name but without type: a damaged record,
// which says what it is by name and is no blank to put the default in.
bool Named_Cleat_Without_Type(const SectionRecord& s) {
    if (s.kind != 1 || s.type != 0) return false;
    char name[kSectionNameSize];
    std::snprintf(name, sizeof name, "%s", s.name);
    Trim_Blanks_In_Place(name);
    return name[0] != '\0';
}

// A beam of the connection is a section of some type: one of type 0
// ("Default") passes the section check unchecked and without section values,
// so a damaged type would be designed with none. A cleat section of another
// type than the connection takes is replaced by the bolt-layout check, but
// one of a name and no type is refused here as a beam is (see
// Cleat_Type_Refused).
void Member_Section(Findings* out, const SectionRecord& s, const char* label, const char* role, bool beam) {
    if (Check_Section_Dimensions(&s, out->list, out->show, label, role)) out->result = 1;
    Catalogue_Type(out, s, label, role);
    if (!beam && !Named_Cleat_Without_Type(s)) return;
    if (s.type != 0 || (s.kind != 0 && s.kind != 1)) return;
    out->result = 1;
    char name[kSectionNameSize];
    std::snprintf(name, sizeof name, "%s", s.kind == 1 ? s.name : Section_Type_Name(0));
    Trim_Blanks_In_Place(name);
    if (out->list) {
        VuzWrt_Printf(out->list, cp850("%s%sFehler Querschnitt %s%s: ohne Querschnittstyp %s\n"), Lib_Line_Prefix,
                      label, role, name, Mark_Error());
    }
    if (out->windows) PrintMessage(cp850("%sFehler Querschnitt %s%s: ohne Querschnittstyp !!"), label, role, name);
}

void Check_Side(Findings* out, const ConnectionRecord& r, const ConnectionSide& s, const char* label) {
    const int type = r.type;
    const bool hollow = Hollow(s.beam);
    const bool cleats = type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted;
    Member_Section(out, s.beam, label, "", true);
    if (cleats) Member_Section(out, s.cleat, label, "Anschlussprofil ", false);
    if (type < kTypeCleatsBoltedWelded || type > kTypeFinPlate) return;

    Side_Length(out, label, cp850("Höhenlage zum Hauptträger"), cp850("h╬\\o╬r"), s.h_o, Sign::Either);
    Side_Length(out, label, "Lage des Anschlusses", cp850("ü╬\\o╬r"), s.ue_o, Sign::Either);
    if (type != kTypeEndPlate) Side_Length(out, label, cp850("Abstand zum Hauptträger"), "s", s.s, Sign::NotNegative);
    if (cleats) {
        Side_Length(out, label, hollow ? cp850("Länge des T-Profils") : cp850("Länge der Winkelprofile"),
                    cp850("b╬\\a╬r"), s.b_a, Sign::NotNegative);
    }
    if (type == kTypeEndPlate) Plate_Lengths(out, label, s.plates[kEndPlate], true);
    if (type == kTypeFinPlate) Plate_Lengths(out, label, s.plates[kFinPlate], false);

    // Notches are made in a beam supported at a web only.
    const bool notches = r.support == kSupportBeamWeb && !hollow;
    if (notches && s.notch_ep_o) {
        Side_Length(out, label, "Tiefe der Ausklinkung oben", cp850("e╬\\o╬r"), s.e_o, Sign::NotNegative);
        Side_Length(out, label, cp850("Länge der Ausklinkung oben"), cp850("a╬\\o╬r"), s.a_o, Sign::NotNegative);
    }
    if (notches && s.notch_ep_u) {
        Side_Length(out, label, "Tiefe der Ausklinkung unten", cp850("e╬\\u╬r"), s.e_u, Sign::NotNegative);
        Side_Length(out, label, cp850("Länge der Ausklinkung unten"), cp850("a╬\\u╬r"), s.a_u, Sign::NotNegative);
    }
    if (notches && (s.notch_ep_o || s.notch_ep_u)) {
        Side_Length(out, label, s.notch_drilled ? "Bohrradius" : "Ausrundungsradius",
                    s.notch_drilled ? cp850("r╬\\b╬r") : cp850("r╬\\a╬r"), s.r_notch, Sign::NotNegative);
    }

    if (type != kTypeCleatsBolted) Side_Length(out, label, "Dicke je Naht", cp850("a╬\\w╬r"), s.a_w, Sign::NotNegative);
    if (hollow && type != kTypeEndPlate) {
        Side_Length(out, label, "Dicke je Naht am Hohlprofil", cp850("a╬\\w,h╬r"), s.a_w2, Sign::NotNegative);
    } else if (type == kTypeCleatsBoltedWelded) {
        Side_Length(out, label, "Dicke je Stirnnaht", cp850("a╬\\w,s╬r"), s.a_w2, Sign::NotNegative);
    }

    if (type != kTypeFinPlate) Main_Beam_Bolts(out, label, s);
    if ((type == kTypeCleatsBolted || type == kTypeFinPlate) && !hollow) Secondary_Beam_Bolts(out, label, s);
}

}  // namespace

bool Cleat_Type_Refused(const SectionRecord& cleat) {
    return cleat.type < 0 || cleat.type >= kSectionTypeCount || Named_Cleat_Without_Type(cleat) ||
           Catalogue_Type_Contradicted(cleat);
}

bool Catalogue_Type_Contradicted(const SectionRecord& s) {
    if (s.kind != 1 || s.type < 1 || s.type >= kSectionTypeCount) return false;
    char name[kSectionNameSize];
    std::snprintf(name, sizeof name, "%s", s.name);
    Trim_Blanks_In_Place(name);
    int family_type = 0;
    if (!Section_Type_From_Name(name, &family_type)) return false;
    int type = s.type;
    return !Section_Type_From_Name(name, &type);
}

int Check_Connection_Dimensions(const ConnectionRecord* r, FILE* list, int show, const char* main_label,
                                const char* const side_labels[2]) {
    if (r == nullptr) return 0;
    Findings out{list, show, show != 0 && !Batch_Mode, 0};
    // Without a secondary beam there is nothing to design, which the check
    // reports on its own; the main beam of an empty record has no type yet.
    const bool any_side = r->side[kSideRight].present || r->side[kSideLeft].present;
    Member_Section(&out, r->main_beam, main_label, "", any_side);
    for (int index : {kSideRight, kSideLeft}) {
        if (r->side[index].present) Check_Side(&out, *r, r->side[index], side_labels[index]);
    }
    return out.result;
}

bool Connection_Dimensions_Possible(const ConnectionRecord* r) {
    const char* const none[2] = {"", ""};
    return Check_Connection_Dimensions(r, nullptr, 0, "", none) == 0;
}
