// The sketch of the whole connection on the input pages, and the side views
// below it: owner-drawn boxes redrawn from the connection record on every
// draw pass, so every edit shows at once. Pictures only: no input, no click
// regions.
//
// The sketch looks along the main member: the main member cut across at the
// box's horizontal centre, the right secondary beam (side 0) towards larger
// x and the left one towards smaller x, seen from the side with their
// notches, connecting elements, welds, bolts and hinge markers. A side view
// looks along one secondary beam towards the main member. Both take the
// scale and the page mode from Sketch_Frame; lengths of the record (mm)
// become pixels term by term with Round_Int. The user data of the draw
// callbacks is the ConnectionRecord; a null record leaves the cleared box.

#ifndef GK_SHEETS_CONNECTION_SKETCH_H
#define GK_SHEETS_CONNECTION_SKETCH_H

// The sketch into the box (x1, y1)-(x2, y2); in the line below the box
// (the pages leave a line's gap after it) the legend of the hinge markers,
// "Gelenk" at the left, and the photo note at the right.
void Draw_Dialog_Sketch(int x1, int y1, int x2, int y2, void* record);

// The side view of side 0 (right, "Ansicht rechts") or 1 (left).
void Draw_Side_Views(int x1, int y1, int x2, int y2, void* record, int side);
void Draw_Side_View_Right(int x1, int y1, int x2, int y2, void* record);
void Draw_Side_View_Left(int x1, int y1, int x2, int y2, void* record);

#endif
