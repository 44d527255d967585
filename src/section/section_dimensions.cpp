// The dimensions a section can have (contract in section_dimensions.h).
//
// A finding's list line reads, for example,
//   "Träger rechts: Fehler Querschnitt IPE300: Flanschbreite unten b_fu =
//    0.0 mm, zulässig ≥ 0.001 mm !!"
// A relation between two fields is tested only when both passed their own
// tests, so that one damaged value gives one line.

#include "section/section_dimensions.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "base/text_fields.h"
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
                          Dimension_Text(V(f)).c_str(), requirement.c_str(), Mark_Error());
        }
        if (out_->windows) {
            PrintMessage(cp850("%sFehler Querschnitt %s: %s %s = %s mm, zulässig %s !!"), label_, designation_.c_str(),
                         n.name, Dimension_Screen_Text(n.symbol).c_str(), Dimension_Text(V(f)).c_str(),
                         Dimension_Screen_Text(requirement).c_str());
        }
    }

    // Within the bound of every length; false after a finding.
    bool Bounded(SectionField f) {
        if (std::fabs(V(f)) <= kLengthMax) return true;
        Report(f, V(f) < 0.0 ? Dimension_Requirement(true, "", -kLengthMax) : Dimension_Requirement(false, "", kLengthMax));
        return false;
    }

    // Dimensions the section is made of: present and bounded.
    void Needed(std::initializer_list<SectionField> fields) {
        for (SectionField f : fields) {
            if (V(f) < kMissing) {
                Report(f, Dimension_Requirement(true, "", kMissing));
            } else {
                Bounded(f);
            }
        }
    }

    // Radii, throats and overhangs: 0 is none, a negative value cannot be.
    void Not_Negative(SectionField f) {
        if (V(f) < 0.0) {
            Report(f, Dimension_Requirement(true, "", 0.0));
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
        if (All_Ok(f, others) && V(f) < bound - kFitTolerance) Report(f, Dimension_Requirement(true, symbol, bound));
    }

    void At_Most(SectionField f, double bound, const char* symbol, std::initializer_list<SectionField> others) {
        if (All_Ok(f, others) && V(f) > bound + kFitTolerance) Report(f, Dimension_Requirement(false, symbol, bound));
    }

    Findings* out_;
    const SectionRecord& s_;
    const char* label_;
    Shape shape_;
    std::string designation_;
    bool ok_[kSectionFields] = {true, true, true, true, true, true, true, true, true, true, true, true};
};


}  // namespace

std::string Dimension_Text(double v) {
    char text[48];
    const double a = std::fabs(v);
    if (a == 0.0 || (a >= 0.05 && a < 1e7)) {
        std::snprintf(text, sizeof text, "%.1lf", v);
    } else {
        std::snprintf(text, sizeof text, "%.3g", v);
    }
    return text;
}

std::string Dimension_Requirement(bool at_least, const char* symbol, double bound) {
    char text[160];
    const std::string value = Dimension_Text(bound);
    if (symbol == nullptr || symbol[0] == '\0') {
        std::snprintf(text, sizeof text, at_least ? cp850("≥ %s mm") : cp850("≤ %s mm"), value.c_str());
    } else {
        std::snprintf(text, sizeof text, at_least ? cp850("≥ %s = %s mm") : cp850("≤ %s = %s mm"), symbol,
                      value.c_str());
    }
    return text;
}

std::string Dimension_Screen_Text(const std::string& list_text) {
    constexpr char kEscape = '\xCE';
    std::string text;
    for (std::size_t i = 0; i < list_text.size(); ++i) {
        if (list_text[i] != kEscape) {
            text += list_text[i];
            continue;
        }
        if (++i >= list_text.size()) break;
        if (list_text[i] == '\\') {
            text += '_';
        } else if (list_text[i] == '{') {
            while (i < list_text.size() && list_text[i] != '}') ++i;
        }
    }
    return text;
}

int Check_Section_Dimensions(const SectionRecord* section, FILE* list, int show, const char* label, const char* role) {
    if (section == nullptr) return 0;
    Findings out{list, show != 0 && !Batch_Mode, 0};
    SectionDimensions(&out, *section, label != nullptr ? label : "", role != nullptr ? role : "").Run();
    return out.result;
}

bool Section_Dimensions_Possible(const SectionRecord* section) {
    return Check_Section_Dimensions(section, nullptr, 0, "", "") == 0;
}
