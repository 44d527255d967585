// Where the viewer's window opens (see window_place.h).

#include "window_place.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

// Picks a window rectangle by trying candidates in a fixed order and returning the first that
// fits: the saved place, a side of the sheet, a narrower strip beside it, then a corner over it.
// Without a usable sheet the screen's top right corner is the answer. This part is plain
// arithmetic on rectangles and touches no display. The settings functions carry a rectangle as
// text, and one read back can be passed in as the saved place.
int Right(const ScreenRect& r) { return r.x + r.width; }
int Bottom(const ScreenRect& r) { return r.y + r.height; }

// The part of the rectangle on the screen.
ScreenRect On_Screen(const ScreenRect& r, const ScreenRect& screen) {
    const int x1 = std::max(r.x, screen.x), y1 = std::max(r.y, screen.y);
    const int x2 = std::min(Right(r), Right(screen)), y2 = std::min(Bottom(r), Bottom(screen));
    // Rectangles that lie apart give a size of 0 instead of a negative one, so the saved place's
    // visibility test rejects them.
    return {x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
}

// When the range is empty the low end wins, so Clamp(50, 0, -20) gives 0.
int Clamp(int v, int low, int high) { return high < low ? low : std::min(std::max(v, low), high); }

}  // namespace

bool operator==(const ScreenRect& a, const ScreenRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool Rects_Overlap(const ScreenRect& a, const ScreenRect& b) {
    // Right and bottom edges are exclusive: a rectangle ending at x 10 and one starting at 10 only
    // touch.
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < Right(b) && b.x < Right(a) &&
           a.y < Bottom(b) && b.y < Bottom(a);
}

ScreenRect Viewer_Window_Place(const ScreenRect& screen, const ScreenRect* sheet, const ScreenRect* saved,
                               int want_width, int want_height) {
    const int width = std::min(want_width, screen.width - kViewerFrameWidth),
              height = std::min(want_height, screen.height - kViewerFrameHeight);
    if (saved != nullptr && saved->width > 0 && saved->height > 0) {
        const ScreenRect seen = On_Screen(*saved, screen);
        // A saved window smaller than the minimum must be wholly visible: one 200 wide needs all
        // 200 pixels, one 1000 wide only 320.
        if (seen.width >= std::min(kViewerMinWidth, saved->width) &&
            seen.height >= std::min(kViewerMinHeight, saved->height)) {
            return {saved->x, saved->y, std::min(saved->width, screen.width), std::min(saved->height, screen.height)};
        }
    }
    if (sheet != nullptr && sheet->width > 0 && sheet->height > 0) {
        const ScreenRect s = On_Screen(*sheet, screen);
        struct Side {
            int room_w, room_h;
            int place;  // 0 right, 1 left, 2 below, 3 above
        };
        const int across = screen.width - kViewerFrameWidth, down = screen.height - kViewerFrameHeight;
        // On a screen 1920 wide, a sheet from 0 to 1200 leaves 704 to its right and -16 to its
        // left; negative room fails the minimum test.
        const Side sides[] = {
            {Right(screen) - Right(s) - kViewerGap - kViewerFrameWidth, down, 0},
            {s.x - screen.x - kViewerGap - kViewerFrameWidth, down, 1},
            {across, Bottom(screen) - Bottom(s) - kViewerGap - kViewerFrameHeight, 2},
            {across, s.y - screen.y - kViewerGap - kViewerFrameHeight, 3},
        };
        // The side with the most room for a window of at least min_w x min_h.
        auto best_side = [&](int min_w, int min_h) -> const Side* {
            const Side* best = nullptr;
            long best_area = 0;
            for (const Side& side : sides) {
                // Room beyond the wanted size earns nothing, so sides that both hold the full
                // window tie, and the strict comparison below keeps the earlier one.
                const int w = std::min(width, side.room_w), h = std::min(height, side.room_h);
                if (w < min_w || h < min_h) continue;
                const long area = static_cast<long>(w) * h;
                if (area > best_area) {
                    best_area = area;
                    best = &side;
                }
            }
            return best;
        };
        const Side* best = best_side(kViewerMinWidth, kViewerMinHeight);
        if (best == nullptr) best = best_side(kViewerStripMinWidth, kViewerStripMinHeight);
        if (best == nullptr) {
            // Over the sheet: small, in the screen's bottom right corner,
            // clear of the tab row, the button bar and the fields at the
            // page's top (the program moves it off a field that gets the
            // keyboard).
            const int w = std::min(width, std::max(kViewerMinWidth, screen.width / 3)),
                      h = std::min(height, std::max(kViewerMinHeight, screen.height / 3));
            // With a sheet filling a 1024 x 768 screen and h 256, top is 80 and the window opens
            // at y 480. On a short screen top moves up, but not past the screen's edge.
            const int top = std::max(screen.y, std::min(s.y + kSheetHeaderHeight, Bottom(screen) - kViewerFrameHeight - h));
            return {Right(screen) - kViewerFrameWidth - w, std::max(top, Bottom(screen) - kViewerFrameHeight - h), w,
                    std::max(1, std::min(h, Bottom(screen) - kViewerFrameHeight - top))};
        }
        {
            const int w = std::min(width, best->room_w), h = std::min(height, best->room_h);
            // The furthest corner at which window and frame still fit.
            const int last_y = Bottom(screen) - kViewerFrameHeight - h, last_x = Right(screen) - kViewerFrameWidth - w;
            switch (best->place) {
            case 0: return {Right(s) + kViewerGap, Clamp(s.y, screen.y, last_y), w, h};
            case 1: return {s.x - kViewerGap - kViewerFrameWidth - w, Clamp(s.y, screen.y, last_y), w, h};
            case 2: return {Clamp(s.x, screen.x, last_x), Bottom(s) + kViewerGap, w, h};
            default: return {Clamp(s.x, screen.x, last_x), s.y - kViewerGap - kViewerFrameHeight - h, w, h};
            }
        }
    }
    return {Right(screen) - kViewerFrameWidth - width, screen.y, width, height};
}

bool Read_Saved_Window_Place(const std::string& path, ScreenRect* place) {
    if (path.empty() || place == nullptr) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line, section;
    while (std::getline(in, line)) {
        // The file is opened in binary, so a line ending in CR LF keeps its CR, which would spoil
        // the section comparison.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            section = line;
            continue;
        }
        if (section != "[Window]" || line.compare(0, 7, "Place=\"") != 0) continue;
        ScreenRect r;
        char close = 0;
        // The fifth conversion must be the closing quote, so a cut-off line fails. Parsing into a
        // local leaves the caller's rectangle untouched on failure.
        if (std::sscanf(line.c_str() + 7, "%d %d %d %d%c", &r.x, &r.y, &r.width, &r.height, &close) != 5 ||
            close != '"' || r.width < 1 || r.height < 1) {
            return false;
        }
        *place = r;
        return true;
    }
    return false;
}

bool Write_Saved_Window_Place(const std::string& path, const ScreenRect& place) {
    if (path.empty()) return false;
    std::vector<char> name(path.begin(), path.end());
    const char suffix[] = ".XXXXXX";
    // The size includes the terminating null, which mkstemp needs. The temporary file sits beside
    // the target, so the rename stays within one directory.
    name.insert(name.end(), suffix, suffix + sizeof suffix);
    const int fd = mkstemp(name.data());
    if (fd < 0) return false;
    char text[128];
    const int n = std::snprintf(text, sizeof text, "[Window]\nPlace=\"%d %d %d %d\"\n", place.x, place.y, place.width,
                                place.height);
    bool written = n > 0 && static_cast<std::size_t>(n) < sizeof text && write(fd, text, static_cast<std::size_t>(n)) == n;
    // Closing comes first in the expression so that it also happens after a failed write.
    written = close(fd) == 0 && written;
    if (written && std::rename(name.data(), path.c_str()) == 0) return true;
    unlink(name.data());
    return false;
}
