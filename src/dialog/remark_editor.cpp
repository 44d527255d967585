// The preliminary remark editor (see remark_editor.h). One edit buffer is
// kept between calls; a new call frees the previous buffer before it makes
// its own.

#include "dialog/remark_editor.h"

#include <cstdio>
#include <cstdlib>

#include "base/memory.h"
#include "dialog/register_sheet.h"
#include "dialog/text_block.h"
#include "dialog/text_box.h"
#include "platform/window/colours.h"

namespace {
bool initialised = false;
RegisterSheet sheet;
RegisterPage page;
char* buffer = nullptr;  // Alloc_Text_Copy's (std::free)
int capacity = 0;
int always_enabled = 1;
}  // namespace

void Draw_Remark_Page(int area, int) {
    if (buffer == nullptr) return;
    Add_Text_Box_to_View_Area(area, 10, 10, 430, 210, buffer, capacity, BLACK_CI, Nearest_RGB_Color(255, 255, 255), 1,
                              &always_enabled);
}

int Edit_Preliminary_Remark(char** text) {
    if (text == nullptr) return 0;
    if (!initialised) {
        Init_Register_Sheet(&sheet);
        Init_Register_Pages(1, &page);
        initialised = true;
    }
    std::free(buffer);
    capacity = 0;
    buffer = Alloc_Text_Copy(*text, kRemarkCapacity);
    if (buffer == nullptr) return 0;
    capacity = kRemarkCapacity;
    std::snprintf(page.tab_text, sizeof page.tab_text, "Vorbemerkung");
    page.hslider = page.vslider = 0;
    page.draw_fn = Draw_Remark_Page;
    std::snprintf(sheet.title, sizeof sheet.title, "Vorbemerkung");
    sheet.page_height = 220;
    sheet.page_width = 440;
    const int result = Run_Single_Register_Sheet(&sheet, &page);
    if (result == 0) return 0;
    char* copy = Mem_Strdup(buffer);
    if (copy == nullptr) return 0;  // no memory for the copy: the caller keeps the old text
    Mem_Free(text);
    *text = copy;
    return result;
}

void Reset_Remark_Editor() {
    std::free(buffer);
    buffer = nullptr;
    capacity = 0;
    initialised = false;
}
