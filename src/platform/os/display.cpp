// Whether an X display is there for programs with windows of their own.

#include <cstdlib>

#include "platform/os/os.h"

int X_Display_Available() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0' ? 1 : 0;
}
