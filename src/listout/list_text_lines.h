// Small writers of the printed list beside the print stream and the text
// blocks: caption, title and version lines, a text block with a bold warning
// mark at the right page edge, a paragraph with one tab stop, the inline line
// and region marks that the list viewer draws inside a text line, and small
// graphic blocks that show one glyph of a symbol font.
//
// Every writer takes the list stream first and does nothing when it is null.
// Formatted texts are cut to 255 characters. A writer that moves the left
// margin (the warning mark, the version line) gives the stored margin back
// before it returns. The inline marks go into the stream as they stand, with
// no line end, so they can end a row of a table block or stand in an open
// text line.

#ifndef GK_LISTOUT_LIST_TEXT_LINES_H
#define GK_LISTOUT_LIST_TEXT_LINES_H

#include <cstdio>

#ifndef GK_PRINTF
#define GK_PRINTF(fmt_index, first_arg) __attribute__((format(printf, fmt_index, first_arg)))
#endif

// One paragraph in the text-block mode with one tab stop (kind 50) at the
// position; the text is written as it stands.
void VuzWrt_TabText(FILE* stream, double tab_position, const char* text);
void VuzWrt_TabTextF(FILE* stream, double tab_position, const char* format, ...) GK_PRINTF(3, 4);

// Reserves two lines, writes the text as a text block and, unless no_mark,
// the bold "!!" at the page width on the line just written.
void VuzWrt_TextBlockMarked(FILE* stream, const char* text, int no_mark);

// One caption line (paragraph mode 3) or title line (mode 5); a line end is
// added when the text lacks one. List formats below 335 get the older table
// form with its own vertical move.
void VuzWrt_CaptionLine(FILE* stream, const char* format, ...) GK_PRINTF(2, 3);
void VuzWrt_CaptionLineForced(FILE* stream, const char* format, ...) GK_PRINTF(2, 3);
void VuzWrt_TitleLine(FILE* stream, const char* format, ...) GK_PRINTF(2, 3);

// The program's version text (or "<FOLDER> Version: ???" without a version
// file) as a caption ending near the right page edge. An existing but empty
// version text writes nothing.
void VuzWrt_VersionLine(FILE* stream, const char* program_folder);

// Space of n text lines (0.38 cm each) before the next paragraph.
void VuzWrt_AddLinesBefore(FILE* stream, double n);

// Inline marks. Values that the viewer takes as fractions of the line are
// clamped to 0..1. The region's colour code is the colour below 65 (else 0),
// plus 3840 when the flag is set.
void VuzWrt_LineMark(FILE* stream, double x1, double x2, double y1, double y2);
void VuzWrt_RuleMark(FILE* stream, double y);
void VuzWrt_DoubleRuleMark(FILE* stream, double y);
void VuzWrt_RegionMark(FILE* stream, int flag, int colour, double x1, double x2, double y1, double y2);
void VuzWrt_RegionMarkFull(FILE* stream, int flag, int colour);

// Glyph blocks: a graphic block of width × height cm showing the glyph file
// of the symbol font; the plain form puts the glyph folder (at most 99
// characters, empty at start) in front of the file name, the framed form
// draws a frame and uses no folder.
void VuzWrt_SetGlyphFolder(const char* folder);
void VuzWrt_GlyphBlock(FILE* stream, double width, double height, const char* glyph_file);
void VuzWrt_GlyphBlockFramed(FILE* stream, double width, double height, const char* glyph_file);

// Empty glyph folder again (for tests).
void VuzWrt_ResetTextLines();

#endif
