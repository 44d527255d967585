// Bolt symbols of the module's scaled connection drawing: a hexagon head or
// a nut with its washer and the bolt end, both seen from the side, or a head
// seen from above, written as filled polygons into the graphic block in
// progress (TypConPlotStream, which must be open).

#ifndef GK_TYPIFIED_TYPCON_BOLT_SYMBOLS_H
#define GK_TYPIFIED_TYPCON_BOLT_SYMBOLS_H

// kind 0 (and any kind but 1 and 2): a head in side view, lying on the side
// of smaller u, 0.5·d high and d wide in three faces (d/4, d/2, d/4 in the
// colours 1, 11, 19); 1: a washer 4 units thick, the nut beyond it on the
// side of larger u and the bolt end 5 units long; 2: a head from above, the
// hexagons of circumradius d/2 and d/4 (colour 43). (u, v) is the reference
// point, d the head size (width across corners), all in the drawing's
// units. Points are written " %.2f %.2f\n", u first. Nothing is written
// when no plot stream is open.
void TypCon_Drawing_Geometry(int kind, double d, double u, double v);

// The palette indices nearest to black, grey, ivory and red, looked up once
// (until the reset).
struct TypConDrawingColours {
    int black, grey, ivory, red;
};
void TypCon_Init_Drawing_Colours();
const TypConDrawingColours& TypCon_Drawing_Colours();
void TypCon_Reset_Drawing_Colours();

#endif
