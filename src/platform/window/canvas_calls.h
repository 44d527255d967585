// Window calls of the screen canvas: the graphic text (a text of its own
// height, width and spacing, turned to any angle and aligned to a box), its
// measure, and picture buttons whose picture is a one-bit image in memory.
//
// Graphic text settings (one set per run, back to the start values with
// Canvas_Calls_Reset): character height h in pixels (12 at
// start), expansion e (a character cell is e·h wide; 0.7 at start), spacing s
// (s·h pixels between two cells; 0 at start) and orientation o in radians
// (pi at start). The text's base line runs in the screen direction
// (-cos o, -sin o), the screen's y running downwards: pi is the usual left to
// right, pi/2 runs upwards, 3pi/2 downwards. A text of n characters is
// n·e·h + (n - 1)·s·h long; it reaches 0.75·h above its base line and 0.25·h
// below it.
//
// The calls are told to an observer when one is set (tests record them).

#ifndef GK_PLATFORM_WINDOW_CANVAS_CALLS_H
#define GK_PLATFORM_WINDOW_CANVAS_CALLS_H

#include <string>
#include <vector>

void pxChH(double height);
void pxExpF(double expansion);
void pxSpac(double spacing);
// flag is kept for callers (0).
void pxOrnt(double angle, int flag);

// The box (x1, y1)-(x2, y2), x1 <= x2 and y1 <= y2, that the text covers when
// drawn with its base line starting at (0, 0) under the current settings.
void pxQGTX(const char* text, int length, int* x1, int* y1, int* x2, int* y2);

// The text under the settings, in the foreground colour, anchored to the box
// (x1, y1)-(x2, y2) by the codes of pxBTxt (drawing.h): horizontally bit 0x40
// centres the text on the box, else 0x02 ends it at x2, else it starts at
// x1; vertically 0x80 centres its height on the box, else 0x10 puts the base
// line at y2, else at y1. The text is then turned about that anchor by the
// orientation. The turn bits of pxBTxt are not used. So 210 centres the text
// on a point given twice.
void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int length, int code);

// A button picture held in memory: width × height pixels, rows of row_bytes
// bytes from the top, the leftmost pixel in the highest bit of a byte, a set
// bit drawn black. row_bytes 0 is a blank picture of that size.
struct ButtonPicture {
    int width;
    int height;
    int row_bytes;
    unsigned char* bits;
};
// Add_Single_Button_to_PS (prop_sheets.h) with such a picture. The picture
// must stay valid while the button exists.
int Add_Single_Button_to_PS(int x, int y, int kind, int code, int flag, const ButtonPicture* picture, int flag2);

// Observer of the calls of this file (null: none).
class CanvasCallObserver {
public:
    virtual ~CanvasCallObserver() = default;
    // op "pxGBTt"; args the integer arguments; line the call as text, e.g.
    // "pxChH(8.4)" or "pxGBTt(5,6,5,6,\"12\",2,210)".
    virtual void Canvas_Call(const char* op, const std::vector<int>& args, const std::string& line,
                             const std::string& text) = 0;
};
void Set_Canvas_Call_Observer(CanvasCallObserver* observer);
CanvasCallObserver* Canvas_Call_Observer();

// The settings back to their start values (for tests).
void Canvas_Calls_Reset();

#endif
