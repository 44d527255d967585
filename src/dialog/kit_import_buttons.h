// The icon buttons of load pages: delete all load cases, take values over
// from a component of another program of the environment, read values from a
// text file, open the file explorer. A click sets *target to value; what it
// then does is the caller's business. The labels go into the kit's current
// area in the kit font, grey while the button is disabled.

#ifndef GK_DIALOG_KIT_IMPORT_BUTTONS_H
#define GK_DIALOG_KIT_IMPORT_BUTTONS_H

// The label ".... alle Lastkollektive löschen" behind the icon; returns the
// label's width (negative without a current area).
int Add_Delete_All_Loads_Button(int x, int y, const char* tooltip, int value, int* target, int* enabled);
// "Lagergrößen importieren aus " (or the text), the family logo (or a grey
// "Q8-" while *enabled is 0), "Programmen ..." and the icon 3 pixels behind;
// disabled whenever the member-force selection tool is missing. Returns the
// space used from x.
int Add_KSV_Import_Button(int x, int y, const char* text, int value, int* target, int* enabled);
// "<text> Datei ..." ("Lastkollektive importieren aus" without a text) and the
// icon 3 pixels behind; returns the label's width + 54.
int Add_ASCII_Import_Button(int x, int y, const char* text, int value, int* target, int* enabled);
void Add_Explorer_Button(int x, int y, int value, int* target, int* enabled);

#endif
