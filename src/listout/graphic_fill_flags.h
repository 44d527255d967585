// The flag word of the graphic writer's filled figures. The drawings set it
// (the section sketch and the report views set 8) when they open a block; it
// writes nothing into the list and lasts until it is set again.

#ifndef GK_LISTOUT_GRAPHIC_FILL_FLAGS_H
#define GK_LISTOUT_GRAPHIC_FILL_FLAGS_H

void VuzGraf_SetFillFlags(int flags);
int VuzGraf_FillFlags();
// Back to 0 (tests).
void VuzGraf_ResetFillFlags();

#endif
