// The design load preparation (see design_loads.h). Load values are held in
// N; the thresholds are in kN.

#include "report/design_loads.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "base/cp850.h"
#include "joint/connection_record.h"
#include "joint/joint_loads.h"
#include "joint/load_case_bounds.h"
#include "platform/window/messages.h"
#include "report/calc_connection_record.h"

namespace {


// What the lateral-shear step removed from the table in force: right, left
// per case (N). A force the user entered is reported, never dropped silently.
std::vector<double> dropped;
bool any_dropped = false;

// Calls f on every load case of both tables.
template <typename F>
void For_All_Cases(JointLoadSet* loads, F f) {
    for (JointLoadCase* table : {loads->cases_a, loads->cases_b}) {
        if (table == nullptr) continue;
        for (int i = 0; i < loads->count; ++i) f(table[i]);
    }
}

void Message(int show, const char* text) {
    if (show) PrintMessage("%s", text);
}

void Side_Message(int show, const char* prefix, const char* text) {
    if (show) PrintMessage("%s%s", prefix, text);
}

// The lateral shears the design does not take. Those of the table in force
// that count as a force stay, for the data check refuses them by name; the
// rest, too small to count or in the other table, are cleared.
void Remove_Lateral_Shear(ConnectionRecord* r) {
    dropped.assign(2 * static_cast<size_t>(std::max(r->loads.count, 0)), 0.0);
    any_dropped = false;
    // The DIN 18800 road designs no lateral shear: its data check refuses
    // one, which must find it as entered (unless the loads page's
    // lateral-shear columns are switched off, as on every road).
    if (r->code == kCodeDin18800 && !r->loads.lateral_shear_off) return;
    const JointLoadCase* in_force = Active_Load_Table(&r->loads);
    for (JointLoadCase* table : {r->loads.cases_a, r->loads.cases_b}) {
        if (table == nullptr) continue;
        for (int i = 0; i < r->loads.count; ++i) {
            JointLoadCase& c = table[i];
            // Hidden columns hold no entry; a counting lateral shear of the
            // table in force stays for the data check to refuse by name.
            const bool refused = table == in_force && !r->loads.lateral_shear_off;
            if (!JointLoads_LateralShearTaken(r, c.V1z) && !(refused && Refused_Lateral_Shear(c.V1y))) {
                if (table == in_force) dropped[2 * i] = c.V1y;
                c.V1y = 0.0;
            }
            if (!JointLoads_LateralShearTaken(r, c.V2z) && !(refused && Refused_Lateral_Shear(c.V2y))) {
                if (table == in_force) dropped[2 * i + 1] = c.V2y;
                c.V2y = 0.0;
            }
            if (table == in_force && (dropped[2 * i] != 0.0 || dropped[2 * i + 1] != 0.0)) any_dropped = true;
        }
    }
}

void Din_Restrictions(ConnectionRecord* r) {
    ConnectionSide& right = r->side[kSideRight];
    ConnectionSide& left = r->side[kSideLeft];
    if (!right.present) {
        // The left side is designed as the right one, with its own forces.
        ConnectionSide_Copy(&left, &right);
        For_All_Cases(&r->loads, [](JointLoadCase& c) {
            c.N1 = c.N2, c.V1z = c.V2z, c.V1y = c.V2y;
            c.N2 = c.V2z = c.V2y = 0.0;
        });
        for (size_t i = 0; i + 1 < dropped.size(); i += 2) dropped[i] = dropped[i + 1], dropped[i + 1] = 0.0;
        left.present = 0;
    }
    // A left beam beside the right one and a support other than a beam web
    // are refused by the data check on this road: they stay as entered, so
    // that no list designs the right side alone under a proof.
    // A notch radius other than the typified connections' own is refused by
    // the data check on this road, and stays as entered for the list's echo.
}

void Clear_Upper(ConnectionSide* s) { s->e_o = s->a_o = 0.0; }
void Clear_Lower(ConnectionSide* s) { s->e_u = s->a_u = 0.0; }

void Notches(ConnectionRecord* r, int side, int show) {
    ConnectionSide& s = r->side[side];
    const bool din = r->code == kCodeDin18800;
    const char* prefix = side == kSideRight ? cp850("Träger rechts: ") : cp850("Träger links: ");
    const bool upper = s.e_o >= 0.01 && s.a_o >= 0.01;
    const bool lower = s.e_u >= 0.01 && s.a_u >= 0.01;
    if (din) {
        // The typified connections design the active notches the data check
        // let pass. What it refused (a fin plate's notch, a bottom notch
        // alone or unlike the top one) stays as entered, for the list's
        // echo; the values of a notch that is not active go.
        if (!s.notch_o) Clear_Upper(&s);
        if (!s.notch_u) Clear_Lower(&s);
        if (r->type == kTypeCleatsBoltedWelded && s.s > 10.0) {
            Side_Message(show, prefix,
                         cp850("DIN 18800: Der Abstand zwischen Nebenträger und Hauptträger sollte s = 10 mm nicht "
                               "überschreiten."));
        }
        return;
    }
    if (!upper && !lower) {
        Clear_Upper(&s);
        Clear_Lower(&s);
    } else if (upper && !lower) {
        Clear_Lower(&s);
    } else if (!upper && lower) {
        Clear_Upper(&s);
    }
}

}  // namespace

const double* Dropped_Lateral_Shears() { return any_dropped ? dropped.data() : nullptr; }

double Dropped_Lateral_Shear(int c, int side) {
    if (c < 0 || side < 0 || side > 1 || 2 * static_cast<size_t>(c) + 1 >= dropped.size()) return 0.0;
    return dropped[2 * c + side];
}

void Prepare_Design_Loads(int show_messages) {
    ConnectionRecord* r = &CalcConnectionRecord;
    // A beam on a column flange or a plate is not notched: the notches it
    // keeps ticked for a switch back to the web are not designed (the DIN
    // road below takes any support for a web).
    if (r->support != kSupportBeamWeb) {
        for (ConnectionSide& s : r->side) {
            Clear_Upper(&s);
            Clear_Lower(&s);
        }
    }
    Remove_Lateral_Shear(r);
    if (r->code == kCodeDin18800) Din_Restrictions(r);
    if (r->code == kCodeEc3 && r->method == kMethodEccs && r->type == kTypeCleatsBoltedWelded) {
        Message(show_messages, cp850("Der geschraubte/geschweißte Winkelanschluss kann nicht nach ECCS berechnet "
                                     "werden.\nEs wird das konventionelle Verfahren verwendet."));
        r->method = kMethodConventional;
    }
    for (int side : {kSideRight, kSideLeft}) {
        if (r->side[side].present) Notches(r, side, show_messages);
    }
}
