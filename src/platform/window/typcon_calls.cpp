// Tree-view images drawn through the bit-pattern primitive, so they take the
// same road on the screen and in the headless backend.

#include "platform/window/typcon_calls.h"

#include "platform/window/colours.h"
#include "platform/window/drawing.h"

void Draw_TreeViewImage(const TreeViewImageSet* images, int x, int y, int index) {
    if (!images || !images->rows || index < 0 || index >= images->count) return;
    int old = 0;
    pxQFgc(&old);
    pxFgc(BLACK_CI);
    pxMask(x, y, x + images->width - 1, y + images->height - 1, images->rows + index * images->height, 2);
    pxFgc(old);
}
