// Annex files: one national-annex set per text file. The two built-in sets
// are shipped in the data folder (DATA/NAD/Standard.NAD and
// DATA/NAD/Deutschland.NAD); user sets are the numbered files DRAM/NADS/n.NAD.
//
// Layout of an annex file:
//      NAD/Version 1
//      <empty line>
//      " %d «%s» %d"   country code, name between the bytes 0xAE and 0xAF, variant
//      then the sections, each after an empty line and its key line:
//      #EC0, #EC2, #DI3, #EC5, #EC6, #EC9 (bodies: the block headers)
// The reader finds each section by its key line from the start of the file,
// so sections may stand in any order and a missing one keeps its defaults.
//
// The old store DRAM/NADs-EC2.DEF held all user sets of older versions in one
// file, each begun by a line "#NAD <code> «name»". It is migrated once into
// the NADS folder; the existence of that folder marks the migration as done.

#ifndef GK_ANNEX_NAD_FILE_H
#define GK_ANNEX_NAD_FILE_H

#include <cstdio>
#include <string>

#include "annex/nad_set.h"

// Writes the whole annex file of the set to an open text file.
void Write_NAD_File(FILE* file, const NadSet* set);

// Reads an annex file into a set whose defaults the caller has filled.
// 1 when the header "NAD/Version %d" converted (then the name line and every
// section found are read), else 0 and nothing else is read.
int Read_NAD_File(FILE* file, NadSet* set);

// Opens and reads the set's file: the user file of the number (number != 0)
// or the shipped file DATA/NAD/<file_name>.NAD (number 0); then marks the set
// user-defined for a number above 0, loads its EC1 tables and copies the
// set's variant into its blocks. 1 when read, 0 when the folder is not set,
// the file cannot be opened or its header does not convert.
int Read_NAD_By_Number(int number, const char* file_name, NadSet* set);

// Writes the set to the user file of the number, or removes that file when
// the set is null. 1 on success; 0 when the user folder is not set, the file
// cannot be written or removed.
int Store_User_NAD(int number, const NadSet* set);

// Searches forward from the current position for a line that starts with the
// key: 1 found (the file stands after that line; with an integer pointer the
// rest of the line is converted with "%d" when it converts), 2 stopped at a
// line starting with the stop key, 0 end of file. On 0 and 2 the file is
// back where the search began. Lines count with their first 299 bytes.
int Spool_To_Key(FILE* file, const char* key, const char* stop_key, int* value);

// The one-time migration of the old store into the folder NADS of the user
// folder. Console lines "Safeguard_Proper_Version: ERROR %d\n" with 1 (no
// user folder), 2 (NADS cannot be made) and 3 (NADS still missing).
void Safeguard_Proper_Version();

// The head of a set of the old store: the country code and the name after
// the line starting with "#NAD" (the line as read, without its line end).
// Both may stand on that line or, when the line holds no code, follow it in
// the file. The name buffer holds 100 bytes; an absent code gives 0.
void Read_Old_Set_Head(FILE* store, const char* line, int* country_code, char* name);

// File paths: DRAM/NADS/<n>.NAD and DATA/NAD/<name>.NAD; empty when the
// folder is not set.
std::string User_NAD_Path(int number);
std::string Shipped_NAD_Path(const char* file_name);

#endif
