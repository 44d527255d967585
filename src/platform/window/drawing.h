// Drawing primitives of the window library. They paint on the screen surface
// (screen.h) in integer pixels with y downwards, through the screen device
// (screen_device.h), which a test may replace to record the calls.
//
// State (one set per run, reset by Screen_Reset): the foreground colour
// (palette index, black at start), the background colour (white), the clip
// rectangle (pxView; the whole screen at start), the line style (solid), the
// fill style (solid), the raster operation (normal or exclusive-or) and the
// buffering switch.
//
// Rectangles are given by two corners, both inclusive, in either order.
// Colours are palette indices (colours.h); an index that names no colour
// draws black. Texts are code page 850, converted for display only; their
// metrics are the fixed ones of fonts.h, so layouts are the same everywhere.
// In exclusive-or mode (pxSBop(3)) every painted pixel is XORed with the
// foreground colour's RGB, so drawing the same figure twice restores the
// screen.

#ifndef GK_PLATFORM_WINDOW_DRAWING_H
#define GK_PLATFORM_WINDOW_DRAWING_H

#include <cstddef>

#include "platform/window/colours.h"
#include "platform/window/fonts.h"

// Colours.
void pxFgc(int colour);          // sets the foreground colour
void pxQFgc(int* colour);        // stores the foreground colour
void pxBgc(int colour);          // sets the background colour (pxCls)
void pxCls();                    // fills the clip rectangle with the background colour

// Raster operation: 0 normal, 3 exclusive-or; other values count as 0.
// Returns the previous operation.
int pxSBop(int operation);

// Clip rectangle: what lies outside is not painted. pxQVwp stores it.
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int* x1, int* y1, int* x2, int* y2);

// Lines, one pixel wide unless a width is given. pxSLn selects a style:
// 0 solid, 1 dashed (6 on, 3 off), 2 dotted (1 on, 1 off), 3 dash-dot, 4 fine
// dashes (2 on, 2 off); any other value solid. pxSULn sets a user pattern of
// 32 pixels (the highest bit first, a set bit painted) and makes it the
// style until the next pxSLn.
void pxSLn(int style);
void pxSULn(unsigned pattern);
void pxLine(int x1, int y1, int x2, int y2);
void pxTkLn(int x1, int y1, int x2, int y2, int width);
void pxDot(int x, int y);

// Filled figures in the foreground colour, under the fill style. pxSFA(0)
// fills solid; pxSUFA sets a 16 × 16 pattern (16 rows, the low 16 bits of
// each, the leftmost pixel in the highest bit; set bits painted, repeating
// from the screen's origin) and makes it the fill style until pxSFA(0).
void pxSFA(int style);
void pxSUFA(const int* rows);
void pxRect(int x1, int y1, int x2, int y2);
void pxFill(int n, const int* x, const int* y);  // closed polygon of n points
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);
void pxCrcl(int x, int y, int r);                 // outline of a circle

// An arc about (cx, cy) from (x1, y1) to (x2, y2), counter-clockwise on the
// screen. a and b shape it: with a and b both above 0 the arc is elliptic with
// the half axes a (x) and b (y) through the centre's angles of the two points;
// otherwise it is circular with the radius of the start point. The last
// argument is kept for callers (1).
void pxArc(int a, int b, int cx, int cy, int x1, int y1, int x2, int y2, int flag);

// A bit pattern over the rectangle (x1, y1)-(x2, y2) in the foreground colour:
// row k of the pattern goes to screen row y1 + k, its leftmost pixel at x1 in
// the highest bit; cleared bits leave the screen. Mode 1: one byte per row
// (8 pixels); mode 2: one 16-bit word per row (rows points at unsigned
// short). Rows beyond y2 - y1 + 1 and pixels beyond x2 are not read.
void pxMask(int x1, int y1, int x2, int y2, const void* rows, int mode);

// Texts. (x, y) is the left end of the base line. pxSFnt selects the font of
// what follows, like Set_RFont.
void pxSFnt(int font);
void pxText(int x, int y, const char* text, int length);

// A text aligned in the box (x1, y1)-(x2, y2) by the code. A code with both
// bits 0xC0 is a placement code of the printed list's texts (0xC0, one row
// bit and one column bit, 201 to 228):
//   row: 0x08 the top of the text's cell at y1; 0x20 the base line at y2;
//     neither (0x10) centred;
//   column: 0x01 left-aligned at x1; 0x04 right-aligned at x2; neither
//     (0x02) centred.
// Any other code:
//   horizontally: bit 0x40 centred; else bit 0x02 right-aligned at x2; else
//     left-aligned at x1;
//   vertically: bit 0x80 centred; else bit 0x10 the base line at y2; else
//     the base line at y1.
// Either kind may be turned (the text then runs from its anchor): 0x100
// upwards (90°), 0x200 leftwards (180°), 0x400 downwards (270°).
// So 17 and 18 with one point twice put the base line there (left and right),
// 192 and 210 centre the text on the box, 209 (0xD1) centres it in height and
// starts it at x1, 201 hangs it from the top left corner and 228 stands it on
// the bottom right one.
constexpr int kTextCentreX = 0x40;
constexpr int kTextRight = 0x02;
constexpr int kTextCentreY = 0x80;
constexpr int kTextBaseBottom = 0x10;
constexpr int kTextPlaced = 0xC0;
constexpr int kTextPlacedTop = 0x08;
constexpr int kTextPlacedBottom = 0x20;
constexpr int kTextPlacedLeft = 0x01;
constexpr int kTextPlacedRight = 0x04;
constexpr int kTextUp = 0x100;
constexpr int kTextLeftwards = 0x200;
constexpr int kTextDown = 0x400;
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int code);

// Buffering. pxBuff(-1) draws straight to the screen, 0 or more into the
// buffer that pxFlsh shows; returns the previous setting (-1 at start). Both
// paint the one surface; buffering only decides when the window is refreshed.
int pxBuff(int mode);
void pxFlsh();

// Bitmaps. A file name without '/' is looked up (letters case-blind) in the
// bitmap folders: $DATA/bitmaps, then the folder of the shipped bitmaps;
// "NAME.bmp" is also found as "NAME.png". A name with '/' is that file.
// Windows bitmaps (1, 4, 8, 24 and 32 bits, uncompressed) and PNG files are
// read. A file that cannot be read draws nothing.
//
// pxDrawDIB and pxDrawTransparentDIB draw the whole bitmap. The partial kin
// takes the source rectangle (sx1, sy1)-(sx2, sy2), inclusive; sx2 or sy2
// below 0 take the destination's width or height from sx1, sy1. When the source and the
// destination differ in size, the source is scaled to the destination.
// Transparent kin: the pixels of the bitmap whose RGB is (r, g, b) are not
// drawn. key_index and flag are kept for callers (the palette key 201 and
// -1); they do not change the drawing.
void pxDrawDIB(const char* file, int x1, int y1, int x2, int y2);
void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int key_index, int flag, int r,
                          int g, int b);
void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
                                 int y2, int key_index, int flag, int r, int g, int b);
// The size of a bitmap file; 0 (and both 0) when it cannot be read, else 1.
int Query_DIB_Size(const char* file, int* width, int* height);
// Forgets every bitmap read so far: the next use of a name reads its file
// again.
void Forget_DIBs();

// Saving the screen. Save_Screen_Rectangle keeps the pixels under the
// rectangle (clipped to the screen) and returns them; Restore_Screen_Rectangle
// puts them back where they were and frees them (null: nothing);
// Free_Screen_Rectangle frees without restoring.
struct SavedScreen;
SavedScreen* Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle(SavedScreen* saved);
void Free_Screen_Rectangle(SavedScreen* saved);

// The same into a caller's buffer: pxQSvR stores the bytes needed (4 per
// pixel of the rectangle clipped to the screen) in size and 0 in a; pxSvRc
// copies the pixels into the buffer, pxStRc puts them back (both with the
// rectangle given to pxQSvR).
void pxQSvR(int x1, int y1, int x2, int y2, int* a, int* size);
void pxSvRc(int x1, int y1, int x2, int y2, void* buffer);
void pxStRc(int x1, int y1, int x2, int y2, const void* buffer);

#endif
