// What the DIN 18800 road cannot design (contract in din_road_check.h).

#include "joint/din_road_check.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "joint/connection_record.h"
#include "joint/joint_loads.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/fastener_tables.h"
#include "material/material_grades.h"
#include "section/section_types.h"
#include "platform/window/messages.h"

namespace {

// A force the run would see (N): the typified run notes a normal force from
// 0.1 N on.
constexpr double kForceSeen = 0.1;
constexpr double kLeastGammaM = 1.0;
constexpr double kNotchSeen = 0.01;  // mm
constexpr double kDinNotchRadius = 8.5;  // mm: a hole or rounding of 17 mm diameter
constexpr double kDinLeastThroat = 2.0;  // mm, DIN 18800-1, El. 519
constexpr double kThroatTolerance = 0.001;  // mm
constexpr double kDinThickest = 80.0;  // mm: DIN 18800-1, Table 1 gives f_y,k up to this thickness
constexpr int kHollowRound = 8, kHollowSquare = 9;  // section types of hollow sections

const char* const kNotConsidered = cp850("wird bei DIN 18800 nicht berücksichtigt");

struct Findings {
    FILE* list;
    std::vector<std::string> screen;
    int result = 0;

    // One finding: the list line (label, text, mark) and the window's line.
    void Add(const char* label, const std::string& list_text, const std::string& screen_text) {
        result = 1;
        if (list) VuzWrt_Printf(list, "%s%s%s %s\n", Lib_Line_Prefix, label, list_text.c_str(), Mark_Error());
        screen.push_back(std::string(label) + screen_text);
    }
};

std::string Kn(double newton) {
    char text[48];
    const double kN = newton * 0.001;
    if (std::fabs(kN) >= 0.05) std::snprintf(text, sizeof text, "%.1lf kN", kN);
    else std::snprintf(text, sizeof text, "%.3g kN", kN);
    return text;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char text[320];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

const JointLoadCase* Table_In_Force(const JointLoadSet& loads) {
    if (loads.active == kLoadTableFirst) return loads.cases_a;
    if (loads.active == kLoadTableSecond) return loads.cases_b;
    return nullptr;
}

void Forces(const ConnectionRecord* r, Findings* out, const char* const labels[2]) {
    const JointLoadCase* table = Table_In_Force(r->loads);
    if (table == nullptr) return;
    struct Force {
        const char* name;
        const char* list_symbol;
        const char* screen_symbol;
        double JointLoadCase::*field[2];
        bool always;  // refused on a side with a beam too
    };
    const Force forces[] = {
        {"Normalkraft", cp850("N╬\\%d,Ed╬r"), "N%d,Ed", {&JointLoadCase::N1, &JointLoadCase::N2}, true},
        {"seitliche Querkraft", cp850("V╬\\%dy,Ed╬r"), "V%dy,Ed", {&JointLoadCase::V1y, &JointLoadCase::V2y}, true},
        {"Querkraft", cp850("V╬\\%dz,Ed╬r"), "V%dz,Ed", {&JointLoadCase::V1z, &JointLoadCase::V2z}, false},
    };
    for (int c = 0; c < r->loads.count; ++c) {
        for (int s : {kSideRight, kSideLeft}) {
            const int cut = s == kSideRight ? 1 : 2;
            const bool beam = r->side[s].present != 0;
            for (const Force& f : forces) {
                const double value = table[c].*f.field[s];
                // A value that is no number is the bounds check's finding.
                if (!(std::fabs(value) > kForceSeen) || std::isnan(value)) continue;
                if (beam && !f.always) continue;
                // Lateral shears the loads page switched off are left out on every road.
                if (f.field[0] == &JointLoadCase::V1y && r->loads.lateral_shear_off) continue;
                const std::string list_symbol = Format(f.list_symbol, cut);
                const std::string screen_symbol = Format(f.screen_symbol, cut);
                const char* why = beam ? "" : cp850(" ohne Träger");
                out->Add(labels[s],
                         Format("Fehler DIN 18800 Lk %d: %s %s = %s%s %s", c + 1, f.name, list_symbol.c_str(),
                                Kn(value).c_str(), why, kNotConsidered),
                         Format("Lk %d: %s %s = %s%s %s.", c + 1, f.name, screen_symbol.c_str(), Kn(value).c_str(), why,
                                kNotConsidered));
            }
        }
    }
}

void Notches(const ConnectionRecord* r, int s, Findings* out, const char* label) {
    const ConnectionSide& side = r->side[s];
    const bool upper = side.notch_o != 0, lower = side.notch_u != 0;
    if (!upper && !lower) return;
    if (r->type == kTypeFinPlate) {
        out->Add(label,
                 Format(cp850("Fehler DIN 18800: Ausklinkung (a╬\\o╬r = %.1lf mm, e╬\\o╬r = %.1lf mm, a╬\\u╬r = %.1lf "
                              "mm, e╬\\u╬r = %.1lf mm) am Fahnenblech %s"),
                        upper ? side.a_o : 0.0, upper ? side.e_o : 0.0, lower ? side.a_u : 0.0, lower ? side.e_u : 0.0,
                        kNotConsidered),
                 Format(cp850("Ausklinkung am Fahnenblech %s."), kNotConsidered));
        return;
    }
    if (lower && !upper) {
        out->Add(label,
                 Format(cp850("Fehler DIN 18800: untere Ausklinkung ohne obere (a╬\\u╬r = %.1lf mm, e╬\\u╬r = %.1lf mm) "
                              "%s"),
                        side.a_u, side.e_u, kNotConsidered),
                 Format(cp850("Untere Ausklinkung ohne obere (au = %.1lf mm, eu = %.1lf mm) %s."), side.a_u, side.e_u,
                        kNotConsidered));
        return;
    }
    // The typified cleats and fin plate are worked out for a notch corner
    // drilled or rounded at 17 mm diameter; another radius is refused,
    // never designed as that one.
    if (r->type != kTypeEndPlate && !(std::fabs(side.r_notch - kDinNotchRadius) <= 0.1)) {
        const char* name = side.notch_drilled ? cp850("Bohrradius r╬\\b╬r") : cp850("Ausrundungsradius r╬\\a╬r");
        const char* plain = side.notch_drilled ? "Bohrradius rb" : "Ausrundungsradius ra";
        out->Add(label,
                 Format(cp850("Fehler DIN 18800: %s = %.1lf mm %s (nur %.1lf mm: Bohrung bzw. Ausrundung mit 17 mm "
                              "Durchmesser)"),
                        name, side.r_notch, kNotConsidered, kDinNotchRadius),
                 Format(cp850("%s = %.1lf mm %s (nur %.1lf mm: Bohrung bzw. Ausrundung mit 17 mm Durchmesser)."), plain,
                        side.r_notch, kNotConsidered, kDinNotchRadius));
    }
    if (upper && lower && (std::fabs(side.e_o - side.e_u) > kNotchSeen || std::fabs(side.a_o - side.a_u) > kNotchSeen)) {
        out->Add(label,
                 Format(cp850("Fehler DIN 18800: untere Ausklinkung a╬\\u╬r = %.1lf mm, e╬\\u╬r = %.1lf mm ungleich der "
                              "oberen a╬\\o╬r = %.1lf mm, e╬\\o╬r = %.1lf mm: ungleiche Ausklinkungen werden bei DIN "
                              "18800 nicht berücksichtigt"),
                        side.a_u, side.e_u, side.a_o, side.e_o),
                 Format(cp850("Untere Ausklinkung (au = %.1lf mm, eu = %.1lf mm) ungleich der oberen (ao = %.1lf mm, "
                              "eo = %.1lf mm): ungleiche Ausklinkungen werden bei DIN 18800 nicht berücksichtigt."),
                        side.a_u, side.e_u, side.a_o, side.e_o));
    }
}

// The typified connections take their bolt from the table of standard sizes
// by its size alone: a size of its own would be designed as the nearest
// standard one, with that one's diameter and areas.
void Own_Bolt_Size(const ConnectionRecord* r, Findings* out) {
    if (!r->fastener.nonstandard_size) return;
    const FastenerRecord& f = r->fastener;
    out->Add("",
             Format(cp850("Fehler DIN 18800: Schraubengröße nicht genormt (d = %.1lf mm) %s (nur genormte Größen)"), f.d,
                    kNotConsidered),
             Format(cp850("Die nicht genormte Schraubengröße (d = %.1lf mm) %s (nur genormte Größen)."), f.d,
                    kNotConsidered));
}

// A slip-resistant connection is designed by DIN 18800 in bearing only:
// refused, never designed as a bearing one.
void Slip_Resistance(const ConnectionRecord* r, Findings* out, const char* const labels[2]) {
    if (r->fastener.slip_resistant != 0) {
        out->Add("", Format(cp850("Fehler DIN 18800: gleitfeste Verbindung %s (nur Scher-Lochleibungsverbindungen)"),
                            kNotConsidered),
                 Format(cp850("Gleitfeste Verbindung %s (nur Scher-Lochleibungsverbindungen)."), kNotConsidered));
        return;
    }
    for (int s : {kSideRight, kSideLeft}) {
        const ConnectionSide& side = r->side[s];
        if (side.present == 0) continue;
        if (side.fastener_a.slip_resistant == 0 && side.fastener_b.slip_resistant == 0) continue;
        out->Add(labels[s],
                 Format(cp850("Fehler DIN 18800: gleitfeste Verbindung %s (nur Scher-Lochleibungsverbindungen)"),
                        kNotConsidered),
                 Format(cp850("Gleitfeste Verbindung %s (nur Scher-Lochleibungsverbindungen)."), kNotConsidered));
    }
}

// One steel: the same grade, or the same values of the user's own; the
// strengths at each part's thickness may differ (that is the steel's).
bool Same_Steel(const MaterialRecord& a, const MaterialRecord& b) {
    // The kind follows the code of the road, set on every part alike.
    if (a.index != b.index || a.user_values != b.user_values) return false;
    if (!a.user_values) return true;
    const double pairs[][2] = {{a.fy1, b.fy1}, {a.fy2, b.fy2}, {a.fy3, b.fy3}, {a.fu1, b.fu1},
                               {a.fu2, b.fu2}, {a.fu3, b.fu3}, {a.E, b.E}};
    for (const auto& p : pairs) {
        if (std::fabs(p[0] - p[1]) > 0.01) return false;
    }
    return true;
}

struct SteelPart {
    const char* name;
    const MaterialRecord* material;
    double t;  // its largest thickness, mm
};

// The parts of a side the typified connection is made of: the secondary
// beam and the type's own element.
std::vector<SteelPart> Side_Steels(const ConnectionRecord* r, const ConnectionSide& side) {
    std::vector<SteelPart> parts{{cp850("Querträger"), &side.beam.material, Section_Max_Thickness(&side.beam)}};
    switch (r->type) {
    case kTypeCleatsBoltedWelded:
    case kTypeCleatsBolted: parts.push_back({"Winkel", &side.cleat.material, Section_Max_Thickness(&side.cleat)}); break;
    case kTypeEndPlate: parts.push_back({"Stirnplatte", &side.plates[kEndPlate].material, side.plates[kEndPlate].t}); break;
    case kTypeFinPlate: parts.push_back({"Fahnenblech", &side.plates[kFinPlate].material, side.plates[kFinPlate].t}); break;
    default: break;
    }
    return parts;
}

// A steel as the lines name it: f_y and f_u (t <= 40 mm), ", Vorgabe" for
// values of the user's own.
std::string Steel_Values(const MaterialRecord& m, bool list) {
    return Format(list ? cp850("f╬\\y╬r = %.0lf N/mm², f╬\\u╬r = %.0lf N/mm²%s") : cp850("fy = %.0lf N/mm², fu = %.0lf N/mm²%s"),
                  m.fy1, m.fu1, m.user_values ? ", Vorgabe" : "");
}

// The typified connections design every part with the main beam's steel:
// a part of another steel (another grade, or values of its own) is
// refused, never designed with the main beam's values.
void Steels(const ConnectionRecord* r, int s, Findings* out, const char* label) {
    const MaterialRecord* main = &r->main_beam.material;
    for (const SteelPart& part : Side_Steels(r, r->side[s])) {
        if (Same_Steel(*part.material, *main)) continue;
        out->Add(label,
                 Format(cp850("Fehler DIN 18800: Stahl %s (%s) ungleich dem des Hauptträgers (%s) %s (nur ein Stahl "
                              "für alle Teile)"),
                        part.name, Steel_Values(*part.material, true).c_str(), Steel_Values(*main, true).c_str(),
                        kNotConsidered),
                 Format(cp850("Stahl %s (%s) ungleich dem des Hauptträgers (%s) %s (nur ein Stahl für alle Teile)."),
                        part.name, Steel_Values(*part.material, false).c_str(), Steel_Values(*main, false).c_str(),
                        kNotConsidered));
    }
}

// The parts of a side with the main beam before the right side's, or the
// left side's when there is no right one (each part once).
std::vector<SteelPart> Side_Steels_With_Main(const ConnectionRecord* r, int s) {
    std::vector<SteelPart> parts = Side_Steels(r, r->side[s]);
    if (s == kSideRight || !r->side[kSideRight].present) {
        parts.insert(parts.begin(), {cp850("Hauptträger"), &r->main_beam.material, Section_Max_Thickness(&r->main_beam)});
    }
    return parts;
}

// DIN 18800-1, Table 1 gives the steels' values up to 80 mm: a thicker
// part is refused, never designed with the value of 40 to 80 mm.
void Thicknesses(const ConnectionRecord* r, int s, Findings* out, const char* label) {
    for (const SteelPart& part : Side_Steels_With_Main(r, s)) {
        if (!(part.t > kDinThickest + kThroatTolerance)) continue;
        out->Add(label,
                 Format(cp850("Fehler DIN 18800: %s t = %.1lf mm > %.0lf mm %s (f╬\\y,k╬r nach DIN 18800-1, Tab. 1 "
                              "nur bis %.0lf mm)"),
                        part.name, part.t, kDinThickest, kNotConsidered, kDinThickest),
                 Format(cp850("%s t = %.1lf mm > %.0lf mm %s (fy,k nach DIN 18800-1, Tab. 1 nur bis %.0lf mm)."),
                        part.name, part.t, kDinThickest, kNotConsidered, kDinThickest));
    }
}

// A grade DIN 18800-1, Table 1 has no values of (S450, S460, weathering,
// stainless, high-strength steels) is refused by name, never designed with
// the values of another grade. Values of the user's own are the user's.
void Grades(const ConnectionRecord* r, int s, Findings* out, const char* label) {
    for (const SteelPart& part : Side_Steels_With_Main(r, s)) {
        const MaterialRecord& m = *part.material;
        if (m.user_values || Is_Din18800_Grade(m.index)) continue;
        // The grade list's name (kind 0: the row names the grade on every road).
        const char* name = Steel_Grade_Label(0, m.index);
        const std::string grade = *name != '\0' ? std::string(name) : Format("Nr. %d", m.index);
        out->Add(label,
                 Format(cp850("Fehler DIN 18800: Stahl %s %s %s (nur Stähle nach DIN 18800-1, Tab. 1)"), part.name,
                        grade.c_str(), kNotConsidered),
                 Format(cp850("Stahl %s %s %s (nur Stähle nach DIN 18800-1, Tab. 1)."), part.name, grade.c_str(),
                        kNotConsidered));
    }
}

bool Din_Bolt_Class(int class_index) {
    return class_index == 0 || class_index == 2 || class_index == 5 || class_index == 6;  // 4.6, 5.6, 8.8, 10.9
}

std::string Bolt_Name(const FastenerRecord& f) {
    std::string name = Format("%s %s", Bolt_Size_Label(f.size_index), Bolt_Class_Label(f.class_index));
    if (f.user_strengths) name += Format(cp850(", f_ub = %.0lf N/mm²"), f.f_ub);
    return name;
}

// The same bolt as far as the design reads it (the hole kind of the bolts
// at the main beam is always a normal one).
bool Same_Bolt(const FastenerRecord& a, const FastenerRecord& b, bool with_hole) {
    if (a.size_index != b.size_index || a.class_index != b.class_index || a.fit_bolt != b.fit_bolt ||
        a.preloaded != b.preloaded || a.slip_resistant != b.slip_resistant || a.user_strengths != b.user_strengths ||
        a.nonstandard_size != b.nonstandard_size || (with_hole && a.hole_kind != b.hole_kind)) {
        return false;
    }
    if (a.user_strengths && (std::fabs(a.f_ub - b.f_ub) > 0.01 || std::fabs(a.f_yb - b.f_yb) > 0.01)) return false;
    return !a.nonstandard_size || std::fabs(a.d - b.d) <= 0.001;
}

// The bolts the typified connections are designed with: one class of
// DIN 18800-1, Table 2, in normal holes, and the same bolts at every bolt
// group (the uniform ones, which the design reads).
void Bolts(const ConnectionRecord* r, Findings* out, const char* const labels[2]) {
    const FastenerRecord& f = r->fastener;
    if (!Din_Bolt_Class(f.class_index) && f.user_strengths) {
        // A strength of the user's own takes the α_a of the class it lies
        // nearest (the record holds that class, greyed on the form beside
        // "Vorgabe"): where DIN has no such class, the strength the user
        // entered is refused, not a class the user never chose.
        out->Add("",
                 Format(cp850("Fehler DIN 18800: char. Zugfestigkeit der Schrauben f╬\\ub╬r = %.0lf N/mm² (Vorgabe) %s "
                              "(α╬\\a╬r nach DIN 18800-1, El. 804 nur für 4.6, 5.6, 8.8, 10.9; %.0lf N/mm² liegt der "
                              "Festigkeitsklasse %s am nächsten)"),
                        f.f_ub, kNotConsidered, f.f_ub, Bolt_Class_Label(f.class_index)),
                 Format(cp850("Char. Zugfestigkeit der Schrauben fub = %.0lf N/mm² (Vorgabe) %s (αa nach DIN 18800-1, "
                              "El. 804 nur für 4.6, 5.6, 8.8, 10.9; %.0lf N/mm² liegt der Festigkeitsklasse %s am "
                              "nächsten)."),
                        f.f_ub, kNotConsidered, f.f_ub, Bolt_Class_Label(f.class_index)));
    } else if (!Din_Bolt_Class(f.class_index)) {
        out->Add("",
                 Format(cp850("Fehler DIN 18800: Schrauben der Festigkeitsklasse %s %s (nur 4.6, 5.6, 8.8, 10.9 nach "
                              "DIN 18800-1, Tab. 2)"),
                        Bolt_Class_Label(f.class_index), kNotConsidered),
                 Format(cp850("Schrauben der Festigkeitsklasse %s %s (nur 4.6, 5.6, 8.8, 10.9 nach DIN 18800-1, Tab. "
                              "2)."),
                        Bolt_Class_Label(f.class_index), kNotConsidered));
    }
    if (f.hole_kind != kHoleNormal) {
        out->Add("",
                 Format(cp850("Fehler DIN 18800: Schrauben in übergroßen Löchern oder Langlöchern %s (nur normales "
                              "Lochspiel)"),
                        kNotConsidered),
                 Format(cp850("Schrauben in übergroßen Löchern oder Langlöchern %s (nur normales Lochspiel)."),
                        kNotConsidered));
    }
    if (r->uniform_bolts) return;
    const char* group[2] = {cp850("am Hauptträger"), cp850("am Querträger")};
    for (int s : {kSideRight, kSideLeft}) {
        const ConnectionSide& side = r->side[s];
        if (!side.present) continue;
        const FastenerRecord* own[2] = {&side.fastener_a, &side.fastener_b};
        const int thread[2] = {side.bolt_opts_ht & 1, side.bolt_opts_nt & 1};
        for (int g = 0; g < 2; ++g) {
            if (!Same_Bolt(*own[g], f, g == 1)) {
                out->Add(labels[s],
                         Format(cp850("Fehler DIN 18800: Schrauben %s (%s) ungleich den einheitlichen (%s) %s (nur "
                                      "eine Schraube für alle Verbindungen)"),
                                group[g], Bolt_Name(*own[g]).c_str(), Bolt_Name(f).c_str(), kNotConsidered),
                         Format(cp850("Schrauben %s (%s) ungleich den einheitlichen (%s) %s (nur eine Schraube für "
                                      "alle Verbindungen)."),
                                group[g], Bolt_Name(*own[g]).c_str(), Bolt_Name(f).c_str(), kNotConsidered));
            }
            if (thread[g] != (r->uniform_thread & 1)) {
                const char* where = thread[g] ? "Gewinde" : "Schaft";
                const char* uniform = thread[g] ? "Schaft" : "Gewinde";
                out->Add(labels[s],
                         Format(cp850("Fehler DIN 18800: Schrauben %s mit %s in der Scherfuge ungleich den "
                                      "einheitlichen (%s) %s"),
                                group[g], where, uniform, kNotConsidered),
                         Format(cp850("Schrauben %s mit %s in der Scherfuge ungleich den einheitlichen (%s) %s."),
                                group[g], where, uniform, kNotConsidered));
            }
        }
    }
}

// The typified connections join rolled or welded I sections: a hollow
// secondary beam is refused, never designed as an I section.
void Beam_Section(const ConnectionSide& side, Findings* out, const char* label) {
    if (side.beam.type != kHollowRound && side.beam.type != kHollowSquare) return;
    out->Add(label, Format(cp850("Fehler DIN 18800: Hohlprofil als Querträger %s (nur I-Profile)"), kNotConsidered),
             Format(cp850("Hohlprofil als Querträger %s (nur I-Profile)."), kNotConsidered));
}

// One fillet weld by DIN 18800-1, El. 519 (mm): a ≥ 2, a ≥ √max t − 0.5,
// a ≤ 0.7 min t. Each rule the entered throat breaks is one finding; where
// the rules leave no throat at all, a finding says which.
void Fillet_Weld(const char* weld, double a, double t1, double t2, Findings* out, const char* label) {
    const double t_max = std::fmax(t1, t2), t_min = std::fmin(t1, t2);
    const double root = std::sqrt(t_max) - 0.5;
    const double a_min = std::fmax(kDinLeastThroat, root), a_max = 0.7 * t_min;
    const std::string parts = Format(" (t = %.1lf / %.1lf mm) ", t1, t2);
    if (a < a_min - kThroatTolerance) {
        const std::string rule =
            root >= kDinLeastThroat ? Format(cp850("max t╬/1/2╬r - 0.5 = %.1lf╬/1/2╬r - 0.5 = %.2lf mm"), t_max, a_min)
                                    : Format("%.0lf mm", a_min);
        const std::string plain = root >= kDinLeastThroat
                                      ? Format("sqrt(max t) - 0.5 = sqrt(%.1lf) - 0.5 = %.2lf mm", t_max, a_min)
                                      : Format("%.0lf mm", a_min);
        out->Add(label,
                 Format(cp850("Fehler DIN 18800: %s a╬\\w╬r = %.1lf mm < a╬\\min╬r = %s%s(DIN 18800-1, El. 519)"),
                        weld, a, rule.c_str(), parts.c_str()),
                 Format("%s aw = %.1lf mm < amin = %s%s(DIN 18800-1, El. 519).", weld, a, plain.c_str(),
                        parts.c_str()));
    }
    if (a > a_max + kThroatTolerance) {
        out->Add(label,
                 Format(cp850("Fehler DIN 18800: %s a╬\\w╬r = %.1lf mm > a╬\\max╬r = 0.7·min t = 0.7·%.1lf = %.2lf "
                              "mm%s(DIN 18800-1, El. 519)"),
                        weld, a, t_min, a_max, parts.c_str()),
                 Format(cp850("%s aw = %.1lf mm > amax = 0.7·min t = 0.7·%.1lf = %.2lf mm%s(DIN 18800-1, El. 519)."),
                        weld, a, t_min, a_max, parts.c_str()));
    }
    if (a_min > a_max + kThroatTolerance) {
        out->Add(label,
                 Format(cp850("Fehler DIN 18800: %s: keine Nahtdicke möglich, a╬\\min╬r = %.2lf mm > a╬\\max╬r = "
                              "%.2lf mm%s(DIN 18800-1, El. 519)"),
                        weld, a_min, a_max, parts.c_str()),
                 Format(cp850("%s: keine Nahtdicke möglich, amin = %.2lf mm > amax = %.2lf mm%s(DIN 18800-1, El. 519)."),
                        weld, a_min, a_max, parts.c_str()));
    }
}

// The welds the typified connections are made with, by DIN's own rules
// (the Eurocode's are not asked on this road).
void Welds(const ConnectionRecord* r, int s, Findings* out, const char* label) {
    const ConnectionSide& side = r->side[s];
    switch (r->type) {
    case kTypeFinPlate:
        Fillet_Weld(cp850("Schweißnaht des Fahnenblechs"), side.a_w, side.plates[kFinPlate].t, r->main_beam.t_w, out,
                    label);
        break;
    case kTypeEndPlate:
        Fillet_Weld("Stegnaht", side.a_w, side.plates[kEndPlate].t, side.beam.t_w, out, label);
        break;
    case kTypeCleatsBoltedWelded:
        Fillet_Weld(cp850("Kehlnähte der Winkel"), side.a_w, side.cleat.t_w, side.beam.t_w, out, label);
        if (side.web_reinforced) {
            Fillet_Weld(cp850("Stirnschweißnaht"), side.a_w2, side.cleat.t_w, side.beam.t_w, out, label);
        }
        break;
    default:
        break;
    }
}

void Show_Window(const Findings& out) {
    Init_Message();
    Fill_Message("%s", cp850("Fehler in den Eingabedaten (DIN 18800) !!"));
    const int n = static_cast<int>(out.screen.size());
    constexpr int kShown = 6;
    for (int i = 0; i < n && i < kShown; ++i) Fill_Message("%s", out.screen[i].c_str());
    if (n > kShown) Fill_Message("... und %d weitere (s. Druckliste).", n - kShown);
    Draw_Message();
}

}  // namespace

int Check_Din_Road(const ConnectionRecord* r, FILE* list, int show, const char* const labels[2]) {
    if (r == nullptr) return 0;
    Findings out{list, {}, 0};
    if (!(r->gamma_M >= kLeastGammaM)) {
        out.Add("",
                Format(cp850("Fehler Teilsicherheitsbeiwert: γ╬\\M╬r = %.3lf, zulässig ≥ %.1lf (DIN 18800)"), r->gamma_M,
                       kLeastGammaM),
                Format(cp850("Teilsicherheitsbeiwert γM = %.3lf ist kleiner als der kleinste zulässige Wert %.1lf "
                             "(DIN 18800)."),
                       r->gamma_M, kLeastGammaM));
    }
    if (r->support != kSupportBeamWeb) {
        out.Add("",
                Format(cp850("Fehler DIN 18800: Anschluss an %s %s (nur an einen Trägersteg)"),
                       r->support == kSupportColumnFlange ? cp850("einen Stützenflansch") : "ein Blech", kNotConsidered),
                Format(cp850("Der Anschluss an %s %s (nur an einen Trägersteg)."),
                       r->support == kSupportColumnFlange ? cp850("einen Stützenflansch") : "ein Blech", kNotConsidered));
    }
    if (r->side[kSideRight].present && r->side[kSideLeft].present) {
        out.Add(labels[kSideLeft],
                Format(cp850("Fehler DIN 18800: der linke Anschluss %s (nur einseitige Anschlüsse rechts)"),
                       kNotConsidered),
                Format(cp850("Der linke Anschluss %s (nur einseitige Anschlüsse rechts)."), kNotConsidered));
    }
    Own_Bolt_Size(r, &out);
    Forces(r, &out, labels);
    Slip_Resistance(r, &out, labels);
    Bolts(r, &out, labels);
    for (int s : {kSideRight, kSideLeft}) {
        if (!r->side[s].present) continue;
        Beam_Section(r->side[s], &out, labels[s]);
        Notches(r, s, &out, labels[s]);
        Steels(r, s, &out, labels[s]);
        Grades(r, s, &out, labels[s]);
        Thicknesses(r, s, &out, labels[s]);
        Welds(r, s, &out, labels[s]);
    }
    if (out.result && show != 0 && !Batch_Mode) Show_Window(out);
    return out.result;
}

bool Din_Uniform_Grade_Replaces_Nothing(const ConnectionRecord* r) {
    if (r == nullptr) return true;
    const MaterialRecord& m = r->uniform_material;
    // Values of the user's own go to the connection parts only.
    if (!m.user_values && !Same_Steel(r->main_beam.material, m)) return false;
    for (const ConnectionSide& side : r->side) {
        if (!side.present) continue;
        for (const SteelPart& part : Side_Steels(r, side)) {
            if (part.material == &side.beam.material && m.user_values) continue;
            if (!Same_Steel(*part.material, m)) return false;
        }
    }
    return true;
}

bool Din_Uniform_Bolts_Replace_Nothing(const ConnectionRecord* r) {
    if (r == nullptr) return true;
    for (const ConnectionSide& side : r->side) {
        if (!side.present) continue;
        if (!Same_Bolt(side.fastener_a, r->fastener, false) || !Same_Bolt(side.fastener_b, r->fastener, true)) {
            return false;
        }
        if ((side.bolt_opts_ht & 1) != (r->uniform_thread & 1) || (side.bolt_opts_nt & 1) != (r->uniform_thread & 1)) {
            return false;
        }
    }
    return true;
}
