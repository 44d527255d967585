// The list viewer calls of the window library: show or print a printed list.
//
// Both render the list into a PDF next to it (the list's path with ".pdf"
// in place of its extension). Quick_VUZ_View then opens the PDF with the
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

#endif
