// Screen fonts of the window library, with fixed metrics so that text
// extents are the same on every machine.
//
// Metrics: every character of a font is equally wide. A character takes
// RFONT_WIDTH + RFONT_SPACE pixels, a line RFONT_HEIGHT pixels. The font code
// without its style bits (0x70000: bold and shadows, which do not change the
// metrics) selects the metrics:
//   codes with bit 0x1000 (4096 and its kin, the sheets' fonts): 6 + 1 wide, 15 high
//   every other code (0, the system font):                       7 + 1 wide, 16 high
// Init_RFont makes font 0 current and empties the font stack.

#ifndef GK_PLATFORM_WINDOW_FONTS_H
#define GK_PLATFORM_WINDOW_FONTS_H

extern int RFONT_HEIGHT;  // line height of the current font in pixels
extern int RFONT_WIDTH;   // average character width of the current font in pixels
extern int RFONT_SPACE;   // pixels between two characters of the current font

void Init_RFont();
int pxQTxX(const char* text);  // width of the text in pixels in the current font
int pxQTxX(const char* text, int length);  // width of its first length characters (at most the text)

// Pop_RFont makes the font current and remembers the one it replaces;
// Push_RFont goes back to the font that was current before the matching
// Pop_RFont (with nothing remembered it keeps the current font). Up to 64
// fonts are remembered; a deeper Pop_RFont still selects its font.
void Pop_RFont(int font);
void Push_RFont();
int Current_RFont();  // the code of the current font
// Makes the font current without remembering the one it replaces.
void Set_RFont(int font);

#endif
