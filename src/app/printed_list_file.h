// The printed list file of the component ("_NN.VUZ" beside the work prefix):
// opening it with its header (contents line, program line), closing it, the
// program's codes formed from the application number; the small cell and
// value writers of the result tables live with the list writers below.
//
// The list stream belongs to the caller from Open_Printed_List until
// Close_Printed_List. Every writer accepts a null stream and then writes
// nothing.

#ifndef GK_APP_PRINTED_LIST_FILE_H
#define GK_APP_PRINTED_LIST_FILE_H

#include <cstdio>

#include "listout/list_picture.h"   // Write_Ocm_Picture_Block, written into the lists of every layer
#include "listout/result_cells.h"   // the cell writers of the result tables, used by the report below

// The File-Id that numbers the list file ("_%02d.VUZ"); start-up sets it
// once from the command line (0 until then).
void Set_Printed_List_File_Id(int file_id);

// Opens the list file for writing and writes its header: an optional page
// directive, the contents line " POS. <number>: <title>" and, when the
// program's version text can be read, the program line 12 cm from the left.
// The stream writes a new file beside the list's name; the list already
// under the name stays as it is until Close_Printed_List puts the complete
// new one there. Null (and nothing written, errno telling why) when the file
// cannot be made.
FILE* Open_Printed_List(const char* position, const char* title, int no_new_page, double reserve_cm,
                        int suppress_numbering);

// Ends the open paragraph, writes what the list library still holds for the
// stream and closes it; a list of Open_Printed_List then replaces the old
// list under its name. 0 when everything reached the file (also for a null
// stream, which is left alone); 1 when a write or the close failed, with
// errno telling why: the new list is then removed and the old one kept.
int Close_Printed_List(FILE* stream);

// Codes of the current application number (two characters each, no
// terminator written): "??" outside the ranges the family assigns.
void Program_Product_Code(char* code);
void Program_Number_Code(char* code);
void EC2_Product_Code(char* code);
int EC2_Number_Code(char* code);  // the character code of the second digit, or '?'

// The folder of the file's full path, ending with its separator, in a static
// buffer that the next call overwrites; empty for a null name or a path of
// more than 260 characters.
const char* Full_Path_Folder(const char* file_name);

// Copies a text file; 0 after a complete copy, 1 when the source does not
// exist, a file cannot be opened, a write fails or both names are one file.
int Copy_Text_File(const char* source, const char* target);

#endif
