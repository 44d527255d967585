// Screen sketches of one fastener seen from the side, standing in the parts
// it clamps: a bolt with washers, head and nut (an anchor bolt with a nut at
// both ends), countersunk heads, a bolt screwed into a threaded hole, a pin
// and a rivet; and the two pieces they are built from, a hexagon head or
// nut seen from the side and a countersunk head. Filled parts are pale green,
// washers pale red, outlines black. Integer pixels, x to the right, y down;
// each draw puts the caller's foreground colour back.

#ifndef GK_DRAWING_FASTENER_SCREEN_SKETCH_H
#define GK_DRAWING_FASTENER_SCREEN_SKETCH_H

struct FastenerRecord;

// f (checked) with its axis at x and the joint plane at y; scale converts
// mm into pixels (Round_Int(scale · value)); t_head and t_nut are the pixel
// thicknesses of the parts under the head and under the nut, gap the
// distance between them, t_outer a further outer part of a pin. Kinds other
// than bolts, injection bolts, anchor bolts, pins and rivets draw nothing.
void Screen_Fastener_Sketch(int x, int y, double scale, const FastenerRecord* f, int t_head, int t_nut, int gap,
                            int t_outer);

// A head or nut of the height and the width across corners standing on y,
// upwards for a positive height and downwards for a negative one: an octagon
// with corner chamfers of width/12, filled in the colour and outlined black,
// two edge lines at ±width/4 and, where a chamfer is above 0, short slanted
// strokes at that end (top_chamfer: the far end, bottom_chamfer: the end on y).
void Screen_Hex_Side_View(int x, int y, int height, int top_chamfer, int bottom_chamfer, int width, int colour);

// A countersunk head: the quadrilateral from (x ± top_width/2, y) to
// (x ± bottom_width/2, y + depth), filled in the colour and outlined black.
void Screen_Countersunk_Head(int x, int y, int top_width, int depth, int bottom_width, int colour);

#endif
