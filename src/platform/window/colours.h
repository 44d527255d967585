// Colour indices of the window library's palette.
//
// A colour index names one RGB colour for drawing. Index 0 is black and 1
// white; every other colour asked for gets the next free index, so equal
// colours share an index and a run hands out the same indices in the same
// order every time. When the 256 entries are taken, the nearest existing
// colour (least squared distance in RGB) answers.

#ifndef GK_PLATFORM_WINDOW_COLOURS_H
#define GK_PLATFORM_WINDOW_COLOURS_H

constexpr int BLACK_CI = 0;
constexpr int kPaletteSize = 256;

// The index of the colour; components outside 0..255 are clamped first.
int Nearest_RGB_Color(int red, int green, int blue);

// The RGB colour of an index; returns 0 (and leaves the outputs) for an index
// that names no colour, else 1.
int Colour_Of_Index(int index, int* red, int* green, int* blue);

// Back to black and white only (for tests).
void Reset_Palette();

// The same as Nearest_RGB_Color (the name some callers use).
int Nearest_Color_Index(int red, int green, int blue);

// The RGB of a colour index into the three ints (each may be null); an index
// that names no colour gives black. Returns 1 for a known index, else 0.
int pxQCR(int colour, int* red, int* green, int* blue);

// The environment's colour scheme. GetKSVColor(n) for n below 0 is the index
// of scheme entry n: -1 the sheet background (212, 208, 200), -2 white, -3 the
// light edge (255, 255, 255), -4 black, -6 the text of a switched-off element
// (128, 128, 128), -9 the text of a sheet (black), -15 the dark edge (128, 128, 128),
// -21 the drawing background (255, 255, 255); every other negative entry is
// the sheet background. n of 0 or more is an index and is returned as it is.
int GetKSVColor(int n);

// Indices the library keeps for callers: white (1), the menu colour (the
// sheet background) and blue (0, 0, 255). Callers may set WHITE_CI.
extern int WHITE_CI;
int MENUE_CI();
int BLUE_CI();

#endif
