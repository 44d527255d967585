// The tooltip box that the button bar and the view areas share: a white box
// with a black frame holding the lines of a text (split at '\n') in the
// tooltip font, 5 pixels in from the left, one line every RFONT_HEIGHT.
// Where the box goes is each caller's own rule; its size and its look are
// the same for both.

#ifndef GK_DIALOG_TOOLTIP_BOX_H
#define GK_DIALOG_TOOLTIP_BOX_H

struct SavedScreen;

// The tooltip font.
constexpr int kTooltipBoxFont = 0x1000;

// The box's size for the text: the widest line + 10 wide, lines ×
// RFONT_HEIGHT + 5 high (measured in the tooltip font; an empty text is one
// empty line).
void Tooltip_Box_Size(const char* text, int* width, int* height);

// Saves the screen under (x1, y1)-(x2, y2), draws the box with the text in
// it and returns the saved screen (the caller restores it to take the box
// away). The foreground colour and the font are the caller's again after.
SavedScreen* Draw_Tooltip_Box(int x1, int y1, int x2, int y2, const char* text);

#endif
