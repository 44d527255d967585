// Mouse settings of the window library (see mouse.h).

#include "platform/window/mouse.h"

namespace {
int wheel_on = 0;
}

void Set_MouseWheel_Activity(int on) { wheel_on = on != 0 ? 1 : 0; }

int MouseWheel_Activity() { return wheel_on; }
