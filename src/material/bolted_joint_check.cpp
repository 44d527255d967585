// Input check of a bolted joint. The distance rules (EN 1993-1-8, Table 3.3),
// d0 the hole diameter, ΔL half the slot length beyond the hole:
//
//   e1 ≥ 1.2·d0 (slots 1.5·d0, + ΔL along the force)   e1 ≤ 4·t + 40 mm (weathering max(8·t, 125 mm))
//   e2 ≥ 1.2·d0 (slots 1.5·d0, + ΔL across the force)  e2 ≤ 4·t + 40 mm (weathering max(8·t, 125 mm))
//   p1 ≥ 2.2·d0 (+ 2·ΔL along the force)              p1 ≤ min(14·t, 200 mm) (weathering 175 mm)
//   p2 ≥ 2.4·d0 (+ 2·ΔL across the force)             p2 ≤ min(14·t, 200 mm) (weathering 175 mm)
//
// The end and edge maxima hold for round holes only.

#include "material/bolted_joint_check.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <string>

#include "base/cp850.h"
#include "base/length_text.h"
#include "base/relation_signs.h"
#include "base/run_switches.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"

namespace {

// Validates a bolted joint before its resistances are computed and normalises some of its fields
// on the way. Check_Bolted_Joint builds a Checker on the stack, and the helpers report through it;
// its error flag accumulates, so one run can list several faults before Result or Close turns the
// flag into the return code. Normalisation by fastener kind comes first, because the anchor notes
// read the changed categories and Check_Plate gets the derived size of plate 2. Pins leave early
// through Check_Pin_Joint, while anchors and joints without a shear category stop after the plate
// checks. The distance rules run last, on a joint without earlier errors.
constexpr int kShearNone = 0, kShearA = 1, kShearB = 2, kShearC = 3;
constexpr int kTensionD = 4, kTensionE = 5;

// Bundles the joint, the outputs and the running verdict for the helpers. It owns none of the
// pointers; list may be null, so each writer tests it. Nothing clears error once it is set, so a
// later pass cannot hide an earlier failure.
struct Checker {
    BoltedJoint* joint;
    FILE* list;
    int show;
    ListNotes* notes;
    bool error = false;

    // In the format attribute the implicit this counts as argument 1, which makes the format
    // string number 2 and the first value number 3. Text beyond 255 characters is cut by
    // vsnprintf.
    void Message(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        if (!show || Batch_Mode) return;
        char text[256];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        // The finished text goes through "%s" so that a percent sign in it is not read as a
        // conversion a second time.
        PrintMessage("%s", text);
    }

    // An error line "<prefix><text> !!" and its message window.
    void Error(const char* line_text, const char* message) {
        // List line and window text are separate arguments because the list text may carry
        // subscript markup. The error counts even when both outputs are off.
        if (list) VuzWrt_Printf(list, "%s%s %s\n", Lib_Line_Prefix, line_text, Mark_Error());
        if (message) Message("%s", message);
        error = true;
    }
    void Note(const char* line_text) {
        // Leaves error untouched, so a note does not reject the joint.
        if (list) VuzWrt_Printf(list, "%s%s %s\n", Lib_Line_Prefix, line_text, Mark_Note());
    }
    void Thickness_Error() {
        Message("Fehler in den Blechdicken");
        if (list) VuzWrt_Printf(list, "%sFehler in den Blechdicken\n", Lib_Line_Prefix);
        error = true;
    }
    // Returns 1 whatever error holds, so a caller can reject a joint directly, as the default
    // branch for an unknown fastener kind does.
    int Close() {
        if (list) {
            VuzWrt_Printf(list,
                          cp850("%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"),
                          Lib_Line_Prefix, Mark_Error());
        }
        return 1;
    }
    int Result() { return error ? Close() : 0; }
};

// Raises zero and negative counts to 1; the design's angle check later passes this count on as n.
void At_Least_One_Per_Row(BoltedJoint* j) {
    if (j->bolts_per_row < 1) j->bolts_per_row = 1;
}

// Rivets and anchor bolts know neither slip-resistant shear nor preloaded
// tension: categories B and C become A, E becomes D.
void Without_Preload_Categories(BoltedJoint* j) {
    if (j->shear_category == kShearB || j->shear_category == kShearC) j->shear_category = kShearA;
    if (j->tension_category == kTensionE) j->tension_category = kTensionD;
}

// Has to run after the settings of the fastener kind, since it overrides shear_planes and sets
// again the thread flag that an injection bolt has just had cleared.
void Threaded_Hole_Single_Shear(BoltedJoint* j) {
    if (!j->fastener.threaded_hole) return;
    j->shear_planes = 1;
    j->joint_flags |= kJointThreadInShearPlane;
}

// Both bounds are inclusive. With user_strengths set, either index may satisfy the range:
// class_index 12 with derived_class 7 passes 5 to 9, but fails without user_strengths.
bool Class_In(const FastenerRecord* f, int low, int high) {
    const auto in = [&](int index) { return index >= low && index <= high; };
    return in(f->class_index) || (f->user_strengths && in(f->derived_class));
}

// Accepts class indices 0 to 9 for A and D, and 5 to 9 for B, C and E. The preload condition is
// tested apart from the class, so one bolt can produce both error lines.
void Strength_Class_Rules(Checker& c) {
    BoltedJoint* j = c.joint;
    const FastenerRecord* f = &j->fastener;
    // A and D share the same range, so a pass under A spares the test under D. After a failure
    // under A the D test still runs, and the list then names both categories.
    bool category_a_passed = false;
    if (j->shear_category == kShearA) {
        if (Class_In(f, 0, 9)) {
            category_a_passed = true;
        } else {
            c.Error("Kategorie A: Fehler Festigkeitsklasse", "Kategorie A: Fehler Festigkeitsklasse !!");
        }
    } else if (j->shear_category == kShearB || j->shear_category == kShearC) {
        if (!Class_In(f, 5, 9)) {
            c.Error("Kategorie B/C: Fehler Festigkeitsklasse", "Kategorie B/C: Fehler Festigkeitsklasse !!");
        }
        if (!f->slip_resistant) {
            c.Error("Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt",
                    "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!");
        }
    }
    if (j->tension_category == kTensionD) {
        if (!category_a_passed && !Class_In(f, 0, 9)) {
            c.Error("Kategorie D: Fehler Festigkeitsklasse", "Kategorie D: Fehler Festigkeitsklasse !!");
        }
    } else if (j->tension_category == kTensionE) {
        if (!Class_In(f, 5, 9)) {
            c.Error("Kategorie E: Fehler Festigkeitsklasse", "Kategorie E: Fehler Festigkeitsklasse !!");
        }
        if (!f->preloaded) {
            c.Error("Kategorie E: Fehler - Schraube nicht vorgespannt", "Kategorie E: Fehler - Schraube nicht vorgespannt !!");
        }
    }
}

// Notes on the categories and the fastener's own details (bolts and anchor
// bolts). Returns true when a note was printed.
bool Fastener_Details(Checker& c) {
    BoltedJoint* j = c.joint;
    const FastenerRecord* f = &j->fastener;
    bool noted = false;
    // A slip-resistant bolt under category A is accepted with a note, whereas category B or C
    // without a slip-resistant bolt is an error in Strength_Class_Rules.
    if (f->slip_resistant && j->shear_category == kShearA) {
        c.Note("gleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich");
        noted = true;
    }
    if ((f->preloaded || j->shear_category == kShearB || j->shear_category == kShearC) &&
        j->tension_category == kTensionD) {
        c.Note("vorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich");
        noted = true;
    }
    const double t1 = j->plate1.t, t2 = j->plate2.t;
    if (f->countersunk) {
        // Depths and thicknesses up to 0.001 count as not given and skip the test. A head sunk 9.5
        // mm into a 10 mm plate fails, because 9.5 + 1.0 exceeds 10; 9.0 mm passes.
        if (f->head_countersink > 0.001 && t1 > 0.001 && f->head_countersink + 1.0 > t1) {
            c.Error(cp850("Senkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm"), "Senkschraube: tk,s > t1 - 1 mm !!");
        }
        if (f->nut_countersink > 0.001 && t2 > 0.001 && f->nut_countersink + 1.0 > t2) {
            c.Error(cp850("Senkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm"), "Senkschraube: tm,s > t2 - 1 mm !!");
        }
    }
    if (f->threaded_hole) {
        // The slack of 0.001 lets an embedment depth equal to the thickness pass; a missing
        // thickness skips the test.
        if (t2 > 0.001 && f->embedment_depth > t2 + 0.001) {
            if (f->kind == kFastenerAnchor) {
                c.Error(cp850("Ankerschraube: Verankerungstiefe Δe > t╬\\f╬r"),
                        cp850("Ankerschraube: Verankerungstiefe Δe > tf !!"));
            } else {
                c.Error(cp850("Schraube im Bohrloch mit Gewinde: Δe > t╬\\2╬r"),
                        cp850("Schraube im Bohrloch mit Gewinde: Δe > t2 !!"));
            }
        }
        j->shear_planes = 1;
    }
    return noted;
}

// ---- distances (Table 3.3) ----

struct DistanceRule {
    const char* kind;           // "Randabstand" or "Lochabstand"
    const char* symbol;         // "╬te╬\1╬r" etc.
    double value;
    double factor;              // of d0
    double addition;            // slot addition to the minimum
    const char* addition_text;  // printed after d0
    bool slot_part;             // print the ΔL part
    bool maximum_checked;
    // Has to agree with maximum_with_dot: five string placeholders with the dot, four without. A
    // mismatch would shift the arguments.
    const char* maximum_format; // value, sign, [dot], maximum
    bool maximum_with_dot;
    double maximum;
    const char* message;        // message window format: "Schraubenabstand ", [factor,] minimum
    // Set when message has a place for the factor before the minimum. The format is chosen at run
    // time, so nothing but this flag keeps the arguments in step.
    bool message_with_factor;
};

// The findings stay apart because they weigh differently: falling below a minimum rejects the
// joint, exceeding a maximum earns a remark.
struct DistanceResult {
    bool below_minimum = false;
    bool above_maximum = false;
};

DistanceResult Check_Distance(Checker& c, const DistanceRule& r, double d0, double delta_L) {
    DistanceResult result;
    // A distance up to 0.001 counts as not given and passes without a line.
    if (r.value <= 0.001) return result;
    const char* dot = Lib_Mult_Dot;
    // For e1 and d0 = 22 mm a round hole needs 1.2 · 22 = 26.4 mm; a slot along the force with ΔL
    // = 2 mm needs 1.5 · 22 + 2 = 35 mm.
    const double minimum = r.factor * d0 + r.addition;
    // The slack of 0.001 mm lets a value equal to its limit pass despite rounding. The printed
    // signs are given this same decision, so they do not judge the limit anew.
    result.below_minimum = r.value < minimum - 0.001;
    result.above_maximum = r.maximum_checked && r.value > r.maximum + 0.001;
    if (c.list) {
        VuzWrt_Printf(c.list, "%s%s: ", Lib_Line_Prefix, r.kind);
        const std::string value = Length_Text(r.value);
        VuzWrt_Printf(c.list, cp850("%s = %s mm %s %.1lf%sd╬\\0╬r%s = %.1lf mm"), r.symbol, value.c_str(),
                      Mark_Decided_Sign_GE(!result.below_minimum, r.value, minimum), r.factor, dot, r.addition_text, minimum);
        if (r.slot_part) VuzWrt_Printf(c.list, cp850(",  ΔL = (d╬\\L╬r-d╬\\0╬r)/2 = %.1lf mm"), delta_L);
        if (r.maximum_checked) {
            VuzWrt_Printf(c.list, ",  ");
            if (r.maximum_with_dot) {
                VuzWrt_Printf(c.list, r.maximum_format, r.symbol, value.c_str(), Decided_Sign_LE(!result.above_maximum, r.value, r.maximum),
                              dot, Length_Text(r.maximum).c_str());
            } else {
                VuzWrt_Printf(c.list, r.maximum_format, r.symbol, value.c_str(), Decided_Sign_LE(!result.above_maximum, r.value, r.maximum),
                              Length_Text(r.maximum).c_str());
            }
        }
        // The minimum takes precedence where both limits are broken. With t_min = 2 mm and d0 = 22
        // mm, a p1 of 40 mm lies below 48.4 mm and above 28 mm; the line then carries the error
        // mark.
        if (result.below_minimum) {
            VuzWrt_Printf(c.list, "  %s\n", Mark_Error());
        } else if (result.above_maximum) {
            // A recommendation (the note below says when it holds): a remark.
            VuzWrt_Printf(c.list, "  %s\n", Mark_Remark(c.notes));
        } else {
            VuzWrt_Printf(c.list, "\n");
        }
    }
    if (result.below_minimum) {
        if (r.message_with_factor) {
            c.Message(r.message, "Schraubenabstand ", r.factor, minimum);
        } else {
            c.Message(r.message, "Schraubenabstand ", minimum);
        }
    }
    return result;
}

// Returns 1 when a minimum is violated (after the closing line), else 0.
int Check_Distances(Checker& c) {
    BoltedJoint* j = c.joint;
    const FastenerRecord* f = &j->fastener;
    const int hole = f->hole_kind;
    double d0 = 0.0;
    if (f->kind == kFastenerRivet) {
        d0 = f->d0;
    } else {
        // A slot keeps the normal clearance as its width, and its extra length enters through
        // delta_L. Only the oversized round hole widens d0 itself: d = 20 with an enlarged
        // clearance of 4 gives 24 mm.
        d0 = f->d + (hole == kHoleOversized ? f->enlarged_clearance : f->clearance);
    }
    // Relies on the slot kinds being numbered from kHoleShortSlotAcross upwards, behind the round
    // ones.
    const bool slotted = hole >= kHoleShortSlotAcross;
    // Half the extra length falls on each side of the hole: clearances of 6 and 2 mm give 2 mm.
    const double delta_L = slotted ? (f->enlarged_clearance - f->clearance) / 2.0 : 0.0;
    const bool along = hole == kHoleShortSlotAlong || hole == kHoleLongSlotAlong;
    const bool across = hole == kHoleShortSlotAcross || hole == kHoleLongSlotAcross;
    const bool round = hole == kHoleNormal || hole == kHoleOversized;
    const double t1 = j->plate1.t, t2 = j->plate2.t;
    const double t_min = std::min(t1, t2);
    // One plate of weathering steel is enough to switch the maxima of the whole joint.
    const bool weathering =
        Is_Weathering_Grade(j->plate1.material.ref_index) || Is_Weathering_Grade(j->plate2.material.ref_index);
    const double k_e = round ? 1.2 : 1.5;
    if (c.list) VuzWrt_SetTab(2, 3.0);

    const char* e_plus = cp850("+ΔL");
    // The rules keep a c_str pointer into this string, so it has to outlive them.
    const std::string p_plus = std::string("+2") + Lib_Mult_Dot + cp850("ΔL");
    // For t = 10 mm the limit is 80 mm, or 125 mm for weathering steel, where 8 · 10 stays below
    // the floor; 8·t governs above 15.625 mm.
    const auto e_max = [&](double t) { return weathering ? std::max(8.0 * t, 125.0) : 4.0 * t + 40.0; };
    // The thinner plate governs: 10 mm gives 140 mm, while at 20 mm the fixed cap of 200 or 175 mm
    // applies.
    const double p_max = std::min(14.0 * t_min, weathering ? 175.0 : 200.0);
    const char* e1_symbol = cp850("╬te╬\\1╬r");
    const char* e1_message = "%se1 < %.1lf d0 = %.1lf mm";

    // The loop below relies on index 1 being the end distance in plate 2. Slots along the force
    // lengthen e1 and p1, slots across it e2 and p2.
    DistanceRule rules[5] = {
        {"Randabstand", e1_symbol, j->e1_1, k_e, along ? delta_L : 0.0, along ? e_plus : "", along, round,
         weathering ? cp850("%s = %s mm %s max(8%st╬\\1╬r, 125 mm) = %s mm")
                    : cp850("%s = %s mm %s 4%st╬\\1╬r + 40 mm = %s mm"),
         true, e_max(t1), e1_message, true},
        {"Randabstand", e1_symbol, j->e1_2, k_e, along ? delta_L : 0.0, along ? e_plus : "", along, round,
         weathering ? cp850("%s = %s mm %s max(8%st╬\\2╬r, 125 mm) = %s mm")
                    : cp850("%s = %s mm %s 4%st╬\\2╬r + 40 mm = %s mm"),
         true, e_max(t2), e1_message, true},
        {"Lochabstand", cp850("╬tp╬\\1╬r"), j->p1, 2.2, along ? 2.0 * delta_L : 0.0, along ? p_plus.c_str() : "",
         false, true,
         weathering ? cp850("%s = %s mm %s min(14%st╬\\min╬r, 175 mm) = %s mm")
                    : cp850("%s = %s mm %s min(14%st╬\\min╬r, 200 mm) = %s mm"),
         true, p_max, "%sp1 < 2.2 d0 = %.1lf mm", false},
        {"Randabstand", cp850("╬te╬\\2╬r"), j->e2, k_e, across ? delta_L : 0.0, across ? e_plus : "", across, round,
         weathering ? cp850("%s = %s mm %s max(8%st╬\\min╬r, 125 mm) = %s mm")
                    : cp850("%s = %s mm %s 4%st╬\\min╬r + 40 mm = %s mm"),
         true, e_max(t_min), "%se2 < %.1lf d0 = %.1lf mm", true},
        {"Lochabstand", cp850("╬tp╬\\2╬r"), j->p2, 2.4, across ? 2.0 * delta_L : 0.0, across ? p_plus.c_str() : "",
         false, true,
         weathering ? cp850("%s = %s mm %s min(14%st╬\\min╬r, 175 mm) = %s mm")
                    : cp850("%s = %s mm %s min(14%st╬\\min╬r, 200 mm) = %s mm"),
         true, p_max, "%sp2 < 2.4 d0 = %.1lf mm", false},
    };
    // The second end distance is its own line only where it differs.
    const bool e1_2_own = std::fabs(j->e1_2 - j->e1_1) > 0.1 || std::fabs(t1 - t2) > 0.1;

    bool below = false, above = false;
    for (int i = 0; i < 5; ++i) {
        // The thickness counts too, since the maximum depends on it: equal end distances in plates
        // of 10 and 12 mm get two lines, with 80 and 88 mm.
        if (i == 1 && !e1_2_own) continue;
        const DistanceResult r = Check_Distance(c, rules[i], d0, delta_L);
        below = below || r.below_minimum;
        above = above || r.above_maximum;
    }
    if (c.list && above) {
        VuzWrt_Printf(c.list, cp850("%s╬S%sMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "),
                      Lib_Line_Prefix, Remark_Prefix(c.notes));
        VuzWrt_Printf(c.list, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    }
    // Decided after the loop, so that the list shows each violated distance before the joint is
    // rejected.
    if (below) {
        if (c.list) {
            VuzWrt_Printf(c.list, cp850("%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n"),
                          Lib_Line_Prefix, Mark_Error());
        }
        return c.Close();
    }
    if (c.list) VuzWrt_AddSpaceBefore(0.3);
    return 0;
}

// A pin is treated as double shear whatever was entered. Pin and both plates are checked before
// the result is formed, so one run reports the faults of each.
int Check_Pin_Joint(Checker& c) {
    BoltedJoint* j = c.joint;
    At_Least_One_Per_Row(j);
    j->shear_planes = 2;
    if (Check_Pin(&j->fastener, c.list, c.show)) c.error = true;
    if (Check_Plate(&j->plate1, c.list, c.show, 0x41, "Augenblech 1: ")) c.error = true;
    if (Check_Plate(&j->plate2, c.list, c.show, 0x41, "Augenblech 2: ")) c.error = true;
    if (j->plate1.t < 1.0 || j->plate2.t < 1.0) c.Thickness_Error();
    return c.Result();
}

}  // namespace

int Check_Bolted_Joint(BoltedJoint* joint, FILE* list, int show, ListNotes* notes) {
    if (joint == nullptr) return 0;
    // The values follow the order of the members of Checker; a new member ahead of notes would
    // shift them.
    Checker c{joint, list, show, notes};
    FastenerRecord* f = &joint->fastener;

    // Step 1: what the kind of fastener allows.
    switch (f->kind) {
    case kFastenerPin:
        return Check_Pin_Joint(c);
    case kFastenerBolt:
    case kFastenerInjection:
        At_Least_One_Per_Row(joint);
        if (f->kind == kFastenerInjection) {
            joint->joint_flags &= ~kJointThreadInShearPlane;
        } else if (f->fit_bolt && (joint->joint_flags & kJointThreadInShearPlane)) {
            // A fit bolt contradicts the thread flag, which is reported here, while an injection
            // bolt simply has the flag cleared.
            c.Error("Bei Passschrauben liegt der Schaft in der Scherfuge",
                    "Bei Passschrauben liegt der Schaft in der Scherfuge !");
        }
        // Has to follow the fit bolt test: it sets the thread flag itself and would otherwise make
        // a fit bolt in a threaded hole fail.
        Threaded_Hole_Single_Shear(joint);
        break;
    case kFastenerRivet:
        At_Least_One_Per_Row(joint);
        Without_Preload_Categories(joint);
        // Both spacings at zero mean that there is no second rivet in either direction; one given
        // spacing is enough to pass.
        if (joint->shear_planes == 1 && joint->p1 < 0.001 && joint->p2 < 0.001) {
            c.Error(cp850("Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden"),
                    cp850("Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!"));
        }
        joint->check_net_section = 0;
        Threaded_Hole_Single_Shear(joint);
        break;
    case kFastenerAnchor:
        At_Least_One_Per_Row(joint);
        Without_Preload_Categories(joint);
        joint->shear_planes = 1;
        // The second part of an anchor joint is the concrete section, so its end distance and the
        // punching, net section and slip checks are switched off.
        joint->e1_2 = 0.0;
        joint->check_punching = 0;
        joint->l_j = 0.0;
        joint->check_net_section = 0;
        joint->check_slip = 0;
        // Overwrites the entered size of the concrete section. An embedment depth of 200 mm with
        // p1 = 100 mm gives a width of 700 mm, and p2 = 0 a length of 600 mm. Check_Plate and the
        // printed hint use these values later.
        joint->plate2.b = joint->p1 + 3.0 * f->embedment_depth;
        joint->plate2.l = 3.0 * f->embedment_depth + joint->p2;
        if (f->threaded_hole) joint->joint_flags |= kJointThreadInShearPlane;
        break;
    default:
        // A kind the design does not know would check nothing and report no
        // failure: it is an input error.
        return c.Close();
    }

    // Step 2: notes and the fastener's details.
    bool noted = false;
    if (f->kind == kFastenerBolt || f->kind == kFastenerAnchor) noted = Fastener_Details(c);

    // Step 3: the strength class against the categories.
    if (f->kind == kFastenerBolt || f->kind == kFastenerInjection) Strength_Class_Rules(c);
    // Values outside the range move to its nearest end, so -1 becomes 0 and 7 becomes 3, without
    // an error.
    joint->slip_class = std::clamp(joint->slip_class, 0, 3);

    // Step 4: the fastener, the plates and the distances.
    if (Check_Fastener(f, list, show)) c.error = true;
    if (Check_Plate(&joint->plate1, list, show, 0x41, "Blech 1: ")) c.error = true;
    if (Check_Plate(&joint->plate2, list, show, 0x41, "Blech 2: ")) c.error = true;
    if (joint->plate1.t < 1.0 || joint->plate2.t < 1.0) c.Thickness_Error();
    // Anchors and joints without a shear category have no distances to check, but earlier errors
    // still count through Result.
    if (f->kind == kFastenerAnchor || joint->shear_category <= kShearNone) return c.Result();

    // One given distance is enough, because Check_Distance skips the missing ones. The switch
    // no_distance_check does not waive this test, which comes before it.
    if (joint->e1_1 <= 0.001 && joint->e1_2 <= 0.001 && joint->e2 <= 0.001 && joint->p1 <= 0.001 &&
        joint->p2 <= 0.001) {
        c.Error(cp850("Fehler bei den Schraubenabständen"), "Fehler bei den Schraubenabständen !!");
    }
    if (c.error) return c.Close();
    if (joint->no_distance_check) {
        if (list && noted) VuzWrt_AddSpaceBefore(0.3);
        return 0;
    }
    return Check_Distances(c);
}
