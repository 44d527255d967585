// Lightening of screen colours for highlighted and disabled elements: the
// colour's HSL lightness is multiplied by (1 + percent/100), hue and
// saturation kept; a negative percent darkens. Each channel of the result is
// rounded half away from zero and kept within 0..255.

#ifndef GK_DIALOG_COLOUR_LIGHTENING_H
#define GK_DIALOG_COLOUR_LIGHTENING_H

// Replaces the three channels (0..255) by the lightened colour.
void Lighten_RGB(int* r, int* g, int* b, double percent);
// The window library's nearest colour index to the lightened colour of the
// index (an index that names no colour counts as black).
int Lighten_Colour_Index(int colour, double percent);

#endif
