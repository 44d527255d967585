// The design run and its printed list (see print_run.h).

#include "report/print_run.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/run_switches.h"
#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "joint/model_safety.h"
#include "joint/side_check.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "listout/report_markup.h"
#include "platform/listlib/listlib.h"
#include "platform/window/messages.h"
#include "report/calc_connection_record.h"
#include "report/connection_resistance.h"
#include "report/design_forces.h"
#include "report/design_loads.h"
#include "report/final_result.h"
#include "report/notch_section_check.h"
#include "report/notes_printout.h"
#include "report/print_prefix.h"
#include "report/report_front.h"
#include "report/report_summary.h"
#include "report/weld_checks.h"
#include "typified/typcon_run.h"

namespace {

constexpr ReportServices kRealServices = {Check_ModelSafetyHT,         Check_ModelSafetyNT,  Check_Side,
                                          Print_EndPlate_Welds,        Print_Hollow_Section_Welds,
                                          Print_FinPlate_Welds,        Print_Notch_Section_Check};

void Space() { VuzWrt_AddSpaceBefore(0.3); }

// True while a side is designed on its own for the screen (Fill_Sides_Alone):
// such a run shows no message and fills no further run.
bool side_alone = false;

bool Show_Messages() { return !Batch_Mode && !side_alone; }

// The load case's name from the table in force, trimmed; empty when none.
std::string Case_Name(const ConnectionRecord& r, int c) {
    const JointLoadCase* table = Active_Load_Table(&r.loads);
    if (table == nullptr || c < 0 || c >= r.loads.count) return {};
    std::string name(table[c].name, strnlen(table[c].name, sizeof table[c].name));
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// True when no load case of the table in force carries an axial force on a
// present side; a set without a table in force carries none.
bool No_Axial_Force(const ConnectionRecord& r) {
    const JointLoadCase* table = Active_Load_Table(&r.loads);
    if (table == nullptr) return true;
    for (int c = 0; c < r.loads.count; ++c) {
        if (r.side[kSideRight].present && std::fabs(table[c].N1) > 0.001) return false;
        if (r.side[kSideLeft].present && std::fabs(table[c].N2) > 0.001) return false;
    }
    return true;
}

// The model-safety checks and, for the ECCS end plate, the side checks
// without load case. True when one failed.
bool Pre_Checks_Fail(ConnectionRecord& r, FILE* stream, const ReportServices& services) {
    if (!r.check_connection) return false;
    // The model safety of EN 1993-1-8, 4.9(6) is no rule of DIN 18800: the
    // typified connections check their welds by their own.
    if (r.code == kCodeDin18800) return false;
    if (r.type == kTypeFinPlate && !r.hinge_at_main_beam) return false;
    const PrintControl& pc = r.print_control;
    const int level = pc.results_level;
    const bool both = r.side[kSideRight].present && r.side[kSideLeft].present;
    bool failed = false;
    for (int s : {kSideLeft, kSideRight}) {
        if (!r.side[s].present) continue;
        if (stream && both && (r.method == kMethodEccs || (r.type == kTypeEndPlate && r.model_safety))) {
            VuzWrt_Printf(stream, "%s", Print_Prefix);
            if (level > 1) VuzWrt_Printf(stream, cp850("╬H"));
            VuzWrt_Printf(stream, cp850("╬_Anschluss %s:\n"), s == kSideLeft ? "links" : "rechts");
            if (level > 1) Space();
        }
        if (r.type == kTypeCleatsBoltedWelded || r.type == kTypeCleatsBolted || r.type == kTypeEndPlate) {
            if (services.model_safety_ht(&r, s, stream, pc.intermediate_results) != 0) failed = true;
        }
        if (r.type == kTypeCleatsBolted || r.type == kTypeFinPlate) {
            if (services.model_safety_nt(&r, s, stream, pc.intermediate_results) != 0) failed = true;
        }
    }
    if (failed || !(r.type == kTypeEndPlate && r.method == kMethodEccs)) return failed;

    const int no_axial = No_Axial_Force(r) ? 1 : 0;
    const bool heading = stream != nullptr && level > 0;
    if (heading) {
        VuzWrt_EndText(stream);
        VUZ_reserveSpaceCM(stream, 3.0f);
        VuzWrt_Heading(stream, Report_Heading_Level, "%s", cp850("Tragfähigkeit der Verbindung"));
        ++Report_Heading_Level;
        Space();
    }
    for (int s : {kSideLeft, kSideRight}) {
        if (!r.side[s].present) continue;
        if (services.check_side(&r, s, no_axial, stream, level, pc.intermediate_results) != 0) failed = true;
    }
    if (heading) --Report_Heading_Level;
    return failed;
}

// The end of a load case: its stored results join its verdict record, the
// checks are given no record any more, and the case's result is printed
// from it.
void Close_Load_Case(ConnectionRecord& r, CombinationResult* res, FILE* stream, int level, bool not_verified) {
    Close_Case_Verdict(res, not_verified);
    r.verdict = nullptr;
    if (r.verifying) Print_Final_Result(res, stream, level);
}

// The checks of one load case after its design forces; sets the
// calculation-error flag when one failed.
void Check_Load_Case(ConnectionRecord& r, CombinationResult* res, FILE* stream, bool verified, int sketches,
                     int intermediate, const ReportServices& services) {
    const int level = r.print_control.results_level;
    bool tail = !verified;
    bool error = false;
    if (!tail && r.code == kCodeDin18800) {
        if (TypCon_Run(&r, res, stream) != 0) {
            tail = true;
        } else {
            Close_Load_Case(r, res, stream, level, false);
            return;
        }
    }
    if (!tail) {
        if (r.check_connection && Print_Connection_Resistance(res, stream, level) != 0) {
            Space();
            Print_Calc_Error_Line(stream, &res->verdict, cp850("der Anschlusstragfähigkeit"));
            Space();
            error = true;
        }
        if (r.check_welds && r.verify) {
            decltype(ReportServices::end_plate_welds) welds = nullptr;
            if (r.type == kTypeEndPlate) {
                welds = services.end_plate_welds;
            } else if (r.type == kTypeCleatsBoltedWelded || (r.type == kTypeCleatsBolted && Any_Side_Hollow(&r))) {
                welds = services.hollow_section_welds;
            } else if (r.type == kTypeFinPlate) {
                welds = services.fin_plate_welds;
            }
            const int weld = welds != nullptr ? welds(res, stream, level, sketches && intermediate, intermediate) : 0;
            if (weld != 0) {
                // An overloaded weld is a check that did not pass: its own
                // lines say so ("nicht ok"), and the calculation went
                // through. Only a check that could not be made is an error
                // of the calculation.
                if (weld & kWeldCheckNotMade) {
                    Space();
                    Print_Calc_Error_Line(stream, &res->verdict, cp850("der Schweißnähte"));
                    Space();
                }
                if (!r.check_section) {
                    tail = true;
                } else {
                    error = true;
                }
            }
        }
        if (!tail && r.check_section) {
            const int notch = services.notch_section_check(res, stream, level, sketches);
            if (notch != 0) {
                if (notch == 2 && Show_Messages()) {
                    PrintMessage("%s", cp850("Fehler bei der Profilbezeichnung\nBitte wählen Sie das Profil erneut aus !"));
                }
                Space();
                Print_Calc_Error_Line(stream, &res->verdict, cp850("der Querschnittstragfähigkeit"));
                Space();
                tail = true;
            }
        }
    }
    // Each check that could not be made has written its error line, which
    // its record holds; an overloaded weld is in its stored result. A case
    // whose forces could not be verified has neither.
    Close_Load_Case(r, res, stream, level, !verified);
    if (tail || error) r.not_provable = 1;
}

// The notes, the pre-checks and the load cases from `start` on, into
// stream; in the detail pass (detail >= 0) only that case, without its
// heading. A failing silent pass is run again into the list so that the
// failing check prints its derivation. False when a check without load
// case stopped the run before its load cases.
bool Design_Pass(FILE* stream, FILE* list, int start, int detail, const ReportServices& services) {
    ConnectionRecord& r = CalcConnectionRecord;
    for (;;) {
        if (Print_Notes(stream) != 0 && stream) Space();
        if (!Pre_Checks_Fail(r, stream, services)) break;
        if (stream) {
            // No load case is designed yet: the line records nowhere.
            Print_Calc_Error_Line(stream, nullptr, cp850("der Anschlusstragfähigkeit"));
            Space();
            r.not_provable = 1;
            return false;
        }
        if (list == nullptr || r.not_provable) {
            r.not_provable = 1;
            return false;
        }
        stream = list;
    }

    const PrintControl& pc = r.print_control;
    const int count = r.loads.count < 1 ? 1 : r.loads.count;
    const LateralShearHold lateral_shear;
    for (int c = start; c < count; ++c) {
        const int sketches = pc.results_level < 1 ? 0 : pc.explanatory_sketches;
        const int intermediate = pc.results_level < 1 ? 0 : pc.intermediate_results;
        if (c > start && count > 1 && !JointLoads_CaseActive(&r.loads, c)) continue;
        CombinationResult* res = &r.results[c];
        if (stream && detail < 0) {
            Report_Heading_Level = 1;
            VuzWrt_EndText(stream);
            VUZ_reserveSpaceCM(stream, 3.0f);
            std::string text = "Lk " + std::to_string(c + 1);
            const std::string name = Case_Name(r, c);
            if (!name.empty()) text += std::string(": ") + Mark_Grey_Text(name.c_str());
            VUZ_setBookmark(stream, 19, nullptr);
            // The name comes from the input file: never a format.
            VuzWrt_HeadingEx(stream, Report_Heading_Level, 16, "%s", text.c_str());
            ++Report_Heading_Level;
            Space();
        }
        // Every result of the case's design goes into its verdict record,
        // which the checks are given with the calculation copy.
        res->verdict = CaseVerdict{};
        r.verdict = &res->verdict;
        const bool verified = Design_Load_Case_Forces(c, res, stream) != 0;
        Check_Load_Case(r, res, stream, verified, sketches, intermediate, services);
        if (stream) {
            VuzWrt_EndText(stream);
            VUZ_setBookmark(stream, 17, nullptr);
            --Report_Heading_Level;
            VUZ_setBookmark(stream, 20, nullptr);
        }
        if (detail >= 0) {
            if (stream) {
                VuzWrt_EndText(stream);
                VuzWrt_ResetParaFormat();
            }
            return true;
        }
    }
    return true;
}

// The case shown in detail after the closing chapters, or -1.
int Detail_Case(const PrintControl& caller, int governing) {
    if (caller.results_level == kResultsTabular && caller.detail < 0) return -caller.detail - 1;
    if ((caller.results_level == kResultsTabular && caller.detail > 0) || caller.results_level == kResultsGoverning) {
        return governing >= 1 ? governing - 1 : -1;
    }
    return -1;
}

// The whole run; false when the data check or a check without load case
// stopped it before the load cases were designed.
bool Run_Report(ConnectionRecord* record, FILE* list, const ReportServices& services) {
    const int show = Show_Messages() ? 1 : 0;
    // The hint and the legend the list owes: this run's own, handed to its
    // checks with the calculation copy, which holds them for the run only,
    // as it holds the record of the case being designed for the case only.
    ListNotes notes{};
    struct NotesHeld {
        ConnectionRecord& r;
        ~NotesHeld() {
            r.notes = nullptr;
            r.verdict = nullptr;
        }
    } held{CalcConnectionRecord};

    // Preparation: the caller's record gets its derived values and a result
    // array that follows its cases.
    Check_Connection_Data(record->code, record, nullptr, 0, 0);
    JointLoads_DropZero(&record->loads);
    CombinationResults_Alloc(record);

    ConnectionRecord& r = CalcConnectionRecord;
    Reset_Calc_Connection_Record();
    ConnectionRecord_Copy(record, &r);
    r.notes = &notes;
    CombinationResults_Alloc(&r);
    Reset_Report_Heading_Level();
    Prepare_Design_Loads(show);

    const int count = r.loads.count < 1 ? 1 : r.loads.count;
    r.active_cases = 0;
    for (int c = 0; c < count; ++c) r.active_cases += JointLoads_CaseActive(&r.loads, c);
    r.verifying = (r.check_connection || r.check_section || r.check_welds) ? r.verify : 0;

    const PrintControl caller = record->print_control;  // switches only; the preface is not used below
    const bool tabular = caller.results_level == kResultsTabular || caller.results_level == kResultsGoverning;

    if (list) Print_Report_Front(list);

    const int level = tabular ? 1 : r.print_control.results_level;
    const int input_error = Check_Connection_Data(r.code, &r, list, level, show);
    bool designed = false;
    if (input_error) {
        if (list) {
            VuzWrt_Printf(list, cp850("%s╬H%sFehler in den Eingabedaten !!%s\n"), Print_Prefix, Colour_On_Red(),
                          Colour_Off());
            Space();
        }
        r.not_provable = 1;
    } else {
        if (r.active_cases == 0 && list) {
            VuzWrt_Printf(list, cp850("%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n"),
                          Print_Prefix, Mark_Note());
            Space();
            VuzWrt_EndText(list);
            VuzWrt_ResetParaFormat();
            return true;
        }
        designed = Design_Pass(tabular ? nullptr : list, list, 0, -1, services);
        Summarise_Results();
        Print_Summary(list, caller.results_level);
    }
    Write_Back_Results(record);
    if (list == nullptr) return designed;

    Print_Report_Closing(list);

    // Never a detail chapter designed on data the check rejected.
    const int detail = input_error ? -1 : Detail_Case(caller, r.governing);
    if (detail >= 0 && detail < count) {
        VuzWrt_EndText(list);
        VUZ_reserveSpaceCM(list, 3.0f);
        std::string text = "Lk " + std::to_string(detail + 1);
        if (caller.detail > 0) text += cp850(" (maßgebend)");
        Report_Heading_Level = 1;
        VUZ_setBookmark(list, 19, nullptr);
        VuzWrt_HeadingEx(list, 1, 16, "%s", text.c_str());
        ++Report_Heading_Level;
        Space();
        r.print_control.results_level = kResultsStandard;
        r.results[detail] = CombinationResult{};
        Design_Pass(list, list, detail, detail, services);
        return designed;
    }
    VuzWrt_EndText(list);
    VuzWrt_ResetParaFormat();
    return designed;
}

// A connection stopped before its load cases still shows each side as far
// as it can be designed: a side whose run on its own gets through its load
// cases takes that run's results, a side that fails on its own gets the red
// field (its result flag) in every combination and no values. When each
// side passes on its own, the fault lies between them and both are marked.
// The printed list is not touched: it has said why the run stopped.
void Fill_Sides_Alone(ConnectionRecord* record, const ReportServices& services) {
    if (record->results == nullptr) return;
    const int count = std::max(1, record->loads.count);
    bool present[2], passed[2] = {false, false};
    ConnectionRecord alone[2];
    for (int s : {kSideRight, kSideLeft}) {
        present[s] = record->side[s].present != 0;
        if (!present[s]) continue;
        ConnectionRecord_Init(&alone[s]);
        ConnectionRecord_Copy(record, &alone[s]);
        alone[s].side[1 - s].present = 0;
        // The other side's forces go with it: a force on a side without a
        // beam is refused.
        for (JointLoadCase* table : {alone[s].loads.cases_a, alone[s].loads.cases_b}) {
            if (table == nullptr) continue;
            for (int i = 0; i < alone[s].loads.count; ++i) {
                JointLoadCase& c = table[i];
                if (s == kSideRight) c.N2 = c.V2z = c.V2y = 0.0;
                else c.N1 = c.V1z = c.V1y = 0.0;
            }
        }
        side_alone = true;
        passed[s] = Run_Report(&alone[s], nullptr, services) && alone[s].results != nullptr &&
                    std::max(1, alone[s].loads.count) == count;
        side_alone = false;
    }
    if (present[kSideRight] && present[kSideLeft] && passed[kSideRight] && passed[kSideLeft]) {
        passed[kSideRight] = passed[kSideLeft] = false;
    }
    for (int s : {kSideRight, kSideLeft}) {
        if (!present[s]) continue;
        const unsigned bit = s == kSideRight ? kResultRightNotVerified : kResultLeftNotVerified;
        for (int i = 0; i < count; ++i) {
            CombinationResult& to = record->results[i];
            const CombinationResult* from = passed[s] ? &alone[s].results[i] : nullptr;
            to.U_sigma[s] = from ? from->U_sigma[s] : 0.0;
            to.U_ct[s] = from ? from->U_ct[s] : 0.0;
            to.U_v[s] = from ? from->U_v[s] : 0.0;
            to.U_t[s] = from ? from->U_t[s] : 0.0;
            to.U_vt[s] = from ? from->U_vt[s] : 0.0;
            to.U_vN_bolts[s] = from ? from->U_vN_bolts[s] : 0.0;
            to.U_w[s] = from ? from->U_w[s] : 0.0;
            to.U_a[s] = from ? from->U_a[s] : 0.0;
            to.flags = from ? (to.flags & ~bit) | (from->flags & bit) : to.flags | bit;
        }
        record->side[s].U_max = passed[s] ? alone[s].side[s].U_max : 0.0;
        ConnectionRecord_Release(&alone[s]);
    }
}

}  // namespace

const ReportServices& Real_Report_Services() { return kRealServices; }

void Print_Connection_Report(ConnectionRecord* record, FILE* list, const ReportServices* chosen) {
    if (record == nullptr) return;
    const ReportServices& services = chosen != nullptr ? *chosen : kRealServices;
    if (Run_Report(record, list, services) || side_alone) return;
    Fill_Sides_Alone(record, services);
}
