// The screen colours and the sheets' enabled words stand in the dialog kit,
// so that the forms of the material layer use the same words as the pages;
// the drawings and the pages include them from there through this header.

#ifndef GK_DRAWING_SCREEN_COLOURS_H
#define GK_DRAWING_SCREEN_COLOURS_H

#include "dialog/screen_colours.h"

#endif
