// The user's comment on a component: the sheet in which it is written, its
// lines as items of a view area, and its printing into the printed list
// (with or without the comment logo before it).

#ifndef GK_DIALOG_USER_COMMENT_H
#define GK_DIALOG_USER_COMMENT_H

#include <cstdio>

// Shows the comment sheet with the title. Returns the old comment (still the
// caller's) after cancel or closing, or after confirming a new copy made with
// Mem_Strdup; the old one is then freed with Mem_Free.
char* Edit_User_Comment(char* comment, const char* title);

// Breaks the text into lines as Write_Wrapped_Text does, with the width in
// the font; every non-empty line becomes a text item of the area at (x, *y);
// *y grows by the line height for every line, empty ones included.
void Add_Wrapped_Text_To_Area(int area, int x, int width, int* y, const char* text, int font, int colour,
                              int line_height);

// The comment as a paragraph of the printed list (nothing for a null or
// empty comment or one that is a single blank or line end).
void Print_User_Comment(FILE* list, const char* comment);
// The same behind the comment logo of the list's symbol font.
void Print_User_Comment_With_Logo(FILE* list, const char* comment);

// The remembered centre of the sheet back to the screen centre (for tests).
void Reset_User_Comment();

#endif
