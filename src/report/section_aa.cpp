// Section A-A (see connection_drawings.h).
#include "report/connection_drawings.h"

void Draw_Section_AA(FILE*, int, double) {}
