// The screen of the window library: its size in pixels and the colour index
// of buttons. There is no screen here; the size is that of the screen a sheet
// would be laid out on, 1280 × 1024.

#ifndef GK_PLATFORM_WINDOW_SCREEN_H
#define GK_PLATFORM_WINDOW_SCREEN_H

int NPIXEL_X();
int NPIXEL_Y();

// The palette index of the button face colour (192, 192, 192).
int BUTTON_CI();

#endif
