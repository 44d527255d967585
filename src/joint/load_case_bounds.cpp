// The forces a load case can have (contract in load_case_bounds.h).
//
// A finding's list line names the side by the label, the load case, the
// force with its symbol as the printed load cases show it, the value and
// what the value would have to be:
//   "Träger rechts: Fehler Schnittgröße Lk 1: Querkraft V_1,Ed =
//    99999999999.0 kN, zulässig ≤ 100000.0 kN !!"
// The message window says the same in the words of the input pages'
// refusals, one line per finding up to kLoadFindingsShown.

#include "joint/load_case_bounds.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "joint/connection_record.h"
#include "joint/joint_loads.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"

namespace {

struct Force {
    const char* name;
    double JointLoadCase::*field[2];  // right cut, left cut
};

const Force kForces[] = {
    {"Normalkraft", {&JointLoadCase::N1, &JointLoadCase::N2}},
    {"Querkraft", {&JointLoadCase::V1z, &JointLoadCase::V2z}},
    {"seitliche Querkraft", {&JointLoadCase::V1y, &JointLoadCase::V2y}},
};

// The symbol as the printed load cases write it: N_1,Ed, V_1,Ed (V_1z,Ed
// and V_1y,Ed where the lateral shear takes part), with the cut's index.
std::string List_Symbol(int force, int cut, bool lateral) {
    char text[40];
    if (force == 0) std::snprintf(text, sizeof text, cp850("N╬\\%d,Ed╬r"), cut);
    else if (force == 1) std::snprintf(text, sizeof text, lateral ? cp850("V╬\\%dz,Ed╬r") : cp850("V╬\\%d,Ed╬r"), cut);
    else std::snprintf(text, sizeof text, cp850("V╬\\%dy,Ed╬r"), cut);
    return text;
}

std::string Screen_Symbol(int force, int cut, bool lateral) {
    char text[24];
    if (force == 0) std::snprintf(text, sizeof text, "N%d,Ed", cut);
    else if (force == 1) std::snprintf(text, sizeof text, lateral ? "V%dz,Ed" : "V%d,Ed", cut);
    else std::snprintf(text, sizeof text, "V%dy,Ed", cut);
    return text;
}

// A force in kN as the lines show it: one decimal for the usual sizes, its
// significant digits for a huge one.
std::string Force_Text(double newton) {
    char text[48];
    const double kN = newton * 0.001;
    if (std::fabs(kN) < 1e12) std::snprintf(text, sizeof text, "%.1lf kN", kN);
    else std::snprintf(text, sizeof text, "%.3g kN", kN);
    return text;
}

// A force above it in magnitude (N) counts, as a load case counts it.
constexpr double kForceCounts = 0.001;

const std::string kBoundText = Force_Text(kConnectionForceMax);
const std::string kLowerBoundText = Force_Text(-kConnectionForceMax);

const JointLoadCase* Table_In_Force(const JointLoadSet& loads) {
    if (loads.active == kLoadTableFirst) return loads.cases_a;
    if (loads.active == kLoadTableSecond) return loads.cases_b;
    return nullptr;
}

struct Findings {
    FILE* list;
    std::vector<std::string> screen;  // the window's lines
    int result = 0;
};

void Report(Findings* out, const char* label, int number, int force, int cut, bool lateral, double value) {
    out->result = 1;
    const char* name = kForces[force].name;
    const bool number_at_all = !std::isnan(value);
    if (out->list) {
        std::string value_text, requirement;
        if (!number_at_all) {
            value_text = "keine Zahl";
            requirement = "zwischen " + kLowerBoundText + " und " + kBoundText;
        } else if (std::isinf(value)) {
            value_text = value < 0.0 ? "-unendlich" : "unendlich";
        } else {
            value_text = Force_Text(value);
        }
        if (number_at_all) requirement = (value < 0.0 ? cp850("≥ ") + kLowerBoundText : cp850("≤ ") + kBoundText);
        VuzWrt_Printf(out->list, cp850("%s%sFehler Schnittgröße Lk %d: %s %s = %s, zulässig %s %s\n"),
                      Lib_Line_Prefix, label, number, name, List_Symbol(force, cut, lateral).c_str(),
                      value_text.c_str(), requirement.c_str(), Mark_Error());
    }
    char line[256];
    const std::string symbol = Screen_Symbol(force, cut, lateral);
    if (!std::isfinite(value)) {
        std::snprintf(line, sizeof line, cp850("%sLk %d: %s %s ist keine endliche Zahl."), label, number, name,
                      symbol.c_str());
    } else if (value < 0.0) {
        std::snprintf(line, sizeof line, cp850("%sLk %d: %s %s = %s ist kleiner als der kleinste zulässige Wert %s."),
                      label, number, name, symbol.c_str(), Force_Text(value).c_str(), kLowerBoundText.c_str());
    } else {
        std::snprintf(line, sizeof line, cp850("%sLk %d: %s %s = %s ist größer als der größte zulässige Wert %s."),
                      label, number, name, symbol.c_str(), Force_Text(value).c_str(), kBoundText.c_str());
    }
    out->screen.emplace_back(line);
}

// A force's value as a finding names it: "keine Zahl", "unendlich" or its
// kN.
std::string Value_Text(double value) {
    if (std::isnan(value)) return "keine Zahl";
    if (std::isinf(value)) return value < 0.0 ? "-unendlich" : "unendlich";
    return Force_Text(value);
}

// A force the road would not design: the list line and the window's line
// name the side, the case, the force, its value and why.
void Report_Not_Designed(Findings* out, const char* label, int number, int force, int cut, bool lateral,
                         double value, const char* reason, const char* screen_reason = nullptr) {
    out->result = 1;
    const char* name = kForces[force].name;
    if (out->list) {
        VuzWrt_Printf(out->list, cp850("%s%sFehler Schnittgröße Lk %d: %s %s = %s %s %s\n"), Lib_Line_Prefix, label,
                      number, name, List_Symbol(force, cut, lateral).c_str(), Value_Text(value).c_str(), reason,
                      Mark_Error());
    }
    char line[320];
    std::snprintf(line, sizeof line, cp850("%sLk %d: %s %s = %s %s."), label, number, name,
                  Screen_Symbol(force, cut, lateral).c_str(), Value_Text(value).c_str(),
                  screen_reason != nullptr ? screen_reason : reason);
    out->screen.emplace_back(line);
}

const char* const kNoBeam = cp850("auf einer Seite ohne Träger wird nicht nachgewiesen");
const char* const kLateralNotTaken =
    cp850("wird bei diesem Anschluss nicht berücksichtigt (nur beim Fahnenblech, konventionell nach EC 3)");
const char* const kLateralWithoutShear =
    cp850("wird ohne Querkraft V╬\\z,Ed╬r nicht berücksichtigt (Bezugsgröße der Querkrafttragfähigkeit)");
const char* const kLateralWithoutShearScreen =
    cp850("wird ohne Querkraft Vz,Ed nicht berücksichtigt (Bezugsgröße der Querkrafttragfähigkeit)");

void Show_Window(const Findings& out) {
    Init_Message();
    Fill_Message("%s", cp850("Fehler in den Schnittgrößen !!"));
    const int n = static_cast<int>(out.screen.size());
    for (int i = 0; i < n && i < kLoadFindingsShown; ++i) Fill_Message("%s", out.screen[i].c_str());
    if (n > kLoadFindingsShown) {
        Fill_Message("... und %d weitere (s. Druckliste).", n - kLoadFindingsShown);
    }
    Draw_Message();
}

}  // namespace

bool Refused_Lateral_Shear(double V_y) { return !(std::fabs(V_y) <= kForceCounts); }

int Check_Load_Case_Forces(const ConnectionRecord* r, FILE* list, int show, const char* const side_labels[2]) {
    if (r == nullptr) return 0;
    const JointLoadCase* table = Table_In_Force(r->loads);
    if (table == nullptr) return 0;
    const bool lateral = JointLoads_HasLateralShear(r) != 0;
    Findings out{list, {}, 0};
    for (int c = 0; c < r->loads.count; ++c) {
        for (int s : {kSideRight, kSideLeft}) {
            const int cut = s == kSideRight ? 1 : 2;
            const int at = s == kSideRight ? 0 : 1;
            for (int f = 0; f < 3; ++f) {
                const double value = table[c].*kForces[f].field[at];
                // Also true for a value that is no number.
                if (!(std::fabs(value) <= kConnectionForceMax)) {
                    if (r->side[s].present) Report(&out, side_labels[s], c + 1, f, cut, lateral, value);
                    else Report_Not_Designed(&out, side_labels[s], c + 1, f, cut, lateral, value, kNoBeam);
                } else if (!r->side[s].present && std::fabs(value) > kForceCounts && r->code != kCodeDin18800) {
                    // (The DIN 18800 road's own check names such a force.)
                    Report_Not_Designed(&out, side_labels[s], c + 1, f, cut, lateral, value, kNoBeam);
                }
            }
            // The lateral shear the design would leave out (the DIN road
            // decides its own forces).
            const double V_y = table[c].*kForces[2].field[at];
            const double V_z = table[c].*kForces[1].field[at];
            if (r->side[s].present && r->code != kCodeDin18800 && std::fabs(V_y) <= kConnectionForceMax &&
                Refused_Lateral_Shear(V_y) && !JointLoads_LateralShearTaken(r, V_z)) {
                const bool without_shear = JointLoads_DesignTakesLateralShear(r) != 0;
                if (without_shear) {
                    Report_Not_Designed(&out, side_labels[s], c + 1, 2, cut, lateral, V_y, kLateralWithoutShear,
                                        kLateralWithoutShearScreen);
                } else {
                    Report_Not_Designed(&out, side_labels[s], c + 1, 2, cut, lateral, V_y, kLateralNotTaken);
                }
            }
        }
    }
    if (out.result && show != 0 && !Batch_Mode) Show_Window(out);
    return out.result;
}
