// The small drawing primitives of the printed sketches: a coloured line of a
// given width, a circle with fill and outline, a regular polygon with an
// optional concentric hole, a segment and an arc drawn as bands, and the
// label of a group of bars. They draw into the graphic block that is open in
// the graphic writer and never open or close one.
//
// Colours are entries of the plot palette (plot_palette.h); a negative colour
// leaves out the part it colours, a number above 29 or an undefined entry
// selects nothing (the part takes the current RGB colour). A list colour
// number is the number of the list's colour command. Every primitive but
// Sketch_Band brackets its commands with the writer's save and restore, so
// what it sets does not outlast it.

#ifndef GK_DRAWING_SKETCH_PRIMITIVES_H
#define GK_DRAWING_SKETCH_PRIMITIVES_H

// The line width command " 4 w" and the dash commands, written straight into
// the open block's stream.
void Write_Sketch_Width(int width);
void Write_Solid_Line_Command();
void Write_Dashed_Line_Command();

// The line in the colour and width; nothing at all when either is negative.
void Sketch_Line(double x1, double y1, double x2, double y2, int colour, int width);

// Circle of radius r: filled when fill_colour >= 0; its outline is always
// drawn, in the width and line colour when width >= 0, else in what is current.
void Sketch_Circle(double x, double y, double r, int fill_colour, int list_colour, int width,
                   int line_colour);

// Regular n-gon of the outer radius (vertex 0 at (x + R, y)), with the n-gon
// of the inner radius cut out when that lies strictly between 0 and R. The
// outline (always of width 2) is drawn when width and line colour are both
// >= 0. Nothing at all for a negative fill colour, n outside 1..64, or width
// and line colour both negative.
void Sketch_Polygon_Ring(double x, double y, double outer_radius, double inner_radius, int n,
                         int fill_colour, int list_colour, int width, int line_colour);

// The segment as a filled band of the width in the current colour (a plain
// line when the width is below 0.01), with its centre line when asked.
void Sketch_Band(double x1, double y1, double x2, double y2, double band_width, int centre_line);

// Arc on the circle of radius r with points every 11.25 degrees (angle 0 at
// (x - r, y)); the sweep is cut to one full circle. Filled when fill_colour
// >= 0, drawn as bands when line_colour >= 0; nothing for a sweep below 0.001.
void Sketch_Arc_Band(double x, double y, double r, double start, double sweep, int fill_colour,
                     int list_colour, int line_colour, double band_width, int centre_line);

// "count ⌀ 10·diameter / spacing" over a white mask; the count is left out
// when it is not positive, the spacing when it is 0.01 or less. Nothing for
// a diameter below 0.001, or without count and spacing.
void Sketch_Bar_Label(double x, double y, int count, double diameter, double spacing);

#endif
