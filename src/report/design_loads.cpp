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
#include "platform/window/messages.h"
#include "report/calc_connection_record.h"

namespace {

constexpr double kDinNotchRadius = 8.5;  // mm: a hole or rounding of 17 mm diameter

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

void Remove_Lateral_Shear(ConnectionRecord* r) {
    const bool all = !JointLoads_DesignTakesLateralShear(r);
    dropped.assign(2 * static_cast<size_t>(std::max(r->loads.count, 0)), 0.0);
    any_dropped = false;
    if (const JointLoadCase* table = Active_Load_Table(&r->loads)) {
        for (int i = 0; i < r->loads.count; ++i) {
            const JointLoadCase& c = table[i];
            if (all || std::fabs(c.V1z) * 0.001 < 0.01) dropped[2 * i] = c.V1y;
            if (all || std::fabs(c.V2z) * 0.001 < 0.01) dropped[2 * i + 1] = c.V2y;
            if (dropped[2 * i] != 0.0 || dropped[2 * i + 1] != 0.0) any_dropped = true;
        }
    }
    For_All_Cases(&r->loads, [all](JointLoadCase& c) {
        if (all || std::fabs(c.V1z) * 0.001 < 0.01) c.V1y = 0.0;
        if (all || std::fabs(c.V2z) * 0.001 < 0.01) c.V2y = 0.0;
    });
}

void Din_Restrictions(ConnectionRecord* r, int show) {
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
    } else if (left.present) {
        Message(show, cp850("DIN 18800: Es werden nur einseitige Anschlüsse (rechts) nachgewiesen."));
        left.present = 0;
    }
    if (r->support != kSupportBeamWeb) {
        Message(show, cp850("DIN 18800: Es wird nur der Anschluss an einen Trägersteg nachgewiesen."));
        r->support = kSupportBeamWeb;
    }
    if (r->type != kTypeEndPlate && (right.notch_o || right.notch_u) &&
        std::fabs(right.r_notch - kDinNotchRadius) > 0.1) {
        Message(show, cp850("DIN 18800: Bohrung bzw. Ausrundung werden mit î 17 mm angenommen."));
        right.r_notch = kDinNotchRadius;
    }
}

void Clear_Upper(ConnectionSide* s) { s->e_o = s->a_o = 0.0; }
void Clear_Lower(ConnectionSide* s) { s->e_u = s->a_u = 0.0; }

void Notches(ConnectionRecord* r, int side, int show) {
    ConnectionSide& s = r->side[side];
    const bool din = r->code == kCodeDin18800;
    const char* prefix = side == kSideRight ? cp850("Träger rechts: ") : cp850("Träger links: ");
    const bool upper = s.e_o >= 0.01 && s.a_o >= 0.01;
    const bool lower = s.e_u >= 0.01 && s.a_u >= 0.01;
    if (din && r->type == kTypeFinPlate && (upper || lower)) {
        Side_Message(show, prefix, cp850("DIN 18800: Ausklinkungen können nicht berücksichtigt werden."));
        Clear_Upper(&s);
        Clear_Lower(&s);
        return;
    }
    if (!upper && !lower) {
        Clear_Upper(&s);
        Clear_Lower(&s);
    } else if (upper && !lower) {
        Clear_Lower(&s);
    } else if (!upper && lower) {
        Clear_Upper(&s);
        if (din) {
            Side_Message(show, prefix, cp850("DIN 18800: Eine untere Ausklinkung kann nicht berücksichtigt werden."));
            Clear_Lower(&s);
        }
    } else if (din && (std::fabs(s.e_o - s.e_u) > 0.01 || std::fabs(s.a_o - s.a_u) > 0.01)) {
        s.e_u = s.e_o;
        s.a_u = s.a_o;
        Side_Message(show, prefix, cp850("DIN 18800: Die obere und untere Ausklinkung müssen gleich sein."));
    }
    if (din && r->type == kTypeCleatsBoltedWelded && s.s > 10.0) {
        Side_Message(show, prefix,
                     cp850("DIN 18800: Der Abstand zwischen Nebenträger und Hauptträger sollte s = 10 mm nicht "
                           "überschreiten."));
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
    if (r->code == kCodeDin18800) Din_Restrictions(r, show_messages);
    if (r->code == kCodeEc3 && r->method == kMethodEccs && r->type == kTypeCleatsBoltedWelded) {
        Message(show_messages, cp850("Der geschraubte/geschweißte Winkelanschluss kann nicht nach ECCS berechnet "
                                     "werden.\nEs wird das konventionelle Verfahren verwendet."));
        r->method = kMethodConventional;
    }
    for (int side : {kSideRight, kSideLeft}) {
        if (r->side[side].present) Notches(r, side, show_messages);
    }
}
