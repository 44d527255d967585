// The small sheet in which the user names a file, and the import of one
// section of a keyword number file (base/keyword_file.h) through it.
//
// The sheet keeps, for the whole run, the name last given (offered again),
// its own centre on the screen (first the screen's, then wherever the user
// moved it) and the folder of the file last chosen in the file browser.

#ifndef GK_DIALOG_KEYWORD_FILE_SHEET_H
#define GK_DIALOG_KEYWORD_FILE_SHEET_H

#include <cstdio>

inline constexpr int kFileNameSheetMax = 260;

// "DATEI ÖFFNEN ZUM LESEN" (mode 0) or "... SCHREIBEN" (other modes): the
// name typed or chosen with the browse button, opened with "r" or "w". Null
// when cancelled, or, after the message "Die Datei: %s kann nicht geöffnet
// werden.", when the file cannot be opened.
FILE* File_Name_Sheet(int mode);

// Asks for the file with File_Name_Sheet (read), rewinds it, reads the
// section with the capacity max_records × values_per_record, closes it and
// returns the reader's result. When no file is opened: 1, the count left.
int Ask_And_Read_Keyword_Section(double* values, int* count, int values_per_record, int stride, int max_records,
                                 char* names, int name_size, char letter);

// Asks for a file with File_Name_Sheet (write) and writes the template of a
// reinforced ring section into it (Write_Ring_Section_Template_To). 1
// written, 0 without a file or when the writing failed.
int Write_Ring_Section_Template(double R, double ri, double c1, double c2, int line_flag, int n);

// Reading a template back is not offered: the message "Lesen z.Zt. nicht
// möglich" and 0.
int Read_Section_Template();

// The name the sheet offers next (without its padding).
const char* File_Name_Sheet_Name();
// Module state as at start (tests).
void Reset_File_Name_Sheet();

#endif
