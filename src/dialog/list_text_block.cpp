// Text blocks in work files and the small text services beside them.

#include "dialog/list_text_block.h"

#include <cstring>

#include "base/cp850.h"
#include "base/work_path.h"
#include "platform/listlib/list_tables.h"
#include "platform/window/colours.h"
#include "platform/window/messages.h"
#include "platform/window/screen.h"

namespace {

constexpr int kPadMax = 511;
char pad_buffer[kPadMax + 1];
int table_colours_set = 0;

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

const char* Pad_Blanks(const char* text, int n) {
    if (n < 0) n = 0;
    if (n > kPadMax) n = kPadMax;
    const int length = text ? static_cast<int>(strnlen(text, static_cast<size_t>(n))) : 0;
    if (length > 0) std::memcpy(pad_buffer, text, static_cast<size_t>(length));
    std::memset(pad_buffer + length, ' ', static_cast<size_t>(n - length));
    pad_buffer[n] = '\0';
    return pad_buffer;
}

FILE* Open_VUZ_Text_Block(const char* name) {
    FILE* file = Work_Path_Fopen(name, "w+");
    if (file != nullptr) std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
    return file;
}

int Write_VUZ_Text_Line(FILE* file, int value, const char* text) {
    if (file != nullptr) std::fprintf(file, " %s\n", text ? text : "");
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

void Init_VUZ_Table_Colours() {
    if (table_colours_set) return;
    table_colours_set = 1;
    int colours[kVUZTableColourCount];
    getVUZTableColours(colours);
    colours[0] = colours[1] = Nearest_RGB_Color(240, 240, 240);
    colours[4] = BUTTON_CI();
    setVUZTableColours(colours);
}

void Reset_List_Text_Block() { table_colours_set = 0; }
