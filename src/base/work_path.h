// The component's work path and the file operations relative to it.
//
// Every file of the component lives beside the work path: the program's first
// argument is a path prefix to which short names such as "_01.INP" are
// appended directly (no separator is added). A joined path (work path
// followed by the name; a null name joins as empty) has at most 260
// characters; an operation whose joined path would be longer fails without
// touching any file. Paths split at their last '/' (a '\\' counts as a
// separator too, as prefixes may come either way).
//
// Also here: unique temporary files in the environment's temporary folder,
// and readers of numbers line by line.

#ifndef GK_BASE_WORK_PATH_H
#define GK_BASE_WORK_PATH_H

#include <cstdio>

constexpr int kWorkPathMax = 260;

// Stores the first 260 characters of the path (null: empty) and derives the
// work directory: the path cut before its last separator, else cut after its
// last colon (the colon kept), else the current directory of the process
// (empty when it cannot be read). Returns the stored work path.
const char* Set_Work_Path(const char* path);
const char* Get_Work_Path();
const char* Get_Work_Dir();

// Writes the joined path into the buffer, cut to size - 1 characters.
// Returns the buffer when the whole joined path fitted, null when it was cut
// (the buffer then holds the cut text), when the buffer is null or the size
// is below 1.
char* Work_Path_Name(char* buffer, const char* name, int size);

// The joined path in a module buffer shared with Work_Path_Exists and
// Work_Path_Remove (valid until the next call of any of the three); null
// when it is too long.
const char* Work_Path_Static(const char* name);

// fopen of the joined path; null when it is too long or the open fails.
FILE* Work_Path_Fopen(const char* name, const char* mode);

// Opens the joined path for reading only when it names a regular file; a
// FIFO, a device or a folder is never read (nor waited for) and sets
// *not_regular to 1. Null when the path is too long, cannot be opened or is
// no regular file.
FILE* Work_Path_Open_Regular(const char* name, int* not_regular);

// The same for a whole path.
FILE* Open_Regular_File(const char* path, int* not_regular);

// 1 when the joined path exists, else 0.
int Work_Path_Exists(const char* name);

// Removes the file (never a folder): 0 when it was removed, 1 when not.
int Work_Path_Remove(const char* name);

// Copies the joined source to the joined target through the window
// library's file copy, passing the flag; 1 on success, else 0.
int Work_Path_Copy(const char* source, const char* target, int flag);

// Removes every file matching the joined wildcard pattern; returns the
// number of matches handled (whether or not each removal succeeded), -1
// when the pattern is too long.
int Work_Path_Remove_Matching(const char* pattern);

// Renames the joined old path to the joined new path; 1 on success, else 0.
int Work_Path_Rename(const char* old_name, const char* new_name);

// Makes a new, empty temporary file with a unique name, created exclusively
// in the environment's temporary folder (TEMP; the system's temporary folder
// when that fails), and writes its full name into the buffer (at least 260
// bytes). The file stays for the caller to open (with "w") and remove, so no
// other process can take the name in between. Returns the buffer, null when
// the buffer is null or no file could be made.
char* Temp_File_Name(char* buffer);

// Makes a new temporary file (as Temp_File_Name) and opens the stream with the
// mode on the descriptor of its exclusive creation, in the first of five free
// slots: the name is never opened again, so a file or link planted under it
// in the shared folder cannot take its place. Null when all five slots are in
// use or the file cannot be made or opened.
FILE* Temp_File_Open(const char* mode);

// Closes a stream of a slot, frees the slot and removes its file; 1 when the
// close succeeded, 0 when it failed or the stream belongs to no slot.
int Temp_File_Close(FILE* stream);

// Reads one line (at most 199 characters) and parses up to n numbers from it
// ("%i" for integers, so 0x and leading-zero forms are hexadecimal and
// octal); parsing stops at the first word that is no number (also one that
// does not fit an int, or is no finite decimal: see checked_scan.h). Values
// not read are 0. Returns 1 when a line was read, 0 at the end of the file or without
// a stream (then all n values are 0).
int Read_Int_Line(FILE* stream, int* values, int n);
int Read_Double_Line(FILE* stream, double* values, int n);

// Reads up to n numbers across line ends, stops at the first failure, sets
// the rest to 0 and returns the number read; a null stream or array, or
// n < 1, returns 0 and changes nothing.
int Read_Ints(FILE* stream, int* values, int n);
int Read_Doubles(FILE* stream, double* values, int n);

// The section import's files of a run lie in a folder of the run's own
// rather than beside the work path, once asked for: the first call of
// Exchange_Work_Path makes it in the environment's temporary folder (as
// Temp_File_Name), with a unique name, created exclusively and open to the
// user alone, so that no file or link can be planted under any name in it.
// Exchange_Work_Path writes the prefix those files are named on into the
// buffer (at least 261 bytes) and returns it: the folder, '/' and the work
// path's file-name part; the work path itself when no folder is asked for,
// none can be made, or names on it would not fit.
void Use_Run_Exchange_Folder(int on);
char* Exchange_Work_Path(char* buffer);
// Removes the run's folder with every file in it (a later call of
// Exchange_Work_Path makes a new one). Returns 1 when a prefix was formed
// on the work path since the last call (no folder was asked for, or none
// could be made: the section import's files lay there, and the caller
// removes them), else 0: the names beside the work path are then none of
// the run's.
int Remove_Run_Exchange_Folder();
// Removes what killed runs left: the new files of lists, drawings and
// section files beside the work path, and the runs' exchange folders and
// folders of shown lists in the
// environment's and the system's temporary folder, of processes that no
// longer exist (see Remove_Stale_Own_Temps and Run_Set_Clean_Up), and the
// backup copies of the list and drawings such a run kept. The files of a
// running process, and every other name, stay. A line on the standard
// error stream, after the program's name, names a journal that is not
// acted on. Returns 0, or the error with which the lock of the work
// folder could not be taken (nothing was recovered there; the caller
// reports it, see Run_Set_Lock_Failure).
int Remove_Stale_Run_Files(const char* program = "gelenkanschl");
// Closes and removes the open temporary files and the run's exchange
// folder, and clears the stored path (for tests).
void Reset_Work_Path_State();

#endif
