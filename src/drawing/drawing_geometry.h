// Plane geometry tools of the drawings: the scale that fits a drawing into
// the room left on the page, and the shift of a closed polygon along the
// bisectors of its corners. Pure functions; the polygon shift works in place
// on the caller's arrays and leaves them unchanged when it fails. The
// segment interpolation, the square and the line intersection that the
// drawings share with the layers below are in base/plane_geometry.h.

#ifndef GK_DRAWING_DRAWING_GEOMETRY_H
#define GK_DRAWING_DRAWING_GEOMETRY_H

// Most vertices Offset_Polygon takes.
constexpr int kOffsetPolygonMaxVertices = 50;

// The scale factor 100/n that fits an extent of width × height into a room
// of space_width × space_height, n being the reduction in whole percent
// rounded up (a fraction below 0.001 dropped) over the dimensions whose room
// exceeds 0.999. With exact 0, n is raised to the next step of 1, 2, 3, 4, 5,
// 10, 15, 20, 25, 30, 35, 40, ... An n of 0 counts as 1 (result 100).
double Round_Divisions(double width, double height, double space_width, double space_height,
                       int exact);

// Moves every vertex of the closed polygon (n vertices, the first not
// repeated at the end) by the distance along the bisector of its corner:
// outward for a positive distance, inward for a negative one, whatever the
// polygon's orientation. Returns 0 when done; 1, with the arrays unchanged,
// for n outside 1..50, a polygon without area, a vertex whose neighbours
// coincide, or a bisector within the tolerance of the x direction.
int Offset_Polygon(int n, double x[], double y[], double distance);

#endif
