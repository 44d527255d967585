// Pixel widths of plain texts in the window library's screen fonts.

#ifndef GK_DIALOG_TEXT_WIDTH_H
#define GK_DIALOG_TEXT_WIDTH_H

// Width in pixels of a plain text in the current font; 0 for null.
int Text_Pixel_Width(const char* text);

// The same in the given font, which is current only while measuring.
int Text_Pixel_Width_In_Font(const char* text, int font);

#endif
