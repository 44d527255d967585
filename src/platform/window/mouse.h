// Mouse settings of the window library. There is no screen here: the switch
// is only kept, so that the program's start-up and its tests can see it.

#ifndef GK_PLATFORM_WINDOW_MOUSE_H
#define GK_PLATFORM_WINDOW_MOUSE_H

// Switches the mouse wheel's scroll events on (non-zero) or off.
void Set_MouseWheel_Activity(int on);
int MouseWheel_Activity();  // 1 when switched on, else 0 (the start value)

#endif
