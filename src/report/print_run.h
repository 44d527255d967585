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

struct ConnectionRecord;

// Runs the design of record; list may be null.
void Print_Connection_Report(ConnectionRecord* record, FILE* list);

#endif
