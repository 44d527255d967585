// The program entry: the command line, the component's file names, the
// start-up state every part of the program reads, and the batch refresh.
//
// The environment starts the program as
//     gelenkanschl Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]
// Bauteilkennung is the work prefix: every file of the component is the
// prefix followed directly by a short name ("_07.INP"). The names are formed
// once at start-up and stay for the run.

#ifndef GK_APP_PROGRAM_ENTRY_H
#define GK_APP_PROGRAM_ENTRY_H

// Runs the program for the command line and returns its exit code: 0 after
// the usage line, when an id does not fit an int (named on the standard
// error stream, nothing written) and when the work prefix, EXEC or the
// private data path is missing; 1 after a batch run, also one whose input
// file could not be read (no list is written then) or whose list could not
// be written (one line on the standard error stream names the file and the
// reason). Without "-refresh" the interactive run: 1 when it ended with
// saving the input file, 0 otherwise.
int Program_Main(int argc, char** argv);

// Program_Main for a batch command line (Is_Batch_Command_Line), with no road
// into the interactive run: the batch program, which has no window, calls it.
int Batch_Program_Main(int argc, char** argv);

// True for the command line of a batch run: six words or more, the sixth
// "-refresh" (only its first word counts).
bool Is_Batch_Command_Line(int argc, char** argv);

// Writes "usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n" with the program
// name to the standard output.
void Print_Usage(const char* program_name);

// Forms the component's file names from the work prefix, the File-Id and the
// Pos-Id (start-up step 4), hands the section import its file names and the
// lower layers the run settings (base/run_settings.h; the photo's name
// follows the work path in force). Program_Main calls it; tests may call it
// alone.
void Form_Component_File_Names(const char* work_prefix, int file_id, int pos_id);

// The names formed by Form_Component_File_Names. The input, list and title
// names are relative to the work prefix ("_07.INP"); the drawing names are
// whole paths ("<prefix>0005.SPF", "<prefix>005a.SPF" …).
const char* Input_File_Name();
const char* List_File_Name();
const char* Title_File_Name();
const char* Typified_Drawing_File_Name();
const char* Report_Drawing_File_Name(int which);  // 0 'a', 1 'b', 2 'c'

// Values read from the command line.
int Component_File_Id();
int Component_Pos_Id();
int Component_Icon_Id();

// "_%02d" of the File-Id, in a static buffer that each call refills.
const char* File_Number_Suffix();

// "<work path>_NN.json": the 3D scene archive of the component.
char* Make_3D_Archive_Name(char* buffer);
// The archive name followed by ".png": the viewer's photo of the scene.
char* Make_3D_Photo_Name(char* buffer);
// Writes the fixed text "%PROJ%.json.png" into the buffer and returns it.
char* Photo_Template_Name(char* buffer);

// The program folder (EXEC) and the private data path as stored at start-up.
const char* Program_Folder();
const char* Private_Data_Path();

// Removes the component's temporary files "_NN.XPR" and "_NN.QIN" beside the
// work prefix and its conversion file "_NN.GRQ" where the section import
// makes it (beside the first four characters of the prefix's name), and the
// run's own model, section input, conversion and exchange files (in a batch
// run they carry its process id): the run's own folder in TEMP with them,
// or, where that folder could not be made, the files beside the prefix (a
// missing file is no error).
void Remove_Temp_Files();

// The program's name as it was started (argument 0), for the lines on the
// standard error stream.
const char* Program_Name();

// Back to the state before start-up (for tests).
void Reset_Program_Entry();

#endif
