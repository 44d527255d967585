// The sheet "Fehlermeldungen und Warnungen" of the typified connection's
// scaled drawing: every code of the drawing's message list with its part and
// text (typified/typcon_messages.h).

#ifndef GK_TYPIFIED_SCREEN_TYPCON_MESSAGE_SHEET_H
#define GK_TYPIFIED_SCREEN_TYPCON_MESSAGE_SHEET_H

// Shows the sheet (560 × 240 pixels, centred on the screen) with every
// listed code, returns when the user closes it with what Undefine_Prop_Sheet
// returns.
int TypCon_Show_Messages();

#endif
