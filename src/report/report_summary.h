// The end of a design run: the per-case utilisations of the calculation copy
// condensed into the connection's summary (largest utilisation, governing
// load case, largest c/t utilisation, largest utilisation of each side), the
// chapter "Endergebnis" with the verdict, and the copy of the summary and the
// per-case utilisations back into the caller's record.

#ifndef GK_REPORT_REPORT_SUMMARY_H
#define GK_REPORT_REPORT_SUMMARY_H

#include <cstdio>

#include "joint/connection_record.h"

// The maxima of CalcConnectionRecord (only when its checks were performed).
// A failed value (not determinable) becomes the maximum at once and a later
// larger one replaces it; a case flagged as not verified (or with a weld
// stronger than its plate) ends the search with the largest utilisation 0.
// Either event sets the calculation-error flag, so that the verdict never
// says proven over a check without result.
void Summarise_Results();

// The utilisation table (tabular results) and the chapter "Endergebnis" with
// the verdict; nothing without a list.
void Print_Summary(FILE* list, int results_level);

// Copies the summary, the sides' maxima and each case's utilisation pairs,
// flags and verdict record (with the ratios as computed beside the stored
// ones) from CalcConnectionRecord into the caller's record.
void Write_Back_Results(ConnectionRecord* caller);

// True when the final result of the record's last run says "Nachweis
// erbracht": read from its summary and its cases' verdict records, as the
// printed list decides it, so that the results page cannot tell otherwise.
bool Results_Proven(const ConnectionRecord* r);

#endif
