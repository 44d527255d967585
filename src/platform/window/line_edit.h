// Line editors of the window library: one line of text or one number edited
// in a small box on the screen, the keys taken from the input queue.
//
// The box's top left corner is (x, y); it is one text line high (RFONT_HEIGHT
// + 4) and as wide as the shown characters plus a margin, white with a black
// frame, the cursor a line before the character it stands on. The screen
// under the box comes back when editing ends. The first printable key
// replaces the whole shown text (it is selected at the start); after that
// keys insert at the cursor. Keys: printable code-page-850 bytes, Backspace,
// Delete, Left, Right, Home, End.
//
// Ends: Enter takes the text and returns 0; Tab takes it and returns 1 (move
// on to the next field), Shift+Tab too (LAST_SHEET_EDIT_KEY then tells the
// caller to move back); cursor up and cursor down take it and return 0, so
// that the caller, not the field walk, decides where the focus goes (a table
// moves it one row up or down); Esc restores the old value and returns 0; a
// mouse press outside the box takes the text and returns 0, leaving the press
// queued for its target; headless with the queue empty the text as typed so
// far is taken and 0 returned. A number is taken only when the whole text
// reads as one finite number (a decimal comma counts as a point); otherwise
// the old value stays and Short_Edit_Float_Refused gives the text.
//
// LAST_SHEET_EDIT_KEY: the key that ended the last edit (Enter, Tab, Esc,
// cursor up or down). An edit ended otherwise (a press, a closed window, an
// empty queue headless) leaves it as it was; callers that read it clear it
// before the edit and after reading.

#ifndef GK_PLATFORM_WINDOW_LINE_EDIT_H
#define GK_PLATFORM_WINDOW_LINE_EDIT_H

extern int LAST_SHEET_EDIT_KEY;

int Short_Edit_Float(int x, int y, const char* format, double* value);
// The text of the last Short_Edit_Float when it was not taken because it
// reads as no finite number; null when the edit took its number, kept the
// value unchanged or ended with Esc.
const char* Short_Edit_Float_Refused();

// Edits the buffer in place. It never grows past its length at the start,
// unless Set_Short_Edit_Text_Scrollmode(capacity) was called just before:
// then it holds at most capacity characters (the buffer must hold capacity
// + 1 bytes) and scrolls inside visible_chars. flag is kept for callers.
int Short_Edit_Text(int x, int y, char* buffer, int visible_chars, int flag);
void Set_Short_Edit_Text_Scrollmode(int capacity);

#endif
