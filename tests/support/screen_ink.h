// The ink of a text on the headless screen, and what a reader sees of its
// shape: the strokes of each row, the separate marks and the closed
// counters. Tests of bold texts compare these between a text's regular and
// bold form.
//
//     pxText(40, 100, "Fu\xE1", 3);
//     const ScreenInk ink = Ink_Of_Text(40, 100, 3);   // in the current font
//     EXPECT_EQ(Ink_Marks(ink), 3);

#ifndef GK_TESTS_SUPPORT_SCREEN_INK_H
#define GK_TESTS_SUPPORT_SCREEN_INK_H

#include <string>
#include <vector>

// Rows of pixels, true where the screen is not white.
using ScreenInk = std::vector<std::vector<bool>>;

// The rows of a text's cells in the current font (RFONT_HEIGHT high, the
// base line RFONT_HEIGHT - 4 below their top), from the anchor x to one
// column past its last cell.
ScreenInk Ink_Of_Text(int x, int baseline, int cells);
int Ink_Pixels(const ScreenInk& ink);
// The runs of ink of each row: one free pixel between two strokes counts.
std::vector<int> Ink_Runs_Per_Row(const ScreenInk& ink);
// The separate parts of the ink, connected through edges and corners.
int Ink_Marks(const ScreenInk& ink);
// The separate parts of the white, connected through edges only, the
// surroundings counting as white: the outside and each closed counter.
int Ink_Counters_And_Outside(const ScreenInk& ink);
// The ink as rows of '#' and '.', for a test's message.
std::string Ink_Picture(const ScreenInk& ink);

#endif
