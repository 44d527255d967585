// The sheet "Ausdrucksteuerung" of the main sheet's print-settings button
// and its preface editor. The sheet's items edit the record's PrintControl
// in place, so both of its buttons keep every change. The form depends on
// the application number of the current object, as the record's defaults
// do (the source is shared by the family's programs).
//
// While the sheet is open the detail field stands as a choice (0 none, 1
// the governing combination, 2 the combination of a number) and the
// number; they are loaded from the field when the sheet opens and stored
// back when it closes and before the preface is edited.

#ifndef GK_APP_PRINT_CONTROL_SHEET_H
#define GK_APP_PRINT_CONTROL_SHEET_H

struct PrintControl;

// Shows the sheet until OK or cancel; always 0.
int PrintControl_Sheet(PrintControl* control);

// The form on the cleared area (see print_control_sheet.cpp for its rows).
void Build_PrintControl_Form(PrintControl* control, int area);

// After the "Vorbemerkungen" button: the preface editor, then the lines
// counted; 1 when the editor ran. Without the request only the lines are
// counted (and the preface re-wrapped) and the result is 0.
int Edit_Preface_On_Request(PrintControl* control);

// Breaks every line of more than 110 characters at its last blank within
// the first 110 (the blank becomes a line end); returns the number of line
// ends afterwards. A line without such a blank stays as it is; a last line
// without a line end is not measured. Null gives 0.
int Wrap_Preface_Lines(char* text);

// The tolerance field's clamp: below 0 becomes 0, above 10 becomes 10.
double* Clamp_Zero_Ten(double* value);
void Clamp_Zero_Ten_Field(int value, double* number);

// The sheet's state of the detail field, moved from and into the field.
void Load_Detail_Choice(const PrintControl* control);
void Store_Detail_Choice(PrintControl* control);
int Detail_Choice();
double Detail_Number();
void Set_Detail_Choice(int choice, double number);

// The preface's line count shown as "(%d Zeilen)".
int Preface_Line_Count();
// Sets the preface request as the "Vorbemerkungen" button does.
void Request_Preface_Edit();

// The sheet's state back to the start (for tests).
void Reset_PrintControl_Sheet();

#endif
