// Launchers of the environment's outside tools: the component selection, the
// plan editing, the photo viewer and the archiver. Each tool is looked for in
// the program folder (EXEC) under its name (letter case ignored, with or
// without ".exe"); the archiver also where the system keeps 7-Zip. A tool is
// started only as a process with an argument vector (never through a shell).
//
// Component selection and plan editing block the window thread while their
// tool runs, with a wait box of ten moving squares; a tool that is already
// open (its window is found) is refused with a message. A tool that is not
// installed is named in a message window ("ist nicht installiert!"); without
// a window (batch, headless) nothing is shown.
//
// The component selection answers through the file Quenabor.tmp in the TEMP
// folder. That name is shared by every program of the environment, so the
// launcher removes whatever stands under it before the tool starts (a start
// is refused when that fails), reads it only after the tool ran and ended,
// never through a link or from anything but a regular file, and removes it
// after reading. A file planted there is never taken as the user's choice.

#ifndef GK_DIALOG_TOOL_LAUNCHERS_H
#define GK_DIALOG_TOOL_LAUNCHERS_H

#include <cstdio>
#include <string>

// The answer of the component-selection tool. Texts are code page 850.
struct ComponentChoice {
    int first_number = 0;
    int second_number = 0;
    int archive_flag = 0;   // non-zero: the component's data lie in the archive name7
    char name1[40] = {};    // the component's name, shown to the user
    char name2[40] = {};
    char name3[40] = {};
    char name4[260] = {};   // file base of the component; callers append ".EX2"
    char name5[40] = {};
    char name6[40] = {};
    char name7[256] = {};   // archive path, only with the archive flag
};

// Window titles of the two blocking tools.
inline constexpr const char* kComponentSelectionTitle = "KSV - Bauteilauswahl";
inline constexpr const char* kPlanEditingTitle = "KSV - Planbearbeitung";

// Runs the component-selection tool with the mode as its argument. The
// module's record with the answer, or null when the tool is already open,
// EXEC or TEMP is not set, the tool is not installed or could not start, or
// it left no answer.
ComponentChoice* Run_Component_Selection(int mode);

// Reads an answer file into the record (archive flag and name7 cleared
// first). 0 when read, 1 when the file cannot be opened as a regular file
// (a link is refused) or lacks the two numbers. The file is left in place.
int Read_Component_Choice(const char* path, ComponentChoice* choice);

// Runs the plan editor with one or two arguments: 1 after the tool ended, 0
// when refused (already open, not installed, could not start) or EXEC is not
// set.
int Run_Plan_Editing(const char* first, const char* second);
int Start_Plan_Editing(const char* first);

// Starts the photo viewer on the picture, or brings its window to the front
// when the viewer started earlier still runs. A missing EXEC or viewer is
// said in a message window.
void Show_Photo(const char* picture_path);
// The handle of the viewer process, -1 when none was started.
int Photo_Viewer_Handle();

// Extracts the files of the list (names separated by blanks) from the
// archive into the folder, without the archive's paths, answering yes to
// every question of the archiver. 0 done; 1 archive not readable; 2 folder
// not writable; 3 EXEC not set; 4 TEMP not set; 5 the archiver reported
// failure or could not be run (when none is installed, a message says so).
// The archiver is 7za of the program folder, else the system's 7-Zip. Its
// output goes into 7zprot.txt in the TEMP folder (a link there is replaced,
// never followed).
int Extract_From_Archive(const char* archive, const char* file_list, const char* folder);

// The window search the launchers use to find an open tool (the window
// library's FindKSVWindow by default; tests install their own, null restores).
using ToolWindowFinder = int (*)(const char* title, int length);
void Set_Tool_Window_Finder(ToolWindowFinder finder);

// Where the archiver is looked for after the program folder: a null-ended
// list of full paths (by default the 7-Zip programs of the system,
// /usr/bin/7za, /usr/bin/7z, /usr/bin/7zz). Tests set their own; null
// restores the default.
void Set_System_Archivers(const char* const* paths);

// Module state as at start (for tests).
void Reset_Tool_Launchers();

// The answer files of the outside tools stand under fixed names in the shared
// TEMP folder. Remove_Stale removes whatever stands under the name (a link
// itself, never its target) and is true when nothing stands there afterwards;
// Open_Regular_No_Link opens a regular file for reading without following a
// link (null otherwise).
bool Remove_Stale(const std::string& path);
FILE* Open_Regular_No_Link(const char* path);

#endif
