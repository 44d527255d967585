// Text blocks in work files, the error boxes and the printed list's head.

#include "listout/list_text_block.h"

#include <cstring>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "base/work_path.h"
#include "platform/listlib/list_tables.h"
#include "platform/listlib/listlib.h"
#include "platform/window/colours.h"
#include "platform/window/messages.h"
#include "platform/window/screen.h"

namespace {

int table_colours_set = 0;
char list_file_name[kWorkPathMax + 1] = "";

// The error list's sheet is given no placement of its own (all words 0).
const int kErrorListPlacement[13] = {};

int Show_One_Line(const char* line, int code) {
    Init_Message();
    Fill_Message("%s", line);
    Draw_Message();
    return code;
}

}  // namespace

int Show_Read_Error() { return Show_One_Line("Lesefehler !!!", 101); }
int Show_Write_Error() { return Show_One_Line("Schreibfehler !!!", 102); }
int Show_Data_Error() { return Show_One_Line("Datenfehler !!!", 103); }

FILE* Open_VUZ_Text_Block(const char* name) {
    FILE* file = Work_Path_Fopen(name, "w+");
    if (file != nullptr) std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
    return file;
}

int Write_VUZ_Text_Line(FILE* file, int value, const char* text) {
    if (file != nullptr) Stream_Printf(file, " %s\n", text ? text : "");
    return value;
}

int Copy_VUZ_Text_Block(FILE* list, FILE* block) {
    if (list == nullptr || block == nullptr) return 1;
    std::rewind(block);
    char piece[200];
    while (std::fgets(piece, sizeof piece, block) != nullptr) std::fputs(piece, list);
    std::fputs("#END_OF_TEXT\n", list);
    return 0;
}

int Write_Check_Failed_Block(FILE* list, FILE* block) {
    if (list == nullptr) return 1;
    std::fputs(cp850(" ╬bDer Nachweis kann nicht geführt werden ==>╬r\n"), list);
    std::fputs("#END_OF_TEXT\n", list);
    if (block != nullptr) Copy_VUZ_Text_Block(list, block);
    return 0;
}

void Show_Error_List(FILE* block) {
    if (block == nullptr) return;
    std::fseek(block, 0, SEEK_END);
    std::fputs("#END_OF_TEXT\n", block);
    std::rewind(block);
    VUZTable* table = readVUZTableFromFILE(block);
    VUZTablePropSheet("Fehlermeldungen", 0, table, kErrorListPlacement);
    deleteVUZTable(table);
}

void Init_VUZ_Table_Colours() {
    if (table_colours_set) return;
    table_colours_set = 1;
    int colours[kVUZTableColourCount];
    getVUZTableColours(colours);
    colours[0] = colours[1] = Nearest_RGB_Color(240, 240, 240);
    colours[4] = BUTTON_CI();
    setVUZTableColours(colours);
}

void Set_List_File_Name(const char* name) {
    std::snprintf(list_file_name, sizeof list_file_name, "%s", name ? name : "");
}

FILE* Open_List_With_Contents(const char* position_number, const char* position_title, int no_page_break) {
    FILE* list = Work_Path_Fopen(list_file_name, "w");
    if (list == nullptr) return nullptr;
    if (!no_page_break) std::fputs("#NEWPAGE\n", list);
    VUZ_setFlags(list, 0x380);
    VUZ_setLayout(list, 4115);
    std::fputs("#CONTENTS\n", list);
    Stream_Printf(list, " POS. %s: %s\n", position_number ? position_number : "", position_title ? position_title : "");
    return list;
}

void Reset_List_Text_Block() {
    table_colours_set = 0;
    list_file_name[0] = '\0';
}
