// The fill flag word of the graphic writer; see graphic_fill_flags.h.

#include "listout/graphic_fill_flags.h"

namespace {
int fill_flags = 0;
}

void VuzGraf_SetFillFlags(int flags) { fill_flags = flags; }
int VuzGraf_FillFlags() { return fill_flags; }
void VuzGraf_ResetFillFlags() { fill_flags = 0; }
