// Label placement of the graphic blocks: the labels of a drawing stand clear
// of the parts they name and of each other.
//
// The open block keeps a list of taken areas: every text the graphic writer
// writes takes the area it covers on the page (as wide as the list viewer
// sets the text, as high as the text height in force),
// and a drawing adds the areas of the parts its labels must not cover and
// the lines (edges, outlines) they must not cross. A
// label placed through Label_Place keeps its given point when its area is
// clear; otherwise it moves by the smallest step that clears it, along its
// leader when it has one, else to the free side (one of eight directions).
// When no step within the search range clears it, it keeps its given point.
//
// Areas are kept in the block's scaled coordinates (the numbers the block's
// commands carry), so the search does not depend on how the block runs;
// callers give world points and sizes in page centimetres, as everywhere in
// the writer. VuzGraf_Begin starts every block with an empty list.

#ifndef GK_LISTOUT_LABEL_PLACEMENT_H
#define GK_LISTOUT_LABEL_PLACEMENT_H

#include <functional>

// An area in the block's scaled coordinates, x1 <= x2 and y1 <= y2.
struct LabelArea {
    double x1, y1, x2, y2;
};

// Forgets every taken area (the start of a block; tests). Labels_Begin_Block
// also sets the block's bounds in scaled coordinates: a placed label stays
// within them.
void Labels_Clear();
void Labels_Begin_Block(double x1, double y1, double x2, double y2);
// The number of taken areas and one of them (tests).
int Labels_Count();
LabelArea Labels_Get(int index);
// The smallest area covering both.
LabelArea Labels_Union(const LabelArea& a, const LabelArea& b);
// Gives back one taken area, for an area taken only for the labels placed
// since (the texts written in between stay taken).
void Labels_Remove(int index);

// The area a part takes: the world rectangle of the corners, or the world
// circle of radius r about its centre.
void Labels_Add_Part(double x1, double y1, double x2, double y2);
void Labels_Add_Circle(double x, double y, double r);
// An area given in the block's scaled coordinates.
void Labels_Add_Area(const LabelArea& area);

// The drawn lines of the parts: a label must not cross an edge or an
// outline even where the part's area is left free to be labelled (world
// points; an outline is the four edges of the rectangle of the corners).
// They are kept apart from the areas and their indexes; Labels_Lines_Count
// and Labels_Remove_Lines (from an index on) give back lines taken only for
// the labels placed since.
void Labels_Add_Line(double x1, double y1, double x2, double y2);
void Labels_Add_Outline(double x1, double y1, double x2, double y2);
int Labels_Lines_Count();
void Labels_Remove_Lines(int from);
// A filled part drawn over the lines taken before it hides them: the
// stretches of those lines inside the world rectangle of the corners no
// longer count (its outline along the rectangle's edges stays). The lines
// are numbered anew.
void Labels_Hide_Lines(double x1, double y1, double x2, double y2);
// While a drawing draws its parts (from Labels_Parts_Begin to the matching
// Labels_Parts_End; they nest), every line the graphic writer draws is
// taken as a line of a part. The drawing primitives of the parts open such
// a span themselves; leaders, dimensions, marks and texts do not.
void Labels_Parts_Begin();
void Labels_Parts_End();
bool Labels_Taking_Parts();
struct LabelPartsSpan {
    LabelPartsSpan() { Labels_Parts_Begin(); }
    ~LabelPartsSpan() { Labels_Parts_End(); }
    LabelPartsSpan(const LabelPartsSpan&) = delete;
    LabelPartsSpan& operator=(const LabelPartsSpan&) = delete;
};
// A label whose parts are not all drawn yet is written later: the writers
// wait, in their order, until Labels_Write_Deferred, which a drawing calls
// once every part is drawn (and the start of the next block forgets).
void Labels_Defer(std::function<void()> write);
void Labels_Write_Deferred();
// Whether a line in the block's scaled coordinates crosses the inside of
// the area (touching its edge does not count).
bool Labels_Line_Crosses(const LabelArea& area, double x1, double y1, double x2, double y2);

// The page width of a text in centimetres at the capital height (cm), as
// the list viewer sets it.
double Label_Text_Width(const char* text, double height);

// The area of a text at the world point in the alignment of command 9 (v:
// 0 top, 4 middle, else baseline; h: 1 right end, 4 centre, else left end),
// turned on the page by the angle (degrees, counter-clockwise) about its
// anchor, with a small margin round its ink.
LabelArea Label_Text_Area(double x, double y, int v, int h, const char* text, double height,
                          double angle_deg);
// The same for a point already in the block's scaled coordinates.
LabelArea Label_Text_Area_Scaled(double sx, double sy, int v, int h, const char* text, double height,
                                 double angle_deg);

// Where a text of the alignment goes: *x, *y (world) are kept when its area
// is clear and otherwise moved by the smallest step that clears it. With a
// direction (dx, dy) (world, any length) the label moves along that line,
// forwards first; with (0, 0) it takes the nearest clear place of eight
// directions, the given order right, left, up, down, then the diagonals,
// deciding ties. Returns 1 when the label moved. The area is not taken
// here: writing the text takes it.
int Label_Place(double* x, double* y, int v, int h, const char* text, double height, double angle_deg,
                double dx, double dy);
// The same for a label of several texts (a name over its sizes): area is
// what they cover together, in the block's scaled coordinates, with the
// label at the world point (*x, *y); the point moves as the area must.
int Label_Place_Area(double* x, double* y, const LabelArea& area, double dx, double dy);
// Whether the area (the block's scaled coordinates) meets no taken area,
// crosses no line of a part and stays within the block: where a label placed
// there would keep its point.
bool Labels_Area_Clear(const LabelArea& area);
// Whether the area meets no taken area and stays within the block, lines
// not counted (where a dimension's text may stand).
bool Labels_Area_Free(const LabelArea& area);
// Moves the point of a label of the area along (dx, dy) (world) by the
// smallest step that clears it, forwards by at most ahead and backwards by
// at most back page cm (forwards first at a tie), clear of the lines too
// when with_lines. Returns 1 when it moved; 0 when no step within the limits
// clears it, the point kept.
int Label_Place_Area_Within(double* x, double* y, const LabelArea& area, double dx, double dy, double back,
                            double ahead, bool with_lines);
// Label_Place clear of the taken areas only, for a text that belongs on a
// line of its own (a dimension's text between its extension lines): moved
// off its segment to clear a part's edge it would read as another length.
int Label_Place_Clear_Of_Areas(double* x, double* y, int v, int h, const char* text, double height,
                               double angle_deg, double dx, double dy);
// Label_Place along (dx, dy) both ways, but only within near page cm (a
// number beside its bolt goes to the bolt's other side at the most); where
// that clears nothing, to the nearest free side of the given point.
int Label_Place_Near(double* x, double* y, int v, int h, const char* text, double height, double dx, double dy,
                     double near);
// The same along a leader of the direction (dx, dy), forwards only: the
// label moves out along its leader, never back over what the leader names.
int Label_Place_Onwards(double* x, double* y, int v, int h, const char* text, double height, double angle_deg,
                        double dx, double dy);

// A label at the knee (*x, *y) of a leader from the world point (fx, fy),
// its text reading the way (side_dx, side_dy) from the knee (the way its
// reference line runs). Its place is clear when its area is and its leader
// crosses no other text (the parts' lines it may cross). Otherwise the knee
// moves out along the leader by the smallest step within 1 cm that clears
// it (on the search's steps, else exactly where a clear stretch is
// narrower than they are); where none does, by the smallest step within
// 1 cm between the leader's way and the side's (the leader turns toward
// its reference line), else between the leader's way and square to it
// away from the side (the leader steepens; its reference line starts
// beyond the point it names). Where that clears nothing either (a crowded
// drawing) it keeps its point when the taken areas leave that clear, else
// it moves out along the leader clear of the taken areas only (its leader
// still clear of the texts) within the search range. Returns 1 when the
// knee moved.
int Label_Place_Leader(double* x, double* y, int v, int h, const char* text, double height, double fx,
                       double fy, double side_dx, double side_dy);
// A label that moves by the smallest step s·a + t·b (s, t >= 0) within the
// search range that clears it: onwards along a, onwards along b, or both
// (a name along its part and away from it). It keeps its point when none
// does.
int Label_Place_Between(double* x, double* y, int v, int h, const char* text, double height, double a_dx,
                        double a_dy, double b_dx, double b_dy);

// Label_Place for the formatted text (angle 0, the text height in force),
// then the text written with VuzGraf_TextAlignedF at the place found.
void Label_Text(double x, double y, int v, int h, double dx, double dy, const char* format, ...)
    __attribute__((format(printf, 7, 8)));

// The text height in force in the open block (page cm), and the writer's
// side of it: the " 13" command and the save and restore that carry it.
double Labels_Text_Height();
void Labels_Set_Text_Height(double height);
void Labels_Save_Height();
void Labels_Restore_Height();

// Takes the area of a text the writer writes at the scaled point with the
// alignment code of command 9 or 10 at the page angle (degrees).
void Labels_Take_Text(double sx, double sy, int code, const char* text, double angle_deg);

#endif
