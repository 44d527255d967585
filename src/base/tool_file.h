// Small services of the tool file: console output, bounded string copies,
// German number words, version texts, a text-file search and replace, file
// probes, run-time measurement, a stack of periodic sheet
// callbacks and interpolation in a table of points.
//
// Texts returned by the number words, Int_List_Text and the version reader
// live in module buffers that the next call of the same operation overwrites.

#ifndef GK_BASE_TOOL_FILE_H
#define GK_BASE_TOOL_FILE_H

#include <cstddef>
#include <cstdio>

#ifndef GK_PRINTF
#define GK_PRINTF(fmt_index, first_arg) __attribute__((format(printf, fmt_index, first_arg)))
#endif

// Output on the console (formatted writes into files: base/stream_print.h).
int Console_Printf(const char* format, ...) GK_PRINTF(1, 2);
void Set_Console_Output(int on);

// Strings.
char* Str_Copy_Bounded(char* target, const char* source, int size);
char* Str_Copy_Padded(char* target, const char* source, int width);
void Trim_Trailing_Blanks(char* text);
const char* Int_List_Text(int n, const int* values);

// German number words.
const char* German_Unit_Word(int n, int flag);
const char* German_Tens_Word(int n);
const char* German_Words_Below_100(int n, int flag);
const char* German_Words_Below_1000(int n, int flag);
const char* German_Words_Below_Million(unsigned n);
const char* German_Words_Below_Billion(unsigned n);
const char* German_Words_Full(unsigned n);
const char* Num_ToGermanWords(unsigned n);
const char* Num_To_German_Pronoun(int n);

// Versions.
void Version_Parse(const char* text, int* first, int* second, char* suffix);
int Version_Compare(const char* a, const char* b);
int Read_Version_Number(const char* program_folder);  // reads the text through Read_Program_Version

// Files.
int File_ReplaceText(const char* path, const char* search, const char* replacement);
int File_Mod_Time(const char* path);
int File_Stat_Probe(const char* path);
int Lixa_Program_Installed();

// Run-time measurement on the console.
void Timing_Enable(int on);
void Timing_Start(int slot);
void Timing_Stop(int slot, const char* label);

// Periodic property-sheet callbacks: a stack over the window library's single
// periodic callback (Set_CallSometimesFunc_to_PS), which always holds the top
// of the stack (null while it is empty or suspended). Each operation returns
// what that call returns: 1 when a callback was set before, else 0.
using SheetPeriodicFunc = void (*)();
int Sheet_Callback_Push(SheetPeriodicFunc callback);
int Sheet_Callback_Pop();
int Sheet_Callback_Suspend();
int Sheet_Callback_Resume();
int Sheet_Callback_Clear();
int Sheet_Callback_Depth();

// Linear interpolation at x in a table of n points given in any order.
double Table_Interpolate(int n, const double* x, const double* y, double at);

// Module state back to the start of a run (for tests).
void Reset_Tool_File_State();

#endif
