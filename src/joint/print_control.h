// PrintControl: what the printed list contains ("Ausdrucksteuerung"): which
// parts of the input echo are printed, the extent of the results, graphics
// and their scale, the tolerance of the final result and a free preface text
// ("Vorbemerkungen") printed at the start of the list. One PrintControl is
// part of the connection record and is stored with it in the input file.
//
// The preface is owned by its PrintControl: init frees it, copy duplicates
// it, read allocates it. Null means no preface; lines are separated by line
// ends. The defaults depend on the application number of the current object
// (the record's source is shared by the family's programs).
//
// Text block, version 7: " 7\n"; one line of the switches 0 to 3, the extent
// of the results, the scale, the switches 4 to 8, the detail field, the
// switches 11 and 12 and the tolerance; the preface's length and, when it is
// not empty, " " and the text with '~' for every blank; "\n". The reader
// accepts versions 0 to 7; what an older block lacks keeps its default.

#ifndef GK_JOINT_PRINT_CONTROL_H
#define GK_JOINT_PRINT_CONTROL_H

#include <cstdio>

inline constexpr int kPrintControlBlockVersion = 7;

// The longest preface a file may hold. The preface editor gives at most a
// few thousand characters; a longer length in a file is damage.
inline constexpr int kPrefaceMaxLength = 100000;

// Extents of the results.
inline constexpr int kResultsMinimal = 0;
inline constexpr int kResultsStandard = 1;
inline constexpr int kResultsDetailed = 2;
inline constexpr int kResultsTabular = 3;
inline constexpr int kResultsGoverning = 4;

struct PrintControl {
    int graphics;              // switch 0 "Grafik"
    int additional_info;       // switch 1 "zusätzliche Informationen"
    int safety_factors;        // switch 2 "Materialsicherheitsbeiwerte"
    int input_parameters;      // switch 3 "Eingabeparameter"
    int annex_parameters;      // switch 4 "Parameter des nationalen Anhangs"
    int regulations;           // switch 5 "Vorschriften"
    int design_values;         // switch 6 "Bemessungsgrößen" (and its kin by application)
    int intermediate_results;  // switch 7 "Zwischenergebnisse"
    int explanatory_sketches;  // switch 8 "Erläuterungsskizzen"
    int results_level;         // kResultsMinimal .. kResultsGoverning
    int detail;                // tabular results: 0 none, 1 the governing case, -N case N in detail
    int suppress_numbering;    // switch 11 "Abschnittsnummerierung unterdrücken"
    int photorealistic;        // switch 12 "fotorealistische Darstellung"
    double drawing_scale;      // denominator of "im Maßstab  1 :"
    double tolerance;          // "Toleranz im Endergebnis", percent, 0 to 10
    char* preface = nullptr;   // owned; null when there is none
};

// The defaults of the current application number; frees the preface and
// sets it to null. Null is ignored.
void PrintControl_Init(PrintControl* control);

// PrintControl_Init on the target, then every switch, field, the scale and
// the tolerance; a non-empty preface is duplicated. Returns 0, or 1 when
// either is null (nothing happens then).
int PrintControl_Copy(const PrintControl* source, PrintControl* target);

// Writes the block. 0 on success, 1 when an argument is null or a write
// fails (the rest is then not written). Blanks of the preface are written as
// '~', and every '~' of the preface in memory is a blank afterwards, as a
// read of the block gives it.
int PrintControl_Write(FILE* file, PrintControl* control);

// Reads a block over the values the caller has set (the defaults). 0 on
// success; 1 for a newer version, an item that cannot be read, or a preface
// length above kPrefaceMaxLength. The fields read so far keep their values;
// on a failure in the preface no preface is taken.
int PrintControl_Read(FILE* file, PrintControl* control);

// Prints the preface into the list: the emphasised heading "Vorbemerkungen",
// the text wrapped to the text width with its own line ends kept, and 0.3 cm
// of space before the next paragraph. Nothing for a null list or a null or
// empty text.
void Print_Preface(FILE* list, const char* preface);

// Frees the preface (the record's owner calls it when the record goes).
void PrintControl_Release(PrintControl* control);

#endif
