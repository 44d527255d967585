// The verification result that closes the printed section of one load case
// ("Nachweisergebnis"): the governing utilisation of the connection and the
// checks that failed or could not be made.

#ifndef GK_REPORT_FINAL_RESULT_H
#define GK_REPORT_FINAL_RESULT_H

#include <cstdio>

#include "joint/connection_record.h"

// Prints the result of the load case in result into stream at results level
// 1 and above: the larger of the sides' governing values (each the largest of
// 0, U_sigma and U_a, an error marker of either winning) with its verdict,
// then every check above 1 per side, or, when a side's value is an error
// marker, the calculation-error line and every check without result.
// Nothing for a null result or stream, level 0, or governing values within
// 0.001 of 0. Reads the results only.
// With the case's verdict record (see base/case_verdict.h): the largest
// utilisation is the one computed, with the band it passes by; a zero
// resistance, a marker or an error recorded takes the calculation-error
// path; the check the record names as failed gets its own line.
void Print_Final_Result(const CombinationResult* result, FILE* stream, int results_level);

// Records every stored result of the case (each utilisation pair, the main
// beam's bolts, the both-sided web, the result bits, and not_verified for a
// case whose forces could not be verified) into the case's verdict record,
// so that no stored result passes the verdict by another road.
void Close_Case_Verdict(CombinationResult* result, bool not_verified);

#endif
