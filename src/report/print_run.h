// The design run of the connection and its printed list ("Print run"): the
// caller's record is copied into the calculation copy, checked, designed for
// every load case and both sides, and the utilisations and the summary are
// stored back into the caller's record. Given an open printed list the run
// also writes the whole report: the front with the input echo, the findings
// of the data check, one chapter per load case with its design forces and
// derivations, the utilisation table, the final result, the closing chapters
// and, at the tabular extents, the detail chapter of one load case. Without
// a list it only computes.
//
// Single-threaded: the run works on CalcConnectionRecord and
// Report_Heading_Level and must not be entered twice at once.

#ifndef GK_REPORT_PRINT_RUN_H
#define GK_REPORT_PRINT_RUN_H

#include <cstdio>

struct CombinationResult;
struct ConnectionRecord;

// The checks the run calls. Print_Connection_Report uses the real ones
// (Real_Report_Services) unless it is handed another record, which lets a
// test stand in for a check.
struct ReportServices {
    // The model-safety pre-checks at the main and at the secondary beam:
    // (record, side 0 right / 1 left, stream or null, intermediate results).
    int (*model_safety_ht)(ConnectionRecord* record, int side, FILE* stream, int intermediate);
    int (*model_safety_nt)(ConnectionRecord* record, int side, FILE* stream, int intermediate);
    // The resistance of one side of an ECCS end plate: (record, side,
    // no-axial-force flag, stream or null, results level, intermediate results).
    int (*check_side)(ConnectionRecord* record, int side, int no_normal_force, FILE* stream, int results_level,
                      int intermediate);
    // The weld checks: (result, stream or null, results level, sketches and
    // intermediate, intermediate).
    int (*end_plate_welds)(CombinationResult* result, FILE* stream, int results_level, int sketch, int intermediate);
    int (*hollow_section_welds)(CombinationResult* result, FILE* stream, int results_level, int sketch,
                                int intermediate);
    int (*fin_plate_welds)(CombinationResult* result, FILE* stream, int results_level, int sketch, int intermediate);
    // The cross-section check of the notched secondary beam: (result, stream
    // or null, results level, sketches): 0 passed, 2 the section name could not
    // be resolved, another value a failed check.
    int (*notch_section_check)(CombinationResult* result, FILE* stream, int results_level, int sketch);
};

// Check_ModelSafetyHT, Check_ModelSafetyNT, Check_Side, the three weld
// printouts and Print_Notch_Section_Check.
const ReportServices& Real_Report_Services();

// Runs the design of record; list may be null; services null: the real ones.
void Print_Connection_Report(ConnectionRecord* record, FILE* list, const ReportServices* services = nullptr);

#endif
