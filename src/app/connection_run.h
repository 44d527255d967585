// The connection of the run: the one global record, the reading of the
// component's input file into it at start-up, the printed list written from
// it, and the end of the run with or without saving it.
//
// An input file that exists but could not be read is never written over:
// saving then puts the data into a new file beside it and says so, and the
// run does not count as saved.

#ifndef GK_APP_CONNECTION_RUN_H
#define GK_APP_CONNECTION_RUN_H

struct ConnectionRecord;

// The connection record of the run.
ConnectionRecord* Connection_Record();

// Results of Read_Input_File.
inline constexpr int kInputRead = 0;        // read, or no input file (initial values)
inline constexpr int kInputUnreadable = 1;  // a read error

// Reads the input file into the record and the annex block behind it. No
// file: the record gets its initial values and the active annex set stays.
// A read error (also a file that exists but cannot be opened): in batch mode
// the record is left as read and kInputUnreadable returned, with one line
// naming the error on the standard error stream; otherwise a "Lesefehler"
// window, the record's defaults, the annex block, and kInputUnreadable.
int Read_Input_File();

// 1 when the input file of the run exists but could not be read.
int Input_File_Unreadable();

// Writes the printed list "_NN.VUZ" from the record: its header, then the
// content of the design run. 0 when the list was written, 1 when it could
// not be opened (nothing is written then; one line on the standard error
// stream names it).
int Write_Printed_List();

// Before the list is written from data not yet saved (to show, print or
// edit it), keeps a copy of the component's list and drawings as they stand,
// once per run: End_Run puts them back unless it writes the list itself
// (a file that was not there is removed then). 1 when a file could not be
// kept.
int Keep_List_Files();

// Results of Save_Input_File.
inline constexpr int kSaveFailed = 0;   // nothing saved; a message window said why
inline constexpr int kSaved = 1;        // the input file holds the record
inline constexpr int kSavedBeside = 2;  // the input file was unreadable: the data went into "<input>.neu"

// Saves the record with its annex block into the input file through a new
// file beside it, so a failed write leaves the old input file whole. When
// the input file could not be read at start-up, the data go into a new file
// "<input>.neu" (or ".neu2" to ".neu9", never over an existing one) and the
// unreadable file stays. Every failure and the saving beside are told in a
// message window.
int Save_Input_File();

// Answers of the end sheet that End_Run takes.
inline constexpr int kEndAnswerQuit = 0;        // quit without saving
inline constexpr int kEndAnswerSave = 1;        // the list, then the input file
inline constexpr int kEndAnswerSaveNoList = 2;  // the input file only; the list is not written

// The end of the run with the end sheet's answer; the temporary files are
// removed when the run ends, and the list and drawings kept by
// Keep_List_Files are put back unless the list is written. Returns the exit code: 1 when the input file
// was saved, 0 when the run ended without saving it (also when the data
// went into "<input>.neu"); -1 when the run goes back to the loop: for any
// other answer, and when the input file could not be written (the message
// window has said so and nothing is lost).
int End_Run(int answer);

// 1 when the viewer's photo file of the component exists.
int Photo_Exists();
// Removes the photo file; outside batch mode a message says that the photo
// of the printed list must be taken again. A missing file is passed over.
void Photo_Delete();

// The record emptied (no cases, no preface, no results, the V_y columns of
// its loads hidden until a file is read) and the flags back to their start.
void Reset_Connection_Run();

#endif
