// Action buttons and click regions of the input pages: a small button
// picture with an optional label, or a bare rectangle, whose click sets a
// request flag of the caller, and the up/down button that answers which of
// its halves was clicked.
//
// A click on an action button, a work button or a flag click region only
// marks it; the flag becomes 1 when the page is built again (the edit loop
// rebuilds the page after every handled event), so the request is carried
// out by the step that follows the rebuild. Each of the three kinds keeps
// its own mark.

#ifndef GK_SHEETS_ACTION_BUTTON_H
#define GK_SHEETS_ACTION_BUTTON_H

// The picture "act_but.bmp" at (x - 20, y - 9)-(x - 7, y + 4) and, with a
// label and no_label 0, the label at (x, y) in the normal font, black, which
// is then also the tooltip; the click region covers the picture and the
// label (6 pixels a character). When the button was clicked since the page
// was last built, *flag becomes 1.
void Add_Action_Button(int area, int x, int y, int* flag, const char* label, int no_label);

// The same with the picture "work_but.bmp"; a label is always shown.
void Add_Work_Button(int area, int x, int y, int* flag, const char* label);

// The same for the rectangle (x1, y1)-(x2, y2) without a picture; a
// non-empty tooltip is shown over it.
void Add_Flag_Click_Region(int area, int x1, int y1, int x2, int y2, int* flag, const char* tooltip);

// The picture "updown_but.bmp" at (x, y - 12)-(x + 15, y + 5): a click on
// its upper half, (x, y - 12)-(x + 15, y - 3), sets *value to 1, on its
// lower half, (x, y - 3)-(x + 15, y + 5), to 2.
void Add_Up_Down_Button(int area, int x, int y, int* value);

// Forgets the buttons and a pending click (tests).
void Reset_Action_Buttons();

#endif
