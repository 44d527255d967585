// Choosing the active national-annex set: the selection sheet and the
// environment's annex editor tool, which edits, copies, creates and deletes
// the user sets in the folder NADS.

#ifndef GK_ANNEX_PAGES_NAD_SELECTION_H
#define GK_ANNEX_PAGES_NAD_SELECTION_H

// The selection sheet "Nationale Anwendungsdokumente": the built-in and the
// user sets with their flags, the active one framed; a click on a row makes
// its name the active name, OK keeps it, cancel restores the name of the
// opening; either way the active set is read again from its file when the
// sheet closes (the caller then re-applies the safety factors). Modal: it
// returns when the sheet is closed. Nothing at all happens in batch mode.
void NAD_Selection_Sheet();

// The warning sheet "Warnung": the set named (by the input file) cannot be
// found, and the active set it was switched to instead. Its icon button
// opens the selection sheet once the warning has closed; OK, Enter, Esc and
// the window's close button only close it. Returns 1 when the selection
// sheet was opened, else 0 (always 0 in batch mode, where nothing shows).
int NAD_Missing_Set_Sheet(const char* requested);

// The selection sheet, as the application core calls it.
void Call_NAD_Selection_Sheet();

// Fills the sheet's list area from the list of sets: first the row clicked
// last becomes the active name (unless its file cannot be read), then one
// row per set at y = 5 + 25·i, and the active row is scrolled into view.
void Draw_NAD_List(int list);

// Where the sheet stands: the centre it remembers between calls (the screen
// centre at first, then moved with the sheet).
void NAD_Selection_Sheet_Centre(int* x, int* y);
// The sheet's module state back to the start of a run (for tests).
void Reset_NAD_Selection_Sheet();

// Starts the annex editor tool EXEC/Vendrimo with the active set's name as
// its one argument and waits for its end, then reads the list of sets again.
// The name goes to the tool as an element of the argument vector, never
// through a shell. Returns the tool's exit code, -1 when EXEC is not set or
// the tool cannot be started.
int Start_NAD_Editor_Tool();

#endif
