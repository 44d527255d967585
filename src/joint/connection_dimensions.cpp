// The dimensions a connection can have (contract in connection_dimensions.h).
//
// A finding's list line names the member by the label, then the section (its
// library name, or its kind for a parametric one), the field as the section
// printout or the input page names it with its symbol, the value and what
// the value would have to be:
//   "Träger rechts: Fehler Querschnitt IPE300: Flanschbreite unten b_fu =
//    0.0 mm, zulässig ≥ t_w = 7.1 mm !!"
// A relation between two fields is tested only when both passed their own
// tests, so that one damaged value gives one line.

#include "joint/connection_dimensions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "base/text_fields.h"
#include "joint/connection_record.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"
#include "section/section_kinds.h"
#include "section/section_record.h"

namespace {

// A section dimension below it counts as missing (the section check's own
// smallest dimension).
constexpr double kMissing = 0.001;
// Two fields that meet within it fit each other.
constexpr double kFitTolerance = 0.001;

struct Findings {
    FILE* list;
    bool windows;
    int result;
};

// A length as the line shows it: one decimal for the usual sizes, its
// significant digits for a tiny or a huge one (0.0001, 1e+29).
std::string Length_Text(double v) {
    char text[48];
    const double a = std::fabs(v);
    if (a == 0.0 || (a >= 0.05 && a < 1e7)) {
        std::snprintf(text, sizeof text, "%.1lf", v);
    } else {
        std::snprintf(text, sizeof text, "%.3g", v);
    }
    return text;
}

// "≥ 0.001 mm", "≤ 10000 mm", or with the other side's symbol
// "≥ t╬\w╬r = 7.1 mm".
std::string Requirement(bool at_least, const char* symbol, double bound) {
    char text[160];
    const std::string value = Length_Text(bound);
    if (symbol == nullptr || symbol[0] == '\0') {
        std::snprintf(text, sizeof text, at_least ? cp850("≥ %s mm") : cp850("≤ %s mm"), value.c_str());
    } else {
        std::snprintf(text, sizeof text, at_least ? cp850("≥ %s = %s mm") : cp850("≤ %s = %s mm"), symbol,
                      value.c_str());
    }
    return text;
}

std::string Upper_Bound_Requirement(double value) {
    return value < 0.0 ? Requirement(true, "", -kConnectionLengthMax) : Requirement(false, "", kConnectionLengthMax);
}

// ---------------------------------------------------------------- sections

enum SectionField { kH, kTw, kBfo, kTfo, kBfu, kTfu, kBuo, kBuu, kRo, kR2o, kAo, kAu, kSectionFields };

double Field_Value(const SectionRecord& s, SectionField f) {
    switch (f) {
        case kH: return s.h;
        case kTw: return s.t_w;
        case kBfo: return s.b_fo;
        case kTfo: return s.t_fo;
        case kBfu: return s.b_fu;
        case kTfu: return s.t_fu;
        case kBuo: return s.b_uo;
        case kBuu: return s.b_uu;
        case kRo: return s.r_o;
        case kR2o: return s.r2_o;
        case kAo: return s.a_o;
        case kAu: return s.a_u;
        default: return 0.0;
    }
}

enum class Shape { Flat, Round, Angle, ILike, Channel, Z, Rhs, Tube, Tee, Box, Trapezoid, None };

Shape Shape_Of(int type) {
    switch (type) {
        case 1: return Shape::Flat;
        case 2: return Shape::Round;
        case 3: return Shape::Angle;
        case 4: case 5: case 7: case 10: case 13: return Shape::ILike;
        case 6: case 12: return Shape::Channel;
        case 14: return Shape::Z;
        case 8: return Shape::Rhs;
        case 9: return Shape::Tube;
        case 11: case 15: return Shape::Tee;
        case 16: return Shape::Box;
        case 17: return Shape::Trapezoid;
        default: return Shape::None;
    }
}

struct FieldName {
    const char* name;    // as the section printout names it
    const char* symbol;  // with its index markup
};

FieldName Field_Name(Shape shape, SectionField f) {
    switch (f) {
        case kH:
            switch (shape) {
                case Shape::Flat: return {cp850("Höhe"), "h"};
                case Shape::Round:
                case Shape::Tube: return {"Durchmesser", "d"};
                case Shape::Angle: return {cp850("Schenkellänge 1"), cp850("l╬\\1╬r")};
                case Shape::Channel:
                case Shape::Z:
                case Shape::Trapezoid: return {cp850("Profilhöhe"), "h"};
                default: return {cp850("Gesamthöhe"), "h"};
            }
        case kTw:
            switch (shape) {
                case Shape::Flat: return {"Dicke", "t"};
                case Shape::Tube: return {"Wanddicke", "t"};
                case Shape::Angle: return {"Schenkeldicke 1", cp850("t╬\\1╬r")};
                default: return {"Stegdicke", cp850("t╬\\w╬r")};
            }
        case kBfo:
            switch (shape) {
                case Shape::Angle: return {cp850("Schenkellänge 2"), cp850("l╬\\2╬r")};
                case Shape::ILike:
                case Shape::Box: return {"Flanschbreite oben", cp850("b╬\\fo╬r")};
                case Shape::Channel: return {cp850("Schenkellänge"), "l"};
                case Shape::Z: return {"Profilbreite", "b"};
                case Shape::Rhs: return {"Gesamtbreite", "b"};
                default: return {"Flanschbreite", cp850("b╬\\f╬r")};
            }
        case kTfo:
            switch (shape) {
                case Shape::Angle: return {"Schenkeldicke 2", cp850("t╬\\2╬r")};
                case Shape::ILike:
                case Shape::Box: return {"Flanschdicke oben", cp850("t╬\\fo╬r")};
                case Shape::Channel: return {"Schenkeldicke", cp850("t╬\\f╬r")};
                default: return {"Flanschdicke", cp850("t╬\\f╬r")};
            }
        case kBfu:
            if (shape == Shape::Trapezoid) return {cp850("Fußbreite"), "b"};
            return {"Flanschbreite unten", cp850("b╬\\fu╬r")};
        case kTfu: return {"Flanschdicke unten", cp850("t╬\\fu╬r")};
        case kBuo: return {cp850("Überstand oben"), cp850("b╬\\üo╬r")};
        case kBuu: return {cp850("Überstand unten"), cp850("b╬\\üu╬r")};
        case kRo: return {"Ausrundungsradius", "r"};
        case kR2o: return {"Ausrundungsradius", cp850("r╬\\2╬r")};
        case kAo:
            if (shape == Shape::ILike) return {"Nahtdicke oben", cp850("a╬\\o╬r")};
            return {"Nahtdicke", "a"};
        case kAu: return {"Nahtdicke unten", cp850("a╬\\u╬r")};
        default: return {"", ""};
    }
}

// The tests of one section; every finding names the section and the field.
class SectionDimensions {
public:
    SectionDimensions(Findings* out, const SectionRecord& s, const char* label, const char* role)
        : out_(out), s_(s), label_(label), shape_(Shape_Of(s.type)) {
        char name[kSectionNameSize];
        if (s.kind == 1) {
            std::memcpy(name, s.name, sizeof name);
        } else {
            std::snprintf(name, sizeof name, "%s", Section_Type_Name(s.type));
        }
        name[kSectionNameSize - 1] = '\0';
        Trim_Blanks_In_Place(name);
        designation_ = std::string(role) + name;
    }

    void Run() {
        // An imported section has no dimensions of its own here, and a
        // section of no type is refused by the section check.
        if (s_.kind != 0 && s_.kind != 1) return;
        switch (shape_) {
            case Shape::Flat:
                Needed({kH, kTw});
                break;
            case Shape::Round:
                Needed({kH});
                break;
            case Shape::Tube:
                Needed({kH, kTw});
                At_Most(kTw, V(kH) / 2.0, "d/2", {kH});
                break;
            case Shape::Angle:
                Needed({kH, kTw, kBfo, kTfo});
                Rolled_Radii(true);
                At_Least(kBfo, V(kTw), cp850("t╬\\1╬r"), {kTw});
                At_Least(kH, V(kTfo), cp850("t╬\\2╬r"), {kTfo});
                if (Rolled()) {
                    At_Most(kRo, V(kH) - V(kTfo), cp850("l╬\\1╬r-t╬\\2╬r"), {kH, kTfo});
                    At_Most(kRo, V(kBfo) - V(kTw), cp850("l╬\\2╬r-t╬\\1╬r"), {kBfo, kTw});
                }
                break;
            case Shape::ILike:
                Needed({kH, kTw, kBfo, kTfo, kBfu, kTfu});
                Rolled_Radii(false);
                Weld_Throats(true);
                At_Least(kBfo, V(kTw), cp850("t╬\\w╬r"), {kTw});
                At_Least(kBfu, V(kTw), cp850("t╬\\w╬r"), {kTw});
                At_Least(kH, V(kTfo) + V(kTfu), cp850("t╬\\fo╬r+t╬\\fu╬r"), {kTfo, kTfu});
                if (Rolled()) {
                    At_Most(kRo, (V(kBfo) - V(kTw)) / 2.0, cp850("(b╬\\fo╬r-t╬\\w╬r)/2"), {kBfo, kTw});
                    At_Most(kRo, (V(kBfu) - V(kTw)) / 2.0, cp850("(b╬\\fu╬r-t╬\\w╬r)/2"), {kBfu, kTw});
                    At_Most(kRo, (V(kH) - V(kTfo) - V(kTfu)) / 2.0, cp850("(h-t╬\\fo╬r-t╬\\fu╬r)/2"),
                            {kH, kTfo, kTfu});
                }
                break;
            case Shape::Channel:
            case Shape::Z:
                Needed({kH, kTw, kBfo, kTfo});
                Rolled_Radii(true);
                Weld_Throats(false);
                At_Least(kBfo, V(kTw), cp850("t╬\\w╬r"), {kTw});
                At_Least(kH, 2.0 * V(kTfo), cp850("2t╬\\f╬r"), {kTfo});
                if (Rolled()) {
                    At_Most(kRo, V(kBfo) - V(kTw), cp850("b-t╬\\w╬r"), {kBfo, kTw});
                    At_Most(kRo, V(kH) / 2.0 - V(kTfo), cp850("h/2-t╬\\f╬r"), {kH, kTfo});
                }
                break;
            case Shape::Rhs:
                Needed({kH, kTw, kBfo, kTfo});
                Rolled_Radii(true);
                Weld_Throats(false);
                At_Most(kTw, V(kBfo) / 2.0, "b/2", {kBfo});
                At_Most(kTfo, V(kH) / 2.0, "h/2", {kH});
                if (Rolled()) {
                    for (SectionField r : {kRo, kR2o}) {
                        At_Most(r, V(kBfo) / 2.0, "b/2", {kBfo});
                        At_Most(r, V(kH) / 2.0, "h/2", {kH});
                    }
                }
                break;
            case Shape::Tee:
                Needed({kH, kTw, kBfo, kTfo});
                Rolled_Radii(true);
                Weld_Throats(false);
                At_Least(kBfo, V(kTw), cp850("t╬\\w╬r"), {kTw});
                At_Least(kH, V(kTfo), cp850("t╬\\f╬r"), {kTfo});
                if (Rolled()) {
                    At_Most(kRo, (V(kBfo) - V(kTw)) / 2.0, cp850("(b╬\\f╬r-t╬\\w╬r)/2"), {kBfo, kTw});
                    At_Most(kRo, V(kH) - V(kTfo), cp850("h-t╬\\f╬r"), {kH, kTfo});
                }
                break;
            case Shape::Box:
                Needed({kH, kTw, kBfo, kTfo, kBfu, kTfu});
                Not_Negative(kBuo);
                Not_Negative(kBuu);
                At_Least(kH, V(kTfo) + V(kTfu), cp850("t╬\\fo╬r+t╬\\fu╬r"), {kTfo, kTfu});
                At_Most(kBuo, V(kBfo) / 2.0, cp850("b╬\\fo╬r/2"), {kBfo});
                At_Most(kBuu, V(kBfu) / 2.0, cp850("b╬\\fu╬r/2"), {kBfu});
                break;
            case Shape::Trapezoid:
                Needed({kH, kTw, kBfo, kTfo, kBfu});
                At_Least(kH, V(kTfo), cp850("t╬\\f╬r"), {kTfo});
                break;
            case Shape::None: break;
        }
    }

private:
    double V(SectionField f) const { return Field_Value(s_, f); }
    bool Rolled() const { return s_.rolled != 0 && ok_[kRo]; }

    void Report(SectionField f, const std::string& requirement) {
        ok_[f] = false;
        out_->result = 1;
        const FieldName n = Field_Name(shape_, f);
        if (out_->list) {
            VuzWrt_Printf(out_->list, cp850("%s%sFehler Querschnitt %s: %s %s = %s mm, zulässig %s %s\n"),
                          Lib_Line_Prefix, label_, designation_.c_str(), n.name, n.symbol,
                          Length_Text(V(f)).c_str(), requirement.c_str(), Mark_Error());
        }
        if (out_->windows) PrintMessage(cp850("%sFehler Querschnitt %s: %s !!"), label_, designation_.c_str(), n.name);
    }

    // Within the bound of every length; false after a finding.
    bool Bounded(SectionField f) {
        if (std::fabs(V(f)) <= kConnectionLengthMax) return true;
        Report(f, Upper_Bound_Requirement(V(f)));
        return false;
    }

    // Dimensions the section is made of: present and bounded.
    void Needed(std::initializer_list<SectionField> fields) {
        for (SectionField f : fields) {
            if (V(f) < kMissing) {
                Report(f, Requirement(true, "", kMissing));
            } else {
                Bounded(f);
            }
        }
    }

    // Radii, throats and overhangs: 0 is none, a negative value cannot be.
    void Not_Negative(SectionField f) {
        if (V(f) < 0.0) {
            Report(f, Requirement(true, "", 0.0));
        } else {
            Bounded(f);
        }
    }

    // The corner radii of a rolled section (with its second radius where the
    // type has one; the bottom radii are copies of the top ones).
    void Rolled_Radii(bool second) {
        if (s_.rolled == 0) return;
        Not_Negative(kRo);
        if (second) Not_Negative(kR2o);
    }

    // The fillet welds of a welded section (a weld through the full
    // thickness has no throat of its own).
    void Weld_Throats(bool bottom) {
        if (s_.rolled != 0) return;
        if (s_.weld_o == 0) Not_Negative(kAo);
        if (bottom && s_.weld_u == 0) Not_Negative(kAu);
    }

    bool All_Ok(SectionField f, std::initializer_list<SectionField> others) const {
        if (!ok_[f]) return false;
        for (SectionField o : others) {
            if (!ok_[o]) return false;
        }
        return true;
    }

    void At_Least(SectionField f, double bound, const char* symbol, std::initializer_list<SectionField> others) {
        if (All_Ok(f, others) && V(f) < bound - kFitTolerance) Report(f, Requirement(true, symbol, bound));
    }

    void At_Most(SectionField f, double bound, const char* symbol, std::initializer_list<SectionField> others) {
        if (All_Ok(f, others) && V(f) > bound + kFitTolerance) Report(f, Requirement(false, symbol, bound));
    }

    Findings* out_;
    const SectionRecord& s_;
    const char* label_;
    Shape shape_;
    std::string designation_;
    bool ok_[kSectionFields] = {true, true, true, true, true, true, true, true, true, true, true, true};
};

void Check_Section(Findings* out, const SectionRecord& s, const char* label, const char* role) {
    SectionDimensions(out, s, label, role).Run();
}

// ---------------------------------------------------------------- the sides' lengths

enum class Sign { NotNegative, Either };

void Side_Length(Findings* out, const char* label, const char* name, const char* symbol, double value, Sign sign) {
    std::string requirement;
    if (sign == Sign::NotNegative && value < 0.0) {
        requirement = Requirement(true, "", 0.0);
    } else if (std::fabs(value) > kConnectionLengthMax) {
        requirement = Upper_Bound_Requirement(value);
    } else {
        return;
    }
    out->result = 1;
    if (out->list) {
        VuzWrt_Printf(out->list, cp850("%s%sFehler Abmessung: %s %s = %s mm, zulässig %s %s\n"), Lib_Line_Prefix, label,
                      name, symbol, Length_Text(value).c_str(), requirement.c_str(), Mark_Error());
    }
    if (out->windows) PrintMessage(cp850("%sFehler in den Abmessungen: %s !!"), label, name);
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
        Side_Length(out, label, "oberer Randabstand am Hauptträger", cp850("e╬\\z,0╬r"), s.e_z_ht[0], Sign::NotNegative);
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

void Check_Side(Findings* out, const ConnectionRecord& r, const ConnectionSide& s, const char* label) {
    const int type = r.type;
    const bool hollow = Hollow(s.beam);
    const bool cleats = type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted;
    Check_Section(out, s.beam, label, "");
    if (cleats) Check_Section(out, s.cleat, label, "Anschlussprofil ");
    if (type < kTypeCleatsBoltedWelded || type > kTypeFinPlate) return;

    Side_Length(out, label, cp850("Höhenlage zum Hauptträger"), cp850("h╬\\o╬r"), s.h_o, Sign::Either);
    Side_Length(out, label, "Lage des Anschlusses", cp850("ü╬\\o╬r"), s.ue_o, Sign::Either);
    if (type != kTypeEndPlate) Side_Length(out, label, "Abstand zum Hauptträger", "s", s.s, Sign::NotNegative);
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

int Check_Connection_Dimensions(const ConnectionRecord* r, FILE* list, int show, const char* main_label,
                                const char* const side_labels[2]) {
    if (r == nullptr) return 0;
    Findings out{list, show != 0 && !Batch_Mode, 0};
    Check_Section(&out, r->main_beam, main_label, "");
    for (int index : {kSideRight, kSideLeft}) {
        if (r->side[index].present) Check_Side(&out, *r, r->side[index], side_labels[index]);
    }
    return out.result;
}

bool Connection_Dimensions_Possible(const ConnectionRecord* r) {
    const char* const none[2] = {"", ""};
    return Check_Connection_Dimensions(r, nullptr, 0, "", none) == 0;
}
