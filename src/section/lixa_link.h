// The link to the family's cross-section program (Q.EXE with Skizzobau.exe in
// the folder Q8-LIXA below the program folder EXEC): its switch, its
// availability and the run of the program on an imported section.
//
// The link is off until the first section lookup of the run switches it on;
// the program's availability is asked only while it is on and is probed
// once. The program is started through the platform with an argument
// vector, never through a shell; its absence takes the missing-program road
// (a message outside batch mode, nothing changed).

#ifndef GK_SECTION_LIXA_LINK_H
#define GK_SECTION_LIXA_LINK_H

struct ImportedSection;

// Switches the link on for the rest of the run, and with it the outline
// building of the thin-walled analysis.
void Enable_Lixa_Link();

// 1 once the link is switched on, else 0.
int Lixa_Link_Enabled();

// 1 when both Q.EXE and Skizzobau.exe in EXEC/Q8-LIXA may be executed.
int Lixa_Program_Available();

// 0 while the link is off, else the program's availability (probed once).
int Lixa_Link_Available();

// Runs the cross-section program on the entry (its text as the exchange
// file when its kind is among the kind bits) and returns the entry with the
// program's result read into it (a new entry when none was given), the entry
// unchanged when the program wrote no exchange file (cancelled), or none
// when the program is not installed.
ImportedSection* Run_Lixa_Program(int kinds, ImportedSection* entry);

// The link off and the availability unknown again (for tests).
void Reset_Lixa_Link();

#endif
