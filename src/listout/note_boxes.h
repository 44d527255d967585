// Collected notes of the printed list, printed as framed boxes.
//
// A program opens a note category (0 to 10), adds formatted lines to it while
// it works and finally prints the category as a box: a rectangle drawn as a
// graphic block at the current position with the lines written inside it,
// 0.3 cm in from the left margin. Lines stand in one column or are filled
// line by line into two or three tab columns. Printing closes the category.
//
// A category holds at most 100 lines of 299 characters; further lines are
// dropped. A line is empty when its first (up to 99) characters are blanks.
// A category number outside 0 to 10 (negative ones included) is refused.

#ifndef GK_LISTOUT_NOTE_BOXES_H
#define GK_LISTOUT_NOTE_BOXES_H

#include <cstdio>

#ifndef GK_PRINTF
#define GK_PRINTF(fmt_index, first_arg) __attribute__((format(printf, fmt_index, first_arg)))
#endif

inline constexpr int kVuzNoteCategories = 11;
inline constexpr int kVuzNoteLines = 100;

// Opens the category empty (its layout stays as it was).
void VuzWrt_NotesOpen(int category);
// Opens it with the layout of two or three tab columns at the positions
// (shared by every category).
void VuzWrt_NotesOpen2Col(int category, double x1, double x2);
void VuzWrt_NotesOpen3Col(int category, double x1, double x2, double x3);
int VuzWrt_NotesIsOpen(int category);

// Appends a line to an open category that has room.
void VuzWrt_NotesAdd(int category, const char* format, ...) GK_PRINTF(2, 3);
// Line i (0 to 99) of an open category; "?????" otherwise.
const char* VuzWrt_NotesLine(int category, int i);
int VuzWrt_NotesLineCount(int category);
void VuzWrt_NotesDropLines(int category, int n);
// The widest line (characters, the column position added in tab layouts).
int VuzWrt_NotesWidest(int category);

// Writes the lines (style 0 plain, 1 bullets, 2 numbered, 3 "<<<" marked, 4
// caption lines) and closes the category; a null stream only closes it.
void VuzWrt_NotesWrite(int category, int style, FILE* stream);
// Height in cm of the box of the category (compact: small lines).
double VuzWrt_NotesBoxHeight(int category, int compact);
// The framed box; a negative width takes the widest line × 0.18 cm and the
// 0.3 cm inset on both sides.
void VuzWrt_NotesBox(FILE* stream, int category, int compact, double width);
void VuzWrt_NotesPrint(FILE* stream, int category, double width);
void VuzWrt_NotesPrintCompact(FILE* stream, int category, double width);

// Frees the tables; shared positions back to 50, 50, -1 (for tests).
void VuzWrt_ResetNotes();

#endif
