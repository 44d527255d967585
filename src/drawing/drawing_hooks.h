// Start-up of the drawing layer: installs the hooks through which the layers
// below it (the weld-group check) reach the palette, the line and circle
// primitives and the section sketch (section/section_sketch_hooks.h).

#ifndef GK_DRAWING_DRAWING_HOOKS_H
#define GK_DRAWING_DRAWING_HOOKS_H

void Install_Section_Sketch_Hooks();

#endif
