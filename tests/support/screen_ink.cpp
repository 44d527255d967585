// The ink of a text on the headless screen (screen_ink.h).

#include "support/screen_ink.h"

#include <utility>

#include "platform/window/fonts.h"
#include "platform/window/screen.h"

namespace {

// Reads the pixels of a drawn text back from the screen as a grid of ink and white, and measures
// its shape. Ink_Of_Text takes the grid, and the other functions work on that copy alone, so later
// drawing does not affect them. Marks and counters both come from Parts, a flood fill run once for
// the ink and once for the white.
constexpr long kWhite = 0xFFFFFF;

// The parts of the ink (of_ink) or of the white, the ink padded with white.
int Parts(const ScreenInk& ink, bool of_ink) {
    // An empty grid has no marks, but its surroundings still count as one white part.
    if (ink.empty()) return of_ink ? 0 : 1;
    const int h = static_cast<int>(ink.size()) + 2, w = static_cast<int>(ink[0].size()) + 2;
    // Coordinates are those of the padded grid, so (1,1) is ink[0][0]. The white border joins the
    // outside into one part even where ink touches an edge. All rows must be as wide as the first.
    auto at = [&](int r, int c) { return r > 0 && c > 0 && r < h - 1 && c < w - 1 && ink[r - 1][c - 1]; };
    std::vector<std::vector<bool>> seen(static_cast<size_t>(h), std::vector<bool>(static_cast<size_t>(w)));
    int parts = 0;
    for (int r0 = 0; r0 < h; ++r0)
        for (int c0 = 0; c0 < w; ++c0) {
            if (seen[r0][c0] || at(r0, c0) != of_ink) continue;
            ++parts;
            std::vector<std::pair<int, int>> todo{{r0, c0}};
            seen[r0][c0] = true;
            while (!todo.empty()) {
                // Copied, not referenced, since pop_back destroys the entry.
                const auto [r, c] = todo.back();
                todo.pop_back();
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        // Ink joins across corners and white does not, so a diagonal stroke still
                        // closes a counter: four pixels around one hole, touching only at corners,
                        // give one mark and two white parts.
                        if ((dr == 0 && dc == 0) || (!of_ink && dr != 0 && dc != 0)) continue;
                        const int rr = r + dr, cc = c + dc;
                        if (rr < 0 || cc < 0 || rr >= h || cc >= w || seen[rr][cc] || at(rr, cc) != of_ink) continue;
                        seen[rr][cc] = true;
                        todo.emplace_back(rr, cc);
                    }
            }
        }
    return parts;
}

}  // namespace

ScreenInk Ink_Of_Text(int x, int baseline, int cells) {
    // With the base line at row RFONT_HEIGHT - 4 of the grid, three rows are left below it for
    // descenders.
    const int top = baseline - (RFONT_HEIGHT - 4), width = cells * (RFONT_WIDTH + RFONT_SPACE) + 1;
    ScreenInk ink(static_cast<size_t>(RFONT_HEIGHT), std::vector<bool>(static_cast<size_t>(width)));
    for (int r = 0; r < RFONT_HEIGHT; ++r)
        for (int c = 0; c < width; ++c) ink[r][c] = Screen_Pixel(x + c, top + r) != kWhite;
    return ink;
}

int Ink_Pixels(const ScreenInk& ink) {
    int n = 0;
    for (const auto& row : ink)
        for (bool on : row) n += on;
    return n;
}

std::vector<int> Ink_Runs_Per_Row(const ScreenInk& ink) {
    std::vector<int> runs;
    for (const auto& row : ink) {
        int n = 0;
        // A run is counted at its first pixel, one with no ink to its left: "##.#" gives 2. The
        // test for column 0 keeps c - 1 from wrapping.
        for (size_t c = 0; c < row.size(); ++c) n += row[c] && (c == 0 || !row[c - 1]);
        runs.push_back(n);
    }
    return runs;
}

int Ink_Marks(const ScreenInk& ink) { return Parts(ink, true); }

int Ink_Counters_And_Outside(const ScreenInk& ink) { return Parts(ink, false); }

std::string Ink_Picture(const ScreenInk& ink) {
    std::string s;
    for (const auto& row : ink) {
        for (bool on : row) s += on ? '#' : '.';
        s += '\n';
    }
    return s;
}
