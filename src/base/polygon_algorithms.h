// Polygon algorithms of the 2D geometry functions: point in polygon, the part
// of one boundary inside another polygon, the sampled overlap of two
// polygons, clipping by a line, growing, offsetting and cleaning outlines,
// and a few constructors. Conventions of numeric.h; a polygon is closed
// implicitly. Routines that change a polygon change it in place; routines
// with a result point set (re)allocate the caller's arrays with Mem_Realloc.

#ifndef GK_BASE_POLYGON_ALGORITHMS_H
#define GK_BASE_POLYGON_ALGORITHMS_H

// -1 without arrays or for n < 1, 0 outside (also for n < 3), 1 inside, 2 on
// the boundary (within 1e-5). A ray through a vertex is turned and tried
// again, five rays at most; a fifth through a vertex gives 0.
int Point_In_Polygon(int n, const double x[], const double y[], double px, double py);

// The length of the closed boundary of polygon a that lies inside polygon b;
// 0 when b has fewer than three points.
double Boundary_Length_Inside(int na, const double xa[], const double ya[], int nb, const double xb[],
                              const double yb[]);

// The overlap of two polygons sampled on a grid of 100 cells across the
// shorter side of their joint box (at most 200 along the longer): the area of
// the cells whose centres lie in both, and the spread of those centres in x
// and y (-2e100 each when none counts). 1 when the area is above 0. A polygon
// of fewer than three points, or a joint box that is a single point, gives 0
// and no area.
int Polygon_Overlap_Grid(int na, const double xa[], const double ya[], int nb, const double xb[],
                         const double yb[], double* area, double* width, double* height);
double Polygon_Overlap_Area(int na, const double xa[], const double ya[], int nb, const double xb[],
                            const double yb[]);

// The n-gon about (cx, cy) whose area is that of the circle of radius r,
// point 0 on the positive x side; n <= 0 writes nothing. Returns 0.
int Regular_Polygon_Equal_Area(double r, double cx, double cy, int n, double x[], double y[]);
// The rectangle's corners counter-clockwise from the lower left.
void Rect_Corners(double w, double h, double cx, double cy, double x[4], double y[4]);
// From 1e100 / -1e100, so n < 1 leaves those. Returns 0.
int Points_Bounding_Box(int n, const double x[], const double y[], double* xmin, double* ymin, double* xmax,
                        double* ymax);

// The part of the polygon left of the directed line xl[0] -> xl[1]: its
// points through *xo, *yo (room for 2n, not trimmed) and their number through
// count; 1 when the line crosses an edge.
int Clip_Polygon_By_Line(int n, const double x[], const double y[], const double xl[2], const double yl[2],
                         int* count, double** xo, double** yo);

// Every point to c + f·(p − c) about the centroid c. Returns 0.
int Scale_About_Centroid(int n, double x[], double y[], double f);
// Points left of the centroid move by −dx, right of it by +dx (4 decimals),
// likewise in y. Returns 0.
int Grow_About_Centroid(int n, double x[], double y[], double dx, double dy);
// Each vertex moves by d along its corner's bisector, away from the inside.
// Returns 0.
int Offset_Vertices_Bisector(int n, double x[], double y[], double d);
// Offsets every segment by d to its left and puts the vertices where the
// offset lines meet. n > 0 a closed polygon, n < 0 an open polyline of −n
// points; |n| < 2 or above 99 changes nothing.
void Offset_Polyline(double x[], double y[], int n, double d);

void Polygon_Make_CCW(int n, double x[], double y[]);
void Polygon_Make_CW(int n, double x[], double y[]);
// Keeps the vertices where the boundary turns left or runs straight (judged
// on the input's neighbours), compacted to the front; returns their number.
int Drop_Right_Turns(int n, double x[], double y[]);
// Drops each vertex equal (5 decimals) to the next one (the last compared with
// the first), compacted to the front; returns the number kept.
int Drop_Repeated_Vertices(int n, double x[], double y[]);
// Crossings between the edges (consecutive ones included, a meeting at an end
// of the earlier edge not counted).
int Count_Self_Intersections(int n, const double x[], const double y[], int closed);

#endif
