// Versioned data files: records stored in text files with a data version and,
// per structure, a structure version in front of their fields. A reader
// accepts older files (a field newer than the file gets its default) and
// refuses files newer than the program. Around it sit backup files that
// detect unsaved changes and restore data after an abnormal end.
//
// File format (text, fields separated by blanks, lines freely placed):
//   - comment lines "# ..." may stand between any two fields;
//   - the data version " %lf  # Datenversionsnummer";
//   - per structure " %lf # Strukturversionsnummer", then its fields;
//   - fields by type letter: c " %c ", d " %e ", i " %d ", s a word without
//     blanks " %s ", t a text of at most 254 characters with every blank
//     written as 0x8C and the empty text as the marker "!§$%&/()=?" (code
//     page 1252 bytes);
//   - long texts: an i field with the length, one blank, the raw bytes, "\n";
//     at most 1048576 bytes.
//
// Module state: the read and write streams, a stack of 20 versions (entry 0
// the file's data version, the top the current one), the backup switch and
// the backup callbacks and names. Reset_Dat_File_State restores the start.
//
// Targets of s and t fields hold kDatFileTextSize bytes: every read of such a
// field has that width, and a word longer than kDatFileTextMax is a read
// error (and an s word that long a write error), never a write past the
// target.

#ifndef GK_BASE_DAT_FILE_H
#define GK_BASE_DAT_FILE_H

#include <cstdio>

constexpr int kDatFileTextMax = 254;
constexpr int kDatFileTextSize = kDatFileTextMax + 1;
constexpr int kDatFileLongTextMax = 1048576;
constexpr int kDatFileVersionDepth = 20;
constexpr char kDatFileBlank = '\x8C';
// The empty-text marker, "!§$%&/()=?" in code page 1252.
inline constexpr const char* kDatFileEmptyMarker = "!\xA7$%&/()=?";

// The caller's whole data set: the writer writes it into the stream, the
// reader reads it from the stream it is handed (the stream then belongs to
// the reader, which closes it) and gets the file's name. 0 on success.
using DatFileWriter = int (*)(FILE* stream);
using DatFileReader = int (*)(FILE* stream, const char* name);

// Reading. Results: 0 success, 1 read error or bad type letter, 2 the file is
// newer than the program (after the message "Alte Programmversion -> kann
// Daten nicht lesen!"), -1 a data version of exactly -1.
int DatFile_Begin_Read(FILE* stream, double program_version);
int DatFile_Read_Version(double program_version);
void DatFile_Pop_Version();
double DatFile_Current_Version();
void DatFile_Set_Current_Version(double version);
// A field of type c (char), d (double), i (int), s and t (char buffers of
// kDatFileTextSize). When since_version lies above the current version the
// field is not in the file and the target gets the default (i: rounded half
// away from zero; c: 0; s, t: ""). A t text gets its blanks back; a single
// blank and the marker give "".
int DatFile_Read_Field(void* target, char type, double since_version, double default_value);
int DatFile_Skip_Field(char type, double since_version);
int DatFile_Skip_Field_Current(char type);
// A t field when the current version, less since_version and rounded to 2
// decimals, is not negative; otherwise the default text (null: "").
int DatFile_Read_Text_Since(char* target, double since_version, const char* default_text);
// Frees *text (Mem_Free), then reads a long text into a new counted block of
// length + 1 bytes (length 0: null), or copies the default (null: none). 1
// with a null pointer for a length above kDatFileLongTextMax or beyond the
// rest of the file, a short read or no read stream.
int DatFile_Read_Long_Text(char** text, double since_version, const char* default_text);
// An int field; 1 when none can be read.
int DatFile_Read_Int();
int DatFile_Read_Int_Since(double since_version, double default_value);
// 0x8C back into blanks; a single blank becomes ""; the length before that.
int DatFile_Decode_Blanks(char* text);
long DatFile_Tell();
int DatFile_Seek(long offset);
FILE* DatFile_Read_Stream();
FILE* DatFile_Write_Stream();

// Writing. Results: 0 success, 1 write error or bad type letter.
int DatFile_Begin_Write(FILE* stream, double data_version);
int DatFile_Write_Structure_Version(double version);
// Writes the value as its type letter says; a t text is cut to 254
// characters first.
int DatFile_Write_Field(const void* value, char type);
// c "*", d -1.0, i 0, s and t "***".
int DatFile_Write_Placeholder(char type);
int DatFile_Write_Long_Text(char* const* text);
int DatFile_Write_Comment(const char* text);
int DatFile_Write_Newline();
// "" becomes one blank, then every blank 0x8C; returns the length.
int DatFile_Encode_Blanks(char* text);
// The layer's entry that takes nothing and does nothing.
void DatFile_Idle();

// Backup files. While backups are off every operation does nothing and
// reports "different" or failure.
void DatFile_Set_Files(DatFileReader reader, DatFileWriter writer, const char* folder,
                       const char* stem, const char* data_name, const char* calc_name);
void DatFile_Set_Files_Ext(DatFileReader reader, DatFileWriter writer, const char* folder,
                           const char* stem, const char* data_suffix, const char* calc_suffix);
void DatFile_Disable_Backups();
int DatFile_Backup_Exists();
int DatFile_Write_To(const char* name);
int DatFile_Write_Backup();
int DatFile_Write_Calc_Backup();
FILE* DatFile_Open_Backup();
int DatFile_Read_From(DatFileReader reader, const char* name);
int DatFile_Read_Backup(DatFileReader reader);
int DatFile_Read_Calc_Backup(DatFileReader reader);
int Files_Differ(const char* a, const char* b);
int DatFile_Differs_From(const char* name);
int DatFile_Differs_From_Backup();
int DatFile_Differs_From_Data();
int DatFile_Differs_From_Calc_Backup();
int DatFile_Remove_Backup();
int DatFile_Remove_Calc_Backup();
int DatFile_Remove_Temp_Files();
// After an abnormal end: no backup, 0; a backup equal to the current data
// is removed with the other temporary files; otherwise the user is asked
// whether to load it (yes: read with the reader, 1 with a message when that
// fails).
int DatFile_Check_Stale_Backup();
int File_Exists(const char* name);
int File_Copy_Text(const char* target, const char* source);
int Work_File_Copy(const char* name1, const char* name2);

// Everything back to the start of a run (for tests).
void Reset_Dat_File_State();

#endif
