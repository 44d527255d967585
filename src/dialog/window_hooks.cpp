// The start-up hook of the window library (see window_hooks.h).

#include "dialog/window_hooks.h"

#include "base/stdio_table.h"
#include "platform/window/mouse.h"

void Init_Window_Hooks() {
    Install_Stdio_Fct_Table();
    Set_MouseWheel_Activity(1);
}
