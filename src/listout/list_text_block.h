// Small services of the dialog kit around the printed list's text blocks and
// the program's text files: message boxes for read, write and data errors,
// a text block collected in a work file (its head, its
// lines, copying it into the list, the "cannot be verified" block, an error
// list shown as a table), the colours of the list tables, and the opening of
// the component's printed list with its contents line.

#ifndef GK_LISTOUT_LIST_TEXT_BLOCK_H
#define GK_LISTOUT_LIST_TEXT_BLOCK_H

#include <cstdio>

// Message boxes of one line ("Lesefehler !!!", "Schreibfehler !!!",
// "Datenfehler !!!"; nothing is shown in a batch run). Return 101, 102, 103.
int Show_Read_Error();
int Show_Write_Error();
int Show_Data_Error();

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

// Ends the block with "#END_OF_TEXT\n", reads it from its start as a list
// table and shows it in the table sheet "Fehlermeldungen" (nothing on a
// headless screen). Nothing for a null file.
void Show_Error_List(FILE* block);

// Once per run: the list tables' first two colours light grey (240, 240,
// 240), the fifth the button colour.
void Init_VUZ_Table_Colours();

// The file name of the component's printed list ("_07.VUZ", relative to the
// work prefix); start-up sets it from the File-Id.
void Set_List_File_Name(const char* name);

// Opens the printed list anew (mode "w") and writes its head: "#NEWPAGE"
// unless no_page_break is set, the list flags 0x380, the layout 4115,
// "#CONTENTS" and " POS. number: title". Null when it cannot be opened.
FILE* Open_List_With_Contents(const char* position_number, const char* position_title, int no_page_break);

// The table colours may be set again, the list has no name (for tests).
void Reset_List_Text_Block();

#endif
