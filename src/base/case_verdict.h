// The verdict of one load case: every result of the case's design, whatever
// check made it and whatever switches were set, is recorded into one record,
// and the connection's final result reads only these records. A case fails
// when any result recorded into it
//
//   - is a utilisation beyond the band its check allows (a band of 0.01
//     lets 1 < U < 1.01 pass, 0 lets nothing above 1 pass),
//   - is a resistance of 0 (a part that carries nothing),
//   - is the marker of a result that could not be determined (below 0),
//   - is an error of a check that could not be made,
//   - or is a requirement not met that has no utilisation (a weld weaker
//     than its plate, a redistribution not ensured).
//
// The tolerance of the final result widens every band to at least itself.
//
// Every check records into the record it is given (the design run hands
// each check the record of the load case being designed); a check given
// none (the checks without load case, which end the run on their own, and
// a side designed alone) records nowhere. Values are dimensionless, resistances in
// any unit (only their sign and 0 count).

#ifndef GK_BASE_CASE_VERDICT_H
#define GK_BASE_CASE_VERDICT_H

inline constexpr int kVerdictCheckName = 96;
inline constexpr int kVerdictBothSides = -1;  // a result of no one side

// A utilisation or resistance below it is the marker of a result that could
// not be determined. The verdict, the summary and the final result read
// the markers by this one threshold.
inline constexpr double kVerdictNotDeterminable = -0.001;

// The comparisons every decision is made of. Each is written so that a value
// that is not a finite number (NaN, +inf, -inf) can never pass: a NaN
// compares false with everything, so a test "U > limit" would let it
// through where "!(U <= limit)" does not.
//
// True when U is no finite number or lies below kVerdictNotDeterminable: a
// result that could not be determined.
bool Verdict_Not_Determinable(double U);
// True when a utilisation lies beyond its band: above 1 and not below
// 1 + band; a value that is no finite number always does.
bool Verdict_Beyond(double U, double band);
// True when a largest utilisation proves its check: a determinable, finite
// value not above limit.
bool Verdict_Proves(double U, double limit);
// The larger of a running maximum and a new value, where a value that is
// no finite number wins and stays (std::max would drop a NaN).
double Verdict_Raise(double U_max, double U);

// Zero-initialised, it is the record of a case in which nothing was found.
struct CaseVerdict {
    double U_max[2];  // largest utilisation computed at each side (right, left), before any band
    double band[2];   // the band that utilisation is allowed by
    double U_beyond;  // largest utilisation beyond its own band (0 when none)
    int zero_resistances;  // resistances of 0
    int markers;           // results that could not be determined
    int errors;            // checks that could not be made
    int failures;          // requirements not met that have no utilisation
    int named_hard;        // failed_check names a zero, a marker, an error or a requirement
    char failed_check[kVerdictCheckName];  // the check that failed (hard failures first, else the most utilised)
    double U_beyond_at[2];  // largest utilisation beyond its own band at each side (0 when none)
};

// A resistance as its list line shows it: one that the line rounds to 0
// (a positive R below least_shown, half the line's last digit in R's unit)
// is a resistance of 0 to the reader and fails as one.
void Verdict_Record_Shown_Resistance(CaseVerdict* v, int side, const char* check, double R, double least_shown);
// Resistances in N whose list lines print kN to one decimal: below this a
// positive one reads 0.0 kN.
inline constexpr double kVerdictLeastShownKilonewtons = 50.0;
// The number k (R_Rd,k, from 1) of the least of the first count resistances
// whose line reads 0.0 kN (not one that is Verdict_Not_Determinable), 0 when
// there is none; only entries whose bit stands in `filled` count (at most 32
// entries).
int Verdict_Least_Shown_Zero(const double* R, int count, unsigned filled = ~0u);
// A utilisation U of the check at a side (kVerdictBothSides for both); band
// is what its check lets pass above 1 (0.01 for 1 %). A U that is
// Verdict_Not_Determinable is a marker of a result that could not be
// determined. Each of these records nothing when v is null.
void Verdict_Record_Utilisation(CaseVerdict* v, int side, const char* check, double U, double band);
// A resistance: 0 (within ±0.001) fails, a negative one or one that is no
// finite number is a marker.
void Verdict_Record_Resistance(CaseVerdict* v, int side, const char* check, double R);
// A check that could not be made.
void Verdict_Record_Error(CaseVerdict* v, int side, const char* check);
// A requirement not met that has no utilisation.
void Verdict_Record_Failure(CaseVerdict* v, int side, const char* check);

// True when the case fails under the final result's tolerance (a fraction:
// 0.02 for 2 %).
bool Verdict_Fails(const CaseVerdict* v, double tolerance);
// True when a zero, a marker, an error or a requirement not met was
// recorded: the case fails whatever the tolerance.
bool Verdict_Has_Hard_Failure(const CaseVerdict* v);
// True when a zero, a marker or an error was recorded: a result of the case
// could not be determined.
bool Verdict_Has_Error(const CaseVerdict* v);
// True when a utilisation recorded at side (a result of both sides counts
// at each) lies beyond its own band and the tolerance: a line about the
// side's ratios must not let such a value pass by a wider band.
bool Verdict_Side_Fails_Beyond(const CaseVerdict* v, int side, double tolerance);
// The largest utilisation of both sides and the band it passes by; side
// gets its index (right first on equal values). 0 when none was recorded
// or the record is null.
double Verdict_Max(const CaseVerdict* v, double* band, int* side);

#endif
