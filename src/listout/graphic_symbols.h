// Small symbols of the graphic blocks: the axis arrow, the level marks and
// two support symbols. Positions are world units of the open block; the size
// s is page centimetres, so each symbol keeps its size on paper whatever the
// block's scales, and keeps its side on paper when the block's axes run the
// other way. Each symbol brackets its work with the writer's save and
// restore; filled parts are written only while colours are on.

#ifndef GK_LISTOUT_GRAPHIC_SYMBOLS_H
#define GK_LISTOUT_GRAPHIC_SYMBOLS_H

// An arrow of paper length s from (x, y) in the direction a (radians), a bar
// across its foot and the label centred beyond its tip.
void VuzGraf_AxisArrow(double x, double y, double s, double a, const char* label);

// A level triangle with its apex on (x, y), the reference line from just
// left of the apex to length times s cm right of it, the level text above
// and the note text on the line.
void VuzGraf_LevelMark(double x, double y, double length, const char* level, const char* note,
                       int colour, double s);

// The level triangle alone with its text; filled (colour 64) or white.
void VuzGraf_LevelTriangle(double x, double y, const char* text, int filled, double s);

// The filled level triangle with two short lines below its apex.
void VuzGraf_LevelMarkUnderlined(double x, double y, const char* text, double s);

// A triangular support hanging below (x, y), turned by the angle (degrees,
// clockwise), with an optional foot line and hinge dot.
void VuzGraf_PinSupport(double x, double y, double angle, int colour, int hinge, int base,
                        double s);

// A base line through (x, y) with six hatch strokes, turned by the angle
// (degrees, clockwise).
void VuzGraf_HatchedSupport(double x, double y, double angle, double s);

#endif
