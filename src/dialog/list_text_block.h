// Small services of the dialog kit around the printed list's text blocks and
// the program's text files: message boxes for read, write and data errors,
// a blank-padded copy, a text block collected in a work file (its head, its
// lines, copying it into the list, the "cannot be verified" block), and the
// colours of the list tables.

#ifndef GK_DIALOG_LIST_TEXT_BLOCK_H
#define GK_DIALOG_LIST_TEXT_BLOCK_H

#include <cstdio>

// Message boxes of one line ("Lesefehler !!!", "Schreibfehler !!!",
// "Datenfehler !!!"; nothing is shown in a batch run). Return 101, 102, 103.
int Show_Read_Error();
int Show_Write_Error();
int Show_Data_Error();

// The first n characters of the text (n at most 511), padded with blanks to
// exactly n, in a module buffer that the next call overwrites.
const char* Pad_Blanks(const char* text, int n);

// Opens the work file (mode "w+") and writes the head of a text block
// "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"; null when it cannot be opened.
FILE* Open_VUZ_Text_Block(const char* name);

// " %s\n" with the text into the file (nothing for a null file); returns
// the value unchanged.
int Write_VUZ_Text_Line(FILE* file, int value, const char* text);

// Rewinds the block file and copies its lines into the list, then
// "#END_OF_TEXT\n". 1 for a null file, else 0.
int Copy_VUZ_Text_Block(FILE* list, FILE* block);

// " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n" and "#END_OF_TEXT\n"
// into the list, then, with a block file, its lines and "#END_OF_TEXT\n".
// 1 for a null list (nothing written), else 0.
int Write_Check_Failed_Block(FILE* list, FILE* block);

// Once per run: the list tables' first two colours light grey (240, 240,
// 240), the fifth the button colour.
void Init_VUZ_Table_Colours();

// The table colours may be set again (for tests).
void Reset_List_Text_Block();

#endif
