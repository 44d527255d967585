// The start-up hook of the window library: what the program hands to the
// library before anything is drawn or shared with it.

#ifndef GK_DIALOG_WINDOW_HOOKS_H
#define GK_DIALOG_WINDOW_HOOKS_H

// Hands the program's stdio function table to the window library and
// switches the mouse wheel on. Called once at start-up, on both roads.
void Init_Window_Hooks();

#endif
