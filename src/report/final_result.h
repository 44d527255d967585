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
void Print_Final_Result(const CombinationResult* result, FILE* stream, int results_level);

#endif
