// Small choice sheets: a pop-up that opens with a zoom animation and offers a
// titled row (or column) of picture buttons, their pictures taken from one
// bitmap strip (the pictures side by side, or one above the other, 5 pixels
// apart), each with its comment as tooltip; and the eye button ("optische
// Kontrolle", the visual check) that a sheet can place among its own.
//
// Each pop-up remembers where the mouse was, relative to the sheet, when it
// last closed, and puts the mouse there when it opens again (the first time:
// on the first button). Esc, the window's close button, a click on the
// sheet beside the buttons or a click outside it give 99.

#ifndef GK_DIALOG_PICTURE_POPUPS_H
#define GK_DIALOG_PICTURE_POPUPS_H

#include "platform/window/canvas_calls.h"

// A blank picture: width × height, row_bytes 0, bits a zeroed block of
// (width + 7)/8 bytes that the owner frees with Mem_Free. Returns 0.
int Button_Picture_Init(ButtonPicture* picture, int width, int height);

// An exclusive-or rectangle growing from a to b in seven steps (10 ms each);
// the screen is as it was afterwards.
void Zoom_Rect_Animation(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2);

// The chosen button 1..count, 99 for Esc or a click beside the buttons, -1
// when the sheet's edit ended otherwise. (x, y) is the wanted top left corner
// (kept on the screen), (from_x, from_y) where the animation starts; strip
// names the bitmap of the pictures.
int Picture_Button_Row_Popup(int from_x, int from_y, int x, int y, const char* title, int button_width,
                             int button_height, int count, const char* comments[], const char* strip);
// The same with the buttons one above the other on the right and each
// comment written beside its button.
int Picture_Button_Column_Popup(int from_x, int from_y, int x, int y, const char* title, int button_width,
                                int button_height, int count, const char* comments[], const char* strip);

// The eye button on the current sheet; pressing it ends the sheet's edit
// with id. Returns the button's handle.
int Add_Visual_Check_Button(int x, int y, int id);

// Forgets the remembered mouse positions (for tests).
void Picture_Popups_Reset();

#endif
