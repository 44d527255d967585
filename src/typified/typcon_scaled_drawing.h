// The typified connection drawn to scale in one elevation: the main beam in
// cross-section in the middle, the secondary beams in side view left and
// right, the connection elements and the bolts. It draws into a rectangle
// of the screen, or, while the module's plot stream (TypConPlotStream) is
// open, into the printed list as a graphic block " Maßstäbliche
// Darstellung". Both first place and check the parts
// (typcon_geometry_checks.h); the findings go to the message list.

#ifndef GK_TYPIFIED_TYPCON_SCALED_DRAWING_H
#define GK_TYPIFIED_TYPCON_SCALED_DRAWING_H

#include "typified/typcon_record.h"

// (x1, y1)-(x2, y2) is the screen rectangle (not used for the list). The
// record's geometry-ok flag and the message list carry the result; after a
// main-beam message nothing is drawn (the screen keeps its background).
void TypCon_Scaled_Drawing(TypConRecord* record, TypConBolt* bolt, int x1, int y1, int x2, int y2);

// The bolt bitmap row for a symbol of sz pixels (3..21): 24·sz − 71.
int TypCon_Bolt_Sprite_Row(int sz);

// The colour table back to its first-call state, for tests.
void TypCon_Reset_Scaled_Drawing();

#endif
