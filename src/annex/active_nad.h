// The active national-annex set: the list of sets that can be chosen, the
// name of the active set and the one active NadSet, through whose accessors
// every calculation reads the nationally determined values.
//
// The list holds the built-in sets "EC-Standardparameter" (country 19) and
// "Deutschland" (country 18), then the user sets DRAM/NADS/<n>.NAD in the
// order of their numbers. The active name is the list name of the active
// set: the input file stores it and printed headers show it.
//
// The active set is filled lazily: the first accessor call builds the list,
// makes "Deutschland" active and reads its file. The block pointers handed
// out stay valid for the whole run; making another set active overwrites the
// blocks in place, so a caller holding a pointer sees the new values.

#ifndef GK_ANNEX_ACTIVE_NAD_H
#define GK_ANNEX_ACTIVE_NAD_H

#include "annex/nad_set.h"

constexpr int kNadListMax = 300;

// The list names of the built-in sets and the name older input files use for
// annex values of their own (made "Deutschland" without a warning).
inline constexpr const char* kNadNameStandard = "EC-Standardparameter";
inline constexpr const char* kNadNameGermany = "Deutschland";
inline constexpr const char* kNadNameLocal = "lokale Definitionen";

// Rebuilds the list from the user folder (after the migration of the old
// store). Every numbered set file that exists is listed, in number order.
// The folder is listed once until an annex file is forgotten (the program
// wrote one, the selection sheet opened, the annex editor ran) or the user
// folder is another: until then the list as built stands.
void Build_NAD_List();

// Resets the active set and fills it from the file of the set named by the
// active name; a name not in the list falls back to "Deutschland". When the
// file cannot be read, the set keeps the recommended values while the name
// stays: a hint (interactive) or a line on the standard error stream (batch)
// says so.
void Load_Active_NAD();

// Makes the set of this list name active (null: "Deutschland";
// "lokale Definitionen" becomes "Deutschland" without a warning). A name not
// in the list makes "Deutschland" active and, outside batch mode, warns.
void Set_Active_NAD(const char* name);

// Makes the name the active name without loading its set (the selection
// sheet does so while rows are clicked; Load_Active_NAD then reads it).
// Null is ignored.
void Set_Active_NAD_Name(const char* name);

// Makes sure a set is active (the list built, "Deutschland" loaded when no
// name is active) without reading the application registry, as the writers
// of the input file's annex block and of a dump need it. Returns the active
// name.
const char* Ensure_Active_NAD_Without_Registry();

// The active name (never null), the display title ("<name>
// (benutzerdefiniert)" for user sets, cut to 63 characters, in a buffer the
// next call overwrites) and the active country code. Each makes "Deutschland"
// active first when no set is active yet.
const char* Get_Active_NAD_Name();
const char* Get_Active_NAD_Title();
int Get_Active_NAD_Code();

// The blocks of the active set (never null) and its variant.
NadEc0Params* Active_NAD_EC0();
NadEc1Tables* Active_NAD_EC1();
NadEc2Params* Active_NAD_EC2();
NadDi3Params* Active_NAD_DI3();
NadEc5Params* Active_NAD_EC5();
NadEc6Params* Active_NAD_EC6();
NadEc9Params* Active_NAD_EC9();
int Active_NAD_Variant();

// Replaces the active set's EC1 tables by the built-in tables of the set
// "DIN 1055-(4+5)".
void Use_DIN1055_EC1_Tables();

// Writes the active set as an annex file to <prefix>_EC2.NAD; 1 written, 0
// when the file cannot be created or written.
int Dump_Active_NAD(const char* path_prefix);

// The list as built: count, and name, country code and file number (0 for a
// built-in set) of entry i; null / -1 outside the list.
int NAD_List_Count();
const char* NAD_List_Name(int index);
int NAD_List_Country(int index);
int NAD_List_Number(int index);
// 1 when the entry's file could be read as an annex file (the built-in sets
// always), 0 for a user file that cannot be opened or does not begin with
// "NAD/Version" (listed under its file name "<n>.NAD" when it names no set),
// or outside the list.
int NAD_List_Readable(int index);

// The warning sheet shown (never in batch) when the set an input file names
// does not exist: the selection sheet's NAD_Missing_Set_Sheet
// (annex_pages/nad_selection.h), set by the interactive start; without one
// the fallback is silent.
using MissingNadSetSheet = int (*)(const char* requested);
void Set_Missing_NAD_Set_Sheet(MissingNadSetSheet sheet);

// Everything back to the start of a run: no active name, empty list, the
// active set never filled, EC1 catalogue pending (for tests).
void Reset_Active_NAD();

#endif
