// Where the viewer's window opens: at the place the user last gave it (kept
// in the viewer's own settings file), else beside the program's sheet, never
// over it when the screen has room for both. Rectangles are in screen
// pixels; a window's place is its outer corner (with the window manager's
// frame, where there is one) and the size of its drawing area.

#ifndef GK_TOOLS_LUMAGRAM_WINDOW_PLACE_H
#define GK_TOOLS_LUMAGRAM_WINDOW_PLACE_H

#include <string>

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

bool operator==(const ScreenRect& a, const ScreenRect& b);
inline bool operator!=(const ScreenRect& a, const ScreenRect& b) { return !(a == b); }

// True when the two share at least one pixel.
bool Rects_Overlap(const ScreenRect& a, const ScreenRect& b);

// The smallest window the viewer opens with.
constexpr int kViewerMinWidth = 320;
constexpr int kViewerMinHeight = 240;
// The gap between the sheet and the viewer.
constexpr int kViewerGap = 8;
// Room kept for the window manager's frame around the drawing area (its
// borders across, its title bar and borders down), so the frame stays on
// the screen too.
constexpr int kViewerFrameWidth = 8;
constexpr int kViewerFrameHeight = 32;
// The sheet's tab row and button bar (with a window manager's title bar
// above them): a viewer that must lie over the sheet stays below them.
constexpr int kSheetHeaderHeight = 80;
// The smallest strip beside the sheet that a viewer shrinks into when no
// side has room for the smallest window.
constexpr int kViewerStripMinWidth = 160;
constexpr int kViewerStripMinHeight = 120;

// The viewer's place on the screen for a window of the wanted size:
// - the saved place (null: none), when a corner of at least the smallest
//   window of it lies on the screen; its size is cut to the screen's;
// - otherwise, with the sheet known (null: not), beside it on the side with
//   the most room (right, left, below, above; ties in this order), at most
//   the wanted size and at least the smallest, level with the sheet's top or
//   left edge as far as the screen allows;
// - otherwise, when a side has a strip of at least the smallest strip, the
//   window shrunk into the largest such strip;
// - otherwise over the sheet in the screen's bottom right corner, at most
//   the wanted size and a third of the screen each way (at least the
//   smallest window), never over the sheet's tab row and button bar;
// - without a sheet the screen's top right corner.
// The window with its frame (kViewerFrameWidth, kViewerFrameHeight) stays
// on the screen, at most the screen's size less the frame.
ScreenRect Viewer_Window_Place(const ScreenRect& screen, const ScreenRect* sheet, const ScreenRect* saved,
                               int want_width, int want_height);

// The viewer's own settings file: a section "[Window]" with the line
// Place="X Y WIDTH HEIGHT". Reading answers false when the file or the line
// is missing or the numbers do not make a window of at least 1 x 1 pixels.
// Writing replaces the file whole through a new file renamed over it, so a
// reader never sees half a file; false when it could not be written.
bool Read_Saved_Window_Place(const std::string& path, ScreenRect* place);
bool Write_Saved_Window_Place(const std::string& path, const ScreenRect& place);

#endif
