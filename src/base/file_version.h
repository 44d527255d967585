// The version check every record reader calls right after reading a block's
// version: a block written by a newer program is refused with a message that
// tells the user to update the program (input file) or to ask for a new
// version (import file). The message is silent in batch mode (Batch_Mode,
// run_switches.h), which the program entry sets for "-refresh".

#ifndef GK_BASE_FILE_VERSION_H
#define GK_BASE_FILE_VERSION_H

// 1 (accept) unless expected < stored <= 9998; then 0, and outside batch
// mode a message window names the input file, or with the import flag set
// the import file. Readers pass 0 or Get_Import_Flag() as the import flag.
int Check_File_Version(int stored, int expected, int import_flag);

// The same for a version that only counts up from 0 (the input file's format
// and sub-version): every stored version above the expected one is refused,
// with the same message, however large.
int Check_Counted_File_Version(int stored, int expected, int import_flag);

#endif
