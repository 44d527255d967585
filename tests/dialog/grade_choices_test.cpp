// Grade lists of concrete and reinforcing steel: their rows, colours, flags
// and codes, and the lookups between rows and codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/grade_choices.h"
#include "dialog_fixture.h"
#include "platform/window/colours.h"

namespace {

using GradeLists = DialogTest;

std::vector<std::string> Texts(const GradeChoiceList* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count; ++i) texts.emplace_back(list->texts + i * list->text_width);
    return texts;
}

TEST_F(GradeLists, ConcreteRowsByModeAndOptions) {
    struct Case {
        const char* what;
        int mode, options, rows, alpha;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        // 5 old + separator + 15 normal + separator + "frei" = 23
        {"old classes and the free definition", 1, 1 + 4, 23, 0, "B15", "frei"},
        // 15 normal + separator + 11 lightweight = 27
        {"lightweight classes", 1, 2, 27, 0, "C12/15", "LC60/66"},
        // 5 + 1 + 15 + 1 + 11 + 1 + 1 = 35, bit 8 shows the alpha row
        {"everything", 1, 1 + 2 + 4 + 8, 35, 1, "B15", "frei"},
        {"normal classes only", 1, 0, 15, 0, "C12/15", "C100/115"},
        {"short list with the old classes", 0, 1 + 2 + 4, 5, 0, "B15", "B55"},
        {"short list without them", 0, 2, 0, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GradeChoiceList* list = Build_Concrete_Grade_List(c.mode, c.options);
        ASSERT_EQ(list->count, c.rows);
        EXPECT_EQ(list->show_alpha, c.alpha);
        EXPECT_EQ(list->text_width, 9);
        if (c.first) {
            EXPECT_EQ(Texts(list).front(), c.first);
            EXPECT_EQ(Texts(list).back(), c.last);
        }
        Free_Grade_List(list);
    }
}

TEST_F(GradeLists, RowsAndCodesOfTheConcreteList) {
    GradeChoiceList* list = Build_Concrete_Grade_List(1, 1 + 4);
    EXPECT_EQ(Grade_List_Row(list, 20, 0), 22);  // "frei" last of 23
    EXPECT_EQ(Grade_List_Row(list, 5, 0), 6);    // C12/15 after 5 old classes and a separator
    EXPECT_EQ(Grade_List_Row(list, 99, 0), 0);   // no such code
    // Row 5 is the separator: the row above, B55, code 4, an old class.
    int code = 0;
    uint32_t flags = 0;
    Grade_List_Code(list, 5, &code, &flags);
    EXPECT_EQ(code, 4);
    EXPECT_EQ(flags, kGradeOldConcrete);
    Grade_List_Code(list, 22, &code, &flags);
    EXPECT_EQ(code, 20);
    EXPECT_EQ(flags, kGradeFreeConcrete);
    Grade_List_Code(list, 23, &code, &flags);  // beyond the list
    EXPECT_EQ(code, -1);
    EXPECT_EQ(flags, 0u);
    Grade_List_Code(list, -1, &code, nullptr);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(list->colours[0], Nearest_Color_Index(0, 164, 0));
    EXPECT_EQ(list->colours[5], Nearest_Color_Index(234, 164, 0));
    EXPECT_EQ(list->colours[6], BLACK_CI);
    EXPECT_EQ(list->colours[22], Nearest_Color_Index(0, 0, 255));
    Free_Grade_List(list);

    // The lightweight flag tells LC20/22 (code 7) from C20/25 (code 7):
    // 15 normal rows, the separator at 15, LC12/13 at 16.
    list = Build_Concrete_Grade_List(1, 2);
    EXPECT_EQ(Grade_List_Row(list, 7, kGradeLightweight), 18);
    EXPECT_EQ(std::string(list->texts + 18 * 9), "LC20/22");
    EXPECT_EQ(Grade_List_Row(list, 7, 0), 2);  // C20/25
    EXPECT_EQ(list->colours[18], Nearest_Color_Index(155, 126, 66));
    Free_Grade_List(list);
    EXPECT_EQ(Grade_List_Row(nullptr, 5, 0), 0);
}

TEST_F(GradeLists, SteelRowsByMode) {
    GradeChoiceList* list = Build_Rebar_Grade_List(0);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"BSt 220/340", "BSt 420 S", "BSt 500 S"}));
    Free_Grade_List(list);
    list = Build_Rebar_Grade_List(1);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"BSt 220/340", "BSt 420 S", "BSt 500 S", "-------",
                                                     "BSt 500 (A)", "BSt 500 (B)", "-------", "frei"}));
    EXPECT_EQ(std::vector<int>(list->codes, list->codes + 8), (std::vector<int>{0, 1, 2, -1, 3, 4, -1, 5}));
    EXPECT_EQ(list->flags[7], kGradeFreeSteel);
    EXPECT_EQ(list->text_width, 13);
    int code = 0;
    Grade_List_Code(list, 6, &code, nullptr);  // separator below BSt 500 (B)
    EXPECT_EQ(code, 4);
    Free_Grade_List(list);
    list = Build_Rebar_Grade_List(2);
    EXPECT_EQ(Texts(list)[4], "B500A");
    EXPECT_EQ(Texts(list)[5], "B500B");
    Free_Grade_List(list);
}

}  // namespace
