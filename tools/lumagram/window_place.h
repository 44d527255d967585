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

// The viewer's place on the screen for a window of the wanted size:
// - the saved place (null: none), when a corner of at least the smallest
//   window of it lies on the screen; its size is cut to the screen's;
// - otherwise, with the sheet known (null: not), beside it on the side with
//   the most room (right, left, below, above; ties in this order), at most
//   the wanted size and at least the smallest, level with the sheet's top or
//   left edge as far as the screen allows;
// - otherwise (no sheet, or no side with room for the smallest window) the
//   screen's top right corner, at most the screen's size.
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
