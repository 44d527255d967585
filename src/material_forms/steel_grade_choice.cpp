// The steel grades in a choice item (see steel_grade_choice.h).
//
// Module state: the window library's appender of choice entries.

#include "material_forms/steel_grade_choice.h"

#include "material/steel_grade.h"
#include "platform/window/colours.h"

namespace {

ChoiceEntryAppender choice_appender = nullptr;

}  // namespace

void Set_Steel_Grade_Choice_Appender(ChoiceEntryAppender appender) { choice_appender = appender; }

int Fill_Steel_Grade_Choice(void* item, const uint32_t* codes, int n, uint32_t selected) {
    if (codes == nullptr || n < 1) return 0;
    int position = 0;
    for (int i = 0; i < n; ++i) {
        if (choice_appender) choice_appender(item, BLACK_CI, Steel_Grade_Name(codes[i]));
        if (codes[i] == selected) position = i;
    }
    return position;
}
