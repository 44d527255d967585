// Graphic texts: the text commands of a graphic block with their alignment
// codes and text angle, and the framed label and circle texts.
//
// A text is written as a token (0xAE, text, 0xAF, see graphic_token.h) after
// its command and ends the line. The plain commands 2 and 9 scale the world
// point without turning it; the rotated commands 3 and 10 turn it with the
// block and write the text's direction on the page (" 14 degrees 0") first.
// With a plot file open each text also becomes a text record there, placed
// at the (turned, for the rotated forms) world point with y mirrored as the
// block requires. Texts are never used as formats; formatted texts are cut
// to 255 characters.

#include "listout/graphic_text.h"

#include <cstdarg>
#include <cstring>

#include "base/stream_print.h"
#include "listout/graphic_block.h"
#include "listout/graphic_token.h"
#include "listout/label_placement.h"
#include "listout/plot_file.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr int kTextSize = 256;  // 255 characters and the terminator

// The plot record of a text at a world point that is already turned.
void Plot_Text(const char* text, int anchor, double x, double turned_y, MirastelTextAngle form,
               double degrees) {
    if (Mirastel_Stream() == nullptr) return;
    Mirastel_Text(text, anchor, x, VuzGraf_PlotY(turned_y), form, degrees);
}

// The plot angle of the rotated texts: rotation plus text angle, in degrees.
double Plot_Degrees() {
    const VuzGraphicState* g = VuzGraf_State();
    return (g->rotation + g->text_angle) * kDegreesPerRadian;
}

// Command 9 at the scaled, unturned point with the given code.
void Write_Command9(double x, double y, int code, const char* text) {
    const VuzGraphicState* g = VuzGraf_State();
    const double px = x * g->x_scale, py = y * g->y_scale;
    Stream_Printf(g->stream, " 9 %lf %lf %lf %lf %d ", px, py, px, py, code);
    Graphic_Token_Write(g->stream, text);
    Stream_Printf(g->stream, "\n");
    Labels_Take_Text(px, py, code, text, 0.0);
}

// Command 9 with a fixed code and plot anchor, plot angle "0." or "90.".
void Fixed_Code_Text(double x, double y, int code, int anchor, MirastelTextAngle form,
                     const char* text) {
    Write_Command9(x, y, code, text);
    Plot_Text(text, anchor, x, y, form, 0.0);
}

// The text angle command and the turned page point of a rotated text.
void Begin_Rotated(double x, double y, double* tx, double* ty) {
    const VuzGraphicState* g = VuzGraf_State();
    VuzGraf_TurnPoint(x, y, tx, ty);
    Stream_Printf(g->stream, " 14 %lf 0\n", (g->text_angle - g->rotation) * 180.0 / kPi);
}

// Command 10 with the given code and plot anchor.
void Rotated_Code_Text(double x, double y, int code, int anchor, const char* text) {
    const VuzGraphicState* g = VuzGraf_State();
    double tx = 0.0, ty = 0.0;
    Begin_Rotated(x, y, &tx, &ty);
    const double px = tx * g->x_scale, py = ty * g->y_scale;
    Stream_Printf(g->stream, " 10 %lf %lf %lf %lf %d ", px, py, px, py, code);
    Graphic_Token_Write(g->stream, text);
    Stream_Printf(g->stream, "\n");
    Labels_Take_Text(px, py, code, text, (g->text_angle - g->rotation) * 180.0 / kPi);
    Plot_Text(text, anchor, tx, ty, kPlotAngleDegrees, Plot_Degrees());
}

// Formats a text into a buffer of kTextSize bytes, cut to 255 characters;
// a null format gives the empty text.
void Format_Text(char* buffer, const char* format, va_list args) {
    buffer[0] = '\0';
    if (format != nullptr) std::vsnprintf(buffer, kTextSize, format, args);
}

}  // namespace

// 0xC0 plus the vertical and the horizontal bit of the pair.
int VuzGraf_AlignmentCode(int v, int h) {
    const int vertical = v == 0 ? 0x08 : (v == 4 ? 0x10 : 0x20);
    const int horizontal = h == 1 ? 0x04 : (h == 4 ? 0x02 : 0x01);
    return 0xC0 | vertical | horizontal;
}

// Rows v = 2, 4, 0 and columns h = 3, 4, 1 give the anchors 7..9, 4..6, 1..3;
// any other pair gives 5.
int VuzGraf_PlotAnchor(int v, int h) {
    int row = 0;
    if (v == 2) {
        row = 7;
    } else if (v == 4) {
        row = 4;
    } else if (v == 0) {
        row = 1;
    } else {
        return 5;
    }
    if (h == 3) return row;
    if (h == 4) return row + 1;
    if (h == 1) return row + 2;
    return 5;
}

// " 2 X Y text" at the scaled point; plot anchor 7, angle 0.
void VuzGraf_Text(double x, double y, const char* text) {
    const VuzGraphicState* g = VuzGraf_State();
    Stream_Printf(g->stream, " 2 %lf %lf ", x * g->x_scale, y * g->y_scale);
    Graphic_Token_Write(g->stream, text);
    Stream_Printf(g->stream, "\n");
    Labels_Take_Text(x * g->x_scale, y * g->y_scale, 0xE1, text, 0.0);
    Plot_Text(text, 7, x, y, kPlotAngleZero, 0.0);
}

void VuzGraf_TextCentred(double x, double y, const char* text) {
    Fixed_Code_Text(x, y, 0xD2, 5, kPlotAngleZero, text);
}

void VuzGraf_TextCentredVertical(double x, double y, const char* text) {
    Fixed_Code_Text(x, y, 0x1D2, 5, kPlotAngleVertical, text);
}

void VuzGraf_TextCode212(double x, double y, const char* text) {
    Fixed_Code_Text(x, y, 0xD4, 6, kPlotAngleZero, text);
}

void VuzGraf_TextCode226(double x, double y, const char* text) {
    Fixed_Code_Text(x, y, 0xE2, 8, kPlotAngleZero, text);
}

void VuzGraf_TextCode202(double x, double y, const char* text) {
    Fixed_Code_Text(x, y, 0xCA, 2, kPlotAngleZero, text);
}

// Command 9 with the code of (v, h) and a formatted text; the plot record
// carries the anchor of (v, h) and the angle rotation + text angle.
void VuzGraf_TextAlignedF(double x, double y, int v, int h, const char* format, ...) {
    char text[kTextSize];
    va_list args;
    va_start(args, format);
    Format_Text(text, format, args);
    va_end(args);
    Write_Command9(x, y, VuzGraf_AlignmentCode(v, h), text);
    Plot_Text(text, VuzGraf_PlotAnchor(v, h), x, y, kPlotAngleDegrees, Plot_Degrees());
}

// " 14 angle 0", then " 3 X Y text" at the turned and scaled point.
void VuzGraf_TextRotated(double x, double y, const char* text) {
    const VuzGraphicState* g = VuzGraf_State();
    double tx = 0.0, ty = 0.0;
    Begin_Rotated(x, y, &tx, &ty);
    Stream_Printf(g->stream, " 3 %lf %lf ", tx * g->x_scale, ty * g->y_scale);
    Graphic_Token_Write(g->stream, text);
    Stream_Printf(g->stream, "\n");
    Labels_Take_Text(tx * g->x_scale, ty * g->y_scale, 0xE1, text, (g->text_angle - g->rotation) * 180.0 / kPi);
    Plot_Text(text, 7, tx, ty, kPlotAngleDegrees, Plot_Degrees());
}

// " 14 angle 0", then command 10 centred (code 0xD2, anchor 5).
void VuzGraf_TextRotatedCentred(double x, double y, const char* text) {
    Rotated_Code_Text(x, y, 0xD2, 5, text);
}

// Command 10 with the code and anchor of (v, h) and a finished text.
void VuzGraf_TextRotatedAligned(double x, double y, int v, int h, const char* text) {
    Rotated_Code_Text(x, y, VuzGraf_AlignmentCode(v, h), VuzGraf_PlotAnchor(v, h), text);
}

// VuzGraf_TextRotatedAligned with a formatted text.
void VuzGraf_TextRotatedAlignedF(double x, double y, int v, int h, const char* format, ...) {
    char text[kTextSize];
    va_list args;
    va_start(args, format);
    Format_Text(text, format, args);
    va_end(args);
    VuzGraf_TextRotatedAligned(x, y, v, h, text);
}

// The text centred in a box of colour 0 with a frame: half height 0.8 h and
// half width 0.8 h n (0.8 h 0.8 n for two characters or more), h the height
// in world units. The state is saved and restored around it.
void VuzGraf_LabelBox(const char* text, double x, double y, double height, double y_scale) {
    const VuzGraphicState* g = VuzGraf_State();
    const char* t = text ? text : "";
    VuzGraf_SaveState();
    const double h = height / y_scale;
    const double n = static_cast<double>(std::strlen(t));
    const double b = 0.8 * h;
    const double a = n <= 1.0 ? 0.8 * h * n : 0.8 * h * 0.8 * n;
    Stream_Printf(g->stream, " 20  %d\n", 0);
    VuzGraf_Box(x - a, y - b, x + a, y + b);
    VuzGraf_Line(x - a, y - b, x - a, y + b);
    VuzGraf_Line(x - a, y + b, x + a, y + b);
    VuzGraf_Line(x + a, y + b, x + a, y - b);
    VuzGraf_Line(x + a, y - b, x - a, y - b);
    VuzGraf_TextRotatedCentred(x, y, t);
    VuzGraf_RestoreState();
}

// " 13 height", then the label box with the block's y scale.
void VuzGraf_BoxedText(double x, double y, double height, const char* text) {
    const VuzGraphicState* g = VuzGraf_State();
    Stream_Printf(g->stream, " 13 %lf\n", height);
    Labels_Set_Text_Height(height);
    VuzGraf_LabelBox(text, x, y, height, g->y_scale);
}

void VuzGraf_BoxedNumber(double x, double y, double height, int number) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", number);
    VuzGraf_BoxedText(x, y, height, text);
}

// " 4 2" (the heavier frame), then the label box.
void VuzGraf_LabelBoxHeavy(double x, double y, double height, double y_scale, const char* text) {
    Stream_Printf(VuzGraf_State()->stream, " 4 %d\n", 2);
    VuzGraf_LabelBox(text, x, y, height, y_scale);
}

// VuzGraf_LabelBoxHeavy with a formatted text.
void VuzGraf_LabelBoxF(double x, double y, double height, double y_scale, const char* format,
                       ...) {
    char text[kTextSize];
    va_list args;
    va_start(args, format);
    Format_Text(text, format, args);
    va_end(args);
    VuzGraf_LabelBoxHeavy(x, y, height, y_scale, text);
}

// The text centred in a filled circle with a circular outline; diameter
// n h 1.52 (half again for one character or none), h the height in world
// units. Solid line, colour 0 and line weight 2 inside a save and restore.
void VuzGraf_CircledText(double x, double y, double height, double y_scale, const char* text) {
    const VuzGraphicState* g = VuzGraf_State();
    const char* t = text ? text : "";
    VuzGraf_SaveState();
    VuzGraf_SetDash(0);
    Stream_Printf(g->stream, " 20  %d\n", 0);
    Stream_Printf(g->stream, " 4 %d\n", 2);
    const double n = static_cast<double>(std::strlen(t));
    double d = n * (height / y_scale) * 1.52;
    if (n <= 1.0) d *= 1.5;
    VuzGraf_Disc(x, y, d);
    VuzGraf_Arc(x, y, d, 0.0, 360.0);
    VuzGraf_TextRotatedCentred(x, y, t);
    VuzGraf_RestoreState();
}

void VuzGraf_CircledTextF(double x, double y, double height, double y_scale, const char* format,
                          ...) {
    char text[kTextSize];
    va_list args;
    va_start(args, format);
    Format_Text(text, format, args);
    va_end(args);
    VuzGraf_CircledText(x, y, height, y_scale, text);
}

void VuzGraf_CircledNumber(double x, double y, double height, double y_scale, int number) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", number);
    VuzGraf_CircledText(x, y, height, y_scale, text);
}
