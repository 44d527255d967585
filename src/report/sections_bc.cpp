// Sections B-B and C-C (see connection_drawings.h).
#include "report/connection_drawings.h"

void Draw_Sections_BB_CC(FILE*, int, double) {}
