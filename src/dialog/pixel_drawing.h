// Pixel drawing routines of the dialog kit on the window library's
// primitives, in window pixels: a bar whose length shows a value (8 pixels a
// unit, from one pixel left of x, 10 pixels above y to 3 below), and a text
// in a font and colour. Each leaves the current font and foreground colour
// as it found them, except Draw_Bar_Colour_Px, which leaves its colour set.

#ifndef GK_DIALOG_PIXEL_DRAWING_H
#define GK_DIALOG_PIXEL_DRAWING_H

void Draw_Bar_Colour_Px(int x, int y, double value, int colour);
// In the scheme's background colour (GetKSVColor(-1)).
void Draw_Bar_Px(int x, int y, double value);
void Draw_Text_Colour_Px(int x, int y, const char* text, int font, int colour);
// The colour by state: -1 → -6, 0 → -1, any other → -9.
void Draw_Text_Font_Px(int x, int y, const char* text, int font, int state);

#endif
