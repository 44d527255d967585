// The input file of the cross-section program, in which the section library
// finds the block of every imported section by its list number: written
// from the whole imported-section list whenever the list is stored, read by
// the thin-walled model builder. The file lies in the work folder (the work
// path prefix followed by its name, default "LIXA.EIN").
//
// Layout, one block per list entry k in list order (lengths in cm, angles in
// radians, reals with "%f", every record line " ... /"):
//   "\n#Q%06d\n"                      k
//   " %d %d /\n"                      kind (1 thin-walled, 2 polygons),
//                                     1 when the cross-section program is installed
//   " '%s' /\n"                       the 24-character name
// thin-walled: the node count and the nodes (id, y, z), the line count and
// the lines (id, nodes, thickness); with the program installed also the line
// count again with the full line records (kind, id, nodes, t_a, t_b,
// sagitta, four fillets, two cut angles) and a value line (a code and eight
// reals from the FEMVALUES line). polygons: the polygon count, then per
// polygon its point count and its points (id, y, z, third real). A block
// whose text lacks a keyword, or whose text ends before its count of lines,
// ends with " -1\n" at that point.

#ifndef GK_SECTION_LIXA_INPUT_H
#define GK_SECTION_LIXA_INPUT_H

#include <cstdio>

// Stores the file name (at most 100 characters; none is ignored).
void Set_Lixa_Input_File_Name(const char* name);

// The file opened with the mode, or none.
FILE* Open_Lixa_Input(const char* mode);

// The file opened for reading, or none. Its bytes are kept from the last
// read: while the key of that read stands (input_key.h: the same name, no
// write of the program since, the same file on disk), the stream reads
// those bytes, without opening the file again. None after a write under the
// name that failed, until the file is written again or its name changes:
// what stands there then is not the list's.
FILE* Read_Lixa_Input();

// The file's full name into path (kWorkPathMax + 1 bytes); 0 when it does
// not fit.
int Lixa_Input_File_Path(char* path);

// A number that changes whenever the file may have changed under its name:
// each write (successful or not), each change of the name and each removal
// of the run's files (Note_Lixa_Input_Removed). The same number and the same
// full name again mean the same file.
unsigned Lixa_Input_Generation();

// Writes the file from the list; 1 on success. On failure (0) the old file
// under the name is removed, for its numbers may name other sections by
// now, and the failure is reported in a message window (not in batch mode).
int Write_Lixa_Input();

// 1 while the file under the prefix (as Exchange_Work_Path forms it now) is
// the one the last complete write made and the list has lost no entry
// since: the key of that write stands (input_key.h: the same name, nothing
// written, renamed or removed by the program since, the same file on disk,
// the same count of removed entries), so every entry listed then stands in
// the file under the number the list gives it now. 0 before any complete
// write, after a write that failed, under another prefix (another work path
// or folder of the run's files), once an entry left the list, or once
// another file stands under the name.
int Lixa_Input_Lists_Sections(const char* prefix);

// Tells that the run's files, this one among them, were removed.
void Note_Lixa_Input_Removed();

// Back to the default name, nothing held or written (for tests).
void Reset_Lixa_Input();

#endif
