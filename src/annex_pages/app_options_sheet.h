// The sheet of the application registry's display choice.

#ifndef GK_ANNEX_PAGES_APP_OPTIONS_SHEET_H
#define GK_ANNEX_PAGES_APP_OPTIONS_SHEET_H

// The sheet "Darstellungsoptionen": show all rules, or optimise the display
// for one registered application (one radio button per entry, with its
// service in brackets), closed with its buttons "abbrechen" and "ok". 1 when
// "ok" applied the choice; 0 when cancelled (the choice stays exactly as it
// was) and always in batch mode, where nothing shows.
int App_Display_Options_Sheet();
// The sheet's remembered place back to the screen centre (for tests).
void Reset_App_Display_Options_Sheet();

#endif
