// The small sheets of the interactive run: the end sheet that asks whether
// the work is saved, the general question sheet whose text a callback
// writes, and the question before printing many load combinations.
//
// Both sheets keep their centre across calls (each its own): the first call
// centres them on the screen, a drag moves the centre for the next call.

#ifndef GK_APP_SESSION_SHEETS_H
#define GK_APP_SESSION_SHEETS_H

// Answers of the end sheet.
inline constexpr int kEndSaveAndQuit = 1;     // "speichern und beenden" / "berechnen und speichern"
inline constexpr int kEndQuit = 0;            // "beenden ohne zu speichern" / "nicht speichern"
inline constexpr int kEndSaveNoList = 2;      // three-choice form: "speichern ohne zu rechnen"
inline constexpr int kEndCancel = -1;

// "BEARBEITUNG BEENDEN": the choice of the radio buttons when OK is pressed,
// -1 for cancel (also the window's close button and Esc). The three-choice
// form is shown when three_choices is 1.
int End_Session_Sheet(int three_choices = 0);

// Adds the question's text lines to the area from (x, *y); leaves *y at the
// last line and returns y.
using ConfirmTextFn = int* (*)(int area, int x, int* y, void* user_data);

// "Nachfrage" (mode 0 or above) or "Info" (mode below 0, only the cancel
// button); modes 0 and 1 have an OK button and mode 1 puts the mouse on it.
// The text area is width × height (at most the screen allows); a help topic
// adds the help button. 1 for OK, 0 for cancel.
int Confirm_Sheet(int mode, int width, int height, const char* help_topic, void* user_data, ConfirmTextFn text);

// The five lines of the many-combinations question.
int* Many_Combinations_Text(int area, int x, int* y, void* user_data);

// Before viewing or printing the list while the ask flag is set: with more
// than 10 load cases and an extent of results neither tabular nor the
// governing combination, the question is asked once and its answer is the
// result (the flag is cleared); otherwise 1 and the flag stays.
int Confirm_Many_Combinations();
// The ask flag (1 at the start of a run).
int Many_Combinations_Ask_Flag();

// The kept centres and the ask flag back to the start (for tests).
void Reset_Session_Sheets();

#endif
