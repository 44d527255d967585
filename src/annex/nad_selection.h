// Choosing the active national-annex set: the selection sheet and the
// environment's annex editor tool, which edits, copies, creates and deletes
// the user sets in the folder NADS.

#ifndef GK_ANNEX_NAD_SELECTION_H
#define GK_ANNEX_NAD_SELECTION_H

// The selection sheet "Nationale Anwendungsdokumente": the built-in and the
// user sets with their flags, the active one framed; a click on a row makes
// its name the active name, OK keeps it, cancel restores the name of the
// opening; either way the active set is read again from its file when the
// sheet closes (the caller then re-applies the safety factors). Modal: it
// returns when the sheet is closed. Nothing at all happens in batch mode.
void NAD_Selection_Sheet();

// Starts the annex editor tool EXEC/Vendrimo with the active set's name as
// its one argument and waits for its end, then reads the list of sets again.
// The name goes to the tool as an element of the argument vector, never
// through a shell. Returns the tool's exit code, -1 when EXEC is not set or
// the tool cannot be started.
int Start_NAD_Editor_Tool();

#endif
