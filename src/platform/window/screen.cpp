// Screen size and button colour of the window library's stand-in.

#include "platform/window/screen.h"

#include "platform/window/colours.h"

int NPIXEL_X() { return 1280; }
int NPIXEL_Y() { return 1024; }

int BUTTON_CI() { return Nearest_RGB_Color(192, 192, 192); }
