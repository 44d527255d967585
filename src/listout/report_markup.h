// Report markup of the printed list: colour codes, coloured markers, verdict
// phrases and the standard error and note lines that every check prints.
//
// A printed text carries markup escapes: the byte 0xCE followed by one byte
// ('H' emphasis, 'r' back to normal, '/' superscript ...) or by a command in
// braces ("{C 1 230 0 0}" writes in colour 1 with that RGB value, "{C 768}"
// returns to the default colour). Every operation that returns a text returns
// its own static buffer, valid until the same operation is called again.

#ifndef GK_LISTOUT_REPORT_MARKUP_H
#define GK_LISTOUT_REPORT_MARKUP_H

#include <cstdio>

struct CaseVerdict;

// Colour codes: 0xCE and the colour command.
const char* Colour_On_Grey();    // {C 1 110 110 110}
const char* Colour_On_Purple();  // {C 1 165 75 165}
const char* Colour_On_Blue();    // {C 1 40 140 255}
const char* Colour_On_Red();     // {C 1 230 0 0}
const char* Colour_Off();        // {C 768}

// Markers; each is the empty text while the no-colour switch is set.
const char* Mark_Ok();             // blue, emphasis, "ok"
const char* Mark_Not_Ok();         // red, emphasis, "nicht ok !!"
const char* Mark_DI3_Condition();  // purple, "EC 3-Bedingung !!"
const char* Mark_Error();          // red, emphasis, "!!"
const char* Mark_Note();           // purple, emphasis, "!!"
const char* Mark_Ok_Purple();      // purple, "ok"

// A caller's text in colour. A text over 200 characters gives the text of
// Mark_Not_Ok instead; a null text counts as empty.
const char* Mark_Red_Text(const char* text);
const char* Mark_Purple_Text(const char* text);
const char* Mark_Grey_Text(const char* text);

// The sign of a minimum "a ≥ b" that the caller has decided (holds, see
// base/relation_signs.h), the failure marked in the sign itself: a holding
// relation prints ">", or "=" where a lies within 0.001 of b; a failed one
// (and a value that is no finite number) the red emphasised "<".
const char* Mark_Decided_Sign_GE(bool holds, double a, double b);

// The mark of a failed prerequisite that the user's option "Voraussetzungen
// ignorieren" waived: the purple "(Voraussetzung ignoriert)" and the purple
// "!!", never the red of a failure.
const char* Mark_Waived();

// Verdict phrases.
const char* Verdict_Proven();
const char* Verdict_Capacity_Exceeded();
// The phrase of a case whose result could not be determined; whether it
// could is Verdict_Not_Determinable(U)'s decision.
const char* Verdict_Not_Determinable_Phrase();

// Printed lines, written into the list through the print stream. Each does
// nothing with a null stream; a null detail, reference or text counts as empty.
// An error line is a check that could not be made: it records an error into
// verdict, the record of the load case it belongs to (null: none), with or
// without a stream.
void Print_Calc_Error_Line(FILE* stream, CaseVerdict* verdict, const char* detail);
void Print_Data_Check_Error_Line(FILE* stream, CaseVerdict* verdict, const char* detail);
// The red line of a component its data check refused, in place of its result.
void Print_Data_Check_Refusal_Line(FILE* stream);
void Print_Red_Line(FILE* stream, const char* text);
void Print_Purple_Note_Line(FILE* stream, const char* text);
void Print_Ok_Line(FILE* stream, const char* text);
void Print_Not_Proven_Line(FILE* stream, const char* reference);
void Print_Not_Calculated_Line(FILE* stream, const char* text);
// The band a utilisation above 1 passes by, as "(1% Toleranz)" for 0.01; a
// band that is no whole percent keeps its first decimal ("(0.1% Toleranz)").
void Print_Tolerance_Band(FILE* stream, double band);
// The same words as a text in a static buffer, for the printouts that write
// their lines themselves.
const char* Tolerance_Band_Text(double band);

// What the lines of one list have raised that its closing explains: a
// remark beside a proof (the legend of the remarks) and an EC 3-1-8
// condition not met (its hint). Whoever writes a list owns its notes and
// gives them to every check that writes into it, together with the list; a
// check given none (null) raises nothing. Zero-initialised, nothing is
// raised.
struct ListNotes {
    int remark;    // a remark stands in the list
    int di3_hint;  // an EC 3-1-8 condition is not met
};

// A remark beside a proof: a line that tells the engineer something the
// proof does not cover or a recommendation not met, and that fails nothing.
// Such a line begins with Remark_Prefix() ("Hinweis: "), or a relation it
// states ends with Mark_Remark() (purple "(Hinweis)") in place of a mark.
// Either raises the remark of the notes; Print_Remark_Legend prints the
// list's legend of the remarks once and lowers it.
const char* Remark_Prefix(ListNotes* notes);
const char* Mark_Remark(ListNotes* notes);
void Print_Remark_Legend(FILE* stream, ListNotes* notes);

// Raised by the constructive checks of welds and basic components when an
// EC 3-1-8 condition is not met; Print_DI3_Condition_Hint prints its hint
// once and lowers it together with the remark (the hint stands for both).
void Raise_DI3_Hint(ListNotes* notes);
void Print_DI3_Condition_Hint(FILE* stream, ListNotes* notes);

// The switch of the resistance code for alternative design rules: 0 for the
// whole run. It lives at this level because Reset_Design_Switches is its only
// writer; the resistance code of the higher layers reads it.
extern int Design_Option;

void Set_No_Colour(int flag);

// The usable page size of the printed list: 18.0 cm wide, 24.0 cm high. The
// integer is not looked at.
void Get_18_And_24(int unused, double* width, double* height);

// Sets Design_Option to 0 and switches the standards designations back to
// their default editions (the standards-edition flag to 0).
void Reset_Design_Switches();

// The standards-edition flag: 1 names the 2025 editions of EN 1993-1-1 and
// -1-8 in the standards designations of the national-annex layer, 0 (the
// start value) the earlier ones. It lives at this level because
// Reset_Design_Switches resets it.
void Set_Standards_Edition_Flag(int flag);
int Standards_Edition_Flag();

// Back to the start values (colours on). For tests.
void Reset_Report_Markup();

#endif
