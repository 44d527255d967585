// The preliminary remark editor: a free text of up to 5000 characters edited
// in a one-page register sheet with a multi-line text box; confirming
// replaces the caller's text with the edited one.

#ifndef GK_DIALOG_REMARK_EDITOR_H
#define GK_DIALOG_REMARK_EDITOR_H

constexpr int kRemarkCapacity = 5000;

// text: the address of the caller's heap text (Mem_ functions; null text
// opens with a single line break). Returns 0 when text is null, when no
// buffer could be made or when the sheet was cancelled (*text untouched);
// otherwise the sheet's result, *text then replaced by a new copy of the
// edited text, at most kRemarkCapacity characters.
int Edit_Preliminary_Remark(char** text);
// The page: one text box over the edit buffer.
void Draw_Remark_Page(int area, int table);

// The sheet records back to their first-call state and the buffer freed
// (for tests).
void Reset_Remark_Editor();

#endif
