// Rulers of the window library: a band along the top edge and one along the
// left edge of a viewport, with ticks and the numbers of the coordinates a
// picture inside shows. The caller hands over the picture's conversions
// between its own coordinates and pixels: a horizontal value to a column, a
// vertical value to a row, and back. The settings stay until changed (one
// set per run, back to the start with Reset_Lineal).
//
// Look: each band is kLinealBand pixels thick, filled in the first colour;
// ticks, the band's inner edge and the numbers are in the second colour, in
// the sheets' small font. The numbered ticks lie at least 40 pixels apart at
// the values 1, 2 or 5 times a power of ten, with shorter ticks between them.
// The top band covers the viewport's whole width, the left band its height
// below the top band. Nothing is drawn without conversions or for a viewport
// too small for both bands.

#ifndef GK_PLATFORM_WINDOW_RULER_H
#define GK_PLATFORM_WINDOW_RULER_H

#include <string>
#include <vector>

constexpr int kLinealBand = 20;

using LinealToPixel = int (*)(double value);
using LinealFromPixel = double (*)(int pixel);

struct LinealSettings {
    int type = 0;          // kept for callers (15)
    int colour_1 = 0;      // band
    int colour_2 = 0;      // ticks and numbers
    int colour_mode = 0;   // kept for callers (4)
    int viewport_mode = 0; // kept for callers (17)
    int left = 0, top = 0, right = -1, bottom = -1;
    LinealToPixel to_column = nullptr;    // horizontal value -> column
    LinealToPixel to_row = nullptr;       // vertical value -> row
    LinealFromPixel from_column = nullptr;
    LinealFromPixel from_row = nullptr;
};

void Set_Lineal_Type(int type);
void Set_Lineal_Color(int colour_1, int colour_2, int mode);
// The viewport by two corners, both inclusive, in either order.
void Set_Lineal_Viewport(int mode, int x1, int y1, int x2, int y2);
void Set_Lineal_Transform(LinealToPixel to_column, LinealToPixel to_row, LinealFromPixel from_column,
                          LinealFromPixel from_row);
// Draws both rulers with the current settings; the foreground colour and the
// font are left as they were.
void Draw_Lineal();

const LinealSettings& Lineal_Settings();
// Back to the start settings (tests).
void Reset_Lineal();

// Observer of the calls of this file (null: none): op "Draw_Lineal", args
// the integer arguments, line the call as text ("Set_Lineal_Type(15)"; the
// conversions are not spelled out).
class LinealCallObserver {
public:
    virtual ~LinealCallObserver() = default;
    virtual void Lineal_Call(const char* op, const std::vector<int>& args, const std::string& line) = 0;
};
void Set_Lineal_Call_Observer(LinealCallObserver* observer);
LinealCallObserver* Lineal_Call_Observer();

#endif
