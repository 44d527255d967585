// The check of a name the user gives for a file, and a message box of one
// line of the caller's text.

#ifndef GK_DIALOG_FILE_NAME_CHECK_H
#define GK_DIALOG_FILE_NAME_CHECK_H

// 1 when the name may be used as a file name; 0 for "." and "..", and for a
// name that holds any of  \ / : * ? " < > |  . With the show flag a refusal
// is explained in a message box. An empty name gives 1 (the caller decides
// what an empty name means).
int Check_File_Name(const char* name, int show);

// The text as a message box of one line; returns when it was seen (at once
// without a window).
void Show_Text_Message(const char* text);

#endif
