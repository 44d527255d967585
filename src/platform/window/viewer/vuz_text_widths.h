// Widths of the texts of drawings as the list viewer sets them: the
// proportional face (DejaVu Sans) at a text height that is its capital
// height, markup parsed as the viewer parses it. The label placement of the
// list writers measures its labels by the same rule, so that a label judged
// clear is clear on the printed page. Nothing here shapes text: the rule is
// a table of advance widths, usable without the screen libraries.

#ifndef GK_PLATFORM_WINDOW_VIEWER_VUZ_TEXT_WIDTHS_H
#define GK_PLATFORM_WINDOW_VIEWER_VUZ_TEXT_WIDTHS_H

#include <cstddef>

// The capital height of the drawing face per em: a drawing's text height is
// the height of its capitals.
inline constexpr double kVuzCapHeightPerEm = 0.729;
// Sub- and superscripts are set at this share of their text's size, small
// text at that one.
inline constexpr double kVuzIndexScale = 0.7;
inline constexpr double kVuzSmallScale = 0.85;

// The advance of one list byte in the drawing face, in its units of 1/2048
// em (regular or bold): the width of the character the viewer shows for it.
int Vuz_Drawing_Advance_Units(unsigned char byte, int bold);

// The width, in ems of the text's size, of n list bytes as the viewer sets
// them in a drawing: every character at its advance in its weight, indexes
// and small text at their sizes, a tab as eight blanks; markup draws
// nothing. The face's kerning only ever narrows a pair, so the drawn text is
// never wider than this.
double Vuz_Drawing_Text_Ems(const char* bytes, std::size_t n);

#endif
