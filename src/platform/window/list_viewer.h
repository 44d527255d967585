// The list viewer calls of the window library: show or print a printed list.
//
// Both render the list into a PDF (the list's name with ".pdf" in place of
// its extension) in a folder of the run's own in the temporary folder (TEMP,
// else the system's), never beside the list: the PDF may show data the user
// does not save. The folder and all it holds go when the run ends
// (Remove_Shown_Lists, which also runs at exit). Quick_VUZ_View then opens the PDF with the
// desktop's viewer when the environment variable KSV_PDF_VIEWER names one
// (a program, started with the PDF as its only argument, not waited for),
// else with xdg-open when it is installed (in a folder of PATH), otherwise
// it prints the PDF's path on the standard output.
// Quick_VUZ_Print hands the PDF to the print command named by
// KSV_PRINT_COMMAND (for example lp; started with the PDF as its only
// argument and waited for), otherwise it leaves the PDF and prints its path.
// A variable names a program's path or a bare name that is looked up in the
// folders of PATH. Programs are started with an argument vector, never
// through a shell.
// Warnings about the list go to the standard error stream.

#ifndef GK_PLATFORM_WINDOW_LIST_VIEWER_H
#define GK_PLATFORM_WINDOW_LIST_VIEWER_H

// The work prefix is the component's (the list path is complete on its own).
// Results: 0 the list was rendered and shown (or printed, or its path told);
// 1 the list cannot be read; 2 the PDF cannot be written; 3 the viewer or
// print command could not be started or the print command failed (the PDF
// is there and its path has been printed).
int Quick_VUZ_View(const char* work_prefix, const char* list_path);
int Quick_VUZ_Print(const char* work_prefix, const char* list_path);

// The prefix of the run's folder of shown lists (see Create_Own_Temp_Folder:
// a folder of a run that was killed is removed by the next run).
inline constexpr const char* kShownListPrefix = "gkv";
// The run's folder of shown lists, or null while none was made.
const char* Shown_List_Folder();
// Removes the folder with every PDF in it; the next showing makes a new one.
void Remove_Shown_Lists();

#endif
