// Action buttons of the input pages: a small button picture with an
// optional label whose click sets a request flag of the caller. A click only
// marks the button; the flag becomes 1 when the page is built again (the
// edit loop rebuilds the page after every handled event), so the request is
// carried out by the step that follows the rebuild.

#ifndef GK_SHEETS_ACTION_BUTTON_H
#define GK_SHEETS_ACTION_BUTTON_H

// The picture "act_but.bmp" at (x - 20, y - 9)-(x - 7, y + 4) and, with a
// label and no_label 0, the label at (x, y) in the normal font, black, which
// is then also the tooltip; the click region covers the picture and the
// label. When the button was clicked since the page was last built, *flag
// becomes 1.
void Add_Action_Button(int area, int x, int y, int* flag, const char* label, int no_label);

// Forgets the buttons and a pending click (tests).
void Reset_Action_Buttons();

#endif
