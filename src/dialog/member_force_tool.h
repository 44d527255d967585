// The member-force selection tool of the environment (Kavodrem in the
// program folder) and its result file: the tool is started for a component
// the user picked, the wait box runs until it has ended, and its result file
// Kavodrem.res in the TEMP folder is read into the import state, from which
// the importing code fetches the results through the accessors.
//
// The result file has a fixed name in the shared TEMP folder. It is removed
// (whatever stands there, a link itself and never its target) before the
// tool starts, and the start is refused when that fails, so a result of an
// earlier selection is never taken for this one; after the tool it is read
// only as a regular file and never through a link.
//
// Multi-cut result file: a line beginning "MULTICUT" (an integer after the
// word is not used); the number of cuts, which must be the one asked for;
// one export object per cut (its header name names the control point); a
// line beginning "RESULTS"; the number of results of each cut; then, for
// every result of all cuts together, 6 values per cut ("%f": N, V_y, V_z and
// three moments, kN and kNm), "%d%f" (number and real) and two texts between
// the bytes 0xAE and 0xAF (name and text; an empty one is none).
//
// One-cut result file: "V:%d"; "%d%d" results and values per result (both
// positive); per result its values, "%d%f" and the two texts; then "%d Info"
// (as many as there are results) and five texts per result, info 1 to 5. A
// missing or short Info block leaves info texts none.
//
// A file is refused, with a message and nothing imported, when it announces
// more than kCutResultsMax results, more than kCutValuesMax values per
// one-cut result, or when more than kCutsMax cuts are asked for.

#ifndef GK_DIALOG_MEMBER_FORCE_TOOL_H
#define GK_DIALOG_MEMBER_FORCE_TOOL_H

#include <cstdio>

struct ComponentChoice;
struct ExportObject;

inline constexpr int kCutsMax = 10;
inline constexpr int kCutResultsMax = 10000;
inline constexpr int kCutValuesMax = 12;
// The longest text of a result that is kept.
inline constexpr int kCutTextMax = 255;

// The window title of the tool (code page 1252).
inline constexpr const char* kMemberForceToolTitle = "KSV - Schnittgr\xF6\xDF" "enauswahl";

struct CutResult {
    int number = 0;
    float real = 0.0f;
    float* values = nullptr;  // owned, values per result of them
    char* name = nullptr;     // owned, or null
    char* text = nullptr;     // owned, or null
    char* info[5] = {};       // owned, or null; one-cut files only
};

// 1 when the tool is in the program folder (Kavodrem.exe or Kavodrem, a
// regular file that may be run), 0 otherwise or without EXEC.
int Member_Force_Tool_Exists();

// Starts the tool with the argument vector (tool, input file, a1 to a4 and,
// with cut names, their number and the names) and waits until it has
// ended. 1 then; 0 when its window is open already (said in a message),
// EXEC is not set, or it cannot be started.
int Launch_Member_Force_Tool(const char* input, int a1, int a2, int a3, int a4, int cut_names,
                             const char* const* names);

// The imports: the number of results, 0 on every failure (no valid results
// are left). Without a component the last one is offered again, else the
// component selection is run.
int Import_BeamCutMultiResults0(const ComponentChoice* component, int a1, int a2, int a3, int a4, int cuts,
                                const char* const* cut_names);
int Import_BeamCutMultiResults(int a1, int a2, int a3, int a4, int cuts, const char* const* cut_names);
int Import_BeamCutResults0(const ComponentChoice* component, int a1, int a2, int a3, int a4);
int Import_BeamCutResults(int a1, int a2, int a3, int a4);

// The readers of the two forms on an open file, into the import state
// (freed first): the number of results, 0 when the file fails. The message
// of a refused bound is shown.
int Read_Cut_Multi_Results(FILE* file, int cuts);
int Read_Cut_Results(FILE* file);

// Accessors: the neutral value (0, 0.0, null) when the results are not valid
// or the index is out of range. Cut_Result_Values copies at most room values
// of result i and returns 1.
int Cut_Result_Values(int i, float* values, int room);
int Cut_Result_Values_Per_Result();
int Cut_Result_Number(int i);
float Cut_Result_Real(int i);
const char* Cut_Result_Name(int i);
const char* Cut_Result_Text(int i);
const char* Cut_Result_Info1(int i);
const char* Cut_Result_Info2(int i);
const char* Cut_Result_Info3(int i);
const char* Cut_Result_Info4(int i);
const char* Cut_Result_Info5(int i);
const ExportObject* Cut_Header_Object(int cut);
int Cut_Result_Count(int cut);
// The last component's base path, null before the first import.
const char* Selected_Component_Path();
const ComponentChoice* Last_Selected_Component();

void Free_Cut_Results();
// Frees results and cut objects and sets every count and the valid flag to 0.
void Free_Cut_Import();

// Everything as at start, the last component forgotten (tests).
void Reset_Member_Force_Tool();

#endif
